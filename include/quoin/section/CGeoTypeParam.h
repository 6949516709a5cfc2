// The parameter record of a standard cross-section: which shape, its dimensions, where it lies.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

/// One standard section. The builders read `m_type`, `m_params` and `m_matrix` only; the
/// recognisers fill every field. A recogniser sets `m_matrix` to the translation by
/// (`m_ptBase`.x, `m_ptBase`.y, 0), times the mirror when `m_bMirror` is 1 (the half turn about the
/// Y axis, which maps (x, y, z) to (-x, y, -z)), times the turn by `m_dAngle` about Z. Nothing
/// derives the matrix from the other fields: a caller that fills a record by hand sets it too.
class QUOIN_API CGeoTypeParam {
 public:
  /// The catalogue. Dimensions are listed in the order `m_params` holds them, in drawing units;
  /// the local origin is the point its builder puts at (0, 0) and `m_ptBase` locates.
  enum GeometricalType : int {
    kGeoNone = 0,  ///< not recognised
    /// Rectangle: width (along local X), height. Origin: the centre.
    kGeoRectangle = 1,
    /// Circle: diameter. Origin: the centre.
    kGeoCircle = 2,
    /// T with the flange on top and the stem hanging down: flange overhang left of the stem, stem
    /// width, flange overhang right of the stem, flange thickness, stem length below the flange.
    /// Origin: the centre of the square where stem and flange meet.
    kGeoT = 3,
    /// L with the vertical leg on the left and the horizontal leg at the bottom: width of the
    /// vertical leg, length of the horizontal leg beyond it, height of the vertical leg above the
    /// horizontal leg, thickness of the horizontal leg. Origin: the centre of the square where the
    /// legs meet.
    kGeoL = 4,
    /// Circular segment, the chord along local X and the arc over positive Y: chord, rise (a half
    /// circle when the rise is half the chord; an arc over a half circle when it is more). Origin:
    /// the middle of the chord.
    kGeoSemiCircle = 5,
    /// Cross of a vertical and a horizontal bar: left arm, vertical bar width, right arm, top arm,
    /// horizontal bar height, bottom arm. Origin: the centre of the square where the bars cross.
    kGeoCross = 7,
    /// Z with the bottom flange to the right and the top flange to the left of a vertical web: top
    /// flange overhang, web width, bottom flange overhang, top flange thickness, clear web height
    /// between the flanges, bottom flange thickness. Origin: the centre of the square where web and
    /// bottom flange meet.
    kGeoZ = 8,
    /// Isosceles trapezoid with horizontal parallel sides: top width, bottom width, leg length.
    /// Origin: the middle of the axis between the parallel sides.
    kGeoIsoscelesTrapezoid = 9,
    /// Regular pentagon: no dimensions; recognised, never built.
    kGeoPentagon = 11,
    /// Regular hexagon with one side horizontal at the bottom: side length. Origin: the centre.
    kGeoHexagon = 12,
    /// Regular octagon with one side horizontal at the bottom: side length. Origin: the centre.
    kGeoOctagon = 13,
    /// Three rectangles stacked on one vertical axis: middle width, bottom width, top width, top
    /// height, middle height, bottom height. Origin: the centre of the bottom rectangle.
    kGeoI1 = 14,
    /// Three stacked rectangles joined by sloped haunches: as `kGeoI1`, then the upper and the lower
    /// haunch height. Origin: the centre of the bottom rectangle.
    kGeoI2 = 15,
    /// F with the bottom flange to the left and one arm to the right of a vertical stem: flange
    /// length left of the stem, stem width, arm length right of the stem, stem height above the
    /// arm, arm thickness, gap between flange and arm, flange thickness. Origin: the centre of the
    /// square where stem and flange meet.
    kGeoF = 16,
    /// Symmetric trapezoid standing on a rectangle: top width, bottom (rectangle) width, trapezoid
    /// height, rectangle height. Origin: the middle of the trapezoid part on the axis.
    kGeoSzctzjb = 17,
    /// Symmetric hexagon flared at the sides: bottom width, flare beyond the bottom width on each
    /// side, top width, upper height (flare line to top), lower height (bottom to flare line).
    /// Origin: the middle of the height on the axis.
    kGeoZdcszct = 18,
  };

  /// `kGeoNone`, no dimensions, not mirrored, base at the origin, angle 0, identity matrix.
  CGeoTypeParam() = default;
  CGeoTypeParam(const CGeoTypeParam&) = default;
  /// Copies every field; assigning a record to itself changes nothing.
  CGeoTypeParam& operator=(const CGeoTypeParam&) = default;
  virtual ~CGeoTypeParam() = default;

  GeometricalType m_type = kGeoNone;
  AcArray<double> m_params;
  /// 1 when the outline is the mirror image of the built shape.
  int m_bMirror = 0;
  /// Where the local origin lies in the drawing; the recognisers write x and y only.
  AcGePoint3d m_ptBase;
  /// The turn of the local frame about Z, radians.
  double m_dAngle = 0.0;
  /// Local to drawing.
  AcGeMatrix3d m_matrix;
};
