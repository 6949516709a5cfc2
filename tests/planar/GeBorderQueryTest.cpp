/*
 * Pins down the geometric questions a border answers about points and other borders: nearest
 * point, containment, overlap, joins, direction, side, tangents, axis-parallel cuts and chord
 * area. Most expectations come from three constant borders, one straight and two half circles, so
 * the numbers can be checked by hand. Many queries distinguish the border itself from its carrier,
 * the endless line or full circle it lies on. Tests that need the opposite direction reverse a
 * copy, because Reverse works in place.
 */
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

// The third argument is the bulge, tan(sweep / 4), positive for counter-clockwise: 0.0 is
// straight, 1.0 a half circle and tan(pi / 8) a quarter.
const CGeBorder kSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0.0);
/// The half circle (0,0) -> (20,0) below its chord: centre (10,0), radius 10.
const CGeBorder kBelow(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0), 1.0);
/// The half circle (10,0) -> (-10,0) through (0,10).
const CGeBorder kH10(AcGePoint3d(10, 0, 0), AcGePoint3d(-10, 0, 0), 1.0);

}  // namespace

// The second argument of GetClosestPoint and GetClosestDist selects the target: 0 stays on the
// border, 1 allows its whole carrier.
TEST(GeBorderQuery, ClosestPointsAndEnds) {
  ExpectNear(kSegment.GetClosestPoint(AcGePoint3d(5, 3, 7), 0), AcGePoint3d(5, 0, 0), 0.0);
  // Distances are measured in 3D: from (5,3,7) to (5,0,0) is sqrt(9 + 49).
  EXPECT_DOUBLE_EQ(kSegment.GetClosestDist(AcGePoint3d(5, 3, 7), 0), std::sqrt(58.0));
  ExpectNear(kSegment.GetClosestPoint(AcGePoint3d(15, 3, 0), 1), AcGePoint3d(15, 0, 0), 1e-12);
  // Past the end with prolonging off, the answer is clamped to the end point.
  ExpectNear(kSegment.GetClosestPoint(AcGePoint3d(15, 3, 0), 0), AcGePoint3d(10, 0, 0), 0.0);
  // The carrier of a raised straight border is its 3D line.
  const CGeBorder raised(AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 5), 0.0);
  ExpectNear(raised.GetClosestPoint(AcGePoint3d(-4, 2, 0), 1), AcGePoint3d(-4, 0, 5), 1e-12);
  EXPECT_DOUBLE_EQ(raised.GetClosestDist(AcGePoint3d(-4, 2, 0), 1), std::sqrt(29.0));
  // The carrier of an arc is its full circle in z = 0.
  ExpectNear(kBelow.GetClosestPoint(AcGePoint3d(10, 30, 4), 1), AcGePoint3d(10, 10, 0), 1e-12);
  // The nearest circle point lies on the upper half, off the arc, so the nearer end wins: (0,0) at
  // about 31.3 against (20,0) at about 32.0.
  ExpectNear(kBelow.GetClosestPoint(AcGePoint3d(9, 30, 4), 0), AcGePoint3d(0, 0, 0), 1e-12);
  // A null border answers with its begin point.
  const CGeBorder tiny(AcGePoint3d(1, 1, 0), AcGePoint3d(1.5, 1, 0), 0.0);
  // Prolonging is asked for, but the border is too short to have a usable carrier; a line through
  // it would have given (9,1,0).
  ExpectNear(tiny.GetClosestPoint(AcGePoint3d(9, 9, 0), 1), AcGePoint3d(1, 1, 0), 0.0);
  EXPECT_DOUBLE_EQ(tiny.GetClosestDist(AcGePoint3d(4, 5, 0), 0), 5.0);

  // The distances to the two ends decide, and equal distances give Both.
  EXPECT_EQ(kSegment.GetClosestSide(AcGePoint3d(5, 7, 0)), CGeBorder::kExtendSideBoth);
  EXPECT_EQ(kSegment.GetClosestSide(AcGePoint3d(4, 7, 0)), CGeBorder::kExtendSideBegin);
  EXPECT_EQ(kSegment.GetClosestSide(AcGePoint3d(6, 7, 0)), CGeBorder::kExtendSideEnd);

  struct Row {
    CGeBorder other;
    CGeBorder::EXTENDSIDE mine, theirs;
  };
  // GetCloseSide picks the closest of the four end pairs. In the first row (0,0) and (-1,0) are 1
  // apart, begin to begin. In the tie row all four distances are sqrt(34).
  const Row rows[] = {
      {CGeBorder(AcGePoint3d(-1, 0, 0), AcGePoint3d(-5, 0, 0), 0.0), CGeBorder::kExtendSideBegin,
       CGeBorder::kExtendSideBegin},
      {CGeBorder(AcGePoint3d(-5, 0, 0), AcGePoint3d(-1, 0, 0), 0.0), CGeBorder::kExtendSideBegin,
       CGeBorder::kExtendSideEnd},
      {CGeBorder(AcGePoint3d(11, 0, 0), AcGePoint3d(15, 0, 0), 0.0), CGeBorder::kExtendSideEnd,
       CGeBorder::kExtendSideBegin},
      {CGeBorder(AcGePoint3d(15, 0, 0), AcGePoint3d(11, 0, 0), 0.0), CGeBorder::kExtendSideEnd,
       CGeBorder::kExtendSideEnd},
      // A tie keeps the earlier pair.
      {CGeBorder(AcGePoint3d(5, 3, 0), AcGePoint3d(5, -3, 0), 0.0), CGeBorder::kExtendSideBegin,
       CGeBorder::kExtendSideBegin},
  };
  for (const Row& row : rows) {
    // Starting from None makes a side that was not written show up as a failure.
    CGeBorder::EXTENDSIDE mine = CGeBorder::kExtendSideNone;
    CGeBorder::EXTENDSIDE theirs = CGeBorder::kExtendSideNone;
    kSegment.GetCloseSide(row.other, mine, theirs);
    EXPECT_EQ(mine, row.mine);
    EXPECT_EQ(theirs, row.theirs);
  }

  AcGePoint3d pt(7, 7, 7);
  EXPECT_EQ(kSegment.GetClosestSidePt(CGeBorder::kExtendSideEnd, pt), 1);
  ExpectNear(pt, AcGePoint3d(10, 0, 0), 0.0);
  // Both names no single end, so the call answers 0 and pt still holds the end point from the call
  // before.
  EXPECT_EQ(kSegment.GetClosestSidePt(CGeBorder::kExtendSideBoth, pt), 0);
  ExpectNear(pt, AcGePoint3d(10, 0, 0), 0.0);
}

