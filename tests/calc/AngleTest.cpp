/*
 * Checks the angle functions of CXYPlaneAngleCal and CArcAngleRangeCal with tables of cases and
 * some direct calls. Angles are in radians, and a range runs counter-clockwise from start to end,
 * with its end past 2 pi when it crosses angle 0. Base points and arc centres sit at (5e8, 3e8),
 * where coordinates are visibly rounded, so tolerances there are wider. Functions that write their
 * arguments get copies, since the tables are constant.
 */
#include <gtest/gtest.h>

#include <quoin/calc/CArcAngleRangeCal.h>
#include <quoin/calc/CXYPlaneAngleCal.h>

#include "calc/CalcCases.h"

#include <cmath>
#include <limits>

namespace {

using calc_cases::kPi;
constexpr double kTwoPi = 2 * kPi;
constexpr double kAngleTol = 1e-12;

/// Every overload of one angle function applied to the direction (dx, dy), from a base point far
/// from the origin, must give `expected`.
template <class Full>
void ExpectEveryForm(Full angleOf, double dx, double dy, double tol, double expected, const char* name) {
  const AcGePoint3d base3(5e8, 3e8, 11.0);
  const AcGePoint2d base2(5e8, 3e8);
  const AcGePoint3d tip3(base3.x + dx, base3.y + dy, -4.0);  // z plays no part
  const AcGePoint2d tip2(base2.x + dx, base2.y + dy);
  // Far from the origin the direction itself is rounded; the vector forms take it exactly.
  const double farTol = 1e-7 / std::hypot(dx, dy) + kAngleTol;
  // Doubles near 5e8 are about 6e-8 apart, and an error of 1e-7 across a direction of length L
  // turns it by about 1e-7 / L. For length 10 the point and segment forms are therefore allowed
  // about 1e-8, while the vector forms must hold 1e-12.
  EXPECT_NEAR(angleOf(AcGeVector2d(dx, dy), tol), expected, kAngleTol) << name << " vector2d";
  EXPECT_NEAR(angleOf(AcGeVector3d(dx, dy, 9.0), tol), expected, kAngleTol) << name << " vector3d";
  EXPECT_NEAR(angleOf(AcGeLineSeg3d(base3, tip3), tol), expected, farTol) << name << " segment3d";
  EXPECT_NEAR(angleOf(AcGeLineSeg2d(base2, tip2), tol), expected, farTol) << name << " segment2d";
  EXPECT_NEAR(angleOf(base3, tip3, tol), expected, farTol) << name << " points3d";
  EXPECT_NEAR(angleOf(base2, tip2, tol), expected, farTol) << name << " points2d";
}

// An overloaded static method cannot be deduced as a template argument from its name alone. This
// functor forwards whatever it gets, so the overload is chosen at each call in ExpectEveryForm.
struct Full {
  template <class... A>
  double operator()(const A&... args) const {
    return CXYPlaneAngleCal::Get2PIXAngle(args...);
  }
};
struct Half {
  template <class... A>
  double operator()(const A&... args) const {
    return CXYPlaneAngleCal::GetPIXAngle(args...);
  }
};

}  // namespace

