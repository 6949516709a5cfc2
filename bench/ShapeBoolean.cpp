// The intersection of two wavy outlines of 10,000 vertices each, ours against GEOS on the same
// rings. Before timing, the area and the number of outlines and holes must agree with GEOS.
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <quoin/boolean/BooleanDbPoly.h>
#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>
#include <quoin/foundation/ZrArray.h>

#include <cmath>
#include <memory>
#include <string>

#include "ShapeBench.h"

namespace {

using shape_bench::Require;
using shape_bench::Ring;
using Results = ZrArray<BooleanDbPoly*>;

constexpr int kVertices = 10000;

class GeosContext {
 public:
  GeosContext() : m_handle(GEOS_init_r()) {}
  GeosContext(const GeosContext&) = delete;
  GeosContext& operator=(const GeosContext&) = delete;
  ~GeosContext() { GEOS_finish_r(m_handle); }
  GEOSContextHandle_t get() const { return m_handle; }

 private:
  GEOSContextHandle_t m_handle;
};

struct GeosDeleter {
  GEOSContextHandle_t context;
  void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(context, geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, GeosDeleter>;

Geometry GeosPolygon(GEOSContextHandle_t context, const Ring& ring) {
  const auto count = static_cast<unsigned int>(ring.size());
  GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(context, count + 1, 2);
  for (unsigned int i = 0; i <= count; ++i) {
    const AcGePoint2d& p = ring[i % count];
    GEOSCoordSeq_setXY_r(context, sequence, i, p.x, p.y);
  }
  GEOSGeometry* shell = GEOSGeom_createLinearRing_r(context, sequence);
  return Geometry(GEOSGeom_createPolygon_r(context, shell, nullptr, 0), GeosDeleter{context});
}

double RingArea(const ZrDbPLine& polyline) {
  double area = 0.0;
  polyline.getArea(area);
  return area;
}

/// The two outlines, as polylines and as GEOS polygons, checked once.
struct Inputs {
  GeosContext geos;
  ZrDbPLine first;
  ZrDbPLine second;
  Geometry firstGeos{nullptr, GeosDeleter{geos.get()}};
  Geometry secondGeos{nullptr, GeosDeleter{geos.get()}};

  Inputs() {
    const Ring a = shape_bench::WavyRing(kVertices, {.waves = 50});
    const Ring b = shape_bench::WavyRing(kVertices, {.waves = 61, .phase = 1.0, .centre = {3000.0, -2000.0}});
    first = shape_bench::Polyline(a);
    second = shape_bench::Polyline(b);
    firstGeos = GeosPolygon(geos.get(), a);
    secondGeos = GeosPolygon(geos.get(), b);
    Check();
  }

  void Check() const {
    const Geometry reference(GEOSIntersection_r(geos.get(), firstGeos.get(), secondGeos.get()),
                             GeosDeleter{geos.get()});
    Require(reference != nullptr, "GEOS intersects the rings");
    double referenceArea = 0.0;
    GEOSArea_r(geos.get(), reference.get(), &referenceArea);
    int referenceHoles = 0;
    const int referenceOutlines = GEOSGetNumGeometries_r(geos.get(), reference.get());
    for (int i = 0; i < referenceOutlines; ++i)
      referenceHoles +=
          GEOSGetNumInteriorRings_r(geos.get(), GEOSGetGeometryN_r(geos.get(), reference.get(), i));

    Results out;
    Require(CXYPlanePolyBooleanOpr::BooleanOperFace(first, second, UlAx::kBoolIntersect, out), "ours ran");
    double area = 0.0;
    int holes = 0;
    for (int i = 0; i < out.length(); ++i) {
      const BooleanDbPoly& result = *out[i];
      area += RingArea(result.m_outline);
      for (int h = 0; h < result.m_holes.length(); ++h) area -= RingArea(*result.m_holes[h]);
      holes += result.m_holes.length();
    }
    const int outlines = out.length();
    out.DeleteAllItems();
    Require(outlines == referenceOutlines && holes == referenceHoles,
            "outlines " + std::to_string(outlines) + " and holes " + std::to_string(holes) +
                " against GEOS's " + std::to_string(referenceOutlines) + " and " +
                std::to_string(referenceHoles));
    Require(std::abs(area - referenceArea) <= 1e-9 * referenceArea,
            "area " + std::to_string(area) + " against GEOS's " + std::to_string(referenceArea));
  }
};

const Inputs& TheInputs() {
  static const Inputs inputs;
  return inputs;
}

void IntersectOurs(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  for (auto _ : state) {
    Results out;
    benchmark::DoNotOptimize(
        CXYPlanePolyBooleanOpr::BooleanOperFace(inputs.first, inputs.second, UlAx::kBoolIntersect, out));
    out.DeleteAllItems();
  }
}

void IntersectGeos(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  for (auto _ : state) {
    GEOSGeometry* outcome =
        GEOSIntersection_r(inputs.geos.get(), inputs.firstGeos.get(), inputs.secondGeos.get());
    benchmark::DoNotOptimize(outcome);
    GEOSGeom_destroy_r(inputs.geos.get(), outcome);
  }
}

BENCHMARK(IntersectOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(IntersectGeos)->Unit(benchmark::kMillisecond);

const bool kCompared = shape_bench::Compare("intersection of two 10,000-vertex rings, ours / GEOS",
                                            "IntersectOurs", "IntersectGeos", 2.0);

}  // namespace
