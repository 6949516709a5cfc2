/*
 * Runs one table of edits that lengthen or shorten an open polyline at either end, in several
 * placements in space, and compares status, vertices, closed flag and normal afterwards. Shapes,
 * target points and expected vertices are written in the XY plane and moved by the placement just
 * before use. Separate tests cover closed polylines, which are refused, and shortening across many
 * segments.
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
using quoin::test::ExpectVertices;
using quoin::test::MakePolyline;
using quoin::test::Placed;
using quoin::test::PlacedVertices;
using quoin::test::Placement;
using quoin::test::PolylinePlacements;
using quoin::test::TolFor;
using quoin::test::Vertex;
using quoin::test::VertexList;

namespace {

constexpr double kPi = std::numbers::pi;
// The side argument is 1 for the first vertex and 0 for the last, so it does not read as an index.
constexpr int kStart = 1;
constexpr int kEnd = 0;

// Both segments are 10 long, so a fraction of 0.5 moves an end by 5: the fraction is of the end
// segment, not of the whole length of 20.
const VertexList kElbow = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}};
/// Counter-clockwise from (0, 0) through (5, -5) to (10, 0), about (5, 0): 5 pi long.
const VertexList kHalfCircle = {{{0, 0, 0}, 1.0}, {{10, 0, 0}}};
/// Bulges of the arcs about (5, 0) from (0, 0): three quarters and one quarter of a turn.
const double kThreeQuarters = std::tan(3.0 * kPi / 8.0);
// The angle is a quarter turn, and the bulge is the tangent of a quarter of it. A full turn would
// need the tangent of pi / 2, which has no finite value, so the case that closes the half circle
// expects a refusal.
const double kOneQuarter = std::tan(kPi / 8.0);

enum class Edit { kFraction, kOnto, kDistance, kBackTo };

struct Case {
  const char* name;
  VertexList shape;
  Edit edit;
  // Not used by kFraction, where the sign of the amount picks the end: negative moves the start.
  int side;
  double amount;   // the fraction or distance
  AcGePoint3d pt;  // before placement
  Acad::ErrorStatus status;
  VertexList expected;  // before placement; empty: unchanged
};

// Only points go through the placement. Fractions and distances are passed as they are, which
// works as long as placements keep lengths.
Acad::ErrorStatus Apply(ZrDbPLine& polyline, const Case& c, const Placement& placement) {
  switch (c.edit) {
    case Edit::kFraction:
      return polyline.extend(c.amount);
    case Edit::kOnto:
      return polyline.extend(c.side, placement(c.pt));
    case Edit::kDistance:
      return polyline.extendDist(c.side, c.amount);
    case Edit::kBackTo:
      return polyline.extendDeep(c.side, placement(c.pt));
  }
  // Reached only by a value outside the four enumerators.
  return Acad::kStatusNoResult;
}

// The comparisons are exact, so a placement that tilts the Z axis or lifts the origin by the
// smallest amount counts as off the plane.
bool IsOnXYPlane(const Placement& placement) {
  return placement(AcGeVector3d::kZAxis) == AcGeVector3d::kZAxis && placement(AcGePoint3d::kOrigin).z == 0.0;
}

}  // namespace

// Off the XY plane every failure is "no result", and the polyline stays as it was either way.
TEST(ZrDbPLineExtend, EndsMoveAsAskedInEveryPlacement) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Straight ends may run past their segment. Moving the elbow's start by -25 uses up the first
  // 10, then carries the start 15 along a segment of 10, from (10, 0) to (10, 15), so that segment
  // now points the other way. An arc may not: -20 on the half circle exceeds its length of about
  // 15.7 and is refused.
  const Acad::ErrorStatus ok = Acad::kStatusOk;
  // Points given beside the line are projected when near enough: (10.5, 20) is 0.5 off and lands
  // on (10, 20), while (12, 20) is 2 off and refused. Stopping inside a short segment is refused
  // too: -9.7 uses up 9.5 and would end 0.2 into a segment of 0.5.
  const Acad::ErrorStatus bad = Acad::kStatusBadInput;
  using enum Edit;
  // clang-format off
  const Case cases[] = {
      {"fraction at the end", kElbow, kFraction, 0, 0.5, {}, ok, {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 15, 0}}}},
      {"fraction at the start", kElbow, kFraction, 0, -0.5, {}, ok,
       {{{-5, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}}},
      {"fraction 0", kElbow, kFraction, 0, 0.0, {}, ok, {}},
      {"fraction NaN", kElbow, kFraction, 0, nan, {}, bad, {}},
      {"fraction of an arc keeps its circle", kHalfCircle, kFraction, 0, 0.5, {}, ok,
       {{{0, 0, 0}, kThreeQuarters}, {{5, 5, 0}}}},
      {"fraction closing an arc into a full turn", kHalfCircle, kFraction, 0, 1.0, {}, bad, {}},
      {"onto a point along the end", kElbow, kOnto, kEnd, 0, {10, 6, 0}, ok,
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 6, 0}}}},
      {"onto a point beside the line", kElbow, kOnto, kEnd, 0, {10.5, 20, 0}, ok,
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 20, 0}}}},
      {"onto a point too far from the line", kElbow, kOnto, kEnd, 0, {12, 20, 0}, bad, {}},
      {"onto a point before the start", kElbow, kOnto, kStart, 0, {-4, 0.5, 0}, ok,
       {{{-4, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}}},
      {"onto a point of the circle", kHalfCircle, kOnto, kEnd, 0, {5, 5.5, 0}, ok,
       {{{0, 0, 0}, kThreeQuarters}, {{5, 5, 0}}}},
      {"distance at the end", kElbow, kDistance, kEnd, 5.0, {}, ok, {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 15, 0}}}},
      {"distance back over a segment", kElbow, kDistance, kEnd, -15.0, {}, ok, {{{0, 0, 0}}, {{5, 0, 0}}}},
      {"distance back by a whole segment", kElbow, kDistance, kEnd, -10.0, {}, ok,
       {{{0, 0, 0}}, {{10, 0, 0}}}},
      {"distance back at the start", kElbow, kDistance, kStart, -3.0, {}, ok,
       {{{3, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}}},
      {"the last straight segment flips", kElbow, kDistance, kStart, -25.0, {}, ok,
       {{{10, 15, 0}}, {{10, 10, 0}}}},
      {"distance along an arc keeps its centre", kHalfCircle, kDistance, kEnd, 2.5 * kPi, {}, ok,
       {{{0, 0, 0}, kThreeQuarters}, {{5, 5, 0}}}},
      {"distance back along an arc", kHalfCircle, kDistance, kEnd, -2.5 * kPi, {}, ok,
       {{{0, 0, 0}, kOneQuarter}, {{5, -5, 0}}}},
      {"distance back past the last arc", kHalfCircle, kDistance, kEnd, -20.0, {}, bad, {}},
      {"distance back by the last arc's length", kHalfCircle, kDistance, kEnd, -5.0 * kPi, {}, bad, {}},
      {"distance stopping on a short segment", {{{0, 0, 0}}, {{0.5, 0, 0}}, {{10, 0, 0}}}, kDistance, kEnd,
       -9.7, {}, bad, {}},
      {"distance on a short end segment", {{{0, 0, 0}}, {{10, 0, 0}}, {{10.5, 0, 0}}}, kDistance, kEnd, 5.0,
       {}, bad, {}},
      {"distance NaN", kElbow, kDistance, kEnd, nan, {}, bad, {}},
      {"back to a point of a later segment", kElbow, kBackTo, kStart, 0, {10, 5, 0}, ok,
       {{{10, 5, 0}}, {{10, 10, 0}}}},
      {"back to a point from the end", kElbow, kBackTo, kEnd, 0, {5, 0, 0}, ok, {{{0, 0, 0}}, {{5, 0, 0}}}},
      {"back to near the next vertex", kElbow, kBackTo, kStart, 0, {9.5, 0, 0}, ok,
       {{{10, 0, 0}}, {{10, 10, 0}}}},
      {"back to near the last vertex leaves one", {{{0, 0, 0}}, {{10, 0, 0}}}, kBackTo, kStart, 0,
       {9.5, 0, 0}, ok, {{{10, 0, 0}}}},
      {"back to a point of an arc", kHalfCircle, kBackTo, kEnd, 0, {5, -5, 0}, ok,
       {{{0, 0, 0}, kOneQuarter}, {{5, -5, 0}}}},
      {"back to a point off the polyline", kElbow, kBackTo, kStart, 0, {5, 3, 0}, bad, {}},
      {"a single vertex", {{{7, 7, 0}}}, kDistance, kEnd, 1.0, {}, bad, {}},
  };
  // clang-format on
  for (const Placement& placement : PolylinePlacements()) {
    const bool onPlane = IsOnXYPlane(placement);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      // Each case needs a fresh polyline, because the edits change it in place.
      ZrDbPLine polyline = Placed(c.shape, 0, placement);
      const Acad::ErrorStatus expected =
          c.status == Acad::kStatusOk || onPlane ? c.status : Acad::kStatusNoResult;
      ASSERT_EQ(Apply(polyline, c, placement), expected);
      // An empty list stands for the starting shape. That covers refusals and also the fraction 0,
      // which succeeds without moving anything.
      const VertexList& after = c.expected.empty() ? c.shape : c.expected;
      ExpectVertices(polyline, PlacedVertices(after, placement), TolFor(placement));
      EXPECT_EQ(polyline.isClosed(), 0);
      ExpectNear(polyline.normal(), placement(AcGeVector3d::kZAxis), 1e-12);
    }
  }
}

TEST(ZrDbPLineExtend, ClosedPolylinesAreRefused) {
  for (const Placement& placement : PolylinePlacements()) {
    SCOPED_TRACE(placement.name);
    const Acad::ErrorStatus refused = IsOnXYPlane(placement) ? Acad::kStatusBadInput : Acad::kStatusNoResult;
    // One polyline serves all four calls, since each refusal must leave it as it was. The vertex
    // check at the end would show a change made by any of them.
    ZrDbPLine polyline = Placed(kElbow, 1, placement);
    EXPECT_EQ(polyline.extend(0.5), refused);
    EXPECT_EQ(polyline.extend(kEnd, placement(AcGePoint3d(10, 6, 0))), refused);
    EXPECT_EQ(polyline.extendDist(kEnd, 5.0), refused);
    EXPECT_EQ(polyline.extendDeep(kStart, placement(AcGePoint3d(10, 5, 0))), refused);
    ExpectVertices(polyline, PlacedVertices(kElbow, placement));
  }
}

// A long shortening removes the covered vertices at once; the registry must see each go.
TEST(ZrDbPLineExtend, ShorteningOverManySegmentsRemovesThemAll) {
  VertexList steps;
  // This gives 1001 vertices 10 apart, so 1000 segments and a length of 10000.
  for (int k = 0; k <= 1000; ++k) steps.push_back({{10.0 * k, 0, 0}});
  ZrDbPLine polyline = MakePolyline(steps);
  // The cut of 9995 covers 999 whole segments, 9990 long, and stops 5 into the last one, leaving
  // two vertices.
  ASSERT_EQ(polyline.extendDist(kStart, -9995.0), Acad::kStatusOk);
  ExpectVertices(polyline, {{{9995, 0, 0}}, {{10000, 0, 0}}}, 1e-9);
  ZrDbPLine cut = MakePolyline(steps);
  // The point lies 0.5 beside the segment from 20 to 30. It becomes the new end as given and is
  // not projected onto the line.
  ASSERT_EQ(cut.extendDeep(kEnd, AcGePoint3d(25, 0.5, 0)), Acad::kStatusOk);
  ExpectVertices(cut, {{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}, {{25, 0.5, 0}}});
}
