// The outlines of the standard sections, drawn from their parameter records.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/section/CGeoTypeParam.h>

class ZrDbPLine;

/// Builds the closed outline of a record's shape from its dimensions. Each shape is drawn in its
/// local frame (see `CGeoTypeParam::GeometricalType`), counter-clockwise for positive dimensions,
/// and brought to the canonical form of `CStandardSection` (counter-clockwise, starting at its
/// lowest left vertex) before it is placed or handed out.
///
/// Dimensions are taken as given, zero and negative ones included, with two exceptions: an
/// isosceles trapezoid whose legs cannot reach from one parallel side to the other, and a circular
/// segment whose chord is 0 (or whose dimensions give no finite bulge), are refused. A record of
/// the wrong number of dimensions for its shape, of `kGeoNone`, `kGeoPentagon` or of a value outside
/// the catalogue builds nothing and gives false.
class QUOIN_API CGeoTypeCreate {
 public:
  /// Empties `polyline` if it has vertices, makes its normal (0, 0, 1), builds the outline in the
  /// local frame and moves it by the record's `m_matrix` (a mirroring matrix turns the normal).
  /// False, with `polyline` left empty, when the record cannot be built.
  static bool CreateFromGeoParam(ZrDbPLine& polyline, const CGeoTypeParam& param);
  /// Builds the outline in the local frame into `polyline`, closes it and standardises it. The
  /// builders insert their vertices at positions 0, 1, ...: a polyline that has vertices keeps
  /// them after the new ones. False, with `polyline` as it was, when the record cannot be built.
  static bool CreateOriginalGeo(ZrDbPLine& polyline, const CGeoTypeParam& param);
  /// As above into a polyline of its own, then replaces the contents of both arrays by its
  /// vertices (z = 0) and bulges. False, with both arrays as they were, when nothing was built.
  static bool CreateOriginalGeo(AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                                const CGeoTypeParam& param);

 private:
  CGeoTypeCreate() = default;
  virtual ~CGeoTypeCreate() = default;
};
