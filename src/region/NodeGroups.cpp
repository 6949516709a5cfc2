#include "region/NodeGroups.h"

#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/ZrHeap.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace quoin::region {

namespace {

/// The bits of a point's coordinates: equal keys are exactly equal points (0 and -0 apart).
struct ExactKey {
  std::array<std::uint64_t, 3> bits;
  bool operator==(const ExactKey&) const = default;
};

ExactKey KeyOf(const AcGePoint3d& point) {
  return {std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(point.y),
          std::bit_cast<std::uint64_t>(point.z)};
}

struct ExactKeyHash {
  std::size_t operator()(const ExactKey& key) const {
    std::size_t h = 0;
    for (const std::uint64_t bits : key.bits) h = (h ^ bits) * 0x100000001B3ULL + (h >> 29);
    return h;
  }
};

/// The groups of points within the tolerance of one another: per point its group, per group its
/// position (the mean of its points).
struct PointGroups {
  std::vector<int> groupOf;
  std::vector<AcGePoint3d> positions;
};

PointGroups GroupPoints(const std::vector<AcGePoint3d>& points, double tol) {
  // Ends that meet are mostly the very same point once snapped: the grid sees each place once,
  // with how many points lie there.
  std::vector<int> placeOf;
  placeOf.reserve(points.size());
  std::vector<int> firstAt;  // per place, its first point
  std::vector<int> weight;   // per place, how many points lie there
  std::unordered_map<ExactKey, int, ExactKeyHash> places;
  places.reserve(points.size());
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    const auto [at, added] =
        places.try_emplace(KeyOf(points[static_cast<std::size_t>(i)]), static_cast<int>(firstAt.size()));
    if (added) {
      firstAt.push_back(i);
      weight.push_back(0);
    }
    ++weight[static_cast<std::size_t>(at->second)];
    placeOf.push_back(at->second);
  }

  const int count = static_cast<int>(firstAt.size());
  CPointGrid grid(tol);
  grid.Reserve(count);
  for (const int first : firstAt) grid.Add(points[static_cast<std::size_t>(first)]);
  // A place taken into a group leaves the grid for where no query reaches, so that every query
  // either takes a new member or ends a search.
  constexpr double kFar = std::numeric_limits<double>::infinity();
  const AcGePoint3d gone(kFar, kFar, kFar);
  std::vector<int> groupOfPlace(static_cast<std::size_t>(count), -1);
  PointGroups groups;
  std::vector<int> open;
  for (int first = 0; first < count; ++first) {
    if (groupOfPlace[static_cast<std::size_t>(first)] >= 0) continue;
    const int group = static_cast<int>(groups.positions.size());
    const AcGePoint3d origin = points[static_cast<std::size_t>(firstAt[static_cast<std::size_t>(first)])];
    AcGeVector3d sum;  // from the first point, which keeps the mean exact at site coordinates
    int members = 0;
    groupOfPlace[static_cast<std::size_t>(first)] = group;
    grid.Move(first, gone);
    open.assign(1, first);
    while (!open.empty()) {
      const int member = open.back();
      open.pop_back();
      const AcGePoint3d& at = points[static_cast<std::size_t>(firstAt[static_cast<std::size_t>(member)])];
      sum += (at - origin) * weight[static_cast<std::size_t>(member)];
      members += weight[static_cast<std::size_t>(member)];
      for (int near = grid.FindLowest(at); near >= 0; near = grid.FindLowest(at)) {
        groupOfPlace[static_cast<std::size_t>(near)] = group;
        grid.Move(near, gone);
        open.push_back(near);
      }
    }
    groups.positions.push_back(origin + sum / members);
  }
  groups.groupOf.reserve(points.size());
  for (const int place : placeOf) groups.groupOf.push_back(groupOfPlace[static_cast<std::size_t>(place)]);
  return groups;
}

/// One node per group of `points`, appended to `nodes` in group order; the node of each point.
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

}  // namespace

std::vector<CSegNode*> SnapBorderEnds(const BorderList& borders, double tol, SegNodeList& nodes) {
  std::vector<AcGePoint3d> ends;
  ends.reserve(2 * static_cast<std::size_t>(borders.GetSize()));
  for (const CGeBorder& border : borders) {
    ends.push_back(border.GetPointBegin());
    ends.push_back(border.GetPointEnd());
  }
  nodes.SetSize(0, static_cast<INT_PTR>(ends.size()));
  return SnapIntoNodes(ends, tol, nodes);
}

}  // namespace quoin::region
