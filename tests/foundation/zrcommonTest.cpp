/*
 * Pins down the tolerance rules of the small geometry functions: which comparisons are strict,
 * whether a tolerance bounds an axis, a distance, an angle or a cosine, and how angles are
 * wrapped. The predicates return 1 or 0 as int. Inputs are mostly chosen just inside or just
 * outside a limit, so changing a default tolerance or a comparison operator makes a case fail.
 */
#include <gtest/gtest.h>

#include <quoin/foundation/zrcommon.h>

#include "support/PointCompare.h"

#include <cmath>
#include <numbers>

using namespace zrcommon;
using quoin::test::ExpectNear;

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

TEST(zrcommon, PointTestsAreAStrictBoxOrADistance) {
  EXPECT_EQ(IsSamePt(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), 1.0), 0) << "strict";
  EXPECT_EQ(IsSamePt(AcGePoint3d(0, 0, 0), AcGePoint3d(0.9, 0.9, 0.9), 1.0), 1) << "box, not distance";
  EXPECT_EQ(IsSamePt(AcGePoint2d(0, 0), AcGePoint2d(0.5, 1.0), 1.0), 0);
  EXPECT_EQ(Compare(AcGePoint3d(0, 0, 0), AcGePoint3d(6e-7, 0, 0)), 1);
  // Three offsets of 6e-7 are 1.04e-6 apart, too far as a distance although each axis alone would
  // pass, as the line before shows.
  EXPECT_EQ(Compare(AcGePoint3d(0, 0, 0), AcGePoint3d(6e-7, 6e-7, 6e-7)), 0) << "Euclidean";
  // Doubles near 3e8 are about 6e-8 apart, so an offset of 5e-7 survives the addition.
  EXPECT_EQ(Compare(AcGePoint2d(5e8, 3e8), AcGePoint2d(5e8, 3e8 + 5e-7)), 1);
  EXPECT_EQ(Compare(AcGeVector3d(1, 0, 0), AcGeVector3d(1 + 5e-9, 0, 0)), 1);
  EXPECT_EQ(Compare(AcGeVector3d(1, 0, 0), AcGeVector3d(1 + 2e-8, 0, 0)), 0);
}

TEST(zrcommon, DirectionTests) {
  EXPECT_EQ(IsSameDirc({1, 0, 0}, {1, -0.001, 0}, 0.01), 1) << "just below 2pi about +Z";
  EXPECT_EQ(IsSameDirc({1, 0, 0}, {1, 0.001, 0}, 0.01), 1);
  EXPECT_EQ(IsSameDirc({1, 0, 0}, {-1, 0, 0}, 0.01), 0);
  EXPECT_EQ(IsParallel({1, 2, 3}, {-1, -2, -3}, 0.01), 1);
  EXPECT_EQ(IsParallel({1, 0, 0}, {0, 1, 0}, 0.01), 0);

  // 2D reads tol as an angle (limit 2 sin 0.05 = 0.09996), 3D as the cosine itself.
  const double cosine = 0.09998;
  // Taking the y part as the sine makes b a unit vector whose dot product with a is the chosen
  // cosine. 0.09998 lies between the 2D limit of 0.09996 and the 3D limit of 0.1, so the two
  // overloads disagree.
  const AcGeVector2d a2(1, 0), b2(cosine, std::sqrt(1 - cosine * cosine));
  const AcGeVector3d a3(1, 0, 0), b3(cosine, std::sqrt(1 - cosine * cosine), 0);
  EXPECT_EQ(IsPerpendicular(a2, b2, 0.1), 0);
  EXPECT_EQ(IsPerpendicular(a3, b3, 0.1), 1);
  // A zero vector has no direction and counts as perpendicular to nothing, although its dot
  // product is 0.
  EXPECT_EQ(IsPerpendicular(AcGeVector3d(0, 0, 0), a3, 0.1), 0);
  EXPECT_EQ(IsPerpendicular(AcGeVector2d(0, 0), a2, 0.1), 0);

  AcGeVector3d a(3, 0, 0), b(4, 4, 0);
  EXPECT_EQ(IsFirstCloseXAixs(a, b), 1);
  EXPECT_EQ(a.x, 3) << "the caller's vectors stay unnormalised";
}

