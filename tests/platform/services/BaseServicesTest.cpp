/*
 * Pins the small numeric helpers: a three-way comparison with a tolerance, the magnitude of a
 * double, narrowing to int that stops at the limits, and the corner point at given distances from
 * two directions. The tests are independent, share no state and concentrate on boundary values.
 */
#include <gtest/gtest.h>

#include <quoin/platform/Types.h>
#include <quoin/platform/services/Trigon.h>
#include <quoin/platform/services/ZrCast.h>
#include <quoin/platform/services/zrcommonBase.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <type_traits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The default tolerance is 1e-6 and inclusive. Two equal infinities need an equality test of their
// own, because their difference is NaN. A NaN on either side gives 1, so swapping the operands
// does not flip the sign in that case.
TEST(CompareDbl, GivesExactlyMinusOneZeroOrOne) {
  struct Case {
    double a, b;
    int expected;
  };
  const Case defaults[] = {
      {0.0, 0.0, 0},     {0.0, 1e-6, 0},    {1e-6, 0.0, 0},  // the bound itself is equal
      {0.0, 1.5e-6, -1}, {2e-6, 0.0, 1},    {-0.0, 0.0, 0}, {-1e300, 1e300, -1}, {kInf, kInf, 0},
      {kInf, 1e308, 1},  {-kInf, kInf, -1}, {kNaN, 0.0, 1}, {0.0, kNaN, 1},
  };
  for (const Case& c : defaults)
    EXPECT_EQ(zrcommon::CompareDbl(c.a, c.b), c.expected) << c.a << " vs " << c.b;

  const Case withTolerance[] = {{10.0, 10.5, -1}, {10.5, 10.0, 1}, {10.0, 10.25, 0}, {-7.0, -7.5, 1}};
  for (const Case& c : withTolerance)
    EXPECT_EQ(zrcommon::CompareDbl(c.a, c.b, 0.25), c.expected) << c.a << " vs " << c.b;
  EXPECT_EQ(zrcommon::CompareDbl(10.0, 10.5, 0.5), 0);
  // The distance 0 is not within -1, so equality has to be decided before the tolerance is
  // applied.
  EXPECT_EQ(zrcommon::CompareDbl(1.0, 1.0, -1.0), 0);  // equal values stay equal under any tolerance
}

TEST(GetAbs, IsTheMagnitude) {
  EXPECT_EQ(zrcommon::GetAbs(-3.5), 3.5);
  EXPECT_EQ(zrcommon::GetAbs(2.0), 2.0);
  EXPECT_FALSE(std::signbit(zrcommon::GetAbs(-0.0)));
  EXPECT_EQ(zrcommon::GetAbs(-kInf), kInf);
}

TEST(ZrCast, NarrowsAndSaturates) {
  static_assert(std::is_same_v<__int64, long long>);
  static_assert(std::is_same_v<INT_PTR, long long>);
  static_assert(sizeof(LONG) == 4 && sizeof(ULONG) == 4 && std::is_signed_v<LONG> &&
                !std::is_signed_v<ULONG>);

  EXPECT_EQ(ZrCast::ToInt(static_cast<__int64>(123)), 123);
  EXPECT_EQ(ZrCast::ToInt(static_cast<__int64>(-123)), -123);
  EXPECT_EQ(ZrCast::ToInt(static_cast<__int64>(INT_MAX)), INT_MAX);
  // The sum is formed in 64 bits, so it really is one past INT_MAX instead of overflowing before
  // the call.
  EXPECT_EQ(ZrCast::ToInt(static_cast<__int64>(INT_MAX) + 1), INT_MAX);
  EXPECT_EQ(ZrCast::ToInt(static_cast<__int64>(INT_MIN) - 1), INT_MIN);
  // A plain cast would wrap 4000000000 to -294967296. The value 2^63 below would turn negative if
  // it passed through a signed 64-bit type, and so end at the wrong limit.
  EXPECT_EQ(ZrCast::ToInt(4000000000u), INT_MAX);
  EXPECT_EQ(ZrCast::ToInt(7u), 7);
  EXPECT_EQ(ZrCast::ToInt(static_cast<unsigned __int64>(1) << 63), INT_MAX);
  EXPECT_EQ(ZrCast::ToInt(std::size_t{42}), 42);
  EXPECT_EQ(ZrCast::ToInt(static_cast<short>(-4)), -4);
}

TEST(Trigon, CornerPointLiesAtBothDistances) {
  // First direction along +X, the second at `angle` from it; the point is along1 along the first
  // plus dist1 to its left (towards the second), and must equal along2 along the second plus
  // dist2 to its right (towards the first).
  struct Case {
    double angle, dist1, dist2;
  };
  const Case cases[] = {{std::numbers::pi / 2, 2.0, 3.0},
                        {std::numbers::pi / 3, 1.0, 1.0},
                        {2.5, 0.5, 4.0},
                        {0.01, 1.0, 2.0},
                        {3.1, 10.0, 0.0},
                        {1.0, -2.0, 3.0}};
  // The offsets follow from along1 = (dist2 + dist1 * cos) / sin and along2 = along1 * cos + dist1
  // * sin. For 60 degrees and distances of 1, both come to 1.5 / 0.866 = 1.732.
  for (const Case& c : cases) {
    double along1 = 0.0, along2 = 0.0;
    ASSERT_EQ(Trigon::GetDistToAngPt(c.angle, c.dist1, c.dist2, along1, along2), 1);
    const double x1 = along1, y1 = c.dist1;
    const double x2 = along2 * std::cos(c.angle) + c.dist2 * std::sin(c.angle);
    const double y2 = along2 * std::sin(c.angle) - c.dist2 * std::cos(c.angle);
    // The margin grows with the offsets: at an angle of 0.01 they are about 300 long, and their
    // rounding error grows with them.
    const double scale = 1e-12 * (1.0 + std::fabs(along1) + std::fabs(along2));
    EXPECT_NEAR(x1, x2, scale) << "angle " << c.angle;
    EXPECT_NEAR(y1, y2, scale) << "angle " << c.angle;
  }
  double along1 = 0.0, along2 = 0.0;
  ASSERT_EQ(Trigon::GetDistToAngPt(std::numbers::pi / 2, 2.0, 3.0, along1, along2), 1);
  EXPECT_DOUBLE_EQ(along1, 3.0);  // square corner: each offset is the other's distance
  EXPECT_DOUBLE_EQ(along2, 2.0);
}

TEST(Trigon, ParallelDirectionsAnswerNothing) {
  // sin(pi) is about 1.2e-16 in doubles, so a test for a sine of exactly 0 would miss that angle.
  // Angles of 0.01 and 3.1 above must still be answered.
  for (double angle : {0.0, std::numbers::pi, -0.0, kNaN, kInf}) {
    double along1 = 0.0, along2 = 0.0;
    EXPECT_EQ(Trigon::GetDistToAngPt(angle, 1.0, 2.0, along1, along2), 0) << angle;
    EXPECT_EQ(along1, 0.0);
    EXPECT_EQ(along2, 0.0);
  }
}

}  // namespace
