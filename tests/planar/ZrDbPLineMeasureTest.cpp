/*
 * Checks a polyline's length, area and bounding box against figures worked out by hand. Length and
 * area are asked again under each rigid placement, where they must not change. The box does change
 * with placement, so there it is compared with points sampled along the polyline, while its
 * corners are checked only for shapes lying at z = 0.
 */
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>

#include <cmath>
#include <numbers>

using quoin::test::ExpectNear;
using quoin::test::IsFar;
using quoin::test::MakePolyline;
using quoin::test::Placed;
using quoin::test::Placement;
using quoin::test::PolylinePlacements;
using quoin::test::TolFor;
using quoin::test::VertexList;

namespace {

constexpr double kPi = std::numbers::pi;

const VertexList kElbow = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}};

/// The counter-clockwise square of side 10 with bulge `b` on its first side.
VertexList Square(double b) {
  // With b = 1 the first side is a half circle of radius 5 through (5, -5), outside the square; b
  // = -1 passes (5, 5) and cuts into it.
  return {{{0, 0, 0}, b}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}};
}

/// The same outline listed clockwise: the order reversed and every bulge negated.
VertexList ClockwiseSquare(double b) {
  return {{{0, 10, 0}}, {{10, 10, 0}}, {{10, 0, 0}, -b}, {{0, 0, 0}}};
}

}  // namespace

TEST(ZrDbPLineMeasure, LengthAndAreaInEveryPlacement) {
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    double length;
    double area;
  };
  const double halfDisc = 12.5 * kPi;
  // Area is unsigned, so both listing orders share one value, and the open elbow reports 0 where
  // the closed one encloses 10 * 10 / 2 = 50. Drawn as an arc, a bulge of 1e-7 would add about
  // 3.3e-6 of area, which the 1e-9 tolerance would catch.
  const Case cases[] = {
      {"open elbow", kElbow, 0, 20.0, 0.0},
      {"closed elbow", kElbow, 1, 20.0 + std::sqrt(200.0), 50.0},
      {"a repeated vertex adds nothing", {{{0, 0, 0}}, {{5, 0, 0}}, {{5, 0, 0}}, {{10, 0, 0}}}, 0, 10.0, 0.0},
      {"half circle outside", Square(1.0), 1, 30.0 + 5.0 * kPi, 100.0 + halfDisc},
      {"half circle inside", Square(-1.0), 1, 30.0 + 5.0 * kPi, 100.0 - halfDisc},
      {"half circle outside, clockwise", ClockwiseSquare(1.0), 1, 30.0 + 5.0 * kPi, 100.0 + halfDisc},
      {"half circle inside, clockwise", ClockwiseSquare(-1.0), 1, 30.0 + 5.0 * kPi, 100.0 - halfDisc},
      {"a bulge within 1e-6 is straight", Square(1e-7), 1, 40.0, 100.0},
      {"two half circles make a disc", {{{0, 0, 0}, 1.0}, {{10, 0, 0}, 1.0}}, 1, 10.0 * kPi, 25.0 * kPi},
      {"thin", {{{0, 0, 0}}, {{100, 0, 0}}, {{100, 2, 0}}, {{0, 2, 0}}}, 1, 204.0, 200.0},
      {"a single closed vertex", {{{7, 7, 0}, 1.0}}, 1, 0.0, 0.0},
      {"no vertex", {}, 1, 0.0, 0.0},
  };
  for (const Placement& placement : PolylinePlacements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      const ZrDbPLine polyline = Placed(c.shape, c.closed, placement);
      // The far tolerance grows with the expected area, to 2e-4 for the thin rectangle's 200, and
      // does not drop below 1e-6.
      const double tol = IsFar(placement) ? 1e-6 * std::max(1.0, c.area) : 1e-9;
      EXPECT_NEAR(polyline.getLenth(), c.length, tol);
      // No expected area is negative, so returning ok without writing the result fails the
      // comparison.
      double area = -1.0;
      ASSERT_EQ(polyline.getArea(area), Acad::kStatusOk);
      EXPECT_NEAR(area, c.area, tol);
    }
  }
}

TEST(ZrDbPLineMeasure, BoxOnTheXYPlaneHoldsArcsAndHasNoHeight) {
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    AcGePoint3d min;
    AcGePoint3d max;
  };
  // A bulge belongs to the segment that starts at its vertex. The last vertex of an open polyline
  // starts none, so its bulge must not widen the box.
  const Case cases[] = {
      {"elbow", kElbow, 0, {0, 0, 0}, {10, 10, 0}},
      {"half circle below", {{{0, 0, 0}, 1.0}, {{10, 0, 0}}}, 0, {0, -5, 0}, {10, 0, 0}},
      {"the closing arc counts when closed", Square(0.0), 1, {0, 0, 0}, {10, 10, 0}},
      {"an open polyline's last bulge does not", {{{0, 0, 0}}, {{10, 0, 0}, 1.0}}, 0, {0, 0, 0}, {10, 0, 0}},
      {"one vertex gives the origin", {{{7, 7, 0}}}, 0, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CZrGeExtents box;
    ASSERT_EQ(MakePolyline(c.shape, c.closed).getGeomExtents(box), Acad::kStatusOk);
    ExpectNear(box.minPoint(), c.min, 1e-12);
    ExpectNear(box.maxPoint(), c.max, 1e-12);
  }
}

// Off the XY plane the box comes back from the plane copy: with the polyline's normal -Z the copy
// is turned over, and the box must not come back inverted or cut down to a line.
TEST(ZrDbPLineMeasure, BoxOffThePlaneIsUpright) {
  CZrGeExtents box;
  // The half turn about X puts the copy at y from -10 to 0. Mapping only its two corners back
  // gives y = 10 for the low one and 0 for the high one, so the box has to be ordered again.
  ASSERT_EQ(MakePolyline(Square(0.0), 1, -AcGeVector3d::kZAxis).getGeomExtents(box), Acad::kStatusOk);
  ExpectNear(box.minPoint(), {0, 0, 0}, 1e-12);
  ExpectNear(box.maxPoint(), {10, 10, 0}, 1e-12);
}

TEST(ZrDbPLineMeasure, BoxHoldsThePolylineInEveryPlacement) {
  const VertexList shape = {
      {{0, 0, 0}, 0.4}, {{10, 0, 0}}, {{10, 0, 0}, -1.5}, {{20, 5, 0}, 0.2}, {{0, 15, 0}, 2.0}};
  for (const Placement& placement : PolylinePlacements()) {
    SCOPED_TRACE(placement.name);
    const ZrDbPLine polyline = Placed(shape, 1, placement);
    CZrGeExtents box;
    ASSERT_EQ(polyline.getGeomExtents(box), Acad::kStatusOk);
    const AcGePoint3d low = box.minPoint();
    const AcGePoint3d high = box.maxPoint();
    const double tol = TolFor(placement);
    // Five vertices, closed, give parameters 0 to 5, the last segment being the closing arc. The
    // step 1/64 is exact in binary, so the loop really reaches 5.0. This proves containment only,
    // not a tight box.
    for (double p = 0.0; p <= 5.0; p += 1.0 / 64.0) {
      AcGePoint3d pt;
      ASSERT_EQ(polyline.getPointAtParam(p, pt), Acad::kStatusOk);
      EXPECT_TRUE(low.x - tol <= pt.x && pt.x <= high.x + tol && low.y - tol <= pt.y &&
                  pt.y <= high.y + tol && low.z - tol <= pt.z && pt.z <= high.z + tol)
          << "p " << p;
    }
  }
}
