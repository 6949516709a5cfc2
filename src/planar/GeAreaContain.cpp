// Containment: whether an area covers another area or a border, the quick point test, and the
// polyline predicates that read a closed polyline as an area.
#include <quoin/planar/CGeArea.h>

#include "planar/AreaCover.h"
#include "planar/GeAreaDetail.h"
#include "planar/SignedRingArea.h"
#include "planar/XYShadow.h"
#include "planar/ZrDbPLineSegments.h"

#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/planar/ZrPoly.h>

#include <optional>
#include <vector>

using quoin::planar::BorderInTest;
using quoin::planar::BorderList;

namespace {

/// Drawing units. `ZrPoly::IsPtIn` locates within this.
constexpr double kPolylinePointTolerance = 1.0;
/// Drawing units. `ZrPoly::IsIntersectOrCover` finds crossings within this, whatever its own
/// tolerance.
constexpr double kOverlapCrossingTolerance = 1.0;
/// Drawing units. Beyond the tolerance, how far apart two areas' boxes must lie before `IsCover`
/// answers from the boxes alone: the outline the points are located in may stray from the
/// borders by the width of a chain gap.
constexpr double kCoverBoxMargin = 1.0;

/// Whether the XY boxes lie more than `reach` apart.
bool BoxesApart(const CZrGeExtents& a, const CZrGeExtents& b, double reach) {
  // The comparisons are strict and ignore z: with a ending at x = 10 and a reach of 1.5, a box
  // starting at 11.5 is not apart, but one starting at 11.6 is. A NaN bound makes its comparisons
  // false, so it cannot by itself declare the boxes apart.
  return b.minPoint().x > a.maxPoint().x + reach || b.maxPoint().x < a.minPoint().x - reach ||
         b.minPoint().y > a.maxPoint().y + reach || b.maxPoint().y < a.minPoint().y - reach;
}

/// Whether two polylines' vertices match within `tol` when b's vertex `mapped(j)` stands for a's
/// vertex j, and the bulges of a's segments equal `bulgeOf(j)` of b.
template <class Mapped, class BulgeOf>
int MatchVertices(const ZrDbPLine& a, const ZrDbPLine& b, double tol, Mapped mapped, BulgeOf bulgeOf) {
  // The count is taken from a alone; IsSame has already checked that b has as many vertices.
  const int n = a.numVerts();
  for (int j = 0; j < n; ++j) {
    if (quoin::planar::VertexPoint(a, j).distanceTo(quoin::planar::VertexPoint(b, mapped(j))) > tol) return 0;
    // An open polyline's last bulge bounds no segment.
    if (j < n - 1 && zrcommon::CompareDbl(a.getBulgeAt(j), bulgeOf(j)) != 0) return 0;
  }
  return 1;
}

/// Whether the test holds every border of `area`.
int HoldsEvery(BorderInTest& test, const CGeArea& area, double tol) {
  // The first border that fails ends the loop. One test serves the whole loop, so its locator and
  // grid are not rebuilt per border.
  for (int i = 0; i < area.GetBorderCount(); ++i) {
    if (test.Holds(*area.GetBorderPtr(i), tol) == 0) return 0;
  }
  return 1;
}

}  // namespace

// ---- Members of the area -------------------------------------------------------------------------

int CGeArea::IsCover(const CGeArea* other, double tol) const {
  if (other == nullptr) return 0;
  // An empty area is covered by any other, even by an empty one. This has to come before the
  // boxes, since an area without borders has no extent to compare.
  if (other->m_borders.IsEmpty()) return 1;
  // The boxes can give only a quick no: with a tolerance of 0.5 they must lie more than 1.5 apart.
  // Otherwise the borders decide.
  if (BoxesApart(getGeomExtents(), other->getGeomExtents(), tol + kCoverBoxMargin)) return 0;
  BorderInTest test(m_borders);
  return HoldsEvery(test, *other, tol);
}

