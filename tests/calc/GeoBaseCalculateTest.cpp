/*
 * Checks the geometry functions of CGeoBaseCalculate: normals, dominant axes, box and point tests,
 * feet on segments, arc boxes and bulges, sorting and mirror detection. Tables of small figures
 * are fed through the static methods; the segment and arc tests repeat theirs under several
 * placements, with a tolerance that suits site coordinates. Long sorts are compared with a plain
 * selection sort written here, because the order of equal keys is part of the expected result.
 */
#include <gtest/gtest.h>

#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGePlane.h>

#include "calc/CalcCases.h"
#include "support/PointCompare.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using calc_cases::kPi;
using calc_cases::Ring;

CZrGeExtents Box(AcGePoint3d low, AcGePoint3d high) {
  CZrGeExtents box;
  box.set(low, high);
  return box;
}

void ExpectPoint(const AcGePoint3d& got, const AcGePoint3d& want, double tol, const std::string& where) {
  SCOPED_TRACE(where);
  quoin::test::ExpectNear(got, want, tol);
}

void ExpectVector(const AcGeVector3d& got, const AcGeVector3d& want, double tol, const std::string& where) {
  SCOPED_TRACE(where);
  quoin::test::ExpectNear(got, want, tol);
}

}  // namespace

TEST(CGeoBaseCalculate, FaceNormalFromTheFirstTurningCorner) {
  struct Case {
    const char* name;
    AcArray<AcGePoint3d> loop;
    AcGeVector3d normal;
  };
  // The normal is the cross product of the two edges at the first corner that turns, not scaled to
  // length 1: (2, 0, 0) x (0, 3, 0) gives (0, 0, 6). Zero edges are passed over, and after a
  // straight start the edge next to the turn counts, so lengths 1 and 5 give (0, -5, 0). Without a
  // turn the result is +Z.
  const Case cases[] = {
      {"right angle", Ring({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}), {0, 0, 6}},
      {"collinear", Ring({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}), {0, 0, 1}},
      {"two points", Ring({{0, 0, 0}, {1, 1, 1}}), {0, 0, 1}},
      {"a repeated point is skipped", Ring({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 3}}), {0, -6, 0}},
      {"straight start, then a turn", Ring({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 5}}), {0, -5, 0}},
      {"all points equal", Ring({{4, 4, 4}, {4, 4, 4}, {4, 4, 4}}), {0, 0, 1}},
      // A counter-clockwise L whose first turning corner is its reflex one: the normal flips.
      {"reflex first corner",
       Ring({{1, 2, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {2, 0, 0}, {2, 2, 0}}),
       {0, 0, -1}},
  };
  for (const Case& c : cases) {
    // No row expects this starting value, so a call that leaves normal unwritten fails even where
    // +Z is wanted.
    AcGeVector3d normal(9, 9, 9);
    CGeoBaseCalculate::GetFaceVer(c.loop, normal);
    ExpectVector(normal, c.normal, 1e-12, c.name);
  }
}

TEST(CGeoBaseCalculate, DominantAxes) {
  // The axis with the largest absolute component wins and a tie goes to the lower index, so (1,
  // -2, 2) gives 1. The two-point forms use the difference, here (1, 0, -4), and the XY forms
  // ignore z even when it is 50.
  EXPECT_EQ(CGeoBaseCalculate::GetXYZ(AcGeVector3d(1, -2, 2)), 1u);
  EXPECT_EQ(CGeoBaseCalculate::GetXYZ(AcGeVector3d(1, 1, 1)), 0u);
  EXPECT_EQ(CGeoBaseCalculate::GetXYZ(AcGeVector3d(0, 0, -3)), 2u);
  EXPECT_EQ(CGeoBaseCalculate::GetXYZ(AcGePoint3d(5e8, 3e8, 0), AcGePoint3d(5e8 + 1, 3e8, -4)), 2u);
  EXPECT_EQ(CGeoBaseCalculate::GetXY(AcGeVector2d(1, 1)), 0u);
  EXPECT_EQ(CGeoBaseCalculate::GetXY(AcGeVector2d(1, -2)), 1u);
  EXPECT_EQ(CGeoBaseCalculate::GetXY(AcGeVector3d(1, -2, 50)), 1u);
  EXPECT_EQ(CGeoBaseCalculate::GetXY(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 0, 0)), 0u);
  EXPECT_EQ(CGeoBaseCalculate::GetXY(AcGePoint2d(1, 1), AcGePoint2d(0, 4)), 1u);
}

