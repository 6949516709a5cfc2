// Booleans of two clipper faces.
#pragma once

#include <quoin/clip/BoolOperType.h>
#include <quoin/clip/CPolylineDivideTool.h>
#include <quoin/clip/CSimFacePoly.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/platform/Export.h>

class QUOIN_API CSimFacePolyBooleanOpr {
 public:
  CSimFacePolyBooleanOpr() = default;
  CSimFacePolyBooleanOpr(const CSimFacePolyBooleanOpr&) = default;
  CSimFacePolyBooleanOpr& operator=(const CSimFacePolyBooleanOpr&) = default;
  virtual ~CSimFacePolyBooleanOpr() = default;

  /// Replaces the subject's polygon by subject `op` clip (`gpc_polygon_clip`) and rebuilds its
  /// box as `CSimFacePoly::Attach` does; an empty outcome is a success with no contours. False,
  /// the subject unchanged, when either face has no polygon, when the boxes are apart by more
  /// than 0.1 and `op` is not a union, or when the clipper refuses the operands.
  static bool BooleanOperFace(CSimFacePoly& subject, const CSimFacePoly& clip, UlAx::BoolOperType op);

  /// Deletes every tool of every group, then every group, and empties `groups`.
  static void FreeFacePoly(ZrArray<ZrArray<CPolylineDivideTool*>*>& groups);
};
