// Operations on polylines.
#pragma once

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeTol.h>

namespace ZrPoly {

/// A new empty polyline on the heap, registered with the allocation registry; the caller owns it
/// and releases it with `DeletePolyline`.
QUOIN_API ZrDbPLine* CreatePolyline();
/// Deletes a polyline of the caller's (through its virtual destructor), unregisters it and sets the
/// pointer to null. A null pointer is left as it is.
QUOIN_API void DeletePolyline(ZrDbPLine*& polyline);
/// The bulge of vertex `index`; 0.0 for an index out of range and for a null polyline.
QUOIN_API double GetBulgeAt(const ZrDbPLine* polyline, int index);

// ---------------------------------------------------------------------------------------------
// Point and bulge arrays to and from polylines, and copies
//
// A bulge array runs parallel to its point array: entry i is the bulge of vertex i. Writing "in
// XY" stores every vertex at z = 0; reading "in XY" reports z = 0. To reset a polyline is to
// remove every vertex and clear its closed flag; its normal stays.

/// Resets `out`, then builds it from the points in XY with their bulges and sets its closed flag
/// to `closed`; 1. Fewer than 2 points, or a bulge count other than the point count: 0 with `out`
/// left empty and open.
QUOIN_API int CreatePoly(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges, int closed,
                         ZrDbPLine& out);
QUOIN_API int CreatePoly(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges, int closed,
                         ZrDbPLine& out);
/// Resets `out`, then: as many bulges as points builds a closed polyline; one point more than
/// bulges an open one whose last vertex has bulge 0; any other counts leave `out` empty and open.
/// Equal counts of 0 give an empty closed polyline.
QUOIN_API void AssignPoly(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges, ZrDbPLine& out);

/// Empties both arrays, then appends each vertex's point (z set to 0) and bulge; `closed` receives
/// the closed flag as stored. 1; 0 with nothing touched for a null polyline.
QUOIN_API int GetPlPtAndBugle(const ZrDbPLine* polyline, AcArray<AcGePoint3d>& points,
                              AcArray<double>& bulges, int& closed);
QUOIN_API int GetPlPtAndBugle(const ZrDbPLine* polyline, AcArray<AcGePoint3d>& points,
                              AcArray<double>& bulges);
/// The same with 2D points; the arrays are always emptied first.
QUOIN_API void GetPlPtAndBugle(const ZrDbPLine& polyline, AcArray<AcGePoint2d>& points,
                               AcArray<double>& bulges, int& closed);
/// 0 for a null polyline (arrays untouched); else as above and 1.
QUOIN_API int GetPlPtAndBugle(const ZrDbPLine* polyline, AcArray<AcGePoint2d>& points,
                              AcArray<double>& bulges);
/// Replaces the vertices by the points in XY with their bulges; 1. A polyline that had vertices is
/// reset first, which clears its closed flag; one without vertices keeps its flag. A null
/// polyline, no points or unequal counts: 0, the polyline untouched. The 3D form drops z.
QUOIN_API int ResetPlPtAndBugle(ZrDbPLine* polyline, const AcArray<AcGePoint2d>& points,
                                const AcArray<double>& bulges);
QUOIN_API int ResetPlPtAndBugle(ZrDbPLine* polyline, const AcArray<AcGePoint3d>& points,
                                const AcArray<double>& bulges);

/// `destination` becomes a copy of `source`: vertices in 3D with their bulges, closed flag and
/// normal. `ChangePoly`, `ChangePoly3d` and `GetPLine` are the same copy. The source is read in
/// full before the destination changes, so it may be the destination itself or its plane copy.
QUOIN_API void AssignPoly(const ZrDbPLine& source, ZrDbPLine& destination);
QUOIN_API void ChangePoly(const ZrDbPLine& source, ZrDbPLine& destination);
QUOIN_API void ChangePoly3d(const ZrDbPLine& source, ZrDbPLine& destination);
QUOIN_API void GetPLine(const ZrDbPLine& source, ZrDbPLine& destination);
/// `destination` gets the vertices of `source` in XY with their bulges and its closed flag; its own
/// normal stays. The source is read in full first, so it may be the destination itself.
QUOIN_API void CopyPolyNoWidth(const ZrDbPLine& source, ZrDbPLine& destination);

// ---------------------------------------------------------------------------------------------
// Vertex clean-up and orientation

/// Pass flags of `RemoveVertexNotNeed`.
enum RemovePass : int {
  /// Removes the earlier of two successive vertices that coincide within the tolerance, and a last
  /// vertex that repeats vertex 0 (the polyline then becomes closed).
  kRemoveRepeated = 1,
  /// Removes vertices inside a straight run and between two arcs of one circle, the two segments
  /// becoming one; the closing and start vertices of a closed polyline are tested once each.
  kRemoveMerged = 2,
  kRemoveBoth = 3,
};

/// Drawing units. Repeated vertices and straight runs of the overloads without a tolerance.
constexpr double kRemoveVertexTolerance = 0.1;

/// Removes the vertices that add nothing to the shape, in place; always 1. A polyline of fewer
/// than 3 vertices is left as it is. `tol.equalPoint()` decides repeated vertices (3D distance)
/// and how far a vertex may lie off a straight run; two arcs are one circle when their centres
/// lie within 0.001, and they merge only when their outer vertices differ and together they turn
/// less than a full circle. A segment whose ends lie within 1e-6 counts as straight whatever its
/// bulge, so its neighbour alone shapes the joined segment. A vertex goes only when it and every
/// vertex already removed from either side of it lie within `tol.equalPoint()` of the joined
/// segment (of its circle, for an arc): every drawn vertex stays that close to the result, so a
/// finely faceted arc keeps enough of its facets, and a straight spike, running out along a line
/// and back, keeps its tip. Every vertex the merge pass removes appends its index at the
/// moment of removal to `removed`, which is not emptied; the repeated-vertex pass lists nothing
/// and may remove every vertex of a ring whose vertices all coincide. The normal is never
/// touched, the closed flag only ever set.
QUOIN_API int RemoveVertexNotNeed(ZrDbPLine& polyline, AcArray<int>& removed, AcGeTol tol, int passes);
/// The same with an equal-point tolerance of `kRemoveVertexTolerance`.
QUOIN_API int RemoveVertexNotNeed(ZrDbPLine& polyline, AcArray<int>& removed, int passes);
/// The same without the list of removed indexes.
QUOIN_API int RemoveVertexNotNeed(ZrDbPLine& polyline, AcGeTol tol, int passes);
QUOIN_API int RemoveVertexNotNeed(ZrDbPLine& polyline, int passes);

/// Removes the vertices that add nothing while keeping `widths` (one entry per vertex) in step:
/// each removed vertex takes its entry along, where the list has one. Points coincide within
/// 1e-6; straight runs and arcs of one circle are judged within 0.001, and every drawn vertex
/// stays within 0.001 of the result, as in `RemoveVertexNotNeed`. First a last vertex that
/// repeats vertex 0 goes (the polyline becomes closed); then an open polyline is scanned from its
/// end, a closed one cyclically, every vertex included. Of a vertex and its coincident predecessor
/// the predecessor goes. Arcs merge only when their outer vertices differ and together they turn
/// less than a full circle. Always 1.
QUOIN_API int RemoveVertexNotNeedWithWidth(ZrDbPLine& polyline, AcArray<double>& widths);

/// True when the closed polyline runs counter-clockwise in XY, seen from +Z whatever its normal:
/// the signed area, arcs included, of a copy cleaned by both passes of `RemoveVertexNotNeed` is
/// positive. A copy left with fewer than 2 vertices, or with 2 and no area, counts as
/// counter-clockwise. False for a null or open polyline.
QUOIN_API bool IsConterClock(const ZrDbPLine* polyline);

// ---------------------------------------------------------------------------------------------
// Offsets
//
// Every segment is moved sideways by its own distance, positive to the left of its direction of
// travel, negative to the right: a straight segment parallel to itself, an arc to the concentric
// arc whose radius changes by the distance. An arc that the move takes onto or past its centre
// has turned inside out and drops out. Neighbouring moved segments are then trimmed or extended
// to meet again on their whole lines and circles, however short they are (a chamfer of a fraction
// of a unit takes part as drawn); neighbours that never meet are bridged by a straight connector.
// Corners are mitred, never rounded. Where the distance exceeds half the width of a niche, a slot,
// an arm or the outline itself, the moved segments cross: the raw offset is cut at its own
// crossings into loops, and the parts that come nearer to the source than the distance (less
// 1e-6) are no offset. A ring gives the one loop that runs the way the source does and lies
// nowhere too near; none (an outline moved in past its middle), several (a room with a waist
// narrower than twice the distance, moved in) or a hole (a court whose mouth the distance closes)
// give 0, since one polyline cannot hold them. An open polyline loses the loops it makes at tight
// bends; what is left must lie nowhere too near either. Nearness is judged between segments moved
// to the same side, by the smaller of their two distances, and near a vertex by the smallest
// distance of the segments that meet there. The work is done in XY, bulges read as seen from +Z
// whatever the normal: `out` gets z = 0 and keeps its own normal. `out` may be the polyline itself;
// it is written only on success. A distance, point or bulge that is not finite gives 0.

}  // namespace ZrPoly

