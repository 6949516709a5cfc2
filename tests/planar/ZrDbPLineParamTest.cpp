/*
 * Checks that parameter, distance and point name the same place along a polyline. The whole part
 * of a parameter is the segment index and the fraction is the share of that segment's length, so
 * arcs and straight segments convert alike. Two tables of hand-worked cases are replayed under
 * every placement, moving the points but keeping parameters and distances. The remaining tests
 * cover what a table does not show well: arc ends, round trips, a downward normal, and one
 * variable used for both argument and result.
 */
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>

#include <cmath>
#include <limits>
#include <numbers>

using quoin::test::ExpectNear;
using quoin::test::IsFar;
using quoin::test::MakePolyline;
using quoin::test::Placed;
using quoin::test::Placement;
using quoin::test::PolylinePlacements;
using quoin::test::TolFor;
using quoin::test::VertexList;

namespace {

// Every ordered comparison with NaN is false, so a range check written as "below the start or
// above the end" lets it through. The NaN rows demand a refusal instead of a point or value
// computed from it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

/// The open polyline most cases walk along: 10 east, then 10 north.
const VertexList kElbow = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}};
/// A repeated vertex makes a zero-length segment 1.
const VertexList kRepeat = {{{0, 0, 0}}, {{5, 0, 0}}, {{5, 0, 0}}, {{10, 0, 0}}};
/// The half circle of radius 5 about (5, 0), counter-clockwise from (0, 0) through (5, -5).
const VertexList kHalfCircle = {{{0, 0, 0}, 1.0}, {{10, 0, 0}}};
// The two sides of 10 plus the diagonal back from (10, 10) to (0, 0), about 34.142.
const double kElbowClosedLength = 20.0 + std::sqrt(200.0);

enum class PointQuery { kAtParam, kAtDist, kAtExtendDist, kExtendAtStart, kExtendAtEnd };

struct PointCase {
  const char* name;
  VertexList shape;
  int closed;
  PointQuery query;
  // A parameter for kAtParam, a distance from the start for kAtDist and kAtExtendDist, and for the
  // other two the length to go beyond the chosen end.
  double argument;
  Acad::ErrorStatus status;
  AcGePoint3d expected;  // before placement; read only on success
};

Acad::ErrorStatus Ask(const ZrDbPLine& polyline, PointQuery query, double argument, AcGePoint3d& pt) {
  switch (query) {
    case PointQuery::kAtParam:
      return polyline.getPointAtParam(argument, pt);
    case PointQuery::kAtDist:
      return polyline.getPointAtDist(argument, pt);
    case PointQuery::kAtExtendDist:
      return polyline.getPointAtExtendDist(argument, pt);
    case PointQuery::kExtendAtStart:
      // The first argument selects the end to extend: 1 for the start, 0 for the last point.
      return polyline.getExtendPt(1, argument, pt);
    case PointQuery::kExtendAtEnd:
      return polyline.getExtendPt(0, argument, pt);
  }
  // Reached only by a value outside the enumerators. No case expects this status, so such a query
  // would fail its test.
  return Acad::kStatusBadInput;
}

}  // namespace

// The closing segment is not counted in the end parameter: the closed elbow still reports 2,
// although getPointAtParam accepts parameters up to 3 on it.
TEST(ZrDbPLineParam, EndParamIsTheLastVertexIndexEvenWhenClosed) {
  double p = -1.0;
  EXPECT_EQ(MakePolyline(kElbow).getStartParam(p), Acad::kStatusOk);
  EXPECT_EQ(p, 0.0);
  EXPECT_EQ(MakePolyline(kElbow).getEndParam(p), Acad::kStatusOk);
  EXPECT_EQ(p, 2.0);
  EXPECT_EQ(MakePolyline(kElbow, 1).getEndParam(p), Acad::kStatusOk);
  EXPECT_EQ(p, 2.0);
  // p still holds 2.0 from the call before, so reading 0.0 shows that the empty polyline wrote its
  // result.
  EXPECT_EQ(ZrDbPLine().getEndParam(p), Acad::kStatusOk);
  EXPECT_EQ(p, 0.0);
}

