// The unbounded plane.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGePlanarEnt.h>

class AcGeLine3d;

/// An unbounded plane. Its side: a point lies above when its signed distance is positive, on the
/// side the normal points to.
class QUOIN_API AcGePlane : public AcGePlanarEnt {
 public:
  static const AcGePlane kXYPlane;
  static const AcGePlane kYZPlane;
  static const AcGePlane kZXPlane;

  /// The XY plane, normal +Z.
  AcGePlane() : AcGePlanarEnt(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(0.0, 0.0, 1.0)) {}
  /// The normal is normalised; a zero one stays zero.
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
  /// Through three points: origin `point1`, normal the unit (point2 - point1) x (point3 - point1),
  /// or zero when the points lie on one line as far as their rounding tells.
  AcGePlane(const AcGePoint3d& point1, const AcGePoint3d& point2, const AcGePoint3d& point3);
  /// Through `origin`, spanned by the two axes: normal the unit uAxis x vAxis, or zero.
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);

  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
  AcGePlane& set(const AcGePoint3d& point1, const AcGePoint3d& point2, const AcGePoint3d& point3);
  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);

  /// (point - pointOnPlane) . normal: positive above, 0 for every point of a plane without
  /// normal, and 0 for a point that is not finite.
  double signedDistanceTo(const AcGePoint3d& point) const;

  using AcGePlanarEnt::intersectWith;
  /// The line where the two planes meet. Planes whose normals are parallel within
  /// tol.equalVector() (and planes without normal) give false; any others meet, however small
  /// the angle. The line runs along the unit normal x other normal through the point of it
  /// nearest to this plane's point. `line` is written only on success.
  bool intersectWith(const AcGePlane& plane, AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kPlane; }
};
