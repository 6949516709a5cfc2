// Border chains: clean-up of an area's chain, self-intersection, projection, same-line and
// parallel tests, stretching, joining, and picking or removing borders by index.
#include "GeAreaTestSupport.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrPoly.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace area_test;
using quoin::test::ExpectNear;
using quoin::test::IsFar;
using quoin::test::Placement;
using quoin::test::Placements;
using quoin::test::TolFor;

namespace {

AcGePoint3d P(double x, double y, double z = 0.0) {
  return {x, y, z};
}

/// The border moved by `place`; turns about Z keep the bulge.
CGeBorder Placed(const CGeBorder& border, const Placement& place) {
  // Starts from a copy so that only the ends and the bulge are set anew. The bulge passes through
  // unchanged, so a mirroring or tilting placement would need different handling.
  CGeBorder moved = border;
  moved.Set(place(border.GetPointBegin()), place(border.GetPointEnd()), border.GetBulge());
  return moved;
}

std::vector<CGeBorder> Placed(const std::vector<CGeBorder>& borders, const Placement& place) {
  std::vector<CGeBorder> moved;
  for (const CGeBorder& border : borders) moved.push_back(Placed(border, place));
  return moved;
}

BorderList List(const std::vector<CGeBorder>& borders) {
  BorderList list;
  for (const CGeBorder& border : borders) list.Add(border);
  return list;
}

void ExpectBorder(const CGeBorder& actual, const CGeBorder& expected, double tol) {
  ExpectNear(actual.GetPointBegin(), expected.GetPointBegin(), tol);
  ExpectNear(actual.GetPointEnd(), expected.GetPointEnd(), tol);
  // The bulge gets a floor of 1e-9, so a call with tol 0.0 asks for identical end points but still
  // allows rounding in the bulge.
  EXPECT_NEAR(actual.GetBulge(), expected.GetBulge(), std::max(tol, 1e-9));
}

/// The counter-clockwise arc about the origin of the given radius from angle `from` to `to`
/// (degrees); a clockwise one when `to` < `from`.
CGeBorder Arc(double radius, double from, double to) {
  // The bulge is the tangent of a quarter of the swept angle, with the sign giving the direction.
  // From 0 to 90 degrees it is tan(22.5 degrees), about 0.414; from 0 to 180 it is 1; from 40 to
  // 10 it is negative.
  const double a = from * kPi / 180.0;
  const double b = to * kPi / 180.0;
  return CGeBorder(P(radius * std::cos(a), radius * std::sin(a)),
                   P(radius * std::cos(b), radius * std::sin(b)), std::tan((b - a) / 4.0));
}

/// A regular n-gon of radius 5000 as a closed chain, with vertex `spike` (if any) pulled through
/// the centre to beyond the far side, so that its two borders cut across the ring there.
BorderList PolygonChain(int n, int spike, const Placement& place) {
  std::vector<AcGePoint3d> points;
  for (int i = 0; i < n; ++i) {
    const double angle = 2.0 * kPi * i / n;
    // The negative radius puts the vertex on the opposite side of the centre, 500 outside the
    // ring, so both borders that meet there have to cross it.
    const double radius = i == spike ? -5500.0 : 5000.0;
    points.push_back(place(P(radius * std::cos(angle), radius * std::sin(angle))));
  }
  BorderList chain;
  for (int i = 0; i < n; ++i) {
    // The modulo joins the last vertex back to vertex 0, which closes the chain.
    CGeBorder border(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>((i + 1) % n)], 0.0);
    chain.Add(border);
  }
  return chain;
}

}  // namespace

