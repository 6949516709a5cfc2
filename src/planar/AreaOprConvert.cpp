// Borders from polylines and polylines from border chains.
#include "planar/PolylineBorders.h"
#include "planar/XYShadow.h"

#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/AreaOpr.h>
#include <quoin/platform/ge/AcGeContext.h>
#include <quoin/platform/services/ZrCast.h>

#include <algorithm>

namespace AreaOpr {

namespace {

/// Drawing units. A chain whose first begin and last end lie closer than this is a closed ring.
constexpr double kChainCloseDistance = 1.0;

AcGePoint2d InXY(const AcGePoint3d& point) {
  return AcGePoint2d(point.x, point.y);
}
AcGePoint3d OnXY(const AcGePoint2d& point) {
  return AcGePoint3d(point.x, point.y, 0.0);
}

/// Calls `take` with each segment of the polyline's shadow that has a length in XY, as a border
/// in XY.
template <class Take>
void ForEachBorder(const ZrDbPLine& polyline, Take take) {
  const quoin::planar::XYShadow shadow(polyline);
  const int count = shadow.numVerts();
  const int segments = shadow.isClosed() != 0 ? count : count - 1;
  for (int i = 0; i < segments; ++i) {
    const AcGePoint2d begin = shadow.PointXY(i);
    const AcGePoint2d end = shadow.PointXY((i + 1) % count);
    if (begin.isEqualTo(end, AcGeContext::gTol)) continue;
    take(CGeBorder(OnXY(begin), OnXY(end), shadow.Bulge(i)));
  }
}

}  // namespace

CGeBorder GetBorderFrom(const ZrDbPLine& polyline) {
  const quoin::planar::XYShadow shadow(polyline);
  const int count = shadow.numVerts();
  const AcGePoint2d begin = count > 0 ? shadow.PointXY(0) : AcGePoint2d(0.0, 0.0);
  const AcGePoint2d end = count > 1 ? shadow.PointXY(1) : AcGePoint2d(0.0, 0.0);
  return CGeBorder(OnXY(begin), OnXY(end), shadow.Bulge(0));
}

void GetBorderFrom(const ZrDbPLine& polyline, BorderList& borders) {
  borders.RemoveAll();
  // One block for all the borders: a long polyline's borders take megabytes, and growing the list
  // step by step would allocate and fault in nearly as much again on every call.
  borders.SetSize(0, std::max(polyline.numVerts(), 0));
  quoin::planar::AppendBorders(polyline, borders);
}

void GetBorderFromPl(const ZrDbPLine& polyline, BorderList& borders) {
  GetBorderFrom(polyline, borders);
}

void GetBorderPtrFrom(const ZrDbPLine& polyline, ZrArray<CGeBorder*>& borders) {
  borders.setLogicalLength(0);
  ForEachBorder(polyline, [&](const CGeBorder& border) {
    ZrHeap::Owned<CGeBorder> created(ZrHeap::Track(new CGeBorder(border)));
    borders.append(created.get());
    static_cast<void>(created.release());
  });
}

void GetPolyFromBorder(const BorderList& borders, ZrDbPLine& polyline) {
  const int count = ZrCast::ToInt(borders.GetSize());
  for (int i = 0; i < count; ++i) {
    const CGeBorder& border = borders[i];
    polyline.addVertexAt(i, InXY(border.GetPointBegin()), border.GetBulge());
  }
  const AcGePoint3d first = count > 0 ? borders[0].GetPointBegin() : AcGePoint3d();
  const AcGePoint3d last = count > 0 ? borders[count - 1].GetPointEnd() : AcGePoint3d();
  if (first.distanceTo(last) < kChainCloseDistance) {
    polyline.setClosed(1);
  } else {
    polyline.addVertexAt(count, InXY(last), 0.0);
    polyline.setClosed(0);
  }
}

void GetPlFromBorder(const BorderList& borders, ZrDbPLine& polyline) {
  GetPolyFromBorder(borders, polyline);
}

void TracePath(BorderList& /*borders*/) {}

}  // namespace AreaOpr

void quoin::planar::AppendBorders(const ZrDbPLine& polyline, BorderList& borders) {
  AreaOpr::ForEachBorder(polyline, [&borders](const CGeBorder& border) { borders.Add(border); });
}
