/*
 * Checks a 2D circular arc by building it in several ways and comparing its centre, radius,
 * angles, ends, distances and meeting points with known values. The parameterised tests run once
 * per placement: their literals go through at() or are moved by shift(), so one set of plain
 * coordinates serves both placements. Tables that hold whole arcs keep them unshifted, and the
 * loop moves a copy with transformBy before it asks anything of the arc. The two meeting tests
 * hand their results to expectHits, which compares the number of points and also their order.
 */
#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeMatrix2d.h>
#include <quoin/platform/ge/AcGeRay2d.h>

#include "GeCurveTestSupport.h"

#include <numbers>
#include <vector>

using namespace curvetest;

namespace {

constexpr double kPi = std::numbers::pi;
// A depth that every placement of the tests holds exactly.
const double kShallow = std::ldexp(1.0, -20);

// Fixture of the TEST_P cases. The plain TEST cases share the suite name but derive from
// testing::Test, so at(), shift() and near() are out of their reach and they work on unshifted
// coordinates.
class CircArc2d : public Placed {
 protected:
  // Takes the expected points unshifted and adds the shift itself; callers must not shift them
  // first. The order matters: p1 is held against expected[0] and p2 against expected[1].
  void expectHits(int count, const AcGePoint2d& p1, const AcGePoint2d& p2,
                  const std::vector<AcGePoint2d>& expected) const {
    // A wrong count leaves the helper here, before expected is indexed: a count of 2 against one
    // expected point would otherwise read past the end of the vector. ASSERT returns only from
    // this helper, so the caller goes on to its next case.
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    if (count > 0) {
      EXPECT_POINT_NEAR(p1, expected[0] + shift(), near());
    }
    if (count > 1) {
      EXPECT_POINT_NEAR(p2, expected[1] + shift(), near());
    }
  }
};

// The bulge is the tangent of a quarter of the sweep, positive for counter-clockwise. For bulge
// 0.5 on a chord of 2 the height is 0.5 * 1 = 0.5, the radius (1 + 0.25) / (2 * 0.5) = 1.25, and
// the centre lies 1.25 - 0.5 = 0.75 from the chord, on the side away from the arc.
TEST_P(CircArc2d, AnArcFromABulgeStartsAndEndsAtItsPoints) {
  struct Case {
    const char* name;
    double sx, sy, ex, ey, bulge;
    double cx, cy, radius;
    bool clockWise;
    AcGePoint2d middle;
  };
  const std::vector<Case> cases = {
      {"half circle below the chord", 0, 0, 2, 0, 1, 1, 0, 1, false, {1, -1}},
      {"clockwise half circle above", 0, 0, 2, 0, -1, 1, 0, 1, true, {1, 1}},
      {"minor arc", 0, 0, 2, 0, 0.5, 1, 0.75, 1.25, false, {1, -0.5}},
      {"major arc", 0, 0, 2, 0, 2, 1, -0.75, 1.25, false, {1, -2}},
      {"clockwise major arc", 0, 0, 2, 0, -2, 1, 0.75, 1.25, true, {1, 2}},
      {"upright chord", 0, 0, 0, 2, 1, 0, 1, 1, false, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcGeCircArc2d arc(at(c.sx, c.sy), at(c.ex, c.ey), c.bulge, false);
    // The ends are compared without tolerance: they must come back as the very coordinates passed
    // in, not as values recomputed from centre, radius and angle.
    EXPECT_EQ(arc.startPoint().x, at(c.sx, c.sy).x);
    EXPECT_EQ(arc.startPoint().y, at(c.sx, c.sy).y);
    EXPECT_EQ(arc.endPoint().x, at(c.ex, c.ey).x);
    EXPECT_EQ(arc.endPoint().y, at(c.ex, c.ey).y);
    EXPECT_POINT_NEAR(arc.center(), at(c.cx, c.cy), near());
    EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
    EXPECT_EQ(arc.isClockWise(), c.clockWise);
    // Bulge 1 gives 4 * atan(1) = pi, a half turn; bulge 2 gives about 4.43, which is more than a
    // half turn. The absolute value leaves the sense of turning to the isClockWise check.
    EXPECT_NEAR(std::abs(arc.endAng() - arc.startAng()), 4 * std::atan(std::abs(c.bulge)), 1e-14);
    // The middle tells a minor arc from a major one. Bulges 0.5 and 2 share the chord and the
    // radius 1.25, but their middles lie at y = -0.5 and y = -2.
    EXPECT_POINT_NEAR(arc.evalPoint((arc.startAng() + arc.endAng()) / 2), c.middle + shift(), near());
    EXPECT_TRUE(arc.isOn(at(c.ex, c.ey)));
  }
}

TEST_P(CircArc2d, OtherConstructions) {
  // The height of the middle over the chord, signed as a bulge.
  const AcGeCircArc2d byHeight(at(0, 0), at(2, 0), 1.0, true);
  // The height 1 equals half the chord of 2, so this is the same half circle that a bulge of 1
  // gives.
  EXPECT_POINT_NEAR(byHeight.center(), at(1, 0), near());
  EXPECT_NEAR(byHeight.radius(), 1.0, 1e-12);

  // Going from (0, 0) over (1, 1) to (2, 0) runs clockwise, so the order of the points sets the
  // sense. The angles still increase from start to end, which is why the sweep below is expected
  // as +pi.
  const AcGeCircArc2d byPoints(at(0, 0), at(1, 1), at(2, 0));
  EXPECT_POINT_NEAR(byPoints.center(), at(1, 0), near());
  EXPECT_NEAR(byPoints.radius(), 1.0, 1e-9);
  EXPECT_TRUE(byPoints.isClockWise());
  EXPECT_NEAR(byPoints.endAng() - byPoints.startAng(), kPi, 1e-9);
  EXPECT_EQ(byPoints.endPoint().x, at(2, 0).x);

  // Input that fixes no circle gives an arc of radius exactly 0 instead of a huge or undefined
  // one. The centre is the common point for a zero chord and the middle of the chord for a bulge
  // of 0.
  const AcGeCircArc2d zeroChord(at(3, 4), at(3, 4), 0.5, false);
  EXPECT_EQ(zeroChord.radius(), 0.0);
  EXPECT_POINT_NEAR(zeroChord.center(), at(3, 4), 0.0);
  const AcGeCircArc2d straight(at(0, 0), at(2, 0), 0.0, false);
  EXPECT_EQ(straight.radius(), 0.0);
  EXPECT_POINT_NEAR(straight.center(), at(1, 0), 0.0);
  const AcGeCircArc2d collinear(at(0, 0), at(1, 0), at(2, 0));
  EXPECT_EQ(collinear.radius(), 0.0);

  // Centre and radius alone give the whole circle, starting at angle 0 and hence at (2, 0).
  const AcGeCircArc2d full(at(0, 0), 2.0);
  EXPECT_EQ(full.endAng() - full.startAng(), 2 * kPi);
  EXPECT_POINT_NEAR(full.startPoint(), at(2, 0), near());
}

// The start angle is kept as given and only the end is moved by whole turns. From 3pi/2 to pi/2
// the end becomes 5pi/2, a sweep of pi; from 1 to 1 + 6pi three turns shrink to one. Equal angles
// stay an empty sweep and do not become a full circle.
TEST(CircArc2d, AnglesAreBroughtIntoOneTurn) {
  struct Case {
    double start, end, sweep;
  };
  for (const Case& c : std::vector<Case>{{0, kPi / 2, kPi / 2},
                                         {3 * kPi / 2, kPi / 2, kPi},
                                         {0, 2 * kPi, 2 * kPi},
                                         {1, 1 + 6 * kPi, 2 * kPi},
                                         {1, 1, 0}}) {
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), 1, c.start, c.end);
    EXPECT_EQ(arc.startAng(), c.start);
    EXPECT_NEAR(arc.endAng() - arc.startAng(), c.sweep, 1e-14) << c.start << " to " << c.end;
  }
  const AcGeCircArc2d unit;
  EXPECT_EQ(unit.radius(), 1.0);
  EXPECT_EQ(unit.endAng(), 2 * kPi);
}