class CGeBorder;

namespace ZrPoly {

/// Offsets `polyline` with one distance per segment, in segment order: n - 1 of them for an open
/// polyline of n vertices, n for a closed one, the last for the closing segment. A vertex that
/// repeats the next within `kRemoveVertexTolerance` goes first, and the segment that then starts
/// at the surviving vertex keeps that vertex's distance, so the distance of a segment without
/// length is dropped. An open polyline that ends where it starts has no distance for the segment
/// that would close it: 0. 1 when `out` was built; 0 for a distance list of another length and
/// whenever the open or closed offset gives 0.
QUOIN_API int MovePoly(const ZrDbPLine& polyline, const AcArray<double>& distances, ZrDbPLine& out);
/// The offset of an open polyline of at least 2 vertices with n - 1 distances; `out` becomes open.
/// Its ends are the feet of the first and last vertex on the first and last moved segment. Of two
/// crossings of neighbours the one nearer to their common vertex is the corner. 0 for another
/// count, a segment no longer than 1e-5, an end segment that turns inside out, neighbours that
/// still touch at both ends, neighbours with an arc among them that do not meet even when
/// extended, and an offset that, its loops cut out, still comes too near to the polyline.
QUOIN_API int MovePoly_NotClose(const ZrDbPLine& polyline, const AcArray<double>& distances, ZrDbPLine& out);
/// The offset of a closed polyline of at least 2 vertices with n distances, segments of any length
/// included; `out` becomes closed, with one vertex per border where the offset does not cross
/// itself. Neighbours that do not meet are bridged whatever their bulges. Two borders touching at
/// both ends are the corners of a ring of two; with more borders, neighbours touching at both ends
/// give 0, as do fewer than 2 segments left and no single loop that is the offset.
QUOIN_API int MovePoly_Close(const ZrDbPLine& polyline, const AcArray<double>& distances, ZrDbPLine& out);
/// `MovePoly` with `distance` for every segment; 0 for fewer than 2 vertices.
QUOIN_API int MoveSimplePoly(const ZrDbPLine& polyline, double distance, ZrDbPLine& out);
/// `MoveSimplePoly` with the distance negated when the polyline runs counter-clockwise
/// (`IsConterClock`), so that a closed outline grows for a positive distance and shrinks for a
/// negative one, whatever its orientation. An open polyline takes the distance as it is.
QUOIN_API int MoveSimplePoly_Spec(const ZrDbPLine& polyline, double distance, ZrDbPLine& out);
/// Resets `out`, then builds the closed band that `border` sweeps when widened by `left` to its
/// left and `right` to its right: the right copy from begin to end with the border's bulge, a
/// straight side, the left copy back from end to begin, and a straight side; 1. 0, with `out`
/// left empty, when a copy cannot be moved (an arc without a centre, or one moved onto or past its
/// centre) or a side is shorter than 1.0 in XY.
QUOIN_API int GenByBorderMove(const CGeBorder& border, double left, double right, ZrDbPLine& out);

}  // namespace ZrPoly

