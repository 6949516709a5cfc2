#include "planar/SignedRingArea.h"
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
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
using quoin::test::Reversed;
using quoin::test::StartedAt;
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
// mitred corner turning by t adds tan(t / 2) to k and each arc turning by t adds t / 2, as long as
// no side is moved past another.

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
      Polygon("square", {{{0, 0, 0}}, {{100, 0, 0}}, {{100, 100, 0}}, {{0, 100, 0}}}, {10, -10, -40}),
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
      {"past half the width the square turns inside out and leaves nothing",
       Call::kOutwards,
       square,
       1,
       {-8},
       0,
       {}},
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
      {"fillets moved onto their centres drop out, and the sides meet",
       Call::kOutwards,
       rounded,
       1,
       {-10},
       1,
       {{{10, 10, 0}}, {{190, 10, 0}}, {{190, 90, 0}}, {{10, 90, 0}}}},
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
// lines y = 30 and x = 970 cross over, and the little loop it makes with them is cut away. The
// corner (970, 30) lies 50 / sqrt(2) from the arc's chord and farther from the arc, which bows
// outwards: the offset is the square.
TEST(ZrPolyOffset, AShortArcTurnedInsideOutIsCutAway) {
  const VertexList source = {
      {{0, 0, 0}}, {{990, 0, 0}, 0.01}, {{1000, 10, 0}}, {{1000, 1000, 0}}, {{0, 1000, 0}}};
  for (const Placement& placement : Placements()) {
    SCOPED_TRACE(placement.name);
    const ZrDbPLine polyline = MakePolyline(PlacedVertices(source, placement), 1);
    ZrDbPLine out;
    ASSERT_EQ(ZrPoly::MoveSimplePoly(polyline, 30, out), 1);
    ExpectVertices(
        out, PlacedVertices({{{30, 30, 0}}, {{970, 30, 0}}, {{970, 970, 0}}, {{30, 970, 0}}}, placement),
        TolFor(placement));
  }
}

// ---------------------------------------------------------------------------------------------
// Rooms as they are drawn: niches, slots, shallow steps, L and U rooms, chamfered corners, moved in
// and out. The mitred offset of an outline whose sides all run along the axes is the outline grown
// or shrunk by a square of half-side d, so its area comes from the rectangles the outline is made
// of: grown, each rectangle grows by d; shrunk, the rectangles of what lies around it grow by d
// and are taken away.

struct Rect {
  double x0, y0, x1, y1;
};

/// The area of the union of the rectangles, cell by cell of the grid of their sides.
double UnionArea(const std::vector<Rect>& rects) {
  std::vector<double> xs;
  std::vector<double> ys;
  for (const Rect& r : rects) {
    xs.insert(xs.end(), {r.x0, r.x1});
    ys.insert(ys.end(), {r.y0, r.y1});
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  double area = 0;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      const double cx = (xs[i] + xs[i + 1]) / 2;
      const double cy = (ys[j] + ys[j + 1]) / 2;
      for (const Rect& r : rects) {
        if (r.x0 < cx && cx < r.x1 && r.y0 < cy && cy < r.y1) {
          area += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
          break;
        }
      }
    }
  }
  return area;
}

/// Even-odd: whether p lies inside the ring of straight sides.
bool Inside(const VertexList& ring, double px, double py) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const AcGePoint3d& a = ring[i].point;
    const AcGePoint3d& b = ring[j].point;
    if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

/// The cells of the grid through the ring's vertices and the frame's sides that lie inside the
/// ring (or outside it, within the frame).
std::vector<Rect> Cells(const VertexList& ring, const Rect& frame, bool inside) {
  std::vector<double> xs{frame.x0, frame.x1};
  std::vector<double> ys{frame.y0, frame.y1};
  for (const Vertex& v : ring) {
    xs.push_back(v.point.x);
    ys.push_back(v.point.y);
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  std::vector<Rect> cells;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      if (!(xs[i] < xs[i + 1] && ys[j] < ys[j + 1])) continue;
      if (Inside(ring, (xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2) == inside)
        cells.push_back({xs[i], ys[j], xs[i + 1], ys[j + 1]});
    }
  }
  return cells;
}

