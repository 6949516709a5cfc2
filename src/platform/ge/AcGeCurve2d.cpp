/*
 * Answers point queries on planar curves by passing the subclass hooks, such as distanceFrom and
 * nearestPoint, as lambdas to shared helpers, so that a concrete curve supplies only the raw
 * geometry. Transforms and end points go straight to the hooks. The distance between two curves
 * takes another path: both become kernel shapes, a meeting test comes first, and otherwise the
 * least distance over a few candidate points is the result.
 */
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeCurve2d.h>
#include <quoin/platform/ge/AcGeLinearEnt2d.h>

#include "GeKernel.h"
#include "GeQueries.h"

#include <algorithm>
#include <vector>

using namespace quoin::gekernel;

bool AcGeCurve2d::isOn(const AcGePoint2d& point, const AcGeTol& tol) const {
  return isOnShape(point, tol, magnitude(), [this](const AcGePoint2d& p) { return distanceFrom(p); });
}

// Writes `param` only when the point is on the curve; otherwise the caller's value stays as it
// was.
bool AcGeCurve2d::isOn(const AcGePoint2d& point, double& param, const AcGeTol& tol) const {
  if (!isOn(point, tol)) return false;
  param = paramOf(point, tol);
  return true;
}

AcGePoint2d AcGeCurve2d::closestPointTo(const AcGePoint2d& point, const AcGeTol&) const {
  return closestOnShape(point, referencePoint(), [this](const AcGePoint2d& p) { return nearestPoint(p); });
}

double AcGeCurve2d::distanceTo(const AcGePoint2d& point, const AcGeTol&) const {
  return distanceToShape(point, [this](const AcGePoint2d& p) { return distanceFrom(p); });
}

double AcGeCurve2d::paramOf(const AcGePoint2d& point, const AcGeTol&) const {
  return paramOnShape(point, referencePoint(), [this](const AcGePoint2d& p) { return parameterOf(p); });
}

AcGePoint2d AcGeCurve2d::evalPoint(double param) const {
  return pointOnShape(param, referencePoint(), [this](double t) { return pointAt(t); });
}

bool AcGeCurve2d::hasStartPoint(AcGePoint2d& point) const {
  return startOf(point);
}

bool AcGeCurve2d::hasEndPoint(AcGePoint2d& point) const {
  return endOf(point);
}

AcGeCurve2d& AcGeCurve2d::transformBy(const AcGeMatrix2d& m) {
  applyTransform(m);
  return *this;
}

namespace {

/// A curve as the kernel sees it.
struct Shape {
  bool isArc = false;
  Linear line;
  Arc arc;

  double magnitude() const { return isArc ? arc.magnitude() : line.magnitude(); }
  double distance(const AcGePoint2d& p) const {
    return isArc ? quoin::gekernel::distance(arc, p) : quoin::gekernel::distance(line, p);
  }
};

Shape shapeOfCurve(const AcGeCurve2d& curve) {
  Shape shape;
  if (curve.isKindOf(AcGe::kCircArc2d)) {
    shape.isArc = true;
    shape.arc = shapeOf(static_cast<const AcGeCircArc2d&>(curve));
  } else {
    // Whatever is not an arc is cast to a linear entity unchecked, so a further curve kind would
    // need its own branch here.
    shape.line = shapeOf(static_cast<const AcGeLinearEnt2d&>(curve));
  }
  return shape;
}

bool meet(const Shape& a, const Shape& b, const Tolerance& tol) {
  if (!a.isArc && !b.isArc) return intersect(a.line, b.line, tol).found;
  if (a.isArc && b.isArc) return intersect(a.arc, b.arc, tol).count > 0;
  // The mixed overload takes the line first, hence the swap when `a` is the arc.
  return (a.isArc ? intersect(b.line, a.arc, tol) : intersect(a.line, b.arc, tol)).count > 0;
}

/// The points of `shape` where another shape may come nearest to it without meeting it: its ends,
/// the origin of a line, and the points of an arc that lie on the normal of `towards` through the
/// centre (for a linear `towards`) or on the line of the two centres (for an arc).
std::vector<AcGePoint2d> nearPointsOf(const Shape& shape, const Shape& towards) {
  std::vector<AcGePoint2d> points;
  if (!shape.isArc) {
    // Infinite lines that do not meet are parallel, so one point is enough: between y = 0 and y =
    // 3 the origin gives 3.
    points.push_back(shape.line.origin);
    if (shape.line.hasEnd()) points.push_back(shape.line.end);
    return points;
  }
  const Arc& arc = shape.arc;
  points.push_back(arc.start);
  points.push_back(arc.end);
  // For concentric arcs the axis is zero and both candidates fall on the centre, so the arc ends
  // supply the distance.
  const AcGeVector2d axis =
      towards.isArc ? unitOrZero(towards.arc.center - arc.center) : leftOf(unitOrZero(towards.line.vector));
  for (const double sense : {1.0, -1.0}) {
    const AcGePoint2d candidate = arc.center + axis * (sense * arc.radius);
    // Drops a candidate that lies on the full circle but outside the sweep of the arc.
    if (quoin::gekernel::distance(arc, candidate) <= slackOf(arc.magnitude())) points.push_back(candidate);
  }
  return points;
}

}  // namespace

double AcGeCurve2d::distanceTo(const AcGeCurve2d& curve, const AcGeTol& tol) const {
  const Shape a = shapeOfCurve(*this);
  const Shape b = shapeOfCurve(curve);
  if (meet(a, b, toleranceFor(tol, std::fmax(a.magnitude(), b.magnitude())))) return 0.0;
  double least = kInfinity;
  for (const AcGePoint2d& p : nearPointsOf(a, b)) least = std::fmin(least, b.distance(p));
  // Both passes are needed: for segments (0,0)-(10,0) and (4,1)-(5,1) the first finds about 4.12,
  // the second the true 1.
  for (const AcGePoint2d& p : nearPointsOf(b, a)) least = std::fmin(least, a.distance(p));
  return least;
}
