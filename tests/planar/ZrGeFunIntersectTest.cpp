/*
 * Checks how two planar curves are intersected when either may be prolonged past its ends, with
 * expected points worked out by hand. The tables hold unplaced curves; the loops move them through
 * a placement and call the function, and ExpectPoints moves the expected points through the same
 * placement before comparing. Side codes say how a curve is prolonged: 1 beyond its start, 2
 * beyond its end, 3 both ways, 0 not at all. IntersectExtend adds to the output list, while
 * IntersectAll replaces its content and takes both curves as unbounded.
 */
#include <gtest/gtest.h>

#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeRay2d.h>
#include <quoin/platform/services/CZRMemoryManager.h>

#include "support/Placements.h"
#include "support/PointCompare.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace ZrGeFun;
using quoin::test::ExpectNear;
using quoin::test::kSiteTol;
using quoin::test::Placement;
using quoin::test::Placements;

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Angles count counter-clockwise from +X: radius 10 at -30 degrees about (0, 0) gives about (8.66,
// -5).
AcGePoint2d Polar(const AcGePoint2d& centre, double radius, double degrees) {
  return {centre.x + radius * std::cos(degrees * kDegree), centre.y + radius * std::sin(degrees * kDegree)};
}

/// An arc of a circle from one angle to another (degrees), counter-clockwise when `to` > `from`,
/// clockwise otherwise; built through three placed points so that it moves with the placement.
struct ArcSpec {
  AcGePoint2d centre;
  double radius, from, to;

  // The middle point, at the mean angle, decides which way round the arc goes: 60 to 300 passes
  // through 180 and gives the 240 degree arc, not the 120 degree one across 0. A span of 360 must
  // not be used, since the two ends would coincide and fix no circle.
  AcGeCircArc2d Make(const Placement& placement) const {
    return AcGeCircArc2d(placement(Polar(centre, radius, from)),
                         placement(Polar(centre, radius, (from + to) / 2)),
                         placement(Polar(centre, radius, to)));
  }
  // Swapping the angles leaves their mean as it was, so the same points are covered in the
  // opposite sense.
  ArcSpec Reversed() const { return {centre, radius, to, from}; }
};

struct SegSpec {
  AcGePoint2d start, end;

  AcGeLineSeg2d Make(const Placement& placement) const {
    return AcGeLineSeg2d(placement(start), placement(end));
  }
  SegSpec Reversed() const { return {end, start}; }
};

/// Side codes exchange their meaning when a curve is travelled backwards.
int ReversedSide(int side) {
  // Codes 0 and 3 treat both ends alike, so they pass through unchanged.
  return side == 1 ? 2 : side == 2 ? 1 : side;
}

// Compares a result with unplaced expected points. Order matters unless anyOrder is set, which has
// an effect only for a pair of points.
void ExpectPoints(const AcArray<AcGePoint2d>& actual, const std::vector<AcGePoint2d>& expected,
                  const Placement& placement, const std::string& name, bool anyOrder = false) {
  // A wrong count leaves this helper at once, so the loop below cannot index past the end of
  // `expected`.
  ASSERT_EQ(actual.length(), static_cast<int>(expected.size())) << name << ", " << placement.name;
  for (int i = 0; i < actual.length(); ++i) {
    // With anyOrder, a point that is not at its own expected place is compared with the other one:
    // for {kHigh, kLow} against {kLow, kHigh}, i = 0 takes j = 1 and i = 1 takes j = 0.
    const int j = anyOrder && actual.length() == 2 &&
                          actual[i].distanceTo(placement(expected[static_cast<std::size_t>(i)])) > 1e-6
                      ? 1 - i
                      : i;
    ExpectNear(actual[i], placement(expected[static_cast<std::size_t>(j)]), kSiteTol);
  }
}

// Circles about (0, 0) and (12, 0), both of radius 10, cross at (6, -8) and (6, 8).
const AcGePoint2d kLow(6, -8);
// Equal radii put the crossings halfway, at x = 6, and y = sqrt(100 - 36) = 8. Seen from (0, 0)
// they lie at about -53 and 53 degrees, seen from (12, 0) at about 127 and 233; the arcs below are
// chosen to hold or miss these angles.
const AcGePoint2d kHigh(6, 8);

}  // namespace

