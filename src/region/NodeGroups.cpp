#include "region/NodeGroups.h"

#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/ZrHeap.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace quoin::region {

namespace {

/// The bits of a point's coordinates: equal keys are exactly equal points (0 and -0 apart).
struct ExactKey {
  std::array<std::uint64_t, 3> bits;
  // Compared word by word, inline: the table compares a key at every probe.
  bool operator==(const ExactKey& other) const {
    return bits[0] == other.bits[0] && bits[1] == other.bits[1] && bits[2] == other.bits[2];
  }
};

ExactKey KeyOf(const AcGePoint3d& point) {
  return {std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(point.y),
          std::bit_cast<std::uint64_t>(point.z)};
}

std::size_t HashOf(const ExactKey& key) {
  std::uint64_t h = 0x9E3779B97F4A7C15ULL;
  for (const std::uint64_t bits : key.bits) {
    h ^= bits;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 32;
  }
  return static_cast<std::size_t>(h);
}

/// The distinct places among `points`: for each point its place, for each place its first point
/// and how many points lie there. An open-addressed table, with no allocation per point.
struct Places {
  std::vector<int> placeOf;
  std::vector<int> firstAt;
  std::vector<int> weight;
};

Places DistinctPlaces(const std::vector<AcGePoint3d>& points) {
  Places places;
  places.placeOf.reserve(points.size());
  std::size_t size = 16;
  while (size < 2 * points.size()) size *= 2;
  std::vector<int> table(size, -1);  // a place, or -1 for an empty slot
  std::vector<ExactKey> keys;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    const ExactKey key = KeyOf(points[static_cast<std::size_t>(i)]);
    std::size_t slot = HashOf(key) & (size - 1);
    while (table[slot] >= 0 && !(keys[static_cast<std::size_t>(table[slot])] == key))
      slot = (slot + 1) & (size - 1);
    if (table[slot] < 0) {
      table[slot] = static_cast<int>(keys.size());
      keys.push_back(key);
      places.firstAt.push_back(i);
      places.weight.push_back(0);
    }
    ++places.weight[static_cast<std::size_t>(table[slot])];
    places.placeOf.push_back(table[slot]);
  }
  return places;
}

/// The groups of points within the tolerance of one another: per point its group, per group its
/// position (the mean of its points).
struct PointGroups {
  std::vector<int> groupOf;
  std::vector<AcGePoint3d> positions;
};

PointGroups GroupPoints(const std::vector<AcGePoint3d>& points, double tol) {
  // Ends that meet are mostly the very same point once snapped: the grid sees each place once,
  // with how many points lie there.
  const Places places = DistinctPlaces(points);
  const std::vector<int>& firstAt = places.firstAt;
  const std::vector<int>& weight = places.weight;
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
  for (const int place : places.placeOf)
    groups.groupOf.push_back(groupOfPlace[static_cast<std::size_t>(place)]);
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

/// The begin and end of each border, in list order.
std::vector<AcGePoint3d> EndsOf(const BorderList& borders) {
  std::vector<AcGePoint3d> ends;
  ends.reserve(2 * static_cast<std::size_t>(borders.GetSize()));
  for (const CGeBorder& border : borders) {
    ends.push_back(border.GetPointBegin());
    ends.push_back(border.GetPointEnd());
  }
  return ends;
}

}  // namespace

std::vector<CSegNode*> SnapBorderEnds(const BorderList& borders, double tol, SegNodeList& nodes) {
  const std::vector<AcGePoint3d> ends = EndsOf(borders);
  nodes.SetSize(0, static_cast<INT_PTR>(ends.size()));
  return SnapIntoNodes(ends, tol, nodes);
}

std::vector<AcGePoint3d> SnappedBorderEnds(const BorderList& borders, double tol) {
  const PointGroups groups = GroupPoints(EndsOf(borders), tol);
  std::vector<AcGePoint3d> snapped;
  snapped.reserve(groups.groupOf.size());
  for (const int group : groups.groupOf) snapped.push_back(groups.positions[static_cast<std::size_t>(group)]);
  return snapped;
}

}  // namespace quoin::region
