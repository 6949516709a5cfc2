/*
 * Exercises the functions that change a polyline's course: reversing, lengthening an end, joining,
 * appending and inserting a vertex. Expected shapes are worked out by hand, with attention to the
 * bulges, since a bulge belongs to the segment after its vertex and has to move, change sign or be
 * recomputed when vertices do. Refused calls are checked for leaving their data alone, and several
 * calls get the same object as input and output.
 */
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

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
using quoin::test::VerticesOf;

namespace {

constexpr double kPi = std::numbers::pi;
// The first side runs along x and the last along y, so lengthening the wrong end would show on the
// wrong axis.
const VertexList kElbow = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}};

/// The centre of the arc of segment `index`.
AcGePoint3d CentreOf(const ZrDbPLine& polyline, int index) {
  AcGePoint3d begin;
  AcGePoint3d end;
  polyline.getPointAt(index, begin);
  // The modulo lets the last index stand for the closing segment. The segment has to be an arc, or
  // the expectation below that a centre is found fails.
  polyline.getPointAt((index + 1) % polyline.numVerts(), end);
  AcGePoint3d centre;
  EXPECT_EQ(CGeBorder(begin, end, polyline.getBulgeAt(index)).GetPointCent(centre), 1);
  return centre;
}

}  // namespace

TEST(ZrPolyReservePlStartPt, ReversesInPlaceInXYKeepingEveryArc) {
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    VertexList expected;
  };
  // In the triangle the sides carry 0.1, 0.2 and 0.3, the last from vertex 2 back to vertex 0.
  // Walked backwards from vertex 2 they come as 0.2, 0.1 and 0.3, each negated because the arc now
  // turns the other way. Heights 4, 5 and 6 become 0.
  const Case cases[] = {
      {"closed triangle: the closing bulge moves to the new last vertex",
       {{{0, 0, 4}, 0.1}, {{10, 0, 5}, 0.2}, {{10, 10, 6}, 0.3}},
       -1,
       {{{10, 10, 0}, -0.2}, {{10, 0, 0}, -0.1}, {{0, 0, 0}, -0.3}}},
      {"open: the unused last bulge moves along",
       {{{0, 0, 0}, 0.5}, {{10, 0, 0}, 0.0}, {{20, 0, 0}, 0.25}},
       0,
       {{{20, 0, 0}, -0.0}, {{10, 0, 0}, -0.5}, {{0, 0, 0}, -0.25}}},
      {"no vertex", {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZrDbPLine polyline = MakePolyline(c.shape, c.closed, AcGeVector3d(0, -1, 0));
    EXPECT_EQ(ZrPoly::ReservePlStartPt(&polyline), 1);
    ExpectVertices(polyline, c.expected);
    EXPECT_EQ(polyline.isClosed(), c.closed);
    ExpectNear(polyline.normal(), AcGeVector3d(0, -1, 0), 0.0);
  }
  EXPECT_EQ(ZrPoly::ReservePlStartPt(nullptr), 0);
}

TEST(ZrPolyReservePlStartPt, ReversesArraysIntoThemselvesAndRefusesUnequalCounts) {
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(0, 0, 4));
  points.append(AcGePoint3d(10, 0, 5));
  points.append(AcGePoint3d(10, 10, 6));
  AcArray<double> bulges;
  bulges.append(0.1);
  bulges.append(0.2);
  bulges.append(0.3);
  // Input and output are the same arrays, so a value overwritten before it is read would spoil the
  // result. This form keeps the heights, unlike the polyline form.
  ASSERT_EQ(ZrPoly::ReservePlStartPt(points, bulges, points, bulges), 1);
  ASSERT_EQ(points.length(), 3);
  ExpectNear(points[0], AcGePoint3d(10, 10, 6), 0.0);
  ExpectNear(points[2], AcGePoint3d(0, 0, 4), 0.0);
  EXPECT_EQ(bulges[0], -0.2);
  EXPECT_EQ(bulges[1], -0.1);
  EXPECT_EQ(bulges[2], -0.3);

  // Leaves three points with two bulges. The stray point in the output shows that a refusal does
  // not even clear it.
  bulges.removeLast();
  AcArray<AcGePoint3d> outPoints;
  outPoints.append(AcGePoint3d(7, 7, 7));
  AcArray<double> outBulges;
  EXPECT_EQ(ZrPoly::ReservePlStartPt(points, bulges, outPoints, outBulges), 0);
  EXPECT_EQ(outPoints.length(), 1);
  EXPECT_EQ(outBulges.length(), 0);
}

