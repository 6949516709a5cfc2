/*
 * Checks a mesh record made of vertices, a flat face list, optional edge flags and one end-point
 * flag per vertex. In the face list a signed count precedes the vertex indices of its face, and a
 * negative count marks a hole; edge flags follow the indices in order, without slots for the
 * counts. The tests cover validity, cleaning, building from points or a polyline, appending,
 * conversion to divide tools, transforming and tracing. Cleaning is also compared on random
 * records with CleanPlainly, a slow version that edits the same arrays step by step.
 */
#include "MeshTestSupport.h"
#include "planar/ZrDbPLineTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/clip/CPolylineDivideTool.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/platform/services/OutputDebugString.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using mesh_test::Record;
using mesh_test::ToVector;

using Flags = std::vector<unsigned char>;

// Vertices 0 to 2 form a large triangle; 3 to 5 form a smaller one that several tests use as its
// hole.
const std::vector<AcGePoint3d> kSix{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {2, 2, 0}, {4, 2, 0}, {4, 4, 0}};

TEST(Ent3dData, CountsAndValidity) {
  const std::vector<int> faces{3, 0, 1, 2, -3, 3, 4, 5};
  const Ent3dData data = Record(kSix, faces);
  EXPECT_EQ(data.GetFaceDefineNum(), 2u);
  EXPECT_EQ(data.GetLineNumByFaceDefine(), 6u);
  // Position 4 holds the count -3 of the second face. Three edges come before it, so its first
  // edge flag is at 3.
  EXPECT_EQ(data.GetEdgeVisPosByFacePos(4), 3u);
  EXPECT_EQ(data.GetEdgeVisPosByFacePos(0), 0u);

  struct Case {
    const char* name;
    Ent3dData data;
    bool valid;
  };
  // Validity is a matter of lengths: {4, 0, 1, 2} fails because the count asks for four indices
  // and three follow, whereas index 9 passes although there are six vertices.
  const Case cases[] = {
      {"no edge flags", Record(kSix, faces), true},
      {"one flag per edge", Record(kSix, faces, Flags(6, 1)), true},
      {"five flags for six edges", Record(kSix, faces, Flags(5, 1)), false},
      {"an entry past the end", Record(kSix, {4, 0, 1, 2}), false},
      {"five vertex flags for six vertices", Record(kSix, faces, {}, std::vector<bool>(5, true)), false},
      {"no vertices", Record({}, faces, {}, {}), false},
      {"no faces", Record(kSix, {}), false},
      {"indices are not tested", Record(kSix, {3, 0, 1, 9}), true},
      {"counts below 3 pass", Record(kSix, {2, 0, 1}), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.data.IsDataValid(), c.valid) << c.name;
}

TEST(Ent3dData, EdgeFlagsAreCompletedAsOne) {
  // Three flags for six edges do not fit, so the whole array is replaced with ones and the 0 in
  // the middle is lost.
  Ent3dData data = Record(kSix, {3, 0, 1, 2, -3, 3, 4, 5}, {1, 0, 1});
  data.CreateEdgeVisArr();
  EXPECT_EQ(ToVector(data.m_edgeVisArr), Flags(6, 1));
  EXPECT_TRUE(data.IsAllLineShow());
  data.m_edgeVisArr[4] = 0;
  // The array now has the right length, so a second call must leave the 0 just written alone.
  data.CreateEdgeVisArr();
  EXPECT_EQ(data.m_edgeVisArr[4], 0);
  EXPECT_FALSE(data.IsAllLineShow());
  // A record with no edge flags counts as showing all its edges.
  EXPECT_TRUE(Record(kSix, {3, 0, 1, 2}).IsAllLineShow());
}

TEST(Ent3dData, CleaningFaces) {
  // The points are 10 apart, so no vertices merge and the results show the face editing alone.
  const std::vector<AcGePoint3d> points{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  struct Case {
    const char* name;
    std::vector<int> faces;
    Flags flags;
    std::vector<int> cleanedFaces;
    Flags cleanedFlags;
  };
  // A dropped index takes the flag at its own position with it. In {4, 0, 1, 1, 2} the second 1 is
  // the third index, so 'c' goes and 'b' now stands for the edge from 1 to 2. In the fourth case
  // {3, 0, 1, 1} shrinks to two indices and goes with 'a' to 'c', while {2, 0, 1} lost nothing and
  // stays.
  const Case cases[] = {
      {"a repeated index goes with the flag of the edge it starts",
       {4, 0, 1, 1, 2},
       {'a', 'b', 'c', 'd'},
       {3, 0, 1, 2},
       {'a', 'b', 'd'}},
      {"a last index repeating the first goes with the closing flag",
       {4, 0, 1, 2, 0},
       {'a', 'b', 'c', 'd'},
       {3, 0, 1, 2},
       {'a', 'b', 'c'}},
      {"a hole stays a hole",
       {3, 0, 1, 2, -4, 2, 1, 0, 0},
       {'a', 'b', 'c', 'd', 'e', 'f', 'g'},
       {3, 0, 1, 2, -3, 2, 1, 0},
       {'a', 'b', 'c', 'd', 'e', 'f'}},
      {"a face left with 2 goes, one that lost nothing stays",
       {3, 0, 1, 1, 2, 0, 1, 3, 0, 1, 2},
       {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'},
       {2, 0, 1, 3, 0, 1, 2},
       {'d', 'e', 'f', 'g', 'h'}},
      {"no flags to drop", {5, 0, 0, 1, 2, 2}, {}, {3, 0, 1, 2}, {}},
  };
  for (const Case& c : cases) {
    Ent3dData data = Record(points, c.faces, c.flags);
    data.RemoveInvalidData();
    EXPECT_EQ(ToVector(data.m_faceDefineArr), c.cleanedFaces) << c.name;
    EXPECT_EQ(ToVector(data.m_edgeVisArr), c.cleanedFlags) << c.name;
    EXPECT_EQ(data.m_ptArr.length(), 3) << c.name;
  }
}

TEST(Ent3dData, CleaningMergesVerticesOntoTheLowestThatStandsForItself) {
  // Vertex 3 lies within 0.1 of vertex 0 on every axis (exactly 0.1 on z); it is replaced by 0
  // and dropped, and the indices above it move down.
  Ent3dData data = Record({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0.05, -0.09, 0.1}, {0, 10, 0}},
                          {3, 0, 1, 2, 3, 3, 2, 4}, {}, {true, true, true, false, true});
  data.RemoveInvalidData();
  // The second face 3, 2, 4 first becomes 0, 2, 4; dropping vertex 3 then turns 4 into 3.
  EXPECT_EQ(ToVector(data.m_faceDefineArr), (std::vector<int>{3, 0, 1, 2, 3, 0, 2, 3}));
  EXPECT_EQ(data.m_ptArr.length(), 4);
  EXPECT_EQ(ToVector(data.m_isEndPtArr), std::vector<bool>(4, true));
  EXPECT_EQ(data.m_ptArr[3].y, 10.0);

  // 0.08 apart in a row: the middle one goes to the first, the third stands for itself, although
  // it is within 0.1 of the middle one.
  Ent3dData row =
      Record({{0, 0, 0}, {0.08, 0, 0}, {0.16, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {5, 0, 3, 1, 4, 2});
  row.RemoveInvalidData();
  // Replacing 1 by 0 gives 0, 3, 0, 4, 2, and dropping vertex 1 lowers the higher indices to 0, 2,
  // 0, 3, 1. The two zeros are not neighbours in the face, so both stay.
  EXPECT_EQ(ToVector(row.m_faceDefineArr), (std::vector<int>{5, 0, 2, 0, 3, 1}));
  EXPECT_EQ(row.m_ptArr.length(), 4);
  EXPECT_EQ(row.m_ptArr[1].x, 0.16);
}

TEST(Ent3dData, CleaningFewerThanThreeVerticesOnlyDropsUnusedOnes) {
  // With two vertices neither merging nor face editing takes place, so the repeated index
  // survives. Vertex 0 is unused and goes, which turns index 1 into 0.
  Ent3dData data = Record({{1, 1, 1}, {1, 1, 1}}, {2, 1, 1});
  data.RemoveInvalidData();
  EXPECT_EQ(ToVector(data.m_faceDefineArr), (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(data.m_ptArr.length(), 1);
}

TEST(Ent3dData, CleaningLeavesABadRecordAsItWas) {
  // Vertices 0 and 2 coincide, so cleaning that went ahead would turn 0, 1, 2 into 0, 1, 0 and
  // drop the face. Unchanged arrays therefore show that the record was refused before anything was
  // written.
  const std::vector<AcGePoint3d> three{{0, 0, 0}, {10, 0, 0}, {0, 0, 0}};
  struct Case {
    const char* name;
    Ent3dData data;
  };
  const Case cases[] = {
      {"an entry past the end", Record(three, {4, 0, 1, 2})},
      {"an index out of range", Record(three, {3, 0, 1, 7, 3, 0, 1, 2})},
      {"a negative index", Record(three, {3, 0, -1, 2})},
      {"edge flags of the wrong length", Record(three, {3, 0, 1, 2, 3, 0, 0, 1}, Flags(5, 1))},
      {"vertex flags of the wrong length", Record(three, {3, 0, 1, 2}, {}, {true})},
  };
  for (const Case& c : cases) {
    Ent3dData data = c.data;
    data.RemoveInvalidData();
    EXPECT_EQ(ToVector(data.m_faceDefineArr), ToVector(c.data.m_faceDefineArr)) << c.name;
    EXPECT_EQ(ToVector(data.m_ptArr), ToVector(c.data.m_ptArr)) << c.name;
    EXPECT_EQ(ToVector(data.m_edgeVisArr), ToVector(c.data.m_edgeVisArr)) << c.name;
    EXPECT_EQ(ToVector(data.m_isEndPtArr), ToVector(c.data.m_isEndPtArr)) << c.name;
  }
}

/// The cleaning step by step, as plainly as it can be written: every pair of vertices compared,
/// faces edited in place.
void CleanPlainly(Ent3dData& data) {
  // Expects counts that fit the list and indices below n; nothing here checks them, and a bad
  // index would read outside the arrays.
  const int n = data.m_ptArr.length();
  std::vector<int> faces = ToVector(data.m_faceDefineArr);
  std::vector<unsigned char> flags = ToVector(data.m_edgeVisArr);
  // Each axis is compared by itself, so two vertices up to about 0.17 apart along a diagonal still
  // count as near.
  const auto near = [&](int i, int j) {
    const AcGePoint3d& a = data.m_ptArr[i];
    const AcGePoint3d& b = data.m_ptArr[j];
    return std::abs(a.x - b.x) <= 0.1 && std::abs(a.y - b.y) <= 0.1 && std::abs(a.z - b.z) <= 0.1;
  };
  if (n >= 3) {
    std::vector<int> representative(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) representative[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < n; ++i) {
      // A vertex already merged takes no others with it, which keeps a row of close vertices from
      // collapsing into one.
      if (representative[static_cast<std::size_t>(i)] != i) continue;
      for (int j = i + 1; j < n; ++j) {
        if (!near(i, j)) continue;
        // A vertex near two representatives stays with the lower one: the faces were rewritten on
        // the first match, so a later match finds no j left to replace.
        representative[static_cast<std::size_t>(j)] = i;
        for (std::size_t k = 0; k < faces.size(); k += static_cast<std::size_t>(std::abs(faces[k])) + 1) {
          for (int t = 1; t <= std::abs(faces[k]); ++t) {
            if (faces[k + static_cast<std::size_t>(t)] == j) faces[k + static_cast<std::size_t>(t)] = i;
          }
        }
      }
    }
    // k is the position of the current face's count and e that of its first edge flag. Both must
    // move together, or flags would be taken from another face.
    std::size_t k = 0;
    int e = 0;
    while (k < faces.size()) {
      int m = std::abs(faces[k]);
      bool removed = false;
      // Going from the back keeps the positions still to be compared unchanged by an erase. A run
      // such as 1, 1, 1 shrinks to its first entry.
      for (int t = m; t >= 2; --t) {
        if (faces[k + static_cast<std::size_t>(t)] == faces[k + static_cast<std::size_t>(t) - 1]) {
          faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(k) + t);
          if (!flags.empty()) flags.erase(flags.begin() + e + t - 1);
          --m;
          removed = true;
        }
      }
      // One test is enough: neighbours already differ here, so once the last index is dropped the
      // new last one cannot equal the first.
      if (m > 2 && faces[k + static_cast<std::size_t>(m)] == faces[k + 1]) {
        faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(k) + m);
        if (!flags.empty()) flags.erase(flags.begin() + e + m - 1);
        --m;
        removed = true;
      }
      // Only a face that lost an index can be dropped; one that came with two different indices
      // stays. After the erase the next face begins at the same k and e, so neither advances.
      if (removed && m < 3) {
        faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(k),
                    faces.begin() + static_cast<std::ptrdiff_t>(k) + m + 1);
        if (!flags.empty()) flags.erase(flags.begin() + e, flags.begin() + e + m);
        continue;
      }
      // The count is rewritten with its old sign so that a hole remains a hole.
      if (removed) faces[k] = faces[k] < 0 ? -m : m;
      e += m;
      k += static_cast<std::size_t>(m) + 1;
    }
  }
  std::vector<bool> used(static_cast<std::size_t>(n), false);
  for (std::size_t k = 0; k < faces.size(); k += static_cast<std::size_t>(std::abs(faces[k])) + 1) {
    for (int t = 1; t <= std::abs(faces[k]); ++t)
      used[static_cast<std::size_t>(faces[k + static_cast<std::size_t>(t)])] = true;
  }
  // If no face is left, the vertices are kept rather than all being removed as unused.
  if (!faces.empty()) {
    for (std::size_t k = 0; k < faces.size(); k += static_cast<std::size_t>(std::abs(faces[k])) + 1) {
      for (int t = 1; t <= std::abs(faces[k]); ++t) {
        int& index = faces[k + static_cast<std::size_t>(t)];
        // used is indexed by the old numbers, so an entry is lowered once, by the number of unused
        // vertices below it. With vertex 1 unused, index 3 becomes 2.
        int below = 0;
        for (int v = 0; v < index; ++v) below += used[static_cast<std::size_t>(v)] ? 0 : 1;
        index -= below;
      }
    }
    // Removing from the highest vertex down leaves lower positions valid, and the end-point flags
    // lose the same position so that both arrays stay parallel.
    for (int v = n - 1; v >= 0; --v) {
      if (used[static_cast<std::size_t>(v)]) continue;
      data.m_ptArr.removeAt(v);
      data.m_isEndPtArr.removeAt(v);
    }
  }
  data.m_faceDefineArr = mesh_test::ToZrArray(faces);
  data.m_edgeVisArr = mesh_test::ToZrArray(flags);
}

TEST(Ent3dData, CleaningAgreesWithThePlainStepsOnRandomRecords) {
  std::mt19937 random(11);
  // Coordinates are multiples of 0.07 up to 0.56. One step apart is within 0.1 and two steps are
  // not, so chains of near vertices come up often.
  const auto coordinate = [&random] { return std::uniform_int_distribution<int>(0, 8)(random) * 0.07; };
  for (int round = 0; round < 300; ++round) {
    std::vector<AcGePoint3d> points;
    const int n = std::uniform_int_distribution<int>(1, 12)(random);
    for (int i = 0; i < n; ++i) points.emplace_back(coordinate(), coordinate(), coordinate());
    std::vector<int> faces;
    Flags flags;
    const int count = std::uniform_int_distribution<int>(1, 5)(random);
    for (int f = 0; f < count; ++f) {
      const int m = std::uniform_int_distribution<int>(2, 6)(random);
      // The first face is never a hole; later ones are holes about one time in three.
      faces.push_back(f > 0 && random() % 3 == 0 ? -m : m);
      for (int t = 0; t < m; ++t) {
        faces.push_back(std::uniform_int_distribution<int>(0, n - 1)(random));
        flags.push_back(static_cast<unsigned char>(random() % 2));
      }
    }
    // Even rounds carry edge flags and odd rounds none, so both forms of the record are cleaned.
    Ent3dData data = Record(points, faces, round % 2 == 0 ? flags : Flags{});
    Ent3dData expected = data;
    CleanPlainly(expected);
    data.RemoveInvalidData();
    EXPECT_EQ(ToVector(data.m_faceDefineArr), ToVector(expected.m_faceDefineArr)) << "round " << round;
    EXPECT_EQ(ToVector(data.m_edgeVisArr), ToVector(expected.m_edgeVisArr)) << "round " << round;
    EXPECT_EQ(ToVector(data.m_ptArr), ToVector(expected.m_ptArr)) << "round " << round;
    if (HasFailure()) return;
  }
}

TEST(Ent3dData, OneFaceFromPoints) {
  Ent3dData data = Record(kSix, {3, 0, 1, 2});
  // Two points make no face. The call fails and also empties the record of what it held before.
  EXPECT_FALSE(data.SetOneFace(AcArray<AcGePoint3d>{{0, 0, 0}, {1, 0, 0}}));
  EXPECT_EQ(data.m_ptArr.length(), 0);
  EXPECT_EQ(data.m_faceDefineArr.length(), 0);
  ASSERT_TRUE(data.SetOneFace(mesh_test::Square(0, 0, 1, 1)));
  EXPECT_EQ(ToVector(data.m_faceDefineArr), (std::vector<int>{4, 0, 1, 2, 3}));
  EXPECT_EQ(ToVector(data.m_edgeVisArr), Flags(4, 1));
  EXPECT_EQ(ToVector(data.m_isEndPtArr), std::vector<bool>(4, true));
  EXPECT_TRUE(data.IsDataValid());
}

TEST(Ent3dData, OneFaceFromAPolylineHidesTheChordsOfItsArcs) {
  // A rectangle whose top is a half circle of radius 50: 18 chords.
  const ZrDbPLine outline =
      quoin::test::MakePolyline({{{0, 0, 0}, 0}, {{100, 0, 0}, 0}, {{100, 50, 0}, 1}, {{0, 50, 0}, 0}}, 1);
  Ent3dData data;
  ASSERT_TRUE(data.SetOneFace(outline));
  // The half circle's 18 chords add 17 division points to the 4 corners, which makes 21.
  ASSERT_EQ(data.m_ptArr.length(), 21);
  Flags flags{1, 1};
  flags.insert(flags.end(), 18, 0);
  flags.push_back(1);
  EXPECT_EQ(ToVector(data.m_edgeVisArr), flags);
  // Positions 3 to 19 are the division points; position 20 is the corner (0, 50), where the arc
  // ends.
  for (int i = 0; i < 21; ++i) EXPECT_EQ(data.m_isEndPtArr[i], i <= 2 || i == 20) << i;
  EXPECT_TRUE(data.IsDataValid());

  // The closing edge is judged by its start: here a division point of the closing arc.
  ASSERT_TRUE(data.SetOneFace(
      quoin::test::MakePolyline({{{0, 0, 0}, 0}, {{100, 0, 0}, 0}, {{100, 50, 0}, 0}, {{0, 50, 0}, -1}}, 1)));
  EXPECT_EQ(data.m_edgeVisArr[data.m_edgeVisArr.length() - 1], 0);
  EXPECT_EQ(data.m_edgeVisArr[2], 1);

  // An empty polyline and one with two vertices are refused, and the record is left without
  // points.
  EXPECT_FALSE(data.SetOneFace(ZrDbPLine()));
  EXPECT_FALSE(data.SetOneFace(quoin::test::MakePolyline({{{0, 0, 0}, 0}, {{1, 0, 0}, 0}})));
  EXPECT_EQ(data.m_ptArr.length(), 0);
}

TEST(Ent3dData, AppendingRecords) {
  Ent3dData data = Record(kSix, {4, 0, 1, 2, 3, 4, 1, 2, 3, 4});
  const Ent3dData unchanged = data;
  // The added record is invalid, so the call must fail before touching the target, not even
  // filling in its missing edge flags.
  EXPECT_FALSE(data.Add3dData(Record(kSix, {4, 0, 1, 2})));
  EXPECT_EQ(ToVector(data.m_faceDefineArr), ToVector(unchanged.m_faceDefineArr));
  EXPECT_TRUE(data.m_edgeVisArr.isEmpty());

  // The target has 6 vertices and 8 edges without flags. The new indices shift by 6, and eight
  // ones are put before the flags 0, 1, 0 so that these line up with the new face.
  ASSERT_TRUE(data.Add3dData(
      Record({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}}, {-3, 0, 1, 2}, {0, 1, 0}, {true, false, true})));
  EXPECT_EQ(ToVector(data.m_faceDefineArr), (std::vector<int>{4, 0, 1, 2, 3, 4, 1, 2, 3, 4, -3, 6, 7, 8}));
  EXPECT_EQ(ToVector(data.m_edgeVisArr), (Flags{1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0}));
  EXPECT_EQ(data.m_ptArr.length(), 9);
  EXPECT_FALSE(data.m_isEndPtArr[7]);

  // A record without flags brings flags of 1; one added to itself doubles.
  ASSERT_TRUE(data.Add3dData(Record({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}}, {3, 0, 1, 2})));
  EXPECT_EQ(data.m_edgeVisArr.length(), 14);
  // Source and target are the same object. The first copied face starts at 18, the old list
  // length, and its index 0 becomes 12, the old vertex count.
  ASSERT_TRUE(data.Add3dData(data));
  EXPECT_EQ(data.m_ptArr.length(), 24);
  EXPECT_EQ(data.m_faceDefineArr.length(), 36);
  EXPECT_EQ(data.m_faceDefineArr[18], 4);
  EXPECT_EQ(data.m_faceDefineArr[19], 12);
  EXPECT_EQ(data.m_edgeVisArr.length(), 28);
  EXPECT_TRUE(data.IsDataValid());
}

TEST(Ent3dData, FacesAsDivideTools) {
  const Ent3dData data = Record(kSix, {3, 0, 1, 2, -3, 3, 4, 5, 3, 0, 1, 3});
  ZrArray<CPolylineDivideTool*> outer;
  ZrArray<CPolylineDivideTool*> holes;
  // The sign of the count decides the array, and order is kept: outer[1] is the third face, whose
  // last point is vertex 3, and holes[0] ends at vertex 5.
  ASSERT_TRUE(data.GetFaceInfo(outer, holes));
  ASSERT_EQ(outer.length(), 2);
  ASSERT_EQ(holes.length(), 1);
  EXPECT_TRUE(holes[0]->IsClosed());
  EXPECT_EQ(holes[0]->GetPoint(2).y, 4.0);
  EXPECT_EQ(outer[1]->GetPoint(2).x, 2.0);
  // The arrays hold plain pointers, so the tools are deleted here by the caller. Both arrays are
  // then empty for the failing calls below.
  outer.DeleteAllItems();
  holes.DeleteAllItems();

  EXPECT_FALSE(Record(kSix, {}).GetFaceInfo(outer, holes));
  EXPECT_FALSE(Record(kSix, {3, 0, 1, 6}).GetFaceInfo(outer, holes));
  // The first face is sound and the second is cut short; the arrays must still end up empty, with
  // no tool left from the first.
  EXPECT_FALSE(Record(kSix, {3, 0, 1, 2, 4, 0}).GetFaceInfo(outer, holes));
  EXPECT_EQ(outer.length() + holes.length(), 0);
}

TEST(Ent3dData, TransformAndRelease) {
  Ent3dData data = Record(kSix, {3, 0, 1, 2}, {1, 1, 1});
  AcGeMatrix3d lift;
  lift.setToTranslation(AcGeVector3d(0, 0, 7));
  EXPECT_TRUE(data.TransFormBy(lift));
  // Vertex 5 belongs to no face, yet it is moved too.
  EXPECT_EQ(data.m_ptArr[5].z, 7.0);
  EXPECT_EQ(data.m_faceDefineArr.length(), 4);
  data.Release();
  EXPECT_TRUE(data.m_ptArr.isEmpty() && data.m_faceDefineArr.isEmpty() && data.m_isEndPtArr.isEmpty() &&
              data.m_edgeVisArr.isEmpty());
}

TEST(Ent3dData, TraceWritesVerticesAndFaces) {
  std::vector<std::wstring> lines;
  const DebugOutputHandler previous =
      SetDebugOutputHandler([&lines](const wchar_t* text) { lines.emplace_back(text); });
  Record({{0, 0, 0}, {1.25, 2, -3}, {0, 1, 0}}, {3, 0, 1, 2, -2, 1}).TraceEntInfo();
  // The handler refers to the local lines, so the previous one has to be back in place before this
  // test returns.
  SetDebugOutputHandler(previous);
  // A vertex line holds the index, a tab and three decimals per coordinate. A face takes two
  // lines, first the count with its sign, then the indices with a comma after each.
  const std::vector<std::wstring> expected{
      L"*****************顶点个数3*****************\r\n",
      L"0\t0.000,0.000,0.000\r\n",
      L"1\t1.250,2.000,-3.000\r\n",
      L"2\t0.000,1.000,0.000\r\n",
      L"*****************顶点结束*****************\r\n",
      L"*****************面信息*****************\r\n",
      L"3\r\n",
      L"0,1,2,\r\n",
      L"-2\r\n",
      L"1,\r\n",
      L"*****************面信息结束*****************\r\n",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
