#include "planar/SignedRingArea.h"
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using quoin::test::ExpectVertices;
using quoin::test::IsFar;
using quoin::test::MakePolyline;
using quoin::test::PlacedVertices;
using quoin::test::Placement;
using quoin::test::Placements;
using quoin::test::Replay;
using quoin::test::Replays;
using quoin::test::TolFor;
using quoin::test::Vertex;
using quoin::test::VertexList;

namespace {

constexpr double kPi = std::numbers::pi;
const double kQuarter = std::tan(kPi / 8);  // bulge of a quarter circle

double SignedArea(const ZrDbPLine& polyline) {
  return quoin::SignedRingArea(
      polyline.numVerts(),
      [&](int i) {
        AcGePoint3d point;
        polyline.getPointAt(i, point);
        return point;
      },
      [&](int i) { return polyline.getBulgeAt(i); });
}

/// What a failed call must leave in `out`.
VertexList Sentinel() {
  return {{{7, 7, 7}, 0.5}, {{8, 9, 7}, 0.0}};
}

// ---------------------------------------------------------------------------------------------
// Convex outlines: mitred corners and tangent arcs grow by area + perimeter d + k d², where each
// mitred corner turning by t adds tan(t / 2) to k and each arc turning by t adds t / 2. The
// formula holds with its sign also past half the width, where the outline comes back inside out.

struct ConvexCase {
  std::string name;
  VertexList ring;  // counter-clockwise
  double area;
  double perimeter;
  double k;
  std::vector<double> distances;
};

/// Area, perimeter and mitre term of a convex polygon, by arithmetic on its vertices.
ConvexCase Polygon(std::string name, const VertexList& ring, std::vector<double> distances) {
  ConvexCase c{std::move(name), ring, 0.0, 0.0, 0.0, std::move(distances)};
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const AcGePoint3d& a = ring[i].point;
    const AcGePoint3d& b = ring[(i + 1) % n].point;
    const AcGePoint3d& next = ring[(i + 2) % n].point;
    c.area += (a.x * b.y - b.x * a.y) / 2;
    c.perimeter += a.distanceTo(b);
    const double turn = std::atan2((b.x - a.x) * (next.y - b.y) - (b.y - a.y) * (next.x - b.x),
                                   (b.x - a.x) * (next.x - b.x) + (b.y - a.y) * (next.y - b.y));
    c.k += std::tan(turn / 2);
  }
  return c;
}

std::vector<ConvexCase> ConvexCases() {
  return {
      Polygon("square", {{{0, 0, 0}}, {{100, 0, 0}}, {{100, 100, 0}}, {{0, 100, 0}}}, {10, -10, -40, -80}),
      Polygon("pentagon", {{{0, 0, 0}}, {{100, 0, 0}}, {{130, 70, 0}}, {{50, 120, 0}}, {{-20, 60, 0}}},
              {15, -5}),
      {"stadium",
       {{{0, 0, 0}}, {{100, 0, 0}, 1.0}, {{100, 40, 0}}, {{0, 40, 0}, 1.0}},
       4000 + 400 * kPi,
       200 + 40 * kPi,
       kPi,
       {10, -10, -15}},
      {"rounded rectangle",
       {{{10, 0, 0}},
        {{190, 0, 0}, kQuarter},
        {{200, 10, 0}},
        {{200, 90, 0}, kQuarter},
        {{190, 100, 0}},
        {{10, 100, 0}, kQuarter},
        {{0, 90, 0}},
        {{0, 10, 0}, kQuarter}},
       20000 - 400 + 100 * kPi,
       520 + 20 * kPi,
       kPi,
       {10, -5}},
      {"circle of two half circles",
       {{{0, 0, 0}, 1.0}, {{20, 0, 0}, 1.0}},
       100 * kPi,
       20 * kPi,
       kPi,
       {5, -5}},
  };
}

