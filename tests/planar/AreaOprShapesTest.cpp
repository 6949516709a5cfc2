// Standard shapes: building circles and rectangles, recognising them again, and the measures
// that choose among areas and borders.
#include "GeAreaTestSupport.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrPoly.h>

#include <cmath>
#include <vector>

using namespace area_test;
using quoin::test::ExpectNear;
using quoin::test::kSiteTol;
using quoin::test::Placement;
using quoin::test::Placements;
using quoin::test::TolFor;

namespace {

AcGePoint3d P(double x, double y, double z = 0.0) {
  return {x, y, z};
}

/// The bulge of the arc over the chord from (-10, 0) to (10, 0) whose centre lies `offset` below
/// the chord: d = (c / 2)(1 - b^2) / (2b) with d = -offset and c = 20.
double BulgeWithCentreBelow(double offset) {
  // Solving for b gives 5b^2 - offset * b - 5 = 0, and this is its positive root. An offset of 0
  // gives 1, the half circle; an offset of 9 gives (9 + sqrt(181)) / 10, about 2.245, an arc of
  // more than half a circle.
  return (offset + std::sqrt(offset * offset + 100.0)) / 10.0;
}

/// A rectangle of the given area: `size` by 1, centred at the origin.
CGeArea RectOfArea(double size) {
  // The height of 1 makes the area equal to `size`, and it makes border 1, which runs along the
  // direction, `size` long. The sorting test reads that length to tell areas of equal size apart.
  return AreaOpr::GetRect(P(0, 0), size, 1.0, AcGeVector3d::kXAxis);
}

}  // namespace

TEST(AreaOprShapes, CircleIsTwoHalfCirclesInTheXYPlaneAndIsRecognised) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.name);
    const double tol = TolFor(place);
    AcGePoint3d centre = place(P(5, 5));
    // The height is set after the placement to show that the circle does not keep it: both the
    // borders and the recognised centre are expected at z = 0.
    centre.z = 7.0;
    const CGeArea circle = AreaOpr::GetCircle(centre, 2.0);
    const AcGePoint3d east(centre.x + 2.0, centre.y, 0.0);
    const AcGePoint3d west(centre.x - 2.0, centre.y, 0.0);
    // Each half has bulge 1, so the first runs from east to west over the top and the second
    // returns underneath, counter-clockwise as a whole.
    ExpectBorders(circle, {CGeBorder(east, west, 1.0), CGeBorder(west, east, 1.0)}, tol);
    EXPECT_NEAR(circle.GetArea(), 4.0 * kPi, 1e-4);
    EXPECT_EQ(circle.GetPlaneVct(), AcGeVector3d::kZAxis);

    AcGePoint3d found;
    double radius = 0.0;
    ASSERT_EQ(AreaOpr::IsCircle(circle, found, radius), 1);
    ExpectNear(found, AcGePoint3d(centre.x, centre.y, 0.0), tol);
    EXPECT_NEAR(radius, 2.0, 1e-6);
  }
}

TEST(AreaOprShapes, RectangleByCentreRunsCounterClockwiseAlongItsDirection) {
  struct Case {
    const char* name;
    AcGeVector3d dir;
    std::vector<CGeBorder> borders;  // about the origin
  };
  // The corners come in the order P1, P2, P4, P3, in the terms worked out for the last case.
  // Without a direction, u = (1, 0) and w = (0, 1), so P1 = (-5, 2) and P2 = (-5, -2): border 0 is
  // a side of 4 and border 1 a side of 10.
  const std::vector<Case> cases = {
      {"no direction is the X axis",
       AcGeVector3d(0, 0, 0),
       {B(-5, 2, -5, -2), B(-5, -2, 5, -2), B(5, -2, 5, 2), B(5, 2, -5, 2)}},
      {"along Y",
       AcGeVector3d(0, 1, 0),
       {B(-2, -5, 2, -5), B(2, -5, 2, 5), B(2, 5, -2, 5), B(-2, 5, -2, -5)}},
      // u = (0.6, 0.8), w = (-0.8, 0.6): P1 = 2w - 5u, P2 = -2w - 5u, P3 = P1 + 10u, P4 = P2 + 10u.
      {"along (3, 4), not unit",
       AcGeVector3d(3, 4, 0),
       {B(-4.6, -2.8, -1.4, -5.2), B(-1.4, -5.2, 4.6, 2.8), B(4.6, 2.8, 1.4, 5.2), B(1.4, 5.2, -4.6, -2.8)}},
  };
  for (const Case& c : cases) {
    for (const AcGeVector3d& shift : {AcGeVector3d(0, 0, 0), AcGeVector3d(5e8, 3e8, 0)}) {
      SCOPED_TRACE(testing::Message() << c.name << ", centre " << shift.x);
      // Near 5e8 neighbouring doubles lie about 6e-8 apart, so the tight tolerance can hold at the
      // origin only.
      const double tol = shift.x == 0.0 ? 1e-12 : kSiteTol;
      const CGeArea rect = AreaOpr::GetRect(AcGePoint3d::kOrigin + shift, 10.0, 4.0, c.dir);
      std::vector<CGeBorder> expected;
      for (const CGeBorder& b : c.borders) {
        expected.emplace_back(b.GetPointBegin() + shift, b.GetPointEnd() + shift, 0.0);
      }
      ExpectBorders(rect, expected, tol);
      EXPECT_NEAR(rect.GetArea(), 40.0, 1e-4);
      EXPECT_EQ(rect.GetPlaneVct(), AcGeVector3d::kZAxis);
    }
  }
  // The square form follows the same corner rule: with u = (0, 1) and w = (-1, 0), 2w - 2u = (-2,
  // -2), so about the centre (1, 1) the ring starts at (-1, -1).
  ExpectBorders(AreaOpr::GetRect(P(1, 1), 4.0, AcGeVector3d::kYAxis),
                {B(-1, -1, 3, -1), B(3, -1, 3, 3), B(3, 3, -1, 3), B(-1, 3, -1, -1)});
}

