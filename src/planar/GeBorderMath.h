// Small planar helpers shared by the border's sources.
#pragma once

#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quoin::planar {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kHalfPi = 0.5 * std::numbers::pi;

/// The XY part of `p`.
inline AcGePoint2d XY(const AcGePoint3d& p) {
  return {p.x, p.y};
}

/// `p` at z = 0.
inline AcGePoint3d Lift(const AcGePoint2d& p) {
  return {p.x, p.y, 0.0};
}

/// The XY part of `v`, z = 0.
inline AcGeVector3d FlatXY(const AcGeVector3d& v) {
  return {v.x, v.y, 0.0};
}

/// The XY vector from `from` to `to`, z = 0.
inline AcGeVector3d FlatXY(const AcGePoint3d& from, const AcGePoint3d& to) {
  return {to.x - from.x, to.y - from.y, 0.0};
}

/// The distance from `a` to `b` in XY.
inline double DistanceXY(const AcGePoint3d& a, const AcGePoint3d& b) {
  return FlatXY(a, b).length();
}

/// The angle, in [0, 2pi), that turns (from - centre) onto (to - centre) about `axis` ((0, 0, 1)
/// or (0, 0, -1)), both vectors measured in XY whatever the z of the points.
inline double AngleAboutXY(const AcGePoint3d& centre, const AcGePoint3d& from, const AcGePoint3d& to,
                           const AcGeVector3d& axis) {
  return FlatXY(centre, from).angleTo(FlatXY(centre, to), axis);
}

/// Which side of the line from `from` to `to` the point `p` lies on in XY: 1 to the left, -1 to the
/// right, and 0 within `tol` of the line, or within the rounding that the coordinates carry into
/// the cross product (which at site coordinates exceeds a small tolerance). A line of no length
/// has every point on it; a NaN coordinate puts the point on it too.
inline int SideOfLine(const AcGePoint2d& from, const AcGePoint2d& to, const AcGePoint2d& p, double tol) {
  // Units in the last place that the differences and the products of the cross product can lose.
  constexpr double kRoundingUlps = 8.0;
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double px = p.x - from.x;
  const double py = p.y - from.y;
  const double cross = dx * py - dy * px;
  const double length = std::hypot(dx, dy);
  const double scale = std::max(
      {std::abs(from.x), std::abs(from.y), std::abs(to.x), std::abs(to.y), std::abs(p.x), std::abs(p.y)});
  const double rounding =
      kRoundingUlps * std::numeric_limits<double>::epsilon() * scale * (length + std::hypot(px, py));
  if (!(std::abs(cross) > std::max(tol * length, rounding))) return 0;
  return cross > 0.0 ? 1 : -1;
}

}  // namespace quoin::planar
