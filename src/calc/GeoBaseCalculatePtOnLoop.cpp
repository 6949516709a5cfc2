#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGeRay3d.h>
#include <quoin/platform/services/zrcommonBase.h>

#include "calc/LoopPlane.h"

#include <numbers>
#include <optional>
#include <vector>

namespace {

using PtOnLoopType = CGeoBaseCalculate::PtOnLoopType;
using EdgeList = std::vector<AcGeLineSeg3d>;

constexpr double kPi = std::numbers::pi;
/// Radians. Each new ray direction turns this far from the last; the turns stop once they add up
/// to more than a full turn, after the 80th.
constexpr double kRayTurnStep = 0.07853981633974483;  // pi / 40
constexpr double kFullTurn = 6.283185307179586;
/// The sine below which an edge runs too nearly at the point to aim a ray through its middle.
constexpr double kAimingSine = 0.04;
/// The cosine tolerance that goes with the on-tolerance in edge tests.
constexpr double kOnVectorTol = 0.001;

AcGeTol Tolerance(double point, double vector) {
  AcGeTol tol;
  tol.setEqualPoint(point);
  tol.setEqualVector(vector);
  return tol;
}

const AcGeTol& OnTolerance() {
  static const AcGeTol tol = Tolerance(CGeoBaseCalculate::kLoopOnTolerance, kOnVectorTol);
  return tol;
}

/// Edge i runs from p[i] to p[i-1]; edge 0 closes the loop.
AcGeLineSeg3d Edge(const AcArray<AcGePoint3d>& loop, int i) {
  const int count = loop.length();
  return AcGeLineSeg3d(loop[i], loop[(i + count - 1) % count]);
}

bool OnAnyEdge(const AcGePoint3d& point, const EdgeList& edges) {
  for (const AcGeLineSeg3d& edge : edges) {
    if (edge.isOn(point, OnTolerance())) return true;
  }
  return false;
}

/// The last edge whose direction is clearly not the direction from its middle to the point, so
/// that a ray from the point through that middle crosses it; edge 0 when there is none.
const AcGeLineSeg3d& AimingEdge(const AcGePoint3d& point, const EdgeList& edges) {
  static const AcGeTol parallel = Tolerance(CGeoBaseCalculate::kLoopOnTolerance, kAimingSine);
  const AcGeLineSeg3d* aim = &edges.front();
  for (const AcGeLineSeg3d& edge : edges) {
    const AcGeVector3d along = edge.endPoint() - edge.startPoint();
    if (!along.isParallelTo(point - edge.midPoint(), parallel)) aim = &edge;
  }
  return *aim;
}

/// The number of edges the ray crosses, or none when it passes within the on-tolerance of a vertex,
/// where a crossing could count once or twice.
std::optional<int> Crossings(const AcGeRay3d& ray, const EdgeList& edges) {
  int count = 0;
  for (const AcGeLineSeg3d& edge : edges) {
    AcGePoint3d hit;
    if (!ray.intersectWith(edge, hit, OnTolerance())) continue;
    if (CGeoBaseCalculate::IsEqualPoint(hit, edge.startPoint(), CGeoBaseCalculate::kLoopOnTolerance) ||
        CGeoBaseCalculate::IsEqualPoint(hit, edge.endPoint(), CGeoBaseCalculate::kLoopOnTolerance)) {
      return std::nullopt;
    }
    ++count;
  }
  return count;
}

/// The winding of the loop about the point, seen along the normal: inside when the signed angles
/// the edges subtend add up to a full turn.
PtOnLoopType ByWinding(const AcGePoint3d& point, const AcArray<AcGePoint3d>& loop,
                       const AcGeVector3d& normal) {
  AcGePoint3d previous = loop[loop.length() - 1];
  double sum = 0.0;
  for (int i = 0; i < loop.length(); ++i) {
    const AcGeVector3d from = (point - previous).normal();
    const AcGeVector3d to = (point - loop[i]).normal();
    double angle = from.angleTo(to, normal);
    if (angle > kPi) angle -= 2 * kPi;
    sum += angle;
    previous = loop[i];
  }
  return zrcommon::CompareDbl(std::abs(sum), 2 * kPi) == 0 ? CGeoBaseCalculate::kPtInLoop
                                                           : CGeoBaseCalculate::kPtOutLoop;
}

/// Decides a point that lies in the loop's plane and on none of its edges: by the parity of the
/// crossings of the first ray that passes no vertex and crosses something, else by winding.
PtOnLoopType InOrOut(const AcGePoint3d& point, const AcArray<AcGePoint3d>& loop, const EdgeList& edges,
                     const AcGeVector3d& normal) {
  const AcGeVector3d aimed = AimingEdge(point, edges).midPoint() - point;
  AcGeVector3d direction = aimed;
  double turned = 0.0;
  while (true) {
    const std::optional<int> crossings = Crossings(AcGeRay3d(point, direction), edges);
    if (crossings && *crossings > 0) {
      return *crossings % 2 == 1 ? CGeoBaseCalculate::kPtInLoop : CGeoBaseCalculate::kPtOutLoop;
    }
    turned += kRayTurnStep;
    if (turned > kFullTurn) break;
    direction = aimed;
    direction.rotateBy(turned, normal);
  }
  return ByWinding(point, loop, normal);
}

}  // namespace

CGeoBaseCalculate::PtOnLoopType CGeoBaseCalculate::GetPtOnLoopType(const AcGePoint3d& point,
                                                                   const AcArray<AcGePoint3d>& loop) {
  const int count = loop.length();
  if (count < 3) return kPtOutLoop;
  const std::optional<AcGePlane> plane = quoin::SpanningPlane(count, [&](int i) { return loop[i]; });
  if (!plane) {
    // The points lie on one line, which encloses nothing.
    for (int i = 0; i < count; ++i) {
      if (Edge(loop, i).isOn(point, OnTolerance())) return kPtOnLoop;
    }
    return kPtOutLoop;
  }
  if (point.distanceTo(point.orthoProject(*plane)) > kLoopPlaneDistance) return kPtOutLoop;
  return GetPtOnLoopType(point, loop, plane->normal());
}

CGeoBaseCalculate::PtOnLoopType CGeoBaseCalculate::GetPtOnLoopType(const AcGePoint3d& point,
                                                                   const AcArray<AcGePoint3d>& loop,
                                                                   const AcGeVector3d& normal) {
  const int count = loop.length();
  if (count < 3) return kPtOutLoop;
  CZrGeExtents box;
  for (int i = 0; i < count; ++i) box.addPoint(loop[i]);
  if (!IsPointInExtents(box, point, kLoopOnTolerance)) return kPtOutLoop;

  const ZrHeap::Owned<EdgeList> edges(ZrHeap::Track(new EdgeList()));
  edges->reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    edges->push_back(Edge(loop, i));
    if (edges->back().isOn(point, OnTolerance())) return kPtOnLoop;
  }
  // Rays and winding measure in the loop's plane; a point off it would see the edges skewed.
  const AcGePoint3d inPlane = point.orthoProject(AcGePlane(loop[0], normal));
  if (OnAnyEdge(inPlane, *edges)) return kPtOnLoop;
  return InOrOut(inPlane, loop, *edges, normal);
}
