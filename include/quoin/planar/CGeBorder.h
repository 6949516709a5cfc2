// The border: one straight or circular-arc segment in the XY plane, the value that areas,
// polylines, region analysis and the message archive pass around.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeTol.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <memory>
#include <variant>

class AcGeCurve2d;
class AcGeCurve3d;
class ZrDbPLine;

/// One straight segment or circular arc, given by a begin point, an end point and a bulge, with
/// the id of the caller's object it stands for, a mid-line flag and two tags.
///
/// The bulge convention, which every shape of the library follows:
/// - The bulge b of an arc is tan(theta / 4), theta its included angle, 0 < theta < 2pi: |b| = 1 is
///   a half circle, |b| > 1 more than a half. A positive bulge turns counter-clockwise (seen from
///   +Z) from begin to end, a negative one clockwise. Swapping the ends negates the bulge.
/// - The border is straight when `zrcommon::CompareDbl(b, 0)` finds b equal to 0 (`IsArc` is 0);
///   once it is known to be an arc, its turning sense is the plain sign of b.
/// - The curve lies in the XY plane: it is built from the x and y of the two points. The centre of
///   an arc has z = 0; radii and angles are measured in XY, so a raised arc (both ends at the same
///   z) measures like its shadow on z = 0, and moved points keep their own z.
/// - The cached curve is an `AcGeLineSeg2d` from begin to end, or an `AcGeCircArc2d` that always
///   runs counter-clockwise: from begin to end for a positive bulge, from END to BEGIN for a
///   negative one. Code that reads the cached arc's own start, end or parameters relies on this.
///
/// A border is a plain value. Copies carry the value fields (id, points, bulge, flag, tags) and
/// never a cache, and allocate nothing. The caches (the 2D curve and the XY box) are built by const
/// queries and dropped by every member that changes the geometry; they live inside the border, so
/// a query on a border whose caches are built allocates nothing. Because const queries fill the
/// caches, one border must not be used from two threads at once; distinct borders are independent.
///
/// Parameters run from 0 at the begin point to 1 at the end point, in proportion to the length
/// travelled. The carrier of a border is its infinite line, or the full circle of an arc.
class QUOIN_API CGeBorder {
 public:
  /// Which ends of a border may be prolonged, and which end is meant: 1 beyond (or at) the begin
  /// point, 2 beyond (or at) the end point, 3 both. A prolonged straight border becomes a ray or
  /// its infinite line, a prolonged arc its full circle.
  enum EXTENDSIDE {
    kExtendSideNone = 0,
    kExtendSideBegin = 1,
    kExtendSideEnd = 2,
    kExtendSideBoth = 3,
  };

  /// Drawing units. A border whose ends differ by less than this on every axis is null.
  static constexpr double kNullTolerance = 1.0;
  /// Drawing units. A point this close to a border counts as on it when parameters are asked.
  static constexpr double kOnBorderTolerance = 1.0;
  /// Drawing units. Default distance within which `Split` merges cut points and drops cuts at the
  /// ends.
  static constexpr double kSplitTolerance = 0.1;

  // ---- Construction, copy and ownership ----------------------------------------------------

