// Projections, planes through points, plane comparison and the corner of two offset lines.
#include <quoin/planar/ZrGeFun.h>

#include <quoin/foundation/zrcommon.h>
#include <quoin/platform/services/Trigon.h>

#include "planar/ZrGeFunDetail.h"

#include <cmath>

namespace ZrGeFun {

double GetProjectionDist(AcGePoint2d origin, AcGeVector2d dir, AcGePoint2d pt) {
  if (zrcommon::Compare(pt, origin)) return 0.0;
  return pt.distanceTo(origin) * std::cos((pt - origin).angleTo(dir));
}

AcGeVector3d GetDiaVct(AcGeVector3d dirA, AcGeVector3d dirB, double d1, double d2) {
  dirA.normalize(AcGeContext::gTol);
  dirB.normalize(AcGeContext::gTol);
  double along = 0.0;
  double alongB = 0.0;
  Trigon::GetDistToAngPt(dirA.angleTo(dirB), d1, d2, along, alongB);
  const AcGeVector3d turnAxis = dirA.crossProduct(dirB);
  if (turnAxis.isZeroLength(AcGeContext::gTol)) return AcGeVector3d::kIdentity;
  AcGeVector3d offset = dirA * d1;
  offset.rotateBy(detail::kHalfPi, turnAxis);
  return dirA * along + offset;
}

}  // namespace ZrGeFun
