// The variants of one ring that geometry faults hide in: each start vertex, the reversed order,
// turned, and moved to site coordinates.
#pragma once

#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include "support/Placements.h"

#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace calc_cases {

inline constexpr double kPi = std::numbers::pi;

using quoin::test::Placement;

/// The motions of `quoin::test::Placements`, which keep +Z, so orientations and turning senses in
/// XY stay as they are; with `spatial`, also a turn about a skew axis, for cases that live in 3D.
inline std::vector<Placement> Placements(bool spatial = false) {
  std::vector<Placement> placements = quoin::test::Placements();
  if (spatial) {
    AcGeMatrix3d moved;
    moved.setToTranslation(AcGeVector3d(5e8, 3e8, 0.0));
    AcGeMatrix3d tilted;
    tilted.setToRotation(1.1, AcGeVector3d(1.0, 2.0, 3.0), AcGePoint3d(-4.0, 1.0, 2.0));
    placements.push_back({"tilted and moved", moved * tilted});
  }
  return placements;
}

/// Site coordinates keep about 1e-7 of absolute precision; results computed there are compared
/// with this.
inline constexpr double kSiteTolerance = 1e-5;

template <class Point>
AcArray<Point> Placed(const AcArray<Point>& points, const Placement& placement) {
  AcArray<Point> placed;
  for (int i = 0; i < points.length(); ++i) placed.append(placement(points[i]));
  return placed;
}

/// The ring started at vertex `start`, in the given or the reversed order.
template <class Point>
AcArray<Point> Reordered(const AcArray<Point>& ring, int start, bool reversed) {
  const int count = ring.length();
  AcArray<Point> out;
  for (int k = 0; k < count; ++k) {
    const int i = reversed ? (start - k + count) % count : (start + k) % count;
    out.append(ring[i]);
  }
  return out;
}

/// Every start vertex, forwards and reversed, with a name for failure messages.
template <class Point>
struct Ordering {
  std::string name;
  bool reversed;
  AcArray<Point> ring;
};

template <class Point>
std::vector<Ordering<Point>> Orderings(const AcArray<Point>& ring) {
  std::vector<Ordering<Point>> out;
  for (bool reversed : {false, true}) {
    for (int start = 0; start < ring.length(); ++start) {
      std::string name = reversed ? "reversed from " : "from ";
      name += std::to_string(start);
      out.push_back({name, reversed, Reordered(ring, start, reversed)});
    }
  }
  return out;
}

inline AcArray<AcGePoint3d> Ring(std::initializer_list<AcGePoint3d> points) {
  return AcArray<AcGePoint3d>(points);
}

inline std::string Text(const AcGePoint3d& p) {
  std::ostringstream os;
  os.precision(17);
  os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return os.str();
}

inline std::string Text(const AcArray<AcGePoint3d>& points) {
  std::string text;
  for (int i = 0; i < points.length(); ++i) {
    if (i > 0) text += " ";
    text += Text(points[i]);
  }
  return text;
}

}  // namespace calc_cases
