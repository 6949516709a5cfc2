/*
 * Builds a binary tree over grown face boxes once, then answers ray queries by skipping subtrees
 * whose bounds the ray misses. The constructor fills the boxes and a permutation of face
 * positions, which the recursive build reorders in place so that a leaf is just a range of it.
 * Queries change nothing in the tree, and they test the box of a face itself only after reaching
 * its leaf. The answer is a list of candidates by box, not of faces really hit.
 */
#include "solid/FaceBoxTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quoin::solid {

namespace {

/// Faces per leaf: below this a plain loop is as fast as a descent.
constexpr int kLeafSize = 4;

}  // namespace

FaceBoxTree::FaceBoxTree(const ZrArray<EntFaceData*>& faces, double margin) {
  const int count = faces.length();
  m_boxes.resize(static_cast<std::size_t>(count));
  m_order.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const AcGePoint3d low = faces[i]->m_extents.minPoint();
    const AcGePoint3d high = faces[i]->m_extents.maxPoint();
    Box& box = m_boxes[static_cast<std::size_t>(i)];
    for (unsigned axis = 0; axis < 3; ++axis) {
      box.min[axis] = std::min(low[axis], high[axis]) - margin;
      box.max[axis] = std::max(low[axis], high[axis]) + margin;
    }
    m_order[static_cast<std::size_t>(i)] = i;
  }
  // An empty face list leaves the tree without a root, which the query checks before it starts at
  // node 0.
  if (count > 0) {
    m_nodes.reserve(static_cast<std::size_t>(count));
    Build(0, count);
  }
}

int FaceBoxTree::Build(int first, int count) {
  // The node is kept by index, since the recursive calls append to `m_nodes` and may move its
  // storage.
  const int index = static_cast<int>(m_nodes.size());
  m_nodes.emplace_back();
  Box bounds{};
  for (unsigned axis = 0; axis < 3; ++axis) {
    bounds.min[axis] = std::numeric_limits<double>::infinity();
    bounds.max[axis] = -std::numeric_limits<double>::infinity();
  }
  for (int i = first; i < first + count; ++i) {
    const Box& box = m_boxes[static_cast<std::size_t>(m_order[static_cast<std::size_t>(i)])];
    for (unsigned axis = 0; axis < 3; ++axis) {
      bounds.min[axis] = std::min(bounds.min[axis], box.min[axis]);
      bounds.max[axis] = std::max(bounds.max[axis], box.max[axis]);
    }
  }
  m_nodes[static_cast<std::size_t>(index)].box = bounds;
  if (count <= kLeafSize) {
    m_nodes[static_cast<std::size_t>(index)].first = first;
    m_nodes[static_cast<std::size_t>(index)].count = count;
    return index;
  }
  unsigned longest = 0;
  for (unsigned axis = 1; axis < 3; ++axis) {
    if (bounds.max[axis] - bounds.min[axis] > bounds.max[longest] - bounds.min[longest]) longest = axis;
  }
  // Splitting by count rather than by position keeps both halves non-empty even when all centres
  // coincide: 10 faces give 5 and 5, and each 5 gives leaves of 2 and 3.
  const int half = count / 2;
  const auto begin = m_order.begin() + first;
  std::nth_element(begin, begin + half, begin + count, [&](int a, int b) {
    const Box& boxA = m_boxes[static_cast<std::size_t>(a)];
    const Box& boxB = m_boxes[static_cast<std::size_t>(b)];
    // Min plus max is twice the centre, which orders the same as the centre.
    return boxA.min[longest] + boxA.max[longest] < boxB.min[longest] + boxB.max[longest];
  });
  // The depth is about log2 of the face count, so the recursion stays shallow.
  const int left = Build(first, half);
  const int right = Build(first + half, count - half);
  Node& node = m_nodes[static_cast<std::size_t>(index)];
  // A negative `first` marks an inner node for the query.
  node.first = -1;
  node.left = left;
  node.right = right;
  return index;
}

// Intersects the ray's parameter ranges between the box's planes, axis by axis; starting at 0
// drops what lies behind the origin, and touching counts as meeting.
bool FaceBoxTree::RayMeets(const Box& box, const AcGePoint3d& origin, const AcGeVector3d& direction) {
  double enter = 0.0;
  double leave = std::numeric_limits<double>::infinity();
  for (unsigned axis = 0; axis < 3; ++axis) {
    const double from = origin[axis];
    const double step = direction[axis];
    // A ray parallel to these planes never crosses them, so its origin must already lie between
    // them; this also avoids dividing by zero.
    if (step == 0.0) {
      if (from < box.min[axis] || from > box.max[axis]) return false;
      continue;
    }
    double near = (box.min[axis] - from) / step;
    double far = (box.max[axis] - from) / step;
    // A negative step reaches the max plane first: from 10 with step -2, a box from 4 to 6 gives 3
    // and 2, swapped to 2 and 3.
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  return true;
}

std::vector<int> FaceBoxTree::FacesOnRay(const AcGePoint3d& origin, const AcGeVector3d& direction) const {
  std::vector<int> hits;
  if (m_nodes.empty()) return hits;
  std::vector<int> pending{0};
  while (!pending.empty()) {
    const Node& node = m_nodes[static_cast<std::size_t>(pending.back())];
    pending.pop_back();
    if (!RayMeets(node.box, origin, direction)) continue;
    if (node.first < 0) {
      pending.push_back(node.left);
      pending.push_back(node.right);
      continue;
    }
    for (int i = node.first; i < node.first + node.count; ++i) {
      const int face = m_order[static_cast<std::size_t>(i)];
      if (RayMeets(m_boxes[static_cast<std::size_t>(face)], origin, direction)) hits.push_back(face);
    }
  }
  // Leaves are visited in tree order, so the positions need sorting to follow the face list.
  std::sort(hits.begin(), hits.end());
  return hits;
}

}  // namespace quoin::solid
