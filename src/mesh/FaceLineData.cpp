// The face and edge topology of a faceted record.
#include <quoin/mesh/CFaceLineData.h>
#include <quoin/platform/services/CTiming.h>

#include "calc/LoopPlane.h"
#include "mesh/FaceEntries.h"

#include <algorithm>
#include <cstddef>
#include <vector>

using quoin::mesh::FaceEntry;
using quoin::mesh::ForEachFaceEntry;

/// The distinct edges of the faces read, each under its lower vertex: the upper ends of each lower
/// vertex's edges sorted in one run of a flat list, with the number of its edge once made. Finding
/// an edge reads the short run of its lower vertex, and faces listed one after another read runs
/// side by side, however many edges the record has.
struct CFaceLineData::EdgeLookup {
  /// The sides of `faces`, whose indices lie in [0, vertices).
  EdgeLookup(const std::vector<EntFaceData>& faces, int vertices)
      : starts(static_cast<std::size_t>(vertices) + 1, 0), ends(static_cast<std::size_t>(vertices), 0) {
    ForEachSide(faces, [this](int lower, int) { ++starts[static_cast<std::size_t>(lower) + 1]; });
    for (std::size_t v = 1; v < starts.size(); ++v) starts[v] += starts[v - 1];
    uppers.resize(static_cast<std::size_t>(starts.back()));
    std::copy(starts.begin(), starts.end() - 1, ends.begin());
    ForEachSide(faces, [this](int lower, int upper) {
      uppers[static_cast<std::size_t>(ends[static_cast<std::size_t>(lower)]++)] = upper;
    });
    // Each run sorted, once each upper end: the run ends where its repeats began.
    for (std::size_t v = 0; v < ends.size(); ++v) {
      const auto first = uppers.begin() + starts[v];
      auto last = uppers.begin() + ends[v];
      if (last - first > 1) {
        std::sort(first, last);
        last = std::unique(first, last);
      }
      ends[v] = static_cast<int>(last - uppers.begin());
      distinct += static_cast<std::size_t>(last - first);
    }
    edges.assign(uppers.size(), -1);
  }

  /// Calls `visit(lower, upper)` for every side of every face.
  template <class Visit>
  static void ForEachSide(const std::vector<EntFaceData>& faces, Visit visit) {
    for (const EntFaceData& face : faces) {
      const int count = face.m_ptIndexArr.length();
      const int* index = face.m_ptIndexArr.asArrayPtr();
      for (int j = 0; j < count; ++j) {
        const int a = index[j];
        const int b = index[j + 1 < count ? j + 1 : 0];
        visit(std::min(a, b), std::max(a, b));
      }
    }
  }

  /// The number of the edge from `lower` to `upper`, a side of a face: -1 until it is made.
  int& EdgeOf(int lower, int upper) {
    const auto first = uppers.begin() + starts[static_cast<std::size_t>(lower)];
    const auto last = uppers.begin() + ends[static_cast<std::size_t>(lower)];
    auto at = first;
    if (last - first > kShortRun) {
      at = std::lower_bound(first, last, upper);
    } else {
      while (*at != upper) ++at;
    }
    return edges[static_cast<std::size_t>(at - uppers.begin())];
  }

  /// Runs up to this long are read in turn; most vertices have a handful of edges, a fan's apex
  /// many.
  static constexpr std::ptrdiff_t kShortRun = 8;

  std::vector<int> starts;  ///< by lower vertex, and the end of the last run after them
  std::vector<int> ends;    ///< by lower vertex: where its run of distinct upper ends stops
  std::vector<int> uppers;
  std::vector<int> edges;  ///< per upper end in `uppers`
  std::size_t distinct = 0;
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
  m_edges = {};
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
  const std::vector<int> flagStarts = ReadFaces(data);
  const CTiming timing(L"CFaceLineData::GetLine", true, L"CFaceLineData", false);
  EdgeLookup lookup(m_faces, data.m_ptArr.length());
  m_edges.reserve(lookup.distinct);
  for (std::size_t f = 0; f < m_faces.size(); ++f) {
    EntFaceData& face = m_faces[f];
    const int count = face.m_ptIndexArr.length();
    face.m_entLinePtrs.setPhysicalLength(count);
    for (int j = 0; j < count; ++j) {
      EntLineData* edge = GetLine(data, face.m_ptIndexArr[j], face.m_ptIndexArr[(j + 1) % count], lookup);
      const int flag = flagStarts[f] + j;
      edge->m_bVisible = !(flag < data.m_edgeVisArr.length() && data.m_edgeVisArr[flag] == 0);
      edge->m_faceIndexArr.append(static_cast<int>(f));
      face.m_entLinePtrs.append(edge);
    }
  }
}

std::vector<int> CFaceLineData::ReadFaces(const Ent3dData& data) {
  const ZrArray<int>& list = data.m_faceDefineArr;
  std::size_t faces = 0;
  ForEachFaceEntry(list, [&](const FaceEntry& entry) {
    if (entry.present >= 3) ++faces;
  });
  m_faces.reserve(faces);
  m_entFacePtrs.setPhysicalLength(static_cast<int>(faces));
  // Where each face's edge flags start: the flags stand one per index, without the counts.
  std::vector<int> flagStarts;
  flagStarts.reserve(faces);
  int entriesRead = 0;
  EntFaceData* lastOuter = nullptr;
  bool lastOuterLeftOut = false;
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
    face->m_ptIndexArr.setPhysicalLength(count);
    face->m_ptArr.setPhysicalLength(count);
    for (int j = 0; j < count; ++j) {
      const int index = list[entry.position + 1 + j];
      face->m_ptIndexArr.append(index);
      face->m_ptArr.append(data.m_ptArr[index]);
      face->m_extents.addPoint(data.m_ptArr[index]);
    }
    flagStarts.push_back(entry.position + 1 - entriesRead);
    const AcArray<AcGePoint3d>& points = face->m_ptArr;
    face->m_plane = quoin::SpanningPlane(count, [&points](int i) {
                      return points[i];
                    }).value_or(AcGePlane(points[0], points[1], points[2]));
    if (entry.count > 0) {
      lastOuter = face;
      lastOuterLeftOut = false;
    }
    m_entFacePtrs.append(face);
  });
  return flagStarts;
}

EntLineData* CFaceLineData::GetLine(const Ent3dData& data, int a, int b, EdgeLookup& lookup) {
  const int lo = std::min(a, b);
  const int hi = std::max(a, b);
  int& number = lookup.EdgeOf(lo, hi);
  if (number >= 0) return &m_edges[static_cast<std::size_t>(number)];
  number = static_cast<int>(m_edges.size());
  EntLineData* edge = &m_edges.emplace_back();
  // The faces on either side of it, in a closed record.
  edge->m_faceIndexArr.setPhysicalLength(2);
  edge->m_nPt1 = lo;
  edge->m_nPt2 = hi;
  edge->m_lineSeg.set(data.m_ptArr[a], data.m_ptArr[b]);
  edge->m_extents.addPoint(data.m_ptArr[a]);
  edge->m_extents.addPoint(data.m_ptArr[b]);
  m_entLinePtrs.append(edge);
  return edge;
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