TEST(ZrPolyExtendPoly, LengthensTheChosenEndAlongItsLineOrCircle) {
  // A quarter turn on radius 5, the radius of the half circles below. Added to 180 degrees it
  // gives 270, and a bulge is the tangent of a quarter of the angle, hence tan(3 pi / 8). The
  // moved end lands on (5, 5).
  const double quarter = kPi * 5.0 / 2.0;
  struct Case {
    const char* name;
    VertexList shape;
    int side;
    double dist;
    VertexList expected;
  };
  const Case cases[] = {
      {"end", kElbow, 0, 5.0, {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 15, 0}}}},
      {"start", kElbow, 1, 3.0, {{{-3, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}}},
      {"any side but 0 is the start", kElbow, -7, 3.0, {{{-3, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}}},
      {"an end arc turns on about its centre",
       {{{0, 0, 0}, 1.0}, {{10, 0, 0}}},
       0,
       quarter,
       {{{0, 0, 0}, std::tan(3.0 * kPi / 8.0)}, {{5, 5, 0}}}},
      {"a start arc turns back about its centre",
       {{{0, 0, 0}, 1.0}, {{10, 0, 0}}},
       1,
       quarter,
       {{{5, 5, 0}, std::tan(3.0 * kPi / 8.0)}, {{10, 0, 0}}}},
  };
  for (const Placement& placement : PolylinePlacements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      ZrDbPLine polyline = Placed(c.shape, 0, placement);
      EXPECT_EQ(ZrPoly::ExtendPoly(polyline, c.side, c.dist), 1);
      // The shape and its expected result go through the same placement, so one table serves all
      // of them; the tolerance follows the placement.
      ExpectVertices(polyline, PlacedVertices(c.expected, placement), 1e3 * TolFor(placement));
    }
  }
}

TEST(ZrPolyExtendPoly, RefusesWhatItCannotLengthenAndChangesNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    double dist;
    int expected;
  };
  // Distance 0 counts as success with nothing to do, while negative, infinite and NaN distances
  // are refused. A closed polyline has no end to lengthen, and a single vertex has no direction.
  const Case cases[] = {
      {"distance 0", kElbow, 0, 0.0, 1},
      {"negative distance", kElbow, 0, -1.0, 0},
      {"not a number", kElbow, 0, nan, 0},
      {"infinite", kElbow, 0, std::numeric_limits<double>::infinity(), 0},
      {"closed by any non-zero flag", kElbow, -1, 5.0, 0},
      {"one vertex", {{{0, 0, 0}}}, 0, 5.0, 0},
  };
  for (const Case& c : cases) {
    for (const int side : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.name << ", side " << side);
      ZrDbPLine polyline = MakePolyline(c.shape, c.closed);
      EXPECT_EQ(ZrPoly::ExtendPoly(polyline, side, c.dist), c.expected);
      ExpectVertices(polyline, c.shape);
    }
  }
}

