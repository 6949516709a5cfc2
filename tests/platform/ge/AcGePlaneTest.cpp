/*
 * Checks planes against linear entities, other planes and points, and how a plane gets its normal.
 * The parameterised tests shift points but not normals or directions, and run at the origin and at
 * kFar. The plain tests cover construction, relations and mirroring on fixed coordinates. A plane
 * whose normal cannot be found keeps a zero normal, and the operations tried on it must then do
 * nothing: no hit, distance 0, points unchanged.
 */
#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGeRay3d.h>

#include "GeCurveTestSupport.h"

#include <memory>
#include <optional>
#include <vector>

using namespace curvetest;

namespace {

class Plane : public Placed {
 protected:
  // For points only. Normals and directions are handed over as they are, since a shift would
  // change where they point.
  AcGePoint3d moved(const AcGePoint3d& p) const { return at(p.x, p.y, p.z); }
};

TEST_P(Plane, ALinearEntityMeetsItOnThePlane) {
  struct Case {
    const char* name;
    AcGeVector3d normal;
    AcGePoint3d p, q;  // a segment from p to q, or a ray or line from p along q
    int kind;          // 0 segment, 1 ray, 2 line
    double equalPoint, equalVector;
    std::optional<AcGePoint3d> expected;
  };
  const AcGeVector3d up(0, 0, 1);
  const AcGeVector3d slope(1, 0, 1);
  // The reach counts at the ends of an entity: a segment stopping at 0.5 meets under 1.0 but not
  // under 0.4. The slow riser would cross at x = -10, outside the segment, so its start is dropped
  // onto the plane instead. The small-angle row has a slope of 0.0002, below its equalVector of
  // 0.001, yet the ends lie on both sides and the crossing counts. The line goes back seven steps
  // from (2,3,7) to (-5,-4,0), which a ray could not do.
  const std::vector<Case> cases = {
      {"crossing", up, {1, 2, -3}, {1, 2, 5}, 0, 1e-10, 1e-10, AcGePoint3d(1, 2, 0)},
      {"lying in the plane", up, {0, 0, 0}, {5, 0, 0}, 0, 1.0, 1e-10, std::nullopt},
      {"parallel above it", up, {0, 0, 1}, {5, 0, 1}, 0, 1.0, 1e-10, std::nullopt},
      {"stopping 0.5 short meets under 1.0", up, {1, 2, 0.5}, {1, 2, 5}, 0, 1.0, 1e-10, AcGePoint3d(1, 2, 0)},
      {"stopping 0.5 short misses under 0.4", up, {1, 2, 0.5}, {1, 2, 5}, 0, 0.4, 1e-10, std::nullopt},
      {"rising slowly: the end within reach, projected",
       up,
       {0, 0, 0.5},
       {10, 0, 1},
       0,
       1.0,
       1e-10,
       AcGePoint3d(0, 0, 0)},
      {"a true crossing at a small angle under a loose equalVector",
       up,
       {0, 0, -0.01},
       {100, 0, 0.01},
       0,
       0.1,
       0.001,
       AcGePoint3d(50, 0, 0)},
      {"a ray towards it", up, {0, 0, 5}, {0, 0, -1}, 1, 1e-10, 1e-10, AcGePoint3d(0, 0, 0)},
      {"a ray away from it", up, {0, 0, 5}, {0, 0, 1}, 1, 1e-10, 1e-10, std::nullopt},
      {"a line", up, {2, 3, 7}, {1, 1, 1}, 2, 1e-10, 1e-10, AcGePoint3d(-5, -4, 0)},
      {"a sloping plane", slope, {-5, 1, 0}, {5, 1, 0}, 0, 1e-10, 1e-10, AcGePoint3d(0, 1, 0)},
      {"a plane without normal meets nothing",
       AcGeVector3d(0, 0, 0),
       {1, 2, -3},
       {1, 2, 5},
       0,
       1.0,
       1e-10,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcGePlane plane(moved({0, 0, 0}), c.normal);
    std::unique_ptr<AcGeLinearEnt3d> line;
    if (c.kind == 0) line = std::make_unique<AcGeLineSeg3d>(moved(c.p), moved(c.q));
    // q serves as a free vector here, so it is not moved; for a segment it is a point and is.
    const AcGeVector3d along = c.q.asVector();
    if (c.kind == 1) line = std::make_unique<AcGeRay3d>(moved(c.p), along);
    if (c.kind == 2) line = std::make_unique<AcGeLine3d>(moved(c.p), along);
    const AcGeTol tol = tolerance(c.equalPoint, c.equalVector);
    AcGePoint3d fromLine, fromPlane;
    const bool met = line->intersectWith(plane, fromLine, tol);
    ASSERT_EQ(met, c.expected.has_value());
    // The same question asked from the plane's side must give the same answer and, by the zero
    // tolerance below, the very same point.
    ASSERT_EQ(plane.intersectWith(*line, fromPlane, tol), met);
    // Without a hit there is no point to compare, and expected is empty and must not be read.
    if (!met) continue;
    EXPECT_POINT3_NEAR(fromLine, moved(*c.expected), near());
    EXPECT_POINT3_NEAR(fromPlane, fromLine, 0.0);
    EXPECT_TRUE(plane.isOn(fromLine));
  }
}

TEST_P(Plane, TwoPlanesThatAreNotParallelAlwaysMeet) {
  // The cross product of the two unit normals is only about 1e-6 long, so the default tolerance
  // must still treat the planes as crossing.
  const double tilt = 1e-6;
  const AcGePlane level(moved({0, 0, 0}), AcGeVector3d(0, 0, 1));
  const AcGePlane tilted(moved({10, 0, 0}), AcGeVector3d(-std::sin(tilt), 0, std::cos(tilt)));
  AcGeLine3d line;
  ASSERT_TRUE(level.intersectWith(tilted, line));
  // Both planes hold (10,0,0), so the line runs through it along y.
  EXPECT_POINT3_NEAR(line.pointOnLine(), moved({10, 0, 0}), near());
  EXPECT_TRUE(line.direction().isParallelTo(AcGeVector3d(0, 1, 0)));

  const AcGePlane upright(moved({3, 7, 1}), AcGeVector3d(1, 0, 0));
  const AcGePlane raised(moved({0, 0, 2}), AcGeVector3d(0, 0, 1));
  ASSERT_TRUE(raised.intersectWith(upright, line));
  // The base point takes its y from raised, which is 0, and not from upright, which has 7.
  EXPECT_POINT3_NEAR(line.pointOnLine(), moved({3, 0, 2}), near());
  // The direction follows the operand order: z cross x is y, and the other order would give -y.
  EXPECT_POINT3_NEAR(line.direction(), AcGeVector3d(0, 1, 0), 1e-15);

  // A recognisable line, to show that a failed call leaves its output alone.
  AcGeLine3d untouched(AcGePoint3d(9, 9, 9), AcGeVector3d(1, 0, 0));
  // Opposite normals count as parallel, whatever their length.
  const AcGePlane opposite(moved({0, 0, 5}), AcGeVector3d(0, 0, -3));
  EXPECT_FALSE(level.intersectWith(opposite, untouched));
  // The tilt of 1e-6 is below the equalVector of 1e-5, so the pair that met above no longer does.
  EXPECT_FALSE(level.intersectWith(tilted, untouched, tolerance(1e-10, 1e-5))) << "parallel under 1e-5";
  EXPECT_EQ(untouched.pointOnLine().x, 9.0);
}

TEST_P(Plane, DistancesAndProjections) {
  // The normal is given with length 2 on purpose: used as it is, it would make the first distance
  // 4 instead of 2.
  const AcGePlane plane(moved({0, 0, 1}), AcGeVector3d(0, 0, 2));
  const AcGePoint3d p = moved({1, 2, 3});
  EXPECT_DOUBLE_EQ(plane.signedDistanceTo(p), 2.0);
  EXPECT_DOUBLE_EQ(plane.signedDistanceTo(moved({1, 2, -1})), -2.0);
  EXPECT_DOUBLE_EQ(plane.distanceTo(moved({1, 2, -1})), 2.0);
  EXPECT_POINT3_NEAR(plane.closestPointTo(p), moved({1, 2, 1}), near());
  EXPECT_POINT3_NEAR(p.orthoProject(plane), moved({1, 2, 1}), near());
  // The point is 2 above the plane, so it goes back two steps along (1,0,1): 1 - 2 = -1 and 3 - 2
  // = 1.
  EXPECT_POINT3_NEAR(p.project(plane, AcGeVector3d(1, 0, 1)), moved({-1, 2, 1}), near());
  EXPECT_POINT3_NEAR(p.project(plane, AcGeVector3d(1, 0, 0)), p, 0.0) << "along the plane: the point itself";
  EXPECT_TRUE(plane.isOn(moved({7, -3, 1})));
  EXPECT_FALSE(plane.isOn(moved({7, -3, 1.001})));
}

INSTANTIATE_TEST_SUITE_P(Placement, Plane, testing::Values(AcGeVector2d(0, 0), kFar), placementName);

TEST(Plane, ConstructionFromPointsAndAxes) {
  // The normal is the cross product of the edges from the first point, made unit: (2,0,0) x
  // (0,3,0) = (0,0,6) gives (0,0,1). Swapping the last two points turns it round.
  const AcGePlane byPoints(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(0, 3, 0));
  EXPECT_POINT3_NEAR(byPoints.normal(), AcGeVector3d(0, 0, 1), 0.0);
  EXPECT_POINT3_NEAR(byPoints.pointOnPlane(), AcGePoint3d(0, 0, 0), 0.0);
  const AcGePlane clockWise(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3, 0), AcGePoint3d(2, 0, 0));
  EXPECT_POINT3_NEAR(clockWise.normal(), AcGeVector3d(0, 0, -1), 0.0);
  const AcGePlane byAxes(AcGePoint3d(1, 1, 1), AcGeVector3d(0, 2, 0), AcGeVector3d(0, 0, 5));
  EXPECT_POINT3_NEAR(byAxes.normal(), AcGeVector3d(1, 0, 0), 0.0);
  // The order of the letters counts: z cross x is +y, while x cross z would be -y.
  EXPECT_POINT3_NEAR(AcGePlane::kZXPlane.normal(), AcGeVector3d(0, 1, 0), 0.0);
  EXPECT_POINT3_NEAR(AcGePlane::kXYPlane.normal(), AcGeVector3d(0, 0, 1), 0.0);
  EXPECT_TRUE(AcGePlane::kXYPlane.isKindOf(AcGe::kSurface));
}

TEST(Plane, APlaneFromCollinearPointsHasNoNormal) {
  // The first points are exactly in line. The second set is rounded to steps of about 6e-8 and
  // need not be, so a test for a cross product of exactly zero would not do. The third repeats a
  // point, which leaves one edge without length.
  for (const AcGePlane& plane :
       {AcGePlane(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2)),
        AcGePlane(AcGePoint3d(5e8, 3e8, 0), AcGePoint3d(5e8 + 0.1, 3e8 + 0.3, 0.7),
                  AcGePoint3d(5e8 + 0.2, 3e8 + 0.6, 1.4)),
        AcGePlane(AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6))}) {
    EXPECT_TRUE(plane.normal().isZeroLength());
    const AcGePoint3d p(7, 8, 9);
    EXPECT_POINT3_NEAR(p.orthoProject(plane), p, 0.0);
    EXPECT_POINT3_NEAR(p.project(plane, AcGeVector3d(0, 0, 1)), p, 0.0);
    EXPECT_EQ(plane.distanceTo(p), 0.0);
    AcGePoint3d hit;
    // The segment runs through the origin across the XY plane, so a default normal slipped in for
    // the missing one could produce a hit.
    EXPECT_FALSE(plane.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, 0, -5), AcGePoint3d(0, 0, 5)), hit));
    AcGeLine3d line;
    EXPECT_FALSE(plane.intersectWith(AcGePlane::kXYPlane, line));
    AcGeMatrix3d mirror;
    mirror.setToMirroring(plane);
    EXPECT_TRUE(mirror.isEqualTo(AcGeMatrix3d::kIdentity));
  }
}

