// The boolean of a planar face with a solid, through the solid's section in the face's plane.
#pragma once

#include <quoin/clip/BoolOperType.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeTol.h>

class QUOIN_API CFaceSolidBooleanOpr {
 public:
  CFaceSolidBooleanOpr() = default;
  CFaceSolidBooleanOpr(const CFaceSolidBooleanOpr&) = default;
  CFaceSolidBooleanOpr& operator=(const CFaceSolidBooleanOpr&) = default;
  virtual ~CFaceSolidBooleanOpr() = default;

  /// `face` op (the section of `solid` in the face's plane: all of the plane on or in the solid, its
  /// faces lying there included), `face` being one planar face whose plane runs through its first
  /// three points that span one. A face parallel to the XY plane is combined as it lies and the
  /// result written at z = 0; any other face is carried into the XY plane with the section and the
  /// result carried back into the face's plane. False for a face of fewer than 3 vertices, when
  /// the section fails or is empty (the plane misses the solid, also for a difference), and when
  /// the coplanar boolean fails; `out` is then unchanged.
  static bool FaceSolidBoolean(const Ent3dData& face, const Ent3dData& solid, UlAx::BoolOperType op,
                               const AcGeTol& tol, Ent3dData& out);
};