TEST(ZrPolyOffset, ConvexOutlinesGrowAndShrinkByTheirArea) {
  for (const ConvexCase& c : ConvexCases()) {
    for (const double d : c.distances) {
      const double expected = c.area + c.perimeter * d + c.k * d * d;
      for (const Replay<VertexList>& replay : Replays(c.ring)) {
        SCOPED_TRACE(testing::Message() << c.name << ", d " << d << ", " << replay.name);
        const ZrDbPLine polyline = MakePolyline(PlacedVertices(replay.ring, replay.place), 1);
        ZrDbPLine out;
        ASSERT_EQ(ZrPoly::MoveSimplePoly_Spec(polyline, d, out), 1);
        EXPECT_NE(out.isClosed(), 0);
        EXPECT_EQ(out.numVerts(), polyline.numVerts());
        const double tol = IsFar(replay.place) ? 1e-3 : 1e-7;
        EXPECT_NEAR(SignedArea(out), replay.sameWay ? expected : -expected, tol);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Offsets with their exact results, and the calls that must fail with `out` untouched.

enum class Call { kMovePoly, kNotClose, kClose, kSimple, kOutwards };

struct OffsetCase {
  std::string name;
  Call call;
  VertexList vertices;
  int closed;
  std::vector<double> distances;  // one entry for the one-distance calls
  int result;
  VertexList expected;  // of a built outline; in XY
};

int Offset(const OffsetCase& c, const ZrDbPLine& polyline, ZrDbPLine& out) {
  AcArray<double> distances;
  for (const double d : c.distances) distances.append(d);
  switch (c.call) {
    case Call::kMovePoly:
      return ZrPoly::MovePoly(polyline, distances, out);
    case Call::kNotClose:
      return ZrPoly::MovePoly_NotClose(polyline, distances, out);
    case Call::kClose:
      return ZrPoly::MovePoly_Close(polyline, distances, out);
    case Call::kSimple:
      return ZrPoly::MoveSimplePoly(polyline, c.distances.at(0), out);
    case Call::kOutwards:
      return ZrPoly::MoveSimplePoly_Spec(polyline, c.distances.at(0), out);
  }
  return -1;
}

std::vector<OffsetCase> OffsetCases() {
  const VertexList corner = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}};
  const VertexList square = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}};
  const VertexList clockwiseSquare = {{{0, 0, 0}}, {{0, 10, 0}}, {{10, 10, 0}}, {{10, 0, 0}}};
  // A half circle of radius 50 over (250, 0), offset outwards by 20: the line y = 20 meets the new
  // circle at 250 -+ sqrt(4500); the corner is the one nearer to the vertex (200, 0).
  const double meetX = 250 - std::sqrt(4500.0);
  const double overTop = std::atan2(20.0, meetX - 250);  // turned clockwise from there to (320, 0)
  // The ring (0,0) b=1 (20,0) (20,50) (0,50) with its arc shrunk to radius 2: neither neighbour of
  // the arc reaches its circle.
  const VertexList bowl = {{{0, 0, 0}, 1.0}, {{20, 0, 0}}, {{20, 50, 0}}, {{0, 50, 0}}};
  const VertexList rounded = {
      {{10, 0, 0}},    {{190, 0, 0}, kQuarter},  {{200, 10, 0}}, {{200, 90, 0}, kQuarter},
      {{190, 100, 0}}, {{10, 100, 0}, kQuarter}, {{0, 90, 0}},   {{0, 10, 0}, kQuarter}};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {"open corner, one distance",
       Call::kSimple,
       corner,
       0,
       {1},
       1,
       {{{0, 1, 0}}, {{9, 1, 0}}, {{9, 10, 0}}}},
      {"open corner, a distance per segment",
       Call::kMovePoly,
       corner,
       0,
       {1, 2},
       1,
       {{{0, 1, 0}}, {{8, 1, 0}}, {{8, 10, 0}}}},
      {"parallel neighbours are bridged",
       Call::kMovePoly,
       {{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}},
       0,
       {1, 2},
       1,
       {{{0, 1, 0}}, {{10, 1, 0}}, {{10, 2, 0}}, {{20, 2, 0}}}},
      {"a repeated vertex drops the distance of the segment without length",
       Call::kMovePoly,
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}},
       0,
       {1, 5, 2},
       1,
       {{{0, 1, 0}}, {{8, 1, 0}}, {{8, 10, 0}}}},
      {"a repeated first vertex too",
       Call::kMovePoly,
       {{{0, 0, 0}}, {{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}},
       0,
       {5, 1, 2},
       1,
       {{{0, 1, 0}}, {{8, 1, 0}}, {{8, 10, 0}}}},
      {"a repeat at the open end",
       Call::kSimple,
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 0, 0}}},
       0,
       {1},
       1,
       {{{0, 1, 0}}, {{10, 1, 0}}}},
      {"after a connector the corner is chosen at the pair's own vertex",
       Call::kMovePoly,
       {{{0, 0, 0}}, {{100, 0, 0}}, {{200, 0, 0}, -1.0}, {{300, 0, 0}}},
       0,
       {10, 20, 20},
       1,
       {{{0, 10, 0}},
        {{100, 10, 0}},
        {{100, 20, 0}},
        {{meetX, 20, 0}, -std::tan(overTop / 4)},
        {{320, 0, 0}}}},
      {"a counter-clockwise square grows",
       Call::kOutwards,
       square,
       1,
       {1},
       1,
       {{{-1, -1, 0}}, {{11, -1, 0}}, {{11, 11, 0}}, {{-1, 11, 0}}}},
      {"a clockwise square grows",
       Call::kOutwards,
       clockwiseSquare,
       1,
       {1},
       1,
       {{{-1, -1, 0}}, {{-1, 11, 0}}, {{11, 11, 0}}, {{11, -1, 0}}}},
      {"past half the width the square comes back inside out",
       Call::kOutwards,
       square,
       1,
       {-8},
       1,
       {{{8, 8, 0}}, {{2, 8, 0}}, {{2, 2, 0}}, {{8, 2, 0}}}},
      {"a ring bridges an arc and a line that do not meet",
       Call::kMovePoly,
       bowl,
       1,
       {8, 1, 1, 1},
       1,
       {{{8, 0, 0}, 1.0}, {{12, 0, 0}}, {{19, 0, 0}}, {{19, 49, 0}}, {{1, 49, 0}}, {{1, 0, 0}}}},
      {"an open polyline does not", Call::kMovePoly, {bowl[0], bowl[1], bowl[2]}, 0, {8, 1}, 0, {}},
      {"an open polyline that ends where it starts",
       Call::kMovePoly,
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 0, 0}}},
       0,
       {1, 1, 1},
       0,
       {}},
      {"fillets moved onto their centres touch both neighbours at one point",
       Call::kOutwards,
       rounded,
       1,
       {-10},
       0,
       {}},
      {"open neighbours touching at both ends",
       Call::kNotClose,
       {{{0, 0, 0}, 1.0}, {{10, 0, 0}, 1.0}, {{0, 0, 0}}},
       0,
       {0, 0},
       0,
       {}},
      {"open segment without length",
       Call::kNotClose,
       {{{0, 0, 0}}, {{0, 0, 0}}, {{10, 0, 0}}},
       0,
       {1, 1},
       0,
       {}},
      {"ring with one distance short", Call::kClose, square, 1, {1, 1, 1}, 0, {}},
      {"the ring offset of an open polyline", Call::kClose, corner, 0, {1, 1, 1}, 0, {}},
      {"distances for another polyline", Call::kMovePoly, corner, 0, {1}, 0, {}},
      {"a single vertex", Call::kSimple, {{{5, 5, 0}}}, 0, {1}, 0, {}},
      {"a distance that is not a number", Call::kSimple, corner, 0, {nan}, 0, {}},
      {"a vertex that is not a point",
       Call::kMovePoly,
       {{{0, 0, 0}}, {{nan, 0, 0}}, {{10, 10, 0}}},
       0,
       {1, 1},
       0,
       {}},
  };
}

