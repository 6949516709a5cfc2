// Base of the spatial curves.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeContext.h>
#include <quoin/platform/ge/AcGeEntity3d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

class AcGeMatrix3d;

/// A bounded or unbounded spatial curve with a parameter, measured as its planar counterpart: to
/// the curve within its bounds, ends included, as a length, with a few units in the last place of
/// the coordinates allowed on top of tol.equalPoint(). No query answers with NaN: a query point
/// with a coordinate that is not finite is on nothing and infinitely far, and its closest point
/// and parameter are those of the curve's first defining point; a point that has no finite
/// answer at all is the point at infinity.
class QUOIN_API AcGeCurve3d : public AcGeEntity3d {
 public:
  bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  /// As above; when true, `param` receives `paramOf(point)`, otherwise it is left alone.
  bool isOn(const AcGePoint3d& point, double& param, const AcGeTol& tol = AcGeContext::gTol) const;

  /// The point of the curve nearest to `point`; from an arc's axis, its start point.
  AcGePoint3d closestPointTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The same as `closestPointTo`.
  AcGePoint3d getClosestPointTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;

  /// The parameter of the point of the carrier nearest to `point`, also beyond the bounds (for an
  /// arc, up to half its gap before the start or after the end).
  double paramOf(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The point at `param`; the defining end points exactly at their parameters.
  AcGePoint3d evalPoint(double param) const;

  /// False, with `point` untouched, when the curve runs to infinity at that end.
  bool hasStartPoint(AcGePoint3d& point) const;
  bool hasEndPoint(AcGePoint3d& point) const;

  /// Applies `m` to the defining points and directions. Similarities keep every kind of curve; an
  /// arc stays counter-clockwise about its normal, which a mirroring therefore turns over.
  AcGeCurve3d& transformBy(const AcGeMatrix3d& m);

 protected:
  AcGeCurve3d() = default;
  AcGeCurve3d(const AcGeCurve3d&) = default;
  AcGeCurve3d& operator=(const AcGeCurve3d&) = default;

 private:
  virtual AcGePoint3d nearestPoint(const AcGePoint3d& point) const = 0;
  virtual double distanceFrom(const AcGePoint3d& point) const = 0;
  virtual double parameterOf(const AcGePoint3d& point) const = 0;
  virtual AcGePoint3d pointAt(double param) const = 0;
  virtual bool startOf(AcGePoint3d& point) const = 0;
  virtual bool endOf(AcGePoint3d& point) const = 0;
  virtual void applyTransform(const AcGeMatrix3d& m) = 0;
  /// The first defining point: the answer for a query that cannot be measured.
  virtual AcGePoint3d referencePoint() const = 0;
  /// The largest coordinate of the defining points, the scale of their rounding.
  virtual double magnitude() const = 0;
};
