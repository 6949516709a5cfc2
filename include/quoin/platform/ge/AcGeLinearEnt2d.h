// Base of the planar lines, rays and segments.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeCurve2d.h>
#include <quoin/platform/ge/AcGeVector2d.h>

/// A straight curve through a point along a vector. A line runs over every parameter, a ray over
/// the parameters from 0, a segment from 0 at its start to 1 at its end; lines and rays keep a unit
/// direction, so their parameter is a length. A zero vector makes the entity a point, which meets
/// nothing.
class QUOIN_API AcGeLinearEnt2d : public AcGeCurve2d {
 public:
  /// Where this entity meets `other`, within both bounds widened by tol.equalPoint() as a length.
  /// Parallel and collinear entities (directions within tol.equalVector(), or within what the
  /// rounding of their points allows) give false, unless each truly crosses the other's carrier
  /// (a crossing at a small angle under a loose equalVector). Otherwise the crossing of the
  /// carriers, when within both widened bounds; failing that, an end lying on the other entity
  /// within the tolerance. `point` is written only on success.
  bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  /// The sine between the directions is at most tol.equalVector(), in either sense; false for a
  /// zero direction.
  bool isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The cosine between the directions is at most tol.equalVector(); false for a zero direction.
  bool isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  /// The infinite carriers coincide: parallel, and each entity's point lies on the other's
  /// carrier within tol.equalPoint().
  bool isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;

  /// The point the entity is defined from: the start of a segment or ray.
  AcGePoint2d pointOnLine() const { return m_point; }
  /// The unit direction; the zero vector for a zero-length entity.
  AcGeVector2d direction() const;

 protected:
  AcGeLinearEnt2d(const AcGePoint2d& point, const AcGeVector2d& vector) : m_point(point), m_vector(vector) {}
  AcGeLinearEnt2d(const AcGeLinearEnt2d&) = default;
  AcGeLinearEnt2d& operator=(const AcGeLinearEnt2d&) = default;

  AcGePoint2d m_point;
  /// The parameter step: the unit direction of a line or ray, end minus start of a segment.
  AcGeVector2d m_vector;

 private:
  AcGePoint2d nearestPoint(const AcGePoint2d& point) const override;
  double distanceFrom(const AcGePoint2d& point) const override;
  double parameterOf(const AcGePoint2d& point) const override;
  AcGePoint2d pointAt(double param) const override;
  bool startOf(AcGePoint2d& point) const override;
  bool endOf(AcGePoint2d& point) const override;
  void applyTransform(const AcGeMatrix2d& m) override;
  AcGePoint2d referencePoint() const override { return m_point; }
  double magnitude() const override;
};
