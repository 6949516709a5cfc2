#include <gtest/gtest.h>

#include <quoin/planar/CGeBorder.h>

#include "planar/GeBorderCases.h"
#include "support/PointCompare.h"

#include <cmath>
#include <limits>

using border_cases::ArcCase;
using border_cases::Degrees;
using border_cases::kPi;
using quoin::test::ExpectNear;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// Points far from the origin carry rounding of a few ulps of 5e8 (6e-8 each).
constexpr double kPointTol = 2e-6;
constexpr double kParamTol = 1e-7;

const CGeBorder kSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0.0);
/// The half circle (10,0) -> (-10,0) through (0,10).
const CGeBorder kH10(AcGePoint3d(10, 0, 0), AcGePoint3d(-10, 0, 0), 1.0);

}  // namespace

// Parameters, points, distances, closest points and on-tests of arcs in every position that
// trips angle arithmetic, each replayed reversed, turned and far from the origin.
TEST(GeBorderParam, ArcsInEveryPosition) {
  for (const ArcCase& base : border_cases::Arcs()) {
    for (const ArcCase& arc : border_cases::Variants(base)) {
      SCOPED_TRACE(testing::Message() << arc);
      const CGeBorder border = arc.Border();
      const double length = border.GetLength();
      EXPECT_NEAR(length, arc.Length(), 1e-6 * arc.Length());
      EXPECT_EQ(border.GetClosestSide(arc.At(0.1)), CGeBorder::kExtendSideBegin);
      for (const double f : {0.0, 0.125, 0.5, 0.75, 0.999, 1.0}) {
        SCOPED_TRACE(testing::Message() << "fraction " << f);
        const AcGePoint3d on = arc.At(f);
        double t = -1.0;
        ASSERT_EQ(border.GetParamAtPoint(on, t), 1);
        EXPECT_NEAR(t, f, kParamTol);
        AcGePoint3d at;
        ASSERT_EQ(border.GetPointAtParam(f, at), 1);
        ExpectNear(at, on, kPointTol);
        double d = -1.0;
        ASSERT_EQ(border.GetDistAtPoint(on, d), 1);
        EXPECT_NEAR(d, f * arc.Length(), 1e-6 * arc.Length());
        ASSERT_EQ(border.GetPointAtDist(f * length, at), 1);
        ExpectNear(at, on, kPointTol);
        // Off the arc, inwards and outwards: the nearest point lies on the radius.
        AcGePoint3d closest;
        border.GetClosestPoint(arc.AtOffset(f, 0.4), closest);
        ExpectNear(closest, AcGePoint3d(on.x, on.y, 0.0), kPointTol);
        border.GetClosestPoint(arc.AtOffset(f, -0.4), closest);
        ExpectNear(closest, AcGePoint3d(on.x, on.y, 0.0), kPointTol);
        EXPECT_EQ(border.IsPtOn(arc.AtOffset(f, 0.5), 1.0), 1);
        EXPECT_EQ(border.IsPtOn(arc.AtOffset(f, 1.5), 1.0), 0);
        EXPECT_NEAR(border.GetParamAtExtend(arc.AtOffset(f, 3.0), 99.0, 1), f, kParamTol);
      }
      // The middle of the gap is on the carrier but not on the arc; either half of the gap snaps
      // to its own end when it passes the on-test by the tolerance.
      const double gap = 2.0 * kPi - std::abs(arc.sweep);
      const AcGePoint3d gapMiddle = arc.At(1.0 + 0.5 * gap / std::abs(arc.sweep));
      EXPECT_EQ(border.IsPtOn(gapMiddle, 1.0), 0);
      EXPECT_EQ(border.IsPtOnExtend(gapMiddle, 1e-6), 1);
      const double nudge = 0.6 / arc.Length();
      double t = -1.0;
      ASSERT_EQ(border.GetParamAtPoint(arc.At(1.0 + nudge), t), 1);
      EXPECT_EQ(t, 1.0);
      ASSERT_EQ(border.GetParamAtPoint(arc.At(-nudge), t), 1);
      EXPECT_EQ(t, 0.0);
      // Around the carrier: wrap 0 runs on past 1 into the gap, wrap 1 counts its second half
      // backwards from the begin point.
      const double late = 1.0 + 0.25 * gap / std::abs(arc.sweep);
      const double early = -0.25 * gap / std::abs(arc.sweep);
      EXPECT_NEAR(border.GetParamAtExtend(arc.At(late), 99.0, 0), late, kParamTol);
      EXPECT_NEAR(border.GetParamAtExtend(arc.At(early), 99.0, 1), early, kParamTol);
      EXPECT_NEAR(border.GetParamAtExtend(arc.At(early), 99.0, 0), 2.0 * kPi / std::abs(arc.sweep) + early,
                  kParamTol);
      EXPECT_NEAR(border.GetDistAtExtend(arc.At(early)), early * arc.Length(), 1e-6 * arc.Length());
    }
  }
}

