// The rules by which every curve and surface answers its point queries, in the plane and in space,
// over the measures its own shape supplies.
#pragma once

#include <quoin/platform/ge/AcGeTol.h>

#include <cmath>
#include <type_traits>

#include "GeKernel.h"

namespace quoin::gekernel {

/// `point` when it is finite, else the point at infinity: a query is never answered with NaN.
template <class Point>
Point finiteOrFar(const Point& point) {
  if (isFinite(point)) return point;
  if constexpr (std::is_same_v<Point, AcGePoint2d>) {
    return {kInfinity, kInfinity};
  } else {
    return {kInfinity, kInfinity, kInfinity};
  }
}

/// Within tol.equalPoint() plus the rounding of the coordinates involved, up to `magnitude` for
/// the shape's own; a point that is not finite is on nothing.
template <class Point, class DistanceFrom>
bool isOnShape(const Point& point, const AcGeTol& tol, double magnitude, DistanceFrom distanceFrom) {
  if (!isFinite(point)) return false;
  const double reach = tol.equalPoint() + slackOf(std::fmax(magnitude, magnitudeOf(point)));
  return distanceFrom(point) <= reach;
}

/// The nearest point, or the shape's `reference` point when the query point or the answer is not
/// finite.
template <class Point, class Nearest>
Point closestOnShape(const Point& point, const Point& reference, Nearest nearest) {
  if (!isFinite(point)) return finiteOrFar(reference);
  const Point found = nearest(point);
  return isFinite(found) ? found : finiteOrFar(reference);
}

/// The distance; infinite for a point that is not finite, and where none can be measured.
template <class Point, class DistanceFrom>
double distanceToShape(const Point& point, DistanceFrom distanceFrom) {
  if (!isFinite(point)) return kInfinity;
  const double distance = distanceFrom(point);
  if (std::isnan(distance)) return kInfinity;
  return distance;
}

/// The parameter; that of the `reference` point where none can be had, and 0 failing that.
template <class Point, class ParameterOf>
double paramOnShape(const Point& point, const Point& reference, ParameterOf parameterOf) {
  const double param = isFinite(point) ? parameterOf(point) : kInfinity;
  if (std::isfinite(param)) return param;
  const double fallback = parameterOf(reference);
  return std::isfinite(fallback) ? fallback : 0.0;
}

/// The point at `param`, or the `reference` point where there is no finite one.
template <class Point, class PointAt>
Point pointOnShape(double param, const Point& reference, PointAt pointAt) {
  if (!std::isfinite(param)) return finiteOrFar(reference);
  const Point found = pointAt(param);
  return isFinite(found) ? found : finiteOrFar(reference);
}

}  // namespace quoin::gekernel
