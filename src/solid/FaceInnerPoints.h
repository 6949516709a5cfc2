// Points well inside a planar face with holes.
#pragma once

#include <quoin/mesh/EntFaceData.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <cstddef>
#include <vector>

#include "solid/FaceRegion.h"

namespace quoin::solid {

/// Up to `count` points strictly inside the outline of `face` and outside its `holes`, each
/// farther than `clearance` from every edge of them, whatever the shape: rings with wide bores,
/// faces of many sides, concave outlines. They are the middles of the stretches of the face
/// along lines across it, each line half way between two consecutive levels of its vertices,
/// the widest stretches first. None when the face is nowhere wider than twice `clearance`.
std::vector<AcGePoint3d> InnerPoints(const EntFaceData& face, const FaceList& holes, double clearance,
                                     std::size_t count);

}  // namespace quoin::solid
