// Small planar helpers shared by the border's sources.
#pragma once

#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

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

}  // namespace quoin::planar