TEST(GeBorderParam, StraightParameters) {
  double t = -1.0;
  EXPECT_EQ(kSegment.GetParamAtPoint(AcGePoint3d(4, 0.5, 0), t), 1);
  EXPECT_DOUBLE_EQ(t, std::sqrt(16.25) / 10.0);
  EXPECT_EQ(kSegment.GetParamAtPoint(AcGePoint3d(10.5, 0, 0), t), 1);
  EXPECT_EQ(t, 1.0);
  t = -1.0;
  EXPECT_EQ(kSegment.GetParamAtPoint(AcGePoint3d(4, 2, 0), t), 0);
  EXPECT_EQ(t, -1.0);

  // A raised border: the ratio is taken in XY like the on-test, so a crossing found at z = 0
  // gets the parameter of its place along the border.
  const CGeBorder raised(AcGePoint3d(0, 0, 3000), AcGePoint3d(1000, 0, 3000), 0.0);
  EXPECT_EQ(raised.GetParamAtPoint(AcGePoint3d(250, 0, 0), t), 1);
  EXPECT_DOUBLE_EQ(t, 0.25);

  AcGePoint3d pt;
  EXPECT_EQ(kSegment.GetPointAtParam(0.25, pt), 1);
  ExpectNear(pt, AcGePoint3d(2.5, 0, 0), 0.0);
  for (const double outside : {1.5, -0.5, kNaN}) {
    double d = -7.0;
    EXPECT_EQ(kSegment.GetPointAtParam(outside, pt), 0) << outside;
    EXPECT_EQ(kSegment.GetDistAtParam(outside, d), 0) << outside;
    EXPECT_EQ(d, -7.0);
  }
  EXPECT_EQ(kSegment.GetParamAtDist(15.0, t), 0);
  EXPECT_EQ(t, 1.5);
  EXPECT_EQ(kSegment.GetPointAtDist(15.0, pt), 0);

  EXPECT_DOUBLE_EQ(kSegment.GetParamAtExtend(AcGePoint3d(-5, 3, 0), 99.0, 0), -0.5);
  EXPECT_DOUBLE_EQ(kSegment.GetSortParamAtPoint(AcGePoint3d(15, -3, 0), 0), 1.5);
  EXPECT_DOUBLE_EQ(kSegment.GetDistAtExtend(AcGePoint3d(-5, 3, 0)), -5.0);
  ExpectNear(kSegment.GetPtAtExtend(-5.0), AcGePoint3d(-5, 0, 0), 0.0);
  EXPECT_EQ(CGeBorder().GetParamAtExtend(AcGePoint3d(3, 3, 0), 42.0, 0), 42.0);
}