TEST(ZrPolyJoinPoly, JoinsAForwardsAndBBackwardsInFrontOfWhatOutHeld) {
  const ZrDbPLine a = MakePolyline({{{0, 0, 3}, 0.3}, {{10, 0, 3}, 0.7}});
  const ZrDbPLine b = MakePolyline({{{0, 5, 3}, -0.4}, {{10, 5, 3}, 0.9}});
  ZrDbPLine out = MakePolyline({{{-7, -7, 1}, 0.5}});
  EXPECT_EQ(ZrPoly::JoinPoly(a, b, out), 1);
  // The bulges 0.7 and 0.9 bend no segment of the open inputs and give way to straight links of
  // 0.0. Reversing b turns its -0.4 into 0.4. Joined vertices lie at z 0, while the one already
  // held keeps its height of 1.
  ExpectVertices(
      out, {{{0, 0, 0}, 0.3}, {{10, 0, 0}, 0.0}, {{10, 5, 0}, 0.4}, {{0, 5, 0}, 0.0}, {{-7, -7, 1}, 0.5}});
  EXPECT_NE(out.isClosed(), 0);

  // Into one of its own inputs: the inputs are read before anything is written.
  ZrDbPLine self = a;
  EXPECT_EQ(ZrPoly::JoinPoly(self, b, self), 1);
  ExpectVertices(self, {{{0, 0, 0}, 0.3},
                        {{10, 0, 0}, 0.0},
                        {{10, 5, 0}, 0.4},
                        {{0, 5, 0}, 0.0},
                        {{0, 0, 3}, 0.3},
                        {{10, 0, 3}, 0.7}});
}

TEST(ZrPolyJoinPoly, TwoConcentricHalfCirclesMakeAHalfRing) {
  // Both half circles run the same way, so the outer one has to be reversed for the outline to go
  // round the ring without crossing itself. Straight links on the x axis close it, and the area is
  // half of pi (400 - 100), about 471.24.
  const ZrDbPLine inner = MakePolyline({{{10, 0, 0}, 1.0}, {{-10, 0, 0}}});
  const ZrDbPLine outer = MakePolyline({{{20, 0, 0}, 1.0}, {{-20, 0, 0}}});
  ZrDbPLine ring;
  ZrPoly::JoinPoly(inner, outer, ring);
  double area = 0.0;
  ASSERT_EQ(ring.getArea(area), Acad::kStatusOk);
  EXPECT_NEAR(area, kPi * (400.0 - 100.0) / 2.0, 1e-9);
}

TEST(ZrPolyAppendPoly, MergesTheJoiningVertexOnlyWithinOneUnitOnEveryAxis) {
  const VertexList line = {{{-10, 0, 0}, 0.2}, {{0, 0, 0}, 0.3}};
  struct Case {
    const char* name;
    VertexList other;
    VertexList expected;
  };
  // When merging, the line's last vertex keeps its place and takes over 0.4, and the other's first
  // vertex is dropped. The limit itself is excluded: at exactly 1.0 both vertices stay and 0.3
  // becomes 0.0 for the link.
  const Case cases[] = {
      {"joined within 1.0: the last vertex takes the first bulge",
       {{{0.5, 0.5, 0.5}, 0.4}, {{10, 0, 5}, 0.6}},
       {{{-10, 0, 0}, 0.2}, {{0, 0, 0}, 0.4}, {{10, 0, 5}, 0.6}}},
      {"1.0 apart: a straight link",
       {{{1, 0, 0}, 0.4}, {{10, 0, 0}, 0.6}},
       {{{-10, 0, 0}, 0.2}, {{0, 0, 0}, 0.0}, {{1, 0, 0}, 0.4}, {{10, 0, 0}, 0.6}}},
      {"an empty other changes nothing", {}, line},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZrDbPLine polyline = MakePolyline(line, 0, AcGeVector3d(0, -1, 0));
    // The appended polyline is closed and has another normal, yet the receiving line must keep its
    // own flag and normal.
    ZrPoly::AppendPoly(polyline, MakePolyline(c.other, 1));
    ExpectVertices(polyline, c.expected);
    EXPECT_EQ(polyline.isClosed(), 0);
    ExpectNear(polyline.normal(), AcGeVector3d(0, -1, 0), 0.0);
  }
}

TEST(ZrPolyAppendPoly, AnEmptyLineCopiesAndALineMayAppendItself) {
  const VertexList other = {{{0, 0, 2}, 0.4}, {{10, 0, 2}, 0.6}};
  ZrDbPLine empty;
  // With nothing to append to, the call acts as a full copy: heights, closed flag and normal all
  // come from the other polyline.
  ZrPoly::AppendPoly(empty, MakePolyline(other, 1, AcGeVector3d(0, -1, 0)));
  ExpectVertices(empty, other);
  EXPECT_EQ(empty.isClosed(), 1);
  ExpectNear(empty.normal(), AcGeVector3d(0, -1, 0), 0.0);

  ZrDbPLine twice = MakePolyline(other);
  // The source grows while it is being appended, so exactly four vertices must result. The ends
  // are 10 apart, which makes the link straight: 0.6 becomes 0.0 at the joint but survives at the
  // new end.
  ZrPoly::AppendPoly(twice, twice);
  ExpectVertices(twice, {{{0, 0, 2}, 0.4}, {{10, 0, 2}, 0.0}, {{0, 0, 2}, 0.4}, {{10, 0, 2}, 0.6}});
}

