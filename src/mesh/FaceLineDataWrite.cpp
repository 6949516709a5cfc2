// Writing lists of outer and hole faces back into a faceted record: holes placed in the smallest
// outer face that holds them, split holes cut out of their faces first.
#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/mesh/CFaceHoleInfo.h>
#include <quoin/mesh/CFaceLineData.h>

#include "mesh/LoopWriter.h"
#include "mesh/PointBits.h"
#include "planar/BoxPairs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace {

/// Drawing units. A written point this close to a vertex of the record is that vertex.
constexpr double kWeldDistance = 0.01;
/// Drawing units. Boxes grown by this find every face whose loop a point can lie in: the
/// point-in-loop test reaches this far off a face's plane and a little beyond its edges.
constexpr double kLoopReach = CGeoBaseCalculate::kLoopPlaneDistance + CGeoBaseCalculate::kLoopOnTolerance;

/// Twice the area of a planar loop in space.
double TwiceArea(const AcArray<AcGePoint3d>& points) {
  AcGeVector3d sum(0.0, 0.0, 0.0);
  for (int i = 1; i + 1 < points.length(); ++i) {
    sum += (points[i] - points[0]).crossProduct(points[i + 1] - points[0]);
  }
  return sum.length();
}

/// Whether `hole` lies in `outer`: the first of its points not on the outer loop decides, and a
/// hole lying wholly on it counts as inside.
bool LiesIn(const EntFaceData& hole, const EntFaceData& outer) {
  for (const AcGePoint3d& point : hole.m_ptArr) {
    const CGeoBaseCalculate::PtOnLoopType where = CGeoBaseCalculate::GetPtOnLoopType(point, outer.m_ptArr);
    if (where != CGeoBaseCalculate::kPtOnLoop) return where == CGeoBaseCalculate::kPtInLoop;
  }
  return true;
}

quoin::planar::BoxXY BoxOf(const EntFaceData& face, double grow) {
  CZrGeExtents box;
  for (const AcGePoint3d& point : face.m_ptArr) box.addPoint(point);
  return quoin::planar::XYBoxOf(box, grow);
}

/// For each face of `faces`, the position in `outer` of the smallest outer face it lies in (the
/// later of equal ones), or -1.
template <class Face>
std::vector<int> SmallestHolders(const ZrArray<Face*>& faces, const ZrArray<Face*>& outer) {
  std::vector<quoin::planar::BoxXY> faceBoxes;
  std::vector<quoin::planar::BoxXY> outerBoxes;
  std::vector<double> areas;
  faceBoxes.reserve(static_cast<std::size_t>(faces.length()));
  outerBoxes.reserve(static_cast<std::size_t>(outer.length()));
  areas.reserve(static_cast<std::size_t>(outer.length()));
  for (int i = 0; i < faces.length(); ++i) faceBoxes.push_back(BoxOf(*faces[i], 0.0));
  for (int o = 0; o < outer.length(); ++o) {
    outerBoxes.push_back(BoxOf(*outer[o], kLoopReach));
    areas.push_back(TwiceArea(outer[o]->m_ptArr));
  }
  const auto candidates = quoin::planar::OverlappingColumns(faceBoxes, {}, outerBoxes, {});
  std::vector<int> holders(static_cast<std::size_t>(faces.length()), -1);
  for (int i = 0; i < faces.length(); ++i) {
    int& holder = holders[static_cast<std::size_t>(i)];
    for (const int o : candidates[static_cast<std::size_t>(i)]) {
      const bool smaller =
          holder < 0 || areas[static_cast<std::size_t>(o)] <= areas[static_cast<std::size_t>(holder)];
      if (smaller && LiesIn(*faces[i], *outer[o])) holder = o;
    }
  }
  return holders;
}

