#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/solid/CPointInEnt3dCal.h>
#include <quoin/solid/CVector3dRotate.h>

#include <cmath>

#include "solid/FaceRegion.h"

namespace {

using quoin::solid::FaceHoles;
using Answer = CPointInEnt3dCal::PointIn3dEntType;

/// Drawing units. Face boxes within this of a ray's box are tested against it.
constexpr double kRayBoxMargin = 0.1;
/// Drawing units added to the extent of the box so that every ray leaves the solid.
constexpr double kRayOverhang = 10.0;

/// What one ray tells: an answer, or that it grazed a boundary.
struct RayResult {
  bool grazed = false;
  Answer answer = CPointInEnt3dCal::kPtIn3dEntInvalid;
};

/// An axis square to `direction` that lies in no plane of two coordinate axes, so that the turned
/// rays leave the planes in which members' faces mostly lie.
AcGeVector3d SquareTo(const AcGeVector3d& direction) {
  const AcGeVector3d skew(0.5773502691896258, 0.6236095644623235, 0.5270462766947299);
  AcGeVector3d axis = direction.crossProduct(skew);
  if (axis.length() < 1e-3 * direction.length())
    axis = direction.crossProduct(AcGeVector3d(skew.y, -skew.x, 0.0));
  return axis.normal();
}

RayResult CastRay(const ZrArray<EntFaceData*>& faces, const FaceHoles& holes, const AcGePoint3d& pt,
                  const AcGeVector3d& direction) {
  AcGeTol tol;
  tol.setEqualPoint(CPointInEnt3dCal::kOnParallelPlane);
  tol.setEqualVector(0.001);
  const AcGeLineSeg3d ray(pt, direction);
  CZrGeExtents rayBox;
  rayBox.addPoint(pt);
  rayBox.addPoint(pt + direction);

  int crossings = 0;
  for (int i = 0; i < faces.length(); ++i) {
    const EntFaceData& face = *faces[i];
    if (CGeoBaseCalculate::IsOutExtents3d(rayBox, face.m_extents, kRayBoxMargin)) continue;
    if (face.m_plane.isParallelTo(ray, tol)) {
      const bool inPlane = std::abs(face.m_plane.signedDistanceTo(pt)) <= CPointInEnt3dCal::kOnParallelPlane;
      if (inPlane && quoin::solid::LiesOnFace(face, holes, pt)) return {false, CPointInEnt3dCal::kPtOn3dEnt};
      continue;
    }
    AcGePoint3d hit;
    if (!face.m_plane.intersectWith(ray, hit)) continue;
    if (CGeoBaseCalculate::IsEqualPoint(hit, pt, CPointInEnt3dCal::kOnPlaneAlongRay)) {
      // The point lies in the face's plane: on the solid, or beside the face, which it then does
      // not cross.
      if (quoin::solid::LiesOnFace(face, holes, hit)) return {false, CPointInEnt3dCal::kPtOn3dEnt};
      continue;
    }
    switch (CGeoBaseCalculate::GetPtOnLoopType(hit, face.m_ptArr, quoin::solid::LoopNormal(face))) {
      case CGeoBaseCalculate::kPtOnLoop:
        return {true, CPointInEnt3dCal::kPtIn3dEntInvalid};
      case CGeoBaseCalculate::kPtInLoop:
        ++crossings;
        break;
      case CGeoBaseCalculate::kPtOutLoop:
        break;
    }
  }
  return {false, crossings % 2 == 0 ? CPointInEnt3dCal::kPtOut3dEnt : CPointInEnt3dCal::kPtIn3dEnt};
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

  AcGeVector3d direction = quoin::solid::LoopNormal(*faces[0]).normal() * length;
  const FaceHoles holes(solid);
  CVector3dRotate turns(direction, SquareTo(direction));
  for (;;) {
    const RayResult result = CastRay(faces, holes, pt, direction);
    if (!result.grazed) return result.answer;
    if (!turns.GetNextVector(direction)) return kPtIn3dEntInvalid;
  }
}
