/*
 * Checks how ZrDbPLine finds segments, closest points and tangents, and how it reverses. The case
 * tables are written in simple plane coordinates; Placed builds the polyline at a placement and
 * the same placement maps the query and the expected result, so an answer has to hold wherever the
 * polyline lies. The reversal tests compare vertex lists directly and then walk a forward and a
 * backward polyline together by parameter.
 */
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>

#include <cmath>

using quoin::test::ExpectNear;
using quoin::test::ExpectVertices;
using quoin::test::IsFar;
using quoin::test::MakePolyline;
using quoin::test::Placed;
using quoin::test::Placement;
using quoin::test::PolylinePlacements;
using quoin::test::TolFor;
using quoin::test::VertexList;

namespace {

// Segment 0 runs along x and segment 1 along y. Closing it adds segment 2, the diagonal from (10,
// 10) back to (0, 0).
const VertexList kElbow = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}};
/// Counter-clockwise from (0, 0) through (5, -5) about (5, 0).
const VertexList kHalfCircle = {{{0, 0, 0}, 1.0}, {{10, 0, 0}}};
// About 0.7071, the sine and cosine of 45 degrees. It gives points on the radius 5 arc and the
// unit direction of the diagonal.
const double kHalfRoot2 = std::sqrt(0.5);

}  // namespace

TEST(ZrDbPLineSegments, SegmentOnIsTheFirstHoldingThePoint) {
  struct Case {
    const char* name;
    VertexList shape;
    AcGePoint3d pt;
    double tol;
    int expected;
  };
  // The point (5, 3) is 3 from segment 0 and 5 from segment 1, so tolerance 1.0 finds none and 3.5
  // finds segment 0. In the short-segment case (0.2, 0) lies on segment 0, yet the answer is
  // segment 1, whose start is 0.3 away. The arc point is 5.5 from the centre (5, 0), thus 0.5
  // outside the radius.
  const Case cases[] = {
      {"inside segment 0", kElbow, {5, 0.5, 0}, 1.0, 0},
      {"a shared vertex goes to the first", kElbow, {10, 0, 0}, 1.0, 0},
      {"segment 1", kElbow, {10, 5, 0}, 1.0, 1},
      {"too far", kElbow, {5, 3, 0}, 1.0, -1},
      {"within a wider tolerance", kElbow, {5, 3, 0}, 3.5, 0},
      {"a segment under 1.0 holds nothing", {{{0, 0, 0}}, {{0.5, 0, 0}}, {{10, 0, 0}}}, {0.2, 0, 0}, 1.0, 1},
      {"on an arc", kHalfCircle, {5, -5.5, 0}, 1.0, 0},
  };
  for (const Placement& placement : PolylinePlacements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      EXPECT_EQ(Placed(c.shape, 0, placement).getSegOn(placement(c.pt), c.tol), c.expected);
    }
  }
}

TEST(ZrDbPLineSegments, ClosestPointIsOnTheNearestSegmentInEveryPlacement) {
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    AcGePoint3d pt;
    int segment;
    AcGePoint3d closest;
  };
  // In the tie, both segments are nearest to (12, -2) at their shared corner (10, 0). For the
  // closing segment, (3, 7) projects onto the diagonal at (5, 5), about 2.83 away, against 7 for
  // the other two. The point inside the arc is 3 from the centre at -45 degrees and moves outwards
  // along that ray to radius 5.
  const Case cases[] = {
      {"beside segment 1", kElbow, 0, {12, 5, 0}, 1, {10, 5, 0}},
      {"below segment 0", kElbow, 0, {5, -3, 0}, 0, {5, 0, 0}},
      {"a tie goes to the lower index", kElbow, 0, {12, -2, 0}, 0, {10, 0, 0}},
      {"the closing segment", kElbow, 1, {3, 7, 0}, 2, {5, 5, 0}},
      {"above the plane", kElbow, 0, {5, -3, 4}, 0, {5, 0, 0}},
      {"outside an arc", kHalfCircle, 0, {5, -8, 0}, 0, {5, -5, 0}},
      {"inside an arc",
       kHalfCircle,
       0,
       {5 + 3 * kHalfRoot2, -3 * kHalfRoot2, 0},
       0,
       {5 + 5 * kHalfRoot2, -5 * kHalfRoot2, 0}},
      {"a single vertex", {{{7, 7, 0}}}, 0, {0, 0, 0}, 0, {7, 7, 0}},
  };
  for (const Placement& placement : PolylinePlacements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      const ZrDbPLine polyline = Placed(c.shape, c.closed, placement);
      AcGePoint3d closest;
      EXPECT_EQ(polyline.getClosestPt(placement(c.pt), closest), c.segment);
      ExpectNear(closest, placement(c.closest), TolFor(placement));
      AcGePoint3d viaStatus;
      // The form that returns a status must find the same point as the one that returns the
      // segment index.
      ASSERT_EQ(polyline.getClosestPointTo(placement(c.pt), viaStatus), Acad::kStatusOk);
      EXPECT_EQ(viaStatus, closest);
    }
  }
}