/// The area of the mitred offset of a ring whose sides run along the axes, grown by d (d > 0)
/// or shrunk by -d.
double SquareOffsetArea(const VertexList& ring, double d) {
  Rect box{ring[0].point.x, ring[0].point.y, ring[0].point.x, ring[0].point.y};
  for (const Vertex& v : ring) {
    box = {std::min(box.x0, v.point.x), std::min(box.y0, v.point.y), std::max(box.x1, v.point.x),
           std::max(box.y1, v.point.y)};
  }
  const double e = std::abs(d);
  if (d >= 0) {
    std::vector<Rect> grown;
    for (const Rect& r : Cells(ring, box, true)) grown.push_back({r.x0 - e, r.y0 - e, r.x1 + e, r.y1 + e});
    return UnionArea(grown);
  }
  const Rect frame{box.x0 - 2 * e, box.y0 - 2 * e, box.x1 + 2 * e, box.y1 + 2 * e};
  const Rect shrunk{box.x0 - e, box.y0 - e, box.x1 + e, box.y1 + e};  // the frame shrunk by e
  std::vector<Rect> around;
  for (const Rect& r : Cells(ring, frame, false)) {
    const Rect g{std::max(r.x0 - e, shrunk.x0), std::max(r.y0 - e, shrunk.y0), std::min(r.x1 + e, shrunk.x1),
                 std::min(r.y1 + e, shrunk.y1)};
    if (g.x0 < g.x1 && g.y0 < g.y1) around.push_back(g);
  }
  return (shrunk.x1 - shrunk.x0) * (shrunk.y1 - shrunk.y0) - UnionArea(around);
}

/// What a wall of a rectangular room may carry in its middle: a niche out of the room, a slot into
/// it, or a shallow step of less than 1.0 either way.
enum class Feature { kNone, kNiche, kSlot, kStepOut, kStepIn };

/// A counter-clockwise room of w by h with a feature on each wall: the walls' own length along
/// them, the width and the depth of each feature.
struct WallFeature {
  Feature kind = Feature::kNone;
  double at = 0;
  double width = 0;
  double depth = 0;
};

VertexList Room(double w, double h, const std::array<WallFeature, 4>& features) {
  const AcGePoint3d corners[] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
  VertexList ring;
  for (int k = 0; k < 4; ++k) {
    const AcGePoint3d& from = corners[k];
    const AcGeVector3d along = (corners[(k + 1) % 4] - from).normal();
    const AcGeVector3d inward(-along.y, along.x, 0);
    ring.push_back({from});
    const WallFeature& f = features[static_cast<std::size_t>(k)];
    if (f.kind == Feature::kNone) continue;
    const bool out = f.kind == Feature::kNiche || f.kind == Feature::kStepOut;
    const AcGeVector3d deep = inward * (out ? -f.depth : f.depth);
    const AcGePoint3d a = from + along * f.at;
    const AcGePoint3d b = from + along * (f.at + f.width);
    ring.insert(ring.end(), {{a}, {a + deep}, {b + deep}, {b}});
  }
  return ring;
}

double RingLength(const VertexList& ring) {
  double length = 0;
  for (std::size_t i = 0; i < ring.size(); ++i)
    length += ring[i].point.distanceTo(ring[(i + 1) % ring.size()].point);
  return length;
}

std::string Describe(const VertexList& ring) {
  std::ostringstream text;
  text.precision(17);
  for (const Vertex& v : ring) text << v << " ";
  return text.str();
}

/// The replays of a ring of any length from each of its start vertices.
std::vector<Replay<VertexList>> FromEveryVertex(const VertexList& ring) {
  std::vector<Replay<VertexList>> out;
  for (const Placement& place : Placements()) {
    for (std::size_t k = 0; k < ring.size(); ++k) {
      const std::string from = ", from vertex " + std::to_string(k);
      out.push_back({place.name + from, StartedAt(ring, k), place, true});
      out.push_back({place.name + ", reversed" + from, StartedAt(Reversed(ring), k), place, false});
    }
  }
  return out;
}

