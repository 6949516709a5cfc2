/*
 * Tests CGeBorder, a segment between two points whose bulge, the tangent of a quarter of the swept
 * angle, makes it straight or an arc. Expected values come from tables worked by hand or, for the
 * shared arc cases, from a dense walk along the curve that WalkedBox turns into a box.
 * CGeBorderTestPeer reaches the curve cached inside the border, so tests can fill it, change the
 * border and see whether it was rebuilt. Curves and clones handed out are released with
 * ZrHeap::Delete, and two tests compare the heap manager's object count exactly, so an object left
 * undeleted can upset them.
 */
#include <gtest/gtest.h>

#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrFormat.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeCircArc3d.h>
#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/platform/ge/AcGeRay2d.h>

#include "planar/GeBorderCases.h"
#include "planar/GeBorderTestPeer.h"
#include "support/PointCompare.h"

#include <cmath>
#include <functional>
#include <limits>

using border_cases::ArcCase;
using border_cases::Degrees;
using border_cases::kPi;
using quoin::test::ExpectNear;

namespace {

/// The box of an arc case by brute force: its ends and every point of a fine walk along it.
void WalkedBox(const ArcCase& arc, AcGePoint3d& min, AcGePoint3d& max) {
  // The limits start inverted, so the sample at i = 0 replaces both. The z stays 0 because the
  // boxes under test are flat, whatever the height of the arc.
  min.set(1e300, 1e300, 0.0);
  max.set(-1e300, -1e300, 0.0);
  // With 20000 steps even a full turn advances about 3.14e-4 radians a step. An extreme point is
  // then at most half a step from a sample, and the walk misses it by at most radius * (1.57e-4)^2
  // / 2, about 1.2e-8 * radius. The slack of 2e-8 * radius in the box test depends on this count,
  // so change them together.
  constexpr int kSteps = 20000;
  for (int i = 0; i <= kSteps; ++i) {
    const AcGePoint3d p = arc.At(static_cast<double>(i) / kSteps);
    min.set(std::min(min.x, p.x), std::min(min.y, p.y), 0.0);
    max.set(std::max(max.x, p.x), std::max(max.y, p.y), 0.0);
  }
}

}  // namespace

TEST(GeBorder, DefaultIsANullStraightPointAtTheOrigin) {
  const CGeBorder border;
  EXPECT_EQ(border.IsNull(), 1);
  EXPECT_EQ(border.IsArc(), 0);
  EXPECT_EQ(border.GetLength(), 0.0);
  EXPECT_EQ(border.GetAttachObj(), 0u);
  EXPECT_EQ(border.IsMidLine(), 1);
  const CZrGeExtents box = border.getGeomExtents();
  ExpectNear(box.minPoint(), AcGePoint3d(0, 0, 0), 0.0);
  ExpectNear(box.maxPoint(), AcGePoint3d(0, 0, 0), 0.0);
  // The outputs start at values no getter would produce here, which shows who writes on failure:
  // GetRadius sets its output to 0, while GetPointCent leaves the point as it was.
  AcGePoint3d centre(7, 7, 7);
  double r = 9.0;
  EXPECT_EQ(border.GetRadius(r), 0);
  EXPECT_EQ(r, 0.0);
  EXPECT_EQ(border.GetPointCent(centre), 0);
  ExpectNear(centre, AcGePoint3d(7, 7, 7), 0.0);
}

