// The intersection of two wavy outlines of 10,000 vertices each, ours against GEOS on the same
// rings; and of two outlines of 2,500 arcs each against the straight outlines that flattening
// them gives. Before timing, the area and the number of outlines and holes must agree with GEOS:
// on the straight rings as they are, on the arc rings as divided far more finely than we divide
// them, within the area that the coarser division can move.
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <quoin/boolean/BooleanDbPoly.h>
#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>
#include <quoin/clip/CPolylineDivideTool.h>
#include <quoin/foundation/ZrArray.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GeosHandle.h"
#include "ShapeBench.h"

namespace {

using quoin::bench::GeosContext;
using quoin::bench::GeosGeometry;
using quoin::bench::GeosPolygon;
using quoin::bench::Own;
using shape_bench::Require;
using shape_bench::Ring;
using Results = ZrArray<BooleanDbPoly*>;

constexpr int kVertices = 10000;
constexpr int kArcs = 2500;
/// The included angle of every arc of the arc rings, 35 degrees: the flattening settings divide
/// each into four chords, so that the flattened rings have as many vertices as the straight ones.
constexpr double kArcSweep = 35.0 * std::numbers::pi / 180.0;
constexpr int kChordsPerArc = 4;
/// The chords per arc of the reference division.
constexpr int kReferenceChords = 256;

const shape_bench::Wave kFirstWave{.waves = 50};
const shape_bench::Wave kSecondWave{.waves = 61, .phase = 1.0, .centre = {3000.0, -2000.0}};
/// The arc rings wave a little less, so that no arc is long enough for a fifth chord.
const shape_bench::Wave kFirstArcWave{.amplitude = 0.04, .waves = 50};
const shape_bench::Wave kSecondArcWave{
    .amplitude = 0.04, .waves = 61, .phase = 1.0, .centre = {3000.0, -2000.0}};

double ArcBulge() {
  return std::tan(kArcSweep / 4.0);
}

/// What an intersection is checked by.
struct Outcome {
  double area = 0.0;
  int outlines = 0;
  int holes = 0;
  int arcs = 0;  ///< Segments with a bulge, ours only.
};

int ArcCount(const ZrDbPLine& polyline) {
  int arcs = 0;
  for (int i = 0; i < polyline.numVerts(); ++i) arcs += polyline.getBulgeAt(i) != 0.0 ? 1 : 0;
  return arcs;
}

double RingArea(const ZrDbPLine& polyline) {
  double area = 0.0;
  polyline.getArea(area);
  return area;
}

Outcome OursOnce(const ZrDbPLine& first, const ZrDbPLine& second) {
  Results out;
  Require(CXYPlanePolyBooleanOpr::BooleanOperFace(first, second, UlAx::kBoolIntersect, out), "ours ran");
  Outcome outcome;
  outcome.outlines = out.length();
  for (int i = 0; i < out.length(); ++i) {
    const BooleanDbPoly& result = *out[i];
    outcome.area += RingArea(result.m_outline);
    outcome.arcs += ArcCount(result.m_outline);
    for (int h = 0; h < result.m_holes.length(); ++h) {
      outcome.area -= RingArea(*result.m_holes[h]);
      outcome.arcs += ArcCount(*result.m_holes[h]);
    }
    outcome.holes += result.m_holes.length();
  }
  out.DeleteAllItems();
  return outcome;
}

Outcome GeosOnce(const GeosContext& geos, const GEOSGeometry& first, const GEOSGeometry& second) {
  const GeosGeometry reference = Own(geos, GEOSIntersection_r(geos.get(), &first, &second));
  Require(reference != nullptr, "GEOS intersects the rings");
  Outcome outcome;
  GEOSArea_r(geos.get(), reference.get(), &outcome.area);
  outcome.outlines = GEOSGetNumGeometries_r(geos.get(), reference.get());
  for (int i = 0; i < outcome.outlines; ++i)
    outcome.holes +=
        GEOSGetNumInteriorRings_r(geos.get(), GEOSGetGeometryN_r(geos.get(), reference.get(), i));
  return outcome;
}

void RequireAgreement(const Outcome& ours, const Outcome& reference, double areaTolerance,
                      const std::string& what) {
  Require(ours.outlines == reference.outlines && ours.holes == reference.holes,
          what + ": outlines " + std::to_string(ours.outlines) + " and holes " + std::to_string(ours.holes) +
              " against GEOS's " + std::to_string(reference.outlines) + " and " +
              std::to_string(reference.holes));
  Require(std::abs(ours.area - reference.area) <= areaTolerance,
          what + ": area " + std::to_string(ours.area) + " against GEOS's " + std::to_string(reference.area) +
              ", allowed to differ by " + std::to_string(areaTolerance));
}

/// Two straight outlines, as polylines and as GEOS polygons, checked once.
struct StraightPair {
  GeosContext geos;
  ZrDbPLine first;
  ZrDbPLine second;
  GeosGeometry firstGeos;
  GeosGeometry secondGeos;

