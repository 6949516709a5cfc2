// The area against other shapes: comparison, relations and intersections.
#include <quoin/planar/CGeArea.h>

#include "planar/GeAreaDetail.h"

#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeLine3d.h>

#include <algorithm>

using quoin::planar::AllIndexes;
using quoin::planar::BorderList;

namespace {

/// Drawing units. Borders equal within this are the same border of two areas.
constexpr double kSameBorderTolerance = 1.0;
/// Drawing units. The crossings of two outlines, and of a prolonged border with an outline, are
/// found within this.
constexpr double kOutlineCrossingTolerance = 1.0;
/// Drawing units. Crossings of an outline with a line or another outline closer than this are one.
constexpr double kSamePointTolerance = 1e-6;
/// Drawing units. `GetBorderRelation` tests its points for "inside" within this, whatever its
/// tolerance for "on the outline".
constexpr double kRelationInsideTolerance = 1.0;
/// How far along a line `IntersectWith` takes its second point.
constexpr double kLineSecondPointDistance = 100.0;

}  // namespace

// ---- Comparison ----------------------------------------------------------------------------------

int CGeArea::IsSame(const CGeArea* other, double tol) const {
  // The other area's borders are copied because the second attempt reverses the list in place, and
  // `other` must stay as it is.
  if (other == nullptr) return 0;
  CArray<CGeBorder, CGeBorder> list;
  for (const CGeBorder& border : other->m_borders) list.Add(border);
  // `IsSame_Positive` reads `list[0]` and then as many entries as this area has borders, so the
  // counts must agree before it is called.
  if (list.GetSize() != m_borders.GetSize()) return 0;
  if (IsSame_Positive(list, tol) != 0) return 1;
  // Only the order of the borders is turned round, A B C to C B A. Each border may keep its own
  // direction because `IsEqual` also accepts swapped ends with a negated bulge.
  ReverseOrder(list);
  return IsSame_Positive(list, tol);
}

// Outlines are closed, so the same outline may start at another border. The place of `list[0]`
// among this area's borders gives an offset, and the rest must follow in step from there. The list
// must hold as many borders as the area.
int CGeArea::IsSame_Positive(const CArray<CGeBorder, CGeBorder>& list, double tol) const {
  const int n = GetBorderCount();
  if (n == 0) return 1;
  int offset = -1;
  for (int j = 0; j < n && offset < 0; ++j) {
    if (list[0].IsEqual(m_borders[j], tol) != 0) offset = j;
  }
  if (offset < 0) return 0;
  for (int i = 0; i < n; ++i) {
    // The index wraps past the last border: with n = 4 and offset = 3, `list[0]` meets border 3
    // and `list[1]` meets border 0.
    const int k = (i + offset) % n;
    if (list[i].IsEqual(m_borders[k], tol) == 0) return 0;
  }
  return 1;
}

// Neighbouring areas that turn the same way run along their common border in opposite directions.
// `IsEqual` ignores direction, so such a border still counts as shared.
int CGeArea::IsJoin(const CGeArea* other) const {
  if (other == nullptr) return 0;
  const BorderList& theirs = other->m_borders;
  return quoin::planar::VisitNearPairs(
             theirs, m_borders, quoin::planar::QueryReach(kSameBorderTolerance),
             [&](int i, int j) { return theirs[i].IsEqual(m_borders[j], kSameBorderTolerance) != 0; })
             ? 1
             : 0;
}

// The ends decide first: one end neither on the outline nor inside makes the border outside,
// otherwise one end inside makes it inside. The middle is consulted only when both ends lie on the
// outline.
CGeArea::BORDERRELATION CGeArea::GetBorderRelation(const CGeBorder& b, double tol) const {
  int index = 0;
  const bool onBegin = IsPtOn(b.GetPointBegin(), index, tol) != 0;
  const bool onEnd = IsPtOn(b.GetPointEnd(), index, tol) != 0;
  // "On" takes precedence over "in": an end already found on the outline is not tested for inside.
  const bool inBegin = !onBegin && IsPtIn(b.GetPointBegin(), kRelationInsideTolerance) != 0;
  const bool inEnd = !onEnd && IsPtIn(b.GetPointEnd(), kRelationInsideTolerance) != 0;
  if ((!onBegin && !inBegin) || (!onEnd && !inEnd)) return kBorderOutside;
  if (inBegin || inEnd) return kBorderInside;
  // Both ends on the outline do not settle the matter: a border across the mouth of a U-shaped
  // area touches it at both ends and runs outside between them. For an arc this is the middle of
  // the arc, not of its chord.
  const AcGePoint3d middle = b.GetPointLCent();
  if (IsPtOn(middle, index, tol) != 0) return kBorderOnOutline;
  return IsPtIn(middle, kRelationInsideTolerance) != 0 ? kBorderInside : kBorderOutside;
}