// Result 1 means that the chain was cleaned, even if nothing in it had to change; result 0 means
// that no usable chain would be left, and then the area must stay exactly as it was. Every chain
// runs at all placements, so the clean-up may not depend on position or direction.
TEST(AreaOprChain, RemoveVertexNotNeedDropsNullBordersAndMergesRuns) {
  const double quarter = std::tan(kPi / 8.0);
  struct Case {
    const char* name;
    std::vector<CGeBorder> chain;
    double tol;
    // With 1, neighbours on one line or circle become one border; with 0, only null borders are
    // dropped.
    int merge;
    int result;
    std::vector<CGeBorder> expected;  // empty: the area is left as it was
  };
  // Whether a border is null does not hang on `tol`: a length of 0.5 is dropped at tol 0.01. The
  // border after a dropped one takes over its begin, so (10, 0.5) to (10, 10) becomes (10, 0) to
  // (10, 10) and the chain stays connected. When the last border is dropped, that successor is the
  // first one, which then begins at (0, 0.5). Merging a full circle would leave a single border
  // ending where it begins, hence result 0 for both circles with merge 1.
  const std::vector<Case> cases = {
      {"split side merged",
       {B(0, 0, 5, 0), B(5, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)},
       0.01,
       1,
       1,
       {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)}},
      {"split side kept without merging",
       {B(0, 0, 5, 0), B(5, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)},
       0.01,
       0,
       1,
       {B(0, 0, 5, 0), B(5, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)}},
      {"null border inside",
       {B(0, 0, 10, 0), B(10, 0, 10, 0.5), B(10, 0.5, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)},
       0.01,
       0,
       1,
       {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)}},
      {"null last border: the first starts where it began",
       {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0.5), B(0, 0.5, 0, 0)},
       0.01,
       0,
       1,
       {B(0, 0.5, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0.5)}},
      // (0, 10) lies 0.995 off the line of the border from (10, 10) to (5, 10.5).
      {"run within the tolerance",
       {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 5, 10.5), B(5, 10.5, 0, 10), B(0, 10, 0, 0)},
       1.0,
       1,
       1,
       {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)}},
      {"quarter arcs of one circle merged",
       {B(10, 0, 0, 10, quarter), B(0, 10, -10, 0, quarter), B(-10, 0, 10, 0)},
       0.01,
       1,
       1,
       {B(10, 0, -10, 0, 1.0), B(-10, 0, 10, 0)}},
      {"an arc next to a straight border stays",
       {B(0, 0, 10, 0, 0.2), B(10, 0, 20, 0), B(20, 0, 20, 10), B(20, 10, 0, 0)},
       0.01,
       1,
       1,
       {B(0, 0, 10, 0, 0.2), B(10, 0, 20, 0), B(20, 0, 20, 10), B(20, 10, 0, 0)}},
      {"circle of two half arcs merged away", {B(10, 0, -10, 0, 1), B(-10, 0, 10, 0, 1)}, 0.01, 1, 0, {}},
      {"circle of two half arcs kept",
       {B(10, 0, -10, 0, 1), B(-10, 0, 10, 0, 1)},
       0.01,
       0,
       1,
       {B(10, 0, -10, 0, 1), B(-10, 0, 10, 0, 1)}},
      {"circle of four quarter arcs merged away",
       {Arc(10, 0, 90), Arc(10, 90, 180), Arc(10, 180, 270), Arc(10, 270, 360)},
       0.01,
       1,
       0,
       {}},
      {"only null borders", {B(0, 0, 0.5, 0), B(0.5, 0, 0.5, 0.5), B(0.5, 0.5, 0, 0)}, 0.01, 0, 0, {}},
      {"one border", {B(0, 0, 10, 0)}, 0.01, 1, 0, {}},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      // Kept apart from the area because the call changes the area in place, and the cases with
      // result 0 compare against this copy.
      const std::vector<CGeBorder> before = Placed(c.chain, place);
      CGeArea area = AreaOfBorders(before);
      EXPECT_EQ(AreaOpr::RemoveVertexNotNeed(area, c.tol, c.merge), c.result);
      // An empty expected list means "unchanged", not "no borders left".
      ExpectBorders(area, c.expected.empty() ? before : Placed(c.expected, place), TolFor(place));
    }
  }
  // The polyline namespace holds the same operation.
  CGeArea area =
      AreaOfBorders({B(0, 0, 5, 0), B(5, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)});
  EXPECT_EQ(ZrPoly::RemoveVertexNotNeed(area, 0.01, 1), 1);
  EXPECT_EQ(area.GetBorderCount(), 4);
}

