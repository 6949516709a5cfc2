// Every overlapping pair of a set of random boxes: the box sweep against the reference engine's
// packed tree, built and then queried with every box. The case first checks that both find the
// same pairs, and that a plain test of every pair in one strip agrees, and ends the run when not.
#include "Comparisons.h"
#include "GeosHandle.h"
#include "PeakMemory.h"

#include <quoin/index/CBoundIntersect.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace {

using quoin::bench::GeosContext;
using quoin::bench::GeosGeometry;
using quoin::bench::Own;

constexpr int kBoxCount = 100000;
constexpr double kSquareSide = 1e6;
constexpr double kLargestSide = 6000.0;
/// STRtree node capacity, the reference engine's usual choice.
constexpr std::size_t kNodeCapacity = 10;

using Box = std::array<double, 4>;  // xmin, ymin, xmax, ymax
using Pair = std::pair<int, int>;

/// Whole-unit coordinates from a fixed seed: the same boxes on every machine, and edges that meet
/// exactly or miss by at least one unit, so the index's 1e-6 closeness never decides a pair.
std::vector<Box> RandomBoxes() {
  std::mt19937_64 random(20261229);
  const auto below = [&random](double limit) {
    return std::floor(static_cast<double>(random() >> 11) * 0x1.0p-53 * limit);
  };
  std::vector<Box> boxes(kBoxCount);
  for (Box& box : boxes) {
    const double width = 1.0 + below(kLargestSide);
    const double height = 1.0 + below(kLargestSide);
    const double x = below(kSquareSide - width);
    const double y = below(kSquareSide - height);
    box = {x, y, x + width, y + height};
  }
  return boxes;
}

bool Overlap(const Box& a, const Box& b) {
  return a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3];
}

