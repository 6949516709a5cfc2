// The area centroid of a straight ring or a closed polyline.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

class ZrDbPLine;

/// The centroid of the area a ring encloses, in XY, whatever its orientation. Bulges are not
/// taken into account: a polyline counts as the ring of its vertices. Each operation returns true
/// and writes the centroid, or returns false and leaves it untouched: for fewer than 3 points, or
/// a ring whose signed area is zero within rounding (collinear or self-cancelling points).
class QUOIN_API CBarycenter {
 public:
  static bool GetBarycenter(const AcArray<AcGePoint2d>& points, AcGePoint2d& centroid);
  /// The centroid with z = 0.
  static bool GetBarycenter(const AcArray<AcGePoint3d>& points, AcGePoint3d& centroid);
  /// False for an open polyline or one of fewer than 2 vertices; a closed polyline of 2 vertices
  /// gives their midpoint.
  static bool GetBarycenter(const ZrDbPLine& polyline, AcGePoint2d& centroid);
  /// As the 2D form, writing x and y only: z keeps what the caller set.
  static bool GetBarycenter(const ZrDbPLine& polyline, AcGePoint3d& centroid);

 private:
  CBarycenter() = default;
  ~CBarycenter() = default;
};
