// A spatial straight segment or circular arc given by its ends and a bulge.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGeCircArc3d.h>
#include <quoin/platform/ge/AcGeLineSeg3d.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeTol.h>
#include <quoin/platform/ge/AcGeVector3d.h>

class CGeBorder;

/// The bulge is tan(sweep / 4), positive for an arc turning counter-clockwise (about +Z) from
/// start to end; below 1e-4 in size the segment is straight. Arcs are meant to lie parallel to the
/// XY plane. The curve and the box are kept ready by the setters and `Regen`; after writing the
/// fields directly, call `Regen`.
///
/// The box holds the two ends and, for an arc, the points where the lines through the centre
/// along X and along Y meet the arc, those taken at z = 0.
///
/// Copies are independent: each piece owns its own line and arc. Assignment copies the line and
/// the axis of a straight piece and the arc of a curved one, and keeps the target's other curve.
class QUOIN_API CZrLineArc3d {
 public:
  /// Drawing units. Points this close are one point for `GetParamAtPoint`.
  static constexpr double kOnTolerance = 1.0;

  /// Zero ends and bulge, not straight, an empty box and default curves.
  CZrLineArc3d() = default;
  CZrLineArc3d(const CZrLineArc3d& other) = default;
  CZrLineArc3d& operator=(const CZrLineArc3d& other);
  ~CZrLineArc3d() = default;

  AcGePoint3d GetStartPt() const { return m_ptStart; }
  AcGePoint3d GetEndPt() const { return m_ptEnd; }
  double GetBugle() const { return m_dBulge; }
  /// end - start.
  AcGeVector3d GetLeftVector() const { return m_ptEnd - m_ptStart; }

  /// abs(bulge) < 1e-4.
  static bool IsLineArc(double bulge);

  /// Each setter ends with `Regen`. `SetLine` gives bulge 0.
  void SetLine(const AcGePoint3d& start, const AcGePoint3d& end);
  void Set(const AcGePoint3d& start, const AcGePoint3d& end, double bulge);
  /// The border's begin point, end point and bulge.
  void Set(const CGeBorder& border);

  /// Rebuilds the straight flag, the curve and the box from the ends and the bulge. An arc runs
  /// from the start through the middle of the bulge's arc to the end.
  void Regen();
  /// Rebuilds the box as for an arc from the current arc; the curves stay.
  void RegenArcExtents();
  /// Box of the ends, line from start to end and its axis; the flag and the arc stay.
  void ResetLineAndExtents();

  /// Where the two pieces meet, `count` (0, 1 or 2) points; `count` is 0 unless they meet.
  bool IntersectWith(const CZrLineArc3d& other, const AcGeTol& tol, int& count, AcGePoint3d& p1,
                     AcGePoint3d& p2) const;
  /// Where the piece crosses the plane: one point for a line, up to two for an arc.
  bool IntersectWith(const AcGePlane& plane, const AcGeTol& tol, int& count, AcGePoint3d& p1,
                     AcGePoint3d& p2) const;
  /// As `IntersectWith`, with a line standing for its whole carrier and an arc for its circle.
  bool ExtendIntersectWith(const CZrLineArc3d& other, const AcGeTol& tol, int& count, AcGePoint3d& p1,
                           AcGePoint3d& p2) const;

  double DistanceTo(const AcGePoint3d& point) const;
  AcGePoint3d ClosePointTo(const AcGePoint3d& point) const;

  /// Lengthens both ends by `d` (shortens for d < 0), along the line or round the arc's centre in
  /// the XY plane. An arc that would reach a full turn becomes the full circle, with bulge 1, its
  /// box the circle's square at z = 0 and its ends where they were; one that would vanish stays.
  void Extend(double d);

  /// 1 when `point` lies closer than `tol` to an end, or on the curve within `tol`; else 0.
  int IsPtOn(const AcGePoint3d& point, double tol) const;
  /// 0 when `point` is not on the piece within `kOnTolerance`; else 1 and its parameter, 0 at the
  /// start to 1 at the end. A point on an arc's gap counts to the nearer end; a zero-length line
  /// gives 0.
  int GetParamAtPoint(AcGePoint3d point, double& param) const;
  /// Makes the piece its own part between two of its points, in the piece's direction. 0, the
  /// piece unchanged, when an arc does not hold both points.
  int ResignInTrack(AcGePoint3d p1, AcGePoint3d p2);

  CZrGeExtents m_extents;
  AcGePoint3d m_ptStart;
  AcGePoint3d m_ptEnd;
  double m_dBulge = 0.0;
  bool m_bLine = false;
  /// For a line, the axis (0 x, 1 y, 2 z) of the largest component of end - start.
  int m_nXYZ = 0;
  AcGeLineSeg3d m_lineSeg;
  AcGeCircArc3d m_arc;

 protected:
  /// Adds to `box` the points, at z = 0, where the line through the arc's centre along
  /// `direction` meets the arc.
  void AddArcExtents(const AcGeVector3d& direction, CZrGeExtents& box) const;
};
