/*
 * Checks a circular arc in space, which is described by a centre, a normal, a reference vector for
 * angle 0 and a range of angles. There is no clockwise flag in these tests: the arc runs
 * counter-clockwise about its normal, so reversing or mirroring an arc shows as a flipped normal.
 * The parameterised tests send their points through moved() to run at both placements, while
 * directions such as normals and reference vectors are passed unmoved. Meetings with lines, planes
 * and other arcs are judged by the count and the order of up to two points.
 */
#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGeCircArc3d.h>
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePlane.h>

#include "GeCurveTestSupport.h"

#include <numbers>
#include <vector>

using namespace curvetest;

namespace {

constexpr double kPi = std::numbers::pi;
const AcGeVector3d kUp(0, 0, 1);

class CircArc3d : public Placed {
 protected:
  // Places a table point. It is for positions only: a direction put through it would pick up the
  // shift and change its angle.
  AcGePoint3d moved(const AcGePoint3d& p) const { return at(p.x, p.y, p.z); }
  // Moves the expected points itself, so callers pass them as written in the tables.
  void expectHits(int count, const AcGePoint3d& p1, const AcGePoint3d& p2,
                  const std::vector<AcGePoint3d>& expected) const {
    // Guards the indexing below, since a count larger than the expected list would read past its
    // end.
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    if (count > 0) {
      EXPECT_POINT3_NEAR(p1, moved(expected[0]), near());
    }
    if (count > 1) {
      EXPECT_POINT3_NEAR(p2, moved(expected[1]), near());
    }
  }
};

// Built or set by angles a and a + 2pi, the arc is the whole circle for any start.
TEST(CircArc3d, AWholeTurnByAnglesIsTheWholeCircleFromAnyStart) {
  for (int k = -700; k <= 700; ++k) {
    const double start = k * 0.0123;
    SCOPED_TRACE(start);
    // The normal (0, 1, 1) is tilted and not of unit length, so the whole-turn rule is tried
    // outside the xy plane too.
    const AcGeCircArc3d built(AcGePoint3d(3, 4, 5), AcGeVector3d(0, 1, 1), AcGeVector3d(1, 0, 0), 5, start,
                              start + 2 * kPi);
    EXPECT_NEAR(built.endAng() - built.startAng(), 2 * kPi, 1e-12);
    AcGeCircArc3d set;
    set.setAngles(start, start + 2 * kPi);
    EXPECT_NEAR(set.endAng() - set.startAng(), 2 * kPi, 1e-12);
  }
}

TEST(CircArc3d, TheDefaultIsTheUnitCircleAboutZ) {
  const AcGeCircArc3d arc;
  EXPECT_POINT3_NEAR(arc.center(), AcGePoint3d(0, 0, 0), 0.0);
  EXPECT_POINT3_NEAR(arc.normal(), kUp, 0.0);
  EXPECT_POINT3_NEAR(arc.refVec(), AcGeVector3d(1, 0, 0), 0.0);
  EXPECT_EQ(arc.radius(), 1.0);
  EXPECT_EQ(arc.endAng() - arc.startAng(), 2 * kPi);
  // The point lies at angle 3pi/2, in the last quarter of the turn, so it is on the arc only if
  // the range is the full circle.
  EXPECT_TRUE(arc.isOn(AcGePoint3d(0, -1, 0)));
  // A circle set up from its centre and radius alone.
  AcGeCircArc3d circle;
  // Changing centre and radius must leave the full range and the reference vector alone: the start
  // is then (5 + 3, 5, 2) and (2, 5, 2) lies opposite.
  circle.setCenter(AcGePoint3d(5, 5, 2)).setRadius(3);
  EXPECT_TRUE(circle.isOn(AcGePoint3d(2, 5, 2)));
  EXPECT_POINT3_NEAR(circle.startPoint(), AcGePoint3d(8, 5, 2), 1e-15);
}

// Three points leave two possible normals, and their order picks one. From (1, 0, 0) over (0, 1,
// 0) to (-1, 0, 0) is counter-clockwise about +z; the reversed order covers the same points about
// -z.
TEST_P(CircArc3d, ThreePointsGiveTheArcThroughThemInTheirOrder) {
  const AcGeCircArc3d upper(moved({1, 0, 0}), moved({0, 1, 0}), moved({-1, 0, 0}));
  EXPECT_POINT3_NEAR(upper.center(), moved({0, 0, 0}), near());
  EXPECT_POINT3_NEAR(upper.normal(), kUp, 1e-6);
  EXPECT_NEAR(upper.radius(), 1.0, 1e-6);
  EXPECT_NEAR(upper.endAng() - upper.startAng(), kPi, 1e-6);
  // The end coordinates must come back exactly as given, whereas centre, radius and normal are
  // computed from shifted coordinates and get a tolerance.
  EXPECT_EQ(upper.startPoint().x, moved({1, 0, 0}).x);
  EXPECT_EQ(upper.endPoint().x, moved({-1, 0, 0}).x);
  EXPECT_TRUE(upper.isOn(moved({0, 1, 0})));
  // This point is on the circle but on the half that the arc leaves out.
  EXPECT_FALSE(upper.isOn(moved({0, -1, 0})));

  const AcGeCircArc3d reversed(moved({-1, 0, 0}), moved({0, 1, 0}), moved({1, 0, 0}));
  EXPECT_POINT3_NEAR(reversed.normal(), -kUp, 1e-6);
  EXPECT_TRUE(reversed.isOn(moved({0, 1, 0})));

  // A major arc in a sloping plane: three quarters of a turn.
  const double s = std::sqrt(0.5);
  // The points lie in the xz plane at angles 0, 225 and 90 degrees. Passing 225 on the way from 0
  // to 90 forces the long way round, 270 degrees through (0, 0, -5).
  const AcGeCircArc3d sloping(moved({5, 0, 0}), moved({-5 * s, 0, -5 * s}), moved({0, 0, 5}));
  EXPECT_NEAR(sloping.endAng() - sloping.startAng(), 1.5 * kPi, 1e-6);
  // Only the axis of the normal is fixed here; its sign is left open by the absolute value.
  EXPECT_NEAR(std::abs(sloping.normal().y), 1.0, 1e-6);
  EXPECT_TRUE(sloping.isOn(moved({0, 0, -5})));

  // Points on one line have no circle through them, which is reported as a radius of exactly 0.
  const AcGeCircArc3d collinear(moved({0, 0, 0}), moved({1, 1, 1}), moved({2, 2, 2}));
  EXPECT_EQ(collinear.radius(), 0.0);
}

TEST(CircArc3d, AnArcRunsCounterClockwiseAboutItsNormal) {
  // The two arcs differ only in their normal: a quarter turn from +x ends at +y about +z, and at
  // -y about -z.
  const AcGeCircArc3d up(AcGePoint3d(0, 0, 0), kUp, AcGeVector3d(1, 0, 0), 1, 0, kPi / 2);
  EXPECT_POINT3_NEAR(up.evalPoint(kPi / 4), AcGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 0), 1e-15);
  const AcGeCircArc3d down(AcGePoint3d(0, 0, 0), -kUp, AcGeVector3d(1, 0, 0), 1, 0, kPi / 2);
  EXPECT_POINT3_NEAR(down.endPoint(), AcGePoint3d(0, -1, 0), 1e-15);
  // A reference vector out of the plane is laid into it.
  const AcGeCircArc3d tilted(AcGePoint3d(0, 0, 0), kUp, AcGeVector3d(2, 0, 7), 1, 0, kPi);
  // Dropping the part of (2, 0, 7) along the normal leaves (2, 0, 0), which is then brought to
  // unit length.
  EXPECT_POINT3_NEAR(tilted.refVec(), AcGeVector3d(1, 0, 0), 1e-15);
  // Without a reference vector the arc has to choose one. The test asks only that it is of unit
  // length and at right angles to the normal, not which direction it takes.
  const AcGeCircArc3d aroundMinusZ(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -2), 1);
  EXPECT_NEAR(aroundMinusZ.refVec().dotProduct(aroundMinusZ.normal()), 0.0, 1e-15);
  EXPECT_NEAR(aroundMinusZ.refVec().length(), 1.0, 1e-15);
}