// Built or set by angles a and a + 2pi, the arc is the whole circle for any start: the end angle
// as the caller computes it may lie an ulp either side of a whole turn on.
TEST(CircArc2d, AWholeTurnByAnglesIsTheWholeCircleFromAnyStart) {
  // The starts run from -8.61 to 8.61 radians, more than a turn either way, so that start + 2 *
  // kPi rounds differently from case to case. If a rounded end were taken as just past the start,
  // the sweep would collapse to nearly 0 and miss the bound by a whole turn.
  for (int k = -700; k <= 700; ++k) {
    const double start = k * 0.0123;
    SCOPED_TRACE(start);
    const AcGeCircArc2d built(AcGePoint2d(3, 4), 5, start, start + 2 * kPi);
    EXPECT_NEAR(built.endAng() - built.startAng(), 2 * kPi, 1e-12);
    // setAngles is checked apart from the constructor, since both must bring the end angle to the
    // same whole turn.
    AcGeCircArc2d set;
    set.setAngles(start, start + 2 * kPi);
    EXPECT_NEAR(set.endAng() - set.startAng(), 2 * kPi, 1e-12);
  }
}

// Distances count to the arc and not to its full circle. Seen from (1, 1), the lower half about
// (1, 0) is nearest at its two ends, both sqrt(2) away, and the start (0, 0) wins the tie.
TEST_P(CircArc2d, MeasuresToTheBoundedArc) {
  struct Case {
    const char* name;
    AcGeCircArc2d arc;  // unshifted
    AcGePoint2d point;
    double distance;
    AcGePoint2d closest;
  };
  const AcGeCircArc2d lowerHalf(AcGePoint2d(0, 0), AcGePoint2d(2, 0), 1.0, false);
  const AcGeCircArc2d rightHalf(AcGePoint2d(0, 0), 1, 3 * kPi / 2, kPi / 2);  // across angle 0
  // Covers the same half circle as rightHalf but starts at (0, 1) instead of (0, -1), so the tie
  // seen from (-2, 0) goes to the opposite end.
  const AcGeCircArc2d rightHalfClockWise(AcGePoint2d(0, 1), AcGePoint2d(1, 0), AcGePoint2d(0, -1));
  const std::vector<Case> cases = {
      {"on the arc", lowerHalf, {1, -1}, 0, {1, -1}},
      {"off the arc, outside", lowerHalf, {1, -3}, 2, {1, -1}},
      {"on the other half of the circle: the nearer end, the start on a tie",
       lowerHalf,
       {1, 1},
       std::sqrt(2.0),
       {0, 0}},
      {"from the centre: the start", lowerHalf, {1, 0}, 1, {0, 0}},
      {"across angle 0", rightHalf, {2, 0}, 1, {1, 0}},
      {"across angle 0, beyond the ends", rightHalf, {-2, 0}, std::sqrt(5.0), {0, -1}},
      {"clockwise across angle 0", rightHalfClockWise, {2, 0}, 1, {1, 0}},
      {"clockwise, beyond the ends: its start", rightHalfClockWise, {-2, 0}, std::sqrt(5.0), {0, 1}},
  };
  // Copied on purpose: transformBy changes the arc in place, and the table is const.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    AcGeMatrix2d move;
    move.setToTranslation(shift());
    c.arc.transformBy(move);
    const AcGePoint2d p = c.point + shift();
    EXPECT_NEAR(c.arc.distanceTo(p), c.distance, 1e-9);
    EXPECT_POINT_NEAR(c.arc.closestPointTo(p), c.closest + shift(), near());
    // Comparing distance with exactly 0.0 works because the table writes it as a literal. The
    // other distances are at least 1, far above the tolerance of 1e-6.
    EXPECT_EQ(c.arc.isOn(p, tolerance(1e-6)), c.distance == 0.0);
  }
}