TEST(ZrPolyOffset, OffsetsAndFailures) {
  for (const OffsetCase& c : OffsetCases()) {
    for (const Placement& placement : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      const ZrDbPLine polyline = MakePolyline(PlacedVertices(c.vertices, placement), c.closed);
      ZrDbPLine out = MakePolyline(Sentinel());
      ASSERT_EQ(Offset(c, polyline, out), c.result);
      if (c.result == 0) {
        ExpectVertices(out, Sentinel());
        EXPECT_EQ(out.isClosed(), 0);
        continue;
      }
      EXPECT_EQ(out.isClosed(), c.closed);
      ExpectVertices(out, PlacedVertices(c.expected, placement), TolFor(placement));
    }
  }
}

TEST(ZrPolyOffset, OutMayBeTheInput) {
  ZrDbPLine polyline = MakePolyline({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}});
  ASSERT_EQ(ZrPoly::MoveSimplePoly(polyline, 1, polyline), 1);
  ExpectVertices(polyline, {{{0, 1, 0}}, {{9, 1, 0}}, {{9, 10, 0}}}, 1e-12);
}

// The short arc (990,0) -> (1000,10) of bulge 0.01 shrinks by 30; its corners with the moved
// lines y = 30 and x = 970 cross over, so the outline runs the short way back between them.
TEST(ZrPolyOffset, CrossedCornersOfAShortArcRunTheShortWayBack) {
  const double bulge = 0.01;
  const double theta = 4 * std::atan(bulge);
  const double radius = std::sqrt(200.0) / (2 * std::sin(theta / 2));
  const double rise = radius * std::cos(theta / 2) / std::sqrt(2.0);  // centre off the chord's middle
  const double cx = 995 - rise;
  const double cy = 5 + rise;
  const double moved = radius - 30;
  const AcGePoint3d a(cx + std::sqrt(moved * moved - (30 - cy) * (30 - cy)), 30, 0);
  const AcGePoint3d b(970, cy - std::sqrt(moved * moved - (970 - cx) * (970 - cx)), 0);
  const double between = std::atan2(a.y - cy, a.x - cx) - std::atan2(b.y - cy, b.x - cx);
  ASSERT_GT(a.x, 970.0);  // crossed over indeed
  ASSERT_LT(b.y, 30.0);
  const VertexList expected = {
      {{30, 30, 0}}, {a, -std::tan(between / 4)}, {b}, {{970, 970, 0}}, {{30, 970, 0}}};
  // The polygon of the corners, less the sliver between the chord a-b and the arc outside it.
  const double polygon = 940.0 * 940.0 - (a.x - 970) * (30 - b.y) / 2;
  const double sliver = moved * moved / 2 * (between - std::sin(between));

  for (const Placement& placement : Placements()) {
    SCOPED_TRACE(placement.name);
    const ZrDbPLine polyline = MakePolyline(
        PlacedVertices(
            {{{0, 0, 0}}, {{990, 0, 0}, bulge}, {{1000, 10, 0}}, {{1000, 1000, 0}}, {{0, 1000, 0}}},
            placement),
        1);
    ZrDbPLine out;
    ASSERT_EQ(ZrPoly::MoveSimplePoly(polyline, 30, out), 1);
    ExpectVertices(out, PlacedVertices(expected, placement), TolFor(placement));
    EXPECT_NEAR(SignedArea(out), polygon - sliver, IsFar(placement) ? 1e-3 : 1e-6);
    EXPECT_NEAR(polygon - sliver, 883571, 0.5);
  }
}

