// The angular range that a circular arc sweeps about its centre, and the overlap of two ranges.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeCircArc3d.h>

/// A range of directions about a centre, in radians counter-clockwise from the X axis.
///
/// A standard angle lies in [0, 2pi]: whole turns are taken off (or added) until it does, a
/// positive whole number of turns gives 2pi, zero and negative whole turns give 0, and an angle
/// that is not finite is left as it is.
///
/// A range runs counter-clockwise from its start angle s to its end angle e, both standard. When
/// s <= e it is the one interval [s, e]; otherwise it passes angle 0 and is the two intervals
/// [s, 2pi] and [0, e], in that order, with the end angle held as e + 2pi. An empty range has no
/// intervals and both angles 0. The range of a closed arc (a full turn) is [0, 2pi].
///
/// Overlap operations write the common part of two ranges into their first pair of angles and
/// return its length; when the ranges have no common part of positive length they return the
/// marker -1e-5 and leave the angles as they were. Two ranges can share two separate pieces (one at
/// each end); only one is reported: the piece through angle 0 when both ranges pass it, otherwise
/// the piece in [s, 2pi] of the range that passes angle 0. The other piece is reported instead
/// when the preferred one is no longer than 1e-4 and the other is longer, so that a sliver at one
/// end does not hide a real overlap at the other.
class QUOIN_API CArcAngleRangeCal {
 public:
  /// What `GetRepeatAng` returns when the ranges share nothing.
  static constexpr double kNoOverlap = -1e-5;
  /// Radians. A preferred overlap piece no longer than this gives way to a longer other piece.
  static constexpr double kSliverAngle = 1e-4;

  /// The empty range.
  CArcAngleRangeCal() = default;
  /// The range of `arc`, as `SetAngleRange` sets it.
  explicit CArcAngleRangeCal(const AcGeCircArc2d& arc);
  CArcAngleRangeCal(const CArcAngleRangeCal&) = default;
  CArcAngleRangeCal& operator=(const CArcAngleRangeCal&) = default;
  virtual ~CArcAngleRangeCal() = default;

  /// Empties the range.
  void Release();

  /// Standardises both angles and stores the range from `start` to `end`, or from `end` to `start`
  /// when `clockwise`.
  void SetAngleRange(double start, double end, bool clockwise);
  /// The range from the angle of the arc's start point to that of its end point seen from its
  /// centre, swapped when the arc runs clockwise. A closed arc gives [0, 2pi].
  void SetAngleRange(const AcGeCircArc2d& arc);
  /// The same for a spatial arc read in XY: the angles about the centre by
  /// `CXYPlaneAngleCal::Get2PIXAngle` with tolerance 1e-4, clockwise when the arc's normal has a
  /// negative z. A closed arc gives [0, 2pi].
  void SetAngleRange(const AcGeCircArc3d& arc);

  /// True when the range has at least one interval.
  bool IsValid() const;
  /// True when the standardised `angle` lies in one of the intervals, bounds included.
  bool IsInRange(double angle) const;

  /// True when this range and `other` share a piece longer than `tol`.
  bool HasRepeatSeg(const CArcAngleRangeCal& other, double tol) const;
  /// True when the two ranges share a piece of positive length; `start` and `end` then receive that
  /// piece, otherwise this range's own start and end angles.
  bool GetRepeatSeg(const CArcAngleRangeCal& other, double& start, double& end) const;
  /// `HasRepeatSeg` of the ranges of the two arcs.
  static bool HasRepeatSeg(const AcGeCircArc2d& arc1, const AcGeCircArc2d& arc2, double tol);

  /// Standardises `angle` in place.
  static void StandardAngle(double& angle);
  /// Swaps the two angles when `clockwise`, standardises both, then adds 2pi to `end` when `start`
  /// is greater, so that the range runs counter-clockwise from `start` up to `end`.
  static void StandardArcAng(double& start, double& end, bool clockwise);
  /// True when the two directions are within `tol` of each other, also across angle 0.
  static bool IsSameAng(double a, double b, double tol);
  /// True when the range [s1, e1] and the range [s2, e2] (each passing angle 0 when its start is
  /// greater than its end) share a piece longer than `tol`. An `e1` below `s1` first gains 2pi;
  /// `s1` and `e1` then hold what `GetRepeatAng` wrote.
  static bool GetArcUnitedAngle(double& s1, double& e1, double s2, double e2, double tol);
  /// The length of the common piece of the two ranges, written into `s1` and `e1`, or
  /// `kNoOverlap` with `s1` and `e1` unchanged. The angles are standardised first; a range passes
  /// angle 0 when its standard start is greater than its standard end.
  static double GetRepeatAng(double& s1, double& e1, double s2, double e2);

  /// The angles of the range: the start in [0, 2pi] and the end, never below the start, above 2pi
  /// when the range passes angle 0.
  double StartAngle() const { return m_dStartAng; }
  double EndAngle() const { return m_dEndAng; }

 private:
  /// Stores the range from the standard angle `start` to the standard angle `end`.
  void SetAngle(double start, double end);
  /// The overlap of the interval [s, e], which does not pass angle 0, with the range that runs from
  /// `ws` through 2pi and 0 to `we`, written into `s` and `e` as `GetRepeatAng` does.
  static double GetRepeatAngOther(double& s, double& e, double ws, double we);

  AcArray<double> m_startAngs;
  AcArray<double> m_endAngs;
  double m_dStartAng = 0.0;
  double m_dEndAng = 0.0;
};
