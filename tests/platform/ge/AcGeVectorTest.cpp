/*
 * Checks lengths, angles, tolerant comparisons and rotations of the 2D and 3D vectors with
 * ordinary values and at the limits of double: 1e308, 1e-300, signed zero, infinity and NaN. Most
 * tests walk a table of rows, run the 3D call, and repeat the row on a 2D vector where the data
 * lies in a plane, so both classes answer to one expected value. EXPECT_DOUBLE_EQ accepts four
 * units in the last place; EXPECT_EQ is kept for results that must be exact. Calls without a
 * tolerance argument rely on the global one, so its value of 1e-10 is pinned first.
 */
#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector2d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Its square overflows to infinity, yet even sqrt(3) * 1e308, about 1.73e308, is still below the
// largest double, so a length built from it has a finite right answer.
constexpr double kHuge = 1e308;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Changes the vector tolerance alone; the point tolerance keeps its default.
AcGeTol vectorTol(double equalVector) {
  AcGeTol tol;
  tol.setEqualVector(equalVector);
  return tol;
}

}  // namespace

TEST(AcGeTol, DefaultsAndTheGlobalTolerance) {
  const AcGeTol tol;
  EXPECT_EQ(tol.equalPoint(), 1e-10);
  EXPECT_EQ(tol.equalVector(), 1e-10);
  EXPECT_EQ(AcGeContext::gTol.equalPoint(), 1e-10);
  EXPECT_EQ(AcGeContext::gTol.equalVector(), 1e-10);
}

TEST(AcGeVector, LengthNeitherOverflowsNorUnderflows) {
  EXPECT_EQ(AcGeVector2d(3.0, 4.0).length(), 5.0);
  EXPECT_EQ(AcGeVector3d(2.0, 3.0, 6.0).length(), 7.0);
  // Squaring first would give infinity here, and 0 for the 1e-200 components below, since 9e-400
  // is under the smallest double. The coordinates have to be scaled before they are squared.
  EXPECT_DOUBLE_EQ(AcGeVector2d(kHuge, kHuge).length(), std::sqrt(2.0) * kHuge);
  EXPECT_DOUBLE_EQ(AcGeVector3d(kHuge, kHuge, kHuge).length(), std::sqrt(3.0) * kHuge);
  EXPECT_DOUBLE_EQ(AcGeVector3d(3e-200, 0.0, 4e-200).length(), 5e-200);
  EXPECT_EQ(AcGeVector3d().length(), 0.0);
  // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is checked on its own. The square root
  // of -0.0 is -0.0, which a shortcut returning a lone coordinate could also let through.
  EXPECT_FALSE(std::signbit(AcGeVector3d(-0.0, -0.0, -0.0).length()));
  EXPECT_FALSE(std::signbit(AcGeVector2d(-0.0, -0.0).length()));
}

// The root of the plain sum of squares and the scaled form meet where the square of a coordinate
// leaves the normal range: along an axis the length is the coordinate's magnitude exactly, on
// either side of that edge and on it, in every slot and sign.
TEST(AcGeVector, LengthAlongAnAxisIsTheCoordinateOnBothSidesOfTheScaledForm) {
  const double edge = std::sqrt(std::numeric_limits<double>::min());  // 2^-511, squares to the least normal
  const double top = std::sqrt(std::numeric_limits<double>::max());
  for (const double magnitude : {std::numeric_limits<double>::denorm_min(), 1e-300, std::nextafter(edge, 0.0),
                                 edge, std::nextafter(edge, 1.0), 1.0, 4000.0, 1e9, top,
                                 std::nextafter(top, kInf), kHuge, std::numeric_limits<double>::max()}) {
    for (const double value : {magnitude, -magnitude}) {
      for (int slot = 0; slot < 3; ++slot) {
        // Relies on the default constructor giving the zero vector, so that the one slot written
        // below is the whole length.
        AcGeVector3d v;
        v[static_cast<unsigned int>(slot)] = value;
        EXPECT_EQ(v.length(), magnitude) << value << " in slot " << slot;
        // The 2D vector has no third slot; slot 2 is covered by the 3D check alone.
        if (slot < 2) {
          EXPECT_EQ(AcGeVector2d(slot == 0 ? value : 0.0, slot == 1 ? value : 0.0).length(), magnitude)
              << value << " in slot " << slot;
        }
      }
    }
  }
}

