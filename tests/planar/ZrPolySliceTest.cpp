/*
 * Checks the ZrPoly calls that take a part out of a polyline or cut it in two. Expected pieces are
 * written in the XY plane and carried through each placement together with the input, so the same
 * table covers them all. A marker vertex put into the outputs beforehand shows whether a call
 * appends, replaces or, when it refuses, leaves them alone. For closed polylines a longer test
 * cuts one outline at many pairs of points and checks that the pieces join up and keep the total
 * length.
 */
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <cmath>
#include <numbers>
#include <vector>

using quoin::test::ExpectVertices;
using quoin::test::MakePolyline;
using quoin::test::Placed;
using quoin::test::PlacedVertices;
using quoin::test::Placement;
using quoin::test::Placements;
using quoin::test::TolFor;
using quoin::test::Vertex;
using quoin::test::VertexList;

namespace {

constexpr double kPi = std::numbers::pi;
const VertexList kElbow = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}};
const VertexList kSquare = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}};
/// Counter-clockwise about the origin from (100, 0) through (0, 100) to (-100, 0).
const VertexList kUpperHalfCircle = {{{100, 0, 0}, 1.0}, {{-100, 0, 0}}};
/// A marker vertex that an output held before the call.
const Vertex kHeld = {{-7, -7, 0}, 0.5};

/// The bulge of the counter-clockwise arc about the origin from polar angle `from` to `to`.
double ArcBulge(const AcGePoint3d& from, const AcGePoint3d& to) {
  // A bulge is the tangent of a quarter of the swept angle. From (-60, 80) at 126.87 degrees to
  // (-80, 60) at 143.13 the sweep is 16.26 degrees, giving tan(4.065°), about 0.071. The arc must
  // not cross the negative x axis, where atan2 jumps from pi to -pi and the difference would be
  // off by a full turn.
  return std::tan((std::atan2(to.y, to.x) - std::atan2(from.y, from.x)) / 4.0);
}

}  // namespace

