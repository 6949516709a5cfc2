// Thinning of point lists: repeated points and points straight between their neighbours go.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint3d.h>

/// Each operation edits the list in place; the points that stay keep their order and coordinates.
/// The 2D forms compare x and y only (z is carried along), the 3D forms x, y and z.
///
/// Two points are repeated when they differ by at most `tol` on every compared axis. A point is
/// straight when the unit direction into it and the unit direction out of it to the next point
/// that stays differ by at most a direction tolerance on every compared axis: tol / 1000 in 2D,
/// tol itself in 3D. Directions are measured to the next remaining point, so a gentle curve loses
/// only points that its remaining chords pass straight through, never the whole curve.
///
/// Rings (the Loop forms) are closed implicitly. Straight points are looked for only while at least
/// 3 points remain.
class QUOIN_API CUniteLine {
 public:
  /// A ring of fewer than 3 points is unchanged. A point repeating the one before it goes (the last
  /// point is not compared with the first); then straight points go, last to second, and last the
  /// first point when it is straight between the last remaining point and its successor.
  static void UniteLoopLine2d(AcArray<AcGePoint3d>& ring, double tol);
  /// As `UniteLoopLine2d`, except that a point is straight only when it also lies within
  /// `offsetTol` of the line through the two points it is measured between: a gentle kink in a
  /// long edge stays.
  static void UniteLoopLine2dNear(AcArray<AcGePoint3d>& ring, double tol, double offsetTol);
  /// A ring of fewer than 4 points is unchanged. A point repeating the one after it goes, the last
  /// point compared with the first, until one point is left; then straight points go as in the 2D
  /// form.
  static void UniteLoopLine3d(AcArray<AcGePoint3d>& ring, double tol);
  /// An open list of fewer than 3 points is unchanged. A point repeating the one before it goes;
  /// then straight points go, last but one to second. The end points are never straight.
  static void UniteLine2d(AcArray<AcGePoint3d>& line, double tol);
  static void UniteLine3d(AcArray<AcGePoint3d>& line, double tol);
};
