// Base of the planar curves.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeContext.h>
#include <quoin/platform/ge/AcGeEntity2d.h>
#include <quoin/platform/ge/AcGePoint2d.h>

class AcGeMatrix2d;

/// A bounded or unbounded planar curve with a parameter. Every measure is taken to the curve within
/// its bounds, ends included, as a length. The on-tests allow tol.equalPoint() plus a few units in
/// the last place of the coordinates involved, since a coordinate of 1e6 already carries more than
/// the default 1e-10 of rounding. No query answers with NaN. A query point
/// with a coordinate that is not finite is on nothing and infinitely far, and its closest point
/// and parameter are those of the curve's first defining point; a point that has no finite answer
/// at all (a curve built from such coordinates) is the point at infinity.
class QUOIN_API AcGeCurve2d : public AcGeEntity2d {
 public:
  bool isOn(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  /// As above; when true, `param` receives `paramOf(point)`, otherwise it is left alone.
  bool isOn(const AcGePoint2d& point, double& param, const AcGeTol& tol = AcGeContext::gTol) const;

  /// The point of the curve nearest to `point`; from an arc's centre, its start point.
  AcGePoint2d closestPointTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The least distance between the two curves: 0 when they meet under `tol`.
  double distanceTo(const AcGeCurve2d& curve, const AcGeTol& tol = AcGeContext::gTol) const;

  /// The parameter of the point of the carrier nearest to `point`, also beyond the bounds (for an
  /// arc, up to half its gap before the start or after the end).
  double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The point at `param`; the defining end points exactly at their parameters.
  AcGePoint2d evalPoint(double param) const;

  /// False, with `point` untouched, when the curve runs to infinity at that end.
  bool hasStartPoint(AcGePoint2d& point) const;
  bool hasEndPoint(AcGePoint2d& point) const;

  /// Applies `m` to the defining points and directions. Similarities keep every kind of curve;
  /// other maps keep lines and segments exact.
  AcGeCurve2d& transformBy(const AcGeMatrix2d& m);

 protected:
  AcGeCurve2d() = default;
  AcGeCurve2d(const AcGeCurve2d&) = default;
  AcGeCurve2d& operator=(const AcGeCurve2d&) = default;

 private:
  virtual AcGePoint2d nearestPoint(const AcGePoint2d& point) const = 0;
  virtual double distanceFrom(const AcGePoint2d& point) const = 0;
  virtual double parameterOf(const AcGePoint2d& point) const = 0;
  virtual AcGePoint2d pointAt(double param) const = 0;
  virtual bool startOf(AcGePoint2d& point) const = 0;
  virtual bool endOf(AcGePoint2d& point) const = 0;
  virtual void applyTransform(const AcGeMatrix2d& m) = 0;
  /// The first defining point: the answer for a query that cannot be measured.
  virtual AcGePoint2d referencePoint() const = 0;
  /// The largest coordinate of the defining points, the scale of their rounding.
  virtual double magnitude() const = 0;
};
