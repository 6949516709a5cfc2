/*
 * Moves and compares plane points; rotation and transformation both end in the matrix product
 * below, which also handles projective matrices.
 */
#include <quoin/platform/ge/AcGePoint2d.h>

#include <quoin/platform/ge/AcGeMatrix2d.h>

const AcGePoint2d AcGePoint2d::kOrigin{0.0, 0.0};

AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& center) {
  return transformBy(AcGeMatrix2d().setToRotation(angle, center));
}

AcGePoint2d& AcGePoint2d::transformBy(const AcGeMatrix2d& m) {
  return *this = m * *this;
}

bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint2d operator*(const AcGeMatrix2d& m, const AcGePoint2d& p) {
  const auto& e = m.entry;
  const AcGePoint2d mapped{e[0][0] * p.x + e[0][1] * p.y + e[0][2], e[1][0] * p.x + e[1][1] * p.y + e[1][2]};
  // The comparison is exact, so only a strictly affine last row skips the division. With a last
  // row of 0, 0, 2 and an otherwise identity matrix, (4, 6) becomes (2, 3).
  if (e[2][0] == 0.0 && e[2][1] == 0.0 && e[2][2] == 1.0) {
    return mapped;
  }
  // A projective matrix: divide by the homogeneous coordinate unless it vanishes.
  const double w = e[2][0] * p.x + e[2][1] * p.y + e[2][2];
  return w == 0.0 ? mapped : AcGePoint2d(mapped.x / w, mapped.y / w);
}