TEST(GeBorderQuery, OnTests) {
  // A border shorter than 1.0 on every axis holds no point, not even its ends.
  const CGeBorder tiny(AcGePoint3d(1, 1, 0), AcGePoint3d(1.5, 1, 0), 0.0);
  EXPECT_EQ(tiny.IsPtOn(AcGePoint3d(1, 1, 0), 0.1), 0);
  EXPECT_EQ(tiny.IsPtOnExtend(AcGePoint3d(1, 1, 0), 0.1), 0);
  // An end matches on every axis, z included; the curve test is in XY.
  EXPECT_EQ(kSegment.IsPtOn(AcGePoint3d(10, 0, 0.05), 0.1), 1);
  // Away from the ends z is ignored: 500 above the segment still counts, with 0.05 in XY inside
  // the tolerance.
  EXPECT_EQ(kSegment.IsPtOn(AcGePoint3d(5, 0.05, 500), 0.1), 1);
  EXPECT_EQ(kSegment.IsPtOn(AcGePoint3d(5, 0.2, 0), 0.1), 0);
  EXPECT_EQ(kSegment.IsPtOn(AcGePoint3d(20, 0, 0), 0.1), 0);
  EXPECT_EQ(kSegment.IsPtOnExtend(AcGePoint3d(20, 0, 0), 0.1), 1);
  EXPECT_EQ(kSegment.IsPtOnExtend(AcGePoint3d(-20, 0.2, 0), 0.1), 0);
  // The arc's carrier is the whole circle; the arc is only its lower half.
  EXPECT_EQ(kBelow.IsPtOn(AcGePoint3d(10, 10, 0), 0.1), 0);
  // The distance to a carrier circle is the difference between the distance from the centre and
  // the radius, here 10.05 - 10. The centre itself, tested below, is a full radius off.
  EXPECT_EQ(kBelow.IsPtOnExtend(AcGePoint3d(10, 10.05, 0), 0.1), 1);
  EXPECT_EQ(kBelow.IsPtOn(AcGePoint3d(10, -10.05, 0), 0.1), 1);
  EXPECT_EQ(kBelow.IsPtOnExtend(AcGePoint3d(10, 0, 0), 0.1), 0);

  EXPECT_EQ(kSegment.IsBorderOn(CGeBorder(AcGePoint3d(2, 0, 0), AcGePoint3d(4, 0, 0), 0.0), 0.1), 1);
  // Containment needs the whole other border: this one starts on the segment but runs 4 past its
  // end.
  EXPECT_EQ(kSegment.IsBorderOn(CGeBorder(AcGePoint3d(2, 0, 0), AcGePoint3d(14, 0, 0), 0.0), 0.1), 0);
  EXPECT_EQ(
      kBelow.IsBorderOn(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, -10, 0), std::tan(kPi / 8.0)), 0.1),
      1);
  // The same ends bulging the other way: only the ends lie on it.
  EXPECT_EQ(kBelow.IsBorderOn(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0), -1.0), 0.1), 0);
}