// Centre, radius, angle, length, middle and box, against numbers worked out by hand.
TEST(GeBorder, MeasuresOfTheConvention) {
  // One border and all its expected measures. A radius of 0 marks a row without a circle, for
  // which GetPointCent and GetRadius must both return 0.
  struct Row {
    const char* name;
    AcGePoint3d begin, end;
    double bulge;
    AcGePoint3d centre;
    double radius, angle, length;
    AcGePoint3d middle, boxMin, boxMax;
  };
  // A quarter turn has the bulge tan(90° / 4), about 0.414. The middle of a quarter arc of radius
  // 1000 about the origin lies at 45 degrees, so both its coordinates are 1000 / sqrt(2), about
  // 707.1. The three-quarter row of radius 10 reuses this as s / 100, about 7.07, with its middle
  // at 135 degrees.
  const double quarter = std::tan(kPi / 8.0);
  const double s = 1000.0 / std::sqrt(2.0);
  const Row rows[] = {
      {"half circle below the chord",
       {0, 0, 0},
       {2, 0, 0},
       1.0,
       {1, 0, 0},
       1.0,
       kPi,
       kPi,
       {1, -1, 0},
       {0, -1, 0},
       {2, 0, 0}},
      {"half circle above the chord",
       {0, 0, 0},
       {2, 0, 0},
       -1.0,
       {1, 0, 0},
       1.0,
       kPi,
       kPi,
       {1, 1, 0},
       {0, 0, 0},
       {2, 1, 0}},
      // Raised arcs measure like their shadow on z = 0; the middle keeps the height.
      {"raised half circle",
       {0, 0, 3},
       {8, 0, 3},
       1.0,
       {4, 0, 0},
       4.0,
       kPi,
       4.0 * kPi,
       {4, -4, 3},
       {0, -4, 0},
       {8, 0, 0}},
      {"raised quarter",
       {1000, 0, 3000},
       {0, 1000, 3000},
       quarter,
       {0, 0, 0},
       1000.0,
       kPi / 2.0,
       500.0 * kPi,
       {s, s, 3000},
       {0, 0, 0},
       {1000, 1000, 0}},
      // Ends at different heights still have a middle: the chord's middle plus the sagitta.
      {"ends at two heights",
       {100, 0, 0},
       {102, 0, 0.5},
       1.0,
       {101, 0, 0},
       1.0,
       kPi,
       kPi,
       {101, -1, 0},
       {100, -1, 0},
       {102, 0, 0}},
      {"three quarters across 0",
       {10, 0, 0},
       {0, -10, 0},
       std::tan(3.0 * kPi / 8.0),
       {0, 0, 0},
       10.0,
       1.5 * kPi,
       15.0 * kPi,
       {-s / 100.0, s / 100.0, 0},
       {-10, -10, 0},
       {10, 10, 0}},
      {"bulge that compares as 0",
       {0, 0, 0},
       {3, 4, 0},
       1e-9,
       {9, 9, 9},
       0.0,
       0.0,
       5.0,
       {1.5, 2, 0},
       {0, 0, 0},
       {3, 4, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CGeBorder border(row.begin, row.end, row.bulge);
    // The seed (9, 9, 9) is also the expected centre of the row whose bulge compares as 0, since a
    // refused GetPointCent must not touch it. The radius seed of -1 has to be overwritten in every
    // row, with 0 where there is no circle.
    AcGePoint3d centre(9, 9, 9);
    double radius = -1.0;
    EXPECT_EQ(border.GetPointCent(centre), row.radius > 0.0 ? 1 : 0);
    ExpectNear(centre, row.centre, 1e-9);
    EXPECT_EQ(border.GetRadius(radius), row.radius > 0.0 ? 1 : 0);
    EXPECT_NEAR(radius, row.radius, 1e-9);
    EXPECT_NEAR(border.GetAngle(), row.angle, 1e-12);
    EXPECT_NEAR(border.GetLength(), row.length, 1e-9);
    ExpectNear(border.GetPointLCent(), row.middle, 1e-9);
    const CZrGeExtents box = border.getGeomExtents();
    ExpectNear(box.minPoint(), row.boxMin, 1e-9);
    ExpectNear(box.maxPoint(), row.boxMax, 1e-9);
    // The reversed border is the same curve.
    CGeBorder reversed = border;
    // Reversing swaps the ends and negates the bulge, so length, middle and box must come out the
    // same although the begin point differs.
    reversed.Reverse();
    EXPECT_NEAR(reversed.GetLength(), row.length, 1e-9);
    ExpectNear(reversed.GetPointLCent(), row.middle, 1e-9);
    ExpectNear(reversed.getGeomExtents().minPoint(), row.boxMin, 1e-9);
    ExpectNear(reversed.getGeomExtents().maxPoint(), row.boxMax, 1e-9);
  }
  AcGePoint3d min;
  AcGePoint3d max;
  // The last argument widens the box in x and y only: x from 0..2 to -0.5..2.5 and y from 0..0 to
  // -0.5..0.5. The z is 0 despite the border's height of 5. These sums are exact in binary, hence
  // the tolerance of 0.
  CGeBorder(AcGePoint3d(0, 0, 5), AcGePoint3d(2, 0, 5), 0.0).GetGeomExtents(min, max, 0.5);
  ExpectNear(min, AcGePoint3d(-0.5, -0.5, 0), 0.0);
  ExpectNear(max, AcGePoint3d(2.5, 0.5, 0), 0.0);
}

// The box of every arc matches a brute-force walk along it, in every position and far from the
// origin; the middle lies halfway along.
TEST(GeBorder, BoxAndMiddleOfArcsInEveryPosition) {
  for (const ArcCase& base : border_cases::Arcs()) {
    for (const ArcCase& arc : border_cases::Variants(base)) {
      SCOPED_TRACE(testing::Message() << arc);
      const CGeBorder border = arc.Border();
      AcGePoint3d min;
      AcGePoint3d max;
      WalkedBox(arc, min, max);
      const double walkSlack = arc.radius * 2e-8;  // the walk's chords cut corners by at most this
      const CZrGeExtents box = border.getGeomExtents();
      // The walk's error grows with the radius, while the added 1e-6 is an absolute allowance for
      // rounding, which grows with the distance from the origin.
      ExpectNear(box.minPoint(), min, walkSlack + 1e-6);
      ExpectNear(box.maxPoint(), max, walkSlack + 1e-6);
      ExpectNear(border.GetPointLCent(), arc.At(0.5), 1e-6);
      AcGePoint3d centre;
      // Every generated arc must have a centre; the assertion stops the test before an unset point
      // is compared.
      ASSERT_EQ(border.GetPointCent(centre), 1);
      ExpectNear(centre, arc.Centre(), 1e-6);
    }
  }
}

// The cached curve runs counter-clockwise, from the end to the begin for a negative bulge, and
// lives inside the border.
TEST(GeBorder, CachedCurveFollowsTheConvention) {
  // Three borders on the same chord, differing only in bulge. Counter-clockwise from (0,0) to
  // (2,0) passes below the chord through (1,-1); the negative bulge passes above it through (1,1).
  const CGeBorder ccw(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 1.0);
  const CGeBorder cw(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), -1.0);
  const CGeBorder straight(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 0.0);
  const AcGeCircArc2d* arc = CGeBorderTestPeer::CachedArc(ccw);
  ASSERT_NE(arc, nullptr);
  EXPECT_FALSE(arc->isClockWise());
  EXPECT_TRUE(arc->startPoint().isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_TRUE(arc->isOn(AcGePoint2d(1, -1)));
  arc = CGeBorderTestPeer::CachedArc(cw);
  ASSERT_NE(arc, nullptr);
  EXPECT_FALSE(arc->isClockWise());
  // The curve is counter-clockwise for both signs, so for a negative bulge it starts at the
  // border's end, (2,0). Code that reads parameters or start points from the cached arc must swap
  // direction by IsBulgeNeg.
  EXPECT_TRUE(arc->startPoint().isEqualTo(AcGePoint2d(2, 0)));
  EXPECT_TRUE(arc->isOn(AcGePoint2d(1, 1)));
  EXPECT_EQ(CGeBorderTestPeer::CachedArc(straight), nullptr);
  ASSERT_NE(CGeBorderTestPeer::CachedSegment(straight), nullptr);
  // The cache is part of the border: no registered heap object backs it.
  EXPECT_EQ(CZRMemoryManager::Instance()->Count(), 0u);
  EXPECT_EQ(CGeBorderTestPeer::IsBulgeNeg(cw), 1);
  EXPECT_EQ(CGeBorderTestPeer::IsBulgeNeg(ccw), 0);
}

// Every member that changes the geometry drops both caches; the others keep them.
TEST(GeBorder, ChangesDropTheCaches) {
  // One change, applied to a fresh half circle from (0,0) to (2,0) with bulge 1. The expected box
  // and point describe the border afterwards; for example, moving the end to (4,0) doubles the
  // radius to 2 and puts the lowest point at (2,-2).
  struct Change {
    const char* name;
    std::function<void(CGeBorder&)> apply;
    AcGePoint3d expectedMax;  // box maximum after the change
    AcGePoint3d onAfter;      // a point of the changed curve
    bool straightAfter;
  };
  AcGeMatrix3d shift;
  // The TransformBy row captures this matrix by reference, so it has to live as long as the table.
  // The shift moves the box maximum from (2,0) to (7,0) and the lowest point from (1,-1) to
  // (6,-1).
  shift.setToTranslation(AcGeVector3d(5, 0, 0));
  const Change changes[] = {
      {"SetBulge", [](CGeBorder& b) { b.SetBulge(-1.0); }, {2, 1, 0}, {1, 1, 0}, false},
      {"SetPointEnd",
       [](CGeBorder& b) { b.SetPointEnd(AcGePoint3d(4, 0, 0)); },
       {4, 0, 0},
       {2, -2, 0},
       false},
      {"SetPointBegin",
       [](CGeBorder& b) { b.SetPointBegin(AcGePoint3d(-2, 0, 0)); },
       {2, 0, 0},
       {0, -2, 0},
       false},
      {"Set",
       [](CGeBorder& b) { b.Set(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 3, 0), 0.0); },
       {3, 3, 0},
       {1.5, 1.5, 0},
       true},
      {"Reverse", [](CGeBorder& b) { b.Reverse(); }, {2, 0, 0}, {1, -1, 0}, false},
      {"SetNull", [](CGeBorder& b) { b.SetNull(); }, {0, 0, 0}, {0, 0, 0}, true},
      {"TransformBy", [&](CGeBorder& b) { b.TransformBy(shift); }, {7, 0, 0}, {6, -1, 0}, false},
      {"assignment",
       [](CGeBorder& b) { b = CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 6, 0), 0.0); },
       {0, 6, 0},
       {0, 3, 0},
       true},
      {"CloneProp keeps the geometry",
       [](CGeBorder& b) { b.CloneProp(CGeBorder()); },
       {2, 0, 0},
       {1, -1, 0},
       false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    CGeBorder border(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 1.0);
    ASSERT_NE(CGeBorderTestPeer::CachedArc(border), nullptr);
    // The curve was built by the assertion above and the box is built here, both before the
    // change. Without these two calls nothing would be cached, and a member that forgot to drop a
    // cache would still pass.
    border.getGeomExtents();
    change.apply(border);
    ExpectNear(border.getGeomExtents().maxPoint(), change.expectedMax, 1e-12);
    EXPECT_EQ(CGeBorderTestPeer::CachedArc(border) == nullptr, change.straightAfter);
    AcGePoint3d on;
    // A point on the changed curve must be its own closest point. After SetBulge(-1), (1,1) is on
    // the new upper half circle, whereas a stale lower one would answer with one of the chord's
    // ends.
    border.GetClosestPoint(change.onAfter, on);
    ExpectNear(on, change.onAfter, 1e-9);
  }
  // Value setters leave the cache where it is.
  CGeBorder border(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 1.0);
  // The address is kept for comparison only. It points into the border itself, so it must not be
  // used once that border is gone.
  const AcGeCurve2d* cached = CGeBorderTestPeer::GetCurve(border);
  border.SetTag1(4);
  border.SetTag2(5);
  border.SetIsMidLine(0);
  border.SetAttachObj(77);
  EXPECT_EQ(CGeBorderTestPeer::GetCurve(border), cached);
  // A copy carries the values, never the cache.
  const CGeBorder copy(border);
  EXPECT_EQ(copy.GetTag1(), 4);
  EXPECT_EQ(copy.GetTag2(), 5);
  EXPECT_EQ(copy.IsMidLine(), 0);
  EXPECT_EQ(copy.GetAttachObj(), 77u);
  // Both borders are alive here, so equal addresses would mean that the copy points into the
  // original's storage.
  EXPECT_NE(CGeBorderTestPeer::GetCurve(copy), cached);
  CGeBorder self = border;
  const CGeBorder& alias = self;
  // Assigning a border to itself, through a reference, must leave its tag and bulge intact even
  // though assignment drops the caches.
  self = alias;
  EXPECT_EQ(self.GetTag1(), 4);
  EXPECT_EQ(self.GetBulge(), 1.0);
  // SetNull keeps the id, nothing else.
  self.SetNull();
  EXPECT_EQ(self.GetAttachObj(), 77u);
  EXPECT_EQ(self.IsMidLine(), 1);
  EXPECT_EQ(self.GetTag1(), 0);
}