// ---------------------------------------------------------------------------------------------
// A border widened into a band.

struct BandCase {
  std::string name;
  CGeBorder border;
  double left;
  double right;
  VertexList expected;  // empty when no band is built
};

TEST(ZrPolyOffset, BandsOfABorder) {
  const CGeBorder halfCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0), 1.0);  // below its chord
  const std::vector<BandCase> cases = {
      {"straight",
       CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0.0),
       1,
       2,
       {{{0, -2, 0}}, {{10, -2, 0}}, {{10, 1, 0}}, {{0, 1, 0}}}},
      {"raised, written in XY",
       CGeBorder(AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 5), 0.0),
       1,
       2,
       {{{0, -2, 0}}, {{10, -2, 0}}, {{10, 1, 0}}, {{0, 1, 0}}}},
      {"arc: its left is its inside",
       halfCircle,
       2,
       3,
       {{{-3, 0, 0}, 1.0}, {{23, 0, 0}}, {{18, 0, 0}, -1.0}, {{2, 0, 0}}}},
      {"too thin", CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0.0), 0.5, 0.4, {}},
      {"too short", CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0.5, 0, 0), 0.0), 1, 1, {}},
      {"arc moved past its centre", halfCircle, 15, 1, {}},
      {"a width that is not a number", halfCircle, std::numeric_limits<double>::quiet_NaN(), 1, {}},
      {"a bulge that is not a number",
       CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), std::numeric_limits<double>::quiet_NaN()),
       1,
       2,
       {}},
  };
  for (const BandCase& c : cases) {
    for (const Placement& placement : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      const CGeBorder border(placement(c.border.GetPointBegin()), placement(c.border.GetPointEnd()),
                             c.border.GetBulge());
      ZrDbPLine out = MakePolyline(Sentinel());
      const int built = ZrPoly::GenByBorderMove(border, c.left, c.right, out);
      if (c.expected.empty()) {
        EXPECT_EQ(built, 0);
        EXPECT_EQ(out.numVerts(), 0);
        continue;
      }
      ASSERT_EQ(built, 1);
      EXPECT_NE(out.isClosed(), 0);
      VertexList expected = PlacedVertices(c.expected, placement);
      for (Vertex& v : expected) v.point.z = 0;
      ExpectVertices(out, expected, TolFor(placement));
    }
  }
}

}  // namespace