// Sharing a stretch, against touching end to end, for lines and arcs.
TEST(GeBorderQuery, SharedStretches) {
  struct Row {
    const char* name;
    CGeBorder a, b;
    int expected;
  };
  const CGeBorder upper(AcGePoint3d(20, 0, 0), AcGePoint3d(0, 0, 0), 1.0);  // the rest of kBelow's circle
  // A result of 1 needs a common stretch of some length, whatever the two directions. Shared end
  // points are not enough, even on one carrier: the two halves of the circle meet at both ends and
  // still give 0. The concentric arc has radius 8 against 10, so it has no point in common.
  const Row rows[] = {
      {"collinear, end to end", kSegment, CGeBorder(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0), 0.0), 0},
      {"collinear, begin to begin", kSegment, CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(-10, 0, 0), 0.0),
       0},
      {"collinear overlap", kSegment, CGeBorder(AcGePoint3d(5, 0, 0), AcGePoint3d(15, 0, 0), 0.0), 1},
      {"collinear overlap from behind", kSegment, CGeBorder(AcGePoint3d(15, 0, 0), AcGePoint3d(5, 0, 0), 0.0),
       1},
      {"inside", kSegment, CGeBorder(AcGePoint3d(2, 0, 0), AcGePoint3d(4, 0, 0), 0.0), 1},
      {"around", CGeBorder(AcGePoint3d(2, 0, 0), AcGePoint3d(4, 0, 0), 0.0), kSegment, 1},
      {"equal, reversed", kSegment, CGeBorder(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0), 0.0), 1},
      {"parallel apart", kSegment, CGeBorder(AcGePoint3d(0, 3, 0), AcGePoint3d(10, 3, 0), 0.0), 0},
      {"crossing", kSegment, CGeBorder(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0), 0.0), 0},
      {"the two halves of one circle", kBelow, upper, 0},
      {"the same arc, reversed", kBelow, CGeBorder(AcGePoint3d(20, 0, 0), AcGePoint3d(0, 0, 0), -1.0), 1},
      {"a part of the arc", kBelow,
       CGeBorder(AcGePoint3d(10, -10, 0), AcGePoint3d(20, 0, 0), std::tan(kPi / 8.0)), 1},
      {"arcs end to end", CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, -10, 0), std::tan(kPi / 8.0)),
       CGeBorder(AcGePoint3d(10, -10, 0), AcGePoint3d(20, 0, 0), std::tan(kPi / 8.0)), 0},
      {"concentric, other radius", kBelow, CGeBorder(AcGePoint3d(2, 0, 0), AcGePoint3d(18, 0, 0), 1.0), 0},
      {"arc and line", kBelow, kSegment, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.a.IsBorderSubOn(row.b, 0.1), row.expected) << row.name;
  }
}

