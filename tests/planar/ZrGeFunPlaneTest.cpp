/*
 * Checks the plane and projection helpers against small cases that can be worked out by hand. They
 * cover projecting onto a direction or a plane, building a plane from a list of points, comparing
 * planes given as point triples or as objects, and finding the corner of two offset lines.
 * Degenerate input, such as collinear points or parallel directions, has an expected answer of its
 * own. Where a call fills a plane through a reference, a return of 0 means that the plane was left
 * as it was.
 */
#include <gtest/gtest.h>

#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGePlane.h>

#include "support/PointCompare.h"

#include <cmath>
#include <numbers>

using namespace ZrGeFun;
using quoin::test::ExpectNear;

namespace {
AcArray<AcGePoint3d> Points(std::initializer_list<AcGePoint3d> points) {
  AcArray<AcGePoint3d> list;
  for (const AcGePoint3d& p : points) list.append(p);
  return list;
}
}  // namespace

// The arguments are base, direction and point, and the direction's length does not count: from (1,
// 1) to (4, 5) is (3, 4), which along (2, 0) measures 3, not 6.
TEST(ZrGeFunPlane, ProjectionLengthIsSigned) {
  EXPECT_NEAR(GetProjectionDist({1, 1}, {2, 0}, {4, 5}), 3, 1e-12);
  EXPECT_NEAR(GetProjectionDist({1, 1}, {2, 0}, {-2, 7}), -3, 1e-12);
  // Doubles near 5e8 lie about 6e-8 apart, so 1e-12 is out of reach here. The expected value is
  // (3, 1) projected on (1, 1): 4 / sqrt(2).
  EXPECT_NEAR(GetProjectionDist({5e8, 3e8}, {1, 1}, {5e8 + 3, 3e8 + 1}), 4 / std::sqrt(2.0), 1e-6);
  EXPECT_EQ(GetProjectionDist({1, 1}, {2, 0}, {1, 1 + 1e-7}), 0) << "equal within 1e-6";
}

// The last argument chooses the way down to the plane: 1 moves the point along Z, 0 drops it at a
// right angle. For z = x and (3, 4, 0), the first gives z = 3; the second moves by 1.5 along (1,
// 0, -1) reversed and lands on (1.5, 4, 1.5).
TEST(ZrGeFunPlane, ProjectionOntoAPlane) {
  const AcGePlane raised(AcGePoint3d(0, 0, 10), AcGeVector3d(0, 0, 1));
  const AcGePlane sloped(AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 1));  // z = x
  const AcGePlane upright(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0));
  ExpectNear(GetProjectionPoint(raised, {3, 4, 0}, 1), {3, 4, 10}, 1e-12);
  ExpectNear(GetProjectionPoint(sloped, {3, 4, 0}, 1), {3, 4, 3}, 1e-12);
  ExpectNear(GetProjectionPoint(sloped, {3, 4, 0}, 0), {1.5, 4, 1.5}, 1e-12);
  ExpectNear(GetProjectionPoint(upright, {3, 4, 0}, 1), {0, 0, 0}, 0);  // no vertical crossing
  ExpectNear(GetProjectionPoint(upright, {3, 4, 5}, 0), {0, 4, 5}, 1e-12);
}

// The first triple of neighbouring points is on one line, so the second one, starting at (1, 0,
// 0), supplies both the plane's point and its normal. The normal is the cross product of the
// corner's two steps, as in (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
TEST(ZrGeFunPlane, PlaneOfTheFirstCornerThatIsNoStraightLine) {
  AcGePlane plane;
  ASSERT_EQ(GetPlane(Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}), plane), 1);
  ExpectNear(plane.pointOnPlane(), {1, 0, 0}, 0);
  EXPECT_TRUE(plane.normal().isEqualTo({0, 0, 1}));
  ASSERT_EQ(GetPlane(Points({{0, 0, 3}, {0, 1, 3}, {1, 1, 3}}), plane), 1);
  EXPECT_TRUE(plane.normal().isEqualTo({0, 0, -1})) << "the normal follows the corner's turn";
  ASSERT_EQ(GetPlane(Points({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}}), plane), 1);
  EXPECT_TRUE(plane.normal().isEqualTo({1, 0, 0}));

  // A plane unlike any that the points could give, so that a write on failure would show.
  const AcGePlane before(AcGePoint3d(7, 7, 7), AcGeVector3d(0, 1, 0));
  plane = before;
  EXPECT_EQ(GetPlane(Points({{0, 0, 0}, {1, 0, 0}}), plane), 0);
  // A bend of 0.0002 over steps of 1 still counts as straight.
  EXPECT_EQ(GetPlane(Points({{0, 0, 0}, {1, 0, 0}, {2, 0.0002, 0}, {3, 0, 0}}), plane), 0) << "all collinear";
  EXPECT_TRUE(plane.pointOnPlane().isEqualTo(before.pointOnPlane()));
  EXPECT_TRUE(plane.normal().isEqualTo(before.normal()));
}

