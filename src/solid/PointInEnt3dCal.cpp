#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/solid/CPointInEnt3dCal.h>
#include <quoin/solid/CVector3dRotate.h>

#include <cmath>
#include <optional>

#include "solid/FaceRegion.h"

namespace {

using quoin::solid::FaceHoles;
using Answer = CPointInEnt3dCal::PointIn3dEntType;

/// Drawing units. Face boxes within this of a ray's box are tested against it.
constexpr double kRayBoxMargin = 0.1;
/// Drawing units added to the extent of the box so that every ray leaves the solid.
constexpr double kRayOverhang = 10.0;
/// A ray within this angle (as a sine) of a face's plane runs along it and does not cross it.
constexpr double kParallelSine = 0.001;

bool HoldsInPlane(const EntFaceData& face, const AcGePoint3d& pt) {
  return std::abs(face.m_plane.signedDistanceTo(pt)) <= CPointInEnt3dCal::kOnPlane;
}

/// The first face in whose plane `pt` lies (its box grown by the on-plane tolerance holding it
/// too), and whether one of them holds `pt` on the surface.
struct PlanesThrough {
  bool onSurface = false;
  const EntFaceData* first = nullptr;
};

PlanesThrough FindPlanesThrough(const ZrArray<EntFaceData*>& faces, const FaceHoles& holes,
                                const AcGePoint3d& pt) {
  PlanesThrough found;
  for (int i = 0; i < faces.length(); ++i) {
    const EntFaceData& face = *faces[i];
    if (!CGeoBaseCalculate::IsPointInExtents(face.m_extents, pt, CPointInEnt3dCal::kOnPlane)) continue;
    if (!HoldsInPlane(face, pt)) continue;
    if (quoin::solid::LiesOnFace(face, holes, pt)) return {true, &face};
    if (found.first == nullptr) found.first = &face;
  }
  return found;
}

/// An axis square to `direction` that lies in no plane of two coordinate axes, so that the turned
/// rays leave the planes in which members' faces mostly lie.
AcGeVector3d SkewAxisSquareTo(const AcGeVector3d& direction) {
  const AcGeVector3d skew(0.5773502691896258, 0.6236095644623235, 0.5270462766947299);
  AcGeVector3d axis = direction.crossProduct(skew);
  if (axis.length() < 1e-3 * direction.length())
    axis = direction.crossProduct(AcGeVector3d(skew.y, -skew.x, 0.0));
  return axis.normal();
}

/// The axis of the turned rays: one that turns them out of `plane`, which holds the point, so that
/// a first ray along that plane is followed by rays crossing it; otherwise a skew one.
AcGeVector3d TurningAxis(const AcGeVector3d& direction, const EntFaceData* plane) {
  if (plane != nullptr) {
    const AcGeVector3d axis = direction.normal().crossProduct(quoin::solid::LoopNormal(*plane).normal());
    if (axis.length() > 0.1) return axis.normal();
  }
  return SkewAxisSquareTo(direction);
}

/// The parity of the faces that the ray crosses inside their loops; none when it meets a loop's
/// boundary. Faces in whose plane the point lies do not hold it (that was tested first): the ray
/// meets their plane at the point, beside them, and so does not cross them.
std::optional<Answer> CastRay(const ZrArray<EntFaceData*>& faces, const AcGePoint3d& pt,
                              const AcGeVector3d& direction) {
  const AcGeLineSeg3d ray(pt, direction);
  const AcGeVector3d unit = direction.normal();
  CZrGeExtents rayBox;
  rayBox.addPoint(pt);
  rayBox.addPoint(pt + direction);

  int crossings = 0;
  for (int i = 0; i < faces.length(); ++i) {
    const EntFaceData& face = *faces[i];
    if (CGeoBaseCalculate::IsOutExtents3d(rayBox, face.m_extents, kRayBoxMargin)) continue;
    const AcGeVector3d normal = quoin::solid::LoopNormal(face).normal();
    if (std::abs(normal.dotProduct(unit)) <= kParallelSine || HoldsInPlane(face, pt)) continue;
    AcGePoint3d hit;
    if (!face.m_plane.intersectWith(ray, hit)) continue;
    switch (CGeoBaseCalculate::GetPtOnLoopType(hit, face.m_ptArr, normal)) {
      case CGeoBaseCalculate::kPtOnLoop:
        return std::nullopt;
      case CGeoBaseCalculate::kPtInLoop:
        ++crossings;
        break;
      case CGeoBaseCalculate::kPtOutLoop:
        break;
    }
  }
  return crossings % 2 == 0 ? CPointInEnt3dCal::kPtOut3dEnt : CPointInEnt3dCal::kPtIn3dEnt;
}

}  // namespace

CPointInEnt3dCal::PointIn3dEntType CPointInEnt3dCal::JudgePtInEnt3d(const CFaceLineData& solid,
                                                                    const AcGePoint3d& pt) {
  CZrGeExtents box;
  solid.GetGeoExtents(box);
  if (!CGeoBaseCalculate::IsPointInExtents(box, pt, kBoxMargin)) return kPtOut3dEnt;
  box.addPoint(pt);
  const AcGeVector3d size = box.maxPoint() - box.minPoint();
  const double length = size.x + size.y + size.z + kRayOverhang;

  const ZrArray<EntFaceData*>& faces = *solid.GetEntFacePtrs();
  if (faces.length() < 3) return kPtIn3dEntInvalid;

  const FaceHoles holes(solid);
  const PlanesThrough planes = FindPlanesThrough(faces, holes, pt);
  if (planes.onSurface) return kPtOn3dEnt;

  AcGeVector3d direction = quoin::solid::LoopNormal(*faces[0]).normal() * length;
  CVector3dRotate turns(direction, TurningAxis(direction, planes.first));
  for (;;) {
    if (const std::optional<Answer> answer = CastRay(faces, pt, direction)) return *answer;
    if (!turns.GetNextVector(direction)) return kPtIn3dEntInvalid;
  }
}
