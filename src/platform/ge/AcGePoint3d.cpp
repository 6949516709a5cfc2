/*
 * Moves, compares and projects points in space. Rotation and transformation run through the matrix
 * product at the end, while the plane projections share projectAlong.
 */
#include <quoin/platform/ge/AcGePoint3d.h>

#include <quoin/platform/ge/AcGeMatrix3d.h>

const AcGePoint3d AcGePoint3d::kOrigin{0.0, 0.0, 0.0};

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
  return transformBy(AcGeMatrix3d().setToRotation(angle, axis, center));
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
  return *this = m * *this;
}

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d AcGePoint3d::projectAlong(const AcGePoint3d& planePoint, const AcGeVector3d& planeNormal,
                                      const AcGeVector3d& direction) const {
  const AcGeVector3d normal = planeNormal.normal();
  const AcGeVector3d along = direction.normal();
  // A missing normal or direction, or a direction running along the plane, leaves the point where
  // it is; this also keeps the divisor below away from zero.
  if (!normal.isUnitLength() || !along.isUnitLength() || along.isPerpendicularTo(normal)) {
    return *this;
  }
  // Signed, so the direction may point away from the plane. From (0, 0, 5) to z = 0 along (1, 0,
  // -1), travel is -5 / -0.707 = 7.07 and the result (5, 0, 0).
  const double travel = (planePoint - *this).dotProduct(normal) / along.dotProduct(normal);
  return *this + along * travel;
}

AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  const auto& e = m.entry;
  const AcGePoint3d mapped{e[0][0] * p.x + e[0][1] * p.y + e[0][2] * p.z + e[0][3],
                           e[1][0] * p.x + e[1][1] * p.y + e[1][2] * p.z + e[1][3],
                           e[2][0] * p.x + e[2][1] * p.y + e[2][2] * p.z + e[2][3]};
  if (e[3][0] == 0.0 && e[3][1] == 0.0 && e[3][2] == 0.0 && e[3][3] == 1.0) {
    return mapped;
  }
  // A projective matrix: divide by the homogeneous coordinate unless it vanishes.
  const double w = e[3][0] * p.x + e[3][1] * p.y + e[3][2] * p.z + e[3][3];
  return w == 0.0 ? mapped : AcGePoint3d(mapped.x / w, mapped.y / w, mapped.z / w);
}
