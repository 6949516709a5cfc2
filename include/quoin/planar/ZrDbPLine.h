// The bulge polyline: 3D vertices with bulges, a closed flag, a normal and a cached copy of itself
// moved onto the XY plane.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/PLineVertex.h>
#include <quoin/planar/UlAx.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>
#include <quoin/platform/services/AcadErrorStatus.h>

#include <optional>

class AcGeCurve2d;

/// An ordered list of vertices. Segment i runs from vertex i to vertex (i + 1) mod n with the bulge
/// of vertex i: a closed polyline of n vertices has n segments, an open one n - 1, and the bulge of
/// an open polyline's last vertex is stored but bounds no segment. The vertices are taken to lie in
/// the plane through vertex 0 whose normal is `normal()`; nothing checks it.
///
/// The geometric queries work in the XY plane. A polyline off it answers them through its plane
/// copy: an owned copy moved onto the XY plane, built on demand inside const members together with
/// the matrix that moved it. Every change to the vertices, bulges, closed flag or normal drops the
/// copy, so one object serves one thread at a time, const calls included.
///
/// Every operation that reads a polyline in XY (its border list, the area built from it, its
/// crossings, the booleans) sees the same shape as these queries: its XY shadow, each arc turning
/// as seen from +Z. A polyline whose normal points down, as a mirroring or a half turn about a
/// horizontal axis leaves it, is read with every bulge negated; a tilted one through its plane
/// copy.
///
/// Vertex indexes are 64-bit. An index outside the range a member accepts gives `kStatusBadIndex`
/// and changes nothing, output arguments included.
class QUOIN_API ZrDbPLine {
 public:
  /// No vertices, open, normal (0, 0, 1), no plane copy.
  ZrDbPLine();
  /// An independent copy: see `operator=`.
  ZrDbPLine(const ZrDbPLine& source);
  /// Copies the vertices (points and bulges, every record's flag 1), the closed flag and the normal;
  /// the plane copy is not copied, the target builds its own on demand. `source` may be this
  /// polyline, which is left unchanged, or its own plane copy (or anything that copy owns).
  ZrDbPLine& operator=(const ZrDbPLine& source);
  /// Deletes every vertex record and the plane copy.
  virtual ~ZrDbPLine();

  /// A copy on the heap, registered with the allocation registry; the caller owns it and releases
  /// it with `ZrPoly::DeletePolyline`. `clone` and `Clone` are the same operation.
  ZrDbPLine* clone() const;
  virtual ZrDbPLine* Clone() const;

  /// Does nothing: a polyline is always writable.
  void assertWriteEnabled() {}

  // Whole-polyline access.

  /// Empties both arrays, then appends each vertex's point and bulge in order; `closed` receives
  /// the closed flag.
  void GetPoly(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, int& closed) const;
  void GetPoly(AcArray<AcGePoint2d>& points, AcArray<double>& bulges, int& closed) const;
  /// Replaces the vertices by the first n points with the first n bulges, n the shorter of the two
  /// lengths: surplus points or bulges are dropped. The closed flag becomes `closed`; the normal
  /// stays. The 2D form puts every vertex at z = 0.
  void SetPoly(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges, int closed);
  void SetPoly(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges, int closed);
  /// With `keep` not 0 the first `count` vertices stay and the rest go (a count of 0 or less
  /// removes all, one at or above the vertex count none); with `keep` 0 every vertex goes and
  /// `count` is ignored. Either way the polyline becomes open; the normal stays.
  void reset(int keep, int count);
  int numVerts() const;

  // Vertex access. Valid indexes are 0 to count - 1, and 0 to count for `addVertexAt`.

  /// Inserts a new vertex before position `index`; `index` = count appends. The 2D form puts it at
  /// z = 0.
  Acad::ErrorStatus addVertexAt(__int64 index, const AcGePoint2d& point, double bulge);
  Acad::ErrorStatus addVertexAt(__int64 index, const AcGePoint3d& point, double bulge);
  Acad::ErrorStatus removeVertexAt(__int64 index);
  Acad::ErrorStatus getPointAt(__int64 index, AcGePoint3d& point) const;
  Acad::ErrorStatus getPointAt(__int64 index, AcGePoint2d& point) const;
  /// Moves the vertex; its bulge stays. The 2D form puts it at z = 0, whatever its z was.
  Acad::ErrorStatus setPointAt(__int64 index, const AcGePoint3d& point);
  Acad::ErrorStatus setPointAt(__int64 index, const AcGePoint2d& point);
  Acad::ErrorStatus getBulgeAt(__int64 index, double& bulge) const;
  /// The bulge of the vertex, 0.0 for an index out of range.
  double getBulgeAt(__int64 index) const;
  Acad::ErrorStatus setBulgeAt(__int64 index, double bulge);
  /// Vertex 0, and the last vertex; `kStatusBadIndex` for an empty polyline.
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;