// ---------------------------------------------------------------------------------------------
// Editing, queries and planes
//
// Segment i runs from vertex i to vertex (i + 1) mod n with the bulge of vertex i; an open
// polyline has n - 1 segments. Bulges are read as seen from +Z whatever the normal. Writing "in
// XY" stores z = 0.

#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGeVector2d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

namespace ZrPoly {

/// Reverses the polyline in place: vertex k becomes old vertex n-1-k, every segment keeps its arc
/// with its bulge negated, and the bulge stored at the last vertex (a closed polyline's closing
/// segment) moves, negated, to the new last vertex. The vertices are written back in XY; the
/// vertex count, closed flag and normal stay. 0 for null, else 1 (also without vertices).
QUOIN_API int ReservePlStartPt(ZrDbPLine* polyline);
/// The same reversal of parallel arrays into `outPoints` and `outBulges`, which are emptied and
/// filled and may be the input arrays themselves. Points keep their z. 0 with the outputs
/// untouched when the two input counts differ, else 1.
QUOIN_API int ReservePlStartPt(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                               AcArray<AcGePoint3d>& outPoints, AcArray<double>& outBulges);

/// Lengthens the first segment (`side` not 0) or the last segment (`side` 0) of an open polyline by
/// `dist` along its line or circle, as seen in the polyline's own plane. 1 when done; 1 without a
/// change for `dist` 0; 0 with the polyline unchanged for fewer than 2 vertices, a closed
/// polyline, a negative or non-finite `dist`, or an end that cannot be moved.
QUOIN_API int ExtendPoly(ZrDbPLine& polyline, int side, double dist);

/// Inserts at the front of `out`, in XY, the vertices of `a` in order and then those of `b` from
/// last to first, and closes `out`: the closed outline a forwards, b backwards, joined by two
/// straight segments. Every arc keeps its shape (b's bulges move one vertex and are negated).
/// `out` is not emptied first and may be `a` or `b`. Always 1.
QUOIN_API int JoinPoly(const ZrDbPLine& a, const ZrDbPLine& b, ZrDbPLine& out);

/// Appends the vertices of `other` (3D, with their bulges) to the end of `line`. When other's
/// first vertex lies within 1.0 of line's last on every axis it is not added and line's last
/// vertex takes its bulge; otherwise line's last bulge becomes 0. An empty `line` becomes a copy of
/// `other`; an empty `other` changes nothing. line's closed flag and normal stay. `other` may be
/// `line` itself.
QUOIN_API void AppendPoly(ZrDbPLine& line, const ZrDbPLine& other);

/// Makes sure a vertex lies at `pt` and reports its index. When a vertex lies less than 1.0 from
/// pt (3D, the lowest index first) nothing is inserted; otherwise the segment holding pt's closest
/// point c is cut there into two arcs (or lines) of its own track and c is inserted, with its z.
/// 1 on success; 0 with the polyline unchanged when pt is not on the polyline.
QUOIN_API int InsertGripPt(AcGePoint3d pt, ZrDbPLine& polyline, int& index);

/// Snaps `dst` onto `src` in three passes, every move made in XY (z = 0). A vertex of dst moves at
/// most once, measured from where it was drawn, so that a row of source vertices closer together
/// than `tol` cannot drag one along the row:
/// 1. each vertex of dst moves onto the first vertex of src less than `tol` away in XY;
/// 2. each vertex of dst that has not moved and is not on src moves onto its closest point of src
///    when that lies less than `tol` away;
/// 3. each vertex of src that is not on dst, but less than `tol` from its closest point c of dst,
///    gets a vertex of dst placed at c, which then moves onto it; as in `InsertGripPt`, a vertex
///    of dst less than 1.0 from c (the first one; those placed by this pass come last) marks the
///    place instead and moves onto it unless it has moved already. Every question of this pass
///    is asked of dst as it stood before it; a segment cut at several points is cut in order
///    along it (points at one place in the order of src), into pieces of its own line or circle.
/// "On" is as `ZrDbPLine::getParamAtPoint` finds it (within 1.0), so passes 2 and 3 only act
/// for a `tol` above that. Nothing happens without vertices in src; passes 2 and 3 need dst's.
QUOIN_API void SuitSrcToDes(const ZrDbPLine& src, ZrDbPLine& dst, double tol);

/// 1 when some vertex's bulge differs from 0 by `zrcommon::CompareDbl`, the unused last bulge of
/// an open polyline included; else 0.
QUOIN_API int HasArcSeg(const ZrDbPLine& polyline);

/// The point of the polyline's XY shadow (arcs seen from +Z) farthest in direction `dir`, written
/// to `far`, and its projection on the unit `dir`, measured from the origin. Candidates are the
/// vertices and the extreme points of the arcs, in order; a later one wins only when strictly
/// farther. A zero `dir` measures every point 0, so vertex 0 wins. Without vertices: 0 with `far`
/// untouched.
QUOIN_API double GetFarPoint(const ZrDbPLine& polyline, AcGeVector2d dir, AcGePoint2d& far);

/// The index of the segment that holds `pt` (the whole part of its parameter); an open
/// polyline's end point belongs to its last segment. -1 when pt is not on the polyline.
QUOIN_API int GetPtIndexStrict(const ZrDbPLine& polyline, AcGePoint3d pt);
/// When pt is on the polyline, `onPt` = pt and the strict index; otherwise `onPt` = the closest
/// point of the polyline and the strict index of that.
QUOIN_API int GetPtIndex(const ZrDbPLine& polyline, AcGePoint3d pt, AcGePoint3d& onPt);

/// 1 when every vertex, read with z = 0, lies within `tol` (bound included) of vertex 0, and for a
/// polyline without vertices; else 0.
QUOIN_API int IsPointPoly(const ZrDbPLine& polyline, double tol);

/// `out` becomes `line` projected onto `plane` along `dir`: every vertex projected in 3D, line's
/// closed flag, and as normal the plane's, reversed when its z is below 0 by `zrcommon::CompareDbl`.
/// The bulges stay, negated when that normal faces away from line's, so that each arc turns the
/// same way seen from either. `out` may be `line`.
QUOIN_API void ProjectZrPoly(const ZrDbPLine& line, const AcGePlane& plane, AcGeVector3d dir, ZrDbPLine& out);
/// The same projection, with the arguments in this order.
QUOIN_API void ProjectPoly(const ZrDbPLine& line, const AcGePlane& plane, ZrDbPLine& out, AcGeVector3d dir);

/// The matrix that brings the polyline's plane onto the XY plane: the turn about vertex 0 that
/// brings the normal (taken facing +Z) onto +Z, then the shift that brings vertex 0 to z = 0. A
/// normal of exactly (0, 0, +-1) is not turned. The polyline is not changed.
QUOIN_API AcGeMatrix3d GetMatrixToPlane(const ZrDbPLine& polyline);

/// Turns the polyline about vertex 0 so that its normal becomes `v`, and returns the turn. A `v`
/// parallel to the normal, either way, gives the identity and changes nothing.
QUOIN_API AcGeMatrix3d TransformToNorm(ZrDbPLine& polyline, const AcGeVector3d& v);

}  // namespace ZrPoly

