#include "solid/FaceInnerPoints.h"

#include <quoin/platform/ge/AcGePlane.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "solid/FacePlaneFrame.h"

namespace quoin::solid {

namespace {

struct Flat {
  double x = 0;
  double y = 0;
};

using Ring = std::vector<Flat>;

/// Slabs between vertex levels searched first, the tallest ones; the rest only when these hold no
/// point clear of the boundary. Most faces have a few tall slabs that hold the best points.
constexpr std::size_t kTallSlabsFirst = 24;

/// The face's outline and holes in a frame of its plane at its first point.
std::vector<Ring> FlatRings(const EntFaceData& face, const FaceList& holes, const FacePlaneFrame& frame) {
  std::vector<Ring> rings;
  auto add = [&](const EntFaceData& loop) {
    Ring ring;
    for (int i = 0; i < loop.m_ptArr.length(); ++i) {
      const AcGePoint3d flat = frame.ToXY() * loop.m_ptArr[i];
      ring.push_back({flat.x, flat.y});
    }
    rings.push_back(std::move(ring));
  };
  add(face);
  for (const EntFaceData* hole : holes) add(*hole);
  return rings;
}

double DistanceToSegment(const Flat& p, const Flat& a, const Flat& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double lengthSqrd = dx * dx + dy * dy;
  double t = lengthSqrd > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSqrd : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double Clearance(const std::vector<Ring>& rings, const Flat& p) {
  double nearest = std::numeric_limits<double>::infinity();
  for (const Ring& ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      nearest = std::min(nearest, DistanceToSegment(p, ring[i], ring[(i + 1) % ring.size()]));
    }
  }
  return nearest;
}

/// A stretch of a line across the face: its middle and half its length.
struct Stretch {
  Flat middle;
  double halfWidth = 0;
};

/// The stretches inside the rings along the line at height `y`, which passes through no vertex:
/// between the first and second crossing of an edge, the third and fourth, and so on.
void AddStretches(const std::vector<Ring>& rings, double y, std::vector<Stretch>& stretches) {
  std::vector<double> crossings;
  for (const Ring& ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Flat& a = ring[i];
      const Flat& b = ring[(i + 1) % ring.size()];
      if ((a.y < y) == (b.y < y)) continue;
      crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
  }
  std::sort(crossings.begin(), crossings.end());
  for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
    stretches.push_back({{(crossings[k] + crossings[k + 1]) / 2, y}, (crossings[k + 1] - crossings[k]) / 2});
  }
}

}  // namespace

std::vector<AcGePoint3d> InnerPoints(const EntFaceData& face, const FaceList& holes, double clearance,
                                     std::size_t count) {
  std::vector<AcGePoint3d> points;
  if (face.m_ptArr.length() < 3 || count == 0) return points;
  const FacePlaneFrame frame(AcGePlane(face.m_ptArr[0], LoopNormal(face)), face.m_ptArr[0]);
  const std::vector<Ring> rings = FlatRings(face, holes, frame);

  std::vector<double> levels;
  for (const Ring& ring : rings) {
    for (const Flat& p : ring) levels.push_back(p.y);
  }
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  std::vector<std::size_t> slabs;  // slab k lies between levels k and k + 1
  for (std::size_t k = 0; k + 1 < levels.size(); ++k) slabs.push_back(k);
  std::stable_sort(slabs.begin(), slabs.end(), [&](std::size_t a, std::size_t b) {
    return levels[a + 1] - levels[a] > levels[b + 1] - levels[b];
  });

  auto search = [&](std::size_t first, std::size_t last) {
    std::vector<Stretch> stretches;
    for (std::size_t k = first; k < last; ++k) {
      AddStretches(rings, (levels[slabs[k]] + levels[slabs[k] + 1]) / 2, stretches);
    }
    std::stable_sort(stretches.begin(), stretches.end(),
                     [](const Stretch& a, const Stretch& b) { return a.halfWidth > b.halfWidth; });
    for (const Stretch& stretch : stretches) {
      // Half the stretch bounds the clearance of its middle, so no later one can be clear.
      if (stretch.halfWidth <= clearance || points.size() >= count) return;
      if (Clearance(rings, stretch.middle) <= clearance) continue;
      const AcGePoint3d point = frame.ToFace() * AcGePoint3d(stretch.middle.x, stretch.middle.y, 0);
      if (RegionOf(face, holes, point) == FaceRegion::kInside) points.push_back(point);
    }
  };
  const std::size_t tall = std::min(slabs.size(), kTallSlabsFirst);
  search(0, tall);
  if (points.empty()) search(tall, slabs.size());
  return points;
}

}  // namespace quoin::solid