// Height over the plane and distance within it combine: (2, 0, 3) is 1 outside the circle and 3
// above it, hence sqrt(10). Where several points are equally near, the start is returned, as from
// the axis, or from (-1, -1, 0), which is sqrt(5) from both ends of the quarter.
TEST_P(CircArc3d, MeasuresToTheBoundedArc) {
  const AcGeCircArc3d circle(moved({0, 0, 0}), kUp, 1);
  EXPECT_NEAR(circle.distanceTo(moved({2, 0, 3})), std::sqrt(10.0), 1e-9);
  EXPECT_POINT3_NEAR(circle.closestPointTo(moved({2, 0, 3})), moved({1, 0, 0}), near());
  EXPECT_POINT3_NEAR(circle.closestPointTo(moved({0, 0, 5})), circle.startPoint(), 0.0) << "from the axis";
  const AcGeCircArc3d quarter(moved({0, 0, 0}), kUp, AcGeVector3d(1, 0, 0), 1, 0, kPi / 2);
  EXPECT_NEAR(quarter.distanceTo(moved({-1, -1, 0})), std::sqrt(5.0), 1e-9);
  EXPECT_POINT3_NEAR(quarter.closestPointTo(moved({-1, -1, 0})), quarter.startPoint(), 0.0);
  // In the gap the parameter counts from the nearer end, here the start, so it is negative.
  EXPECT_NEAR(quarter.paramOf(moved({1, -1, 0})), -kPi / 4, 1e-9);
}