TEST(CGeoBaseCalculate, BoxTestsIncludeTheirBounds) {
  const CZrGeExtents box = Box({0, 0, 0}, {10, 10, 10});
  struct Probe {
    AcGePoint3d point;
    double tol;
    bool in3d, in2d;
  };
  // These offsets and the tolerance 0.5 are exact in binary, so 10.5 falls exactly on the widened
  // bound and shows that it is included. A NaN coordinate counts as outside.
  const Probe probes[] = {
      {{10.5, 5, 5}, 0.5, true, true},       {{10.75, 5, 5}, 0.5, false, false},
      {{-0.5, -0.5, -0.5}, 0.5, true, true}, {{5, 5, 100}, 0.5, false, true},
      {{5, 5, -0.75}, 0.5, false, true},     {{std::nan(""), 5, 5}, 0.5, false, false},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(CGeoBaseCalculate::IsPointInExtents(box, p.point, p.tol), p.in3d) << calc_cases::Text(p.point);
    EXPECT_EQ(CGeoBaseCalculate::IsPointInExtents2d(box, p.point, p.tol), p.in2d)
        << calc_cases::Text(p.point);
  }

  struct Pair {
    const char* name;
    CZrGeExtents other;
    double tol;
    bool out3d, out2d;
  };
  // The 3D test takes a tol of 0 as given, while the 2D test replaces 0 and negative values by
  // 0.1. A gap of 0.05 with tol 0 is therefore apart in 3D but not in 2D.
  const Pair pairs[] = {
      {"apart in x", Box({10.5, 0, 0}, {20, 10, 10}), 0.25, true, true},
      {"within tol in x", Box({10.5, 0, 0}, {20, 10, 10}), 0.5, false, false},
      {"below in y", Box({0, -9, 0}, {10, -0.5, 10}), 0.25, true, true},
      {"apart in z only", Box({0, 0, 11}, {10, 10, 12}), 0.5, true, false},
      {"overlapping", Box({5, 5, 5}, {15, 15, 15}), 0, false, false},
      {"a gap of 0.05 under the default 0.1", Box({10.05, 0, 0}, {20, 10, 10}), 0, true, false},
      {"a gap of 0.25 beyond the default 0.1", Box({10.25, 0, 0}, {20, 10, 10}), -1, true, true},
  };
  for (const Pair& p : pairs) {
    if (p.tol >= 0) {
      EXPECT_EQ(CGeoBaseCalculate::IsOutExtents3d(box, p.other, p.tol), p.out3d) << p.name;
    }
    EXPECT_EQ(CGeoBaseCalculate::IsOutExtents2d(box, p.other, p.tol), p.out2d) << p.name;
    if (p.tol > 0) {
      EXPECT_EQ(CGeoBaseCalculate::IsOutExtents2d(p.other, box, p.tol), p.out2d) << p.name;
    }
  }
}

TEST(CGeoBaseCalculate, PointEqualityPerAxis) {
  const AcGePoint3d origin(0, 0, 0);
  EXPECT_TRUE(CGeoBaseCalculate::IsEqualPoint(origin, AcGePoint3d(0.1, -0.1, 0.1), 0.1))
      << "a box, not a ball";
  EXPECT_FALSE(CGeoBaseCalculate::IsEqualPoint(origin, AcGePoint3d(0, 0, 0.125), 0.1));
  EXPECT_TRUE(CGeoBaseCalculate::IsEqualPoint(origin, origin, -1)) << "a negative tol is 0";
  EXPECT_FALSE(CGeoBaseCalculate::IsEqualPoint(origin, AcGePoint3d(1e-12, 0, 0), -1));

  EXPECT_TRUE(CGeoBaseCalculate::IsEqualPoint(AcGePoint2d(1, 1), AcGePoint2d(1.5, 0.5), 0.5));
  // Unlike the 3D form, the 2D forms compare with the negative tol itself; no absolute difference
  // is below 0, so even a point and itself are unequal.
  EXPECT_FALSE(CGeoBaseCalculate::IsEqualPoint(AcGePoint2d(1, 1), AcGePoint2d(1, 1), -1)) << "kept negative";
  EXPECT_TRUE(CGeoBaseCalculate::IsEqualPoint2d(origin, AcGePoint3d(0.5, 0, 99), 0.5)) << "z ignored";
  EXPECT_FALSE(CGeoBaseCalculate::IsEqualPoint2d(origin, origin, -1));
}