TEST(ZrGeFunPlane, SameTriplePlane) {
  struct Case {
    const char* name;
    AcGePoint3d p1, p2, p3, q1, q2, q3;
    int result;
  };
  // The sloped triples lie on z = x. The point (5, 5, 5.5) is 0.5 / sqrt(2) = 0.35 off that plane
  // and passes, while (5, 5, 7.9) is 2.9 / sqrt(2) = 2.05 off and fails. In the last case the
  // second triple fits z = x exactly, but the first is collinear and defines no plane, so the
  // answer is 0.
  const Case cases[] = {
      {"level, same height, far apart",
       {0, 0, 3},
       {1, 0, 3},
       {0, 1, 3},
       {500, 0, 3},
       {501, 0, 3},
       {500, 9, 3},
       1},
      {"level at 3 and 4", {0, 0, 3}, {1, 0, 3}, {0, 1, 3}, {0, 0, 4}, {1, 0, 4}, {0, 1, 4}, 0},
      {"level and sloped", {0, 0, 3}, {1, 0, 3}, {0, 1, 3}, {0, 0, 0}, {1, 0, 1}, {0, 1, 0}, 0},
      {"sloped, one plane within 1.0",
       {0, 0, 0},
       {1, 0, 1},
       {0, 1, 0},
       {5, 5, 5.5},
       {-3, 2, -3},
       {9, 0, 9},
       1},
      {"sloped, off by 2", {0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {5, 5, 7.9}, {-3, 2, -3}, {9, 0, 9}, 0},
      {"sloped triple on one line", {0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {5, 5, 5}, {-3, 2, -3}, {9, 0, 9}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSamePlane(c.p1, c.p2, c.p3, c.q1, c.q2, c.q3), c.result) << c.name;
}

// The third argument limits the angle between the normals, the fourth the distance between the
// planes. The normal (0, 0.1, 1) leans by about 0.1 radian, which 0.01 rejects and 0.2 accepts.
TEST(ZrGeFunPlane, SamePlaneUpToTheNormalsSense) {
  const AcGePlane base(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1));
  EXPECT_EQ(IsSamePlane(base, AcGePlane(AcGePoint3d(40, 9, 0), AcGeVector3d(0, 0, -1)), 0.01, 0.1), 1);
  EXPECT_EQ(IsSamePlane(base, AcGePlane(AcGePoint3d(0, 0, 0.5), AcGeVector3d(0, 0, 1)), 0.01, 1.0), 1);
  EXPECT_EQ(IsSamePlane(base, AcGePlane(AcGePoint3d(0, 0, 0.5), AcGeVector3d(0, 0, 1)), 0.01, 0.1), 0);
  EXPECT_EQ(IsSamePlane(base, AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0.1, 1)), 0.01, 0.1), 0);
  EXPECT_EQ(IsSamePlane(base, AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0.1, 1)), 0.2, 0.1), 1);
}

// The result is the vector from the lines' meeting point to the point d1 away from the line along
// dirA and d2 away from the line along dirB, between the two directions. Lengths of the directions
// do not count: (5, 0, 0) and (0, 7, 0) with 2 and 3 give (3, 2, 0). Parallel lines have no corner
// and give the zero vector.
TEST(ZrGeFunPlane, CornerOfTwoOffsetLines) {
  const double sixty = std::numbers::pi / 3;
  struct Case {
    const char* name;
    AcGeVector3d dirA, dirB;
    double d1, d2;
    AcGeVector3d corner;
  };
  const Case cases[] = {
      {"right angle", {1, 0, 0}, {0, 1, 0}, 1, 1, {1, 1, 0}},
      {"unequal offsets", {5, 0, 0}, {0, 7, 0}, 2, 3, {3, 2, 0}},
      {"clockwise pair", {1, 0, 0}, {0, -1, 0}, 2, 3, {3, -2, 0}},
      // The point 1 from the X axis and 1 from the line at 60 degrees: s = (1 + cos 60) / sin 60.
      {"sixty degrees",
       {1, 0, 0},
       {std::cos(sixty), std::sin(sixty), 0},
       1,
       1,
       {1.5 / std::sin(sixty), 1, 0}},
      {"parallel", {1, 0, 0}, {-2, 0, 0}, 1, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const AcGeVector3d corner = GetDiaVct(c.dirA, c.dirB, c.d1, c.d2);
    EXPECT_NEAR(corner.x, c.corner.x, 1e-12) << c.name;
    EXPECT_NEAR(corner.y, c.corner.y, 1e-12) << c.name;
    EXPECT_NEAR(corner.z, c.corner.z, 1e-12) << c.name;
  }
}
