// The canonical form of a closed section outline.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint2d.h>

class ZrDbPLine;

/// Brings a closed outline of vertices and bulges (bulge i shapes the segment from vertex i to
/// vertex i + 1, the last one the closing segment) to one form, so that two drawings of the same
/// outline can be compared vertex by vertex:
/// - it runs counter-clockwise, arcs counted: a clockwise outline is reversed to P0, Pn-1, ..., P1,
///   each segment keeping its bulge with the opposite sign;
/// - it starts at its lowest left vertex, found by one scan that keeps a pick and moves it to
///   vertex i when i lies in the pick's column (x within 1.0) and lower, or outside the column and
///   further left. The scan follows the pick, so it is not a global minimum: (0, 10), (0.8, 0),
///   (1.6, -10) start at the third vertex.
///
/// Every `Standardization` form returns true when done, and false, with every output untouched,
/// for fewer than 2 vertices, a bulge count other than the vertex count, or an open input
/// polyline. Inputs and outputs may be the same objects.
class QUOIN_API CStandardSection {
 public:
  CStandardSection() = default;
  CStandardSection(const CStandardSection&) = default;
  CStandardSection& operator=(const CStandardSection&) = default;
  virtual ~CStandardSection() = default;

  /// In place.
  static bool Standardization(ZrDbPLine& polyline);
  /// Reads the vertices of `in`'s XY shadow, its arcs seen from +Z whatever its normal; on success
  /// `out` is emptied and receives the canonical outline at z = 0, closed, facing +Z.
  static bool Standardization(const ZrDbPLine& in, ZrDbPLine& out);
  /// Straight outlines: every bulge is 0.
  static bool Standardization(AcArray<AcGePoint2d>& points);
  static bool Standardization(const AcArray<AcGePoint2d>& points, AcArray<AcGePoint2d>& out);
  static bool Standardization(AcArray<AcGePoint2d>& points, AcArray<double>& bulges);
  static bool Standardization(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges,
                              AcArray<AcGePoint2d>& outPoints, AcArray<double>& outBulges);

  /// Cleans the polyline in place, then standardises it; a null polyline or one of fewer than 2
  /// vertices is left alone. Points compare equal within `equalPoint`; a segment is straight when
  /// its bulge is below 1e-6 in size. In order:
  /// - a vertex equal to the one kept before it replaces that one;
  /// - a last vertex equal to the first goes, as long as two vertices remain;
  /// - a vertex between two straight segments goes when it lies within `equalPoint` of the vertex
  ///   kept before it on both axes, or when the vertex after it lies on the line through the two
  ///   (within `equalPoint`, `equalVector`); at least two vertices remain;
  /// - the outline is reversed if it runs clockwise and rotated to its start vertex, every vertex
  ///   then rewritten at z = 0. Vertices that are not rewritten keep their z.
  /// The closed flag is neither read nor changed: the polyline is treated as closed.
  static void UnitePolyline(ZrDbPLine* polyline, double equalPoint, double equalVector);
};
