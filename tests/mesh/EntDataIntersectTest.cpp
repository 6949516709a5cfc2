/*
 * Crosses the edges of one solid with the faces of another and checks what the table records. Each
 * test turns two records into CFaceLineData topologies, hands both to CreateIntersect, and reads
 * back the crossings of the first solid's edges, those of the other's edges, or the point records
 * they share. The table refers to lines and faces inside the topologies, so these are declared
 * before it and outlive it. On random boxes both crossing lists are compared with a plain double
 * loop over edges and faces.
 */
#include "MeshTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/mesh/CEntDataIntersect.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using mesh_test::Box;

struct Crossing {
  // The line and face are borrowed from the topologies given to CreateIntersect; the position and
  // the point are copies.
  const EntLineData* line;
  const EntFaceData* face;
  int linePos;
  AcGePoint3d point;
};

std::vector<Crossing> CrossingsOf(const ZrArray<const LineFaceData*>& list) {
  std::vector<Crossing> out;
  for (int i = 0; i < list.length(); ++i)
    out.push_back({list[i]->m_pLine, list[i]->m_pFace, list[i]->m_nLinePos, list[i]->m_pInsData->m_pt});
  return out;
}

TEST(EntDataIntersect, EdgesOfABarThroughTheFaceOfABox) {
  // A bar along x pierces the box's face x = 10 with its four long edges.
  const Ent3dData box = Box(0, 0, 0, 10, 10, 10);
  // The end at x = 5 lies inside the box, so only the four edges running along x reach a box face.
  // Each edge of the box has y or z at 0 or 10, outside the bar's 2 to 8, so the first list stays
  // empty.
  const Ent3dData bar = Box(5, 2, 2, 15, 8, 8);
  CFaceLineData first;
  CFaceLineData other;
  first.SetData(box);
  other.SetData(bar);
  CEntDataIntersect table;
  EXPECT_EQ(table.CreateIntersect(&first, &other), 4);
  EXPECT_EQ(table.GetFirstLineInsPtrs()->length(), 0);
  const std::vector<Crossing> crossings = CrossingsOf(*table.GetOtherLineInsPtrs());
  ASSERT_EQ(crossings.size(), 4u);
  for (const Crossing& c : crossings) {
    EXPECT_NEAR(c.point.x, 10.0, 1e-12);
    EXPECT_EQ(c.linePos, 0);
    // A face's position is the index of its count in the face list. Three quads of 1 + 4 entries
    // come before this one: 3 * 5 = 15.
    EXPECT_EQ(c.face->m_nFacePos, 15);  // the box's face x = 10
  }
  const LineFaceData& one = *(*table.GetOtherLineInsPtrs())[0];
  EXPECT_EQ(one.m_pLineOwner, &other);
  EXPECT_EQ(one.m_pFaceOwner, &first);
  // The point record lists the crossings that fall on it. The long edges are 6 apart, so nothing
  // is merged here.
  EXPECT_EQ(one.m_pInsData->m_lineFacePtrs.length(), 1);

  table.Release();
  EXPECT_EQ(table.GetInsPtrs()->length(), 0);
  EXPECT_EQ(table.GetOtherLineInsPtrs()->length(), 0);
}

TEST(EntDataIntersect, WhereOnTheEdgeAndSharedPoints) {
  struct Case {
    double barStart;
    double barEnd;
    double barWidth;
    int points;
    bool atAnEnd;
  };
  // A crossing less than 0.5 from an end of its edge counts as lying at that end, so 0.3 and 0.2
  // do and 0.6 does not. Points merge by axis, not by distance: corners 0.4 apart in both y and z
  // are 0.57 apart across the diagonal and still share one record.
  const Case cases[] = {
      {9.7, 20, 6, 4, true},   // the crossings 0.3 from one end of the long edges
      {9.4, 20, 6, 4, false},  // 0.6 from it
      {5, 10.2, 6, 4, true},   // 0.2 from the other end
      {5, 20, 0.4, 1, false},  // the four crossings within 0.4 of each other: one point
  };
  const Ent3dData box = Box(0, 0, 0, 10, 10, 10);
  for (const Case& c : cases) {
    const Ent3dData bar = Box(c.barStart, 2, 2, c.barEnd, 2 + c.barWidth, 2 + c.barWidth);
    CFaceLineData first;
    CFaceLineData other;
    first.SetData(box);
    other.SetData(bar);
    CEntDataIntersect table;
    EXPECT_EQ(table.CreateIntersect(&first, &other), c.points) << c.barStart;
    for (const Crossing& crossing : CrossingsOf(*table.GetOtherLineInsPtrs())) {
      // 1 when the edge's segment starts at the crossing, 2 when it ends there.
      const bool startsThere = std::abs(crossing.line->m_lineSeg.startPoint().x - crossing.point.x) < 0.5;
      // The segment starts at the edge's lower point index, which may be either end along x, so
      // the expected value is worked out from the segment itself.
      EXPECT_EQ(crossing.linePos, c.atAnEnd ? (startsThere ? 1 : 2) : 0) << c.barStart;
    }
  }
}

