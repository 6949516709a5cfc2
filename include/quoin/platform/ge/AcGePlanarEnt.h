// Base of the planar surfaces.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeSurface.h>
#include <quoin/platform/ge/AcGeVector3d.h>

class AcGeLinearEnt3d;

/// A flat surface through `pointOnPlane` with a unit `normal`. A plane made from points on one
/// line has the zero normal instead; every formula then reads as for a plane holding all space:
/// every point lies on it, is its own projection and has distance 0, every line runs parallel to
/// it, and it meets nothing.
class QUOIN_API AcGePlanarEnt : public AcGeSurface {
 public:
  /// Where `line` meets this surface: `AcGeLinearEnt3d::intersectWith` with the surface.
  bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  /// `line.isParallelTo(*this, tol)`.
  bool isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The normals are parallel within tol.equalVector(), in either sense; false for a zero normal.
  bool isParallelTo(const AcGePlanarEnt& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  /// Parallel, and the other's point lies on this one within tol.equalPoint().
  bool isCoplanarTo(const AcGePlanarEnt& plane, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGePoint3d pointOnPlane() const { return m_origin; }
  AcGeVector3d normal() const { return m_normal; }

 protected:
  AcGePlanarEnt(const AcGePoint3d& origin, const AcGeVector3d& normal) : m_origin(origin), m_normal(normal) {}
  AcGePlanarEnt(const AcGePlanarEnt&) = default;
  AcGePlanarEnt& operator=(const AcGePlanarEnt&) = default;

  AcGePoint3d m_origin;
  /// Of unit length, or zero.
  AcGeVector3d m_normal;

 private:
  AcGePoint3d nearestPoint(const AcGePoint3d& point) const override;
  double distanceFrom(const AcGePoint3d& point) const override;
  AcGePoint3d referencePoint() const override { return m_origin; }
  double magnitude() const override;
};