TEST(ZrDbPLineSegments, NoVertexHasNoClosestPoint) {
  const AcGePoint3d untouched(1, 2, 3);
  AcGePoint3d closest = untouched;
  EXPECT_EQ(ZrDbPLine().getClosestPointTo({5, 5, 0}, closest), Acad::kStatusNoResult);
  // The index form answers 0 for an empty polyline, which is also the index of a real first
  // segment. A caller can tell the two apart only through the status form.
  EXPECT_EQ(ZrDbPLine().getClosestPt({5, 5, 0}, closest), 0);
  EXPECT_EQ(closest, untouched);
}

TEST(ZrDbPLineSegments, TangentsFollowTheDirectionOfTravelInEveryPlacement) {
  enum class Query { kAtPoint, kStart, kEnd };
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    Query query;
    AcGePoint3d pt;
    Acad::ErrorStatus status;
    AcGeVector3d expected;
  };
  // The half circle heads down at its start, right at its bottom and up at its end. The closing
  // arc runs from (10, 0) counter-clockwise over (5, 5) to (0, 0), so it arrives heading down. A
  // single vertex has no direction, and the zero vector says so while the status column plays no
  // part for start and end queries.
  const Case cases[] = {
      {"along segment 0", kElbow, 0, Query::kAtPoint, {5, 0, 0}, Acad::kStatusOk, {1, 0, 0}},
      {"along segment 1", kElbow, 0, Query::kAtPoint, {10, 5, 0}, Acad::kStatusOk, {0, 1, 0}},
      {"off the polyline", kElbow, 0, Query::kAtPoint, {5, 5, 0}, Acad::kStatusNoResult, {}},
      {"bottom of an arc", kHalfCircle, 0, Query::kAtPoint, {5, -5, 0}, Acad::kStatusOk, {1, 0, 0}},
      {"start of a line", kElbow, 0, Query::kStart, {}, Acad::kStatusOk, {1, 0, 0}},
      {"start of an arc", kHalfCircle, 0, Query::kStart, {}, Acad::kStatusOk, {0, -1, 0}},
      {"end of a line", kElbow, 0, Query::kEnd, {}, Acad::kStatusOk, {0, 1, 0}},
      {"end of the closing segment",
       kElbow,
       1,
       Query::kEnd,
       {},
       Acad::kStatusOk,
       {-kHalfRoot2, -kHalfRoot2, 0}},
      {"end of an arc", kHalfCircle, 0, Query::kEnd, {}, Acad::kStatusOk, {0, 1, 0}},
      {"end of a closing arc",
       {{{0, 0, 0}}, {{10, 0, 0}, 1.0}},
       1,
       Query::kEnd,
       {},
       Acad::kStatusOk,
       {0, -1, 0}},
      {"a single vertex has no start", {{{7, 7, 0}}}, 0, Query::kStart, {}, Acad::kStatusOk, {0, 0, 0}},
      {"a single vertex has no end", {{{7, 7, 0}}}, 0, Query::kEnd, {}, Acad::kStatusOk, {0, 0, 0}},
  };
  for (const Placement& placement : PolylinePlacements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      const ZrDbPLine polyline = Placed(c.shape, c.closed, placement);
      AcGeVector3d v(9, 9, 9);
      if (c.query == Query::kAtPoint) {
        ASSERT_EQ(polyline.getFirstDeriv(placement(c.pt), v), c.status);
        // A refused point gives no tangent to compare.
        if (c.status != Acad::kStatusOk) continue;
      } else {
        v = c.query == Query::kStart ? polyline.GetStartDeriv() : polyline.GetEndDeriv();
      }
      ExpectNear(v, placement(c.expected), IsFar(placement) ? 1e-7 : 1e-12);
    }
  }
}

