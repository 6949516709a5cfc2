// The pairing of boxes by runs, which the clipping's snapping uses, against a test of every pair.
#include "planar/BoxPairs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using quoin::planar::BoxXY;

/// The boxes of the edges of a closed wavy chain about `centre`, in order: consecutive boxes lie
/// near each other, as the edges of a contour do. Integer corners make touching boxes common.
std::vector<BoxXY> ChainBoxes(int count, double centre, std::mt19937& random) {
  std::uniform_real_distribution<double> wobble(-3.0, 3.0);
  std::vector<BoxXY> boxes;
  double x = std::floor(centre + 100.0);
  double y = std::floor(centre);
  for (int k = 0; k < count; ++k) {
    const double angle = 2.0 * 3.14159 * (k + 1) / count;
    const double nextX = std::floor(centre + 100.0 * std::cos(angle) + wobble(random));
    const double nextY = std::floor(centre + 100.0 * std::sin(angle) + wobble(random));
    boxes.push_back({std::min(x, nextX), std::min(y, nextY), std::max(x, nextX), std::max(y, nextY)});
    x = nextX;
    y = nextY;
  }
  return boxes;
}

/// For each row, the columns it meets, ascending: every pair tried.
std::vector<std::vector<int>> EveryPair(const std::vector<BoxXY>& rows, const std::vector<BoxXY>& columns) {
  std::vector<std::vector<int>> found(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < columns.size(); ++j) {
      if (rows[i].Meets(columns[j])) found[i].push_back(static_cast<int>(j));
    }
  }
  return found;
}

std::vector<std::vector<int>> Sweep(const std::vector<BoxXY>& rows, const std::vector<BoxXY>& columns) {
  return quoin::planar::OverlappingColumns(rows, {}, columns, {});
}

TEST(BoxPairsInRuns, AgreeWithTheSweepAndWithEveryPair) {
  std::mt19937 random(20);
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Chains that cross, lengths off the run length, one row, no columns; a long box in the runs,
  // so many that the sweep answers; a box turned inside out and one with a NaN bound.
  for (int trial = 0; trial < 24; ++trial) {
    std::vector<BoxXY> rows = ChainBoxes(1 + trial * 13, 0.0, random);
    std::vector<BoxXY> columns = trial == 1 ? std::vector<BoxXY>{} : ChainBoxes(3 + trial * 11, 30.0, random);
    if (trial % 4 == 2) rows[rows.size() / 2] = {-150.0, -20.0, 150.0, 20.0};
    if (trial == 7) {
      for (BoxXY& box : columns) box = box.Grown(60.0);
    }
    if (trial == 9) columns[0] = {10.0, 10.0, 0.0, 0.0};
    const std::string what = "trial " + std::to_string(trial);
    if (trial == 11) {
      rows[0].maxY = kNaN;
      EXPECT_EQ(quoin::planar::OverlappingColumnsInRuns(rows, columns), Sweep(rows, columns)) << what;
      continue;
    }
    const std::vector<std::vector<int>> found = quoin::planar::OverlappingColumnsInRuns(rows, columns);
    EXPECT_EQ(found, Sweep(rows, columns)) << what;
    // A box turned inside out meets by the sweep's rule, not by `Meets`.
    if (trial != 9) {
      EXPECT_EQ(found, EveryPair(rows, columns)) << what;
    }
  }
}

}  // namespace
