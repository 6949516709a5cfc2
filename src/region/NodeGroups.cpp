#include "region/NodeGroups.h"

#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/ZrHeap.h>

#include <limits>

namespace quoin::region {

PointGroups GroupPoints(const std::vector<AcGePoint3d>& points, double tol) {
  const int count = static_cast<int>(points.size());
  PointGroups groups;
  groups.groupOf.assign(points.size(), -1);
  CPointGrid grid(tol);
  grid.Reserve(count);
  for (const AcGePoint3d& point : points) grid.Add(point);
  // A point taken into a group leaves the grid for where no query reaches, so that every query
  // either takes a new member or ends a search.
  constexpr double kFar = std::numeric_limits<double>::infinity();
  const AcGePoint3d gone(kFar, kFar, kFar);
  std::vector<int> open;
  for (int first = 0; first < count; ++first) {
    if (groups.groupOf[static_cast<std::size_t>(first)] >= 0) continue;
    const int group = static_cast<int>(groups.positions.size());
    const AcGePoint3d origin = points[static_cast<std::size_t>(first)];
    AcGeVector3d sum;  // from the first point, which keeps the mean exact at site coordinates
    int members = 0;
    groups.groupOf[static_cast<std::size_t>(first)] = group;
    grid.Move(first, gone);
    open.assign(1, first);
    while (!open.empty()) {
      const int member = open.back();
      open.pop_back();
      sum += points[static_cast<std::size_t>(member)] - origin;
      ++members;
      for (int near = grid.FindLowest(points[static_cast<std::size_t>(member)]); near >= 0;
           near = grid.FindLowest(points[static_cast<std::size_t>(member)])) {
        groups.groupOf[static_cast<std::size_t>(near)] = group;
        grid.Move(near, gone);
        open.push_back(near);
      }
    }
    groups.positions.push_back(origin + sum / members);
  }
  return groups;
}

std::vector<CSegNode*> SnapIntoNodes(const std::vector<AcGePoint3d>& points, double tol, SegNodeList& nodes) {
  const PointGroups groups = GroupPoints(points, tol);
  std::vector<CSegNode*> made;
  made.reserve(groups.positions.size());
  for (const AcGePoint3d& position : groups.positions) {
    CSegNode* node = ZrHeap::Track(new CSegNode(position));
    nodes.Add(node);
    made.push_back(node);
  }
  std::vector<CSegNode*> nodeOf;
  nodeOf.reserve(points.size());
  for (const int group : groups.groupOf) nodeOf.push_back(made[static_cast<std::size_t>(group)]);
  return nodeOf;
}

}  // namespace quoin::region
