/*
 * Sorts points in a face's plane against its outline and holes. FaceHoles groups the hole faces by
 * their main face once, and RegionOf and LiesOnFace then work from those lists.
 */
#include "solid/FaceRegion.h"

namespace quoin::solid {

FaceHoles::FaceHoles(const CFaceLineData& topology) {
  const ZrArray<EntFaceData*>& faces = *topology.GetEntFacePtrs();
  for (int i = 0; i < faces.length(); ++i) {
    if (faces[i]->m_pMainFace != nullptr) m_holes[faces[i]->m_pMainFace].push_back(faces[i]);
  }
}

const FaceList& FaceHoles::Of(const EntFaceData* face) const {
  const auto found = m_holes.find(face);
  // Returns a reference in both cases, the empty list being a member for that reason, so it must
  // not outlive this object.
  return found == m_holes.end() ? m_none : found->second;
}

AcGeVector3d LoopNormal(const EntFaceData& face) {
  const AcGeVector3d normal = face.m_plane.normal();
  return normal.isZeroLength() ? face.GetPlaneVer() : normal;
}

FaceRegion RegionOf(const EntFaceData& face, const FaceList& holes, const AcGePoint3d& point) {
  const AcGeVector3d normal = LoopNormal(face);
  switch (CGeoBaseCalculate::GetPtOnLoopType(point, face.m_ptArr, normal)) {
    case CGeoBaseCalculate::kPtOutLoop:
      return FaceRegion::kOutside;
    case CGeoBaseCalculate::kPtOnLoop:
      return FaceRegion::kBoundary;
    case CGeoBaseCalculate::kPtInLoop:
      break;
  }
  // Reached only from strictly inside the outline. For a square from 0 to 10 with a hole from 4 to
  // 6, (5, 5) is outside, (4, 5) boundary and (2, 5) inside.
  for (const EntFaceData* hole : holes) {
    switch (CGeoBaseCalculate::GetPtOnLoopType(point, hole->m_ptArr, normal)) {
      case CGeoBaseCalculate::kPtInLoop:
        return FaceRegion::kOutside;
      case CGeoBaseCalculate::kPtOnLoop:
        return FaceRegion::kBoundary;
      case CGeoBaseCalculate::kPtOutLoop:
        break;
    }
  }
  return FaceRegion::kInside;
}

bool LiesOnFace(const EntFaceData& face, const FaceHoles& holes, const AcGePoint3d& point) {
  if (face.m_pMainFace != nullptr) {
    return CGeoBaseCalculate::GetPtOnLoopType(point, face.m_ptArr, LoopNormal(face)) ==
           CGeoBaseCalculate::kPtOnLoop;
  }
  return RegionOf(face, holes.Of(&face), point) != FaceRegion::kOutside;
}

}  // namespace quoin::solid
