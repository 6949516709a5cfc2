/*
 * Implements lines, rays and segments in space, including their relations to planes. Queries turn
 * the entity into a kernel shape with shapeOf, choose a tolerance from the sizes involved and let
 * the kernel compute. A line or ray holds a unit vector; a segment holds the whole vector from
 * start to end plus the end point itself. The methods that compare directions normalise through
 * direction(), so the stored length does not influence them.
 */
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/platform/ge/AcGeLinearEnt3d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePlanarEnt.h>
#include <quoin/platform/ge/AcGeRay3d.h>

#include "GeKernel3d.h"

using namespace quoin::gekernel;

namespace {

/// The infinite line through `point` along `direction`.
Linear3 carrierOf(const AcGePoint3d& point, const AcGeVector3d& direction) {
  // Sets only origin and vector; the default kind has to mean a line without ends.
  Linear3 line;
  line.origin = point;
  line.vector = direction;
  return line;
}

}  // namespace

namespace quoin::gekernel {

// The type decides the bounds: a segment gets an end point, a ray only a start, and any other type
// is treated as an unbounded line.
Linear3 shapeOf(const AcGeLinearEnt3d& line) {
  Linear3 shape;
  shape.origin = line.pointOnLine();
  switch (line.type()) {
    case AcGe::kLineSeg3d:
      shape.kind = Linear::Kind::kSegment;
      shape.end = static_cast<const AcGeLineSeg3d&>(line).endPoint();
      // Keeps the full length, so equal parameter steps on a short and a long segment cover
      // different distances.
      shape.vector = shape.end - shape.origin;
      break;
    case AcGe::kRay3d:
      shape.kind = Linear::Kind::kRay;
      shape.vector = line.direction();
      break;
    default:
      shape.kind = Linear::Kind::kLine;
      shape.vector = line.direction();
      break;
  }
  return shape;
}

}  // namespace quoin::gekernel

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point,
                                    const AcGeTol& tol) const {
  const Linear3 a = shapeOf(*this);
  const Linear3 b = shapeOf(other);
  return intersect(a, b, toleranceFor(tol, std::fmax(a.magnitude(), b.magnitude())), point);
}

bool AcGeLinearEnt3d::intersectWith(const AcGePlanarEnt& plane, AcGePoint3d& point,
                                    const AcGeTol& tol) const {
  const Linear3 line = shapeOf(*this);
  const Plane3 surface = shapeOf(plane);
  // The plane's magnitude counts too, so a short line near a plane far from the origin is judged
  // at the plane's scale.
  return intersect(line, surface, toleranceFor(tol, std::fmax(line.magnitude(), surface.magnitude())), point);
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  return direction().isParallelTo(other.direction(), tol);
}

// A line is parallel to a plane when it is perpendicular to the normal: direction (1,0,0) against
// normal (0,0,1) has dot product 0. A line lying in the plane passes as well.
bool AcGeLinearEnt3d::isParallelTo(const AcGePlanarEnt& plane, const AcGeTol& tol) const {
  return direction().isPerpendicularTo(plane.normal(), tol);
}

bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  return direction().isPerpendicularTo(other.direction(), tol);
}

// Parallel directions alone are not enough, so each origin must also lie near the other's carrier.
// Using carriers ignores where segments and rays stop.
bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  if (!isParallelTo(other, tol)) return false;
  const Linear3 a = carrierOf(m_point, direction());
  const Linear3 b = carrierOf(other.m_point, other.direction());
  const double reach = toleranceFor(tol, std::fmax(a.magnitude(), b.magnitude())).reach();
  return distance(a, b.origin) <= reach && distance(b, a.origin) <= reach;
}

// Normalises on each call because a segment's vector has its real length; a segment of zero length
// has a zero direction.
AcGeVector3d AcGeLinearEnt3d::direction() const {
  return unitOrZero(m_vector);
}

AcGePoint3d AcGeLinearEnt3d::nearestPoint(const AcGePoint3d& point) const {
  return closestPoint(shapeOf(*this), point);
}

double AcGeLinearEnt3d::distanceFrom(const AcGePoint3d& point) const {
  return distance(shapeOf(*this), point);
}

double AcGeLinearEnt3d::parameterOf(const AcGePoint3d& point) const {
  return shapeOf(*this).paramOf(point);
}

