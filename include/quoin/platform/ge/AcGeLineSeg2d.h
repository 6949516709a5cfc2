// The planar line segment.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeLinearEnt2d.h>

/// The segment from `startPoint` (parameter 0) to `endPoint` (parameter 1). Both ends are kept
/// exactly as given. A segment whose ends coincide is a point: it meets nothing, and its distance
/// to a point is the distance to that point.
class QUOIN_API AcGeLineSeg2d : public AcGeLinearEnt2d {
 public:
  /// From the origin to (1, 0).
  AcGeLineSeg2d() : AcGeLineSeg2d(AcGePoint2d(0.0, 0.0), AcGePoint2d(1.0, 0.0)) {}
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end);
  /// From `start` to start + vector.
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGeVector2d& vector);

  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end);
  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGeVector2d& vector);

  AcGePoint2d startPoint() const { return m_point; }
  AcGePoint2d endPoint() const { return m_end; }
  AcGePoint2d midPoint() const;
  double length() const;

  AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }

 private:
  void applyTransform(const AcGeMatrix2d& m) override;

  AcGePoint2d m_end;
};
