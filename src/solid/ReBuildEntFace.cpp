#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeRay3d.h>
#include <quoin/solid/CReBuildEntFace.h>

#include "solid/FaceBoxTree.h"
#include "solid/FaceRegion.h"

#include <optional>

namespace {

using quoin::solid::FaceHoles;

/// Drawing units. Face boxes grown by this are searched along a ray.
constexpr double kRayBoxMargin = 0.1;
/// Inner points tried per face, and tilts of the ray (in steps of `kTiltStep` radians, which stay
/// well short of the face's plane) tried from each.
constexpr int kInnerPointsTried = 8;
constexpr int kTiltsTried = 6;
constexpr double kTiltStep = 0.2;

/// The faces of one solid with what the outward test needs of them.
class SolidRays {
 public:
  explicit SolidRays(const CFaceLineData& solid)
      : m_faces(*solid.GetEntFacePtrs()), m_holes(solid), m_tree(m_faces, kRayBoxMargin) {}

  /// Whether the counter-clockwise normal of `face` points out of the solid; none when every ray
  /// tried grazes a boundary.
  std::optional<bool> FacesOutward(const EntFaceData& face) const {
    const AcGeVector3d normal = CounterClockwiseNormal(face);
    const AcGeVector3d tiltAxis = (face.m_ptArr[1] - face.m_ptArr[0]).normal();
    std::optional<bool> outward;
    int tried = 0;
    quoin::solid::ForEachInnerPoint(face, m_holes.Of(&face), [&](const AcGePoint3d& start) {
      AcGeVector3d direction = normal;
      for (int tilt = 0; tilt <= kTiltsTried && !outward; ++tilt) {
        if (const std::optional<int> crossings = Crossings(face, start, direction)) {
          outward = *crossings % 2 == 0;
        }
        direction.rotateBy(kTiltStep, tiltAxis);
      }
      return outward.has_value() || ++tried >= kInnerPointsTried;
    });
    return outward;
  }

  static AcGeVector3d CounterClockwiseNormal(const EntFaceData& face) {
    AcGeVector3d normal = quoin::solid::LoopNormal(face).normal();
    if (!ZrGeFun::IsConterClock_Plane(normal, face.m_ptArr)) normal.negate();
    return normal;
  }

 private:
  /// The faces other than `face` that the ray from `start` crosses inside their loops, holes
  /// counted as faces; none when it meets a loop's boundary.
  std::optional<int> Crossings(const EntFaceData& face, const AcGePoint3d& start,
                               const AcGeVector3d& direction) const {
    const AcGeRay3d ray(start, direction);
    int crossings = 0;
    for (const int index : m_tree.FacesOnRay(start, direction)) {
      const EntFaceData& other = *m_faces[index];
      if (&other == &face) continue;
      AcGePoint3d hit;
      if (!other.m_plane.intersectWith(ray, hit)) continue;
      switch (CGeoBaseCalculate::GetPtOnLoopType(hit, other.m_ptArr, quoin::solid::LoopNormal(other))) {
        case CGeoBaseCalculate::kPtOnLoop:
          return std::nullopt;
        case CGeoBaseCalculate::kPtInLoop:
          ++crossings;
          break;
        case CGeoBaseCalculate::kPtOutLoop:
          break;
      }
    }
    return crossings;
  }

  const ZrArray<EntFaceData*>& m_faces;
  FaceHoles m_holes;
  quoin::solid::FaceBoxTree m_tree;
};

}  // namespace

bool CReBuildEntFace::CheckFaceVerIsOutEnt(const CFaceLineData& solid, EntFaceData* face) {
  if (face == nullptr || face->m_ptArr.length() < 3) return true;
  return SolidRays(solid).FacesOutward(*face).value_or(true);
}

bool CReBuildEntFace::ReBuildEntFace(Ent3dData& ent) {
  CFaceLineData topology;
  topology.SetData(ent);
  const ZrArray<EntFaceData*>& faces = *topology.GetEntFacePtrs();
  if (faces.isEmpty()) return false;

  const SolidRays rays(topology);
  ZrArray<EntFaceData*> outer;
  ZrArray<EntFaceData*> holes;
  for (int i = 0; i < faces.length(); ++i) {
    EntFaceData* face = faces[i];
    if (face->m_pMainFace != nullptr) {
      holes.append(face);
      continue;
    }
    if (!rays.FacesOutward(*face).value_or(true)) face->reversePts();
    face->m_plane.set(face->m_ptArr[0], SolidRays::CounterClockwiseNormal(*face));
    outer.append(face);
  }
  for (int i = 0; i < holes.length(); ++i) {
    EntFaceData* hole = holes[i];
    if (!ZrGeFun::IsConterClock_Plane(hole->m_pMainFace->m_plane.normal(), hole->m_ptArr)) hole->reversePts();
  }
  ent.Release();
  CFaceLineData::EntFaceData2Ent3dData(outer, holes, ent);
  return true;
}