// Neighbours in a chain touch, so touching alone is no fault. A border may have two meetings, one
// at each end, but the first and last borders of an open chain may have only one.
TEST(AreaOprChain, SelfIntersectionCountsMeetingsAgainstWhatAChainAllows) {
  struct Case {
    const char* name;
    std::vector<CGeBorder> chain;
    // `chainResult` is for the plain border list and `areaResult` for the same borders held by an
    // area. They differ only where the chain nearly closes.
    int chainResult;
    int areaResult;
  };
  // In the figure eight the first border meets its neighbours at (0, 0) and (10, 10) and the third
  // border at (5, 5): three meetings, one too many. Two half circles meet each other twice, which
  // is just allowed. In the square ending 0.5 short, the first border meets the second one and,
  // within 1.0, the last one: two meetings, too many for the end of an open chain but right for an
  // area's closed one.
  const std::vector<Case> cases = {
      {"single border", {B(0, 0, 10, 0)}, 0, 0},
      {"two half circles", {B(10, 0, -10, 0, 1), B(-10, 0, 10, 0, 1)}, 0, 0},
      {"closed square", {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)}, 0, 0},
      {"figure eight", {B(0, 0, 10, 10), B(10, 10, 10, 0), B(10, 0, 0, 10), B(0, 10, 0, 0)}, 1, 1},
      {"open chain, last crossing first", {B(0, 0, 10, 0), B(10, 0, 5, 5), B(5, 5, 5, -5)}, 1, 1},
      {"open chain, clear", {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10)}, 0, 0},
      {"open chain touching itself within 1.0", {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 5, 0.8)}, 1, 1},
      // An area's chain closes within 1.0; read as a plain chain its end borders touch.
      {"square ending 0.5 short",
       {B(0, 0, 100, 0), B(100, 0, 100, 100), B(100, 100, 0, 100), B(0, 100, 0, 0.5)},
       1,
       0},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      const std::vector<CGeBorder> chain = Placed(c.chain, place);
      EXPECT_EQ(AreaOpr::IsSelfIntersect(List(chain)), c.chainResult);
      EXPECT_EQ(AreaOpr::IsSelfIntersect(AreaOfBorders(chain)), c.areaResult);
    }
  }
  // A list without borders has nothing to meet and must give 0 rather than fail.
  EXPECT_EQ(AreaOpr::IsSelfIntersect(BorderList()), 0);
  EXPECT_EQ(ZrPoly::IsSelfIntersect(Polyline(Square10())), 0);
  EXPECT_EQ(ZrPoly::IsSelfIntersect(Polyline({{0, 0}, {10, 10}, {10, 0}, {0, 10}})), 1);
  EXPECT_EQ(ZrPoly::IsSelfIntersect(Polyline({{0, 0}, {10, 0}, {10, 10}}, 0)), 0);
}

TEST(AreaOprChain, SelfIntersectionOfLongRings) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.name);
    // No index equals -1, so this ring has no spike. Its sides are about 7.85 long, well above the
    // 1.0 within which borders count as touching, so a border meets only its direct neighbours.
    EXPECT_EQ(AreaOpr::IsSelfIntersect(PolygonChain(4000, -1, place)), 0);
    // Vertex 1234 lands beyond the ring near vertex 3234, half way round, so the borders that
    // cross are far apart in the chain. Looking only at near neighbours would miss them.
    EXPECT_EQ(AreaOpr::IsSelfIntersect(PolygonChain(4000, 1234, place)), 1);
  }
}

