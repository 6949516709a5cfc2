// Carrying a planar face into the XY plane and back.
#pragma once

#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeTol.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <cmath>

namespace quoin::solid {

/// Whether the plane lies parallel to the XY plane: its normal along Z within 1e-4 (as a sine).
inline bool IsParallelToXY(const AcGePlane& plane) {
  AcGeTol tol;
  tol.setEqualVector(1e-4);
  return plane.normal().isParallelTo(AcGeVector3d::kZAxis, tol);
}

/// A right-handed frame in a plane: its origin a point of the plane, its z axis the plane's
/// normal. Carrying into the frame keeps the turning sense about the normal as the sense about +Z,
/// and works near the origin, so that site coordinates keep their digits.
class FacePlaneFrame {
 public:
  FacePlaneFrame(const AcGePlane& plane, const AcGePoint3d& origin) {
    const AcGeVector3d normal = plane.normal().normal();
    const AcGeVector3d helper = std::abs(normal.z) < 0.9 ? AcGeVector3d::kZAxis : AcGeVector3d::kXAxis;
    const AcGeVector3d xAxis = helper.crossProduct(normal).normal();
    const AcGeVector3d yAxis = normal.crossProduct(xAxis);
    m_toFace.setCoordSystem(origin, xAxis, yAxis, normal);
    m_toXY = m_toFace.inverse();
  }

  const AcGeMatrix3d& ToXY() const { return m_toXY; }
  const AcGeMatrix3d& ToFace() const { return m_toFace; }

 private:
  AcGeMatrix3d m_toFace;
  AcGeMatrix3d m_toXY;
};

}  // namespace quoin::solid
