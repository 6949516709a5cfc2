#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/solid/CPointInEnt3dCal.h>
#include <quoin/solid/CSolid_SliceLine.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

/// Drawing units. How near a face's plane a point of the segment meets it.
constexpr double kPlaneTolerance = 0.015;

AcGePoint3d MiddleOf(const CZrLineArc3d& piece) {
  if (piece.m_bLine) return piece.m_ptStart + (piece.m_ptEnd - piece.m_ptStart) / 2;
  return CGeBorder(piece.m_ptStart, piece.m_ptEnd, piece.m_dBulge).GetPointLCent();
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

void AppendPiece(const CFaceLineData& solid, const CZrLineArc3d& segment, const AcGePoint3d& from,
                 const AcGePoint3d& to, LineArc3dList& outside, LineArc3dList& inside) {
  CZrLineArc3d piece = segment;
  if (piece.ResignInTrack(from, to) == 0) return;
  const bool isInside =
      CPointInEnt3dCal::JudgePtInEnt3d(solid, MiddleOf(piece)) != CPointInEnt3dCal::kPtOut3dEnt;
  (isInside ? inside : outside).append(piece);
}

}  // namespace

bool CSolid_SliceLine::DoSolid_SliceLine(const CFaceLineData& solid, const CZrLineArc3d& segment,
                                         LineArc3dList& outside, LineArc3dList& inside) {
  const std::vector<AcGePoint3d> cuts = CutPoints(solid, segment);
  if (cuts.empty()) {
    const bool isInside =
        CPointInEnt3dCal::JudgePtInEnt3d(solid, MiddleOf(segment)) == CPointInEnt3dCal::kPtIn3dEnt;
    (isInside ? inside : outside).append(segment);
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