TEST(ZrGeFunIntersect, ProlongedSegments) {
  const SegSpec along{{0, 0}, {1, 0}};
  const SegSpec across{{2, -1}, {2, 1}};
  struct Case {
    const char* name;
    SegSpec a, b;
    int sideA, sideB;
    std::vector<AcGePoint2d> crossings;
  };
  // With code 2, `along` runs on from x = 1 towards +X and meets x = 2 at (2, 0); with code 1 it
  // runs towards -X and meets nothing. The segment from (2, 1) to (2, 3) reaches y = 0 only when
  // prolonged beyond its start. Parallel and overlapping pairs give no point even with both
  // prolonged.
  const Case cases[] = {
      {"apart", along, across, 0, 0, {}},
      {"prolonged beyond the end", along, across, 2, 0, {{2, 0}}},
      {"prolonged beyond the start runs away", along, across, 1, 0, {}},
      {"both ways", along, across, 3, 0, {{2, 0}}},
      {"other prolonged instead", along, SegSpec{{2, 1}, {2, 3}}, 2, 1, {{2, 0}}},
      {"other prolonged the wrong way", along, SegSpec{{2, 1}, {2, 3}}, 2, 2, {}},
      {"crossing as they are", SegSpec{{0, 0}, {4, 0}}, across, 0, 0, {{2, 0}}},
      {"parallel", along, SegSpec{{0, 1}, {1, 1}}, 3, 3, {}},
      {"overlapping", along, SegSpec{{0.5, 0}, {3, 0}}, 3, 3, {}},
  };
  for (const auto& placement : Placements()) {
    for (const Case& c : cases) {
      // Travelling both segments backwards and swapping the codes to match describes the same
      // geometry, so the same crossings are expected.
      for (const bool reversed : {false, true}) {
        const SegSpec a = reversed ? c.a.Reversed() : c.a;
        const SegSpec b = reversed ? c.b.Reversed() : c.b;
        const AcGeLineSeg2d segA = a.Make(placement);
        const AcGeLineSeg2d segB = b.Make(placement);
        AcArray<AcGePoint2d> out;
        // A marker that is not placed, put there to show that the call appends and leaves earlier
        // content alone.
        out.append(AcGePoint2d(-1, -1));
        IntersectExtend(&segA, &segB, reversed ? ReversedSide(c.sideA) : c.sideA,
                        reversed ? ReversedSide(c.sideB) : c.sideB, out);
        ASSERT_GE(out.length(), 1);
        EXPECT_EQ(out[0].x, -1) << "earlier points stay";
        // The marker has to go before the count is compared, as ExpectPoints expects the crossings
        // alone.
        out.removeAt(0);
        ExpectPoints(out, c.crossings, placement, std::string(c.name) + (reversed ? ", reversed" : ""));
      }
    }
  }
}

TEST(ZrGeFunIntersect, CarrierOfASegment) {
  const AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(4, 0));
  struct Case {
    int side;
    AcGe::EntityId kind;
    AcGePoint2d onIt, offIt;
  };
  // Each carrier is told apart by its kind and by two probe points. For code 1 the ray runs
  // towards -X, so it holds (-10, 0) and not (10, 0); code 2 is the opposite. Code 0 and the
  // unlisted code 7 both give the bounded segment, end point (4, 0) included.
  const Case cases[] = {
      {1, AcGe::kRay2d, {-10, 0}, {10, 0}},    {2, AcGe::kRay2d, {10, 0}, {-10, 0}},
      {3, AcGe::kLine2d, {-10, 0}, {0, 1}},    {0, AcGe::kLineSeg2d, {2, 0}, {10, 0}},
      {7, AcGe::kLineSeg2d, {4, 0}, {-10, 0}},
  };
  for (const Case& c : cases) {
    AcGeLinearEnt2d* carrier = GetLineExtend(&seg, c.side);
    ASSERT_NE(carrier, nullptr);
    // The count of exactly 1 holds in each round only because the carrier of the round before was
    // deleted.
    EXPECT_EQ(CZRMemoryManager::Instance()->Count(), 1u) << "registered";
    EXPECT_EQ(carrier->type(), c.kind) << c.side;
    EXPECT_TRUE(carrier->isOn(c.onIt)) << c.side;
    EXPECT_FALSE(carrier->isOn(c.offIt)) << c.side;
    // The caller owns the carrier and gives it back through ZrHeap.
    ZrHeap::Delete(carrier);
  }
  EXPECT_EQ(GetLineExtend(nullptr, 3), nullptr);
}

