// The polyline's transformations, its copy on the XY plane and its shadow in XY.
#include "planar/XYShadow.h"

#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrGeFun.h>

#include <cmath>
#include <utility>

namespace {

constexpr double kPi = 3.141592653589793;

/// The rotation about `pivot` that turns `normal` (unit or zero) onto +Z. A downward normal is
/// turned over about X, also when it leans a little, so that a nearly and an exactly downward
/// polyline get the same plane copy; an upward one is not turned.
AcGeMatrix3d RotationOntoZ(const AcGeVector3d& normal, const AcGePoint3d& pivot) {
  AcGeMatrix3d rotation;
  switch (quoin::planar::FacingOf(normal)) {
    case quoin::planar::Facing::kUp:
      break;
    case quoin::planar::Facing::kDown:
      rotation.setToRotation(kPi, AcGeVector3d::kXAxis, pivot);
      break;
    case quoin::planar::Facing::kTilted: {
      const AcGeVector3d axis = normal.crossProduct(AcGeVector3d::kZAxis);
      rotation.setToRotation(normal.angleTo(AcGeVector3d::kZAxis, axis), axis, pivot);
      break;
    }
  }
  return rotation;
}

}  // namespace

int ZrDbPLine::IsOnXYPlane() const {
  if (m_normal.z != 1.0) return 0;
  return m_vertices.isEmpty() || m_vertices[0]->GetPoint().z == 0.0 ? 1 : 0;
}

void ZrDbPLine::TransformBy(const AcGeMatrix3d& m, int mirror) {
  for (int i = 0; i < numVerts(); ++i) {
    PLineVertex& record = *m_vertices[i];
    AcGePoint3d point = record.GetPoint();
    record.SetPoint(point.transformBy(m));
    if (mirror != 0) record.SetBulge(-record.GetBulge());
  }
  // A scaling lengthens the normal; the plane tests rely on a unit one.
  m_normal.transformBy(m);
  m_normal.normalize(AcGeContext::gTol);
  ReleasePLineOnPlane();
}

void ZrDbPLine::transformBy(const AcGeMatrix3d& m) {
  TransformBy(m, ZrGeFun::IsMirrorMatrix(m) ? 1 : 0);
}

int ZrDbPLine::Plane(AcGeMatrix3d& m) {
  m = CalMatrixToPlane();
  TransformByToPlane(m, ZrGeFun::IsMirrorMatrix(m) ? 1 : 0);
  ReleasePLineOnPlane();
  return 1;
}

const ZrDbPLine* ZrDbPLine::GetPLineOnPlane() const {
  BuildPLineOnPlane();
  return m_planeCopy.get();
}

AcGeMatrix3d ZrDbPLine::GetMatrixToPlane() const {
  BuildPLineOnPlane();
  return m_planeMatrix;
}

void ZrDbPLine::ReleasePLineOnPlane() {
  if (!m_planeCopy) return;
  m_planeCopy.reset();
  m_planeMatrix.setToIdentity();
}

AcGeMatrix3d ZrDbPLine::CalMatrixToPlane() const {
  if (IsOnXYPlane() != 0) return AcGeMatrix3d::kIdentity;
  const AcGePoint3d pivot = m_vertices.isEmpty() ? AcGePoint3d::kOrigin : m_vertices[0]->GetPoint();
  AcGeMatrix3d shift;
  if (pivot.z != 0.0) shift.setToTranslation(AcGeVector3d(0.0, 0.0, -pivot.z));
  return shift * RotationOntoZ(m_normal, pivot);
}

void ZrDbPLine::TransformByToPlane(const AcGeMatrix3d& m, int mirror) {
  for (int i = 0; i < numVerts(); ++i) {
    PLineVertex& record = *m_vertices[i];
    AcGePoint3d point = record.GetPoint();
    point.transformBy(m);
    point.z = 0.0;
    record.SetPoint(point);
    if (mirror != 0) record.SetBulge(-record.GetBulge());
  }
  m_normal.set(0.0, 0.0, 1.0);
}

void ZrDbPLine::BuildPLineOnPlane() const {
  if (m_planeCopy) return;
  ZrHeap::Owned<ZrDbPLine> copy(Clone());
  const AcGeMatrix3d matrix = CalMatrixToPlane();
  copy->TransformByToPlane(matrix, ZrGeFun::IsMirrorMatrix(matrix) ? 1 : 0);
  m_planeMatrix = matrix;
  m_planeCopy = std::move(copy);
}

namespace quoin::planar {

Facing FacingOf(const AcGeVector3d& normal) {
  if (zrcommon::CompareDbl(normal.z, -1.0) == 0) return Facing::kDown;
  const AcGeVector3d axis = normal.crossProduct(AcGeVector3d::kZAxis);
  if (axis.isZeroLength(AcGeContext::gTol) || zrcommon::CompareDbl(std::abs(normal.z), 1.0) == 0)
    return normal.z < 0.0 ? Facing::kDown : Facing::kUp;
  return Facing::kTilted;
}

XYShadow::XYShadow(const ZrDbPLine& polyline) : m_read(&polyline), m_turn(1.0), m_level(true) {
  switch (FacingOf(polyline.normal())) {
    case Facing::kUp:
      break;
    case Facing::kDown:
      m_turn = -1.0;
      break;
    case Facing::kTilted:
      m_read = polyline.GetPLineOnPlane();
      m_level = false;
      break;
  }
}

}  // namespace quoin::planar
