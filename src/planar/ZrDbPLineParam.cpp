// Parameters, distances and points along the polyline, and beyond its ends.
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrDbPLine.h>

#include "planar/ZrDbPLineSegments.h"

#include <algorithm>
#include <cmath>

using quoin::planar::AnswerOnPlaneCopy;
using quoin::planar::kPointOnPolylineTolerance;
using quoin::planar::PlaneCopy;
using quoin::planar::SegmentAt;
using quoin::planar::SegmentCount;
using quoin::planar::VertexPoint;

namespace {

/// The largest parameter: the end of the last segment.
int LastParam(const ZrDbPLine& polyline) {
  return polyline.isClosed() != 0 ? polyline.numVerts() : polyline.numVerts() - 1;
}

/// Whether p is a parameter of the polyline (NaN is not).
bool IsParam(const ZrDbPLine& polyline, double p) {
  return p >= 0.0 && p <= LastParam(polyline);
}

/// The point at distance d along `segment`, which has length `length`, for 0 <= d <= length: the
/// parameter is clamped so that d = length gives the end exactly.
int PointAlong(const CGeBorder& segment, double length, double d, AcGePoint3d& pt) {
  const double t = length > 0.0 ? std::min(d / length, 1.0) : 0.0;
  return segment.GetPointAtParam(t, pt);
}

/// The first segment from `first` on, going by `step`, whose length is not 0; -1 when none.
int SegmentWithLength(const ZrDbPLine& polyline, int first, int step) {
  const int count = SegmentCount(polyline);
  for (int i = first; i >= 0 && i < count; i += step) {
    if (SegmentAt(polyline, i).GetLength() > 0.0) return i;
  }
  return -1;
}

}  // namespace