/// Runs the three one-distance offsets of every replay of `ring` (counter-clockwise), grown by
/// `grow` (negative: shrunk), and checks each against the expected area; an expected area of 0
/// asks for no result, with `out` untouched.
void ExpectOffsetArea(const VertexList& ring, double grow, double expected) {
  SCOPED_TRACE(testing::Message() << "grown by " << grow << ": " << Describe(ring));
  // Coordinates rounded at site coordinates move each side by a few units in the last place of
  // 1e9; the area moves by that along the perimeter. Near the origin rounding is of the room's size.
  const double reach = RingLength(ring) + 8 * std::abs(grow);
  for (const Replay<VertexList>& replay : FromEveryVertex(ring)) {
    SCOPED_TRACE(replay.name);
    const ZrDbPLine polyline = MakePolyline(PlacedVertices(replay.ring, replay.place), 1);
    // A counter-clockwise ring moves outwards to its right.
    const double toTheLeft = replay.sameWay ? -grow : grow;
    AcArray<double> distances;
    for (int i = 0; i < polyline.numVerts(); ++i) distances.append(toTheLeft);
    const double tol = reach * (IsFar(replay.place) ? 1e-6 : 1e-10);
    for (const Call call : {Call::kOutwards, Call::kSimple, Call::kMovePoly}) {
      SCOPED_TRACE(static_cast<int>(call));
      ZrDbPLine out = MakePolyline(Sentinel());
      const int built = call == Call::kOutwards ? ZrPoly::MoveSimplePoly_Spec(polyline, grow, out)
                        : call == Call::kSimple ? ZrPoly::MoveSimplePoly(polyline, toTheLeft, out)
                                                : ZrPoly::MovePoly(polyline, distances, out);
      if (expected == 0) {
        EXPECT_EQ(built, 0);
        ExpectVertices(out, Sentinel());
        continue;
      }
      ASSERT_EQ(built, 1);
      EXPECT_NE(out.isClosed(), 0);
      EXPECT_NEAR(SignedArea(out), replay.sameWay ? expected : -expected, tol);
    }
  }
}

/// A seeded room of 4000 to 9000 a side with features in the middle fifth of its walls: niches
/// and slots narrower or wider than twice `d` (at most 300), and steps of 0.2 to 0.95. Slots reach
/// no deeper than a fifth of the room, so slots on neighbouring walls stay more than 2 d apart and
/// no waist narrower than that is left.
VertexList RandomRoom(std::mt19937& random, double d) {
  const auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  const double w = uniform(4000, 9000);
  const double h = uniform(4000, 9000);
  std::array<WallFeature, 4> features;
  for (int k = 0; k < 4; ++k) {
    const double wall = k % 2 == 0 ? w : h;
    const double across = k % 2 == 0 ? h : w;
    WallFeature& f = features[static_cast<std::size_t>(k)];
    f.kind = static_cast<Feature>(std::uniform_int_distribution<int>(0, 4)(random));
    const bool narrow = std::uniform_int_distribution<int>(0, 1)(random) == 0;
    f.width = narrow ? uniform(0.3, 0.9) * 2 * d : uniform(1.1 * 2 * d, wall / 5);
    f.at = uniform(0.4 * wall, 0.6 * wall - f.width);
    switch (f.kind) {
      case Feature::kNiche:
        f.depth = uniform(100, 800);
        break;
      case Feature::kSlot:
        f.depth = uniform(100, across / 5);
        break;
      case Feature::kStepOut:
      case Feature::kStepIn:
        f.depth = uniform(0.2, 0.95);
        break;
      case Feature::kNone:
        break;
    }
  }
  return Room(w, h, features);
}