/// Each unordered pair once, smaller index first, sorted.
void Normalise(std::vector<Pair>& pairs) {
  for (Pair& pair : pairs) {
    if (pair.first > pair.second) std::swap(pair.first, pair.second);
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

/// The sweep's answer: one list per box of the boxes overlapping it.
std::vector<_boundInItem*> OursSweep(const std::vector<Box>& boxes) {
  CBoundIntersect index;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    Box box = boxes[i];  // the index puts the caller's coordinates in order in place
    index.AddRegion(static_cast<__int64>(i), box.data());
  }
  index.Sort();
  std::vector<_boundInItem*> found;
  index.GetInBound(found);
  return found;
}

/// The tree's answer: for every box, the boxes (itself included) whose envelopes meet its own.
struct GeosInput {
  std::vector<GeosGeometry> envelopes;
  std::vector<int> ids;
};

GeosInput MakeEnvelopes(const GeosContext& geos, const std::vector<Box>& boxes) {
  GeosInput input;
  input.ids.resize(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    input.envelopes.push_back(Own(geos, GEOSGeom_createRectangle_r(geos.get(), b[0], b[1], b[2], b[3])));
    input.ids[i] = static_cast<int>(i);
  }
  return input;
}

std::vector<std::vector<int>> GeosQueries(const GeosContext& geos, GeosInput& input) {
  GEOSSTRtree* tree = GEOSSTRtree_create_r(geos.get(), kNodeCapacity);
  for (std::size_t i = 0; i < input.envelopes.size(); ++i) {
    GEOSSTRtree_insert_r(geos.get(), tree, input.envelopes[i].get(), &input.ids[i]);
  }
  std::vector<std::vector<int>> found(input.envelopes.size());
  for (std::size_t i = 0; i < input.envelopes.size(); ++i) {
    GEOSSTRtree_query_r(
        geos.get(), tree, input.envelopes[i].get(),
        [](void* item, void* list) {
          static_cast<std::vector<int>*>(list)->push_back(*static_cast<int*>(item));
        },
        &found[i]);
  }
  GEOSSTRtree_destroy_r(geos.get(), tree);
  return found;
}

void Fail(const char* what) {
  std::fprintf(stderr, "random boxes: %s\n", what);
  std::exit(EXIT_FAILURE);
}

/// Both engines once, and every pair tested plainly among the boxes starting in one strip.
void CheckCase() {
  static bool checked = false;
  if (checked) return;
  const std::vector<Box> boxes = RandomBoxes();

  std::vector<_boundInItem*> sweep = OursSweep(boxes);
  std::vector<Pair> ours;
  std::vector<int> listed(boxes.size(), 0);
  for (const _boundInItem* item : sweep) {
    ++listed[static_cast<std::size_t>(item->key)];
    for (const __int64 id : item->ids) {
      if (id == item->key) Fail("a box listed as overlapping itself");
      ours.emplace_back(static_cast<int>(item->key), static_cast<int>(id));
    }
  }
  CBoundIntersect::FreeMem_BoundVector(sweep);
  if (std::any_of(listed.begin(), listed.end(), [](int n) { return n != 1; })) Fail("not one result per box");
  const std::size_t listings = ours.size();
  Normalise(ours);
  if (listings != 2 * ours.size()) Fail("a pair not listed under both of its boxes");

  const GeosContext geos;
  GeosInput input = MakeEnvelopes(geos, boxes);
  std::vector<Pair> theirs;
  const std::vector<std::vector<int>> found = GeosQueries(geos, input);
  for (std::size_t i = 0; i < found.size(); ++i) {
    for (const int j : found[i]) {
      if (j != static_cast<int>(i)) theirs.emplace_back(static_cast<int>(i), j);
    }
  }
  Normalise(theirs);
  if (ours != theirs) Fail("the pairs differ from the reference tree's");

  std::vector<Pair> plain;
  std::vector<int> strip;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i][0] < 0.05 * kSquareSide) strip.push_back(static_cast<int>(i));
  }
  for (std::size_t a = 0; a < strip.size(); ++a) {
    for (std::size_t b = a + 1; b < strip.size(); ++b) {
      if (Overlap(boxes[static_cast<std::size_t>(strip[a])], boxes[static_cast<std::size_t>(strip[b])])) {
        plain.emplace_back(strip[a], strip[b]);
      }
    }
  }
  Normalise(plain);
  std::vector<Pair> oursInStrip;
  std::copy_if(ours.begin(), ours.end(), std::back_inserter(oursInStrip), [&](const Pair& p) {
    return boxes[static_cast<std::size_t>(p.first)][0] < 0.05 * kSquareSide &&
           boxes[static_cast<std::size_t>(p.second)][0] < 0.05 * kSquareSide;
  });
  if (plain.empty() || oursInStrip != plain) Fail("the pairs in the strip differ from testing every pair");
  checked = true;
}

void BM_BoxPairs_Quoin(benchmark::State& state) {
  CheckCase();
  const std::vector<Box> boxes = RandomBoxes();
  quoin::bench::ResetPeakResident();
  const double start = quoin::bench::ResidentMegabytes();
  for (auto _ : state) {
    std::vector<_boundInItem*> found = OursSweep(boxes);
    benchmark::DoNotOptimize(found.data());
    CBoundIntersect::FreeMem_BoundVector(found);
  }
  state.counters["peak_MB"] = quoin::bench::PeakResidentMegabytes();
  state.counters["start_MB"] = start;
}

void BM_BoxPairs_Geos(benchmark::State& state) {
  CheckCase();
  const GeosContext geos;
  GeosInput input = MakeEnvelopes(geos, RandomBoxes());
  quoin::bench::ResetPeakResident();
  const double start = quoin::bench::ResidentMegabytes();
  for (auto _ : state) {
    const std::vector<std::vector<int>> found = GeosQueries(geos, input);
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["peak_MB"] = quoin::bench::PeakResidentMegabytes();
  state.counters["start_MB"] = start;
}

const bool kCompared = quoin::bench::Compare("pairs of 100,000 boxes, ours / GEOS STRtree built and queried",
                                             "BM_BoxPairs_Quoin", "BM_BoxPairs_Geos", 0.8);

}  // namespace

BENCHMARK(BM_BoxPairs_Quoin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxPairs_Geos)->Unit(benchmark::kMillisecond);
