// The crossings of two wavy outlines (`ZrDbPLine::intersectWith`) and the cover test of one area
// by another (`CGeArea::IsCover`), on rings of 2,500 and 10,000 vertices: four times the vertices
// should cost at most six times the time. Before timing, the crossings must be those that every
// pair of edges gives, and the cover answers those of a plain point-in-ring test.
#include <benchmark/benchmark.h>

#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/containers/AcArray.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ShapeBench.h"

namespace {

using shape_bench::Require;
using shape_bench::Ring;

constexpr int kSmall = 2500;
constexpr int kLarge = 10000;
/// Drawing units: crossings closer than this are one; the reference's must match ours this well.
constexpr double kPointTol = 1e-6;
/// Drawing units: points on the outline within this count as inside.
constexpr double kCoverTol = 1.0;

const shape_bench::Wave kFirst{.waves = 50};
const shape_bench::Wave kSecond{.waves = 61, .phase = 1.0, .centre = {3000.0, -2000.0}};
/// Wholly inside kFirst: at most 93,600 from the centre, where kFirst is at least 95,000 away.
const shape_bench::Wave kInner{.radius = 90000.0, .amplitude = 0.04, .waves = 37, .phase = 0.5};

std::string Named(int vertices, const std::string& what) {
  return std::to_string(vertices) + "-vertex rings: " + what;
}

CGeArea Area(const Ring& ring) {
  CGeArea area;
  area.ResignFrom(shape_bench::Polyline(ring));
  return area;
}

/// Every point of `ours` lies within kPointTol of a reference crossing, and no two of ours on one.
bool SameCrossings(const AcArray<AcGePoint3d>& ours, const std::vector<AcGePoint2d>& reference) {
  if (ours.length() != static_cast<int>(reference.size())) return false;
  std::vector<bool> matched(reference.size(), false);
  for (const AcGePoint3d& p : ours) {
    bool found = false;
    for (std::size_t i = 0; i < reference.size() && !found; ++i) {
      if (matched[i] || std::abs(p.x - reference[i].x) > kPointTol ||
          std::abs(p.y - reference[i].y) > kPointTol)
        continue;
      matched[i] = true;
      found = true;
    }
    if (!found) return false;
  }
  return true;
}

/// Whether `outer` covers `inner` by the reference: no edges cross and every vertex of `inner`
/// lies inside `outer`.
bool CoversByReference(const Ring& outer, const Ring& inner) {
  if (!shape_bench::Crossings(outer, inner).empty()) return false;
  for (const AcGePoint2d& p : inner)
    if (!shape_bench::IsInside(outer, p)) return false;
  return true;
}

/// The rings of one size, as polylines and areas, checked once.
struct Inputs {
  ZrDbPLine first;
  ZrDbPLine second;
  CGeArea outer;
  CGeArea inner;

  explicit Inputs(int vertices) {
    const Ring a = shape_bench::WavyRing(vertices, kFirst);
    const Ring b = shape_bench::WavyRing(vertices, kSecond);
    const Ring c = shape_bench::WavyRing(vertices, kInner);
    first = shape_bench::Polyline(a);
    second = shape_bench::Polyline(b);
    outer = Area(a);
    inner = Area(c);

    AcArray<AcGePoint3d> points;
    first.intersectWith(&second, UlAx::kIntersectAsIs, points, kPointTol);
    const std::vector<AcGePoint2d> reference = shape_bench::Crossings(a, b);
    Require(!reference.empty() && SameCrossings(points, reference),
            Named(vertices, std::to_string(points.length()) + " crossings against the reference's " +
                                std::to_string(reference.size())));

    const CGeArea crossing = Area(b);
    const std::map<std::string, std::pair<int, bool>> covers{
        {"outer covers inner", {outer.IsCover(&inner, kCoverTol), CoversByReference(a, c)}},
        {"inner covers outer", {inner.IsCover(&outer, kCoverTol), CoversByReference(c, a)}},
        {"outer covers the crossing ring", {outer.IsCover(&crossing, kCoverTol), CoversByReference(a, b)}},
    };
    for (const auto& [what, answers] : covers)
      Require(answers.first == (answers.second ? 1 : 0), Named(vertices, what));
    Require(covers.at("outer covers inner").second, Named(vertices, "the timed cover holds"));
  }
};

const Inputs& InputsOf(int vertices) {
  static const Inputs small(kSmall);
  static const Inputs large(kLarge);
  return vertices == kSmall ? small : large;
}

void CrossingsOurs(benchmark::State& state) {
  const Inputs& inputs = InputsOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    AcArray<AcGePoint3d> points;
    benchmark::DoNotOptimize(
        inputs.first.intersectWith(&inputs.second, UlAx::kIntersectAsIs, points, kPointTol));
  }
}

void CoverOurs(benchmark::State& state) {
  const Inputs& inputs = InputsOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(inputs.outer.IsCover(&inputs.inner, kCoverTol));
}

BENCHMARK(CrossingsOurs)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(CoverOurs)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

const bool kCompared =
    shape_bench::Compare("polyline crossings, 10,000 / 2,500 vertices", "CrossingsOurs/10000",
                         "CrossingsOurs/2500", 6.0) &&
    shape_bench::Compare("area cover, 10,000 / 2,500 vertices", "CoverOurs/10000", "CoverOurs/2500", 6.0);

}  // namespace
