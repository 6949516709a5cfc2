#include <gtest/gtest.h>

#include <quoin/foundation/CZrGeExtents.h>

#include <numbers>

namespace {

void ExpectPoint(const AcGePoint3d& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.x, x, 1e-12);
  EXPECT_NEAR(actual.y, y, 1e-12);
  EXPECT_NEAR(actual.z, z, 1e-12);
}

}  // namespace

TEST(CZrGeExtents, GrowsFromItsFirstPoint) {
  CZrGeExtents box;
  box.addPoint({1, 2, 3});
  ExpectPoint(box.minPoint(), 1, 2, 3);
  ExpectPoint(box.maxPoint(), 1, 2, 3);
  box.addPoint({0, 5, 3});
  ExpectPoint(box.minPoint(), 0, 2, 3);
  ExpectPoint(box.maxPoint(), 1, 5, 3);
}

TEST(CZrGeExtents, UnionIgnoresAnInvalidBox) {
  CZrGeExtents empty;
  CZrGeExtents target;
  target.addExt(empty);
  target.addPoint({4, 4, 4});
  // Still invalid after adding an invalid box, so the point became both corners.
  ExpectPoint(target.minPoint(), 4, 4, 4);

  CZrGeExtents other({-1, 0, 0}, {1, 1, 1});
  target.addExt(other);
  ExpectPoint(target.minPoint(), -1, 0, 0);
  ExpectPoint(target.maxPoint(), 4, 4, 4);

  CZrGeExtents fresh;
  fresh.addExt(other);
  ExpectPoint(fresh.maxPoint(), 1, 1, 1);
}

TEST(CZrGeExtents, SetKeepsCornersAsGiven) {
  CZrGeExtents box;
  box.set({2, 2, 2}, {0, 0, 0});
  ExpectPoint(box.minPoint(), 2, 2, 2);
  ExpectPoint(box.getCenterPt(), 1, 1, 1);
}

TEST(CZrGeExtents, TransformHoldsTheMovedBox) {
  CZrGeExtents box({0, 0, 0}, {1, 1, 0});
  AcGeMatrix3d halfTurn;
  halfTurn.setToRotation(std::numbers::pi, AcGeVector3d::kZAxis);
  box.transformBy(halfTurn);
  ExpectPoint(box.minPoint(), -1, -1, 0);
  ExpectPoint(box.maxPoint(), 0, 0, 0);

  CZrGeExtents tilted({0, 0, 0}, {2, 1, 1});
  AcGeMatrix3d quarterAboutX;
  quarterAboutX.setToRotation(std::numbers::pi / 2, AcGeVector3d::kXAxis);
  tilted.transformBy(quarterAboutX);
  ExpectPoint(tilted.minPoint(), 0, -1, 0);
  ExpectPoint(tilted.maxPoint(), 2, 0, 1);
}