TEST(AreaOprChain, SelfIntersectionAgreesWithTheDoubleLoop) {
  // Star-shaped rings of straight and slightly curved borders, long enough for the box grid, some
  // with two vertices swapped and some left open, against every pair.
  std::mt19937 random(20240611);
  // The generator has a fixed seed, so the rings are the same on each run with a given standard
  // library, and a failing trial can be repeated by its number.
  std::uniform_real_distribution<double> radius(60.0, 100.0);
  std::uniform_real_distribution<double> bulge(-0.2, 0.2);
  // Counts the trials in which the double loop finds a crossing, for the balance check at the end.
  int crossing = 0;
  for (int trial = 0; trial < 120; ++trial) {
    const int count = 20 + trial % 40;
    std::vector<AcGePoint3d> points;
    for (int i = 0; i < count; ++i) {
      const double angle = 2.0 * kPi * i / count;
      const double r = radius(random);
      points.emplace_back(r * std::cos(angle), r * std::sin(angle), 0.0);
    }
    // Swapping two vertices makes the ring double back over itself. Trial 0, with 20 vertices,
    // swaps numbers 0 and 5.
    if (trial % 3 == 0)
      std::swap(points[static_cast<std::size_t>(trial % count)],
                points[static_cast<std::size_t>((trial * 7 + 5) % count)]);
    const bool closed = trial % 2 == 0;
    std::vector<CGeBorder> chain;
    // An open chain leaves out the border from the last vertex back to the first: trial 1 has 21
    // vertices and 20 borders.
    for (int i = 0; i + (closed ? 0 : 1) < count; ++i) {
      chain.emplace_back(points[static_cast<std::size_t>(i)],
                         points[static_cast<std::size_t>((i + 1) % count)], i % 3 == 0 ? bulge(random) : 0.0);
    }
    // Taken from the chain, not from `count`, since an open chain has one border fewer than it has
    // vertices.
    const int n = static_cast<int>(chain.size());
    int expected = 0;
    for (int i = 0; i < n && expected == 0; ++i) {
      // Adds up the points found, not the borders met, because a curved border can meet another
      // one twice.
      int met = 0;
      for (int j = 0; j < n; ++j) {
        int found = 0;
        AcGePoint3d p1;
        AcGePoint3d p2;
        const CGeBorder& other = chain[static_cast<std::size_t>(j)];
        // `found` counts only when the call returns nonzero. The 1.0 is the same touching distance
        // that the fixed cases above rely on.
        if (j != i && other.IntersectWith(chain[static_cast<std::size_t>(i)], found, p1, p2, 1.0) != 0)
          met += found;
      }
      // The limit is 2 for every border of a closed chain and for the inner borders of an open
      // one, and 1 for the two ends of an open chain.
      if (met > (closed || (i != 0 && i != n - 1) ? 2 : 1)) expected = 1;
    }
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    EXPECT_EQ(AreaOpr::IsSelfIntersect(List(chain)), expected);
    crossing += expected;
  }
  // Between 11 and 109 of the 120 trials must cross. Without these bounds the comparison could
  // pass on rings that nearly all give the same answer.
  EXPECT_GT(crossing, 10);
  EXPECT_LT(crossing, 110);
}

TEST(AreaOprChain, ProjectionCutsTheTargetBetweenTheFeetOfTheSourceEnds) {
  // The upper half circle of radius 100, and the arc of it from 126.87 to 143.13 degrees.
  const CGeBorder upper = B(100, 0, -100, 0, 1.0);
  // The sweep is 143.13 - 126.87 = 16.26 degrees, so the bulge of the short arc is tan(4.065
  // degrees), about 0.071.
  const double shortSweep = std::atan2(60.0, -80.0) - std::atan2(80.0, -60.0);
  const double shortBulge = std::tan(shortSweep / 4.0);
  struct Case {
    const char* name;
    CGeBorder target;
    CGeBorder source;
    // With 0 the feet are held within the target border; with 1 they may lie anywhere on its line
    // or circle. A source from x = -20 to 50 over a target from 0 to 100 gives 0 to 50 in the
    // first case and -20 to 50 in the second.
    int onCarrier;
    CGeBorder expected;
  };
  // The result runs the way of the target, whichever way the source runs, so the clockwise arc
  // gives swapped ends and a negative bulge. A foot on an arc lies on the ray from the centre:
  // (-66, 88) is 110 away from it and is scaled by 100/110 to (-60, 80).
  const std::vector<Case> cases = {
      {"straight", B(0, 0, 100, 0), B(20, 5, 60, -5), 0, B(20, 0, 60, 0)},
      {"straight, source reversed", B(0, 0, 100, 0), B(60, -5, 20, 5), 0, B(20, 0, 60, 0)},
      {"straight, source beyond, on the border", B(0, 0, 100, 0), B(-20, 3, 50, 3), 0, B(0, 0, 50, 0)},
      {"straight, source beyond, on the line", B(0, 0, 100, 0), B(-20, 3, 50, 3), 1, B(-20, 0, 50, 0)},
      {"arc", upper, B(-60, 80, -80, 60), 0, B(-60, 80, -80, 60, shortBulge)},
      {"arc, source reversed", upper, B(-80, 60, -60, 80), 0, B(-60, 80, -80, 60, shortBulge)},
      {"arc, feet outside each other", upper, B(-66, 88, -88, 66), 1, B(-60, 80, -80, 60, shortBulge)},
      {"clockwise arc", B(-100, 0, 100, 0, -1.0), B(-60, 80, -80, 60), 0, B(-80, 60, -60, 80, -shortBulge)},
      // The quarter from 0 to 90 degrees and a source whose far foot lies at 120 degrees on the circle.
      {"arc, foot beyond the end on the circle", Arc(100, 0, 90),
       B(70.71067811865476, 70.71067811865476, -50, 86.60254037844386), 1, Arc(100, 45, 120)},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      CGeBorder target = Placed(c.target, place);
      // Marks the target so that the checks below can tell that `out` takes its attached object
      // and tag from the target and not from the source.
      target.SetAttachObj(42);
      target.SetTag1(7);
      const CGeBorder source = Placed(c.source, place);
      CGeBorder out;
      AreaOpr::ProjectBorder(target, source, out, c.onCarrier);
      ExpectBorder(out, Placed(c.expected, place), IsFar(place) ? 1e-5 : 1e-9);
      EXPECT_EQ(out.GetAttachObj(), 42u);
      EXPECT_EQ(out.GetTag1(), 7);
      // Into the target itself.
      AreaOpr::ProjectBorder(target, source, target, c.onCarrier);
      // With the target also serving as output, the call must finish reading it before writing.
      // Tolerance 0.0 asks for the same end points as with a separate output.
      ExpectBorder(target, out, 0.0);
    }
  }
}

