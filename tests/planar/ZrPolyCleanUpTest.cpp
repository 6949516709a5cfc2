/*
 * Tests how polylines are cleaned of vertices they do not need, and how the turning direction of a
 * closed ring is read. The cleaning calls drop repeated vertices and then merge straight runs and
 * arcs of one circle, either reporting the removed indexes or keeping a width list in step. Table
 * rows become a polyline through MakePolyline, go through one ZrPoly call and are compared with
 * the expected vertices, closed flag and list. Most tables are repeated under several placements,
 * and some also from other start vertices and in the opposite direction, with the expectation
 * carried along in the same way. The faceted-circle test instead measures how far the cleaned ring
 * strays from the drawn one.
 */
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using quoin::test::ExpectVertices;
using quoin::test::MakePolyline;
using quoin::test::PlacedVertices;
using quoin::test::Placement;
using quoin::test::Placements;
using quoin::test::Replay;
using quoin::test::Replays;
using quoin::test::StartedAt;
using quoin::test::VertexList;

namespace {

constexpr double kPi = std::numbers::pi;

// Copies into a std::vector so that EXPECT_EQ can compare the whole list at once and print both
// sides on failure.
std::vector<int> ListOf(const AcArray<int>& indexes) {
  return {indexes.begin(), indexes.end()};
}
std::vector<double> ListOf(const AcArray<double>& values) {
  return {values.begin(), values.end()};
}

// A bulge is the tangent of a quarter of the arc's angle. A quarter circle turns pi / 2, which
// gives tan(pi / 8), about 0.414; three quarters turn 3 pi / 2, which gives tan(3 pi / 8), about
// 2.414. A positive bulge runs counter-clockwise.
const double kQuarter = std::tan(kPi / 8);           // bulge of a quarter circle
const double kThreeQuarter = std::tan(3 * kPi / 8);  // bulge of three quarters of a circle

}  // namespace

