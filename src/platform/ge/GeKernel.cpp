#include "GeKernel.h"

#include <algorithm>

namespace quoin::gekernel {

Tolerance toleranceFor(const AcGeTol& tol, double magnitude) {
  return {tol.equalPoint(), tol.equalVector(), slackOf(magnitude)};
}

AcGePoint2d midpointOf(const AcGePoint2d& a, const AcGePoint2d& b) {
  const AcGeVector2d half = (b - a) * 0.5;
  if (isFinite(half)) return a + half;
  return {a.x * 0.5 + b.x * 0.5, a.y * 0.5 + b.y * 0.5};
}

namespace {

/// The rounding that angles of the size of `angle` carry, and so the one rule of a whole turn:
/// a sweep within it of a non-zero number of whole turns is the full circle.
double turnRounding(double angle) {
  return 8.0 * std::numeric_limits<double>::epsilon() * std::fmax(kTwoPi, std::abs(angle));
}

}  // namespace

double snapFullTurn(double sweep, double angle) {
  return sweep >= kTwoPi - turnRounding(angle) ? kTwoPi : sweep;
}

double sweepBetween(double startAng, double endAng) {
  const double sweep = endAng - startAng;
  if (!std::isfinite(sweep) || sweep == 0.0) return 0.0;
  const double angle = std::fmax(std::abs(startAng), std::abs(endAng));
  if (sweep > 0.0 && sweep <= kTwoPi) return snapFullTurn(sweep, angle);
  double reduced = std::fmod(sweep, kTwoPi);
  if (reduced < 0.0) reduced += kTwoPi;
  // End angles a whole number of turns on, short or long of it by rounding, close the circle.
  return reduced <= turnRounding(angle) ? kTwoPi : snapFullTurn(reduced, angle);
}

double Arc::angleFromStart(const AcGeVector2d& fromCenter) const {
  const AcGeVector2d startDirection = start - center;
  const double turn = cross(startDirection, fromCenter);
  double angle = std::atan2(ccw ? turn : -turn, startDirection.dotProduct(fromCenter));
  if (angle < 0.0) angle += kTwoPi;
  return angle < kTwoPi ? angle : 0.0;
}

double Arc::magnitude() const {
  return std::fmax(magnitudeOf(center) + radius, std::fmax(magnitudeOf(start), magnitudeOf(end)));
}

double distance(const Linear& line, const AcGePoint2d& p) {
  // The residual of the foot is formed from differences near the entity, not from coordinates.
  const AcGeVector2d fromOrigin = p - line.origin;
  const double t = line.clamp(line.paramOf(p));
  if (t == 1.0 && line.hasEnd()) return (p - line.end).length();
  return (fromOrigin - line.vector * t).length();
}

AcGePoint2d closestPoint(const Linear& line, const AcGePoint2d& p) {
  return line.at(line.clamp(line.paramOf(p)));
}

namespace {

/// True when the direction `fromCenter` lies within the arc's angular range.
bool spans(const Arc& arc, const AcGeVector2d& fromCenter) {
  return arc.isFull() || arc.angleFromStart(fromCenter) <= arc.sweep;
}

}  // namespace

double distance(const Arc& arc, const AcGePoint2d& p) {
  const AcGeVector2d fromCenter = p - arc.center;
  if (spans(arc, fromCenter)) return std::abs(fromCenter.length() - arc.radius);
  return std::fmin((p - arc.start).length(), (p - arc.end).length());
}

AcGePoint2d closestPoint(const Arc& arc, const AcGePoint2d& p) {
  const AcGeVector2d fromCenter = p - arc.center;
  const double length = fromCenter.length();
  if (!(length > 0.0)) return arc.start;
  if (spans(arc, fromCenter)) return arc.center + fromCenter * (arc.radius / length);
  return (p - arc.start).length() <= (p - arc.end).length() ? arc.start : arc.end;
}

void Hits::add(const AcGePoint2d& p) {
  if (count < 2 && isFinite(p)) points[count++] = p;
}

}  // namespace quoin::gekernel
