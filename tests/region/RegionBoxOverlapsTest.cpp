#include "index/CoordinateRule.h"
#include "region/RegionDetail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <random>
#include <utility>
#include <vector>

using quoin::region::Box;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// The rule itself, item by item: both boxes grown by `margin` and set in order, then the index's
/// overlap test.
std::vector<int> Expected(const Box& query, const std::vector<Box>& items, double margin) {
  const auto grown = [margin](const Box& box) {
    std::array<double, 4> bounds{box.minX - margin, box.minY - margin, box.maxX + margin, box.maxY + margin};
    if (bounds[0] > bounds[2]) std::swap(bounds[0], bounds[2]);
    if (bounds[1] > bounds[3]) std::swap(bounds[1], bounds[3]);
    return bounds;
  };
  std::vector<int> found;
  const std::array<double, 4> at = grown(query);
  for (std::size_t j = 0; j < items.size(); ++j) {
    if (quoin::index::BoxesOverlap(at.data(), grown(items[j]).data())) found.push_back(static_cast<int>(j));
  }
  return found;
}

/// Rooms of 4000 x 3000 on a grid, walls shared, ends off by up to 0.9 so that neighbours touch
/// within the rule's tolerance or not; a column inside each room; the whole floor's outline.
std::vector<Box> FloorBoxes(std::mt19937& random, int rooms, double shiftX, double shiftY) {
  std::uniform_real_distribution<double> untidy(-0.9, 0.9);
  std::vector<Box> boxes;
  for (int row = 0; row < rooms; ++row) {
    for (int column = 0; column < rooms; ++column) {
      const double x = shiftX + 4000.0 * column;
      const double y = shiftY + 3000.0 * row;
      boxes.push_back(
          {x + untidy(random), y + untidy(random), x + 4000.0 + untidy(random), y + 3000.0 + untidy(random)});
      boxes.push_back({x + 1800.0, y + 1300.0, x + 2200.0 + untidy(random), y + 1700.0});
    }
  }
  boxes.push_back({shiftX, shiftY, shiftX + 4000.0 * rooms, shiftY + 3000.0 * rooms});
  std::shuffle(boxes.begin(), boxes.end(), random);
  return boxes;
}

}  // namespace

// Every query finds, in ascending order, exactly the items the rule lets overlap it: on a floor
// of rooms and columns near the origin and far from it, with and without a margin, against the
// same list and against another, with boxes that are inverted, not finite, or a single point.
TEST(RegionBoxOverlaps, AnswerAsTheRuleItemByItem) {
  std::mt19937 random(23);
  for (const auto [shiftX, shiftY] : {std::array{0.0, 0.0}, std::array{5e8, 3e8}}) {
    std::vector<Box> items = FloorBoxes(random, 12, shiftX, shiftY);
    std::vector<Box> queries = FloorBoxes(random, 9, shiftX + 1000.0, shiftY);
    items.push_back({shiftX + 10.0, shiftY + 10.0, shiftX - 10.0, shiftY - 10.0});
    items.push_back({kNaN, shiftY, shiftX + 5.0, shiftY + 5.0});
    items.push_back({shiftX, shiftY, kInfinity, shiftY + 3.0});
    queries.push_back({shiftX + 4000.0, shiftY + 3000.0, shiftX + 4000.0, shiftY + 3000.0});
    queries.push_back({kNaN, 0.0, 1.0, 1.0});
    queries.push_back({-kInfinity, shiftY, shiftX, shiftY + 1.0});
    queries.push_back({shiftX + 8000.0, shiftY + 6000.0, shiftX + 7990.0, shiftY + 5990.0});
    for (const double margin : {0.0, 1.0}) {
      for (const std::vector<Box>* against : {&items, &queries}) {
        const quoin::region::BoxOverlaps found = quoin::region::OverlappingBoxes(queries, *against, margin);
        ASSERT_EQ(found.starts.size(), queries.size() + 1);
        for (std::size_t i = 0; i < queries.size(); ++i) {
          const std::vector<int> expected = Expected(queries[i], *against, margin);
          ASSERT_EQ(std::vector<int>(found[i].begin(), found[i].end()), expected)
              << "query " << queries[i].minX << " " << queries[i].minY << " " << queries[i].maxX << " "
              << queries[i].maxY << ", margin " << margin;
        }
      }
    }
  }
  EXPECT_EQ(quoin::region::OverlappingBoxes({}, {{0, 0, 1, 1}}, 1.0).found.size(), 0U);
  const quoin::region::BoxOverlaps none = quoin::region::OverlappingBoxes({{0, 0, 1, 1}}, {}, 1.0);
  EXPECT_TRUE(none[0].empty());
}
