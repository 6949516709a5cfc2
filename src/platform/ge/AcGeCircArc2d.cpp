/*
 * Represents a planar arc by centre, radius, unit reference vector, turning sense and two angles,
 * and keeps its end points beside them. Angles are measured from `m_refVec` in the arc's own
 * sense, so they grow clockwise on a clockwise arc. The setters either derive the end points
 * through `placeEnds` or store the points they were given. Nearest-point, distance and
 * intersection queries turn the arc into a kernel `Arc` with `shapeOf` and leave the geometry to
 * the kernel functions.
 */
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeLinearEnt2d.h>
#include <quoin/platform/ge/AcGeMatrix2d.h>

#include "GeKernel.h"

using namespace quoin::gekernel;

namespace quoin::gekernel {

Arc shapeOf(const AcGeCircArc2d& arc) {
  const double sweep = snapFullTurn(arc.endAng() - arc.startAng(), arc.endAng());
  // The last value is true for a counter-clockwise arc, the opposite of `isClockWise()`.
  return {arc.center(), arc.radius(), arc.startPoint(), arc.endPoint(), sweep, !arc.isClockWise()};
}

}  // namespace quoin::gekernel

namespace {

/// The unit of `v`, or the X axis when `v` has no direction.
AcGeVector2d unitOrXAxis(const AcGeVector2d& v) {
  const AcGeVector2d unit = unitOrZero(v);
  return unit.x == 0.0 && unit.y == 0.0 ? AcGeVector2d(1.0, 0.0) : unit;
}

}  // namespace

AcGeCircArc2d::AcGeCircArc2d() : AcGeCircArc2d(AcGePoint2d(0.0, 0.0), 1.0) {}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius) {
  set(center, radius);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAng, double endAng,
                             const AcGeVector2d& refVec, bool isClockWise) {
  set(center, radius, startAng, endAng, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point,
                             const AcGePoint2d& endPoint) {
  set(startPoint, point, endPoint);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge,
                             bool bulgeFlag) {
  set(startPoint, endPoint, bulge, bulgeFlag);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius) {
  return set(center, radius, 0.0, kTwoPi);
}

// Brings unusable input into range: a negative radius loses its sign, a non-finite radius or start
// angle becomes 0, and a reference vector without direction becomes the X axis. The start angle
// must be settled before the end angle, which is stored as start plus sweep, and `placeEnds` comes
// last because it reads all the other fields.
AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius, double startAng, double endAng,
                                  const AcGeVector2d& refVec, bool isClockWise) {
  m_center = center;
  m_radius = std::isfinite(radius) ? std::abs(radius) : 0.0;
  m_refVec = unitOrXAxis(refVec);
  m_clockWise = isClockWise;
  m_startAng = std::isfinite(startAng) ? startAng : 0.0;
  m_endAng = m_startAng + sweepBetween(m_startAng, endAng);
  placeEnds();
  return *this;
}

