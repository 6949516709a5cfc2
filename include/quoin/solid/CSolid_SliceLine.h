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
  /// its loop; a face in whose plane the segment runs, within `CPointInEnt3dCal::kOnPlane` at its
  /// ends and middle, does not cut it) and appends the pieces, in the segment's direction and order, to
  /// `outside` and `inside`. A piece, and a segment that is not cut, is inside when its middle point is not
  /// outside the solid (`CPointInEnt3dCal::JudgePtInEnt3d`): a stretch lying on a face is inside,
  /// and so is one where the solid gives no answer. Always true.
  static bool DoSolid_SliceLine(const CFaceLineData& solid, const CZrLineArc3d& segment,
                                LineArc3dList& outside, LineArc3dList& inside);
  /// The same, keeping the outside pieces only.
  static bool DoSolid_SliceLine_Out(const CFaceLineData& solid, const CZrLineArc3d& segment,
                                    LineArc3dList& outside);
};
