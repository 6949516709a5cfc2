// Box grids over the segments standing in for the scans of the polyline's point queries.
#include "planar/PolylineLocator.h"

#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeCircArc3d.h>
#include <quoin/platform/services/zrcommonBase.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quoin::planar {

namespace {

/// Relative widening of every box: the measures the boxes stand for are rounded, a few units in the
/// last place of the coordinates, and the boxes must hold every point those measures accept.
constexpr double kRoundingSlack = 1e-9;
/// Relative test of a chord lying perpendicular to the normal, within rounding.
constexpr double kPerpendicularSlack = 1e-9;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// The box of two points grown by `grow` plus the rounding slack of their size.
void GrowBox(const AcGePoint3d& a, const AcGePoint3d& b, double grow, AcGePoint3d& low, AcGePoint3d& high) {
  low.set(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
  high.set(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
  const double size = std::max({std::abs(low.x), std::abs(low.y), std::abs(low.z), std::abs(high.x),
                                std::abs(high.y), std::abs(high.z)});
  const double by = grow + kRoundingSlack * (1.0 + size + grow);
  low.set(low.x - by, low.y - by, low.z - by);
  high.set(high.x + by, high.y + by, high.z + by);
}

}  // namespace

PolylineLocator::PolylineLocator(const ZrDbPLine& polyline, double reach)
    : m_polyline(polyline), m_reach(reach) {
  Rebuild();
}

void PolylineLocator::Rebuild() {
  m_segmentCount = SegmentCount(m_polyline);
  BuildOnTest();
  BuildClosest();
}

void PolylineLocator::BuildOnTest() {
  // The plane rule of the polyline's point queries: off the XY plane they read the plane copy.
  if (m_polyline.IsOnXYPlane() != 0) {
    m_frame = &m_polyline;
    m_toFrame.reset();
  } else {
    m_toFrame.emplace(m_polyline);
    m_frame = m_toFrame->flat();
  }
  m_frameSegments.clear();
  std::vector<BoxXY> boxes;
  const int count = m_frame != nullptr ? SegmentCount(*m_frame) : 0;
  for (int i = 0; i < count; ++i) {
    m_frameSegments.push_back(SegmentAt(*m_frame, i));
    AcGePoint3d low;
    AcGePoint3d high;
    m_frameSegments.back().GetGeomExtents(low, high, 0.0);
    GrowBox(low, high, kPointOnPolylineTolerance, low, high);
    boxes.push_back({low.x, low.y, high.x, high.y});
  }
  m_onGrid = BoxGrid(std::move(boxes));
}

bool PolylineLocator::SegmentBounds(int index, AcGePoint3d& low, AcGePoint3d& high) const {
  const int n = m_polyline.numVerts();
  const AcGePoint3d begin = VertexPoint(m_polyline, index);
  const AcGePoint3d end = VertexPoint(m_polyline, (index + 1) % n);
  const double bulge = m_polyline.getBulgeAt(index);
  if (zrcommon::CompareDbl(bulge, 0.0) == 0) {
    GrowBox(begin, end, m_reach, low, high);
    return true;
  }
  // An arc whose chord is perpendicular to the normal is a true arc between its ends, and lies
  // within its sagitta bound, chord * |bulge| / 2, of the chord. Otherwise ask the arc itself.
  const AcGeVector3d chord = end - begin;
  const AcGeVector3d normal = m_polyline.normal();
  if (std::abs(chord.dotProduct(normal)) <= kPerpendicularSlack * chord.length() * normal.length()) {
    GrowBox(begin, end, m_reach + chord.length() * std::abs(bulge) / 2.0, low, high);
    return true;
  }
  AcGeCircArc3d* arc = ZrGeFun::CreateArc(begin, end, bulge, normal);
  if (arc == nullptr) return false;
  const AcGePoint3d centre = arc->center();
  const AcGeVector3d radius(arc->radius(), arc->radius(), arc->radius());
  ZrHeap::Delete(arc);
  GrowBox(centre - radius, centre + radius, m_reach, low, high);
  return true;
}

void PolylineLocator::BuildClosest() {
  std::vector<BoxXY> boxes;
  m_nearZ.clear();
  for (int i = 0; i < m_segmentCount; ++i) {
    AcGePoint3d low;
    AcGePoint3d high;
    if (!SegmentBounds(i, low, high)) {
      low.set(-kInfinity, -kInfinity, -kInfinity);
      high.set(kInfinity, kInfinity, kInfinity);
    }
    boxes.push_back({low.x, low.y, high.x, high.y});
    m_nearZ.emplace_back(low.z, high.z);
  }
  m_nearGrid = BoxGrid(std::move(boxes));
  // The stand-in needs the polyline's normal exactly as stored, which only a copy carries over;
  // it is taken again only when the normal has changed.
  const AcGeVector3d normal = m_polyline.normal();
  const AcGeVector3d held = m_oneSegment.normal();
  if (m_oneSegment.numVerts() == 2 && normal.x == held.x && normal.y == held.y && normal.z == held.z) return;
  m_oneSegment = m_polyline;
  m_oneSegment.reset(1, 2);
  while (m_oneSegment.numVerts() < 2) m_oneSegment.addVertexAt(m_oneSegment.numVerts(), AcGePoint3d(), 0.0);
}

bool PolylineLocator::ParamAtPoint(const AcGePoint3d& pt, double& param) const {
  if (m_frame == nullptr) return false;
  const AcGePoint3d onFrame = m_toFrame ? m_toFrame->ToPlane(pt) : pt;
  m_onGrid.Find(onFrame.x, onFrame.y, m_candidates);
  // The first segment that holds the point answers, whether or not it can give a parameter.
  for (const int i : m_candidates) {
    const CGeBorder& segment = m_frameSegments[static_cast<std::size_t>(i)];
    if (segment.IsPtOn(onFrame, kPointOnPolylineTolerance) == 0) continue;
    double t = 0.0;
    if (segment.GetParamAtPoint(onFrame, t) == 0) return false;
    param = i + t;
    return true;
  }
  return false;
}

std::optional<AcGePoint3d> PolylineLocator::ClosestWithin(const AcGePoint3d& pt) const {
  const auto within = [&](const AcGePoint3d& closest) -> std::optional<AcGePoint3d> {
    if (closest.distanceTo(pt) <= m_reach) return closest;
    return std::nullopt;
  };
  if (m_segmentCount == 0) {
    AcGePoint3d closest;
    if (m_polyline.getClosestPointTo(pt, closest) != Acad::kStatusOk) return std::nullopt;
    return within(closest);
  }
  m_nearGrid.Find(pt.x, pt.y, m_candidates);
  const int n = m_polyline.numVerts();
  std::optional<AcGePoint3d> best;
  double bestDistance = 0.0;
  for (const int i : m_candidates) {
    const auto& [lowZ, highZ] = m_nearZ[static_cast<std::size_t>(i)];
    if (pt.z < lowZ || pt.z > highZ) continue;
    m_oneSegment.setPointAt(0, VertexPoint(m_polyline, i));
    m_oneSegment.setPointAt(1, VertexPoint(m_polyline, (i + 1) % n));
    m_oneSegment.setBulgeAt(0, m_polyline.getBulgeAt(i));
    AcGePoint3d closest;
    m_oneSegment.getClosestPointTo(pt, closest);
    const double distance = closest.distanceTo(pt);
    // Ties go to the lower index, as in the polyline's own scan.
    if (!best || distance < bestDistance) {
      best = closest;
      bestDistance = distance;
    }
  }
  if (!best) return std::nullopt;
  return within(*best);
}

}  // namespace quoin::planar