namespace {

/// The angle of `v` from `refVec`, in [0, 2pi), turning counter-clockwise or clockwise.
double angleInSense(const AcGeVector2d& refVec, const AcGeVector2d& v, bool clockWise) {
  const double turn = cross(refVec, v);
  // Flipping the sign of the cross product mirrors the angle: from (1, 0) to (0, 1) is pi/2
  // counter-clockwise, and 3pi/2 clockwise after the correction below.
  double angle = std::atan2(clockWise ? -turn : turn, refVec.dotProduct(v));
  if (angle < 0.0) angle += kTwoPi;
  // A tiny negative angle plus 2pi can round to exactly 2pi, which must come out as 0 to keep the
  // range half-open.
  return angle < kTwoPi ? angle : 0.0;
}

}  // namespace

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& point,
                                  const AcGePoint2d& endPoint) {
  const AcGeVector2d toPoint = point - startPoint;
  const AcGeVector2d toEnd = endPoint - startPoint;
  const double turn = cross(toPoint, toEnd);
  const double collinear =
      crossNoise(toPoint.length(), toEnd.length(),
                 std::fmax(magnitudeOf(startPoint), std::fmax(magnitudeOf(point), magnitudeOf(endPoint))));
  // The circumcentre relative to the start point.
  const double twiceTurn = 2.0 * turn;
  // For the points (0,0), (1,1), (2,0), `turn` is -2 and the offset is (1, 0): centre (1, 0),
  // radius 1, clockwise.
  const AcGeVector2d offset((toPoint.lengthSqrd() * toEnd.y - toEnd.lengthSqrd() * toPoint.y) / twiceTurn,
                            (toEnd.lengthSqrd() * toPoint.x - toPoint.lengthSqrd() * toEnd.x) / twiceTurn);
  const AcGePoint2d center = startPoint + offset;
  // Points on one line make the division above yield infinity, NaN or a far-off centre; all of
  // these are caught here. The negated comparison is deliberate in effect: it is also true when
  // `turn` is NaN. The result is then a zero-radius arc at the start point.
  if (!(std::abs(turn) > collinear) || !isFinite(center) || !isFinite(startPoint) || !isFinite(endPoint)) {
    return set(startPoint, 0.0, 0.0, 0.0);
  }
  m_center = center;
  m_radius = offset.length();
  m_refVec = AcGeVector2d(1.0, 0.0);
  m_clockWise = turn < 0.0;
  m_startAng = angleInSense(m_refVec, startPoint - center, m_clockWise);
  const AcGeVector2d startDirection = startPoint - center;
  // Measured from the start direction in the arc's sense, so the end angle is never below the
  // start angle and may exceed 2pi.
  m_endAng = m_startAng + angleInSense(startDirection, endPoint - center, m_clockWise);
  // The given points are stored as they are. Recomputing them with `circlePoint` would move them
  // by rounding, and they would no longer equal the caller's points.
  m_start = startPoint;
  m_end = endPoint;
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge,
                                  bool bulgeFlag) {
  const AcGeVector2d chord = endPoint - startPoint;
  const double chordLength = chord.length();
  if (!(chordLength > 0.0 && std::isfinite(chordLength))) return set(startPoint, 0.0, 0.0, 0.0);
  // The height of the arc's middle over the chord is bulge * chord / 2.
  const double tangent = bulgeFlag ? 2.0 * bulge / chordLength : bulge;
  const double size = std::abs(tangent);
  const double quarter = chordLength / 4.0;
  const double radius = quarter * (size + 1.0 / size);
  const AcGePoint2d center =
      midpointOf(startPoint, endPoint) + leftOf(chord / chordLength) * (quarter * (1.0 / tangent - tangent));
  // A zero bulge divides by zero above and arrives here with an infinite radius. A straight
  // segment has no arc, so a zero-radius one at the middle of the chord takes its place.
  if (!(size > 0.0) || !std::isfinite(radius) || !isFinite(center)) {
    return set(midpointOf(startPoint, endPoint), 0.0, 0.0, 0.0);
  }
  m_center = center;
  m_radius = radius;
  m_refVec = AcGeVector2d(1.0, 0.0);
  m_clockWise = tangent < 0.0;
  m_startAng = angleInSense(m_refVec, startPoint - center, m_clockWise);
  // `size` is positive here, so the sweep lies between 0 and a full turn: bulge 1 gives 4 *
  // atan(1) = pi, a half circle. The sign of the bulge went into `m_clockWise`.
  m_endAng = m_startAng + 4.0 * std::atan(size);
  m_start = startPoint;
  m_end = endPoint;
  return *this;
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& point1,
                                  AcGePoint2d& point2, const AcGeTol& tol) const {
  const Linear linear = shapeOf(line);
  const Arc arc = shapeOf(*this);
  const Hits hits = intersect(linear, arc, toleranceFor(tol, std::fmax(linear.magnitude(), arc.magnitude())));
  numInt = hits.count;
  // Only as many points are written as there are hits; the remaining outputs keep the caller's
  // values.
  if (hits.count > 0) point1 = hits.points[0];
  if (hits.count > 1) point2 = hits.points[1];
  return hits.count > 0;
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& other, int& numInt, AcGePoint2d& point1,
                                  AcGePoint2d& point2, const AcGeTol& tol) const {
  const Arc a = shapeOf(*this);
  const Arc b = shapeOf(other);
  const Hits hits = intersect(a, b, toleranceFor(tol, std::fmax(a.magnitude(), b.magnitude())));
  numInt = hits.count;
  if (hits.count > 0) point1 = hits.points[0];
  if (hits.count > 1) point2 = hits.points[1];
  return hits.count > 0;
}