  // Flags, normal and plane.

  /// The closed flag as stored: any value other than 0 means closed.
  int isClosed() const;
  void setClosed(int closed);
  AcGeVector3d normal() const;
  /// Stores the unit vector of `n`; a zero vector is stored as it is.
  void setNormal(AcGeVector3d n);
  /// 1 when every bulge is 0 within the default tolerance of `zrcommon::CompareDbl`, the last
  /// vertex's included even when the polyline is open; 1 for an empty polyline.
  int isOnlyLines() const;
  /// 1 when the normal's z is exactly 1.0 and vertex 0 (if any) lies exactly at z = 0; no tolerance,
  /// and no other vertex is looked at.
  int IsOnXYPlane() const;
  /// Moves every vertex and the normal by `m`, the normal made unit again; every bulge is negated
  /// when `mirror` is not 0.
  void TransformBy(const AcGeMatrix3d& m, int mirror);
  /// `TransformBy` with `mirror` set when `m` reverses handedness in 3D: a half turn about X or Y
  /// keeps the bulges and turns the normal.
  void transformBy(const AcGeMatrix3d& m);
  /// Moves this polyline itself onto the XY plane (every z 0, normal (0, 0, 1)) and hands out the
  /// matrix that did it; the inverse of `m` moves results back. Always 1.
  int Plane(AcGeMatrix3d& m);
  /// The plane copy, built first if there is none. It stays owned by this polyline and is valid
  /// until the next change to this polyline or its destruction. A polyline already on the XY plane
  /// gets a copy too, made with the identity.
  const ZrDbPLine* GetPLineOnPlane() const;
  /// The matrix that moved this polyline onto its plane copy, building the copy if there is none.
  AcGeMatrix3d GetMatrixToPlane() const;

  /// The debug text: an opening line, one line per vertex with its point and bulge, a closing line.
  CString ToCStr() const;

  // Segments, parameters and distances.
  //
  // Segment i is the border from vertex i to vertex (i + 1) mod n with bulge i, zero-length
  // segments included; a parameter is a segment index plus the border parameter on that segment,
  // and distances run along the polyline from vertex 0. These queries work in the XY plane: a
  // polyline off it is answered through its plane copy, point arguments moved onto the plane with
  // z = 0 and point, vector and box results moved back. Parameters, distances, lengths, areas and
  // segment indexes come back as the copy gives them. A NaN parameter or distance gives
  // `kStatusNoResult`.

