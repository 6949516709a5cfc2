// The replay of a planar case, under which it must give the same answer: rigid placements (as
// given, turned about a point, moved to site coordinates (5e8, 3e8), and both), and a closed ring
// started at each vertex and run either way.
#pragma once

#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <cstddef>
#include <string>
#include <vector>

namespace quoin::test {

/// A rigid motion of a case. Points, 2D points and vectors move along.
struct Placement {
  std::string name;
  AcGeMatrix3d matrix;

  AcGePoint3d operator()(const AcGePoint3d& p) const { return matrix * p; }
  AcGePoint2d operator()(const AcGePoint2d& p) const {
    const AcGePoint3d moved = matrix * AcGePoint3d(p.x, p.y, 0.0);
    return {moved.x, moved.y};
  }
  AcGeVector3d operator()(const AcGeVector3d& v) const { return matrix * v; }
};

/// As given, turned about (3, -2), moved to (5e8, 3e8), and both. Turns keep +Z, so bulges and
/// turning senses stay as they are.
inline std::vector<Placement> Placements() {
  AcGeMatrix3d turned;
  turned.setToRotation(0.7, AcGeVector3d::kZAxis, AcGePoint3d(3.0, -2.0, 0.0));
  AcGeMatrix3d moved;
  moved.setToTranslation(AcGeVector3d(5e8, 3e8, 0.0));
  return {{"as given", AcGeMatrix3d::kIdentity},
          {"turned", turned},
          {"moved", moved},
          {"turned and moved", moved * turned}};
}

/// Absolute tolerance for coordinates computed at site coordinates: a few units in the last place of 1e9.
inline constexpr double kSiteTol = 1e-6;

/// Whether a placement takes the case to site coordinates, where coordinates carry rounding
/// errors of their magnitude.
inline bool IsFar(const Placement& placement) {
  return placement.name.find("moved") != std::string::npos;
}

/// Tolerance for coordinates and measures of a case of size about 100 under `placement`.
inline double TolFor(const Placement& placement) {
  return IsFar(placement) ? kSiteTol : 1e-9;
}

/// The ring started at vertex `start`.
template <class Ring>
Ring StartedAt(const Ring& ring, std::size_t start) {
  Ring out;
  for (std::size_t k = 0; k < ring.size(); ++k) out.push_back(ring[(start + k) % ring.size()]);
  return out;
}

/// The closed ring run the other way: the vertex order reversed, each segment reversed with its
/// bulge negated and carried by its new start vertex. A vertex is anything with a `bulge`.
template <class Ring>
Ring Reversed(const Ring& ring) {
  const std::size_t n = ring.size();
  Ring out;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t from = n - 1 - k;
    auto vertex = ring[from];
    vertex.bulge = -ring[(from + n - 1) % n].bulge;  // the segment that arrives at `from`
    out.push_back(vertex);
  }
  return out;
}

/// One replay of a ring: the ring as it is to be built, the placement to build it under, and
/// whether it runs the way the given ring does.
template <class Ring>
struct Replay {
  std::string name;
  Ring ring;
  Placement place;
  bool sameWay = true;
};

/// The ring under every placement, from each start vertex, both ways. Long rings (more than 8
/// vertices) are started at three vertices only.
template <class Ring>
std::vector<Replay<Ring>> Replays(const Ring& ring) {
  std::vector<std::size_t> starts;
  if (ring.size() <= 8) {
    for (std::size_t k = 0; k < ring.size(); ++k) starts.push_back(k);
  } else {
    starts = {0, 1, ring.size() / 2};
  }
  std::vector<Replay<Ring>> out;
  for (const Placement& place : Placements()) {
    for (const std::size_t k : starts) {
      out.push_back({place.name + ", from vertex " + std::to_string(k), StartedAt(ring, k), place, true});
      out.push_back({place.name + ", reversed, from vertex " + std::to_string(k),
                     StartedAt(Reversed(ring), k), place, false});
    }
  }
  return out;
}

}  // namespace quoin::test