TEST(CXYPlaneAngleCal, FullAndHalfTurnAnglesOfEveryForm) {
  struct Case {
    const char* name;
    double dx, dy, tol, full, half;
  };
  // The full form snaps to 0 within tol of 2 pi: (100, -0.001) lies 1e-5 short of the turn, so tol
  // 1e-4 gives 0 and tol 0 keeps it. The half form takes pi off directions below the x axis and
  // snaps near pi as well. So (-10, 0) gives 0 with tol 1e-4 but pi with tol 0, and (-100, 0.001)
  // snaps in the half form only.
  const Case cases[] = {
      {"x axis", 10, 0, 1e-4, 0, 0},
      {"y axis", 0, 10, 1e-4, kPi / 2, kPi / 2},
      {"minus x", -10, 0, 1e-4, kPi, 0},
      {"minus x, no snap", -10, 0, 0, kPi, kPi},
      {"minus y", 0, -10, 1e-4, 3 * kPi / 2, kPi / 2},
      {"second quadrant", -10, 10, 1e-4, 3 * kPi / 4, 3 * kPi / 4},
      {"third quadrant", -10, -10, 1e-4, 5 * kPi / 4, kPi / 4},
      {"just below x snaps", 100, -0.001, 1e-4, 0, 0},
      {"just below x kept", 100, -0.001, 0, kTwoPi - std::atan2(0.001, 100), kPi - std::atan2(0.001, 100)},
      {"just below minus x snaps to 0 on the half turn", -100, 0.001, 1e-4, kPi - std::atan2(0.001, 100), 0},
  };
  for (const Case& c : cases) {
    ExpectEveryForm(Full{}, c.dx, c.dy, c.tol, c.full, c.name);
    ExpectEveryForm(Half{}, c.dx, c.dy, c.tol, c.half, c.name);
  }
}

TEST(CArcAngleRangeCal, StandardAngleFoldsWholeTurnsAndTerminates) {
  struct Case {
    double angle, expected;
  };
  // Results lie in the closed range 0 to 2 pi, whose ends are kept apart: 2 pi stays and 4 pi
  // folds to 2 pi, while 0 and -2 pi give 0. A negative angle gains turns, so -7 pi ends at pi.
  const Case cases[] = {
      {-kPi / 2, 3 * kPi / 2}, {kTwoPi, kTwoPi}, {5 * kPi, kPi},      {4 * kPi, kTwoPi}, {-kTwoPi, 0}, {0, 0},
      {-7 * kPi, kPi},         {1.0, 1.0},       {kTwoPi + 1.0, 1.0},
  };
  for (const Case& c : cases) {
    double angle = c.angle;
    CArcAngleRangeCal::StandardAngle(angle);
    EXPECT_NEAR(angle, c.expected, 1e-12) << c.angle;
  }
  // Near 1e17 neighbouring doubles are 16 apart, so taking off one turn of about 6.28 leaves the
  // value unchanged and a loop of single subtractions would never end. Only the bounds of the
  // result are checked.
  for (double huge : {1e17, -1e17, 1e300}) {
    double angle = huge;
    CArcAngleRangeCal::StandardAngle(angle);
    EXPECT_GE(angle, 0.0) << huge;
    EXPECT_LE(angle, kTwoPi) << huge;
  }
  // Infinity and NaN have no equivalent within a turn, so they must come back as they went in.
  double infinite = std::numeric_limits<double>::infinity();
  CArcAngleRangeCal::StandardAngle(infinite);
  EXPECT_EQ(infinite, std::numeric_limits<double>::infinity());
  double notANumber = std::nan("");
  CArcAngleRangeCal::StandardAngle(notANumber);
  EXPECT_TRUE(std::isnan(notANumber));
}

TEST(CArcAngleRangeCal, StandardArcAngRunsCounterClockwiseFromStart) {
  struct Case {
    double start, end;
    bool clockwise;
    double wantStart, wantEnd;
  };
  // A clockwise arc becomes the same arc run counter-clockwise by exchanging its ends: pi/2 to 3
  // pi/2 turns into 3 pi/2 to pi/2, and the end gains a turn to stay above the start, giving 5
  // pi/2. In the last row both angles are folded into one turn before the end is raised.
  const Case cases[] = {
      {kPi / 2, 3 * kPi / 2, false, kPi / 2, 3 * kPi / 2},
      {kPi / 2, 3 * kPi / 2, true, 3 * kPi / 2, 5 * kPi / 2},
      {3 * kPi / 2, kPi / 2, false, 3 * kPi / 2, 5 * kPi / 2},
      {-kPi / 2, kPi / 2 + kTwoPi, false, 3 * kPi / 2, 5 * kPi / 2},
  };
  for (const Case& c : cases) {
    double start = c.start;
    double end = c.end;
    CArcAngleRangeCal::StandardArcAng(start, end, c.clockwise);
    EXPECT_NEAR(start, c.wantStart, 1e-12);
    EXPECT_NEAR(end, c.wantEnd, 1e-12);
  }
}

