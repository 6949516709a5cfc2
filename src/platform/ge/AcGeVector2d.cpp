/*
 * Measures, compares and transforms plane vectors. The predicates first ask hasDirection whether
 * both vectors are usable, then compare unit vectors, so the outcome does not depend on length
 * beyond that check. Rotation goes through transformBy and the matrix product, which ignores
 * translation.
 */
#include <quoin/platform/ge/AcGeVector2d.h>

#include <quoin/platform/ge/AcGeMatrix2d.h>

#include <cmath>

#include "platform/ge/GeNumerics.h"

using quoin::ge::isNormalisable;
using quoin::ge::unitOrZero;

// The identity of addition, hence the zero vector.
const AcGeVector2d AcGeVector2d::kIdentity{0.0, 0.0};
const AcGeVector2d AcGeVector2d::kXAxis{1.0, 0.0};
const AcGeVector2d AcGeVector2d::kYAxis{0.0, 1.0};

namespace {

/// True when `v` has a direction under `tol`: a length above the tolerance, and finite.
bool hasDirection(const AcGeVector2d& v, const AcGeTol& tol) {
  return isNormalisable(v.length(), tol.equalVector());
}

}  // namespace

double AcGeVector2d::scaledLength() const {
  return quoin::ge::scaledEuclideanLength(lengthSqrd(), x, y);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
  const double len = length();
  // A vector too short for the tolerance, or not finite, stays unchanged, so callers that need a
  // unit result must check for it.
  if (isNormalisable(len, tol.equalVector())) {
    set(x / len, y / len);
  }
  return *this;
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
  return AcGeVector2d(*this).normalize(tol);
}

double AcGeVector2d::angle() const {
  if (x == 0.0 && y == 0.0) {
    return 0.0;  // also for -0: atan2 would give pi or -pi
  }
  // atan2 gives (-pi, pi], and negative results move up by a turn: (0, -1) goes from -pi/2 to
  // 3pi/2.
  double result = std::atan2(y, x);
  if (result < 0.0) {
    result += quoin::ge::kTwoPi;
  }
  // Just below the X axis the sum rounds to 2pi; a NaN coordinate has no angle either.
  return result < quoin::ge::kTwoPi ? result : 0.0;
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const {
  const AcGeVector2d a = unitOrZero(*this);
  const AcGeVector2d b = unitOrZero(v);
  // Taking the absolute cross product drops the side, so the angle is the same in both directions.
  return quoin::ge::unsignedAngle(std::abs(a.crossProduct(b)), a.dotProduct(b));
}

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
  return transformBy(AcGeMatrix2d().setToRotation(angle));
}

AcGeVector2d& AcGeVector2d::transformBy(const AcGeMatrix2d& m) {
  return *this = m * *this;
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  if (!hasDirection(*this, tol) || !hasDirection(v, tol)) {
    return false;
  }
  // The cross product of unit vectors is the sine of their angle, so equalVector acts as an
  // angular limit here and opposite vectors pass.
  return std::abs(unitOrZero(*this).crossProduct(unitOrZero(v))) <= tol.equalVector();
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  // The parallel test has already rejected vectors without direction; the sign of the dot product
  // then tells same from opposite.
  return isParallelTo(v, tol) && unitOrZero(*this).dotProduct(unitOrZero(v)) > 0.0;
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  if (!hasDirection(*this, tol) || !hasDirection(v, tol)) {
    return false;
  }
  return std::abs(unitOrZero(*this).dotProduct(unitOrZero(v))) <= tol.equalVector();
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const {
  return length() <= tol.equalVector();
}

bool AcGeVector2d::isUnitLength(const AcGeTol& tol) const {
  return std::abs(length() - 1.0) <= tol.equalVector();
}

// Uses only the upper 2x2 block: a vector is a difference of points, in which the translation
// cancels.
AcGeVector2d operator*(const AcGeMatrix2d& m, const AcGeVector2d& v) {
  return {m.entry[0][0] * v.x + m.entry[0][1] * v.y, m.entry[1][0] * v.x + m.entry[1][1] * v.y};
}
