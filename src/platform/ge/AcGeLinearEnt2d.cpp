/*
 * Implements planar lines, rays and segments on a shared point and vector, with the geometry
 * itself left to the kernel. Each query first builds a kernel shape through shapeOf, which reads
 * the runtime type to decide where the shape is bounded. Lines and rays store a unit vector, while
 * a segment stores its full vector together with its end point. Constructors and transforms have
 * to keep that difference, since lengths and parameters depend on it.
 */
#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeLinearEnt2d.h>
#include <quoin/platform/ge/AcGeMatrix2d.h>
#include <quoin/platform/ge/AcGeRay2d.h>

#include "GeKernel.h"

using namespace quoin::gekernel;

namespace {

/// The infinite line through `point` along `direction`.
Linear carrierOf(const AcGePoint2d& point, const AcGeVector2d& direction) {
  // The kind is left at its default, which must therefore stand for an unbounded line.
  Linear line;
  line.origin = point;
  line.vector = direction;
  return line;
}

}  // namespace

namespace quoin::gekernel {

// Converts an entity to the form the kernel works on, built afresh for each query, so no cached
// shape can go stale after a transform.
Linear shapeOf(const AcGeLinearEnt2d& line) {
  Linear shape;
  shape.origin = line.pointOnLine();
  switch (line.type()) {
    case AcGe::kLineSeg2d:
      shape.kind = Linear::Kind::kSegment;
      shape.end = static_cast<const AcGeLineSeg2d&>(line).endPoint();
      // Not normalised, so a segment's parameter is a fraction of its length, unlike that of a
      // line or ray.
      shape.vector = shape.end - shape.origin;
      break;
    case AcGe::kRay2d:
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

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point,
                                    const AcGeTol& tol) const {
  const Linear a = shapeOf(*this);
  const Linear b = shapeOf(other);
  // The tolerance is scaled by the larger of the two magnitudes, so the order of the operands does
  // not affect it.
  const LinearHit hit = intersect(a, b, toleranceFor(tol, std::fmax(a.magnitude(), b.magnitude())));
  // Nearly parallel lines may cross so far away that the coordinates overflow; such a hit counts
  // as none, and `point` is not written.
  if (!hit.found || !isFinite(hit.point)) return false;
  point = hit.point;
  return true;
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  return direction().isParallelTo(other.direction(), tol);
}

bool AcGeLinearEnt2d::isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  return direction().isPerpendicularTo(other.direction(), tol);
}

// Compares the unbounded carriers instead of the entities, so segments (0,0)-(1,0) and (5,0)-(6,0)
// are colinear despite the gap between them.
bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  if (!isParallelTo(other, tol)) return false;
  const Linear a = carrierOf(m_point, direction());
  const Linear b = carrierOf(other.m_point, other.direction());
  const double reach = toleranceFor(tol, std::fmax(a.magnitude(), b.magnitude())).reach();
  // Within tolerance the directions may still differ slightly, so the two distances can differ;
  // testing both keeps the answer the same when the operands are swapped.
  return distance(a, b.origin) <= reach && distance(b, a.origin) <= reach;
}

AcGeVector2d AcGeLinearEnt2d::direction() const {
  return unitOrZero(m_vector);
}

AcGePoint2d AcGeLinearEnt2d::nearestPoint(const AcGePoint2d& point) const {
  return closestPoint(shapeOf(*this), point);
}

double AcGeLinearEnt2d::distanceFrom(const AcGePoint2d& point) const {
  return distance(shapeOf(*this), point);
}

double AcGeLinearEnt2d::parameterOf(const AcGePoint2d& point) const {
  return shapeOf(*this).paramOf(point);
}

AcGePoint2d AcGeLinearEnt2d::pointAt(double param) const {
  return shapeOf(*this).at(param);
}

bool AcGeLinearEnt2d::startOf(AcGePoint2d& point) const {
  if (!shapeOf(*this).hasStart()) return false;
  point = m_point;
  return true;
}

bool AcGeLinearEnt2d::endOf(AcGePoint2d& point) const {
  const Linear shape = shapeOf(*this);
  if (!shape.hasEnd()) return false;
  point = shape.end;
  return true;
}

void AcGeLinearEnt2d::applyTransform(const AcGeMatrix2d& m) {
  m_point.transformBy(m);
  // Normalised again because a scaling matrix would stretch the vector and the parameter would no
  // longer be a length. Segments override this method for that reason.
  m_vector = unitOrZero(m * m_vector);
}

double AcGeLinearEnt2d::magnitude() const {
  return shapeOf(*this).magnitude();
}

// Lines and rays keep a unit direction, so that their parameter is a length.

const AcGeLine2d AcGeLine2d::kXAxis(AcGePoint2d(0.0, 0.0), AcGeVector2d(1.0, 0.0));
const AcGeLine2d AcGeLine2d::kYAxis(AcGePoint2d(0.0, 0.0), AcGeVector2d(0.0, 1.0));

AcGeLine2d::AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& vector)
    : AcGeLinearEnt2d(point, unitOrZero(vector)) {}

// Only the direction from `point1` to `point2` is kept; coincident points leave a zero direction.
AcGeLine2d::AcGeLine2d(const AcGePoint2d& point1, const AcGePoint2d& point2)
    : AcGeLine2d(point1, point2 - point1) {}

// Rebuilds the line through the constructor, so the vector is normalised here as well.
AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& point, const AcGeVector2d& vector) {
  return *this = AcGeLine2d(point, vector);
}

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& point1, const AcGePoint2d& point2) {
  return *this = AcGeLine2d(point1, point2);
}

// A line without a direction yields the identity, as setToReflection falls back to it.
AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGeLine2d& line) {
  return setToReflection(line.pointOnLine(), line.direction());
}

AcGeRay2d::AcGeRay2d(const AcGePoint2d& start, const AcGeVector2d& vector)
    : AcGeLinearEnt2d(start, unitOrZero(vector)) {}

AcGeRay2d::AcGeRay2d(const AcGePoint2d& start, const AcGePoint2d& through)
    : AcGeRay2d(start, through - start) {}

AcGeRay2d& AcGeRay2d::set(const AcGePoint2d& start, const AcGeVector2d& vector) {
  return *this = AcGeRay2d(start, vector);
}

AcGeRay2d& AcGeRay2d::set(const AcGePoint2d& start, const AcGePoint2d& through) {
  return *this = AcGeRay2d(start, through);
}

// `m_end` repeats what `m_point` and `m_vector` already say, so a change to one of the three must
// update the others.
AcGeLineSeg2d::AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end)
    : AcGeLinearEnt2d(start, end - start), m_end(end) {}

AcGeLineSeg2d::AcGeLineSeg2d(const AcGePoint2d& start, const AcGeVector2d& vector)
    : AcGeLineSeg2d(start, start + vector) {}

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGePoint2d& end) {
  return *this = AcGeLineSeg2d(start, end);
}

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGeVector2d& vector) {
  return *this = AcGeLineSeg2d(start, vector);
}

AcGePoint2d AcGeLineSeg2d::midPoint() const {
  return midpointOf(m_point, m_end);
}

double AcGeLineSeg2d::length() const {
  return m_vector.length();
}

// Moves both ends and derives the vector from them, so the length follows the matrix: (0,0)-(2,0)
// scaled by 3 about the origin gets the vector (6,0), where the base version would leave (1,0).
void AcGeLineSeg2d::applyTransform(const AcGeMatrix2d& m) {
  m_point.transformBy(m);
  m_end.transformBy(m);
  m_vector = m_end - m_point;
}
