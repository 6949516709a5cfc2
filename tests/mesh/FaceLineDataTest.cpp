/*
 * Checks the topology that SetData builds from a record's points and flat face list. Each entry of
 * that list is a count followed by point indices, with a negative count for a hole. From it come
 * faces that point to their edges, and edges, shared between faces, that list the indices of the
 * faces using them. SetData replaces what was there before and keeps the address of the record,
 * which therefore has to outlive the topology.
 */
#include "MeshTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/mesh/CFaceLineData.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using mesh_test::Record;

TEST(FaceLineData, CubeIsAClosedSolid) {
  const Ent3dData cube = mesh_test::Cube(2.0);
  CFaceLineData topology;
  topology.SetData(cube);
  EXPECT_EQ(topology.GetEnt3dData(), &cube);
  ASSERT_EQ(topology.GetEntFacePtrs()->length(), 6);
  ASSERT_EQ(topology.GetEntLinePtrs()->length(), 12);
  // Six quads have 24 sides, and each edge is used by two of them, giving 12. The set would come
  // out smaller if two edges had the same pair of points.
  std::set<std::pair<int, int>> pairs;
  for (int e = 0; e < 12; ++e) {
    const EntLineData& edge = *(*topology.GetEntLinePtrs())[e];
    EXPECT_EQ(edge.m_faceIndexArr.length(), 2);
    // The lower index is stored first whichever way a face runs along the edge, so both directions
    // lead to the same edge.
    EXPECT_LT(edge.m_nPt1, edge.m_nPt2);
    pairs.emplace(edge.m_nPt1, edge.m_nPt2);
  }
  EXPECT_EQ(pairs.size(), 12u);
  EXPECT_TRUE(topology.IsFullSolid());
  EXPECT_EQ(topology.GetExtents()->maxPoint().z, 2.0);
  CZrGeExtents box;
  topology.GetGeoExtents(box);
  EXPECT_EQ(box.maxPoint().y, 2.0);

  // Each face has its edges in loop order, its box, and its points.
  const EntFaceData& top = *(*topology.GetEntFacePtrs())[1];
  // The first quad takes entries 0 to 4, its count and four indices, so the second starts at 5.
  EXPECT_EQ(top.m_nFacePos, 5);
  ASSERT_EQ(top.m_entLinePtrs.length(), 4);
  // The last edge closes the loop from point 7 back to point 4 and is stored as 4, 7.
  EXPECT_EQ(top.m_entLinePtrs[3]->m_nPt1, 4);
  EXPECT_EQ(top.m_entLinePtrs[3]->m_nPt2, 7);
  EXPECT_EQ(top.m_extents.minPoint().z, 2.0);
  EXPECT_TRUE(top.m_plane.normal().isEqualTo(AcGeVector3d(0, 0, 1)));

  topology.Release();
  EXPECT_EQ(topology.GetEnt3dData(), nullptr);
  EXPECT_EQ(topology.GetEntFacePtrs()->length(), 0);
  EXPECT_FALSE(topology.IsFullSolid());
}