// Straight borders must truly cross, so straight-sided areas that touch at a corner or share a
// side give 0, as does one lying wholly within the other.
int CGeArea::IsIntersect(const CGeArea& other, double tol) const {
  const BorderList& theirs = other.m_borders;
  return quoin::planar::VisitNearPairs(
             m_borders, theirs, quoin::planar::QueryReach(tol),
             [&](int i, int j) { return m_borders[i].IsIntersect(theirs[j], tol) != 0; })
             ? 1
             : 0;
}

// ---- Intersections -------------------------------------------------------------------------------

int CGeArea::IntersectWith(const CGeBorder& b, int& n, AcArray<AcGePoint3d>& out, double tol) const {
  if (b.IsNull() != 0) return 0;
  AcArray<AcGePoint3d> pts;
  quoin::planar::CollectCrossings(m_borders, AllIndexes(m_borders), b, tol, pts);
  // Merging happens in the local array, so `n` counts just this call's distinct points and
  // whatever `out` already held is untouched.
  ZrGeFun::MoveSamePoints(pts, tol);
  n = pts.length();
  if (pts.isEmpty()) return 0;
  out.append(pts);
  return 1;
}

int CGeArea::IntersectWith(const AcGeLine3d& line, AcArray<AcGePoint3d>& out) const {
  out.removeAll();
  const AcGePoint3d p = line.pointOnLine();
  // The platform line is unbounded, so this distance only fixes its direction; crossings further
  // away are found too.
  const AcGePoint3d q = p + line.direction().normal() * kLineSecondPointDistance;
  const AcGeLine2d flat(AcGePoint2d(p.x, p.y), AcGePoint2d(q.x, q.y));
  AcArray<AcGePoint2d> pts;
  for (const CGeBorder& border : m_borders) {
    border.IntersectWith(&flat, pts);
    for (const AcGePoint2d& point : pts) out.append(AcGePoint3d(point.x, point.y, 0.0));
  }
  ZrGeFun::MoveSamePoints(out, kSamePointTolerance);
  return out.isEmpty() ? 0 : 1;
}

int CGeArea::IntersectWith(const CGeArea& other, AcArray<AcGePoint3d>& out) const {
  out.removeAll();
  const BorderList& theirs = other.m_borders;
  quoin::planar::VisitNearPairs(
      m_borders, theirs, quoin::planar::QueryReach(kOutlineCrossingTolerance), [&](int i, int j) {
        quoin::planar::AppendCrossings(m_borders[i], theirs[j], kOutlineCrossingTolerance, out);
        return false;
      });
  // A crossing at a corner is reported by both borders that meet there, so repeats are merged once
  // all pairs are in.
  ZrGeFun::MoveSamePoints(out, kSamePointTolerance);
  return out.isEmpty() ? 0 : 1;
}

int CGeArea::IntersectWith(const CGeArea& other, AcArray<AcGePoint3d>& out, double tol) const {
  const BorderList& theirs = other.m_borders;
  out.removeAll();
  AcArray<AcGePoint3d> pts;
  const auto crossingsOfRow = [&](int i, const auto& candidates) {
    const CGeBorder& b = m_borders[i];
    if (b.IsNull() != 0) return false;
    // The array is shared by all rows; without clearing it, the points of earlier rows would be
    // appended again.
    pts.removeAll();
    quoin::planar::CollectCrossings(theirs, candidates, b, tol, pts);
    ZrGeFun::MoveSamePoints(pts, tol);
    out.append(pts);
    return false;
  };
  quoin::planar::VisitNearRows(m_borders, theirs, quoin::planar::QueryReach(tol), crossingsOfRow);
  ZrGeFun::MoveSamePoints(out, tol);
  return out.isEmpty() ? 0 : 1;
}

// Only `b` is prolonged, on `side`; the outline's borders keep their length. `out` is not cleared,
// and the final merge also covers points it held before the call.
void CGeArea::IntersectWithExtend(const CGeBorder& b, CGeBorder::EXTENDSIDE side,
                                  AcArray<AcGePoint3d>& out) const {
  AcArray<AcGePoint3d> pts;
  for (const CGeBorder& border : m_borders) {
    border.IntersectWith(b, CGeBorder::kExtendSideNone, side, pts, kOutlineCrossingTolerance);
    out.append(pts);
  }
  ZrGeFun::MoveSamePoints(out, kOutlineCrossingTolerance);
}

// ---- List helpers --------------------------------------------------------------------------------

void CGeArea::ReverseOrder(CArray<CGeBorder, CGeBorder>& list) {
  std::reverse(list.begin(), list.end());
}

void CGeArea::SortAscending(CArray<int, int>& list) {
  std::stable_sort(list.begin(), list.end());
}
