/*
 * Checks signed area, orientation and centroid of rings against answers worked out by hand. The
 * orientation and centroid must follow from a ring's shape alone, and direction may only flip the
 * sign, so the ring cases are repeated over placements, starting vertices and both directions.
 * Rings with arcs are built as `BulgeRing`, varied by the small helpers, then handed over either
 * as separate point and bulge arrays or as a polyline. The remaining cases pin down input with no
 * usable area, where the point, bulge and polyline forms give different answers.
 */
#include <gtest/gtest.h>

#include <quoin/calc/CBarycenter.h>
#include <quoin/calc/CClockWiseJudge.h>
#include <quoin/planar/ZrDbPLine.h>

#include "calc/CalcCases.h"
#include "support/TurnOvers.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using calc_cases::kPi;

// The bulge belongs to the segment that leaves this vertex, so the last vertex carries the bulge
// of the closing segment. A positive bulge turns counterclockwise.
struct BulgeVertex {
  double x, y, bulge;
};
using BulgeRing = std::vector<BulgeVertex>;

/// The same ring run the other way from the same first vertex: each segment keeps its arc, so its
/// bulge moves with it and changes sign.
BulgeRing Reversed(const BulgeRing& ring) {
  const int count = static_cast<int>(ring.size());
  BulgeRing out;
  for (int k = 0; k < count; ++k) {
    // The modulo keeps vertex 0 first instead of reading past the end at k = 0. A ring A, B, C, D
    // with bulges a, b, c, d becomes A, D, C, B with -d, -c, -b, -a.
    const int i = (count - k) % count;
    const int segment = (i - 1 + count) % count;  // the one arriving at i
    out.push_back({ring[static_cast<std::size_t>(i)].x, ring[static_cast<std::size_t>(i)].y,
                   -ring[static_cast<std::size_t>(segment)].bulge});
  }
  return out;
}

// Each bulge travels with its vertex, so the segments and their direction stay the same; only the
// place where the list is cut changes.
BulgeRing StartedAt(const BulgeRing& ring, int start) {
  BulgeRing out;
  for (std::size_t k = 0; k < ring.size(); ++k)
    out.push_back(ring[(static_cast<std::size_t>(start) + k) % ring.size()]);
  return out;
}

// Bulges are copied unchanged, which holds for shifts, rotations and uniform scaling. A placement
// that mirrored the plane would also need their signs changed.
BulgeRing Moved(const BulgeRing& ring, const calc_cases::Placement& placement) {
  BulgeRing out;
  for (const BulgeVertex& v : ring) {
    const AcGePoint2d p = placement(AcGePoint2d(v.x, v.y));
    out.push_back({p.x, p.y, v.bulge});
  }
  return out;
}

// Appends without clearing, so both arrays must arrive empty; entry i of each then describes the
// same vertex.
void Split(const BulgeRing& ring, AcArray<AcGePoint2d>& points, AcArray<double>& bulges) {
  for (const BulgeVertex& v : ring) {
    points.append(AcGePoint2d(v.x, v.y));
    bulges.append(v.bulge);
  }
}

