// Ordering of point lists by keys: distance, signed distance or projection along a direction,
// and the nearest point in a direction.
#include <quoin/planar/ZrGeFun.h>

#include "planar/ZrGeFunDetail.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace ZrGeFun {

namespace {

/// A point counts as lying in the search direction when it is at most this far clockwise of it (radians).
constexpr double kSearchCone = 0.1;
/// Keys above this count as not negative: points this close to the base always qualify.
constexpr double kKeyFloor = -0.001;

/// Ascending, NaN after every number: a strict weak order even with NaN keys.
bool KeyBefore(double a, double b) {
  if (std::isnan(a)) return false;
  return std::isnan(b) || a < b;
}

/// Sorts `keys` stably and moves the first keys.size() points with them.
template <class Points>
void SortWithKeys(std::vector<double>& keys, Points& points) {
  const std::size_t count = keys.size();
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
    return KeyBefore(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)]);
  });
  std::vector<double> sortedKeys(count);
  std::vector<AcGePoint3d> sortedPoints(count);
  for (std::size_t i = 0; i < count; ++i) {
    sortedKeys[i] = keys[static_cast<std::size_t>(order[i])];
    sortedPoints[i] = points[order[i]];
  }
  keys = std::move(sortedKeys);
  for (std::size_t i = 0; i < count; ++i) points[static_cast<int>(i)] = sortedPoints[i];
}

/// Sorts the points by the key that `keyOf` gives each point but the first, which keeps key 0.
template <class KeyOf>
void SortFromFirst(AcArray<AcGePoint3d>& points, KeyOf keyOf) {
  if (points.length() < 2) return;
  const AcGePoint3d first = points[0];
  std::vector<double> keys(static_cast<std::size_t>(points.length()), 0.0);
  for (int i = 1; i < points.length(); ++i) keys[static_cast<std::size_t>(i)] = keyOf(first, points[i]);
  SortWithKeys(keys, points);
}

}  // namespace

int GetNearPtByVer(AcArray<AcGePoint3d>& points, const AcGeVector3d& dir, const AcGePoint3d& base,
                   AcGePoint3d& found) {
  std::vector<double> keys;
  keys.reserve(static_cast<std::size_t>(points.length()));
  for (const AcGePoint3d& p : points) {
    const AcGeVector3d toPoint = p - base;
    const double distance = toPoint.length();
    keys.push_back(toPoint.angleTo(dir, AcGeVector3d::kZAxis) > kSearchCone ? -distance : distance);
  }
  SortWithKeys(keys, points);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] > kKeyFloor) {
      found = points[static_cast<int>(i)];
      return 1;
    }
  }
  return 0;
}

void SortByDist(AcGePoint3d from, AcArray<AcGePoint3d>& points) {
  std::vector<double> keys;
  keys.reserve(static_cast<std::size_t>(points.length()));
  for (const AcGePoint3d& p : points) keys.push_back(from.distanceTo(p));
  SortWithKeys(keys, points);
}

void SortArray(AcArray<double>& keys, AcArray<AcGePoint3d>& points) {
  if (points.length() < keys.length()) return;
  std::vector<double> sorted(keys.begin(), keys.end());
  SortWithKeys(sorted, points);
  std::copy(sorted.begin(), sorted.end(), keys.begin());
}

int SortPoints(AcArray<AcGePoint3d>& points, AcGeVector3d dir) {
  SortFromFirst(points, [&dir](const AcGePoint3d& first, const AcGePoint3d& p) {
    const AcGeVector3d offset = p - first;
    const double distance = offset.length();
    return offset.normal(AcGeContext::gTol).angleTo(dir) > detail::kHalfPi ? -distance : distance;
  });
  return 1;
}

int SortPointsByVector(AcArray<AcGePoint3d>& points, AcGeVector3d dir) {
  const AcGeVector2d planar(dir.x, dir.y);
  SortFromFirst(points, [&planar](const AcGePoint3d& first, const AcGePoint3d& p) {
    return GetProjectionDist({first.x, first.y}, planar, {p.x, p.y});
  });
  return 1;
}

}  // namespace ZrGeFun