TEST(GeBorder, TransformAndEquality) {
  const CGeBorder arc(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 0.5);
  CGeBorder mirrored = arc;
  AcGeMatrix3d mirror;
  // A new matrix is the identity, so this one entry makes it a mirror. A mirror turns
  // counter-clockwise into clockwise, which is why the bulge has to change sign along with the
  // moved points.
  mirror(0, 0) = -1.0;  // x -> -x
  mirrored.TransformBy(mirror);
  EXPECT_EQ(mirrored.GetBulge(), -0.5);
  ExpectNear(mirrored.GetPointEnd(), AcGePoint3d(-2, 0, 0), 0.0);
  // A half turn about X keeps the bulge: the handedness of space is kept.
  CGeBorder turned = arc;
  AcGeMatrix3d halfTurn;
  halfTurn.setToRotation(kPi, AcGeVector3d::kXAxis);
  turned.TransformBy(halfTurn);
  EXPECT_EQ(turned.GetBulge(), 0.5);
  CGeBorder flagged = arc;
  // The matrix is the identity, so the changed sign comes from the second argument alone.
  flagged.TransformBy(AcGeMatrix3d(), 1);
  EXPECT_EQ(flagged.GetBulge(), -0.5);

  CGeBorder reversed = arc;
  reversed.Reverse();
  // Equality ignores direction: swapped ends with the opposite bulge are the same curve. Swapping
  // ends without negating the bulge, or the reverse as in the flagged border below, gives a
  // different one.
  EXPECT_EQ(arc.IsEqual(reversed, 1e-6), 1);
  reversed.Reverse();
  EXPECT_EQ(reversed.GetBulge(), arc.GetBulge());
  ExpectNear(reversed.GetPointBegin(), arc.GetPointBegin(), 0.0);
  EXPECT_EQ(arc.IsEqual(flagged, 1e-6), 0);
  // Height counts in the comparison and the tolerance is exclusive: begin points 0.5 apart are
  // equal within 1.0 but not within 0.5.
  EXPECT_EQ(arc.IsEqual(CGeBorder(AcGePoint3d(0, 0, 0.5), AcGePoint3d(2, 0, 0), 0.5), 1.0), 1);
  EXPECT_EQ(arc.IsEqual(CGeBorder(AcGePoint3d(0, 0, 0.5), AcGePoint3d(2, 0, 0), 0.5), 0.5), 0);
}

