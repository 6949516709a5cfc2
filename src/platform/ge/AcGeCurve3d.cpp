#include <quoin/platform/ge/AcGeCurve3d.h>

#include "GeKernel3d.h"

using namespace quoin::gekernel;

namespace {

/// `point` when it is finite, else the point at infinity: a query is never answered with NaN.
AcGePoint3d finiteOrFar(const AcGePoint3d& point) {
  return isFinite(point) ? point : AcGePoint3d{kInfinity, kInfinity, kInfinity};
}

}  // namespace

bool AcGeCurve3d::isOn(const AcGePoint3d& point, const AcGeTol& tol) const {
  if (!isFinite(point)) return false;
  const double reach = tol.equalPoint() + slackOf(std::fmax(magnitude(), magnitudeOf(point)));
  return distanceFrom(point) <= reach;
}

bool AcGeCurve3d::isOn(const AcGePoint3d& point, double& param, const AcGeTol& tol) const {
  if (!isOn(point, tol)) return false;
  param = paramOf(point, tol);
  return true;
}

AcGePoint3d AcGeCurve3d::closestPointTo(const AcGePoint3d& point, const AcGeTol&) const {
  if (!isFinite(point)) return finiteOrFar(referencePoint());
  const AcGePoint3d nearest = nearestPoint(point);
  return isFinite(nearest) ? nearest : finiteOrFar(referencePoint());
}

AcGePoint3d AcGeCurve3d::getClosestPointTo(const AcGePoint3d& point, const AcGeTol& tol) const {
  return closestPointTo(point, tol);
}

double AcGeCurve3d::distanceTo(const AcGePoint3d& point, const AcGeTol&) const {
  if (!isFinite(point)) return kInfinity;
  const double distance = distanceFrom(point);
  if (std::isnan(distance)) return kInfinity;
  return distance;
}

double AcGeCurve3d::paramOf(const AcGePoint3d& point, const AcGeTol&) const {
  const double param = isFinite(point) ? parameterOf(point) : kInfinity;
  if (std::isfinite(param)) return param;
  const double fallback = parameterOf(referencePoint());
  return std::isfinite(fallback) ? fallback : 0.0;
}

AcGePoint3d AcGeCurve3d::evalPoint(double param) const {
  if (!std::isfinite(param)) return finiteOrFar(referencePoint());
  const AcGePoint3d point = pointAt(param);
  return isFinite(point) ? point : finiteOrFar(referencePoint());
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
