// Outlines for the section tests: building them, placing them, and comparing two of them whatever
// their start vertex and direction.
#pragma once

#include <gtest/gtest.h>

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/section/CGeoTypeCreate.h>
#include <quoin/section/CGeoTypeParam.h>

#include "support/Placements.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace section_test {

constexpr double kPi = std::numbers::pi;

struct Vertex {
  AcGePoint2d point;
  /// Of the segment from this vertex to the next.
  double bulge = 0.0;
};

using Outline = std::vector<Vertex>;

inline std::ostream& operator<<(std::ostream& out, const Outline& outline) {
  out << "{";
  for (const Vertex& v : outline) out << " (" << v.point.x << ", " << v.point.y << " b " << v.bulge << ")";
  return out << " }";
}

inline Outline Straight(std::initializer_list<AcGePoint2d> points) {
  Outline outline;
  for (const AcGePoint2d& p : points) outline.push_back({p, 0.0});
  return outline;
}

inline ZrDbPLine Polyline(const Outline& outline, int closed = 1) {
  ZrDbPLine polyline;
  for (const Vertex& v : outline) polyline.addVertexAt(polyline.numVerts(), v.point, v.bulge);
  polyline.setClosed(closed);
  return polyline;
}

/// The vertices as seen in XY.
inline Outline OutlineOf(const ZrDbPLine& polyline) {
  Outline outline;
  for (int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint2d point;
    polyline.getPointAt(i, point);
    outline.push_back({point, polyline.getBulgeAt(i)});
  }
  return outline;
}

inline AcArray<AcGePoint2d> PointsOf(const Outline& outline) {
  AcArray<AcGePoint2d> points;
  for (const Vertex& v : outline) points.append(v.point);
  return points;
}

inline AcArray<double> BulgesOf(const Outline& outline) {
  AcArray<double> bulges;
  for (const Vertex& v : outline) bulges.append(v.bulge);
  return bulges;
}

using quoin::test::Reversed;
using quoin::test::StartedAt;

/// A rigid motion of the plane: a mirroring in the Y axis (first, when asked), a turn about the
/// origin, then a move.
struct Placement {
  std::string name;
  double angle = 0.0;
  bool mirror = false;
  AcGeVector2d offset{0.0, 0.0};

  AcGePoint2d operator()(const AcGePoint2d& p) const {
    AcGePoint2d q(mirror ? -p.x : p.x, p.y);
    q.rotateBy(angle);
    return q + offset;
  }
  /// Mirroring turns every arc the other way.
  Outline operator()(const Outline& outline) const {
    Outline placed;
    for (const Vertex& v : outline) placed.push_back({(*this)(v.point), mirror ? -v.bulge : v.bulge});
    return placed;
  }
  bool IsFar() const { return offset.length() > 1e6; }
};

inline std::ostream& operator<<(std::ostream& out, const Placement& placement) {
  return out << placement.name;
}

/// The outline under each placement, from every start vertex, both ways round.
inline std::vector<Outline> Replayed(const Outline& outline, const std::vector<Placement>& placements) {
  std::vector<Outline> replays;
  for (const Placement& placement : placements) {
    const Outline placed = placement(outline);
    for (const Outline& way : {placed, Reversed(placed)}) {
      for (std::size_t start = 0; start < way.size(); ++start) replays.push_back(StartedAt(way, start));
    }
  }
  return replays;
}

/// Drawing units. Coordinates computed at site coordinates (5e8, 3e8) carry a few units in the last
/// place of their size; near the origin, of the section's size.
inline double CoordinateTol(const Placement& placement) {
  return placement.IsFar() ? 1e-6 : 1e-9;
}

/// The offset and direction at which `actual` walks the ring of `expected`, its points and bulges
/// within `tol`; none when no way round fits.
inline std::optional<std::string> RingDifference(const Outline& actual, const Outline& expected, double tol) {
  if (actual.size() != expected.size()) {
    return "vertex counts " + std::to_string(actual.size()) + " and " + std::to_string(expected.size());
  }
  for (const Outline& candidate : {expected, Reversed(expected)}) {
    for (std::size_t start = 0; start < candidate.size(); ++start) {
      const Outline ring = StartedAt(candidate, start);
      bool same = true;
      for (std::size_t i = 0; i < ring.size() && same; ++i) {
        same = actual[i].point.distanceTo(ring[i].point) <= tol &&
               std::abs(actual[i].bulge - ring[i].bulge) <= tol;
      }
      if (same) return std::nullopt;
    }
  }
  return std::string("no start vertex and direction fit");
}