TEST(zrcommon, AnglesAreCounterClockwiseFromPlusZ) {
  EXPECT_NEAR(AngleTo({1, 0, 0}, {0, 1, 0}), kPi / 2, 1e-15);
  EXPECT_NEAR(AngleTo({0, 1, 0}, {1, 0, 0}), 3 * kPi / 2, 1e-15);
  EXPECT_EQ(AngleTo({1, 1, 0}, {2, 2, 0}), 0.0);
  EXPECT_NEAR(GetAngleOnXY({-1, -1, 0}), 5 * kPi / 4, 1e-15);
  EXPECT_EQ(GetAngleOnXY({1, 0, 0}), 0.0);

  EXPECT_NEAR(GetRationalAngle(-0.5), 2 * kPi - 0.5, 1e-15);
  EXPECT_EQ(GetRationalAngle(2 * kPi), 0.0);
  // 7 pi loses three full turns and ends at pi. 1e6 pi would need 500000 turns, so the result is
  // still above 2 pi.
  EXPECT_NEAR(GetRationalAngle(7 * kPi), kPi, 1e-12);
  EXPECT_GT(GetRationalAngle(1e6 * kPi), 2 * kPi) << "gives up after 10000 turns";
  EXPECT_TRUE(std::isnan(GetRationalAngle(std::nan(""))));
}

TEST(zrcommon, VectorHelpers) {
  ExpectNear(GetNrm({1, 1, 1}, {1, 4, 5}), AcGeVector3d(0, 0.6, 0.8), 1e-12);
  ExpectNear(GetPerpNrm({0, 0, 0}, {2, 0, 0}), AcGeVector3d(0, 1, 0), 1e-12);
  // A vertical segment has no direction in the XY plane, so the X axis is returned. The next case
  // ignores the rise of 5 and turns (2, 0) a quarter to the left.
  ExpectNear(GetPerpNrm3D({1, 1, 0}, {1, 1, 7}), AcGeVector3d(1, 0, 0), 1e-12);
  ExpectNear(GetPerpNrm3D({0, 0, 0}, {2, 0, 5}), AcGeVector3d(0, 1, 0), 1e-12);
  ExpectNear(GetPositiveVector({-1, 0, 0}, 0.01), AcGeVector3d(1, 0, 0), 1e-12);
  // An x of 0.001 is within the tolerance and counts as 0, so the negative y decides and the whole
  // vector is reversed. In the next case x = -2 decides, and the length is kept.
  ExpectNear(GetPositiveVector({0.001, -1, 0}, 0.01), AcGeVector3d(-0.001, 1, 0), 1e-12);
  ExpectNear(GetPositiveVector({-2, 5, 0}, 0.01), AcGeVector3d(2, -5, 0), 1e-12);
  // The result is the full length, 5, with the sign of the dot product, here -3; it is not the
  // projection on the second vector.
  EXPECT_DOUBLE_EQ(GetVectorLength({3, 4, 0}, {-1, 0, 0}), -5);
  EXPECT_DOUBLE_EQ(GetVectorLength({3, 4, 0}, {1, 1, 0}), 5);
}

TEST(zrcommon, PointListConversionsAppend) {
  AcArray<AcGePoint2d> flat;
  flat.append(AcGePoint2d(1, 2));
  AcArray<AcGePoint3d> spatial;
  spatial.append(AcGePoint3d(9, 9, 9));
  Change2DptsTo3D(flat, spatial);
  ASSERT_EQ(spatial.length(), 2);
  EXPECT_EQ(spatial[0].x, 9);
  EXPECT_EQ(spatial[1].z, 0);
  // Both points are appended behind the one already in flat, so index 2 holds the point that
  // started there, with x = 1.
  Change3DptsTo2D(spatial, flat);
  ASSERT_EQ(flat.length(), 3);
  EXPECT_EQ(flat[2].x, 1);
}

TEST(zrcommon, NumberArraysAndRanges) {
  AcArray<double> a, b;
  EXPECT_EQ(CompareDblArray(a, b), 1);
  a.append(1.0);
  EXPECT_EQ(CompareDblArray(a, b), 0);
  b.append(1.0 + 1e-7);
  EXPECT_EQ(CompareDblArray(a, b), 1);
  b[0] = 1.1;
  EXPECT_EQ(CompareDblArray(a, b), 0);

  struct Case {
    double a1, a2, b1, b2;
    int closed;
    double tol;
    int expected;
  };
  // With closed set, ranges that touch or lie within tol of each other meet, as with the gap of
  // 0.0005. With it clear, they must share more than tol: 9.8..10 is 0.2 long and fails against
  // 0.5. Ends may come in either order, so 1..0 is read as 0..1.
  const Case cases[] = {
      {0, 1, 1, 2, 1, 0.001, 1}, {0, 1, 1, 2, 0, 0.001, 0},   {0, 1, 1, 0, 0, 0.001, 1},
      {0, 10, 2, 3, 0, 0.5, 1},  {0, 10, 9.8, 12, 0, 0.5, 0}, {0, 1, 1.0005, 2, 1, 0.001, 1},
      {5, 0, 6, 7, 1, 0.5, 0},   {0, 1, 0, 1, 0, 0.0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsRangeInsect(c.a1, c.a2, c.b1, c.b2, c.closed, c.tol), c.expected)
        << c.a1 << ".." << c.a2 << " with " << c.b1 << ".." << c.b2 << " closed " << c.closed << " tol "
        << c.tol;
  }
}
