// A planar displacement.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeContext.h>

#include <cmath>
#include <limits>

class AcGeMatrix2d;

/// A 2D vector with public coordinates. Comparisons take an `AcGeTol`, the global one by default.
/// No member gives NaN for a zero vector: it normalises to itself and has angle 0.
class QUOIN_API AcGeVector2d {
 public:
  static const AcGeVector2d kIdentity;  ///< The zero vector.
  static const AcGeVector2d kXAxis;
  static const AcGeVector2d kYAxis;

  AcGeVector2d() = default;
  constexpr AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  AcGeVector2d& set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
  }

  /// Coordinate 0 is x, 1 is y.
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double& operator[](unsigned int i) { return i == 0 ? x : y; }

  AcGeVector2d operator-() const { return {-x, -y}; }
  AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
  AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
  AcGeVector2d& operator+=(const AcGeVector2d& v) { return set(x + v.x, y + v.y); }
  AcGeVector2d& operator-=(const AcGeVector2d& v) { return set(x - v.x, y - v.y); }
  AcGeVector2d& operator*=(double s) { return set(x * s, y * s); }
  AcGeVector2d& operator/=(double s) { return set(x / s, y / s); }
  AcGeVector2d& negate() { return set(-x, -y); }

  double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
  /// The z component of the spatial cross product: positive when `v` lies counter-clockwise.
  double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }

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
    if (x == 0.0 && y == 0.0) return 0.0;
    return scaledLength();
  }
  double lengthSqrd() const { return x * x + y * y; }

  /// Scales to unit length. A vector of zero length under `tol` (and one with a coordinate
  /// that is not finite) is left as it is.
  AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  /// The unit vector of this direction, with the same rule as `normalize`.
  AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;

  /// The counter-clockwise angle from the X axis, in [0, 2pi). (-1, +-0) gives exactly pi, what
  /// rounds to 2pi gives 0, and so does the zero vector.
  double angle() const;
  /// The unsigned angle between the two directions, in [0, pi], as atan2(|cross|, dot) of the
  /// unit vectors. Directions equal or opposite within rounding give exactly 0 or pi; a zero
  /// vector gives 0.
  double angleTo(const AcGeVector2d& v) const;

  /// Turns counter-clockwise by `angle` radians.
  AcGeVector2d& rotateBy(double angle);
  /// Applies the linear part of `m`; its translation does not move a vector.
  AcGeVector2d& transformBy(const AcGeMatrix2d& m);

  /// |this - v| <= tol.equalVector(); the vectors are not normalised first.
  bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The sine between the unit directions is at most tol.equalVector(), in either sense.
  /// False when either vector is of zero length.
  bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  /// Parallel and pointing the same way.
  bool isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The cosine between the unit directions is at most tol.equalVector(). False when either
  /// vector is of zero length.
  bool isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  /// length() <= tol.equalVector().
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  /// |length() - 1| <= tol.equalVector().
  bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;

  /// Equality under the global tolerance.
  bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector2d& v) const { return !isEqualTo(v); }

  double x = 0.0;
  double y = 0.0;

 private:
  /// `length` where the plain sum of squares overflows, underflows or is not a number.
  double scaledLength() const;
};

inline AcGeVector2d operator*(double s, const AcGeVector2d& v) {
  return v * s;
}
/// The linear part of `m` applied to `v`.
QUOIN_API AcGeVector2d operator*(const AcGeMatrix2d& m, const AcGeVector2d& v);