// On an open polyline the two points bound one part, so their order matters only within a single
// straight segment. On a closed one they bound two parts, and the order picks which: swapping them
// gives the other way round.
TEST(ZrPolyGetSubPoly, TakesThePartBetweenTwoPointsInThePolylinesDirection) {
  // Both points lie on the half circle of radius 100. Travelling from (100, 0), b is reached
  // before a, so asking from a to b tests the later point first.
  const AcGePoint3d a(-80, 60, 0);
  const AcGePoint3d b(-60, 80, 0);
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    AcGePoint3d from;
    AcGePoint3d to;
    VertexList expected;
  };
  const Case cases[] = {
      {"across segments, later point first",
       kElbow,
       0,
       {10, 5, 0},
       {5, 0, 0},
       {{{5, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}},
      {"across segments, in order",
       kElbow,
       0,
       {5, 0, 0},
       {10, 5, 0},
       {{{5, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}},
      {"one straight segment keeps the given order",
       kElbow,
       0,
       {7, 0, 0},
       {3, 0, 0},
       {{{7, 0, 0}}, {{3, 0, 0}}}},
      {"one arc, later point first: the short arc between them",
       kUpperHalfCircle,
       0,
       a,
       b,
       {{b, ArcBulge(b, a)}, {a, 0.0}}},
      {"closed: from a forward to b",
       kSquare,
       1,
       {10, 5, 0},
       {0, 5, 0},
       {{{10, 5, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 5, 0}}}},
      {"closed, through the start point",
       kSquare,
       1,
       {0, 5, 0},
       {10, 5, 0},
       {{{0, 5, 0}}, {{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}},
  };
  for (const Placement& placement : Placements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      // An open polyline's part is appended; a closed one's replaces what out held.
      ZrDbPLine out = MakePolyline({kHeld});
      // The marker is moved by hand because the output is built without the placement, while the
      // expected list holds the placed marker.
      out.setPointAt(0, placement(kHeld.point));
      EXPECT_EQ(
          ZrPoly::GetSubPoly(Placed(c.shape, c.closed, placement), placement(c.from), placement(c.to), out),
          1);
      VertexList expected = PlacedVertices(c.expected, placement);
      // For an open input the marker must survive in front, so the elbow from (5, 0) to (10, 5)
      // gives four vertices: the marker and the three of the part.
      if (c.closed == 0) expected.insert(expected.begin(), {placement(kHeld.point), kHeld.bulge});
      ExpectVertices(out, expected, 10 * TolFor(placement));
    }
  }
}

TEST(ZrPolyGetSubPoly, LeavesOutUntouchedWhenAPointIsOff) {
  // Both flags are tried because a closed polyline's part replaces the output: it may be cleared
  // only once both points are known to lie on the outline. Here (5, 3) is 3 away from the nearest
  // side.
  for (const int closed : {0, 1}) {
    ZrDbPLine out = MakePolyline({kHeld});
    EXPECT_EQ(ZrPoly::GetSubPoly(MakePolyline(kSquare, closed), {5, 0, 0}, {5, 3, 0}, out), 0);
    ExpectVertices(out, {kHeld});
  }
}

TEST(ZrPolySlicePolyUnClose, CutsInTwoAtOnePoint) {
  // A half circle has bulge tan(180° / 4) = 1. Cut at its middle, each piece sweeps 90 degrees and
  // has bulge tan(22.5°), about 0.414.
  const double eighth = std::tan(kPi / 8.0);
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    AcGePoint3d cut;
    VertexList first;
    VertexList second;
  };
  // A real cut appends to both outputs, so the marker leads each piece. Near an end nothing is
  // cut: the output that receives the whole loses its marker and the other keeps it. (0.5, 0.5) is
  // 0.71 from the start and (9.6, 10) is 0.4 from the end. The opened copy of the closed square
  // repeats (0, 0) as its last vertex.
  const Case cases[] = {
      {"inside a segment",
       kElbow,
       0,
       {10, 5, 0},
       {kHeld, {{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}},
       {kHeld, {{10, 5, 0}}, {{10, 10, 0}}}},
      {"an arc at its middle",
       {{{0, 0, 0}, 1.0}, {{10, 0, 0}}},
       0,
       {5, -5, 0},
       {kHeld, {{0, 0, 0}, eighth}, {{5, -5, 0}}},
       {kHeld, {{5, -5, 0}, eighth}, {{10, 0, 0}}}},
      {"a closed polyline is cut as its opened copy",
       kSquare,
       1,
       {10, 5, 0},
       {kHeld, {{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}},
       {kHeld, {{10, 5, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}}},
      {"within 1.0 of the start: the whole goes second", kElbow, 0, {0.5, 0.5, 0}, {kHeld}, kElbow},
      {"within 1.0 of the end: the whole goes first", kElbow, 0, {9.6, 10, 0}, kElbow, {kHeld}},
  };
  for (const Placement& placement : Placements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      ZrDbPLine first = Placed({kHeld}, 0, placement);
      ZrDbPLine second = Placed({kHeld}, 0, placement);
      // Success is reported near the ends as well, although one output then gains nothing.
      EXPECT_EQ(
          ZrPoly::SlicePoly_UnClose(Placed(c.shape, c.closed, placement), placement(c.cut), first, second),
          1);
      ExpectVertices(first, PlacedVertices(c.first, placement), 10 * TolFor(placement));
      ExpectVertices(second, PlacedVertices(c.second, placement), 10 * TolFor(placement));
    }
  }
  ZrDbPLine first = MakePolyline({kHeld});
  ZrDbPLine second = MakePolyline({kHeld});
  // The point is 2 away from the first segment, so the call returns 0 and neither output may
  // change.
  EXPECT_EQ(ZrPoly::SlicePoly_UnClose(MakePolyline(kElbow), {5, 2, 0}, first, second), 0);
  ExpectVertices(first, {kHeld});
  ExpectVertices(second, {kHeld});
}

TEST(ZrPolySlicePolyClose, CutsAClosedPolylineFromAToBAndFromBToA) {
  struct Case {
    const char* name;
    AcGePoint3d a;
    AcGePoint3d b;
    VertexList first;
    VertexList second;
  };
  // Exchanging a and b exchanges the two pieces. A cut at the start point uses the vertex there,
  // so (0, 0) ends one piece and begins the other without being doubled inside either.
  const Case cases[] = {
      {"b after a",
       {10, 5, 0},
       {0, 5, 0},
       {{{10, 5, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 5, 0}}},
       {{{0, 5, 0}}, {{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}},
      {"b before a",
       {0, 5, 0},
       {10, 5, 0},
       {{{0, 5, 0}}, {{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}},
       {{{10, 5, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 5, 0}}}},
      {"a at the start point",
       {0, 0, 0},
       {10, 5, 0},
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}},
       {{{10, 5, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}}},
      {"b at the start point",
       {10, 5, 0},
       {0, 0, 0},
       {{{10, 5, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}},
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}},
  };
  for (const Placement& placement : Placements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      ZrDbPLine first;
      ZrDbPLine second;
      EXPECT_EQ(ZrPoly::SlicePoly_Close(Placed(kSquare, 1, placement), placement(c.a), placement(c.b), first,
                                        second),
                1);
      ExpectVertices(first, PlacedVertices(c.first, placement), 10 * TolFor(placement));
      ExpectVertices(second, PlacedVertices(c.second, placement), 10 * TolFor(placement));
    }
  }
}

TEST(ZrPolySlicePolyClose, TheTwoPiecesAddUpToTheWholeOutline) {
  // A rounded outline: arcs at two corners, one of them bulging outwards past a half circle.
  const VertexList shape = {{{0, 0, 0}, 0.0},     {{100, 0, 0}, 0.4},   {{120, 20, 0}, 0.0},
                            {{120, 80, 0}, -1.5}, {{100, 100, 0}, 0.0}, {{0, 100, 0}, 0.0}};
  // Cuts inside segments, and cuts 0.6 from a vertex, which cut at the vertex so that the short
  // part stays with the piece beside it.
  const AcGePoint3d cuts[] = {{50, 0, 0}, {120, 50, 0}, {0, 30, 0}, {60, 100, 0}, {99.4, 0, 0}, {0, 0.6, 0}};
  for (const Placement& placement : Placements()) {
    const ZrDbPLine outline = Placed(shape, 1, placement);
    for (const AcGePoint3d& a : cuts) {
      for (const AcGePoint3d& b : cuts) {
        // Compares addresses, which works because both loops refer into the same array. A point
        // paired with itself would be refused, as its two cuts lie within 1.0; the other 30
        // ordered pairs are cut.
        if (&a == &b) continue;
        SCOPED_TRACE(testing::Message()
                     << placement.name << ", a " << a.x << "," << a.y << ", b " << b.x << "," << b.y);
        ZrDbPLine first;
        ZrDbPLine second;
        // Ends the test on a refusal, since the checks below need two filled pieces.
        ASSERT_EQ(ZrPoly::SlicePoly_Close(outline, placement(a), placement(b), first, second), 1);
        // Moving a cut to a vertex shifts length from one piece to the other but loses none: a cut
        // at (99.4, 0) falls on (100, 0), and the 0.6 between them stays with the piece that ends
        // there.
        EXPECT_NEAR(first.getLenth() + second.getLenth(), outline.getLenth(), 1e-6);
        // Each piece ends at the other's start: at the cut, or at the vertex within 1.0 of it.
        AcGePoint3d end;
        AcGePoint3d start;
        first.getEndPoint(end);
        second.getStartPoint(start);
        EXPECT_NEAR(end.distanceTo(start), 0.0, 1e-6);
        // The end need not be the given point: for (0, 0.6) it is the vertex (0, 0), 0.6 away. The
        // meeting of the two pieces, by contrast, is checked to 1e-6.
        EXPECT_LT(end.distanceTo(placement(b)), 1.0);
        second.getEndPoint(end);
        first.getStartPoint(start);
        EXPECT_NEAR(end.distanceTo(start), 0.0, 1e-6);
        EXPECT_LT(end.distanceTo(placement(a)), 1.0);
      }
    }
  }
}

TEST(ZrPolySlicePolyClose, RefusesAndLeavesBothUntouched) {
  struct Case {
    const char* name;
    int closed;
    AcGePoint3d a;
    AcGePoint3d b;
  };
  // The second row's b is the square's centre, 5 from every side. In the third row both points lie
  // on the outline but only 0.9 apart, which is too close for two separate cuts.
  const Case cases[] = {
      {"an open polyline", 0, {10, 5, 0}, {0, 5, 0}},
      {"a point off it", 1, {10, 5, 0}, {5, 5, 0}},
      {"two points within 1.0", 1, {10, 5, 0}, {10, 5.9, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZrDbPLine first = MakePolyline({kHeld});
    ZrDbPLine second = MakePolyline({kHeld});
    // Both outputs hold the marker before the call, so a refusal found only after one piece was
    // written would show in the checks below.
    EXPECT_EQ(ZrPoly::SlicePoly_Close(MakePolyline(kSquare, c.closed), c.a, c.b, first, second), 0);
    ExpectVertices(first, {kHeld});
    ExpectVertices(second, {kHeld});
  }
}
