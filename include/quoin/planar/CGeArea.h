// The closed area: a chain of borders running once around an outline, with its turning sense.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

class AcGeCurve2d;
class AcGeLine3d;
class ZrDbPLine;

/// A closed planar area: its borders in order of travel, border i ending where border i + 1
/// begins and the last where the first begins, and a plane vector that records the turning sense:
/// (0, 0, 1) counter-clockwise seen from +Z, (0, 0, -1) clockwise.
///
/// The class does not enforce the chain. `ResignFrom` builds one closed within 1.0 on each axis;
/// `Set` and `InsertBorder` take the caller's borders as they are; `CheckLegal` tests the chain,
/// `Sort` and `Adjust` repair it. The plane vector is stored: `ResignFrom` sets it from the
/// polyline, `Set`, `Reverse` and `Adjust` recompute it from the borders, a mirroring
/// `TransformBy` negates it, and every other edit leaves it as it was.
///
/// Everything runs in the XY plane; z values are carried along and take part only where a member
/// says so. Point location answers three ways: inside, outside, or on the outline within the
/// caller's tolerance (neither inside nor outside). Const queries build the borders' caches, so
/// one area serves one thread at a time.
///
/// Indexes: where a member says "wrapped once", an index i >= n stands for i - n; an index that is
/// still outside the list raises the container's invalid-argument exception.
class QUOIN_API CGeArea {
 public:
  /// How a border lies against the area (`GetBorderRelation`).
  enum BORDERRELATION {
    kBorderInside = 0,     ///< Its ends inside, or on the outline with the rest inside.
    kBorderOnOutline = 1,  ///< Both ends and its middle point on the outline.
    kBorderOutside = 2,    ///< An end outside, or both ends on the outline and the middle outside.
  };

  /// No borders, plane vector (0, 0, 1).
  CGeArea() = default;
  /// Copies every border (without its caches) and the plane vector.
  CGeArea(const CGeArea&) = default;
  virtual ~CGeArea() = default;
  /// Replaces the borders by copies of the other's and takes its plane vector; assigning an area
  /// to itself leaves it unchanged.
  CGeArea& operator=(const CGeArea&) = default;

  // ---- Building ------------------------------------------------------------------------------

  /// Rebuilds the area from a closed polyline, read as its XY shadow (z = 0, arcs as seen from
  /// +Z): one border per segment with the segment's bulge. A segment whose ends lie within 1.0 of each
  /// other on every axis is dropped; a run of such segments is measured from its start, and once
  /// that span is no longer that short it becomes one straight border. So the chain closes within
  /// 1.0 on each axis. The plane vector follows the polyline's turning sense. An open polyline
  /// changes nothing.
  void ResignFrom(const ZrDbPLine& polyline);
  /// Replaces the borders by copies of `borders` in their order, then recomputes the plane vector.
  void Set(const CArray<CGeBorder, CGeBorder&>& borders);
  /// Appends a copy of every pointed-to border (null entries are skipped) to the borders already
  /// present, then recomputes the plane vector.
  void Set(const CArray<CGeBorder*, CGeBorder*>& borders);
  /// Inserts a copy of `border` before position `index`, wrapped once: `index` = n appends. A
  /// negative index, or one still above n, raises and leaves the area unchanged. The vector is not
  /// used and the plane vector is not recomputed.
  void InsertBorder(const CGeBorder& border, int index, AcGeVector3d unused);

  // ---- Access ----------------------------------------------------------------------------------

  int GetBorderCount() const;
  /// Border i, wrapped once, modifiable (the plane vector does not follow such edits).
  CGeBorder& GetBorder(int i);
  /// Border i, wrapped once.
  const CGeBorder* GetBorderPtr(int i) const;
  /// A copy of border i, wrapped once.
  CGeBorder GetBorderAt(int i) const;
  /// Appends a copy of every border, in order; `out` is not emptied.
  void Get(CArray<CGeBorder, CGeBorder&>& out) const;
  /// Appends the begin point of every border, in order; `out` is not emptied.
  void GetVertexs(AcArray<AcGePoint3d>& out) const;
  /// Appends the begin point and the bulge of every border, in order; neither is emptied.
  void GetAreaInfo(AcArray<AcGePoint3d>& points, AcArray<double>& bulges) const;
  /// Index of the first border equal to `border` by `CGeBorder::IsEqual` within 1.0, else -1.
  int GetIndex(const CGeBorder& border) const;
  /// Sets the attached object id of every border.
  void SetAttachInfo(unsigned __int64 id);
  /// The first border equal to `border` (as `GetIndex`) gets the id; 1 when one was found, else 0.
  /// The vector is not used.
  int SetBorder(const CGeBorder& border, AcGeVector3d unused, unsigned __int64 id);
  /// The first border equal to `border` (as `GetIndex`) gets the mid-line flag; 1 when found.
  int SetBorderMid(const CGeBorder& border, int flag);
  /// The plane vector crossed with border i's unit chord direction, z set to 0: the normal that
  /// points into the area, whichever way it turns. No wrapping: i must lie in [0, n).
  AcGeVector3d GetBorderPerp(int i) const;

