// Operations on polylines.
#pragma once

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/Export.h>

namespace ZrPoly {

/// A new empty polyline on the heap, registered with the allocation registry; the caller owns it
/// and releases it with `DeletePolyline`.
QUOIN_API ZrDbPLine* CreatePolyline();
/// Deletes a polyline of the caller's (through its virtual destructor), unregisters it and sets the
/// pointer to null. A null pointer is left as it is.
QUOIN_API void DeletePolyline(ZrDbPLine*& polyline);
/// The bulge of vertex `index`; 0.0 for an index out of range and for a null polyline.
QUOIN_API double GetBulgeAt(const ZrDbPLine* polyline, int index);

}  // namespace ZrPoly

// ---- Containment and comparison of closed outlines -------------------------------------------
//
// The point tests read a closed polyline as the area `CGeArea::ResignFrom` builds from it; an
// open polyline gives an empty area, in which no point lies.

class CGeArea;

namespace ZrPoly {

/// `out` becomes the closed polyline through the begin points (with their z) of the area's
/// borders, with their bulges; no closing vertex is added for a chain that does not close.
QUOIN_API void AssignPoly(ZrDbPLine& out, const CGeArea& area);
/// 1 when pt lies strictly inside the closed polyline (tolerance 1.0); 0 outside or on it.
QUOIN_API int IsPtIn(const AcGePoint3d& pt, const ZrDbPLine& polyline);
/// 1 when pt lies outside the closed polyline; 0 inside or on it within `tol`.
QUOIN_API int IsPtOut(AcGePoint3d pt, const ZrDbPLine& polyline, double tol);
/// 1 when both have vertices and no vertex of `a` lies outside `b` (`IsPtOut` with `tol`); only
/// the vertices are tested.
QUOIN_API int IsPolylineIn(const ZrDbPLine& a, const ZrDbPLine& b, double tol);
/// 1 when the outlines touch, cross or one holds the other: b's first vertex not outside `a`, or
/// a's first vertex not outside `b` (`IsPtOut` with `tol`), or a crossing of the two within 1.0.
/// 0 when either has no vertex.
QUOIN_API int IsIntersectOrCover(const ZrDbPLine& a, const ZrDbPLine& b, double tol);
/// Appends the crossings (z = 0) of every segment of `a` with every segment of `b` in XY
/// (`CGeBorder::IntersectWith` with `tol`; segments between coincident vertices left out), then
/// merges points within `tol` over the whole of `out`. 1 when `out` is not empty.
QUOIN_API int IntersectWith(const ZrDbPLine& a, const ZrDbPLine& b, AcArray<AcGePoint3d>& out, double tol);
/// 1 when the two describe the same outline within `tol`: equal vertex counts above 1 and the
/// same closed state; closed ones as areas (any start, either direction), open ones vertex by
/// vertex the same way or reversed, with the bulges of their segments.
QUOIN_API int IsSame(const ZrDbPLine& a, const ZrDbPLine& b, double tol);
/// 1 when both exist and match vertex by vertex in order within `tol`, with equal bulges and the
/// same closed state (any non-zero flag is closed).
QUOIN_API int IsFullSame(const ZrDbPLine* a, const ZrDbPLine* b, double tol);
/// `dir` = (0, 0, 1) when the closed polyline's signed area in XY is positive, else (0, 0, -1)
/// (always for an open one); 1. Fewer than 2 vertices: 0, `dir` untouched.
QUOIN_API int GetPolyDirc(const ZrDbPLine& polyline, AcGeVector3d& dir);

}  // namespace ZrPoly
