/*
 * Represents an arc in space by centre, unit normal, unit reference vector, radius and two angles,
 * with its end points stored beside them. The arc runs counter-clockwise about the normal, so the
 * normal's direction takes the place of a clockwise flag. `setAxes` keeps the two vectors
 * perpendicular, and `placeEnds` derives the ends whenever radius, angles or axes are set anew.
 * Queries go through `shapeOf` to the kernel functions, and parameters are measured in the arc's
 * own plane.
 */
#include <quoin/platform/ge/AcGeCircArc3d.h>
#include <quoin/platform/ge/AcGeLinearEnt3d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePlanarEnt.h>

#include "GeKernel3d.h"

using namespace quoin::gekernel;

namespace quoin::gekernel {

Arc3 shapeOf(const AcGeCircArc3d& arc) {
  const double sweep = snapFullTurn(arc.endAng() - arc.startAng(), arc.endAng());
  return {arc.center(), arc.normal(), arc.refVec(), arc.radius(), arc.startPoint(), arc.endPoint(), sweep};
}

}  // namespace quoin::gekernel

namespace {

const AcGeVector3d kZAxis(0.0, 0.0, 1.0);
const AcGeVector3d kXAxis(1.0, 0.0, 0.0);

/// Copies up to two hits into the caller's outputs.
bool report(const Hits3& hits, int& numInt, AcGePoint3d& point1, AcGePoint3d& point2) {
  numInt = hits.count;
  if (hits.count > 0) point1 = hits.points[0];
  // Outputs without a hit are not touched.
  if (hits.count > 1) point2 = hits.points[1];
  return hits.count > 0;
}

}  // namespace

AcGeCircArc3d::AcGeCircArc3d() : AcGeCircArc3d(AcGePoint3d(0.0, 0.0, 0.0), kZAxis, 1.0) {}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  set(center, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                             const AcGeVector3d& refVec, double radius, double startAng, double endAng) {
  set(center, normal, refVec, radius, startAng, endAng);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& point,
                             const AcGePoint3d& endPoint) {
  set(startPoint, point, endPoint);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  const AcGeVector3d unit = unitOrZero(normal);
  // A normal without direction is replaced by the Z axis here just as `setAxes` does later, so the
  // reference vector is perpendicular to the normal that is finally used.
  return set(center, normal, perpendicularTo(unit.isZeroLength() ? kZAxis : unit), radius, 0.0, kTwoPi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal,
                                  const AcGeVector3d& refVec, double radius, double startAng, double endAng) {
  m_center = center;
  m_radius = std::isfinite(radius) ? std::abs(radius) : 0.0;
  m_startAng = std::isfinite(startAng) ? startAng : 0.0;
  m_endAng = m_startAng + sweepBetween(m_startAng, endAng);
  // Has to come last: it ends in `placeEnds`, which needs the centre, radius and angles already in
  // place.
  setAxes(normal, refVec);
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& startPoint, const AcGePoint3d& point,
                                  const AcGePoint3d& endPoint) {
  const AcGeVector3d toPoint = point - startPoint;
  const AcGeVector3d toEnd = endPoint - startPoint;
  // Perpendicular to the plane of the three points, with a length that vanishes when they lie on
  // one line. Its direction is such that the arc runs counter-clockwise about it from start
  // through `point` to end.
  const AcGeVector3d turn = toPoint.crossProduct(toEnd);
  const double turnLength = turn.length();
  const double collinear =
      crossNoise(toPoint.length(), toEnd.length(),
                 std::fmax(magnitudeOf(startPoint), std::fmax(magnitudeOf(point), magnitudeOf(endPoint))));
  // The circumcentre relative to the start point.
  const AcGeVector3d offset =
      (toEnd.crossProduct(turn) * toPoint.lengthSqrd() + turn.crossProduct(toPoint) * toEnd.lengthSqrd()) /
      (2.0 * turn.lengthSqrd());
  const AcGePoint3d center = startPoint + offset;
  // Collinear points divide by zero or nearly so above; the resulting NaN, infinity or noise ends
  // here in a zero-radius arc at the start point, with default axes.
  if (!(turnLength > collinear) || !isFinite(center) || !isFinite(startPoint) || !isFinite(endPoint)) {
    return set(startPoint, kZAxis, kXAxis, 0.0, 0.0, 0.0);
  }
  m_center = center;
  m_normal = turn / turnLength;
  m_radius = offset.length();
  // The reference vector points at the start, which makes the start angle 0 and the end angle
  // equal to the sweep.
  m_refVec = unitOrZero(startPoint - center);
  m_startAng = 0.0;
  m_endAng = (startPoint - center).angleTo(endPoint - center, m_normal);
  // Stored as given, so the ends equal the caller's points exactly instead of passing through sine
  // and cosine.
  m_start = startPoint;
  m_end = endPoint;
  return *this;
}

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& point1,
                                  AcGePoint3d& point2, const AcGeTol& tol) const {
  const Linear3 linear = shapeOf(line);
  const Arc3 arc = shapeOf(*this);
  return report(intersect(linear, arc, toleranceFor(tol, std::fmax(linear.magnitude(), arc.magnitude()))),
                numInt, point1, point2);
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& other, int& numInt, AcGePoint3d& point1,
                                  AcGePoint3d& point2, const AcGeTol& tol) const {
  const Arc3 a = shapeOf(*this);
  const Arc3 b = shapeOf(other);
  return report(intersect(a, b, toleranceFor(tol, std::fmax(a.magnitude(), b.magnitude()))), numInt, point1,
                point2);
}

