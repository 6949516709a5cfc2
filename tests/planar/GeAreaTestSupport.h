// Rings of vertices with bulges for area tests, built into polylines and areas under a placement.
#pragma once

#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrDbPLine.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace area_test {

inline constexpr double kPi = std::numbers::pi;

/// A vertex in XY and the bulge of the segment that starts there.
struct V {
  double x = 0.0;
  double y = 0.0;
  double bulge = 0.0;
};

using Ring = std::vector<V>;

inline std::ostream& operator<<(std::ostream& out, const Ring& ring) {
  for (const V& v : ring) out << "(" << v.x << ", " << v.y << " b " << v.bulge << ") ";
  return out;
}

/// The polyline through the ring's vertices moved by `place`, at height z. Rigid turns about Z keep
/// the bulges.
inline ZrDbPLine Polyline(const Ring& ring, int closed = 1,
                          const quoin::test::Placement& place = quoin::test::Placements()[0],
                          double z = 0.0) {
  ZrDbPLine polyline;
  for (const V& v : ring) {
    polyline.addVertexAt(polyline.numVerts(), place(AcGePoint3d(v.x, v.y, z)), v.bulge);
  }
  polyline.setClosed(closed);
  return polyline;
}

/// The area built from the closed polyline through the ring.
inline CGeArea Area(const Ring& ring, const quoin::test::Placement& place = quoin::test::Placements()[0]) {
  CGeArea area;
  area.ResignFrom(Polyline(ring, 1, place));
  return area;
}

/// The area whose borders are the given ones, in order.
inline CGeArea AreaOfBorders(const std::vector<CGeBorder>& borders) {
  CArray<CGeBorder, CGeBorder&> list;
  for (const CGeBorder& border : borders) list.Add(border);
  CGeArea area;
  area.Set(list);
  return area;
}

/// A regular n-gon about (cx, cy) with vertex 0 on the positive x side, counter-clockwise.
inline Ring RegularPolygon(int n, double radius, double cx = 0.0, double cy = 0.0) {
  Ring ring;
  for (int i = 0; i < n; ++i) {
    const double angle = 2.0 * kPi * i / n;
    ring.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle), 0.0});
  }
  return ring;
}

/// The area of a regular n-gon with circumradius r.
inline double RegularPolygonArea(int n, double radius) {
  return n / 2.0 * radius * radius * std::sin(2.0 * kPi / n);
}

/// The borders of an area as (begin, end, bulge) for comparison.
inline void ExpectBorders(const CGeArea& area, const std::vector<CGeBorder>& expected, double tol = 1e-9) {
  ASSERT_EQ(area.GetBorderCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < area.GetBorderCount(); ++i) {
    SCOPED_TRACE(testing::Message() << "border " << i);
    const CGeBorder& actual = *area.GetBorderPtr(i);
    quoin::test::ExpectNear(actual.GetPointBegin(), expected[static_cast<std::size_t>(i)].GetPointBegin(),
                            tol);
    quoin::test::ExpectNear(actual.GetPointEnd(), expected[static_cast<std::size_t>(i)].GetPointEnd(), tol);
    EXPECT_NEAR(actual.GetBulge(), expected[static_cast<std::size_t>(i)].GetBulge(), tol);
  }
}

inline CGeBorder B(double x1, double y1, double x2, double y2, double bulge = 0.0) {
  return CGeBorder(AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x2, y2, 0.0), bulge);
}

/// The counter-clockwise square (0, 0), (10, 0), (10, 10), (0, 10) that many cases use.
inline Ring Square10() {
  return {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
}

}  // namespace area_test
