#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <algorithm>
#include <cmath>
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

/// The three passes as plain loops over the polyline's own queries: each vertex of dst moves at
/// most once, and the last pass asks dst as it stood before it, then cuts each segment at its
/// points in order.
void SnapByScanning(const ZrDbPLine& src, ZrDbPLine& dst, double tol) {
  if (src.numVerts() == 0) return;
  std::vector<bool> moved(static_cast<std::size_t>(dst.numVerts()), false);
  for (int d = 0; d < dst.numVerts(); ++d) {
    AcGePoint2d vertex;
    dst.getPointAt(d, vertex);
    for (int s = 0; s < src.numVerts(); ++s) {
      AcGePoint2d target;
      src.getPointAt(s, target);
      if (!(vertex.distanceTo(target) < tol)) continue;
      dst.setPointAt(d, target);
      moved[static_cast<std::size_t>(d)] = true;
      break;
    }
  }
  if (dst.numVerts() == 0) return;
  for (int d = 0; d < dst.numVerts(); ++d) {
    if (moved[static_cast<std::size_t>(d)]) continue;
    AcGePoint3d vertex;
    dst.getPointAt(d, vertex);
    double param = 0.0;
    AcGePoint3d closest;
    if (src.getParamAtPoint(vertex, param) == Acad::kStatusOk) continue;
    if (src.getClosestPointTo(vertex, closest) == Acad::kStatusOk && closest.distanceTo(vertex) < tol) {
      dst.setPointAt(d, InXY(closest));
      moved[static_cast<std::size_t>(d)] = true;
    }
  }
  const ZrDbPLine before = dst;
  struct Cut {
    double param;
    AcGePoint3d at;
    AcGePoint3d onto;
  };
  std::vector<Cut> cuts;
  for (int s = 0; s < src.numVerts(); ++s) {
    AcGePoint3d vertex;
    src.getPointAt(s, vertex);
    double param = 0.0;
    AcGePoint3d closest;
    if (before.getParamAtPoint(vertex, param) == Acad::kStatusOk) continue;
    if (before.getClosestPointTo(vertex, closest) != Acad::kStatusOk || !(closest.distanceTo(vertex) < tol) ||
        before.getParamAtPoint(closest, param) != Acad::kStatusOk)
      continue;
    int mark = -1;
    for (int d = 0; d < before.numVerts() && mark < 0; ++d) {
      AcGePoint3d point;
      before.getPointAt(d, point);
      if (point.distanceTo(closest) < 1.0) mark = d;
    }
    if (mark >= 0) {
      if (!moved[static_cast<std::size_t>(mark)]) dst.setPointAt(mark, InXY(vertex));
      moved[static_cast<std::size_t>(mark)] = true;
      continue;
    }
    const auto placed = [&](const Cut& cut) {
      return AcGePoint3d(cut.onto.x, cut.onto.y, 0).distanceTo(closest) < 1.0;
    };
    if (std::none_of(cuts.begin(), cuts.end(), placed)) cuts.push_back({param, closest, vertex});
  }
  if (cuts.empty()) return;
  const int n = dst.numVerts();
  const int segments = dst.isClosed() != 0 ? n : n - 1;
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  for (int i = 0; i < n; ++i) {
    std::vector<Cut> on;
    for (const Cut& cut : cuts)
      if (std::min(static_cast<int>(cut.param), segments - 1) == i) on.push_back(cut);
    std::stable_sort(on.begin(), on.end(), [](const Cut& a, const Cut& b) { return a.param < b.param; });
    AcGePoint3d begin;
    AcGePoint3d end;
    before.getPointAt(i, begin);
    before.getPointAt((i + 1) % n, end);
    const CGeBorder segment(begin, end, before.getBulgeAt(i));
    AcGePoint3d at;
    dst.getPointAt(i, at);
    points.append(at);
    bulges.append(dst.getBulgeAt(i));
    if (on.empty()) continue;
    // Each piece is the segment's own track between its cut points; when one cannot be fitted
    // (an arc of a tilted polyline, read in XY), the segment is not cut.
    std::vector<AcGePoint3d> marks = {begin};
    for (const Cut& cut : on) marks.push_back(cut.at);
    marks.push_back(end);
    std::vector<double> pieces;
    for (std::size_t k = 0; k + 1 < marks.size(); ++k) {
      CGeBorder piece = segment;
      if (piece.ResignInTrack(marks[k], marks[k + 1]) == 0) break;
      pieces.push_back(piece.GetBulge());
    }
    if (pieces.size() != on.size() + 1) continue;
    bulges.last() = pieces[0];
    for (std::size_t k = 0; k < on.size(); ++k) {
      points.append(AcGePoint3d(on[k].onto.x, on[k].onto.y, 0.0));
      bulges.append(pieces[k + 1]);
    }
  }
  dst.SetPoly(points, bulges, dst.isClosed());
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

TEST(ZrPolySuitSrcToDes, EachVertexMovesAtMostOnceFromWhereItWasDrawn) {
  const ZrDbPLine src = MakePolyline({{{0, 0, 0}}, {{0.4, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}});
  ZrDbPLine dst = MakePolyline({{{0.2, 0.1, 5}, 0.3}, {{9.8, 0.1, 5}}, {{5, 5, 5}}});
  ZrPoly::SuitSrcToDes(src, dst, 0.5);
  // (0.2, 0.1) goes to (0, 0), the first source vertex near it, and is not pulled on to (0.4, 0).
  ExpectVertices(dst, {{{0, 0, 0}, 0.3}, {{10, 0, 0}}, {{5, 5, 5}}});
}

// A wall crossing another whose vertices lie 4 apart, snapped within 5: the two source vertices
// beside the crossing each get a vertex of the crossing wall, and no vertex is dragged along the
// row. Each wall of 3000 keeps its length but for the 8 it now shares with the other.
TEST(ZrPolySuitSrcToDes, ARowOfSourceVerticesCloserThanTheToleranceDragsNothing) {
  VertexList row;
  for (int x = 0; x <= 3000; x += 4) row.push_back({{static_cast<double>(x), 0, 0}});
  const VertexList cross = {{{1500, -1500, 0}}, {{1500, 1500, 0}}};
  const double expected = 2.0 * std::hypot(1500.0, 4.0) + 8.0;
  for (const Placement& placement : quoin::test::Placements()) {
    for (const bool reversedRow : {false, true}) {
      for (const bool reversedCross : {false, true}) {
        SCOPED_TRACE(testing::Message() << placement.name << (reversedRow ? ", row reversed" : "")
                                        << (reversedCross ? ", cross reversed" : ""));
        VertexList rowDrawn = row;
        if (reversedRow) std::reverse(rowDrawn.begin(), rowDrawn.end());
        VertexList crossDrawn = cross;
        if (reversedCross) std::reverse(crossDrawn.begin(), crossDrawn.end());
        const ZrDbPLine src = Placed(rowDrawn, 0, placement);
        ZrDbPLine dst = Placed(crossDrawn, 0, placement);
        ZrPoly::SuitSrcToDes(src, dst, 5.0);
        ASSERT_EQ(dst.numVerts(), 4) << dst.ToCStr().ToUtf8();
        EXPECT_NEAR(dst.getLenth(), expected, 1e-6);
        for (const int inner : {1, 2}) {
          AcGePoint3d point;
          dst.getPointAt(inner, point);
          double param = 0.0;
          EXPECT_EQ(src.getParamAtPoint(point, param), Acad::kStatusOk) << "vertex " << inner;
        }
      }
    }
  }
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
      ExpectVertices(fast, VerticesOf(scanned), quoin::test::IsFar(placement) ? 1e-6 : 1e-9);
    }
  }
}
