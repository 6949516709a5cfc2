// The border as a polyline, and its crossings with a polyline's segments.
#include "planar/XYShadow.h"

#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/planar/ZrPoly.h>

// Only the first segment is taken: vertices 0 and 1 with the bulge stored at vertex 0. Later
// vertices are ignored, and with fewer than two vertices the border stays as it was.
int CGeBorder::SetFromPoly(const ZrDbPLine& polyline) {
  if (polyline.numVerts() < 2) return 0;
  const quoin::planar::XYShadow shadow(polyline);
  Set(shadow.Point(0), shadow.Point(1), shadow.Bulge(0));
  return 1;
}

void CGeBorder::GetPoly(ZrDbPLine& polyline) const {
  polyline.reset(0, 0);
  polyline.addVertexAt(0, AcGePoint2d(m_ptBegin.x, m_ptBegin.y), m_bulge);
  // A vertex's bulge shapes the segment that starts there, so the border's bulge sits on vertex 0
  // and the last vertex gets 0.
  polyline.addVertexAt(1, AcGePoint2d(m_ptEnd.x, m_ptEnd.y), 0.0);
}

ZrDbPLine* CGeBorder::CreatePoly() const {
  ZrDbPLine* polyline = ZrPoly::CreatePolyline();
  GetPoly(*polyline);
  return polyline;
}

namespace {

/// Keeps one of each cluster of crossings, appends the survivors to pts and reports their count.
int DeliverCrossings(AcArray<AcGePoint3d>& found, double tol, AcArray<AcGePoint3d>& pts) {
  // Adjacent segments can both report a crossing at their shared vertex, so duplicates are merged
  // before counting. This edits the caller's list in place.
  ZrGeFun::MoveSamePoints(found, tol);
  for (const AcGePoint3d& point : found) pts.append(point);
  return found.length();
}

BorderList BordersOf(const ZrDbPLine* polyline) {
  BorderList borders;
  // A null polyline yields an empty list, so the callers' loops do nothing and they return 0.
  if (polyline != nullptr) AreaOpr::GetBorderFrom(*polyline, borders);
  return borders;
}

}  // namespace

int CGeBorder::IntersectWith(const ZrDbPLine* polyline, int& n, AcArray<AcGePoint3d>& pts, double tol) const {
  pts.removeAll();
  if (IsNull() != 0) return 0;
  const BorderList borders = BordersOf(polyline);
  AcArray<AcGePoint3d> found;
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    int count = 0;
    AcGePoint3d first;
    AcGePoint3d second;
    if (IntersectWith(borders[i], count, first, second, tol) == 0) continue;
    found.append(first);
    // A single crossing, such as a tangent touch, fills only the first point.
    if (count == 2) found.append(second);
  }
  n = DeliverCrossings(found, tol, pts);
  return n > 0 ? 1 : 0;
}

int CGeBorder::IntersectWith(const ZrDbPLine* polyline, AcArray<AcGePoint3d>& pts, EXTENDSIDE own,
                             EXTENDSIDE polySide, double tol) const {
  pts.removeAll();
  if (IsNull() != 0) return 0;
  const BorderList borders = BordersOf(polyline);
  const INT_PTR count = borders.GetSize();
  AcArray<AcGePoint3d> found;
  AcArray<AcGePoint3d> crossings;
  for (INT_PTR k = 0; k < count; ++k) {
    int side = kExtendSideNone;
    // A lone segment is both first and last, so it takes polySide unmasked.
    if (count == 1) {
      side = polySide;
    } else if (k == 0) {
      // Only the polyline's outer ends may extend. With both sides requested on three segments, k
      // = 0 extends at its begin, k = 1 not at all and k = 2 at its end.
      side = polySide & kExtendSideBegin;
    } else if (k == count - 1) {
      side = polySide & kExtendSideEnd;
    }
    IntersectWith(borders[k], own, static_cast<EXTENDSIDE>(side), crossings, tol);
    for (const AcGePoint3d& point : crossings) found.append(point);
  }
  return DeliverCrossings(found, tol, pts) > 0 ? 1 : 0;
}
