#include <gtest/gtest.h>

#include <quoin/foundation/CPointGrid.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

using Metric = CPointGrid::Metric;
using Bound = CPointGrid::Bound;
using Axes = CPointGrid::Axes;

struct GridKind {
  Metric metric;
  Bound bound;
  Axes axes;
};

constexpr GridKind kKinds[] = {
    {Metric::kDistance, Bound::kBelow, Axes::kXYZ},  {Metric::kDistance, Bound::kUpTo, Axes::kXYZ},
    {Metric::kEveryAxis, Bound::kBelow, Axes::kXYZ}, {Metric::kEveryAxis, Bound::kUpTo, Axes::kXY},
    {Metric::kDistance, Bound::kBelow, Axes::kXY},
};

/// The answer of the plain loop that the grid must match.
bool Near(const GridKind& kind, double tol, const AcGePoint3d& a, const AcGePoint3d& b) {
  const bool useZ = kind.axes == Axes::kXYZ;
  auto within = [&](double apart) { return kind.bound == Bound::kBelow ? apart < tol : apart <= tol; };
  if (kind.metric == Metric::kDistance) {
    return within(useZ ? a.distanceTo(b) : AcGePoint2d(a.x, a.y).distanceTo(AcGePoint2d(b.x, b.y)));
  }
  return within(std::abs(a.x - b.x)) && within(std::abs(a.y - b.y)) && (!useZ || within(std::abs(a.z - b.z)));
}

int BruteLowest(const GridKind& kind, double tol, const std::vector<AcGePoint3d>& added,
                const AcGePoint3d& p) {
  for (int i = 0; i < static_cast<int>(added.size()); ++i) {
    if (Near(kind, tol, p, added[static_cast<std::size_t>(i)])) return i;
  }
  return -1;
}

/// Clustered points on a lattice of about the tolerance, so that many pairs lie near a cell side
/// or exactly one tolerance apart.
std::vector<AcGePoint3d> Cloud(std::mt19937& random, double tol, const AcGePoint3d& offset, int count) {
  std::uniform_int_distribution<int> lattice(-6, 6);
  std::uniform_real_distribution<double> jitter(-0.2, 0.2);
  std::bernoulli_distribution exact(0.3);
  std::vector<AcGePoint3d> points;
  for (int i = 0; i < count; ++i) {
    auto coordinate = [&](double origin) {
      const double step = lattice(random) * 0.5 * tol;
      return origin + (exact(random) ? step : step + jitter(random) * tol);
    };
    points.emplace_back(coordinate(offset.x), coordinate(offset.y), coordinate(offset.z));
  }
  return points;
}

}  // namespace

TEST(CPointGrid, AgreesWithThePlainLoop) {
  const double tols[] = {1.0, 1e-6, 0.3};
  const AcGePoint3d offsets[] = {{0, 0, 0}, {5e8, 3e8, 1e3}, {-1e9, 1e9, -1e9}};
  std::mt19937 random(20261229);
  for (const GridKind& kind : kKinds) {
    for (double tol : tols) {
      for (const AcGePoint3d& offset : offsets) {
        const std::vector<AcGePoint3d> points = Cloud(random, tol, offset, 400);
        CPointGrid grid(tol, kind.metric, kind.bound, kind.axes);
        std::vector<AcGePoint3d> added;
        for (const AcGePoint3d& p : points) {
          const int expected = BruteLowest(kind, tol, added, p);
          ASSERT_EQ(grid.FindLowest(p), expected)
              << "tol " << tol << " offset " << offset.x << " point " << p.x << "," << p.y << "," << p.z;
          ASSERT_EQ(grid.HasNear(p), expected >= 0);
          // Every third point is added regardless, so that near pairs pile up in the grid.
          if (added.size() % 3 == 0 || expected < 0) {
            ASSERT_EQ(grid.Add(p), static_cast<int>(added.size()));
            added.push_back(p);
          }
        }
      }
    }
  }
}

