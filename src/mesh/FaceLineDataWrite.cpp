// Writing lists of outer and hole faces back into a faceted record: holes placed in the smallest
// outer face that holds them, split holes cut out of their faces first.
#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/mesh/CFaceHoleInfo.h>
#include <quoin/mesh/CFaceLineData.h>

#include "planar/BoxPairs.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

/// Drawing units. A written point this close to a vertex of the record is that vertex.
constexpr double kWeldDistance = 0.01;
/// Drawing units. Boxes grown by this find every face whose loop a point can lie in: the
/// point-in-loop test reaches this far off a face's plane and a little beyond its edges.
constexpr double kLoopReach = CGeoBaseCalculate::kLoopPlaneDistance + CGeoBaseCalculate::kLoopOnTolerance;

/// Twice the area of a planar loop in space.
double TwiceArea(const AcArray<AcGePoint3d>& points) {
  AcGeVector3d sum(0.0, 0.0, 0.0);
  for (int i = 1; i + 1 < points.length(); ++i) {
    sum += (points[i] - points[0]).crossProduct(points[i + 1] - points[0]);
  }
  return sum.length();
}

/// Whether `hole` lies in `outer`: the first of its points not on the outer loop decides, and a
/// hole lying wholly on it counts as inside.
bool LiesIn(const EntFaceData& hole, const EntFaceData& outer) {
  for (const AcGePoint3d& point : hole.m_ptArr) {
    const CGeoBaseCalculate::PtOnLoopType where = CGeoBaseCalculate::GetPtOnLoopType(point, outer.m_ptArr);
    if (where != CGeoBaseCalculate::kPtOnLoop) return where == CGeoBaseCalculate::kPtInLoop;
  }
  return true;
}

quoin::planar::BoxXY BoxOf(const EntFaceData& face, double grow) {
  CZrGeExtents box;
  for (const AcGePoint3d& point : face.m_ptArr) box.addPoint(point);
  return quoin::planar::XYBoxOf(box, grow);
}

/// For each face of `faces`, the position in `outer` of the smallest outer face it lies in (the
/// later of equal ones), or -1.
template <class Face>
std::vector<int> SmallestHolders(const ZrArray<Face*>& faces, const ZrArray<Face*>& outer) {
  std::vector<quoin::planar::BoxXY> faceBoxes;
  std::vector<quoin::planar::BoxXY> outerBoxes;
  std::vector<double> areas;
  faceBoxes.reserve(static_cast<std::size_t>(faces.length()));
  outerBoxes.reserve(static_cast<std::size_t>(outer.length()));
  areas.reserve(static_cast<std::size_t>(outer.length()));
  for (int i = 0; i < faces.length(); ++i) faceBoxes.push_back(BoxOf(*faces[i], 0.0));
  for (int o = 0; o < outer.length(); ++o) {
    outerBoxes.push_back(BoxOf(*outer[o], kLoopReach));
    areas.push_back(TwiceArea(outer[o]->m_ptArr));
  }
  const auto candidates = quoin::planar::OverlappingColumns(faceBoxes, {}, outerBoxes, {});
  std::vector<int> holders(static_cast<std::size_t>(faces.length()), -1);
  for (int i = 0; i < faces.length(); ++i) {
    int& holder = holders[static_cast<std::size_t>(i)];
    for (const int o : candidates[static_cast<std::size_t>(i)]) {
      const bool smaller =
          holder < 0 || areas[static_cast<std::size_t>(o)] <= areas[static_cast<std::size_t>(holder)];
      if (smaller && LiesIn(*faces[i], *outer[o])) holder = o;
    }
  }
  return holders;
}

/// Moves the holes into `outer`, each right behind the outer face it belongs to with the others
/// of that face in their order; holes in no outer face go after all of them, belonging to the last.
template <class Face>
void PlaceHoles(ZrArray<Face*>& outer, ZrArray<Face*>& holes) {
  std::vector<int> holders(static_cast<std::size_t>(holes.length()), -1);
  if (outer.length() > 1) holders = SmallestHolders(holes, outer);
  std::vector<std::vector<Face*>> holesOf(static_cast<std::size_t>(outer.length()));
  std::vector<Face*> homeless;
  for (int h = 0; h < holes.length(); ++h) {
    const int holder = holders[static_cast<std::size_t>(h)];
    holes[h]->m_pMainFace = outer[holder >= 0 ? holder : outer.length() - 1];
    (holder >= 0 ? holesOf[static_cast<std::size_t>(holder)] : homeless).push_back(holes[h]);
  }
  ZrArray<Face*> placed;
  for (int o = 0; o < outer.length(); ++o) {
    placed.append(outer[o]);
    for (Face* hole : holesOf[static_cast<std::size_t>(o)]) placed.append(hole);
  }
  for (Face* hole : homeless) placed.append(hole);
  outer = placed;
  holes.setLogicalLength(0);
}

