/*
 * Grows, merges, sets and turns boxes, then compares the corners they report with hand-worked
 * points to within 1e-12. A default-built box holds no extent until a point or a valid box is
 * added, which the growth and union cases depend on.
 */
#include <gtest/gtest.h>

#include <quoin/foundation/CZrGeExtents.h>

#include "support/PointCompare.h"

#include <numbers>

using quoin::test::ExpectNear;

TEST(CZrGeExtents, GrowsFromItsFirstPoint) {
  CZrGeExtents box;
  box.addPoint({1, 2, 3});
  ExpectNear(box.minPoint(), AcGePoint3d(1, 2, 3), 1e-12);
  ExpectNear(box.maxPoint(), AcGePoint3d(1, 2, 3), 1e-12);
  box.addPoint({0, 5, 3});
  ExpectNear(box.minPoint(), AcGePoint3d(0, 2, 3), 1e-12);
  ExpectNear(box.maxPoint(), AcGePoint3d(1, 5, 3), 1e-12);
}

TEST(CZrGeExtents, UnionIgnoresAnInvalidBox) {
  CZrGeExtents empty;
  CZrGeExtents target;
  target.addExt(empty);
  target.addPoint({4, 4, 4});
  // Still invalid after adding an invalid box, so the point became both corners.
  ExpectNear(target.minPoint(), AcGePoint3d(4, 4, 4), 1e-12);

  CZrGeExtents other({-1, 0, 0}, {1, 1, 1});
  target.addExt(other);
  ExpectNear(target.minPoint(), AcGePoint3d(-1, 0, 0), 1e-12);
  ExpectNear(target.maxPoint(), AcGePoint3d(4, 4, 4), 1e-12);

  CZrGeExtents fresh;
  fresh.addExt(other);
  ExpectNear(fresh.maxPoint(), AcGePoint3d(1, 1, 1), 1e-12);
}

// The corners are not sorted: the first argument comes back as the minimum although it is the
// larger. The centre is their midpoint either way, (2 + 0) / 2 = 1 on each axis.
TEST(CZrGeExtents, SetKeepsCornersAsGiven) {
  CZrGeExtents box;
  box.set({2, 2, 2}, {0, 0, 0});
  ExpectNear(box.minPoint(), AcGePoint3d(2, 2, 2), 1e-12);
  ExpectNear(box.getCenterPt(), AcGePoint3d(1, 1, 1), 1e-12);
}

TEST(CZrGeExtents, TransformHoldsTheMovedBox) {
  CZrGeExtents box({0, 0, 0}, {1, 1, 0});
  AcGeMatrix3d halfTurn;
  halfTurn.setToRotation(std::numbers::pi, AcGeVector3d::kZAxis);
  box.transformBy(halfTurn);
  ExpectNear(box.minPoint(), AcGePoint3d(-1, -1, 0), 1e-12);
  ExpectNear(box.maxPoint(), AcGePoint3d(0, 0, 0), 1e-12);

  // A quarter turn about X takes (x, y, z) to (x, -z, y), so z in 0..1 becomes y in -1..0, and y
  // in 0..1 becomes z in 0..1.
  CZrGeExtents tilted({0, 0, 0}, {2, 1, 1});
  AcGeMatrix3d quarterAboutX;
  quarterAboutX.setToRotation(std::numbers::pi / 2, AcGeVector3d::kXAxis);
  tilted.transformBy(quarterAboutX);
  ExpectNear(tilted.minPoint(), AcGePoint3d(0, -1, 0), 1e-12);
  ExpectNear(tilted.maxPoint(), AcGePoint3d(2, 0, 1), 1e-12);
}
