/*
 * Checks where two polylines cross in the XY plane, and in which order the points come. Small
 * tables and arithmetic on large polygons give known answers, while random outlines are compared
 * with AllPairs, a plain loop over all segment pairs. A further test covers crossings with a
 * single curve, which treats the output array differently. The last one checks OverlappingColumns,
 * the box sweep, against a direct test of each pair of boxes.
 */
#include "planar/BoxPairs.h"
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

using quoin::planar::BoxXY;
using quoin::planar::OverlappingColumns;
using quoin::test::ExpectPoints;
using quoin::test::MakePolyline;
using quoin::test::Placed;
using quoin::test::Placement;
using quoin::test::Placements;
using quoin::test::VertexList;

namespace {

constexpr double kPi = std::numbers::pi;

std::vector<AcGePoint3d> PointsOf(const AcArray<AcGePoint3d>& pts) {
  return std::vector<AcGePoint3d>(pts.begin(), pts.end());
}

/// The crossings as the loop over every pair of segments finds them: the segments that have a
/// length in XY, flattened, each pair intersected with the prolongations of the mode.
AcArray<AcGePoint3d> AllPairs(const ZrDbPLine& a, const ZrDbPLine& b, UlAx::Intersect mode, double tol) {
  const auto bordersOf = [](const ZrDbPLine& polyline) {
    std::vector<CGeBorder> borders;
    const int n = polyline.numVerts();
    // A closed polyline has one more segment, from the last vertex back to the first, which the
    // remainder below wraps to.
    const int count = polyline.isClosed() != 0 ? n : n - 1;
    for (int i = 0; i < count; ++i) {
      AcGePoint3d p;
      AcGePoint3d q;
      polyline.getPointAt(i, p);
      polyline.getPointAt((i + 1) % n, q);
      // The comparison ignores height, so a vertical segment is dropped as well. Dropping happens
      // before the ends are chosen: with vertices (0, 0), (0, 0), (10, 0) the second segment
      // becomes the first border and is the one prolonged backwards.
      if (AcGePoint2d(p.x, p.y).isEqualTo(AcGePoint2d(q.x, q.y))) continue;
      borders.emplace_back(AcGePoint3d(p.x, p.y, 0), AcGePoint3d(q.x, q.y, 0), polyline.getBulgeAt(i));
    }
    return borders;
  };
  // Only the outer ends of the chain are prolonged: the first border at its beginning and the last
  // at its end. A lone border is both, so it must be tested before the index.
  const auto side = [](std::size_t i, std::size_t count, bool extended) {
    if (!extended) return CGeBorder::kExtendSideNone;
    if (count == 1) return CGeBorder::kExtendSideBoth;
    if (i == 0) return CGeBorder::kExtendSideBegin;
    return i + 1 == count ? CGeBorder::kExtendSideEnd : CGeBorder::kExtendSideNone;
  };
  const std::vector<CGeBorder> mine = bordersOf(a);
  const std::vector<CGeBorder> theirs = bordersOf(b);
  const bool extendMine = mode == UlAx::kIntersectExtendSelf || mode == UlAx::kIntersectExtendBoth;
  const bool extendTheirs = mode == UlAx::kIntersectExtendOther || mode == UlAx::kIntersectExtendBoth;
  AcArray<AcGePoint3d> pts;
  AcArray<AcGePoint3d> found;
  // Own segments form the outer loop, which sets the order of the points: by this polyline's
  // segment first, then by the other's.
  for (std::size_t i = 0; i < mine.size(); ++i) {
    for (std::size_t j = 0; j < theirs.size(); ++j) {
      mine[i].IntersectWith(theirs[j], side(i, mine.size(), extendMine), side(j, theirs.size(), extendTheirs),
                            found, tol);
      pts.append(found);
    }
  }
  // Merging waits until all pairs are done, since neighbouring segments report a shared vertex
  // twice and which copy stays depends on the whole list.
  ZrGeFun::MoveSamePoints(pts, tol);
  return pts;
}

/// A closed regular polygon of `count` vertices on the circle of `radius` about `centre`, the
/// first at the polar angle `start`.
ZrDbPLine RegularPolygon(int count, double radius, double start, const AcGePoint3d& centre) {
  ZrDbPLine polygon;
  for (int k = 0; k < count; ++k) {
    // Each angle is computed from k, not by adding steps, so rounding does not build up around the
    // polygon.
    const double angle = start + 2.0 * kPi * k / count;
    polygon.addVertexAt(
        k, AcGePoint3d(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0.0), 0.0);
  }
  polygon.setClosed(1);
  return polygon;
}

}  // namespace