TEST(GeBorder, SetFromCurve) {
  // The starting values differ from those of a default border, so a refused call that reset the
  // border would be noticed as well as one that half filled it.
  CGeBorder border(AcGePoint3d(7, 7, 7), AcGePoint3d(8, 8, 8), 0.25);
  border.SetTag1(3);
  const auto unchanged = [&] {
    EXPECT_EQ(border.GetBulge(), 0.25);
    ExpectNear(border.GetPointBegin(), AcGePoint3d(7, 7, 7), 0.0);
  };
  // Refused: null, a full circle (no pair of ends can hold it), a ray, a tilted 3D arc.
  EXPECT_EQ(border.SetFromCurve(static_cast<const AcGeCurve2d*>(nullptr)), 0);
  EXPECT_EQ(border.SetFromCurve(static_cast<const AcGeCurve3d*>(nullptr)), 0);
  const AcGeCircArc2d circle(AcGePoint2d(0, 0), 5.0);
  EXPECT_EQ(border.SetFromCurve(&circle), 0);
  const AcGeRay2d ray(AcGePoint2d(0, 0), AcGeVector2d(1, 0));
  EXPECT_EQ(border.SetFromCurve(&ray), 0);
  const AcGeCircArc3d tilted(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 2.0);
  EXPECT_EQ(border.SetFromCurve(&tilted), 0);
  const AcGeCircArc3d fullLevel(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 2.0);
  EXPECT_EQ(border.SetFromCurve(&fullLevel), 0);
  // Checked once after all the refusals, since none of them may have written anything.
  unchanged();

  // A clockwise 2D arc from (0,1) to (1,0) about the origin: a quarter, negative bulge.
  const AcGeCircArc2d clockwise(AcGePoint2d(0, 1), AcGePoint2d(1, 0), -std::tan(kPi / 8.0), false);
  EXPECT_EQ(border.SetFromCurve(&clockwise), 1);
  EXPECT_NEAR(border.GetBulge(), -std::tan(kPi / 8.0), 1e-12);
  ExpectNear(border.GetPointBegin(), AcGePoint3d(0, 1, 0), 1e-12);
  // Only the geometry is taken from the curve; the tag set before the refusals is still there.
  EXPECT_EQ(border.GetTag1(), 3);
  // A sweep of 270 degrees gives tan(67.5°), about 2.414. A bulge above 1 means more than a half
  // circle, so the longer way round must not be mistaken for the quarter between the same ends.
  const AcGeCircArc2d major(AcGePoint2d(0, 0), 1.0, 0.0, 1.5 * kPi);
  EXPECT_EQ(border.SetFromCurve(&major), 1);
  EXPECT_NEAR(border.GetBulge(), std::tan(3.0 * kPi / 8.0), 1e-12);
  const AcGeLineSeg2d segment(AcGePoint2d(1, 2), AcGePoint2d(3, 4));
  EXPECT_EQ(border.SetFromCurve(&segment), 1);
  // The border held a bulge of about 2.414 from the previous arc, so a segment must reset it and
  // not just replace the ends.
  EXPECT_EQ(border.GetBulge(), 0.0);
  ExpectNear(border.GetPointEnd(), AcGePoint3d(3, 4, 0), 0.0);

  // 3D: normal -Z from (1,0,0) to (0,1,0) is the clockwise three-quarter arc.
  const AcGeCircArc3d below(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), AcGeVector3d(1, 0, 0), 1.0, 0.0,
                            1.5 * kPi);
  // Seen from above, a turn about -Z runs clockwise: at angle t the point is (cos t, -sin t),
  // which at 270 degrees is (0,1). The bulge is therefore negative, with the size for three
  // quarters.
  EXPECT_EQ(border.SetFromCurve(&below), 1);
  EXPECT_NEAR(border.GetBulge(), -std::tan(3.0 * kPi / 8.0), 1e-12);
  ExpectNear(border.GetPointBegin(), AcGePoint3d(1, 0, 0), 1e-12);
  ExpectNear(border.GetPointEnd(), AcGePoint3d(0, 1, 0), 1e-12);
  const AcGeLineSeg3d raised(AcGePoint3d(0, 0, 5), AcGePoint3d(1, 1, 6));
  EXPECT_EQ(border.SetFromCurve(&raised), 1);
  // A 3D segment keeps the height of each end, so a slope is accepted for a straight border while
  // a tilted arc is refused.
  ExpectNear(border.GetPointEnd(), AcGePoint3d(1, 1, 6), 0.0);
  EXPECT_EQ(border.GetBulge(), 0.0);
}