// Inserting at the current vertex count appends, which keeps the ring's order. The polyline must
// start out empty.
void Fill(const BulgeRing& ring, int closed, ZrDbPLine& polyline) {
  for (const BulgeVertex& v : ring) polyline.addVertexAt(polyline.numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
  polyline.setClosed(closed);
}

/// Every form of the orientation test on every variant of `ring`, the polylines also turned over.
void ExpectOrientation(const char* name, const BulgeRing& ring, bool counterClockwise) {
  for (const calc_cases::Placement& placement : calc_cases::Placements()) {
    for (bool reversed : {false, true}) {
      for (int start = 0; start < static_cast<int>(ring.size()); ++start) {
        // Reversal keeps the first vertex, so the rotation comes last and lets each vertex take a
        // turn as the start in both directions.
        const BulgeRing variant =
            StartedAt(reversed ? Reversed(Moved(ring, placement)) : Moved(ring, placement), start);
        // Reversal flips the answer: a counterclockwise ring is expected as counterclockwise only
        // when it is not reversed.
        const bool expected = counterClockwise != reversed;
        const std::string where = std::string(name) + ", " + placement.name + (reversed ? ", reversed" : "") +
                                  ", from " + std::to_string(start);
        AcArray<AcGePoint2d> points;
        AcArray<double> bulges;
        Split(variant, points, bulges);
        EXPECT_EQ(CClockWiseJudge::IsConterClock(points, bulges), expected) << where;
        EXPECT_EQ(CClockWiseJudge::IsClockWise(points, bulges), !expected) << where;
        // The closed flag must not matter: an open polyline is judged as if its last vertex ran
        // back to the first.
        for (int closed : {1, 0}) {
          // A polyline turned over runs as its shadow does: the way the motion leaves the drawing.
          for (const quoin::test::TurnOver& turn : quoin::test::TurnOvers()) {
            // `transformBy` changes the polyline in place, so each turn needs a fresh one or the
            // turns would accumulate.
            ZrDbPLine polyline;
            Fill(variant, closed, polyline);
            polyline.transformBy(turn.matrix);
            // A negative sense swaps the expected direction: a counterclockwise ring must then
            // read as clockwise, and a clockwise one as counterclockwise.
            const bool seen = expected == (quoin::test::SenseInXY(turn.matrix) > 0.0);
            const std::string which = where + ", polyline " + std::to_string(closed) + ", " + turn.name;
            EXPECT_EQ(CClockWiseJudge::IsConterClock(&polyline), seen) << which;
            EXPECT_EQ(CClockWiseJudge::IsClockWise(&polyline), !seen) << which;
          }
        }
      }
    }
  }
}

}  // namespace

TEST(CClockWiseJudge, SignedAreaOfStraightRings) {
  struct Case {
    const char* name;
    AcArray<AcGePoint3d> ring;
    double area;
  };
  // The triangle's uneven z values must not count: 300 * 300 / 2 = 45000. The L is 2 + 1 = 3, and
  // the bow tie's two lobes of area 1 run in opposite directions.
  const Case cases[] = {
      {"unit square", calc_cases::Ring({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), 1},
      {"triangle", calc_cases::Ring({{0, 0, 5}, {300, 0, -5}, {0, 300, 0}}), 45000},
      {"L shape", calc_cases::Ring({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}), 3},
      {"bow tie cancels", calc_cases::Ring({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}), 0},
  };
  for (const Case& c : cases) {
    for (const calc_cases::Placement& placement : calc_cases::Placements()) {
      for (const auto& ordering : calc_cases::Orderings(calc_cases::Placed(c.ring, placement))) {
        const double expected = ordering.reversed ? -c.area : c.area;
        // Dropping z feeds the same ring to the 2D overloads, which must agree with the 3D ones.
        AcArray<AcGePoint2d> flat;
        for (int i = 0; i < ordering.ring.length(); ++i)
          flat.append(AcGePoint2d(ordering.ring[i].x, ordering.ring[i].y));
        const std::string where = std::string(c.name) + ", " + placement.name + ", " + ordering.name;
        EXPECT_NEAR(CClockWiseJudge::AreaOfPolygon(ordering.ring), expected, calc_cases::kSiteTolerance)
            << where;
        EXPECT_NEAR(CClockWiseJudge::AreaOfPolygon(flat), expected, calc_cases::kSiteTolerance) << where;
        if (c.area == 0) continue;  // the sign of a rounded zero says nothing
        EXPECT_EQ(CClockWiseJudge::IsConterClock(ordering.ring), expected > 0) << where;
        EXPECT_EQ(CClockWiseJudge::IsConterClock(flat), expected > 0) << where;
        EXPECT_EQ(CClockWiseJudge::IsClockWise(ordering.ring), !(expected > 0)) << where;
        EXPECT_EQ(CClockWiseJudge::IsClockWise(flat), !(expected > 0)) << where;
      }
    }
  }
  // Two points enclose nothing, and a zero area is not counterclockwise, so the forms without
  // bulges call it clockwise.
  const AcArray<AcGePoint2d> two = {{0, 0}, {5, 5}};
  EXPECT_EQ(CClockWiseJudge::AreaOfPolygon(two), 0.0);
  EXPECT_FALSE(CClockWiseJudge::IsConterClock(two));
  EXPECT_TRUE(CClockWiseJudge::IsClockWise(two));
}

TEST(CClockWiseJudge, OrientationCountsArcsByTheirArea) {
  // A bulge is the tangent of a quarter of the arc's angle, so tan(pi / 8) = 0.414 is a quarter
  // circle. Two of them form the inner half circle below.
  const double eighth = std::tan(kPi / 8);
  // Half an annulus between radii 900 and 1000: area pi/2 (1000^2 - 900^2) = 298451. Its vertices
  // alone run clockwise, and the midpoints of its arcs cannot tell either.
  ExpectOrientation("thin half annulus",
                    {{1000, 0, 1}, {-1000, 0, 0}, {-900, 0, -eighth}, {0, 900, -eighth}, {900, 0, 0}}, true);
  // Two vertices span no area, so the answer rests on the arcs alone.
  ExpectOrientation("circle of two half arcs", {{1, 0, 1}, {-1, 0, 1}}, true);
  // The dent takes about 3441 from the square's 10000, which leaves the sign as it was.
  ExpectOrientation("square with a deep dent", {{0, 0, -0.9}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, true);
  // The bulge sits on the last vertex, hence on the closing segment. It adds about 672 to an area
  // of -10000, so the ring stays clockwise.
  ExpectOrientation("square with a bulge", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0.2}}, false);
  // A bulge on a zero-length segment describes no arc and adds nothing.
  ExpectOrientation("clockwise square with an arc on a repeated vertex",
                    {{0, 0, 0}, {0, 10, 0}, {10, 10, 1}, {10, 10, 0}, {10, 0, 0}}, false);
}

