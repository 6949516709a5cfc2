/*
 * Checks how points compare, measure, rotate and pass through matrices, in the plane and in space.
 * Equality and rotation are replayed at an offset far from the origin, with the expected points
 * built from the same centre, so that only rounding differs. Where a coordinate must not be
 * disturbed at all the tests compare exactly. Points take up a translation and vectors do not,
 * which the transform test shows side by side.
 */
#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGeMatrix2d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

/// Coordinates near the site origin of a real drawing carry about 6e-8 of rounding per step.
constexpr double kSiteRounding = 1e-6;

/// The two places every case is replayed at: the origin and far out on a site.
const AcGeVector3d kOffsets[] = {{0.0, 0.0, 0.0}, {5e8, 3e8, 0.0}};

// Sets the point tolerance alone; the vector tolerance keeps its default.
AcGeTol pointTol(double equalPoint) {
  AcGeTol tol;
  tol.setEqualPoint(equalPoint);
  return tol;
}

}  // namespace

TEST(AcGePoint, EqualityIsEuclidean) {
  // 0.375 squared plus 0.5 squared is 0.390625, exactly 0.625 squared. These binary fractions stay
  // exact at 5e8 too, so the first check really sits on the limit. The offset (0.5, 0.5) is about
  // 0.707 long and fails, though each axis alone would pass.
  const AcGeTol tol = pointTol(0.625);
  for (const AcGeVector3d& offset : kOffsets) {
    const AcGePoint3d p = AcGePoint3d::kOrigin + offset;
    EXPECT_TRUE(p.isEqualTo(p + AcGeVector3d(0.375, 0.0, 0.5), tol));  // inclusive
    EXPECT_FALSE(p.isEqualTo(p + AcGeVector3d(0.5, 0.5, 0.0), tol));   // within 0.625 on each axis
    const AcGePoint2d q(offset.x, offset.y);
    EXPECT_TRUE(q.isEqualTo(q + AcGeVector2d(-0.375, 0.5), tol));
    EXPECT_FALSE(q.isEqualTo(q + AcGeVector2d(0.5, -0.5), tol));
  }
  // The differences are 1.6e308 and 1e307. Their squares overflow, but the distance, about
  // 1.603e308, still fits in a double, so it has to be scaled while computing.
  EXPECT_DOUBLE_EQ(AcGePoint3d(0.0, 8e307, 0.0).distanceTo(AcGePoint3d(0.0, -8e307, 1e307)),
                   std::sqrt(257.0) * 1e307);
  EXPECT_DOUBLE_EQ(AcGePoint2d(-1.0, 2.0).distanceTo(AcGePoint2d(2.0, -2.0)), 5.0);
}

TEST(AcGePoint3d, RotationIsRightHandedAboutALineThroughTheCentre) {
  struct Row {
    double angle;
    AcGeVector3d axis;
    AcGeVector3d from;  // relative to the centre
    AcGeVector3d to;
  };
  // The turn by 2 * kPi / 3 about the diagonal moves each axis to the next, so x lands on y. In
  // the half turn about y, x and z change sign and y stays.
  const Row rows[] = {
      {kPi / 2, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}},
      {kPi / 2, {2.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}},
      {kPi / 2, {0.0, 0.5, 0.0}, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}},
      {-kPi / 2, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}, {0.0, -1.0, 0.0}},
      {2 * kPi / 3, {5.0, 5.0, 5.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}},  // the axis is normalised
      {kPi, {0.0, 1.0, 0.0}, {3.0, 4.0, 2.0}, {-3.0, 4.0, -2.0}},
      {1.0, {0.0, 0.0, 0.0}, {3.0, 4.0, 2.0}, {3.0, 4.0, 2.0}},  // zero axis: unchanged
  };
  for (const AcGeVector3d& offset : kOffsets) {
    // The centre is off zero in z at both places, so a rotation that ignored its height would fail
    // when turning about x or y.
    const AcGePoint3d centre = AcGePoint3d(0.0, 0.0, 7.0) + offset;
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << "angle " << row.angle << " axis " << row.axis.x << "," << row.axis.y
                                      << "," << row.axis.z << " at " << offset.x);
      AcGePoint3d p = centre + row.from;
      p.rotateBy(row.angle, row.axis, centre);
      const AcGePoint3d expected = centre + row.to;
      EXPECT_NEAR(p.x, expected.x, kSiteRounding);
      EXPECT_NEAR(p.y, expected.y, kSiteRounding);
      EXPECT_NEAR(p.z, expected.z, kSiteRounding);
    }
  }
}

