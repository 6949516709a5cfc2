// Shared by the curve tests: every case runs at the origin and moved far from it, where a
// coordinate carries about 6e-8 of rounding.
#pragma once

#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeTol.h>

#include <cmath>
#include <string>

namespace curvetest {

/// Site coordinates reach 1e9: the far placement.
inline const AcGeVector2d kFar(5e8, 3e8);

/// A placement of a test case: a shift added to every input and expected point.
class Placed : public testing::TestWithParam<AcGeVector2d> {
 protected:
  AcGeVector2d shift() const { return GetParam(); }
  AcGePoint2d at(double x, double y) const { return AcGePoint2d(x, y) + shift(); }
  AcGePoint3d at(double x, double y, double z) const { return {x + shift().x, y + shift().y, z}; }
  /// How near a computed point must come: tight at the origin, a few units in the last place of
  /// the coordinates far from it.
  double near() const { return 1e-9 + 1e-15 * std::hypot(shift().x, shift().y); }
};

inline std::string placementName(const testing::TestParamInfo<AcGeVector2d>& info) {
  return info.param.x == 0.0 ? "AtOrigin" : "Far";
}

inline AcGeTol tolerance(double equalPoint, double equalVector = 1e-10) {
  AcGeTol tol;
  tol.setEqualPoint(equalPoint);
  tol.setEqualVector(equalVector);
  return tol;
}

/// Each coordinate of `actual` within `tol` of `expected`; for points and vectors alike.
template <class T>
testing::AssertionResult coordinatesNear(const char* actualText, const char* expectedText, const char*,
                                         const T& actual, const T& expected, double tol) {
  double worst = 0.0;
  for (unsigned int i = 0; i < sizeof(T) / sizeof(double); ++i) {
    const double difference = std::abs(actual[i] - expected[i]);
    worst = std::isnan(difference) ? difference : std::fmax(worst, difference);
  }
  if (worst <= tol) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << actualText << " is (";
  for (unsigned int i = 0; i < sizeof(T) / sizeof(double); ++i) failure << (i ? ", " : "") << actual[i];
  failure << "), " << expectedText << " is (";
  for (unsigned int i = 0; i < sizeof(T) / sizeof(double); ++i) failure << (i ? ", " : "") << expected[i];
  return failure << "): off by " << worst << ", more than " << tol;
}

#define EXPECT_POINT_NEAR(actual, expected, tol) \
  EXPECT_PRED_FORMAT3(curvetest::coordinatesNear, actual, expected, tol)
#define EXPECT_POINT3_NEAR(actual, expected, tol) \
  EXPECT_PRED_FORMAT3(curvetest::coordinatesNear, actual, expected, tol)

}  // namespace curvetest