// The test is built anew on each call. For many areas against the same one, AreaCoverTest keeps it
// between calls.
int CGeArea::IsBorderIn(const CGeBorder& b, double tol) const {
  BorderInTest test(m_borders);
  return test.Holds(b, tol);
}

// Crossings are still sought on this area's own borders; `outline` is used to locate points.
int CGeArea::IsBorderIn(const ZrDbPLine& outline, const CGeBorder& b, double tol) const {
  BorderInTest test(m_borders, outline);
  return test.Holds(b, tol);
}

int CGeArea::IsPtInQuick(AcGePoint3d pt, double tol) const {
  // The cheap rejections run first. A point on the outline is answered with 0, so 1 means properly
  // inside.
  if (quoin::planar::IsOutsideBox(getGeomExtents(), pt, tol)) return 0;
  int index = 0;
  if (IsPtOn(pt, index, tol) != 0) return 0;
  AcArray<AcGePoint3d> polygon;
  // Arcs are replaced by sample points here, so close to an arc the answer depends on how finely
  // `tol` makes them sampled.
  AreaOpr::GetNearShape(m_borders, tol, polygon);
  return ZrGeFun::IsPtIn(pt, polygon, tol);
}

// GetPoly closes both outlines, even where a chain of borders is open.
int CGeArea::IsIntersectOrCover(const CGeArea& other, double tol) const {
  ZrDbPLine theirs;
  ZrDbPLine ours;
  other.GetPoly(theirs);
  GetPoly(ours);
  return ZrPoly::IsIntersectOrCover(theirs, ours, tol);
}

// ---- Containment tests built once ----------------------------------------------------------------

namespace quoin::planar {

BorderInTest::BorderInTest(const BorderList& borders, const ZrDbPLine& outline)
    : m_borders(borders), m_locator(outline), m_grid(BorderBoxes(borders, false)) {}

BorderInTest::BorderInTest(const BorderList& borders)
    : m_borders(borders), m_locator(OutlineRing(borders)), m_grid(BorderBoxes(borders, false)) {}

// Cuts b where it meets the outline and judges each piece by one point. Testing the ends alone
// would miss a border that spans the notch of a U: both ends are inside, but the cuts leave a
// middle piece whose centre is outside, and the result is 0. Points on the outline pass, since
// just those reported as out are refused.
int BorderInTest::Holds(const CGeBorder& b, double tol) {
  AcArray<AcGePoint3d> cuts;
  if (b.IsNull() == 0) {
    // The box is grown so that borders which b merely comes near, within the tolerance, are still
    // candidates. The candidate list is a member reused between calls, so one test object must not
    // serve two threads at once.
    m_grid.Query(BoxOf(b).Grown(QueryReach(tol)), m_candidates);
    CollectCrossings(m_borders, m_candidates, b, tol, cuts);
    ZrGeFun::MoveSamePoints(cuts, tol);
  }
  if (cuts.isEmpty()) {
    // Without a cut, b does not change sides, so its ends settle the matter. A null border also
    // comes this way.
    return m_locator.IsPtOut(b.GetPointBegin(), tol) == 0 && m_locator.IsPtOut(b.GetPointEnd(), tol) == 0 ? 1
                                                                                                          : 0;
  }
  BorderList pieces;
  b.Split(cuts, pieces, tol);
  for (const CGeBorder& piece : pieces) {
    // Null pieces, which cuts at b's own ends can leave, have no extent to judge and are passed
    // over.
    if (piece.IsNull() == 0 && m_locator.IsPtOut(piece.GetPointLCent(), tol) != 0) return 0;
  }
  return 1;
}

// Copies the borders and extents, so later changes to `area` do not show in the answers.
AreaCoverTest::AreaCoverTest(const CGeArea& area) : m_extents(area.getGeomExtents()) {
  area.Get(m_borders);
}

int AreaCoverTest::Covers(const CGeArea* other, double tol) {
  if (other == nullptr) return 0;
  if (other->GetBorderCount() == 0) return 1;
  if (BoxesApart(m_extents, other->getGeomExtents(), tol + kCoverBoxMargin)) return 0;
  // Built on first need and kept: null, empty and distant areas are answered without it. The
  // tolerance is no part of it and may differ from call to call.
  if (!m_test) m_test.emplace(m_borders);
  return HoldsEvery(*m_test, *other, tol);
}

}  // namespace quoin::planar