/// Moves the holes into `outer`, each right behind the outer face it belongs to with the others
/// of that face in their order; holes in no outer face go after all of them, belonging to the last.
template <class Face>
void PlaceHoles(ZrArray<Face*>& outer, ZrArray<Face*>& holes) {
  std::vector<int> holders(static_cast<std::size_t>(holes.length()), -1);
  if (outer.length() > 1) holders = SmallestHolders(holes, outer);
  std::vector<std::vector<Face*>> holesOf(static_cast<std::size_t>(outer.length()));
  std::vector<Face*> homeless;
  for (int h = 0; h < holes.length(); ++h) {
    const int holder = holders[static_cast<std::size_t>(h)];
    holes[h]->m_pMainFace = outer[holder >= 0 ? holder : outer.length() - 1];
    (holder >= 0 ? holesOf[static_cast<std::size_t>(holder)] : homeless).push_back(holes[h]);
  }
  ZrArray<Face*> placed;
  for (int o = 0; o < outer.length(); ++o) {
    placed.append(outer[o]);
    for (Face* hole : holesOf[static_cast<std::size_t>(o)]) placed.append(hole);
  }
  for (Face* hole : homeless) placed.append(hole);
  outer = placed;
  holes.setLogicalLength(0);
}

/// The vertex of the record each written point becomes: the lowest vertex within
/// `kWeldDistance`, a new one when there is none, as `CPointGrid::FindOrAdd` answers. Vertices
/// are only ever added, each with a higher number than all before, so a point met again has the
/// same answer as the first time: that answer is kept by the point's exact coordinates, and the
/// faces, which share most of their points with others, ask the grid once per point.
///
/// Asked to weld at the end, it first answers each point not met before with the next new vertex,
/// and only at the end asks whether those answers are the grid's: they are when no two of the
/// record's vertices, those answers included, lie within the weld distance of each other, which
/// one sort of the vertices tells. Otherwise the grid is asked as it would have been, in the same
/// order, and its answers replace the early ones.
class VertexWeld {
 public:
  /// Welds onto `vertices`, expecting about `expected` new points.
  VertexWeld(const AcArray<AcGePoint3d>& vertices, int expected, quoin::mesh::LoopWriter::Welding welding)
      : m_grid(kWeldDistance),
        m_vertices(vertices.length()),
        m_atEnd(welding == quoin::mesh::LoopWriter::Welding::kAtEnd) {
    if (!m_atEnd) FillGrid(vertices, vertices.length() + expected);
    m_known.reserve(static_cast<std::size_t>(expected));
    std::size_t size = 64;
    while (size < 2 * static_cast<std::size_t>(expected)) size *= 2;
    m_slots.resize(size);
  }

  int IndexOf(const AcGePoint3d& point) {
    // A point that is not a number is near nothing, itself included: the grid adds it each time.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return Ask(point);
    if (2 * (m_known.size() + 1) > m_slots.size()) Grow();
    const std::uint64_t hash = HashOf(point);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
      Slot& slot = m_slots[at];
      if (slot.known < 0) {
        slot = {static_cast<std::uint32_t>(hash >> 32), static_cast<int>(m_known.size())};
        m_known.push_back({point, Ask(point)});
        return m_known.back().index;
      }
      const Known& known = m_known[static_cast<std::size_t>(slot.known)];
      if (slot.tag == static_cast<std::uint32_t>(hash >> 32) && quoin::mesh::SameBits(known.point, point))
        return known.index;
    }
  }

  /// Welding at the end, with `vertices` the record's vertices now, the early answers in place:
  /// nothing when they stand, otherwise the grid's answer for each early new vertex in turn.
  std::vector<int> Answers(const AcArray<AcGePoint3d>& vertices) {
    std::vector<int> answers;
    if (!m_atEnd || m_asked == 0) return answers;
    const std::span<const AcGePoint3d> all(vertices.asArrayPtr(),
                                           static_cast<std::size_t>(vertices.length()));
    if (m_grid.HasNearPair(all) == false) return answers;
    FillGrid(vertices, vertices.length());
    answers.reserve(static_cast<std::size_t>(m_asked));
    for (int k = 0; k < m_asked; ++k) answers.push_back(m_grid.FindOrAdd(vertices[m_vertices + k]));
    return answers;
  }

 private:
  struct Known {
    AcGePoint3d point;
    int index = 0;
  };
  /// A place in `m_known`, with high bits of its point's hash to pass over most others unread.
  struct Slot {
    std::uint32_t tag = 0;
    int known = -1;
  };

  /// The grid's answer for a point not met before, or, welding at the end, the next new vertex.
  int Ask(const AcGePoint3d& point) {
    if (!m_atEnd) return m_grid.FindOrAdd(point);
    return m_vertices + m_asked++;
  }

  /// The grid over the first `m_vertices` of `vertices`, with room for `room` points.
  void FillGrid(const AcArray<AcGePoint3d>& vertices, int room) {
    m_grid.Reserve(room);
    for (int v = 0; v < m_vertices; ++v) m_grid.Add(vertices[v]);
  }

  static std::uint64_t HashOf(const AcGePoint3d& point) {
    std::uint64_t hash = std::bit_cast<std::uint64_t>(point.x) * 0x9E3779B97F4A7C15ULL;
    hash = (std::rotl(hash, 27) ^ std::bit_cast<std::uint64_t>(point.y)) * 0xC2B2AE3D27D4EB4FULL;
    hash = (std::rotl(hash, 27) ^ std::bit_cast<std::uint64_t>(point.z)) * 0x165667B19E3779F9ULL;
    return hash ^ (hash >> 29);
  }

  void Grow() {
    m_slots.assign(std::max<std::size_t>(64, 2 * m_slots.size()), Slot{});
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t k = 0; k < m_known.size(); ++k) {
      const std::uint64_t hash = HashOf(m_known[k].point);
      std::size_t at = static_cast<std::size_t>(hash) & mask;
      while (m_slots[at].known >= 0) at = (at + 1) & mask;
      m_slots[at] = {static_cast<std::uint32_t>(hash >> 32), static_cast<int>(k)};
    }
  }

  CPointGrid m_grid;
  int m_vertices;  ///< of the record before the first write
  bool m_atEnd;
  int m_asked = 0;  ///< points answered early, welding at the end
  std::vector<Known> m_known;
  std::vector<Slot> m_slots;
};