TEST(CPointGrid, SparsePointsAgreeWithThePlainLoopAsTheTableGrowsAndIsCleared) {
  // Far more cells than points, so that most cells a query meets hold nothing and the table grows
  // many times while points come in; cleared and refilled elsewhere, nothing of the first filling
  // may linger. Probes sit within one and a half tolerances of an added point along each axis,
  // on both sides of cell sides, or anywhere.
  std::mt19937 random(20261230);
  for (const GridKind& kind : kKinds) {
    const double tol = 0.01;
    CPointGrid grid(tol, kind.metric, kind.bound, kind.axes);
    for (const AcGePoint3d& offset : {AcGePoint3d(0, 0, 0), AcGePoint3d(-5e8, 3e8, -2e3)}) {
      grid.Clear();
      std::uniform_real_distribution<double> anywhere(-20 * tol, 20 * tol);
      std::uniform_real_distribution<double> close(-1.5 * tol, 1.5 * tol);
      std::vector<AcGePoint3d> added;
      for (int i = 0; i < 1500; ++i) {
        AcGePoint3d probe(offset.x + anywhere(random), offset.y + anywhere(random),
                          offset.z + anywhere(random));
        if (!added.empty() && i % 2 == 0) {
          const AcGePoint3d& at = added[random() % added.size()];
          probe.set(at.x + close(random), at.y + close(random), at.z + close(random));
        }
        const int expected = BruteLowest(kind, tol, added, probe);
        ASSERT_EQ(grid.FindLowest(probe), expected)
            << "offset " << offset.x << " probe " << probe.x << "," << probe.y << "," << probe.z;
        ASSERT_EQ(grid.HasNear(probe), expected >= 0);
        if (expected < 0) {
          ASSERT_EQ(grid.Add(probe), static_cast<int>(added.size()));
          added.push_back(probe);
        }
      }
    }
  }
}

