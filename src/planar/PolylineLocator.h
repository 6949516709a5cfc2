// Where points lie on one polyline, answered from grids of its segments' boxes: the polyline's own
// `getParamAtPoint` and `getClosestPointTo`, for many points, without a scan over every segment.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include "planar/BoxGrid.h"
#include "planar/ZrDbPLineSegments.h"

#include <optional>
#include <vector>

namespace quoin::planar {

/// Answers for one polyline what its members answer, as long as the polyline does not change (call
/// `Rebuild` after each change):
/// - `ParamAtPoint`: `getParamAtPoint`, in the polyline's plane copy when it is off the XY plane;
/// - `ClosestWithin`: `getClosestPointTo`, when that point lies within `reach` of the given one.
/// Each answer looks only at the segments whose boxes, grown by the reach of the question, hold
/// the point, in index order, and measures each segment as the member does.
class PolylineLocator {
 public:
  /// `reach` is a 3D distance in drawing units; it may be infinite.
  PolylineLocator(const ZrDbPLine& polyline, double reach);

  /// As `getParamAtPoint(pt, param) == kStatusOk`; `param` is written only on success.
  bool ParamAtPoint(const AcGePoint3d& pt, double& param) const;
  /// The point `getClosestPointTo(pt, ...)` gives, when its 3D distance to pt is at most the reach;
  /// nothing otherwise.
  std::optional<AcGePoint3d> ClosestWithin(const AcGePoint3d& pt) const;

  /// Reads the polyline again.
  void Rebuild();

 private:
  void BuildOnTest();
  void BuildClosest();
  /// Conservative 3D bounds of segment `index` as `getClosestPointTo` measures it.
  bool SegmentBounds(int index, AcGePoint3d& low, AcGePoint3d& high) const;

  const ZrDbPLine& m_polyline;
  double m_reach;

  /// The polyline the on-test reads: itself, or its plane copy together with the move into it.
  const ZrDbPLine* m_frame = nullptr;
  std::optional<PlaneCopy> m_toFrame;
  std::vector<CGeBorder> m_frameSegments;
  BoxGrid m_onGrid;

  /// The XY boxes of the closest-point grid hold the segments' 3D bounds grown by the reach; the
  /// z range of each is tested apart.
  BoxGrid m_nearGrid;
  std::vector<std::pair<double, double>> m_nearZ;
  int m_segmentCount = 0;
  /// A two-vertex copy of the polyline that stands for one segment at a time, so that each is
  /// measured by the polyline's own closest-point rule.
  mutable ZrDbPLine m_oneSegment;
  mutable std::vector<int> m_candidates;
};

}  // namespace quoin::planar