  /// Begin and end at the origin, bulge 0, id 0, mid-line flag 1, tags 0.
  CGeBorder() = default;
  /// The value fields of `other`; the caches start empty.
  CGeBorder(const CGeBorder& other) noexcept;
  /// The given geometry; the other fields at their defaults.
  CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge);
  ~CGeBorder() = default;
  /// Takes the value fields of `other` and drops this border's caches. Assigning a border to
  /// itself keeps its value.
  CGeBorder& operator=(const CGeBorder& other) noexcept;  // NOLINT(bugprone-exception-escape)

  /// A new heap border equal to this one, registered with the allocation registry; the caller
  /// owns it and deletes and unregisters it.
  CGeBorder* Clone() const;
  /// Takes the id, mid-line flag and tags of `other` (not its geometry) and drops the caches.
  void CloneProp(const CGeBorder& other);

  // ---- Plain accessors (the caches stay) ----------------------------------------------------

  unsigned __int64 GetAttachObj() const { return m_attachObj; }
  void SetAttachObj(const unsigned __int64& id) { m_attachObj = id; }
  AcGePoint3d GetPointBegin() const { return m_ptBegin; }
  AcGePoint3d GetPointEnd() const { return m_ptEnd; }
  double GetBulge() const { return m_bulge; }
  int IsMidLine() const { return m_isMidLine; }
  void SetIsMidLine(int isMidLine) { m_isMidLine = isMidLine; }
  int GetTag1() const { return m_tag1; }
  void SetTag1(int tag) { m_tag1 = tag; }
  int GetTag2() const { return m_tag2; }
  void SetTag2(int tag) { m_tag2 = tag; }

  // ---- Geometry setters (each drops the caches) ---------------------------------------------

  void SetPointBegin(const AcGePoint3d& begin);
  void SetPointEnd(const AcGePoint3d& end);
  void SetBulge(double bulge);
  void Set(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge);
  /// The same curve travelled the other way: the ends swapped, the bulge negated.
  void Reverse();
  /// Both points at the origin, bulge 0, mid-line flag 1, tags 0; the id is kept.
  void SetNull();
  /// Moves both points by `m` as 3D points; the bulge is negated when `m` reverses handedness in
  /// 3D (`ZrGeFun::IsMirrorMatrix`), so a half turn about X or Y keeps it.
  void TransformBy(const AcGeMatrix3d& m);
  /// The same, with the bulge negated when `mirror` is not 0.
  void TransformBy(const AcGeMatrix3d& m, int mirror);
  /// Takes a 2D line segment (bulge 0) or circular arc (its sweep in its own turning sense) with
  /// z = 0 and returns 1. A null curve, one without both end points, another kind of curve and a
  /// full circle (whose ends coincide, so no border can hold it) give 0 and leave the border
  /// unchanged. The id, flag and tags are never touched.
  int SetFromCurve(const AcGeCurve2d* curve);
  /// Takes a 3D line segment, or a circular arc whose normal is +Z or -Z under the global
  /// tolerance, with its 3D end points, and returns 1. Null, no end points, another kind, another
  /// normal or a full circle give 0 and leave the border unchanged.
  int SetFromCurve(const AcGeCurve3d* curve);

  // ---- Tests --------------------------------------------------------------------------------

  /// 1 when begin and end differ by less than `kNullTolerance` on every axis, z included (also
  /// for a near-full circle).
  int IsNull() const;
  /// 1 when `zrcommon::CompareDbl` finds the bulge different from 0.
  int IsArc() const;
  /// 1 when the other border is the same curve, travelled either way: ends matching within `tol`
  /// on every axis (`zrcommon::IsSamePt`) and bulges equal (negated for the swapped ends) by
  /// `zrcommon::CompareDbl`. Id, flags and tags are not compared.
  int IsEqual(const CGeBorder& other, double tol) const;

  // ---- Curves handed to the caller (new heap objects, registered; the caller owns them) ----

  /// A curve built exactly like the cache (see the class comment).
  AcGeCurve2d* CreateGeCurve2D() const;
  /// The carrier to intersect with prolongations. Straight: `kExtendSideBegin` the ray from the
  /// end point through the begin point, `kExtendSideEnd` the ray from the begin point through the
  /// end point, `kExtendSideBoth` the infinite line, any other value a copy of the segment. Arc:
  /// `kExtendSideNone` the arc itself, any other value its full circle.
  AcGeCurve2d* CreateGeExtend(EXTENDSIDE side) const;
  /// Arc: the `AcGeCircArc3d` through begin, `GetPointLCent` and end; straight: the
  /// `AcGeLineSeg3d` from begin to end; 3D points as stored.
  AcGeCurve3d* CreateGeCurve3D() const;

  // ---- Measures ------------------------------------------------------------------------------

  /// Arc: writes the centre (z = 0) and returns 1. Straight, or an arc without a finite centre (a
  /// bulge or point that is NaN or infinite): 0, `centre` untouched. Members that need a centre
  /// answer such an arc as they state for an arc without a centre.
  int GetPointCent(AcGePoint3d& centre) const;
  /// Sets r to 0, then for an arc to its radius measured in XY; returns `GetPointCent`'s result.
  int GetRadius(double& r) const;
  /// The included angle 4 atan|b| of an arc; 0 for a straight border.
  double GetAngle() const;
  /// Straight: the 3D distance from begin to end. Arc: included angle times the XY radius (the
  /// chord for an arc without a centre).
  double GetLength() const;
  /// The middle point of the border. Straight: halfway in 3D. Arc: the middle of the arc in XY,
  /// for any ends (also ends at different heights), with the z of the end it leaves turning
  /// counter-clockwise: the begin point for a positive bulge, the end point for a negative one.
  AcGePoint3d GetPointLCent() const;
  /// The unit chord direction (end - begin in 3D); the zero vector for a zero chord.
  AcGeVector3d GetVectorLCent() const;
  /// `GetVectorLCent` turned +90 degrees about Z, with z = 0.
  AcGeVector3d GetLeftVector() const;
  /// The chord vector end - begin in 3D, not normalised.
  AcGeVector3d GetDirectVct() const;
  /// The XY box of the border (z = 0 in both corners), cached; always a valid box.
  CZrGeExtents getGeomExtents() const;
  /// The XY box of the border grown by `grow` on every side, z = 0 in both corners. An arc adds
  /// the extreme points of its circle that it passes, ends included.
  void GetGeomExtents(AcGePoint3d& min, AcGePoint3d& max, double grow) const;
  /// "\n ptBegin=<x,y,z;>\n ptEnd=<x,y,z;>\n bulge=b", numbers as "%.6f".
  CString ToCStr() const;

  // ---- Closest points and ends ---------------------------------------------------------------

  /// The point of the border nearest to (pt.x, pt.y), with z = 0.
  void GetClosestPoint(const AcGePoint3d& pt, AcGePoint3d& out) const;
  /// A null border gives its begin point. `onCarrier` 0: as the form above. Otherwise the nearest
  /// point of the carrier: of the full circle (z = 0) for an arc, of the infinite 3D line through
  /// begin and end for a straight border.
  AcGePoint3d GetClosestPoint(const AcGePoint3d& pt, int onCarrier) const;
  /// The 3D distance from pt to `GetClosestPoint(pt, onCarrier)`; a null border gives the
  /// distance to its begin point. With `onCarrier` 0 the z of pt adds to the distance.
  double GetClosestDist(const AcGePoint3d& pt, int onCarrier) const;
  /// The end nearer to pt in 3D (`kExtendSideBegin` or `kExtendSideEnd`); `kExtendSideBoth` when
  /// `zrcommon::CompareDbl` finds both distances equal.
  EXTENDSIDE GetClosestSide(const AcGePoint3d& pt) const;
  /// The pair of ends, one of each border, nearest to each other in 3D: `thisSide` gets this
  /// border's end, `otherSide` the other's. Ties keep the earlier pair of begin-begin,
  /// begin-end, end-begin, end-end.
  void GetCloseSide(const CGeBorder& other, EXTENDSIDE& thisSide, EXTENDSIDE& otherSide) const;
  /// `kExtendSideBegin` writes the begin point, `kExtendSideEnd` the end point, and returns 1;
  /// any other side returns 0 and leaves pt untouched.
  int GetClosestSidePt(EXTENDSIDE side, AcGePoint3d& pt) const;

  // ---- On-tests and overlaps -----------------------------------------------------------------

  /// 0 for a null border. 1 when pt matches an end within `tol` on every axis, z included, or
  /// lies within `tol` of the curve in XY (its z then plays no part).
  int IsPtOn(const AcGePoint3d& pt, double tol) const;
  /// 1 when (pt.x, pt.y) lies within `tol` of the carrier; 0 for a null border.
  int IsPtOnExtend(const AcGePoint3d& pt, double tol) const;
  /// 1 when the other's begin, middle and end all lie on this border (`IsPtOn` with `tol`).
  int IsBorderOn(const CGeBorder& other, double tol) const;
  /// 1 when the two borders share a stretch longer than a point: parallel chords within 0.001 or
  /// concentric arcs within `tol`, and lying on each other over part of their length. Borders that
  /// only touch end to end give 0, also two arcs that together make a full circle.
  int IsBorderSubOn(const CGeBorder& other, double tol) const;
  /// 1 when an end of this border matches an end of the other within `tol`.
  int IsJoinWith(const CGeBorder& other, double tol) const;
  /// As above, and appends this border's own matching ends to pts, begin before end (each at most
  /// once); pts is not emptied.
  int IsJoinWith(const CGeBorder& other, AcArray<AcGePoint3d>& pts, double tol) const;
  /// 1 when the cached XY boxes overlap in x and in y, each widened by `tol` (`IsRangeInsect`).
  int IsGeomExtentIntersect(const CGeBorder& other, double tol) const;

  // ---- Direction relations -------------------------------------------------------------------

  /// Straight with arc: 0. Two arcs: 1 when their centres match within `ptTol` (concentric). Two
  /// straight borders: chords parallel, either way, within the vector tolerance `vecTol`.
  int IsParallelTo(const CGeBorder& other, double vecTol, double ptTol) const;
  /// The same with the caller's tolerances: concentric when the centres are closer than
  /// tol.equalPoint(); straight borders by `AcGeVector3d::isParallelTo` with `tol`.
  int IsParallelTo(const CGeBorder& other, const AcGeTol& tol) const;
  /// Two arcs: 1 when they turn the same way. Straight with arc: 0. Two straight borders: 1 when
  /// the angle between the chords is below a right angle.
  int IsSameDirc(const CGeBorder& other) const;
  /// Two arcs: 0. Otherwise whether the unit chord directions are perpendicular within `tol`
  /// (an arc is compared by its chord).
  int IsPerpTo(const CGeBorder& other, double tol) const;

  // ---- Side, tangents and normals ------------------------------------------------------------

  /// Straight: 1 when pt lies on the left of the direction of travel, or on the line. Arc: tests
  /// the whole circle in XY: 1 when pt lies on the left side of the circle as travelled (inside
  /// for a positive bulge, outside for a negative one), or on the circle; an arc without a centre
  /// is tested against its chord.
  int IsLeft(const AcGePoint3d& pt) const;
  /// The unit tangent at the begin point in the direction of travel (z = 0 for an arc).
  AcGeVector3d GetVectorBegin() const;
  /// The unit tangent at the end point in the direction of travel (z = 0 for an arc).
  AcGeVector3d GetVectorEnd() const;
  /// The unit tangent, in the direction of travel, at the point of the circle in the direction of
  /// pt from the centre (XY); the unit chord direction for a straight border.
  AcGeVector3d GetTanVct(const AcGePoint3d& pt) const;
  /// `GetTanVct(pt)` turned +90 degrees about Z: the unit left normal at pt.
  AcGeVector3d GetTanLeftVct(const AcGePoint3d& pt) const;
  /// Arc: (0, 0, 1) for a positive bulge, (0, 0, -1) for a negative one. Straight: the unit
  /// normal on the right of the direction of travel.
  AcGeVector3d GetRecogniseVct() const;

  // ---- Cuts with axis-parallel lines and area ------------------------------------------------

  /// Where the line y = pt.y meets the border; returns the number of points, 0 to 2. Arc: the
  /// crossings of the circle that lie on the arc within 1.0, p1 first (both written only when the
  /// line meets the circle; a line that misses it gives 0 and leaves p1 and p2 alone). Straight:
  /// the one point at that height in p1 (p1.z and p2 untouched).
  int GetHorizonPt(const AcGePoint3d& pt, AcGePoint3d& p1, AcGePoint3d& p2) const;
  /// The same for the line x = pt.x.
  int GetVertPt(const AcGePoint3d& pt, AcGePoint3d& p1, AcGePoint3d& p2) const;
  /// The area between an arc and its chord, never negative; 0 for a straight border.
  double GetChordArea() const;
  /// Always an empty text.
  CString TraceBorder() const;

  // ---- Intersections and relation -------------------------------------------------------------

  /// Where this border meets `other` in XY. 0 without writing n, p1, p2 when either border is null
  /// or their boxes do not overlap within `tol`. Otherwise n (1 or 2) and the points (z = 0) are
  /// written and the result is 1 when they meet. Collinear or concentric borders give the ends of
  /// their common part, the other border's ends first; straight borders are collinear when two of
  /// their ends, more than `tol` apart, each lie within `tol` of the other border.
  int IntersectWith(const CGeBorder& other, int& n, AcGePoint3d& p1, AcGePoint3d& p2, double tol) const;
  /// Empties pts, then as above with the n points appended in order; 1, or 0 when none.
  int IntersectWith(const CGeBorder& other, int& n, AcArray<AcGePoint3d>& pts, double tol) const;
  /// Empties pts, then intersects this border prolonged by `thisSide` with the other prolonged by
  /// `otherSide` (carriers of `CreateGeExtend`); 1 when pts is not empty. Two straight borders
  /// that share a stretch longer than `tol` within it (two of their ends, that far apart, each
  /// within `tol` of the other border) are collinear and meet nowhere here.
  int IntersectWith(const CGeBorder& other, EXTENDSIDE thisSide, EXTENDSIDE otherSide,
                    AcArray<AcGePoint3d>& pts, double tol) const;
  /// Empties pts, then appends where this border meets `curve`, a circular arc or a linear entity.
  /// A null border, a null curve or another kind of curve give no point.
  void IntersectWith(const AcGeCurve2d* curve, AcArray<AcGePoint2d>& pts) const;
  /// Empties pts, then appends the crossings of the two borders with the given prolongations, as
  /// `ZrGeFun::IntersectExtend` finds them. Either border null: no point.
  void IntersectSides(const CGeBorder& other, EXTENDSIDE thisSide, EXTENDSIDE otherSide,
                      AcArray<AcGePoint2d>& pts) const;
  /// The 2D form, each point appended to pts with z = 0; pts is NOT emptied first.
  void IntersectSides(const CGeBorder& other, EXTENDSIDE thisSide, EXTENDSIDE otherSide,
                      AcArray<AcGePoint3d>& pts) const;
  /// Empties pts, then the 3D `IntersectSides` with `kExtendSideBoth` for each border whose flag
  /// is not 0 and `kExtendSideNone` for the other.
  void IntersectExtend(const CGeBorder& other, int extendThis, int extendOther,
                       AcArray<AcGePoint3d>& pts) const;
  /// Empties pts, then appends the crossings (z = 0) of the two borders' whole lines or circles.
  void IntersectExtendBoth(const CGeBorder& other, AcArray<AcGePoint3d>& pts) const;
  /// 1 when the borders cross. Two straight borders must cross strictly, each having its ends on
  /// either side of the other's line by more than `tol`, and not sharing a stretch (touching,
  /// collinear overlap within `tol` and zero length give 0, also where rounding alone would tell
  /// the sides apart); with an arc any common point counts.
  int IsIntersect(const CGeBorder& other, double tol) const;
  /// 0 no contact; 1 crossing or touching off a common line or circle; 2 the same line or circle,
  /// overlapping in part or meeting end to end; 3 the same, the other lying within this one
  /// (equal included); 4 the same, this lying within the other.
  int GetRelationWith(const CGeBorder& other, double tol) const;

  // ---- Parameters, distances and sampling -----------------------------------------------------

  /// Parameter of a point lying on the border within `kOnBorderTolerance`; 0 (t untouched) when
  /// it does not. Straight: the XY distance from begin over the XY chord (3D when the XY chord is
  /// 0), at most 1. Arc: the swept angle over the included angle; a point in the gap snaps to the
  /// nearer end.
  int GetParamAtPoint(const AcGePoint3d& pt, double& t) const;
  /// The point at parameter t; 0 when t is outside [0, 1]. The ends are given exactly.
  int GetPointAtParam(double t, AcGePoint3d& pt) const;
  /// d = t * `GetLength()`; 0 (d untouched) when t is outside [0, 1] or an arc has no centre.
  int GetDistAtParam(double t, double& d) const;
  /// t = d / `GetLength()` (0 for a border of length 0, which returns 0); 1 when 0 <= t <= 1.
  /// A distance within 64 ulps of the length (or of 0) is exactly the end (or the begin), so that
  /// a length the caller measured its own way reaches it. An arc without a centre returns 0 with
  /// t untouched.
  int GetParamAtDist(double d, double& t) const;
  /// `GetParamAtPoint`, then `GetDistAtParam`; the result of the last call made.
  int GetDistAtPoint(const AcGePoint3d& pt, double& d) const;
  /// `GetParamAtDist`, then `GetPointAtParam`; 0 when the first fails.
  int GetPointAtDist(double d, AcGePoint3d& pt) const;
  /// Signed parameter of pt on the carrier. Straight: of the nearest point of the line, negative
  /// behind the begin point. Arc: the angle swept to pt over the included angle, from 0 up to
  /// 2pi / theta; with `wrap` set the second half of the gap gives negative values. `fallback` is
  /// the result for a null border.
  double GetParamAtExtend(const AcGePoint3d& pt, double fallback, int wrap) const;
  /// `GetParamAtExtend(pt, 0, wrap)`.
  double GetSortParamAtPoint(const AcGePoint3d& pt, int wrap) const;
  /// Signed length along the carrier from the begin point to the carrier point nearest to pt;
  /// for an arc the second half of the gap is negative.
  double GetDistAtExtend(const AcGePoint3d& pt) const;
  /// Walks the signed length d along the carrier from `from` (which need not lie on it) into `to`.
  /// An arc turns `from` about its centre and writes the bulge of the walked arc, in the border's
  /// turning sense (negative d walks backwards); a straight border leaves `bulge` alone. d equal
  /// to 0: to = from. Returns 1; 0 for an arc without a centre or of radius 0.
  int GetPtAtDist(const AcGePoint3d& from, double d, AcGePoint3d& to, double& bulge) const;
  /// The point `GetPtAtDist` reaches from the begin point with length d.
  AcGePoint3d GetPtAtExtend(double d) const;
  /// pt moved by d to the left of the direction of travel: along the chord's left normal, or for
  /// an arc along the radius through pt (towards the centre for a positive bulge).
  AcGePoint3d GetPtAtPerpDist(const AcGePoint3d& pt, double d) const;
  /// Appends the points at parameters 1/n, ..., (n-1)/n; nothing for a null border or n < 2.
  void GetSamplePoints(int n, AcArray<AcGePoint3d>& pts) const;
  /// Replaces pts by the begin point, interior points such that no chord strays from an arc by
  /// more than `tol` (at most `kMaxSampleCount` intervals), and the end point. A straight border,
  /// a `tol` of 0 or less, more than twice the radius, or NaN give the two ends only; an arc
  /// without a centre gives none.
  void GetNearSamplePoints(double tol, AcArray<AcGePoint3d>& pts) const;
  /// Largest number of intervals `GetNearSamplePoints` cuts an arc into.
  static constexpr int kMaxSampleCount = 100000;

  // ---- Re-fit, extend, trim, split and offset -------------------------------------------------

  /// Bulge of the part of this arc from p1 to p2, along its own circle: in its direction when p1
  /// comes first, against it otherwise. 0 for a straight border, a point off the border, or two
  /// points at the same parameter.
  double GetBulgeBetween(const AcGePoint3d& p1, const AcGePoint3d& p2) const;
  /// Bulge of the part between parameters t1 and t2 (negated when t1 > t2); 0 for a straight
  /// border.
  double GetBulgeBetween(double t1, double t2) const;
  /// Re-fits the border between two points of its own track, keeping its direction (the points
  /// are exchanged when p1 comes later); 1, or 0 with the border unchanged when a point is off it.
  /// Two points at the same parameter give bulge 0.
  int ResignInTrack(const AcGePoint3d& p1, const AcGePoint3d& p2);
  /// Re-fits the border between the projections of p1 and p2 onto its carrier; an arc turns
  /// clockwise when `clockwise` is not 0, counter-clockwise otherwise. 1.
  int ResetOnExtend(const AcGePoint3d& p1, const AcGePoint3d& p2, int clockwise);
  /// New ends p1 and p2 on the circle. When they keep their order along the arc the new arc turns
  /// the old way from p1 to p2; when they come reversed it runs back along the old circle (the
  /// rest of the turn, opposite sense). 1.
  int ReSetInTrack(const AcGePoint3d& p1, const AcGePoint3d& p2);
  /// Lengthens (d > 0) or shortens (d < 0) by |d| along the carrier at the END when `side` is not
  /// 0, at the BEGIN when it is 0; `moved` gets the new end point. 1, or 0 when no curve is
  /// cached. An arc wraps past a full turn or past its other end.
  int Extend(double d, int side, AcGePoint3d& moved);
  /// `Extend(d, side, scratch)`.
  int ExtendDist(double d, int side);
  /// Moves the BEGIN onto pt when `side` is not 0, the END when it is 0 (the opposite code from
  /// the distance form). pt is not projected; an arc keeps its centre side and turning sense. 1.
  int Extend(int side, const AcGePoint3d& pt);
  /// Moves one end (the begin when `atBegin` is not 0) to the first crossing with `other`, this
  /// border prolonged at that end and `other` on its carrier when `extendOther` is not 0; the
  /// crossing is found in XY and the moved end takes the border's height there. 0 with the border
  /// unchanged when `other` is null or there is no crossing.
  int TrimBy(const CGeBorder* other, int atBegin, int extendOther);
  /// Appends to `pieces` the parts of this border between the cut points, begin to end. Cuts
  /// within `tol` of each other merge, those within `tol` of an end and those more than 1.0 off
  /// the border are ignored; with none left one copy of the border is appended. The pieces keep
  /// the cut points' XY places as given, at the border's own height there (interpolated along a
  /// border whose ends differ in height), and this border's id, flag and tags. `pieces` is not
  /// emptied and may hold this border.
  void Split(const AcArray<AcGePoint3d>& cuts, CArray<CGeBorder, CGeBorder&>& pieces,
             double tol = kSplitTolerance) const;
  /// Moves the border sideways by d along `dir`: a straight border parallel to itself, an arc to
  /// the concentric arc whose radius grows or shrinks by d (shrinks when `dir` points from its
  /// middle towards the centre). 1; 0 when an arc has no centre (unchanged), or when the moved arc
  /// reaches or passes its centre (the points still move).
  int MoveByZoom(const AcGeVector3d& dir, double d);

  // ---- Polylines --------------------------------------------------------------------------

  /// Takes vertex 0 and vertex 1 of the polyline as begin and end, in 3D, with vertex 0's bulge as
  /// seen from +Z (the polyline's XY shadow), and returns 1. Fewer than 2 vertices: 0, the border unchanged.
  int SetFromPoly(const ZrDbPLine& polyline);
  /// Resets the polyline (no vertices, open; its normal stays), then writes the border as its two
  /// vertices in XY: the begin point with the border's bulge and the end point with bulge 0.
  void GetPoly(ZrDbPLine& polyline) const;
  /// A new polyline filled by `GetPoly`, registered with the allocation registry; the caller owns
  /// it and releases it with `ZrPoly::DeletePolyline`.
  ZrDbPLine* CreatePoly() const;
  /// Empties pts, then appends where this border meets the segments of `polyline` (its borders in
  /// XY), each crossing once: of points closer than `tol` only the last is kept. n gets their
  /// count and the result is 1 when there is one; otherwise n is 0 and the result 0. A null border
  /// gives 0 and leaves n alone; a null polyline has no segment.
  int IntersectWith(const ZrDbPLine* polyline, int& n, AcArray<AcGePoint3d>& pts, double tol) const;
  /// The same with prolongations: this border by `own`, the polyline at its ends by `polySide`
  /// (the begin side prolongs its first segment, the end side its last; a polyline of one segment
  /// takes `polySide` whole). 1 when there is a point.
  int IntersectWith(const ZrDbPLine* polyline, AcArray<AcGePoint3d>& pts, EXTENDSIDE own, EXTENDSIDE polySide,
                    double tol) const;

 private:
  /// How a second counter-clockwise angle range [c, d] lies against a first [a, b] on one circle.
  enum REL {
    kRelApart = 0,
    kRelOverlap = 2,
    kRelSame = 3,
    kRelOtherInThis = 4,
    kRelThisInOther = 5,
    kRelTouchBoth = 6,
    kRelTouchOne = 7,
  };

  friend struct CGeBorderTestPeer;

  /// 1 when `zrcommon::CompareDbl` finds the bulge below 0.
  int IsBulgeNeg() const;

  /// The cached 2D curve, built on first need.
  const AcGeCurve2d* GetCurve() const;
  /// The cached curve as a segment, null for an arc.
  const AcGeLineSeg2d* CachedSegment() const;
  /// The cached curve as an arc, null for a straight border.
  const AcGeCircArc2d* CachedArc() const;
  /// Drops both caches.
  void ReleaseCurve();

  /// (0, 0, 1) for a positive bulge, (0, 0, -1) otherwise: angles about it grow along the arc.
  AcGeVector3d TurnAxis() const;
  /// The XY radius of an arc (0 for a straight border).
  double ArcRadius() const;

  /// 1 when the ranges [min(a, b), max(a, b)] and [min(c, d), max(c, d)], each widened by `tol`,
  /// overlap or touch: with tol 0, equal, touching and single-value ranges overlap too.
  int IsRangeInsect(double a, double b, double c, double d, double tol) const;

  /// Arc with arc, this arc first; empties pts. 1 when pts is not empty.
  int GetArcIntersecPoints(const AcGeCircArc2d* thisArc, const AcGeCircArc2d* otherArc,
                           AcArray<AcGePoint2d>& pts, const AcGeTol& tol) const;
  /// Segment with segment, this segment first; appends to pts. 1 when pts is not empty.
  int GetLineIntersecPoints(const AcGeLineSeg2d* thisSeg, const AcGeLineSeg2d* otherSeg,
                            AcArray<AcGePoint2d>& pts, const AcGeTol& tol) const;
  /// Relation of the range [c, d] against [a, b] (angles in [0, 2pi), counter-clockwise).
  REL GetRelOfAng(double a, double b, double c, double d) const;
  /// Where angle c lies in the counter-clockwise range from a to b: 1 at a, 2 at b (equality
  /// modulo 2pi by `zrcommon::CompareDbl`), 3 strictly inside, 0 outside.
  int IsInRange(double a, double b, double c) const;

  unsigned __int64 m_attachObj = 0;
  AcGePoint3d m_ptBegin;
  AcGePoint3d m_ptEnd;
  double m_bulge = 0.0;
  int m_isMidLine = 1;
  int m_tag1 = 0;
  int m_tag2 = 0;
  /// Whether `m_box` holds the box; beside the tags, where it costs no room.
  mutable bool m_hasExtents = false;

  /// The cached curve, `std::monostate` until built; held apart from the border, made on first
  /// use, so that the many borders that never need one stay small to copy and to list.
  using CachedCurve = std::variant<std::monostate, AcGeLineSeg2d, AcGeCircArc2d>;
  mutable std::unique_ptr<CachedCurve> m_curve;
  /// The cached XY box, its corners at z = 0, as four numbers: a floor lists tens of thousands of
  /// borders, and every copy and every list of them carries the room for it.
  struct XYBox {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
  };
  mutable XYBox m_box;
};

/// The border list that areas, region analysis and the box pairing take.
using BorderList = CArray<CGeBorder, CGeBorder&>;

namespace ZrFormat {
/// The border's own debug text, `CGeBorder::ToCStr`.
QUOIN_API CString ToCStr(const CGeBorder& border);
}  // namespace ZrFormat

namespace ZrGeFun {
/// Orders points lying on `border` by their parameter, equal parameters keeping their order, and
/// returns 1. When a point is not on the border (`GetParamAtPoint` fails) the result is 0 and
/// pts is unchanged.
QUOIN_API int SortPoints(AcArray<AcGePoint3d>& pts, const CGeBorder& border);
/// 1 when two straight borders have equal or opposite unit directions within the vector
/// tolerance `angTol`, or two arcs have centres closer than `distTol`; 0 for a straight border
/// with an arc.
QUOIN_API int IsParallel(const CGeBorder& a, const CGeBorder& b, double angTol, double distTol);
}  // namespace ZrGeFun
