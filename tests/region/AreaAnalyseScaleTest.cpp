// Drawings of the size of a floor: analysed on the default stack, every region found once.
#include "RegionTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/region/CAreaAnalyse.h>

#include <cmath>
#include <vector>

using namespace region_test;

namespace {

/// A grid of n x n rooms of 100 x 100, every wall broken at every crossing: 2 n (n + 1) borders.
Plan RoomGrid(int n) {
  Plan plan;
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i < n; ++i) {
      plan.push_back({100.0 * i, 100.0 * j, 100.0 * (i + 1), 100.0 * j});
      plan.push_back({100.0 * j, 100.0 * (i + 1), 100.0 * j, 100.0 * i});
    }
  }
  return plan;
}

}  // namespace

TEST(AreaAnalyseScale, AGridOf200By200Rooms) {
  const Plan plan = Shuffled(RoomGrid(200), 3);
  ASSERT_EQ(plan.size(), 80400u);
  CAreaAnalyse engine;
  ASSERT_EQ(engine.Anayse(ToBorders(plan, {5e8, 3e8}), 0), 1);
  CAreaAnalyse::AreaList rooms;
  engine.GetArea(rooms, 7);
  ASSERT_EQ(rooms.GetSize(), 40000);
  for (const CGeArea& room : rooms) ASSERT_NEAR(room.GetArea(), 10000.0, 1e-3);
  CAreaAnalyse::AreaList outline;
  engine.GetArea(outline, kRegionLargest);
  ASSERT_EQ(outline.GetSize(), 1);
  EXPECT_NEAR(outline[0].GetArea(), 4e8, 1.0);
}

TEST(AreaAnalyseScale, ARingOf100000Borders) {
  // A regular polygon of radius 1e6: each side about 63 units long.
  const int count = 100000;
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < count; ++i) {
    const double a = 2.0 * kPi * i / count;
    points.push_back({1e6 * std::cos(a), 1e6 * std::sin(a)});
  }
  Plan plan;
  AddRing(plan, points);
  CAreaAnalyse engine;
  ASSERT_EQ(engine.Anayse(ToBorders(Reversed(plan)), 1), 1);
  CAreaAnalyse::AreaList rings;
  engine.GetArea(rings, kRegionLonely);
  ASSERT_EQ(rings.GetSize(), 1);
  EXPECT_EQ(rings[0].GetBorderCount(), count);
  const double expected = 0.5 * count * 1e12 * std::sin(2.0 * kPi / count);
  EXPECT_NEAR(rings[0].GetArea(), expected, 1e-9 * expected);
  for (int i = 0; i < count; i += 997) EXPECT_EQ(rings[0].GetBorderAt(i).IsMidLine(), 0);
}
