// The kind hierarchy of the geometric entities, shared by the planar and spatial bases.
#include <quoin/platform/ge/AcGeEntity2d.h>
#include <quoin/platform/ge/AcGeEntity3d.h>

namespace {

/// The kind a kind derives from directly; a root kind is its own parent.
constexpr AcGe::EntityId parentOf(AcGe::EntityId kind) {
  switch (kind) {
    case AcGe::kCurve2d:
      return AcGe::kEntity2d;
    case AcGe::kLinearEnt2d:
    case AcGe::kCircArc2d:
      return AcGe::kCurve2d;
    case AcGe::kLine2d:
    case AcGe::kLineSeg2d:
    case AcGe::kRay2d:
      return AcGe::kLinearEnt2d;
    case AcGe::kCurve3d:
    case AcGe::kSurface:
      return AcGe::kEntity3d;
    case AcGe::kLinearEnt3d:
    case AcGe::kCircArc3d:
      return AcGe::kCurve3d;
    case AcGe::kLine3d:
    case AcGe::kLineSeg3d:
    case AcGe::kRay3d:
      return AcGe::kLinearEnt3d;
    case AcGe::kPlanarEnt:
      return AcGe::kSurface;
    case AcGe::kPlane:
      return AcGe::kPlanarEnt;
    case AcGe::kEntity2d:
    case AcGe::kEntity3d:
      break;
  }
  return kind;
}

bool derivesFrom(AcGe::EntityId kind, AcGe::EntityId ancestor) {
  for (;;) {
    if (kind == ancestor) {
      return true;
    }
    const AcGe::EntityId parent = parentOf(kind);
    if (parent == kind) {
      return false;
    }
    kind = parent;
  }
}

}  // namespace

bool AcGeEntity2d::isKindOf(AcGe::EntityId kind) const {
  return derivesFrom(type(), kind);
}

bool AcGeEntity3d::isKindOf(AcGe::EntityId kind) const {
  return derivesFrom(type(), kind);
}
