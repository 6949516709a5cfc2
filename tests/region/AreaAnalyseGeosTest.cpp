// Random untidy plans against an independent engine: the smallest regions must be those that
// GEOS finds by noding and polygonizing the tidy plan, each without holes.
#include "RegionTestSupport.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <quoin/region/CAreaAnalyse.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

using namespace region_test;

namespace {

/// One region GEOS finds: its area and how far ours may differ once ends are snapped.
struct Expected {
  double area;
  double tol;
};

/// The points of a border, an arc cut into many chords.
std::vector<std::pair<double, double>> Track(const Wall& w) {
  if (w.bulge == 0.0) return {{w.x1, w.y1}, {w.x2, w.y2}};
  const double chord = std::hypot(w.x2 - w.x1, w.y2 - w.y1);
  const double angle = 4.0 * std::atan(w.bulge);  // signed included angle
  const double radius = chord / (2.0 * std::sin(std::abs(angle) / 2.0));
  const double mx = (w.x1 + w.x2) / 2.0;
  const double my = (w.y1 + w.y2) / 2.0;
  // The centre lies left of the chord for a counter-clockwise arc of less than half a turn.
  const double toCentre = radius * std::cos(std::abs(angle) / 2.0) * (w.bulge > 0 ? 1.0 : -1.0);
  const double ux = -(w.y2 - w.y1) / chord;
  const double uy = (w.x2 - w.x1) / chord;
  const double cx = mx + ux * toCentre;
  const double cy = my + uy * toCentre;
  const double start = std::atan2(w.y1 - cy, w.x1 - cx);
  const int pieces = 512;
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i <= pieces; ++i) {
    const double a = start + angle * i / pieces;
    points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  points.front() = {w.x1, w.y1};
  points.back() = {w.x2, w.y2};
  return points;
}

/// The regions without holes that GEOS polygonizes from the noded plan.
std::vector<Expected> GeosSmallest(const Plan& plan, double slack) {
  GEOSContextHandle_t geos = GEOS_init_r();
  std::vector<GEOSGeometry*> lines;
  for (const Wall& w : plan) {
    const auto track = Track(w);
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos, static_cast<unsigned>(track.size()), 2);
    for (std::size_t i = 0; i < track.size(); ++i) {
      GEOSCoordSeq_setXY_r(geos, sequence, static_cast<unsigned>(i), track[i].first, track[i].second);
    }
    lines.push_back(GEOSGeom_createLineString_r(geos, sequence));
  }
  GEOSGeometry* all = GEOSGeom_createCollection_r(geos, GEOS_MULTILINESTRING, lines.data(),
                                                  static_cast<unsigned>(lines.size()));
  GEOSGeometry* noded = GEOSUnaryUnion_r(geos, all);
  const GEOSGeometry* input[] = {noded};
  GEOSGeometry* polygons = GEOSPolygonize_r(geos, input, 1);
  std::vector<Expected> out;
  for (int i = 0; i < GEOSGetNumGeometries_r(geos, polygons); ++i) {
    const GEOSGeometry* polygon = GEOSGetGeometryN_r(geos, polygons, i);
    if (GEOSGetNumInteriorRings_r(geos, polygon) != 0) continue;
    double area = 0.0;
    double length = 0.0;
    GEOSArea_r(geos, polygon, &area);
    GEOSLength_r(geos, polygon, &length);
    out.push_back({area, slack * length + 1e-6 * area});
  }
  GEOSGeom_destroy_r(geos, polygons);
  GEOSGeom_destroy_r(geos, noded);
  GEOSGeom_destroy_r(geos, all);
  GEOS_finish_r(geos);
  std::sort(out.begin(), out.end(), [](const Expected& a, const Expected& b) { return a.area < b.area; });
  return out;
}

/// A tidy plan and the same plan as it is drawn.
struct PlanPair {
  Plan tidy;
  Plan untidy;
};

/// Drawing units. How far a drawn end may miss its node, per axis: two ends of one node then lie
/// well within the analysis tolerance of each other and of the node's running midpoint.
constexpr double kMiss = 0.15;

class PlanMaker {
 public:
  explicit PlanMaker(unsigned seed) : m_random(seed) {}

  PlanPair Make() {
    // A main block, maybe a second touching its top-right corner, maybe a third linked by a line.
    const Block main = AddBlock(0.0, 0.0, 7, 7, {});
    double right = main.xs.back();
    if (Chance(0.5)) right = AddBlock(main.xs.back(), main.ys.back(), 3, 3, {}).xs.back();
    if (Chance(0.5)) {
      const double y = main.ys[Index(1, static_cast<int>(main.ys.size()) - 2)];
      const double x0 = right + Uniform(300, 800);
      // The linked block has a grid line at the link's height.
      AddBlock(x0, main.ys.front() - Uniform(0, 300), 3, 4, {y});
      m_pair.tidy.push_back({main.xs.back(), y, x0, y});
    }
    Untidy();
    return m_pair;
  }

 private:
  struct Block {
    std::vector<double> xs;
    std::vector<double> ys;
  };

