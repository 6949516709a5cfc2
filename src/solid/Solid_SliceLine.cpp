#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/solid/CPointInEnt3dCal.h>
#include <quoin/solid/CSolid_SliceLine.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

/// Drawing units. How near a face's plane a point of the segment meets it.
constexpr double kPlaneTolerance = 0.015;

AcGePoint3d MiddleOf(const CZrLineArc3d& piece) {
  if (piece.m_bLine) return piece.m_ptStart + (piece.m_ptEnd - piece.m_ptStart) / 2;
  return CGeBorder(piece.m_ptStart, piece.m_ptEnd, piece.m_dBulge).GetPointLCent();
}

/// Whether the segment runs in the plane: its ends and its middle lie within the point test's
/// on-plane tolerance of it, so that a stretch of it on the face counts as on the solid and the
/// plane, which it meets nowhere in particular, does not cut it.
bool RunsInPlane(const CZrLineArc3d& segment, const AcGePlane& plane) {
  for (const AcGePoint3d& point : {segment.m_ptStart, segment.m_ptEnd, MiddleOf(segment)}) {
    if (std::abs(plane.signedDistanceTo(point)) > CPointInEnt3dCal::kOnPlane) return false;
  }
  return true;
}

/// The points where the segment meets a face of the solid, ordered from its start.
std::vector<AcGePoint3d> CutPoints(const CFaceLineData& solid, const CZrLineArc3d& segment) {
  AcGeTol tol;
  tol.setEqualPoint(kPlaneTolerance);
  std::vector<std::pair<double, AcGePoint3d>> cuts;
  const ZrArray<EntFaceData*>& faces = *solid.GetEntFacePtrs();
  for (int i = 0; i < faces.length(); ++i) {
    const EntFaceData& face = *faces[i];
    int count = 0;
    AcGePoint3d meet[2];
    if (RunsInPlane(segment, face.m_plane)) continue;
    if (!segment.IntersectWith(face.m_plane, tol, count, meet[0], meet[1])) continue;
    for (int k = 0; k < count && k < 2; ++k) {
      double param = 0.0;
      if (CGeoBaseCalculate::GetPtOnLoopType(meet[k], face.m_ptArr) == CGeoBaseCalculate::kPtOutLoop)
        continue;
      if (segment.GetParamAtPoint(meet[k], param) == 0) continue;
      cuts.emplace_back(param, meet[k]);
    }
  }
  std::stable_sort(cuts.begin(), cuts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<AcGePoint3d> points;
  points.reserve(cuts.size());
  for (const auto& cut : cuts) points.push_back(cut.second);
  return points;
}

/// Appends the piece to the list of the side its middle lies on: on the solid counts as inside.
void AppendBySide(const CFaceLineData& solid, const CZrLineArc3d& piece, LineArc3dList& outside,
                  LineArc3dList& inside) {
  const bool isInside =
      CPointInEnt3dCal::JudgePtInEnt3d(solid, MiddleOf(piece)) != CPointInEnt3dCal::kPtOut3dEnt;
  (isInside ? inside : outside).append(piece);
}

void AppendPiece(const CFaceLineData& solid, const CZrLineArc3d& segment, const AcGePoint3d& from,
                 const AcGePoint3d& to, LineArc3dList& outside, LineArc3dList& inside) {
  CZrLineArc3d piece = segment;
  if (piece.ResignInTrack(from, to) == 0) return;
  AppendBySide(solid, piece, outside, inside);
}

}  // namespace

bool CSolid_SliceLine::DoSolid_SliceLine(const CFaceLineData& solid, const CZrLineArc3d& segment,
                                         LineArc3dList& outside, LineArc3dList& inside) {
  const std::vector<AcGePoint3d> cuts = CutPoints(solid, segment);
  if (cuts.empty()) {
    AppendBySide(solid, segment, outside, inside);
    return true;
  }
  AcGePoint3d from = segment.m_ptStart;
  for (const AcGePoint3d& cut : cuts) {
    if (from.distanceTo(cut) < kPieceTolerance) continue;
    AppendPiece(solid, segment, from, cut, outside, inside);
    from = cut;
  }
  if (from.distanceTo(segment.m_ptEnd) >= kPieceTolerance) {
    AppendPiece(solid, segment, from, segment.m_ptEnd, outside, inside);
  }
  return true;
}

bool CSolid_SliceLine::DoSolid_SliceLine_Out(const CFaceLineData& solid, const CZrLineArc3d& segment,
                                             LineArc3dList& outside) {
  LineArc3dList inside;
  return DoSolid_SliceLine(solid, segment, outside, inside);
}
