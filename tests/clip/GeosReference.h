// GEOS, an independent engine, as the reference for the areas of clip operations. Each operand
// is the even-odd fill of its rings: the symmetric difference of one polygon per ring.
#pragma once

#include "GpcTestSupport.h"

#include <geos_c.h>

#include <algorithm>
#include <stdexcept>

namespace gpc_test {

class GeosReference {
 public:
  GeosReference() : m_context(GEOS_init_r()) {}
  GeosReference(const GeosReference&) = delete;
  GeosReference& operator=(const GeosReference&) = delete;
  ~GeosReference() { GEOS_finish_r(m_context); }

  /// The area of `subject` op `clip`.
  double Area(gpc_op op, const Rings& subject, const Rings& clip) const {
    GEOSGeometry* a = EvenOdd(subject);
    GEOSGeometry* b = EvenOdd(clip);
    GEOSGeometry* c = nullptr;
    switch (op) {
      case GPC_DIFF:
        c = GEOSDifference_r(m_context, a, b);
        break;
      case GPC_INT:
        c = GEOSIntersection_r(m_context, a, b);
        break;
      case GPC_XOR:
        c = GEOSSymDifference_r(m_context, a, b);
        break;
      case GPC_UNION:
        c = GEOSUnion_r(m_context, a, b);
        break;
    }
    double area = 0.0;
    const bool ok = c != nullptr && AreaOfWideRings(c, area);
    GEOSGeom_destroy_r(m_context, a);
    GEOSGeom_destroy_r(m_context, b);
    if (c != nullptr) GEOSGeom_destroy_r(m_context, c);
    if (!ok) throw std::runtime_error("GEOS failed");
    return area;
  }

 private:
  /// The outcome's area without its rings thinner than `kGpcEpsilon` (twice the area over the
  /// perimeter), a thin shell with its holes: the rule the clipper follows.
  bool AreaOfWideRings(const GEOSGeometry* outcome, double& area) const {
    const int parts = GEOSGetNumGeometries_r(m_context, outcome);
    for (int p = 0; p < parts; ++p) {
      const GEOSGeometry* polygon = GEOSGetGeometryN_r(m_context, outcome, p);
      if (GEOSGeomTypeId_r(m_context, polygon) != GEOS_POLYGON) continue;
      const double shell = WideRingArea(GEOSGetExteriorRing_r(m_context, polygon));
      if (shell == 0.0) continue;
      area += shell;
      const int holes = GEOSGetNumInteriorRings_r(m_context, polygon);
      for (int h = 0; h < holes; ++h) area -= WideRingArea(GEOSGetInteriorRingN_r(m_context, polygon, h));
    }
    return true;
  }

  /// The ring's unsigned area, or 0 for a thin ring.
  double WideRingArea(const GEOSGeometry* ring) const {
    const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(m_context, ring);
    unsigned int size = 0;
    GEOSCoordSeq_getSize_r(m_context, sequence, &size);
    Ring points;
    for (unsigned int i = 0; i + 1 < size; ++i) {
      Pt p;
      GEOSCoordSeq_getXY_r(m_context, sequence, i, &p.x, &p.y);
      points.push_back(p);
    }
    RemoveNeedles(points);
    const double area = std::abs(SignedArea(points));
    double perimeter = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Pt& a = points[i];
      const Pt& b = points[(i + 1) % points.size()];
      perimeter += std::hypot(b.x - a.x, b.y - a.y);
    }
    return perimeter > 0 && 2 * area / perimeter >= kGpcEpsilon ? area : 0.0;
  }

  /// Takes off the spikes narrower than 1e-6 that edges meant to coincide leave after rounding,
  /// so that they do not make a ring look thin.
  static void RemoveNeedles(Ring& ring) {
    bool removed = true;
    while (removed && ring.size() > 3) {
      removed = false;
      for (std::size_t i = 0; i < ring.size() && ring.size() > 3; ++i) {
        const Pt& a = ring[(i + ring.size() - 1) % ring.size()];
        const Pt& b = ring[i];
        const Pt& c = ring[(i + 1) % ring.size()];
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const double dot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
        const double longer = std::max(std::hypot(b.x - a.x, b.y - a.y), std::hypot(c.x - b.x, c.y - b.y));
        if (dot < 0 && std::abs(cross) <= 1e-6 * longer) {
          ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
          removed = true;
        }
      }
    }
  }

  GEOSGeometry* Polygon(const Ring& ring) const {
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(m_context, static_cast<unsigned>(ring.size() + 1), 2);
    for (std::size_t i = 0; i <= ring.size(); ++i) {
      const Pt& p = ring[i % ring.size()];
      GEOSCoordSeq_setXY_r(m_context, sequence, static_cast<unsigned>(i), p.x, p.y);
    }
    return GEOSGeom_createPolygon_r(m_context, GEOSGeom_createLinearRing_r(m_context, sequence), nullptr, 0);
  }

  GEOSGeometry* EvenOdd(const Rings& rings) const {
    GEOSGeometry* region = GEOSGeom_createEmptyPolygon_r(m_context);
    for (const Ring& ring : rings) {
      GEOSGeometry* piece = Polygon(ring);
      GEOSGeometry* next = GEOSSymDifference_r(m_context, region, piece);
      GEOSGeom_destroy_r(m_context, region);
      GEOSGeom_destroy_r(m_context, piece);
      if (next == nullptr) throw std::runtime_error("GEOS failed");
      region = next;
    }
    return region;
  }

  GEOSContextHandle_t m_context;
};

}  // namespace gpc_test
