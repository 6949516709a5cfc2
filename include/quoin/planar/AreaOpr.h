// Operations on borders, border chains and areas.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/Export.h>

/// Stateless free functions. Borders built from a polyline lie in XY (z = 0), keep its order and
/// direction, and are plain values unless a function says it creates them on the heap.
namespace AreaOpr {

// ---------------------------------------------------------------------------------------------
// Borders from polylines and polylines from border chains

/// The polyline's first segment as a border in XY: vertex 0 to vertex 1 with vertex 0's bulge.
/// The vertex count is not checked: a missing vertex reads as the origin and a missing bulge as 0.
QUOIN_API CGeBorder GetBorderFrom(const ZrDbPLine& polyline);
/// Empties `borders`, then appends one border in XY per segment (n for a closed polyline of n
/// vertices, n - 1 for an open one), skipping segments whose ends coincide in XY within the global
/// tolerance. So a closed polyline whose last vertex repeats the first gives no closing border.
QUOIN_API void GetBorderFrom(const ZrDbPLine& polyline, BorderList& borders);
/// The same as `GetBorderFrom`.
QUOIN_API void GetBorderFromPl(const ZrDbPLine& polyline, BorderList& borders);
/// The same borders as new heap objects, registered with the allocation registry, which the caller
/// owns. `borders` is emptied by length only: the pointers it held are neither deleted nor
/// unregistered.
QUOIN_API void GetBorderPtrFrom(const ZrDbPLine& polyline, ZrArray<CGeBorder*>& borders);

/// Inserts, ahead of the vertices `polyline` already holds, one vertex per border at its begin
/// point in XY with its bulge. When the first begin and the last end (3D) lie less than 1.0 apart
/// the polyline becomes closed; otherwise the last end follows as one more vertex with bulge 0 and
/// the polyline becomes open. The ends of inner borders are not read: the chain is taken as
/// connected. An empty list adds nothing and closes the polyline.
QUOIN_API void GetPolyFromBorder(const BorderList& borders, ZrDbPLine& polyline);
/// The same as `GetPolyFromBorder`.
QUOIN_API void GetPlFromBorder(const BorderList& borders, ZrDbPLine& polyline);

/// Has no effect.
QUOIN_API void TracePath(BorderList& borders);

}  // namespace AreaOpr

// ---- Border polygons ------------------------------------------------------------------------

namespace AreaOpr {

/// Empties `out`, then a polygon that follows the borders within `tol`: the begin point of every
/// straight border, and of every arc its begin point and the inner points of
/// `CGeBorder::GetNearSamplePoints` with `tol`; never a border's end point, which is the next one's
/// begin.
QUOIN_API void GetNearShape(const BorderList& borders, double tol, AcArray<AcGePoint3d>& out);

}  // namespace AreaOpr
