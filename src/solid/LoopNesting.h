// Which of several loops in one plane hold which.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <vector>

namespace quoin::solid {

/// A closed loop of points in a plane, with its box and area.
struct PlanarLoop {
  AcArray<AcGePoint3d> points;
  CZrGeExtents box;
  double area = 0.0;
};

PlanarLoop MakeLoop(const AcArray<AcGePoint3d>& points);

/// How the loops nest: for each loop the number of loops that hold it, and the smallest of those
/// (-1 when none). A loop holds another when the first of the other's vertices and edge midpoints
/// that is not on it lies inside it; loops lying wholly on one another do not hold each other.
struct Nesting {
  std::vector<int> depth;
  std::vector<int> owner;
};
Nesting NestLoops(const std::vector<PlanarLoop>& loops);

}  // namespace quoin::solid