// Plain queries refuse places off the polyline, apart from a distance that misses an end by a hair
// such as 1e-9. The extending query goes on along the end segment: 5 past the closed elbow runs on
// down the diagonal, and 7.5 pi on the half circle is its 5 pi plus another quarter turn, reaching
// (5, 5). A zero-length end segment has no direction, so the nearest segment with length supplies
// it; if there is none, only distance 0 has an answer.
TEST(ZrDbPLineParam, PointsAtParametersAndDistancesInEveryPlacement) {
  using enum PointQuery;
  const Acad::ErrorStatus ok = Acad::kStatusOk;
  const Acad::ErrorStatus none = Acad::kStatusNoResult;
  const double halfArc = 2.5 * kPi;  // half of the half circle's length
  // clang-format off
  const PointCase cases[] = {
      {"param on segment 1", kElbow, 0, kAtParam, 1.5, ok, {10, 5, 0}},
      {"param at the end", kElbow, 0, kAtParam, 2.0, ok, {10, 10, 0}},
      {"param past the open end", kElbow, 0, kAtParam, 2.5, none, {}},
      {"param below 0", kElbow, 0, kAtParam, -0.1, none, {}},
      {"param NaN", kElbow, 0, kAtParam, kNaN, none, {}},
      {"param on the closing segment", kElbow, 1, kAtParam, 2.5, ok, {5, 5, 0}},
      {"param n closes at vertex 0", kElbow, 1, kAtParam, 3.0, ok, {0, 0, 0}},
      {"param on a zero-length segment", kRepeat, 0, kAtParam, 1.4, ok, {5, 0, 0}},
      {"param in the middle of an arc", kHalfCircle, 0, kAtParam, 0.5, ok, {5, -5, 0}},
      {"dist at a corner", kElbow, 0, kAtDist, 10.0, ok, {10, 0, 0}},
      {"dist to the end", kElbow, 0, kAtDist, 20.0, ok, {10, 10, 0}},
      {"dist past the end", kElbow, 0, kAtDist, 25.0, none, {}},
      {"dist just below 0", kElbow, 0, kAtDist, -1e-9, ok, {0, 0, 0}},
      {"dist below 0", kElbow, 0, kAtDist, -0.5, none, {}},
      {"dist NaN", kElbow, 0, kAtDist, kNaN, none, {}},
      {"dist round the closed end", kElbow, 1, kAtDist, kElbowClosedLength + 1e-9, ok,
       {0, 0, 0}},
      {"dist half along an arc", kHalfCircle, 0, kAtDist, halfArc, ok, {5, -5, 0}},
      {"dist the whole arc", kHalfCircle, 0, kAtDist, 5.0 * kPi, ok, {10, 0, 0}},
      {"extend dist within", kElbow, 0, kAtExtendDist, 15.0, ok, {10, 5, 0}},
      {"extend dist beyond the end", kElbow, 0, kAtExtendDist, 25.0, ok, {10, 15, 0}},
      {"extend dist before the start", kElbow, 0, kAtExtendDist, -3.0, ok, {-3, 0, 0}},
      {"extend dist beyond the closing segment", kElbow, 1, kAtExtendDist, kElbowClosedLength + 5.0,
       ok, {-5 * std::sqrt(0.5), -5 * std::sqrt(0.5), 0}},
      {"extend dist past a zero-length end", {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 0, 0}}}, 0, kAtExtendDist,
       15.0, ok, {15, 0, 0}},
      {"extend dist before a zero-length start", {{{0, 0, 0}}, {{0, 0, 0}}, {{0, 10, 0}}}, 0,
       kAtExtendDist, -4.0, ok, {0, -4, 0}},
      {"extend dist on no length", {{{5, 5, 0}}, {{5, 5, 0}}}, 0, kAtExtendDist, 3.0,
       none, {}},
      {"extend dist 0 on no length", {{{5, 5, 0}}, {{5, 5, 0}}}, 0, kAtExtendDist, 0.0, ok,
       {5, 5, 0}},
      {"extend dist round an arc's circle", kHalfCircle, 0, kAtExtendDist, 7.5 * kPi, ok,
       {5, 5, 0}},
      {"extend point beyond the start", kElbow, 0, kExtendAtStart, 3.0, ok, {-3, 0, 0}},
      {"extend point beyond the end", kElbow, 0, kExtendAtEnd, 5.0, ok, {10, 15, 0}},
      {"no segment", {{{7, 7, 0}}}, 0, kAtDist, 0.0, none, {}},
      {"no segment to extend", {{{7, 7, 0}}}, 0, kAtExtendDist, 1.0, none, {}},
      {"closed without vertices", {}, 1, kAtParam, 0.0, none, {}},
  };
  // clang-format on
  for (const Placement& placement : PolylinePlacements()) {
    for (const PointCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      const ZrDbPLine polyline = Placed(c.shape, c.closed, placement);
      // A recognisable wrong point, so a query that reports ok without writing its result fails
      // the comparison.
      AcGePoint3d pt(-123, -456, -789);
      ASSERT_EQ(Ask(polyline, c.query, c.argument, pt), c.status);
      // The expected point is given in unplaced coordinates and has to move with the polyline
      // before the two can be compared.
      if (c.status == Acad::kStatusOk) ExpectNear(pt, placement(c.expected), TolFor(placement));
    }
  }
}

