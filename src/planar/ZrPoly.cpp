// The heap pair and the bulge reader of polylines.
#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/ZrPoly.h>

namespace ZrPoly {

ZrDbPLine* CreatePolyline() {
  return ZrHeap::Track(new ZrDbPLine());
}

void DeletePolyline(ZrDbPLine*& polyline) {
  if (polyline != nullptr) ZrHeap::Delete(polyline);
}

double GetBulgeAt(const ZrDbPLine* polyline, int index) {
  double bulge = 0.0;
  if (polyline == nullptr || polyline->getBulgeAt(index, bulge) != Acad::kStatusOk) return 0.0;
  return bulge;
}

}  // namespace ZrPoly
