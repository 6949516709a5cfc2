/*
 * Builds small polylines from vertex lists and checks what the ZrPoly queries report about them:
 * whether they hold arcs, which point reaches furthest in a direction, which segment a point
 * belongs to and whether the outline shrinks to a point. The later tests cover projection onto a
 * plane and the matrices that turn a polyline's plane, including calls whose output is the input
 * itself. Most tests walk a table of named cases and trace the name, so a failure tells which row
 * broke. Some out arguments start with values that no row expects, which exposes a call that
 * writes nothing.
 */
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/platform/ge/AcGePlane.h>

#include <cmath>
#include <vector>

using quoin::test::ExpectNear;
using quoin::test::ExpectVertices;
using quoin::test::MakePolyline;
using quoin::test::Placed;
using quoin::test::Placement;
using quoin::test::PolylinePlacements;
using quoin::test::Vertex;
using quoin::test::VertexList;
using quoin::test::VerticesOf;

namespace {

// The closed flag is passed apart from the vertices: open, this shape has segments 0 to 2, and
// closed it gains segment 3 from (0, 10) back to (0, 0).
const VertexList kOpenSquare = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}};
/// Two half circles about the origin: counter-clockwise from (0, -10) through (10, 0) to (0, 10),
/// and on through (-10, 0) back.
const VertexList kTwoHalfCircles = {{{0, -10, 0}, 1.0}, {{0, 10, 0}, 1.0}};

}  // namespace

// The stored bulges decide, not the segments drawn: 0.5 on the last vertex of an open polyline
// counts although no segment starts there, while 1e-7 passes for straight.
TEST(ZrPolyHasArcSeg, CountsEveryStoredBulge) {
  struct Case {
    const char* name;
    VertexList shape;
    int expected;
  };
  const Case cases[] = {
      {"lines", kOpenSquare, 0},
      {"an arc", {{{0, 0, 0}}, {{10, 0, 0}, -0.3}, {{10, 10, 0}}}, 1},
      {"the unused last bulge of an open polyline", {{{0, 0, 0}}, {{10, 0, 0}, 0.5}}, 1},
      {"a bulge within the comparison tolerance", {{{0, 0, 0}, 1e-7}, {{10, 0, 0}}}, 0},
      {"no vertex", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZrPoly::HasArcSeg(MakePolyline(c.shape)), c.expected);
  }
}

TEST(ZrPolyGetFarPoint, FindsTheExtremeOfVerticesAndArcs) {
  // The point of a circle of radius 10 at 45 degrees has both coordinates 10 / sqrt(2) = sqrt(50),
  // about 7.071.
  const double r = std::sqrt(50.0);
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    AcGeVector2d dir;
    AcGePoint2d far;
    // The signed distance from the origin along the direction scaled to length 1. For (10, 10) and
    // direction (1, 2) that is (10 + 20) / sqrt(5), about 13.42.
    double measure;
  };
  const Case cases[] = {
      {"the rightmost point of the right arc", kTwoHalfCircles, 1, {1, 0}, {10, 0}, 10.0},
      {"the leftmost point of the left arc", kTwoHalfCircles, 1, {-1, 0}, {-10, 0}, 10.0},
      {"a direction of any length", kTwoHalfCircles, 1, {3, 3}, {r, r}, 10.0},
      {"vertices only", kOpenSquare, 0, {1, 2}, {10, 10}, 30.0 / std::sqrt(5.0)},
      {"the first of equally far vertices", kOpenSquare, 0, {0, 1}, {10, 10}, 10.0},
      {"an open polyline's last bulge bounds no arc",
       {{{0, 0, 0}}, {{10, 0, 0}, 1.0}},
       0,
       {0, 1},
       {0, 0},
       0.0},
      {"a zero direction measures everything 0", kTwoHalfCircles, 1, {0, 0}, {0, -10}, 0.0},
      {"far from the origin", {{{5e8, 3e8, 0}}, {{5e8 + 10, 3e8, 0}}}, 0, {1, 0}, {5e8 + 10, 3e8}, 5e8 + 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcGePoint2d far(-1, -1);
    EXPECT_NEAR(ZrPoly::GetFarPoint(MakePolyline(c.shape, c.closed), c.dir, far), c.measure, 1e-9);
    EXPECT_NEAR(far.x, c.far.x, 1e-9);
    EXPECT_NEAR(far.y, c.far.y, 1e-9);
  }
  // A half disc facing down: seen from +Z its arc bulges below the chord.
  const ZrDbPLine facingDown = MakePolyline({{{10, 0, 0}, 1.0}, {{-10, 0, 0}}}, 1, AcGeVector3d(0, 0, -1));
  // Counter-clockwise about -Z is clockwise seen from +Z, so the arc from (10, 0) to (-10, 0) runs
  // through (0, -10) and measures 10 along (0, -1).
  AcGePoint2d below(-1, -1);
  EXPECT_NEAR(ZrPoly::GetFarPoint(facingDown, {0, -1}, below), 10.0, 1e-9);
  EXPECT_NEAR(below.x, 0.0, 1e-9);
  EXPECT_NEAR(below.y, -10.0, 1e-9);
  // With no vertex there is no far point: the measure is 0 and the out argument keeps what the
  // caller put in.
  AcGePoint2d untouched(-1, -1);
  EXPECT_EQ(ZrPoly::GetFarPoint(ZrDbPLine(), {1, 0}, untouched), 0.0);
  EXPECT_EQ(untouched.x, -1.0);
}

