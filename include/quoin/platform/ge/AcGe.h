// Enumerations shared by the geometric entities.
#pragma once

namespace AcGe {

/// The kind of a geometric entity. Each kind is also a kind of its ancestors: a line segment is a
/// linear entity, a curve and an entity.
enum EntityId {
  kEntity2d,
  kCurve2d,
  kLinearEnt2d,
  kLine2d,
  kLineSeg2d,
  kRay2d,
  kCircArc2d,
  kEntity3d,
  kCurve3d,
  kLinearEnt3d,
  kLine3d,
  kLineSeg3d,
  kRay3d,
  kCircArc3d,
  kSurface,
  kPlanarEnt,
  kPlane,
};

}  // namespace AcGe