  bool Chance(double p) { return std::bernoulli_distribution(p)(m_random); }
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }
  int Index(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }

  std::vector<double> Lines(double origin, int cells) {
    std::vector<double> out{origin};
    for (int i = 0; i < cells; ++i) out.push_back(out.back() + std::round(Uniform(300, 1500)));
    return out;
  }

  Block AddBlock(double x0, double y0, int nx, int ny, const std::vector<double>& extraYs) {
    Block b{Lines(x0, nx), Lines(y0, ny)};
    for (double y : extraYs) {
      // As far from the other lines as they are from each other, so that no arc reaches across.
      if (y > b.ys.front() + 300 && y < b.ys.back() - 300 &&
          std::none_of(b.ys.begin(), b.ys.end(), [y](double g) { return std::abs(g - y) < 300; })) {
        b.ys.push_back(y);
      }
    }
    std::sort(b.ys.begin(), b.ys.end());
    const int cx = static_cast<int>(b.xs.size()) - 1;
    const int cy = static_cast<int>(b.ys.size()) - 1;
    Plan& plan = m_pair.tidy;
    auto wall = [&](double x1, double y1, double x2, double y2, bool outer) {
      if (!outer && Chance(0.35)) return;
      const double bulge = Chance(0.08) ? (Chance(0.5) ? 0.1 : -0.1) : 0.0;
      plan.push_back({x1, y1, x2, y2, outer && bulge < 0 ? 0.0 : bulge});
    };
    for (int j = 0; j <= cy; ++j) {
      for (int i = 0; i < cx; ++i) {
        // An outer wall bulges outwards only, so that it never meets another block.
        wall(b.xs[i], b.ys[j], b.xs[i + 1], b.ys[j], j == 0 || j == cy);
      }
    }
    for (int i = 0; i <= cx; ++i) {
      for (int j = 0; j < cy; ++j) wall(b.xs[i], b.ys[j + 1], b.xs[i], b.ys[j], i == 0 || i == cx);
    }
    for (int i = 0; i < cx; ++i) {
      for (int j = 0; j < cy; ++j) {
        const double w = b.xs[i + 1] - b.xs[i];
        const double h = b.ys[j + 1] - b.ys[j];
        if (Chance(0.15)) {
          const double half = Uniform(10, 30);
          const double mx = (b.xs[i] + b.xs[i + 1]) / 2;
          const double my = (b.ys[j] + b.ys[j + 1]) / 2;
          AddRect(plan, mx - half, my - half, mx + half, my + half);
        }
        if (Chance(0.1)) {
          // A stub from the cell's lower-left corner into the cell.
          const double length = Uniform(0.2, 0.3) * std::min(w, h);
          plan.push_back(
              {b.xs[i], b.ys[j], b.xs[i] + length / std::sqrt(2.0), b.ys[j] + length / std::sqrt(2.0)});
        }
      }
    }
    return b;
  }

  void Untidy() {
    Plan drawn;
    auto miss = [this] { return Uniform(-kMiss, kMiss); };
    for (const Wall& w : m_pair.tidy) {
      const int copies = Chance(0.1) ? 2 : 1;
      for (int c = 0; c < copies; ++c) {
        Wall d{w.x1 + miss(), w.y1 + miss(), w.x2 + miss(), w.y2 + miss(), w.bulge};
        if (c == 1 && Chance(0.5)) d = {d.x2, d.y2, d.x1, d.y1, -d.bulge};
        drawn.push_back(d);
      }
      if (Chance(0.1)) {
        // An end that overshoots its node by less than the tolerance.
        const double a = Uniform(0, 2 * kPi);
        drawn.push_back({w.x2, w.y2, w.x2 + 0.5 * std::cos(a), w.y2 + 0.5 * std::sin(a)});
      }
    }
    m_pair.untidy = drawn;
  }

  std::mt19937 m_random;
  PlanPair m_pair;
};

}  // namespace

TEST(AreaAnalyseAgainstGeos, RandomUntidyPlansGiveTheSmallestRegions) {
  int compared = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    const PlanPair pair = PlanMaker(seed).Make();
    // Every drawn end misses its node by up to kMiss per axis, and a node moves to the running
    // midpoint of its ends: an outline strays from the tidy one by less than 2 kMiss sqrt 2.
    const std::vector<Expected> expected = GeosSmallest(pair.tidy, 2.0 * kMiss * std::sqrt(2.0));
    const Shift shift = seed % 2 == 0 ? Shift{5e8, 3e8} : Shift{};
    for (const Plan& drawn : {Shuffled(pair.untidy, seed), Reversed(Shuffled(pair.untidy, seed + 1000))}) {
      const std::vector<double> ours = RegionAreas(drawn, 7, shift);
      ASSERT_EQ(ours.size(), expected.size()) << "seed " << seed << ": " << Describe(drawn);
      for (std::size_t i = 0; i < ours.size(); ++i) {
        ASSERT_NEAR(ours[i], expected[i].area, expected[i].tol) << "seed " << seed << " region " << i;
      }
      ++compared;
    }
  }
  EXPECT_EQ(compared, 600);
}