// A NaN component leaves a vector without a length, wherever it stands beside zeros; an infinite
// one makes it infinite even beside a NaN. A point with a NaN coordinate is then near nothing.
TEST(AcGeVector, LengthOfNaNIsNaNAndOfInfinityIsInfinite) {
  for (const AcGeVector3d& v : {AcGeVector3d(0.0, kNaN, 0.0), AcGeVector3d(kNaN, 0.0, 0.0),
                                AcGeVector3d(0.0, 0.0, kNaN), AcGeVector3d(1.0, kNaN, 0.0)}) {
    EXPECT_TRUE(std::isnan(v.length())) << v.x << " " << v.y << " " << v.z;
    // Adding z to y carries a NaN from the third slot into the 2D vector: (0, 0, NaN) becomes (0,
    // NaN). Without the sum that row would have the length 0.
    EXPECT_TRUE(std::isnan(AcGeVector2d(v.x, v.y + v.z).length())) << v.x << " " << v.y << " " << v.z;
  }
  // Infinity wins over NaN, as in std::hypot, because the length would be infinite whatever the
  // other component was.
  EXPECT_EQ(AcGeVector3d(kInf, kNaN, 0.0).length(), kInf);
  EXPECT_EQ(AcGeVector2d(kNaN, -kInf).length(), kInf);
  // A NaN distance fails the comparison with the tolerance, so the points count as different even
  // though their other coordinates agree.
  EXPECT_FALSE(AcGePoint3d(0.0, 0.0, 0.0).isEqualTo(AcGePoint3d(0.0, kNaN, 0.0)));
  EXPECT_FALSE(AcGePoint2d(0.0, 0.0).isEqualTo(AcGePoint2d(kNaN, 0.0)));
}