TEST(ZrPolyRemoveVertexNotNeed, RemovesRepeatsStraightRunsAndArcsOfOneCircle) {
  struct Case {
    std::string name;
    VertexList input;
    // Nonzero means closed: the table uses both 1 and -1, and a ring that comes in with -1 is
    // expected to keep -1.
    int closed;
    // Selects the passes as bits: 1 drops repeats, 2 merges runs and arcs, 3 does the first and
    // then the second.
    int passes;
    VertexList expected;
    // Differs from the input flag only where the repeat pass finds the last vertex on the first: 0
    // then becomes 1.
    int expectedClosed;
    std::vector<int> removed;  // after the 99 the list held before
  };
  // Merging adds the angles of two arcs: two quarters give tan(pi / 4) = 1, and a quarter forward
  // with an eighth back leaves 90 - 45 = 45 degrees, tan(pi / 16). Arcs that add up to a full
  // circle or more must stay, because the tangent has no finite value at 360 degrees. Only the
  // merging pass lists what it removes. In the row for both passes (5, 0) goes unlisted as a
  // repeat, so (5, 0.01), index 2 in the input, is listed as 1.
  const Case cases[] = {
      {"repeats within 0.1: the earlier of each pair goes",
       {{{0, 0, 0}}, {{0, 0, 0}}, {{10, 0, 0}}, {{10, 0.05, 0}}, {{20, 0, 0}}},
       0,
       1,
       {{{0, 0, 0}}, {{10, 0.05, 0}}, {{20, 0, 0}}},
       0,
       {}},
      {"repeats keep the later vertex's bulge",
       {{{0, 0, 0}, 0.3}, {{0, 0.05, 0}, -0.4}, {{10, 0, 0}}},
       0,
       1,
       {{{0, 0.05, 0}, -0.4}, {{10, 0, 0}}},
       0,
       {}},
      {"a last vertex that repeats the first closes the ring",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0.05, 0, 0}}},
       0,
       1,
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}},
       1,
       {}},
      {"a ring of coincident vertices loses them all",
       {{{0, 0, 0}}, {{0.05, 0, 0}}, {{0.05, 0.05, 0}}},
       0,
       1,
       {},
       1,
       {}},
      {"repeats are judged in 3D",
       {{{0, 0, 0}}, {{0, 0, 5}}, {{10, 0, 0}}},
       0,
       1,
       {{{0, 0, 0}}, {{0, 0, 5}}, {{10, 0, 0}}},
       0,
       {}},
      {"a straight run collapses, from its end",
       {{{0, 0, 0}}, {{5, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}},
       0,
       2,
       {{{0, 0, 0}}, {{20, 0, 0}}},
       0,
       {2, 1}},
      {"a collinear spike keeps its tip, which lies 5 beyond the joined segment",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{5, 0, 0}}},
       0,
       2,
       {{{0, 0, 0}}, {{10, 0, 0}}, {{5, 0, 0}}},
       0,
       {}},
      {"two quarter arcs of one circle make a half",
       {{{1, 0, 0}, kQuarter}, {{0, 1, 0}, kQuarter}, {{-1, 0, 0}}},
       0,
       2,
       {{{1, 0, 0}, 1.0}, {{-1, 0, 0}}},
       0,
       {1}},
      {"a quarter forward and an eighth back along one circle make an eighth",
       {{{1, 0, 0}, kQuarter}, {{0, 1, 0}, -std::tan(kPi / 16)}, {{std::cos(kPi / 4), std::sin(kPi / 4), 0}}},
       0,
       2,
       {{{1, 0, 0}, std::tan(kPi / 16)}, {{std::cos(kPi / 4), std::sin(kPi / 4), 0}}},
       0,
       {1}},
      {"two half arcs that close the circle stay",
       {{{1, 0, 0}, 1.0}, {{-1, 0, 0}, 1.0}, {{1, 0, 0}}},
       0,
       2,
       {{{1, 0, 0}, 1.0}, {{-1, 0, 0}, 1.0}, {{1, 0, 0}}},
       0,
       {}},
      {"a quarter and three quarters that close the circle stay",
       {{{1, 0, 0}, kQuarter}, {{0, 1, 0}, kThreeQuarter}, {{1, 0, 0}}},
       0,
       2,
       {{{1, 0, 0}, kQuarter}, {{0, 1, 0}, kThreeQuarter}, {{1, 0, 0}}},
       0,
       {}},
      {"two three-quarter arcs of one circle overlap and stay",
       {{{1, 0, 0}, kThreeQuarter}, {{0, -1, 0}, kThreeQuarter}, {{-1, 0, 0}}},
       0,
       2,
       {{{1, 0, 0}, kThreeQuarter}, {{0, -1, 0}, kThreeQuarter}, {{-1, 0, 0}}},
       0,
       {}},
      {"arcs of two circles stay",
       {{{0, 0, 0}, 1.0}, {{10, 0, 0}, 1.0}, {{30, 0, 0}}},
       0,
       2,
       {{{0, 0, 0}, 1.0}, {{10, 0, 0}, 1.0}, {{30, 0, 0}}},
       0,
       {}},
      {"a zero-length arc before an arc: the arc alone shapes the joined segment",
       {{{0, 0, 0}, 0.5}, {{0, 0, 0}, 0.5}, {{10, 0, 0}}},
       0,
       2,
       {{{0, 0, 0}, 0.5}, {{10, 0, 0}}},
       0,
       {1}},
      {"a zero-length arc before a straight segment leaves it straight",
       {{{0, 0, 0}, 0.5}, {{0, 0, 0}, 0.0}, {{10, 0, 0}}},
       0,
       2,
       {{{0, 0, 0}, 0.0}, {{10, 0, 0}}},
       0,
       {1}},
      {"closed: a vertex in the middle of the closing side goes",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 5, 0}}},
       1,
       2,
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}},
       1,
       {4}},
      {"closed: vertex 0 in the middle of the side through it goes",
       {{{5, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}},
       1,
       2,
       {{{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}},
       1,
       {0}},
      {"a closed flag of -1 counts as closed",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 5, 0}}},
       -1,
       2,
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}},
       -1,
       {4}},
      {"open: the closing side is not looked at",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 5, 0}}},
       0,
       2,
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 5, 0}}},
       0,
       {}},
      {"closed: four quarter arcs fold into three quarters and one quarter",
       {{{1, 0, 0}, kQuarter}, {{0, 1, 0}, kQuarter}, {{-1, 0, 0}, kQuarter}, {{0, -1, 0}, kQuarter}},
       1,
       2,
       {{{1, 0, 0}, kThreeQuarter}, {{0, -1, 0}, kQuarter}},
       1,
       {2, 1}},
      {"both passes: repeats first, then the run",
       {{{0, 0, 0}}, {{5, 0, 0}}, {{5, 0.01, 0}}, {{10, 0, 0}}},
       0,
       3,
       {{{0, 0, 0}}, {{10, 0, 0}}},
       0,
       {1}},
      {"two vertices never change",
       {{{0, 0, 0}, 0.5}, {{0, 0, 0}, 0.5}},
       0,
       3,
       {{{0, 0, 0}, 0.5}, {{0, 0, 0}, 0.5}},
       0,
       {}},
  };
  for (const Case& c : cases) {
    // A placement moves the input and the expected vertices alike, so one row states the result
    // for all placements. The trace names both, since a failure inside the loops would not
    // otherwise tell which combination it came from.
    for (const Placement& placement : Placements()) {
      SCOPED_TRACE(c.name + ", " + placement.name);
      ZrDbPLine polyline = MakePolyline(PlacedVertices(c.input, placement), c.closed);
      AcArray<int> removed;
      // The list starts with an entry of its own to show that removed indexes are appended and
      // that what the caller had there is kept.
      removed.append(99);
      // The result is 1 whether or not a vertex was removed; rows that expect no change rely on
      // this too.
      EXPECT_EQ(ZrPoly::RemoveVertexNotNeed(polyline, removed, c.passes), 1);
      ExpectVertices(polyline, PlacedVertices(c.expected, placement), 1e-6);
      EXPECT_EQ(polyline.isClosed(), c.expectedClosed);
      std::vector<int> expectedRemoved{99};
      expectedRemoved.insert(expectedRemoved.end(), c.removed.begin(), c.removed.end());
      // The order counts as well as the content. Runs are tested from the far end back, so a run
      // over vertices 1 and 2 reports 2 before 1, and both are still the indexes the vertices had
      // when the pass began.
      EXPECT_EQ(ListOf(removed), expectedRemoved);
    }
  }
}