AcGePoint3d AcGeLinearEnt3d::pointAt(double param) const {
  return shapeOf(*this).at(param);
}

// Writes `point` only if the shape has a start, so an unbounded line returns false and leaves it
// unchanged.
bool AcGeLinearEnt3d::startOf(AcGePoint3d& point) const {
  if (!shapeOf(*this).hasStart()) return false;
  point = m_point;
  return true;
}

bool AcGeLinearEnt3d::endOf(AcGePoint3d& point) const {
  const Linear3 shape = shapeOf(*this);
  if (!shape.hasEnd()) return false;
  point = shape.end;
  return true;
}

// Suits lines and rays, whose vector must be of unit length again after a scaling; the segment has
// its own version.
void AcGeLinearEnt3d::applyTransform(const AcGeMatrix3d& m) {
  m_point.transformBy(m);
  m_vector = unitOrZero(m * m_vector);
}

double AcGeLinearEnt3d::magnitude() const {
  return shapeOf(*this).magnitude();
}

// Lines and rays keep a unit direction, so that their parameter is a length.

const AcGeLine3d AcGeLine3d::kXAxis(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(1.0, 0.0, 0.0));
const AcGeLine3d AcGeLine3d::kYAxis(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(0.0, 1.0, 0.0));
const AcGeLine3d AcGeLine3d::kZAxis(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(0.0, 0.0, 1.0));

AcGeLine3d::AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& vector)
    : AcGeLinearEnt3d(point, unitOrZero(vector)) {}

// The distance between the two points is dropped, so parameter 1 lies one unit from `point1`, not
// at `point2`.
AcGeLine3d::AcGeLine3d(const AcGePoint3d& point1, const AcGePoint3d& point2)
    : AcGeLine3d(point1, point2 - point1) {}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& point, const AcGeVector3d& vector) {
  return *this = AcGeLine3d(point, vector);
}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& point1, const AcGePoint3d& point2) {
  return *this = AcGeLine3d(point1, point2);
}

// Mirroring about a line in space is a half turn, which keeps handedness: about the Z axis (1,2,3)
// goes to (-1,-2,3).
AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGeLine3d& line) {
  return setToHalfTurn(line.pointOnLine(), line.direction());
}

AcGeRay3d::AcGeRay3d(const AcGePoint3d& start, const AcGeVector3d& vector)
    : AcGeLinearEnt3d(start, unitOrZero(vector)) {}

// `through` fixes the direction only; the ray neither stores it nor ends there.
AcGeRay3d::AcGeRay3d(const AcGePoint3d& start, const AcGePoint3d& through)
    : AcGeRay3d(start, through - start) {}

AcGeRay3d& AcGeRay3d::set(const AcGePoint3d& start, const AcGeVector3d& vector) {
  return *this = AcGeRay3d(start, vector);
}

AcGeRay3d& AcGeRay3d::set(const AcGePoint3d& start, const AcGePoint3d& through) {
  return *this = AcGeRay3d(start, through);
}

AcGeLineSeg3d::AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end)
    : AcGeLinearEnt3d(start, end - start), m_end(end) {}

// Computes the end first and delegates, so the stored vector is again end minus start, as with two
// given points.
AcGeLineSeg3d::AcGeLineSeg3d(const AcGePoint3d& start, const AcGeVector3d& vector)
    : AcGeLineSeg3d(start, start + vector) {}

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGePoint3d& end) {
  return *this = AcGeLineSeg3d(start, end);
}

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGeVector3d& vector) {
  return *this = AcGeLineSeg3d(start, vector);
}

AcGePoint3d AcGeLineSeg3d::midPoint() const {
  return midpointOf(m_point, m_end);
}

// Valid because the vector is never normalised for a segment; storing a unit vector here would
// make each length 1.
double AcGeLineSeg3d::length() const {
  return m_vector.length();
}

// The vector must be recomputed after both points have moved. Transforming only `m_point` and
// `m_vector` would leave `m_end`, and with it midPoint() and shapeOf, at the old place.
void AcGeLineSeg3d::applyTransform(const AcGeMatrix3d& m) {
  m_point.transformBy(m);
  m_end.transformBy(m);
  m_vector = m_end - m_point;
}
