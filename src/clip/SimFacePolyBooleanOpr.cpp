// Booleans of two clipper faces.
#include <quoin/clip/CSimFacePolyBooleanOpr.h>
#include <quoin/foundation/ZrHeap.h>

bool CSimFacePolyBooleanOpr::BooleanOperFace(CSimFacePoly& subject, const CSimFacePoly& clip,
                                             UlAx::BoolOperType op) {
  // A union goes on even for faces far apart, since its result holds both; the other operations
  // stop here and leave `subject` as it was.
  if (op != UlAx::kBoolUnion && !subject.CheckInterExtens(clip)) return false;
  const CPolyBooleanPolyline* subjectPolygon = subject.GetPolylineOpr();
  const CPolyBooleanPolyline* clipPolygon = clip.GetPolylineOpr();
  if (subjectPolygon == nullptr || clipPolygon == nullptr) return false;
  // The clipper reads `subject` while it writes, so the result needs its own holder, handed over
  // only on success.
  ZrHeap::Owned<CPolyBooleanPolyline> outcome(ZrHeap::Track(new CPolyBooleanPolyline));
  if (!gpc_polygon_clip(GpcOperation(op), &subjectPolygon->m_polygon, &clipPolygon->m_polygon,
                        &outcome->m_polygon)) {
    return false;
  }
  subject.Attach(outcome.release());
  return true;
}

void CSimFacePolyBooleanOpr::FreeFacePoly(ZrArray<ZrArray<CPolylineDivideTool*>*>& groups) {
  // The tools go before the array that lists them, and `groups` ends empty, so no freed pointer
  // stays in it.
  for (int g = 0; g < groups.length(); ++g) {
    ZrArray<CPolylineDivideTool*>* group = groups[g];
    if (group != nullptr) group->DeleteAllItems();
    ZrHeap::Delete(group);
  }
  groups.setLogicalLength(0);
}
