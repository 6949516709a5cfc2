#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/solid/CSolidInFaceCal.h>

#include "solid/CrossingWalk.h"
#include "solid/LoopMeasure.h"
#include "solid/LoopNesting.h"
#include "solid/SectionPoints.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using quoin::solid::CrossingPool;
using PointRecords = ZrArray<LineFaceIntersectData*>;

/// Drawing units. Crossings this close on every axis are one point of the section, as the
/// section's vertices are welded this close in the end: a plane passing this near a vertex passes
/// through it.
constexpr double kSamePoint = 0.1;

/// Where the edges of `solid` cross `plane`: distinct points in `points`, crossings in edge order
/// in `crossings`.
void Intersect(const AcGePlane& plane, const CFaceLineData& solid, const AcGeTol& tol, PointRecords& points,
               std::vector<const LineFaceData*>& crossings) {
  const double near = tol.equalPoint();
  CPointGrid grid(std::max(near, kSamePoint), CPointGrid::Metric::kEveryAxis, CPointGrid::Bound::kUpTo);
  const ZrArray<EntLineData*>& edges = *solid.GetEntLinePtrs();
  for (int i = 0; i < edges.length(); ++i) {
    const EntLineData* edge = edges[i];
    const AcGeLineSeg3d& segment = edge->m_lineSeg;
    // An edge whose ends lie on both sides crosses, however flat; one running along the plane
    // crosses nowhere, and one with an end on the plane crosses there.
    const bool crosses =
        plane.signedDistanceTo(segment.startPoint()) * plane.signedDistanceTo(segment.endPoint()) < 0 &&
        std::abs(plane.signedDistanceTo(segment.startPoint())) > near &&
        std::abs(plane.signedDistanceTo(segment.endPoint())) > near;
    if (!crosses && plane.isParallelTo(segment, tol)) continue;
    AcGePoint3d meet;
    if (!plane.intersectWith(segment, meet, tol)) continue;

    const int found = grid.FindOrAdd(meet);
    if (found == points.length()) {
      LineFaceIntersectData* point = ZrHeap::Track(new LineFaceIntersectData);
      point->m_pt = meet;
      points.append(point);
    }
    LineFaceData* crossing = ZrHeap::Track(new LineFaceData);
    crossing->m_pInsData = points[found];
    crossing->m_pLineOwner = &solid;
    crossing->m_pLine = edge;
    const unsigned axis = CGeoBaseCalculate::GetXYZ(segment.startPoint(), segment.endPoint());
    if (std::abs(segment.startPoint()[axis] - meet[axis]) < near) {
      crossing->m_nLinePos = 1;
    } else if (std::abs(segment.endPoint()[axis] - meet[axis]) < near) {
      crossing->m_nLinePos = 2;
    }
    points[found]->m_lineFacePtrs.append(crossing);
    crossings.push_back(crossing);
  }
}

void AddOneFace(bool hole, const std::vector<const LineFaceData*>& chain, Ent3dData& out) {
  const int count = static_cast<int>(chain.size());
  if (count < 3) return;
  out.m_faceDefineArr.append(hole ? -count : count);
  for (const LineFaceData* crossing : chain) {
    out.m_faceDefineArr.append(out.m_ptArr.length());
    out.m_ptArr.append(crossing->m_pInsData->m_pt);
    out.m_isEndPtArr.append(crossing->m_pInsData->IsAnyLineShow());
    out.m_edgeVisArr.append(1);
  }
}

/// Writes the chains: a loop inside an odd number of others is a hole, written after the smallest
/// loop that holds it; outer loops keep their order.
void WriteLoops(const std::vector<std::vector<const LineFaceData*>>& chains, Ent3dData& out) {
  std::vector<quoin::solid::PlanarLoop> loops;
  for (const auto& chain : chains) {
    AcArray<AcGePoint3d> points;
    for (const LineFaceData* crossing : chain) points.append(crossing->m_pInsData->m_pt);
    loops.push_back(quoin::solid::MakeLoop(points));
  }
  const quoin::solid::Nesting nesting = quoin::solid::NestLoops(loops);
  const std::size_t count = chains.size();
  std::vector<std::vector<std::size_t>> holesOf(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (nesting.depth[i] % 2 != 0) holesOf[static_cast<std::size_t>(nesting.owner[i])].push_back(i);
  }
  out.Release();
  for (std::size_t i = 0; i < count; ++i) {
    if (nesting.depth[i] % 2 != 0) continue;
    AddOneFace(false, chains[i], out);
    for (const std::size_t hole : holesOf[i]) AddOneFace(true, chains[hole], out);
  }
  out.RemoveInvalidData();
}

bool CreateFace(const CFaceLineData& solid, const std::vector<const LineFaceData*>& crossings,
                Ent3dData& out) {
  if (crossings.size() < 3) return false;
  CrossingPool pool(crossings);
  const std::vector<std::vector<int>> chains = quoin::solid::WalkClosedChains(solid, pool);
  if (chains.empty()) return false;
  std::vector<std::vector<const LineFaceData*>> loops;
  for (const std::vector<int>& chain : chains) {
    std::vector<const LineFaceData*> loop;
    AcArray<AcGePoint3d> points;
    double perimeter = 0;
    for (const int index : chain) {
      loop.push_back(pool.At(index));
      points.append(pool.At(index)->m_pInsData->m_pt);
    }
    for (int i = 0; i < points.length(); ++i)
      perimeter += points[i].distanceTo(points[(i + 1) % points.length()]);
    // A loop thinner than the weld distance on average (a walk along edges lying in the plane, to
    // and fro) bounds nothing.
    if (2 * quoin::solid::LoopArea(points) >= kSamePoint * perimeter) loops.push_back(std::move(loop));
  }
  if (loops.empty()) return false;
  WriteLoops(loops, out);
  return true;
}

}  // namespace

bool CSolidInFaceCal::CalIntersect(const AcGePlane& plane, const Ent3dData& solid, const AcGeTol& tol,
                                   Ent3dData& out) {
  const CTiming timer(L"CSolidInFaceCal::CalIntersect", true, L"CSolidInFaceCal", false);
  CFaceLineData topology;
  topology.SetData(solid);
  return CalIntersect(plane, topology, tol, out);
}

bool CSolidInFaceCal::CalIntersect(const AcGePlane& plane, const CFaceLineData& solid, const AcGeTol& tol,
                                   Ent3dData& out) {
  std::vector<AcGePoint3d> points;
  return quoin::solid::SectionWithPoints(plane, solid, tol, out, points);
}

bool quoin::solid::SectionWithPoints(const AcGePlane& plane, const CFaceLineData& solid, const AcGeTol& tol,
                                     Ent3dData& out, std::vector<AcGePoint3d>& points) {
  PointRecords records;
  std::vector<const LineFaceData*> crossings;
  Intersect(plane, solid, tol, records, crossings);
  points.clear();
  points.reserve(static_cast<std::size_t>(records.length()));
  for (int i = 0; i < records.length(); ++i) points.push_back(records[i]->m_pt);
  bool closed = false;
  if (records.length() >= 3) {
    // The output may be the solid's own record, which the topology still reads: write it last.
    Ent3dData section;
    closed = CreateFace(solid, crossings, section);
    if (closed) out = section;
  }
  records.DeleteAllItems();
  return closed;
}
