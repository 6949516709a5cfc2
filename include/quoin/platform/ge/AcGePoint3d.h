// A spatial position.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeContext.h>
#include <quoin/platform/ge/AcGeVector3d.h>

class AcGeMatrix3d;
class AcGePlane;

/// A 3D point with public coordinates. Comparisons take an `AcGeTol`, the global one by default.
class QUOIN_API AcGePoint3d {
 public:
  static const AcGePoint3d kOrigin;

  AcGePoint3d() = default;
  constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  AcGePoint3d& set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
  }

  /// Coordinate 0 is x, 1 is y, 2 is z.
  double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
  double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }

  AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  AcGePoint3d& operator+=(const AcGeVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
  AcGePoint3d& operator-=(const AcGeVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }

  /// The vector from the origin to this point.
  AcGeVector3d asVector() const { return {x, y, z}; }

  /// The Euclidean distance, without overflow for any finite coordinates.
  double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }

  /// Turns by `angle` radians, right-handed, about the line through `center` along `axis`; a
  /// zero axis leaves the point alone.
  AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& center = kOrigin);
  /// Applies `m`, translation included.
  AcGePoint3d& transformBy(const AcGeMatrix3d& m);

  /// The point where the line through this point along `direction` meets `plane`. This point
  /// itself when the direction is parallel to the plane (or of zero length) or the plane has a
  /// zero normal.
  AcGePoint3d project(const AcGePlane& plane, const AcGeVector3d& direction) const;
  /// The foot of the perpendicular from this point on `plane`; this point itself for a plane
  /// with a zero normal.
  /// Both are defined with `AcGePlane`, whose point and normal they pass to `projectAlong`.
  AcGePoint3d orthoProject(const AcGePlane& plane) const;

  /// distanceTo(p) <= tol.equalPoint().
  bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  /// Equality under the global tolerance.
  bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

 private:
  /// The shared body of `project` and `orthoProject`: the plane is given by a point on it and its
  /// normal, which need not be of unit length.
  AcGePoint3d projectAlong(const AcGePoint3d& planePoint, const AcGeVector3d& planeNormal,
                           const AcGeVector3d& direction) const;
};

/// `m` applied to `p`, translation included.
QUOIN_API AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p);
