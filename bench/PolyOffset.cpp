// The offset of a wavy outline of 100,000 straight segments (`ZrPoly::MoveSimplePoly_Spec`),
// outwards by 100, ours against GEOS's mitred buffer of the same ring. Before timing, our area
// must be the mitred offset's by arithmetic on the vertices, and GEOS's must agree with it. Moved
// in by 1000, past the radius of its crests, the ring's offset folds into a loop at each of them
// that must be cut away: timed as well, and checked against GEOS.
#include <benchmark/benchmark.h>

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <cmath>
#include <string>

#include "GeosHandle.h"
#include "ShapeBench.h"

namespace {

using quoin::bench::GeosContext;
using quoin::bench::GeosGeometry;
using quoin::bench::GeosPolygon;
using quoin::bench::Own;
using shape_bench::Require;
using shape_bench::Ring;

constexpr int kSegments = 100000;
/// Drawing units, outwards: far less than the radius of the troughs that bend in (about 700 at
/// their tightest), so the moved segments of neighbours meet and no others cross.
constexpr double kDistance = 100.0;
/// Drawing units, inwards: more than the radius of the crests (about 875 at their tightest).
constexpr double kFoldingDistance = 1000.0;
/// GEOS's mitre limit, as a multiple of the distance: the corners here turn by about 0.01 rad,
/// so no mitre comes near it.
constexpr double kMitreLimit = 10.0;

double Perimeter(const Ring& ring) {
  double perimeter = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) perimeter += ring[i].distanceTo(ring[(i + 1) % ring.size()]);
  return perimeter;
}

/// The area of the mitred offset of a counter-clockwise ring without crossings, moved outwards by
/// d: the area, the perimeter times d, and d² times the sum of tan(t / 2) over the corners
/// turning by t.
double MitredArea(const Ring& ring, double d) {
  double mitres = 0.0;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const AcGePoint2d& a = ring[i];
    const AcGePoint2d& b = ring[(i + 1) % n];
    const AcGePoint2d& c = ring[(i + 2) % n];
    const double turn = std::atan2((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x),
                                   (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y));
    mitres += std::tan(turn / 2.0);
  }
  return shape_bench::SignedArea(ring) + Perimeter(ring) * d + mitres * d * d;
}

GEOSGeometry* GeosOffset(const GeosContext& geos, const GEOSGeometry& polygon, double distance) {
  return GEOSBufferWithStyle_r(geos.get(), &polygon, distance, 8, GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_MITRE,
                               kMitreLimit);
}

double GeosArea(const GeosContext& geos, const GEOSGeometry& polygon, double distance) {
  const GeosGeometry theirs = Own(geos, GeosOffset(geos, polygon, distance));
  double area = 0.0;
  GEOSArea_r(geos.get(), theirs.get(), &area);
  return area;
}

double OurArea(const ZrDbPLine& polyline, double distance, int vertices) {
  ZrDbPLine out;
  Require(ZrPoly::MoveSimplePoly_Spec(polyline, distance, out) == 1, "ours offsets the ring");
  Require(vertices < 0 || out.numVerts() == vertices,
          "ours: " + std::to_string(out.numVerts()) + " vertices against " + std::to_string(vertices));
  double area = 0.0;
  out.getArea(area);
  return area;
}

/// The ring as a polyline and as a GEOS polygon, with both offsets checked once.
struct Inputs {
  GeosContext geos;
  ZrDbPLine polyline;
  GeosGeometry polygon{nullptr, quoin::bench::GeosDeleter{geos.get()}};

  Inputs() {
    const Ring ring = shape_bench::WavyRing(kSegments, {});
    polyline = shape_bench::Polyline(ring);
    polygon = GeosPolygon(geos, ring);
    const double expected = MitredArea(ring, kDistance);

    const double area = OurArea(polyline, kDistance, kSegments);
    // Rounding of the corners of 100,000 segments: well below one unit of area.
    Require(std::abs(area - expected) <= 1.0,
            "ours: area " + std::to_string(area) + " against " + std::to_string(expected));
    // GEOS first drops input vertices that bend in by less than a hundredth of the distance (the
    // troughs' corners); its ring then strays from ours by at most that along the perimeter.
    const double theirArea = GeosArea(geos, *polygon, kDistance);
    Require(std::abs(theirArea - expected) <= kDistance / 100.0 * Perimeter(ring),
            "GEOS: area " + std::to_string(theirArea) + " against " + std::to_string(expected));

    const double folded = OurArea(polyline, -kFoldingDistance, -1);
    const double theirFolded = GeosArea(geos, *polygon, -kFoldingDistance);
    Require(std::abs(folded - theirFolded) <= kFoldingDistance / 100.0 * Perimeter(ring),
            "folded: area " + std::to_string(folded) + " against GEOS's " + std::to_string(theirFolded));
  }
};

const Inputs& TheInputs() {
  static const Inputs inputs;
  return inputs;
}

void OffsetOurs(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  for (auto _ : state) {
    ZrDbPLine out;
    benchmark::DoNotOptimize(ZrPoly::MoveSimplePoly_Spec(inputs.polyline, kDistance, out));
  }
}

/// The closed offset on its own, without the orientation test and the clean-up in front of it.
void OffsetRingOurs(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  AcArray<double> distances;
  for (int i = 0; i < kSegments; ++i) distances.append(-kDistance);
  for (auto _ : state) {
    ZrDbPLine out;
    benchmark::DoNotOptimize(ZrPoly::MovePoly_Close(inputs.polyline, distances, out));
  }
}

void OffsetGeos(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  for (auto _ : state) {
    GEOSGeometry* outcome = GeosOffset(inputs.geos, *inputs.polygon, kDistance);
    benchmark::DoNotOptimize(outcome);
    GEOSGeom_destroy_r(inputs.geos.get(), outcome);
  }
}

void OffsetFoldedOurs(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  for (auto _ : state) {
    ZrDbPLine out;
    benchmark::DoNotOptimize(ZrPoly::MoveSimplePoly_Spec(inputs.polyline, -kFoldingDistance, out));
  }
}

void OffsetFoldedGeos(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  for (auto _ : state) {
    GEOSGeometry* outcome = GeosOffset(inputs.geos, *inputs.polygon, -kFoldingDistance);
    benchmark::DoNotOptimize(outcome);
    GEOSGeom_destroy_r(inputs.geos.get(), outcome);
  }
}

BENCHMARK(OffsetOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(OffsetRingOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(OffsetGeos)->Unit(benchmark::kMillisecond);
BENCHMARK(OffsetFoldedOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(OffsetFoldedGeos)->Unit(benchmark::kMillisecond);

// Before the offset cut its raw form at its own crossings, the whole offset took about 9 times
// GEOS's time on this ring and the closed offset alone about 4 times: the limits allow twice that.
const bool kCompared =
    shape_bench::Compare("offset of a 100,000-segment ring, ours / GEOS", "OffsetOurs", "OffsetGeos", 18.0) &&
    shape_bench::Compare("its closed offset alone, ours / GEOS", "OffsetRingOurs", "OffsetGeos", 8.0) &&
    shape_bench::Compare("the ring moved in by 1000, folded, ours / GEOS", "OffsetFoldedOurs",
                         "OffsetFoldedGeos", 18.0);

}  // namespace