TEST(ZrGeFunIntersect, ProlongedArcs) {
  const AcGePoint2d west(0, 0);
  const AcGePoint2d east(12, 0);
  const ArcSpec shortWest{west, 10, -30, 30};   // across angle 0, misses both crossings
  const ArcSpec longWest{west, 10, -60, 60};    // holds both crossings
  const ArcSpec shortEast{east, 10, 150, 210};  // misses both
  const ArcSpec longEast{east, 10, 120, 240};   // holds both
  const ArcSpec majorWest{west, 10, 60, 300};   // 240 degrees through 180, misses both
  struct Case {
    const char* name;
    ArcSpec a, b;
    int sideA, sideB;
    std::vector<AcGePoint2d> crossings;
    bool anyOrder;
  };
  // When prolonged circles meet twice, the expected point is the one by the first arc's start for
  // codes 1 and 3, and by its end for code 2. `shortWest` starts at (8.66, -5), about 4 from kLow
  // and 13 from kHigh, so codes 3, 3 give kLow. The circles about (0, 0) and (0.5, 0) do cross,
  // near (0.25, 10) and (0.25, -10), yet no point is expected from them.
  const Case cases[] = {
      {"crossing whatever the codes", longWest, longEast, 0, 0, {kLow, kHigh}, true},
      {"only one arc holds the crossings", longWest, shortEast, 0, 0, {}, false},
      {"apart, no codes", shortWest, shortEast, 0, 0, {}, false},
      {"both circles, nearer the first start", shortWest, shortEast, 3, 3, {kLow}, false},
      {"both circles, nearer the first end", shortWest, shortEast, 2, 2, {kHigh}, false},
      {"first circle meets the second arc", shortWest, longEast, 1, 0, {kLow}, false},
      {"first circle, end code", shortWest, longEast, 2, 0, {kHigh}, false},
      {"second circle misses the first arc", shortWest, longEast, 0, 2, {}, false},
      {"second circle, nearer its start", longWest.Reversed(), shortEast, 0, 1, {kHigh}, false},
      {"major arc, nearer its start", majorWest, shortEast, 1, 3, {kHigh}, false},
      {"tangent", shortWest, ArcSpec{{15, 0}, 5, 150, 210}, 0, 0, {{10, 0}}, false},
      {"near-concentric circles are not prolonged",
       shortWest,
       ArcSpec{{0.5, 0}, 10, 150, 210},
       3,
       3,
       {},
       false},
  };
  for (const auto& placement : Placements()) {
    for (const Case& c : cases) {
      const AcGeCircArc2d arcA = c.a.Make(placement);
      const AcGeCircArc2d arcB = c.b.Make(placement);
      AcArray<AcGePoint2d> out;
      IntersectExtend(&arcA, &arcB, c.sideA, c.sideB, out);
      ExpectPoints(out, c.crossings, placement, c.name, c.anyOrder);
    }
  }
}

TEST(ZrGeFunIntersect, ProlongedArcAndSegment) {
  const ArcSpec arc{{0, 0}, 10, -30, 30};
  // The farthest points of this segment are sqrt(36 + 9) = 6.7 from the centre, so it reaches the
  // circle only when prolonged. The arc keeps to x >= 8.66 and is missed by the whole line x = 6.
  const SegSpec inside{{6, -3}, {6, 3}};  // on the chord side, inside the circle
  const SegSpec upper{{6, 5}, {6, 10}};   // holds (6, 8)
  const SegSpec tangent{{10, -20}, {10, 20}};
  struct Case {
    const char* name;
    ArcSpec a;
    SegSpec s;
    int sideArc, sideSeg;
    std::vector<AcGePoint2d> crossings;
  };
  // The segment's code limits the candidates first: a ray up from `inside` holds only kHigh. With
  // the whole line both crossings remain and the arc's code chooses, 1 giving kLow and 3 giving
  // kHigh; between two arcs, code 3 gives the point near the first start instead. An arc that
  // holds both crossings yields both, low before high.
  const Case cases[] = {
      {"apart, no codes", arc, inside, 0, 0, {}},
      {"ray up misses the arc", arc, inside, 0, 2, {}},
      {"circle and ray up", arc, inside, 3, 2, {kHigh}},
      {"circle and ray down", arc, inside, 1, 1, {kLow}},
      {"circle and line, nearer the arc end", arc, inside, 3, 3, {kHigh}},
      {"circle and line, nearer the arc start", arc, inside, 1, 3, {kLow}},
      {"circle and the segment itself", arc, upper, 2, 0, {kHigh}},
      {"circle misses the segment", arc, inside, 2, 0, {}},
      {"arc itself and the line", ArcSpec{{0, 0}, 10, -60, 60}, inside, 0, 3, {kLow, kHigh}},
      {"tangent", arc, tangent, 0, 0, {{10, 0}}},
  };
  for (const auto& placement : Placements()) {
    for (const Case& c : cases) {
      const AcGeCircArc2d curve = c.a.Make(placement);
      const AcGeLineSeg2d seg = c.s.Make(placement);
      AcArray<AcGePoint2d> out;
      IntersectExtend(&curve, &seg, c.sideArc, c.sideSeg, out);
      ExpectPoints(out, c.crossings, placement, c.name);
    }
  }
}

