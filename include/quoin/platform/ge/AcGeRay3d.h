// The spatial half line.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeLinearEnt3d.h>

/// A line bounded at its start, `pointOnLine`; its parameter is the length from there.
class QUOIN_API AcGeRay3d : public AcGeLinearEnt3d {
 public:
  /// From the origin along +X.
  AcGeRay3d() : AcGeRay3d(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(1.0, 0.0, 0.0)) {}
  AcGeRay3d(const AcGePoint3d& start, const AcGeVector3d& vector);
  /// From the first point through the second.
  AcGeRay3d(const AcGePoint3d& start, const AcGePoint3d& through);

  AcGeRay3d& set(const AcGePoint3d& start, const AcGeVector3d& vector);
  AcGeRay3d& set(const AcGePoint3d& start, const AcGePoint3d& through);

  AcGe::EntityId type() const override { return AcGe::kRay3d; }
};