TEST(FaceLineData, SharedEdgesAndTheirFaces) {
  // Two triangles sharing the edge 1-2, which the first runs from 1 to 2.
  const Ent3dData data = Record({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {3, 0, 1, 2, 3, 2, 1, 3});
  // The six sides of the triangles give five edges, since 1-2 and 2-1 are one. The other four have
  // a single face each, so the shape is open.
  CFaceLineData topology;
  topology.SetData(data);
  ASSERT_EQ(topology.GetEntLinePtrs()->length(), 5);
  EXPECT_FALSE(topology.IsFullSolid());
  const EntLineData* shared = (*topology.GetEntLinePtrs())[1];
  EXPECT_EQ(shared->m_nPt1, 1);
  EXPECT_EQ(shared->m_nPt2, 2);
  EXPECT_EQ(shared->m_lineSeg.startPoint().x, 1.0);
  EXPECT_EQ(shared->m_faceIndexArr, (AcArray<int>{0, 1}));
  const EntFaceData* first = (*topology.GetEntFacePtrs())[0];
  const EntFaceData* second = (*topology.GetEntFacePtrs())[1];
  // The other face is found only when the edge has a second one and the given face uses it. An
  // edge with one face, a face from elsewhere and a null edge each give null.
  EXPECT_EQ(topology.GetOtherFace(shared, first), second);
  EXPECT_EQ(topology.GetOtherFace(shared, second), first);
  EXPECT_EQ(topology.GetOtherFace((*topology.GetEntLinePtrs())[0], first), nullptr);
  EntFaceData stranger;
  EXPECT_EQ(topology.GetOtherFace(shared, &stranger), nullptr);
  EXPECT_EQ(topology.GetOtherFace(nullptr, first), nullptr);
}

TEST(FaceLineData, FacePositionsHolesAndLeftOutFaces) {
  const std::vector<AcGePoint3d> points{{0, 0, 0}, {9, 0, 0}, {9, 9, 0},  {0, 9, 0},  {3, 3, 0},
                                        {6, 3, 0}, {6, 6, 0}, {20, 0, 0}, {29, 0, 0}, {29, 9, 0}};
  CFaceLineData topology;
  // The entries start at 0, 3, 8, 12 and 16. The first has only two points and gives no face, yet
  // it still counts towards the positions, so the faces begin at 3. Each hole belongs to the
  // nearest outer face before it.
  const Ent3dData data = Record(points, {2, 0, 1, 4, 0, 1, 2, 3, -3, 4, 5, 6, 3, 7, 8, 9, -3, 4, 5, 6});
  topology.SetData(data);
  const ZrArray<EntFaceData*>& faces = *topology.GetEntFacePtrs();
  ASSERT_EQ(faces.length(), 4);
  EXPECT_EQ(faces[0]->m_nFacePos, 3);
  EXPECT_EQ(faces[1]->m_nFacePos, 8);
  EXPECT_EQ(faces[1]->m_pMainFace, faces[0]);
  EXPECT_EQ(faces[2]->m_pMainFace, nullptr);
  EXPECT_EQ(faces[3]->m_pMainFace, faces[2]);

  // The holes of an outer face left out are left out too.
  const Ent3dData orphans = Record(points, {2, 0, 1, -3, 2, 3, 4});
  // The triangle with count -3 would be a valid hole, but its outer face has two points and is
  // dropped.
  topology.SetData(orphans);
  EXPECT_EQ(topology.GetEntFacePtrs()->length(), 0);
  EXPECT_EQ(topology.GetEntLinePtrs()->length(), 0);
}

TEST(FaceLineData, APlaneFromPointsThatSpanOne) {
  struct Case {
    const char* name;
    std::vector<AcGePoint3d> points;
    AcGeVector3d normal;
  };
  // Points that repeat or continue a line are passed over until a corner turns up. In the second
  // case (0, 0, 0), (0, 10, 0) and (0, 10, 10) decide, giving +X. Without a corner the normal is
  // zero, but the face is still kept.
  const Case cases[] = {
      {"four on a line, then the corner",
       {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {30, 10, 0}, {0, 10, 0}},
       {0, 0, 1}},
      {"the first three on a line", {{0, 0, 0}, {0, 5, 0}, {0, 10, 0}, {0, 10, 10}}, {1, 0, 0}},
      {"a repeated first point", {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, {0, -1, 0}},
      {"all on a line: no plane", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // One face that uses the points in their given order: the count, then 0, 1, 2 and so on.
    std::vector<int> faces{static_cast<int>(c.points.size())};
    for (std::size_t i = 0; i < c.points.size(); ++i) faces.push_back(static_cast<int>(i));
    const Ent3dData data = Record(c.points, faces);
    CFaceLineData topology;
    topology.SetData(data);
    ASSERT_EQ(topology.GetEntFacePtrs()->length(), 1) << c.name;
    const AcGeVector3d normal = (*topology.GetEntFacePtrs())[0]->m_plane.normal();
    EXPECT_TRUE(normal.isEqualTo(c.normal, AcGeTol()))
        << c.name << ": " << normal.x << ", " << normal.y << ", " << normal.z;
  }
}

TEST(FaceLineData, AnEdgeIsAsVisibleAsTheLastFaceUsingIt) {
  const std::vector<AcGePoint3d> points{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  struct Case {
    // One flag for each face side, in the order of the face list. The third case has five flags
    // for six sides and is still used, so edge 0-1 is hidden. With no flags the edges are visible.
    std::vector<unsigned char> flags;
    bool shared;
    bool firstEdge;
  };
  // Flags of the first triangle's edges 0-1, 1-2, 2-0, then of the second's 2-1, 1-3, 3-2.
  for (const Case& c : {Case{{1, 0, 1, 1, 1, 1}, true, true}, Case{{1, 1, 1, 0, 1, 1}, false, true},
                        Case{{0, 1, 1, 1, 1}, true, false}, Case{{}, true, true}}) {
    const Ent3dData data = Record(points, {3, 0, 1, 2, 3, 2, 1, 3}, c.flags);
    CFaceLineData topology;
    topology.SetData(data);
    // Edge 1-2 takes its flag twice, at index 1 from the first triangle and at index 3 from the
    // second, and the later one stays. With 0 and then 1 it is visible, with 1 and then 0 hidden.
    EXPECT_EQ((*topology.GetEntLinePtrs())[1]->m_bVisible, c.shared);
    EXPECT_EQ((*topology.GetEntLinePtrs())[0]->m_bVisible, c.firstEdge);
  }
}

TEST(FaceLineData, BadRecordsGiveNoFaces) {
  const std::vector<AcGePoint3d> three{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const Ent3dData cube = mesh_test::Cube();
  // In turn: a count that runs past the end of the list, an index beyond the three points, a
  // negative index in the second face, and an empty list. The third shows that one bad face
  // rejects the whole record, including the good face before it.
  for (const std::vector<int>& faces : {std::vector<int>{4, 0, 1, 2}, std::vector<int>{3, 0, 1, 7},
                                        std::vector<int>{3, 0, 1, 2, 3, -1, 1, 2}, std::vector<int>{}}) {
    const Ent3dData data = Record(three, faces);
    CFaceLineData topology;
    // Filled with a cube first, so faces or edges left over from an earlier SetData would show.
    topology.SetData(cube);
    topology.SetData(data);
    EXPECT_EQ(topology.GetEntFacePtrs()->length(), 0);
    EXPECT_EQ(topology.GetEntLinePtrs()->length(), 0);
    // A rejected record is still the one the topology refers to.
    EXPECT_EQ(topology.GetEnt3dData(), &data);
  }
  const Ent3dData none;
  CFaceLineData topology;
  topology.SetData(none);
  CZrGeExtents box;
  topology.GetGeoExtents(box);
  EXPECT_EQ(box.maxPoint().x, 0.0);
  // Having no edge with a missing face is not enough: a topology without faces is not a solid.
  EXPECT_FALSE(topology.IsFullSolid());
}

TEST(FaceLineData, EdgesAgreeWithAWalkOverTheFaceList) {
  // Fans whose apex has many edges, as its lower end and as its upper end, closed by a base and
  // joined by a repeated side; each edge must be the pair of its faces' sides, made in first-use
  // order, with the faces that use it in order.
  constexpr int kSides = 24;
  // With the apex as point 0 it is the lower index of its 24 edges, and as point 24 the upper one,
  // so a lookup by either end meets a point with many edges.
  for (const bool apexFirst : {true, false}) {
    std::vector<AcGePoint3d> points;
    const int apex = apexFirst ? 0 : kSides;
    const int ring = apexFirst ? 1 : 0;
    for (int i = 0; i <= kSides; ++i) points.emplace_back(std::cos(i * 0.25), std::sin(i * 0.25), 0.0);
    // Overwrites one of the 25 circle points. The checks below compare indices, not coordinates.
    points[static_cast<std::size_t>(apex)] = AcGePoint3d(0.0, 0.0, 5.0);
    // The base runs round the ring backwards, so it passes each ring edge in the opposite
    // direction to the side triangle on it.
    std::vector<int> list{kSides};
    for (int i = kSides - 1; i >= 0; --i) list.push_back(ring + i);
    for (int i = 0; i < kSides; ++i) {
      // The modulo joins the last ring point to the first, which closes the fan.
      for (const int index : {3, ring + i, ring + (i + 1) % kSides, apex}) list.push_back(index);
    }
    // The same three points as the first side, starting at the apex. Its edges must be found again
    // rather than made a second time.
    for (const int index : {3, apex, ring, ring + 1}) list.push_back(index);
    const Ent3dData data = Record(points, list);
    CFaceLineData topology;
    topology.SetData(data);

    // The map sorts its keys, so the order of first use is kept separately.
    std::vector<std::pair<int, int>> order;
    std::map<std::pair<int, int>, std::vector<int>> facesOf;
    const ZrArray<EntFaceData*>& faces = *topology.GetEntFacePtrs();
    // One base, 24 sides and the repeated side make 26. The walk below indexes the faces by this
    // number.
    ASSERT_EQ(faces.length(), kSides + 2);
    const ZrArray<int>& entries = data.m_faceDefineArr;
    // Steps from count to count: 0, then 25 after the base, then 4 further for each triangle. The
    // counts here are positive, so no sign has to be removed.
    for (int f = 0, at = 0; at < entries.length(); ++f, at += entries[at] + 1) {
      const int count = entries[at];
      for (int j = 0; j < count; ++j) {
        const int a = entries[at + 1 + j];
        const int b = entries[at + 1 + (j + 1) % count];
        const std::pair<int, int> pair(std::min(a, b), std::max(a, b));
        if (facesOf.find(pair) == facesOf.end()) order.push_back(pair);
        facesOf[pair].push_back(f);
        // Edge j of a face must be the side from its point j to the next one, the last side
        // returning to point 0.
        const EntLineData* edge = faces[f]->m_entLinePtrs[j];
        EXPECT_EQ(std::make_pair(edge->m_nPt1, edge->m_nPt2), pair) << "face " << f << " side " << j;
      }
    }
    const ZrArray<EntLineData*>& edges = *topology.GetEntLinePtrs();
    ASSERT_EQ(edges.length(), static_cast<int>(order.size()));
    for (int e = 0; e < edges.length(); ++e) {
      const std::pair<int, int>& pair = order[static_cast<std::size_t>(e)];
      EXPECT_EQ(std::make_pair(edges[e]->m_nPt1, edges[e]->m_nPt2), pair) << "edge " << e;
      AcArray<int> expected;
      // The walk went through the faces in ascending order, so the expected indices ascend as
      // well.
      for (const int f : facesOf[pair]) expected.append(f);
      EXPECT_EQ(edges[e]->m_faceIndexArr, expected) << "edge " << e;
    }
    EXPECT_FALSE(topology.IsFullSolid());  // the repeated side gives three edges a third face
  }
}

}  // namespace