bool IsHidden(const EntFaceData&, int) {
  return false;
}

bool IsHidden(const EntFaceData_EdgeVis& face, int edge) {
  return edge < face.m_edgeVisArr.length() && !face.m_edgeVisArr[edge];
}

/// Room in `list` for `more` elements, grown at least twofold when it must grow, so that many
/// small writes into one record stay linear as appending one by one would.
template <class List>
void MakeRoom(List& list, int more) {
  const int needed = list.length() + more;
  if (needed > list.physicalLength()) list.setPhysicalLength(std::max(needed, 2 * list.physicalLength()));
}

/// Appends `face` through `writer`, a hole when it has an outer face.
template <class Face>
void WriteFace(quoin::mesh::LoopWriter& writer, const Face& face) {
  const int count = face.m_ptArr.length();
  writer.Add(
      face.m_pMainFace != nullptr ? -count : count,
      [&](int j) -> const AcGePoint3d& { return face.m_ptArr[j]; }, [&](int j) { return IsHidden(face, j); });
}

template <class Face>
bool WriteFaces(ZrArray<Face*>& outer, ZrArray<Face*>& holes, Ent3dData& out) {
  if (!holes.isEmpty()) {
    if (outer.isEmpty()) return false;
    PlaceHoles(outer, holes);
  }
  int written = 0;
  for (int f = 0; f < outer.length(); ++f) written += outer[f]->m_ptArr.length();
  quoin::mesh::LoopWriter writer(out, outer.length(), written);
  for (int f = 0; f < outer.length(); ++f) WriteFace(writer, *outer[f]);
  return true;
}

}  // namespace

struct quoin::mesh::LoopWriter::Weld : VertexWeld {
  using VertexWeld::VertexWeld;
};

quoin::mesh::LoopWriter::LoopWriter(Ent3dData& out, int faces, int points, Welding welding) : m_out(out) {
  // Flags for the faces already there first, so that the new flags land on the new edges.
  out.CreateEdgeVisArr();
  m_firstEntry = out.m_faceDefineArr.length();
  m_firstEnd = out.m_isEndPtArr.length();
  // Faces of a closed surface share each point with about two others: a third of their points
  // is room enough for the new vertices, and the tables grow when it is not.
  m_weld = std::make_unique<Weld>(out.m_ptArr, points / 3, welding);
  MakeRoom(out.m_faceDefineArr, faces + points);
  MakeRoom(out.m_edgeVisArr, points);
}

