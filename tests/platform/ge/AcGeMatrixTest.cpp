/*
 * Pins down the conventions of the spatial and planar matrices: points are columns, the
 * translation sits in the last column, and in a product the right factor acts first. Matrices are
 * built by the setTo calls, combined, inverted and applied to points, with many cases replayed far
 * from the origin, where rounding is coarse. Exact comparisons stand where no rounding may occur,
 * and tolerances where it must. Input that has no usable result, such as a singular matrix or a
 * zero axis, has to give the identity.
 */
#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGeMatrix2d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>

#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// NaN compares unequal to everything, so code that only tests for zero lets it through; the cases
// below use it for that.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

/// The two places every case is replayed at: the origin and far out on a site.
const AcGePoint3d kPlaces[] = {{0.0, 0.0, 0.0}, {5e8, 3e8, 0.0}};

/// Rounding of products and inverses whose translation is near 1e9.
AcGeTol siteTol() {
  AcGeTol tol;
  tol.setEqualPoint(1e-6);
  tol.setEqualVector(1e-12);
  return tol;
}

// Compares per axis, not by distance. A tolerance of 0.0 demands equal values.
void expectNear(const AcGePoint3d& actual, const AcGePoint3d& expected, double tol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// Returned by value, so the result outlives the temporary it is built on.
AcGeMatrix3d translation(const AcGeVector3d& v) {
  return AcGeMatrix3d().setToTranslation(v);
}
AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                      const AcGePoint3d& centre = AcGePoint3d::kOrigin) {
  return AcGeMatrix3d().setToRotation(angle, axis, centre);
}

}  // namespace

TEST(AcGeMatrix3d, ActsOnColumnsAndAppliesTheRightFactorFirst) {
  const AcGeMatrix3d move = translation(AcGeVector3d(1.0, 0.0, 0.0));
  const AcGeMatrix3d turn = rotation(kPi / 2, AcGeVector3d::kZAxis);
  EXPECT_EQ(move.entry[0][3], 1.0);  // the translation is column 3
  EXPECT_EQ(move(0, 3), 1.0);
  EXPECT_EQ(move.translation().x, 1.0);
  // The sine of kPi / 2 rounds to exactly 1.0, but its cosine is about 6e-17 and not 0, which is
  // why the products below need 1e-15.
  EXPECT_EQ(turn.entry[1][0], 1.0);  // x goes to y: column 0 is the image of x

  const AcGePoint3d p(1.0, 0.0, 0.0);
  // The turn takes (1,0,0) to (0,1,0) and the move takes that to (1,1,0). In the other order the
  // move gives (2,0,0) and the turn (0,2,0).
  expectNear((move * turn) * p, AcGePoint3d(1.0, 1.0, 0.0), 1e-15);  // turn, then move
  expectNear((turn * move) * p, AcGePoint3d(0.0, 2.0, 0.0), 1e-15);  // move, then turn
  AcGeMatrix3d product = move;
  // The in-place product multiplies on the right, so turn becomes the factor that acts first.
  product *= turn;
  EXPECT_TRUE(product.isEqualTo(move * turn));
}

TEST(AcGeMatrix3d, InverseOfATranslationIsExact) {
  // These values are not round in binary, so an inverse that scaled or divided could miss the last
  // bit. The inverse of a pure translation must only negate.
  const AcGeVector3d v(5e8 + 0.1, 3e8 - 0.3, -7.7);
  const AcGeMatrix3d inverse = translation(v).inverse();
  AcGeMatrix3d expected = translation(-v);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      EXPECT_EQ(inverse.entry[row][column], expected.entry[row][column]) << row << "," << column;
    }
  }
  // A lift off a level plane and its inverse land exactly back.
  const AcGeMatrix3d lift = translation(AcGeVector3d(0.0, 0.0, -3.3));
  AcGePoint3d p(5e8 + 0.1, 3e8, 3.3);
  p.transformBy(lift);
  // 3.3 - 3.3 is exactly 0, and 0 + 3.3 gives 3.3 back without rounding.
  EXPECT_EQ(p.z, 0.0);
  p.transformBy(lift.inverse());
  EXPECT_EQ(p.z, 3.3);
}

