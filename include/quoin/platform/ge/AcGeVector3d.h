// A spatial displacement.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeContext.h>

#include <cmath>
#include <limits>

class AcGeMatrix3d;

/// A 3D vector with public coordinates. Comparisons take an `AcGeTol`, the global one by default.
/// No member gives NaN for a zero vector: it normalises to itself, and a turn about it does
/// nothing.
class QUOIN_API AcGeVector3d {
 public:
  static const AcGeVector3d kIdentity;  ///< The zero vector.
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;

  AcGeVector3d() = default;
  constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  AcGeVector3d& set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
  }

  /// Coordinate 0 is x, 1 is y, 2 is z.
  double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
  double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }

  AcGeVector3d operator-() const { return {-x, -y, -z}; }
  AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  AcGeVector3d& operator+=(const AcGeVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
  AcGeVector3d& operator-=(const AcGeVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }
  AcGeVector3d& operator*=(double s) { return set(x * s, y * s, z * s); }
  AcGeVector3d& operator/=(double s) { return set(x / s, y / s, z / s); }
  AcGeVector3d& negate() { return set(-x, -y, -z); }

  double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  AcGeVector3d crossProduct(const AcGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }

  /// The Euclidean length, without overflow or underflow for any finite coordinates. A NaN
  /// coordinate gives NaN, unless another is infinite, which gives infinity.
  double length() const {
    // The plain root serves whenever the sum of squares neither overflows nor underflows: nearly
    // every length asked for, so it is answered here, without a call.
    const double sum = lengthSqrd();
    if (sum >= std::numeric_limits<double>::min() && sum <= std::numeric_limits<double>::max()) {
      return std::sqrt(sum);
    }
    // Then the length between two equal points; +0 for zeros of either sign, as the scaled form.
    if (x == 0.0 && y == 0.0 && z == 0.0) return 0.0;
    return scaledLength();
  }
  double lengthSqrd() const { return x * x + y * y + z * z; }

  /// Scales to unit length. A vector of zero length under `tol` (and one with a coordinate
  /// that is not finite) is left as it is.
  AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  /// The unit vector of this direction, with the same rule as `normalize`.
  AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;

  /// The unsigned angle between the two directions, in [0, pi], as atan2(|cross|, dot) of the
  /// unit vectors. Directions equal or opposite within rounding give exactly 0 or pi; a zero
  /// vector gives 0.
  double angleTo(const AcGeVector3d& v) const;
  /// The angle from this vector to `v` counter-clockwise about `reference`, in [0, 2pi): the
  /// unsigned angle, or 2pi minus it when (this x v) . reference < 0. Directions equal within
  /// rounding give exactly 0, never 2pi.
  double angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const;

  /// Turns by `angle` radians, right-handed, about `axis`; a zero axis leaves the vector alone.
  AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
  /// Applies the linear part of `m`; its translation does not move a vector.
  AcGeVector3d& transformBy(const AcGeMatrix3d& m);

  /// |this - v| <= tol.equalVector(); the vectors are not normalised first.
  bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The sine between the unit directions is at most tol.equalVector(), in either sense.
  /// False when either vector is of zero length.
  bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  /// Parallel and pointing the same way.
  bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The cosine between the unit directions is at most tol.equalVector(). False when either
  /// vector is of zero length.
  bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  /// length() <= tol.equalVector().
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  /// |length() - 1| <= tol.equalVector().
  bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;

  /// Equality under the global tolerance.
  bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector3d& v) const { return !isEqualTo(v); }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

 private:
  /// `length` where the plain sum of squares overflows, underflows or is not a number.
  double scaledLength() const;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) {
  return v * s;
}
/// The linear part of `m` applied to `v`.
QUOIN_API AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v);