TEST(AreaOprChain, SameLineOrCircle) {
  struct Case {
    const char* name;
    CGeBorder a;
    CGeBorder b;
    double tol;
    int result;
  };
  // Arcs need not overlap; only centre and radius matter. Radii 10 and 10.5 differ by 0.5, which
  // fails at 0.1 and passes at 1.0. For lines both ends of the other border must be close: (20, 0)
  // lies on the line, but (30, 5) is 5 off and decides the result.
  const std::vector<Case> cases = {
      {"arcs of one circle", Arc(10, 0, 90), Arc(10, 180, 200), 0.01, 1},
      {"concentric arcs, radii 0.5 apart", Arc(10, 0, 90), Arc(10.5, 180, 200), 0.1, 0},
      {"concentric arcs within the tolerance", Arc(10, 0, 90), Arc(10.5, 180, 200), 1.0, 1},
      {"arc and line", Arc(10, 0, 90), B(0, 0, 10, 0), 1.0, 0},
      {"collinear lines within 1.0", B(0, 0, 10, 0), B(20, 0.5, 30, 0.5), 1.0, 1},
      {"collinear lines off by more", B(0, 0, 10, 0), B(20, 0.5, 30, 0.5), 0.1, 0},
      {"one end off the line", B(0, 0, 10, 0), B(20, 0, 30, 5), 1.0, 0},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      EXPECT_EQ(AreaOpr::IsOnSameLine(Placed(c.a, place), Placed(c.b, place), c.tol), c.result);
    }
  }
}

TEST(AreaOprChain, ParallelArcsFollowEachOthersTangents) {
  struct Case {
    const char* name;
    CGeBorder a;
    CGeBorder b;
    int result;
  };
  // Direction and order of the arguments do not matter: arcs that run opposite ways and a longer
  // second arc still give 1. The arc from (30, 0) to (20, 10) has the same radius and sweep as the
  // first one but is centred on (20, 0), which is enough for 0. The crossing lines differ by
  // atan(0.1), about 0.1 radian.
  const std::vector<Case> cases = {
      {"concentric arcs", Arc(10, 0, 90), Arc(20, 10, 40), 1},
      {"concentric, longer second", Arc(20, 10, 40), Arc(10, 0, 90), 1},
      {"concentric, opposite ways", Arc(10, 0, 90), Arc(20, 40, 10), 1},
      {"arcs about different centres", Arc(10, 0, 90), B(30, 0, 20, 10, std::tan(kPi / 8.0)), 0},
      {"arc and line", Arc(10, 0, 90), B(0, 0, 10, 0), 0},
      {"parallel lines", B(0, 0, 10, 0), B(30, 5, 0, 5), 1},
      {"crossing lines", B(0, 0, 10, 0), B(0, 0, 10, 1), 0},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      EXPECT_EQ(AreaOpr::IsParallelTo(Placed(c.a, place), Placed(c.b, place), 0.001, 1.0), c.result);
    }
  }
}