TEST(Plane, RelationsAndMirroring) {
  const AcGePlane plane(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 0, 1));
  const AcGeTol tol = tolerance(0.1, 1e-4);
  // The normals point opposite ways and differ by 1e-5, under the equalVector of 1e-4.
  EXPECT_TRUE(plane.isParallelTo(AcGePlane(AcGePoint3d(1, 1, 1), AcGeVector3d(0, 1e-5, -1)), tol));
  // Coplanar also needs the gap within equalPoint: 0.05 passes under 0.1, 0.5 does not.
  EXPECT_TRUE(plane.isCoplanarTo(AcGePlane(AcGePoint3d(9, 9, 5.05), AcGeVector3d(0, 0, -1)), tol));
  EXPECT_FALSE(plane.isCoplanarTo(AcGePlane(AcGePoint3d(9, 9, 5.5), AcGeVector3d(0, 0, -1)), tol));
  // The slope is what counts, not the rise: 0.0005 over 10 is 5e-5 and passes, 0.01 over 10 is
  // 1e-3 and fails.
  EXPECT_TRUE(plane.isParallelTo(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0.0005)), tol));
  EXPECT_FALSE(plane.isParallelTo(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0.01)), tol));
  AcGeMatrix3d mirror;
  mirror.setToMirroring(plane);
  // Height 3 is 2 below the plane at 5 and lands 2 above it, at 7.
  EXPECT_POINT3_NEAR(mirror * AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 7), 1e-15);
}

}  // namespace