namespace AreaOpr {

// Lists the outline as a polygon without repeating the first point at the end.
void GetNearShape(const CArray<CGeBorder, CGeBorder&>& borders, double tol, AcArray<AcGePoint3d>& out) {
  out.removeAll();
  out.setPhysicalLength(static_cast<int>(borders.GetSize()));
  AcArray<AcGePoint3d> samples;
  for (const CGeBorder& border : borders) {
    if (border.IsArc() == 0) {
      out.append(border.GetPointBegin());
      continue;
    }
    border.GetNearSamplePoints(tol, samples);
    // The last sample of an arc is the begin of the next border, which adds it itself. A line A-B
    // followed by an arc sampled as B, P, C gives A, B, P. A lone sample stays, so that the border
    // keeps a point.
    if (samples.length() > 1) samples.removeLast();
    out.append(samples);
  }
}

}  // namespace AreaOpr

// ---- Polyline predicates -------------------------------------------------------------------------

namespace ZrPoly {

// Takes begin points and bulges only, so the last end of an open chain is lost; GetPoly keeps it.
void AssignPoly(ZrDbPLine& out, const CGeArea& area) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  area.GetAreaInfo(points, bulges);
  out.reset(0, 0);
  out.SetPoly(points, bulges, 1);
}

// An area is built for each call; to locate many points in one polyline, a single ChainLocator
// does the work once, as in IsPolylineIn. ResignFrom takes no borders from an open polyline.
int IsPtIn(const AcGePoint3d& pt, const ZrDbPLine& polyline) {
  CGeArea area;
  area.ResignFrom(polyline);
  return area.IsPtIn(pt, kPolylinePointTolerance);
}

int IsPtOut(AcGePoint3d pt, const ZrDbPLine& polyline, double tol) {
  CGeArea area;
  area.ResignFrom(polyline);
  return area.IsPtOut(pt, tol);
}

// The answer rests on the vertices of a; the segments between them are not tested. A vertex on the
// outline of b counts as in.
int IsPolylineIn(const ZrDbPLine& a, const ZrDbPLine& b, double tol) {
  if (a.numVerts() == 0 || b.numVerts() == 0) return 0;
  const quoin::planar::ChainLocator locator(b);
  for (int i = 0; i < a.numVerts(); ++i) {
    if (locator.IsPtOut(quoin::planar::VertexPoint(a, i), tol) != 0) return 0;
  }
  return 1;
}

int IsIntersectOrCover(const ZrDbPLine& a, const ZrDbPLine& b, double tol) {
  if (a.numVerts() == 0 || b.numVerts() == 0) return 0;
  // One vertex each way is enough for closed outlines: if they do not cross, either one lies
  // wholly inside the other or they are apart. A small square within a large one has no crossings
  // but is found by its first vertex. Crossings are then sought only when both vertices are out.
  if (IsPtOut(quoin::planar::VertexPoint(b, 0), a, tol) == 0) return 1;
  if (IsPtOut(quoin::planar::VertexPoint(a, 0), b, tol) == 0) return 1;
  AcArray<AcGePoint3d> crossings;
  return IntersectWith(a, b, crossings, kOverlapCrossingTolerance);
}

