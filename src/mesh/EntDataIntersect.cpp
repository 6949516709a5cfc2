// The intersection table of two topologies: edges of each crossing faces of the other.
#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/mesh/CEntDataIntersect.h>
#include <quoin/platform/ge/AcGeTol.h>

#include "planar/BoxPairs.h"

#include <cmath>
#include <vector>

namespace {

/// Drawing units. An edge meets a face's plane within this along it, boxes this far apart can
/// still meet, and crossings this close on every axis are one point.
constexpr double kCrossingTolerance = 0.5;
/// A direction this close to a plane's (sine) runs parallel to it.
constexpr double kParallelTolerance = 0.001;
/// Drawing units. A crossing point must lie in the face's box grown by this.
constexpr double kFaceBoxReach = 0.1;

}  // namespace

LineFaceIntersectData::~LineFaceIntersectData() {
  m_lineFacePtrs.DeleteAllItems();
}

CEntDataIntersect::~CEntDataIntersect() {
  Release();
}

void CEntDataIntersect::Release() {
  m_firstLineInsPtrs.setLogicalLength(0);
  m_otherLineInsPtrs.setLogicalLength(0);
  m_insPtrs.DeleteAllItems();
}

int CEntDataIntersect::CreateIntersect(const CFaceLineData* first, const CFaceLineData* other) {
  Release();
  m_pFirstData = first;
  m_pOtherData = other;
  CPointGrid points(kCrossingTolerance, CPointGrid::Metric::kEveryAxis, CPointGrid::Bound::kUpTo);
  Intersect(first, other, m_firstLineInsPtrs, points);
  Intersect(other, first, m_otherLineInsPtrs, points);
  return m_insPtrs.length();
}

void CEntDataIntersect::Intersect(const CFaceLineData* lines, const CFaceLineData* faces,
                                  ZrArray<const LineFaceData*>& out, CPointGrid& points) {
  if (lines == nullptr || faces == nullptr) return;
  const ZrArray<EntLineData*>& edges = *lines->GetEntLinePtrs();
  const ZrArray<EntFaceData*>& planes = *faces->GetEntFacePtrs();
  if (edges.isEmpty() || planes.isEmpty()) return;
  AcGeTol tol;
  tol.setEqualPoint(kCrossingTolerance);
  tol.setEqualVector(kParallelTolerance);

  // Boxes in XY, a little wider than the exact test below, give each edge its candidate faces in
  // face order.
  std::vector<quoin::planar::BoxXY> edgeBoxes;
  std::vector<quoin::planar::BoxXY> faceBoxes;
  edgeBoxes.reserve(static_cast<std::size_t>(edges.length()));
  faceBoxes.reserve(static_cast<std::size_t>(planes.length()));
  for (int e = 0; e < edges.length(); ++e)
    edgeBoxes.push_back(quoin::planar::XYBoxOf(edges[e]->m_extents, 2 * kCrossingTolerance));
  for (int f = 0; f < planes.length(); ++f)
    faceBoxes.push_back(quoin::planar::XYBoxOf(planes[f]->m_extents, 0.0));
  const auto candidates = quoin::planar::OverlappingColumns(edgeBoxes, {}, faceBoxes, {});

  for (int e = 0; e < edges.length(); ++e) {
    const EntLineData& edge = *edges[e];
    const AcGePoint3d start = edge.m_lineSeg.startPoint();
    const AcGePoint3d end = edge.m_lineSeg.endPoint();
    const unsigned int axis = CGeoBaseCalculate::GetXYZ(end - start);
    for (const int f : candidates[static_cast<std::size_t>(e)]) {
      const EntFaceData& face = *planes[f];
      if (CGeoBaseCalculate::IsOutExtents3d(edge.m_extents, face.m_extents, kCrossingTolerance)) continue;
      if (face.m_plane.isParallelTo(edge.m_lineSeg, tol)) continue;
      AcGePoint3d crossing;
      if (!face.m_plane.intersectWith(edge.m_lineSeg, crossing, tol)) continue;
      if (!CGeoBaseCalculate::IsPointInExtents(face.m_extents, crossing, kFaceBoxReach)) continue;
      if (CGeoBaseCalculate::GetPtOnLoopType(crossing, face.m_ptArr, face.m_plane.normal()) ==
          CGeoBaseCalculate::kPtOutLoop) {
        continue;
      }
      const int known = points.FindLowest(crossing);
      LineFaceIntersectData* record = nullptr;
      if (known >= 0) {
        record = m_insPtrs[known];
      } else {
        record = ZrHeap::Track(new LineFaceIntersectData);
        record->m_pt = crossing;
        points.Add(crossing);
        m_insPtrs.append(record);
      }
      LineFaceData* meeting = ZrHeap::Track(new LineFaceData);
      meeting->m_pInsData = record;
      meeting->m_pLineOwner = lines;
      meeting->m_pLine = &edge;
      meeting->m_pFaceOwner = faces;
      meeting->m_pFace = &face;
      if (std::abs(start[axis] - crossing[axis]) < kCrossingTolerance) {
        meeting->m_nLinePos = 1;
      } else if (std::abs(end[axis] - crossing[axis]) < kCrossingTolerance) {
        meeting->m_nLinePos = 2;
      }
      record->m_lineFacePtrs.append(meeting);
      out.append(meeting);
    }
  }
}