TEST(CGeoBaseCalculate, FootOnASegment) {
  struct Case {
    const char* name;
    AcGePoint3d point;
    bool perpendicular;
    AcGePoint3d foot;
  };
  // Beyond an end the foot is that end and the result is false, but a point square to an end still
  // gives true. A point within 0.1 of the segment is returned as its own foot, offset included.
  const Case cases[] = {
      {"beside the middle", {5, 3, 0}, true, {5, 0, 0}},
      {"on it within 0.1", {5, 0.05, 0}, true, {5, 0.05, 0}},
      {"beyond the start", {-3, 4, 0}, false, {0, 0, 0}},
      {"above the end, square to it", {10, 0, 5}, true, {10, 0, 0}},
  };
  for (const calc_cases::Placement& placement : calc_cases::Placements(true)) {
    const AcGeLineSeg3d segment(placement(AcGePoint3d(0, 0, 0)), placement(AcGePoint3d(10, 0, 0)));
    for (const Case& c : cases) {
      AcGePoint3d foot;
      EXPECT_EQ(CGeoBaseCalculate::CetProjection(placement(c.point), segment, foot), c.perpendicular)
          << c.name << ", " << placement.name;
      ExpectPoint(foot, placement(c.foot), calc_cases::kSiteTolerance,
                  std::string(c.name) + ", " + placement.name);
    }
  }
  AcGePoint3d foot;
  const AcGePoint3d dot(1, 1, 1);
  EXPECT_FALSE(CGeoBaseCalculate::CetProjection(AcGePoint3d(5, 5, 5), AcGeLineSeg3d(dot, dot), foot));
  ExpectPoint(foot, dot, 1e-12, "zero segment");
}

TEST(CGeoBaseCalculate, BoxesAndBulgesOfHorizontalArcs) {
  const double r = 10;
  const double h = r * std::sqrt(0.5);
  const AcGeVector3d up = AcGeVector3d::kZAxis;
  const AcGeVector3d down = -AcGeVector3d::kZAxis;
  const AcGeVector3d east = AcGeVector3d::kXAxis;
  struct Case {
    const char* name;
    AcGeVector3d normal;
    double startAng, endAng;  // about the normal, from east
    AcGePoint3d low, high;    // about a centre at the origin
    double bulge;
  };
  // The bulge is the tangent of a quarter of the sweep: a quarter turn gives tan(pi/8), about
  // 0.414, and a half circle 1. An arc about -Z runs clockwise and gets a negative bulge, and a
  // full circle, whose ends meet, gets 0. The box must also reach points between the ends: the arc
  // from pi/4 to 3 pi/4 has both ends at height h, about 7.07, but its top is at r.
  const Case cases[] = {
      {"first quadrant", up, 0, kPi / 2, {0, 0, 0}, {r, r, 0}, std::tan(kPi / 8)},
      {"over the top", up, kPi / 4, 3 * kPi / 4, {-h, h, 0}, {h, r, 0}, std::tan(kPi / 8)},
      {"across angle 0", up, -kPi / 4, kPi / 4, {h, -h, 0}, {r, h, 0}, std::tan(kPi / 8)},
      {"half circle", up, 0, kPi, {-r, 0, 0}, {r, r, 0}, 1},
      {"three quarters", up, kPi / 2, 2 * kPi, {-r, -r, 0}, {r, r, 0}, std::tan(3 * kPi / 8)},
      {"clockwise east to south", down, 0, kPi / 2, {0, -r, 0}, {r, 0, 0}, -std::tan(kPi / 8)},
      {"full circle", up, 0, 2 * kPi, {-r, -r, 0}, {r, r, 0}, 0},
      {"full circle clockwise", down, 0, 2 * kPi, {-r, -r, 0}, {r, r, 0}, 0},
  };
  for (const calc_cases::Placement& placement : calc_cases::Placements()) {
    for (const double height : {0.0, 5.0}) {
      const AcGePoint3d centre = placement(AcGePoint3d(0, 0, height));
      for (const Case& c : cases) {
        std::string where = std::string(c.name) + ", " + placement.name + ", z ";
        where += std::to_string(height);
        // Turns of the placement move the arc along the circle: keep it upright and rebuild its
        // reference direction from the turned east.
        const AcGeCircArc3d arc(centre, c.normal, placement(east), r, c.startAng, c.endAng);
        CZrGeExtents box;
        CGeoBaseCalculate::GetArcExtents(arc, box);
        // The expected boxes hold only while east still points along x, so other placements check
        // just the end points and the bulge. The names must match those in Placements, or the box
        // checks are silently passed over.
        if (placement.name == "as given" || placement.name == "moved") {
          ExpectPoint(box.minPoint(), centre + c.low.asVector(), calc_cases::kSiteTolerance, where);
          ExpectPoint(box.maxPoint(), centre + c.high.asVector(), calc_cases::kSiteTolerance, where);
        }
        AcGePoint3d start;
        AcGePoint3d end;
        double bulge = 99;
        CGeoBaseCalculate::GetBulgeData(arc, start, end, bulge);
        ExpectPoint(start, arc.startPoint(), 0, where);
        ExpectPoint(end, arc.endPoint(), 0, where);
        EXPECT_NEAR(bulge, c.bulge, 1e-6) << where;
      }
    }
  }
}