TEST(ZrPolyGetPtIndex, GivesTheSegmentOfAPointOrOfItsClosestPoint) {
  struct Case {
    const char* name;
    int closed;
    AcGePoint3d pt;
    // The segment index the strict query gives, or -1 for a point that is not on the polyline. A
    // point 0.4 beside segment 0 still counts as on it; one 3 away does not.
    int strict;
    // The point the other query hands back: the given point itself when it counts as on the
    // polyline, so (5, 0.4) stays as it is, and otherwise the closest point, so (5, 3) becomes (5,
    // 0).
    AcGePoint3d onPt;
  };
  const Case cases[] = {
      {"inside segment 0", 0, {5, 0.4, 0}, 0, {5, 0.4, 0}},
      {"the end point belongs to the last segment", 0, {0, 10, 0}, 2, {0, 10, 0}},
      {"off the polyline", 0, {5, 3, 0}, -1, {5, 0, 0}},
      {"the closing segment", 1, {0, 5, 0}, 3, {0, 5, 0}},
      {"vertex 0 of a closed polyline", 1, {0, 0, 0}, 0, {0, 0, 0}},
  };
  for (const Placement& placement : PolylinePlacements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      const ZrDbPLine polyline = Placed(kOpenSquare, c.closed, placement);
      EXPECT_EQ(ZrPoly::GetPtIndexStrict(polyline, placement(c.pt)), c.strict);
      AcGePoint3d onPt;
      // This form falls back to the segment of the closest point. The one row that is off the
      // polyline, (5, 3), is nearest to segment 0, hence the fixed 0 here.
      EXPECT_EQ(ZrPoly::GetPtIndex(polyline, placement(c.pt), onPt), c.strict < 0 ? 0 : c.strict);
      ExpectNear(onPt, placement(c.onPt), 1e-6);
    }
  }
}

TEST(ZrPolyIsPointPoly, MeasuresInXYFromVertexZeroBoundIncluded) {
  // The second vertex lies exactly 0.625 from the first in XY.
  const ZrDbPLine small = MakePolyline({{{0, 0, 0}}, {{0.375, 0.5, 99}}, {{-0.1, 0.2, 0}}});
  // 0.375² + 0.5² = 0.390625 = 0.625² holds exactly in binary, so the bound can be tested without
  // rounding. The height of 99 must play no part.
  EXPECT_EQ(ZrPoly::IsPointPoly(small, 0.625), 1);
  EXPECT_EQ(ZrPoly::IsPointPoly(small, 0.62), 0);
  // An empty polyline has no vertex that could lie too far away, so it passes even with a
  // tolerance of 0.
  EXPECT_EQ(ZrPoly::IsPointPoly(ZrDbPLine(), 0.0), 1);
}

TEST(ZrPolyProjectZrPoly, ProjectsEveryVertexAlongTheDirectionAndKeepsBulges) {
  // The heights differ so that each vertex has to travel its own distance: slanted along (1, 0, 1)
  // onto z = 0, (0, 0, 5) moves back by 5 to (-5, 0, 0) and (10, 0, 7) by 7 to (3, 0, 0).
  const VertexList shape = {{{0, 0, 5}, 0.0}, {{10, 0, 7}, 0.5}, {{10, 10, 9}, -0.2}};
  struct Case {
    const char* name;
    AcGePlane plane;
    AcGeVector3d dir;
    VertexList expected;
    AcGeVector3d normal;
  };
  const Case cases[] = {
      {"down onto z = 1, a normal facing down is turned up",
       AcGePlane(AcGePoint3d(0, 0, 1), AcGeVector3d(0, 0, -2)),
       AcGeVector3d(0, 0, 1),
       {{{0, 0, 1}, 0.0}, {{10, 0, 1}, 0.5}, {{10, 10, 1}, -0.2}},
       AcGeVector3d(0, 0, 1)},
      {"slanted onto z = 0",
       AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1)),
       AcGeVector3d(1, 0, 1),
       {{{-5, 0, 0}, 0.0}, {{3, 0, 0}, 0.5}, {{1, 10, 0}, -0.2}},
       AcGeVector3d(0, 0, 1)},
      {"onto a wall",
       AcGePlane(AcGePoint3d(2, 0, 0), AcGeVector3d(-1, 0, 0)),
       AcGeVector3d(1, 0, 0),
       {{{2, 0, 5}, 0.0}, {{2, 0, 7}, 0.5}, {{2, 10, 9}, -0.2}},
       AcGeVector3d(-1, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The vertex already in the output must be gone afterwards, as the result replaces it.
    ZrDbPLine out = MakePolyline({{{-7, -7, -7}, 0.1}});
    ZrPoly::ProjectZrPoly(MakePolyline(shape, -1), c.plane, c.dir, out);
    ExpectVertices(out, c.expected, 1e-12);
    // The flag is carried over as the stored number, so -1 must not come back as 1.
    EXPECT_EQ(out.isClosed(), -1);
    ExpectNear(out.normal(), c.normal, 1e-12);

    // Into the polyline itself, by both forms.
    ZrDbPLine self = MakePolyline(shape, -1);
    // Input and output are one object here, so a projection that cleared its output before reading
    // the input would lose the shape.
    ZrPoly::ProjectZrPoly(self, c.plane, c.dir, self);
    ExpectVertices(self, c.expected, 1e-12);
    self = MakePolyline(shape, -1);
    ZrPoly::ProjectPoly(self, c.plane, self, c.dir);
    ExpectVertices(self, c.expected, 1e-12);
  }
}