TEST(GeBorderParam, DistancesReachTheEndsExactly) {
  // For a few arcs the included angle from the bulge and the angle between the end radii differ
  // in the last bits; the arc's own length must still land on its end point.
  const CGeBorder arc(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 0.2);
  double t = -1.0;
  EXPECT_EQ(arc.GetParamAtDist(arc.GetLength(), t), 1);
  EXPECT_EQ(t, 1.0);
  AcGePoint3d pt;
  EXPECT_EQ(arc.GetPointAtDist(arc.GetLength(), pt), 1);
  ExpectNear(pt, AcGePoint3d(100, 0, 0), 0.0);
  double d = -1.0;
  EXPECT_EQ(arc.GetDistAtParam(1.0, d), 1);
  EXPECT_EQ(d, arc.GetLength());

  // An arc's length as a caller measures it, radius times sweep, reaches its end whichever way
  // the rounding of the two measures falls: 24 radii of 300 to 9000 by 24 sweeps.
  for (int r = 0; r < 24; ++r) {
    for (int s = 0; s < 24; ++s) {
      const double radius = 300.0 + 370.0 * r + 0.37 * s;
      const double sweep = (5.0 + 14.7 * s) * kPi / 180.0;
      const double start = 0.1 * r + 0.3 * s;
      const AcGePoint3d begin(radius * std::cos(start), radius * std::sin(start), 0);
      const AcGePoint3d end(radius * std::cos(start + sweep), radius * std::sin(start + sweep), 0);
      for (const bool reversed : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << "radius " << radius << ", sweep " << sweep << (reversed ? ", reversed" : ""));
        const CGeBorder drawn = reversed ? CGeBorder(end, begin, -std::tan(sweep / 4.0))
                                         : CGeBorder(begin, end, std::tan(sweep / 4.0));
        const double length = radius * sweep;
        ASSERT_NEAR(length, drawn.GetLength(), 1e-9 * length);
        EXPECT_EQ(drawn.GetParamAtDist(length, t), 1);
        EXPECT_EQ(drawn.GetPointAtDist(length, pt), 1);
        ExpectNear(pt, drawn.GetPointEnd(), 1e-9 * radius);
        EXPECT_EQ(drawn.GetPointAtDist(0.0 * length, pt), 1);
      }
    }
  }
  // Beyond the rounding of the length there is no point.
  EXPECT_EQ(arc.GetPointAtDist(arc.GetLength() * (1.0 + 1e-12), pt), 0);

  // Length 0: t = 0, not NaN, and the answer is no.
  const CGeBorder point(AcGePoint3d(3, 4, 0), AcGePoint3d(3, 4, 0), 0.0);
  t = -1.0;
  EXPECT_EQ(point.GetParamAtDist(0.0, t), 0);
  EXPECT_EQ(t, 0.0);
}

TEST(GeBorderParam, HalfCircleMeasures) {
  double t = -1.0;
  EXPECT_EQ(kH10.GetParamAtPoint(AcGePoint3d(0, 10, 0), t), 1);
  EXPECT_NEAR(t, 0.5, 1e-12);
  AcGePoint3d pt;
  EXPECT_EQ(kH10.GetPointAtParam(0.5, pt), 1);
  ExpectNear(pt, AcGePoint3d(0, 10, 0), 1e-12);
  double d = 0.0;
  EXPECT_EQ(kH10.GetDistAtParam(1.0, d), 1);
  EXPECT_NEAR(d, 10.0 * kPi, 1e-12);

  const double r = 10.0 / std::sqrt(2.0);
  EXPECT_NEAR(kH10.GetParamAtExtend(AcGePoint3d(-r, -r, 0), 0, 0), 1.25, 1e-12);
  EXPECT_NEAR(kH10.GetParamAtExtend(AcGePoint3d(-r, -r, 0), 0, 1), 1.25, 1e-12);
  EXPECT_NEAR(kH10.GetParamAtExtend(AcGePoint3d(r, -r, 0), 0, 0), 1.75, 1e-12);
  EXPECT_NEAR(kH10.GetParamAtExtend(AcGePoint3d(r, -r, 0), 0, 1), -0.25, 1e-12);

  double bulge = 0.0;
  EXPECT_EQ(kH10.GetPtAtDist(AcGePoint3d(10, 0, 0), 5.0 * kPi, pt, bulge), 1);
  ExpectNear(pt, AcGePoint3d(0, 10, 0), 1e-12);
  EXPECT_NEAR(bulge, std::tan(kPi / 8.0), 1e-15);
  EXPECT_EQ(kH10.GetPtAtDist(AcGePoint3d(10, 0, 0), -5.0 * kPi, pt, bulge), 1);
  ExpectNear(pt, AcGePoint3d(0, -10, 0), 1e-12);
  EXPECT_NEAR(bulge, -std::tan(kPi / 8.0), 1e-15);
  // A clockwise arc walks clockwise and reports a clockwise bulge.
  CGeBorder clockwise = kH10;
  clockwise.Reverse();
  EXPECT_EQ(clockwise.GetPtAtDist(AcGePoint3d(-10, 0, 0), 5.0 * kPi, pt, bulge), 1);
  ExpectNear(pt, AcGePoint3d(0, 10, 0), 1e-12);
  EXPECT_NEAR(bulge, -std::tan(kPi / 8.0), 1e-15);

  ExpectNear(kH10.GetPtAtPerpDist(AcGePoint3d(0, 10, 0), 1.0), AcGePoint3d(0, 9, 0), 1e-12);
  ExpectNear(clockwise.GetPtAtPerpDist(AcGePoint3d(0, 10, 0), 1.0), AcGePoint3d(0, 11, 0), 1e-12);
  ExpectNear(kSegment.GetPtAtPerpDist(AcGePoint3d(3, 0, 5), 2.0), AcGePoint3d(3, 2, 5), 0.0);
}

