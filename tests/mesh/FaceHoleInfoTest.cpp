/*
 * Cuts holes out of planar faces and checks the pieces by number, area and plane. A CFaceHoleInfo
 * starts with one main face, AddHole gathers the holes, and DoSplitFace replaces both lists with
 * the resulting outlines and the holes that remain inside them. The tests free the faces left in
 * the lists, or take them over with DetachFaceInfo and free them there.
 */
#include "MeshTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/mesh/CFaceHoleInfo.h>

#include <cmath>

namespace {

using mesh_test::LoopArea;
using mesh_test::NewFace;
using mesh_test::Square;

double TotalArea(const ZrArray<EntFaceData_EdgeVis*>& faces) {
  double area = 0;
  for (int i = 0; i < faces.length(); ++i) area += LoopArea(faces[i]->m_ptArr);
  return area;
}

TEST(FaceHoleInfo, CuttingHolesOutOfAFace) {
  struct Case {
    const char* name;
    AcArray<AcGePoint3d> face;
    std::vector<AcArray<AcGePoint3d>> holes;
    int mains;
    int holesLeft;
    // The area inside the outlines alone. A hole that stays a hole is not subtracted, so a square
    // of 100 with a hole of 4 gives 100 here and 4 in holeArea.
    double mainArea;
    double holeArea;
  };
  // The band removes 10 * 2 = 20 and leaves two pieces of 40. The notch starts 0.05 above the
  // edge, yet it is cut as if it began on it: 2 * 2 = 4 goes, leaving 96 and no sliver, where an
  // exact cut would take 3.9.
  const Case cases[] = {
      {"a hole in the middle", Square(0, 0, 10, 10), {Square(4, 4, 6, 6)}, 1, 1, 100, 4},
      {"a band across", Square(0, 0, 10, 10), {Square(-1, 4, 11, 6)}, 2, 0, 80, 0},
      {"a hole beside the face", Square(0, 0, 10, 10), {Square(20, 0, 22, 2)}, 1, 0, 100, 0},
      {"a hole on the face's edge makes a notch", Square(0, 0, 10, 10), {Square(4, 0.05, 6, 2)}, 1, 0, 96, 0},
      {"two holes", Square(0, 0, 10, 10), {Square(1, 1, 2, 2), Square(7, 7, 9, 9)}, 1, 2, 100, 5},
      {"first two points the same",
       {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
       {Square(4, 4, 6, 6)},
       1,
       1,
       100,
       4},
  };
  for (const Case& c : cases) {
    CFaceHoleInfo record(NewFace(c.face));
    for (const auto& hole : c.holes) record.AddHole(NewFace(hole));
    ASSERT_TRUE(record.DoSplitFace()) << c.name;
    EXPECT_EQ(record.m_mainFaces.length(), c.mains) << c.name;
    EXPECT_EQ(record.m_holeFaces.length(), c.holesLeft) << c.name;
    EXPECT_NEAR(TotalArea(record.m_mainFaces), c.mainArea, 1e-9) << c.name;
    EXPECT_NEAR(TotalArea(record.m_holeFaces), c.holeArea, 1e-9) << c.name;
    for (const auto* list : {&record.m_mainFaces, &record.m_holeFaces}) {
      for (int i = 0; i < list->length(); ++i) {
        const EntFaceData_EdgeVis& face = *(*list)[i];
        // Pieces come out as fresh faces, without a position or a link to an outer face. Whether
        // one is a hole shows only in which list holds it.
        EXPECT_EQ(face.m_nFacePos, -1);
        EXPECT_EQ(face.m_pMainFace, nullptr);
        // Cutting changes the number of points, so the flags must be made anew, one for each edge.
        EXPECT_EQ(face.m_edgeVisArr.length(), face.m_ptArr.length());
        for (int k = 0; k < face.m_edgeVisArr.length(); ++k) EXPECT_TRUE(face.m_edgeVisArr[k]);
        for (const AcGePoint3d& p : face.m_ptArr) EXPECT_NEAR(p.z, 0.0, 1e-9) << c.name;
      }
    }
    // The split leaves its pieces on the heap in these lists, so they are freed before the next
    // case.
    record.m_mainFaces.DeleteAllItems();
    record.m_holeFaces.DeleteAllItems();
  }
}

TEST(FaceHoleInfo, PiecesStayInTheFacesPlane) {
  // A face in the plane x = 3 with a hole, and one tilted about the X axis.
  AcGeMatrix3d upright;
  // acos(0) is a quarter turn. About the Y axis through (3, 0, 0) it takes (13, 0, 0) to (3, 0,
  // -10), so the square ends up in the plane x = 3.
  upright.setToRotation(std::acos(0.0), AcGeVector3d(0, 1, 0), AcGePoint3d(3, 0, 0));
  AcGeMatrix3d tilted;
  tilted.setToRotation(0.5, AcGeVector3d(1, 0, 0), AcGePoint3d(0, 0, 5));
  for (const AcGeMatrix3d& place : {upright, tilted}) {
    AcArray<AcGePoint3d> face = Square(3, 0, 13, 10);
    AcArray<AcGePoint3d> hole = Square(6, 4, 8, 6);
    // Face and hole go through the same matrix, so the hole stays inside. A rotation keeps areas,
    // hence the same 100 and 4 as in the flat case.
    for (AcGePoint3d& p : face) p.transformBy(place);
    for (AcGePoint3d& p : hole) p.transformBy(place);
    CFaceHoleInfo record(NewFace(face));
    record.AddHole(NewFace(hole));
    ASSERT_TRUE(record.DoSplitFace());
    ASSERT_EQ(record.m_mainFaces.length(), 1);
    ASSERT_EQ(record.m_holeFaces.length(), 1);
    EXPECT_NEAR(LoopArea(record.m_mainFaces[0]->m_ptArr), 100, 1e-9);
    EXPECT_NEAR(LoopArea(record.m_holeFaces[0]->m_ptArr), 4, 1e-9);
    // Taken from the input points rather than from a piece, so pieces that drifted together would
    // still be noticed.
    const AcGePlane plane(face[0], face[1], face[2]);
    for (const auto* list : {&record.m_mainFaces, &record.m_holeFaces}) {
      for (const AcGePoint3d& p : (*list)[0]->m_ptArr) EXPECT_NEAR(plane.signedDistanceTo(p), 0.0, 1e-9);
    }
    record.m_mainFaces.DeleteAllItems();
    record.m_holeFaces.DeleteAllItems();
  }
}

TEST(FaceHoleInfo, RecordsWithoutOrWithBrokenMainFace) {
  CFaceHoleInfo record(nullptr);
  // Empties the main list, so the split has no face to work on and reports false.
  record.m_mainFaces.setLogicalLength(0);
  EXPECT_FALSE(record.DoSplitFace());

  // A face of two points yields nothing; its holes go with it.
  CFaceHoleInfo line(NewFace(AcArray<AcGePoint3d>{{0, 0, 0}, {1, 0, 0}}));
  // The split still returns true here, so a true result does not promise that there are pieces.
  line.AddHole(NewFace(Square(0, 0, 1, 1)));
  EXPECT_TRUE(line.DoSplitFace());
  EXPECT_EQ(line.m_mainFaces.length(), 0);
  EXPECT_EQ(line.m_holeFaces.length(), 0);
}

TEST(FaceHoleInfo, DetachingHandsTheFacesOver) {
  EntFaceData_EdgeVis* main = NewFace(Square(0, 0, 1, 1));
  CFaceHoleInfo record(main);
  EXPECT_TRUE(record.IsMainFace(main));
  EXPECT_FALSE(record.IsMainFace(nullptr));
  record.AddHole(NewFace(Square(0.2, 0.2, 0.4, 0.4)));
  ZrArray<EntFaceData_EdgeVis*> mains;
  ZrArray<EntFaceData_EdgeVis*> holes;
  EXPECT_TRUE(record.DetachFaceInfo(mains, holes));
  // The second call succeeds but adds nothing, as the counts of 1 show. The faces were moved out,
  // not shared, so freeing them through the two lists below frees each once.
  EXPECT_TRUE(record.DetachFaceInfo(mains, holes));
  EXPECT_EQ(mains.length(), 1);
  EXPECT_EQ(holes.length(), 1);
  EXPECT_FALSE(record.IsMainFace(main));
  mains.DeleteAllItems();
  holes.DeleteAllItems();
}

}  // namespace