TEST(AreaOprChain, FlexMovesTheNamedEndOntoTheFootOfTheNearerEnd) {
  // The foot on the circle of radius 10 of (-20, 5): that point scaled to length 10.
  const double scale = 10.0 / std::sqrt(425.0);
  struct Case {
    const char* name;
    CGeBorder fixed;
    CGeBorder moved;
    CGeBorder::EXTENDSIDE side;
    // 1 when the border was moved; with 0 it must be left as it was, so those rows repeat `moved`
    // as the expected border.
    int result;
    CGeBorder expected;
  };
  // In the first case the ends of `fixed` are 5.83 and 7.07 away from (0, 0), so (-5, -3) is
  // nearer and its foot on the moved line, (-5, 0), becomes the new begin. An end that already
  // lies on `fixed` is not moved, and the side must name exactly one end. The arc stays on its
  // circle and sweeps 180 - 14.04 = 165.96 degrees, a bulge of about 0.88.
  const std::vector<Case> cases = {
      {"begin onto the line", B(-5, -3, -5, 5), B(0, 0, 10, 0), CGeBorder::kExtendSideBegin, 1,
       B(-5, 0, 10, 0)},
      {"T junction", B(-5, -3, -5, 3), B(0, 0, 10, 0), CGeBorder::kExtendSideBegin, 1, B(-5, 0, 10, 0)},
      {"ends equally near: fixed's begin serves", B(-3, -4, 3, -4), B(0, 0, 10, 0),
       CGeBorder::kExtendSideBegin, 1, B(-3, 0, 10, 0)},
      {"end towards a far border", B(25, 4, 25, 2), B(0, 0, 10, 0), CGeBorder::kExtendSideEnd, 1,
       B(0, 0, 25, 0)},
      {"end already on fixed", B(10, -5, 10, 5), B(0, 0, 10, 0), CGeBorder::kExtendSideEnd, 0,
       B(0, 0, 10, 0)},
      {"both sides", B(-5, -3, -5, 5), B(0, 0, 10, 0), CGeBorder::kExtendSideBoth, 0, B(0, 0, 10, 0)},
      {"no side", B(-5, -3, -5, 5), B(0, 0, 10, 0), CGeBorder::kExtendSideNone, 0, B(0, 0, 10, 0)},
      {"arc keeps its centre", B(-20, 5, -20, -5), Arc(10, 0, 90), CGeBorder::kExtendSideEnd, 1,
       B(10, 0, -20 * scale, 5 * scale, std::tan((kPi - std::atan(0.25)) / 4.0))},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      // A named copy, because the call changes its second argument in place.
      CGeBorder moved = Placed(c.moved, place);
      EXPECT_EQ(AreaOpr::FlexToUnIntersect(Placed(c.fixed, place), moved, c.side, 0.1), c.result);
      ExpectBorder(moved, Placed(c.expected, place), TolFor(place));
    }
  }
}