/// The table as a loop over every edge and face builds it, the tests made in order.
void ExpectAsEveryPair(const CFaceLineData& lines, const CFaceLineData& faces,
                       const ZrArray<const LineFaceData*>& found) {
  // These tolerances have to agree with those behind CreateIntersect, or pairs close to a limit
  // would be kept on one side and dropped on the other.
  AcGeTol tol;
  tol.setEqualPoint(0.5);
  tol.setEqualVector(0.001);
  std::vector<std::pair<const EntLineData*, const EntFaceData*>> expected;
  for (int e = 0; e < lines.GetEntLinePtrs()->length(); ++e) {
    const EntLineData& edge = *(*lines.GetEntLinePtrs())[e];
    for (int f = 0; f < faces.GetEntFacePtrs()->length(); ++f) {
      const EntFaceData& face = *(*faces.GetEntFacePtrs())[f];
      if (CGeoBaseCalculate::IsOutExtents3d(edge.m_extents, face.m_extents, 0.5)) continue;
      if (face.m_plane.isParallelTo(edge.m_lineSeg, tol)) continue;
      AcGePoint3d point;
      if (!face.m_plane.intersectWith(edge.m_lineSeg, point, tol)) continue;
      // The box test above has a margin of 0.5, but the crossing point itself gets only 0.1 around
      // the face's box. The loop test then drops only points outside the loop, so one on the
      // outline still counts.
      if (!CGeoBaseCalculate::IsPointInExtents(face.m_extents, point, 0.1)) continue;
      if (CGeoBaseCalculate::GetPtOnLoopType(point, face.m_ptArr, face.m_plane.normal()) ==
          CGeoBaseCalculate::kPtOutLoop)
        continue;
      expected.emplace_back(&edge, &face);
    }
  }
  // A fatal assertion leaves only this helper, not the calling test. It keeps the loop below from
  // indexing past the end of a shorter list.
  ASSERT_EQ(static_cast<std::size_t>(found.length()), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(found[static_cast<int>(i)]->m_pLine, expected[i].first);
    EXPECT_EQ(found[static_cast<int>(i)]->m_pFace, expected[i].second);
  }
}

TEST(EntDataIntersect, AgreesWithEveryPairOnRandomBoxes) {
  // The seed is fixed, so a failing round comes up again on the next run.
  std::mt19937 random(5);
  const auto real = [&random](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  for (int round = 0; round < 30; ++round) {
    const auto randomBox = [&] {
      const double x = real(0, 20);
      const double y = real(0, 20);
      const double z = real(0, 20);
      return Box(x, y, z, x + real(1, 15), y + real(1, 15), z + real(1, 15));
    };
    Ent3dData a = randomBox();
    Ent3dData b = randomBox();
    // Turn one so that its faces are no longer square to the other's.
    AcGeMatrix3d turn;
    // The axis has a fixed z of 1, so it cannot have zero length whatever x and y are drawn.
    turn.setToRotation(real(0, 1), AcGeVector3d(real(-1, 1), real(-1, 1), 1), AcGePoint3d(10, 10, 10));
    b.TransFormBy(turn);
    CFaceLineData first;
    CFaceLineData other;
    first.SetData(a);
    other.SetData(b);
    CEntDataIntersect table;
    const int points = table.CreateIntersect(&first, &other);
    ExpectAsEveryPair(first, other, *table.GetFirstLineInsPtrs());
    ExpectAsEveryPair(other, first, *table.GetOtherLineInsPtrs());
    // Each crossing lies at its point record, which is the first within 0.5 on every axis.
    for (const auto* list : {table.GetFirstLineInsPtrs(), table.GetOtherLineInsPtrs()}) {
      for (int i = 0; i < list->length(); ++i) {
        const LineFaceIntersectData* record = (*list)[i]->m_pInsData;
        // Walks the records made before this crossing's own. None may lie within 0.5 of it, since
        // the crossing would then have joined that earlier record.
        for (int r = 0; r < table.GetInsPtrs()->length() && (*table.GetInsPtrs())[r] != record; ++r) {
          EXPECT_FALSE(CGeoBaseCalculate::IsEqualPoint((*table.GetInsPtrs())[r]->m_pt, record->m_pt, 0.5));
        }
      }
    }
    // The return value counts point records, not crossings, of which there can be more.
    EXPECT_EQ(points, table.GetInsPtrs()->length());
    if (HasFailure()) return;
  }
}

TEST(EntDataIntersect, NothingWithoutEdgesOrFaces) {
  const Ent3dData empty;
  const Ent3dData box = Box(0, 0, 0, 1, 1, 1);
  CFaceLineData none;
  CFaceLineData some;
  none.SetData(empty);
  some.SetData(box);
  CEntDataIntersect table;
  EXPECT_EQ(table.CreateIntersect(&none, &some), 0);
  EXPECT_EQ(table.CreateIntersect(&some, nullptr), 0);
}

}  // namespace