/// The two outlines enclose the same area with the same length and box, and, with `ringOrder`,
/// walk the same ring of vertices and bulges from some start vertex in some direction. A circle
/// drawn through another diameter is the same circle without the same ring.
inline void ExpectSameOutline(const ZrDbPLine& actual, const Outline& expected, double tol,
                              bool ringOrder = true) {
  const ZrDbPLine reference = Polyline(expected);
  double actualArea = 0.0;
  double expectedArea = 0.0;
  actual.getArea(actualArea);
  reference.getArea(expectedArea);
  CZrGeExtents actualBox;
  CZrGeExtents expectedBox;
  actual.getGeomExtents(actualBox);
  reference.getGeomExtents(expectedBox);
  SCOPED_TRACE(testing::Message() << "actual " << OutlineOf(actual) << "\nexpected " << expected);
  const double scale = std::max(1.0, std::abs(expectedArea));
  EXPECT_NEAR(actualArea, expectedArea, tol * scale) << "area";
  EXPECT_NEAR(actual.getLenth(), reference.getLenth(), tol * 100) << "length";
  EXPECT_NEAR(actualBox.minPoint().x, expectedBox.minPoint().x, tol) << "box";
  EXPECT_NEAR(actualBox.minPoint().y, expectedBox.minPoint().y, tol) << "box";
  EXPECT_NEAR(actualBox.maxPoint().x, expectedBox.maxPoint().x, tol) << "box";
  EXPECT_NEAR(actualBox.maxPoint().y, expectedBox.maxPoint().y, tol) << "box";
  if (ringOrder) {
    const std::optional<std::string> difference = RingDifference(OutlineOf(actual), expected, tol);
    EXPECT_FALSE(difference.has_value()) << *difference;
  }
}

inline CGeoTypeParam Record(CGeoTypeParam::GeometricalType type, const std::vector<double>& dims) {
  CGeoTypeParam param;
  param.m_type = type;
  for (double dim : dims) param.m_params.append(dim);
  return param;
}

/// The record's outline in its local frame, as the builders hand it out.
inline Outline Built(const CGeoTypeParam& param) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  EXPECT_TRUE(CGeoTypeCreate::CreateOriginalGeo(points, bulges, param));
  Outline outline;
  for (int i = 0; i < points.length(); ++i) outline.push_back({{points[i].x, points[i].y}, bulges[i]});
  return outline;
}

inline Outline Built(CGeoTypeParam::GeometricalType type, const std::vector<double>& dims) {
  return Built(Record(type, dims));
}

inline std::vector<double> DimsOf(const CGeoTypeParam& param) {
  std::vector<double> dims;
  for (int i = 0; i < param.m_params.length(); ++i) dims.push_back(param.m_params[i]);
  return dims;
}

inline void ExpectDims(const CGeoTypeParam& param, const std::vector<double>& expected, double tol) {
  const std::vector<double> dims = DimsOf(param);
  ASSERT_EQ(dims.size(), expected.size());
  for (std::size_t i = 0; i < dims.size(); ++i) {
    EXPECT_NEAR(dims[i], expected[i], tol * std::max(1.0, std::abs(expected[i]))) << "dimension " << i;
  }
}

/// The dimensions are one of the labellings, each within `tol` relative.
inline void ExpectDimsAmong(const CGeoTypeParam& param, const std::vector<std::vector<double>>& labellings,
                            double tol) {
  const std::vector<double> dims = DimsOf(param);
  for (const std::vector<double>& expected : labellings) {
    bool same = dims.size() == expected.size();
    for (std::size_t i = 0; i < dims.size() && same; ++i) {
      same = std::abs(dims[i] - expected[i]) <= tol * std::max(1.0, std::abs(expected[i]));
    }
    if (same) return;
  }
  ADD_FAILURE() << "dimensions " << testing::PrintToString(dims) << " are none of "
                << testing::PrintToString(labellings);
}

}  // namespace section_test