  // ---- Geometry, measures and texts ----------------------------------------------------------

  /// Transforms every border; a mirroring matrix (`ZrGeFun::IsMirrorMatrix`) also negates every
  /// bulge and the plane vector.
  void TransformBy(const AcGeMatrix3d& m);
  void Move(const AcGeVector3d& v);
  /// The union of the borders' XY boxes; without borders the all-zero box that is not valid.
  CZrGeExtents getGeomExtents() const;
  /// The enclosed area of the outline polyline of `GetPoly`, never negative; 0 without borders
  /// and 0 when a vertex or bulge is NaN or infinite.
  double GetArea() const;
  /// `out` is emptied (its normal stays) and becomes the closed polyline through the begin point
  /// of every border (in XY) with its bulge. When the last border ends 1.0 or more (on some axis,
  /// z included) from the first begin point, its end point is added with bulge 0.
  void GetPoly(ZrDbPLine& out) const;
  /// The index of the border nearest to pt (its nearest point in XY, z = 0, against pt in 3D;
  /// the first of equally near ones) and that point in `out`; -1 and `out` untouched without
  /// borders.
  int GetClosestPoint(AcGePoint3d pt, AcGePoint3d& out) const;
  /// "\n =====area_begin======", then "pt=<begin>,bulge=b\n" per border, then
  /// "=====area_end======".
  CString ToCStr() const;
  /// Always an empty text.
  CString TraceArea() const;

  // ---- Point location and orientation --------------------------------------------------------

  /// 1 when pt lies strictly inside: not outside the box grown by `tol`, not on the outline within
  /// `tol`, and an odd number of crossings; 0 otherwise. z is not tested.
  int IsPtIn(AcGePoint3d pt, double tol) const;
  /// 1 when pt lies outside; 0 inside or on the outline.
  int IsPtOut(AcGePoint3d pt, double tol) const;
  /// Writes 0 outside, 1 inside, 2 on the outline into `mode`; always returns 1.
  int CheckPtMode(const AcGePoint3d& pt, int& mode, double tol) const;
  /// 1 with `index` = the border that carries pt within `tol`, else 0 with `index` untouched. A
  /// point at a vertex belongs to the border that ends there (the begin point of border 0 to the
  /// last border); when no border ends there, as after a gap in the chain, to the first border
  /// that begins there.
  int IsPtOn(AcGePoint3d pt, int& index, double tol) const;
  /// The same as `IsPtOn`.
  int GetPtOn(AcGePoint3d pt, int& index, double tol) const;
  /// Appends where each border, in order, meets `curve`; 1 when `out` then holds a point (earlier
  /// contents included), else 0. `tol` is not used.
  int IntersectWith(const AcGeCurve2d* curve, AcArray<AcGePoint2d>& out, double tol) const;
  /// The turning sense by the sign of the exact signed area of the borders (their chords about
  /// the first begin point plus their arcs' segments): (0, 0, 1) for a positive area, (0, 0, -1)
  /// for a negative or zero one; (0, 0, 1) without borders.
  AcGeVector3d GetPlaneVct() const;
  /// `dir` 0 makes the area clockwise, 1 counter-clockwise (reversing the order and every border
  /// when it runs the other way); any other value only refreshes the plane vector. Always 1.
  int Reverse(int dir);

  // ---- Comparison and relations --------------------------------------------------------------

  /// 1 when `other` has the same borders (`CGeBorder::IsEqual` with `tol`) in the same cyclic
  /// order, starting anywhere and running either way; 0 for a null `other`. Only the first border
  /// that matches other's first is tried as the start.
  int IsSame(const CGeArea* other, double tol) const;
  /// 1 when some border of `other` equals some border of this area within 1.0; 0 for null.
  int IsJoin(const CGeArea* other) const;
  /// Where `b` lies, from its ends and (when both touch the outline) its middle point: ends on the
  /// outline within `tol`, inside tested with 1.0. A border whose ends lie inside is inside even
  /// where it leaves the area between them.
  BORDERRELATION GetBorderRelation(const CGeBorder& b, double tol) const;
  /// 1 as soon as some border of this area and some border of `other` cross
  /// (`CGeBorder::IsIntersect` with `tol`).
  int IsIntersect(const CGeArea& other, double tol) const;

  // ---- Chain check and repair ----------------------------------------------------------------

  /// 1 when every border ends within `tol` (each axis) of the next one's begin, the last of the
  /// first's, or the chain holds the same way backwards; 1 without borders.
  int CheckLegal(double tol) const;
  /// Reorders the borders into one chain from border 0, joining ends equal within 1e-6, then
  /// `Adjust(1)`; 1 when every border joined the ring. 0 with the area unchanged otherwise, or
  /// with fewer than 2 borders.
  int Sort();
  /// Turns borders so that each ends where the next begins (within 1e-6): the next border is
  /// reversed when it meets by its end; at the first joint border 0 may turn too; at the last
  /// joint only an exact end-to-begin passes. A joint that does not meet gives 0 and stops, the
  /// reversals made so far staying. Then, when `flag` is not 0, the area is made counter-clockwise,
  /// and the plane vector is recomputed. Fewer than 2 borders: 0, nothing changes.
  int Adjust(int flag);
  int Adjust();
  /// Closes every gap of 1.0 or more (some axis) between a border's end and the next begin with a
  /// straight border; 0 with fewer than 2 borders, else 1. The plane vector stays.
  int CorrectStrict();