// The curves handed out are the caller's, registered, and shaped as promised.
TEST(GeBorder, CurvesHandedOut) {
  const CGeBorder straight(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), 0.0);
  // A side to extend, a probe on the x axis, and whether the resulting carrier reaches it. The
  // border covers x from 0 to 1, so -5 lies beyond its begin and 5 beyond its end.
  struct Carrier {
    CGeBorder::EXTENDSIDE side;
    AcGePoint2d on;
    bool onIt;
  };
  const Carrier carriers[] = {
      {CGeBorder::kExtendSideNone, {2, 0}, false},  {CGeBorder::kExtendSideBegin, {-5, 0}, true},
      {CGeBorder::kExtendSideBegin, {5, 0}, false}, {CGeBorder::kExtendSideEnd, {5, 0}, true},
      {CGeBorder::kExtendSideEnd, {-5, 0}, false},  {CGeBorder::kExtendSideBoth, {-5, 0}, true},
      {CGeBorder::kExtendSideBoth, {5, 0}, true},
  };
  for (const Carrier& carrier : carriers) {
    AcGeCurve2d* curve = straight.CreateGeExtend(carrier.side);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->isOn(carrier.on), carrier.onIt) << carrier.side << " " << carrier.on.x;
    // Whichever side is extended, the carrier must still contain the border's own middle.
    EXPECT_TRUE(curve->isOn(AcGePoint2d(0.5, 0)));
    ZrHeap::Delete(curve);
  }
  const CGeBorder arc(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 1.0);
  // Extending an arc on a side yields the whole circle, so (1,1), opposite the arc's lowest point,
  // is on it. Without a side the curve stays the arc, and (1,1) is off it.
  AcGeCurve2d* own = arc.CreateGeExtend(CGeBorder::kExtendSideNone);
  AcGeCurve2d* circle = arc.CreateGeExtend(CGeBorder::kExtendSideBegin);
  AcGeCurve2d* copy = arc.CreateGeCurve2D();
  // Exactly the three curves just made may be registered, which also proves that the carriers of
  // the loop above were released.
  EXPECT_EQ(CZRMemoryManager::Instance()->Count(), 3u);
  EXPECT_FALSE(own->isOn(AcGePoint2d(1, 1)));
  EXPECT_TRUE(circle->isOn(AcGePoint2d(1, 1)));
  EXPECT_TRUE(copy->isOn(AcGePoint2d(1, -1)));
  ZrHeap::Delete(own);
  ZrHeap::Delete(circle);
  ZrHeap::Delete(copy);

  AcGeCurve3d* raised = CGeBorder(AcGePoint3d(1000, 0, 3000), AcGePoint3d(0, 1000, 3000), std::tan(kPi / 8.0))
                            .CreateGeCurve3D();
  // The kind is checked first because the static_cast below does no check of its own. The 3D arc's
  // centre is at the height of the border, 3000, unlike GetPointCent, which answers on z = 0.
  ASSERT_TRUE(raised->isKindOf(AcGe::kCircArc3d));
  const auto* arc3d = static_cast<const AcGeCircArc3d*>(raised);
  ExpectNear(arc3d->center(), AcGePoint3d(0, 0, 3000), 1e-6);
  EXPECT_NEAR(arc3d->radius(), 1000.0, 1e-6);
  ZrHeap::Delete(raised);
  AcGeCurve3d* line = straight.CreateGeCurve3D();
  EXPECT_TRUE(line->isKindOf(AcGe::kLineSeg3d));
  ZrHeap::Delete(line);

  // A clone is a separate heap object that the caller releases in the same way as the curves.
  CGeBorder* clone = arc.Clone();
  EXPECT_EQ(clone->IsEqual(arc, 1e-9), 1);
  ZrHeap::Delete(clone);
}

