// Cutting hole faces out of an outer face in the face's own plane.
#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/clip/CSimFacePolyBooleanOpr.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/mesh/CFaceHoleInfo.h>

namespace {

/// Drawing units. A frame axis shorter than this has no direction.
constexpr double kLeastAxisLength = 0.001;

AcArray<AcGePoint3d> Moved(const AcArray<AcGePoint3d>& points, const AcGeMatrix3d& transform) {
  AcArray<AcGePoint3d> moved = points;
  for (AcGePoint3d& point : moved) point.transformBy(transform);
  return moved;
}

/// Twice the loop's area times the normal about which it runs counter-clockwise.
AcGeVector3d SenseOf(const AcArray<AcGePoint3d>& loop) {
  AcGeVector3d twice;
  for (int i = 1; i + 1 < loop.length(); ++i)
    twice += (loop[i] - loop[0]).crossProduct(loop[i + 1] - loop[0]);
  return twice;
}

}  // namespace

CFaceHoleInfo::CFaceHoleInfo(EntFaceData_EdgeVis* mainFace) {
  m_mainFaces.append(mainFace);
}

bool CFaceHoleInfo::IsMainFace(const EntFaceData_EdgeVis* face) const {
  for (int i = 0; i < m_mainFaces.length(); ++i) {
    if (m_mainFaces[i] == face) return true;
  }
  return false;
}

void CFaceHoleInfo::AddHole(EntFaceData_EdgeVis* hole) {
  m_holeFaces.append(hole);
}

bool CFaceHoleInfo::DoSplitFace() {
  if (m_mainFaces.isEmpty()) return false;
  const AcArray<AcGePoint3d>& points = m_mainFaces[0]->m_ptArr;
  ZrArray<ZrArray<CPolylineDivideTool*>*> groups;
  AcGeMatrix3d toWorld;

  if (points.length() >= 3) {
    AcGeVector3d normal;
    CGeoBaseCalculate::GetFaceVer(points, normal);
    // The frame's y axis runs from the first point to the first point clearly apart from it.
    AcGeVector3d along = points[1] - points[0];
    for (int k = 2; along.length() < kLeastAxisLength && k < points.length(); ++k)
      along = points[k] - points[0];
    const AcGeVector3d across = along.crossProduct(normal);
    const AcGeVector3d up = across.crossProduct(along);
    if (across.length() > 0 && up.length() > 0) {
      toWorld.setCoordSystem(points[0], across.normal(), along.normal(), up.normal());
      const AcGeMatrix3d toLocal = toWorld.inverse();
      CSimFacePoly face;
      face.SetData(Moved(points, toLocal), 0, 0);
      for (int h = 0; h < m_holeFaces.length(); ++h) {
        CSimFacePoly hole;
        hole.SetData(Moved(m_holeFaces[h]->m_ptArr, toLocal), 0, 0);
        CSimFacePolyBooleanOpr::BooleanOperFace(face, hole, UlAx::kBoolSubtract);
      }
      face.GetPolylineDivideInfo(groups);
    }
  }

  // The pieces run the main face's way round, their holes the other way.
  const AcGeVector3d sense = SenseOf(points);
  m_mainFaces.DeleteAllItems();
  m_holeFaces.DeleteAllItems();
  for (int g = 0; g < groups.length(); ++g) {
    const ZrArray<CPolylineDivideTool*>& group = *groups[g];
    for (int k = 0; k < group.length(); ++k) {
      group[k]->transformBy(toWorld);
      AcArray<AcGePoint3d> piece;
      group[k]->GetPoints(piece);
      if ((SenseOf(piece).dotProduct(sense) < 0) == (k == 0)) piece.reverse();
      EntFaceData_EdgeVis* face = ZrHeap::Track(new EntFaceData_EdgeVis);
      face->Set(piece);
      (k == 0 ? m_mainFaces : m_holeFaces).append(face);
    }
  }
  CSimFacePolyBooleanOpr::FreeFacePoly(groups);
  return true;
}

bool CFaceHoleInfo::DetachFaceInfo(ZrArray<EntFaceData_EdgeVis*>& mains,
                                   ZrArray<EntFaceData_EdgeVis*>& holes) {
  mains.append(m_mainFaces);
  holes.append(m_holeFaces);
  m_mainFaces.setLogicalLength(0);
  m_holeFaces.setLogicalLength(0);
  return true;
}
