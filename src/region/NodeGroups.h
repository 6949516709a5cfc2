// Snapping of border ends into nodes: points within the tolerance of one another, taken
// transitively, are one node, whatever the order they come in.
#pragma once

#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/region/CSegNode.h>

#include <vector>

namespace quoin::region {

/// The groups of `points` within `tol` of one another (3D distance, strictly below), taken
/// transitively: two points are in one group when a chain of points, each within `tol` of the
/// next, joins them. Groups are numbered in the order of their first point, and each lies at the
/// mean of its points, so that the same points give the same groups in any order.
struct PointGroups {
  std::vector<int> groupOf;            ///< Per point, its group.
  std::vector<AcGePoint3d> positions;  ///< Per group, where it lies.
};

/// Finds the groups on the point grid: one query per point and one per member, near-linear.
PointGroups GroupPoints(const std::vector<AcGePoint3d>& points, double tol);

/// One new node (tracked, the caller's) per group of `points`, at the group's position, appended
/// to `nodes` in group order; returns the node of each point.
std::vector<CSegNode*> SnapIntoNodes(const std::vector<AcGePoint3d>& points, double tol, SegNodeList& nodes);

}  // namespace quoin::region