TEST(ZrPolyRemoveVertexNotNeed, TheToleranceDecidesRepeatsAndRuns) {
  // The first two vertices are 0.5 apart and the fourth lies 0.4 off the line, so both distances
  // fall between the default tolerance and the coarse one of 1.0.
  const VertexList input = {{{0, 0, 0}}, {{0.5, 0, 0}}, {{10, 0, 0}}, {{15, 0.4, 0}}, {{20, 0, 0}}};
  AcGeTol coarse;
  coarse.setEqualPoint(1.0);

  ZrDbPLine defaultTol = MakePolyline(input);
  // Without a tolerance argument 0.5 is no repeat and 0.4 is no straight run. Only (0.5, 0) goes,
  // because it lies on the line from (0, 0) to (10, 0).
  ZrPoly::RemoveVertexNotNeed(defaultTol, ZrPoly::kRemoveBoth);
  ExpectVertices(defaultTol, {{{0, 0, 0}}, {{10, 0, 0}}, {{15, 0.4, 0}}, {{20, 0, 0}}});

  ZrDbPLine coarseTol = MakePolyline(input);
  AcArray<int> removed;
  // At 1.0 the first vertex is a repeat of the second and goes unlisted. Of the four left, index 2
  // at (15, 0.4) and then index 1 at (10, 0) are merged away, which gives the list 2, 1.
  ZrPoly::RemoveVertexNotNeed(coarseTol, removed, coarse, ZrPoly::kRemoveBoth);
  ExpectVertices(coarseTol, {{{0.5, 0, 0}}, {{20, 0, 0}}});
  EXPECT_EQ(ListOf(removed), (std::vector<int>{2, 1}));

  ZrDbPLine coarseNoList = MakePolyline(input);
  // The overload without an index list must clean exactly as the one with it.
  ZrPoly::RemoveVertexNotNeed(coarseNoList, coarse, ZrPoly::kRemoveBoth);
  ExpectVertices(coarseNoList, {{{0.5, 0, 0}}, {{20, 0, 0}}});
}