TEST(GeBorderQuery, JoinsAndBoxes) {
  const CGeBorder next(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0), 0.0);
  AcArray<AcGePoint3d> pts;
  pts.append(AcGePoint3d(-1, -1, -1));
  EXPECT_EQ(kSegment.IsJoinWith(next, 0.1), 1);
  // This overload appends the touching ends and keeps what the array held, so the stale point
  // stays at index 0 and the join lands at index 1.
  EXPECT_EQ(kSegment.IsJoinWith(next, pts, 0.1), 1);
  ASSERT_EQ(pts.length(), 2);
  ExpectNear(pts[1], AcGePoint3d(10, 0, 0), 0.0);
  // A border closing a loop with this one touches it at both ends: each end once, begin first.
  EXPECT_EQ(kSegment.IsJoinWith(CGeBorder(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0), 1.0), pts, 0.1), 1);
  ASSERT_EQ(pts.length(), 4);
  ExpectNear(pts[2], AcGePoint3d(0, 0, 0), 0.0);
  ExpectNear(pts[3], AcGePoint3d(10, 0, 0), 0.0);
  // The gap of 0.2 exceeds the tolerance, so nothing is appended.
  EXPECT_EQ(kSegment.IsJoinWith(CGeBorder(AcGePoint3d(10.2, 0, 0), AcGePoint3d(20, 0, 0), 0.0), pts, 0.1), 0);
  EXPECT_EQ(pts.length(), 4);

  // Boxes two apart overlap within 2.5, not within 1; the arc's box reaches below its chord.
  const CGeBorder far(AcGePoint3d(12, 0, 0), AcGePoint3d(14, 0, 0), 0.0);
  EXPECT_EQ(kSegment.IsGeomExtentIntersect(far, 1.0), 0);
  EXPECT_EQ(kSegment.IsGeomExtentIntersect(far, 2.5), 1);
  EXPECT_EQ(kBelow.IsGeomExtentIntersect(CGeBorder(AcGePoint3d(5, -9, 0), AcGePoint3d(6, -9, 0), 0.0), 0.0),
            1);
  // Exactly touching boxes, and boxes of segments on one axis line, meet also with tol 0.
  EXPECT_EQ(kSegment.IsGeomExtentIntersect(next, 0.0), 1);
  // The box of an axis-parallel segment has no width. These two share x = 5 and overlap in y from
  // 5 to 10, which must count although the common area is zero.
  const CGeBorder vertical(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 10, 0), 0.0);
  EXPECT_EQ(vertical.IsGeomExtentIntersect(CGeBorder(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 20, 0), 0.0), 0.0),
            1);
}

