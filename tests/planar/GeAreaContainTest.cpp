// Containment: areas covering areas and borders, the quick point test, and the polyline predicates.
#include "GeAreaTestSupport.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <cmath>
#include <random>

using namespace area_test;
using quoin::test::ExpectNear;
using quoin::test::Placement;
using quoin::test::Placements;
using quoin::test::Reversed;
using quoin::test::StartedAt;

namespace {

/// The square from (x0, y0) to (x1, y1), counter-clockwise.
Ring Rect(double x0, double y0, double x1, double y1) {
  // No vertex carries a bulge, so the sides are straight. The run is counter-clockwise only while
  // x0 < x1 and y0 < y1. The side from (x0, y1) back to (x0, y0) is not listed, as a closed ring
  // implies it.
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

/// A U: the notch between x = 10 and 20 is open above y = 10.
Ring U() {
  // The notch floor is the side from (20, 10) to (10, 10). The prongs fill x = 0 to 10 and x = 20
  // to 30 up to y = 20, so (5, 15) and (25, 15) lie in the area while (15, 15), halfway between
  // them, does not.
  return {{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
}

// A marker value: a direction written by GetPolyDirc has x = 0 and z = 1 or -1 in these tests, so
// a 7 found afterwards shows that the vector was left alone.
AcGeVector3d Unset() {
  return {7, 7, 7};
}

}  // namespace

// The answer may depend neither on where the two shapes lie nor on the direction in which the
// inner one runs, so each case is asked twice at each placement.
TEST(GeAreaContain, CoverAcrossPlacements) {
  // The circle cases turn on small distances. A corner at (7, 7) is 9.8995 from the centre, 0.1005
  // within the radius and so just beyond the tolerance of 0.1. The side y = 7.5 leaves the circle
  // at x = sqrt(100 - 56.25) = 6.61, so 0.89 of it sticks out at the corner, a null piece. The
  // side y = 8 leaves at x = 6, and that piece of 2 is long enough to be tested. Across the notch
  // of the U all four corners lie in the prongs, so only the sides between them show that the
  // square is not covered.
  const struct {
    const char* name;
    Ring outer;
    Ring inner;
    double tol;
    int covers;
  } cases[] = {
      {"a smaller square", Square10(), Rect(2, 2, 8, 8), 1.0, 1},
      {"an overlapping square", Square10(), Rect(5, 5, 15, 15), 1.0, 0},
      {"itself", Square10(), Square10(), 1.0, 1},
      {"a square along two sides", Square10(), Rect(0, 0, 5, 5), 0.001, 1},
      {"a square beside it", Square10(), Rect(10, 0, 15, 5), 0.001, 0},
      {"the square in a circle", {{10, 0, 1}, {-10, 0, 1}}, Rect(-7, -7, 7, 7), 0.1, 1},
      // The corners stick out, but the pieces beyond the circle are null (under 1.0): untested.
      {"corners just beyond the circle", {{10, 0, 1}, {-10, 0, 1}}, Rect(-7.5, -7.5, 7.5, 7.5), 0.1, 1},
      {"corners beyond the circle", {{10, 0, 1}, {-10, 0, 1}}, Rect(-8, -8, 8, 8), 0.1, 0},
      {"a circle in a square", Rect(-10, -10, 10, 10), {{9.5, 0, 1}, {-9.5, 0, 1}}, 0.1, 1},
      {"a circle through the square's sides", Rect(-10, -10, 10, 10), {{10.5, 0, 1}, {-10.5, 0, 1}}, 0.1, 0},
      {"across the notch of a U", U(), Rect(5, 12, 25, 18), 0.1, 0},
      {"in a prong of a U", U(), Rect(2, 12, 8, 18), 0.1, 1},
  };
  for (const auto& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      const CGeArea outer = Area(c.outer, place);
      const CGeArea inner = Area(c.inner, place);
      EXPECT_EQ(outer.IsCover(&inner, c.tol), c.covers);
      // The inner outline is the same shape run the other way, so the expected answer is the one
      // above.
      const CGeArea backwards = Area(Reversed(c.inner), place);
      EXPECT_EQ(outer.IsCover(&backwards, c.tol), c.covers);
    }
  }
  // An area without borders has nothing that could lie outside, so it counts as covered, but it
  // covers no square itself. A null pointer is not treated like an empty area: it gives 0.
  const CGeArea square = Area(Square10());
  const CGeArea empty;
  EXPECT_EQ(square.IsCover(&empty, 1.0), 1);
  EXPECT_EQ(empty.IsCover(&square, 1.0), 0);
  EXPECT_EQ(square.IsCover(nullptr, 1.0), 0);
}

// A border on the outline counts as in, but one that only begins there and then leaves does not. A
// bulge of -1 is a half circle to the left of the direction of travel: from (2, 9) to (8, 9) it
// has radius 3 and peaks at (5, 12), beyond the side y = 10, whereas the same arc from (2, 5)
// peaks at (5, 8) and stays inside. The last border is only 0.5 long, under the tolerance, and
// being null does not make it count as in.
TEST(GeAreaContain, BorderInArea) {
  const CGeArea square = Area(Square10());
  const struct {
    const char* name;
    CGeBorder border;
    int in;
  } cases[] = {
      {"inside, no crossings", B(2, 2, 8, 8), 1},
      {"leaving the area", B(5, 5, 15, 5), 0},
      {"on the outline", B(10, 2, 10, 8), 1},
      {"touching the outline at its begin", B(10, 5, 15, 5), 0},
      {"corner to corner", B(0, 0, 10, 10), 1},
      {"an arc bulging out through a side", B(2, 9, 8, 9, -1), 0},
      {"an arc staying inside", B(2, 5, 8, 5, -1), 1},
      {"null, outside", B(20, 20, 20.5, 20), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(square.IsBorderIn(c.border, 1.0), c.in) << c.name;
}

// The tolerance does not widen the area here: (10.5, 5) is only 0.5 from a side with a tolerance
// of 1.0 and still gives 0. The direction of the outline does not matter either.
TEST(GeAreaContain, QuickPointTestFollowsTheSampledOutline) {
  const CGeArea square = Area(Square10());
  const CGeArea clockwise = Area(Reversed(Square10()));
  EXPECT_EQ(square.IsPtInQuick(AcGePoint3d(5, 5, 0), 1.0), 1);
  EXPECT_EQ(clockwise.IsPtInQuick(AcGePoint3d(5, 5, 0), 1.0), 1);
  EXPECT_EQ(square.IsPtInQuick(AcGePoint3d(20, 5, 0), 1.0), 0);
  EXPECT_EQ(square.IsPtInQuick(AcGePoint3d(10.5, 5, 0), 1.0), 0);
  // A point inside a circle near its arc: the sampled polygon still holds it.
  const CGeArea circle = Area({{10, 0, 1}, {-10, 0, 1}});
  EXPECT_EQ(circle.IsPtInQuick(AcGePoint3d(0, 9, 0), 0.1), 1);
  EXPECT_EQ(circle.IsPtInQuick(AcGePoint3d(0, 0, 0), 0.1), 1);
  // This point is 10.32 from the centre, so it is outside the circle although it is well within
  // the circle's bounding box.
  EXPECT_EQ(circle.IsPtInQuick(AcGePoint3d(7.3, 7.3, 0), 0.1), 0);
}

TEST(GeAreaContain, NearShapeSamplesArcsWithoutRepeatingEnds) {
  // The point already in the array must be gone afterwards: a square gives exactly its four
  // corners, not five points.
  AcArray<AcGePoint3d> out{AcGePoint3d(9, 9, 9)};
  CArray<CGeBorder, CGeBorder&> borders;
  Area(Square10()).Get(borders);
  AreaOpr::GetNearShape(borders, 1.0, out);
  ASSERT_EQ(out.length(), 4);
  // The points follow the borders, each giving its begin: the third border of the square begins at
  // (10, 10). The end of a border is left to the next one, which begins there.
  ExpectNear(out[2], AcGePoint3d(10, 10, 0), 1e-9);
  // Each half circle of radius 10 in 7 parts with tol 1.0: its begin and 6 inner points.
  CArray<CGeBorder, CGeBorder&> circle;
  Area({{10, 0, 1}, {-10, 0, 1}}).Get(circle);
  AreaOpr::GetNearShape(circle, 1.0, out);
  // Two arcs with 1 + 6 points each make 14, so the second half circle starts at index 7, with its
  // begin (-10, 0).
  ASSERT_EQ(out.length(), 14);
  ExpectNear(out[0], AcGePoint3d(10, 0, 0), 1e-9);
  ExpectNear(out[7], AcGePoint3d(-10, 0, 0), 1e-9);
  // The samples lie on the arc itself, so the polygon through them is inscribed: its chords run
  // inside the circle and never beyond it.
  for (const AcGePoint3d& p : out) EXPECT_NEAR(std::hypot(p.x, p.y), 10.0, 1e-9);
}

// IsPtIn and IsPtOut are not opposites. IsPtIn takes no tolerance and gives 0 at (10.5, 5), and
// IsPtOut gives 0 there as well with a tolerance of 1.0, because the point is only 0.5 from the
// outline. It is out once the tolerance is 0.1. An open polyline has no inside, so even its middle
// is out.
TEST(GeAreaContain, PolylinePointTests) {
  const ZrDbPLine closed = Polyline(Square10());
  const ZrDbPLine open = Polyline(Square10(), 0);
  EXPECT_EQ(ZrPoly::IsPtIn(AcGePoint3d(5, 5, 0), closed), 1);
  EXPECT_EQ(ZrPoly::IsPtIn(AcGePoint3d(5, 5, 0), open), 0);
  EXPECT_EQ(ZrPoly::IsPtIn(AcGePoint3d(10.5, 5, 0), closed), 0);
  EXPECT_EQ(ZrPoly::IsPtOut(AcGePoint3d(10.5, 5, 0), closed, 1.0), 0);
  EXPECT_EQ(ZrPoly::IsPtOut(AcGePoint3d(10.5, 5, 0), closed, 0.1), 1);
  EXPECT_EQ(ZrPoly::IsPtOut(AcGePoint3d(5, 5, 0), open, 1.0), 1);
  // On the chord between two half arcs, which is no part of the outline.
  const ZrDbPLine circle = Polyline({{10, 0, 1}, {-10, 0, 1}});
  // Both arcs end on y = 0, so each of these points is in line with the two vertices. An answer
  // taken from the chords alone would see a polygon without area here.
  for (const double x : {-8.5, 0.0, 7.2}) {
    EXPECT_EQ(ZrPoly::IsPtIn(AcGePoint3d(x, 0, 0), circle), 1) << x;
    // An open polyline of one vertex turns the polyline test into a point test.
    EXPECT_EQ(ZrPoly::IsPolylineIn(Polyline({{x, 0}}, 0), circle, 0.1), 1) << x;
  }

  // Only vertices are tested: a segment may leave b.
  const ZrDbPLine u = Polyline(U());
  EXPECT_EQ(ZrPoly::IsPolylineIn(Polyline({{5, 15}, {25, 15}}, 0), u, 0.1), 1);
  // The vertex (15, 15) lies in the notch, and one vertex outside is enough for 0.
  EXPECT_EQ(ZrPoly::IsPolylineIn(Polyline({{5, 15}, {15, 15}}, 0), u, 0.1), 0);
  EXPECT_EQ(ZrPoly::IsPolylineIn(Polyline({{5, 15}, {10, 15}}, 0), u, 0.1), 1);  // on the outline
  // An empty polyline is in nothing, and nothing is in an empty polyline. This differs from
  // IsCover, where an empty area counts as covered.
  EXPECT_EQ(ZrPoly::IsPolylineIn(ZrDbPLine(), u, 0.1), 0);
  EXPECT_EQ(ZrPoly::IsPolylineIn(Polyline({{5, 15}}, 0), ZrDbPLine(), 0.1), 0);
}

// A single vertex must be in exactly when IsPtOut says it is not out, so a point on the outline
// counts as in for both.
TEST(GeAreaContain, PolylineVerticesAgreeWithThePointTestOnLargeOutlines) {
  // The generator is seeded once, before the loop over the placements, so each placement draws 60
  // points of its own and adding or reordering placements changes which points the later ones get.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-1100.0, 1100.0);
  Ring star;
  for (int i = 0; i < 3000; ++i) {
    const double angle = 2 * kPi * i / 3000;
    // Even vertices lie at radius 1050 and odd ones between 400 and 1000. Neighbours are only 2 *
    // pi / 3000 apart in angle, so the outline is a ring of long, thin spikes, and a point between
    // those radii may have many sides close by.
    const double radius = i % 2 == 0 ? 1050.0 : 700.0 + 300.0 * std::sin(7.0 * angle);
    star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.name);
    const ZrDbPLine b = Polyline(star, 1, place);
    for (int k = 0; k < 60; ++k) {
      const AcGePoint3d pt = place(AcGePoint3d(coordinate(random), coordinate(random), 0.0));
      ZrDbPLine single;
      single.addVertexAt(0, pt, 0.0);
      EXPECT_EQ(ZrPoly::IsPolylineIn(single, b, 0.01), 1 - ZrPoly::IsPtOut(pt, b, 0.01))
          << pt.x << ", " << pt.y;
    }
  }
}

// The relation is symmetric, so each pair is asked in both orders and once more as areas. The
// diamond of the crossing case reaches 7 from (5, 5) measured as |dx| + |dy|, while the corners of
// the square are 10 away by that measure, so neither shape holds a vertex of the other. Touching
// along a side counts as an overlap here.
TEST(GeAreaContain, OverlapOfTwoPolylines) {
  const ZrDbPLine square = Polyline(Square10());
  const struct {
    const char* name;
    Ring other;
    int overlaps;
  } cases[] = {
      {"disjoint", Rect(20, 20, 30, 30), 0},
      {"inside", Rect(2, 2, 8, 8), 1},
      {"around", Rect(-5, -5, 15, 15), 1},
      // Neither first vertex lies in the other: found by their crossings.
      {"crossing", {{12, 5}, {5, 12}, {-2, 5}, {5, -2}}, 1},
      {"touching a side", Rect(10, 2, 20, 8), 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZrPoly::IsIntersectOrCover(square, Polyline(c.other), 0.1), c.overlaps) << c.name;
    EXPECT_EQ(ZrPoly::IsIntersectOrCover(Polyline(c.other), square, 0.1), c.overlaps) << c.name;
    EXPECT_EQ(Area(Square10()).IsIntersectOrCover(Area(c.other), 0.1), c.overlaps) << c.name;
  }
  EXPECT_EQ(ZrPoly::IsIntersectOrCover(square, ZrDbPLine(), 0.1), 0);
}

TEST(GeAreaContain, CrossingsOfTwoPolylines) {
  const ZrDbPLine square = Polyline(Square10());
  // The open polyline repeats a vertex; that segment has no border.
  const ZrDbPLine line = Polyline({{-5, 5}, {5, 5}, {5, 5}, {15, 5}}, 0);
  // The point put in beforehand is 0.2 from the crossing at (10, 5), within the tolerance of 0.5.
  // It must not remain as a third point beside the two crossings.
  AcArray<AcGePoint3d> out{AcGePoint3d(10.2, 5, 0)};
  EXPECT_EQ(ZrPoly::IntersectWith(square, line, out, 0.5), 1);
  ASSERT_EQ(out.length(), 2);
  ExpectNear(out[0], AcGePoint3d(10, 5, 0), 1e-9);
  ExpectNear(out[1], AcGePoint3d(0, 5, 0), 1e-9);
  AcArray<AcGePoint3d> none;
  EXPECT_EQ(ZrPoly::IntersectWith(square, Polyline(Rect(20, 20, 30, 30)), none, 0.5), 0);
}

// IsSame compares shapes: an open polyline may run either way, but its vertices must keep their
// sequence, and a closed one may also start anywhere. IsFullSame compares the vertices as stored,
// so start and direction count too.
TEST(GeAreaContain, SameAndFullSamePolylines) {
  const ZrDbPLine open = Polyline({{0, 0}, {10, 0}, {10, 10}}, 0);
  EXPECT_EQ(ZrPoly::IsSame(open, Polyline({{10, 10}, {10, 0}, {0, 0}}, 0), 1.0), 1);
  EXPECT_EQ(ZrPoly::IsSame(open, Polyline({{10, 0}, {0, 0}, {10, 10}}, 0), 1.0), 0);
  // The first two vertices are each 0.5 off, within the tolerance of 1.0.
  EXPECT_EQ(ZrPoly::IsSame(open, Polyline({{0.5, 0}, {10, 0.5}, {10, 10}}, 0), 1.0), 1);
  EXPECT_EQ(ZrPoly::IsSame(open, Polyline({{0, 0}, {10, 0}, {10, 10}}, 1), 1.0), 0);
  // One vertex makes no segment, so such a polyline is not the same even as its equal.
  EXPECT_EQ(ZrPoly::IsSame(Polyline({{0, 0}}, 0), Polyline({{0, 0}}, 0), 1.0), 0);
  // The last bulge of an open polyline bounds no segment, either way round.
  EXPECT_EQ(ZrPoly::IsSame(Polyline({{0, 0}, {10, 0, 0}}, 0), Polyline({{0, 0}, {10, 0, 1}}, 0), 1.0), 1);
  // Run backwards, an arc changes the sign of its bulge: 0.5 from (0, 0) to (10, 0) is -0.5 from
  // (10, 0) to (0, 0). The bulge stays with the vertex where the segment begins, so the 0.7 on the
  // last vertex has no segment to bend.
  EXPECT_EQ(
      ZrPoly::IsSame(Polyline({{0, 0, 0.5}, {10, 0}}, 0), Polyline({{10, 0, -0.5}, {0, 0, 0.7}}, 0), 1.0), 1);
  EXPECT_EQ(ZrPoly::IsSame(Polyline({{0, 0, 0.5}, {10, 0}}, 0), Polyline({{10, 0, 0.5}, {0, 0}}, 0), 1.0), 0);
  // Closed ones as areas, from any start and either way; any non-zero flag is closed.
  EXPECT_EQ(ZrPoly::IsSame(Polyline(Square10()), Polyline(Reversed(StartedAt(Square10(), 1)), -1), 1.0), 1);

  const ZrDbPLine square = Polyline(Square10());
  EXPECT_EQ(ZrPoly::IsFullSame(&square, &square, 0.0), 1);
  const ZrDbPLine reversed = Polyline(Reversed(Square10()));
  EXPECT_EQ(ZrPoly::IsFullSame(&square, &reversed, 1.0), 0);
  const ZrDbPLine flagged = Polyline(Square10(), -1);
  // The flags 1 and -1 both mean closed and compare as equal, even with a tolerance of 0.
  EXPECT_EQ(ZrPoly::IsFullSame(&square, &flagged, 0.0), 1);
  const ZrDbPLine opened = Polyline(Square10(), 0);
  EXPECT_EQ(ZrPoly::IsFullSame(&square, &opened, 0.0), 0);
  // The bulge of 0.1 sits on the last vertex and bends the closing side. It makes a difference
  // although the tolerance for the points is 1.0.
  const ZrDbPLine bulged = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10, 0.1}});
  EXPECT_EQ(ZrPoly::IsFullSame(&square, &bulged, 1.0), 0);
  EXPECT_EQ(ZrPoly::IsFullSame(&square, nullptr, 1.0), 0);
  const ZrDbPLine none;
  // Two empty polylines are fully the same, whereas a missing one never matches.
  EXPECT_EQ(ZrPoly::IsFullSame(&none, &none, 1.0), 1);
}