// Outside the arc's range the parameter continues from whichever end is nearer round the circle.
// On the quarter from 0 to pi/2, (1, -1) gives -pi/4 rather than 7pi/4, while (-1, 0.1) gives
// about 3.04, being 1.47 past the end but 3.24 from the start the other way.
TEST(CircArc2d, ParametersCountFromTheNearerEndInTheGap) {
  const AcGeCircArc2d quarter(AcGePoint2d(0, 0), 1, 0, kPi / 2);
  EXPECT_NEAR(quarter.paramOf(AcGePoint2d(1, 1)), kPi / 4, 1e-15);
  EXPECT_NEAR(quarter.paramOf(AcGePoint2d(1, -1)), -kPi / 4, 1e-15);
  EXPECT_NEAR(quarter.paramOf(AcGePoint2d(-1, 0.1)), kPi - std::atan(0.1), 1e-15);
  double param = -1;
  EXPECT_TRUE(quarter.isOn(AcGePoint2d(0, 1), param));
  EXPECT_NEAR(param, kPi / 2, 1e-15);
  EXPECT_EQ(quarter.evalPoint(quarter.endAng()).x, quarter.endPoint().x);
}

// The tolerance's equalPoint is the reach of a meeting. A line at y = 10.5 misses the circle of
// radius 10 by 0.5: under a reach of 1.0 it yields one point halfway, at y = 10.25, and at y = 12
// it yields none. A segment that merely stops short on its way to the circle gives the point on
// the circle, (0, 10), not a halfway one.
TEST_P(CircArc2d, MeetingALinearEntity) {
  struct Case {
    const char* name;
    AcGeCircArc2d arc;  // unshifted
    AcGePoint2d from, to;
    bool ray;
    double equalPoint;
    std::vector<AcGePoint2d> expected;  // along the linear entity
  };
  const AcGeCircArc2d circle(AcGePoint2d(0, 0), 10);
  const AcGeCircArc2d upperHalf(AcGePoint2d(0, 0), 10, 0, kPi);
  const AcGeCircArc2d rightHalf(AcGePoint2d(0, 0), 10, 3 * kPi / 2, kPi / 2);
  const AcGeCircArc2d rightHalfClockWise(AcGePoint2d(0, 10), AcGePoint2d(10, 0), AcGePoint2d(0, -10));
  const double r75 = std::sqrt(75.0);
  const double shallowY = 10 - kShallow;
  // Half the chord at depth d below the top of a circle of radius 10 is sqrt(d * (20 - d)). At
  // 2^-20 that is about 0.0044, so the two points stand clearly apart although the depth is under
  // a millionth.
  const double shallowX = std::sqrt(kShallow * (20 - kShallow));
  // At y = -0.5 the crossings fall outside the upper half's angles but only about 0.5 from its
  // ends, so they count under a reach of 1.0.
  const double belowEnds = std::sqrt(100 - 0.25);
  const std::vector<Case> cases = {
      {"secant", circle, {-20, 5}, {20, 5}, false, 1e-10, {{-r75, 5}, {r75, 5}}},
      {"secant, the other way", circle, {20, 5}, {-20, 5}, false, 1e-10, {{r75, 5}, {-r75, 5}}},
      {"tangent", circle, {-20, 10}, {20, 10}, false, 1e-10, {{0, 10}}},
      {"a miss within reach: halfway", circle, {-20, 10.5}, {20, 10.5}, false, 1.0, {{0, 10.25}}},
      {"a miss beyond reach", circle, {-20, 12}, {20, 12}, false, 1.0, {}},
      {"a shallow secant keeps both points",
       circle,
       {-20, shallowY},
       {20, shallowY},
       false,
       1e-10,
       {{-shallowX, shallowY}, {shallowX, shallowY}}},
      {"outside the arc's range", upperHalf, {-20, -5}, {20, -5}, false, 1e-10, {}},
      {"inside the arc's range", upperHalf, {-20, 5}, {20, 5}, false, 1e-10, {{-r75, 5}, {r75, 5}}},
      {"0.5 below the ends meets under 1.0",
       upperHalf,
       {-20, -0.5},
       {20, -0.5},
       false,
       1.0,
       {{-belowEnds, -0.5}, {belowEnds, -0.5}}},
      {"a segment stopping 0.5 short", circle, {0, 0}, {0, 9.5}, false, 1.0, {{0, 10}}},
      {"a ray from the centre",
       circle,
       {0, 0},
       {1, 1},
       true,
       1e-10,
       {{10 / std::sqrt(2.0), 10 / std::sqrt(2.0)}}},
      {"a segment inside the circle", circle, {-1, 0}, {1, 0}, false, 1e-10, {}},
      {"across angle 0", rightHalf, {5, -20}, {5, 20}, false, 1e-10, {{5, -r75}, {5, r75}}},
      {"clockwise across angle 0",
       rightHalfClockWise,
       {5, -20},
       {5, 20},
       false,
       1e-10,
       {{5, -r75}, {5, r75}}},
      {"clockwise, outside its range", rightHalfClockWise, {-5, -20}, {-5, 20}, false, 1e-10, {}},
      {"a point arc meets nothing", AcGeCircArc2d(AcGePoint2d(0, 0), 0.0), {-1, 0}, {1, 0}, false, 1.0, {}},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    AcGeMatrix2d move;
    move.setToTranslation(shift());
    c.arc.transformBy(move);
    const AcGePoint2d from = c.from + shift();
    const AcGePoint2d to = c.to + shift();
    // Starts at -1, a value no case expects, so a call that leaves count unwritten fails in
    // expectHits.
    int count = -1;
    AcGePoint2d p1, p2;
    bool met;
    if (c.ray) {
      met = c.arc.intersectWith(AcGeRay2d(from, to), count, p1, p2, tolerance(c.equalPoint));
    } else {
      met = c.arc.intersectWith(AcGeLineSeg2d(from, to), count, p1, p2, tolerance(c.equalPoint));
    }
    EXPECT_EQ(met, !c.expected.empty());
    expectHits(count, p1, p2, c.expected);
  }
}

