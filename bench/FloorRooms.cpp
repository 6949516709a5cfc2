// Rooms of a floor from its wall lines: the region search against the reference engine's union
// of the lines followed by polygonizing, on one grid of rooms, with and without a free-standing
// column in every room. Each case first checks that both find the same number of regions with
// the same total area, and ends the run when they do not.
#include "GeosHandle.h"
#include "PeakMemory.h"

#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/region/CAreaAnalyseOpr.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using quoin::bench::GeosContext;
using quoin::bench::GeosGeometry;
using quoin::bench::Own;

constexpr double kRoomWidth = 4000.0;
constexpr double kRoomDepth = 3000.0;
constexpr double kColumnSide = 600.0;

/// One wall or column outline: its vertices, and whether it closes.
struct Outline {
  std::vector<std::pair<double, double>> points;
  bool closed = false;
};

/// A grid of `rooms` x `rooms` rooms given as one two-vertex wall per room side (a side shared by
/// two rooms comes once), then, with `columns`, a closed square column in the middle of each room.
std::vector<Outline> FloorOutlines(int rooms, bool columns) {
  std::vector<Outline> outlines;
  for (int row = 0; row <= rooms; ++row) {
    for (int col = 0; col < rooms; ++col) {
      outlines.push_back(
          {{{col * kRoomWidth, row * kRoomDepth}, {(col + 1) * kRoomWidth, row * kRoomDepth}}});
    }
  }
  for (int col = 0; col <= rooms; ++col) {
    for (int row = 0; row < rooms; ++row) {
      outlines.push_back(
          {{{col * kRoomWidth, row * kRoomDepth}, {col * kRoomWidth, (row + 1) * kRoomDepth}}});
    }
  }
  if (columns) {
    const double half = kColumnSide / 2.0;
    for (int row = 0; row < rooms; ++row) {
      for (int col = 0; col < rooms; ++col) {
        const double x = (col + 0.5) * kRoomWidth;
        const double y = (row + 0.5) * kRoomDepth;
        outlines.push_back(
            {{{x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}}, true});
      }
    }
  }
  return outlines;
}

/// The outlines as the library's polylines; the list borrows from `owned`.
struct Polylines {
  std::vector<std::unique_ptr<ZrDbPLine>> owned;
  CAreaAnalyseOpr::PolylineList list;
};

std::unique_ptr<Polylines> MakePolylines(const std::vector<Outline>& outlines) {
  auto result = std::make_unique<Polylines>();
  result->owned.reserve(outlines.size());
  for (const Outline& outline : outlines) {
    auto polyline = std::make_unique<ZrDbPLine>();
    for (const auto& [x, y] : outline.points) {
      polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(x, y), 0.0);
    }
    polyline->setClosed(outline.closed ? 1 : 0);
    result->list.Add(polyline.get());
    result->owned.push_back(std::move(polyline));
  }
  return result;
}

/// The outlines as one collection of line strings, a closed outline as a closed line string.
GeosGeometry MakeLineCollection(const GeosContext& geos, const std::vector<Outline>& outlines) {
  std::vector<GEOSGeometry*> lines;
  lines.reserve(outlines.size());
  for (const Outline& outline : outlines) {
    const auto count = static_cast<unsigned>(outline.points.size() + (outline.closed ? 1 : 0));
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos.get(), count, 2);
    for (unsigned i = 0; i < count; ++i) {
      const auto& [x, y] = outline.points[i % outline.points.size()];
      GEOSCoordSeq_setXY_r(geos.get(), sequence, i, x, y);
    }
    lines.push_back(GEOSGeom_createLineString_r(geos.get(), sequence));
  }
  return Own(geos, GEOSGeom_createCollection_r(geos.get(), GEOS_MULTILINESTRING, lines.data(),
                                               static_cast<unsigned>(lines.size())));
}

/// How many innermost regions (those with nothing nested inside), and the sum of their areas.
struct Regions {
  int count = 0;
  double area = 0.0;
};

Regions OursFind(const Polylines& polylines) {
  CAreaAnalyseOpr::AreaList areas;
  const CAreaAnalyseOpr opr;
  opr.AnalyseAreas_Smallest(polylines.list, areas, 0);
  Regions regions;
  regions.count = static_cast<int>(areas.GetSize());
  for (const CGeArea& area : areas) regions.area += area.GetArea();
  return regions;
}