TEST(AreaOprShapes, RectangleByCornersKeepsTheFirstCornersHeight) {
  // The ring starts at the first corner and goes along X first, so border 0 is the side of 10,
  // unlike the rectangles built about a centre.
  const CGeArea raised = AreaOpr::GetRect(P(0, 0, 3000), P(10, 5, 3000));
  ExpectBorders(
      raised, {CGeBorder(P(0, 0, 3000), P(10, 0, 3000), 0.0), CGeBorder(P(10, 0, 3000), P(10, 5, 3000), 0.0),
               CGeBorder(P(10, 5, 3000), P(0, 5, 3000), 0.0), CGeBorder(P(0, 5, 3000), P(0, 0, 3000), 0.0)});
  double first = 0.0;
  double second = 0.0;
  ASSERT_EQ(AreaOpr::IsRect(raised, first, second, AcGeVector3d::kXAxis), 1);
  EXPECT_DOUBLE_EQ(first, 10.0);
  EXPECT_DOUBLE_EQ(second, 5.0);

  // The second corner keeps its own height; the built ones take the first's.
  const CGeArea far = AreaOpr::GetRect(P(5e8, 3e8, 1), P(5e8 + 10, 3e8 + 5, 2));
  // The tolerance is zero because every corner only combines coordinates that were passed in;
  // nothing is computed that could round.
  ExpectBorders(far,
                {CGeBorder(P(5e8, 3e8, 1), P(5e8 + 10, 3e8, 1), 0.0),
                 CGeBorder(P(5e8 + 10, 3e8, 1), P(5e8 + 10, 3e8 + 5, 2), 0.0),
                 CGeBorder(P(5e8 + 10, 3e8 + 5, 2), P(5e8, 3e8 + 5, 1), 0.0),
                 CGeBorder(P(5e8, 3e8 + 5, 1), P(5e8, 3e8, 1), 0.0)},
                0.0);
  // The area is that of the XY outline, 10 by 5. The corner that lies 1 higher adds nothing to it.
  EXPECT_NEAR(far.GetArea(), 50.0, 1e-6);
}

TEST(AreaOprShapes, RectangleRecognitionReportsTheSideAlongTheDirectionFirst) {
  // GetRect's 10 by 4 rectangle starts with a short side: border 0 is 4 long, border 1 is 10.
  struct Case {
    const char* name;
    AcGeVector3d dir;
    double first;
    double second;
  };
  // The side that makes the smaller angle with the direction comes first, whichever way the
  // direction points. For (1, 2) the cosine is 0.89 against the short sides and 0.45 against the
  // long ones, so 4 is reported before 10.
  const std::vector<Case> cases = {
      {"along the long sides", AcGeVector3d(1, 0, 0), 10.0, 4.0},
      {"against the long sides", AcGeVector3d(-1, 0, 0), 10.0, 4.0},
      {"along the short sides", AcGeVector3d(0, 1, 0), 4.0, 10.0},
      {"nearer the short sides", AcGeVector3d(1, 2, 0), 4.0, 10.0},
      {"square to every side: border 1 first", AcGeVector3d(0, 0, 1), 10.0, 4.0},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      // The rectangle and the direction asked about go through the same placement, so every
      // placement must give the same two lengths in the same order.
      const CGeArea rect = AreaOpr::GetRect(place(P(0, 0)), 10.0, 4.0, place(AcGeVector3d::kXAxis));
      double first = -1.0;
      double second = -1.0;
      ASSERT_EQ(AreaOpr::IsRect(rect, first, second, place(c.dir)), 1);
      EXPECT_NEAR(first, c.first, 1e-6);
      EXPECT_NEAR(second, c.second, 1e-6);
    }
  }
}