TEST(CArcAngleRangeCal, RangesFromAnglesAndArcs) {
  struct Probe {
    double angle;
    bool in;
  };
  struct Case {
    const char* name;
    CArcAngleRangeCal range;
    double start, end;
    std::vector<Probe> probes;
  };
  auto fromAngles = [](double s, double e, bool clockwise) {
    CArcAngleRangeCal range;
    range.SetAngleRange(s, e, clockwise);
    return range;
  };
  auto fromArc3d = [](const AcGeCircArc3d& arc) {
    CArcAngleRangeCal range;
    range.SetAngleRange(arc);
    return range;
  };
  const AcGePoint2d centre2(5e8, 3e8);
  const AcGePoint3d centre3(5e8, 3e8, 7.0);
  const double r = 50;
  const AcGePoint2d east(centre2.x + r, centre2.y);
  const AcGePoint2d south(centre2.x, centre2.y - r);
  // A probe is inside if an equivalent angle lies between the ends, which are included. In 3 pi/2
  // to 5 pi/2, 0 is in as 2 pi and -pi/4 as 7 pi/4, but neither pi nor 3 pi fits. The clockwise
  // arcs from east to south cover 3 pi/2 to 2 pi; the 2D one is given by its bulge, the tangent of
  // a quarter of the sweep, negative for clockwise.
  const Case cases[] = {
      {"through 0, counter-clockwise",
       fromAngles(3 * kPi / 2, kPi / 2, false),
       3 * kPi / 2,
       5 * kPi / 2,
       {{0, true}, {kTwoPi, true}, {-kPi / 4, true}, {kPi, false}, {kPi / 2, true}, {3 * kPi / 2, true}}},
      {"through 0, clockwise",
       fromAngles(kPi / 2, 3 * kPi / 2, true),
       3 * kPi / 2,
       5 * kPi / 2,
       {{0, true}, {kTwoPi, true}, {-kPi / 4, true}, {kPi, false}}},
      {"plain", fromAngles(kPi / 2, 3 * kPi / 2, false), kPi / 2, 3 * kPi / 2, {{kPi, true}, {0, false}}},
      {"2d arc counter-clockwise, far away",
       CArcAngleRangeCal(AcGeCircArc2d(centre2, r, kPi / 6, 2 * kPi / 3)),
       kPi / 6,
       2 * kPi / 3,
       {{kPi / 2, true}, {kPi, false}, {0, false}}},
      {"2d arc clockwise, east to south",
       CArcAngleRangeCal(AcGeCircArc2d(east, south, -std::tan(kPi / 8), false)),
       3 * kPi / 2,
       kTwoPi,
       {{7 * kPi / 4, true}, {0, true}, {kPi / 4, false}}},
      {"2d full circle", CArcAngleRangeCal(AcGeCircArc2d(centre2, r)), 0, kTwoPi, {{0, true}, {kPi, true}}},
      {"3d arc about -Z, east to south",
       fromArc3d(AcGeCircArc3d(centre3, -AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, r, 0, kPi / 2)),
       3 * kPi / 2,
       kTwoPi,
       {{7 * kPi / 4, true}, {kPi / 4, false}}},
      {"3d full circle",
       fromArc3d(AcGeCircArc3d(centre3, AcGeVector3d::kZAxis, r)),
       0,
       kTwoPi,
       {{kPi / 3, true}, {5.0, true}}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.range.IsValid()) << c.name;
    const double tol = 1e-6;  // arcs far from the origin give their angles from rounded points
    EXPECT_NEAR(c.range.StartAngle(), c.start, tol) << c.name;
    EXPECT_NEAR(c.range.EndAngle(), c.end, tol) << c.name;
    for (const Probe& probe : c.probes) {
      EXPECT_EQ(c.range.IsInRange(probe.angle), probe.in) << c.name << " at " << probe.angle;
    }
  }

  // Release must leave the copy invalid, with no angle inside and both ends 0, without touching
  // the range it was copied from.
  CArcAngleRangeCal copy = cases[0].range;
  copy.Release();
  EXPECT_FALSE(copy.IsValid());
  EXPECT_FALSE(copy.IsInRange(0.0));
  EXPECT_EQ(copy.StartAngle(), 0.0);
  EXPECT_EQ(copy.EndAngle(), 0.0);
  EXPECT_TRUE(cases[0].range.IsValid()) << "the copy is independent";
}

