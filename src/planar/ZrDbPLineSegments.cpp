// The segment a point lies on, closest points, tangents and reversal of the polyline.
#include <quoin/foundation/ZrHeap.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeCircArc3d.h>

#include "planar/ZrDbPLineSegments.h"

#include <algorithm>
#include <vector>

using quoin::planar::AnswerOnPlaneCopy;
using quoin::planar::kPointOnPolylineTolerance;
using quoin::planar::PlaneCopy;
using quoin::planar::SegmentAt;
using quoin::planar::SegmentCount;
using quoin::planar::VertexPoint;

namespace {

/// The point of the straight segment from `begin` to `end` nearest to pt, in 3D.
AcGePoint3d ClosestOnChord(const AcGePoint3d& begin, const AcGePoint3d& end, const AcGePoint3d& pt) {
  // The projection of pt on the chord, as a fraction of its length, is held to 0..1 so that the
  // answer stays on the segment. For begin (0,0,0), end (10,0,0) and pt (12,3,0), t = 120 / 100 =
  // 1.2 becomes 1.0 and the end is returned.
  const AcGeVector3d chord = end - begin;
  const double squared = chord.lengthSqrd();
  // Written as a negation so that a NaN length takes this exit too; a zero length would divide by
  // zero below.
  if (!(squared > 0.0)) return begin;
  const double t = std::clamp(chord.dotProduct(pt - begin) / squared, 0.0, 1.0);
  return begin + chord * t;
}

/// The point of segment `index` nearest to pt in 3D; an arc turns about `normal`.
AcGePoint3d ClosestOnSegment(const ZrDbPLine& polyline, int index, const AcGePoint3d& pt,
                             const AcGeVector3d& normal) {
  const CGeBorder segment = SegmentAt(polyline, index);
  const AcGePoint3d begin = segment.GetPointBegin();
  const AcGePoint3d end = segment.GetPointEnd();
  // A bulge that compares as 0 is treated as straight. When no arc can be created, the chord
  // stands in for it.
  if (zrcommon::CompareDbl(segment.GetBulge(), 0.0) != 0) {
    const ZrHeap::Owned<AcGeCircArc3d> arc(ZrGeFun::CreateArc(begin, end, segment.GetBulge(), normal));
    if (arc) return arc->closestPointTo(pt, AcGeContext::gTol);
  }
  return ClosestOnChord(begin, end, pt);
}

/// 0.0 for a zero bulge, so that reversing never writes -0.
double Negated(double bulge) {
  return bulge == 0.0 ? 0.0 : -bulge;
}

}  // namespace

// The first match wins, so a point at a shared vertex gives the segment with the lower index. The
// stored points are used as they are, so callers off the XY plane go through the plane copy first.
int ZrDbPLine::getSegOnXYPlane(AcGePoint3d pt, double tol) const {
  const int count = SegmentCount(*this);
  for (int i = 0; i < count; ++i) {
    if (SegmentAt(*this, i).IsPtOn(pt, tol) != 0) return i;
  }
  return -1;
}

// The index found on the plane copy is returned as it is, since flattening moves the vertices but
// keeps their order. -1 means no segment, or no copy.
int ZrDbPLine::getSegOn(AcGePoint3d pt, double tol) const {
  if (IsOnXYPlane() != 0) return getSegOnXYPlane(pt, tol);
  const PlaneCopy plane(*this);
  if (plane.flat() == nullptr) return -1;
  return plane.flat()->getSegOnXYPlane(plane.ToPlane(pt), tol);
}

// Works on the stored 3D points without the plane copy; m_normal places the arcs instead. The
// returned 0 is also the answer when there is no segment: then `closest` is the only vertex, or is
// left untouched when there is none.
int ZrDbPLine::getClosestPt(AcGePoint3d pt, AcGePoint3d& closest) const {
  const int count = SegmentCount(*this);
  if (count == 0) {
    if (numVerts() == 1) closest = VertexPoint(*this, 0);
    return 0;
  }
  int best = 0;
  double bestDistance = 0.0;
  for (int i = 0; i < count; ++i) {
    const AcGePoint3d near = ClosestOnSegment(*this, i, pt, m_normal);
    const double distance = near.distanceTo(pt);
    // The first segment is taken unconditionally so that `closest` gets a value; after that the
    // strict test keeps the lower index on a tie.
    if (i == 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
      closest = near;
    }
  }
  return best;
}