TEST(AreaOprShapes, OnlyFourStraightSquareSidesAreARectangleOrTwoConcentricArcsACircle) {
  struct Case {
    const char* name;
    Ring ring;
    int rect;
    int circle;
  };
  // The third number of a ring point is the bulge of the side that starts there, the tangent of a
  // quarter of its sweep. So 1 is a half circle and tan(pi / 6) an arc of 120 degrees, three of
  // which close the circle. That last outline is a true circle and is still refused, since
  // recognition wants exactly two arcs.
  const std::vector<Case> cases = {
      {"square", Square10(), 1, 0},
      {"parallelogram", {{0, 0}, {10, 0}, {13, 4}, {3, 4}}, 0, 0},
      {"rectangle with a split side", {{0, 0}, {5, 0}, {10, 0}, {10, 4}, {0, 4}}, 0, 0},
      // Two arcs about the origin (radii 50 and 78) joined by two radial segments: the arcs pass
      // the parallel test as concentric, yet the shape is no rectangle.
      {"ring sector", {{30, 40, 1.0 / 3.0}, {-30, 40}, {-30, 72, -0.2}, {30, 72}}, 0, 0},
      {"triangle", {{0, 0}, {10, 0}, {0, 10}}, 0, 0},
      {"circle of two half arcs", {{10, 0, 1}, {-10, 0, 1}}, 0, 1},
      {"half disc", {{10, 0, 1}, {-10, 0}}, 0, 0},
      {"circle of three arcs",
       {{10, 0, std::tan(kPi / 6)},
        {-5, 8.660254037844386, std::tan(kPi / 6)},
        {-5, -8.660254037844386, std::tan(kPi / 6)}},
       0,
       0},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      const CGeArea area = Area(c.ring, place);
      double first = -1.0;
      double second = -1.0;
      EXPECT_EQ(AreaOpr::IsRect(area, first, second, AcGeVector3d::kXAxis), c.rect);
      // A refused shape must leave the caller's variables as they were, hence the exact comparison
      // with the starting values, here and for the circle below.
      if (c.rect == 0) {
        EXPECT_EQ(first, -1.0);
        EXPECT_EQ(second, -1.0);
      }
      AcGePoint3d centre(-1, -1, -1);
      double radius = -1.0;
      EXPECT_EQ(AreaOpr::IsCircle(area, centre, radius), c.circle);
      if (c.circle == 0) {
        EXPECT_EQ(centre, AcGePoint3d(-1, -1, -1));
        EXPECT_EQ(radius, -1.0);
      } else {
        // The one case accepted as a circle is drawn about the origin with radius 10, so these
        // values can be fixed for all cases.
        ExpectNear(centre, place(P(0, 0)), TolFor(place));
        EXPECT_NEAR(radius, 10.0, 1e-6);
      }
    }
  }
}

TEST(AreaOprShapes, CircleCentresMayDifferByLessThanTenOnEachAxis) {
  // Border 0 is the upper half circle about the origin; border 1 returns below it along a circle
  // whose centre lies `offset` below the origin. At site coordinates the centres carry rounding,
  // so the bound itself is tried at the origin only.
  struct Case {
    double offset;
    AcGeVector3d shift;
    int circle;
  };
  // The bound is exclusive: a difference of exactly 10 is refused. The pairs at site coordinates
  // keep 0.01 away from it, far more than the rounding there.
  const std::vector<Case> cases = {
      {9.0, AcGeVector3d(0, 0, 0), 1},
      {10.0, AcGeVector3d(0, 0, 0), 0},
      {9.99, AcGeVector3d(5e8, 3e8, 0), 1},
      {10.01, AcGeVector3d(5e8, 3e8, 0), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " at " << c.shift.x);
    const CGeArea area =
        AreaOfBorders({CGeBorder(P(10, 0) + c.shift, P(-10, 0) + c.shift, 1.0),
                       CGeBorder(P(-10, 0) + c.shift, P(10, 0) + c.shift, BulgeWithCentreBelow(c.offset))});
    AcGePoint3d centre(-1, -1, -1);
    double radius = -1.0;
    EXPECT_EQ(AreaOpr::IsCircle(area, centre, radius), c.circle);
    if (c.circle == 1) {
      // Centre and radius are those of border 0. At offset 9 border 1 has a radius of sqrt(181),
      // about 13.45, which does not show in the result.
      ExpectNear(centre, P(0, 0) + c.shift, kSiteTol);
      EXPECT_NEAR(radius, 10.0, 1e-6);
    }
  }
}