Acad::ErrorStatus ZrDbPLine::getStartParam(double& p) const {
  p = 0.0;
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::getEndParam(double& p) const {
  p = numVerts() > 0 ? numVerts() - 1 : 0;
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::getPointAtParam(double p, AcGePoint3d& pt) const {
  const int n = numVerts();
  if (!IsParam(*this, p) || n == 0) return Acad::kStatusNoResult;
  const int segment = static_cast<int>(p);
  if (segment == n) {
    // The end of the closing segment.
    pt = VertexPoint(*this, 0);
    return Acad::kStatusOk;
  }
  const double t = p - segment;
  if (IsOnXYPlane() != 0) {
    return SegmentAt(*this, segment).GetPointAtParam(t, pt) != 0 ? Acad::kStatusOk : Acad::kStatusNoResult;
  }
  // The plane copy is built once per state of the polyline, so this stays constant time.
  return AnswerOnPlaneCopy(*this, pt, [&](const ZrDbPLine& flat, const PlaneCopy&, AcGePoint3d& onFlat) {
    return SegmentAt(flat, segment).GetPointAtParam(t, onFlat) != 0 ? Acad::kStatusOk : Acad::kStatusNoResult;
  });
}

Acad::ErrorStatus ZrDbPLine::getParamAtDist(const double& d, double& p) const {
  if (IsOnXYPlane() == 0) {
    const PlaneCopy plane(*this);
    if (plane.flat() == nullptr) return Acad::kStatusNoResult;
    return plane.flat()->getParamAtDist(d, p);
  }
  // d and p may be one variable: read d before p is written.
  double rest = d;
  p = 0.0;
  if (std::isnan(rest)) return Acad::kStatusNoResult;
  const int count = SegmentCount(*this);
  for (int i = 0; i < count; ++i) {
    const CGeBorder segment = SegmentAt(*this, i);
    const double length = segment.GetLength();
    if (rest >= length) {
      p += 1.0;
      rest -= length;
      continue;
    }
    double t = 0.0;
    if (rest > 0.0 && segment.GetParamAtDist(rest, t) != 0) p += t;
    break;
  }
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::getDistAtParam(const double& p, double& d) const {
  // p and d may be one variable: p is read once, before d is written.
  const double param = p;
  if (!IsParam(*this, param)) return Acad::kStatusNoResult;
  if (IsOnXYPlane() == 0) {
    const PlaneCopy plane(*this);
    if (plane.flat() == nullptr) return Acad::kStatusNoResult;
    return plane.flat()->getDistAtParam(param, d);
  }
  const int count = SegmentCount(*this);
  const int whole = static_cast<int>(param);
  double sum = 0.0;
  for (int i = 0; i < std::min(whole, count); ++i) sum += SegmentAt(*this, i).GetLength();
  double within = 0.0;
  if (whole < count && SegmentAt(*this, whole).GetDistAtParam(param - whole, within) != 0) sum += within;
  d = sum;
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::getParamAtPoint(const AcGePoint3d& pt, double& p) const {
  if (IsOnXYPlane() == 0) {
    const PlaneCopy plane(*this);
    if (plane.flat() == nullptr) return Acad::kStatusNoResult;
    return plane.flat()->getParamAtPoint(plane.ToPlane(pt), p);
  }
  p = 0.0;
  const int segment = getSegOnXYPlane(pt, kPointOnPolylineTolerance);
  if (segment < 0) return Acad::kStatusNoResult;
  double t = 0.0;
  if (SegmentAt(*this, segment).GetParamAtPoint(pt, t) == 0) return Acad::kStatusNoResult;
  p = segment + t;
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::getDistAtPoint(const AcGePoint3d& pt, double& d) const {
  if (IsOnXYPlane() == 0) {
    const PlaneCopy plane(*this);
    if (plane.flat() == nullptr) return Acad::kStatusNoResult;
    return plane.flat()->getDistAtPoint(plane.ToPlane(pt), d);
  }
  d = 0.0;
  const int segment = getSegOnXYPlane(pt, kPointOnPolylineTolerance);
  if (segment < 0) return Acad::kStatusNoResult;
  for (int i = 0; i < segment; ++i) d += SegmentAt(*this, i).GetLength();
  double within = 0.0;
  if (SegmentAt(*this, segment).GetDistAtPoint(pt, within) != 0) d += within;
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::getPointAtDist(double d, AcGePoint3d& pt) const {
  if (IsOnXYPlane() == 0) {
    return AnswerOnPlaneCopy(*this, pt, [d](const ZrDbPLine& flat, const PlaneCopy&, AcGePoint3d& onFlat) {
      return flat.getPointAtDist(d, onFlat);
    });
  }
  const int count = SegmentCount(*this);
  if (count == 0 || std::isnan(d)) return Acad::kStatusNoResult;
  double rest = d;
  for (int i = 0; i < count; ++i) {
    const CGeBorder segment = SegmentAt(*this, i);
    const double length = segment.GetLength();
    if (rest > length) {
      rest -= length;
      continue;
    }
    if (rest >= 0.0 && PointAlong(segment, length, rest, pt) != 0) return Acad::kStatusOk;
    // Just before vertex 0, or a segment that gives no point: its begin, when that is near enough.
    if (zrcommon::CompareDbl(rest, 0.0) != 0) return Acad::kStatusNoResult;
    pt = segment.GetPointBegin();
    return Acad::kStatusOk;
  }
  if (zrcommon::CompareDbl(rest, 0.0) != 0) return Acad::kStatusNoResult;
  // Just past the end: the last vertex, or vertex 0 after the closing segment.
  pt = VertexPoint(*this, count % numVerts());
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::getPointAtExtendDist(double d, AcGePoint3d& pt) const {
  if (IsOnXYPlane() == 0) {
    return AnswerOnPlaneCopy(*this, pt, [d](const ZrDbPLine& flat, const PlaneCopy&, AcGePoint3d& onFlat) {
      return flat.getPointAtExtendDist(d, onFlat);
    });
  }
  const int count = SegmentCount(*this);
  if (count == 0 || std::isnan(d)) return Acad::kStatusNoResult;
  if (d < 0.0) {
    // Before vertex 0: segments without length ahead of the first real one add nothing.
    const int first = SegmentWithLength(*this, 0, 1);
    if (first < 0) return Acad::kStatusNoResult;
    pt = SegmentAt(*this, first).GetPtAtExtend(d);
    return Acad::kStatusOk;
  }
  double rest = d;
  for (int i = 0; i < count; ++i) {
    const CGeBorder segment = SegmentAt(*this, i);
    const double length = segment.GetLength();
    if (rest <= length) {
      pt = segment.GetPtAtExtend(rest);
      return Acad::kStatusOk;
    }
    rest -= length;
  }
  // Beyond the end, along the last segment that has a direction; those after it have no length.
  const int last = SegmentWithLength(*this, count - 1, -1);
  if (last < 0) return Acad::kStatusNoResult;
  const CGeBorder segment = SegmentAt(*this, last);
  pt = segment.GetPtAtExtend(segment.GetLength() + rest);
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::getExtendPt(int atStart, double d, AcGePoint3d& pt) const {
  return getPointAtExtendDist(atStart != 0 ? -d : getLenth() + d, pt);
}
