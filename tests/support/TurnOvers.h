// Motions that leave an outline of the XY plane facing down, as a CAD host's mirrored outlines
// come: half turns about horizontal axes, and the mirror in the XY plane.
#pragma once

#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <numbers>
#include <string>
#include <vector>

namespace quoin::test {

struct TurnOver {
  std::string name;
  AcGeMatrix3d matrix;
  bool keepsHeights = false;  // every z of the XY plane stays exactly 0
};

inline std::vector<TurnOver> TurnOvers() {
  constexpr double kHalfTurn = std::numbers::pi;
  AcGeMatrix3d aboutX;
  aboutX.setToRotation(kHalfTurn, AcGeVector3d::kXAxis, AcGePoint3d(0, 1000, 0));
  AcGeMatrix3d aboutY;
  aboutY.setToRotation(kHalfTurn, AcGeVector3d::kYAxis, AcGePoint3d(-500, 0, 0));
  AcGeMatrix3d aboutSlant;
  aboutSlant.setToRotation(kHalfTurn, AcGeVector3d(1, 1, 0), AcGePoint3d(7, 3, 0));
  AcGeMatrix3d mirror;
  mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis));
  return {{"half turn about X", aboutX},
          {"half turn about Y", aboutY},
          {"half turn about a slant", aboutSlant},
          {"mirrored in XY", mirror, true},
          {"as given", AcGeMatrix3d::kIdentity, true}};
}

/// How the motion's shadow on the XY plane turns what it moves, seen from +Z: 1 when it keeps
/// counter-clockwise counter-clockwise, -1 when it makes it clockwise.
inline double SenseInXY(const AcGeMatrix3d& matrix) {
  const AcGeVector3d x = matrix * AcGeVector3d::kXAxis;
  const AcGeVector3d y = matrix * AcGeVector3d::kYAxis;
  return x.x * y.y - x.y * y.x > 0.0 ? 1.0 : -1.0;
}

}  // namespace quoin::test
