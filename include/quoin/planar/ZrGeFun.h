// Small geometric questions shared by borders, polylines and areas: bulge arcs, point lists,
// orientation, planes, boxes, crossings of extended segments and arcs, and point ordering.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector2d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

class AcGeCircArc2d;
class AcGeCircArc3d;
class AcGeCurve2d;
class AcGeCurve3d;
class AcGeLineSeg2d;
class AcGeLinearEnt2d;
class AcGePlane;

/// Stateless free functions. Conventions of the whole namespace:
/// - A bulge is tan(theta / 4), theta the included angle of the arc; a positive bulge turns
///   counter-clockwise from the first point to the second seen from +Z, 0 is a straight segment.
/// - Angles are in radians, lengths in drawing units.
/// - `int` results are 1 for true or success and 0 for false or failure; an output argument is
///   written only on success.
/// - Arguments taken by value are the function's own copies.
/// - `CompareDbl` below is `zrcommon::CompareDbl`: the two-argument form compares within its default
///   tolerance. "Equal within 1e-6" is `zrcommon::Compare` of two points.
/// - Null pointers, NaN and empty lists never crash: they get the result stated for them, or the
///   failure result of the function.
/// The overloads that take a `CGeBorder` are declared with the border.
namespace ZrGeFun {

// ---------------------------------------------------------------------------------------------
// Bulge arcs

/// The bulge of one arc that continues two consecutive arcs of bulges `bulge1` and `bulge2`.
/// Both straight (0 by `CompareDbl`): joined = 0, result 1. One straight, or opposite turning
/// senses: 0. Same sense: the included angles are added; a sum below 2pi gives
/// joined = +-tan(sum / 4) (the sign of the inputs) and 1, a sum of 2pi or more (two half circles
/// and beyond) cannot be one arc and gives 0. Whether the arcs share a centre is not examined.
QUOIN_API int JoinBulge(double bulge1, double bulge2, double& joined);

/// A new 3D arc that starts at `start` and sweeps theta = 4 atan(|bulge|) counter-clockwise about
/// `normal`, which is negated for a negative bulge. The centre lies on the side of the chord given
/// by normal x (end - start) for theta up to pi, beyond it on the other side; the radius is the
/// distance from the centre to `start`, so `end` lies on the arc when the chord is perpendicular to
/// the normal. Coincident `start` and `end` give a radius-0 arc at `start`. The result is null
/// for a bulge that is 0 by `CompareDbl` or not finite, a zero `normal`, or non-finite points.
/// The arc is registered with the allocation registry; the caller deletes and unregisters it.
QUOIN_API AcGeCircArc3d* CreateArc(AcGePoint3d start, AcGePoint3d end, double bulge, AcGeVector3d normal);

/// The middle of a 3D line segment (start + (end - start) / 2) or circular arc (the point halfway
/// along its sweep). Any other kind of curve, or null, gives 0 and leaves `mid` unchanged.
QUOIN_API int GetLineCent(const AcGeCurve3d* curve, AcGePoint3d& mid);
/// The same for 2D curves; for a clockwise arc too, the middle of its sweep.
QUOIN_API int GetLineCent(const AcGeCurve2d* curve, AcGePoint2d& mid);
/// The middle of the arc start -> end with `bulge`, measured in XY, with z 0. A zero bulge gives
/// the chord's middle. Always 1.
QUOIN_API int GetLineCent(AcGePoint3d start, AcGePoint3d end, double bulge, AcGePoint3d& mid);

/// The middle of the counter-clockwise arc (seen from +Z) from `start` to `end` about `centre`:
/// `start` turned about the vertical through `centre` by half the angle from start to end. Radii
/// and the angle are measured in XY, and the middle keeps the z of `start`, so raised ends work
/// with a centre at any height. 0, `mid` unchanged, when the two radii differ by `CompareDbl`.
/// Exchanging start and end gives the middle of the complementary arc.
QUOIN_API int GetArcCent(AcGePoint3d start, AcGePoint3d end, AcGePoint3d centre, AcGePoint3d& mid);

/// The centre, with z 0, of the arc start -> end with `bulge`. A bulge of 0, or input for which no
/// finite centre exists, gives 0 and leaves `centre` unchanged; otherwise 1. Coincident ends give
/// that point.
QUOIN_API int GetOrigin(AcGePoint2d start, AcGePoint2d end, double bulge, AcGePoint3d& centre);

/// 1 when the arc p1 -> p2 (bulge1) and the arc p2 -> p3 (bulge2) lie on one circle: any two of
/// the points equal within 1e-6 give 1; either bulge 0 by `CompareDbl` gives 0; otherwise the two
/// centres (in XY) must lie less than `tol` apart. Radii and turning senses are not compared.
QUOIN_API int IsSameArc(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, double bulge1, double bulge2,
                        double tol);

// ---------------------------------------------------------------------------------------------
// Point lists

/// Removes every point that has a later point of the original list closer than `tol` (3D distance,
/// strict); the survivors keep their order. So the last point of a cluster survives, and a chain
/// A, B, C with only A-B and B-C close leaves C alone. `tol` <= 0 or NaN removes nothing.
QUOIN_API void MoveSamePoints(AcArray<AcGePoint3d>& points, double tol);
/// The same with 2D distances.
QUOIN_API void MoveSamePoints(AcArray<AcGePoint2d>& points, double tol);

/// Index of the point nearest to `pt` by distance; ties give the lowest index; -1 for an empty
/// list. A point at a NaN distance loses to every other; when all are, the result is 0.
QUOIN_API int GetClosestPoint(const AcArray<AcGePoint3d>& points, AcGePoint3d pt);
QUOIN_API int GetClosestPoint(const AcArray<AcGePoint2d>& points, AcGePoint2d pt);

/// 1 when the three points are collinear: two of them equal within 1e-6, or p3 within `tol` of the
/// infinite line through p1 and p2.
QUOIN_API int IsSameLine(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, double tol);

/// The nearest point seen from `base` in the direction `dir`. Each point p gets the key
/// |p - base|, negated when the counter-clockwise angle about +Z from (p - base) to `dir` exceeds
/// 0.1; the list is reordered by ascending key (a stable order) and `found` is the first point
/// whose key exceeds -0.001, result 1. So only points within 0.1 rad clockwise of `dir` qualify,
/// and a point at or within 0.001 of `base` wins. No such point: 0, `found` unchanged. The list
/// stays reordered in both cases.
QUOIN_API int GetNearPtByVer(AcArray<AcGePoint3d>& points, const AcGeVector3d& dir, const AcGePoint3d& base,
                             AcGePoint3d& found);

// ---------------------------------------------------------------------------------------------
// Matrices

/// True when `m` reverses handedness: the determinant of its 3x3 part is negative. Rotations,
/// translations and positive scalings give false; a singular matrix gives false.
QUOIN_API bool IsMirrorMatrix(const AcGeMatrix3d& m);

/// The mirroring in the vertical plane through `pt` that contains the XY direction of `dir`.
/// A direction without an XY part (zero, or along Z) gives 0 and leaves `m` unchanged.
QUOIN_API int GetMirrorMatrix(AcGePoint3d pt, AcGeVector3d dir, AcGeMatrix3d& m);

// ---------------------------------------------------------------------------------------------
// Orientation of rings

/// The signed area of the ring in XY, read closed (a closing point equal to the first adds
/// nothing); positive for a counter-clockwise ring seen from +Z; z ignored. Fewer than three
/// points give 0.
QUOIN_API double AreaOfPolygon(const AcArray<AcGePoint2d>& points);
QUOIN_API double AreaOfPolygon(const AcArray<AcGePoint3d>& points);

/// `AreaOfPolygon` > 0, strictly.
QUOIN_API bool IsConterClock(const AcArray<AcGePoint2d>& points);
QUOIN_API bool IsConterClock(const AcArray<AcGePoint3d>& points);
/// Not `IsConterClock`: rings of fewer than three points or of zero area count as clockwise.
QUOIN_API bool IsClockWise(const AcArray<AcGePoint2d>& points);
QUOIN_API bool IsClockWise(const AcArray<AcGePoint3d>& points);

/// Counter-clockwise seen along `normal`: a copy of the ring is turned about its first point so
/// that `normal` comes onto +Z (a normal within 0.001 of +Z is taken as it is, one within 0.0001
/// of -Z turns half about X), then `IsConterClock`. Fewer than three points: false.
QUOIN_API bool IsConterClock_Plane(const AcGeVector3d& normal, const AcArray<AcGePoint3d>& points);

// ---------------------------------------------------------------------------------------------
// Projections, planes and the inside test

/// The signed length of the projection of pt - origin onto the direction of `dir` (negative behind
/// `origin`); 0 when pt equals origin within 1e-6.
QUOIN_API double GetProjectionDist(AcGePoint2d origin, AcGeVector2d dir, AcGePoint2d pt);

/// `vertical` != 0: where the vertical line through `pt` meets the plane; the origin when the
/// plane is vertical (contains the Z direction). `vertical` == 0: the foot of the perpendicular.
QUOIN_API AcGePoint3d GetProjectionPoint(const AcGePlane& plane, AcGePoint3d pt, int vertical);

/// The plane through the first consecutive triple (ring order, wrapping) that is not collinear
/// by `IsSameLine` with 0.001; its normal follows the sense of that corner. Two points or fewer,
/// or every triple collinear: 0, `plane` unchanged.
QUOIN_API int GetPlane(const AcArray<AcGePoint3d>& points, AcGePlane& plane);

/// Winding test of `pt` against the closed ring `polygon`, in XY: 1 when the ring winds once
/// around the point in either sense. A point whose XY offsets from some vertex both compare
/// below `tol` (`CompareDbl`) is on that vertex and gives 0; fewer than three points give 0.
QUOIN_API int IsPtIn(const AcGePoint3d& pt, const AcArray<AcGePoint3d>& polygon, double tol);

// ---------------------------------------------------------------------------------------------
// Boxes and planes

/// 1 when min - tol < pt < max + tol on every axis, all strict.
QUOIN_API int IsPtInGeExtends(const CZrGeExtents& box, const AcGePoint3d& pt, double tol);
/// 1 unless `inner` sticks out of `outer` on some side by more than `tol` (`CompareDbl` with tol).
QUOIN_API int IsGeExtendsIn(const CZrGeExtents& inner, const CZrGeExtents& outer, double tol);
/// The unit axis of the box's largest extent. Ties go to the earlier axis: X before Y before Z.
QUOIN_API AcGeVector3d GetMaxAxis(const CZrGeExtents& box);
/// 1 when `zrcommon::IsRangeInsect` (with `closed` and `tol`) holds for the x, the y and the z
/// ranges of the two boxes.
QUOIN_API int IsGeExtendsInsect(const CZrGeExtents& a, const CZrGeExtents& b, int closed, double tol);

/// 1 when the triples p and q lie in one plane. A triple is level when its three z agree by
/// `CompareDbl`: two level triples need the same height (they may lie far apart), a level and a
/// sloped one never match, two sloped ones match when q1, q2 and q3 lie within 1.0 of the plane
/// through p1, p2, p3. A sloped p triple on one line spans no plane and matches nothing.
QUOIN_API int IsSamePlane(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, AcGePoint3d q1, AcGePoint3d q2,
                          AcGePoint3d q3);
/// 1 when the normals are parallel within `angTol` (opposite counts) by `zrcommon::IsParallel`
/// and a point of `a` lies within `distTol` of `b`.
QUOIN_API int IsSamePlane(const AcGePlane& a, const AcGePlane& b, double angTol, double distTol);

/// The vector from the corner of two directions to the point that lies `d1` from the line along
/// `dirA`, on the side of `dirB`, and `d2` from the line along `dirB`: dirA * s + (dirA * d1
/// turned +90 degrees about dirA x dirB). Parallel (or zero) directions give the zero vector.
QUOIN_API AcGeVector3d GetDiaVct(AcGeVector3d dirA, AcGeVector3d dirB, double d1, double d2);

// ---------------------------------------------------------------------------------------------
// Crossings of extended segments and arcs
//
// A side code says which ends may be prolonged: 0 none, 1 beyond the start, 2 beyond the end,
// 3 both (the values of `CGeBorder::EXTENDSIDE`). Start and end are those of the curve passed in.
// A prolonged segment becomes a ray or an infinite line, a prolonged arc its full circle.
// Crossings are found within `AcGeContext::gTol` and reported in the order of the curves'
// `intersectWith`. A null curve gives no crossing.

/// Of the candidates `a` and `b`, the one nearer to the segment's start (`atStart` != 0) or end
/// (`atStart` == 0): `a` only when strictly nearer, otherwise `b` (also for a null segment).
QUOIN_API AcGePoint2d GetFirstIntersectPoints(const AcGeLineSeg2d* seg, int atStart, AcGePoint2d a,
                                              AcGePoint2d b);
/// The same with the arc's start or end point.
QUOIN_API AcGePoint2d GetFirstIntersectPoints(const AcGeCircArc2d* arc, int atStart, AcGePoint2d a,
                                              AcGePoint2d b);

/// A new carrier of the segment s -> e: side 1 the ray from e through s and beyond, side 2 the ray
/// from s through e and beyond, side 3 the infinite line, any other value a copy of the segment.
/// Registered with the allocation registry; the caller deletes and unregisters it. Null for a
/// null segment.
QUOIN_API AcGeLinearEnt2d* GetLineExtend(const AcGeLineSeg2d* seg, int side);

/// Appends the crossing of the two segments prolonged by their side codes: at most one point;
/// parallel and overlapping carriers give none.
QUOIN_API void IntersectExtend(const AcGeLineSeg2d* seg1, const AcGeLineSeg2d* seg2, int side1, int side2,
                               AcArray<AcGePoint2d>& out);
/// Appends crossings of two arcs. Arcs that cross as they are append their one or two crossings,
/// whatever the codes. Otherwise nothing, when both codes are 0 or the centres lie less than 1.0
/// apart; else the arcs with a non-zero code become full circles and one crossing is appended: the
/// only one, or of two the one nearer to the start (code 1 or 3) or the end (code 2) of the first
/// arc with a non-zero code.
QUOIN_API void IntersectExtend(const AcGeCircArc2d* arc1, const AcGeCircArc2d* arc2, int side1, int side2,
                               AcArray<AcGePoint2d>& out);
/// Appends crossings of an arc and a segment. Crossing as they are: their one or two points,
/// whatever the codes. Otherwise nothing for two codes 0; else the segment is prolonged by
/// `sideSeg`, and with `sideArc` 0 the arc's crossings with it are appended, while with `sideArc`
/// != 0 the full circle's are, of two only the one nearer to a reference: the segment's start
/// (`sideSeg` 1) or end (`sideSeg` 2), else the arc's start (`sideArc` 1) or end (2 or 3).
QUOIN_API void IntersectExtend(const AcGeCircArc2d* arc, const AcGeLineSeg2d* seg, int sideArc, int sideSeg,
                               AcArray<AcGePoint2d>& out);

/// Empties `out`, then appends the crossing of the two infinite lines (none when parallel).
QUOIN_API void IntersectAll(const AcGeLineSeg2d* seg1, const AcGeLineSeg2d* seg2, AcArray<AcGePoint2d>& out);
/// Empties `out`, then appends the one or two crossings of the two full circles.
QUOIN_API void IntersectAll(const AcGeCircArc2d* arc1, const AcGeCircArc2d* arc2, AcArray<AcGePoint2d>& out);
/// Empties `out`, then appends the crossings of the arc's full circle with the segment's line.
QUOIN_API void IntersectAll(const AcGeCircArc2d* arc, const AcGeLineSeg2d* seg, AcArray<AcGePoint2d>& out);

// ---------------------------------------------------------------------------------------------
// Point ordering
//
// Every sort is stable: equal keys keep their order. NaN keys go last.

/// Orders `points` by ascending distance from `from`.
QUOIN_API void SortByDist(AcGePoint3d from, AcArray<AcGePoint3d>& points);
/// Sorts `keys` ascending and moves the points at the same positions with them; points beyond
/// the keys stay where they are. Fewer points than keys: nothing changes.
QUOIN_API void SortArray(AcArray<double>& keys, AcArray<AcGePoint3d>& points);
/// Orders points by their signed distance from the first point f: the key of p is |p - f|, negated
/// when (p - f) points more than a right angle away from `dir`. So points behind f come first,
/// the farthest first, and f keeps its place among points with key 0; a point far to the side
/// sorts by its full distance. Always 1; fewer than two points stay as they are.
QUOIN_API int SortPoints(AcArray<AcGePoint3d>& points, AcGeVector3d dir);
/// As `SortPoints`, with the key `GetProjectionDist` of p from f on the XY direction of `dir`.
QUOIN_API int SortPointsByVector(AcArray<AcGePoint3d>& points, AcGeVector3d dir);

}  // namespace ZrGeFun
