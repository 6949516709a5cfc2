/*
 * Checks the arc functions of ZrGeFun: joining bulges, finding centres and middles, comparing arcs
 * and creating AcGeCircArc3d objects. A bulge is the tangent of a quarter of the included angle,
 * positive when the arc turns counter-clockwise, and the expected values are worked out from that.
 * The functions that fill an output return 1 when they succeed and 0 when they refuse, and outputs
 * given odd values beforehand show that a refusal leaves them alone. Tables run over Placements
 * repeat their cases at other positions, where the same geometry has to come out.
 */
#include <gtest/gtest.h>

#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeCircArc3d.h>
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/platform/ge/AcGeRay2d.h>

#include "support/Placements.h"
#include "support/PointCompare.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace ZrGeFun;
using quoin::test::ExpectNear;
using quoin::test::kSiteTol;
using quoin::test::Placements;

namespace {
constexpr double kPi = std::numbers::pi;
// Comparisons with NaN other than != are false, so a range test can let it through unless it is
// written with that in mind.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TEST(ZrGeFunArc, JoinBulgeAddsIncludedAnglesBelowAFullTurn) {
  const double eighth = std::tan(kPi / 8);  // a quarter circle
  struct Case {
    double bulge1, bulge2;
    int result;
    double joined;
  };
  // Joining adds the quarter angles: tan(22.5 + 22.5 degrees) = 1. Two half circles would need
  // tan(90 degrees), which has no finite value, so a full turn is refused. A line joins a line,
  // but a line does not join an arc, nor do two pieces that turn opposite ways.
  const Case cases[] = {
      {0, 0, 1, 0},
      {0.5, -0.5, 0, 0},
      {0, 0.3, 0, 0},
      {eighth, eighth, 1, 1},                 // two quarters: a half circle
      {-eighth, -eighth, 1, -1},              // the same turning clockwise
      {eighth, 1, 1, std::tan(3 * kPi / 8)},  // quarter + half = three quarters
      {1, 1, 0, 0},                           // two half circles close a full turn
      {std::tan(3 * kPi / 8), 1, 0, 0},       // 270 + 180 degrees is beyond one turn
      {kNaN, eighth, 0, 0},
  };
  for (const Case& c : cases) {
    // The 42 has to survive each refused join.
    double joined = 42;
    EXPECT_EQ(JoinBulge(c.bulge1, c.bulge2, joined), c.result) << c.bulge1 << " " << c.bulge2;
    EXPECT_NEAR(joined, c.result ? c.joined : 42, 1e-12) << c.bulge1 << " " << c.bulge2;
  }
}

TEST(ZrGeFunArc, CentreAndMiddleOfBulgeArcs) {
  const double r = 10;
  const double c45 = r * std::cos(kPi / 4);
  struct Case {
    const char* name;
    AcGePoint2d start, end;
    double bulge;
    AcGePoint2d centre, middle;
  };
  // Arcs across angle 0 catch a middle taken as the plain mean of two angles: from 270 to 90
  // degrees the mean is 180, but the arc passes through 0. The three quarter arc from 270 to 180
  // degrees has its middle at 270 + 135 = 405, which is 45 degrees.
  const Case cases[] = {
      {"half circle", {10, 0}, {-10, 0}, 1, {0, 0}, {0, 10}},
      {"quarter", {10, 0}, {0, 10}, std::tan(kPi / 8), {0, 0}, {c45, c45}},
      {"half circle across angle 0", {0, -10}, {0, 10}, 1, {0, 0}, {10, 0}},
      {"three quarters across angle 0", {0, -10}, {-10, 0}, std::tan(3 * kPi / 8), {0, 0}, {c45, c45}},
      {"three quarters", {10, 0}, {0, -10}, std::tan(3 * kPi / 8), {0, 0}, {-c45, c45}},
      // Sagitta 0.2 * 50 = 10; radius 50 (1 + 0.04) / 0.4 = 130, so the centre is 120 above the chord.
      {"flat", {0, 0}, {100, 0}, 0.2, {50, 120}, {50, -10}},
  };
  for (const auto& placement : Placements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + placement.name);
      const AcGePoint2d start = placement(c.start);
      const AcGePoint2d end = placement(c.end);
      const AcGePoint2d centre = placement(c.centre);
      const AcGePoint2d middle = placement(c.middle);
      // Travelled backwards the arc turns the other way: same centre, same middle.
      for (const bool reversed : {false, true}) {
        const AcGePoint2d from = reversed ? end : start;
        const AcGePoint2d to = reversed ? start : end;
        const double bulge = reversed ? -c.bulge : c.bulge;
        AcGePoint3d found(1, 2, 3);
        ASSERT_EQ(GetOrigin(from, to, bulge, found), 1);
        ExpectNear(found, AcGePoint3d(centre.x, centre.y, 0), kSiteTol);
        // The ends lie at z = 7 but the middle is expected at z = 0, because the bulge form of
        // GetLineCent works in plan and drops the height.
        ASSERT_EQ(GetLineCent(AcGePoint3d(from.x, from.y, 7), AcGePoint3d(to.x, to.y, 7), bulge, found), 1);
        ExpectNear(found, AcGePoint3d(middle.x, middle.y, 0), kSiteTol);
      }
      // Every case turns counter-clockwise, as the arc about a centre does.
      AcGePoint3d mid;
      // GetArcCent receives no bulge and goes counter-clockwise from start to end. It is therefore
      // called once in that order and not with the ends exchanged, which would give the middle of
      // the remaining part of the circle.
      ASSERT_EQ(GetArcCent(AcGePoint3d(start.x, start.y, 0), AcGePoint3d(end.x, end.y, 0),
                           AcGePoint3d(centre.x, centre.y, 0), mid),
                1);
      ExpectNear(mid, AcGePoint3d(middle.x, middle.y, 0), 1e-5);
    }
  }
}