TEST(AcGeMatrix3d, InverseUndoesAnAffineMapAndSingularGivesIdentity) {
  for (const AcGePoint3d& place : kPlaces) {
    // The scaling acts first, then the rotation, both about place, and the translation last. A
    // fixed point far out leaves large translation entries, whose rounding siteTol() has to
    // absorb.
    const AcGeMatrix3d m = translation(AcGeVector3d(10.0, -20.0, 5.0)) *
                           rotation(0.7, {1.0, 2.0, 3.0}, place) * AcGeMatrix3d().setToScaling(2.5, place);
    // Both orders are tried, since the inverse must hold from the left and from the right.
    EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, siteTol()));
    EXPECT_TRUE((m.inverse() * m).isEqualTo(AcGeMatrix3d::kIdentity, siteTol()));
    AcGeMatrix3d inverted = m;
    inverted.invert();
    EXPECT_TRUE(inverted.isEqualTo(m.inverse()));
  }
  // Scaling by 0 flattens space to a point, so there is nothing to invert.
  AcGeMatrix3d flat = AcGeMatrix3d().setToScaling(0.0);
  EXPECT_TRUE(flat.inverse().isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol()));
  AcGeMatrix3d broken;
  broken.entry[1][2] = kNaN;
  EXPECT_TRUE(broken.inverse().isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol()));
  AcGeMatrix3d overflowing = AcGeMatrix3d().setToScaling(1e-308);
  // 1 / 1e-320 is 1e320, beyond the largest double of about 1.8e308, while 1 / 1e-308 on the other
  // axes still fits.
  overflowing.entry[0][0] = 1e-320;  // the inverse would hold an infinity
  EXPECT_TRUE(overflowing.inverse().isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol()));
}

TEST(AcGeMatrix3d, DeterminantShowsScaleAndHandedness) {
  struct Row {
    AcGeMatrix3d m;
    double det;
  };
  // A scaling by 2 gives 2 * 2 * 2 = 8 and a point mirror (-1) * (-1) * (-1) = -1. In the
  // coordinate system x and y are swapped, which flips the sign, and one axis has length 2, hence
  // -2. Most rows sit far out to show that the translation takes no part.
  const Row rows[] = {
      {AcGeMatrix3d::kIdentity, 1.0},
      {AcGeMatrix3d().setToScaling(2.0, kPlaces[1]), 8.0},
      {AcGeMatrix3d().setToMirroring(kPlaces[1]), -1.0},
      {rotation(1.2, {1.0, -1.0, 0.5}, kPlaces[1]), 1.0},
      {AcGeMatrix3d().setCoordSystem(kPlaces[1], {0.0, 2.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}), -2.0},
      {AcGeMatrix3d().setToScaling(0.0), 0.0},
  };
  for (const Row& row : rows) {
    EXPECT_NEAR(row.m.det(), row.det, 1e-14);
  }
}

TEST(AcGeMatrix3d, CoordSystemMapsLocalToWorldWithAnyHandedness) {
  struct Row {
    AcGeVector3d x, y, z;
  };
  const Row rows[] = {
      {{0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}},  // right-handed
      {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, -1.0}},  // left-handed
      {{0.0, 0.0, 2.0}, {3.0, 0.0, 0.0}, {0.0, 1.0, 0.0}},   // scaled axes are kept as given
  };
  for (const AcGePoint3d& place : kPlaces) {
    const AcGePoint3d origin = place + AcGeVector3d(0.0, 0.0, 4.0);
    for (const Row& row : rows) {
      const AcGeMatrix3d toWorld = AcGeMatrix3d().setCoordSystem(origin, row.x, row.y, row.z);
      const AcGePoint3d local(1.0, -2.0, 3.0);
      // Built from the axes without the matrix, as an independent check. The first row at the
      // origin gives (0,0,4) + (0,1,0) + (2,0,0) + (0,0,3) = (2,1,7). All terms are whole numbers,
      // so the comparison can be exact.
      const AcGePoint3d expected = origin + row.x * 1.0 + row.y * -2.0 + row.z * 3.0;
      expectNear(toWorld * local, expected, 0.0);
      expectNear(toWorld.inverse() * expected, local, 1e-6);

      AcGePoint3d o;
      AcGeVector3d x, y, z;
      // The axes must come back with their lengths: a normalising version would return (0,0,1) for
      // the last row's (0,0,2).
      toWorld.getCoordSystem(o, x, y, z);
      EXPECT_TRUE(o.isEqualTo(origin, AcGeTol()) && x.isEqualTo(row.x) && y.isEqualTo(row.y) &&
                  z.isEqualTo(row.z));
    }
  }
}

TEST(AcGeMatrix3d, RotationDegeneratesToTheIdentity) {
  for (const AcGeVector3d& axis :
       {AcGeVector3d(), AcGeVector3d(0.0, 5e-11, 0.0), AcGeVector3d(kNaN, 1.0, 0.0),
        AcGeVector3d(std::numeric_limits<double>::infinity(), 0.0, 0.0)}) {
    // The centre is far out, so a half-built matrix would show up in the translation as well.
    EXPECT_TRUE(rotation(1.0, axis, kPlaces[1]).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol()));
  }
  // The axis is normalised however long it is.
  EXPECT_TRUE(rotation(0.4, {0.0, 0.0, 1e300}).isEqualTo(rotation(0.4, AcGeVector3d::kZAxis)));
  EXPECT_TRUE(rotation(0.4, {0.0, 3e-9, 0.0}).isEqualTo(rotation(0.4, AcGeVector3d::kYAxis)));
}