TEST(ZrGeFunIntersect, WholeCarriersReplaceTheOutput) {
  for (const auto& placement : Placements()) {
    const AcGeLineSeg2d a = SegSpec{{0, 0}, {1, 0}}.Make(placement);
    const AcGeLineSeg2d b = SegSpec{{2, 3}, {2, 4}}.Make(placement);
    AcArray<AcGePoint2d> out;
    // This marker must be gone after the first call. The same list is then used again without
    // being emptied, so leftovers of one call would spoil the next count.
    out.append(AcGePoint2d(-1, -1));
    IntersectAll(&a, &b, out);
    // Neither segment reaches the other; their lines y = 0 and x = 2 meet at (2, 0).
    ExpectPoints(out, {{2, 0}}, placement, "lines");

    const AcGeCircArc2d west = ArcSpec{{0, 0}, 10, -30, 30}.Make(placement);
    const AcGeCircArc2d east = ArcSpec{{12, 0}, 10, 150, 210}.Make(placement);
    IntersectAll(&west, &east, out);
    ExpectPoints(out, {kLow, kHigh}, placement, "circles", true);

    const AcGeLineSeg2d inside = SegSpec{{6, -3}, {6, 3}}.Make(placement);
    IntersectAll(&west, &inside, out);
    ExpectPoints(out, {kLow, kHigh}, placement, "circle and line");

    const AcGeLineSeg2d parallel = SegSpec{{0, 1}, {1, 1}}.Make(placement);
    // The list still holds two points here, so a length of 0 shows that it is cleared even when
    // nothing is found.
    IntersectAll(&a, &parallel, out);
    EXPECT_EQ(out.length(), 0) << "parallel lines";
  }
}

TEST(ZrGeFunIntersect, NullCurvesGiveNothing) {
  const AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(1, 0));
  const AcGeCircArc2d arc(AcGePoint2d(0, 0), 1.0);
  AcArray<AcGePoint2d> out;
  out.append(AcGePoint2d(5, 5));
  IntersectExtend(&seg, nullptr, 3, 3, out);
  IntersectExtend(nullptr, &arc, 3, 3, out);
  // A bare nullptr would not tell whether the second curve is an arc or a segment, so the cast
  // picks the overload.
  IntersectExtend(&arc, static_cast<const AcGeLineSeg2d*>(nullptr), 3, 3, out);
  EXPECT_EQ(out.length(), 1);
  IntersectAll(static_cast<const AcGeCircArc2d*>(nullptr), &seg, out);
  // IntersectAll empties the list for a null curve too, whereas IntersectExtend left its point in
  // place.
  EXPECT_EQ(out.length(), 0);
  // Without a curve to measure from, the second candidate is returned.
  EXPECT_EQ(GetFirstIntersectPoints(static_cast<const AcGeLineSeg2d*>(nullptr), 1, {1, 1}, {2, 2}).x, 2);
}

// Code 1 returns the candidate nearer the curve's start, code 0 the other one. On the segment from
// x = 0 to 10, the candidates at 1 and 9 give 1 and then 9.
TEST(ZrGeFunIntersect, FirstOfTwoCandidates) {
  const AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  EXPECT_EQ(GetFirstIntersectPoints(&seg, 1, {1, 0}, {9, 0}).x, 1);
  EXPECT_EQ(GetFirstIntersectPoints(&seg, 0, {1, 0}, {9, 0}).x, 9);
  EXPECT_EQ(GetFirstIntersectPoints(&seg, 1, {0, 3}, {0, -3}).y, -3) << "a tie gives the second";
  // A bulge is the tangent of a quarter of the swept angle, so tan(pi / 8) makes a 90 degree arc
  // from (10, 0) to (0, 10). Candidate (9, 0) lies 1 from its start.
  const AcGeCircArc2d arc(AcGePoint2d(10, 0), AcGePoint2d(0, 10), std::tan(std::numbers::pi / 8), false);
  EXPECT_EQ(GetFirstIntersectPoints(&arc, 1, {9, 0}, {0, 9}).x, 9);
  EXPECT_EQ(GetFirstIntersectPoints(&arc, 0, {9, 0}, {0, 9}).x, 0);
}