TEST(GeAreaContain, RunningDirectionBySignedArea) {
  // The second corner of the short-sided case lies on a straight line, so its first turn tells
  // nothing. The two vertices of the crescent span no polygon, so its sign comes from the arcs
  // alone: the half circle above adds about 3927 and the flatter arc below it takes away about
  // 1747, which leaves a positive area. An open polyline gives -1 even though its vertices run
  // counter-clockwise.
  const struct {
    const char* name;
    ZrDbPLine polyline;
    double z;
  } cases[] = {
      {"counter-clockwise square", Polyline(Square10()), 1},
      {"clockwise square", Polyline(Reversed(Square10())), -1},
      {"open", Polyline(Square10(), 0), -1},
      {"a short first side", Polyline({{0, 0}, {1.5, 0}, {100, 0}, {100, 100}, {0, 100}}), 1},
      {"thin", Polyline({{0, 0}, {100, 0}, {100, 2}, {0, 2}}), 1},
      {"circle of two arcs", Polyline({{10, 0, 1}, {-10, 0, 1}}), 1},
      {"crescent", Polyline({{0, 0, -0.5}, {100, 0, 1}}), 1},
  };
  for (const auto& c : cases) {
    // The vector is reset for each case, so a direction left over from the previous one cannot
    // pass for a result.
    AcGeVector3d dir = Unset();
    EXPECT_EQ(ZrPoly::GetPolyDirc(c.polyline, dir), 1) << c.name;
    EXPECT_EQ(dir.z, c.z) << c.name;
    EXPECT_EQ(dir.x, 0.0) << c.name;
  }
  AcGeVector3d dir = Unset();
  // One vertex has no direction: the call gives 0 and leaves the vector as it was.
  EXPECT_EQ(ZrPoly::GetPolyDirc(Polyline({{3, 3}}), dir), 0);
  EXPECT_EQ(dir.x, 7.0);
}

