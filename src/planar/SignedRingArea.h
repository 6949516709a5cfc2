// The signed area of a closed ring of straight and arc segments, in XY.
#pragma once

#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <cmath>

namespace quoin {

/// The signed area between the chord from `begin` to `end` and the arc of bulge `bulge` over it,
/// in XY: positive for a positive bulge. Added to the shoelace area of a ring it gives the ring's
/// area, since a positive bulge bows the segment to the right of its direction of travel.
inline double SignedChordArea(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
  if (bulge == 0 || !std::isfinite(bulge)) return 0;
  const double dx = end.x - begin.x;
  const double dy = end.y - begin.y;
  const double chordSquared = dx * dx + dy * dy;
  // With theta = 4 atan(b): R = c / (2 sin(theta/2)) and the area is R^2 (theta - sin theta) / 2.
  const double theta = 4 * std::atan(bulge);
  const double halfSine = std::sin(theta / 2);
  if (halfSine == 0) return 0;
  // theta - sin(theta) loses every digit for a flat arc; its series is exact to rounding there.
  const double excess =
      std::abs(theta) < 1e-3 ? theta * theta * theta / 6 * (1 - theta * theta / 20) : theta - std::sin(theta);
  return chordSquared / (8 * halfSine * halfSine) * excess;
}

/// The signed area in XY, positive counter-clockwise seen from +Z, of the closed ring through
/// `count` vertices, where `bulgeAt(i)` shapes the segment from `pointAt(i)` to
/// `pointAt((i + 1) % count)`. Coordinates are taken relative to the first vertex, so that site
/// coordinates lose no digits. Fewer than two vertices give 0.
template <class PointAt, class BulgeAt>
double SignedRingArea(int count, PointAt pointAt, BulgeAt bulgeAt) {
  if (count < 2) return 0;
  const AcGePoint3d origin = pointAt(0);
  double twiceShoelace = 0;
  double chords = 0;
  for (int i = 0; i < count; ++i) {
    const AcGePoint3d begin = pointAt(i);
    const AcGePoint3d end = pointAt((i + 1) % count);
    twiceShoelace += (begin.x - origin.x) * (end.y - origin.y) - (end.x - origin.x) * (begin.y - origin.y);
    chords += SignedChordArea(begin, end, bulgeAt(i));
  }
  return twiceShoelace / 2 + chords;
}

/// A point of the plane as the point of space at z = 0; a point of space as it is.
inline AcGePoint3d InSpace(const AcGePoint2d& p) {
  return {p.x, p.y, 0.0};
}
inline AcGePoint3d InSpace(const AcGePoint3d& p) {
  return p;
}

/// The signed area in XY of the closed ring of straight segments through `points`, as
/// `SignedRingArea` gives it. Fewer than three points give 0.
template <class Point>
double SignedStraightRingArea(const AcArray<Point>& points) {
  if (points.length() < 3) return 0.0;
  return SignedRingArea(
      points.length(), [&](int i) { return InSpace(points[i]); }, [](int) { return 0.0; });
}

}  // namespace quoin