// With bulges the fallback is the opposite of the form without them. Two points are enough when
// each has a bulge, as in the circle above; here one bulge is missing, and its -1 must not turn
// the answer clockwise.
TEST(CClockWiseJudge, ShortOrMismatchedInputCountsAsCounterClockwise) {
  const AcArray<AcGePoint2d> two = {{1, 0}, {-1, 0}};
  EXPECT_TRUE(CClockWiseJudge::IsConterClock(two, AcArray<double>{-1.0}));
  EXPECT_FALSE(CClockWiseJudge::IsClockWise(two, AcArray<double>{-1.0}));
  EXPECT_TRUE(CClockWiseJudge::IsConterClock(AcArray<AcGePoint2d>{{3, 3}}, AcArray<double>{-1.0}));
  EXPECT_TRUE(CClockWiseJudge::IsConterClock(AcArray<AcGePoint2d>{}, AcArray<double>{}));
  const ZrDbPLine empty;
  EXPECT_TRUE(CClockWiseJudge::IsConterClock(&empty));
  EXPECT_FALSE(CClockWiseJudge::IsClockWise(&empty));
  // A null polyline gets the same answer as an empty one.
  EXPECT_TRUE(CClockWiseJudge::IsConterClock(static_cast<const ZrDbPLine*>(nullptr)));
}

TEST(CBarycenter, CentroidOfRingsInEveryPlacement) {
  struct Case {
    const char* name;
    AcArray<AcGePoint3d> ring;
    AcGePoint2d centroid;
  };
  const Case cases[] = {
      {"square", calc_cases::Ring({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}), {1, 1}},
      {"triangle", calc_cases::Ring({{0, 0, 0}, {300, 0, 0}, {0, 300, 0}}), {100, 100}},
      // [0,2]x[0,1] (area 2, centre (1, 0.5)) and [0,1]x[1,2] (area 1, centre (0.5, 1.5)).
      {"L shape",
       calc_cases::Ring({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}),
       {2.5 / 3, 2.5 / 3}},
  };
  AcGeMatrix3d survey;
  // Products of such coordinates reach 1.5e18, where neighbouring doubles are 256 apart. An area
  // of 4 summed from them would be lost, so the centroid has to be computed relative to a point
  // near the ring.
  survey.setToTranslation(AcGeVector3d(5e8, 3e9, 0.0));
  std::vector<calc_cases::Placement> placements = calc_cases::Placements();
  placements.push_back({"moved to (5e8, 3e9)", survey});
  for (const Case& c : cases) {
    for (const calc_cases::Placement& placement : placements) {
      const AcGePoint2d expected = placement(c.centroid);
      for (const auto& ordering : calc_cases::Orderings(calc_cases::Placed(c.ring, placement))) {
        const std::string where = std::string(c.name) + ", " + placement.name + ", " + ordering.name;
        AcArray<AcGePoint2d> flat;
        for (int i = 0; i < ordering.ring.length(); ++i)
          flat.append(AcGePoint2d(ordering.ring[i].x, ordering.ring[i].y));
        AcGePoint2d centroid2;
        ASSERT_TRUE(CBarycenter::GetBarycenter(flat, centroid2)) << where;
        EXPECT_NEAR(centroid2.x, expected.x, calc_cases::kSiteTolerance) << where;
        EXPECT_NEAR(centroid2.y, expected.y, calc_cases::kSiteTolerance) << where;
        // The starting z of 9 shows that the 3D point form writes z itself and sets it to 0,
        // unlike the polyline form.
        AcGePoint3d centroid3(0, 0, 9);
        ASSERT_TRUE(CBarycenter::GetBarycenter(ordering.ring, centroid3)) << where;
        EXPECT_NEAR(centroid3.x, expected.x, calc_cases::kSiteTolerance) << where;
        EXPECT_NEAR(centroid3.y, expected.y, calc_cases::kSiteTolerance) << where;
        EXPECT_EQ(centroid3.z, 0.0) << where;
      }
    }
  }
}

