// Base of the surfaces.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeContext.h>
#include <quoin/platform/ge/AcGeEntity3d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

/// A surface in space, measured as the curves are: as a length, within tol.equalPoint() plus a
/// few units in the last place of the coordinates. A query point with a coordinate that is not
/// finite is on nothing and infinitely far; its closest point is the surface's own defining point,
/// or the point at infinity when that is not finite either.
class QUOIN_API AcGeSurface : public AcGeEntity3d {
 public:
  bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGePoint3d closestPointTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;

 protected:
  AcGeSurface() = default;
  AcGeSurface(const AcGeSurface&) = default;
  AcGeSurface& operator=(const AcGeSurface&) = default;

 private:
  virtual AcGePoint3d nearestPoint(const AcGePoint3d& point) const = 0;
  virtual double distanceFrom(const AcGePoint3d& point) const = 0;
  virtual AcGePoint3d referencePoint() const = 0;
  virtual double magnitude() const = 0;
};
