// The axis-parallel box in XY that the layer's box indexes and pair loops work with.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <algorithm>
#include <cmath>

namespace quoin::planar {

/// An axis-parallel box in XY, bounds included. A box with a bound that is not finite has no
/// known extent; each user says how it treats one.
struct BoxXY {
  double minX = 0.0;
  double minY = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;

  /// Whether the boxes share a point (touching boxes do); false when a bound is NaN.
  bool Meets(const BoxXY& other) const {
    return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
  }
  bool IsFinite() const {
    return std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY);
  }
  bool HasNaN() const { return std::isnan(minX) || std::isnan(minY) || std::isnan(maxX) || std::isnan(maxY); }
  BoxXY Grown(double d) const { return {minX - d, minY - d, maxX + d, maxY + d}; }
  /// Whether `inner` lies in this box grown by `margin`.
  bool Holds(const BoxXY& inner, double margin) const {
    return inner.minX >= minX - margin && inner.minY >= minY - margin && inner.maxX <= maxX + margin &&
           inner.maxY <= maxY + margin;
  }
  /// Widens the box to hold p in XY.
  void Add(const AcGePoint3d& p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
};

/// The XY box of `extents`, grown by `grow` on every side.
inline BoxXY XYBoxOf(const CZrGeExtents& extents, double grow) {
  return {extents.minPoint().x - grow, extents.minPoint().y - grow, extents.maxPoint().x + grow,
          extents.maxPoint().y + grow};
}

}  // namespace quoin::planar
