// Small geometric decisions of the face and solid operations: point in a planar loop, face
// normals, tolerant boxes and points, dominant axes, sorting along an axis, arc boxes and bulges.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeCircArc3d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector2d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

/// A loop is a list of points p[0] .. p[n-1] closed implicitly; edge i runs from p[i] to p[i-1],
/// so edge 0 is the closing edge from p[0] to p[n-1]. Tolerances are lengths in drawing units.
/// Box tests read the two corners of a box and not its validity flag.
class QUOIN_API CGeoBaseCalculate {
 public:
  /// Where a point lies against a loop. The values are fixed: callers compare with them.
  enum PtOnLoopType : int {
    kPtOnLoop = 0,   ///< on the boundary
    kPtOutLoop = 1,  ///< outside
    kPtInLoop = 2,   ///< inside
  };

  /// Drawing units. A point this close to an edge of a loop is on the loop, and a crossing this
  /// close to a vertex (on each axis) makes the point-in-loop test try another direction.
  static constexpr double kLoopOnTolerance = 0.1;
  /// Drawing units. The plane form of the point-in-loop test puts a point farther than this from
  /// the loop's plane outside.
  static constexpr double kLoopPlaneDistance = 1.0;

  CGeoBaseCalculate() = default;
  CGeoBaseCalculate(const CGeoBaseCalculate&) = default;
  CGeoBaseCalculate& operator=(const CGeoBaseCalculate&) = default;
  virtual ~CGeoBaseCalculate() = default;

  // ---- Point in loop -------------------------------------------------------------------------

  /// The loop's plane is the one through its first three points that span a plane (the first
  /// point, the next distinct one, and the first after it clearly off their line). A point farther
  /// than `kLoopPlaneDistance` from it is outside; otherwise the normal form decides with that
  /// plane's normal. A loop of fewer than 3 points puts every point outside; a loop with no three
  /// points spanning a plane puts a point on it when it lies on an edge, outside otherwise.
  static PtOnLoopType GetPtOnLoopType(const AcGePoint3d& point, const AcArray<AcGePoint3d>& loop);
  /// Classifies `point` against the loop lying in the plane through p[0] with `normal`. A loop of
  /// fewer than 3 points, or a point outside the loop's box grown by `kLoopOnTolerance` on every
  /// axis, is outside; a point within `kLoopOnTolerance` of an edge is on the loop. Otherwise the
  /// point is projected onto the plane, where it is on the loop when within `kLoopOnTolerance` of
  /// an edge, and else decided by the parity of the crossings of a ray aimed at an edge's middle,
  /// turned in steps of pi/40 about the normal while it passes within `kLoopOnTolerance` of a
  /// vertex or crosses nothing; when no direction of a full turn decides, by its winding number.
  /// The normal's length and sense do not matter.
  static PtOnLoopType GetPtOnLoopType(const AcGePoint3d& point, const AcArray<AcGePoint3d>& loop,
                                      const AcGeVector3d& normal);

  // ---- Face normal and axes ------------------------------------------------------------------

  /// The normal of the loop from its first corner that turns, consecutive repeated points ignored:
  /// with e1 = a - b and e2 = c - b for consecutive points a, b, c, the first e2 x e1 whose
  /// vectors are not parallel. Not normalised; it points along +Z for a counter-clockwise loop
  /// whose first turning corner is convex, and flips at a reflex one. (0, 0, 1) when fewer than 3
  /// points or no turning corner remain.
  static void GetFaceVer(const AcArray<AcGePoint3d>& loop, AcGeVector3d& normal);

  /// The axis (0 x, 1 y, 2 z) of the largest absolute component; ties go to the lower axis.
  static unsigned int GetXYZ(const AcGeVector3d& direction);
  /// `GetXYZ(p2 - p1)`.
  static unsigned int GetXYZ(const AcGePoint3d& p1, const AcGePoint3d& p2);
  /// 1 when |y| > |x|, else 0.
  static unsigned int GetXY(const AcGeVector3d& direction);
  static unsigned int GetXY(const AcGeVector2d& direction);
  /// `GetXY(p2 - p1)`.
  static unsigned int GetXY(const AcGePoint3d& p1, const AcGePoint3d& p2);
  static unsigned int GetXY(const AcGePoint2d& p1, const AcGePoint2d& p2);

