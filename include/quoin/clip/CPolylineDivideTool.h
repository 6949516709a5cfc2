// Arc flattening: a polyline, a border or a point list as 3D points, every arc replaced by chords.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeCircArc3d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

class CGeBorder;
class ZrDbPLine;

/// A list of points with one flag each: true for an input vertex (an end of a segment), false for
/// a point added by dividing an arc. A closed list does not repeat its first point at the end.
///
/// An arc gets as many chords as the process-wide settings ask: no chord spans more than
/// `s_everyMaxAngle` of turn or `s_everyMaxLength` of arc, and an arc has at least
/// `s_ArcMinDivideNum` and at most `s_ArcMaxDivideNum` chords. Division points are equally spaced
/// in angle. A segment whose bulge is below 1e-4 in magnitude, or whose ends coincide, is
/// straight.
///
/// The point accessors take an index from 0 to `GetPointNum() - 1`; the list throws
/// `CInvalidArgException` for any other.
class QUOIN_API CPolylineDivideTool {
 public:
  /// No points, open, all straight.
  CPolylineDivideTool() = default;
  CPolylineDivideTool(const CPolylineDivideTool&) = default;
  CPolylineDivideTool& operator=(const CPolylineDivideTool&) = default;
  virtual ~CPolylineDivideTool() = default;

  // ---- Chord counts ----------------------------------------------------------------------------

  /// The chords for an arc of included angle `sweep` (radians, not negative) and radius `radius`:
  /// sweep over the largest step the settings allow, rounded up (with 0.001 of slack above a
  /// whole number), then held between the least and the most count. A step of 0 gives the most.
  static int GetArcToLineNumber(double sweep, double radius);
  /// The arc's sweep |end angle - start angle| with its radius.
  static int GetArcToLineNumber(const AcGeCircArc2d& arc);
  /// The arc from `start` to `end` with `bulge` (tan of a quarter of the included angle). When
  /// the two points coincide the sweep is 4 atan|bulge| on a radius of 0.
  static int GetArcToLineNumber(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);
  /// The sweep counter-clockwise about the arc's normal from its start to its end, in [0, 2pi);
  /// a closed arc (a full circle) sweeps 2pi.
  static int GetArcToLineNumber(const AcGeCircArc3d& arc);
  /// The points of a full circle: 2pi / `s_everyMaxAngle` truncated, at most `s_ArcMaxDivideNum`
  /// and not below 0, plus one when odd (36 with the defaults).
  static int GetCircPointNumber();
  /// |bulge| >= 1e-4.
  static bool IsArc(double bulge);

  static int GetArcMinDivideNum();
  static void SetArcMinDivideNum(int count);
  static double GetArcEveryMaxAngle();
  static void SetArcEveryMaxAngle(double angle);
  static double GetArcEveryMaxLength();
  static void SetArcEveryMaxLength(double length);

  // ---- Filling ---------------------------------------------------------------------------------

  /// Flattens the polyline: each vertex (flag true) followed by the division points of the arc
  /// that starts there (flags false), the closing arc of a closed polyline included. An open
  /// polyline of more than 2 points whose last point lies within 0.1 of its first on every axis
  /// becomes closed without that last point. False, the tool unchanged, for a polyline without
  /// vertices.
  bool SetData(const ZrDbPLine& polyline);
  /// The same with `s_everyMaxAngle` set to `maxAngle` for the duration of the call.
  bool SetData(const ZrDbPLine& polyline, double maxAngle);
  /// Flattens one border into an open list: its begin, its division points, its end; then the
  /// closing rule of the polyline form. Always true.
  bool SetData(const CGeBorder& border);
  /// The points as they are, every flag true; then as the form with flags.
  bool SetData(const AcArray<AcGePoint3d>& points, bool closed);
  /// Replaces points and flags by copies of the arguments. False, the tool unchanged, when there
  /// are no points, the two lists differ in length, or a closed list has fewer than 3 points.
  bool SetData(const AcArray<AcGePoint3d>& points, const ZrArray<bool>& flags, bool closed);
  bool SetData(const ZrArray<AcGePoint3d>& points, const ZrArray<bool>& flags, bool closed);

  // ---- Reading and changing --------------------------------------------------------------------

  /// Empties both lists; the closed and all-straight flags stay.
  void Release();
  /// True while no arc has been divided: every point is an input vertex.
  bool IsAllLine() const { return m_bAllLine; }
  bool IsClosed() const { return m_bClosed; }
  int GetPointNum() const { return m_ptArr.length(); }
  AcGePoint3d GetPoint(int index) const { return m_ptArr[index]; }
  /// Moves point `index`, keeping its flag. Always true.
  bool SetPoint(int index, const AcGePoint3d& point);
  bool IsEndPoint(int index) const { return m_isEndPtArr[index]; }
  /// The target becomes a copy of the list.
  void GetPoints(AcArray<AcGePoint3d>& points) const { points = m_ptArr; }
  void GetIsEndPoints(ZrArray<bool>& flags) const { flags = m_isEndPtArr; }
  /// The box of all points; not valid when there are none.
  CZrGeExtents getGeomExtents() const;
  /// Reverses the points and their flags together.
  void Reverse();
  /// Moves every point. Always true.
  bool transformBy(const AcGeMatrix3d& transform);
  /// Moves each point in order along `direction` onto `plane`. False at the first line that does
  /// not meet the plane (the points before it moved, the rest not), and for an empty list.
  bool SetOnPlane(const AcGeVector3d& direction, const AcGePlane& plane);

  /// (p1 - p0) x d, with d the first of p2 - p1, p3 - p2, ... not parallel to p1 - p0; not
  /// normalised. The zero vector for fewer than 3 points or when there is no such d.
  AcGeVector3d normal() const;
  /// The signed area of the points in XY is positive.
  bool IsConterClock() const;
  /// The loop runs counter-clockwise seen from the tip of `normal`.
  bool IsConterClock_Plane(const AcGeVector3d& normal) const;
  /// A closed list holds the point inside or on its loop; an open one holds nothing.
  bool PtIsIn(const AcGePoint3d& point) const;

  /// Inserts the points into `out` as its first vertices, without bulges, and sets the closed flag
  /// and a normal: the face normal of 3 points or more, turned up with the order reversed when its
  /// z is below 1e-4 (+Z when it is shorter than 1e-4, and for fewer points). `out` is not emptied
  /// and gets no vertex from a single point. False when there are no points.
  bool GetData(ZrDbPLine& out) const;
  /// Inserts the x and y of the points into `out` as its first vertices, without bulges, and sets
  /// it closed when the list is; `out` is not emptied and keeps its normal. False when there are
  /// no points.
  bool GetData_2DPolyline(ZrDbPLine& out) const;

 protected:
  static int s_ArcMinDivideNum;
  static int s_ArcMaxDivideNum;
  static double s_everyMaxAngle;
  static double s_everyMaxLength;

  bool m_bAllLine = true;
  bool m_bClosed = false;
  AcArray<AcGePoint3d> m_ptArr;
  ZrArray<bool> m_isEndPtArr;

 private:
  void AppendArcPoints(const ZrDbPLine& polyline, int segment, int count);
  void CloseWhenEndsMeet();
};
