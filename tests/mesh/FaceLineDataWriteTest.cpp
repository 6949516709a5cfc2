#include "MeshTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/mesh/CFaceLineData.h>
#include <quoin/platform/services/OutputDebugString.h>

#include <string>
#include <vector>

namespace {

using mesh_test::NewFace;
using mesh_test::Square;
using mesh_test::ToVector;

using Faces = ZrArray<EntFaceData_EdgeVis*>;
using PlainFaces = ZrArray<EntFaceData*>;

/// The signed counts of the record's face entries.
std::vector<int> Counts(const Ent3dData& data) {
  std::vector<int> counts;
  for (int k = 0; k < data.m_faceDefineArr.length(); k += std::abs(data.m_faceDefineArr[k]) + 1) {
    counts.push_back(data.m_faceDefineArr[k]);
  }
  return counts;
}

/// The first point of each face entry.
std::vector<AcGePoint3d> FirstPoints(const Ent3dData& data) {
  std::vector<AcGePoint3d> firsts;
  for (int k = 0; k < data.m_faceDefineArr.length(); k += std::abs(data.m_faceDefineArr[k]) + 1) {
    firsts.push_back(data.m_ptArr[data.m_faceDefineArr[k + 1]]);
  }
  return firsts;
}

TEST(FaceLineDataWrite, HolesFollowTheSmallestOuterFaceAroundThem) {
  struct Case {
    const char* name;
    std::vector<AcArray<AcGePoint3d>> outer;
    std::vector<AcArray<AcGePoint3d>> holes;
    std::vector<AcGePoint3d> firsts;  // first point of each face written, in order
  };
  const Case cases[] = {
      {"one square, two holes",
       {Square(0, 0, 10, 10)},
       {Square(1, 1, 2, 2), Square(5, 5, 6, 6)},
       {{0, 0, 0}, {1, 1, 0}, {5, 5, 0}}},
      {"a hole in the first of two squares",
       {Square(0, 0, 10, 10), Square(20, 0, 30, 10)},
       {Square(1, 1, 2, 2)},
       {{0, 0, 0}, {1, 1, 0}, {20, 0, 0}}},
      {"nested outer faces",
       {Square(40, 40, 60, 60), Square(0, 0, 100, 100)},
       {Square(20, 20, 80, 80), Square(45, 45, 55, 55)},
       {{40, 40, 0}, {45, 45, 0}, {0, 0, 0}, {20, 20, 0}}},
      {"a hole starting on its outline",
       {Square(0, 0, 10, 10), Square(20, 0, 30, 10)},
       {{{0, 5, 0}, {3, 3, 0}, {3, 7, 0}}},
       {{0, 0, 0}, {0, 5, 0}, {20, 0, 0}}},
      {"a hole in no outer face goes after the last",
       {Square(0, 0, 10, 10), Square(20, 0, 30, 10)},
       {Square(50, 50, 51, 51), Square(21, 1, 22, 2)},
       {{0, 0, 0}, {20, 0, 0}, {21, 1, 0}, {50, 50, 0}}},
  };
  for (const Case& c : cases) {
    for (const bool withFlags : {false, true}) {
      Faces outer;
      Faces holes;
      for (const auto& loop : c.outer) outer.append(NewFace(loop));
      for (const auto& loop : c.holes) holes.append(NewFace(loop));
      Ent3dData out;
      if (withFlags) {
        ASSERT_TRUE(CFaceLineData::EntFaceData_EdgeVis2Ent3dData(outer, holes, out)) << c.name;
      } else {
        PlainFaces plainOuter;
        PlainFaces plainHoles;
        for (int i = 0; i < outer.length(); ++i) plainOuter.append(outer[i]);
        for (int i = 0; i < holes.length(); ++i) plainHoles.append(holes[i]);
        ASSERT_TRUE(CFaceLineData::EntFaceData2Ent3dData(plainOuter, plainHoles, out)) << c.name;
        outer.setLogicalLength(0);
        for (int i = 0; i < plainOuter.length(); ++i)
          outer.append(static_cast<EntFaceData_EdgeVis*>(plainOuter[i]));
        holes.setLogicalLength(0);
      }
      EXPECT_TRUE(holes.isEmpty()) << c.name;
      EXPECT_EQ(outer.length(), static_cast<int>(c.outer.size() + c.holes.size())) << c.name;
      const std::vector<AcGePoint3d> firsts = FirstPoints(out);
      ASSERT_EQ(firsts.size(), c.firsts.size()) << c.name;
      for (std::size_t i = 0; i < firsts.size(); ++i) {
        EXPECT_TRUE(firsts[i] == c.firsts[i])
            << c.name << " face " << i << ": " << firsts[i].x << ", " << firsts[i].y;
      }
      // Holes are written with negative counts, right where their faces are in the list.
      for (int i = 0; i < outer.length(); ++i) {
        EXPECT_EQ(Counts(out)[static_cast<std::size_t>(i)] < 0, outer[i]->m_pMainFace != nullptr) << c.name;
      }
      EXPECT_TRUE(out.IsDataValid()) << c.name;
      outer.DeleteAllItems();
    }
  }
}

TEST(FaceLineDataWrite, HolesWithoutOuterFaceAreRefused) {
  Faces outer;
  Faces holes;
  holes.append(NewFace(Square(0, 0, 1, 1)));
  Ent3dData out = mesh_test::Record({{7, 7, 7}}, {1, 0});
  EXPECT_FALSE(CFaceLineData::EntFaceData_EdgeVis2Ent3dData(outer, holes, out));
  EXPECT_EQ(holes.length(), 1);
  EXPECT_EQ(out.m_ptArr.length(), 1);
  EXPECT_TRUE(out.m_edgeVisArr.isEmpty());
  holes.DeleteAllItems();
  // Nothing at all writes nothing.
  EXPECT_TRUE(CFaceLineData::EntFaceData_EdgeVis2Ent3dData(outer, holes, out));
  EXPECT_EQ(out.m_faceDefineArr.length(), 2);
}

TEST(FaceLineDataWrite, VerticesAreSharedWithinOneHundredth) {
  Faces outer;
  outer.append(NewFace(Square(0, 0, 10, 10)));
  outer.append(NewFace(AcArray<AcGePoint3d>{{10.005, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10.02, 10, 0}}));
  // Written into a record that holds one quad without flags: it gets its flags first.
  Ent3dData out = mesh_test::Record({{0, 0, 0}, {0, -5, 0}, {10, -5, 0}, {10, 0, 0}}, {4, 0, 1, 2, 3});
  Faces none;
  ASSERT_TRUE(CFaceLineData::EntFaceData_EdgeVis2Ent3dData(outer, none, out));
  EXPECT_EQ(ToVector(out.m_faceDefineArr), (std::vector<int>{4, 0, 1, 2, 3, 4, 0, 3, 4, 5, 4, 3, 6, 7, 8}));
  EXPECT_EQ(out.m_ptArr.length(), 9);
  EXPECT_EQ(out.m_edgeVisArr.length(), 12);
  EXPECT_TRUE(out.IsDataValid());
  outer.DeleteAllItems();
}

// Each written point becomes the lowest vertex within 0.01, whenever it comes: also when it was
// met before and a vertex nearer to it has been added since, when the record already held two
// vertices nearer than that to each other, and when it differs from a vertex only by the sign of
// a zero.
TEST(FaceLineDataWrite, APointMetAgainBecomesTheSameVertex) {
  // Vertices 0 and 1 lie 0.005 apart, as the record was given.
  Ent3dData out = mesh_test::Record({{0, 0, 0}, {0.005, 0, 0}, {0, -5, 0}}, {3, 0, 1, 2});
  Faces outer;
  // 0.005 is vertex 0's (nearer to vertex 1, but 0 is lower); 0.012 only vertex 1's.
  outer.append(NewFace(AcArray<AcGePoint3d>{{0.005, 0, 0}, {0.012, 0, 0}, {5, 5, 0}}));
  // 0.021 is new: 0.016 from vertex 1. 0.012 stays vertex 1's, though the new vertex is 0.009
  // from it.
  outer.append(NewFace(AcArray<AcGePoint3d>{{0.021, 0, 0}, {0.012, 0, 0}, {5, 5, -0.0}}));
  outer.append(NewFace(AcArray<AcGePoint3d>{{0.005, 0, 0}, {0.021, 0, 0}, {0.02, 5, 0}}));
  Faces none;
  ASSERT_TRUE(CFaceLineData::EntFaceData_EdgeVis2Ent3dData(outer, none, out));
  EXPECT_EQ(ToVector(out.m_faceDefineArr),
            (std::vector<int>{3, 0, 1, 2, 3, 0, 1, 3, 3, 4, 1, 3, 3, 0, 4, 5}));
  EXPECT_EQ(out.m_ptArr.length(), 6);
  outer.DeleteAllItems();
}

TEST(FaceLineDataWrite, EdgeFlagsOfFaces) {
  Faces outer;
  outer.append(NewFace(Square(0, 0, 10, 10)));
  outer[0]->m_edgeVisArr.setLogicalLength(2);
  outer[0]->m_edgeVisArr[1] = false;
  Faces none;
  Ent3dData withFlags;
  ASSERT_TRUE(CFaceLineData::EntFaceData_EdgeVis2Ent3dData(outer, none, withFlags));
  EXPECT_EQ(ToVector(withFlags.m_edgeVisArr), (std::vector<unsigned char>{1, 0, 1, 1}));
  // The plain writer shows every edge.
  PlainFaces plain;
  plain.append(outer[0]);
  PlainFaces noHoles;
  Ent3dData allShown;
  ASSERT_TRUE(CFaceLineData::EntFaceData2Ent3dData(plain, noHoles, allShown));
  EXPECT_EQ(ToVector(allShown.m_edgeVisArr), (std::vector<unsigned char>{1, 1, 1, 1}));
  outer.DeleteAllItems();
}

TEST(FaceLineDataWrite, SplitHolesAreCutOutOfTheirFaces) {
  std::vector<std::wstring> trace;
  const DebugOutputHandler previous =
      SetDebugOutputHandler([&trace](const wchar_t* text) { trace.emplace_back(text); });
  Faces outer;
  Faces whole;
  Faces split;
  outer.append(NewFace(Square(0, 0, 100, 100)));
  outer.append(NewFace(Square(40, 40, 60, 60)));
  outer.append(NewFace(Square(200, 0, 210, 10)));
  outer[2]->m_edgeVisArr[0] = false;
  whole.append(NewFace(Square(201, 1, 202, 2)));
  // In the frame and in the island, in the island only, and in no face.
  split.append(NewFace(Square(10, 10, 20, 20)));
  split.append(NewFace(Square(45, 45, 55, 55)));
  EntFaceData_EdgeVis* homeless = NewFace(Square(500, 500, 501, 501));
  split.append(homeless);

  Ent3dData out;
  ASSERT_TRUE(CFaceLineData::EntFaceData_EdgeVis2Ent3dData(outer, whole, split, out));
  SetDebugOutputHandler(previous);
  EXPECT_FALSE(trace.empty());

  // The faces with their holes: the small face untouched with its whole hole, then the pieces
  // of the frame and of the island, each with its hole.
  EXPECT_EQ(Counts(out), (std::vector<int>{4, -4, 4, -4, 4, -4}));
  EXPECT_EQ(ToVector(out.m_edgeVisArr).size(), 24u);
  EXPECT_EQ(out.m_edgeVisArr[0], 0);
  for (int i = 8; i < 24; ++i) EXPECT_EQ(out.m_edgeVisArr[i], 1) << i;
  double area = 0;
  for (int i = 0; i < outer.length(); ++i)
    area += (outer[i]->m_pMainFace ? -1 : 1) * mesh_test::LoopArea(outer[i]->m_ptArr);
  EXPECT_NEAR(area, 100 * 100 - 100 + 20 * 20 - 100 + 100 - 1, 1e-9);
  EXPECT_EQ(outer.length(), 6);
  EXPECT_TRUE(whole.isEmpty());
  ASSERT_EQ(split.length(), 1);
  EXPECT_EQ(split[0], homeless);
  outer.DeleteAllItems();
  split.DeleteAllItems();
}

TEST(FaceLineDataWrite, WithoutSplitHolesAsTheThreeListForm) {
  Faces outer;
  Faces whole;
  Faces split;
  outer.append(NewFace(Square(0, 0, 10, 10)));
  whole.append(NewFace(Square(1, 1, 2, 2)));
  Ent3dData out;
  ASSERT_TRUE(CFaceLineData::EntFaceData_EdgeVis2Ent3dData(outer, whole, split, out));
  EXPECT_EQ(Counts(out), (std::vector<int>{4, -4}));
  outer.DeleteAllItems();
}

}  // namespace
