// Whole floors: tens of thousands of borders go through breaking and region analysis without deep
// recursion, and every room comes out once.
#include <quoin/region/CAreaAnalyseOpr.h>

#include "RegionOpsTestSupport.h"

#include <cmath>
#include <numbers>

namespace {

using regionops::Line;

// The status check is an EXPECT because an ASSERT returns without a value, which a function with a
// result cannot do.
CArray<CGeArea, CGeArea&> Regions(const BorderList& borders) {
  CArray<CGeArea, CGeArea&> out;
  EXPECT_EQ(CAreaAnalyseOpr().AnalyseAreas(borders, out, 0), 1);
  return out;
}

TEST(LargePlans, GridOfFortyThousandRooms) {
  constexpr int kRooms = 200;
  constexpr double kSide = 1000.0;
  BorderList borders;
  for (int j = 0; j <= kRooms; ++j) {
    for (int i = 0; i < kRooms; ++i) {
      // Swapping the roles of i and j turns the horizontal border into a vertical one, so each
      // wall between two rooms is added once: 2 * 201 * 200 = 80400 borders.
      borders.Add(Line(i * kSide, j * kSide, (i + 1) * kSide, j * kSide));
      borders.Add(Line(j * kSide, i * kSide, j * kSide, (i + 1) * kSide));
    }
  }
  ASSERT_EQ(borders.GetSize(), 80400);
  const CArray<CGeArea, CGeArea&> rooms = Regions(borders);
  ASSERT_EQ(rooms.GetSize(), kRooms * kRooms);
  for (const CGeArea& room : rooms) ASSERT_NEAR(room.GetArea(), kSide * kSide, 1e-6);
}

TEST(LargePlans, RingOfAHundredThousandBorders) {
  constexpr int kSides = 100000;
  const double radius = 2.0e5;
  BorderList borders;
  double twiceArea = 0.0;
  for (int i = 0; i < kSides; ++i) {
    const double a = 2.0 * std::numbers::pi * i / kSides;
    const double b = 2.0 * std::numbers::pi * (i + 1) / kSides;
    // Sides are about 12.6 units long. The last one ends at sin(2 pi), which rounds to about
    // -5e-11 units instead of 0, so the ring closes only to within rounding.
    borders.Add(Line(radius * std::cos(a), radius * std::sin(a), radius * std::cos(b), radius * std::sin(b)));
    // Twice the triangle between the centre and this side; the sum is the polygon's own area, not
    // the circle's.
    twiceArea += radius * radius * std::sin(b - a);
  }
  const CArray<CGeArea, CGeArea&> regions = Regions(borders);
  // Must stop the test on failure, since the next line reads the first region.
  ASSERT_EQ(regions.GetSize(), 1);
  EXPECT_NEAR(regions[0].GetArea(), twiceArea / 2.0, 1e-6 * twiceArea);
}

}  // namespace
