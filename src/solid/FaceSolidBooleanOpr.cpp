/*
 * Cuts the solid with the plane of the face and combines face and section as two coplanar
 * polygons, carrying them into the XY plane first when the plane is tilted.
 */
#include <quoin/boolean/CPolyBooleanOpr.h>
#include <quoin/solid/CFaceSolidBooleanOpr.h>
#include <quoin/solid/CSolidInFaceCal.h>

#include "calc/LoopPlane.h"
#include "solid/FacePlaneFrame.h"

#include <optional>

bool CFaceSolidBooleanOpr::FaceSolidBoolean(const Ent3dData& face, const Ent3dData& solid,
                                            UlAx::BoolOperType op, const AcGeTol& tol, Ent3dData& out) {
  const AcArray<AcGePoint3d>& points = face.m_ptArr;
  if (points.length() < 3) return false;
  const std::optional<AcGePlane> plane =
      quoin::SpanningPlane(points.length(), [&](int i) { return points[i]; });
  if (!plane) return false;

  Ent3dData section;
  if (!CSolidInFaceCal::CalIntersect(*plane, solid, tol, section)) return false;
  // Too few entries for a section count as failure, with `out` left untouched.
  if (section.m_faceDefineArr.length() < 4) return false;

  if (quoin::solid::IsParallelToXY(*plane)) return CPolyBooleanOpr::BooleanOperFace(face, section, op, out);

  // The coplanar boolean reads x and y only: carry both operands into the XY plane and back.
  const quoin::solid::FacePlaneFrame frame(*plane, points[0]);
  // The caller's face is const and needs a copy, while the section is local and moves in place.
  // Both go through the same matrix, so they stay coplanar.
  Ent3dData flatFace = face;
  flatFace.TransFormBy(frame.ToXY());
  section.TransFormBy(frame.ToXY());
  Ent3dData result;
  if (!CPolyBooleanOpr::BooleanOperFace(flatFace, section, op, result)) return false;
  result.TransFormBy(frame.ToFace());
  out = result;
  return true;
}
