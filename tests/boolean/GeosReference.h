// An independent engine for the areas of polygon booleans: shapes with arcs sampled finely and
// handed to GEOS.
#pragma once

#include "boolean/BooleanTestSupport.h"

#include <geos_c.h>

#include <quoin/clip/BoolOperType.h>

#include <memory>
#include <vector>

namespace boolean_test {

/// Arcs are sampled at this turn per step for the reference: the sampling error of an arc of
/// radius 100 is then below 1e-3 of area per full turn.
inline constexpr double kReferenceStep = 0.1 * kPi / 180.0;

class Geos {
 public:
  Geos() : m_context(GEOS_init_r()) {}
  Geos(const Geos&) = delete;
  Geos& operator=(const Geos&) = delete;
  ~Geos() { GEOS_finish_r(m_context); }

  /// Whether the sampled shape is a valid polygon: simple rings, holes inside the outline and
  /// apart from each other.
  bool IsValid(const Shape& shape) const {
    const Geometry polygon = MakePolygon(shape);
    return polygon && GEOSisValid_r(m_context, polygon.get()) == 1;
  }

  /// Whether the two sampled outlines lie apart by more than `gap`.
  bool AreApart(const Shape& a, const Shape& b, double gap) const {
    const Geometry first = MakePolygon(a);
    const Geometry second = MakePolygon(b);
    double distance = 0.0;
    return GEOSDistance_r(m_context, first.get(), second.get(), &distance) == 1 && distance > gap;
  }

  double Area(const Shape& shape) const {
    const Geometry polygon = MakePolygon(shape);
    return AreaOf(polygon.get());
  }

  /// The area of a op b.
  double Area(const Shape& a, const Shape& b, UlAx::BoolOperType op) const {
    const Geometry first = MakePolygon(a);
    const Geometry second = MakePolygon(b);
    Geometry outcome(nullptr, Deleter{m_context});
    switch (op) {
      case UlAx::kBoolUnion:
        outcome.reset(GEOSUnion_r(m_context, first.get(), second.get()));
        break;
      case UlAx::kBoolIntersect:
        outcome.reset(GEOSIntersection_r(m_context, first.get(), second.get()));
        break;
      case UlAx::kBoolSubtract:
        outcome.reset(GEOSDifference_r(m_context, first.get(), second.get()));
        break;
      default:
        outcome.reset(GEOSSymDifference_r(m_context, first.get(), second.get()));
        break;
    }
    return AreaOf(outcome.get());
  }

 private:
  struct Deleter {
    GEOSContextHandle_t context;
    void operator()(GEOSGeometry* geometry) const {
      if (geometry != nullptr) GEOSGeom_destroy_r(context, geometry);
    }
  };
  using Geometry = std::unique_ptr<GEOSGeometry, Deleter>;

  double AreaOf(const GEOSGeometry* geometry) const {
    double area = 0.0;
    if (geometry == nullptr || GEOSArea_r(m_context, geometry, &area) != 1) return -1.0;
    return area;
  }

  GEOSGeometry* MakeRing(const VertexList& ring) const {
    const std::vector<AcGePoint3d> points = Densified(ring, kReferenceStep);
    const auto count = static_cast<unsigned int>(points.size() + 1);
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(m_context, count, 2);
    for (unsigned int i = 0; i < count; ++i) {
      const AcGePoint3d& p = points[i % points.size()];
      GEOSCoordSeq_setXY_r(m_context, sequence, i, p.x, p.y);
    }
    return GEOSGeom_createLinearRing_r(m_context, sequence);
  }

  Geometry MakePolygon(const Shape& shape) const {
    std::vector<GEOSGeometry*> holes;
    for (const VertexList& hole : shape.holes) holes.push_back(MakeRing(hole));
    GEOSGeometry* polygon = GEOSGeom_createPolygon_r(m_context, MakeRing(shape.outline), holes.data(),
                                                     static_cast<unsigned int>(holes.size()));
    return Geometry(polygon, Deleter{m_context});
  }

  GEOSContextHandle_t m_context;
};

}  // namespace boolean_test
