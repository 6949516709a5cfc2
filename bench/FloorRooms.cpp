// Rooms of a floor from its wall lines: the region search against the reference engine's union
// of the lines followed by polygonizing, on grids of rooms: the innermost regions of the walls
// alone (`AnalyseAreas_Smallest`), and every region of the walls with a free-standing column in
// every room (`AnalyseAreas`). Each case first checks that both find the same number of regions
// with the same total area, and ends the run when they do not.
#include "Comparisons.h"
#include "GeosHandle.h"
#include "PeakMemory.h"

#include <quoin/planar/CGeArea.h>
#include <quoin/planar/CGeBorder.h>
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

/// The outlines as the library's borders, one per segment, a closed outline's closing one
/// included.
BorderList MakeBorders(const std::vector<Outline>& outlines) {
  BorderList borders;
  for (const Outline& outline : outlines) {
    const std::size_t count = outline.points.size();
    for (std::size_t i = 0; i + 1 < count + (outline.closed ? 1 : 0); ++i) {
      const auto& [x0, y0] = outline.points[i];
      const auto& [x1, y1] = outline.points[(i + 1) % count];
      CGeBorder border(AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y1, 0.0), 0.0);
      borders.Add(border);
    }
  }
  return borders;
}

/// How many regions, and the sum of the areas within their outlines.
struct Regions {
  int count = 0;
  double area = 0.0;
};

Regions Summed(const CAreaAnalyseOpr::AreaList& areas) {
  Regions regions;
  regions.count = static_cast<int>(areas.GetSize());
  for (const CGeArea& area : areas) regions.area += area.GetArea();
  return regions;
}

Regions OursInnermost(const Polylines& polylines) {
  CAreaAnalyseOpr::AreaList areas;
  const CAreaAnalyseOpr opr;
  opr.AnalyseAreas_Smallest(polylines.list, areas, 0);
  return Summed(areas);
}

Regions OursEvery(const BorderList& borders) {
  CAreaAnalyseOpr::AreaList areas;
  const CAreaAnalyseOpr opr;
  opr.AnalyseAreas(borders, areas, 0);
  return Summed(areas);
}

GeosGeometry GeosPolygonize(const GeosContext& geos, const GEOSGeometry& lines) {
  const GeosGeometry noded = Own(geos, GEOSUnaryUnion_r(geos.get(), &lines));
  const GEOSGeometry* input = noded.get();
  return Own(geos, GEOSPolygonize_r(geos.get(), &input, 1));
}

/// The area within the polygon's outer ring, its holes not taken off.
double OutlineArea(const GeosContext& geos, const GEOSGeometry& polygon) {
  const GEOSGeometry* ring = GEOSGetExteriorRing_r(geos.get(), &polygon);
  const GeosGeometry outline =
      Own(geos, GEOSGeom_createPolygon_r(geos.get(), GEOSGeom_clone_r(geos.get(), ring), nullptr, 0));
  double area = 0.0;
  GEOSArea_r(geos.get(), outline.get(), &area);
  return area;
}

/// The polygons, or with `innermost` only those without holes: a polygon that has a hole has
/// another polygon inside it.
Regions GeosFind(const GeosContext& geos, const GEOSGeometry& lines, bool innermost) {
  const GeosGeometry polygons = GeosPolygonize(geos, lines);
  Regions regions;
  for (int i = 0; i < GEOSGetNumGeometries_r(geos.get(), polygons.get()); ++i) {
    const GEOSGeometry* polygon = GEOSGetGeometryN_r(geos.get(), polygons.get(), i);
    if (innermost && GEOSGetNumInteriorRings_r(geos.get(), polygon) != 0) continue;
    ++regions.count;
    regions.area += OutlineArea(geos, *polygon);
  }
  return regions;
}