  StraightPair(const Ring& a, const Ring& b, const std::string& what)
      : first(shape_bench::Polyline(a)),
        second(shape_bench::Polyline(b)),
        firstGeos(GeosPolygon(geos, a)),
        secondGeos(GeosPolygon(geos, b)) {
    const Outcome reference = GeosOnce(geos, *firstGeos, *secondGeos);
    RequireAgreement(OursOnce(first, second), reference, 1e-9 * reference.area, what);
  }
};

// ---- The arc rings -----------------------------------------------------------------------------

/// The points of `shape_bench::Polyline(ring, bulge)` with every arc replaced by `chords` chords
/// of equal turn, from the bulge alone: a bulge b puts the centre to the left of the chord, at
/// (1 - b^2) / 4b chord lengths from its middle.
Ring Divided(const Ring& ring, double bulge, int chords) {
  Ring points;
  points.reserve(ring.size() * static_cast<std::size_t>(chords));
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint2d& p = ring[i];
    const AcGePoint2d& q = ring[(i + 1) % ring.size()];
    const double b = shape_bench::SegmentBulge(i, bulge);
    const double offset = (1.0 - b * b) / (4.0 * b);
    const double cx = (p.x + q.x) / 2.0 - (q.y - p.y) * offset;
    const double cy = (p.y + q.y) / 2.0 + (q.x - p.x) * offset;
    const double radius = std::hypot(p.x - cx, p.y - cy);
    const double start = std::atan2(p.y - cy, p.x - cx);
    const double sweep = 4.0 * std::atan(b);
    points.push_back(p);
    for (int k = 1; k < chords; ++k) {
      const double angle = start + sweep * k / chords;
      points.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
  }
  return points;
}

/// The area between an arc of `sweep` on chord `chord` and the `chords` chords of equal turn
/// that replace it: that many circular segments of sweep / chords.
double Lens(double chord, double sweep, int chords) {
  const double radius = chord / (2.0 * std::sin(sweep / 2.0));
  const double step = sweep / chords;
  return chords * radius * radius / 2.0 * (step - std::sin(step));
}

double LargestLens(const Ring& ring, int chords) {
  double largest = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint2d& p = ring[i];
    const AcGePoint2d& q = ring[(i + 1) % ring.size()];
    largest = std::max(largest, Lens(std::hypot(q.x - p.x, q.y - p.y), kArcSweep, chords));
  }
  return largest;
}

double TotalLens(const Ring& ring, int chords) {
  double total = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint2d& p = ring[i];
    const AcGePoint2d& q = ring[(i + 1) % ring.size()];
    total += Lens(std::hypot(q.x - p.x, q.y - p.y), kArcSweep, chords);
  }
  return total;
}

/// The ring flattened as the library flattens a polyline.
Ring Flattened(const ZrDbPLine& polyline) {
  CPolylineDivideTool tool;
  Require(tool.SetData(polyline), "the arc ring flattens");
  Ring ring;
  for (int i = 0; i < tool.GetPointNum(); ++i) {
    const AcGePoint3d point = tool.GetPoint(i);
    ring.emplace_back(point.x, point.y);
  }
  return ring;
}

/// Two outlines of arcs, and the straight outlines their flattening gives, checked once.
///
/// The arcs' answer is held against GEOS on the arcs divided finely. Where the outcome follows
/// one outline, the arcs come back whole: every arc that no edge of the other outline crosses
/// and that lies inside it is an arc of the outcome. At each crossing, at worst the two arcs
/// that cross stay flattened, each off by the lens between it and its chords. The fine division
/// itself is off by at most the lenses of all its chords.
struct ArcPair {
  ZrDbPLine first;
  ZrDbPLine second;
  StraightPair flattened;

