// The faces of a drawing as an independent engine finds them: the lines noded and polygonized.
#pragma once

#include <quoin/planar/CGeBorder.h>

#include <vector>

namespace regionops {

/// One bounded face: the area inside its outer ring (holes not taken off), that ring's length, its
/// box, and how many holes it has.
struct Face {
  double area = 0.0;
  int holes = 0;
  double length = 0.0;
  double minX = 0.0;
  double minY = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;
};

/// The faces of the borders, arcs followed by chords of at most `arcStep` radians.
std::vector<Face> GeosFaces(const BorderList& borders, double arcStep);

}  // namespace regionops