TEST(ZrPolyGetMatrixToPlane, BringsThePlaneOntoXYAboutVertexZero) {
  struct Case {
    const char* name;
    AcGeVector3d normal;
  };
  const Case cases[] = {
      {"a wall", AcGeVector3d(0, -1, 0)},
      {"tilted, facing down", AcGeVector3d(0.6, 0, -0.8)},
      {"tilted, facing up", AcGeVector3d(0, 0.6, 0.8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Vertices in the plane through (3, 4, 5) with that normal.
    const AcGeVector3d u = c.normal.crossProduct(AcGeVector3d(1, 1, 1)).normal();
    // Perpendicular to both the normal and u, so steps along u and v from the base stay in the
    // polyline's plane.
    const AcGeVector3d v = c.normal.crossProduct(u);
    const AcGePoint3d base(3, 4, 5);
    const ZrDbPLine polyline = MakePolyline({{base}, {base + u * 10}, {base + u * 10 + v * 10}}, 0, c.normal);
    const AcGeMatrix3d m = ZrPoly::GetMatrixToPlane(polyline);
    for (const Vertex& vertex : VerticesOf(polyline)) EXPECT_NEAR((m * vertex.point).z, 0.0, 1e-12);
    // Vertex 0 is the pivot: it keeps x and y and only drops to z = 0.
    ExpectNear(m * base, AcGePoint3d(3, 4, 0), 1e-12);
    // A normal facing down is reversed before the turn, so for (0.6, 0, -0.8) it is (-0.6, 0, 0.8)
    // that lands on +Z. A wall's normal has z = 0 and is used as it stands.
    const AcGeVector3d up = c.normal.z < 0 ? -c.normal : c.normal;
    ExpectNear(m * up, AcGeVector3d::kZAxis, 1e-12);
  }
  // A normal of exactly -Z is not turned: only the shift remains.
  const ZrDbPLine down = MakePolyline({{{1, 2, 5}}, {{10, 2, 5}}}, 0, AcGeVector3d(0, 0, -1));
  AcGeMatrix3d shift;
  shift.setToTranslation(AcGeVector3d(0, 0, -5));
  EXPECT_TRUE(ZrPoly::GetMatrixToPlane(down).isEqualTo(shift, AcGeTol()));
}

TEST(ZrPolyTransformToNorm, TurnsAboutVertexZeroUnlessTheNormalIsParallel) {
  const VertexList shape = {{{1, 2, 3}, 0.5}, {{11, 2, 3}}, {{11, 12, 3}}};
  ZrDbPLine polyline = MakePolyline(shape);
  // The vector need not have length 1. The turn takes +Z to -Y and +Y to +Z about (1, 2, 3), so
  // the third vertex, offset (10, 10, 0), ends at offset (10, 0, 10), which is (11, 2, 13).
  const AcGeMatrix3d m = ZrPoly::TransformToNorm(polyline, AcGeVector3d(0, -2, 0));
  ExpectNear(polyline.normal(), AcGeVector3d(0, -1, 0), 1e-12);
  const VertexList turned = VerticesOf(polyline);
  ExpectNear(turned[0].point, shape[0].point, 1e-12);
  ExpectNear(turned[1].point, AcGePoint3d(11, 2, 3), 1e-12);
  ExpectNear(turned[2].point, AcGePoint3d(11, 2, 13), 1e-12);
  EXPECT_EQ(turned[0].bulge, 0.5);
  // The returned matrix is the very turn applied to the polyline, so callers can move other
  // geometry along with it.
  ExpectNear(m * shape[2].point, turned[2].point, 1e-12);

  // Opposite counts as parallel too: for (0, 0, -1) the polyline is not flipped and the matrix is
  // the identity.
  for (const AcGeVector3d& v : {AcGeVector3d(0, 0, 3), AcGeVector3d(0, 0, -1)}) {
    ZrDbPLine same = MakePolyline(shape);
    EXPECT_TRUE(ZrPoly::TransformToNorm(same, v).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol()));
    ExpectVertices(same, shape);
  }
}
