// Rigid placements under which a planar case must give the same answer, moved along: as given,
// turned about a point, moved to site coordinates (5e8, 3e8), and both.
#pragma once

#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <string>
#include <vector>

namespace zrgefun_test {

struct Placement {
  std::string name;
  AcGeMatrix3d matrix;

  AcGePoint3d operator()(const AcGePoint3d& p) const { return matrix * p; }
  AcGePoint2d operator()(const AcGePoint2d& p) const {
    const AcGePoint3d moved = matrix * AcGePoint3d(p.x, p.y, 0.0);
    return {moved.x, moved.y};
  }
  AcGeVector3d operator()(const AcGeVector3d& v) const { return matrix * v; }
};

/// Turns keep +Z, so bulges and turning senses stay as they are.
inline std::vector<Placement> Placements() {
  AcGeMatrix3d turned;
  turned.setToRotation(0.7, AcGeVector3d::kZAxis, AcGePoint3d(3.0, -2.0, 0.0));
  AcGeMatrix3d moved;
  moved.setToTranslation(AcGeVector3d(5e8, 3e8, 0.0));
  return {{"as given", AcGeMatrix3d::kIdentity},
          {"turned", turned},
          {"moved", moved},
          {"turned and moved", moved * turned}};
}

/// Absolute tolerance for coordinates computed at site coordinates: a few units in the last place of 1e9.
inline constexpr double kSiteTol = 1e-6;

inline void ExpectNear(const AcGePoint3d& actual, const AcGePoint3d& expected, double tol = kSiteTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

inline void ExpectNear(const AcGePoint2d& actual, const AcGePoint2d& expected, double tol = kSiteTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

}  // namespace zrgefun_test
