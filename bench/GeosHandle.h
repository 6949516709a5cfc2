// Owning handles for the reference engine's reentrant interface: one context per benchmark and
// geometries that are destroyed through it.
#pragma once

#include <geos_c.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quoin::bench {

/// A reentrant context whose notices are dropped and whose errors end the run: a benchmark whose
/// reference fails has nothing to compare against.
class GeosContext {
 public:
  GeosContext() : m_handle(GEOS_init_r()) {
    GEOSContext_setNoticeMessageHandler_r(
        m_handle, [](const char*, void*) {}, nullptr);
    GEOSContext_setErrorMessageHandler_r(m_handle, &GeosContext::OnError, nullptr);
  }
  GeosContext(const GeosContext&) = delete;
  GeosContext& operator=(const GeosContext&) = delete;
  ~GeosContext() { GEOS_finish_r(m_handle); }

  GEOSContextHandle_t get() const { return m_handle; }

 private:
  static void OnError(const char* message, void*) {
    std::fprintf(stderr, "reference engine error: %s\n", message);
    std::exit(EXIT_FAILURE);
  }

  GEOSContextHandle_t m_handle;
};

/// Destroys a geometry through the context that made it.
struct GeosDeleter {
  GEOSContextHandle_t context = nullptr;
  void operator()(GEOSGeometry* geometry) const {
    if (geometry != nullptr) GEOSGeom_destroy_r(context, geometry);
  }
};
using GeosGeometry = std::unique_ptr<GEOSGeometry, GeosDeleter>;

inline GeosGeometry Own(const GeosContext& context, GEOSGeometry* geometry) {
  return GeosGeometry(geometry, GeosDeleter{context.get()});
}

/// The polygon whose shell is `ring`, a closed ring of points with `x` and `y` given without its
/// closing point.
template <class Ring>
GeosGeometry GeosPolygon(const GeosContext& geos, const Ring& ring) {
  const auto count = static_cast<unsigned int>(ring.size());
  GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos.get(), count + 1, 2);
  for (unsigned int i = 0; i <= count; ++i) {
    GEOSCoordSeq_setXY_r(geos.get(), sequence, i, ring[i % count].x, ring[i % count].y);
  }
  GEOSGeometry* shell = GEOSGeom_createLinearRing_r(geos.get(), sequence);
  return Own(geos, GEOSGeom_createPolygon_r(geos.get(), shell, nullptr, 0));
}

}  // namespace quoin::bench