TEST(GeBorder, DebugText) {
  const CGeBorder border(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 0.5);
  // Each field begins with a newline and numbers have six decimals. Both routes to the text must
  // agree to the character.
  const char* expected =
      "\n ptBegin=<0.000000,0.000000,0.000000;>\n ptEnd=<2.000000,0.000000,0.000000;>\n bulge=0.500000";
  EXPECT_EQ(border.ToCStr().ToUtf8(), expected);
  EXPECT_EQ(ZrFormat::ToCStr(border).ToUtf8(), expected);
}

TEST(GeBorder, RangeOverlap) {
  // Only an instance to call the peer through; the ranges come entirely from the table.
  const CGeBorder b;
  struct Row {
    double a, b, c, d, tol;
    int expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Ranges 0..10 and 11..12 are 1 apart, so a tolerance of 0.5 keeps them separate and 1.5 joins
  // them, also when the ranges and their ends are given in the opposite order. A NaN limit
  // overlaps nothing.
  const Row rows[] = {
      {0, 10, 10, 0, 0.0, 1},   // equal ranges, ends in either order
      {0, 10, 10, 20, 0.0, 1},  // touching
      {5, 5, 5, 5, 0.0, 1},     // one value each
      {0, 10, 2, 3, 0.0, 1},    // one inside the other
      {0, 10, 11, 12, 0.5, 0},  // apart by more than tol
      {0, 10, 11, 12, 1.5, 1},  // apart by less than tol
      {12, 11, 0, 10, 1.5, 1}, {0, 10, nan, 3, 0.0, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CGeBorderTestPeer::IsRangeInsect(b, row.a, row.b, row.c, row.d, row.tol), row.expected)
        << row.a << " " << row.b << " " << row.c << " " << row.d << " " << row.tol;
  }
}

// Input without a usable circle gets the answers of an arc without a centre, and no query on it
// crashes or runs away: NaN and infinite bulges, NaN points, and an arc whose ends coincide in XY.
TEST(GeBorder, DegenerateInputGetsDefinedAnswers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // A border that is hard to measure, and whether it still counts as having a centre. Ends that
  // differ only in height have a chord of length 0 in XY, yet they do report one.
  struct Row {
    const char* name;
    CGeBorder border;
    bool hasCentre;
  };
  const Row rows[] = {
      {"NaN bulge", CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), nan), false},
      {"infinite bulge", CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), inf), false},
      {"NaN point", CGeBorder(AcGePoint3d(nan, 0, 0), AcGePoint3d(10, 0, 0), 0.5), false},
      {"ends above each other", CGeBorder(AcGePoint3d(3, 4, 0), AcGePoint3d(3, 4, 5), 0.5), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CGeBorder& b = row.border;
    AcGePoint3d centre(7, 7, 7);
    double r = -1.0;
    EXPECT_EQ(b.GetPointCent(centre), row.hasCentre ? 1 : 0);
    EXPECT_EQ(b.GetRadius(r), row.hasCentre ? 1 : 0);
    // Without a centre the outputs follow the same rule as for straight borders: radius 0, centre
    // untouched.
    if (!row.hasCentre) {
      EXPECT_EQ(r, 0.0);
      ExpectNear(centre, AcGePoint3d(7, 7, 7), 0.0);
    }
    const AcGePoint3d probe(5, 1, 0);
    double t = -1.0;
    double d = -1.0;
    AcGePoint3d pt;
    AcGePoint3d p1;
    AcGePoint3d p2;
    AcArray<AcGePoint3d> pts;
    // The results of these queries are ignored; each call only has to return. NaN makes every
    // ordered comparison false, so a loop or search that relies on one to stop could otherwise run
    // on.
    b.GetParamAtPoint(probe, t);
    b.GetPointAtParam(0.5, pt);
    b.GetParamAtDist(3.0, t);
    b.GetDistAtExtend(probe);
    b.GetParamAtExtend(probe, 0.0, 1);
    b.GetPtAtDist(probe, 2.0, pt, d);
    b.GetPtAtPerpDist(probe, 2.0);
    b.GetClosestPoint(probe, pt);
    b.GetClosestDist(probe, 1);
    b.IsPtOn(probe, 1.0);
    b.IsPtOnExtend(probe, 1.0);
    b.IsLeft(probe);
    b.GetTanVct(probe);
    b.GetHorizonPt(probe, p1, p2);
    b.GetVertPt(probe, p1, p2);
    b.GetChordArea();
    b.getGeomExtents();
    b.GetPointLCent();
    b.IsBorderSubOn(b, 0.1);
    b.GetSamplePoints(5, pts);
    b.GetNearSamplePoints(0.01, pts);
    // Sampling must stay bounded whatever the bulge: without a centre there are at most the two
    // ends, otherwise the class's own limit applies. Only the length left after the last sampling
    // call is checked.
    EXPECT_LE(pts.length(), row.hasCentre ? CGeBorder::kMaxSampleCount + 1 : 2);
  }
}