TEST(CArcAngleRangeCal, OverlapOfTwoRanges) {
  constexpr double kUnchanged = -100.0;
  struct Case {
    const char* name;
    double s1, e1, s2, e2;
    double length;              // kNoOverlap when none
    double wantStart, wantEnd;  // kUnchanged: s1 and e1 stay
  };
  const double none = CArcAngleRangeCal::kNoOverlap;
  // Two ranges can share two separate pieces, but one is returned. For 0.1 to 5.00001 against 5 to
  // 1 they are 5 to 5.00001 and 0.1 to 1, and the tiny one gives way. A short piece standing alone
  // is still reported, as with 5 to 5.00005. In the last row both pieces are 0.5 long, and 5 to
  // 5.5 is taken.
  const Case cases[] = {
      {"plain overlap", 0, kPi, kPi / 2, 3 * kPi / 2, kPi / 2, kPi / 2, kPi},
      {"plain apart", 0, 1, 2, 3, none, kUnchanged, kUnchanged},
      {"touching ends", 0, 1, 1, 2, none, kUnchanged, kUnchanged},
      {"first through 0", 3 * kPi / 2, kPi / 2, 0, kPi, kPi / 2, 0, kPi / 2},
      {"second through 0", 0, kPi, 3 * kPi / 2, kPi / 2, kPi / 2, 0, kPi / 2},
      {"both through 0", 5.5, 1, 6, 0.5, 0.5 + kTwoPi - 6, 6, 0.5 + kTwoPi},
      {"short overlap is written back", 1, 5.00005, 5, 0.5, 0.00005, 5, 5.00005},
      {"a sliver at one end gives way", 0.1, 5.00001, 5, 1, 0.9, 0.1, 1},
      {"the sliver through 0 gives way", kTwoPi - 3e-5, 3, 2, 2e-5, 1, 2, 3},
      {"of two real pieces the one through 0", 5, 4.9, 2, 1.9, kTwoPi - 5 + 1.9, 5, 1.9 + kTwoPi},
      {"of two real pieces the one before the turn", 0.5, 5.5, 5, 1, 0.5, 5, 5.5},
  };
  for (const Case& c : cases) {
    double s1 = c.s1;
    double e1 = c.e1;
    const double length = CArcAngleRangeCal::GetRepeatAng(s1, e1, c.s2, c.e2);
    EXPECT_NEAR(length, c.length, 1e-9) << c.name;
    EXPECT_NEAR(s1, c.wantStart == kUnchanged ? c.s1 : c.wantStart, 1e-12) << c.name;
    EXPECT_NEAR(e1, c.wantEnd == kUnchanged ? c.e1 : c.wantEnd, 1e-12) << c.name;
  }
}