GeosGeometry GeosPolygonize(const GeosContext& geos, const GEOSGeometry& lines) {
  const GeosGeometry noded = Own(geos, GEOSUnaryUnion_r(geos.get(), &lines));
  const GEOSGeometry* input = noded.get();
  return Own(geos, GEOSPolygonize_r(geos.get(), &input, 1));
}

/// The polygons without holes: a polygon that has a hole has another polygon inside it.
Regions GeosFind(const GeosContext& geos, const GEOSGeometry& lines) {
  const GeosGeometry polygons = GeosPolygonize(geos, lines);
  Regions regions;
  for (int i = 0; i < GEOSGetNumGeometries_r(geos.get(), polygons.get()); ++i) {
    const GEOSGeometry* polygon = GEOSGetGeometryN_r(geos.get(), polygons.get(), i);
    if (GEOSGetNumInteriorRings_r(geos.get(), polygon) != 0) continue;
    double area = 0.0;
    GEOSArea_r(geos.get(), polygon, &area);
    ++regions.count;
    regions.area += area;
  }
  return regions;
}

/// Both engines on the case once; a difference ends the run before anything is timed.
void CheckCase(int rooms, bool columns) {
  static std::map<std::pair<int, bool>, bool> checked;
  if (checked[{rooms, columns}]) return;
  const std::vector<Outline> outlines = FloorOutlines(rooms, columns);
  const Regions ours = OursFind(*MakePolylines(outlines));
  const GeosContext geos;
  const Regions theirs = GeosFind(geos, *MakeLineCollection(geos, outlines));
  // With columns the innermost regions are the columns; a room around one is not innermost.
  const double expectedArea = rooms * rooms * (columns ? kColumnSide * kColumnSide : kRoomWidth * kRoomDepth);
  const double tolerance = 1e-9 * expectedArea;
  if (ours.count != theirs.count || ours.count != rooms * rooms ||
      std::abs(ours.area - theirs.area) > tolerance || std::abs(ours.area - expectedArea) > tolerance) {
    std::fprintf(stderr,
                 "floor %dx%d%s: ours %d regions of %.6f, reference %d of %.6f, expected %d of %.6f\n", rooms,
                 rooms, columns ? " with columns" : "", ours.count, ours.area, theirs.count, theirs.area,
                 rooms * rooms, expectedArea);
    std::exit(EXIT_FAILURE);
  }
  checked[{rooms, columns}] = true;
}

void ReportPeak(benchmark::State& state, double startMegabytes) {
  state.counters["peak_MB"] = quoin::bench::PeakResidentMegabytes();
  state.counters["start_MB"] = startMegabytes;
}

void BM_FloorRooms_Quoin(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const bool columns = state.range(1) != 0;
  CheckCase(rooms, columns);
  const std::unique_ptr<Polylines> polylines = MakePolylines(FloorOutlines(rooms, columns));
  quoin::bench::ResetPeakResident();
  const double start = quoin::bench::ResidentMegabytes();
  for (auto _ : state) {
    CAreaAnalyseOpr::AreaList areas;
    const CAreaAnalyseOpr opr;
    benchmark::DoNotOptimize(opr.AnalyseAreas_Smallest(polylines->list, areas, 0));
  }
  ReportPeak(state, start);
}

void BM_FloorRooms_Geos(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const bool columns = state.range(1) != 0;
  CheckCase(rooms, columns);
  const GeosContext geos;
  const GeosGeometry lines = MakeLineCollection(geos, FloorOutlines(rooms, columns));
  quoin::bench::ResetPeakResident();
  const double start = quoin::bench::ResidentMegabytes();
  for (auto _ : state) {
    const GeosGeometry polygons = GeosPolygonize(geos, *lines);
    benchmark::DoNotOptimize(polygons.get());
  }
  ReportPeak(state, start);
}

// Arguments: rooms along each side, and 1 for a column in every room.
void FloorCases(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"rooms", "columns"});
  for (const int columns : {0, 1}) {
    for (const int rooms : {100, 200}) bench->Args({rooms, columns});
  }
  bench->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_FloorRooms_Quoin)->Apply(FloorCases);
BENCHMARK(BM_FloorRooms_Geos)->Apply(FloorCases);

BENCHMARK_MAIN();