TEST(ZrPolyRemoveVertexNotNeedWithWidth, KeepsTheWidthsInStep) {
  struct Case {
    std::string name;
    VertexList input;
    int closed;
    // One width per vertex as a rule, but a row may give fewer.
    std::vector<double> widths;
    VertexList expected;
    int expectedClosed;
    // The widths left over belong to the surviving vertices. Of two coincident vertices the
    // earlier goes with its width, so 1, 2, 3, 4 becomes 1, 3, 4.
    std::vector<double> expectedWidths;
  };
  // This form takes no tolerance and judges straightness within 0.001: a middle vertex 0.0004 off
  // the line goes, one 0.002 off stays. In the row with the short list vertices 2 and 1 go; there
  // is no width at index 2, so only the 11 at index 1 is dropped and 10 remains. A zero-length
  // first arc loses vertex 0 here, not vertex 1 as in the merging pass alone, so widths 2 and 3
  // remain.
  const Case cases[] = {
      {"open straight run",
       {{{0, 0, 0}}, {{3, 0, 0}}, {{7, 0, 0}}, {{10, 0, 0}}},
       0,
       {10, 11, 12, 13},
       {{{0, 0, 0}}, {{10, 0, 0}}},
       0,
       {10, 13}},
      {"a short width list loses only what it has",
       {{{0, 0, 0}}, {{3, 0, 0}}, {{7, 0, 0}}, {{10, 0, 0}}},
       0,
       {10, 11},
       {{{0, 0, 0}}, {{10, 0, 0}}},
       0,
       {10}},
      {"straight within 0.001 goes",
       {{{0, 0, 0}}, {{5, 0.0004, 0}}, {{10, 0, 0}}},
       0,
       {1, 2, 3},
       {{{0, 0, 0}}, {{10, 0, 0}}},
       0,
       {1, 3}},
      {"straight beyond 0.001 stays",
       {{{0, 0, 0}}, {{5, 0.002, 0}}, {{10, 0, 0}}},
       0,
       {1, 2, 3},
       {{{0, 0, 0}}, {{5, 0.002, 0}}, {{10, 0, 0}}},
       0,
       {1, 2, 3}},
      {"of two coincident vertices the earlier goes",
       {{{0, 0, 0}}, {{5, 0, 0}}, {{5, 0, 0}}, {{5, 5, 0}}},
       0,
       {1, 2, 3, 4},
       {{{0, 0, 0}}, {{5, 0, 0}}, {{5, 5, 0}}},
       0,
       {1, 3, 4}},
      {"two quarter arcs of one circle make a half",
       {{{1, 0, 0}, kQuarter}, {{0, 1, 0}, kQuarter}, {{-1, 0, 0}}},
       0,
       {1, 2, 3},
       {{{1, 0, 0}, 1.0}, {{-1, 0, 0}}},
       0,
       {1, 3}},
      {"arcs that close a circle stay",
       {{{-5, 0, 0}}, {{0, 0, 0}, 1.0}, {{10, 0, 0}, 1.0}, {{0, 0, 0}}, {{0, -5, 0}}},
       0,
       {1, 2, 3, 4, 5},
       {{{-5, 0, 0}}, {{0, 0, 0}, 1.0}, {{10, 0, 0}, 1.0}, {{0, 0, 0}}, {{0, -5, 0}}},
       0,
       {1, 2, 3, 4, 5}},
      {"a quarter and three quarters that close the circle stay",
       {{{-5, 0, 0}}, {{1, 0, 0}, kQuarter}, {{0, 1, 0}, kThreeQuarter}, {{1, 0, 0}}},
       0,
       {1, 2, 3, 4},
       {{{-5, 0, 0}}, {{1, 0, 0}, kQuarter}, {{0, 1, 0}, kThreeQuarter}, {{1, 0, 0}}},
       0,
       {1, 2, 3, 4}},
      {"a zero-length arc before an arc: the arc alone shapes the joined segment",
       {{{0, 0, 0}, 0.5}, {{0, 0, 0}, 0.5}, {{10, 0, 0}}},
       0,
       {1, 2, 3},
       {{{0, 0, 0}, 0.5}, {{10, 0, 0}}},
       0,
       {2, 3}},
      {"a last vertex on the first closes the ring",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 0, 0}}},
       0,
       {1, 2, 3, 4},
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}},
       1,
       {1, 2, 3}},
      {"a single vertex stays", {{{3, 3, 0}, 0.5}}, 0, {1}, {{{3, 3, 0}, 0.5}}, 0, {1}},
      {"closed: a vertex in the middle of the closing side goes",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 5, 0}}},
       -1,
       {1, 2, 3, 4, 5},
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}},
       -1,
       {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    for (const Placement& placement : Placements()) {
      SCOPED_TRACE(c.name + ", " + placement.name);
      ZrDbPLine polyline = MakePolyline(PlacedVertices(c.input, placement), c.closed);
      AcArray<double> widths;
      for (double w : c.widths) widths.append(w);
      // Here too the result is 1 even if nothing could be removed, as for the single vertex.
      EXPECT_EQ(ZrPoly::RemoveVertexNotNeedWithWidth(polyline, widths), 1);
      ExpectVertices(polyline, PlacedVertices(c.expected, placement), 1e-6);
      EXPECT_EQ(polyline.isClosed(), c.expectedClosed);
      EXPECT_EQ(ListOf(widths), c.expectedWidths);
    }
  }
}

// The rectangle's corners survive whichever of its eight vertices comes first.
TEST(ZrPolyRemoveVertexNotNeedWithWidth, AClosedRectangleKeepsItsCornersFromAnyStart) {
  // Corners sit at the even indexes and the middles of the sides at the odd ones, so half of the
  // starts put a removable vertex at index 0, where the run passes through the ring's seam.
  const VertexList ring = {{{0, 0, 0}},   {{10, 0, 0}},  {{20, 0, 0}}, {{20, 5, 0}},
                           {{20, 10, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 5, 0}}};
  const std::vector<std::size_t> corners = {0, 2, 4, 6};
  for (std::size_t start = 0; start < ring.size(); ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    ZrDbPLine polyline = MakePolyline(StartedAt(ring, start), 1);
    AcArray<double> widths;
    // Each width is the vertex's index in the unrotated ring. With start 3 the list reads 3, 4, 5,
    // 6, 7, 0, 1, 2.
    for (std::size_t k = 0; k < ring.size(); ++k)
      widths.append(static_cast<double>((start + k) % ring.size()));
    ZrPoly::RemoveVertexNotNeedWithWidth(polyline, widths);
    // Both sizes must hold before the loop below reads four entries from each, hence ASSERT and
    // not EXPECT.
    ASSERT_EQ(polyline.numVerts(), 4);
    ASSERT_EQ(widths.length(), 4);
    // Each survivor is a corner and still carries its own width (its index in `ring`).
    for (int i = 0; i < 4; ++i) {
      AcGePoint3d point;
      polyline.getPointAt(i, point);
      const auto original = static_cast<std::size_t>(widths[i]);
      EXPECT_NE(std::find(corners.begin(), corners.end(), original), corners.end()) << "width " << widths[i];
      // Comparing the position with the one its width names catches a width that slipped to a
      // neighbouring vertex, which the corner check alone would miss.
      EXPECT_TRUE(point.isEqualTo(ring[original].point)) << i;
    }
  }
}