// A bulge is stored on the vertex where its segment starts. Reversal therefore moves it to the
// segment's other end and flips its sign: 0.5 on the first vertex becomes -0.5 on the middle one.
// The 0.7 on the last vertex of the open polyline belongs to no segment and comes out as 0. In the
// closed one the last bulge shapes the closing segment, so 0.3 survives as -0.3.
TEST(ZrDbPLineSegments, ReverseRunsEverySegmentBackwards) {
  ZrDbPLine open = MakePolyline({{{0, 0, 0}, 0.5}, {{10, 0, 0}, 0.0}, {{20, 0, 0}, 0.7}});
  open.Reverse();
  ExpectVertices(open, {{{20, 0, 0}, 0.0}, {{10, 0, 0}, -0.5}, {{0, 0, 0}, 0.0}});

  ZrDbPLine closed = MakePolyline({{{0, 0, 0}, 0.5}, {{10, 0, 0}, 0.0}, {{20, 0, 0}, 0.3}}, 1);
  closed.Reverse();
  ExpectVertices(closed, {{{20, 0, 0}, 0.0}, {{10, 0, 0}, -0.5}, {{0, 0, 0}, -0.3}});
  EXPECT_NE(closed.isClosed(), 0);

  ZrDbPLine empty;
  empty.Reverse();
  EXPECT_EQ(empty.numVerts(), 0);
}

// The reversed polyline passes the same points in the opposite order.
TEST(ZrDbPLineSegments, ReversedPointAtParameterIsTheMirroredParameter) {
  // Vertices 1 and 2 coincide, which puts a segment of no length in the middle. Bulges of -1.5 and
  // 2.0 make arcs longer than a half circle, and the 2.0 counts only when the polyline is closed.
  const VertexList shape = {
      {{0, 0, 0}, 0.4}, {{10, 0, 0}}, {{10, 0, 0}, -1.5}, {{20, 5, 0}, 0.2}, {{0, 15, 0}, 2.0}};
  for (int closed : {0, 1}) {
    for (const Placement& placement : PolylinePlacements()) {
      SCOPED_TRACE(testing::Message() << "closed " << closed << ", " << placement.name);
      const ZrDbPLine forward = Placed(shape, closed, placement);
      ZrDbPLine backward = forward;
      // A plane copy built before must not outlive the reversal.
      EXPECT_GT(backward.getLenth(), 0.0);
      backward.Reverse();
      // Reversed, vertex n - 1 comes first, so parameter p becomes n - 1 - p, wrapping round on
      // the closing segment.
      const double n = 5.0;
      const double last = closed != 0 ? n : n - 1.0;
      // The step 0.25 is exact in binary, so p lands exactly on each vertex and on the last
      // parameter.
      for (double p = 0.0; p <= last; p += 0.25) {
        // For p = 1.25 the mirror is 4 - 1.25 = 2.75. On the closing segment p = 4.25 gives 10 - 1
        // - 4.25 = 4.75, and p = 5, back at vertex 0, gives 4.
        const double mirrored = p <= n - 1.0 ? n - 1.0 - p : 2.0 * n - 1.0 - p;
        AcGePoint3d there;
        AcGePoint3d back;
        ASSERT_EQ(forward.getPointAtParam(p, there), Acad::kStatusOk);
        ASSERT_EQ(backward.getPointAtParam(mirrored, back), Acad::kStatusOk);
        ExpectNear(back, there, TolFor(placement));
      }
    }
  }
}
