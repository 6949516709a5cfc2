// Box, length and area of the polyline.
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrDbPLine.h>

#include "planar/SignedRingArea.h"
#include "planar/ZrDbPLineSegments.h"

#include <algorithm>
#include <cmath>

using quoin::planar::PlaneCopy;
using quoin::planar::SegmentAt;
using quoin::planar::SegmentCount;
using quoin::planar::VertexPoint;

// Unless the polyline is on the XY plane, its plane copy is measured and the result moved back. On
// failure `box` is not written.
Acad::ErrorStatus ZrDbPLine::getGeomExtents(CZrGeExtents& box) const {
  if (IsOnXYPlane() == 0) {
    const PlaneCopy plane(*this);
    CZrGeExtents flatBox;
    if (plane.flat() == nullptr || plane.flat()->getGeomExtents(flatBox) != Acad::kStatusOk)
      return Acad::kStatusNoResult;
    // The flat box is a rectangle in z = 0; its four corners moved back span the polyline's box in
    // its own plane, whichever way the plane is turned.
    const AcGePoint3d low = flatBox.minPoint();
    const AcGePoint3d high = flatBox.maxPoint();
    CZrGeExtents moved;
    for (const AcGePoint3d& corner :
         {low, AcGePoint3d(high.x, low.y, low.z), AcGePoint3d(low.x, high.y, low.z), high}) {
      moved.addPoint(plane.Back(corner));
    }
    box = moved;
    return Acad::kStatusOk;
  }
  // A polyline without segments keeps these values and reports a box of just the origin, with an
  // OK status.
  AcGePoint3d low = AcGePoint3d::kOrigin;
  AcGePoint3d high = AcGePoint3d::kOrigin;
  const int count = SegmentCount(*this);
  for (int i = 0; i < count; ++i) {
    AcGePoint3d segmentLow;
    AcGePoint3d segmentHigh;
    SegmentAt(*this, i).GetGeomExtents(segmentLow, segmentHigh, 0.0);
    // The first segment replaces the origin instead of being merged with it; otherwise a polyline
    // spanning x 100 to 200 would get a box starting at 0. Later segments widen x and y only.
    if (i == 0) {
      low = segmentLow;
      high = segmentHigh;
      continue;
    }
    low.x = std::min(low.x, segmentLow.x);
    low.y = std::min(low.y, segmentLow.y);
    high.x = std::max(high.x, segmentHigh.x);
    high.y = std::max(high.y, segmentHigh.y);
  }
  box.set(low, high);
  return Acad::kStatusOk;
}

// Gives 0.0 both when there are no segments and when no plane copy can be had.
double ZrDbPLine::getLenth() const {
  if (IsOnXYPlane() == 0) {
    const PlaneCopy plane(*this);
    return plane.flat() == nullptr ? 0.0 : plane.flat()->getLenth();
  }
  double length = 0.0;
  const int count = SegmentCount(*this);
  for (int i = 0; i < count; ++i) length += SegmentAt(*this, i).GetLength();
  return length;
}

// An open polyline has area 0 and still returns OK. `a` is cleared first, so it also reads 0 when
// no plane copy is available.
Acad::ErrorStatus ZrDbPLine::getArea(double& a) const {
  a = 0.0;
  if (isClosed() == 0) return Acad::kStatusOk;
  if (IsOnXYPlane() == 0) {
    const PlaneCopy plane(*this);
    if (plane.flat() == nullptr) return Acad::kStatusNoResult;
    return plane.flat()->getArea(a);
  }
  // A bulge within the comparison tolerance of 0 is a straight segment, as everywhere else.
  const auto bulgeAt = [this](int i) {
    const double bulge = getBulgeAt(i);
    return zrcommon::CompareDbl(bulge, 0.0) == 0 ? 0.0 : bulge;
  };
  const auto pointAt = [this](int i) { return VertexPoint(*this, i); };
  // The sign only tells the direction of travel: a clockwise square of side 2 sums to -4 and gives
  // 4. Two vertices suffice with arcs: (0,0) and (2,0) with bulges of 1 have no shoelace area, but
  // each arc adds pi/2, giving pi for the circle of radius 1.
  a = std::abs(quoin::SignedRingArea(numVerts(), pointAt, bulgeAt));
  return Acad::kStatusOk;
}