TEST(ZrDbPLineIntersect, CrossingsComeInSegmentOrder) {
  struct Case {
    const char* name;
    VertexList a;
    int aClosed;
    VertexList b;
    UlAx::Intersect mode;
    std::vector<AcGePoint3d> expected;
  };
  const VertexList elbow = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}};
  // In the extended case the bottom side starts at (0, 0) and is prolonged backwards to meet x =
  // -5 at (-5, 0). The last side runs down x = 0 and its prolongation never reaches that line, so
  // one point is expected.
  const VertexList square = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}};
  // clang-format off
  const Case cases[] = {
      {"two crossings", elbow, 0, {{{5, -5, 0}}, {{5, 5, 0}}, {{15, 5, 0}}}, UlAx::kIntersectAsIs,
       {{5, 0, 0}, {10, 5, 0}}},
      {"pairs by this polyline's segment first", elbow, 0, {{{15, 5, 0}}, {{5, 5, 0}}, {{5, -5, 0}}},
       UlAx::kIntersectAsIs, {{5, 0, 0}, {10, 5, 0}}},
      {"a short end misses as is", {{{0, 0, 0}}, {{4, 0, 0}}}, 0, {{{6, -5, 0}}, {{6, 5, 0}}}, UlAx::kIntersectAsIs,
       {}},
      {"a short end reaches when extended", {{{0, 0, 0}}, {{4, 0, 0}}}, 0, {{{6, -5, 0}}, {{6, 5, 0}}},
       UlAx::kIntersectExtendSelf, {{6, 0, 0}}},
      {"the other's short end reaches", {{{0, 0, 0}}, {{10, 0, 0}}}, 0, {{{6, -5, 0}}, {{6, -2, 0}}},
       UlAx::kIntersectExtendOther, {{6, 0, 0}}},
      {"extending self leaves the other short", {{{0, 0, 0}}, {{10, 0, 0}}}, 0, {{{6, -5, 0}}, {{6, -2, 0}}},
       UlAx::kIntersectExtendSelf, {}},
      {"both ends reach", {{{0, 0, 0}}, {{4, 0, 0}}}, 0, {{{6, -5, 0}}, {{6, -2, 0}}}, UlAx::kIntersectExtendBoth,
       {{6, 0, 0}}},
      {"a closed polyline's ends are extended too", square, 1, {{{-5, -5, 0}}, {{-5, 5, 0}}},
       UlAx::kIntersectExtendSelf, {{-5, 0, 0}}},
      {"a zero-length segment is not an end", {{{0, 0, 0}}, {{0, 0, 0}}, {{10, 0, 0}}}, 0,
       {{{-3, -5, 0}}, {{-3, 5, 0}}}, UlAx::kIntersectExtendSelf, {{-3, 0, 0}}},
      {"collinear overlaps give nothing", {{{0, 0, 0}}, {{10, 0, 0}}}, 0, {{{5, 0, 0}}, {{15, 0, 0}}},
       UlAx::kIntersectAsIs, {}},
      {"an arc crossing twice", {{{0, 0, 0}, 1.0}, {{10, 0, 0}}}, 0, {{{-5, -3, 0}}, {{15, -3, 0}}},
       UlAx::kIntersectAsIs, {{1, -3, 0}, {9, -3, 0}}},
      {"shadows of other planes", {{{0, 0, 5}}, {{10, 0, 5}}}, 0, {{{5, -5, -2}}, {{5, 5, -2}}}, UlAx::kIntersectAsIs,
       {{5, 0, 0}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ZrDbPLine a = MakePolyline(c.a, c.aClosed);
    const ZrDbPLine b = MakePolyline(c.b);
    AcArray<AcGePoint3d> pts;
    EXPECT_EQ(a.intersectWith(&b, c.mode, pts, 1e-6),
              c.expected.empty() ? Acad::kStatusNoResult : Acad::kStatusOk);
    // In the arc case the circle has centre (5, 0) and radius 5. At y = -3 it is 4 to either side
    // of the centre, which gives x = 1 and x = 9.
    ExpectPoints(pts, c.expected, 1e-9);
  }
}

TEST(ZrDbPLineIntersect, PointsAreAppendedAndMergedWithTheOldOnes) {
  const ZrDbPLine a = MakePolyline({{{0, 0, 0}}, {{10, 0, 0}}});
  const ZrDbPLine b = MakePolyline({{{5, -5, 0}}, {{5, 5, 0}}});
  const ZrDbPLine apart = MakePolyline({{{50, -5, 0}}, {{50, 5, 0}}});

  AcArray<AcGePoint3d> pts;
  pts.append(AcGePoint3d(100, 100, 0));
  // Lies 1e-7 from the coming crossing at (5, 0), inside the tolerance of 1e-6, so the new point
  // replaces it.
  pts.append(AcGePoint3d(5, 1e-7, 0));
  EXPECT_EQ(a.intersectWith(&b, UlAx::kIntersectAsIs, pts, 1e-6), Acad::kStatusOk);
  // Of two points nearer than tol the later one stays.
  ExpectPoints(pts, {{100, 100, 0}, {5, 0, 0}}, 0.0);

  // These two do not meet, yet the status is ok because the array still holds two points. With an
  // empty array the same call gives no result, so the status does not tell whether this call found
  // anything.
  EXPECT_EQ(a.intersectWith(&apart, UlAx::kIntersectAsIs, pts, 1e-6), Acad::kStatusOk);
  EXPECT_EQ(pts.length(), 2);

  AcArray<AcGePoint3d> none;
  EXPECT_EQ(a.intersectWith(nullptr, UlAx::kIntersectExtendBoth, none, 1e-6), Acad::kStatusNoResult);
  EXPECT_EQ(a.intersectWith(&apart, UlAx::kIntersectAsIs, none, 1e-6), Acad::kStatusNoResult);
}

// The box sweep must hand over every pair that can meet, and in the order of the plain loop.
TEST(ZrDbPLineIntersect, AgreesWithTheLoopOverEveryPair) {
  // The fixed seed repeats the same outlines from run to run, so a failing trial can be
  // reproduced.
  std::mt19937 random(20261229);
  std::uniform_real_distribution<double> coordinate(0.0, 100.0);
  std::uniform_real_distribution<double> bulge(-1.5, 1.5);
  const auto randomPolyline = [&](int count, const Placement& placement) {
    VertexList vertices;
    for (int k = 0; k < count; ++k) {
      // About a third straight, and some repeated vertices.
      const double b = random() % 3 == 0 ? 0.0 : bulge(random);
      // The test for k must come first: the list is empty at k = 0 and has no last point to
      // repeat.
      const AcGePoint3d p = k > 0 && random() % 10 == 0
                                ? vertices.back().point
                                : AcGePoint3d(coordinate(random), coordinate(random), 0.0);
      vertices.push_back({p, b});
    }
    return Placed(vertices, static_cast<int>(random() % 2), placement);
  };
  const Placement placements[] = {Placements()[0], Placements()[3]};
  for (const Placement& placement : placements) {
    for (int trial = 0; trial < 24; ++trial) {
      // A count of 1 is possible, which leaves a polyline without any segment of length. The two
      // outlines are drawn in separate statements so that the order of random draws is fixed.
      const ZrDbPLine a = randomPolyline(1 + static_cast<int>(random() % 40), placement);
      const ZrDbPLine b = randomPolyline(1 + static_cast<int>(random() % 40), placement);
      const auto mode = static_cast<UlAx::Intersect>(trial % 4);
      // The tolerance cycles through 3 values and the mode through 4, so the 24 trials meet each
      // combination twice. The large tolerances make merging, and so the order of the points,
      // matter.
      const double tol = std::vector<double>{1e-6, 0.5, 3.0}[static_cast<std::size_t>(trial % 3)];
      SCOPED_TRACE(testing::Message()
                   << placement.name << ", trial " << trial << ", mode " << mode << ", tol " << tol << "\n"
                   << a.ToCStr().ToUtf8() << b.ToCStr().ToUtf8());
      const AcArray<AcGePoint3d> expected = AllPairs(a, b, mode, tol);
      AcArray<AcGePoint3d> pts;
      // The status is not checked here, because an empty result is a valid outcome for random
      // outlines.
      a.intersectWith(&b, mode, pts, tol);
      // A tolerance of 0 asks for the very same coordinates as the loop, not just near ones.
      ExpectPoints(pts, PointsOf(expected), 0.0);
    }
  }
}

// Two regular polygons of 10,000 vertices on one circle, one turned by half a step: every side
// crosses two sides of the other, at the polar angles a quarter step from its ends and at the
// distance R cos(a / 2) / cos(a / 4) from the centre, a the step.
TEST(ZrDbPLineIntersect, LargeOutlinesCrossWhereArithmeticSays) {
  constexpr int kCount = 10000;
  constexpr double kRadius = 1000.0;
  const double step = 2.0 * kPi / kCount;
  // The middle of a side is R cos(a / 2) from the centre. A crossing lies on that side a quarter
  // step away from the middle as seen from the centre, so dividing by cos(a / 4) gives its
  // distance.
  const double crossingRadius = kRadius * std::cos(step / 2.0) / std::cos(step / 4.0);
  for (const AcGePoint3d& centre : {AcGePoint3d(0, 0, 0), AcGePoint3d(5e8, 3e8, 0)}) {
    SCOPED_TRACE(testing::Message() << "centre " << centre.x << "," << centre.y);
    const ZrDbPLine a = RegularPolygon(kCount, kRadius, 0.0, centre);
    const ZrDbPLine b = RegularPolygon(kCount, kRadius, step / 2.0, centre);
    AcArray<AcGePoint3d> pts;
    ASSERT_EQ(a.intersectWith(&b, UlAx::kIntersectAsIs, pts, 1e-6), Acad::kStatusOk);
    // Each of the 10,000 sides must give exactly two points. A crossing lost or reported twice
    // changes the count.
    ASSERT_EQ(pts.length(), 2 * kCount);
    // Far away the vertices carry rounding of 1e-7, which the shallow crossing angle (half a step)
    // stretches along the sides; the crossings stay two quarter steps apart all the same.
    const bool far = centre.x != 0.0;
    const double tol = far ? 1e-5 : 1e-9;
    // Measured in quarter steps, each about 0.157 long on this circle, so 1e-2 allows roughly
    // 0.0016 along a side.
    const double quarterTol = far ? 1e-2 : 1e-6;
    for (int k = 0; k < pts.length(); ++k) {
      const double dx = pts[k].x - centre.x;
      const double dy = pts[k].y - centre.y;
      ASSERT_NEAR(std::hypot(dx, dy), crossingRadius, tol) << "point " << k;
      // Side i of a crosses the sides of b at angles (i + 1/4) and (i + 3/4) steps.
      double quarters = std::atan2(dy, dx) / step * 4.0;
      // The arc tangent gives negative angles for the lower half. A full turn is added because the
      // remainder of a negative odd number is -1 in C++, which would fail the parity check below.
      if (quarters < 0.0) quarters += 4.0 * kCount;
      const double nearest = std::round(quarters);
      ASSERT_NEAR(quarters, nearest, quarterTol) << "point " << k;
      // In quarter steps the crossings are at 4i + 1 and 4i + 3, both odd. An even number would be
      // a vertex of one of the polygons.
      ASSERT_EQ(static_cast<long>(nearest) % 2, 1) << "point " << k;
    }
  }
}

// Unlike the polyline form, this one clears the array first, so the point put in beforehand must
// be gone after each call, also after a refusal.
TEST(ZrDbPLineIntersect, CurveFormReplacesThePoints) {
  // The repeated vertex at the origin makes a segment of no length, which must add no point and
  // not disturb its neighbours.
  const ZrDbPLine line = MakePolyline({{{-10, 0, 0}}, {{0, 0, 0}}, {{0, 0, 0}}, {{10, 0, 0}}});
  const AcGeCircArc2d circle(AcGePoint2d(0, 0), 5.0);
  AcArray<AcGePoint3d> pts;
  pts.append(AcGePoint3d(1, 2, 3));
  ASSERT_EQ(line.intersectWith(&circle, pts, 1e-6), Acad::kStatusOk);
  ExpectPoints(pts, {{-5, 0, 0}, {5, 0, 0}}, 1e-12);

  const AcGeLineSeg2d far(AcGePoint2d(0, 50), AcGePoint2d(10, 50));
  // Finding nothing still counts as ok here, whereas the polyline form reports no result for an
  // empty array.
  EXPECT_EQ(line.intersectWith(&far, pts, 1e-6), Acad::kStatusOk);
  EXPECT_TRUE(pts.isEmpty());

  pts.append(AcGePoint3d(1, 2, 3));
  EXPECT_EQ(line.intersectWith(nullptr, pts, 1e-6), Acad::kStatusNoResult);
  EXPECT_TRUE(pts.isEmpty());

  pts.append(AcGePoint3d(1, 2, 3));
  // At height 5 the line is refused, although its shadow would cross the circle twice. The
  // polyline form does intersect shadows.
  const ZrDbPLine raised = MakePolyline({{{-10, 0, 5}}, {{10, 0, 5}}});
  EXPECT_EQ(raised.intersectWith(&circle, pts, 1e-6), Acad::kStatusNoResult);
  EXPECT_TRUE(pts.isEmpty());
}

TEST(ZrDbPLineIntersect, BoxSweepPairsWhatTheLoopPairs) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> corner(0.0, 50.0);
  std::uniform_real_distribution<double> size(0.0, 8.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto randomBoxes = [&](int count) {
    std::vector<BoxXY> boxes;
    for (int k = 0; k < count; ++k) {
      // Integer corners make touching boxes common.
      const double x = std::floor(corner(random));
      const double y = std::floor(corner(random));
      // Sizes are rounded down to 0 to 7, so boxes without width or height occur too.
      boxes.push_back({x, y, x + std::floor(size(random)), y + std::floor(size(random))});
    }
    return boxes;
  };
  for (int trial = 0; trial < 20; ++trial) {
    std::vector<BoxXY> rows = randomBoxes(1 + trial * 7);
    std::vector<BoxXY> columns = randomBoxes(1 + trial * 5);
    // A row flagged wide must be paired with all columns, wherever its box lies.
    std::vector<bool> rowWide(rows.size());
    // An empty flag list must be accepted and read as no wide columns.
    std::vector<bool> columnWide;  // none flagged
    rowWide[0] = trial % 2 == 0;
    // Comparisons with NaN are false, so a plain overlap test would drop this column. The sweep
    // must instead treat its place as unknown and pair it with each row.
    if (trial % 3 == 0) columns.back().minY = nan;
    const std::vector<std::vector<int>> found = OverlappingColumns(rows, rowWide, columns, columnWide);
    // Must hold before the loop, which reads one list for each row.
    ASSERT_EQ(found.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::vector<int> expected;
      // Columns are visited in rising order, so the sweep has to return each row's list sorted and
      // without repeats.
      for (std::size_t j = 0; j < columns.size(); ++j) {
        const BoxXY& r = rows[i];
        const BoxXY& c = columns[j];
        const bool unknown = std::isnan(c.minY) || rowWide[i];
        // The comparisons include equality: boxes that only share an edge or a corner count as
        // overlapping.
        if (unknown || (r.minX <= c.maxX && c.minX <= r.maxX && r.minY <= c.maxY && c.minY <= r.maxY)) {
          expected.push_back(static_cast<int>(j));
        }
      }
      EXPECT_EQ(found[i], expected) << "trial " << trial << ", row " << i;
    }
  }
}
