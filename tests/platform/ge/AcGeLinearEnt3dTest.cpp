/*
 * Checks how segments, rays and lines in space meet each other, measure to points and relate to
 * one another. The parameterised tests write their points in local coordinates and pass them
 * through at() or moved(), so the same expectations run at the origin and again at kFar.
 * Intersections come from a table whose rows make() turns into entities, and both operand orders
 * are tried. The plain test at the end runs once, on fixed coordinates near the origin.
 */
#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGeRay3d.h>

#include "GeCurveTestSupport.h"

#include <memory>
#include <optional>
#include <vector>

using namespace curvetest;

namespace {

struct Linear {
  enum Kind { kSeg, kRay, kLine } kind;
  // For a ray or a line q is a second point, not a vector: {0,0,1}, {1,0,1} runs along x at height
  // 1. Both points are shifted alike, so their difference gives the same direction at either
  // placement.
  AcGePoint3d p, q;  // unshifted; for a ray and a line q gives the direction
};

class LinearEnt3d : public Placed {
 protected:
  AcGePoint3d moved(const AcGePoint3d& p) const { return at(p.x, p.y, p.z); }
  std::unique_ptr<AcGeLinearEnt3d> make(const Linear& l) const {
    switch (l.kind) {
      case Linear::kSeg:
        return std::make_unique<AcGeLineSeg3d>(moved(l.p), moved(l.q));
      case Linear::kRay:
        return std::make_unique<AcGeRay3d>(moved(l.p), moved(l.q));
      default:
        return std::make_unique<AcGeLine3d>(moved(l.p), moved(l.q));
    }
  }
};

TEST_P(LinearEnt3d, IntersectWithInThePlaneThatHoldsBoth) {
  struct Case {
    const char* name;
    Linear a, b;
    double equalPoint, equalVector;
    std::optional<AcGePoint3d> expected;
  };
  // The expected point depends on how the two come near. Skew segments 0.05 apart give the
  // midpoint, at 0.025, but a ray gives way to the segment, at 0.05. The T gives (5,0,0), not a
  // point halfway across its 0.5 gap. In the nearly parallel pair the carrier lines cross near x =
  // -43, far off the first segment, so the end within reach is the answer. The parallel pair is
  // only 1.41 apart, under the 2.0 allowed, and still does not meet.
  const std::vector<Case> cases = {
      {"cross",
       {Linear::kSeg, {0, 0, 0}, {10, 0, 0}},
       {Linear::kSeg, {5, -5, 0}, {5, 5, 0}},
       1e-10,
       1e-10,
       AcGePoint3d(5, 0, 0)},
      {"cross in a sloping plane",
       {Linear::kSeg, {0, 0, 0}, {10, 0, 10}},
       {Linear::kSeg, {5, -5, 5}, {5, 5, 5}},
       1e-10,
       1e-10,
       AcGePoint3d(5, 0, 5)},
      {"skew within reach: halfway between two segments",
       {Linear::kSeg, {0, 0, 0}, {10, 0, 0}},
       {Linear::kSeg, {5, -5, 0.05}, {5, 5, 0.05}},
       0.1,
       1e-10,
       AcGePoint3d(5, 0, 0.025)},
      {"skew beyond reach",
       {Linear::kSeg, {0, 0, 0}, {10, 0, 0}},
       {Linear::kSeg, {5, -5, 0.5}, {5, 5, 0.5}},
       0.1,
       1e-10,
       std::nullopt},
      {"a ray against a segment: the point lies on the segment",
       {Linear::kRay, {0, 0, 0}, {1, 0, 0}},
       {Linear::kSeg, {5, -1, 0.05}, {5, 1, 0.05}},
       0.1,
       1e-10,
       AcGePoint3d(5, 0, 0.05)},
      {"a ray against an edge at a small angle under a loose equalVector",
       {Linear::kRay, {0, 0, 0}, {1, 0, 0}},
       {Linear::kSeg, {0, -0.01, 0}, {100, 0.01, 0}},
       0.1,
       0.001,
       AcGePoint3d(50, 0, 0)},
      {"a line against a segment",
       {Linear::kLine, {0, 0, 1}, {1, 0, 1}},
       {Linear::kSeg, {3, 0, -1}, {3, 0, 3}},
       1e-10,
       1e-10,
       AcGePoint3d(3, 0, 1)},
      {"T stopping 0.5 short meets under 1.0",
       {Linear::kSeg, {0, 0, 0}, {10, 0, 0}},
       {Linear::kSeg, {5, 0.5, 0}, {5, 5, 0}},
       1.0,
       1e-10,
       AcGePoint3d(5, 0, 0)},
      {"nearly parallel: the end within reach",
       {Linear::kSeg, {0, 0, 0}, {10, 0, 0}},
       {Linear::kSeg, {9.5, 0.05, 0}, {20, 0.06, 0}},
       1.0,
       1e-10,
       AcGePoint3d(9.5, 0.05, 0)},
      {"parallel",
       {Linear::kSeg, {0, 0, 0}, {10, 0, 0}},
       {Linear::kSeg, {0, 1, 1}, {10, 1, 1}},
       2.0,
       1e-10,
       std::nullopt},
      {"collinear",
       {Linear::kSeg, {0, 0, 0}, {10, 0, 0}},
       {Linear::kSeg, {5, 0, 0}, {15, 0, 0}},
       1.0,
       1e-10,
       std::nullopt},
      {"zero length",
       {Linear::kSeg, {5, 0, 0}, {5, 0, 0}},
       {Linear::kSeg, {0, 0, 0}, {10, 0, 0}},
       1.0,
       1e-10,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto a = make(c.a);
    const auto b = make(c.b);
    const AcGeTol tol = tolerance(c.equalPoint, c.equalVector);
    // Swapping the operands must change neither the answer nor the point, so the preference for
    // the segment cannot depend on which side it stands.
    for (const bool swapped : {false, true}) {
      AcGePoint3d point(-1, -1, -1);
      const bool met = swapped ? b->intersectWith(*a, point, tol) : a->intersectWith(*b, point, tol);
      // A mismatch here ends the whole test, so the rows after it do not run.
      ASSERT_EQ(met, c.expected.has_value()) << (swapped ? "swapped" : "as given");
      if (met) {
        EXPECT_POINT3_NEAR(point, moved(*c.expected), near());
      }
    }
  }
}

TEST_P(LinearEnt3d, MeasuresToTheBoundedEntity) {
  const AcGeLineSeg3d seg(at(0, 0, 0), at(10, 0, 0));
  // The foot is (4,0,0), which leaves sqrt(9 + 16) = 5.
  EXPECT_NEAR(seg.distanceTo(at(4, 3, 4)), 5.0, 1e-9);
  // The foot at x = 13 lies past the end and is clamped; the zero tolerance asks for the end point
  // itself.
  EXPECT_POINT3_NEAR(seg.closestPointTo(at(13, 0, 4)), seg.endPoint(), 0.0);
  EXPECT_NEAR(seg.paramOf(at(2.5, 7, 7)), 0.25, 1e-12);
  EXPECT_TRUE(seg.isOn(seg.evalPoint(1.0 / 3.0)));
  EXPECT_FALSE(seg.isOn(at(10.001, 0, 0)));
  const AcGeRay3d ray(at(0, 0, 0), AcGeVector3d(0, 0, 2));
  // The point lies behind the start, so the ray measures to its start, sqrt(9 + 16) = 5, while the
  // endless line below measures 3.
  EXPECT_NEAR(ray.distanceTo(at(0, 3, -4)), 5.0, 1e-9);
  // The parameter is a length along the unit direction; with the vector (0,0,2) taken as given it
  // would be 1.5.
  EXPECT_NEAR(ray.paramOf(at(0, 0, 3)), 3.0, 1e-12);
  const AcGeLine3d line(at(0, 0, 0), AcGeVector3d(0, 0, 2));
  EXPECT_NEAR(line.distanceTo(at(0, 3, -4)), 3.0, 1e-9);
  // A zero-length segment has no direction to project on and measures as a single point.
  const AcGeLineSeg3d point(at(1, 1, 1), at(1, 1, 1));
  EXPECT_NEAR(point.distanceTo(at(1, 4, 5)), 5.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Placement, LinearEnt3d, testing::Values(AcGeVector2d(0, 0), kFar), placementName);

TEST(LinearEnt3d, RelationsAndTransforms) {
  const AcGeLineSeg3d base(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
  const AcGeLine3d offset(AcGePoint3d(0, 0.5, 0), AcGeVector3d(-1, 0, 0));
  // The directions are opposite: parallel ignores the sense.
  EXPECT_TRUE(base.isParallelTo(offset));
  // The lines are 0.5 apart, so equalPoint decides: 1.0 takes them as one line, 0.1 does not.
  EXPECT_TRUE(base.isColinearTo(offset, tolerance(1.0)));
  EXPECT_FALSE(base.isColinearTo(offset, tolerance(0.1)));
  EXPECT_TRUE(base.isPerpendicularTo(AcGeLine3d::kZAxis));
  // Without a direction a segment is parallel to nothing, rather than to everything.
  EXPECT_FALSE(AcGeLineSeg3d(AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1)).isParallelTo(base));

  // The segment from a point and a vector, and the turn of a ray about an axis.
  const AcGeLineSeg3d byVector(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 4));
  EXPECT_POINT3_NEAR(byVector.endPoint(), AcGePoint3d(1, 2, 7), 0.0);
  EXPECT_POINT3_NEAR(byVector.midPoint(), AcGePoint3d(1, 2, 5), 0.0);
  AcGeRay3d ray(AcGePoint3d(1, 0, 0), AcGeVector3d(1, 0, 0));
  AcGeMatrix3d turn;
  // The axis passes through the ray's start, so the start must stay and only the direction turns,
  // from x to y.
  turn.setToRotation(std::numbers::pi / 2, AcGeVector3d(0, 0, 1), AcGePoint3d(1, 0, 0));
  ray.transformBy(turn);
  EXPECT_POINT3_NEAR(ray.pointOnLine(), AcGePoint3d(1, 0, 0), 1e-15);
  EXPECT_POINT3_NEAR(ray.direction(), AcGeVector3d(0, 1, 0), 1e-15);

  // Mirroring in a line is the half turn about it.
  AcGeMatrix3d halfTurn;
  halfTurn.setToMirroring(AcGeLine3d::kYAxis);
  EXPECT_POINT3_NEAR(halfTurn * AcGePoint3d(1, 2, 3), AcGePoint3d(-1, 2, -3), 1e-15);
}

}  // namespace