TEST(AreaOprChain, JoiningMakesOneBorderOfTwoOnOneLineOrCircle) {
  const double quarter = std::tan(kPi / 8.0);
  // Lies away from all the cases, so a write to `out` cannot pass unnoticed.
  const CGeBorder untouched = B(-1, -2, -3, -4);
  struct Case {
    const char* name;
    CGeBorder a;
    CGeBorder b;
    int result;
    CGeBorder expected;  // `untouched` where out must not be written
  };
  // Borders that continue each other join from the free end of `a` to the free end of `b`,
  // whichever ends are shared. Borders that overlap give one that starts at the shared end and
  // runs to the farther free end: 0 to 10 and 10 to 4 give 10 to 0. Result 0 does not promise an
  // untouched `out`: arcs turning opposite ways and a union only 0.8 long still write to it, so
  // callers must look at the result first.
  const std::vector<Case> cases = {
      {"end to begin", B(0, 0, 10, 0), B(10, 0, 20, 0), 1, B(0, 0, 20, 0)},
      {"begin to begin", B(10, 0, 0, 0), B(10, 0, 20, 0), 1, B(0, 0, 20, 0)},
      {"end to end", B(0, 0, 10, 0), B(20, 0, 10, 0), 1, B(0, 0, 20, 0)},
      {"begin to end", B(10, 0, 0, 0), B(20, 0, 10, 0), 1, B(0, 0, 20, 0)},
      {"running back, shorter", B(0, 0, 10, 0), B(10, 0, 4, 0), 1, B(10, 0, 0, 0)},
      {"running back, longer", B(0, 0, 10, 0), B(10, 0, -5, 0), 1, B(10, 0, -5, 0)},
      {"leaving the same way", B(0, 0, 10, 0), B(0, 0, 4, 0), 1, B(0, 0, 10, 0)},
      // Within 1.0 of one line, with tangents that are not exactly opposite.
      {"running back off the line by 0.01", B(0, 0, 100, 0), B(100, 0, 40, 0.01), 1, B(100, 0, 0, 0)},
      {"quarter arcs", B(10, 0, 0, 10, quarter), B(0, 10, -10, 0, quarter), 1, B(10, 0, -10, 0, 1.0)},
      {"quarter arcs, second reversed", B(10, 0, 0, 10, quarter), B(-10, 0, 0, 10, -quarter), 1,
       B(10, 0, -10, 0, 1.0)},
      {"arcs turning opposite ways", B(10, 0, 0, 10, quarter), B(0, 10, -10, 0, -std::tan(3.0 * kPi / 8.0)),
       0, B(10, 0, -10, 0, 0.0)},
      {"straight and arc", B(0, 0, 10, 0), B(10, 0, 20, 0, 0.3), 0, untouched},
      {"x ranges apart", B(0, 0, 10, 0), B(11.5, 0, 20, 0), 0, untouched},
      {"y ranges apart", B(0, 0, 10, 0), B(0, 5, 10, 5), 0, untouched},
      {"no shared end", B(0, 0, 10, 0), B(2, 0.5, 8, 0.5), 0, untouched},
      {"at a corner", B(0, 0, 10, 0), B(10, 0, 10, 10), 0, untouched},
      {"union would be null", B(0, 0, 0.5, 0), B(0.5, 0, 0.8, 0), 0, B(0, 0, 0.5, 0)},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      CGeBorder out = Placed(untouched, place);
      // Joining sets the geometry of `out` only; the attached object put there by the caller has
      // to survive, whatever the result.
      out.SetAttachObj(9);
      EXPECT_EQ(AreaOpr::CanJoin(Placed(c.a, place), Placed(c.b, place), out), c.result);
      ExpectBorder(out, Placed(c.expected, place), TolFor(place));
      EXPECT_EQ(out.GetAttachObj(), 9u);
    }
  }
}