TEST(ZrPolyInsertGripPt, CutsTheSegmentOnItsOwnTrackAndKeepsTheHeight) {
  // At z = 3000 the polyline is answered through its plane copy; the new vertex keeps its height.
  const double bulge = 0.5;
  const VertexList shape = {{{0, 0, 3000}, 0.0}, {{100, 0, 3000}, bulge}, {{100, 100, 3000}, 0.0}};
  for (const int closed : {0, 1}) {
    SCOPED_TRACE(closed != 0 ? "closed" : "open");
    ZrDbPLine polyline = MakePolyline(shape, closed);
    // Taken before any insertion, while the arc is still segment 1; the first new vertex moves it
    // to segment 2.
    const AcGePoint3d centre = CentreOf(polyline, 1);
    int index = -1;

    // The point lies 0.4 off the side, and the new vertex is put on the side itself at (50, 0),
    // not where the point was.
    EXPECT_EQ(ZrPoly::InsertGripPt({50, 0.4, 3000}, polyline, index), 1);
    EXPECT_EQ(index, 1);
    ExpectVertices(polyline, {{{0, 0, 3000}, 0.0}, {{50, 0, 3000}, 0.0}, shape[1], shape[2]}, 1e-9);

    // The middle of the arc: both halves turn half as far about the same centre.
    const AcGePoint3d middle = CGeBorder(shape[1].point, shape[2].point, bulge).GetPointLCent();
    EXPECT_EQ(ZrPoly::InsertGripPt(middle, polyline, index), 1);
    EXPECT_EQ(index, 3);
    ASSERT_EQ(polyline.numVerts(), 5);
    // The arctangent of a bulge is a quarter of the arc's angle, so halving it gives the bulge of
    // half the arc: 0.5 becomes about 0.236, not 0.25.
    const double half = std::tan(std::atan(bulge) / 2.0);
    EXPECT_NEAR(polyline.getBulgeAt(2), half, 1e-12);
    EXPECT_NEAR(polyline.getBulgeAt(3), half, 1e-12);
    ExpectNear(VerticesOf(polyline)[3].point, AcGePoint3d(middle.x, middle.y, 3000), 1e-9);
    ExpectNear(CentreOf(polyline, 2), centre, 1e-9);
    ExpectNear(CentreOf(polyline, 3), centre, 1e-9);

    // Within 1.0 of a vertex: that vertex is reported and nothing is inserted.
    EXPECT_EQ(ZrPoly::InsertGripPt({99.6, 100.3, 3000}, polyline, index), 1);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(polyline.numVerts(), 5);
  }
}

TEST(ZrPolyInsertGripPt, PlacesOnTheClosingSegmentAndRefusesPointsOffThePolyline) {
  ZrDbPLine square = MakePolyline({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}}, 1);
  int index = -1;
  // The closing side runs from vertex 3 back to vertex 0, so the new vertex goes behind the last
  // one and gets index 4.
  EXPECT_EQ(ZrPoly::InsertGripPt({0, 5, 0}, square, index), 1);
  EXPECT_EQ(index, 4);
  ExpectNear(VerticesOf(square)[4].point, AcGePoint3d(0, 5, 0), 0.0);

  const VertexList before = VerticesOf(square);
  index = -1;
  // The nearest side is 2 away, too far for a cut. Neither the vertices nor the index, set to -1
  // just before, may change.
  EXPECT_EQ(ZrPoly::InsertGripPt({5, 2, 0}, square, index), 0);
  EXPECT_EQ(index, -1);
  ExpectVertices(square, before);
}
