// Where points lie on one polyline, answered from grids of its segments' boxes: the polyline's own
// `getParamAtPoint` and `getClosestPointTo`, for many points, without a scan over every segment.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include "planar/ZrDbPLineSegments.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quoin::planar {

/// An XY box, bounds included.
struct BoxXY {
  double minX = 0.0;
  double minY = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;
};

/// Which boxes of a fixed list hold a point. Boxes are filed in a uniform grid whose cells are
/// counted from the lowest corner; the few boxes that would cover many cells, and any with a bound
/// that is not finite, are kept aside and tested for every point. The answer is the same as a test
/// of every box.
class BoxGrid {
 public:
  BoxGrid() = default;
  explicit BoxGrid(std::vector<BoxXY> boxes);

  /// Empties `found`, then appends the index of every box that holds (x, y), lowest first. A box
  /// with a bound that is not finite is appended without a test.
  void Find(double x, double y, std::vector<int>& found) const;

 private:
  struct Entry {
    std::int64_t cellX;
    std::int64_t cellY;
    int box;
  };

  std::int64_t CellOf(double coordinate, double origin) const;
  /// Whether the box covers too many cells to be filed in each.
  bool IsWide(const BoxXY& box) const;
  double CountWide() const;

  std::vector<BoxXY> m_boxes;
  std::vector<Entry> m_entries;  ///< By cell, then by box.
  std::vector<int> m_aside;      ///< Ascending.
  double m_originX = 0.0;
  double m_originY = 0.0;
  double m_cell = 1.0;
};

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
