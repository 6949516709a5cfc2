// The infinite spatial line.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeLinearEnt3d.h>

/// An unbounded line; its parameter is the signed length from `pointOnLine` along `direction`.
class QUOIN_API AcGeLine3d : public AcGeLinearEnt3d {
 public:
  static const AcGeLine3d kXAxis;
  static const AcGeLine3d kYAxis;
  static const AcGeLine3d kZAxis;

  /// The X axis.
  AcGeLine3d() : AcGeLine3d(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(1.0, 0.0, 0.0)) {}
  AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& vector);
  /// The line through both points, directed from the first to the second.
  AcGeLine3d(const AcGePoint3d& point1, const AcGePoint3d& point2);

  AcGeLine3d& set(const AcGePoint3d& point, const AcGeVector3d& vector);
  AcGeLine3d& set(const AcGePoint3d& point1, const AcGePoint3d& point2);

  AcGe::EntityId type() const override { return AcGe::kLine3d; }
};
