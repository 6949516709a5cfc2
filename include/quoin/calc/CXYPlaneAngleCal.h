// Direction angles in the XY plane, over a full turn or folded onto a half turn.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector2d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

/// Angles in radians, counter-clockwise from the X axis seen from +Z. Spatial arguments are read by
/// their x and y only. A zero direction has angle 0.
///
/// `Get2PIXAngle` gives the angle a in [0, 2pi), snapped to 0 when tol > 2pi - a, so that
/// directions just below the X axis count as the X axis.
///
/// `GetPIXAngle` folds the direction onto a half turn: a in [0, 2pi) loses pi when it exceeds pi,
/// and the result is 0 when tol > pi - a. A direction and its opposite give the same angle, and
/// (-1, 0) gives 0 for any positive tol.
class QUOIN_API CXYPlaneAngleCal {
 public:
  CXYPlaneAngleCal() = default;
  CXYPlaneAngleCal(const CXYPlaneAngleCal&) = default;
  CXYPlaneAngleCal& operator=(const CXYPlaneAngleCal&) = default;
  virtual ~CXYPlaneAngleCal() = default;

  static double Get2PIXAngle(const AcGeVector2d& direction, double tol);
  static double Get2PIXAngle(const AcGeVector3d& direction, double tol);
  /// The direction from the segment's start to its end.
  static double Get2PIXAngle(const AcGeLineSeg3d& segment, double tol);
  static double Get2PIXAngle(const AcGeLineSeg2d& segment, double tol);
  /// The direction p2 - p1.
  static double Get2PIXAngle(const AcGePoint3d& p1, const AcGePoint3d& p2, double tol);
  static double Get2PIXAngle(const AcGePoint2d& p1, const AcGePoint2d& p2, double tol);

  static double GetPIXAngle(const AcGeVector2d& direction, double tol);
  static double GetPIXAngle(const AcGeVector3d& direction, double tol);
  static double GetPIXAngle(const AcGeLineSeg3d& segment, double tol);
  static double GetPIXAngle(const AcGeLineSeg2d& segment, double tol);
  static double GetPIXAngle(const AcGePoint3d& p1, const AcGePoint3d& p2, double tol);
  static double GetPIXAngle(const AcGePoint2d& p1, const AcGePoint2d& p2, double tol);
};
