/*
 * Builds and combines 4 by 4 homogeneous matrices for space, with axes in the first three columns
 * and the origin or translation in the fourth. Scalings, plane reflections and half turns share
 * one formula in setLinearPart and differ only in its two factors. Setters that keep a point fixed
 * must finish the linear part before fixPoint computes the translation.
 */
#include <quoin/platform/ge/AcGeMatrix3d.h>

#include <cmath>

#include "platform/ge/GeNumerics.h"

const AcGeMatrix3d AcGeMatrix3d::kIdentity{};

namespace {

/// Sets the translation of an affine `m` whose linear part is in place so that `center` stays fixed.
void fixPoint(AcGeMatrix3d& m, const AcGePoint3d& center) {
  for (unsigned int row = 0; row < 3; ++row) {
    const double* e = m.entry[row];
    // Reads only the linear part and writes only the translation, so a translation set earlier is
    // overwritten.
    m.entry[row][3] = center[row] - (e[0] * center.x + e[1] * center.y + e[2] * center.z);
  }
}

/// Sets the linear part of `m` to scale * I + factor * u u^T.
void setLinearPart(AcGeMatrix3d& m, double scale, double factor, const AcGeVector3d& u) {
  for (unsigned int row = 0; row < 3; ++row) {
    for (unsigned int column = 0; column < 3; ++column) {
      // With scale 1, factor -2 and u = (0,0,1) the diagonal becomes (1, 1, -1), which is a
      // reflection in the XY plane.
      m.entry[row][column] = factor * u[row] * u[column] + (row == column ? scale : 0.0);
    }
  }
}

}  // namespace

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
  AcGeMatrix3d product;
  quoin::ge::multiply<4>(entry, m.entry, product.entry);
  return product;
}

AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& m) {
  return *this = *this * m;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
  AcGeMatrix3d result;
  if (!quoin::ge::invert<4>(entry, result.entry)) {
    // An unsuccessful inversion is replaced by the identity, and the caller gets no other sign of
    // it.
    result.setToIdentity();
  }
  return result;
}

AcGeMatrix3d& AcGeMatrix3d::invert() {
  return *this = inverse();
}

double AcGeMatrix3d::det() const {
  return quoin::ge::determinant<4>(entry);
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
  return quoin::ge::entriesEqual<4>(entry, m.entry, tol.equalPoint(), tol.equalVector());
}

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
  return *this = AcGeMatrix3d();
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
  setToIdentity();
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

// Turns by the right-hand rule about `axis`, in radians; the length of the axis does not matter.
AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
  setToIdentity();
  const AcGeVector3d n = axis.normal();
  // Without a usable axis the rotation becomes the identity, whatever the angle.
  if (!n.isUnitLength()) {
    return *this;
  }
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  const double versine = 1.0 - cosine;
  // The diagonal as n^2 + cos (1 - n^2): for an axis along Z it is exactly (cos, cos, 1), and the
  // off-diagonal terms of z are exact zeros, so z passes through untouched.
  entry[0][0] = n.x * n.x + cosine * (1.0 - n.x * n.x);
  entry[1][1] = n.y * n.y + cosine * (1.0 - n.y * n.y);
  entry[2][2] = n.z * n.z + cosine * (1.0 - n.z * n.z);
  // Each pair of mirrored entries differs in the sign of the sine term: a quarter turn about Z
  // gives -1 here and +1 below, taking X to Y.
  entry[0][1] = n.x * n.y * versine - n.z * sine;
  entry[1][0] = n.x * n.y * versine + n.z * sine;
  entry[0][2] = n.x * n.z * versine + n.y * sine;
  entry[2][0] = n.x * n.z * versine - n.y * sine;
  entry[1][2] = n.y * n.z * versine - n.x * sine;
  entry[2][1] = n.y * n.z * versine + n.x * sine;
  fixPoint(*this, center);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double scale, const AcGePoint3d& center) {
  setToIdentity();
  // A factor of 0 removes the vector term, leaving the scale on the diagonal.
  setLinearPart(*this, scale, 0.0, AcGeVector3d());
  fixPoint(*this, center);
  return *this;
}

// Unlike its planar counterpart, this reverses handedness, since the determinant of the linear
// part is -1.
AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& center) {
  return setToScaling(-1.0, center);
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneReflection(const AcGePoint3d& point, const AcGeVector3d& normal) {
  setToIdentity();
  const AcGeVector3d unit = normal.normal();
  if (!unit.isUnitLength()) {
    return *this;
  }
  setLinearPart(*this, 1.0, -2.0, unit);  // I - 2 n n^T
  fixPoint(*this, point);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToHalfTurn(const AcGePoint3d& point, const AcGeVector3d& direction) {
  setToIdentity();
  const AcGeVector3d unit = direction.normal();
  if (!unit.isUnitLength()) {
    return *this;
  }
  // Keeps the component along the direction and negates the rest.
  setLinearPart(*this, -1.0, 2.0, unit);  // 2 d d^T - I
  fixPoint(*this, point);
  return *this;
}

// Maps local coordinates to the given frame, so (1,0,0) lands at origin + xAxis. The axes are
// copied as they are; skewed or scaled ones give a skewed or scaled matrix.
AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
  setToIdentity();
  for (unsigned int row = 0; row < 3; ++row) {
    entry[row][0] = xAxis[row];
    entry[row][1] = yAxis[row];
    entry[row][2] = zAxis[row];
    entry[row][3] = origin[row];
  }
  return *this;
}

// Reads back what setCoordSystem stores, without normalising: after a scaling by 2 each axis has
// length 2.
void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
  for (unsigned int row = 0; row < 3; ++row) {
    xAxis[row] = entry[row][0];
    yAxis[row] = entry[row][1];
    zAxis[row] = entry[row][2];
    origin[row] = entry[row][3];
  }
}