TEST(AreaOprChain, PickAndRemoveBordersByIndex) {
  std::vector<CGeBorder> ten;
  // Border i begins at x = i, so the begins alone tell which borders are left and in which order.
  for (int i = 0; i < 10; ++i) ten.push_back(B(i, 0, i + 1, 0));
  const auto indexes = [](std::initializer_list<int> values) {
    AcArray<int> list;
    for (const int v : values) list.append(v);
    return list;
  };
  const auto expectBegins = [](const BorderList& list, const std::vector<double>& begins) {
    // Stops before the loop can index past the list. ASSERT_EQ returns from this lambda only, so
    // the test itself goes on.
    ASSERT_EQ(list.GetSize(), static_cast<INT_PTR>(begins.size()));
    for (int i = 0; i < static_cast<int>(begins.size()); ++i) {
      EXPECT_EQ(list[i].GetPointBegin().x, begins[static_cast<std::size_t>(i)]) << i;
    }
  };

  BorderList out = List({B(7, 7, 8, 8)});
  // Picks follow the index list: 2 given twice is picked twice, while -1 and 10 lie outside 0 to 9
  // and are skipped. The border already in `out` is gone afterwards.
  AreaOpr::GetBorder(List(ten), indexes({2, 2, -1, 10, 5}), out);
  expectBegins(out, {2, 2, 5});
  // Into the source itself.
  BorderList self = List(ten);
  // Source and output are one list, so the picks must be gathered before the list is emptied.
  AreaOpr::GetBorder(self, indexes({9, 0}), self);
  expectBegins(self, {9, 0});

  BorderList chain = List(ten);
  // An index given twice removes one border, not its successor too, and indexes out of range are
  // ignored.
  AreaOpr::RemoveBorder(chain, indexes({3, 3, 7, -1, 99}));
  expectBegins(chain, {0, 1, 2, 4, 5, 6, 8, 9});
  AreaOpr::RemoveBorder(chain, indexes({}));
  expectBegins(chain, {0, 1, 2, 4, 5, 6, 8, 9});
  // Indexes refer to the list as it was before the call, in any order. Of the eight borders left,
  // 7, 0 and 6 are those beginning at 9, 0 and 8. Removing them one by one as listed would leave
  // six borders before index 6 is reached, and the one at 8 would stay.
  AreaOpr::RemoveBorder(chain, indexes({7, 0, 0, 6}));
  expectBegins(chain, {1, 2, 4, 5, 6});
}
TEST(AreaOprChain, SliceCutsABorderWhereThePolylineCrossesIt) {
  const double quarter = std::tan(kPi / 8.0);
  struct Case {
    const char* name;
    CGeBorder border;
    Ring polyline;
    double tol;
    std::vector<CGeBorder> pieces;
  };
  // Pieces come in the order of the border and share their cut points. A crossing at x = 0.05 is
  // closer to the begin than the tolerance of 0.1, so no sliver is cut off. Cutting the half
  // circle in the middle turns the bulge of 1 into two of about 0.414, because a bulge does not
  // divide in proportion to the angle.
  const std::vector<Case> cases = {
      {"two crossings",
       B(0, 0, 100, 0),
       {{30, -10}, {30, 10}, {60, 10}, {60, -10}},
       0.1,
       {B(0, 0, 30, 0), B(30, 0, 60, 0), B(60, 0, 100, 0)}},
      {"no crossing", B(0, 0, 100, 0), {{30, 5}, {60, 5}}, 0.1, {B(0, 0, 100, 0)}},
      {"crossing near an end", B(0, 0, 100, 0), {{0.05, -10}, {0.05, 10}}, 0.1, {B(0, 0, 100, 0)}},
      {"arc",
       B(100, 0, -100, 0, 1.0),
       {{0, 0}, {0, 200}},
       0.1,
       {B(100, 0, 0, 100, quarter), B(0, 100, -100, 0, quarter)}},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      const double tol = IsFar(place) ? 1e-5 : 1e-9;
      const ZrDbPLine polyline = Polyline(c.polyline, 0, place);
      // Starts with an unrelated border to show that slicing replaces the old content instead of
      // adding to it.
      BorderList out = List({B(7, 7, 8, 8)});
      AreaOpr::SliceBorderByPoly(Placed(c.border, place), polyline, out, c.tol);
      ASSERT_EQ(out.GetSize(), static_cast<INT_PTR>(c.pieces.size()));
      for (int i = 0; i < out.GetSize(); ++i)
        ExpectBorder(out[i], Placed(c.pieces[static_cast<std::size_t>(i)], place), tol);
      // The border may be an element of the output.
      BorderList self = List({Placed(c.border, place)});
      // self[0] refers into the list being rewritten, so the call must have what it needs of the
      // border before it empties the list. The polyline goes in by pointer here and by reference
      // above, which covers both forms.
      AreaOpr::SliceBorderByPoly(self[0], &polyline, self, c.tol);
      ASSERT_EQ(self.GetSize(), out.GetSize());
      for (int i = 0; i < out.GetSize(); ++i) ExpectBorder(self[i], out[i], 0.0);
    }
  }
  BorderList out = List({B(7, 7, 8, 8)});
  // Without a polyline the call does nothing: `out` keeps its old border and does not receive the
  // uncut one.
  AreaOpr::SliceBorderByPoly(B(0, 0, 100, 0), nullptr, out, 0.1);
  ASSERT_EQ(out.GetSize(), 1);
  ExpectBorder(out[0], B(7, 7, 8, 8), 0.0);
}
