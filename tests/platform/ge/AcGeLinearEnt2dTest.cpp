/*
 * Checks segments, rays and unbounded lines in 2D through their common base: where two of them
 * meet, how far points and curves lie from them, how parameters count, and how directions compare.
 * Tables describe each entity as a Linear with plain coordinates, and the fixture's make() turns
 * it into a placed object. Two tolerances steer the results: equalPoint is the reach within which
 * ends still count, and equalVector decides when directions are parallel. The TEST_P cases run at
 * both placements, the plain TEST cases on unshifted coordinates.
 */
#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeMatrix2d.h>
#include <quoin/platform/ge/AcGeRay2d.h>

#include "GeCurveTestSupport.h"

#include <memory>
#include <optional>
#include <vector>

using namespace curvetest;

namespace {

/// A linear entity of a test case, given by two points: for a ray and a line the second point
/// gives the direction.
struct Linear {
  enum Kind { kSeg, kRay, kLine } kind;
  double x1, y1, x2, y2;
};

class LinearEnt2d : public Placed {
 protected:
  // Shifts both points before building, so a direction taken from their difference is the same at
  // each placement up to rounding. The caller owns the result.
  std::unique_ptr<AcGeLinearEnt2d> make(const Linear& l) const {
    const AcGePoint2d p = at(l.x1, l.y1);
    const AcGePoint2d q = at(l.x2, l.y2);
    switch (l.kind) {
      case Linear::kSeg:
        return std::make_unique<AcGeLineSeg2d>(p, q);
      case Linear::kRay:
        return std::make_unique<AcGeRay2d>(p, q);
      default:
        return std::make_unique<AcGeLine2d>(p, q);
    }
  }
};

// One pair of entities with its tolerance and the single point they share; an empty expected means
// that intersectWith must return false.
struct Meeting {
  const char* name;
  Linear a, b;
  double equalPoint, equalVector;
  std::optional<AcGePoint2d> expected;  // unshifted
};

constexpr double kDefault = 1e-10;
// A depth that every placement of the tests holds exactly.
const double kShallow = std::ldexp(1.0, -20);

// A meeting normally gives the crossing of the two carriers, even if an entity stops up to
// equalPoint short of it: the T ending at y = 0.5 still meets at (5, 0). Carriers that cross far
// outside need another answer. The segment from (9.5, 0.05) to (20, 0.06) rises 0.01 over 10.5, so
// its carrier reaches y = 0 only near x = -43, and the end within reach is returned instead. That
// slope, about 0.00095, counts as parallel under an equalVector of 0.01, while a pair that truly
// crosses at a slope of 0.0002 still meets under 0.001.
const std::vector<Meeting> kMeetings = {
    {"cross",
     {Linear::kSeg, 0, 0, 10, 0},
     {Linear::kSeg, 5, -5, 5, 5},
     kDefault,
     kDefault,
     AcGePoint2d(5, 0)},
    {"corner meets at the shared end",
     {Linear::kSeg, 0, 0, 10, 0},
     {Linear::kSeg, 10, 0, 10, 5},
     kDefault,
     kDefault,
     AcGePoint2d(10, 0)},
    {"T stopping 0.5 short meets under 1.0 at the carriers' crossing",
     {Linear::kSeg, 0, 0, 10, 0},
     {Linear::kSeg, 5, 0.5, 5, 5},
     1.0,
     kDefault,
     AcGePoint2d(5, 0)},
    {"T stopping 0.5 short misses under 0.4",
     {Linear::kSeg, 0, 0, 10, 0},
     {Linear::kSeg, 5, 0.5, 5, 5},
     0.4,
     kDefault,
     std::nullopt},
    {"beyond the end misses",
     {Linear::kSeg, 0, 0, 10, 0},
     {Linear::kSeg, 12, -5, 12, 5},
     kDefault,
     kDefault,
     std::nullopt},
    {"parallel never meets, whatever the reach",
     {Linear::kSeg, 0, 0, 10, 0},
     {Linear::kSeg, 0, 1, 10, 1},
     2.0,
     kDefault,
     std::nullopt},
    {"collinear overlap gives nothing",
     {Linear::kSeg, 0, 0, 10, 0},
     {Linear::kSeg, 5, 0, 15, 0},
     1.0,
     kDefault,
     std::nullopt},
    {"collinear end to end gives nothing",
     {Linear::kSeg, 0, 0, 10, 0},
     {Linear::kSeg, 10, 0, 20, 0},
     1.0,
     kDefault,
     std::nullopt},
    {"collinear up to the rounding of the coordinates gives nothing",
     {Linear::kSeg, 0, 0, 10, 10.0 / 3},
     {Linear::kSeg, 4, 4.0 / 3, 13, 13.0 / 3},
     kDefault,
     kDefault,
     std::nullopt},
    {"zero length meets nothing",
     {Linear::kSeg, 5, 0, 5, 0},
     {Linear::kSeg, 0, 0, 10, 0},
     1.0,
     kDefault,
     std::nullopt},
    {"nearly parallel, carriers crossing far outside: the end lying within reach",
     {Linear::kSeg, 0, 0, 10, 0},
     {Linear::kSeg, 9.5, 0.05, 20, 0.06},
     1.0,
     kDefault,
     AcGePoint2d(9.5, 0.05)},
    {"the same pair is parallel under a loose equalVector",
     {Linear::kSeg, 0, 0, 10, 0},
     {Linear::kSeg, 9.5, 0.05, 20, 0.06},
     1.0,
     0.01,
     std::nullopt},
    {"a true crossing at a small angle holds under a loose equalVector",
     {Linear::kSeg, 0, 0, 100, 0},
     {Linear::kSeg, 0, -0.01, 100, 0.01},
     0.1,
     0.001,
     AcGePoint2d(50, 0)},
    {"a shallow true crossing at the default tolerance",
     {Linear::kSeg, 0, 0, 10, 0},
     {Linear::kSeg, 0, -kShallow, 10, kShallow},
     kDefault,
     kDefault,
     AcGePoint2d(5, 0)},
    {"ray ahead",
     {Linear::kRay, 0, 0, 1, 0},
     {Linear::kSeg, 5, -1, 5, 1},
     kDefault,
     kDefault,
     AcGePoint2d(5, 0)},
    {"ray pointing away",
     {Linear::kRay, 0, 0, -1, 0},
     {Linear::kSeg, 5, -1, 5, 1},
     kDefault,
     kDefault,
     std::nullopt},
    {"ray starting 0.5 past the crossing meets under 1.0",
     {Linear::kRay, 5.5, 0, 6.5, 0},
     {Linear::kSeg, 5, -1, 5, 1},
     1.0,
     kDefault,
     AcGePoint2d(5, 0)},
    {"line and segment",
     {Linear::kLine, 0, 0, 1, 0},
     {Linear::kSeg, 5, -1, 5, 1},
     kDefault,
     kDefault,
     AcGePoint2d(5, 0)},
    {"two lines",
     {Linear::kLine, 0, 0, 1, 1},
     {Linear::kLine, 0, 2, 1, 1},
     kDefault,
     kDefault,
     AcGePoint2d(1, 1)},
    {"parallel lines", {Linear::kLine, 0, 0, 1, 1}, {Linear::kLine, 0, 2, 1, 3}, 1.0, kDefault, std::nullopt},
    {"segment ending short of a line",
     {Linear::kSeg, 5, -5, 5, -1},
     {Linear::kLine, 0, 0, 1, 0},
     kDefault,
     kDefault,
     std::nullopt},
};

TEST_P(LinearEnt2d, IntersectWithFollowsTheBoundsAndTheTolerance) {
  for (const Meeting& c : kMeetings) {
    SCOPED_TRACE(c.name);
    const auto a = make(c.a);
    const auto b = make(c.b);
    const AcGeTol tol = tolerance(c.equalPoint, c.equalVector);
    // Both orders must agree, on the answer and on the point.
    for (const bool swapped : {false, true}) {
      // Preset to a marker so that the else branch can tell whether a failed call wrote to it.
      AcGePoint2d point(-1, -1);
      const bool met = swapped ? b->intersectWith(*a, point, tol) : a->intersectWith(*b, point, tol);
      // Must stay an ASSERT: if a meeting is reported where none is expected, going on would
      // dereference an empty optional.
      ASSERT_EQ(met, c.expected.has_value()) << (swapped ? "swapped" : "as given");
      if (met) {
        EXPECT_POINT_NEAR(point, *c.expected + shift(), near());
      } else {
        EXPECT_EQ(point.x, -1.0) << "the point is written only on success";
      }
    }
  }
}

// A shared end is returned with its exact coordinates. Solving for the crossing of the carriers
// would bring in rounding, and comparisons without tolerance would then fail.
TEST_P(LinearEnt2d, MeetingAtAnEndGivesThatEndExactly) {
  const AcGeLineSeg2d a(at(0, 0), at(7, 3));
  const AcGeLineSeg2d b(at(7, 3), at(2, 11));
  AcGePoint2d point;
  ASSERT_TRUE(a.intersectWith(b, point));
  EXPECT_EQ(point.x, a.endPoint().x);
  EXPECT_EQ(point.y, a.endPoint().y);
}

// A segment's parameter is a fraction of its length, a ray's or line's a length: 4 along a segment
// of 10 is 0.4, but (3, -4) against the direction (0, 2) gives -4, not -2. Parameters are not
// clamped, so the point past the end gives 1.3 although its closest point is the end itself.
TEST_P(LinearEnt2d, MeasuresToTheBoundedEntity) {
  struct Case {
    const char* name;
    Linear entity;
    double px, py;
    double distance;
    AcGePoint2d closest;
    double param;
  };
  const std::vector<Case> cases = {
      {"segment interior", {Linear::kSeg, 0, 0, 10, 0}, 4, 3, 3, {4, 0}, 0.4},
      {"segment beyond its end", {Linear::kSeg, 0, 0, 10, 0}, 13, 4, 5, {10, 0}, 1.3},
      {"segment before its start", {Linear::kSeg, 0, 0, 10, 0}, -3, -4, 5, {0, 0}, -0.3},
      {"ray behind its start", {Linear::kRay, 0, 0, 0, 2}, 3, -4, 5, {0, 0}, -4},
      {"line, both ways", {Linear::kLine, 0, 0, 0, 2}, 3, -4, 3, {0, -4}, -4},
      {"zero-length segment acts as a point", {Linear::kSeg, 1, 1, 1, 1}, 4, 5, 5, {1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto entity = make(c.entity);
    const AcGePoint2d p = at(c.px, c.py);
    EXPECT_NEAR(entity->distanceTo(p), c.distance, 1e-9);
    EXPECT_POINT_NEAR(entity->closestPointTo(p), c.closest + shift(), near());
    EXPECT_NEAR(entity->paramOf(p), c.param, 1e-9);
    // The two tolerances bracket the true distance by one percent, which shows that isOn measures
    // to the bounded entity. The table needs distances above zero for this.
    EXPECT_FALSE(entity->isOn(p, tolerance(c.distance * 0.99)));
    EXPECT_TRUE(entity->isOn(p, tolerance(c.distance * 1.01)));
  }
}

TEST_P(LinearEnt2d, OnTestsAllowTheRoundingOfTheCoordinates) {
  // A point on the segment as far as its coordinates can tell, not within 1e-10 in exact terms.
  const AcGeLineSeg2d seg(at(0, 0), at(3, 7));
  // One third has no exact binary form, so the point evaluated there is rounded and may lie
  // slightly off the segment.
  const AcGePoint2d third = seg.evalPoint(1.0 / 3.0);
  EXPECT_TRUE(seg.isOn(third));
  double param = -1;
  EXPECT_TRUE(seg.isOn(seg.endPoint(), param));
  // At the end the parameter must be exactly 1, not merely close to it.
  EXPECT_EQ(param, 1.0);
  EXPECT_FALSE(seg.isOn(at(3, 7.001)));
}

INSTANTIATE_TEST_SUITE_P(Placement, LinearEnt2d, testing::Values(AcGeVector2d(0, 0), kFar), placementName);

TEST(LinearEnt2d, ParallelPerpendicularAndCollinearCompareDirectionsAndCarriers) {
  const AcGeLineSeg2d base(AcGePoint2d(0, 0), AcGePoint2d(100, 0));
  const AcGeTol loose = tolerance(1.0, 1e-4);
  // Rises 0.005 over a length of 100 and runs from right to left. The sine 5e-5 is below the 1e-4
  // of the loose tolerance but too large for the default one, and the opposite sense does not
  // matter.
  const AcGeLineSeg2d tilted(AcGePoint2d(200, 0.5), AcGePoint2d(100, 0.5 + 0.005));  // sine 5e-5
  EXPECT_TRUE(base.isParallelTo(tilted, loose));
  EXPECT_TRUE(base.isColinearTo(tilted, loose)) << "the carriers lie within 1.0, opposite senses";
  // Parallel but 2 away, beyond the reach of 1.0, so the carriers are not taken as one.
  EXPECT_FALSE(base.isColinearTo(AcGeLineSeg2d(AcGePoint2d(0, 2), AcGePoint2d(5, 2)), loose));
  EXPECT_FALSE(base.isParallelTo(tilted));
  const AcGeLine2d upright(AcGePoint2d(3, 3), AcGeVector2d(0, -2));
  EXPECT_TRUE(base.isPerpendicularTo(upright));
  EXPECT_FALSE(base.isPerpendicularTo(tilted, loose));
  // A zero-length segment has no direction and answers false to each of these questions, even when
  // compared with itself.
  const AcGeLineSeg2d point(AcGePoint2d(1, 1), AcGePoint2d(1, 1));
  EXPECT_FALSE(point.isParallelTo(base, loose));
  EXPECT_FALSE(point.isPerpendicularTo(base, loose));
  EXPECT_FALSE(point.isColinearTo(point, loose));
}

TEST(LinearEnt2d, EndsAndParametersOfEachKind) {
  const AcGeRay2d ray(AcGePoint2d(1, 1), AcGeVector2d(0, 4));
  // Preset so the checks can follow it: hasStartPoint overwrites it with (1, 1), and hasEndPoint,
  // returning false, must leave that value in place.
  AcGePoint2d end(9, 9);
  EXPECT_TRUE(ray.hasStartPoint(end));
  EXPECT_FALSE(ray.hasEndPoint(end));
  EXPECT_POINT_NEAR(end, AcGePoint2d(1, 1), 0.0);
  // A ray's parameter is a length.
  EXPECT_POINT_NEAR(ray.evalPoint(2.5), AcGePoint2d(1, 3.5), 1e-15);
  EXPECT_POINT_NEAR(ray.direction(), AcGeVector2d(0, 1), 0.0);
  const AcGeLine2d line;
  EXPECT_FALSE(line.hasStartPoint(end));
  // The vector form ends at start plus vector, and the vector's length counts, unlike for a ray,
  // where (0, 4) gives only the direction.
  const AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGeVector2d(4, 2));
  EXPECT_POINT_NEAR(seg.endPoint(), AcGePoint2d(4, 2), 0.0);
  EXPECT_POINT_NEAR(seg.midPoint(), AcGePoint2d(2, 1), 0.0);
  EXPECT_DOUBLE_EQ(seg.length(), std::sqrt(20.0));
  EXPECT_TRUE(seg.isKindOf(AcGe::kLinearEnt2d));
  EXPECT_TRUE(seg.isKindOf(AcGe::kCurve2d));
  EXPECT_FALSE(seg.isKindOf(AcGe::kRay2d));
}

TEST(LinearEnt2d, TransformAndMirroringInALine) {
  AcGeLineSeg2d seg(AcGePoint2d(1, 0), AcGePoint2d(3, 0));
  AcGeMatrix2d turn;
  // A quarter turn about the segment's own start leaves that point fixed and swings (3, 0) to (1,
  // 2).
  turn.setToRotation(std::numbers::pi / 2, AcGePoint2d(1, 0));
  seg.transformBy(turn);
  EXPECT_POINT_NEAR(seg.startPoint(), AcGePoint2d(1, 0), 1e-15);
  EXPECT_POINT_NEAR(seg.endPoint(), AcGePoint2d(1, 2), 1e-15);

  AcGeMatrix2d mirror;
  // Mirroring in the line y = x swaps the coordinates, so (1, 2) becomes (2, 1), and the ray from
  // (0, 1) along x becomes one from (1, 0) along y.
  mirror.setToMirroring(AcGeLine2d(AcGePoint2d(0, 0), AcGePoint2d(1, 1)));
  EXPECT_POINT_NEAR(mirror * AcGePoint2d(1, 2), AcGePoint2d(2, 1), 1e-15);
  AcGeRay2d ray(AcGePoint2d(0, 1), AcGeVector2d(1, 0));
  ray.transformBy(mirror);
  EXPECT_POINT_NEAR(ray.pointOnLine(), AcGePoint2d(1, 0), 1e-15);
  EXPECT_POINT_NEAR(ray.direction(), AcGeVector2d(0, 1), 1e-15);
}

TEST(LinearEnt2d, DistanceBetweenCurves) {
  const AcGeLineSeg2d a(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  EXPECT_DOUBLE_EQ(a.distanceTo(AcGeLineSeg2d(AcGePoint2d(2, 3), AcGePoint2d(8, 3))), 3.0);
  // The nearest pair is end to start, (10, 0) to (13, 4): legs 3 and 4, distance 5.
  EXPECT_DOUBLE_EQ(a.distanceTo(AcGeLineSeg2d(AcGePoint2d(13, 4), AcGePoint2d(20, 9))), 5.0);
  // Crossing segments must give exactly zero, hence no rounding allowance here.
  EXPECT_EQ(a.distanceTo(AcGeLineSeg2d(AcGePoint2d(5, -1), AcGePoint2d(5, 1))), 0.0);
  EXPECT_DOUBLE_EQ(a.distanceTo(AcGeLine2d(AcGePoint2d(0, -2), AcGeVector2d(1, 0))), 2.0);
}

}  // namespace
