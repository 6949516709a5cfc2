/*
 * Answers point queries on spatial curves by wrapping the subclass hooks in lambdas and handing
 * them to the same helpers that the planar curves use. The helpers also receive the curve's
 * magnitude or its reference point where a query needs one. Transforms and end points are
 * forwarded to the hooks directly.
 */
#include <quoin/platform/ge/AcGeCurve3d.h>

#include "GeKernel3d.h"
#include "GeQueries.h"

using namespace quoin::gekernel;

bool AcGeCurve3d::isOn(const AcGePoint3d& point, const AcGeTol& tol) const {
  return isOnShape(point, tol, magnitude(), [this](const AcGePoint3d& p) { return distanceFrom(p); });
}

// Tests the point first, so `param` is left alone when the result is false.
bool AcGeCurve3d::isOn(const AcGePoint3d& point, double& param, const AcGeTol& tol) const {
  if (!isOn(point, tol)) return false;
  param = paramOf(point, tol);
  return true;
}

AcGePoint3d AcGeCurve3d::closestPointTo(const AcGePoint3d& point, const AcGeTol&) const {
  return closestOnShape(point, referencePoint(), [this](const AcGePoint3d& p) { return nearestPoint(p); });
}

// Another name for closestPointTo, so both give the same answer.
AcGePoint3d AcGeCurve3d::getClosestPointTo(const AcGePoint3d& point, const AcGeTol& tol) const {
  return closestPointTo(point, tol);
}

double AcGeCurve3d::distanceTo(const AcGePoint3d& point, const AcGeTol&) const {
  return distanceToShape(point, [this](const AcGePoint3d& p) { return distanceFrom(p); });
}

double AcGeCurve3d::paramOf(const AcGePoint3d& point, const AcGeTol&) const {
  return paramOnShape(point, referencePoint(), [this](const AcGePoint3d& p) { return parameterOf(p); });
}

AcGePoint3d AcGeCurve3d::evalPoint(double param) const {
  return pointOnShape(param, referencePoint(), [this](double t) { return pointAt(t); });
}

bool AcGeCurve3d::hasStartPoint(AcGePoint3d& point) const {
  return startOf(point);
}

bool AcGeCurve3d::hasEndPoint(AcGePoint3d& point) const {
  return endOf(point);
}

AcGeCurve3d& AcGeCurve3d::transformBy(const AcGeMatrix3d& m) {
  applyTransform(m);
  return *this;
}