TEST(AreaOprShapes, FormulaOfAPolylineNamesItsShapeAndDimensions) {
  struct Case {
    const char* name;
    Ring ring;
    int closed;
    ZrPoly::ShapeStyle style;
    std::vector<double> values;
  };
  // A rectangle reports border 1 and then border 0, so the vertex it starts from decides the
  // order: from (0, 0) border 1 is the side of 4, from (10, 0) it is the side of 10. A circle
  // reports its radius, 5 for points 10 apart.
  const std::vector<Case> cases = {
      {"rectangle: border 1 first", {{0, 0}, {10, 0}, {10, 4}, {0, 4}}, 1, ZrPoly::kShapeRect, {4.0, 10.0}},
      {"rectangle started on a short side",
       {{10, 0}, {10, 4}, {0, 4}, {0, 0}},
       1,
       ZrPoly::kShapeRect,
       {10.0, 4.0}},
      {"circle", {{0, 0, 1}, {10, 0, 1}}, 1, ZrPoly::kShapeCircle, {5.0}},
      {"open rectangle", {{0, 0}, {10, 0}, {10, 4}, {0, 4}}, 0, ZrPoly::kShapeOther, {}},
      {"triangle", {{0, 0}, {10, 0}, {0, 4}}, 1, ZrPoly::kShapeOther, {}},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      AcArray<double> values;
      // The leftover value proves that the list is emptied first. Without that, the length check
      // below would find one entry too many, also for shapes that report no values.
      values.append(99.0);
      EXPECT_EQ(ZrPoly::GetFormula(Polyline(c.ring, c.closed, place), values), c.style);
      // The length must be asserted before the loop, which indexes the expected values by the
      // length of the actual ones.
      ASSERT_EQ(values.length(), static_cast<int>(c.values.size()));
      for (int i = 0; i < values.length(); ++i)
        EXPECT_NEAR(values[i], c.values[static_cast<std::size_t>(i)], 1e-6);
    }
  }
}

TEST(AreaOprShapes, FaceAreaMeasuresTheOutlineArcsIncluded) {
  struct Case {
    const char* name;
    Ring ring;
    double area;
  };
  // The dent is a half disc of radius 10 taken out of the square: 400 - 157.08 = 242.92. The
  // clockwise square shows that the area comes out positive whichever way the outline runs.
  const std::vector<Case> cases = {
      {"circle", {{10, 0, 1}, {-10, 0, 1}}, 100.0 * kPi},
      {"square with a dented bottom", {{0, 0, -1}, {20, 0}, {20, 20}, {0, 20}}, 400.0 - 50.0 * kPi},
      {"clockwise square", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 100.0},
  };
  for (const Case& c : cases) {
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << place.name);
      double area = -1.0;
      ASSERT_EQ(AreaOpr::GetFaceArea(Area(c.ring, place), area), 1);
      EXPECT_NEAR(area, c.area, 1e-4);
    }
  }
}