TEST(CArcAngleRangeCal, UnitedAngleComparesWithTolAndWritesTheTurn) {
  double s1 = 0;
  double e1 = 1;
  EXPECT_TRUE(CArcAngleRangeCal::GetArcUnitedAngle(s1, e1, 0.5, 2, 0.4));
  EXPECT_NEAR(s1, 0.5, 1e-12);
  EXPECT_NEAR(e1, 1.0, 1e-12);
  s1 = 0;
  e1 = 1;
  EXPECT_FALSE(CArcAngleRangeCal::GetArcUnitedAngle(s1, e1, 0.5, 2, 0.6));

  // A first range through 0 gains a turn on its end, which stays when nothing overlaps.
  s1 = 5;
  e1 = 1;
  EXPECT_FALSE(CArcAngleRangeCal::GetArcUnitedAngle(s1, e1, 2, 3, 0));
  EXPECT_NEAR(s1, 5, 1e-12);
  EXPECT_NEAR(e1, 1 + kTwoPi, 1e-12);
}

TEST(CArcAngleRangeCal, SharedPiecesOfArcs) {
  const AcGePoint2d centre(5e8, 3e8);
  const double r = 40;
  const AcGeCircArc2d firstQuarter(centre, r, 0, kPi / 2);
  const AcGeCircArc2d secondQuarter(centre, r, kPi / 2, kPi);
  const AcGeCircArc2d wide(centre, r, kPi / 4, kPi);
  const AcGeCircArc2d circle(centre, r);

  EXPECT_FALSE(CArcAngleRangeCal::HasRepeatSeg(firstQuarter, secondQuarter, 0.0)) << "touching only";
  EXPECT_TRUE(CArcAngleRangeCal::HasRepeatSeg(firstQuarter, wide, 0.0));
  EXPECT_FALSE(CArcAngleRangeCal::HasRepeatSeg(firstQuarter, wide, 1.0)) << "shared pi/4 is below tol";

  double start = 0;
  double end = 0;
  EXPECT_TRUE(CArcAngleRangeCal(firstQuarter).GetRepeatSeg(CArcAngleRangeCal(wide), start, end));
  EXPECT_NEAR(start, kPi / 4, 1e-6);
  EXPECT_NEAR(end, kPi / 2, 1e-6);

  EXPECT_TRUE(CArcAngleRangeCal(circle).GetRepeatSeg(CArcAngleRangeCal(wide), start, end));
  EXPECT_NEAR(start, kPi / 4, 1e-6);
  EXPECT_NEAR(end, kPi, 1e-6);

  // start and end still hold pi/4 and pi from the call before, so the checks below show that a
  // failed call writes them too.
  EXPECT_FALSE(CArcAngleRangeCal(firstQuarter).GetRepeatSeg(CArcAngleRangeCal(secondQuarter), start, end));
  EXPECT_NEAR(start, 0, 1e-6) << "no overlap leaves the own range";
  EXPECT_NEAR(end, kPi / 2, 1e-6);

  // A default-constructed range holds no angles and must share nothing, whichever side of the call
  // it is on.
  const CArcAngleRangeCal empty;
  EXPECT_FALSE(empty.HasRepeatSeg(CArcAngleRangeCal(circle), 0.0));
  EXPECT_FALSE(CArcAngleRangeCal(circle).HasRepeatSeg(empty, 0.0));
}

TEST(CArcAngleRangeCal, SameAngleAcrossTheTurn) {
  struct Case {
    double a, b, tol;
    bool same;
  };
  // The distance is measured around the circle: 0.00001 and 2 pi - 0.00001 are 2e-5 apart across
  // the turn, within 1e-4, in either order.
  const Case cases[] = {
      {0.1, 0.1 + 4 * kPi, 1e-4, true},
      {0.00001, kTwoPi - 0.00001, 1e-4, true},
      {kTwoPi - 0.00001, 0.00001, 1e-4, true},
      {1, 1.00005, 1e-4, true},
      {1, 1.0002, 1e-4, false},
      {0, kPi, 0.1, false},
      {-kPi / 2, 3 * kPi / 2, 1e-9, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CArcAngleRangeCal::IsSameAng(c.a, c.b, c.tol), c.same) << c.a << " " << c.b;
  }
}
