// Cleaning a faceted record: merging repeated vertices, dropping degenerate faces and the
// vertices no face uses.
#include <quoin/foundation/CPointGrid.h>
#include <quoin/mesh/Ent3dData.h>

#include "mesh/FaceEntries.h"

#include <algorithm>
#include <vector>

using quoin::mesh::FaceEntry;
using quoin::mesh::ForEachFaceEntry;

namespace {

/// Drawing units, per axis. Vertices this close are one vertex.
constexpr double kRepeatDistance = 0.1;

template <class T>
void AppendAll(const std::vector<T>& items, ZrArray<T>& list) {
  const int length = list.length();
  list.setLogicalLength(length + static_cast<int>(items.size()));
  std::copy(items.begin(), items.end(), list.asArrayPtr() + length);
}

}  // namespace

void Ent3dData::RemoveInvalidData() {
  const bool flagsFit = m_isEndPtArr.length() == m_ptArr.length() &&
                        (m_edgeVisArr.isEmpty() ||
                         static_cast<unsigned int>(m_edgeVisArr.length()) == GetLineNumByFaceDefine());
  if (!flagsFit || !HasIndicesInRange()) return;

  RemoveRepeatData();
  if (m_faceDefineArr.isEmpty() || m_ptArr.isEmpty()) return;

  const int vertices = m_ptArr.length();
  std::vector<bool> used(static_cast<std::size_t>(vertices), false);
  ForEachFaceEntry(m_faceDefineArr, [&](const FaceEntry& entry) {
    for (int k = 0; k < entry.present; ++k)
      used[static_cast<std::size_t>(m_faceDefineArr[entry.position + 1 + k])] = true;
  });
  // With every vertex used, none moves.
  if (std::find(used.begin(), used.end(), false) == used.end()) return;
  // Each vertex moves down by the unused vertices below it.
  std::vector<int> moved(static_cast<std::size_t>(vertices));
  int kept = 0;
  for (int v = 0; v < vertices; ++v) {
    moved[static_cast<std::size_t>(v)] = kept;
    if (used[static_cast<std::size_t>(v)]) {
      m_ptArr[kept] = m_ptArr[v];
      m_isEndPtArr[kept] = m_isEndPtArr[v];
      ++kept;
    }
  }
  m_ptArr.setLogicalLength(kept);
  m_isEndPtArr.setLogicalLength(kept);
  ForEachFaceEntry(m_faceDefineArr, [&](const FaceEntry& entry) {
    for (int k = 0; k < entry.present; ++k) {
      int& index = m_faceDefineArr[entry.position + 1 + k];
      index = moved[static_cast<std::size_t>(index)];
    }
  });
}

/// With 3 vertices or more, every vertex within `kRepeatDistance` (per axis) of a lower vertex
/// that stands for itself is replaced in the faces by the lowest such vertex; then the faces are
/// cleaned. The vertices stay.
void Ent3dData::RemoveRepeatData() {
  const int vertices = m_ptArr.length();
  if (vertices < 3) return;
  CPointGrid representatives(kRepeatDistance, CPointGrid::Metric::kEveryAxis, CPointGrid::Bound::kUpTo);
  // Most records have no two vertices that near: then nothing merges.
  if (representatives.HasNearPair({m_ptArr.asArrayPtr(), static_cast<std::size_t>(vertices)}) == false) {
    RemoveInvalidPointAndFace();
    return;
  }
  representatives.Reserve(vertices);
  std::vector<int> vertexOf;
  std::vector<int> standsFor(static_cast<std::size_t>(vertices));
  bool merged = false;
  for (int v = 0; v < vertices; ++v) {
    const int near = representatives.FindLowest(m_ptArr[v]);
    if (near >= 0) {
      standsFor[static_cast<std::size_t>(v)] = vertexOf[static_cast<std::size_t>(near)];
      merged = true;
    } else {
      representatives.Add(m_ptArr[v]);
      vertexOf.push_back(v);
      standsFor[static_cast<std::size_t>(v)] = v;
    }
  }
  if (merged && m_faceDefineArr.length() >= 2) {
    ForEachFaceEntry(m_faceDefineArr, [&](const FaceEntry& entry) {
      for (int k = 0; k < entry.present; ++k) {
        int& index = m_faceDefineArr[entry.position + 1 + k];
        index = standsFor[static_cast<std::size_t>(index)];
      }
    });
  }
  RemoveInvalidPointAndFace();
}

/// In every face an index repeating the one before it goes with the flag of the edge starting at
/// it, and then a last index repeating the first with the closing edge's flag. A face that lost
/// indices and keeps fewer than 3 goes with all its flags.
void Ent3dData::RemoveInvalidPointAndFace() {
  if (m_faceDefineArr.length() < 2) return;
  const bool hasFlags = !m_edgeVisArr.isEmpty();
  // The cleaned lists are no longer than the lists they come from.
  ZrArray<int> faces;
  ZrArray<unsigned char> flags;
  faces.setPhysicalLength(m_faceDefineArr.length());
  if (hasFlags) flags.setPhysicalLength(m_edgeVisArr.length());
  int firstFlag = 0;
  std::vector<int> indices;
  std::vector<unsigned char> edgeFlags;
  ForEachFaceEntry(m_faceDefineArr, [&](const FaceEntry& entry) {
    indices.assign(m_faceDefineArr.asArrayPtr() + entry.position + 1,
                   m_faceDefineArr.asArrayPtr() + entry.position + 1 + entry.present);
    edgeFlags.clear();
    if (hasFlags) {
      edgeFlags.assign(m_edgeVisArr.asArrayPtr() + firstFlag,
                       m_edgeVisArr.asArrayPtr() + firstFlag + entry.present);
    }
    firstFlag += entry.present;
    bool removed = false;
    for (std::size_t t = indices.size(); t >= 2; --t) {
      if (indices[t - 1] != indices[t - 2]) continue;
      indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(t - 1));
      if (hasFlags) edgeFlags.erase(edgeFlags.begin() + static_cast<std::ptrdiff_t>(t - 1));
      removed = true;
    }
    if (indices.size() > 2 && indices.back() == indices.front()) {
      indices.pop_back();
      if (hasFlags) edgeFlags.pop_back();
      removed = true;
    }
    if (removed && indices.size() < 3) return;
    const int count = static_cast<int>(indices.size());
    faces.append(removed ? (entry.IsHole() ? -count : count) : entry.count);
    AppendAll(indices, faces);
    AppendAll(edgeFlags, flags);
  });
  m_faceDefineArr = faces;
  if (hasFlags) m_edgeVisArr = flags;
}
