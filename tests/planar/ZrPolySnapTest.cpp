#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <cstdint>
#include <random>
#include <vector>

using quoin::test::ExpectVertices;
using quoin::test::MakePolyline;
using quoin::test::Placed;
using quoin::test::Placement;
using quoin::test::PolylinePlacements;
using quoin::test::Vertex;
using quoin::test::VertexList;
using quoin::test::VerticesOf;

namespace {

const VertexList kSquare = {{{0, 0, 0}}, {{100, 0, 0}}, {{100, 100, 0}}, {{0, 100, 0}}};

AcGePoint2d InXY(const AcGePoint3d& point) {
  return AcGePoint2d(point.x, point.y);
}

/// The three passes as plain loops over the polyline's own queries.
void SnapByScanning(const ZrDbPLine& src, ZrDbPLine& dst, double tol) {
  if (src.numVerts() == 0) return;
  for (int s = 0; s < src.numVerts(); ++s) {
    AcGePoint2d target;
    src.getPointAt(s, target);
    for (int d = 0; d < dst.numVerts(); ++d) {
      AcGePoint2d vertex;
      dst.getPointAt(d, vertex);
      if (vertex.distanceTo(target) < tol) dst.setPointAt(d, target);
    }
  }
  if (dst.numVerts() == 0) return;
  for (int d = 0; d < dst.numVerts(); ++d) {
    AcGePoint3d vertex;
    dst.getPointAt(d, vertex);
    double param = 0.0;
    AcGePoint3d closest;
    if (src.getParamAtPoint(vertex, param) == Acad::kStatusOk) continue;
    if (src.getClosestPointTo(vertex, closest) == Acad::kStatusOk && closest.distanceTo(vertex) < tol)
      dst.setPointAt(d, InXY(closest));
  }
  for (int s = 0; s < src.numVerts(); ++s) {
    AcGePoint3d vertex;
    src.getPointAt(s, vertex);
    double param = 0.0;
    AcGePoint3d closest;
    if (dst.getParamAtPoint(vertex, param) == Acad::kStatusOk) continue;
    if (dst.getClosestPointTo(vertex, closest) != Acad::kStatusOk || !(closest.distanceTo(vertex) < tol))
      continue;
    int index = 0;
    if (ZrPoly::InsertGripPt(closest, dst, index) != 0) dst.setPointAt(index, InXY(vertex));
  }
}

/// A polyline of 3 to 14 vertices near a coarse lattice, so that vertices of two of them often
/// lie within a few units of each other; some segments are arcs and some have no length.
VertexList RandomShape(std::mt19937& random) {
  const auto draw = [&](int steps) { return static_cast<int>(random() % static_cast<std::uint32_t>(steps)); };
  VertexList shape;
  const int count = 3 + draw(12);
  for (int i = 0; i < count; ++i) {
    if (i > 0 && draw(8) == 0) {
      shape.push_back(shape.back());
      continue;
    }
    const double x = 5.0 * draw(8) + (draw(31) - 15) / 10.0;
    const double y = 5.0 * draw(8) + (draw(31) - 15) / 10.0;
    const double bulge = draw(2) == 0 ? 0.0 : (draw(31) - 15) / 10.0;
    shape.push_back({{x, y, 0.0}, bulge});
  }
  return shape;
}

/// A polyline of 210 vertices: two short steps, then a long jump across a square of 1000, so that
/// its 70 long segments are more than the few that a grid with cells sized for the short ones
/// tests one by one.
VertexList RandomLongAndShortShape(std::mt19937& random) {
  const auto draw = [&](int steps) { return static_cast<int>(random() % static_cast<std::uint32_t>(steps)); };
  VertexList shape;
  AcGePoint3d at(500, 500, 0);
  for (int i = 0; i < 210; ++i) {
    if (i % 3 == 0) {
      at.set(draw(1000), draw(1000), 0.0);
    } else {
      at.set(at.x + (draw(61) - 30) / 10.0, at.y + (draw(61) - 30) / 10.0, 0.0);
    }
    shape.push_back({at, draw(3) == 0 ? (draw(31) - 15) / 10.0 : 0.0});
  }
  return shape;
}

}  // namespace

