/*
 * Finds the centroid, in x and y, of an outline given as a point list or a closed polyline. The
 * point lists and polylines of three or more vertices share one area-weighted sum, while a
 * two-vertex polyline yields its midpoint. A ring without a centroid travels up as an empty
 * optional and becomes a `false` return, with the caller's point untouched. Bulges are not read,
 * so a polyline counts as its straight chords.
 */
#include <quoin/calc/CBarycenter.h>

#include <quoin/planar/ZrDbPLine.h>

#include <cmath>
#include <optional>

namespace {

/// Relative to the magnitude of the products it sums, a twice-area this small is rounding: the
/// ring encloses nothing and has no centroid.
constexpr double kZeroAreaRatio = 1e-12;

struct Planar {
  double x;
  double y;
};

/// The centroid of the straight ring through `count` points, summed relative to the first point
/// so that site coordinates keep their digits; none for fewer than 3 points or a zero area.
template <class PointAt>
std::optional<Planar> RingCentroid(int count, PointAt pointAt) {
  if (count < 3) return std::nullopt;
  const Planar origin = pointAt(0);
  double twiceArea = 0.0;
  double magnitude = 0.0;
  double sumX = 0.0;
  double sumY = 0.0;
  for (int i = 0; i < count; ++i) {
    const Planar here = pointAt(i);
    // The modulo supplies the closing edge. A first point repeated at the end does no harm: its
    // crosses are zero.
    const Planar next = pointAt((i + 1) % count);
    const double x0 = here.x - origin.x;
    const double y0 = here.y - origin.y;
    const double x1 = next.x - origin.x;
    const double y1 = next.y - origin.y;
    const double cross = x0 * y1 - x1 * y0;
    twiceArea += cross;
    magnitude += std::abs(x0 * y1) + std::abs(x1 * y0);
    // Each triangle origin-here-next weighs `cross` and has its centroid at (x0 + x1) / 3; the 3
    // is divided out at the end. For the square (10,10), (12,10), (12,12), (10,12) the crosses are
    // 0, 4, 4, 0, so sumX = 16 + 8 = 24 and x = 10 + 24 / (3 * 8) = 11. A clockwise ring negates
    // sums and area alike and gives the same point.
    sumX += cross * (x0 + x1);
    sumY += cross * (y0 + y1);
  }
  // The negated form also stops a NaN area, and the 0 > 0 of coincident points, before the
  // division.
  if (!(std::abs(twiceArea) > kZeroAreaRatio * magnitude)) return std::nullopt;
  const Planar centroid{origin.x + sumX / (3.0 * twiceArea), origin.y + sumY / (3.0 * twiceArea)};
  if (!std::isfinite(centroid.x) || !std::isfinite(centroid.y)) return std::nullopt;
  return centroid;
}

template <class Point>
std::optional<Planar> RingCentroid(const AcArray<Point>& points) {
  return RingCentroid(points.length(), [&](int i) { return Planar{points[i].x, points[i].y}; });
}

std::optional<Planar> PolylineCentroid(const ZrDbPLine& polyline) {
  const int count = polyline.numVerts();
  if (count < 2 || !polyline.isClosed()) return std::nullopt;
  auto vertex = [&](int i) {
    AcGePoint2d point;
    polyline.getPointAt(i, point);
    return Planar{point.x, point.y};
  };
  // Two vertices enclose no straight area, so `RingCentroid` would refuse them.
  if (count == 2) {
    const Planar a = vertex(0);
    const Planar b = vertex(1);
    return Planar{a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2};
  }
  return RingCentroid(count, vertex);
}

}  // namespace

bool CBarycenter::GetBarycenter(const AcArray<AcGePoint2d>& points, AcGePoint2d& centroid) {
  const std::optional<Planar> found = RingCentroid(points);
  if (!found) return false;
  centroid.set(found->x, found->y);
  return true;
}

bool CBarycenter::GetBarycenter(const AcArray<AcGePoint3d>& points, AcGePoint3d& centroid) {
  const std::optional<Planar> found = RingCentroid(points);
  if (!found) return false;
  centroid.set(found->x, found->y, 0.0);
  return true;
}

bool CBarycenter::GetBarycenter(const ZrDbPLine& polyline, AcGePoint2d& centroid) {
  const std::optional<Planar> found = PolylineCentroid(polyline);
  if (!found) return false;
  centroid.set(found->x, found->y);
  return true;
}

bool CBarycenter::GetBarycenter(const ZrDbPLine& polyline, AcGePoint3d& centroid) {
  const std::optional<Planar> found = PolylineCentroid(polyline);
  if (!found) return false;
  // Only x and y are assigned: the caller's z stays, whereas the point-list overload sets it to 0.
  centroid.x = found->x;
  centroid.y = found->y;
  return true;
}