TEST(ZrGeFunArc, DegenerateArcs) {
  AcGePoint3d found(1, 2, 3);
  EXPECT_EQ(GetOrigin({0, 0}, {10, 0}, 0, found), 0) << "a straight piece has no centre";
  EXPECT_EQ(GetOrigin({0, 0}, {10, 0}, kNaN, found), 0);
  // The radius is chord * (1 + bulge * bulge) / (4 * bulge), here about 2.5e320, while a double
  // ends near 1.8e308. A test for bulge == 0 alone would miss this case.
  EXPECT_EQ(GetOrigin({0, 0}, {10, 0}, 1e-320, found), 0) << "centre beyond the doubles";
  ExpectNear(found, {1, 2, 3}, 0);
  EXPECT_EQ(GetOrigin({4, 5}, {4, 5}, 1, found), 1) << "coincident ends: the point itself";
  ExpectNear(found, {4, 5, 0}, 0);

  // A straight piece has no centre but does have a middle, halfway along the chord and again with
  // z = 0.
  EXPECT_EQ(GetLineCent(AcGePoint3d(0, 0, 5), AcGePoint3d(10, 4, 5), 0, found), 1);
  ExpectNear(found, {5, 2, 0}, 0);
}

TEST(ZrGeFunArc, ArcMiddleAboutACentreIsMeasuredInPlan) {
  AcGePoint3d mid(9, 9, 9);
  // The centre is 3000 below the ends. Measured in plan the radius is 1000, and the height of the
  // ends is kept in the result.
  EXPECT_EQ(GetArcCent({1000, 0, 3000}, {0, 1000, 3000}, {0, 0, 0}, mid), 1);
  ExpectNear(mid, {1000 * std::cos(kPi / 4), 1000 * std::sin(kPi / 4), 3000}, 1e-9);
  // Start and end exchanged: the middle of the 270 degree arc.
  EXPECT_EQ(GetArcCent({0, 1, 0}, {1, 0, 0}, {0, 0, 0}, mid), 1);
  ExpectNear(mid, {-std::cos(kPi / 4), -std::sin(kPi / 4), 0}, 1e-12);

  mid.set(9, 9, 9);
  EXPECT_EQ(GetArcCent({1, 0, 0}, {0, 2, 0}, {0, 0, 0}, mid), 0) << "radii differ";
  ExpectNear(mid, {9, 9, 9}, 0);
}

