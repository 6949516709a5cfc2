/*
 * Answers point, line and plane queries for planar entities, each held as a point and a normal
 * that the constructors here make a unit vector, or zero when no direction can be found. The
 * surface queries pass the entity's own distanceFrom, nearestPoint and magnitude to shared helpers
 * as callbacks, and the first two measure through shapeOf and the kernel's Plane3. Queries against
 * a linear entity are handed over to that entity. A degenerate plane is recognised by its zero
 * normal, so code that divides by an angle between normals has to test for it first.
 */
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGeLinearEnt3d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePlanarEnt.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGeSurface.h>

#include "GeKernel3d.h"
#include "GeQueries.h"

using namespace quoin::gekernel;

namespace quoin::gekernel {

Plane3 shapeOf(const AcGePlanarEnt& plane) {
  return {plane.pointOnPlane(), plane.normal()};
}

}  // namespace quoin::gekernel

bool AcGeSurface::isOn(const AcGePoint3d& point, const AcGeTol& tol) const {
  return isOnShape(point, tol, magnitude(), [this](const AcGePoint3d& p) { return distanceFrom(p); });
}

// The tolerance is ignored here and in distanceTo; only isOn lets it decide the result.
AcGePoint3d AcGeSurface::closestPointTo(const AcGePoint3d& point, const AcGeTol&) const {
  return closestOnShape(point, referencePoint(), [this](const AcGePoint3d& p) { return nearestPoint(p); });
}

double AcGeSurface::distanceTo(const AcGePoint3d& point, const AcGeTol&) const {
  return distanceToShape(point, [this](const AcGePoint3d& p) { return distanceFrom(p); });
}

bool AcGePlanarEnt::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol) const {
  return line.intersectWith(*this, point, tol);
}

bool AcGePlanarEnt::isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
  return line.isParallelTo(*this, tol);
}

// Opposite normals count as parallel, since only the sine between them is tested. A zero normal is
// parallel to nothing.
bool AcGePlanarEnt::isParallelTo(const AcGePlanarEnt& plane, const AcGeTol& tol) const {
  return m_normal.isParallelTo(plane.m_normal, tol);
}

// Once the planes are parallel, one point of the other plane settles the matter, so the order of
// the two tests is only a shortcut.
bool AcGePlanarEnt::isCoplanarTo(const AcGePlanarEnt& plane, const AcGeTol& tol) const {
  return isParallelTo(plane, tol) && isOn(plane.m_origin, tol);
}

// Steps back along the normal by the signed height, which lands on the plane only because the
// normal has unit length: (1, 2, 5) above z = 0 has height 5 and gives (1, 2, 0).
AcGePoint3d AcGePlanarEnt::nearestPoint(const AcGePoint3d& point) const {
  return point - m_normal * shapeOf(*this).height(point);
}

double AcGePlanarEnt::distanceFrom(const AcGePoint3d& point) const {
  return std::abs(shapeOf(*this).height(point));
}

double AcGePlanarEnt::magnitude() const {
  return magnitudeOf(m_origin);
}

const AcGePlane AcGePlane::kXYPlane;
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(1.0, 0.0, 0.0));
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(0.0, 1.0, 0.0));

namespace {

/// The unit a x b, or zero when a and b are parallel as far as their rounding tells; `magnitude`
/// is that of the points they are differences of, 0 for vectors given as such.
AcGeVector3d unitNormalOf(const AcGeVector3d& a, const AcGeVector3d& b, double magnitude) {
  const AcGeVector3d normal = a.crossProduct(b);
  // Points near 5e8 whose differences have length 1 get a threshold of about 8.9e-7, so a cross
  // product of 1e-7 there counts as collinear and yields the zero normal. A NaN length fails the
  // comparison and ends the same way.
  return normal.length() > crossNoise(a.length(), b.length(), magnitude) ? unitOrZero(normal)
                                                                         : AcGeVector3d(0.0, 0.0, 0.0);
}

}  // namespace

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal)
    : AcGePlanarEnt(origin, unitOrZero(normal)) {}

AcGePlane::AcGePlane(const AcGePoint3d& point1, const AcGePoint3d& point2, const AcGePoint3d& point3)
    : AcGePlanarEnt(point1, unitNormalOf(point2 - point1, point3 - point1,
                                         std::fmax(magnitudeOf(point1),
                                                   std::fmax(magnitudeOf(point2), magnitudeOf(point3))))) {}

// Only the direction of uAxis x vAxis is kept, so swapping the axes flips the normal; their
// lengths and the angle between them are not stored.
AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis)
    : AcGePlanarEnt(origin, unitNormalOf(uAxis, vAxis, 0.0)) {}

// The new plane is complete before the assignment, so the arguments may refer to this plane's own
// members.
AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
  return *this = AcGePlane(origin, normal);
}

AcGePlane& AcGePlane::set(const AcGePoint3d& point1, const AcGePoint3d& point2, const AcGePoint3d& point3) {
  return *this = AcGePlane(point1, point2, point3);
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
  return *this = AcGePlane(origin, uAxis, vAxis);
}

double AcGePlane::signedDistanceTo(const AcGePoint3d& point) const {
  const double height = shapeOf(*this).height(point);
  return std::isfinite(height) ? height : 0.0;
}

bool AcGePlane::intersectWith(const AcGePlane& plane, AcGeLine3d& line, const AcGeTol& tol) const {
  if (m_normal.isZeroLength() || plane.m_normal.isZeroLength() || isParallelTo(plane, tol)) return false;
  const AcGeVector3d along = m_normal.crossProduct(plane.m_normal);
  const double sineSqrd = along.lengthSqrd();
  // The point of the line nearest to this plane's point: a combination of the two normals that
  // stays on this plane and reaches the other.
  const double cosine = m_normal.dotProduct(plane.m_normal);
  const double otherLevel = (plane.m_origin - m_origin).dotProduct(plane.m_normal);
  // The bracket is perpendicular to this normal, and its dot product with the other normal is 1 -
  // cosine^2 = sineSqrd, hence the division. For z = 0 through the origin and x = 5, cosine is 0,
  // otherLevel 5 and sineSqrd 1, giving (5, 0, 0).
  const AcGePoint3d point = m_origin + (plane.m_normal - m_normal * cosine) * (otherLevel / sineSqrd);
  // Checked after the division because a vanishing sine or an overflow shows up as a point that is
  // not finite; `line` is left untouched on each false return.
  if (!(sineSqrd > 0.0) || !isFinite(point)) return false;
  line.set(point, along);
  return true;
}

AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& direction) const {
  return projectAlong(plane.pointOnPlane(), plane.normal(), direction);
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const {
  return projectAlong(plane.pointOnPlane(), plane.normal(), plane.normal());
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlane& plane) {
  return setToPlaneReflection(plane.pointOnPlane(), plane.normal());
}