TEST(ZrPolyOffset, RoomsWithNichesSlotsAndStepsMoveByTheirRectangles) {
  std::mt19937 random(20261229);
  for (int n = 0; n < 40; ++n) {
    const double d = std::uniform_real_distribution<double>(100, 300)(random);
    const VertexList room = RandomRoom(random, d);
    for (const double grow : {d, -d}) ExpectOffsetArea(room, grow, SquareOffsetArea(room, grow));
  }
}

TEST(ZrPolyOffset, RoomsOfTheIssue) {
  const std::array<WallFeature, 4> none{};
  // 6000 x 4000 with a niche 200 wide moved in by 150: the niche closes.
  std::array<WallFeature, 4> niche = none;
  niche[0] = {Feature::kNiche, 2900, 200, 500};
  ExpectOffsetArea(Room(6000, 4000, niche), -150, 5700.0 * 3700.0);
  // With a 300 slot, moved out by 200: the slot closes.
  std::array<WallFeature, 4> slot = none;
  slot[0] = {Feature::kSlot, 2850, 300, 1000};
  ExpectOffsetArea(Room(6000, 4000, slot), 200, 6400.0 * 4400.0);
  // A step of 0.5 into the room along 1000 of a wall, moved out by 250: the step moves out as
  // well, and its middle 500 stays 0.5 short.
  std::array<WallFeature, 4> step = none;
  step[1] = {Feature::kStepIn, 1500, 1000, 0.5};
  ExpectOffsetArea(Room(6000, 4000, step), 250, 6500.0 * 4500.0 - (1000 - 2 * 250) * 0.5);
}

/// A distance per wall of a room 6000 x 4000 with a niche 200 wide and 500 deep on its south wall,
/// moved in by 150 where no other distance is given.
TEST(ZrPolyOffset, NicheWallsMovedByTheirOwnDistances) {
  struct Case {
    std::string name;
    double sides;  // of the niche, segments 1 and 3
    double floor;  // of the niche, segment 2
    double east;   // the south wall east of the niche, segment 4
    double expected;
  };
  const std::vector<Case> cases = {
      {"sides that pass each other close the niche", 120, 150, 150, 5700.0 * 3700.0},
      {"sides that do not leave it 40 wide down to its moved floor", 80, 150, 150,
       5700.0 * 3700.0 + 40.0 * (150 - (-500 + 150))},
      // The west side's moved line x = 3050 steps the south side from y = 150 down to 120; the step
      // passes the niche's east corner 144 away, nearer than 150 but not than its wall's 120.
      {"a south wall moved less east of the closed niche", 150, 120, 120, 2900.0 * 3700.0 + 2800.0 * 3730.0},
  };
  std::array<WallFeature, 4> niche{};
  niche[0] = {Feature::kNiche, 2900, 200, 500};
  const VertexList room = Room(6000, 4000, niche);
  for (const Case& c : cases) {
    AcArray<double> distances;
    for (int i = 0; i < static_cast<int>(room.size()); ++i)
      distances.append(i == 1 || i == 3 ? c.sides : i == 2 ? c.floor : i == 4 ? c.east : 150.0);
    for (const Placement& placement : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      ZrDbPLine out;
      ASSERT_EQ(ZrPoly::MovePoly(MakePolyline(PlacedVertices(room, placement), 1), distances, out), 1);
      EXPECT_NEAR(SignedArea(out), c.expected, RingLength(room) * (IsFar(placement) ? 1e-6 : 1e-10));
    }
  }
}