TEST(AcGeMatrix3d, PointMirrorScalingAndEqualityTolerances) {
  for (const AcGePoint3d& place : kPlaces) {
    const AcGePoint3d centre = place + AcGeVector3d(0.0, 0.0, 1.0);
    // Whole numbers and halves stay exact even at 5e8, which allows the zero tolerance.
    expectNear(AcGeMatrix3d().setToMirroring(centre) * (centre + AcGeVector3d(1.0, 2.0, 3.0)),
               centre - AcGeVector3d(1.0, 2.0, 3.0), 0.0);
    expectNear(AcGeMatrix3d().setToScaling(3.0, centre) * (centre + AcGeVector3d(1.0, -2.0, 0.5)),
               centre + AcGeVector3d(3.0, -6.0, 1.5), 0.0);
  }
  AcGeTol tol;
  tol.setEqualPoint(1e-2);
  tol.setEqualVector(1e-4);
  const AcGeMatrix3d m = rotation(0.3, AcGeVector3d::kZAxis);
  AcGeMatrix3d shifted = m;
  // 5e-3 is under equalPoint but over equalVector, so this passes only if the last column is held
  // to the point tolerance.
  shifted.entry[1][3] += 5e-3;  // a translation compares as a point
  EXPECT_TRUE(m.isEqualTo(shifted, tol));
  shifted.entry[1][1] += 5e-4;  // a linear entry as a vector
  EXPECT_FALSE(m.isEqualTo(shifted, tol));
  // The operators take the default tolerance, which must lie between the two changes: about 1e-12
  // is equal, about 1e-9 is not.
  EXPECT_TRUE(m == rotation(0.3 + 1e-12, AcGeVector3d::kZAxis));
  EXPECT_TRUE(m != rotation(0.3 + 1e-9, AcGeVector3d::kZAxis));
}

TEST(AcGeMatrix2d, ConventionsMatchTheSpatialMatrix) {
  for (const AcGePoint3d& place : kPlaces) {
    const AcGePoint2d centre(place.x, place.y);
    const AcGeMatrix2d turn = AcGeMatrix2d().setToRotation(kPi / 2, centre);
    const AcGeMatrix2d move = AcGeMatrix2d().setToTranslation(AcGeVector2d(1.0, 0.0));
    const AcGePoint2d p = centre + AcGeVector2d(1.0, 0.0);
    // Relative to the centre, (1,0) turns to (0,1) and moves to (1,1).
    const AcGePoint2d turnedThenMoved = (move * turn) * p;
    EXPECT_NEAR(turnedThenMoved.x, centre.x + 1.0, 1e-6);
    EXPECT_NEAR(turnedThenMoved.y, centre.y + 1.0, 1e-6);
    EXPECT_EQ(move.entry[0][2], 1.0);

    const AcGePoint2d mirrored = AcGeMatrix2d().setToMirroring(centre) * (centre + AcGeVector2d(2.0, -3.0));
    EXPECT_EQ(mirrored.x, centre.x - 2.0);
    EXPECT_EQ(mirrored.y, centre.y + 3.0);

    const AcGeMatrix2d m = move * turn * AcGeMatrix2d().setToScaling(-2.0, centre);
    // In the plane a scaling by -2 gives (-2) * (-2) = 4, so a negative factor keeps the
    // handedness, unlike in space.
    EXPECT_NEAR(m.det(), 4.0, 1e-15);
    AcGeTol tol;
    tol.setEqualPoint(1e-6);
    tol.setEqualVector(1e-12);
    EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix2d::kIdentity, tol));
  }
  const AcGeVector2d v(5e8 + 0.1, -3e8);
  const AcGeMatrix2d inverse = AcGeMatrix2d().setToTranslation(v).inverse();
  EXPECT_EQ(inverse.entry[0][2], -v.x);
  EXPECT_EQ(inverse.entry[1][2], -v.y);
  EXPECT_EQ(inverse.entry[0][0], 1.0);
  // The planar matrix has the same fallback: a singular one inverts to the identity.
  EXPECT_TRUE(AcGeMatrix2d().setToScaling(0.0).inverse().isEqualTo(AcGeMatrix2d::kIdentity, AcGeTol()));
}
