// Cuts a spatial line or arc by a faceted solid into the pieces outside and inside it.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/CFaceLineData.h>
#include <quoin/platform/Export.h>
#include <quoin/solid/CZrLineArc3d.h>

using LineArc3dList = ZrArray<CZrLineArc3d>;

class QUOIN_API CSolid_SliceLine {
 public:
  /// Drawing units. Cut points closer than this are one, and shorter pieces are dropped.
  static constexpr double kPieceTolerance = 1.0;

  CSolid_SliceLine() = default;
  CSolid_SliceLine& operator=(const CSolid_SliceLine&) = default;
  ~CSolid_SliceLine() = default;

  /// Cuts `segment` where it meets a face of `solid` (a point of the face's plane not outside
  /// its loop) and appends the pieces, in the segment's direction and order, to `outside` and
  /// `inside`. A piece is inside when its middle point is not outside the solid; an uncut segment
  /// is inside only when its middle is strictly inside. Always true.
  static bool DoSolid_SliceLine(const CFaceLineData& solid, const CZrLineArc3d& segment,
                                LineArc3dList& outside, LineArc3dList& inside);
  /// The same, keeping the outside pieces only.
  static bool DoSolid_SliceLine_Out(const CFaceLineData& solid, const CZrLineArc3d& segment,
                                    LineArc3dList& outside);
};