/// Both engines on the case once; a difference ends the run before anything is timed. Without
/// columns the regions are the rooms; with them, the rooms (their columns not taken off) and the
/// columns.
void CheckCase(int rooms, bool columns) {
  static std::map<std::pair<int, bool>, bool> checked;
  if (checked[{rooms, columns}]) return;
  const std::vector<Outline> outlines = FloorOutlines(rooms, columns);
  const Regions ours = columns ? OursEvery(MakeBorders(outlines)) : OursInnermost(*MakePolylines(outlines));
  const GeosContext geos;
  const Regions theirs = GeosFind(geos, *MakeLineCollection(geos, outlines), !columns);
  const int cells = rooms * rooms;
  const int expectedCount = columns ? 2 * cells : cells;
  const double expectedArea = cells * (kRoomWidth * kRoomDepth + (columns ? kColumnSide * kColumnSide : 0.0));
  const double tolerance = 1e-9 * expectedArea;
  if (ours.count != theirs.count || ours.count != expectedCount ||
      std::abs(ours.area - theirs.area) > tolerance || std::abs(ours.area - expectedArea) > tolerance) {
    std::fprintf(stderr,
                 "floor %dx%d%s: ours %d regions of %.6f, reference %d of %.6f, expected %d of %.6f\n", rooms,
                 rooms, columns ? " with columns" : "", ours.count, ours.area, theirs.count, theirs.area,
                 expectedCount, expectedArea);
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
  CheckCase(rooms, false);
  const std::unique_ptr<Polylines> polylines = MakePolylines(FloorOutlines(rooms, false));
  quoin::bench::ResetPeakResident();
  const double start = quoin::bench::ResidentMegabytes();
  for (auto _ : state) {
    CAreaAnalyseOpr::AreaList areas;
    const CAreaAnalyseOpr opr;
    benchmark::DoNotOptimize(opr.AnalyseAreas_Smallest(polylines->list, areas, 0));
  }
  ReportPeak(state, start);
}

void BM_FloorColumns_Quoin(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  CheckCase(rooms, true);
  const BorderList borders = MakeBorders(FloorOutlines(rooms, true));
  quoin::bench::ResetPeakResident();
  const double start = quoin::bench::ResidentMegabytes();
  for (auto _ : state) {
    CAreaAnalyseOpr::AreaList areas;
    const CAreaAnalyseOpr opr;
    benchmark::DoNotOptimize(opr.AnalyseAreas(borders, areas, 0));
  }
  ReportPeak(state, start);
}

void Polygonize(benchmark::State& state, bool columns) {
  const int rooms = static_cast<int>(state.range(0));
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

void BM_FloorRooms_Geos(benchmark::State& state) {
  Polygonize(state, false);
}

void BM_FloorColumns_Geos(benchmark::State& state) {
  Polygonize(state, true);
}

/// Rooms along each side: a floor, and one of four times its area.
void FloorCases(benchmark::internal::Benchmark* bench) {
  bench->ArgName("rooms")->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
}

const bool kCompared =
    quoin::bench::Compare("rooms of 100 x 100, AnalyseAreas_Smallest / GEOS", "BM_FloorRooms_Quoin/rooms:100",
                          "BM_FloorRooms_Geos/rooms:100", 0.8) &&
    quoin::bench::Compare("rooms with columns, 100 x 100, AnalyseAreas / GEOS",
                          "BM_FloorColumns_Quoin/rooms:100", "BM_FloorColumns_Geos/rooms:100", 1.0) &&
    quoin::bench::Compare("rooms of 200 x 200 / 100 x 100, AnalyseAreas_Smallest",
                          "BM_FloorRooms_Quoin/rooms:200", "BM_FloorRooms_Quoin/rooms:100", 5.0) &&
    quoin::bench::Compare("rooms with columns, 200 x 200 / 100 x 100, AnalyseAreas",
                          "BM_FloorColumns_Quoin/rooms:200", "BM_FloorColumns_Quoin/rooms:100", 5.0);

}  // namespace

BENCHMARK(BM_FloorRooms_Quoin)->Apply(FloorCases);
BENCHMARK(BM_FloorRooms_Geos)->Apply(FloorCases);
BENCHMARK(BM_FloorColumns_Quoin)->Apply(FloorCases);
BENCHMARK(BM_FloorColumns_Geos)->Apply(FloorCases);

int main(int argc, char** argv) {
  return quoin::bench::RunAndCompare(argc, argv);
}