bool AcGeCircArc3d::intersectWith(const AcGePlanarEnt& plane, int& numInt, AcGePoint3d& point1,
                                  AcGePoint3d& point2, const AcGeTol& tol) const {
  const Arc3 arc = shapeOf(*this);
  const Plane3 surface = shapeOf(plane);
  return report(intersect(arc, surface, toleranceFor(tol, std::fmax(arc.magnitude(), surface.magnitude()))),
                numInt, point1, point2);
}

AcGeCircArc3d& AcGeCircArc3d::setCenter(const AcGePoint3d& center) {
  const AcGeVector3d shift = center - m_center;
  m_center = center;
  // Moved by the same shift, which preserves ends that were given exactly; `placeEnds` would
  // recompute them.
  m_start += shift;
  m_end += shift;
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setRadius(double radius) {
  m_radius = std::isfinite(radius) ? std::abs(radius) : 0.0;
  placeEnds();
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAng, double endAng) {
  m_startAng = std::isfinite(startAng) ? startAng : 0.0;
  m_endAng = m_startAng + sweepBetween(m_startAng, endAng);
  // The axes are already valid, so only the ends need to follow the new angles.
  placeEnds();
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec) {
  const AcGeVector3d unit = unitOrZero(normal);
  m_normal = unit.isZeroLength() ? kZAxis : unit;
  // Removes the part of `refVec` along the normal: with normal (0, 0, 1), the vector (1, 0, 1)
  // becomes (1, 0, 0). A vector that is zero or parallel to the normal leaves nothing, and a
  // perpendicular is chosen instead.
  const AcGeVector3d inPlane = unitOrZero(refVec - m_normal * refVec.dotProduct(m_normal));
  m_refVec = inPlane.isZeroLength() ? perpendicularTo(m_normal) : inPlane;
  // The angles are kept, so new axes turn the arc in space and its ends must be placed again.
  placeEnds();
  return *this;
}

AcGePoint3d AcGeCircArc3d::circlePoint(double angle) const {
  // Has unit length because normal and reference are perpendicular units. Normal Z and reference X
  // give Y, so angles grow counter-clockwise seen from the tip of the normal.
  const AcGeVector3d side = m_normal.crossProduct(m_refVec);
  return m_center + (m_refVec * std::cos(angle) + side * std::sin(angle)) * m_radius;
}

void AcGeCircArc3d::placeEnds() {
  m_start = circlePoint(m_startAng);
  const double sweep = m_endAng - m_startAng;
  // The end copies the start for a full circle, so that the curve closes exactly despite rounding.
  m_end = sweep == 0.0 || snapFullTurn(sweep, m_endAng) == kTwoPi ? m_start : circlePoint(m_endAng);
}

AcGePoint3d AcGeCircArc3d::nearestPoint(const AcGePoint3d& point) const {
  return closestPoint(shapeOf(*this), point);
}

double AcGeCircArc3d::distanceFrom(const AcGePoint3d& point) const {
  return distance(shapeOf(*this), point);
}

double AcGeCircArc3d::parameterOf(const AcGePoint3d& point) const {
  // Angles in the gap count from the nearer end, split at the middle of the gap.
  const Arc3 arc = shapeOf(*this);
  const Arc planar = arc.planar();
  // The point is taken into the arc's plane first, and the angle is measured there by the planar
  // kernel type.
  double angle = planar.angleFromStart(arc.toPlane(point) - planar.center);
  // With a sweep of pi the gap splits at 3pi/2, so an angle of 7pi/4 becomes -pi/4, just before
  // the start.
  if (!planar.isFull() && angle > planar.sweep + (kTwoPi - planar.sweep) / 2.0) angle -= kTwoPi;
  return m_startAng + angle;
}

AcGePoint3d AcGeCircArc3d::pointAt(double param) const {
  // An exact match returns the stored end rather than a recomputed, slightly different point.
  if (param == m_startAng) return m_start;
  if (param == m_endAng) return m_end;
  return circlePoint(param);
}

bool AcGeCircArc3d::startOf(AcGePoint3d& point) const {
  point = m_start;
  return true;
}

bool AcGeCircArc3d::endOf(AcGePoint3d& point) const {
  point = m_end;
  return true;
}

void AcGeCircArc3d::applyTransform(const AcGeMatrix3d& m) {
  const AcGeVector3d movedRef = m * m_refVec;
  // Formed from the old normal and reference vector, so it must precede the assignments at the
  // end.
  const AcGeVector3d movedSide = m * m_normal.crossProduct(m_refVec);
  const double scale = movedRef.length();
  // Rebuilt from the two moved directions instead of transforming the normal. Under a mirror that
  // turns X into -X, reference X and side Y give the normal -Z, and the unchanged angles still
  // lead to the mirrored points.
  const AcGeVector3d movedNormal = unitOrZero(movedRef.crossProduct(movedSide));
  m_center.transformBy(m);
  m_start.transformBy(m);
  m_end.transformBy(m);
  if (!(scale > 0.0 && std::isfinite(scale)) || movedNormal.isZeroLength()) {
    // The transform flattened the arc's plane or its scale is unusable. Only the radius is
    // cleared; the old axes stay, so they remain perpendicular units.
    m_radius = 0.0;
    return;
  }
  m_radius *= scale;
  m_refVec = movedRef / scale;
  m_normal = movedNormal;
}

double AcGeCircArc3d::magnitude() const {
  return shapeOf(*this).magnitude();
}