TEST(CGeoBaseCalculate, BulgeFromDirectionAngles) {
  struct Case {
    double start, end;
    bool clockwise;
    double bulge;
  };
  // The sense decides the sweep: 0 to pi/2 is a quarter turn counter-clockwise but three quarters
  // clockwise, hence -tan(3 pi/8). From 7 pi/4 to pi/4 the arc passes through 0 and is again a
  // quarter. Equal angles mean no sweep, not a full circle.
  const Case cases[] = {
      {0, kPi / 2, false, std::tan(kPi / 8)},           {0, kPi / 2, true, -std::tan(3 * kPi / 8)},
      {kPi / 2, 0, true, -std::tan(kPi / 8)},           {3 * kPi / 2, kPi / 2, false, 1},
      {7 * kPi / 4, kPi / 4, false, std::tan(kPi / 8)}, {1, 1, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CGeoBaseCalculate::GetBulge(c.start, c.end, c.clockwise), c.bulge, 1e-12)
        << c.start << " " << c.end << " " << c.clockwise;
  }
}

namespace {

/// The plain selection sort the library promises, to check the result of any list against.
template <class Point>
void SelectionSortReference(int axis, std::vector<Point>& points) {
  // Testing i + 1 against size(), rather than i against size() - 1, keeps the unsigned count from
  // wrapping for an empty list.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      // The strict comparison keeps the first of equal keys as the smallest and is false for NaN;
      // both decide which exchanges follow.
      if (points[j][static_cast<unsigned>(axis)] < points[best][static_cast<unsigned>(axis)]) best = j;
    }
    if (best != i) std::swap(points[i], points[best]);
  }
}

}  // namespace

TEST(CGeoBaseCalculate, SortBySelection) {
  // Equal keys a, b ahead of a smaller c: c swaps with a, leaving b before a.
  AcArray<AcGePoint3d> keys = {{1, 0, 0}, {1, 1, 0}, {0, 2, 0}};
  CGeoBaseCalculate::Sort(0, keys);
  EXPECT_EQ(calc_cases::Text(keys), calc_cases::Text(Ring({{0, 2, 0}, {1, 1, 0}, {1, 0, 0}})));

  // Only the size of a component picks the axis; its sign does not reverse the order. For (1, 5,
  // 100) the 2D sort leaves z out and takes y. For (0, 1, -2) the 3D sort takes z and finds the
  // list already ascending, so it must stay. For (-3, 1, 2) it takes x, again ascending.
  AcArray<AcGePoint3d> byDirection = {{0, 3, 9}, {5, 1, 7}, {2, 2, 8}};
  CGeoBaseCalculate::Sort2d(AcGeVector3d(1, 5, 100), byDirection);  // y dominates x
  EXPECT_EQ(calc_cases::Text(byDirection), calc_cases::Text(Ring({{5, 1, 7}, {2, 2, 8}, {0, 3, 9}})));
  CGeoBaseCalculate::Sort3d(AcGeVector3d(0, 1, -2), byDirection);  // z dominates
  EXPECT_EQ(calc_cases::Text(byDirection), calc_cases::Text(Ring({{5, 1, 7}, {2, 2, 8}, {0, 3, 9}})));
  CGeoBaseCalculate::Sort3d(AcGeVector3d(-3, 1, 2), byDirection);
  EXPECT_EQ(calc_cases::Text(byDirection), calc_cases::Text(Ring({{0, 3, 9}, {2, 2, 8}, {5, 1, 7}})));

  const AcArray<AcGePoint3d> unsorted = {{3, 2, 1}, {1, 2, 3}};
  // Points have no such axes, so the list must come back as it was.
  for (int axis : {-1, 3}) {
    AcArray<AcGePoint3d> points = unsorted;
    CGeoBaseCalculate::Sort(axis, points);
    EXPECT_EQ(calc_cases::Text(points), calc_cases::Text(unsorted)) << axis;
  }
  AcArray<AcGePoint2d> flat = {{3, 2}, {1, 1}};
  CGeoBaseCalculate::Sort(2, flat);
  EXPECT_EQ(flat[0].x, 3.0) << "2D points have no axis 2";
  CGeoBaseCalculate::Sort(1, flat);
  EXPECT_EQ(flat[0].x, 1.0);
}