// A segment parallel to the plane at height 0.05 meets under a reach of 0.1, and the points
// reported lie on the circle at z = 0, not halfway. Crossing the plane at (5, 0, 0) gives nothing:
// the arc is a curve and not a disc, and it is 5 away from there.
TEST_P(CircArc3d, MeetingALinearEntity) {
  struct Case {
    const char* name;
    AcGePoint3d from, to;
    bool line;
    double equalPoint;
    std::vector<AcGePoint3d> expected;  // along the linear entity
  };
  const std::vector<Case> cases = {
      {"a line through the centre", {0, 0, 0}, {1, 0, 0}, true, 1e-10, {{-10, 0, 0}, {10, 0, 0}}},
      {"the other way", {0, 0, 0}, {-1, 0, 0}, true, 1e-10, {{10, 0, 0}, {-10, 0, 0}}},
      {"in the plane within reach", {-20, 6, 0.05}, {20, 6, 0.05}, false, 0.1, {{-8, 6, 0}, {8, 6, 0}}},
      {"parallel beyond reach", {-20, 6, 0.5}, {20, 6, 0.5}, false, 0.1, {}},
      {"crossing the plane on the circle", {10, 0, -5}, {10, 0, 5}, false, 1e-10, {{10, 0, 0}}},
      {"crossing the plane inside the circle", {5, 0, -5}, {5, 0, 5}, false, 1e-10, {}},
      {"stopping 0.5 below the circle meets under 1.0", {10, 0, -5}, {10, 0, -0.5}, false, 1.0, {{10, 0, 0}}},
      {"sloping through the circle", {5, 8, -1}, {7, 8, 1}, false, 1e-10, {{6, 8, 0}}},
  };
  const AcGeCircArc3d circle(moved({0, 0, 0}), kUp, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int count = -1;
    AcGePoint3d p1, p2;
    const AcGeTol tol = tolerance(c.equalPoint);
    // For a line the second triple is a direction, so it is left unmoved; for a segment it is the
    // end point and must be moved like the first.
    if (c.line) {
      circle.intersectWith(AcGeLine3d(moved(c.from), c.to.asVector()), count, p1, p2, tol);
    } else {
      circle.intersectWith(AcGeLineSeg3d(moved(c.from), moved(c.to)), count, p1, p2, tol);
    }
    expectHits(count, p1, p2, c.expected);
  }
}

