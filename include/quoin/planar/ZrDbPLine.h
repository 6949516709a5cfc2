// The bulge polyline: 3D vertices with bulges, a closed flag, a normal and a cached copy of itself
// moved onto the XY plane.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/PLineVertex.h>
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

 protected:
  /// Deletes the plane copy, if any, and resets the plane matrix to the identity. Every member that
  /// changes the polyline ends with it.
  virtual void ReleasePLineOnPlane();

 private:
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
