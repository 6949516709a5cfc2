// The infinite planar line.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeLinearEnt2d.h>

/// An unbounded line; its parameter is the signed length from `pointOnLine` along `direction`.
class QUOIN_API AcGeLine2d : public AcGeLinearEnt2d {
 public:
  static const AcGeLine2d kXAxis;
  static const AcGeLine2d kYAxis;

  /// The X axis.
  AcGeLine2d() : AcGeLine2d(AcGePoint2d(0.0, 0.0), AcGeVector2d(1.0, 0.0)) {}
  AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& vector);
  /// The line through both points, directed from the first to the second.
  AcGeLine2d(const AcGePoint2d& point1, const AcGePoint2d& point2);

  AcGeLine2d& set(const AcGePoint2d& point, const AcGeVector2d& vector);
  AcGeLine2d& set(const AcGePoint2d& point1, const AcGePoint2d& point2);

  AcGe::EntityId type() const override { return AcGe::kLine2d; }
};