AcGeCircArc2d& AcGeCircArc2d::setCenter(const AcGePoint2d& center) {
  const AcGeVector2d shift = center - m_center;
  m_center = center;
  // The stored ends are shifted along rather than recomputed, so points that were given exactly do
  // not pick up trigonometric rounding.
  m_start += shift;
  m_end += shift;
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setRadius(double radius) {
  m_radius = std::isfinite(radius) ? std::abs(radius) : 0.0;
  placeEnds();
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setAngles(double startAng, double endAng) {
  return set(m_center, m_radius, startAng, endAng, m_refVec, m_clockWise);
}

AcGeCircArc2d& AcGeCircArc2d::setRefVec(const AcGeVector2d& refVec) {
  m_refVec = unitOrXAxis(refVec);
  placeEnds();
  return *this;
}

AcGePoint2d AcGeCircArc2d::circlePoint(double angle) const {
  // The direction a quarter turn from `m_refVec` in the arc's sense. On a clockwise arc with
  // reference (1, 0), the angle pi/2 leads to the point below the centre.
  const AcGeVector2d side = m_clockWise ? -leftOf(m_refVec) : leftOf(m_refVec);
  return m_center + (m_refVec * std::cos(angle) + side * std::sin(angle)) * m_radius;
}

void AcGeCircArc2d::placeEnds() {
  m_start = circlePoint(m_startAng);
  const double sweep = m_endAng - m_startAng;
  // A full circle or an empty sweep reuses the start point, because the rounded sine and cosine a
  // full turn later could leave a small gap.
  m_end = sweep == 0.0 || snapFullTurn(sweep, m_endAng) == kTwoPi ? m_start : circlePoint(m_endAng);
}

AcGePoint2d AcGeCircArc2d::nearestPoint(const AcGePoint2d& point) const {
  return closestPoint(shapeOf(*this), point);
}

double AcGeCircArc2d::distanceFrom(const AcGePoint2d& point) const {
  return distance(shapeOf(*this), point);
}

double AcGeCircArc2d::parameterOf(const AcGePoint2d& point) const {
  // Angles in the gap count from the nearer end, split at the middle of the gap.
  const Arc arc = shapeOf(*this);
  double angle = arc.angleFromStart(point - m_center);
  // For a start angle 0 and sweep pi/2 the gap splits at 5pi/4: a point at pi stays pi, beyond the
  // end, and one at 3pi/2 becomes -pi/2, before the start. The result can thus lie outside the
  // arc's range.
  if (!arc.isFull() && angle > arc.sweep + (kTwoPi - arc.sweep) / 2.0) angle -= kTwoPi;
  return m_startAng + angle;
}

AcGePoint2d AcGeCircArc2d::pointAt(double param) const {
  // The exact comparisons hand back the stored ends, which may be points given by the caller that
  // `circlePoint` would only approximate.
  if (param == m_startAng) return m_start;
  if (param == m_endAng) return m_end;
  return circlePoint(param);
}

bool AcGeCircArc2d::startOf(AcGePoint2d& point) const {
  point = m_start;
  return true;
}

bool AcGeCircArc2d::endOf(AcGePoint2d& point) const {
  point = m_end;
  return true;
}

void AcGeCircArc2d::applyTransform(const AcGeMatrix2d& m) {
  // Taken before `m_refVec` changes, since the moved pair of directions shows whether the
  // transform mirrors.
  const AcGeVector2d side = m_clockWise ? -leftOf(m_refVec) : leftOf(m_refVec);
  const AcGeVector2d movedRef = m * m_refVec;
  const AcGeVector2d movedSide = m * side;
  // The radius follows the stretch of the reference direction alone, which presumes a transform
  // that scales equally in all directions.
  const double scale = movedRef.length();
  m_center.transformBy(m);
  m_start.transformBy(m);
  m_end.transformBy(m);
  if (!(scale > 0.0 && std::isfinite(scale))) {
    m_radius = 0.0;
    m_refVec = AcGeVector2d(1.0, 0.0);
    return;
  }
  m_radius *= scale;
  m_refVec = movedRef / scale;
  // A mirror reverses the sense while the angles stay valid from the moved reference: mirrored at
  // the X axis, (1, 0) and (0, 1) become (1, 0) and (0, -1), whose cross product is negative.
  m_clockWise = cross(movedRef, movedSide) < 0.0;
}

double AcGeCircArc2d::magnitude() const {
  return shapeOf(*this).magnitude();
}