void quoin::mesh::LoopWriter::Finish() {
  const std::vector<int> answers = m_weld->Answers(m_out.m_ptArr);
  if (answers.empty()) return;
  // Each early answer was a new vertex: they are the last ones.
  const int vertices = m_out.m_ptArr.length();
  const int before = vertices - static_cast<int>(answers.size());
  ZrArray<int>& list = m_out.m_faceDefineArr;
  for (int at = m_firstEntry; at < list.length(); at += std::abs(list[at]) + 1) {
    const int count = std::abs(list[at]);
    for (int k = 1; k <= count; ++k) {
      int& index = list[at + k];
      if (index >= before) index = answers[static_cast<std::size_t>(index - before)];
    }
  }
  // The early new vertices, of which those the grid adds stay, in the same order.
  AcArray<AcGePoint3d> early;
  early.setPhysicalLength(static_cast<int>(answers.size()));
  for (int v = before; v < vertices; ++v) early.append(m_out.m_ptArr[v]);
  m_out.m_ptArr.setLogicalLength(before);
  m_out.m_isEndPtArr.setLogicalLength(m_firstEnd);
  for (std::size_t k = 0; k < answers.size(); ++k) {
    if (answers[k] != m_out.m_ptArr.length()) continue;
    m_out.m_ptArr.append(early[static_cast<int>(k)]);
    m_out.m_isEndPtArr.append(true);
  }
}

quoin::mesh::LoopWriter::~LoopWriter() = default;

void quoin::mesh::LoopWriter::AddFace(const EntFaceData& face) {
  WriteFace(*this, face);
}

void quoin::mesh::LoopWriter::AddFace(const EntFaceData_EdgeVis& face) {
  WriteFace(*this, face);
}

int quoin::mesh::LoopWriter::IndexOf(const AcGePoint3d& point) {
  return m_weld->IndexOf(point);
}

bool CFaceLineData::EntFaceData2Ent3dData(ZrArray<EntFaceData*>& outer, ZrArray<EntFaceData*>& holes,
                                          Ent3dData& out) {
  return WriteFaces(outer, holes, out);
}

bool CFaceLineData::EntFaceData_EdgeVis2Ent3dData(ZrArray<EntFaceData_EdgeVis*>& outer,
                                                  ZrArray<EntFaceData_EdgeVis*>& holes, Ent3dData& out) {
  return WriteFaces(outer, holes, out);
}

bool CFaceLineData::EntFaceData_EdgeVis2Ent3dData(ZrArray<EntFaceData_EdgeVis*>& outer,
                                                  ZrArray<EntFaceData_EdgeVis*>& wholeHoles,
                                                  ZrArray<EntFaceData_EdgeVis*>& splitHoles, Ent3dData& out) {
  if (splitHoles.isEmpty()) return EntFaceData_EdgeVis2Ent3dData(outer, wholeHoles, out);

  // Each split hole goes to one record only, that of the smallest outer face it lies in, and
  // leaves the caller's list; the others stay there.
  std::vector<ZrHeap::Owned<CFaceHoleInfo>> records;
  std::unordered_map<const EntFaceData_EdgeVis*, std::size_t> recordOf;
  const std::vector<int> holders = SmallestHolders(splitHoles, outer);
  ZrArray<EntFaceData_EdgeVis*> unplaced;
  for (int s = 0; s < splitHoles.length(); ++s) {
    EntFaceData_EdgeVis* hole = splitHoles[s];
    const int holder = holders[static_cast<std::size_t>(s)];
    if (holder < 0) {
      unplaced.append(hole);
      continue;
    }
    EntFaceData_EdgeVis* face = outer[holder];
    hole->m_pMainFace = face;
    const auto [found, isNew] = recordOf.emplace(face, records.size());
    if (isNew) records.emplace_back(ZrHeap::Track(new CFaceHoleInfo(face)));
    records[found->second]->AddHole(hole);
  }
  splitHoles = unplaced;

  ZrArray<EntFaceData_EdgeVis*> remaining;
  for (int o = 0; o < outer.length(); ++o) {
    if (recordOf.count(outer[o]) == 0) remaining.append(outer[o]);
  }
  outer = remaining;
  for (const auto& record : records) record->DoSplitFace();
  for (const auto& record : records) record->DetachFaceInfo(outer, wholeHoles);
  records.clear();

  EntFaceData_EdgeVis2Ent3dData(outer, wholeHoles, out);
  out.TraceEntInfo();
  return true;
}
