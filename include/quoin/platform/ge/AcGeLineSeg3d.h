// The spatial line segment.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeLinearEnt3d.h>

/// The segment from `startPoint` (parameter 0) to `endPoint` (parameter 1). Both ends are kept
/// exactly as given. A segment whose ends coincide is a point: it meets nothing, and its distance
/// to a point is the distance to that point.
class QUOIN_API AcGeLineSeg3d : public AcGeLinearEnt3d {
 public:
  /// From the origin to (1, 0, 0).
  AcGeLineSeg3d() : AcGeLineSeg3d(AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(1.0, 0.0, 0.0)) {}
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end);
  /// From `start` to start + vector.
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGeVector3d& vector);

  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end);
  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGeVector3d& vector);

  AcGePoint3d startPoint() const { return m_point; }
  AcGePoint3d endPoint() const { return m_end; }
  AcGePoint3d midPoint() const;
  double length() const;

  AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }

 private:
  void applyTransform(const AcGeMatrix3d& m) override;

  AcGePoint3d m_end;
};
