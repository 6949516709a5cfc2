// A point inside a closed outline, found along the mid-lines of its box.
#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/UlAx.h>
#include <quoin/planar/ZrPoly.h>

#include <optional>

namespace {

/// Drawing units. The outline is crossed by a probe where `ZrDbPLine::intersectWith` finds a point
/// within this; closer crossings merge.
constexpr double kProbeCrossingTolerance = 1.0;
/// Drawing units. The least chord across an area whose midpoint `AreaOpr::GetPtOnArea` accepts.
constexpr double kAreaMinimumWidth = 10.0;

ZrDbPLine Probe(double fromX, double fromY, double toX, double toY) {
  ZrDbPLine probe;
  probe.addVertexAt(0, AcGePoint3d(fromX, fromY, 0.0), 0.0);
  probe.addVertexAt(1, AcGePoint3d(toX, toY, 0.0), 0.0);
  return probe;
}

/// The midpoint of the first two neighbours of the probe's crossing list, in the order the
/// outline's segments meet the probe, that lie more than `minWidth` apart and whose midpoint is
/// inside.
std::optional<AcGePoint3d> MidpointInside(const ZrDbPLine& outline, const ZrDbPLine& probe, double minWidth) {
  AcArray<AcGePoint3d> crossings;
  outline.intersectWith(&probe, UlAx::kIntersectAsIs, crossings, kProbeCrossingTolerance);
  for (int i = 0; i + 1 < crossings.length(); ++i) {
    const AcGePoint3d& from = crossings[i];
    const AcGePoint3d& to = crossings[i + 1];
    if (!(from.distanceTo(to) > minWidth)) continue;
    const AcGePoint3d middle = from + (to - from) / 2.0;
    if (ZrPoly::IsPtIn(middle, outline) != 0) return middle;
  }
  return std::nullopt;
}

}  // namespace

namespace ZrPoly {

int GetPtOnArea(const ZrDbPLine& outline, AcGePoint3d& out, double minWidth) {
  CZrGeExtents box;
  outline.getGeomExtents(box);
  const AcGePoint3d low = box.minPoint();
  const AcGePoint3d high = box.maxPoint();
  const double midX = low.x + (high.x - low.x) / 2.0;
  const double midY = low.y + (high.y - low.y) / 2.0;
  const ZrDbPLine across = Probe(low.x, midY, high.x, midY);
  const ZrDbPLine down = Probe(midX, high.y, midX, low.y);
  const bool wider = zrcommon::GetAbs(high.x - low.x) > zrcommon::GetAbs(high.y - low.y);
  for (const ZrDbPLine* probe : {wider ? &across : &down, wider ? &down : &across}) {
    if (const std::optional<AcGePoint3d> found = MidpointInside(outline, *probe, minWidth)) {
      out = *found;
      return 1;
    }
  }
  return 0;
}

}  // namespace ZrPoly

namespace AreaOpr {

int GetPtOnArea(const CGeArea& area, AcGePoint3d& out) {
  ZrDbPLine outline;
  area.GetPoly(outline);
  return ZrPoly::GetPtOnArea(outline, out, kAreaMinimumWidth);
}

}  // namespace AreaOpr