TEST(CBarycenter, NoCentroidWithoutArea) {
  // The second line repeats the first far from the origin, where rounding must not pass for an
  // area.
  const AcArray<AcGePoint2d> cases[] = {
      {{0, 0}, {1, 1}, {2, 2}},
      {{5e8, 3e8}, {5e8 + 1, 3e8 + 1}, {5e8 + 2, 3e8 + 2}},
      {{0, 0}, {2, 2}, {2, 0}, {0, 2}},  // the two halves of a bow tie cancel
      {{0, 0}, {4, 2}},
      AcArray<AcGePoint2d>(),
  };
  for (const AcArray<AcGePoint2d>& points : cases) {
    // The odd starting values reveal any write: on failure the caller's point must stay as it was.
    AcGePoint2d centroid(-7, -7);
    EXPECT_FALSE(CBarycenter::GetBarycenter(points, centroid)) << points.length();
    EXPECT_EQ(centroid.x, -7.0);
    EXPECT_EQ(centroid.y, -7.0);
  }
}

TEST(CBarycenter, PolylineFormsIgnoreBulgesAndKeepTheCallersZ) {
  ZrDbPLine square;
  square.addVertexAt(0, AcGePoint2d(0, 0), 0.0);
  // Counted as an arc, this side would swell outwards and pull the centroid beyond x = 1.
  square.addVertexAt(1, AcGePoint2d(2, 0), 1.0);  // the bulge plays no part
  square.addVertexAt(2, AcGePoint2d(2, 2), 0.0);
  square.addVertexAt(3, AcGePoint2d(0, 2), 0.0);
  square.setClosed(1);
  AcGePoint2d centroid2;
  ASSERT_TRUE(CBarycenter::GetBarycenter(square, centroid2));
  EXPECT_NEAR(centroid2.x, 1.0, 1e-12);
  EXPECT_NEAR(centroid2.y, 1.0, 1e-12);
  AcGePoint3d centroid3(0, 0, 7);
  ASSERT_TRUE(CBarycenter::GetBarycenter(square, centroid3));
  EXPECT_NEAR(centroid3.x, 1.0, 1e-12);
  EXPECT_NEAR(centroid3.y, 1.0, 1e-12);
  EXPECT_EQ(centroid3.z, 7.0);

  // The same vertices are refused once the polyline is open, and the output is left alone.
  square.setClosed(0);
  AcGePoint2d untouched(-3, -3);
  EXPECT_FALSE(CBarycenter::GetBarycenter(square, untouched));
  EXPECT_EQ(untouched.x, -3.0);

  // A closed pair yields its midpoint, (4 / 2, 2 / 2) = (2, 1), although the point form refuses
  // the same two points.
  ZrDbPLine pair;
  pair.addVertexAt(0, AcGePoint2d(0, 0), 0.0);
  pair.addVertexAt(1, AcGePoint2d(4, 2), 0.0);
  pair.setClosed(1);
  ASSERT_TRUE(CBarycenter::GetBarycenter(pair, centroid2));
  EXPECT_NEAR(centroid2.x, 2.0, 1e-12);
  EXPECT_NEAR(centroid2.y, 1.0, 1e-12);

  // Closing a single vertex is not enough to give it a centroid.
  ZrDbPLine single;
  single.addVertexAt(0, AcGePoint2d(3, 3), 0.0);
  single.setClosed(1);
  EXPECT_FALSE(CBarycenter::GetBarycenter(single, centroid2));
}
