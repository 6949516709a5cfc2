// Recognition of the standard cross-section that a closed outline draws.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/section/CGeoTypeParam.h>

class AcGeLineSeg2d;
class ZrDbPLine;

/// Decides which shape of the catalogue (`CGeoTypeParam::GeometricalType`) a closed outline is and
/// fills a record with its dimensions and placement, so that `CGeoTypeCreate::CreateFromGeoParam`
/// rebuilds the outline. The rebuilt outline differs from the drawn one only by the rounding of
/// side lengths to whole drawing units (most recognisers round them) and by what the tolerances
/// let pass: sides count as parallel or perpendicular within a sine or cosine of 0.005, and
/// lengths as equal within `s_LenTol`. Over a side of building size the angle tolerance alone lets
/// a corner stray by tens of units, so every recogniser also holds the lengths its shape ties
/// together to `s_LenTol` (the opposite sides of a rectangle, the two sides of each arm of a cross,
/// the sides of a Z along its web, the mirror images in the axis of a trapezoid and of the
/// symmetric hexagons): an outline with a corner moved by more than a few units is refused, not
/// rebuilt away from it. A rectangle takes its turn from its longer side, which a coarse grid
/// disturbs least. A pentagon is recognised but cannot be built.
///
/// An outline is a ring of vertices; the closing segment runs from the last vertex back to the
/// first. Outlines with arcs are recognised only as two-vertex circles and circular segments; a
/// straight outline is sorted by its vertex count and by whether each edge is perpendicular to the
/// one before it. Repeated and collinear vertices are not cleaned first.
///
/// Every entry point returns true with the record filled, or false with the record unchanged (and
/// `kGeoNone` from `GetGeoType`). A recognised circle leaves `m_dAngle` and `m_bMirror` as they
/// were, and a pentagon every field but `m_type`. Stateless: concurrent calls are safe as long as
/// each has its own record.
class QUOIN_API CGeoTypeManage {
 public:
  CGeoTypeManage& operator=(const CGeoTypeManage&) = default;

  /// A straight outline.
  static bool GetGeoParam(CGeoTypeParam& param, const AcArray<AcGePoint2d>& points);
  /// A straight outline; z is ignored.
  static bool GetGeoParam(CGeoTypeParam& param, const AcArray<AcGePoint3d>& points);
  /// An outline with bulges, one per vertex; false when the counts differ or there are fewer than
  /// 2 vertices. All bulges within `s_maxZero` of 0 make it a straight outline.
  static bool GetGeoParam(CGeoTypeParam& param, const AcArray<AcGePoint2d>& points,
                          const AcArray<double>& bulges);
  /// As above; z is ignored.
  static bool GetGeoParam(CGeoTypeParam& param, const AcArray<AcGePoint3d>& points,
                          const AcArray<double>& bulges);
  /// The vertices and bulges of the polyline's XY shadow, its arcs seen from +Z whatever its
  /// normal; the closed flag is not looked at.
  static bool GetGeoParam(CGeoTypeParam& param, const ZrDbPLine& polyline);

  /// The recognised type of the same five outlines, or `kGeoNone`.
  static CGeoTypeParam::GeometricalType GetGeoType(const AcArray<AcGePoint2d>& points);
  static CGeoTypeParam::GeometricalType GetGeoType(const AcArray<AcGePoint3d>& points);
  static CGeoTypeParam::GeometricalType GetGeoType(const AcArray<AcGePoint2d>& points,
                                                   const AcArray<double>& bulges);
  static CGeoTypeParam::GeometricalType GetGeoType(const AcArray<AcGePoint3d>& points,
                                                   const AcArray<double>& bulges);
  static CGeoTypeParam::GeometricalType GetGeoType(const ZrDbPLine& polyline);

 private:
  CGeoTypeManage() = default;
  ~CGeoTypeManage() = default;

  /// Drawing units: sums of sides, equal sides, equal vectors.
  static constexpr double s_LenTol = 1.0;
  /// A bulge within this of 0 is straight, within this of 1 in size a half circle; turning angles
  /// and bulges within this of each other are equal.
  static constexpr double s_maxZero = 1e-7;

  // The recognisers. Each reads the ring of edges of an outline whose first vertex lies at the
  // origin (edge i from vertex i to vertex i + 1, the last one closing the ring) and, only when it
  // succeeds, writes the record in that frame; the entry points move the placement back.

  static bool GetCircArcParam(CGeoTypeParam& param, const AcGePoint2d points[2], const double bulges[2]);
  static bool IsPolygon(const AcArray<AcGePoint2d>& points);
  static bool CreateEvenPolygonParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges, int count);
  static bool CreateRectangeParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges);
  static bool CreateLParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges);
  static bool CreateTParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges);
  static bool CreateCrossParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges);
  static bool CreateZParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges);
  static bool CreateIsoscelesTrapezoidParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges);
  static bool CreateOrthogonalTrapezoidParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges);
  static bool CreateFParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges);
  static bool CreateI1Param(CGeoTypeParam& param, const AcGeLineSeg2d* edges);
  static bool CreateI2Param(CGeoTypeParam& param, const AcGeLineSeg2d* edges);
  static bool CreateSZCTParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges);

  /// The straight outline, its first vertex at the origin.
  static bool RecogniseStraight(CGeoTypeParam& param, const AcArray<AcGePoint2d>& points);
};