// The points come in the order in which the circle reaches them from its start. The plane x = 6
// cuts at (6, 8) and (6, -8): from angle 0 the first is (6, 8), from pi it is (6, -8), and the
// upper half holds only (6, 8).
TEST_P(CircArc3d, MeetingAPlane) {
  const AcGeCircArc3d circle(moved({0, 0, 0}), kUp, 10);
  const AcGeCircArc3d fromHalfTurn(moved({0, 0, 0}), kUp, AcGeVector3d(1, 0, 0), 10, kPi, 3 * kPi);
  const AcGeCircArc3d upperHalf(moved({0, 0, 0}), kUp, AcGeVector3d(1, 0, 0), 10, 0, kPi);
  const AcGePlane upright(moved({6, 0, 0}), AcGeVector3d(1, 0, 0));
  int count = -1;
  AcGePoint3d p1, p2;
  EXPECT_TRUE(circle.intersectWith(upright, count, p1, p2));
  expectHits(count, p1, p2, {{6, 8, 0}, {6, -8, 0}});
  fromHalfTurn.intersectWith(upright, count, p1, p2);
  expectHits(count, p1, p2, {{6, -8, 0}, {6, 8, 0}});
  upperHalf.intersectWith(upright, count, p1, p2);
  expectHits(count, p1, p2, {{6, 8, 0}});
  // Touching at x = 10 must give a single point, not the same point twice.
  const AcGePlane tangent(moved({10, 0, 0}), AcGeVector3d(1, 0, 0));
  circle.intersectWith(tangent, count, p1, p2);
  expectHits(count, p1, p2, {{10, 0, 0}});
  // A circle lying in the plane shares infinitely many points with it, so nothing is reported,
  // however large the reach.
  EXPECT_FALSE(circle.intersectWith(AcGePlane(moved({0, 0, 0}), kUp), count, p1, p2, tolerance(1.0)));
  EXPECT_EQ(count, 0) << "lying in the plane";
  EXPECT_FALSE(circle.intersectWith(AcGePlane(moved({0, 0, 1}), kUp), count, p1, p2));
}

TEST_P(CircArc3d, MeetingAnotherArc) {
  const AcGeCircArc3d a(moved({0, 0, 0}), kUp, 10);
  int count = -1;
  AcGePoint3d p1, p2;
  a.intersectWith(AcGeCircArc3d(moved({16, 0, 0}), kUp, 10), count, p1, p2);
  expectHits(count, p1, p2, {{8, 6, 0}, {8, -6, 0}});
  // The order follows this arc's normal, whatever the sense of the other.
  a.intersectWith(AcGeCircArc3d(moved({16, 0, 0}), -kUp, 10), count, p1, p2);
  expectHits(count, p1, p2, {{8, 6, 0}, {8, -6, 0}});
  // An upright circle through a point of this one.
  a.intersectWith(AcGeCircArc3d(moved({6, 0, 0}), AcGeVector3d(0, 1, 0), 4), count, p1, p2);
  expectHits(count, p1, p2, {{10, 0, 0}});
  // Parallel planes 1 apart, so the two circles have no point in common although they cross when
  // seen from above.
  EXPECT_FALSE(a.intersectWith(AcGeCircArc3d(moved({16, 0, 1}), kUp, 10), count, p1, p2));
  EXPECT_FALSE(a.intersectWith(AcGeCircArc3d(moved({0, 0, 0}), kUp, 5), count, p1, p2)) << "concentric";
}

INSTANTIATE_TEST_SUITE_P(Placement, CircArc3d, testing::Values(AcGeVector2d(0, 0), kFar), placementName);

// Mirroring in the plane x = 0 takes the start to (-2, 0, 0) and leaves the end at (0, 2, 0). Seen
// from above that run is clockwise, so the normal turns to -z; the parameters keep their meaning,
// and pi/4 is still the middle of the arc.
TEST(CircArc3d, AMirroredArcStaysCounterClockwiseAboutItsNewNormal) {
  AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), kUp, AcGeVector3d(1, 0, 0), 2, 0, kPi / 2);
  AcGeMatrix3d mirror;
  mirror.setToMirroring(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)));
  arc.transformBy(mirror);
  EXPECT_POINT3_NEAR(arc.normal(), -kUp, 1e-15);
  EXPECT_POINT3_NEAR(arc.startPoint(), AcGePoint3d(-2, 0, 0), 1e-15);
  EXPECT_POINT3_NEAR(arc.endPoint(), AcGePoint3d(0, 2, 0), 1e-15);
  EXPECT_POINT3_NEAR(arc.evalPoint(kPi / 4), AcGePoint3d(-std::sqrt(2.0), std::sqrt(2.0), 0), 1e-15);
  AcGeMatrix3d scale;
  scale.setToScaling(3.0);
  arc.transformBy(scale);
  EXPECT_NEAR(arc.radius(), 6.0, 1e-15);
}

}  // namespace