TEST(ZrPolySuitSrcToDes, PullsVerticesInXYAgainAndAgain) {
  const ZrDbPLine src = MakePolyline({{{0, 0, 0}}, {{0.4, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}});
  ZrDbPLine dst = MakePolyline({{{0.2, 0.1, 5}, 0.3}, {{9.8, 0.1, 5}}, {{5, 5, 5}}});
  ZrPoly::SuitSrcToDes(src, dst, 0.5);
  // (0.2, 0.1) goes to (0, 0), then on to (0.4, 0), which lies within 0.5 of it.
  ExpectVertices(dst, {{{0.4, 0, 0}, 0.3}, {{10, 0, 0}}, {{5, 5, 5}}});
}

TEST(ZrPolySuitSrcToDes, MovesOntoAndInsertsFromTheOtherOutlineAboveOneUnit) {
  struct Case {
    const char* name;
    VertexList src;
    VertexList dst;
    double tol;
    VertexList expected;
  };
  const Case cases[] = {
      {"a vertex of dst off src moves onto it",
       kSquare,
       {{{20, -30, 7}}, {{50, 2, 0}}, {{60, 0.5, 7}}, {{80, -30, 7}}},
       3.0,
       {{{20, -30, 7}}, {{50, 0, 0}}, {{60, 0.5, 7}}, {{80, -30, 7}}}},
      {"a vertex of src near dst gets a vertex of dst",
       {{{20, 30, 0}}, {{50, 2, 0}}, {{80, 30, 0}}},
       {{{0, 0, 0}}, {{100, 0, 0}}},
       3.0,
       {{{0, 0, 0}}, {{50, 2, 0}}, {{100, 0, 0}}}},
      {"below 1.0 what is near is already on the other outline",
       {{{20, 30, 0}}, {{50, 0.8, 0}}, {{80, 30, 0}}},
       {{{0, 0, 0}}, {{100, 0, 0}}},
       0.9,
       {{{0, 0, 0}}, {{100, 0, 0}}}},
      {"no vertex in src", {}, {{{0, 0, 0}}, {{100, 0, 0}}}, 3.0, {{{0, 0, 0}}, {{100, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZrDbPLine dst = MakePolyline(c.dst);
    ZrPoly::SuitSrcToDes(MakePolyline(c.src, 1), dst, c.tol);
    ExpectVertices(dst, c.expected, 1e-12);
  }
}

TEST(ZrPolySuitSrcToDes, AgreesWithPlainScansOfThePolylinesOwnQueries) {
  std::mt19937 random(20261229);
  for (const Placement& placement : PolylinePlacements()) {
    // Small shapes, then a large one.
    for (int round = 0; round < 61; ++round) {
      const bool large = round == 60;
      const VertexList srcShape = large ? RandomLongAndShortShape(random) : RandomShape(random);
      const VertexList dstShape = large ? RandomLongAndShortShape(random) : RandomShape(random);
      const int srcClosed = static_cast<int>(random() % 2);
      const int dstClosed = static_cast<int>(random() % 2);
      const double base = random() % 2 == 0 ? 0.7 : 2.5;
      const double tol = base + static_cast<double>(random() % 3);
      const ZrDbPLine src = Placed(srcShape, srcClosed, placement);
      ZrDbPLine fast = Placed(dstShape, dstClosed, placement);
      ZrDbPLine scanned = fast;
      SCOPED_TRACE(testing::Message() << placement.name << ", round " << round << ", tol " << tol << "\nsrc "
                                      << src.ToCStr().ToUtf8() << "\ndst " << fast.ToCStr().ToUtf8());
      ZrPoly::SuitSrcToDes(src, fast, tol);
      SnapByScanning(src, scanned, tol);
      ExpectVertices(fast, VerticesOf(scanned));
    }
  }
}