TEST(GeBorderQuery, DirectionRelations) {
  // Unit-length borders at a given angle from the origin. At 89 degrees both extents are below
  // 1.0, the size at which the on-tests find no point, but the direction relations still answer.
  const auto atDegrees = [](double degrees) {
    return CGeBorder(AcGePoint3d(0, 0, 0),
                     AcGePoint3d(std::cos(Degrees(degrees)), std::sin(Degrees(degrees)), 0), 0.0);
  };
  const CGeBorder unitX = atDegrees(0.0);
  // Straight borders agree in direction while the angle between them is below 90 degrees, to
  // either side.
  EXPECT_EQ(unitX.IsSameDirc(atDegrees(89.0)), 1);
  EXPECT_EQ(unitX.IsSameDirc(atDegrees(91.0)), 0);
  EXPECT_EQ(unitX.IsSameDirc(atDegrees(-89.0)), 1);
  // A line and an arc have no common direction; two arcs are compared by their turning sense,
  // wherever their centres lie.
  EXPECT_EQ(unitX.IsSameDirc(kBelow), 0);
  CGeBorder clockwise = kBelow;
  clockwise.Reverse();
  EXPECT_EQ(kBelow.IsSameDirc(kH10), 1);
  EXPECT_EQ(kBelow.IsSameDirc(clockwise), 0);

  // Opposite directions count as parallel. The first tolerance is for the angle: 0.01 degrees is
  // about 1.7e-4 and passes 1e-3, 1 degree is about 0.017 and fails.
  EXPECT_EQ(unitX.IsParallelTo(atDegrees(180.0), 1e-9, 0.1), 1);
  EXPECT_EQ(unitX.IsParallelTo(atDegrees(0.01), 1e-3, 0.1), 1);
  EXPECT_EQ(unitX.IsParallelTo(atDegrees(1.0), 1e-3, 0.1), 0);
  EXPECT_EQ(unitX.IsParallelTo(kBelow, 1.0, 1.0), 0);
  // Arcs are parallel when concentric; the reported tolerance form is strict.
  const CGeBorder shifted(AcGePoint3d(0.5, 0, 0), AcGePoint3d(20.5, 0, 0), 1.0);
  EXPECT_EQ(kBelow.IsParallelTo(clockwise, 0.0, 0.1), 1);
  // For arcs the second tolerance limits the distance between the centres, here (10,0) and
  // (10.5,0). A distance equal to the tolerance does not pass.
  EXPECT_EQ(kBelow.IsParallelTo(shifted, 0.0, 0.6), 1);
  EXPECT_EQ(kBelow.IsParallelTo(shifted, 0.0, 0.5), 0);
  AcGeTol tol;
  tol.setEqualPoint(0.5);
  // The AcGeTol form takes its centre tolerance from equalPoint and its angle tolerance from
  // equalVector.
  EXPECT_EQ(kBelow.IsParallelTo(shifted, tol), 0);
  tol.setEqualPoint(0.51);
  EXPECT_EQ(kBelow.IsParallelTo(shifted, tol), 1);
  tol.setEqualVector(1e-3);
  EXPECT_EQ(unitX.IsParallelTo(atDegrees(180.01), tol), 1);

  EXPECT_EQ(unitX.IsPerpTo(atDegrees(90.0), 1e-9), 1);
  EXPECT_EQ(unitX.IsPerpTo(atDegrees(80.0), 1e-3), 0);
  // An arc is compared by its chord; two arcs never.
  EXPECT_EQ(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0), 0.7).IsPerpTo(unitX, 1e-9), 1);
  // The chords (20,0) and (0,5) are perpendicular and the tolerance is wide, so the 0 comes from
  // both borders being arcs.
  EXPECT_EQ(kBelow.IsPerpTo(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0), 0.7), 1.0), 0);
}