namespace {

/// A circle of radius r about (0, 0) drawn as a closed ring of straight facets about `facet` long.
VertexList FacetedCircle(double radius, double facet) {
  // Rounding up keeps the facets no longer than asked: radius 9000 and facet 1 give a
  // circumference of 56548.67 and so 56549 facets.
  const int n = static_cast<int>(std::ceil(2.0 * kPi * radius / facet));
  VertexList ring;
  // Stops before the angle reaches a full turn, so the first vertex is not repeated; the closing
  // side comes from the closed flag.
  for (int k = 0; k < n; ++k) {
    const double angle = 2.0 * kPi * k / n;
    ring.push_back({{radius * std::cos(angle), radius * std::sin(angle), 0.0}});
  }
  return ring;
}

double DistanceToChord(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGeVector3d chord = b - a;
  // Projects p onto the chord as a fraction of its length and clamps it to the segment, so a point
  // beyond an end is measured to that end and not to the endless line. The ends a and b must
  // differ, because the squared length is the divisor.
  const double along = std::clamp((p - a).dotProduct(chord) / chord.lengthSqrd(), 0.0, 1.0);
  return p.distanceTo(a + chord * along);
}

/// The largest distance from a vertex of the drawn ring to the straight cleaned ring, whose
/// vertices are drawn vertices in the drawn order, `kept[i]` the drawn index of vertex i.
double LargestStray(const VertexList& drawn, const ZrDbPLine& cleaned, const std::vector<std::size_t>& kept) {
  double largest = 0.0;
  const std::size_t n = drawn.size();
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const std::size_t from = kept[i];
    // The last chord runs from the last kept vertex back to the first.
    const std::size_t to = kept[(i + 1) % kept.size()];
    AcGePoint3d a;
    AcGePoint3d b;
    cleaned.getPointAt(static_cast<int>(i), a);
    cleaned.getPointAt(static_cast<int>((i + 1) % kept.size()), b);
    // Visits the drawn vertices strictly between the two ends of the chord, across the seam where
    // needed: with n = 10, from = 8 and to = 1 it visits 9 and 0. This depends on `kept` following
    // the drawn order; out of order, the walk would go round nearly the whole ring.
    for (std::size_t j = (from + 1) % n; j != to; j = (j + 1) % n)
      largest = std::max(largest, DistanceToChord(drawn[j].point, a, b));
  }
  return largest;
}

}  // namespace