// Appends to `out`, and the return value reflects all it holds in the end. Pass an empty array if
// 1 is to mean that these two polylines meet.
int IntersectWith(const ZrDbPLine& a, const ZrDbPLine& b, AcArray<AcGePoint3d>& out, double tol) {
  BorderList ours;
  BorderList theirs;
  AreaOpr::GetBorderFrom(a, ours);
  AreaOpr::GetBorderFrom(b, theirs);
  quoin::planar::VisitNearPairs(ours, theirs, quoin::planar::QueryReach(tol), [&](int i, int j) {
    quoin::planar::AppendCrossings(ours[i], theirs[j], tol, out);
    return false;
  });
  ZrGeFun::MoveSamePoints(out, tol);
  return out.isEmpty() ? 0 : 1;
}

int IsSame(const ZrDbPLine& a, const ZrDbPLine& b, double tol) {
  const int n = a.numVerts();
  if (n != b.numVerts() || n <= 1) return 0;
  if ((a.isClosed() != 0) != (b.isClosed() != 0)) return 0;
  if (a.isClosed() != 0) {
    CGeArea ours;
    CGeArea theirs;
    ours.ResignFrom(a);
    theirs.ResignFrom(b);
    return ours.IsSame(&theirs, tol);
  }
  // Where b meets a's first vertex: at its own first (same way) or at its last (reversed).
  const AcGePoint3d first = quoin::planar::VertexPoint(a, 0);
  // k also stays 0 when no vertex of b is near; MatchVertices then compares the first vertices and
  // settles it.
  int k = 0;
  for (int i = 0; i < n; ++i) {
    if (quoin::planar::VertexPoint(b, i).distanceTo(first) < tol) {
      k = i;
      break;
    }
  }
  if (k == 0) {
    return MatchVertices(
        a, b, tol, [](int j) { return j; }, [&](int j) { return b.getBulgeAt(j); });
  }
  // An open polyline can be matched from its ends only, so a meeting at an inner vertex means they
  // differ.
  if (k != n - 1) return 0;
  // Read backwards, segment j of a is segment n - 2 - j of b, and its bulge changes sign with the
  // direction of travel. With 4 vertices, a's segment 0 runs from b's vertex 3 to vertex 2, which
  // is b's segment 2.
  return MatchVertices(
      a, b, tol, [&](int j) { return n - 1 - j; }, [&](int j) { return -b.getBulgeAt(n - 2 - j); });
}

// Stricter than IsSame: vertices are compared index by index, with no other start or direction
// accepted, and the last bulge counts even on open polylines. Two polylines without vertices match
// if both are closed or both open.
int IsFullSame(const ZrDbPLine* a, const ZrDbPLine* b, double tol) {
  if (a == nullptr || b == nullptr) return 0;
  const int n = a->numVerts();
  if (n != b->numVerts() || (a->isClosed() != 0) != (b->isClosed() != 0)) return 0;
  for (int i = 0; i < n; ++i) {
    if (quoin::planar::VertexPoint(*a, i).distanceTo(quoin::planar::VertexPoint(*b, i)) > tol) return 0;
    if (zrcommon::CompareDbl(a->getBulgeAt(i), b->getBulgeAt(i)) != 0) return 0;
  }
  return 1;
}

int GetPolyDirc(const ZrDbPLine& polyline, AcGeVector3d& dir) {
  const int n = polyline.numVerts();
  if (n < 2) return 0;
  // An open polyline is given the downward direction whatever its shape.
  if (polyline.isClosed() == 0) {
    dir.set(0.0, 0.0, -1.0);
    return 1;
  }
  const quoin::planar::XYShadow shadow(polyline);
  // Bulges count in the area, so a closed polyline of two vertices can have a sense: with bulge 1
  // on both segments it is a full counterclockwise circle and gives +1. A zero area gives -1.
  const double area = quoin::SignedRingArea(
      n,
      [&](int i) {
        const AcGePoint2d p = shadow.PointXY(i);
        return AcGePoint3d(p.x, p.y, 0.0);
      },
      [&](int i) { return shadow.Bulge(i); });
  dir.set(0.0, 0.0, area > 0.0 ? 1.0 : -1.0);
  return 1;
}

}  // namespace ZrPoly
