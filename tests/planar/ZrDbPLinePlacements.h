// Polyline cases replayed under rigid placements: as given, turned, moved to site coordinates, and
// tilted out of the XY plane (so answered through the plane copy). Points, vectors and the normal
// move along; lengths, areas and parameters stay.
#pragma once

#include "planar/ZrDbPLineTestSupport.h"
#include "support/Placements.h"

#include <quoin/planar/ZrDbPLine.h>

#include <vector>

namespace quoin::test {

/// The rigid placements of `Placements`, and tilted out of the XY plane, as given and moved.
inline std::vector<Placement> PolylinePlacements() {
  std::vector<Placement> placements = Placements();
  AcGeMatrix3d tilted;
  tilted.setToRotation(0.5, AcGeVector3d(1.0, 1.0, 0.0).normal(), AcGePoint3d(3.0, -2.0, 1.0));
  AcGeMatrix3d moved;
  moved.setToTranslation(AcGeVector3d(5e8, 3e8, 7.0));
  placements.push_back({"tilted", tilted});
  placements.push_back({"tilted and moved", moved * tilted});
  return placements;
}

/// The vertices moved by `placement`, bulges kept.
inline VertexList PlacedVertices(const VertexList& vertices, const Placement& placement) {
  VertexList moved;
  for (const Vertex& v : vertices) moved.push_back({placement(v.point), v.bulge});
  return moved;
}

/// The polyline with every vertex and its normal moved by `placement`; bulges stay, since a
/// rigid motion keeps the turning sense about the moved normal.
inline ZrDbPLine Placed(const VertexList& vertices, int closed, const Placement& placement) {
  return MakePolyline(PlacedVertices(vertices, placement), closed, placement(AcGeVector3d::kZAxis));
}

}  // namespace quoin::test