TEST(GeBorderQuery, SidesTangentsAndNormals) {
  // The arc's side test covers the whole circle: left of a counter-clockwise arc is inside.
  EXPECT_EQ(kBelow.IsLeft(AcGePoint3d(10, -5, 0)), 1);
  // Above the chord but 5 from the centre, so inside the circle and still left.
  EXPECT_EQ(kBelow.IsLeft(AcGePoint3d(10, 5, 0)), 1);
  EXPECT_EQ(kBelow.IsLeft(AcGePoint3d(10, 15, 0)), 0);
  EXPECT_EQ(kBelow.IsLeft(AcGePoint3d(10, 5, 900)), 1);  // measured in XY
  CGeBorder clockwise = kBelow;
  clockwise.Reverse();
  // Reversing swaps the sides: left of a clockwise arc is outside its circle.
  EXPECT_EQ(clockwise.IsLeft(AcGePoint3d(10, 15, 0)), 1);
  EXPECT_EQ(clockwise.IsLeft(AcGePoint3d(10, 5, 0)), 0);
  EXPECT_EQ(kSegment.IsLeft(AcGePoint3d(3, 1, 0)), 1);
  // A point on the carrier line counts as left, also beyond the end.
  EXPECT_EQ(kSegment.IsLeft(AcGePoint3d(30, 0, 0)), 1);
  EXPECT_EQ(kSegment.IsLeft(AcGePoint3d(3, -1, 0)), 0);

  ExpectNear(kBelow.GetVectorBegin(), AcGeVector3d(0, -1, 0), 1e-15);
  ExpectNear(kBelow.GetVectorEnd(), AcGeVector3d(0, 1, 0), 1e-15);
  // The values match those of the unreversed arc because reversing both swaps the ends and negates
  // the tangents, which point in opposite directions at the ends of a half circle.
  ExpectNear(clockwise.GetVectorBegin(), AcGeVector3d(0, -1, 0), 1e-15);
  ExpectNear(clockwise.GetVectorEnd(), AcGeVector3d(0, 1, 0), 1e-15);
  ExpectNear(kSegment.GetVectorBegin(), AcGeVector3d(1, 0, 0), 0.0);
  // At any point, in XY and of unit length, also for a point above the circle's plane.
  ExpectNear(kBelow.GetTanVct(AcGePoint3d(10, -10, 300)), AcGeVector3d(1, 0, 0), 1e-15);
  ExpectNear(clockwise.GetTanVct(AcGePoint3d(10, -10, 0)), AcGeVector3d(-1, 0, 0), 1e-15);
  // Left of a counter-clockwise tangent points to the centre.
  ExpectNear(kBelow.GetTanLeftVct(AcGePoint3d(10, -10, 0)), AcGeVector3d(0, 1, 0), 1e-15);
  // A quarter of radius 1000 around the origin, raised by 3000. Height must stay out of the
  // tangent: a radius measured in 3D from z = 0 would be about 3162 and spoil the unit length.
  const CGeBorder raised(AcGePoint3d(1000, 0, 3000), AcGePoint3d(0, 1000, 3000), std::tan(kPi / 8.0));
  ExpectNear(raised.GetVectorBegin(), AcGeVector3d(0, 1, 0), 1e-15);
  ExpectNear(raised.GetTanVct(AcGePoint3d(0, 1000, 3000)), AcGeVector3d(-1, 0, 0), 1e-15);

  // A straight border answers with the right-hand normal in XY, an arc with the z axis signed by
  // its turning sense.
  ExpectNear(kSegment.GetRecogniseVct(), AcGeVector3d(0, -1, 0), 1e-15);
  ExpectNear(clockwise.GetRecogniseVct(), AcGeVector3d(0, 0, -1), 0.0);
  ExpectNear(kBelow.GetRecogniseVct(), AcGeVector3d(0, 0, 1), 0.0);
  ExpectNear(kSegment.GetLeftVector(), AcGeVector3d(0, 1, 0), 0.0);
  ExpectNear(CGeBorder().GetVectorLCent(), AcGeVector3d(0, 0, 0), 0.0);
}