  ArcPair(const Ring& a, const Ring& b)
      : first(shape_bench::Polyline(a, ArcBulge())),
        second(shape_bench::Polyline(b, ArcBulge())),
        flattened(Flattened(first), Flattened(second), "the flattened arc rings") {
    const int flatVertices = flattened.first.numVerts() + flattened.second.numVerts();
    Require(flatVertices == 2 * kChordsPerArc * kArcs, std::to_string(flatVertices) +
                                                           " flattened vertices, not " +
                                                           std::to_string(2 * kChordsPerArc * kArcs));

    const GeosContext geos;
    const Ring fineA = Divided(a, ArcBulge(), kReferenceChords);
    const Ring fineB = Divided(b, ArcBulge(), kReferenceChords);
    const Outcome reference = GeosOnce(geos, *GeosPolygon(geos, fineA), *GeosPolygon(geos, fineB));
    const Ring coarseA = Divided(a, ArcBulge(), kChordsPerArc);
    const Ring coarseB = Divided(b, ArcBulge(), kChordsPerArc);
    std::vector<bool> crossedA(a.size(), false);
    std::vector<bool> crossedB(b.size(), false);
    int crossings = 0;
    shape_bench::ForEachCrossing(coarseA, coarseB, [&](std::size_t i, std::size_t j, const AcGePoint2d&) {
      crossedA[i / kChordsPerArc] = true;
      crossedB[j / kChordsPerArc] = true;
      ++crossings;
    });
    Require(crossings > 0, "the arc rings cross");
    int wholeInside = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      wholeInside += !crossedA[i] && shape_bench::IsInside(coarseB, a[i]);
    for (std::size_t j = 0; j < b.size(); ++j)
      wholeInside += !crossedB[j] && shape_bench::IsInside(coarseA, b[j]);

    const double nearCrossings = crossings * (LargestLens(a, kChordsPerArc) + LargestLens(b, kChordsPerArc));
    const double ofReference = TotalLens(a, kReferenceChords) + TotalLens(b, kReferenceChords);
    const Outcome ours = OursOnce(first, second);
    RequireAgreement(ours, reference, nearCrossings + ofReference, "the arc rings");
    Require(ours.arcs >= wholeInside, "the arc rings: " + std::to_string(ours.arcs) +
                                          " arcs in the outcome, " + std::to_string(wholeInside) +
                                          " arcs inside the other ring");
  }
};

const StraightPair& TheStraightRings() {
  static const StraightPair pair(shape_bench::WavyRing(kVertices, kFirstWave),
                                 shape_bench::WavyRing(kVertices, kSecondWave), "the straight rings");
  return pair;
}

const ArcPair& TheArcRings() {
  static const ArcPair pair(shape_bench::WavyRing(kArcs, kFirstArcWave),
                            shape_bench::WavyRing(kArcs, kSecondArcWave));
  return pair;
}

void Intersect(benchmark::State& state, const ZrDbPLine& first, const ZrDbPLine& second) {
  for (auto _ : state) {
    Results out;
    benchmark::DoNotOptimize(
        CXYPlanePolyBooleanOpr::BooleanOperFace(first, second, UlAx::kBoolIntersect, out));
    out.DeleteAllItems();
  }
}

void IntersectOurs(benchmark::State& state) {
  const StraightPair& rings = TheStraightRings();
  Intersect(state, rings.first, rings.second);
}

void IntersectGeos(benchmark::State& state) {
  const StraightPair& rings = TheStraightRings();
  for (auto _ : state) {
    GEOSGeometry* outcome =
        GEOSIntersection_r(rings.geos.get(), rings.firstGeos.get(), rings.secondGeos.get());
    benchmark::DoNotOptimize(outcome);
    GEOSGeom_destroy_r(rings.geos.get(), outcome);
  }
}

void IntersectArcsOurs(benchmark::State& state) {
  const ArcPair& rings = TheArcRings();
  Intersect(state, rings.first, rings.second);
}

void IntersectFlattenedOurs(benchmark::State& state) {
  const ArcPair& rings = TheArcRings();
  Intersect(state, rings.flattened.first, rings.flattened.second);
}

BENCHMARK(IntersectOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(IntersectGeos)->Unit(benchmark::kMillisecond);
BENCHMARK(IntersectArcsOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(IntersectFlattenedOurs)->Unit(benchmark::kMillisecond);

const bool kCompared = shape_bench::Compare("intersection of two 10,000-vertex rings, ours / GEOS",
                                            "IntersectOurs", "IntersectGeos", 3.0) &&
                       shape_bench::Compare("two rings of 2,500 arcs / the same flattened to 10,000 vertices",
                                            "IntersectArcsOurs", "IntersectFlattenedOurs", 2.0);

}  // namespace