TEST(CPointGrid, PairScanAgreesWithThePlainLoopOverEveryPair) {
  // A point with a NaN coordinate is near nothing, as in a query.
  const auto brute = [](const GridKind& kind, double tol, const std::vector<AcGePoint3d>& points) {
    const auto counts = [&kind](const AcGePoint3d& p) {
      return !std::isnan(p.x) && !std::isnan(p.y) && (kind.axes == Axes::kXY || !std::isnan(p.z));
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
      for (std::size_t j = i + 1; j < points.size(); ++j) {
        if (counts(points[i]) && counts(points[j]) && Near(kind, tol, points[i], points[j])) return true;
      }
    }
    return false;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::mt19937 random(20261230);
  for (const GridKind& kind : kKinds) {
    for (const double tol : {1.0, 0.1}) {
      const CPointGrid grid(tol, kind.metric, kind.bound, kind.axes);
      // Points three tolerances apart along x, each moved by under a quarter of one, at random
      // heights, handed in shuffled: no pair is near until one point is put beside another, at
      // exactly one tolerance on one axis or nearer. The rows lie at positive x, across zero and
      // at negative x, where the order of x is not the order of the bits.
      std::uniform_real_distribution<double> jitter(-0.9 * tol, 0.9 * tol);
      std::uniform_real_distribution<double> height(0.0, 100 * tol);
      for (const double start : {5e8, -450 * tol, -5e8}) {
        std::vector<AcGePoint3d> spread;
        for (int i = 0; i < 300; ++i)
          spread.emplace_back(start + 3 * tol * i + jitter(random) / 4, 3e8 + height(random),
                              jitter(random) / 4);
        // The point nearest x = 0 on the row across zero, mirrored: under half a tolerance away.
        const AcGePoint3d& middle = spread[150];
        const AcGePoint3d mirrored(-middle.x, middle.y, middle.z);
        const AcGePoint3d& chosen = spread[40];
        const std::vector<AcGePoint3d> besides{
            AcGePoint3d(chosen.x + tol, chosen.y, chosen.z), AcGePoint3d(chosen.x, chosen.y - tol, chosen.z),
            AcGePoint3d(chosen.x + jitter(random) / 2, chosen.y, chosen.z), mirrored};
        spread.emplace_back(nan, spread[7].y, spread[7].z);
        spread.emplace_back(spread[9].x, nan, spread[9].z);
        std::shuffle(spread.begin(), spread.end(), random);
        ASSERT_EQ(grid.HasNearPair(spread), std::optional<bool>(false)) << "tol " << tol << " from " << start;
        for (const AcGePoint3d& beside : besides) {
          std::vector<AcGePoint3d> withPair = spread;
          withPair.push_back(beside);
          ASSERT_EQ(grid.HasNearPair(withPair), std::optional<bool>(brute(kind, tol, withPair)))
              << "tol " << tol << " from " << start << " beside " << beside.x << "," << beside.y;
        }
      }
      // Clouds with many near pairs; a column of points on one x may make the scan give up, but
      // never answer wrongly.
      for (const AcGePoint3d& offset : {AcGePoint3d(0, 0, 0), AcGePoint3d(-1e9, 1e9, 0)}) {
        const std::vector<AcGePoint3d> cloud = Cloud(random, tol, offset, 60);
        const std::optional<bool> answer = grid.HasNearPair(cloud);
        ASSERT_TRUE(!answer || *answer == brute(kind, tol, cloud)) << "tol " << tol;
      }
      std::vector<AcGePoint3d> column;
      for (int i = 0; i < 200; ++i) column.emplace_back(1.0, 3 * tol * i, 0.0);
      const std::optional<bool> answer = grid.HasNearPair(column);
      ASSERT_TRUE(!answer || !*answer) << "tol " << tol;
    }
  }
}

TEST(CPointGrid, MovedPointsAreFoundOnlyAtTheirNewPlace) {
  // Points drift by up to a few tolerances, as nodes do that absorb running midpoints; emptied
  // cells must not break the probing of cells added later.
  const double tol = 1.0;
  std::mt19937 random(20260412);
  std::uniform_int_distribution<int> pick(0, 299);
  std::uniform_real_distribution<double> drift(-2.5, 2.5);
  for (const GridKind& kind : kKinds) {
    std::vector<AcGePoint3d> added = Cloud(random, tol, AcGePoint3d(5e8, 3e8, 0), 300);
    CPointGrid grid(tol, kind.metric, kind.bound, kind.axes);
    for (const AcGePoint3d& p : added) grid.Add(p);
    const std::vector<AcGePoint3d> probes = Cloud(random, tol, AcGePoint3d(5e8, 3e8, 0), 300);
    for (int round = 0; round < 2000; ++round) {
      const auto moved = static_cast<std::size_t>(pick(random));
      const AcGePoint3d to = added[moved] + AcGeVector3d(drift(random), drift(random), drift(random));
      grid.Move(static_cast<int>(moved), to);
      added[moved] = to;
      const AcGePoint3d& probe = probes[static_cast<std::size_t>(round) % probes.size()];
      ASSERT_EQ(grid.FindLowest(probe), BruteLowest(kind, tol, added, probe)) << "round " << round;
      if (round % 50 == 0) {
        const AcGePoint3d fresh = probe + AcGeVector3d(0.5, -0.25, 0.125);
        ASSERT_EQ(grid.Add(fresh), static_cast<int>(added.size()));
        added.push_back(fresh);
      }
    }
  }
}

TEST(CPointGrid, BoundAndMetricAtExactlyOneTolerance) {
  const AcGePoint3d base(5e8, 3e8, 0);
  const AcGePoint3d oneAway(5e8 + 0.5, 3e8, 0);         // exactly 0.5 on one axis
  const AcGePoint3d diagonal(5e8 + 0.4, 3e8 + 0.4, 0);  // 0.566 apart, 0.4 on each axis
  struct Row {
    Metric metric;
    Bound bound;
    AcGePoint3d other;
    bool near;
  };
  const Row rows[] = {
      {Metric::kDistance, Bound::kBelow, oneAway, false},
      {Metric::kDistance, Bound::kUpTo, oneAway, true},
      {Metric::kEveryAxis, Bound::kBelow, oneAway, false},
      {Metric::kEveryAxis, Bound::kUpTo, oneAway, true},
      {Metric::kDistance, Bound::kUpTo, diagonal, false},
      {Metric::kEveryAxis, Bound::kBelow, diagonal, true},
  };
  for (const Row& row : rows) {
    CPointGrid grid(0.5, row.metric, row.bound);
    grid.Add(base);
    EXPECT_EQ(grid.HasNear(row.other), row.near)
        << static_cast<int>(row.metric) << static_cast<int>(row.bound);
  }
}

TEST(CPointGrid, LowestNumberWinsAndSnappingMapsToTheFirstNeighbour) {
  CPointGrid grid(1.0);
  EXPECT_EQ(grid.FindOrAdd({10, 0, 0}), 0);
  EXPECT_EQ(grid.FindOrAdd({0, 0, 0}), 1);
  EXPECT_EQ(grid.FindOrAdd({10.5, 0, 0}), 0);
  grid.Add({0.2, 0, 0});  // 2, near both 0 and 1 below
  EXPECT_EQ(grid.FindLowest({0.6, 0, 0}), 1);
  EXPECT_EQ(grid.FindLowest({5, 0, 0}), -1);
  EXPECT_EQ(grid.Size(), 3);
  grid.Clear();
  EXPECT_EQ(grid.Size(), 0);
  EXPECT_EQ(grid.FindLowest({0, 0, 0}), -1);
}

TEST(CPointGrid, DegenerateTolerancesAndCoordinates) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();

  CPointGrid exactRepeats(0.0, Metric::kDistance, Bound::kUpTo);
  exactRepeats.Add({1, 2, 3});
  EXPECT_TRUE(exactRepeats.HasNear({1, 2, 3}));
  EXPECT_FALSE(exactRepeats.HasNear({1, 2, 3 + 1e-12}));

  for (double tol : {0.0, -1.0, nan}) {
    CPointGrid nothing(tol);
    nothing.Add({1, 2, 3});
    EXPECT_FALSE(nothing.HasNear({1, 2, 3})) << tol;
  }

  CPointGrid everything(inf);
  everything.Add({-1e300, 0, 0});
  everything.Add({1e300, 0, 0});
  EXPECT_EQ(everything.FindLowest({0, 0, 0}), 0);

  CPointGrid grid(1.0);
  grid.Add({nan, 0, 0});
  grid.Add({inf, 0, 0});
  grid.Add({0, 0, 0});
  EXPECT_EQ(grid.FindLowest({0.5, 0, 0}), 2);
  EXPECT_EQ(grid.FindLowest({nan, 0, 0}), -1);
  EXPECT_EQ(grid.FindLowest({inf, 0, 0}), -1) << "inf - inf is not near";

  // z does not count in the plane: points stacked above each other are repeats.
  CPointGrid plane(0.1, Metric::kDistance, Bound::kBelow, Axes::kXY);
  plane.Add(AcGePoint3d(3, 4, 0));
  EXPECT_TRUE(plane.HasNear(AcGePoint3d(3, 4, 1e6)));
  EXPECT_TRUE(plane.HasNear(AcGePoint2d(3.05, 4)));
}

TEST(CPointGrid, TinyToleranceFarFromTheFirstPointDoesNotOverflow) {
  CPointGrid grid(1e-12);
  grid.Add({-1e9, -1e9, -1e9});
  grid.Add({1e9, 1e9, 1e9});
  EXPECT_EQ(grid.FindLowest({1e9, 1e9, 1e9}), 1);
  EXPECT_EQ(grid.FindLowest({-1e9, -1e9, -1e9}), 0);
  EXPECT_EQ(grid.FindLowest({0, 0, 0}), -1);
}