/// L and U rooms whose inner corners the distance passes: arms narrower than 2 d vanish when moved
/// in, gaps narrower than 2 d close when moved out.
TEST(ZrPolyOffset, LAndURoomsPastTheirInnerCorners) {
  const VertexList l = {{{0, 0, 0}},      {{6000, 0, 0}},    {{6000, 350, 0}},
                        {{3000, 350, 0}}, {{3000, 5000, 0}}, {{0, 5000, 0}}};
  const VertexList u = {{{0, 0, 0}},       {{7000, 0, 0}},    {{7000, 4000, 0}}, {{6700, 4000, 0}},
                        {{6700, 1200, 0}}, {{3380, 1200, 0}}, {{3380, 4000, 0}}, {{3000, 4000, 0}},
                        {{3000, 2500, 0}}, {{420, 2500, 0}},  {{420, 4000, 0}},  {{0, 4000, 0}}};
  for (const double grow : {250.0, -200.0, -250.0}) {
    ExpectOffsetArea(l, grow, SquareOffsetArea(l, grow));
    ExpectOffsetArea(u, grow, SquareOffsetArea(u, grow));
  }
  // By hand: the short arm of the L, 350 wide, is gone at 200; grown by 250, the U's gaps of 3320
  // and 2580 narrow by 500 and stay open.
  EXPECT_DOUBLE_EQ(SquareOffsetArea(l, -200), 2600.0 * 4600.0);
  EXPECT_DOUBLE_EQ(SquareOffsetArea(u, 250), 7500.0 * 4500.0 - (3320 - 500) * 2800.0 - (2580 - 500) * 1500.0);
}

/// A rectangle with chamfers of 0.2 to 0.95 at some corners: grown, by the convex formula; shrunk
/// by more than 1.71 times the largest chamfer, the corner it cuts lies farther than d from it, so
/// it is the plain rectangle shrunk.
TEST(ZrPolyOffset, ChamferedCornersMoveAsDrawn) {
  std::mt19937 random(17);
  const auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  for (int n = 0; n < 12; ++n) {
    const double w = uniform(3000, 9000);
    const double h = uniform(3000, 9000);
    const double d = uniform(50, 300);
    const AcGePoint3d corners[] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
    VertexList ring;
    double area = w * h;
    double perimeter = 2 * (w + h);
    double mitres = 0;
    for (int k = 0; k < 4; ++k) {
      const AcGeVector3d in = (corners[(k + 1) % 4] - corners[k]).normal();
      const AcGeVector3d back = (corners[(k + 3) % 4] - corners[k]).normal();
      if (n == 0 || std::uniform_int_distribution<int>(0, 2)(random) != 0) {
        const double c = uniform(0.2, 0.95);
        ring.push_back({corners[k] + back * c});
        ring.push_back({corners[k] + in * c});
        area -= c * c / 2;
        perimeter -= (2 - std::sqrt(2.0)) * c;
        mitres += 2 * std::tan(kPi / 8);
      } else {
        ring.push_back({corners[k]});
        mitres += 1;
      }
    }
    ExpectOffsetArea(ring, d, area + perimeter * d + mitres * d * d);
    ExpectOffsetArea(ring, -d, (w - 2 * d) * (h - 2 * d));
  }
}

