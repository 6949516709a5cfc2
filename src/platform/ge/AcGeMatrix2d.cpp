/*
 * Builds and combines 3 by 3 homogeneous matrices for the plane, with the translation in the last
 * column. Most setters start from the identity, fill the linear part and then call fixPoint, which
 * derives the translation from that part, so the order matters. Products, inverses and
 * determinants come from shared numeric helpers.
 */
#include <quoin/platform/ge/AcGeMatrix2d.h>

#include <cmath>

#include "platform/ge/GeNumerics.h"

const AcGeMatrix2d AcGeMatrix2d::kIdentity{};

namespace {

/// Sets the translation of an affine `m` whose linear part is in place so that `center` stays fixed.
void fixPoint(AcGeMatrix2d& m, const AcGePoint2d& center) {
  for (int row = 0; row < 2; ++row) {
    // A quarter turn about (1,0) gets the translation (1,-1): the linear part sends the centre to
    // (0,1), and the translation brings it back.
    m.entry[row][2] = center[row] - (m.entry[row][0] * center.x + m.entry[row][1] * center.y);
  }
}

}  // namespace

AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& m) const {
  AcGeMatrix2d product;
  quoin::ge::multiply<3>(entry, m.entry, product.entry);
  return product;
}

AcGeMatrix2d& AcGeMatrix2d::operator*=(const AcGeMatrix2d& m) {
  // The product is formed in a separate matrix, so multiplying a matrix by itself works.
  return *this = *this * m;
}

AcGeMatrix2d AcGeMatrix2d::inverse() const {
  AcGeMatrix2d result;
  if (!quoin::ge::invert<3>(entry, result.entry)) {
    // A matrix that cannot be inverted yields the identity without any signal, so a caller who
    // cares must check beforehand.
    result.setToIdentity();
  }
  return result;
}

AcGeMatrix2d& AcGeMatrix2d::invert() {
  return *this = inverse();
}

double AcGeMatrix2d::det() const {
  return quoin::ge::determinant<3>(entry);
}

bool AcGeMatrix2d::isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol) const {
  return quoin::ge::entriesEqual<3>(entry, m.entry, tol.equalPoint(), tol.equalVector());
}

AcGeMatrix2d& AcGeMatrix2d::setToIdentity() {
  return *this = AcGeMatrix2d();
}

AcGeMatrix2d& AcGeMatrix2d::setToTranslation(const AcGeVector2d& v) {
  setToIdentity();
  entry[0][2] = v.x;
  entry[1][2] = v.y;
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToRotation(double angle, const AcGePoint2d& center) {
  setToIdentity();
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  entry[0][0] = cosine;
  entry[0][1] = -sine;
  entry[1][0] = sine;
  entry[1][1] = cosine;
  fixPoint(*this, center);
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToScaling(double scale, const AcGePoint2d& center) {
  setToIdentity();
  entry[0][0] = scale;
  entry[1][1] = scale;
  fixPoint(*this, center);
  return *this;
}

// In the plane, scaling by -1 equals a half turn, so orientation is kept.
AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGePoint2d& center) {
  return setToScaling(-1.0, center);
}

AcGeMatrix2d& AcGeMatrix2d::setToReflection(const AcGePoint2d& point, const AcGeVector2d& direction) {
  setToIdentity();
  const AcGeVector2d unit = direction.normal();
  // A direction that cannot be normalised leaves the identity set above.
  if (!unit.isUnitLength()) {
    return *this;
  }
  // 2 u u^T - I keeps the line's direction and reverses its normal.
  entry[0][0] = 2.0 * unit.x * unit.x - 1.0;
  // For a line at 45 degrees the diagonal is 0 and these entries are 1, which swaps x and y.
  entry[0][1] = 2.0 * unit.x * unit.y;
  entry[1][0] = entry[0][1];
  entry[1][1] = 2.0 * unit.y * unit.y - 1.0;
  fixPoint(*this, point);
  return *this;
}