// ---------------------------------------------------------------------------------------------
// Sub-polylines, slicing, splitting and sampling
//
// The cutters find a point's segment with `GetPtIndexStrict` and write pieces by appending
// vertices in XY to their outputs, which they neither empty nor open or close unless they say so.
// A closed input is read as the open polyline that returns to its start point. A part of a
// segment whose ends lie within 1.0 of each other on every axis is null and is not written.

#include <quoin/foundation/ZrArray.h>

namespace ZrPoly {

/// The part of the polyline from a to b. Closed: `out` becomes the first piece of
/// `SlicePoly_Close` (a forward to b), and the result is its result (`out` untouched on 0). Open:
/// `GetSubPoly_UnClose`.
QUOIN_API int GetSubPoly(const ZrDbPLine& polyline, AcGePoint3d a, AcGePoint3d b, ZrDbPLine& out);
/// Appends to `out` the part of the polyline between a and b, in the polyline's direction: the
/// earlier point along it comes first. Two points on one straight segment give a -> b in the given
/// order. 0 with `out` untouched when a point is not on the polyline.
QUOIN_API int GetSubPoly_UnClose(const ZrDbPLine& polyline, AcGePoint3d a, AcGePoint3d b, ZrDbPLine& out);

/// Cuts the polyline at `cut`: `first` gets the part from the start to the cut point, `second`
/// the part from it to the end. A cut within 1.0 of the start on every axis makes `second` a copy
/// of the whole (opened) polyline and leaves `first` alone; one at the end does the same for
/// `first`. A cut within 1.0 on every axis of a vertex cuts at that vertex, so that the short
/// part stays with the piece beside it and the two pieces add up to the whole. 0 with both
/// untouched when the point is not on the polyline.
QUOIN_API int SlicePoly_UnClose(const ZrDbPLine& polyline, AcGePoint3d cut, ZrDbPLine& first,
                                ZrDbPLine& second);
/// Cuts a closed polyline at a and b: `first` runs from a forward to b, `second` from b forward to
/// a, through the start point where they must. 0 with both untouched for an open polyline, a
/// point not on it, or two points within 1.0 of each other on every axis.
QUOIN_API int SlicePoly_Close(const ZrDbPLine& polyline, AcGePoint3d a, AcGePoint3d b, ZrDbPLine& first,
                              ZrDbPLine& second);

/// Splits the polyline at `cuts` and appends the pieces, new open heap polylines registered with
/// the allocation registry that the caller owns, in order along the polyline. A cut point not on
/// the polyline cuts at the parameter of its closest point, if that lies within 10.0; the
/// neighbouring pieces still end and begin at the given point, and each takes the bulge of its
/// own stretch of the polyline. A cut within 1.0 on every
/// axis of the previous one on the same segment is skipped, and a piece that would hold a single
/// vertex is dropped; a cut within 1.0 on every axis of the previous cut or vertex, or of the
/// segment's end, cuts there instead, so that the pieces add up to the whole. Of a closed
/// polyline the piece before the first cut is joined behind the
/// last, unless a cut lies at the start point. 0 with `pieces` untouched and nothing allocated
/// when no cut point is usable, else 1.
QUOIN_API int SplitBoundByPtArr(const ZrDbPLine& polyline, const AcArray<AcGePoint3d>& cuts,
                                ZrArray<ZrDbPLine*>& pieces);

/// Replaces `points` by a chain that follows the polyline, read in XY, within `tol` (at least
/// 1.0): the ends of every straight segment and enough points along every arc, each shared end
/// once; a closed polyline does not repeat its first point. Zero-length segments add nothing.
QUOIN_API void GetNearPLine_OnXYPlane(const ZrDbPLine& polyline, AcArray<AcGePoint3d>& points, double tol);
/// The same chain taken in the polyline's own plane and moved back into it.
QUOIN_API void GetNearPLine(const ZrDbPLine& polyline, AcArray<AcGePoint3d>& points, double tol);
/// `out` becomes the chain as a polyline of straight segments with the polyline's closed flag and
/// normal; `out` may be the polyline itself.
QUOIN_API void GetNearPLine(const ZrDbPLine& polyline, ZrDbPLine& out, double tol);
/// The same, except that a chain of fewer than 2 points leaves `out` empty and open.
QUOIN_API void GetNearPoly(const ZrDbPLine& polyline, ZrDbPLine& out, double tol);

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

// ---- Shape recognition, chains and interior points -------------------------------------------

class CGeArea;

namespace ZrPoly {

/// The standard shape `GetFormula` recognises.
enum ShapeStyle {
  kShapeRect = 0,    ///< A rectangle (`AreaOpr::IsRect`); two values.
  kShapeCircle = 1,  ///< A circle (`AreaOpr::IsCircle`); one value, the radius.
  kShapeOther = 2,   ///< Anything else; no value.
};

/// Empties `values`, then recognises the closed polyline as read by `CGeArea::ResignFrom`: a
/// rectangle appends the length of its border 1, then of its border 0 (`AreaOpr::IsRect` with
/// (0, 0, 1)); otherwise a circle appends its radius. An open polyline is `kShapeOther`.
QUOIN_API ShapeStyle GetFormula(const ZrDbPLine& polyline, AcArray<double>& values);

/// The same as `AreaOpr::RemoveVertexNotNeed`.
QUOIN_API int RemoveVertexNotNeed(CGeArea& area, double tol, int merge);

/// `AreaOpr::IsSelfIntersect` of the polyline's borders (`AreaOpr::GetBorderFrom`).
QUOIN_API int IsSelfIntersect(const ZrDbPLine& polyline);

/// A point inside the closed outline. The horizontal and the vertical mid-line of its box are
/// probed, the longer one first (the vertical one when the box is as tall as wide); along a probe
/// the crossings (`ZrDbPLine::intersectWith`, tol 1.0) are taken in the order of the outline's
/// segments, and the midpoint of the first two neighbours in that list that lie more than
/// `minWidth` apart and is inside the outline (`IsPtIn`) is the answer, at z = 0. Crossings are
/// not sorted along the probe, so an outline the probes cross more than twice may give nothing
/// though it holds such a point. 1 when found; 0 with `out` untouched, always for an open outline.
QUOIN_API int GetPtOnArea(const ZrDbPLine& outline, AcGePoint3d& out, double minWidth);

}  // namespace ZrPoly
