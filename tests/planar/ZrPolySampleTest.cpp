/*
 * Checks how ZrPoly replaces a polyline by points or by a copy with straight segments only.
 * Sampling in the XY plane is tested first, on corners and on an arc of radius 100, and those flat
 * samples then serve as the reference for placed polylines: sampling after a placement has to
 * equal placing the flat samples. Outputs hold stale content before the call, and the copying
 * forms are also run with the input as their own output.
 */
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using quoin::test::ExpectNear;
using quoin::test::MakePolyline;
using quoin::test::Placed;
using quoin::test::Placement;
using quoin::test::PolylinePlacements;
using quoin::test::TolFor;
using quoin::test::Vertex;
using quoin::test::VertexList;
using quoin::test::VerticesOf;

namespace {

const VertexList kSquare = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}};
/// Counter-clockwise about the origin from (100, 0) through (0, 100) to (-100, 0), then straight on
/// to (-100, -50).
const VertexList kArcAndLine = {{{100, 0, 0}, 1.0}, {{-100, 0, 0}}, {{-100, -50, 0}}};

// Samples in the XY plane and returns the points as a vector. The array starts with a stray point,
// so callers that compare sizes or the first point also check that the old content is dropped.
std::vector<AcGePoint3d> Sampled(const ZrDbPLine& polyline, double tol) {
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(7, 7, 7));
  ZrPoly::GetNearPLine_OnXYPlane(polyline, points, tol);
  return {points.begin(), points.end()};
}

}  // namespace

// Neighbouring segments share a corner, which must appear once: the open square's three segments
// and the closed one's four both give 4 points. A lone vertex has no segment and gives none.
TEST(ZrPolyGetNearPLine, ChainsTheCornersOfStraightSegmentsOnce) {
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    std::vector<AcGePoint3d> expected;
  };
  const Case cases[] = {
      {"closed: the first point is not repeated",
       kSquare,
       1,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}},
      {"open", kSquare, 0, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}},
      {"zero-length segments add nothing",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}},
       0,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
      {"no segment", {{{3, 3, 0}}}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A tolerance below 1.0 samples as 1.0 does.
    const std::vector<AcGePoint3d> points = Sampled(MakePolyline(c.shape, c.closed), 0.5);
    // Stops the test on a mismatch, because the loop below indexes both lists by the same counter.
    ASSERT_EQ(points.size(), c.expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) ExpectNear(points[i], c.expected[i], 0.0);
  }
}

TEST(ZrPolyGetNearPLine, FollowsArcsWithinTheToleranceRaisedToOne) {
  for (const double tol : {0.2, 1.0, 4.0}) {
    SCOPED_TRACE(testing::Message() << "tol " << tol);
    // The tolerance the sampler works with: 0.2 acts as 1.0, while 4.0 stays 4.0.
    const double effective = std::max(tol, 1.0);
    const std::vector<AcGePoint3d> points = Sampled(MakePolyline(kArcAndLine), tol);
    ASSERT_GE(points.size(), 4u);
    ExpectNear(points.front(), AcGePoint3d(100, 0, 0), 1e-9);
    ExpectNear(points.back(), AcGePoint3d(-100, -50, 0), 1e-9);
    // Every point up to the arc's end lies on the circle, and no chord strays from it by more than
    // the tolerance: its middle lies within that of the circle.
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
      EXPECT_NEAR(points[i].asVector().length(), 100.0, 1e-9);
      // A chord strays furthest from its arc at its middle, by r(1 - cos(a / 2)) for a sweep of a.
      // With r = 100 and a tolerance of 4 a chord may therefore span up to about 32.5 degrees.
      const AcGePoint3d middle = points[i] + (points[i + 1] - points[i]) / 2.0;
      EXPECT_LE(100.0 - middle.asVector().length(), effective + 1e-9);
    }
  }
}

TEST(ZrPolyGetNearPLine, SamplesInTheOwnPlaneAndMovesBack) {
  for (const Placement& placement : PolylinePlacements()) {
    SCOPED_TRACE(placement.name);
    // The flat reference uses the same tolerance, so point i of the placed polyline corresponds to
    // point i here.
    const std::vector<AcGePoint3d> flat = Sampled(MakePolyline(kArcAndLine), 2.0);
    const ZrDbPLine polyline = Placed(kArcAndLine, 0, placement);
    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d(7, 7, 7));
    ZrPoly::GetNearPLine(polyline, points, 2.0);
    ASSERT_EQ(points.length(), static_cast<int>(flat.size()));
    for (int i = 0; i < points.length(); ++i)
      ExpectNear(points[i], placement(flat[static_cast<std::size_t>(i)]), 100 * TolFor(placement));
  }
}

TEST(ZrPolyGetNearPLine, BuildsAStraightCopyWithTheInputsFlagAndNormal) {
  using Build = std::function<void(const ZrDbPLine&, ZrDbPLine&, double)>;
  // Both names must behave alike, so one test body runs each through a common signature.
  const std::pair<std::string, Build> forms[] = {
      {"GetNearPLine",
       [](const ZrDbPLine& in, ZrDbPLine& out, double tol) { ZrPoly::GetNearPLine(in, out, tol); }},
      {"GetNearPoly",
       [](const ZrDbPLine& in, ZrDbPLine& out, double tol) { ZrPoly::GetNearPoly(in, out, tol); }},
  };
  for (const auto& [name, build] : forms) {
    for (const Placement& placement : PolylinePlacements()) {
      SCOPED_TRACE(testing::Message() << name << ", " << placement.name);
      // Sampled with the closed flag 1 while the polyline below carries -1: either value brings in
      // the closing segment, so the counts must agree.
      const std::vector<AcGePoint3d> flat = Sampled(MakePolyline(kArcAndLine, 1), 2.0);
      const ZrDbPLine polyline = Placed(kArcAndLine, -1, placement);
      // Twice into one output: what it held before, its normal included, plays no part.
      ZrDbPLine out = MakePolyline({{{5, 5, 5}, 0.5}}, 0, AcGeVector3d(1, 0, 0));
      for (int pass = 0; pass < 2; ++pass) {
        build(polyline, out, 2.0);
        const VertexList vertices = VerticesOf(out);
        ASSERT_EQ(vertices.size(), flat.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
          ExpectNear(vertices[i].point, placement(flat[i]), 100 * TolFor(placement));
          // The samples already follow the arc, so a bulge left on a vertex would bend the short
          // chords a second time.
          EXPECT_EQ(vertices[i].bulge, 0.0);
        }
        EXPECT_EQ(out.isClosed(), -1);
        ExpectNear(out.normal(), placement(AcGeVector3d::kZAxis), 1e-12);
      }
      // Into the polyline itself.
      ZrDbPLine self = polyline;
      // Reading and writing the same object must still see the whole arc; a shape cleared too
      // early would give a different count.
      build(self, self, 2.0);
      EXPECT_EQ(self.numVerts(), static_cast<int>(flat.size()));
    }
  }
}