TEST(CGeoBaseCalculate, SortOfLongListsMakesTheSameExchanges) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> fewKeys(0, 9);
  for (int count : {2, 17, 100, 1000}) {
    for (int axis = 0; axis < 3; ++axis) {
      const auto key = static_cast<unsigned>(axis);
      const auto tag = static_cast<unsigned>((axis + 1) % 3);  // tells equal keys apart
      std::vector<AcGePoint3d> expected;
      AcArray<AcGePoint3d> points;
      for (int i = 0; i < count; ++i) {
        // Few distinct keys, so that the order of equal keys shows.
        AcGePoint3d p(fewKeys(random), fewKeys(random), fewKeys(random));
        p[tag] = i;
        // Comparisons with NaN are false both ways, so these keys have no consistent order and
        // std::sort would be undefined on them; the exchanges of the reference still define one
        // result. The tag sits on another axis and stays readable, so positions can be compared.
        if (count == 1000 && i == 7) p[key] = std::nan("");  // a list without an order
        expected.push_back(p);
        points.append(p);
      }
      SelectionSortReference(axis, expected);
      CGeoBaseCalculate::Sort(axis, points);
      for (int i = 0; i < count; ++i) {
        ASSERT_EQ(points[i][tag], expected[static_cast<std::size_t>(i)][tag])
            << "count " << count << ", axis " << axis << ", position " << i;
      }
    }
  }
  // Long 2D lists.
  for (int count : {17, 300, 5000}) {
    std::vector<AcGePoint2d> expected;
    AcArray<AcGePoint2d> points;
    for (int i = 0; i < count; ++i) {
      const AcGePoint2d p(fewKeys(random), i);
      expected.push_back(p);
      points.append(p);
    }
    SelectionSortReference(0, expected);
    CGeoBaseCalculate::Sort(0, points);
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(points[i].y, expected[static_cast<std::size_t>(i)].y)
          << "count " << count << ", position " << i;
    }
  }
}

TEST(CGeoBaseCalculate, MirrorTestOnTheTurningSenseInXY) {
  struct Case {
    const char* name;
    AcGeMatrix3d matrix;
    bool mirror;
  };
  AcGeMatrix3d yzMirror;
  yzMirror.setToMirroring(AcGePlane(AcGePoint3d(4, 0, 0), AcGeVector3d::kXAxis));
  AcGeMatrix3d halfTurnAboutX;
  halfTurnAboutX.setToRotation(kPi, AcGeVector3d::kXAxis);
  AcGeMatrix3d flatten;
  flatten.setToScaling(0.0);
  AcGeMatrix3d turn;
  turn.setToRotation(2.0, AcGeVector3d::kZAxis, AcGePoint3d(5e8, 3e8, 0));
  AcGeMatrix3d moved;
  moved.setToTranslation(AcGeVector3d(5e8, 3e8, 9));
  AcGeMatrix3d pointReflection;
  pointReflection.setToMirroring(AcGePoint3d(1, 2, 3));
  AcGeMatrix3d lineHalfTurn;
  lineHalfTurn.setToMirroring(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 1, 0)));
  // What counts is the turning sense seen in XY, not the determinant of the whole matrix. A half
  // turn about X is a rotation, yet it sends y to -y and counts as a mirror; the point reflection
  // has determinant -1 but negates x and y alike, so it does not. The half turn about (1, 1, 0)
  // swaps x and y and counts. Scaling by 0 leaves no turning sense at all and is reported as a
  // mirror.
  const Case cases[] = {
      {"identity", AcGeMatrix3d::kIdentity, false},
      {"mirror in a YZ plane", yzMirror, true},
      {"half turn about X", halfTurnAboutX, true},
      {"scaling by 0", flatten, true},
      {"turn about Z, far away", turn, false},
      {"translation", moved, false},
      {"point reflection turns XY by a half turn", pointReflection, false},
      {"half turn about a horizontal line", lineHalfTurn, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CGeoBaseCalculate::IsMirrorMatrix(c.matrix), c.mirror) << c.name;
  }
}