// A vector is left as it was when its length is within the tolerance or infinite. With a tolerance
// of 0 only the true zero vector is too short, so 1e-300 still becomes 1.
TEST(AcGeVector, NormalizeScalesToUnitOrLeavesDegenerateVectorsAlone) {
  struct Row {
    AcGeVector3d in;
    double equalVector;
    AcGeVector3d expected;
  };
  const double half = std::sqrt(0.5);
  const Row rows[] = {
      {{3.0, 0.0, 4.0}, 1e-10, {0.6, 0.0, 0.8}},
      {{kHuge, 0.0, -kHuge}, 1e-10, {half, 0.0, -half}},
      {{0.0, 0.0, 0.0}, 1e-10, {0.0, 0.0, 0.0}},
      {{1e-11, 0.0, 0.0}, 1e-10, {1e-11, 0.0, 0.0}},  // zero length under the tolerance
      {{1e-300, 0.0, 0.0}, 0.0, {1.0, 0.0, 0.0}},     // a tolerance of 0 still normalises it
      {{0.0, 0.0, 0.0}, 0.0, {0.0, 0.0, 0.0}},
      {{kInf, 1.0, 0.0}, 1e-10, {kInf, 1.0, 0.0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.in.x << "," << row.in.y << "," << row.in.z);
    const AcGeVector3d unit = row.in.normal(vectorTol(row.equalVector));
    EXPECT_DOUBLE_EQ(unit.x, row.expected.x);
    EXPECT_DOUBLE_EQ(unit.y, row.expected.y);
    EXPECT_DOUBLE_EQ(unit.z, row.expected.z);

    // The rows keep their data in x and z, so these two make the planar twin. Only the infinite
    // row has a y, and dropping it leaves that vector infinite and thus unchanged. Unlike
    // normal(), which returns the result, normalize() works in place.
    AcGeVector2d flat(row.in.x, row.in.z);
    flat.normalize(vectorTol(row.equalVector));
    EXPECT_DOUBLE_EQ(flat.x, row.expected.x);
    EXPECT_DOUBLE_EQ(flat.y, row.expected.z);
  }
}

// The range is half open: 0 belongs to it, 2pi does not. A negative atan2 result is moved up by a
// full turn, so (1e308, -1e308) goes from -pi/4 to 1.75pi. For (1, -1e-300) that sum rounds to 2pi
// itself and has to come back as 0. Zero and NaN vectors answer 0.
TEST(AcGeVector2d, AngleLiesInZeroToTwoPi) {
  struct Row {
    AcGeVector2d v;
    double expected;
  };
  const Row rows[] = {
      {{1.0, 0.0}, 0.0},        {{1.0, 1.0}, kPi / 4},         {{0.0, 2.0}, kPi / 2},   {{-1.0, 0.0}, kPi},
      {{-1.0, -0.0}, kPi},  // atan2 alone gives -pi
      {{0.0, -1.0}, 1.5 * kPi}, {{kHuge, -kHuge}, 1.75 * kPi}, {{1.0, -1e-300}, 0.0},  // rounds to 2pi
      {{0.0, 0.0}, 0.0},        {{-0.0, -0.0}, 0.0},           {{kInf, kInf}, kPi / 4}, {{kNaN, 1.0}, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.v.x << "," << row.v.y);
    const double angle = row.v.angle();
    EXPECT_DOUBLE_EQ(angle, row.expected);
    EXPECT_GE(angle, 0.0);
    EXPECT_LT(angle, 2 * kPi);
  }
  // Repeated with exact equality, because the table check would accept a value a few units in the
  // last place away from pi.
  EXPECT_EQ(AcGeVector2d(-1.0, -0.0).angle(), kPi);
  EXPECT_EQ(AcGeVector2d(1.0, -1e-300).angle(), 0.0);
}

TEST(AcGeVector, UnsignedAngleIsExactForEqualAndOppositeDirections) {
  struct Row {
    AcGeVector3d u;
    AcGeVector3d v;
    double expected;
  };
  // None of these components is exact in binary, so the multiples used below are rounded slot by
  // slot and their directions can differ from this one in the last bits. The angle must still come
  // out as exactly 0 or pi.
  const AcGeVector3d odd(0.1, 0.2, 0.3);
  const Row rows[] = {
      {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, kPi / 2},
      {AcGeVector3d::kXAxis, {1.0, 1.0, 0.0}, kPi / 4},
      {AcGeVector3d::kXAxis, {-1.0, 1e-3, 0.0}, kPi - std::atan(1e-3)},
      {odd, odd * 7.0, 0.0},   // equal within rounding: exactly 0
      {odd, odd * -3.0, kPi},  // opposite within rounding: exactly pi
      {{kHuge, 0.0, 0.0}, {0.0, kHuge, kHuge}, kPi / 2},
      {{1e-300, 0.0, 0.0}, {1e-300, 1e-300, 0.0}, kPi / 4},
      {AcGeVector3d(), AcGeVector3d::kXAxis, 0.0},
      {{kNaN, 0.0, 0.0}, AcGeVector3d::kXAxis, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.u.x << "," << row.u.y << "," << row.u.z << " to " << row.v.x << ","
                                    << row.v.y << "," << row.v.z);
    EXPECT_DOUBLE_EQ(row.u.angleTo(row.v), row.expected);
    // Only rows lying in the XY plane have a 2D twin; for the others, dropping z would change the
    // angle.
    if (row.u.z == 0.0 && row.v.z == 0.0) {
      EXPECT_DOUBLE_EQ(AcGeVector2d(row.u.x, row.u.y).angleTo(AcGeVector2d(row.v.x, row.v.y)), row.expected);
    }
  }
  EXPECT_EQ(odd.angleTo(odd * 7.0), 0.0);
  EXPECT_EQ(odd.angleTo(odd * -3.0), kPi);
}

// The unsigned angle is kept when the cross product u x v points to the reference's side and is
// taken from 2pi when it points away. From X to (1, -1, 0) the unsigned angle is pi/4 and the
// cross product is (0, 0, -1); against +Z that gives 2pi - pi/4. Opposite vectors have no cross
// product to pick a side with and give pi.
TEST(AcGeVector3d, AngleAboutAReferenceRunsCounterClockwise) {
  struct Row {
    AcGeVector3d u;
    AcGeVector3d v;
    AcGeVector3d reference;
    double expected;
  };
  const AcGeVector3d z = AcGeVector3d::kZAxis;
  const Row rows[] = {
      {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, z, kPi / 2},
      {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, -z, 2 * kPi - kPi / 2},
      {AcGeVector3d::kXAxis, {1.0, -1.0, 0.0}, z, 2 * kPi - kPi / 4},
      {AcGeVector3d::kXAxis, -AcGeVector3d::kXAxis, z, kPi},
      // The reference need not be perpendicular, nor of unit length: only the side counts.
      {AcGeVector3d::kXAxis, {0.0, -1.0, 0.0}, {5.0, 0.0, 3.0}, 2 * kPi - kPi / 2},
      // A zero reference picks no side: the unsigned angle.
      {AcGeVector3d::kXAxis, {0.0, -1.0, 0.0}, AcGeVector3d(), kPi / 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.v.x << "," << row.v.y << "," << row.v.z << " about "
                                    << row.reference.z);
    EXPECT_DOUBLE_EQ(row.u.angleTo(row.v, row.reference), row.expected);
  }

  // Directions equal within rounding give 0 about either sense of the reference, never 2pi.
  for (int i = 1; i <= 50; ++i) {
    const AcGeVector3d u(0.1 * i, 0.37 - 0.01 * i, 1.0 / i);
    // A rounded cross product of nearly equal directions can be tiny but not zero, and point
    // either way. Trying each reference with both signs makes sure that the wrong side is met,
    // where the answer would otherwise jump from 0 to almost 2pi.
    for (const AcGeVector3d& reference : {u.crossProduct(z), -u.crossProduct(z), z, -z}) {
      EXPECT_EQ(u.angleTo(u * (1.0 + i / 7.0), reference), 0.0) << i;
    }
  }
}

TEST(AcGeVector, EqualityIsTheDifferenceNotTheDirection) {
  // 0.375, 0.5 and 0.625 are exact in binary and form a 3-4-5 triangle, so the first check lands
  // exactly on the bound, free of rounding.
  const AcGeTol tol = vectorTol(0.625);
  EXPECT_TRUE(AcGeVector3d().isEqualTo(AcGeVector3d(0.375, 0.5, 0.0), tol));  // inclusive
  EXPECT_FALSE(AcGeVector3d().isEqualTo(AcGeVector3d(0.375, 0.5001, 0.0), tol));
  EXPECT_FALSE(AcGeVector3d(1.0, 0.0, 0.0).isEqualTo(AcGeVector3d(2.0, 0.0, 0.0), tol));  // same direction
  // The difference (0.3, -0.4) has the length 0.5, under 0.625; the size of the vectors themselves
  // plays no part.
  EXPECT_TRUE(AcGeVector2d(1000.0, 0.0).isEqualTo(AcGeVector2d(1000.3, -0.4), tol));
  EXPECT_FALSE(AcGeVector2d(1.0, 0.0).isEqualTo(AcGeVector2d(1.0 + 3e-10, 0.0)));  // global 1e-10
  // operator== takes the global tolerance too, so it is not a bitwise comparison: a difference of
  // 1e-11 is equal.
  EXPECT_TRUE(AcGeVector3d(0.0, 0.0, 1.0) == AcGeVector3d(0.0, 0.0, 1.0 + 1e-11));
  EXPECT_FALSE(AcGeVector3d(kNaN, 0.0, 0.0).isEqualTo(AcGeVector3d(kNaN, 0.0, 0.0)));
}

// Parallel limits the sine between the directions, perpendicular the cosine, both after scaling to
// unit length. With 1e-3, (1, 5e-4, 0) is parallel to X and (1, 2e-3, 0) is not. Codirectional
// also asks for the same sense. A vector that is NaN or shorter than the tolerance has no
// direction, so all three answers are false, even for two zero vectors.
TEST(AcGeVector, ParallelAndPerpendicularCompareUnitDirections) {
  struct Row {
    AcGeVector3d u;
    AcGeVector3d v;
    bool parallel;
    bool codirectional;
    bool perpendicular;
  };
  const AcGeVector3d x = AcGeVector3d::kXAxis;
  const Row rows[] = {
      {x, x * 5.0, true, true, false},
      {x, -x, true, false, false},
      {{1000.0, 0.0, 0.0}, {1.0, 5e-4, 0.0}, true, true, false},  // the sine, whatever the lengths
      {x, {1.0, 2e-3, 0.0}, false, false, false},
      {x, {-1.0, 0.0, -9e-4}, true, false, false},
      {x, {5e-4, 1.0, 0.0}, false, false, true},
      {x, {2e-3, 0.0, -1.0}, false, false, false},
      {x, {0.0, -3.0, 4.0}, false, false, true},
      {{kHuge, 0.0, 0.0}, {-kHuge, 1e303, 0.0}, true, false, false},
      {x, AcGeVector3d(), false, false, false},
      {AcGeVector3d(), AcGeVector3d(), false, false, false},
      {{1e-11, 0.0, 0.0}, x, false, false, false},  // zero length under the tolerance
      {{kNaN, 0.0, 0.0}, x, false, false, false},
  };
  const AcGeTol tol = vectorTol(1e-3);
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.u.x << "," << row.u.y << "," << row.u.z << " and " << row.v.x
                                    << "," << row.v.y << "," << row.v.z);
    EXPECT_EQ(row.u.isParallelTo(row.v, tol), row.parallel);
    // Being parallel may not depend on which vector asks, also when one of them is degenerate.
    EXPECT_EQ(row.v.isParallelTo(row.u, tol), row.parallel);
    EXPECT_EQ(row.u.isCodirectionalTo(row.v, tol), row.codirectional);
    EXPECT_EQ(row.u.isPerpendicularTo(row.v, tol), row.perpendicular);
    if (row.u.z == 0.0 && row.v.z == 0.0) {
      const AcGeVector2d u2(row.u.x, row.u.y), v2(row.v.x, row.v.y);
      EXPECT_EQ(u2.isParallelTo(v2, tol), row.parallel);
      EXPECT_EQ(u2.isCodirectionalTo(v2, tol), row.codirectional);
      EXPECT_EQ(u2.isPerpendicularTo(v2, tol), row.perpendicular);
    }
  }
}

