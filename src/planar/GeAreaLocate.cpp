// Point location against an area: inside, outside or on the outline.
#include <quoin/planar/CGeArea.h>

#include "planar/GeAreaDetail.h"

#include <quoin/platform/services/CTiming.h>

int CGeArea::CheckRayInsect(AcGePoint3d pt) const {
  // The exact parity of the ray towards +X, the one rule that the area and the closed polylines
  // read as areas locate points by.
  return quoin::planar::HasOddCrossings(m_borders, quoin::planar::AllIndexes(m_borders), pt) ? 1 : 0;
}

int CGeArea::LocatePoint(const AcGePoint3d& pt, double tol) const {
  if (quoin::planar::IsOutsideBox(getGeomExtents(), pt, tol)) return 0;
  int index = 0;
  if (IsPtOn(pt, index, tol) != 0) return 2;
  return CheckRayInsect(pt);
}

int CGeArea::IsPtIn(AcGePoint3d pt, double tol) const {
  return LocatePoint(pt, tol) == 1 ? 1 : 0;
}

int CGeArea::IsPtOut(AcGePoint3d pt, double tol) const {
  return LocatePoint(pt, tol) == 0 ? 1 : 0;
}

int CGeArea::CheckPtMode(const AcGePoint3d& pt, int& mode, double tol) const {
  const CTiming timer(L"CZRGeoOpr::CheckPtMode", true, L"CZRGeoOpr", false);
  // The area's own codes: 0 outside, 1 inside, 2 on the outline.
  mode = LocatePoint(pt, tol);
  return 1;
}

int CGeArea::IsPtOn(AcGePoint3d pt, int& index, double tol) const {
  return quoin::planar::FindCarrier(m_borders, quoin::planar::AllIndexes(m_borders), pt, tol, index);
}

int CGeArea::GetPtOn(AcGePoint3d pt, int& index, double tol) const {
  return IsPtOn(pt, index, tol);
}

int CGeArea::IntersectWith(const AcGeCurve2d* curve, AcArray<AcGePoint2d>& out, double /*tol*/) const {
  AcArray<AcGePoint2d> pts;
  for (const CGeBorder& border : m_borders) {
    border.IntersectWith(curve, pts);
    out.append(pts);
  }
  return out.isEmpty() ? 0 : 1;
}
