// The spatial shapes behind the spatial curves and the plane. Each reduces to the planar shapes of
// GeKernel.h in a frame of its own, under the same tolerance rules.
#pragma once

#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include "GeKernel.h"

class AcGeLinearEnt3d;
class AcGeCircArc3d;
class AcGePlanarEnt;

namespace quoin::gekernel {

AcGePoint3d midpointOf(const AcGePoint3d& a, const AcGePoint3d& b);
/// A unit vector perpendicular to the unit `normal`: the X axis for +Z.
AcGeVector3d perpendicularTo(const AcGeVector3d& normal);

/// A linear entity, as `Linear` in space.
using Linear3 = LinearOf<AcGePoint3d, AcGeVector3d>;

/// A circular arc in the plane through `center` with the unit `normal`. It leaves `start` at
/// angle 0 from the unit `refVec` and turns counter-clockwise about the normal by `sweep`, ending
/// exactly at `end`.
struct Arc3 {
  AcGePoint3d center;
  AcGeVector3d normal;
  AcGeVector3d refVec;
  double radius = 0.0;
  AcGePoint3d start;
  AcGePoint3d end;
  double sweep = 0.0;

  AcGeVector3d side() const { return normal.crossProduct(refVec); }
  /// Coordinates in the arc's plane, centre at the origin.
  AcGePoint2d toPlane(const AcGePoint3d& p) const;
  AcGePoint3d fromPlane(const AcGePoint2d& q) const;
  /// Signed distance from the arc's plane.
  double height(const AcGePoint3d& p) const;
  /// The arc in its own plane.
  Arc planar() const;
  double magnitude() const;
};

/// A plane through `origin` with a unit normal, or a zero one for a plane without a direction.
struct Plane3 {
  AcGePoint3d origin;
  AcGeVector3d normal;

  double height(const AcGePoint3d& p) const { return (p - origin).dotProduct(normal); }
  double magnitude() const { return magnitudeOf(origin); }
};

double distance(const Linear3& line, const AcGePoint3d& p);
AcGePoint3d closestPoint(const Linear3& line, const AcGePoint3d& p);
/// From the bounded arc; the nearer end beyond it, the start from its axis.
double distance(const Arc3& arc, const AcGePoint3d& p);
AcGePoint3d closestPoint(const Arc3& arc, const AcGePoint3d& p);

struct Hits3 {
  int count = 0;
  AcGePoint3d points[2];

  void add(const AcGePoint3d& p);
};

/// Two linear entities, by the planar rules in the plane that holds them both. Skew carriers
/// farther apart than reach meet nowhere. The point reported lies on the more bounded entity
/// (a segment before a ray before a line), halfway between the two when they are alike.
bool intersect(const Linear3& a, const Linear3& b, const Tolerance& tol, AcGePoint3d& point);

/// A linear entity and a plane; the point reported lies on the plane. A true crossing counts
/// whatever the angle; otherwise an entity parallel within tol.vector (lying in the plane
/// included) meets nothing; then the crossing within the widened bounds; then the projection of
/// an end lying within reach of the plane.
bool intersect(const Linear3& line, const Plane3& plane, const Tolerance& tol, AcGePoint3d& point);

/// A linear entity and an arc, ordered along the linear entity. One parallel to the arc's plane
/// and within reach of it meets it by the planar rules; one crossing the plane can meet the arc
/// only where it crosses, or at an end within reach.
Hits3 intersect(const Linear3& line, const Arc3& arc, const Tolerance& tol);

/// Two arcs, ordered counter-clockwise about the normal of `a` from its start. Coplanar arcs meet
/// by the planar rules; arcs in parallel planes farther apart than reach meet nowhere; otherwise
/// where the circle of `b` crosses the plane of `a`, or at an end within reach.
Hits3 intersect(const Arc3& a, const Arc3& b, const Tolerance& tol);

/// An arc and a plane, ordered counter-clockwise from the arc's start; the points lie on the
/// arc. An arc parallel to the plane, lying in it included, meets nothing.
Hits3 intersect(const Arc3& arc, const Plane3& plane, const Tolerance& tol);

Linear3 shapeOf(const AcGeLinearEnt3d& line);
Arc3 shapeOf(const AcGeCircArc3d& arc);
Plane3 shapeOf(const AcGePlanarEnt& plane);

}  // namespace quoin::gekernel