TEST(GeAreaContain, AssignPolyTakesTheBeginPointsAsTheyAre) {
  CGeArea area = AreaOfBorders({B(0, 0, 10, 0, 0.5), B(10, 0, 10, 10), B(10, 10, 0, 5)});
  // Now the first border ends at height 0 while the second begins at height 3. The vertex between
  // them must take the begin of the second, height included.
  area.GetBorder(1).SetPointBegin(AcGePoint3d(10, 0, 3));
  // The five vertices and the open flag are there to be replaced: the result has one vertex for
  // each border and is closed. The last border ends at (0, 5), away from the first begin, and
  // still no vertex is added for that gap.
  ZrDbPLine out = Polyline({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 0);
  ZrPoly::AssignPoly(out, area);
  ASSERT_EQ(out.numVerts(), 3);
  EXPECT_NE(out.isClosed(), 0);
  AcGePoint3d second;
  out.getPointAt(1, second);
  ExpectNear(second, AcGePoint3d(10, 0, 3), 1e-9);
  EXPECT_EQ(out.getBulgeAt(0), 0.5);
}

TEST(GeAreaContain, CoverOfTwoLargeOutlines) {
  // 10,000 vertices each: a circle of radius 1000 and circles of radius 900 inside it or not.
  const CGeArea outer = Area(RegularPolygon(10000, 1000.0));
  // The centre is sqrt(50 * 50 + 30 * 30) = 58.3 from the origin, so this circle reaches out to
  // 958.3 and stays within 1000. The next one is moved by 150 and reaches 1050.
  const CGeArea inside = Area(RegularPolygon(10000, 900.0, 50.0, -30.0));
  const CGeArea across = Area(RegularPolygon(10000, 900.0, 150.0, 0.0));
  EXPECT_EQ(outer.IsCover(&inside, 1.0), 1);
  EXPECT_EQ(outer.IsCover(&across, 1.0), 0);
  EXPECT_EQ(inside.IsCover(&outer, 1.0), 0);
  AcArray<AcGePoint3d> crossings;
  EXPECT_EQ(outer.IntersectWith(across, crossings), 1);
  EXPECT_EQ(outer.IntersectWith(inside, crossings), 0);
}

// The area's own tests locate points in its outline read straight from its borders; they must
// answer as the location in the outline polyline written out, for chains that close, chains left
// open by less than a snap or by more, null borders, arcs and borders at height, near the origin
// and far from it.
TEST(GeAreaContain, LocationInTheOutlineAgreesWithTheWrittenPolyline) {
  const auto at = [](double x, double y, double z) { return AcGePoint3d(x, y, z); };
  // With the tolerance of 1.0 used below, the end (0.4, 0.9) is 0.98 from the first begin and
  // counts as closed, while (20, 40) is 44.7 away and leaves a real gap. The short border to
  // (3000.3, 0.2) is 0.36 long and so null.
  const struct {
    const char* name;
    std::vector<CGeBorder> borders;
  } cases[] = {
      {"a square", {B(0, 0, 3000, 0), B(3000, 0, 3000, 2000), B(3000, 2000, 0, 2000), B(0, 2000, 0, 0)}},
      {"a closed chain with an arc",
       {B(0, 0, 3000, 0), B(3000, 0, 3000, 2000, 0.4), B(3000, 2000, 0, 2000), B(0, 2000, 0, 0)}},
      {"a square at height -0",
       {CGeBorder(at(0, 0, -0.0), at(3000, 0, -0.0), 0.0),
        CGeBorder(at(3000, 0, -0.0), at(3000, 2000, -0.0), 0.0),
        CGeBorder(at(3000, 2000, -0.0), at(0, 0, -0.0), 0.0)}},
      {"a chain open by less than a snap",
       {B(0, 0, 3000, 0), B(3000, 0, 3000, 2000), B(3000, 2000, 0, 2000), B(0, 2000, 0.4, 0.9)}},
      {"a chain that needs a closing vertex",
       {B(0, 0, 3000, 0), B(3000, 0, 3000, 2000), B(3000, 2000, 0, 2000), B(0, 2000, 20, 40)}},
      {"a null border and a bulge",
       {B(0, 0, 3000, 0), B(3000, 0, 3000.3, 0.2), B(3000.3, 0.2, 3000, 2000, 0.4), B(3000, 2000, 0, 2000),
        B(0, 2000, 0, 0)}},
      {"at height",
       {CGeBorder(at(0, 0, 7), at(3000, 0, 7), 0.0), CGeBorder(at(3000, 0, 7), at(3000, 2000, 7), -0.3),
        CGeBorder(at(3000, 2000, 7), at(0, 0, 7), 0.0)}},
  };
  std::mt19937 random(5);
  std::uniform_real_distribution<double> x(-500.0, 3500.0);
  std::uniform_real_distribution<double> y(-500.0, 2500.0);
  for (const auto& c : cases) {
    // Near 5e8 neighbouring doubles are about 6e-8 apart, so the shifted run shows whether the two
    // ways of locating a point still agree when coordinates are coarse.
    for (const double shift : {0.0, 5e8}) {
      const AcGeVector3d move(shift, 0.6 * shift, 0.0);
      std::vector<CGeBorder> borders;
      for (const CGeBorder& border : c.borders) {
        // Moving both ends by the same vector leaves the shape of an arc unchanged, so the bulge
        // is carried over as it is.
        borders.emplace_back(border.GetPointBegin() + move, border.GetPointEnd() + move, border.GetBulge());
      }
      const CGeArea area = AreaOfBorders(borders);
      ZrDbPLine outline;
      area.GetPoly(outline);
      // At the vertices, near them, halfway along the borders, and anywhere around the area.
      std::vector<AcGePoint3d> points;
      for (const CGeBorder& border : borders) {
        points.push_back(border.GetPointBegin());
        // This offset is 1.08 long, just more than the tolerance of 1.0, so the point is near the
        // vertex without being on it.
        points.push_back(border.GetPointBegin() + AcGeVector3d(0.9, -0.6, 0.0));
        points.push_back(border.GetPointLCent());
      }
      // The ranges leave a margin of 500 around the outline, so points fall on both sides of it.
      // They have height 0 even where the outline is at height 7.
      for (int k = 0; k < 200; ++k) points.push_back(AcGePoint3d(x(random), y(random), 0.0) + move);
      // These points matter for the chain that ends at (20, 40). Its closing side back to (0, 0)
      // is at x = 15 for y = 30, so (5, 30) is outside; the last border is at x = 19.4 for y =
      // 100, so (10, 100) is outside too; (2, 5) is 0.45 from the closing side and so on it. If
      // the gap were closed by a straight side along x = 0, the first two would be inside.
      for (const AcGePoint3d& p : {at(5, 30, 0), at(10, 100, 0), at(2, 5, 0)}) points.push_back(p + move);
      for (const AcGePoint3d& p : points) {
        // A null border is tested at its ends alone.
        ZrDbPLine single;
        single.addVertexAt(0, p, 0.0);
        ASSERT_EQ(area.IsBorderIn(CGeBorder(p, p, 0.0), 1.0), ZrPoly::IsPolylineIn(single, outline, 1.0))
            << c.name << " shifted by " << shift << ": " << p.x << " " << p.y;
      }
    }
  }
}

// A cover test locates each point once however often the borders come back to it; its answer
// must be the one each border gives tested alone. The outlines tested visit a few points in
// random order, inside a notched room, outside it and on its outline, so that points recur near
// and far apart in the sequence.
TEST(GeAreaContain, CoverAnswersAsEachBorderTestedAlone) {
  for (const double shift : {0.0, 5e8}) {
    const auto at = [shift](double x, double y) { return AcGePoint3d(x + shift, y + 0.6 * shift, 0.0); };
    // An L-shaped room: the part with x < 1500 and y > 1000 is missing. Of the spots below, (1000,
    // 1500) lies in that part, and (2999.4, 10) is 0.6 inside a side, within the tolerance.
    const std::vector<AcGePoint3d> room = {at(0, 0),       at(3000, 0),    at(3000, 2000),
                                           at(1500, 2000), at(1500, 1000), at(0, 1000)};
    std::vector<CGeBorder> roomBorders;
    for (std::size_t i = 0; i < room.size(); ++i)
      roomBorders.emplace_back(room[i], room[(i + 1) % room.size()], 0.0);
    const CGeArea cover = AreaOfBorders(roomBorders);
    const std::vector<AcGePoint3d> spots = {at(500, 500),  at(2500, 500),  at(2500, 1500), at(1000, 500),
                                            at(2000, 300), at(1000, 1500), at(3000, 1000), at(1500, 1500),
                                            at(0, 0),      at(2999.4, 10)};
    // The generator is made anew for each shift, so both runs draw the same 300 outlines and
    // differ only in where they lie.
    std::mt19937 random(17);
    std::uniform_int_distribution<std::size_t> pick(0, spots.size() - 1);
    std::uniform_int_distribution<int> length(3, 12);
    int covered = 0;
    for (int k = 0; k < 300; ++k) {
      std::vector<std::size_t> visits(1, pick(random));
      const int count = length(random);
      while (static_cast<int>(visits.size()) < count) {
        const std::size_t next = pick(random);
        // A spot is not visited twice in a row, since that would make a border without length.
        if (next != visits.back()) visits.push_back(next);
      }
      // The closing border runs from the last visit to the first, so these must differ too.
      // Dropping the last is enough, because the visit before it is already different. A sequence
      // a, b, a becomes a, b: two borders, there and back.
      if (visits.back() == visits.front()) visits.pop_back();
      std::vector<CGeBorder> borders;
      for (std::size_t i = 0; i < visits.size(); ++i)
        borders.emplace_back(spots[visits[i]], spots[visits[(i + 1) % visits.size()]], 0.0);
      const CGeArea other = AreaOfBorders(borders);
      // The area is covered only if each border is in by itself, so one that is not settles the
      // answer and the remaining borders are not asked.
      int alone = 1;
      for (const CGeBorder& border : borders)
        alone = alone != 0 && cover.IsBorderIn(border, 1.0) != 0 ? 1 : 0;
      covered += alone;
      ASSERT_EQ(cover.IsCover(&other, 1.0), alone) << "outline " << k << " shifted by " << shift;
    }
    // Both answers occur.
    EXPECT_GT(covered, 0);
    EXPECT_LT(covered, 300);
  }
}