TEST(ZrGeFunArc, SameArcComparesTheCentresOfBothPieces) {
  const double eighth = std::tan(kPi / 8);
  const AcGePoint3d east(10, 0, 0), north(0, 10, 0), west(-10, 0, 0);
  struct Case {
    const char* name;
    AcGePoint3d p1, p2, p3;
    double bulge1, bulge2, tol;
    int result;
  };
  // In the near-circle cases the chord is 10 * sqrt(2), so a radius of 11 gives half the included
  // angle as asin(0.643), about 40 degrees, and the bulge as the tangent of half of that. The
  // centres are about 1.4 apart, which tolerance 2 accepts and 1 refuses. When the first two
  // points coincide the answer is 1, even though both bulges are 0 and no centre exists.
  const Case cases[] = {
      {"one circle", east, north, west, eighth, eighth, 0.001, 1},
      {"second piece bends back", east, north, west, eighth, -eighth, 0.001, 0},  // centre (-10, 10)
      {"straight piece", east, north, west, eighth, 0, 0.001, 0},
      {"coincident points win", east, east, west, 0, 0, 0.001, 1},
      // A radius-11 circle through north and west has its centre about 1.4 from the origin.
      {"near circles within tol", east, north, west, eighth,
       std::tan(std::asin(10 * std::sqrt(2.0) / 22) / 2), 2, 1},
      {"near circles beyond tol", east, north, west, eighth,
       std::tan(std::asin(10 * std::sqrt(2.0) / 22) / 2), 1, 0},
  };
  for (const auto& placement : Placements()) {
    for (const Case& c : cases) {
      EXPECT_EQ(IsSameArc(placement(c.p1), placement(c.p2), placement(c.p3), c.bulge1, c.bulge2, c.tol),
                c.result)
          << c.name << ", " << placement.name;
    }
  }
}

TEST(ZrGeFunArc, CreateArcStartsAtStartAndTurnsAboutTheNormal) {
  const double r = 10;
  const double c45 = r * std::cos(kPi / 4);
  struct Case {
    const char* name;
    AcGePoint3d start, end;
    double bulge;
    AcGeVector3d normal;
    AcGePoint3d centre;
    double radius;
    AcGePoint3d middle;
  };
  // With a positive bulge the arc bulges to the right of the travel direction as seen against the
  // normal. Going along x with normal z, the middle lies towards -y; in the upright case, going
  // along y with normal x, it lies towards -z. A negative bulge puts it on the opposite side.
  const Case cases[] = {
      {"half circle", {0, 0, 0}, {2, 0, 0}, 1, {0, 0, 1}, {1, 0, 0}, 1, {1, -1, 0}},
      {"clockwise half circle", {0, 0, 0}, {2, 0, 0}, -1, {0, 0, 1}, {1, 0, 0}, 1, {1, 1, 0}},
      {"quarter", {10, 0, 0}, {0, 10, 0}, std::tan(kPi / 8), {0, 0, 1}, {0, 0, 0}, r, {c45, c45, 0}},
      {"three quarters",
       {10, 0, 0},
       {0, -10, 0},
       std::tan(3 * kPi / 8),
       {0, 0, 1},
       {0, 0, 0},
       r,
       {-c45, c45, 0}},
      {"raised", {0, 0, 5}, {2, 0, 5}, 1, {0, 0, 1}, {1, 0, 5}, 1, {1, -1, 5}},
      {"upright", {0, 0, 0}, {0, 2, 0}, 1, {1, 0, 0}, {0, 1, 0}, 1, {0, 1, -1}},
  };
  for (const auto& placement : Placements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + placement.name);
      const AcGePoint3d start = placement(c.start);
      const AcGePoint3d end = placement(c.end);
      // The arc is a heap object that belongs to the caller and is released with ZrHeap::Delete.
      AcGeCircArc3d* arc = CreateArc(start, end, c.bulge, placement(c.normal));
      ASSERT_NE(arc, nullptr);
      ExpectNear(arc->center(), placement(c.centre), kSiteTol);
      EXPECT_NEAR(arc->radius(), c.radius, 1e-6);
      ExpectNear(arc->startPoint(), start, kSiteTol);
      ExpectNear(arc->endPoint(), end, kSiteTol);
      // The sweep is positive for clockwise arcs too, so the angles alone do not reveal the
      // direction. It lies in the arc's own axes, and the check of the middle point below confirms
      // it.
      EXPECT_NEAR(arc->endAng() - arc->startAng(), 4 * std::atan(std::abs(c.bulge)), 1e-12);
      AcGePoint3d mid;
      ASSERT_EQ(GetLineCent(arc, mid), 1);
      ExpectNear(mid, placement(c.middle), kSiteTol);
      ZrHeap::Delete(arc);
    }
  }
}

