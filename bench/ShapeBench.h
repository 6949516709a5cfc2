// What the shape, solid and message benchmarks share: the check that stops a run, the timings
// to set against each other, wavy rings and their polylines, and the reference arithmetic
// the answers are checked against.
#pragma once

#include "Comparisons.h"

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint2d.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace shape_bench {

using Ring = std::vector<AcGePoint2d>;

/// Stops the run when an answer is wrong: a timing of a wrong answer means nothing.
inline void Require(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "check failed: %s\n", what.c_str());
  std::abort();
}

using quoin::bench::Compare;

/// A counter-clockwise ring of `count` vertices about `centre`, at the radius
/// radius * (1 + amplitude * sin(waves * angle + phase)).
struct Wave {
  double radius = 100000.0;
  double amplitude = 0.05;
  int waves = 50;
  double phase = 0.0;
  AcGePoint2d centre{0.0, 0.0};
};

inline Ring WavyRing(int count, const Wave& wave) {
  Ring ring;
  ring.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / count;
    const double r = wave.radius * (1.0 + wave.amplitude * std::sin(wave.waves * angle + wave.phase));
    ring.emplace_back(wave.centre.x + r * std::cos(angle), wave.centre.y + r * std::sin(angle));
  }
  return ring;
}

/// The bulge of segment `segment` of `Polyline(ring, bulge)`: the sign alternates from one
/// segment to the next, so that the arcs bow out and in in turn.
inline double SegmentBulge(std::size_t segment, double bulge) {
  return segment % 2 == 0 ? bulge : -bulge;
}

/// The ring as a closed polyline: straight segments, or arcs of `SegmentBulge`.
inline ZrDbPLine Polyline(const Ring& ring, double bulge = 0.0) {
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    points.append(ring[i]);
    bulges.append(SegmentBulge(i, bulge));
  }
  ZrDbPLine polyline;
  polyline.SetPoly(points, bulges, 1);
  return polyline;
}

// ---- Reference arithmetic: plain loops over every vertex and every pair ------------------------

inline double SignedArea(const Ring& ring) {
  double twice = 0.0;
  const AcGePoint2d& origin = ring.front();
  for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
    const double ax = ring[i].x - origin.x;
    const double ay = ring[i].y - origin.y;
    const double bx = ring[i + 1].x - origin.x;
    const double by = ring[i + 1].y - origin.y;
    twice += ax * by - ay * bx;
  }
  return twice / 2.0;
}

/// Even-odd point in ring; a point on the ring may go either way.
inline bool IsInside(const Ring& ring, const AcGePoint2d& p) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const AcGePoint2d& a = ring[i];
    const AcGePoint2d& b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

/// Calls visit(i, j, point) for every edge i of `first` (from vertex i) that edge j of `second`
/// properly crosses, at the crossing point; every pair is tried.
template <class Visit>
void ForEachCrossing(const Ring& first, const Ring& second, Visit&& visit) {
  const auto cross = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
  for (std::size_t i = 0; i < first.size(); ++i) {
    const AcGePoint2d& a = first[i];
    const AcGePoint2d& b = first[(i + 1) % first.size()];
    for (std::size_t j = 0; j < second.size(); ++j) {
      const AcGePoint2d& c = second[j];
      const AcGePoint2d& d = second[(j + 1) % second.size()];
      const double side1 = cross(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y);
      const double side2 = cross(b.x - a.x, b.y - a.y, d.x - a.x, d.y - a.y);
      if ((side1 > 0) == (side2 > 0) || side1 == 0 || side2 == 0) continue;
      const double side3 = cross(d.x - c.x, d.y - c.y, a.x - c.x, a.y - c.y);
      const double side4 = cross(d.x - c.x, d.y - c.y, b.x - c.x, b.y - c.y);
      if ((side3 > 0) == (side4 > 0) || side3 == 0 || side4 == 0) continue;
      const double t = side3 / (side3 - side4);
      visit(i, j, AcGePoint2d(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)));
    }
  }
}

/// The points where an edge of one ring properly crosses an edge of the other.
inline std::vector<AcGePoint2d> Crossings(const Ring& first, const Ring& second) {
  std::vector<AcGePoint2d> points;
  ForEachCrossing(first, second,
                  [&points](std::size_t, std::size_t, const AcGePoint2d& p) { points.push_back(p); });
  return points;
}

}  // namespace shape_bench
