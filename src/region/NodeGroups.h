// Snapping of border ends into nodes: points within the tolerance of one another, taken
// transitively, are one node, whatever the order they come in.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/region/CSegNode.h>

#include <vector>

namespace quoin::region {

/// One new node (tracked, the caller's) per group of the ends of `borders` (begin and end of
/// each, in list order) that lie within `tol` of one another (3D distance, strictly below), taken
/// transitively: two ends are in one group when a chain of ends, each within `tol` of the next,
/// joins them. Each node lies at the mean of its ends, and the nodes replace the content of
/// `nodes` in the order of their groups' first ends, so that the same ends give the same nodes in
/// any order. Returns the node of each end: border i's begin at entry 2i, its end at 2i + 1.
/// Found on the point grid with one query per place and one per member: near-linear.
std::vector<CSegNode*> SnapBorderEnds(const BorderList& borders, double tol, SegNodeList& nodes);

/// Where `SnapBorderEnds` puts each end of `borders`, in the same order, without making nodes.
std::vector<AcGePoint3d> SnappedBorderEnds(const BorderList& borders, double tol);

}  // namespace quoin::region