TEST(ZrGeFunArc, CreateArcOfDegenerateInput) {
  AcGeCircArc3d* point = CreateArc({4, 5, 6}, {4, 5, 6}, 1, {0, 0, 1});
  ASSERT_NE(point, nullptr) << "coincident ends make a radius-0 arc, not none";
  EXPECT_EQ(point->radius(), 0);
  ExpectNear(point->center(), {4, 5, 6}, 0);
  AcGePoint3d mid;
  // With radius 0 each angle gives the same point, so the middle is still defined.
  ASSERT_EQ(GetLineCent(point, mid), 1);
  ExpectNear(mid, {4, 5, 6}, 0);
  ZrHeap::Delete(point);

  struct Case {
    const char* name;
    double bulge;
    AcGeVector3d normal;
    AcGePoint3d end;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Each row spoils one input and leaves the others usable, so a null result can be traced to a
  // single check. A bulge of 1e-7 is not zero but already counts as straight.
  const Case refused[] = {
      {"straight", 0, {0, 0, 1}, {2, 0, 0}},     {"straight within CompareDbl", 1e-7, {0, 0, 1}, {2, 0, 0}},
      {"NaN bulge", kNaN, {0, 0, 1}, {2, 0, 0}}, {"infinite bulge", inf, {0, 0, 1}, {2, 0, 0}},
      {"zero normal", 1, {0, 0, 0}, {2, 0, 0}},  {"NaN normal", 1, {kNaN, 0, 1}, {2, 0, 0}},
      {"NaN end", 1, {0, 0, 1}, {kNaN, 0, 0}},
  };
  for (const Case& c : refused) EXPECT_EQ(CreateArc({0, 0, 0}, c.end, c.bulge, c.normal), nullptr) << c.name;
}

TEST(ZrGeFunArc, MiddleOfCurves) {
  AcGePoint3d mid3(7, 7, 7);
  const AcGeLineSeg3d seg3(AcGePoint3d(1, 2, 3), AcGePoint3d(3, 4, 5));
  EXPECT_EQ(GetLineCent(&seg3, mid3), 1);
  ExpectNear(mid3, {2, 3, 4}, 0);
  // An unbounded line has no middle, so it is refused like a null curve. Both calls have to leave
  // the point alone.
  const AcGeLine3d line3(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0));
  mid3.set(7, 7, 7);
  EXPECT_EQ(GetLineCent(&line3, mid3), 0);
  // The cast selects the overload for 3D curves; a bare nullptr would fit more than one.
  EXPECT_EQ(GetLineCent(static_cast<const AcGeCurve3d*>(nullptr), mid3), 0);
  ExpectNear(mid3, {7, 7, 7}, 0);

  AcGePoint2d mid2(7, 7);
  const AcGeLineSeg2d seg2(AcGePoint2d(1, 2), AcGePoint2d(3, 6));
  EXPECT_EQ(GetLineCent(&seg2, mid2), 1);
  ExpectNear(mid2, {2, 4}, 0);
  // Both arcs join the same ends. Bulge 1 goes over the top through (0, 10) and -1 goes underneath
  // through (0, -10), so the ends alone do not decide the middle.
  const AcGeCircArc2d ccw({10, 0}, {-10, 0}, 1, false);
  const AcGeCircArc2d cw({10, 0}, {-10, 0}, -1, false);
  EXPECT_EQ(GetLineCent(&ccw, mid2), 1);
  ExpectNear(mid2, {0, 10}, 1e-12);
  EXPECT_EQ(GetLineCent(&cw, mid2), 1);
  ExpectNear(mid2, {0, -10}, 1e-12);  // a clockwise arc's middle lies on its own sweep
  // A ray has a start but no end, so it has no middle either.
  const AcGeRay2d ray({0, 0}, AcGeVector2d(1, 0));
  mid2.set(7, 7);
  EXPECT_EQ(GetLineCent(&ray, mid2), 0);
  EXPECT_EQ(GetLineCent(static_cast<const AcGeCurve2d*>(nullptr), mid2), 0);
  ExpectNear(mid2, {7, 7}, 0);
}
