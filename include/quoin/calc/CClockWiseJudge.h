// The orientation of a ring in the XY plane, from its signed area.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

class ZrDbPLine;

/// A ring is a list of points closed implicitly: the last point joins the first, which is not
/// repeated. Spatial points are read by their x and y. Areas are measured relative to the first
/// point, so rings far from the origin keep their digits.
///
/// With bulges, bulge k shapes the segment from point k to point k + 1 (the last one the closing
/// segment) as tan(sweep / 4), positive counter-clockwise; the ring's area then includes each
/// arc's segment area, and an arc whose ends coincide adds nothing.
class QUOIN_API CClockWiseJudge {
 public:
  CClockWiseJudge() = default;
  CClockWiseJudge(const CClockWiseJudge&) = default;
  CClockWiseJudge& operator=(const CClockWiseJudge&) = default;
  virtual ~CClockWiseJudge() = default;

  /// The signed area of the straight ring, positive counter-clockwise; 0 for fewer than 3 points.
  static double AreaOfPolygon(const AcArray<AcGePoint2d>& points);
  static double AreaOfPolygon(const AcArray<AcGePoint3d>& points);

  /// True when the signed area of the straight ring is positive; fewer than 3 points give false.
  static bool IsConterClock(const AcArray<AcGePoint2d>& points);
  static bool IsConterClock(const AcArray<AcGePoint3d>& points);
  /// True when the signed area of the ring with its arcs is positive. Fewer than 2 points, or a
  /// bulge count that differs from the point count, give true.
  static bool IsConterClock(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges);
  /// The form with bulges on the vertices and bulges of the polyline's XY shadow, its arcs seen from
  /// +Z whatever its normal; the closing segment counts whether the polyline is closed or not. A
  /// null polyline or one without vertices gives true.
  static bool IsConterClock(const ZrDbPLine* polyline);

  /// The negation of `IsConterClock` of the same arguments.
  static bool IsClockWise(const AcArray<AcGePoint2d>& points);
  static bool IsClockWise(const AcArray<AcGePoint3d>& points);
  static bool IsClockWise(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges);
  static bool IsClockWise(const ZrDbPLine* polyline);
};