/// Rounded rooms moved in past their fillets' radius keep sharp corners, the fillets turned inside
/// out dropping out; strips, stadiums, round columns and rooms with a narrow waist moved in past
/// their middle, and an outline whose grown offset would hold a hole, give nothing.
TEST(ZrPolyOffset, CollapsesAndWhatOneRingCannotHold) {
  const auto rounded = [](double w, double h, double r) {
    return VertexList{{{r, 0, 0}},     {{w - r, 0, 0}, kQuarter}, {{w, r, 0}},     {{w, h - r, 0}, kQuarter},
                      {{w - r, h, 0}}, {{r, h, 0}, kQuarter},     {{0, h - r, 0}}, {{0, r, 0}, kQuarter}};
  };
  ExpectOffsetArea(rounded(6000, 4000, 300), -400, 5200.0 * 3200.0);
  ExpectOffsetArea(rounded(6000, 4000, 300), -300, 5400.0 * 3400.0);
  ExpectOffsetArea(rounded(6000, 4000, 300), -100, 5800.0 * 3800.0 - (4 - kPi) * 200 * 200);
  ExpectOffsetArea(rounded(9000, 250, 125), -100, 8800.0 * 50.0 - (4 - kPi) * 25 * 25);

  // An apse of radius 100 on a wall: moved in by 150 it turns inside out and the wall closes over
  // it; moved out by 150 it grows to 250 and meets the wall's line 200 either side of its centre.
  const VertexList apse = {{{0, 0, 0}},    {{2900, 0, 0}, 1.0}, {{3100, 0, 0}},
                           {{6000, 0, 0}}, {{6000, 4000, 0}},   {{0, 4000, 0}}};
  ExpectOffsetArea(apse, -150, 5700.0 * 3700.0);
  ExpectOffsetArea(apse, 150, 6300.0 * 4300.0 + 250.0 * 250.0 * std::acos(0.6) - 150.0 * 200.0);

  ExpectOffsetArea({{{0, 0, 0}}, {{9000, 0, 0}}, {{9000, 250, 0}}, {{0, 250, 0}}}, -150, 0);
  ExpectOffsetArea(rounded(9000, 250, 125), -150, 0);
  ExpectOffsetArea({{{0, 0, 0}, 1.0}, {{400, 0, 0}, 1.0}}, -250, 0);
  ExpectOffsetArea({{{0, 0, 0}, 1.0}, {{400, 0, 0}, 1.0}}, -150, kPi * 50 * 50);
  // Two rooms of 4000 x 3000 joined by a passage 250 wide.
  const VertexList waist = {{{0, 0, 0}},       {{4000, 0, 0}},    {{4000, 1400, 0}}, {{5500, 1400, 0}},
                            {{5500, 0, 0}},    {{9500, 0, 0}},    {{9500, 3000, 0}}, {{5500, 3000, 0}},
                            {{5500, 1650, 0}}, {{4000, 1650, 0}}, {{4000, 3000, 0}}, {{0, 3000, 0}}};
  ExpectOffsetArea(waist, -150, 0);
  ExpectOffsetArea(waist, -100, SquareOffsetArea(waist, -100));
  // A court of 3000 x 2000 reached by a mouth 300 wide: grown by 200 the mouth closes, and the
  // court would be a hole.
  const VertexList court = {{{0, 0, 0}},       {{5000, 0, 0}},    {{5000, 4000, 0}}, {{2650, 4000, 0}},
                            {{2650, 3500, 0}}, {{4000, 3500, 0}}, {{4000, 1500, 0}}, {{1000, 1500, 0}},
                            {{1000, 3500, 0}}, {{2350, 3500, 0}}, {{2350, 4000, 0}}, {{0, 4000, 0}}};
  ExpectOffsetArea(court, 200, 0);
  ExpectOffsetArea(court, 100, SquareOffsetArea(court, 100));
}

/// An open wall whose offset makes a loop at a tight bend, and one that is all too near.
TEST(ZrPolyOffset, OpenWallsCutTheirLoops) {
  // East, a chamfer of 50 north-east, then north; moved 150 to the left, the chamfer's offset
  // turns inside out in a loop, cut at the crossing (2900, 150) of the walls' offsets, which lies
  // 250 / sqrt(2) from the chamfer.
  const VertexList wall = {{{0, 0, 0}}, {{3000, 0, 0}}, {{3050, 50, 0}}, {{3050, 3000, 0}}};
  for (const Placement& placement : Placements()) {
    SCOPED_TRACE(placement.name);
    ZrDbPLine out = MakePolyline(Sentinel());
    ASSERT_EQ(ZrPoly::MoveSimplePoly(MakePolyline(PlacedVertices(wall, placement)), 150, out), 1);
    EXPECT_EQ(out.isClosed(), 0);
    ExpectVertices(out, PlacedVertices({{{0, 150, 0}}, {{2900, 150, 0}}, {{2900, 3000, 0}}}, placement),
                   TolFor(placement));
    // A hairpin 200 wide moved 150 into itself: no point of it lies 150 from both arms.
    const VertexList hairpin = {{{0, 0, 0}}, {{3000, 0, 0}}, {{3000, 200, 0}}, {{0, 200, 0}}};
    out = MakePolyline(Sentinel());
    EXPECT_EQ(ZrPoly::MoveSimplePoly(MakePolyline(PlacedVertices(hairpin, placement)), 150, out), 0);
    ExpectVertices(out, Sentinel());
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
