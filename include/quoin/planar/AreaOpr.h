// Operations on borders, border chains and areas.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/Export.h>

/// Stateless free functions. Borders built from a polyline lie in XY (z = 0), keep its order and
/// direction, and are plain values unless a function says it creates them on the heap.
namespace AreaOpr {

// ---------------------------------------------------------------------------------------------
// Borders from polylines and polylines from border chains

/// The polyline's first segment as a border of its XY shadow: vertex 0 to vertex 1 with vertex 0's
/// bulge as seen from +Z.
/// The vertex count is not checked: a missing vertex reads as the origin and a missing bulge as 0.
QUOIN_API CGeBorder GetBorderFrom(const ZrDbPLine& polyline);
/// Empties `borders`, then appends one border of the XY shadow (arcs as seen from +Z) per segment (n for a
/// closed polyline of n vertices, n - 1 for an open one), skipping segments whose ends coincide in XY within
/// the global tolerance. So a closed polyline whose last vertex repeats the first gives no closing border.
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

// ---- Standard shapes, shape recognition and area measures ------------------------------------

namespace AreaOpr {

/// The area list that the measures and the sort take.
using AreaList = CArray<CGeArea, CGeArea&>;

/// The circle about `centre` (its x and y; the circle lies in z = 0) as two half circles with
/// bulge 1: (cx + r, cy) to (cx - r, cy), then back. `radius` is used as given, 0 or negative too.
QUOIN_API CGeArea GetCircle(AcGePoint3d centre, double radius);
/// The rectangle about `centre` whose sides of `length` run along `dir` and whose sides of
/// `width` run along `dir` turned a quarter counter-clockwise in XY; a zero `dir` is the X axis.
/// With u the unit `dir` and w = (-u.y, u.x, 0), the borders run P1 -> P2 -> P4 -> P3 -> P1 for
/// P1 = C + (width/2) w - (length/2) u, P2 = C - (width/2) w - (length/2) u, P3 = P1 + length u,
/// P4 = P2 + length u: counter-clockwise for a `dir` in XY.
QUOIN_API CGeArea GetRect(AcGePoint3d centre, double length, double width, AcGeVector3d dir);
/// The square of side `size`: `GetRect(centre, size, size, dir)`.
QUOIN_API CGeArea GetRect(AcGePoint3d centre, double size, AcGeVector3d dir);
/// The axis-parallel rectangle with opposite corners p1 and p2: p1 -> (p2.x, p1.y) -> p2 ->
/// (p1.x, p2.y) -> p1. The two built corners lie at p1's height; p2 keeps its own z.
QUOIN_API CGeArea GetRect(AcGePoint3d p1, AcGePoint3d p2);

/// 1 when the area is two arcs whose centres differ by less than 10.0 on every axis: `centre`
/// and `radius` are those of border 0. The radii and sweeps are not compared. 0 otherwise, with
/// the outputs untouched.
QUOIN_API int IsCircle(const CGeArea& area, AcGePoint3d& centre, double& radius);
/// 1 when the area is four straight borders, the opposite ones parallel (within 0.001) and the
/// first two perpendicular (within 0.001); the lengths of opposite sides are not compared. `first`
/// is the length of the side of borders 0 and 1 whose chord lies closer to `dir` (either way
/// along it), `second` that of the other; on a tie border 1 comes first. 0 otherwise, with the
/// outputs untouched.
QUOIN_API int IsRect(const CGeArea& area, double& first, double& second, AcGeVector3d dir);

/// `area` = the enclosed area of the outline polyline (`CGeArea::GetPoly`); 1, or 0 with `area`
/// untouched when it cannot be measured.
QUOIN_API int GetFaceArea(const CGeArea& face, double& area);
/// The index of the largest area (`CGeArea::GetArea`), the first of equal ones; areas of 0 are
/// never chosen, so -1 for an empty list or one of empty areas.
QUOIN_API int GetMaxArea(const AreaList& areas);
/// Sorts the list in place by `CGeArea::GetArea`, ascending when `ascending` is not 0, else
/// descending; areas of equal size keep their order.
QUOIN_API void SortArea(AreaList& areas, int ascending);
/// The index of the border whose nearest point in XY (z = 0) lies nearest to `pt` in 3D, and that
/// point in `closest`. A later border wins only when it is nearer by more than `tol`, and a border
/// 999999.0 or more away is never chosen: -1 and `closest` untouched when none is.
QUOIN_API int GetClosestBorder(const BorderList& borders, AcGePoint3d pt, AcGePoint3d& closest, double tol);

}  // namespace AreaOpr

// ---- Border-chain operations -----------------------------------------------------------------

namespace AreaOpr {

/// Removes from the area's chain every null border (`CGeBorder::IsNull`), the next border then
/// starting where it began, and, when `merge` is not 0, every border that continues into the next
/// one along one line (both straight, `ZrGeFun::IsSameLine` of its begin, its end and the next
/// one's end with `tol`) or one circle (both arcs, `ZrGeFun::IsSameArc` with `tol`), the next one
/// then reaching back to its begin. The chain is walked once from border 0; the last border's
/// next is the first. With 2 borders or more left the area takes the chain (`CGeArea::Set`) and
/// the result is 1, changed or not; otherwise 0 and the area is left as it was. A circle of two
/// half circles merged this way runs out of borders, so it gives 0.
QUOIN_API int RemoveVertexNotNeed(CGeArea& area, double tol, int merge);

/// 1 when some border of the chain meets the others more often than a chain allows: the points of
/// `CGeBorder::IntersectWith` (tol 1.0) of every other border with it, summed, may reach 2 for an
/// inner border and for every border of a closed chain, 1 for the two end borders of an open one.
/// The chain is closed when its first begin and its last end agree within 1e-6. 0 with fewer than
/// 2 borders.
QUOIN_API int IsSelfIntersect(const BorderList& chain);
/// The same on the area's borders; the area counts as closed when its first begin and last end
/// differ by less than 1.0 on every axis, as every chain of an area does.
QUOIN_API int IsSelfIntersect(const CGeArea& area);

/// `out` becomes `target` (its id, flag and tags too) cut to the stretch between the feet of
/// `source`'s ends: on `target` itself when `onCarrier` is 0, on its infinite line or full circle
/// otherwise. A straight result runs from the foot of `source`'s begin when that foot lies nearer
/// `target`'s begin, else from the other foot. An arc result runs along `target`'s own circle and
/// turning sense from the foot that comes first along it (the second half of the gap counting as
/// before the begin) to the other. `out` may be `target` or `source`.
QUOIN_API void ProjectBorder(const CGeBorder& target, const CGeBorder& source, CGeBorder& out, int onCarrier);

/// Two arcs: 1 when their centres differ by less than `tol` on every axis and their radii by no
/// more than `tol`. Two straight borders: 1 when both ends of `b` lie within `tol` of `a`'s line.
/// An arc with a straight border: 0.
QUOIN_API int IsOnSameLine(const CGeBorder& a, const CGeBorder& b, double tol);

/// Moves the end of `moved` that `side` names (`kExtendSideBegin` or `kExtendSideEnd`) onto the
/// foot, on `moved`'s line or circle, of the end of `fixed` nearest to it (`fixed`'s begin when
/// both are as near); an arc keeps its centre. 1 when moved; 0, unchanged, for another side code
/// or when that end already lies on `fixed` within `tol`.
QUOIN_API int FlexToUnIntersect(const CGeBorder& fixed, CGeBorder& moved, CGeBorder::EXTENDSIDE side,
                                double tol);

/// 1 when `a` and `b` make one border, written to `out` (only its points and bulge change): they
/// share an end (within 1.0, begin-begin, begin-end, end-begin, end-end tried in this order), their
/// end ranges overlap in x and in y within 1.0, and both are straight on one line or both arcs on
/// one circle turning the same way (within 1.0). Two straight borders running back over each other
/// give their union, from the shared end to the far end of the longer one; otherwise the result
/// runs from a's far end to b's far end. 0 when they do not join or the result would be null; `out`
/// may then hold the new end points already.
QUOIN_API int CanJoin(CGeBorder a, CGeBorder b, CGeBorder& out);

/// Two arcs: 1 when the shorter one's tangent at its begin, end and middle is parallel (within
/// `angTol`, either way) to the longer one's tangent at the foot of that point on its circle.
/// Otherwise `CGeBorder::IsParallelTo(b, angTol, tol)` of `a`.
QUOIN_API int IsParallelTo(const CGeBorder& a, const CGeBorder& b, double angTol, double tol);

/// Empties `out`, then appends a copy of source's border at each index in turn; an index outside
/// the list is skipped, a repeated one repeated. `out` may be `source`.
QUOIN_API void GetBorder(const BorderList& source, const AcArray<int>& indexes, BorderList& out);
/// Removes the borders at the given indexes, each distinct index once; indexes outside the chain
/// are skipped.
QUOIN_API void RemoveBorder(BorderList& chain, const AcArray<int>& indexes);

/// Empties `out`, then appends the pieces of `border` cut where it crosses `polyline` (crossings
/// within 1.0), as `CGeBorder::Split` with `tol` makes them: the whole border when nothing cuts
/// it. `border` may be an element of `out`.
QUOIN_API void SliceBorderByPoly(const CGeBorder& border, const ZrDbPLine& polyline, BorderList& out,
                                 double tol);
/// The same; a null polyline does nothing, `out` included.
QUOIN_API void SliceBorderByPoly(const CGeBorder& border, const ZrDbPLine* polyline, BorderList& out,
                                 double tol);

/// A point inside the area: `ZrPoly::GetPtOnArea` of its outline (`CGeArea::GetPoly`) with the
/// minimum width 10.0. 1 when found; 0 with `out` untouched.
QUOIN_API int GetPtOnArea(const CGeArea& area, AcGePoint3d& out);
}  // namespace AreaOpr

// ---- Border polygons ------------------------------------------------------------------------

namespace AreaOpr {

/// Empties `out`, then a polygon that follows the borders within `tol`: the begin point of every
/// straight border, and of every arc its begin point and the inner points of
/// `CGeBorder::GetNearSamplePoints` with `tol`; never a border's end point, which is the next one's
/// begin.
QUOIN_API void GetNearShape(const BorderList& borders, double tol, AcArray<AcGePoint3d>& out);

}  // namespace AreaOpr