TEST(GeBorderParam, Sampling) {
  AcArray<AcGePoint3d> pts;
  pts.append(AcGePoint3d(-1, -1, -1));
  kSegment.GetSamplePoints(4, pts);
  ASSERT_EQ(pts.length(), 4);
  ExpectNear(pts[1], AcGePoint3d(2.5, 0, 0), 0.0);
  ExpectNear(pts[2], AcGePoint3d(5, 0, 0), 0.0);
  ExpectNear(pts[3], AcGePoint3d(7.5, 0, 0), 0.0);
  kSegment.GetSamplePoints(1, pts);
  CGeBorder().GetSamplePoints(4, pts);
  EXPECT_EQ(pts.length(), 4);

  // Step acos(0.9): pi / 0.451 rounds up to 7 chords, so 8 points from begin to end, each on the
  // circle.
  kH10.GetNearSamplePoints(1.0, pts);
  ASSERT_EQ(pts.length(), 8);
  ExpectNear(pts.first(), AcGePoint3d(10, 0, 0), 0.0);
  ExpectNear(pts.last(), AcGePoint3d(-10, 0, 0), 0.0);
  for (const AcGePoint3d& p : pts) EXPECT_NEAR(std::hypot(p.x, p.y), 10.0, 1e-12);
  EXPECT_NEAR(pts[1].y, 10.0 * std::sin(kPi / 7.0), 1e-12);

  // Tolerances that ask for nothing, or for more than a number can count, never run away.
  for (const double tol : {0.0, -1.0, 25.0, kNaN}) {
    kH10.GetNearSamplePoints(tol, pts);
    EXPECT_EQ(pts.length(), 2) << tol;
  }
  kH10.GetNearSamplePoints(1e-20, pts);
  EXPECT_EQ(pts.length(), CGeBorder::kMaxSampleCount + 1);
  kSegment.GetNearSamplePoints(0.1, pts);
  EXPECT_EQ(pts.length(), 2);
}

TEST(GeBorderParam, SortPointsAlongTheBorder) {
  AcArray<AcGePoint3d> pts{AcGePoint3d(8, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(5, 0, 0),
                           AcGePoint3d(2, 0.5, 0)};
  EXPECT_EQ(ZrGeFun::SortPoints(pts, kSegment), 1);
  ASSERT_EQ(pts.length(), 4);
  // The parameter is the distance from the begin point, so (2, 0.5) follows (2, 0).
  ExpectNear(pts[0], AcGePoint3d(2, 0, 0), 0.0);
  ExpectNear(pts[1], AcGePoint3d(2, 0.5, 0), 0.0);
  ExpectNear(pts[2], AcGePoint3d(5, 0, 0), 0.0);
  ExpectNear(pts[3], AcGePoint3d(8, 0, 0), 0.0);

  AcArray<AcGePoint3d> off{AcGePoint3d(8, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(5, 3, 0)};
  const AcArray<AcGePoint3d> before = off;
  EXPECT_EQ(ZrGeFun::SortPoints(off, kSegment), 0);
  EXPECT_TRUE(off == before);

  // Along an arc the order is the order of travel, also across angle 0.
  const ArcCase arc = border_cases::Arcs().front();
  AcArray<AcGePoint3d> around{arc.At(0.9), arc.At(0.1), arc.At(0.5)};
  EXPECT_EQ(ZrGeFun::SortPoints(around, arc.Border()), 1);
  ExpectNear(around[0], arc.At(0.1), 0.0);
  ExpectNear(around[2], arc.At(0.9), 0.0);
}