TEST(GeBorderQuery, AxisParallelCuts) {
  struct Row {
    const char* name;
    double level;
    int count;
    AcGePoint3d p1, p2;
  };
  const AcGePoint3d untouched(-7, -7, -7);
  // The level -6 is 6 from the centre line, so the crossings lie sqrt(100 - 36) = 8 to each side
  // of x = 10. A tangent reports its one point twice. Circle points off the arc are written out
  // although the count is 0, so only the count tells whether p1 and p2 are usable; a cut that
  // misses the circle writes neither.
  const Row rows[] = {
      {"secant", -6.0, 2, {2, -6, 0}, {18, -6, 0}},
      {"tangent", -10.0, 2, {10, -10, 0}, {10, -10, 0}},
      {"on the other half", 5.0, 0, {10 - std::sqrt(75.0), 5, 0}, {10 + std::sqrt(75.0), 5, 0}},
      {"missing the circle", 20.0, 0, untouched, untouched},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AcGePoint3d p1 = untouched;
    AcGePoint3d p2 = untouched;
    // The cut height is the y of the first argument; the 99s show that its x and z have no
    // influence.
    EXPECT_EQ(kBelow.GetHorizonPt(AcGePoint3d(99, row.level, 99), p1, p2), row.count);
    ExpectNear(p1, row.p1, 1e-12);
    ExpectNear(p2, row.p2, 1e-12);
  }
  // Only the second crossing on the arc: it moves into p1.
  const CGeBorder quarter(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), std::tan(kPi / 8.0));
  AcGePoint3d p1 = untouched;
  AcGePoint3d p2 = untouched;
  // The circle is cut at x = -8 and x = 8, and just the second lies on the quarter. A caller that
  // gets 1 can therefore read p1 without asking which crossing it was.
  EXPECT_EQ(quarter.GetHorizonPt(AcGePoint3d(0, 6, 0), p1, p2), 1);
  ExpectNear(p1, AcGePoint3d(8, 6, 0), 1e-12);
  EXPECT_EQ(quarter.GetVertPt(AcGePoint3d(6, 0, 0), p1, p2), 1);
  ExpectNear(p1, AcGePoint3d(6, 8, 0), 1e-12);
  EXPECT_EQ(quarter.GetVertPt(AcGePoint3d(12, 0, 0), p1, p2), 0);

  // Straight: the point at that height, its z and p2 left as they were.
  const CGeBorder slope(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 20, 0), 0.0);
  p1 = untouched;
  p2 = untouched;
  // At y = 5 the slope is a quarter of the way along, so x = 2.5. The z of -7 is left over from
  // the marker point.
  EXPECT_EQ(slope.GetHorizonPt(AcGePoint3d(0, 5, 0), p1, p2), 1);
  ExpectNear(p1, AcGePoint3d(2.5, 5, -7), 1e-12);
  ExpectNear(p2, untouched, 0.0);
  EXPECT_EQ(slope.GetVertPt(AcGePoint3d(4, 0, 0), p1, p2), 1);
  ExpectNear(p1, AcGePoint3d(4, 8, -7), 1e-12);
  // The cut is not prolonged: y = 25 lies above the end at y = 20.
  EXPECT_EQ(slope.GetHorizonPt(AcGePoint3d(0, 25, 0), p1, p2), 0);
  // A level border at the cut's height answers with its begin point.
  EXPECT_EQ(kSegment.GetHorizonPt(AcGePoint3d(50, 0, 0), p1, p2), 1);
  ExpectNear(p1, AcGePoint3d(0, 0, 0), 0.0);
  // A NaN position must come out as no crossing.
  EXPECT_EQ(kSegment.GetVertPt(AcGePoint3d(std::numeric_limits<double>::quiet_NaN(), 0, 0), p1, p2), 0);
}

TEST(GeBorderQuery, ChordArea) {
  struct Row {
    const char* name;
    CGeBorder border;
    double area;
  };
  // The area between arc and chord is r * r * (a - sin a) / 2 for sweep a. For three quarters the
  // chord 2 * sqrt(2) gives r = 2, and 4 * (3 * pi / 2 + 1) / 2 = 3 * pi + 2. It stays positive
  // for clockwise arcs, and a chord shorter than 1.0 is still measured.
  const Row rows[] = {
      {"half circle", kBelow, 50.0 * kPi},
      {"quarter of radius 1", CGeBorder(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), std::tan(kPi / 8.0)),
       kPi / 4.0 - 0.5},
      {"short chord", CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0.8, 0, 0), 1.0), 0.08 * kPi},
      {"three quarters, clockwise",
       CGeBorder(AcGePoint3d(0, 2, 0), AcGePoint3d(2, 0, 0), std::tan(-3.0 * kPi / 8.0)), 3.0 * kPi + 2.0},
      {"raised", CGeBorder(AcGePoint3d(0, 0, 3), AcGePoint3d(8, 0, 3), 1.0), 8.0 * kPi},
      {"straight", kSegment, 0.0},
  };
  for (const Row& row : rows) {
    // The added 1.0 keeps the tolerance above zero for the straight border while it grows with
    // larger areas.
    EXPECT_NEAR(row.border.GetChordArea(), row.area, 1e-12 * (1.0 + row.area)) << row.name;
  }
  EXPECT_TRUE(kBelow.TraceBorder().IsEmpty());
}
