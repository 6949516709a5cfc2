/*
 * Measures, compares and transforms vectors in space. Angles and direction tests work on unit
 * vectors taken from the operands, and the tests reject vectors without a direction before
 * comparing. Rotation passes through transformBy to the matrix product, which applies the linear
 * part alone. Planes and point projection build on these predicates, so a change in how they treat
 * zero vectors reaches them too.
 */
#include <quoin/platform/ge/AcGeVector3d.h>

#include <quoin/platform/ge/AcGeMatrix3d.h>

#include <cmath>

#include "platform/ge/GeNumerics.h"

using quoin::ge::isNormalisable;
using quoin::ge::unitOrZero;

const AcGeVector3d AcGeVector3d::kIdentity{0.0, 0.0, 0.0};
const AcGeVector3d AcGeVector3d::kXAxis{1.0, 0.0, 0.0};
const AcGeVector3d AcGeVector3d::kYAxis{0.0, 1.0, 0.0};
const AcGeVector3d AcGeVector3d::kZAxis{0.0, 0.0, 1.0};

namespace {

/// True when `v` has a direction under `tol`: a length above the tolerance, and finite.
bool hasDirection(const AcGeVector3d& v, const AcGeTol& tol) {
  return isNormalisable(v.length(), tol.equalVector());
}

}  // namespace

double AcGeVector3d::scaledLength() const {
  return quoin::ge::scaledEuclideanLength(lengthSqrd(), x, y, z);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
  const double len = length();
  if (isNormalisable(len, tol.equalVector())) {
    set(x / len, y / len, z / len);
  }
  return *this;
}

// Works on a copy, so a vector that cannot be normalised comes back as it was, not as zero;
// unitOrZero is the form for callers that rely on zero.
AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  return AcGeVector3d(*this).normalize(tol);
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
  const AcGeVector3d a = unitOrZero(*this);
  const AcGeVector3d b = unitOrZero(v);
  // Sine and cosine are both passed on, because the cosine alone barely changes near 0 and pi and
  // would lose small angles.
  return quoin::ge::unsignedAngle(a.crossProduct(b).length(), a.dotProduct(b));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const {
  const AcGeVector3d a = unitOrZero(*this);
  const AcGeVector3d b = unitOrZero(v);
  const AcGeVector3d cross = a.crossProduct(b);
  const double angle = quoin::ge::unsignedAngle(cross.length(), a.dotProduct(b));
  // A snapped angle (0 or pi) has no side; anything else lies well clear of 0 and 2pi.
  if (angle == 0.0 || angle == std::numbers::pi) {
    return angle;
  }
  // The cross product points to the side from which the turn looks counter-clockwise. From X to Y
  // it is +Z, so a reference of -Z turns pi/2 into 3pi/2. A reference that is zero or lies in the
  // plane of both vectors gives a dot product of 0 and keeps the unsigned angle.
  return cross.dotProduct(unitOrZero(reference)) < 0.0 ? quoin::ge::kTwoPi - angle : angle;
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  return transformBy(AcGeMatrix3d().setToRotation(angle, axis));
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
  return *this = m * *this;
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  if (!hasDirection(*this, tol) || !hasDirection(v, tol)) {
    return false;
  }
  // The length of the cross product is the sine of the angle, so opposite vectors are parallel as
  // well.
  return unitOrZero(*this).crossProduct(unitOrZero(v)).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return isParallelTo(v, tol) && unitOrZero(*this).dotProduct(unitOrZero(v)) > 0.0;
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  if (!hasDirection(*this, tol) || !hasDirection(v, tol)) {
    return false;
  }
  // Here the tested value is the cosine, which is near 0 at a right angle.
  return std::abs(unitOrZero(*this).dotProduct(unitOrZero(v))) <= tol.equalVector();
}

// Vectors that are not finite fail this test and hasDirection alike, so a false result does not
// promise a usable direction.
bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const {
  return length() <= tol.equalVector();
}

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const {
  return std::abs(length() - 1.0) <= tol.equalVector();
}

// The fourth column and the last row are left out, so translation has no effect and no homogeneous
// division takes place. Scaling in the matrix does change the length, so a unit vector may need
// normalising afterwards.
AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  const auto& e = m.entry;
  return {e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z, e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
          e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z};
}
