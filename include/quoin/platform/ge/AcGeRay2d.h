// The planar half line.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeLinearEnt2d.h>

/// A line bounded at its start, `pointOnLine`; its parameter is the length from there.
class QUOIN_API AcGeRay2d : public AcGeLinearEnt2d {
 public:
  /// From the origin along +X.
  AcGeRay2d() : AcGeRay2d(AcGePoint2d(0.0, 0.0), AcGeVector2d(1.0, 0.0)) {}
  AcGeRay2d(const AcGePoint2d& start, const AcGeVector2d& vector);
  /// From the first point through the second.
  AcGeRay2d(const AcGePoint2d& start, const AcGePoint2d& through);

  AcGeRay2d& set(const AcGePoint2d& start, const AcGeVector2d& vector);
  AcGeRay2d& set(const AcGePoint2d& start, const AcGePoint2d& through);

  AcGe::EntityId type() const override { return AcGe::kRay2d; }
};
