/*
 * Checks which parts of a face follow a change and which stay as they were. A face holds its loop
 * points, their indices, a plane, a box, a position and a link to its outer face, and Set,
 * reversePts and the two transforms each touch only some of these. The last test does the same for
 * the derived face, which adds a visibility flag per edge.
 */
#include "MeshTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/mesh/EntFaceData.h>
#include <quoin/mesh/EntFaceData_EdgeVis.h>

namespace {

using mesh_test::Square;
using mesh_test::ToVector;

TEST(EntFaceData, SetFromPoints) {
  EntFaceData face;
  EXPECT_EQ(face.m_nFacePos, -1);
  EXPECT_EQ(face.m_pMainFace, nullptr);
  // Set numbers the points from 0 and lays the plane through them, here at z = 3, so a point at z
  // = 4 is 1 above it.
  face.Set(Square(1, 2, 5, 8, 3));
  EXPECT_EQ(face.m_ptIndexArr, (AcArray<int>{0, 1, 2, 3}));
  EXPECT_EQ(face.m_ptArr.length(), 4);
  EXPECT_TRUE(face.m_plane.normal().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_EQ(face.m_plane.signedDistanceTo(AcGePoint3d(0, 0, 4)), 1.0);

  // Without points the face lies in the XY plane.
  face.Set(AcArray<AcGePoint3d>());
  EXPECT_EQ(face.m_ptArr.length(), 0);
  EXPECT_TRUE(face.m_plane.normal().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_EQ(face.m_plane.signedDistanceTo(AcGePoint3d(0, 0, 4)), 4.0);
}

TEST(EntFaceData, SetFromAnotherFaceKeepsPositionBoxEdgesAndOuterFace) {
  EntFaceData outer;
  EntFaceData face;
  face.m_nFacePos = 7;
  face.m_pMainFace = &outer;
  // This corner lies outside the other face's square. Were the box rebuilt from the new points,
  // its minimum x would be 0.
  face.m_extents.addPoint(AcGePoint3d(-1, -1, -1));
  EntFaceData other;
  other.Set(Square(0, 0, 2, 2, 5));
  // These differ from the 0 to 3 that Set gives to bare points, so renumbering instead of copying
  // would show.
  other.m_ptIndexArr = AcArray<int>{9, 8, 7, 6};
  face.Set(other);
  EXPECT_EQ(face.m_ptIndexArr, other.m_ptIndexArr);
  EXPECT_EQ(face.m_ptArr[2].z, 5.0);
  EXPECT_EQ(face.m_plane.pointOnPlane().z, 5.0);
  EXPECT_EQ(face.m_nFacePos, 7);
  EXPECT_EQ(face.m_pMainFace, &outer);
  EXPECT_EQ(face.m_extents.minPoint().x, -1.0);
}

TEST(EntFaceData, ReversingAndMoving) {
  EntFaceData face;
  face.Set(Square(0, 0, 2, 2));
  face.m_ptIndexArr = AcArray<int>{4, 5, 6, 7};
  // The points turn round, so (0, 2) comes first, and the normal flips with them. The index list
  // keeps its order and no longer matches the points one to one.
  face.reversePts();
  EXPECT_EQ(face.m_ptArr[0].y, 2.0);
  EXPECT_EQ(face.m_ptIndexArr, (AcArray<int>{4, 5, 6, 7}));
  EXPECT_TRUE(face.m_plane.normal().isEqualTo(AcGeVector3d(0, 0, -1)));

  AcGeMatrix3d lift;
  lift.setToTranslation(AcGeVector3d(0, 0, 3));
  // Both calls move only the points: 0 + 3 + 3 = 6, while the plane stays at z = 0.
  EXPECT_TRUE(face.transformBy(lift));
  EXPECT_TRUE(face.TransFormByPoint(lift));
  EXPECT_EQ(face.m_ptArr[1].z, 6.0);
  EXPECT_EQ(face.m_plane.pointOnPlane().z, 0.0);
}

TEST(EntFaceData, PlaneNormalFallsBackOnTheCleanedPoints) {
  EntFaceData face;
  face.Set(Square(0, 0, 2, 2));
  EXPECT_TRUE(face.GetPlaneVer().isEqualTo(AcGeVector3d(0, 0, 1)));

  // A plane without normal: the normal of the first three points left after dropping the repeated
  // and the straight ones.
  face.m_ptArr = AcArray<AcGePoint3d>{{0, 0, 0}, {0, 0, 0.05}, {5, 0, 0}, {10, 0, 0}, {10, 0, 10}};
  // With the point at 0.05 dropped as repeated and (5, 0, 0) as straight, (0, 0, 0), (10, 0, 0)
  // and (10, 0, 10) remain, whose normal is -Y. Had the point at 0.05 stayed, the first three
  // points would give +Y.
  face.m_plane = AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 0));
  EXPECT_TRUE(face.GetPlaneVer().isEqualTo(AcGeVector3d(0, -1, 0)));
  // Three points on a line span no plane; fewer than three give +Z.
  face.m_ptArr = AcArray<AcGePoint3d>{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
  EXPECT_TRUE(face.GetPlaneVer().isZeroLength());
  // The plane still has no normal here, so the answer comes from the number of points alone.
  face.m_ptArr = AcArray<AcGePoint3d>{{0, 0, 0}, {5, 0, 0}};
  EXPECT_TRUE(face.GetPlaneVer().isEqualTo(AcGeVector3d(0, 0, 1)));
  face.m_ptArr = AcArray<AcGePoint3d>();
  EXPECT_TRUE(face.GetPlaneVer().isEqualTo(AcGeVector3d(0, 0, 1)));
}

TEST(EntFaceData_EdgeVis, FlagsFollowTheSetter) {
  EntFaceData_EdgeVis face;
  face.Set(Square(0, 0, 1, 1));
  EXPECT_EQ(ToVector(face.m_edgeVisArr), std::vector<bool>(4, true));
  face.m_edgeVisArr.setLogicalLength(2);
  face.m_edgeVisArr[1] = false;

  EntFaceData plain;
  plain.Set(Square(0, 0, 3, 3));
  // A plain face has no flags to copy. The existing ones are set to true but their number is kept,
  // which leaves two flags for four points.
  face.Set(plain);
  EXPECT_EQ(ToVector(face.m_edgeVisArr), std::vector<bool>(2, true));
  EXPECT_EQ(face.m_ptArr[2].x, 3.0);

  EntFaceData_EdgeVis other;
  other.Set(Square(0, 0, 4, 4));
  other.m_edgeVisArr[3] = false;
  face.Set(other);
  EXPECT_EQ(ToVector(face.m_edgeVisArr), (std::vector<bool>{true, true, true, false}));
  // The most derived form is chosen through a base reference too.
  EntFaceData& base = face;
  // Flag 3 was false after the previous Set, so a call that reached only the base part would leave
  // it so.
  base.Set(Square(0, 0, 5, 5));
  EXPECT_EQ(face.m_edgeVisArr.length(), 4);
  EXPECT_EQ(face.m_edgeVisArr[3], true);
}

}  // namespace
