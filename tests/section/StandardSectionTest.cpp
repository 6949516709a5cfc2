/*
 * Checks how outlines are brought to a standard form, counter-clockwise from a chosen start
 * vertex, and how superfluous vertices are removed from a polyline. Inputs are written as Outline
 * values, turned into point and bulge arrays or polylines, and passed through CStandardSection.
 * ExpectOutline then compares the result index by index, so a wrong start vertex or direction
 * fails even where the shape is right.
 */
#include <gtest/gtest.h>

#include <quoin/section/CStandardSection.h>

#include "section/SectionTestSupport.h"

namespace {

using namespace section_test;

const Outline kClockwiseSquare = Straight({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
const Outline kSquare = Straight({{0, 0}, {10, 0}, {10, 10}, {0, 10}});

// The comparison is exact, without a tolerance: standardising may reorder or drop vertices but
// must not recompute their coordinates. The length checks come first because the loop indexes all
// three sequences together.
void ExpectOutline(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges,
                   const Outline& expected) {
  ASSERT_EQ(points.length(), static_cast<int>(expected.size()));
  ASSERT_EQ(bulges.length(), static_cast<int>(expected.size()));
  for (int i = 0; i < points.length(); ++i) {
    EXPECT_EQ(points[i].x, expected[i].point.x) << "vertex " << i;
    EXPECT_EQ(points[i].y, expected[i].point.y) << "vertex " << i;
    EXPECT_EQ(bulges[i], expected[i].bulge) << "vertex " << i;
  }
}

void ExpectOutline(const ZrDbPLine& polyline, const Outline& expected) {
  const Outline actual = OutlineOf(polyline);
  ExpectOutline(PointsOf(actual), BulgesOf(actual), expected);
}

TEST(StandardSection, EveryFormTurnsAClockwiseOutlineRoundAndStartsAtTheLowestLeftVertex) {
  {
    AcArray<AcGePoint2d> points = PointsOf(kClockwiseSquare);
    ASSERT_TRUE(CStandardSection::Standardization(points));
    // This form takes no bulges, so the zero bulges of the square only fill the helper's second
    // argument.
    ExpectOutline(points, BulgesOf(kSquare), kSquare);
  }
  {
    // One array as input and output.
    AcArray<AcGePoint2d> points = PointsOf(kClockwiseSquare);
    ASSERT_TRUE(CStandardSection::Standardization(points, points));
    ExpectOutline(points, BulgesOf(kSquare), kSquare);
  }
  {
    AcArray<AcGePoint2d> points = PointsOf(kClockwiseSquare);
    AcArray<double> bulges = BulgesOf(kClockwiseSquare);
    // Both outputs are also the inputs, so the call must not read a vertex or bulge it has already
    // overwritten.
    ASSERT_TRUE(CStandardSection::Standardization(points, bulges, points, bulges));
    ExpectOutline(points, bulges, kSquare);
  }
  {
    ZrDbPLine polyline = Polyline(kClockwiseSquare);
    ASSERT_TRUE(CStandardSection::Standardization(polyline));
    ExpectOutline(polyline, kSquare);
    EXPECT_TRUE(polyline.isClosed());
  }
}

TEST(StandardSection, ReversalKeepsEachBulgeOnItsSegmentWithTheOtherSign) {
  // Clockwise, with the segment from (0, 10) to (10, 10) bulging; the first vertex stays first.
  AcArray<AcGePoint2d> points = PointsOf(kClockwiseSquare);
  AcArray<double> bulges;
  // The bulge sits at index 1, on the segment leaving (0, 10). Walked the other way, that segment
  // leaves (10, 10), so its bulge moves to index 2, and its sign changes because the arc is now
  // followed in the opposite sense.
  for (double bulge : {0.0, 0.5, 0.0, 0.0}) bulges.append(bulge);
  ASSERT_TRUE(CStandardSection::Standardization(points, bulges));
  ExpectOutline(points, bulges, {{{0, 0}, 0.0}, {{10, 0}, 0.0}, {{10, 10}, -0.5}, {{0, 10}, 0.0}});
}

TEST(StandardSection, TheStartScanFollowsItsPickColumnByColumn) {
  struct Case {
    Outline outline;
    AcGePoint2d start;
  };
  // In the first case the pick goes from (0, 10) to (0.8, 0) and on to (1.6, -10), each 0.8
  // further right and lower than the last; (50, 0) is far to the right. In the second, (0.5, 0)
  // beats the left-most (0, 5), and (10, 0) is too far away to compete.
  const Case cases[] = {
      // Each step moves down within one column width, away from the left-most vertex.
      {Straight({{0, 10}, {0.8, 0}, {1.6, -10}, {50, 0}}), {1.6, -10}},
      {Straight({{0, 5}, {0.5, 0}, {10, 0}}), {0.5, 0}},
      // A circle drawn counter-clockwise from its left end keeps its order.
      {{{{-5, 0}, 1.0}, {{5, 0}, 1.0}}, {-5, 0}},
  };
  for (const Case& c : cases) {
    AcArray<AcGePoint2d> points = PointsOf(c.outline);
    AcArray<double> bulges = BulgesOf(c.outline);
    ASSERT_TRUE(CStandardSection::Standardization(points, bulges)) << c.outline;
    // Only the start vertex is compared. The outlines already run counter-clockwise, so no
    // reversal interferes with the scan.
    EXPECT_EQ(points[0].x, c.start.x) << c.outline;
    EXPECT_EQ(points[0].y, c.start.y) << c.outline;
  }
}

TEST(StandardSection, RefusesShortOrMismatchedOutlinesAndOpenPolylinesLeavingOutputsAlone) {
  AcArray<AcGePoint2d> three = PointsOf(Straight({{0, 0}, {1, 0}, {0, 1}}));
  AcArray<double> twoBulges;
  twoBulges.append(0.0);
  twoBulges.append(0.0);
  // The outputs are filled with the square beforehand, so a refused call that cleared or partly
  // wrote them would show.
  AcArray<AcGePoint2d> outPoints = PointsOf(kSquare);
  AcArray<double> outBulges = BulgesOf(kSquare);
  EXPECT_FALSE(CStandardSection::Standardization(three, twoBulges, outPoints, outBulges));
  ExpectOutline(outPoints, outBulges, kSquare);

  AcArray<AcGePoint2d> one = PointsOf(Straight({{3, 4}}));
  EXPECT_FALSE(CStandardSection::Standardization(one, outPoints));
  ExpectOutline(outPoints, outBulges, kSquare);

  const ZrDbPLine open = Polyline(kClockwiseSquare, 0);
  ZrDbPLine out = Polyline(kSquare);
  EXPECT_FALSE(CStandardSection::Standardization(open, out));
  ExpectOutline(out, kSquare);
}

TEST(StandardSection, UnitePolylineDropsRepeatsTheClosingDuplicateAndStraightVertices) {
  struct Case {
    const char* name;
    Outline outline;
    Outline expected;
  };
  // In the run of repeats, (10.005, 0.005) is about 0.007 from (10, 0), within the 0.01 passed
  // below, and the later vertex stays. In the third case the straight test has to wrap round: (5,
  // 0) lies between the last vertex (0, 0) and (10, 0), and once it is gone the outline starts at
  // (0, 0).
  const Case cases[] = {
      {"closing duplicate and a straight vertex",
       Straight({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),
       Straight({{0, 0}, {10, 0}, {10, 10}, {0, 10}})},
      {"a run of repeats becomes its last vertex",
       Straight({{0, 0}, {10, 0}, {10.005, 0.005}, {10, 10}, {0, 10}}),
       Straight({{0, 0}, {10.005, 0.005}, {10, 10}, {0, 10}})},
      {"the first vertex straight between the last and the second",
       Straight({{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),
       Straight({{0, 0}, {10, 0}, {10, 10}, {0, 10}})},
      {"a vertex on the line of its neighbours stays beside an arc",
       {{{0, 0}, 0.0}, {{5, 0}, 0.3}, {{10, 0}, 0.0}, {{10, 10}, 0.0}, {{0, 10}, 0.0}},
       {{{0, 0}, 0.0}, {{5, 0}, 0.3}, {{10, 0}, 0.0}, {{10, 10}, 0.0}, {{0, 10}, 0.0}}},
      {"a clockwise outline is turned round", Straight({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), kSquare},
      {"two equal vertices leave one", Straight({{5, 5}, {5, 5}}), Straight({{5, 5}})},
      {"two vertices of a flat outline both stay", Straight({{0, 0}, {10, 0}}), Straight({{0, 0}, {10, 0}})},
  };
  for (const Case& c : cases) {
    ZrDbPLine polyline = Polyline(c.outline);
    CStandardSection::UnitePolyline(&polyline, 0.01, 1e-6);
    SCOPED_TRACE(c.name);
    ExpectOutline(polyline, c.expected);
    // The closed flag has to survive even when a single vertex is left.
    EXPECT_TRUE(polyline.isClosed());
  }
  // A null polyline must be accepted without effect; returning from the call is the whole check.
  CStandardSection::UnitePolyline(nullptr, 0.01, 1e-6);
}

TEST(StandardSection, UnitePolylineLeavesTheHeightOfVerticesItDoesNotReorder) {
  // Built from 3D points because the Outline helpers work in XY and would lose the height. The
  // vertices already run counter-clockwise from the lowest left one, so no reordering is needed.
  ZrDbPLine polyline;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 7), AcGePoint3d(5, 0, 7), AcGePoint3d(10, 0, 7),
                               AcGePoint3d(10, 10, 7), AcGePoint3d(0, 10, 7)}) {
    polyline.addVertexAt(polyline.numVerts(), p, 0.0);
  }
  polyline.setClosed(1);
  CStandardSection::UnitePolyline(&polyline, 0.01, 1e-6);
  ASSERT_EQ(polyline.numVerts(), 4);
  AcGePoint3d point;
  // With the straight vertex (5, 0) dropped, index 1 holds what was the third vertex, (10, 0),
  // which must still have its height of 7.
  polyline.getPointAt(1, point);
  EXPECT_EQ(point.x, 10.0);
  EXPECT_EQ(point.z, 7.0);
}

}  // namespace