  /// p = 0.
  Acad::ErrorStatus getStartParam(double& p) const;
  /// p = n - 1, also for a closed polyline, whose parameters run up to n; 0 without vertices.
  Acad::ErrorStatus getEndParam(double& p) const;
  /// The point at parameter p, for p in [0, n] (closed) or [0, n - 1] (open); p = n on a closed
  /// polyline is vertex 0. Anything else, and a closed polyline without vertices, give
  /// `kStatusNoResult`. Constant time.
  Acad::ErrorStatus getPointAtParam(double p, AcGePoint3d& pt) const;
  /// The parameter at distance d. Clamped, with `kStatusOk`: a distance of 0 or less gives 0, one
  /// at or beyond the length the number of segments (0 when there is none).
  Acad::ErrorStatus getParamAtDist(const double& d, double& p) const;
  /// The distance at parameter p, in the range of `getPointAtParam`; outside it `kStatusNoResult`.
  Acad::ErrorStatus getDistAtParam(const double& p, double& d) const;
  /// The parameter of a point within 1.0 of a segment, on the first such segment; p = 0 and
  /// `kStatusNoResult` when no segment holds it. A segment shorter than 1.0 on every axis holds no
  /// point.
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& pt, double& p) const;
  /// The distance of a point within 1.0 of a segment, as for `getParamAtPoint`; d = 0 and
  /// `kStatusNoResult` when no segment holds it.
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& pt, double& d) const;
  /// The point at distance d from vertex 0. A distance at a segment's length gives that segment's
  /// end exactly; one outside [0, length] by no more than the default tolerance of
  /// `zrcommon::CompareDbl` gives the nearer end of the polyline (vertex 0 after the closing
  /// segment). Farther outside, or without segments, `kStatusNoResult`.
  Acad::ErrorStatus getPointAtDist(double d, AcGePoint3d& pt) const;
  /// The point at distance d, continuing beyond either end on the carrier of the end segment:
  /// before vertex 0 along the first segment that has a length, beyond the end along the last one
  /// (the closing segment of a closed polyline). `kStatusNoResult` without segments, or when a point
  /// beyond the ends is asked and no segment has a length.
  Acad::ErrorStatus getPointAtExtendDist(double d, AcGePoint3d& pt) const;
  /// The point d beyond the start (`atStart` not 0) or beyond the end: `getPointAtExtendDist` of -d,
  /// or of the length plus d.
  Acad::ErrorStatus getExtendPt(int atStart, double d, AcGePoint3d& pt) const;
  /// The index of the first segment that pt lies on within `tol` (`CGeBorder::IsPtOn`), or -1.
  int getSegOn(AcGePoint3d pt, double tol) const;
  /// The index of the segment nearest to pt in 3D, the lower index on a tie, with closest = its
  /// nearest point. Works on the vertices as stored, arcs turning about the normal. A single vertex
  /// gives 0 with closest = that vertex; no vertex gives 0 and leaves closest unchanged.
  int getClosestPt(AcGePoint3d pt, AcGePoint3d& closest) const;
  /// `getClosestPt`, `kStatusOk`; `kStatusNoResult` without vertices.
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& pt, AcGePoint3d& closest) const;
  /// The unit tangent, in the direction of travel, at a point within 1.0 of a segment (the first
  /// such segment); `kStatusNoResult` when no segment holds it.
  Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& pt, AcGeVector3d& v) const;
  /// The unit direction of travel at vertex 0, or the zero vector with fewer than 2 vertices.
  AcGeVector3d GetStartDeriv() const;
  /// The unit direction of travel at the end of the last segment (the closing one when closed), or
  /// the zero vector with fewer than 2 vertices.
  AcGeVector3d GetEndDeriv() const;
  /// The bounding box, arcs included. On the XY plane its z range is 0; a polyline without
  /// segments gives both corners at the origin. Off the plane it is the box of the plane copy's box
  /// moved back, so it holds the whole polyline in its own plane.
  Acad::ErrorStatus getGeomExtents(CZrGeExtents& box) const;
  /// The length: the sum of the segments' lengths.
  double getLenth() const;
  /// The enclosed area, never negative: the absolute signed area of the ring with its arcs. An open
  /// polyline gives 0 with `kStatusOk`.
  Acad::ErrorStatus getArea(double& a) const;

  // Intersections and reversal.

  /// Appends the crossings of the XY shadows of this polyline and `other` (whatever their planes),
  /// with z = 0, segment pairs in the order of this polyline's segments, then the other's; `mode`
  /// prolongs the end segments of either or both (`UlAx::Intersect`), of closed polylines too.
  /// Segments without length in XY take no part, and collinear overlaps give no point. `pts` is not
  /// emptied: afterwards every point that another one later in `pts`, old or new, lies nearer to
  /// than `tol` is dropped (`ZrGeFun::MoveSamePoints`). `kStatusNoResult` for a null `other` or
  /// when `pts` ends up empty, else `kStatusOk`.
  Acad::ErrorStatus intersectWith(const ZrDbPLine* other, UlAx::Intersect mode, AcArray<AcGePoint3d>& pts,
                                  double tol) const;
  /// Replaces `pts` by the points where the polyline meets `curve` (a circular arc or a linear
  /// entity), segment by segment, near repeats within `tol` merged, z = 0. `kStatusOk` also when
  /// there is none; `kStatusNoResult`, with `pts` empty, for a null curve or a polyline that does
  /// not lie in the XY plane (facing up or down).
  Acad::ErrorStatus intersectWith(const AcGeCurve2d* curve, AcArray<AcGePoint3d>& pts, double tol) const;
  /// Travels the polyline the other way: the vertex order reversed, every segment keeping its arc
  /// with its bulge negated, the closing segment of a closed polyline included. An open polyline's
  /// new last vertex gets bulge 0.
  void Reverse();

  // Ends of an open polyline. Each needs an open polyline of at least 2 vertices and otherwise
  // gives `kStatusBadInput`; a polyline off the XY plane is edited through its plane copy, and any
  // failure there gives `kStatusNoResult`. A failed edit leaves the polyline as it was. The start
  // segment runs from vertex 0 to vertex 1, the end segment from vertex n - 2 to vertex n - 1; a
  // `side` that is not 0 means the start. An arc is lengthened or shortened on its own circle, and
  // can neither close into a full turn nor be shortened to nothing or past (within the default
  // tolerance of `zrcommon::CompareDbl`): such edits give `kStatusBadInput`.

  /// Lengthens the start (x < 0) or the end (x > 0) by |x| times the length of that end segment; 0
  /// changes nothing.
  Acad::ErrorStatus extend(double x);
  /// Moves the start or end vertex onto the point of the end segment's line or circle nearest to
  /// pt, which must lie within 1.0 of that line or circle. The end may move outwards, inwards or
  /// past the segment's other vertex; an arc keeps its centre.
  Acad::ErrorStatus extend(int side, AcGePoint3d pt);
  /// Lengthens (d > 0) or shortens (d < 0) the polyline at the start or end by |d| along it. A
  /// shortening removes every end segment that |d| covers (one covered to within the default
  /// tolerance of `zrcommon::CompareDbl` too, so no stub without length is left) and shortens
  /// the next by the rest, keeping at least 2 vertices; the last straight segment left takes the
  /// whole rest, even past its other vertex. A segment shorter than 1.0 on every axis where the
  /// walk stops cannot be edited.
  Acad::ErrorStatus extendDist(int side, double d);
  /// Cuts the polyline back from the start or end to pt, which must lie within 1.0 of a segment:
  /// the segments before the first one holding pt (counted from that end) go, and its end vertex
  /// moves onto pt as given. When pt lies within 1.0 of that segment's other vertex on every axis,
  /// the moved vertex goes too, which may leave a single vertex.
  Acad::ErrorStatus extendDeep(int side, AcGePoint3d pt);

 protected:
  /// Deletes the plane copy, if any, and resets the plane matrix to the identity. Every member that
  /// changes the polyline ends with it.
  virtual void ReleasePLineOnPlane();

 private:
  /// The same query as `getSegOn` on this polyline itself, without the plane copy.
  int getSegOnXYPlane(AcGePoint3d pt, double tol) const;
  /// Deletes the records from position `first` on, `count` of them, and closes the gap at once.
  void EraseVertices(int first, int count);

  /// The vertex record at `index`, or null when there is no such vertex.
  PLineVertex* VertexAt(__int64 index) const;
  /// `index` as a position from 0 to `limit` - 1, or nothing when it lies outside; the 64-bit value
  /// is tested before it is narrowed, so no index wraps into range.
  static std::optional<int> CheckedIndex(__int64 index, int limit);
  /// The bodies of `GetPoly` and `SetPoly`, for 3D and 2D points.
  template <class Point>
  void ReadVertices(AcArray<Point>& points, AcArray<double>& bulges, int& closed) const;
  template <class Point>
  void WriteVertices(const AcArray<Point>& points, const AcArray<double>& bulges, int closed);
  /// Makes the vertex list exactly `count` records long, reusing the records it holds: surplus ones
  /// are deleted from the end, missing ones created (flag 1, point and bulge to be set). Every
  /// record's flag becomes 1.
  void ResizeVertices(int count);
  /// Deletes the records from position `count` to the end.
  void TruncateVertices(int count);

  /// The rotation about vertex 0 that turns the normal onto +Z, followed by the shift that brings
  /// vertex 0 to z = 0; the identity for a polyline on the XY plane.
  AcGeMatrix3d CalMatrixToPlane() const;
  /// Moves every vertex by `m` and puts it at z = 0, negates every bulge when `mirror` is not 0, and
  /// sets the normal to (0, 0, 1). Keeps the plane copy.
  void TransformByToPlane(const AcGeMatrix3d& m, int mirror);
  /// Builds the plane copy and its matrix when there is none.
  void BuildPLineOnPlane() const;

  ZrArray<PLineVertex*> m_vertices{0, 8};
  AcGeVector3d m_normal{0.0, 0.0, 1.0};
  int m_closed = 0;
  /// While there is no plane copy the plane matrix is the identity.
  mutable ZrHeap::Owned<ZrDbPLine> m_planeCopy;
  mutable AcGeMatrix3d m_planeMatrix;
};

namespace ZrFormat {

/// "\n", then one line "pt=<point>,bulge=<bulge>" per vertex, then a closing text without a
/// newline after it.
QUOIN_API CString ToCStr(const ZrDbPLine& polyline);

}  // namespace ZrFormat