TEST(AcGeVector, ZeroAndUnitLengthUseTheVectorTolerance) {
  // The bound is inclusive: a length equal to the tolerance counts as zero. Unit length is judged
  // by how far the length is from 1.
  EXPECT_TRUE(AcGeVector3d(1e-10, 0.0, 0.0).isZeroLength());
  EXPECT_FALSE(AcGeVector3d(2e-10, 0.0, 0.0).isZeroLength());
  EXPECT_TRUE(AcGeVector2d(0.0, 1.0 + 5e-11).isUnitLength());
  EXPECT_FALSE(AcGeVector2d(0.0, 1.0 + 5e-10).isUnitLength());
}

TEST(AcGeVector, RotationsAreRightHandedAndAZeroAxisDoesNothing) {
  AcGeVector2d flat(2.0, 0.0);
  flat.rotateBy(kPi / 2);
  // cos(pi/2) is about 6e-17 in doubles, not 0, so the vanishing coordinate needs an absolute
  // margin.
  EXPECT_NEAR(flat.x, 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(flat.y, 2.0);

  AcGeVector3d v(0.0, 1.0, 0.0);
  // The axis has length 3 and must act by its direction alone; otherwise the turned vector would
  // not keep its length of 1.
  v.rotateBy(kPi / 2, AcGeVector3d(3.0, 0.0, 0.0));  // about +X, y goes to z
  EXPECT_NEAR(v.x, 0.0, 1e-15);
  EXPECT_NEAR(v.y, 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(v.z, 1.0);

  const AcGeVector3d odd(0.3, -0.7, 2.0);
  // These axes have no usable direction: zero, 1e-12 under the global tolerance of 1e-10, and NaN.
  // The vector must come back bit for bit, although an angle of 1 radian would visibly move it.
  for (const AcGeVector3d& axis :
       {AcGeVector3d(), AcGeVector3d(1e-12, 0.0, 0.0), AcGeVector3d(kNaN, 0.0, 1.0)}) {
    AcGeVector3d turned = odd;
    turned.rotateBy(1.0, axis);
    EXPECT_EQ(turned.x, odd.x);
    EXPECT_EQ(turned.y, odd.y);
    EXPECT_EQ(turned.z, odd.z);
  }
}