// A finely faceted arc is the case where every corner alone looks straight: the facets of a
// circle of radius 9000 turn by 1/9000 of a radian per millimetre. The cleaned ring must stay
// within the tolerance of every drawn vertex, so its area is within tolerance x perimeter of the
// drawn one, under every placement, from either end and either way round.
TEST(ZrPolyRemoveVertexNotNeed, CleanedFacetsStayWithinTheToleranceOfEveryDrawnVertex) {
  // Dropping one vertex between facets of length 1 strays by about 2 x 2 / (8 x 9000) = 0.00006,
  // far inside 0.001, yet a chord about 8.5 long already strays by 0.001. Judging each corner only
  // against its current neighbours would therefore let the error grow unnoticed.
  const double radius = 9000.0;
  struct Case {
    double facet;
    bool withWidths;  // the width-keeping form, which judges within 0.001
  };
  for (const Case& c : {Case{1.0, false}, Case{0.5, false}, Case{1.0, true}}) {
    const VertexList circle = FacetedCircle(radius, c.facet);
    const auto facets = static_cast<double>(circle.size());
    // Area of a regular polygon with n corners, n / 2 x r x r x sin(2 pi / n). The polygon and not
    // the circle is the reference, so the error of the faceting itself does not count.
    const double drawnArea = facets / 2.0 * radius * radius * std::sin(2.0 * kPi / facets);
    const double tol = c.withWidths ? 0.001 : ZrPoly::kRemoveVertexTolerance;
    for (const Placement& placement : Placements()) {
      for (const bool reversed : {false, true}) {
        // The reversed ring also starts a third of the way round, so the two runs differ in their
        // seam as well as in their direction.
        const std::size_t start = reversed ? circle.size() / 3 : 0;
        SCOPED_TRACE(testing::Message()
                     << "facet " << c.facet << (c.withWidths ? ", with widths, " : ", ") << placement.name
                     << (reversed ? ", reversed" : "") << ", from " << start);
        const VertexList drawn =
            PlacedVertices(StartedAt(reversed ? quoin::test::Reversed(circle) : circle, start), placement);
        ZrDbPLine polyline = MakePolyline(drawn, 1);
        // The widths name the drawn vertex each survivor is; merging never moves a vertex.
        AcArray<double> widths;
        for (std::size_t k = 0; k < drawn.size(); ++k) widths.append(static_cast<double>(k));
        if (c.withWidths) {
          ZrPoly::RemoveVertexNotNeedWithWidth(polyline, widths);
        } else {
          ZrPoly::RemoveVertexNotNeed(polyline, ZrPoly::kRemoveBoth);
          // This form gives back only the polyline, so the list is emptied and refilled with the
          // drawn indexes found by comparing positions.
          widths.setLogicalLength(0);
          // Never moves back, since the survivors keep the drawn order. That makes the search a
          // single walk over the ring, and a survivor that was moved or is out of order runs it
          // off the end.
          std::size_t j = 0;
          for (int i = 0; i < polyline.numVerts(); ++i) {
            AcGePoint3d point;
            polyline.getPointAt(i, point);
            while (j < drawn.size() && !(drawn[j].point == point)) ++j;
            ASSERT_LT(j, drawn.size()) << "vertex " << i << " is no drawn vertex";
            widths.append(static_cast<double>(j));
          }
        }
        // Fewer than three vertices would enclose no area with straight sides, and the chords
        // measured next would be meaningless.
        ASSERT_GE(polyline.numVerts(), 3);
        std::vector<std::size_t> kept;
        for (const double w : widths) kept.push_back(static_cast<std::size_t>(w));
        EXPECT_LE(LargestStray(drawn, polyline, kept), tol) << polyline.numVerts() << " vertices kept";
        double area = 0.0;
        ASSERT_EQ(polyline.getArea(area), Acad::kStatusOk);
        // A boundary that shifts by at most tol changes the area by at most about tol times its
        // length: 0.001 x 56549, or about 57, against an area of some 254 million.
        EXPECT_NEAR(area, drawnArea, tol * 2.0 * kPi * radius);
      }
    }
  }
}

TEST(ZrPolyIsConterClock, SignOfTheExactAreaOfTheCleanedRing) {
  const double crescentBulge = -0.5;
  struct Case {
    std::string name;
    VertexList ring;
    // The answer for the ring as listed; a replay in the opposite direction expects the contrary.
    bool counterClockwise;
  };
  // Several rows have a chord polygon that misleads: it has no area with two vertices, or turns
  // the other way, as in the notched half disc. The arcs' own areas must be added to get the sign.
  // For the bowed square that is 600 - 50 pi, about +443.
  const Case cases[] = {
      {"triangle", {{{0, 0, 0}}, {{10, 0, 0}}, {{0, 10, 0}}}, true},
      {"thin strip", {{{0, 0, 0}}, {{100, 0, 0}}, {{100, 2, 0}}, {{0, 2, 0}}}, true},
      {"circle of two half arcs", {{{0, 0, 0}, 1.0}, {{10, 0, 0}, 1.0}}, true},
      // Area 5000 pi - 11250 = +4458, though the inner trapezoid runs clockwise.
      {"half disc with a trapezoid notch",
       {{{100, 0, 0}, 1.0}, {{-100, 0, 0}}, {{-90, 0, 0}}, {{-60, 75, 0}}, {{60, 75, 0}}, {{90, 0, 0}}},
       true},
      // Area 1250 pi minus a small segment: +2180.
      {"crescent", {{{0, 0, 0}, crescentBulge}, {{100, 0, 0}, 1.0}}, true},
      {"square with its bottom bowed far inwards",
       {{{0, 0, 0}, -1.0}, {{20, 0, 0}}, {{20, 30, 0}}, {{0, 30, 0}}},
       true},
      {"raised vertices", {{{0, 0, 30}}, {{10, 0, 30}}, {{0, 10, 30}}}, true},
  };
  for (const Case& c : cases) {
    for (const Replay<VertexList>& replay : Replays(c.ring)) {
      SCOPED_TRACE(c.name + ", " + replay.name);
      const ZrDbPLine polyline = MakePolyline(PlacedVertices(replay.ring, replay.place), 1);
      EXPECT_EQ(ZrPoly::IsConterClock(&polyline), replay.sameWay ? c.counterClockwise : !c.counterClockwise);
    }
  }
}