TEST(AcGePoint3d, TurnAboutZLeavesZExactly) {
  const double zs[] = {12.345, -0.1, 1e-7, 3e8 + 0.3};
  const double angles[] = {0.1, 1.0, 2.5, kPi, -3.0, 100.0};
  for (const AcGeVector3d& axis : {AcGeVector3d(0.0, 0.0, 1.0), AcGeVector3d(0.0, 0.0, -4.0)}) {
    for (double angle : angles) {
      for (double z : zs) {
        AcGePoint3d p(5e8 + 0.3, 3e8 - 0.7, z);
        // The centre's height of 99 is a trap: taking 99 off a z of 1e-7 and adding it back would
        // lose digits. A turn about z must leave z out of the sum.
        p.rotateBy(angle, axis, AcGePoint3d(5e8, 3e8, 99.0));
        EXPECT_EQ(p.z, z) << "angle " << angle;
      }
    }
  }
}

TEST(AcGePoint, TransformAppliesTheTranslationToPointsOnly) {
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(5e8, 3e8, -2.0));
  // The sums are whole numbers, so they are exact even at 5e8.
  const AcGePoint3d p = move * AcGePoint3d(1.0, 2.0, 3.0);
  EXPECT_EQ(p.x, 5e8 + 1.0);
  EXPECT_EQ(p.y, 3e8 + 2.0);
  EXPECT_EQ(p.z, 1.0);
  AcGeVector3d v(1.0, 2.0, 3.0);
  // A vector is a difference of two points, in which the translation cancels.
  v.transformBy(move);
  EXPECT_EQ(v.x, 1.0);
  EXPECT_EQ(v.y, 2.0);
  EXPECT_EQ(v.z, 3.0);

  AcGeMatrix2d move2;
  move2.setToTranslation(AcGeVector2d(5e8, 3e8));
  AcGePoint2d q(1.0, 2.0);
  q.transformBy(move2);
  EXPECT_EQ(q.x, 5e8 + 1.0);
  EXPECT_EQ(q.y, 3e8 + 2.0);
  const AcGeVector2d w = move2 * AcGeVector2d(1.0, 2.0);
  EXPECT_EQ(w.x, 1.0);
  EXPECT_EQ(w.y, 2.0);
}

TEST(AcGePoint, ProjectiveMatricesDivideByTheHomogeneousCoordinate) {
  AcGeMatrix3d m;
  // The other entries are those of the identity. For z = 1 the divisor is 2, so (2,4,1) becomes
  // (1,2,0.5).
  m.entry[3][2] = 1.0;  // w = z + 1
  const AcGePoint3d p = m * AcGePoint3d(2.0, 4.0, 1.0);
  EXPECT_EQ(p.x, 1.0);
  EXPECT_EQ(p.y, 2.0);
  EXPECT_EQ(p.z, 0.5);
  const AcGePoint3d atInfinity = m * AcGePoint3d(2.0, 4.0, -1.0);  // w = 0: left undivided
  EXPECT_EQ(atInfinity.x, 2.0);
  EXPECT_EQ(atInfinity.z, -1.0);
}

TEST(AcGePoint2d, RotationIsCounterClockwiseAboutTheCentre) {
  for (const AcGeVector3d& offset : kOffsets) {
    const AcGePoint2d centre(offset.x, offset.y);
    AcGePoint2d p = centre + AcGeVector2d(2.0, 0.0);
    p.rotateBy(kPi / 2, centre);
    EXPECT_NEAR(p.x, centre.x, kSiteRounding);
    EXPECT_NEAR(p.y, centre.y + 2.0, kSiteRounding);
    // Goes on from the point already turned: 90 plus 135 degrees is 225, which puts a radius of 2
    // at minus the root of 2 on both axes.
    p.rotateBy(3 * kPi / 4, centre);
    EXPECT_NEAR(p.x, centre.x - std::sqrt(2.0), kSiteRounding);
    EXPECT_NEAR(p.y, centre.y - std::sqrt(2.0), kSiteRounding);
  }
}
