/*
 * Exercises the traffic between a border and polylines: reading a border from the first two
 * vertices, writing it back as a flat two-vertex polyline, and collecting crossings with a
 * polyline's segments. Both crossing overloads replace the content of the caller's point array, so
 * the tests seed it with a stale point. The prolonging overload takes the side of the border
 * first, then the side of the polyline.
 */
#include "planar/ZrDbPLineTestSupport.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <string>
#include <vector>

using quoin::test::ExpectNear;
using quoin::test::ExpectPoints;
using quoin::test::ExpectVertices;
using quoin::test::MakePolyline;

namespace {

// The trailing 1 closes the polyline, which adds the side from (0,10) back to (0,0); the arc case
// below crosses just that side.
const ZrDbPLine kSquare = MakePolyline({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}}, 1);

}  // namespace

TEST(GeBorderPoly, SetFromPolyTakesTheFirstSegmentIn3D) {
  CGeBorder border(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), 0.25);
  // One vertex makes no segment: the call answers 0 and must leave ends and bulge as they were.
  EXPECT_EQ(border.SetFromPoly(MakePolyline({{{7, 7, 7}, 0.5}})), 0);
  ExpectNear(border.GetPointBegin(), AcGePoint3d(1, 2, 3), 0.0);
  ExpectNear(border.GetPointEnd(), AcGePoint3d(4, 5, 6), 0.0);
  EXPECT_EQ(border.GetBulge(), 0.25);

  // The bulge comes from the vertex that starts the segment, so the second vertex's 1.0 and the
  // third vertex play no part.
  EXPECT_EQ(border.SetFromPoly(MakePolyline({{{0, 0, 3}, -0.5}, {{10, 0, 4}, 1.0}, {{10, 10, 5}}})), 1);
  ExpectNear(border.GetPointBegin(), AcGePoint3d(0, 0, 3), 0.0);
  ExpectNear(border.GetPointEnd(), AcGePoint3d(10, 0, 4), 0.0);
  EXPECT_EQ(border.GetBulge(), -0.5);
}

TEST(GeBorderPoly, GetPolyAndCreatePolyWriteTwoVerticesInXY) {
  const CGeBorder border(AcGePoint3d(0, 0, 3), AcGePoint3d(10, 0, 4), -0.5);
  // The target starts closed, with three vertices and a normal of its own, to show that GetPoly
  // replaces the vertices and opens the polyline but keeps its normal.
  ZrDbPLine polyline = MakePolyline({{{7, 7, 7}}, {{8, 8, 8}}, {{9, 9, 9}}}, 1, AcGeVector3d(0, -1, 0));
  border.GetPoly(polyline);
  ExpectVertices(polyline, {{{0, 0, 0}, -0.5}, {{10, 0, 0}, 0.0}});
  EXPECT_EQ(polyline.isClosed(), 0);
  ExpectNear(polyline.normal(), AcGeVector3d(0, -1, 0), 0.0);

  // The caller owns the created polyline and gives it back through ZrPoly::DeletePolyline.
  ZrDbPLine* created = border.CreatePoly();
  ExpectVertices(*created, {{{0, 0, 0}, -0.5}, {{10, 0, 0}, 0.0}});
  EXPECT_EQ(created->isClosed(), 0);
  ZrPoly::DeletePolyline(created);
}