bool IsHidden(const EntFaceData&, int) {
  return false;
}

bool IsHidden(const EntFaceData_EdgeVis& face, int edge) {
  return edge < face.m_edgeVisArr.length() && !face.m_edgeVisArr[edge];
}

template <class Face>
bool WriteFaces(ZrArray<Face*>& outer, ZrArray<Face*>& holes, Ent3dData& out) {
  if (!holes.isEmpty()) {
    if (outer.isEmpty()) return false;
    PlaceHoles(outer, holes);
  }
  // Flags for the faces already there first, so that the new flags land on the new edges.
  out.CreateEdgeVisArr();
  CPointGrid vertices(kWeldDistance);
  vertices.Reserve(out.m_ptArr.length());
  for (const AcGePoint3d& point : out.m_ptArr) vertices.Add(point);
  for (int f = 0; f < outer.length(); ++f) {
    const Face& face = *outer[f];
    const int count = face.m_ptArr.length();
    out.m_faceDefineArr.append(face.m_pMainFace != nullptr ? -count : count);
    for (int j = 0; j < count; ++j) {
      const int index = vertices.FindOrAdd(face.m_ptArr[j]);
      if (index == out.m_ptArr.length()) {
        out.m_ptArr.append(face.m_ptArr[j]);
        out.m_isEndPtArr.append(true);
      }
      out.m_faceDefineArr.append(index);
      out.m_edgeVisArr.append(IsHidden(face, j) ? 0 : 1);
    }
  }
  return true;
}

}  // namespace

bool CFaceLineData::EntFaceData2Ent3dData(ZrArray<EntFaceData*>& outer, ZrArray<EntFaceData*>& holes,
                                          Ent3dData& out) {
  return WriteFaces(outer, holes, out);
}

bool CFaceLineData::EntFaceData_EdgeVis2Ent3dData(ZrArray<EntFaceData_EdgeVis*>& outer,
                                                  ZrArray<EntFaceData_EdgeVis*>& holes, Ent3dData& out) {
  return WriteFaces(outer, holes, out);
}

bool CFaceLineData::EntFaceData_EdgeVis2Ent3dData(ZrArray<EntFaceData_EdgeVis*>& outer,
                                                  ZrArray<EntFaceData_EdgeVis*>& wholeHoles,
                                                  ZrArray<EntFaceData_EdgeVis*>& splitHoles, Ent3dData& out) {
  if (splitHoles.isEmpty()) return EntFaceData_EdgeVis2Ent3dData(outer, wholeHoles, out);

  // Each split hole goes to one record only, that of the smallest outer face it lies in, and
  // leaves the caller's list; the others stay there.
  std::vector<ZrHeap::Owned<CFaceHoleInfo>> records;
  std::unordered_map<const EntFaceData_EdgeVis*, std::size_t> recordOf;
  const std::vector<int> holders = SmallestHolders(splitHoles, outer);
  ZrArray<EntFaceData_EdgeVis*> unplaced;
  for (int s = 0; s < splitHoles.length(); ++s) {
    EntFaceData_EdgeVis* hole = splitHoles[s];
    const int holder = holders[static_cast<std::size_t>(s)];
    if (holder < 0) {
      unplaced.append(hole);
      continue;
    }
    EntFaceData_EdgeVis* face = outer[holder];
    hole->m_pMainFace = face;
    const auto [found, isNew] = recordOf.emplace(face, records.size());
    if (isNew) records.emplace_back(ZrHeap::Track(new CFaceHoleInfo(face)));
    records[found->second]->AddHole(hole);
  }
  splitHoles = unplaced;

  ZrArray<EntFaceData_EdgeVis*> remaining;
  for (int o = 0; o < outer.length(); ++o) {
    if (recordOf.count(outer[o]) == 0) remaining.append(outer[o]);
  }
  outer = remaining;
  for (const auto& record : records) record->DoSplitFace();
  for (const auto& record : records) record->DetachFaceInfo(outer, wholeHoles);
  records.clear();

  EntFaceData_EdgeVis2Ent3dData(outer, wholeHoles, out);
  out.TraceEntInfo();
  return true;
}