// The points are ordered counter-clockwise from the start of the arc on which the call is made.
// Radii of 10 with centres 16 apart cross at (8, 6) and (8, -6): a start at angle 0 reaches (8, 6)
// first, a start at pi reaches (8, -6) first. A clockwise arc keeps this rule, so its points can
// come in the reverse of its own run.
TEST_P(CircArc2d, MeetingAnotherArc) {
  struct Case {
    const char* name;
    AcGeCircArc2d a, b;  // unshifted
    double equalPoint;
    std::vector<AcGePoint2d> expected;  // counter-clockwise from the start of a
  };
  const AcGePoint2d o(0, 0);
  const AcGeCircArc2d circle(o, 10);
  // The distance between the two centres, short of touching by 2^-20.
  const double depth = 20 - kShallow;
  // This is sqrt(10 * 10 - (depth / 2)^2) with the difference of squares factored as (20 - depth)
  // * (20 + depth), which avoids subtracting two nearly equal numbers. It comes to about 0.0031.
  const double halfChord = std::sqrt(kShallow * (20 + depth)) / 2;
  const std::vector<Case> cases = {
      {"secant", circle, AcGeCircArc2d(AcGePoint2d(16, 0), 10), 1e-10, {{8, 6}, {8, -6}}},
      {"secant, from another start",
       AcGeCircArc2d(o, 10, kPi, 3 * kPi),
       AcGeCircArc2d(AcGePoint2d(16, 0), 10),
       1e-10,
       {{8, -6}, {8, 6}}},
      {"touching from outside", circle, AcGeCircArc2d(AcGePoint2d(20, 0), 10), 1e-10, {{10, 0}}},
      {"apart within reach: halfway", circle, AcGeCircArc2d(AcGePoint2d(20.5, 0), 10), 1.0, {{10.25, 0}}},
      {"apart beyond reach", circle, AcGeCircArc2d(AcGePoint2d(22, 0), 10), 1.0, {}},
      {"touching from inside", circle, AcGeCircArc2d(AcGePoint2d(6, 0), 4), 1e-10, {{10, 0}}},
      {"touching the outer one from inside", AcGeCircArc2d(AcGePoint2d(6, 0), 4), circle, 1e-10, {{10, 0}}},
      {"a shallow secant keeps both points",
       circle,
       AcGeCircArc2d(AcGePoint2d(depth, 0), 10),
       1e-10,
       {{depth / 2, halfChord}, {depth / 2, -halfChord}}},
      {"concentric", circle, AcGeCircArc2d(o, 5), 1e-10, {}},
      {"the same circle", circle, circle, 1e-10, {}},
      {"across angle 0",
       AcGeCircArc2d(o, 10, 5 * kPi / 3, kPi / 3),
       AcGeCircArc2d(AcGePoint2d(16, 0), 10),
       1e-10,
       {{8, -6}, {8, 6}}},
      {"clockwise across angle 0: still counter-clockwise from its start",
       AcGeCircArc2d(AcGePoint2d(5, 5 * std::sqrt(3.0)), AcGePoint2d(10, 0),
                     AcGePoint2d(5, -5 * std::sqrt(3.0))),
       AcGeCircArc2d(AcGePoint2d(16, 0), 10),
       1e-10,
       {{8, -6}, {8, 6}}},
      {"over a half turn, one crossing in range",
       AcGeCircArc2d(o, 10, kPi / 2, 2 * kPi),
       AcGeCircArc2d(AcGePoint2d(16, 0), 10),
       1e-10,
       {{8, -6}}},
      {"the other arc's range holds both",
       circle,
       AcGeCircArc2d(AcGePoint2d(16, 0), 10, kPi / 2, 3 * kPi / 2),
       1e-10,
       {{8, 6}, {8, -6}}},
      {"the other arc's range holds neither",
       circle,
       AcGeCircArc2d(AcGePoint2d(16, 0), 10, -kPi / 2, kPi / 2),
       1e-10,
       {}},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    AcGeMatrix2d move;
    move.setToTranslation(shift());
    // Both arcs get the same move, so their relative position stays that of the table.
    c.a.transformBy(move);
    c.b.transformBy(move);
    int count = -1;
    AcGePoint2d p1, p2;
    EXPECT_EQ(c.a.intersectWith(c.b, count, p1, p2, tolerance(c.equalPoint)), !c.expected.empty());
    expectHits(count, p1, p2, c.expected);
  }
}