TEST(AreaOprShapes, LargestAreaIsTheFirstOfTheLargestAndNeverAnEmptyOne) {
  struct Case {
    const char* name;
    std::vector<double> sizes;
    int largest;
  };
  // In the second case index 1 wins because the later 9 is equal, not larger. A size of 0 stands
  // for a default-built area, which is not chosen even when there is nothing else.
  const std::vector<Case> cases = {
      {"empty list", {}, -1},
      {"5, 9, 9", {5, 9, 9}, 1},
      {"largest last", {5, 1, 9.5}, 2},
      {"only empty areas", {0, 0}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AreaOpr::AreaList areas;
    for (const double size : c.sizes) {
      CGeArea area = size > 0.0 ? RectOfArea(size) : CGeArea();
      areas.Add(area);
    }
    EXPECT_EQ(AreaOpr::GetMaxArea(areas), c.largest);
  }
}

TEST(AreaOprShapes, SortByAreaIsStableBothWays) {
  // Two areas of 4 tell apart by their shape: a 4 by 1 and a 2 by 2 rectangle.
  const auto build = [] {
    AreaOpr::AreaList areas;
    for (const double size : {3.0, 1.0, 4.0, 2.0}) {
      CGeArea area = RectOfArea(size);
      areas.Add(area);
    }
    // The square is added last, after the 4 by 1 rectangle, so a stable sort must keep it behind
    // that one. Their border 1 is 2 and 4 long.
    CGeArea square = AreaOpr::GetRect(P(0, 0), 2.0, AcGeVector3d::kXAxis);
    areas.Add(square);
    return areas;
  };
  const auto lengthOfBorder1 = [](const CGeArea& area) { return area.GetBorderPtr(1)->GetLength(); };

  AreaOpr::AreaList ascending = build();
  AreaOpr::SortArea(ascending, 1);
  const std::vector<double> upSizes = {1, 2, 3, 4, 4};
  const std::vector<double> upSides = {1, 2, 3, 4, 2};
  ASSERT_EQ(ascending.GetSize(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(ascending[i].GetArea(), upSizes[static_cast<std::size_t>(i)], 1e-9) << i;
    EXPECT_NEAR(lengthOfBorder1(ascending[i]), upSides[static_cast<std::size_t>(i)], 1e-9) << i;
  }

  AreaOpr::AreaList descending = build();
  AreaOpr::SortArea(descending, 0);
  const std::vector<double> downSizes = {4, 4, 3, 2, 1};
  // The 4 by 1 rectangle still precedes the square. Reversing the ascending result would swap the
  // two and give 2, 4 at the front.
  const std::vector<double> downSides = {4, 2, 3, 2, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(descending[i].GetArea(), downSizes[static_cast<std::size_t>(i)], 1e-9) << i;
    EXPECT_NEAR(lengthOfBorder1(descending[i]), downSides[static_cast<std::size_t>(i)], 1e-9) << i;
  }

  AreaOpr::AreaList none;
  AreaOpr::SortArea(none, 1);
  EXPECT_EQ(none.GetSize(), 0);
}

TEST(AreaOprShapes, ClosestBorderMustBeNearerByMoreThanTheTolerance) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.name);
    const double tol = TolFor(place);
    const AcGePoint3d pt = place(P(0, 0));
    BorderList borders;
    // At distance 2.0, then 1.5; the third is a far arc whose nearest point is its top.
    borders.Add(CGeBorder(place(P(-10, 2)), place(P(10, 2)), 0.0));
    borders.Add(CGeBorder(place(P(-10, -1.5)), place(P(10, -1.5)), 0.0));
    borders.Add(CGeBorder(place(P(10, 30)), place(P(-10, 30)), 1.0));

    AcGePoint3d closest(7, 7, 7);
    // Border 1 is nearer by 2.0 - 1.5 = 0.5. That does not exceed a tolerance of 1.0, so border 0
    // stays the answer; with 0.1 below, border 1 replaces it.
    EXPECT_EQ(AreaOpr::GetClosestBorder(borders, pt, closest, 1.0), 0);
    ExpectNear(closest, place(P(0, 2)), tol);
    EXPECT_EQ(AreaOpr::GetClosestBorder(borders, pt, closest, 0.1), 1);
    ExpectNear(closest, place(P(0, -1.5)), tol);
    // The arc about (0, 30) with radius 10 has its top at (0, 40), 5 from the point, while the two
    // lines are 43 and 46.5 away.
    EXPECT_EQ(AreaOpr::GetClosestBorder(borders, place(P(0, 45)), closest, 0.1), 2);
    ExpectNear(closest, place(P(0, 40)), tol);
  }

  // The nearest point is taken in XY and measured in 3D, and nothing 999999 or more away counts.
  BorderList raised;
  raised.Add(CGeBorder(P(0, 0, 5), P(10, 0, 5), 0.0));
  AcGePoint3d closest(7, 7, 7);
  // The border lies at height 5, yet the point found has z = 0. Its distance from (5, 3, 4) is
  // sqrt(9 + 16) = 5.
  EXPECT_EQ(AreaOpr::GetClosestBorder(raised, P(5, 3, 4), closest, 0.1), 0);
  ExpectNear(closest, P(5, 0, 0), 1e-9);
  // At 999999.5 the border is past the limit, so the result is -1 and `closest` keeps the point of
  // the call before.
  EXPECT_EQ(AreaOpr::GetClosestBorder(raised, P(5, 999999.5), closest, 0.1), -1);
  ExpectNear(closest, P(5, 0, 0), 1e-9);
  EXPECT_EQ(AreaOpr::GetClosestBorder(BorderList(), P(0, 0), closest, 0.1), -1);
}
