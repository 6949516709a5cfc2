// Points and vectors compared coordinate by coordinate.
#pragma once

#include <gtest/gtest.h>

#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <cstddef>
#include <vector>

namespace quoin::test {

/// Each coordinate of `actual` within `tol` of that of `expected`.
inline void ExpectNear(const AcGePoint3d& actual, const AcGePoint3d& expected, double tol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

inline void ExpectNear(const AcGePoint2d& actual, const AcGePoint2d& expected, double tol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

inline void ExpectNear(const AcGeVector3d& actual, const AcGeVector3d& expected, double tol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

/// As many points as expected, each within `tol` of its own, in order.
inline void ExpectPoints(const AcArray<AcGePoint3d>& actual, const std::vector<AcGePoint3d>& expected,
                         double tol) {
  ASSERT_EQ(actual.length(), static_cast<int>(expected.size()));
  for (int i = 0; i < actual.length(); ++i) {
    SCOPED_TRACE(testing::Message() << "point " << i);
    ExpectNear(actual[i], expected[static_cast<std::size_t>(i)], tol);
  }
}

}  // namespace quoin::test