TEST(GeBorderPoly, CrossingsWithAPolylineAreReportedOnce) {
  struct Case {
    std::string name;
    CGeBorder border;
    std::vector<AcGePoint3d> expected;
  };
  // Order counts. Side by side, the diagonal hits (0,0), (10,10), (10,10), (0,0); dropping the
  // earlier copies leaves (10,10) before (0,0).
  const Case cases[] = {
      {"across two sides", {{5, -5, 0}, {5, 15, 0}, 0.0}, {{5, 0, 0}, {5, 10, 0}}},
      // Each corner lies on two segments; the later copy of each survives.
      {"through two corners", {{-5, -5, 0}, {15, 15, 0}, 0.0}, {{10, 10, 0}, {0, 0, 0}}},
      {"an arc across the closing side", {{-3, 5, 0}, {3, 5, 0}, 1.0}, {{0, 2, 0}}},
      {"outside", {{20, 0, 0}, {30, 0, 0}, 0.0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcArray<AcGePoint3d> pts{AcGePoint3d(9, 9, 9)};
    int n = -1;
    EXPECT_EQ(c.border.IntersectWith(&kSquare, n, pts, 0.1), c.expected.empty() ? 0 : 1);
    EXPECT_EQ(n, static_cast<int>(c.expected.size()));
    ExpectPoints(pts, c.expected, 1e-9);
  }

  // A null border empties pts and leaves n alone; a null polyline has nothing to cross.
  const CGeBorder null(AcGePoint3d(5, -0.4, 0), AcGePoint3d(5, 0.4, 0), 0.0);
  AcArray<AcGePoint3d> pts{AcGePoint3d(9, 9, 9)};
  int n = -1;
  // The 0.8 long border does cross the bottom side at (5,0), yet it is too short to count. Since n
  // keeps its old value here, the return value has to be checked first.
  EXPECT_EQ(null.IntersectWith(&kSquare, n, pts, 0.1), 0);
  EXPECT_EQ(n, -1);
  EXPECT_EQ(pts.length(), 0);
  const CGeBorder across(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 15, 0), 0.0);
  EXPECT_EQ(across.IntersectWith(nullptr, n, pts, 0.1), 0);
  EXPECT_EQ(n, 0);
}

TEST(GeBorderPoly, ProlongedCrossingsExtendOnlyThePolylinesEnds) {
  const ZrDbPLine hook = MakePolyline({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}});
  const ZrDbPLine stick = MakePolyline({{{0, 0, 0}}, {{10, 0, 0}}});
  struct Case {
    std::string name;
    const ZrDbPLine* polyline;
    CGeBorder border;
    CGeBorder::EXTENDSIDE own;
    CGeBorder::EXTENDSIDE polySide;
    std::vector<AcGePoint3d> expected;
  };
  // Prolonging the hook's begin runs along y = 0 to x < 0 and meets x = -20; prolonging its end
  // runs up x = 10 and meets y = 20. The inner corner at (10,0) is not prolonged.
  const Case cases[] = {
      {"first segment, begin side",
       &hook,
       {{-20, -5, 0}, {-20, 5, 0}, 0.0},
       CGeBorder::kExtendSideNone,
       CGeBorder::kExtendSideBegin,
       {{-20, 0, 0}}},
      {"first segment, end side only",
       &hook,
       {{-20, -5, 0}, {-20, 5, 0}, 0.0},
       CGeBorder::kExtendSideNone,
       CGeBorder::kExtendSideEnd,
       {}},
      {"last segment, end side",
       &hook,
       {{5, 20, 0}, {15, 20, 0}, 0.0},
       CGeBorder::kExtendSideNone,
       CGeBorder::kExtendSideBoth,
       {{10, 20, 0}}},
      {"last segment, begin side only",
       &hook,
       {{5, 20, 0}, {15, 20, 0}, 0.0},
       CGeBorder::kExtendSideNone,
       CGeBorder::kExtendSideBegin,
       {}},
      {"one segment takes both sides",
       &stick,
       {{-20, -5, 0}, {-20, 5, 0}, 0.0},
       CGeBorder::kExtendSideNone,
       CGeBorder::kExtendSideBoth,
       {{-20, 0, 0}}},
      {"this border prolonged",
       &stick,
       {{5, 5, 0}, {5, 15, 0}, 0.0},
       CGeBorder::kExtendSideBegin,
       CGeBorder::kExtendSideNone,
       {{5, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcArray<AcGePoint3d> pts{AcGePoint3d(9, 9, 9)};
    EXPECT_EQ(c.border.IntersectWith(c.polyline, pts, c.own, c.polySide, 0.1), c.expected.empty() ? 0 : 1);
    ExpectPoints(pts, c.expected, 1e-9);
  }
}
