#include "planar/BoxGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using quoin::planar::BoxGrid;
using quoin::planar::BoxXY;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Mostly small boxes on integer corners (so that touching is common), some long ones that the
/// grid keeps aside, and a few that are not finite.
std::vector<BoxXY> RandomBoxes(std::mt19937& random, int count, int longOnes) {
  std::uniform_real_distribution<double> corner(-200.0, 200.0);
  std::uniform_real_distribution<double> size(0.0, 6.0);
  std::uniform_real_distribution<double> length(100.0, 400.0);
  std::vector<BoxXY> boxes;
  for (int k = 0; k < count; ++k) {
    const double x = std::floor(corner(random));
    const double y = std::floor(corner(random));
    const bool isLong = k < longOnes;
    boxes.push_back(
        {x, y, x + std::floor(isLong ? length(random) : size(random)), y + std::floor(size(random))});
  }
  boxes.push_back({0, 0, kInfinity, 3});
  boxes.push_back({kNaN, 0, 5, 5});
  std::shuffle(boxes.begin(), boxes.end(), random);
  return boxes;
}

std::vector<int> Expected(const std::vector<BoxXY>& boxes, const BoxXY& query) {
  std::vector<int> found;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!query.IsFinite() || !boxes[i].IsFinite() || boxes[i].Meets(query))
      found.push_back(static_cast<int>(i));
  }
  return found;
}

}  // namespace

// The grid must answer as a test of every box: boxes and points, on bounds, far out, and not
// finite, with few and with many long boxes, with rows of boxes far apart, and for a list short
// enough to go without cells.
TEST(BoxGrid, AnswersAsATestOfEveryBox) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> corner(-250.0, 250.0);
  std::uniform_real_distribution<double> size(0.0, 40.0);
  struct Case {
    int count;
    int longOnes;
    double liftOfHalf;  ///< How far up every other box moves.
  };
  for (const auto [count, longOnes, liftOfHalf] :
       {Case{400, 0, 0.0}, Case{400, 5, 0.0}, Case{400, 150, 0.0}, Case{400, 5, 1e6}, Case{10, 3, 0.0}}) {
    std::vector<BoxXY> boxes = RandomBoxes(random, count, longOnes);
    for (std::size_t i = 1; i < boxes.size(); i += 2) {
      boxes[i].minY += liftOfHalf;
      boxes[i].maxY += liftOfHalf;
    }
    // Cells wider than the boxes need, or too wide to be of use, change no answer.
    for (const double leastCell : {0.0, 60.0, 1e5}) {
      const BoxGrid grid(boxes, leastCell);
      ASSERT_EQ(grid.Size(), static_cast<int>(boxes.size()));
      std::vector<BoxXY> queries = {{0, 0, 0, 0},
                                    {-1e9, -1e9, 1e9, 1e9},
                                    {1e6, 1e6, 1e6 + 1, 1e6 + 1},
                                    {kNaN, 0, 1, 1},
                                    {-kInfinity, 0, 1, 1}};
      for (int k = 0; k < 300; ++k) {
        const double x = std::floor(corner(random));
        const double y = std::floor(corner(random));
        queries.push_back({x, y, x + std::floor(size(random)), y + std::floor(size(random))});
        queries.push_back({x, y, x, y});
        queries.push_back(
            {x, y + liftOfHalf, x + std::floor(size(random)), y + liftOfHalf + std::floor(size(random))});
        queries.push_back({x, y + liftOfHalf, x, y + liftOfHalf});
      }
      std::vector<int> found;
      for (const BoxXY& query : queries) {
        grid.Query(query, found);
        ASSERT_EQ(found, Expected(boxes, query))
            << count << " boxes, " << longOnes << " long, cells of " << leastCell << "; query " << query.minX
            << " " << query.minY << " " << query.maxX << " " << query.maxY;
        if (query.minX != query.maxX || query.minY != query.maxY || !query.IsFinite()) continue;
        grid.Find(query.minX, query.minY, found);
        ASSERT_EQ(found, Expected(boxes, query))
            << count << " boxes, " << longOnes << " long, cells of " << leastCell << "; point " << query.minX
            << " " << query.minY;
      }
    }
    const BoxGrid grid(boxes);
    std::vector<int> found;
    // A point that is not finite lies only in the boxes that are not finite.
    std::vector<int> unbounded;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (!boxes[i].IsFinite()) unbounded.push_back(static_cast<int>(i));
    }
    for (const double bad : {kNaN, kInfinity}) {
      grid.Find(bad, 0.0, found);
      EXPECT_EQ(found, unbounded);
      grid.Find(0.0, -bad, found);
      EXPECT_EQ(found, unbounded);
    }
  }
}

TEST(BoxGrid, EmptyAndSingleLists) {
  std::vector<int> found = {7};
  const BoxGrid empty;
  empty.Query({0, 0, 1, 1}, found);
  EXPECT_TRUE(found.empty());
  empty.Find(0, 0, found);
  EXPECT_TRUE(found.empty());

  const BoxGrid point({{5, 5, 5, 5}});
  point.Find(5, 5, found);
  EXPECT_EQ(found, std::vector<int>{0});
  point.Query({5, 6, 9, 9}, found);
  EXPECT_TRUE(found.empty());
  point.Query({0, 0, 5, 5}, found);
  EXPECT_EQ(found, std::vector<int>{0});
}