// The arc's own length must land on its end: d / L may round above 1 on the way.
TEST(ZrDbPLineParam, PointAtTheLengthOfAnArcIsItsEnd) {
  for (double bulge : {0.1, 0.37, -0.6, 1.0, 2.5, -7.0}) {
    // The bulge is the tangent of a quarter of the arc's angle, so the list covers both turning
    // senses and arcs from about 23 degrees (0.1) to about 327 (-7.0).
    const ZrDbPLine polyline = MakePolyline({{{0, 0, 0}, bulge}, {{10, 0, 0}}});
    AcGePoint3d pt;
    ASSERT_EQ(polyline.getPointAtDist(polyline.getLenth(), pt), Acad::kStatusOk) << bulge;
    EXPECT_EQ(pt, AcGePoint3d(10, 0, 0)) << bulge;
  }
}

TEST(ZrDbPLineParam, ParametersAndDistancesConvertByVertexInEveryPlacement) {
  enum class Query { kParamAtDist, kDistAtParam, kParamAtPoint, kDistAtPoint };
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    Query query;
    // Read only by the two queries that start from a distance or a parameter; the point queries
    // ignore it.
    double argument;
    AcGePoint3d point;  // before placement, for the point queries
    Acad::ErrorStatus status;
    double expected;
  };
  using enum Query;
  const Acad::ErrorStatus ok = Acad::kStatusOk;
  const Acad::ErrorStatus none = Acad::kStatusNoResult;
  // clang-format off
  const Case cases[] = {
      {"param at dist", kElbow, 0, kParamAtDist, 15.0, {}, ok, 1.5},
      {"param at dist below 0 clamps", kElbow, 0, kParamAtDist, -1.0, {}, ok, 0.0},
      {"param at dist beyond clamps", kElbow, 0, kParamAtDist, 100.0, {}, ok, 2.0},
      {"param at dist past a repeat", kRepeat, 0, kParamAtDist, 7.0, {}, ok, 2.4},
      {"param at dist on an arc", kHalfCircle, 0, kParamAtDist, 1.25 * kPi, {}, ok, 0.25},
      {"param at dist NaN", kElbow, 0, kParamAtDist, kNaN, {}, none, 0.0},
      {"param at dist without segments", {{{7, 7, 0}}}, 0, kParamAtDist, 3.0, {}, ok, 0.0},
      {"dist at param", kElbow, 0, kDistAtParam, 1.5, {}, ok, 15.0},
      {"dist at param past a repeat", kRepeat, 0, kDistAtParam, 2.4, {}, ok, 7.0},
      {"dist at param n when closed", kElbow, 1, kDistAtParam, 3.0, {}, ok, kElbowClosedLength},
      {"dist at param past the open end", kElbow, 0, kDistAtParam, 2.5, {}, none, 0.0},
      {"dist at param NaN", kElbow, 0, kDistAtParam, kNaN, {}, none, 0.0},
      {"param at point", kElbow, 0, kParamAtPoint, 0.0, {5, 0, 0}, ok, 0.5},
      {"param at a vertex: first segment", kElbow, 0, kParamAtPoint, 0.0, {10, 0, 0}, ok, 1.0},
      // A straight border measures a point by its distance from the begin, not by its foot.
      {"param at point beside", kElbow, 0, kParamAtPoint, 0.0, {10.6, 4, 0}, ok,
       1.0 + std::sqrt(16.36) / 10.0},
      {"param at point off", kElbow, 0, kParamAtPoint, 0.0, {5, 1.5, 0}, none, 0.0},
      {"param at point on an arc", kHalfCircle, 0, kParamAtPoint, 0.0, {5, -5, 0}, ok, 0.5},
      {"dist at point", kElbow, 0, kDistAtPoint, 0.0, {10, 5, 0}, ok, 15.0},
      {"dist at point off", kElbow, 0, kDistAtPoint, 0.0, {-1.5, 0, 0}, none, 0.0},
  };
  // clang-format on
  for (const Placement& placement : PolylinePlacements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      const ZrDbPLine polyline = Placed(c.shape, c.closed, placement);
      // What the output held before plays no part.
      double value = 99.0;
      // No case expects this status, so a query that matched no branch could not pass unnoticed.
      Acad::ErrorStatus status = Acad::kStatusBadInput;
      switch (c.query) {
        case Query::kParamAtDist:
          status = polyline.getParamAtDist(c.argument, value);
          break;
        case Query::kDistAtParam:
          status = polyline.getDistAtParam(c.argument, value);
          break;
        case Query::kParamAtPoint:
          // The point is placed like the polyline; left in plain coordinates it would lie off a
          // moved or tilted one.
          status = polyline.getParamAtPoint(placement(c.point), value);
          break;
        case Query::kDistAtPoint:
          status = polyline.getDistAtPoint(placement(c.point), value);
          break;
      }
      ASSERT_EQ(status, c.status);
      if (c.status == Acad::kStatusOk) {
        // Near 5e8, the x shift of the "tilted and moved" placement, neighbouring doubles are
        // about 6e-8 apart, so 1e-12 is out of reach there.
        EXPECT_NEAR(value, c.expected, IsFar(placement) ? 1e-6 : 1e-12);
      }
    }
  }
}