TEST(ZrPolyIsConterClock, DegenerateAndOpenRings) {
  // A null pointer is answered with false, the same as a clockwise ring, so false alone does not
  // prove that a ring runs clockwise.
  EXPECT_FALSE(ZrPoly::IsConterClock(nullptr));

  const VertexList triangle = {{{0, 0, 0}}, {{10, 0, 0}}, {{0, 10, 0}}};
  const ZrDbPLine open = MakePolyline(triangle, 0);
  // The triangle would be counter-clockwise if closed; the open flag alone makes the answer false.
  EXPECT_FALSE(ZrPoly::IsConterClock(&open));
  const ZrDbPLine closedByMinusOne = MakePolyline(triangle, -1);
  EXPECT_TRUE(ZrPoly::IsConterClock(&closedByMinusOne));

  struct Case {
    std::string name;
    VertexList ring;
  };
  // Once cleaned, these rings have no signed area to go by, and the answer is then true. In the
  // last row the second arc retraces the first, so the two areas cancel.
  const Case alwaysCounterClockwise[] = {
      {"no vertex", {}},
      {"one vertex", {{{5, 5, 0}, -1.0}}},
      {"vertices within 0.1 of each other", {{{0, 0, 0}}, {{0.05, 0, 0}}, {{0.05, 0.05, 0}}, {{0, 0.05, 0}}}},
      {"two vertices, straight both ways", {{{0, 0, 0}}, {{10, 0, 0}}}},
      {"two vertices, one arc there and back", {{{0, 0, 0}, 1.0}, {{10, 0, 0}, -1.0}}},
  };
  for (const Case& c : alwaysCounterClockwise) {
    const ZrDbPLine polyline = MakePolyline(c.ring, 1);
    EXPECT_TRUE(ZrPoly::IsConterClock(&polyline)) << c.name;
  }

  // The caller's polyline is not cleaned.
  const ZrDbPLine withRun = MakePolyline({{{0, 0, 0}}, {{5, 0, 0}}, {{10, 0, 0}}, {{0, 10, 0}}}, 1);
  EXPECT_TRUE(ZrPoly::IsConterClock(&withRun));
  // Cleaning would drop (5, 0) from the run and leave three vertices.
  EXPECT_EQ(withRun.numVerts(), 4);
}

namespace {

/// Whether the cleaned ring, read from vertex 0, is the expected ring started at some vertex: a
/// ring keeps the same vertices whichever vertex it was started from.
bool IsSameRing(const ZrDbPLine& cleaned, const VertexList& expected, double tol) {
  const VertexList actual = quoin::test::VerticesOf(cleaned);
  // Equal sizes are required first, because the comparison below wraps around `expected` and would
  // otherwise accept a ring that merely matches part of it.
  if (actual.size() != expected.size()) return false;
  // Lines up actual vertex 0 with expected vertex `start` and compares onwards with wrap-around: C
  // D A B matches A B C D at start 2. The direction is not tried both ways, so a caller must
  // reverse `expected` itself.
  const auto matches = [&](std::size_t start) {
    for (std::size_t i = 0; i < actual.size(); ++i) {
      const quoin::test::Vertex& want = expected[(start + i) % expected.size()];
      // Position and bulge share one tolerance; a vertex in the right place with the wrong arc
      // after it is a mismatch.
      if (actual[i].point.distanceTo(want.point) > tol || std::abs(actual[i].bulge - want.bulge) > tol)
        return false;
    }
    return true;
  };
  for (std::size_t start = 0; start < expected.size(); ++start) {
    if (matches(start)) return true;
  }
  // With nothing expected the loop never runs, and the size check has already shown that the
  // cleaned ring is empty too.
  return expected.empty();
}

// Text for the failure message, since IsSameRing answers only yes or no.
std::string Listed(const ZrDbPLine& polyline) {
  std::ostringstream text;
  for (const quoin::test::Vertex& v : quoin::test::VerticesOf(polyline)) text << v << " ";
  return text.str();
}

}  // namespace