// Runs each TEST_P above twice, unshifted and moved by kFar; the plain TEST cases run once.
INSTANTIATE_TEST_SUITE_P(Placement, CircArc2d, testing::Values(AcGeVector2d(0, 0), kFar), placementName);

// Mirroring in the y axis takes the centre (1, 0.75) to (-1, 0.75) and the end (2, 0) to (-2, 0).
// Start and end keep their roles, so the sense has to turn to clockwise; otherwise the middle
// would land on the major arc instead of at (-1, -0.5).
TEST(CircArc2d, TransformKeepsTheArcAndAMirroringTurnsItsSense) {
  AcGeCircArc2d arc(AcGePoint2d(0, 0), AcGePoint2d(2, 0), 0.5, false);
  AcGeMatrix2d mirror;
  mirror.setToMirroring(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(0, 1)));
  arc.transformBy(mirror);
  EXPECT_TRUE(arc.isClockWise());
  EXPECT_POINT_NEAR(arc.center(), AcGePoint2d(-1, 0.75), 1e-15);
  EXPECT_POINT_NEAR(arc.startPoint(), AcGePoint2d(0, 0), 0.0);
  EXPECT_POINT_NEAR(arc.endPoint(), AcGePoint2d(-2, 0), 1e-15);
  EXPECT_POINT_NEAR(arc.evalPoint((arc.startAng() + arc.endAng()) / 2), AcGePoint2d(-1, -0.5), 1e-15);

  AcGeMatrix2d scale;
  scale.setToScaling(2.0);
  // Applied on top of the mirroring: the radius goes from 1.25 to 2.5 and the end from (-2, 0) to
  // (-4, 0).
  arc.transformBy(scale);
  EXPECT_NEAR(arc.radius(), 2.5, 1e-15);
  EXPECT_POINT_NEAR(arc.endPoint(), AcGePoint2d(-4, 0), 1e-15);
}

TEST(CircArc2d, DistanceToOtherCurves) {
  const AcGeCircArc2d upperHalf(AcGePoint2d(0, 0), 10, 0, kPi);
  EXPECT_NEAR(upperHalf.distanceTo(AcGeLineSeg2d(AcGePoint2d(-5, 13), AcGePoint2d(5, 13))), 3.0, 1e-12);
  // The ends decide here: from (-5, -3) to (-10, 0) is sqrt(25 + 9), about 5.83, while the missing
  // lower half of the circle would be only about 4.17 away.
  EXPECT_NEAR(upperHalf.distanceTo(AcGeLineSeg2d(AcGePoint2d(-5, -3), AcGePoint2d(5, -3))),
              std::sqrt(25.0 + 9.0), 1e-12);
  // The lowest point of the other circle is at y = 20 and the top of this arc at y = 10.
  EXPECT_NEAR(upperHalf.distanceTo(AcGeCircArc2d(AcGePoint2d(0, 25), 5)), 10.0, 1e-12);
  EXPECT_EQ(upperHalf.distanceTo(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(0, 20))), 0.0);
}

}  // namespace
