// The face and edge topology of a faceted record.
#include <quoin/mesh/CFaceLineData.h>
#include <quoin/platform/services/CTiming.h>

#include "calc/LoopPlane.h"
#include "mesh/EdgeKey.h"
#include "mesh/FaceEntries.h"

#include <cstdint>
#include <utility>
#include <vector>

using quoin::mesh::FaceEntry;
using quoin::mesh::ForEachFaceEntry;

/// The edges found so far, by their vertex pair: one open-addressed block of slots sized for the
/// record's edges, so that reading a record allocates nothing per edge beyond the edge itself.
struct CFaceLineData::EdgeLookup {
  explicit EdgeLookup(std::size_t edges) {
    std::size_t size = 16;
    while (!Roomy(edges, size)) size *= 2;
    slots.resize(size);
  }

  /// The slot of `key`: the one holding it, or the empty one where it goes.
  std::pair<quoin::mesh::EdgeKey, EntLineData*>& SlotOf(quoin::mesh::EdgeKey key) {
    if (!Roomy(used + 1, slots.size())) Grow();
    const std::size_t mask = slots.size() - 1;
    std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & mask;
    while (slots[at].second != nullptr && slots[at].first != key) at = (at + 1) & mask;
    return slots[at];
  }

  /// At most seven slots in ten used: probe runs stay short.
  static bool Roomy(std::size_t count, std::size_t size) { return 10 * count <= 7 * size; }

  void Grow() {
    std::vector<std::pair<quoin::mesh::EdgeKey, EntLineData*>> old(2 * slots.size());
    old.swap(slots);
    used = 0;
    for (const auto& [key, edge] : old) {
      if (edge != nullptr) Add(SlotOf(key), key, edge);
    }
  }

  void Add(std::pair<quoin::mesh::EdgeKey, EntLineData*>& slot, quoin::mesh::EdgeKey key, EntLineData* edge) {
    slot = {key, edge};
    ++used;
  }

  std::vector<std::pair<quoin::mesh::EdgeKey, EntLineData*>> slots;
  std::size_t used = 0;
};

CFaceLineData::~CFaceLineData() {
  Release();
}

void CFaceLineData::Release() {
  m_pEnt3dData = nullptr;
  ReleaseSubDatas();
}

void CFaceLineData::ReleaseSubDatas() {
  m_entLinePtrs.setLogicalLength(0);
  m_entFacePtrs.setLogicalLength(0);
  m_edgeBlocks = {};
  m_edgesToCome = 0;
  m_faces = {};
}

void CFaceLineData::SetData(const Ent3dData& data) {
  const CTiming timing(L"CFaceLineData::SetData", true, L"CFaceLineData", false);
  m_pEnt3dData = &data;
  CZrGeExtents box;
  for (const AcGePoint3d& point : data.m_ptArr) box.addPoint(point);
  m_extents.set(box.minPoint(), box.maxPoint());
  CreateFaceLineData(data);
}

