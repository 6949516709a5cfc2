/*
 * Checks the signed area of closed rings with straight and arc sides against closed formulas, near
 * the origin and far from it, and then one very flat arc on its own. Counter-clockwise rings count
 * as positive.
 */
#include <gtest/gtest.h>

#include "planar/SignedRingArea.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct Vertex {
  double x, y, bulge;
};

// The constant height of 7 must not affect the result, and neither must the shift by dx and dy.
double AreaOf(const std::vector<Vertex>& ring, double dx = 0, double dy = 0) {
  return quoin::SignedRingArea(
      static_cast<int>(ring.size()), [&](int i) { return AcGePoint3d(ring[i].x + dx, ring[i].y + dy, 7); },
      [&](int i) { return ring[i].bulge; });
}

}  // namespace

TEST(SignedRingArea, MatchesArithmeticForStraightAndCurvedRings) {
  constexpr double kPi = std::numbers::pi;
  struct Case {
    const char* name;
    std::vector<Vertex> ring;
    double area;
  };
  const double quarter = std::tan(kPi / 8);
  // A bulge is the tangent of a quarter of the arc's angle. For the crescent's bulge of 0.5 over a
  // chord of 100 the radius is 100 * 1.25 / 2 = 62.5.
  const double crescentAngle = 4 * std::atan(0.5);
  const Case cases[] = {
      {"square ccw", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 100},
      {"square cw", {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, -100},
      {"circle of two half arcs", {{10, 0, 1}, {-10, 0, 1}}, 100 * kPi},
      {"circle clockwise", {{10, 0, -1}, {-10, 0, -1}}, -100 * kPi},
      {"square with a bulging bottom", {{0, 0, 1}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}, 400 + 50 * kPi},
      {"square with a dented bottom", {{0, 0, -1}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}, 400 - 50 * kPi},
      {"quarter disc", {{0, 0, 0}, {1, 0, quarter}, {0, 1, 0}}, kPi / 4},
      {"crescent",
       {{0, 0, -0.5}, {100, 0, 1}},
       1250 * kPi - 62.5 * 62.5 / 2 * (crescentAngle - std::sin(crescentAngle))},
      {"two points, straight", {{0, 0, 0}, {5, 5, 0}}, 0},
      {"one point", {{3, 3, 1}}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AreaOf(c.ring), c.area, 1e-9 * std::max(1.0, std::abs(c.area))) << c.name;
    // At 5e8 by 3e8 a product of coordinates is about 1.5e17, where doubles lie 32 apart, so
    // summing raw products would lose these areas.
    EXPECT_NEAR(AreaOf(c.ring, 5e8, 3e8), c.area, 1e-6 * std::max(1.0, std::abs(c.area)))
        << c.name << " far away";
  }
}

TEST(SignedRingArea, FlatArcsKeepTheirDigits) {
  // A segment of tiny bulge: area = (2/3) c h with sagitta h = b c / 2, to first order.
  const double bulge = 1e-6;
  const double chord = 1000;
  const double expected = 2.0 / 3.0 * chord * (bulge * chord / 2);
  const double area = quoin::SignedChordArea(AcGePoint3d(0, 0, 0), AcGePoint3d(chord, 0, 0), bulge);
  // The angle is only 4e-6, so angle minus sine would keep about four digits and miss this
  // tolerance.
  EXPECT_NEAR(area, expected, 1e-9 * expected);
}
