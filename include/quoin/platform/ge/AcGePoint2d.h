// A planar position.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeContext.h>
#include <quoin/platform/ge/AcGeVector2d.h>

class AcGeMatrix2d;

/// A 2D point with public coordinates. Comparisons take an `AcGeTol`, the global one by default.
class QUOIN_API AcGePoint2d {
 public:
  static const AcGePoint2d kOrigin;

  AcGePoint2d() = default;
  constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  AcGePoint2d& set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
  }

  /// Coordinate 0 is x, 1 is y.
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double& operator[](unsigned int i) { return i == 0 ? x : y; }

  AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
  AcGePoint2d& operator+=(const AcGeVector2d& v) { return set(x + v.x, y + v.y); }
  AcGePoint2d& operator-=(const AcGeVector2d& v) { return set(x - v.x, y - v.y); }

  /// The vector from the origin to this point.
  AcGeVector2d asVector() const { return {x, y}; }

  /// The Euclidean distance, without overflow for any finite coordinates.
  double distanceTo(const AcGePoint2d& p) const { return (*this - p).length(); }

  /// Turns counter-clockwise by `angle` radians about `center`.
  AcGePoint2d& rotateBy(double angle, const AcGePoint2d& center = kOrigin);
  /// Applies `m`, translation included.
  AcGePoint2d& transformBy(const AcGeMatrix2d& m);

  /// distanceTo(p) <= tol.equalPoint().
  bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  /// Equality under the global tolerance.
  bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }

  double x = 0.0;
  double y = 0.0;
};

/// `m` applied to `p`, translation included.
QUOIN_API AcGePoint2d operator*(const AcGeMatrix2d& m, const AcGePoint2d& p);