void CFaceLineData::CreateFaceLineData(const Ent3dData& data) {
  ReleaseSubDatas();
  const ZrArray<int>& list = data.m_faceDefineArr;
  if (list.isEmpty()) return;
  if (!quoin::mesh::EntriesFit(list) || !quoin::mesh::IndicesBelow(list, data.m_ptArr.length())) return;

  // Every edge is first met as a side of a face read: the sides of the faces to read bound them.
  std::size_t faces = 0;
  std::size_t sides = 0;
  ForEachFaceEntry(list, [&](const FaceEntry& entry) {
    if (entry.present >= 3) {
      ++faces;
      sides += static_cast<std::size_t>(entry.present);
    }
  });
  m_faces.reserve(faces);
  m_edgesToCome = sides;
  // A closed record uses each edge twice.
  m_edgeBlocks.emplace_back().reserve(sides / 2);
  m_entFacePtrs.setPhysicalLength(static_cast<int>(faces));
  // A closed record uses each edge twice: half the entries is room for all its edges.
  EdgeLookup lookup(static_cast<std::size_t>(list.length() / 2));
  int entriesRead = 0;
  EntFaceData* lastOuter = nullptr;
  bool lastOuterLeftOut = false;
  std::vector<bool> visible;
  ForEachFaceEntry(list, [&](const FaceEntry& entry) {
    ++entriesRead;
    // The holes of an outer face that was left out have no face to belong to.
    if (entry.IsHole() && lastOuterLeftOut) return;
    const int count = entry.present;
    if (count < 3) {
      if (entry.count > 0) lastOuterLeftOut = true;
      return;
    }
    EntFaceData* face = &m_faces.emplace_back();
    face->m_nFacePos = entry.position;
    face->m_pMainFace = entry.IsHole() ? lastOuter : nullptr;
    visible.assign(static_cast<std::size_t>(count), true);
    face->m_ptIndexArr.setPhysicalLength(count);
    face->m_ptArr.setPhysicalLength(count);
    face->m_entLinePtrs.setPhysicalLength(count);
    for (int j = 0; j < count; ++j) {
      const int index = list[entry.position + 1 + j];
      face->m_ptIndexArr.append(index);
      face->m_ptArr.append(data.m_ptArr[index]);
      face->m_extents.addPoint(data.m_ptArr[index]);
      const int flag = entry.position + 1 + j - entriesRead;
      visible[static_cast<std::size_t>(j)] =
          !(flag < data.m_edgeVisArr.length() && data.m_edgeVisArr[flag] == 0);
    }
    const AcArray<AcGePoint3d>& points = face->m_ptArr;
    face->m_plane = quoin::SpanningPlane(count, [&points](int i) {
                      return points[i];
                    }).value_or(AcGePlane(points[0], points[1], points[2]));
    if (entry.count > 0) {
      lastOuter = face;
      lastOuterLeftOut = false;
    }
    const int position = m_entFacePtrs.length();
    m_entFacePtrs.append(face);
    for (int j = 0; j < count; ++j) {
      EntLineData* edge = GetLine(data, face->m_ptIndexArr[j], face->m_ptIndexArr[(j + 1) % count], lookup);
      edge->m_bVisible = visible[static_cast<std::size_t>(j)];
      edge->m_faceIndexArr.append(position);
      face->m_entLinePtrs.append(edge);
    }
  });
}

EntLineData* CFaceLineData::GetLine(const Ent3dData& data, int a, int b, EdgeLookup& lookup) {
  const CTiming timing(L"CFaceLineData::GetLine", true, L"CFaceLineData", false);
  const int lo = std::min(a, b);
  const int hi = std::max(a, b);
  const quoin::mesh::EdgeKey key = quoin::mesh::KeyOfEdge(lo, hi);
  std::pair<quoin::mesh::EdgeKey, EntLineData*>& slot = lookup.SlotOf(key);
  if (slot.second != nullptr) return slot.second;
  EntLineData* edge = &NewEdge();
  // The faces on either side of it, in a closed record.
  edge->m_faceIndexArr.setPhysicalLength(2);
  edge->m_nPt1 = lo;
  edge->m_nPt2 = hi;
  edge->m_lineSeg.set(data.m_ptArr[a], data.m_ptArr[b]);
  edge->m_extents.addPoint(data.m_ptArr[a]);
  edge->m_extents.addPoint(data.m_ptArr[b]);
  m_entLinePtrs.append(edge);
  lookup.Add(slot, key, edge);
  return edge;
}

EntLineData& CFaceLineData::NewEdge() {
  if (m_edgeBlocks.back().size() == m_edgeBlocks.back().capacity())
    m_edgeBlocks.emplace_back().reserve(m_edgesToCome);
  --m_edgesToCome;
  return m_edgeBlocks.back().emplace_back();
}

EntLineData* CFaceLineData::FindLine(int a, int b) const {
  for (int i = 0; i < m_entLinePtrs.length(); ++i) {
    EntLineData* edge = m_entLinePtrs[i];
    if ((edge->m_nPt1 == a && edge->m_nPt2 == b) || (edge->m_nPt1 == b && edge->m_nPt2 == a)) return edge;
  }
  return nullptr;
}

bool CFaceLineData::IsFullSolid() const {
  if (m_entLinePtrs.isEmpty()) return false;
  for (int i = 0; i < m_entLinePtrs.length(); ++i) {
    if (m_entLinePtrs[i]->m_faceIndexArr.length() != 2) return false;
  }
  return true;
}

void CFaceLineData::GetGeoExtents(CZrGeExtents& box) const {
  box.set(m_extents.minPoint(), m_extents.maxPoint());
}

const EntFaceData* CFaceLineData::GetOtherFace(const EntLineData* edge, const EntFaceData* face) const {
  if (edge == nullptr || face == nullptr || edge->m_faceIndexArr.length() != 2) return nullptr;
  const EntFaceData* first = m_entFacePtrs.GetAt(edge->m_faceIndexArr[0]);
  const EntFaceData* second = m_entFacePtrs.GetAt(edge->m_faceIndexArr[1]);
  if (face == first) return second;
  if (face == second) return first;
  return nullptr;
}