  // ---- Boxes and points ----------------------------------------------------------------------

  /// True when `point` lies in the box grown by `tol` on x, y and z, bounds included. A point with
  /// a coordinate that is not a number lies in no box.
  static bool IsPointInExtents(const CZrGeExtents& box, const AcGePoint3d& point, double tol);
  /// The same on x and y.
  static bool IsPointInExtents2d(const CZrGeExtents& box, const AcGePoint3d& point, double tol);
  /// True when the boxes are apart by more than `tol` on x, y or z: b's minimum above a's maximum
  /// plus tol, or b's maximum below a's minimum minus tol.
  static bool IsOutExtents3d(const CZrGeExtents& a, const CZrGeExtents& b, double tol);
  /// The same on x and y; a `tol` that is not above 0 is taken as 0.1.
  static bool IsOutExtents2d(const CZrGeExtents& a, const CZrGeExtents& b, double tol);

  /// True when the points differ by at most `tol` on each of x, y and z (a box test, not a
  /// distance); a negative tol is taken as 0.
  static bool IsEqualPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, double tol);
  /// The same on x and y, with `tol` as given: a negative one makes every pair unequal.
  static bool IsEqualPoint(const AcGePoint2d& p1, const AcGePoint2d& p2, double tol);
  /// The 2D form on the x and y of spatial points.
  static bool IsEqualPoint2d(const AcGePoint3d& p1, const AcGePoint3d& p2, double tol);

  /// The foot of `point` on `segment`: the point itself when it lies within 0.1 of the segment,
  /// otherwise the segment's closest point. True when the foot is a perpendicular foot (the point
  /// on the segment, or the closest point seen square from the point, within a cosine of 0.001);
  /// false when the closest point is an end that is not one, and for a segment of zero length.
  /// `foot` is written in every case.
  static bool CetProjection(const AcGePoint3d& point, const AcGeLineSeg3d& segment, AcGePoint3d& foot);

  // ---- Arcs ----------------------------------------------------------------------------------

  /// The box of an arc lying parallel to the XY plane: its end points and each of its quadrant
  /// points (centre plus or minus the radius along x or y, at the centre's height) that its range
  /// about the centre holds. A closed arc gives the box of its circle. For arcs in other planes the
  /// box is that of the arc's shadow read at the centre's height.
  static void GetArcExtents(const AcGeCircArc3d& arc, CZrGeExtents& box);
  /// The end points of an arc parallel to the XY plane and its bulge from start to end, clockwise
  /// when the arc's normal has a negative z. A closed arc has bulge 0.
  static void GetBulgeData(const AcGeCircArc3d& arc, AcGePoint3d& start, AcGePoint3d& end, double& bulge);
  /// The bulge of the arc from direction angle `start` to `end` about its centre: tan(sweep / 4),
  /// the sweep counted counter-clockwise in [0, 2pi), or clockwise and the bulge negated.
  static double GetBulge(double start, double end, bool clockwise);

  // ---- Sorting and mirrors -------------------------------------------------------------------

  /// Sorts ascending on coordinate `axis` (0 x, 1 y, 2 z) in place, by selection: position after
  /// position receives the first point with the smallest key among those left, exchanged with the
  /// point it displaces. Equal keys can change their order. Fewer than 2 points, or an axis the
  /// points do not have, leave the list unchanged.
  static void Sort(int axis, AcArray<AcGePoint3d>& points);
  static void Sort(int axis, AcArray<AcGePoint2d>& points);
  /// `Sort(GetXY(direction), points)`.
  static void Sort2d(const AcGeVector3d& direction, AcArray<AcGePoint3d>& points);
  /// `Sort(GetXYZ(direction), points)`.
  static void Sort3d(const AcGeVector3d& direction, AcArray<AcGePoint3d>& points);

  /// True when `transform` does not keep the turning sense of the XY plane: the image of the
  /// triangle (0, 0, 0), (100, 0, 0), (100, 100, 0), read in XY, is not counter-clockwise. A
  /// transform that flattens the triangle counts as mirroring.
  static bool IsMirrorMatrix(const AcGeMatrix3d& transform);
};
