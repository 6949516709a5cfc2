/*
 * Checks how CDigistFit turns a double into a whole number, a multiple of ten or a multiple of
 * five, through the direct methods and through GetFitDigist with a type.
 */
#include <gtest/gtest.h>

#include <quoin/calc/CDigistFit.h>

#include <cmath>
#include <limits>

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
const double kNaN = std::nan("");
const double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

TEST(CDigistFit, RoundsToWholesTensAndFives) {
  struct Case {
    double x;
    int whole, ten, five;
  };
  // Halves go up, so -2.5 gives -2 and -15 gives -10 in tens; in fives a tie goes to the multiple
  // of ten, 12.5 to 10 and 17.5 to 20. Adding 0.5 to 0.49999999999999994 would round to 1, yet the
  // result must be 0. Values beyond int stop at the outermost multiple that fits, and NaN gives 0.
  const Case cases[] = {
      {2.5, 3, 0, 0},
      {-2.0, -2, 0, 0},
      {-1.7, -2, 0, 0},
      {-2.5, -2, 0, 0},
      {0.49999999999999994, 0, 0, 0},
      {12, 12, 10, 10},
      {13, 13, 10, 15},
      {12.5, 13, 10, 10},
      {7, 7, 10, 5},
      {7.5, 8, 10, 10},
      {14.9, 15, 10, 15},
      {15, 15, 20, 15},
      {17.5, 18, 20, 20},
      {-12, -12, -10, -10},
      {-13, -13, -10, -15},
      {-14, -14, -10, -15},
      {-15, -15, -10, -15},
      {-20, -20, -20, -20},
      {1e12, kIntMax, 2147483640, 2147483645},
      {-1e12, kIntMin, -2147483640, -2147483645},
      {kInfinity, kIntMax, 2147483640, 2147483645},
      {kNaN, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CDigistFit::GetFitInteger(c.x), c.whole) << c.x;
    EXPECT_EQ(CDigistFit::GetTenInteger(c.x), c.ten) << c.x;
    EXPECT_EQ(CDigistFit::GetFiveInteger(c.x), c.five) << c.x;
    EXPECT_EQ(CDigistFit::GetFitDigist(c.x, CDigistFit::kFitInteger), c.whole) << c.x;
    EXPECT_EQ(CDigistFit::GetFitDigist(c.x, CDigistFit::kFitTen), c.ten) << c.x;
    EXPECT_EQ(CDigistFit::GetFitDigist(c.x, CDigistFit::kFitFive), c.five) << c.x;
  }
}

TEST(CDigistFit, AnyOtherTypeTruncatesTowardZero) {
  const auto other = static_cast<CDigistFit::DigistFitType>(7);
  EXPECT_EQ(CDigistFit::GetFitDigist(3.9, other), 3);
  EXPECT_EQ(CDigistFit::GetFitDigist(-3.9, other), -3);
  EXPECT_EQ(CDigistFit::GetFitDigist(1e12, other), kIntMax);
  EXPECT_EQ(CDigistFit::GetFitDigist(-kInfinity, other), kIntMin);
  EXPECT_EQ(CDigistFit::GetFitDigist(kNaN, other), 0);
}
