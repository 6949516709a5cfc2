/*
 * Checks the general helpers for point lists, matrices, rings and boxes. The cases are mostly
 * tables whose edge entries fix what happens at a tolerance, on a tie, with NaN or with too few
 * points. Ring, winding and collinearity cases are repeated under rigid placements, where the
 * answer must not change. Removal of near points is also compared with a simple quadratic loop on
 * long random lists. Orientation is tied to the signed area: counter-clockwise rings are positive,
 * and a ring without area counts as clockwise.
 */
#include <gtest/gtest.h>

#include <quoin/planar/ZrGeFun.h>

#include "support/Placements.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

using namespace ZrGeFun;
using quoin::test::Placements;

namespace {

constexpr double kPi = std::numbers::pi;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

AcArray<AcGePoint3d> Points(std::initializer_list<AcGePoint3d> points) {
  AcArray<AcGePoint3d> list;
  for (const AcGePoint3d& p : points) list.append(p);
  return list;
}

/// The quadratic removal as a reference: a point goes when a later point of the list is nearer than tol.
template <class Point>
std::vector<Point> RemoveByPlainLoop(std::vector<Point> points, double tol) {
  // A point is judged only against later ones, and none of those has been removed yet when its
  // turn comes. That makes the outcome independent of how the search for neighbours is done, which
  // lets a faster method be compared with it.
  for (std::size_t i = 0; i < points.size();) {
    bool near = false;
    for (std::size_t j = i + 1; j < points.size() && !near; ++j) near = points[i].distanceTo(points[j]) < tol;
    if (near) {
      // The index stays where it is, because the next point has just moved into this position.
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  return points;
}

}  // namespace

TEST(ZrGeFunList, MoveSamePointsKeepsTheLastOfEachCluster) {
  struct Case {
    const char* name;
    std::vector<AcGePoint3d> points;
    double tol;
    std::vector<AcGePoint3d> kept;
  };
  // In the chain, 0 goes because of 0.8, then 0.8 goes because of 1.6, and only 1.6 is left
  // although it is farther than 1 from the first point. The comparison is strict, so a distance
  // equal to the tolerance keeps both points; a tolerance of 0 or NaN therefore removes nothing,
  // not even exact repeats.
  const Case cases[] = {
      {"near pair", {{0, 0, 0}, {0.5, 0, 0}, {5, 0, 0}}, 1, {{0.5, 0, 0}, {5, 0, 0}}},
      {"strict", {{0, 0, 0}, {0.5, 0, 0}, {5, 0, 0}}, 0.5, {{0, 0, 0}, {0.5, 0, 0}, {5, 0, 0}}},
      {"chain eaten", {{0, 0, 0}, {0.8, 0, 0}, {1.6, 0, 0}}, 1, {{1.6, 0, 0}}},
      {"z counts", {{0, 0, 0}, {0, 0, 2}}, 1, {{0, 0, 0}, {0, 0, 2}}},
      {"zero tol", {{1, 1, 1}, {1, 1, 1}}, 0, {{1, 1, 1}, {1, 1, 1}}},
      {"NaN tol", {{1, 1, 1}, {1, 1, 1}}, kNaN, {{1, 1, 1}, {1, 1, 1}}},
      {"empty", {}, 1, {}},
  };
  for (const Case& c : cases) {
    AcArray<AcGePoint3d> points;
    for (const AcGePoint3d& p : c.points) points.append(p);
    MoveSamePoints(points, c.tol);
    ASSERT_EQ(points.length(), static_cast<int>(c.kept.size())) << c.name;
    for (int i = 0; i < points.length(); ++i) {
      EXPECT_TRUE(points[i].isEqualTo(c.kept[static_cast<std::size_t>(i)])) << c.name << " " << i;
    }
  }
  AcArray<AcGePoint2d> plane{{0, 0}, {0.6, 0.6}, {3, 0}};
  // The first two points are sqrt(0.72) = 0.85 apart, which is under 1, so the earlier one goes.
  MoveSamePoints(plane, 1);
  ASSERT_EQ(plane.length(), 2);
  EXPECT_EQ(plane[0].x, 0.6);
}

TEST(ZrGeFunList, MoveSamePointsOnLongListsAgreesWithThePlainLoop) {
  // The fixed seed repeats the same points on each run, so a failure can be reproduced.
  std::mt19937 random(31);
  std::uniform_int_distribution<int> lattice(0, 40);
  std::uniform_real_distribution<double> jitter(-0.3, 0.3);
  for (const double tol : {1.0, 1e-6}) {
    // At 5e8 neighbouring doubles are about 6e-8 apart, so with the tolerance 1e-6 the differences
    // between points are coarsely rounded.
    for (const double origin : {0.0, 5e8}) {
      std::vector<AcGePoint3d> points3;
      std::vector<AcGePoint2d> points2;
      for (int i = 0; i < 600; ++i) {
        // In units of tol, the points spread over a square about 24.6 wide, roughly one per unit
        // of area, so many have neighbours on either side of the limit. Around origin 0 the jitter
        // can also push a coordinate below zero.
        const double x = origin + tol * (0.6 * lattice(random) + jitter(random));
        const double y = origin + tol * (0.6 * lattice(random) + jitter(random));
        // Heights alternate between 0 and 0.6 tol, so a pair that is near in the plane may be too
        // far apart in space, and the two lists can lose different points.
        points3.emplace_back(x, y, tol * 0.6 * (i % 2));
        points2.emplace_back(x, y);
      }
      AcArray<AcGePoint3d> list3;
      for (const auto& p : points3) list3.append(p);
      AcArray<AcGePoint2d> list2;
      for (const auto& p : points2) list2.append(p);
      MoveSamePoints(list3, tol);
      MoveSamePoints(list2, tol);
      const auto expected3 = RemoveByPlainLoop(points3, tol);
      const auto expected2 = RemoveByPlainLoop(points2, tol);
      ASSERT_EQ(list3.length(), static_cast<int>(expected3.size())) << tol << " " << origin;
      ASSERT_EQ(list2.length(), static_cast<int>(expected2.size())) << tol << " " << origin;
      for (int i = 0; i < list3.length(); ++i) {
        // Exact comparison is right here: points are kept or dropped, never recomputed.
        ASSERT_EQ(list3[i].x, expected3[static_cast<std::size_t>(i)].x);
        ASSERT_EQ(list3[i].y, expected3[static_cast<std::size_t>(i)].y);
      }
      for (int i = 0; i < list2.length(); ++i)
        ASSERT_EQ(list2[i].x, expected2[static_cast<std::size_t>(i)].x);
      // Without any removal the comparison with the plain loop would show little.
      EXPECT_LT(list3.length(), 600) << "the case must remove something";
    }
  }
}

TEST(ZrGeFunList, ClosestPointPrefersTheLowestIndex) {
  // The points at -1 and 1 are both 1 away, and the lower index wins.
  EXPECT_EQ(GetClosestPoint(Points({{5, 0, 0}, {-1, 0, 0}, {1, 0, 0}}), AcGePoint3d(0, 0, 0)), 1);
  // A NaN distance must not hold the lead merely because it came first.
  EXPECT_EQ(GetClosestPoint(Points({{kNaN, 0, 0}, {3, 0, 0}}), AcGePoint3d(0, 0, 0)), 1);
  // An empty list gives -1, so the result has to be checked before it is used as an index.
  EXPECT_EQ(GetClosestPoint(AcArray<AcGePoint3d>(), AcGePoint3d(0, 0, 0)), -1);
  const AcArray<AcGePoint2d> plane{{0, 3}, {4, 0}, {0, -2}};
  EXPECT_EQ(GetClosestPoint(plane, AcGePoint2d(0, 0)), 2);
  EXPECT_EQ(GetClosestPoint(AcArray<AcGePoint2d>(), AcGePoint2d(0, 0)), -1);
}

TEST(ZrGeFunMatrix, MirrorMatricesReverseHandedness) {
  AcGeMatrix3d turn;
  turn.setToRotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(4, 5, 0));
  AcGeMatrix3d halfTurnAboutX;
  halfTurnAboutX.setToRotation(kPi, AcGeVector3d::kXAxis);
  AcGeMatrix3d scaled;
  scaled.setToScaling(2, AcGePoint3d(1, 1, 1));
  AcGeMatrix3d inverted;
  inverted.setToScaling(-1);
  // A new matrix is the identity, so one changed entry is enough to flip X.
  AcGeMatrix3d mirrorX;  // in the plane x = 0
  mirrorX.entry[0][0] = -1;
  AcGeMatrix3d skewMirror;  // images of X and Y not perpendicular
  skewMirror.entry[0][0] = -1;
  skewMirror.entry[0][1] = 1;
  skewMirror.entry[1][1] = 1;
  AcGeMatrix3d flat;
  flat.entry[2][2] = 0;
  struct Case {
    const char* name;
    AcGeMatrix3d m;
    bool mirror;
  };
  // The expected answers follow the sign of the determinant of the 3 x 3 part. A half turn flips
  // two axes and keeps it positive, scaling by -1 flips three and makes it negative, and a
  // singular matrix with determinant 0 is no mirror.
  const Case cases[] = {
      {"identity", AcGeMatrix3d::kIdentity, false},
      {"turn", turn, false},
      {"half turn about X", halfTurnAboutX, false},
      {"scaled", scaled, false},
      {"point reflection", inverted, true},
      {"mirror", mirrorX, true},
      {"skew mirror", skewMirror, true},
      {"mirror then moved", turn * mirrorX, true},
      {"singular", flat, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsMirrorMatrix(c.m), c.mirror) << c.name;
}

TEST(ZrGeFunRing, SignedAreaAndOrientation) {
  // The height 5 at one corner must not change the area, which is taken in XY.
  const AcArray<AcGePoint3d> ccw = Points({{0, 0, 0}, {1, 0, 5}, {1, 1, 0}, {0, 1, 0}});
  const AcArray<AcGePoint3d> cw = Points({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  const AcArray<AcGePoint3d> closedAgain = Points({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 0, 0}});
  const AcArray<AcGePoint3d> two = Points({{0, 0, 0}, {1, 1, 0}});
  for (const auto& placement : Placements()) {
    // Places a ring once and returns it in space and in the plane, so that both overloads get the
    // same coordinates.
    auto placed = [&placement](const AcArray<AcGePoint3d>& ring) {
      AcArray<AcGePoint3d> moved;
      AcArray<AcGePoint2d> plane;
      for (const AcGePoint3d& p : ring) {
        moved.append(placement(p));
        plane.append(AcGePoint2d(placement(p).x, placement(p).y));
      }
      return std::make_pair(moved, plane);
    };
    SCOPED_TRACE(placement.name);
    const auto [ccw3, ccw2] = placed(ccw);
    const auto [cw3, cw2] = placed(cw);
    EXPECT_NEAR(AreaOfPolygon(ccw3), 1, 1e-6);
    EXPECT_NEAR(AreaOfPolygon(ccw2), 1, 1e-6);
    EXPECT_NEAR(AreaOfPolygon(cw3), -1, 1e-6);
    // The ring is the triangle (0, 0), (2, 0), (2, 2), with area 2; the closing edge from the
    // repeated point to the first has no length.
    EXPECT_NEAR(AreaOfPolygon(placed(closedAgain).first), 2, 1e-6) << "a repeated first point adds nothing";
    EXPECT_TRUE(IsConterClock(ccw3) && IsConterClock(ccw2) && !IsClockWise(ccw3) && !IsClockWise(ccw2));
    EXPECT_TRUE(IsClockWise(cw3) && IsClockWise(cw2) && !IsConterClock(cw3));
    const auto [two3, two2] = placed(two);
    EXPECT_EQ(AreaOfPolygon(two3), 0);
    // Two points enclose nothing, and the area of 0 falls on the clockwise side.
    EXPECT_TRUE(IsClockWise(two3) && IsClockWise(two2));
  }
}

TEST(ZrGeFunRing, OrientationSeenAlongANormal) {
  const AcArray<AcGePoint3d> level = Points({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}});
  // Counter-clockwise in (y, z), which is counter-clockwise seen from +X.
  const AcArray<AcGePoint3d> upright = Points({{3, 0, 0}, {3, 1, 0}, {3, 1, 1}, {3, 0, 1}});
  struct Case {
    const char* name;
    AcGeVector3d normal;
    const AcArray<AcGePoint3d>* ring;
    bool ccw;
  };
  // The normal points towards the viewer, so the level ring turns the other way when seen from
  // below. The upright ring has x = 3 throughout and no area in XY; its sense can only be found
  // across the normal.
  const Case cases[] = {
      {"from above", {0, 0, 1}, &level, true},
      {"from below", {0, 0, -1}, &level, false},
      {"from below, not quite", {1e-5, 0, -1}, &level, false},
      {"tilted", {0.3, 0.2, 1}, &level, true},
      {"from +X", {1, 0, 0}, &upright, true},
      {"from -X", {-1, 0, 0}, &upright, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsConterClock_Plane(c.normal, *c.ring), c.ccw) << c.name;
  // With fewer than three points the answer is false.
  EXPECT_FALSE(IsConterClock_Plane({0, 0, 1}, Points({{0, 0, 0}, {1, 0, 0}})));
}

TEST(ZrGeFunRing, WindingTestAcceptsEitherSenseAndIgnoresHeight) {
  const AcArray<AcGePoint3d> ccw = Points({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  const AcArray<AcGePoint3d> cw = Points({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
  struct Case {
    const char* name;
    AcGePoint3d pt;
    int in;
  };
  // Corners count as outside and height is ignored, so (5, 5, 1) is in. A NaN coordinate gives 0.
  const Case cases[] = {
      {"centre", {5, 5, 0}, 1}, {"raised centre", {5, 5, 1}, 1}, {"near a corner", {0.5, 9.5, 0}, 1},
      {"corner", {0, 0, 0}, 0}, {"outside", {15, 5, 0}, 0},      {"far outside", {-1e6, 3, 0}, 0},
      {"NaN", {kNaN, 5, 0}, 0},
  };
  for (const auto& placement : Placements()) {
    for (const auto* ring : {&ccw, &cw}) {
      AcArray<AcGePoint3d> placed;
      for (const AcGePoint3d& p : *ring) placed.append(placement(p));
      for (const Case& c : cases) {
        EXPECT_EQ(IsPtIn(placement(c.pt), placed, 0.001), c.in)
            << c.name << ", " << placement.name << (ring == &cw ? ", clockwise" : "");
      }
    }
  }
  EXPECT_EQ(IsPtIn({0.5, 0.5, 0}, Points({{0, 0, 0}, {1, 0, 0}}), 0.001), 0);
  // The tolerance widens the zone around a corner that counts as outside: (0.5, 0.5) is inside the
  // square but within 1.0 of (0, 0) in both x and y.
  EXPECT_EQ(IsPtIn({0.5, 0.5, 0}, ccw, 1.0), 0) << "within 1.0 of the corner on both axes";
}

TEST(ZrGeFunBox, PointAndBoxTests) {
  const CZrGeExtents box({0, 0, 0}, {10, 5, 2});
  EXPECT_EQ(IsPtInGeExtends(box, {5, 2, 1}, 0), 1);
  // The tolerance grows the box on all sides, to x = 11 here; 10.5 is in, and 11 itself is not.
  EXPECT_EQ(IsPtInGeExtends(box, {10.5, 2, 1}, 1), 1);
  EXPECT_EQ(IsPtInGeExtends(box, {11, 2, 1}, 1), 0) << "strict";
  EXPECT_EQ(IsPtInGeExtends(box, {5, 2, -0.5}, 0.1), 0) << "z counts";

  // The first box is the one to be contained: it reaches 0.5 past the second at both ends in x,
  // less than the tolerance of 1.
  EXPECT_EQ(IsGeExtendsIn(CZrGeExtents({-0.5, 0, 0}, {10.5, 5, 2}), box, 1), 1) << "sticks out within tol";
  EXPECT_EQ(IsGeExtendsIn(CZrGeExtents({-1.5, 0, 0}, {3, 3, 1}), box, 1), 0);
  EXPECT_EQ(IsGeExtendsIn(CZrGeExtents({1, 1, 1}, {2, 2, 3}), box, 0.1), 0) << "z too";

  const CZrGeExtents right({10, 0, 0}, {20, 5, 2});
  // The boxes share only the face x = 10. The third argument decides whether that counts: 1 takes
  // it as an intersection, 0 does not.
  EXPECT_EQ(IsGeExtendsInsect(box, right, 1, 0.001), 1) << "touching counts when closed";
  EXPECT_EQ(IsGeExtendsInsect(box, right, 0, 0.001), 0);
  EXPECT_EQ(IsGeExtendsInsect(box, CZrGeExtents({2, 1, 5}, {3, 2, 6}), 1, 0.001), 0) << "apart in z";
}

TEST(ZrGeFunBox, LargestAxisTiesGoToTheEarlierAxis) {
  struct Case {
    AcGePoint3d max;
    AcGeVector3d axis;
  };
  // Extents (1, 5, 5) give Y and (5, 1, 5) give X, the earlier of the tied axes. The corner at x =
  // -7 shows that the length counts without its sign: 7 is more than 3.
  const Case cases[] = {
      {{1, 5, 2}, AcGeVector3d::kYAxis},  {{1, 1, 1}, AcGeVector3d::kXAxis},
      {{1, 5, 5}, AcGeVector3d::kYAxis},  {{5, 1, 5}, AcGeVector3d::kXAxis},
      {{5, 5, 1}, AcGeVector3d::kXAxis},  {{1, 2, 3}, AcGeVector3d::kZAxis},
      {{-7, 2, 3}, AcGeVector3d::kXAxis},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(GetMaxAxis(CZrGeExtents({0, 0, 0}, c.max)).isEqualTo(c.axis))
        << c.max.x << c.max.y << c.max.z;
  }
}

TEST(ZrGeFunList, CollinearWithinTolOfTheInfiniteLine) {
  struct Case {
    const char* name;
    AcGePoint3d p1, p2, p3;
    double tol;
    int result;
  };
  // The line has no ends: (-20, 0.05) lies outside the segment but only 0.05 from its line. Two
  // equal points fix no direction, and any third point is then accepted. With p3 equal to p2 the
  // distance is 0, which has to pass even with a tolerance of 0.
  const Case cases[] = {
      {"within", {0, 0, 0}, {10, 0, 0}, {5, 0.5, 0}, 1, 1},
      {"beyond tol", {0, 0, 0}, {10, 0, 0}, {5, 0.5, 0}, 0.1, 0},
      {"beyond the ends", {0, 0, 0}, {10, 0, 0}, {-20, 0.05, 0}, 0.1, 1},
      {"off in z", {0, 0, 0}, {10, 0, 0}, {5, 0, 0.5}, 0.1, 0},
      {"first two coincide", {3, 3, 0}, {3, 3, 0}, {50, -7, 0}, 0.1, 1},
      {"last two coincide", {0, 0, 0}, {50, -7, 0}, {50, -7, 0}, 0, 1},
  };
  for (const auto& placement : Placements()) {
    for (const Case& c : cases) {
      EXPECT_EQ(IsSameLine(placement(c.p1), placement(c.p2), placement(c.p3), c.tol), c.result)
          << c.name << ", " << placement.name;
    }
  }
}

TEST(ZrGeFunMatrix, MirrorInTheVerticalPlaneAlongADirection) {
  struct Case {
    AcGePoint3d pt;
    AcGeVector3d dir;
    AcGePoint3d from, to;
  };
  // The first plane is x = 5, which sends x to 10 - x, so 7 becomes 3. The second is x = y and
  // swaps the two coordinates. The third is y = 2, which sends 5 to -1. Height is kept in each.
  const Case cases[] = {
      {{5, 0, 0}, {0, 1, 0}, {7, 3, 2}, {3, 3, 2}},
      {{0, 0, 0}, {3, 3, 0}, {1, 0, 4}, {0, 1, 4}},
      {{0, 2, 9}, {1, 0, 5}, {4, 5, 6}, {4, -1, 6}},  // only the XY part of dir counts
  };
  for (const Case& c : cases) {
    AcGeMatrix3d m;
    ASSERT_EQ(GetMirrorMatrix(c.pt, c.dir, m), 1);
    EXPECT_TRUE((m * c.from).isEqualTo(c.to)) << c.from.x << "," << c.from.y << "," << c.from.z;
    EXPECT_TRUE(IsMirrorMatrix(m));
  }
  AcGeMatrix3d untouched;
  // Starting from a translation rather than the identity shows that a failing call does not reset
  // the matrix.
  untouched.setToTranslation({1, 2, 3});
  const AcGeMatrix3d before = untouched;
  // A vertical direction has no length in XY, so it fixes no vertical plane and fails like the
  // zero vector.
  EXPECT_EQ(GetMirrorMatrix({0, 0, 0}, {0, 0, 1}, untouched), 0) << "vertical direction";
  EXPECT_EQ(GetMirrorMatrix({0, 0, 0}, {0, 0, 0}, untouched), 0);
  EXPECT_TRUE(untouched.isEqualTo(before));
}