  // ---- Intersections -------------------------------------------------------------------------

  /// Appends the crossings of `b` with the outline (`CGeBorder::IntersectWith` with `tol`, border
  /// by border, near-duplicates within `tol` merged) and sets n to their number; 1 when there is
  /// one. Without any, or for a null `b`, 0 and `out` untouched (n is 0, or untouched for null).
  int IntersectWith(const CGeBorder& b, int& n, AcArray<AcGePoint3d>& out, double tol) const;
  /// Empties `out`, then the crossings (z = 0) of the infinite line, taken in XY, with the outline,
  /// points within 1e-6 merged; 1 when there is one.
  int IntersectWith(const AcGeLine3d& line, AcArray<AcGePoint3d>& out) const;
  /// Empties `out`, then the crossings of the two outlines, border pair by border pair (this
  /// area's borders outer) within 1.0, points within 1e-6 merged; 1 when there is one.
  int IntersectWith(const CGeArea& other, AcArray<AcGePoint3d>& out) const;
  /// Empties `out`, then for each border of this area its crossings with `other` as the border
  /// form finds them with `tol`, points within `tol` merged; 1 when there is one.
  int IntersectWith(const CGeArea& other, AcArray<AcGePoint3d>& out, double tol) const;
  /// Appends the crossings of `b`, prolonged as `side` says, with each border (within 1.0), then
  /// merges points within 1.0 over the whole of `out`, points already there included.
  void IntersectWithExtend(const CGeBorder& b, CGeBorder::EXTENDSIDE side, AcArray<AcGePoint3d>& out) const;

  // ---- Cutting -------------------------------------------------------------------------------

  /// Cuts the area along the straight chord from a to b, both on the outline within 1e-6, and
  /// keeps the part that runs from b along the outline to a and back along the chord (for a
  /// counter-clockwise area the part left of the directed chord). Nothing changes when a point is
  /// off the outline, both lie on one border, or a is an end of b's border. A cut at a vertex may
  /// leave a zero-length border. The plane vector stays.
  void Slice(AcGePoint3d a, AcGePoint3d b);

  // ---- List helpers --------------------------------------------------------------------------

  /// Reverses the order of the list in place (not the borders themselves).
  static void ReverseOrder(CArray<CGeBorder, CGeBorder>& list);
  /// Sorts the list ascending in place.
  static void SortAscending(CArray<int, int>& list);

  // ---- Containment ---------------------------------------------------------------------------

  /// 1 when every border of `other` lies in this area (`IsBorderIn` against this area's outline);
  /// 1 for an `other` without borders; 0 for a null `other`.
  int IsCover(const CGeArea* other, double tol) const;
  /// 1 when no part of `b` lies outside the area, points on the outline within `tol` counting as
  /// inside: `b` is cut where it crosses this area's borders and the middle of every piece that is
  /// not null is tested; without crossings its two ends are. Points are located in the area
  /// rebuilt from the outline polyline of `GetPoly`.
  int IsBorderIn(const CGeBorder& b, double tol) const;
  /// 0 outside the box grown by `tol` or on the outline; otherwise the winding test of
  /// `ZrGeFun::IsPtIn` against the polygon `AreaOpr::GetNearShape` of the borders with `tol`.
  int IsPtInQuick(AcGePoint3d pt, double tol) const;
  /// `ZrPoly::IsIntersectOrCover` of other's outline and this area's outline with `tol`.
  int IsIntersectOrCover(const CGeArea& other, double tol) const;

 private:
  /// `IsBorderIn` with this area's outline polyline given.
  int IsBorderIn(const ZrDbPLine& outline, const CGeBorder& b, double tol) const;
  /// 1 when `list` matches the borders in cyclic order in the list's own direction.
  int IsSame_Positive(const CArray<CGeBorder, CGeBorder>& list, double tol) const;
  /// The first border equal to `border` within 1.0, else null.
  CGeBorder* GetBorderSame(const CGeBorder& border);
  /// The parity of the crossings of the ray from pt towards +X with the outline, exactly, chain
  /// gaps closed by straight edges: 1 odd, 0 even.
  int CheckRayInsect(AcGePoint3d pt) const;
  /// 0 outside, 1 inside, 2 on the outline: the box test, the on-outline test, the crossings.
  int LocatePoint(const AcGePoint3d& pt, double tol) const;
  /// Plane vector = `GetPlaneVct()`.
  void CalPlaneVector();
  /// Border i, wrapped once.
  int WrappedIndex(int i) const;

  CArray<CGeBorder, CGeBorder&> m_borders;
  AcGeVector3d m_planeVct{0.0, 0.0, 1.0};
};

namespace ZrFormat {
/// "\n", then "pt=<begin>,bulge=b\n" per border, then the closing text of an area.
QUOIN_API CString ToCStr(const CGeArea& area);
}  // namespace ZrFormat
