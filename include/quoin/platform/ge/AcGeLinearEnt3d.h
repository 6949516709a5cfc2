// Base of the spatial lines, rays and segments.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeCurve3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

class AcGePlanarEnt;

/// A straight spatial curve through a point along a vector, with the parameters of its planar
/// counterpart: a length along the unit direction of a line or ray, 0 to 1 along a segment. A
/// zero vector makes the entity a point, which meets nothing.
class QUOIN_API AcGeLinearEnt3d : public AcGeCurve3d {
 public:
  /// Where this entity meets `other`, by the rules of the planar form in the plane that holds
  /// both; skew carriers farther apart than tol.equalPoint() do not meet. The point lies on the
  /// more bounded of the two (a segment before a ray before a line), halfway between them when
  /// they are of one kind. `point` is written only on success.
  bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  /// Where this entity meets `plane`; the point lies on the plane. A true crossing counts at any
  /// angle; otherwise an entity parallel to the plane within tol.equalVector(), lying in it
  /// included, gives false; then the crossing within the bounds widened by tol.equalPoint(); then
  /// an end within equalPoint of the plane, projected onto it.
  bool intersectWith(const AcGePlanarEnt& plane, AcGePoint3d& point,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  /// The sine between the directions is at most tol.equalVector(), in either sense; false for a
  /// zero direction.
  bool isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The cosine between the direction and the plane's normal is at most tol.equalVector(); false
  /// for a zero direction or normal.
  bool isParallelTo(const AcGePlanarEnt& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The cosine between the directions is at most tol.equalVector(); false for a zero direction.
  bool isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The infinite carriers coincide: parallel, and each entity's point lies on the other's
  /// carrier within tol.equalPoint().
  bool isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;

  /// The point the entity is defined from: the start of a segment or ray.
  AcGePoint3d pointOnLine() const { return m_point; }
  /// The unit direction; the zero vector for a zero-length entity.
  AcGeVector3d direction() const;

 protected:
  AcGeLinearEnt3d(const AcGePoint3d& point, const AcGeVector3d& vector) : m_point(point), m_vector(vector) {}
  AcGeLinearEnt3d(const AcGeLinearEnt3d&) = default;
  AcGeLinearEnt3d& operator=(const AcGeLinearEnt3d&) = default;

  AcGePoint3d m_point;
  /// The parameter step: the unit direction of a line or ray, end minus start of a segment.
  AcGeVector3d m_vector;

 private:
  AcGePoint3d nearestPoint(const AcGePoint3d& point) const override;
  double distanceFrom(const AcGePoint3d& point) const override;
  double parameterOf(const AcGePoint3d& point) const override;
  AcGePoint3d pointAt(double param) const override;
  bool startOf(AcGePoint3d& point) const override;
  bool endOf(AcGePoint3d& point) const override;
  void applyTransform(const AcGeMatrix3d& m) override;
  AcGePoint3d referencePoint() const override { return m_point; }
  double magnitude() const override;
};