Acad::ErrorStatus ZrDbPLine::getClosestPointTo(const AcGePoint3d& pt, AcGePoint3d& closest) const {
  if (numVerts() == 0) return Acad::kStatusNoResult;
  getClosestPt(pt, closest);
  return Acad::kStatusOk;
}

Acad::ErrorStatus ZrDbPLine::getFirstDeriv(const AcGePoint3d& pt, AcGeVector3d& v) const {
  if (IsOnXYPlane() == 0) {
    return AnswerOnPlaneCopy(*this, v,
                             [&pt](const ZrDbPLine& flat, const PlaneCopy& plane, AcGeVector3d& onFlat) {
                               return flat.getFirstDeriv(plane.ToPlane(pt), onFlat);
                             });
  }
  // Near a vertex the earlier segment answers, so at a corner v is the tangent of the segment that
  // arrives there.
  const int segment = getSegOnXYPlane(pt, kPointOnPolylineTolerance);
  if (segment < 0) return Acad::kStatusNoResult;
  v = SegmentAt(*this, segment).GetTanVct(pt);
  return Acad::kStatusOk;
}

AcGeVector3d ZrDbPLine::GetStartDeriv() const {
  if (numVerts() < 2) return AcGeVector3d::kIdentity;
  if (zrcommon::CompareDbl(getBulgeAt(0), 0.0) == 0) {
    return (VertexPoint(*this, 1) - VertexPoint(*this, 0)).normalize(AcGeContext::gTol);
  }
  AcGeVector3d v;
  if (getFirstDeriv(VertexPoint(*this, 0), v) != Acad::kStatusOk) return AcGeVector3d::kIdentity;
  return v;
}

AcGeVector3d ZrDbPLine::GetEndDeriv() const {
  const int n = numVerts();
  if (n < 2) return AcGeVector3d::kIdentity;
  // The last segment starts at the last vertex when closed and one before it when open: with 4
  // vertices, 3 or 2.
  const int from = isClosed() != 0 ? n - 1 : n - 2;
  const CGeBorder last = SegmentAt(*this, from);
  if (zrcommon::CompareDbl(last.GetBulge(), 0.0) == 0)
    return last.GetDirectVct().normalize(AcGeContext::gTol);
  if (IsOnXYPlane() != 0) return last.GetVectorEnd();
  const PlaneCopy plane(*this);
  if (plane.flat() == nullptr) return AcGeVector3d::kIdentity;
  // This recursion goes one level deep: the plane copy has the normal (0,0,1) and z = 0
  // throughout, so it takes the branch above.
  return plane.Back(plane.flat()->GetEndDeriv());
}

void ZrDbPLine::Reverse() {
  const int n = numVerts();
  if (n == 0) return;
  // The bulges are saved first because the loop below overwrites them in the same records it would
  // otherwise read from.
  std::vector<double> bulges(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) bulges[static_cast<std::size_t>(i)] = m_vertices[i]->GetBulge();
  m_vertices.reverse();
  // The vertex that was at index i now starts the segment that ended at it, which had the bulge
  // of vertex i - 1; the old vertex 0 starts the closing segment, if there is one.
  for (int k = 0; k < n; ++k) {
    const int old = n - 1 - k;
    // With 3 closed vertices and bulges 0.5, 0, 0.2 the new bulges are 0, -0.5, -0.2; the sign
    // flips because each arc is now run the other way. When open, the new last vertex gets 0.
    const double bulge = old >= 1 ? bulges[static_cast<std::size_t>(old - 1)]
                                  : (isClosed() != 0 ? bulges[static_cast<std::size_t>(n - 1)] : 0.0);
    m_vertices[k]->SetBulge(Negated(bulge));
  }
  // A cached plane copy still has the old vertex order, so it is dropped and rebuilt by the next
  // query that needs it.
  ReleasePLineOnPlane();
}