// A parameter and its distance, and a distance and its point, are the same place, also across
// zero-length segments and arcs.
TEST(ZrDbPLineParam, ParameterDistanceAndPointAgree) {
  const ZrDbPLine polyline = MakePolyline(
      {{{0, 0, 0}, 0.4}, {{10, 0, 0}}, {{10, 0, 0}, -1.5}, {{20, 5, 0}}, {{20, 15, 0}, 0.2}, {{0, 15, 0}}},
      1);
  // Six vertices, closed, give parameters 0 to 6. The step 0.125 is exact in binary, so vertices,
  // segment middles and the closing point at 6 are all hit.
  for (double p = 0.0; p <= 6.0; p += 0.125) {
    SCOPED_TRACE(testing::Message() << "p " << p);
    double d = 0.0;
    double back = 0.0;
    AcGePoint3d atParam;
    AcGePoint3d atDist;
    ASSERT_EQ(polyline.getDistAtParam(p, d), Acad::kStatusOk);
    ASSERT_EQ(polyline.getPointAtParam(p, atParam), Acad::kStatusOk);
    ASSERT_EQ(polyline.getPointAtDist(d, atDist), Acad::kStatusOk);
    EXPECT_LT(atParam.distanceTo(atDist), 1e-9);
    ASSERT_EQ(polyline.getParamAtDist(d, back), Acad::kStatusOk);
    // The way back is judged by its point, not by back == p. Segment 1 has no length, so every
    // parameter from 1 to 2 has the same distance and the original one cannot be recovered from
    // it.
    AcGePoint3d atBack;
    ASSERT_EQ(polyline.getPointAtParam(back, atBack), Acad::kStatusOk);
    EXPECT_LT(atBack.distanceTo(atParam), 1e-9);
  }
}

// Seen from its normal -Z, a positive bulge still turns counter-clockwise: the half circle from
// (0,0) to (10,0) passes (5,5).
TEST(ZrDbPLineParam, ArcsOfADownwardPolylineTurnAboutItsNormal) {
  // With normal +Z this arc passes (5, -5). The half turn about X that takes +Z to -Z flips y,
  // which gives (5, 5).
  const ZrDbPLine polyline = MakePolyline(kHalfCircle, 0, -AcGeVector3d::kZAxis);
  AcGePoint3d pt;
  ASSERT_EQ(polyline.getPointAtParam(0.5, pt), Acad::kStatusOk);
  ExpectNear(pt, {5, 5, 0}, 1e-12);
  // 2.5 pi is half of the arc's length 5 pi, so the query by distance must reach the same middle
  // point as parameter 0.5.
  ASSERT_EQ(polyline.getPointAtDist(2.5 * kPi, pt), Acad::kStatusOk);
  ExpectNear(pt, {5, 5, 0}, 1e-12);
}

TEST(ZrDbPLineParam, OneVariableMayHoldTheArgumentAndTheResult) {
  for (const Placement& placement : PolylinePlacements()) {
    SCOPED_TRACE(placement.name);
    const ZrDbPLine polyline = Placed(kElbow, 0, placement);
    double value = 15.0;
    // If a method took its argument by reference and cleared or wrote the result first, it would
    // go on computing from the overwritten value. Distance 15 is 10 plus half of segment 1, hence
    // 1.5.
    ASSERT_EQ(polyline.getParamAtDist(value, value), Acad::kStatusOk);
    EXPECT_NEAR(value, 1.5, TolFor(placement));
    // Set afresh so that rounding left by the first conversion does not enter the second.
    value = 1.5;
    ASSERT_EQ(polyline.getDistAtParam(value, value), Acad::kStatusOk);
    EXPECT_NEAR(value, 15.0, TolFor(placement));
  }
}