// Closed rings whose cleaned form the rules fix whatever the start vertex and the direction: the
// corners that bound a straight run or an arc stay, and so does the tip of a straight spike,
// which no segment can replace without leaving it 50 away.
TEST(ZrPolyRemoveVertexNotNeed, ARingKeepsTheSameVerticesFromEveryStartEitherWay) {
  struct Case {
    // Not just a label: a name that starts with "square" marks the row whose ring has one doubled
    // vertex, and the count of listed removals below depends on it.
    std::string name;
    VertexList ring;
    VertexList expected;
  };
  // In the square, which of (50, 0) and (50.05, 0) survives the repeat pass depends on the
  // direction, but the run then takes the survivor as well, so the result is the same. In the
  // spike row (50, 100) stays both times, as the foot of the spike on the way out and on the way
  // back.
  const Case cases[] = {
      {"square with runs on two sides and a doubled vertex inside one",
       {{{0, 0, 0}},
        {{25, 0, 0}},
        {{50, 0, 0}},
        {{50.05, 0, 0}},
        {{75, 0, 0}},
        {{100, 0, 0}},
        {{100, 100, 0}},
        {{0, 100, 0}},
        {{0, 50, 0}}},
       {{{0, 0, 0}}, {{100, 0, 0}}, {{100, 100, 0}}, {{0, 100, 0}}}},
      {"straight spike standing on a run",
       {{{0, 0, 0}},
        {{100, 0, 0}},
        {{100, 100, 0}},
        {{75, 100, 0}},
        {{50, 100, 0}},
        {{50, 150, 0}},
        {{50, 100, 0}},
        {{0, 100, 0}}},
       {{{0, 0, 0}},
        {{100, 0, 0}},
        {{100, 100, 0}},
        {{50, 100, 0}},
        {{50, 150, 0}},
        {{50, 100, 0}},
        {{0, 100, 0}}}},
      // Two quarter arcs about (50, 0) make the half circle of bulge tan(pi / 4) = 1.
      {"half disc of two quarter arcs over a diameter with a vertex in its middle",
       {{{100, 0, 0}, kQuarter}, {{50, 50, 0}, kQuarter}, {{0, 0, 0}}, {{50, 0, 0}}},
       {{{100, 0, 0}, 1.0}, {{0, 0, 0}}}},
  };
  for (const Case& c : cases) {
    for (const Replay<VertexList>& replay : Replays(c.ring)) {
      SCOPED_TRACE(c.name + ", " + replay.name);
      ZrDbPLine polyline = MakePolyline(PlacedVertices(replay.ring, replay.place), 1);
      AcArray<int> removed;
      ZrPoly::RemoveVertexNotNeed(polyline, removed, ZrPoly::kRemoveBoth);
      const VertexList expected = PlacedVertices(c.expected, replay.place);
      // The expectation is placed like the input and turned round when the replay is. The start
      // vertex needs no such care, because IsSameRing tries them all.
      EXPECT_TRUE(IsSameRing(polyline, replay.sameWay ? expected : quoin::test::Reversed(expected),
                             quoin::test::TolFor(replay.place)))
          << Listed(polyline);
      EXPECT_EQ(polyline.isClosed(), 1);
      // The doubled vertex goes in the repeat pass, which lists nothing.
      const std::size_t repeats = c.ring.size() - (c.name.starts_with("square") ? 1 : 0);
      // The square lists 9 - 1 - 4 = 4 removals, the spike 8 - 7 = 1 and the half disc 4 - 2 = 2.
      EXPECT_EQ(static_cast<std::size_t>(removed.length()), repeats - c.expected.size());
    }
  }
}

// An open polyline keeps both ends; every run between them shrinks to its ends, tested from the
// far end back.
TEST(ZrPolyRemoveVertexNotNeed, AnOpenPolylineKeepsItsEnds) {
  struct Case {
    std::string name;
    VertexList input;
    VertexList expected;
  };
  // In the first row (20, 0) goes as a repeat of (20.05, 0), and the run then loses (20.05, 0) and
  // (10, 0). In the last row the tip (20, 0) lies 10 away from its two neighbours, which coincide,
  // so it stays, while (10, 0) on the way out lies on the line to the tip and goes.
  const Case cases[] = {
      {"run with a doubled vertex, then a corner",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}, {{20.05, 0, 0}}, {{30, 0, 0}}, {{30, 10, 0}}},
       {{{0, 0, 0}}, {{30, 0, 0}}, {{30, 10, 0}}}},
      {"a run from end to end", {{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}}, {{{0, 0, 0}}, {{20, 0, 0}}}},
      {"a spike at the far end keeps its tip",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}, {{10, 0, 0}}},
       {{{0, 0, 0}}, {{20, 0, 0}}, {{10, 0, 0}}}},
  };
  for (const Case& c : cases) {
    for (const Placement& placement : Placements()) {
      SCOPED_TRACE(c.name + ", " + placement.name);
      ZrDbPLine polyline = MakePolyline(PlacedVertices(c.input, placement), 0);
      ZrPoly::RemoveVertexNotNeed(polyline, ZrPoly::kRemoveBoth);
      ExpectVertices(polyline, PlacedVertices(c.expected, placement), quoin::test::TolFor(placement));
      // None of these rows ends on its first vertex, so cleaning must not turn the polyline into a
      // ring.
      EXPECT_EQ(polyline.isClosed(), 0);
    }
  }
}
