#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/mesh/CEntDataIntersect.h>
#include <quoin/solid/CFaceIntersectSolidCal.h>
#include <quoin/solid/CFaceSolidBooleanOpr.h>
#include <quoin/solid/CPointInEnt3dCal.h>

#include "solid/CrossingWalk.h"
#include "solid/FaceLinks.h"
#include "solid/FacePlaneFrame.h"
#include "solid/LoopMeasure.h"
#include "solid/LoopNesting.h"
#include "solid/PlaneSection.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

using quoin::solid::Link;
using quoin::solid::LinkList;
using quoin::solid::PlanarLoop;
using Answer = CFaceIntersectSolidCal::SubReturnType;
using End = CFaceIntersectSolidCal::LoopOneLinkData;
using Ends = std::vector<End>;

/// Drawing units. An end of a link this close (on every axis) to a vertex of the face stands on it.
constexpr double kEndAtVertex = 1.0;
/// Drawing units. A difference of the face thinner than this along its outline leaves it as it is.
constexpr double kUnchangedSliver = 0.1;

/// The operand face with the way it runs round.
struct Operand {
  const EntFaceData& face;
  AcGeVector3d sense;  ///< the normal about which it runs counter-clockwise, times its area
};

// ---- Writing the result ------------------------------------------------------------------------

/// Appends a loop with new vertices (flags true) and, with `edgeFlags`, an edge flag 1 per edge.
/// An outer loop runs the operand's way round, a hole the other way.
void AppendLoop(const AcArray<AcGePoint3d>& points, bool hole, const Operand& operand, Ent3dData& out,
                bool edgeFlags = true) {
  const int count = points.length();
  if (count < 3) return;
  const bool sameSense = quoin::solid::VectorArea(points).dotProduct(operand.sense) >= 0;
  const bool reverse = sameSense == hole;
  out.m_faceDefineArr.append(hole ? -count : count);
  for (int i = 0; i < count; ++i) {
    out.m_faceDefineArr.append(out.m_ptArr.length());
    out.m_ptArr.append(points[reverse ? count - 1 - i : i]);
    out.m_isEndPtArr.append(true);
    if (edgeFlags) out.m_edgeVisArr.append(1);
  }
}

/// Writes loops that lie in one region of the face. With `depthZeroOuter` the loops that no other
/// holds enclose area outside the solid and are outer faces; otherwise they are holes of the face
/// just written, and the loops they hold are outer faces. Depths alternate from there; a hole
/// follows the smallest outer face that holds it.
void WriteRegionLoops(const std::vector<PlanarLoop>& loops, bool depthZeroOuter, const Operand& operand,
                      Ent3dData& out, bool edgeFlags = true) {
  const quoin::solid::Nesting nesting = quoin::solid::NestLoops(loops);
  const std::size_t count = loops.size();
  auto isOuter = [&](std::size_t i) { return (nesting.depth[i] % 2 == 0) == depthZeroOuter; };
  std::vector<std::vector<std::size_t>> holesOf(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!isOuter(i) && nesting.owner[i] >= 0)
      holesOf[static_cast<std::size_t>(nesting.owner[i])].push_back(i);
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!isOuter(i) && nesting.owner[i] < 0) AppendLoop(loops[i].points, true, operand, out, edgeFlags);
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!isOuter(i)) continue;
    AppendLoop(loops[i].points, false, operand, out, edgeFlags);
    for (const std::size_t hole : holesOf[i]) AppendLoop(loops[hole].points, true, operand, out, edgeFlags);
  }
}

PlanarLoop LoopOf(const Link& link) {
  AcArray<AcGePoint3d> points;
  for (int i = 0; i < link.m_lineFacePtrs.length(); ++i)
    points.append(link.m_lineFacePtrs[i]->m_pInsData->m_pt);
  return quoin::solid::MakeLoop(points);
}

std::vector<PlanarLoop> LoopsOf(const LinkList& links) {
  std::vector<PlanarLoop> loops;
  for (const auto& link : links) {
    if (link->m_lineFacePtrs.length() >= 3) loops.push_back(LoopOf(*link));
  }
  return loops;
}

/// Writes one piece outside the solid with the closed links inside it; those leave `closed`, and
/// so do links of fewer than 3 crossings. False for a piece of fewer than 3 points.
bool AddOneFace(const AcArray<AcGePoint3d>& points, LinkList& closed, const Operand& operand,
                Ent3dData& out) {
  if (points.length() < 3) return false;
  AppendLoop(points, false, operand, out);
  std::vector<PlanarLoop> inside;
  for (auto i = static_cast<std::ptrdiff_t>(closed.size()) - 1; i >= 0; --i) {
    const Link& link = *closed[static_cast<std::size_t>(i)];
    const bool small = link.m_lineFacePtrs.length() < 3;
    if (!small && CGeoBaseCalculate::GetPtOnLoopType(link.m_lineFacePtrs[0]->m_pInsData->m_pt, points) !=
                      CGeoBaseCalculate::kPtInLoop) {
      continue;
    }
    if (!small) inside.insert(inside.begin(), LoopOf(link));
    closed.erase(closed.begin() + i);
  }
  WriteRegionLoops(inside, false, operand, out);
  return true;
}

// ---- Link ends along the boundary ------------------------------------------------------------

const LineFaceData* EndCrossing(const End& end) {
  const ZrArray<const LineFaceData*>& chain = end.m_pLink->m_lineFacePtrs;
  return end.m_bStart ? chain[0] : chain[chain.length() - 1];
}

/// The ends of the links in boundary order: edge by edge, and along each edge from its start.
Ends SortedEnds(const EntFaceData& face, const LinkList& links) {
  std::unordered_map<const EntLineData*, int> edgeIndex;
  for (int i = 0; i < face.m_entLinePtrs.length(); ++i) edgeIndex.emplace(face.m_entLinePtrs[i], i);
  const int edges = face.m_ptArr.length();
  std::vector<Ends> onEdge(static_cast<std::size_t>(edges));
  for (const auto& link : links) {
    const ZrArray<const LineFaceData*>& chain = link->m_lineFacePtrs;
    for (const bool start : {true, false}) {
      const LineFaceData* crossing = start ? chain[0] : chain[chain.length() - 1];
      const auto found = edgeIndex.find(crossing->m_pLine);
      if (found == edgeIndex.end()) continue;
      onEdge[static_cast<std::size_t>(found->second)].push_back(
          {found->second, link.get(), start, crossing->m_pInsData->m_pt, 0});
    }
  }
  Ends ends;
  for (int i = 0; i < edges; ++i) {
    Ends& here = onEdge[static_cast<std::size_t>(i)];
    const AcGePoint3d from = face.m_ptArr[i];
    const unsigned axis = CGeoBaseCalculate::GetXYZ(from, face.m_ptArr[(i + 1) % edges]);
    std::stable_sort(here.begin(), here.end(), [&](const End& a, const End& b) {
      return std::abs(a.m_pt[axis] - from[axis]) < std::abs(b.m_pt[axis] - from[axis]);
    });
    for (End& end : here) {
      end.m_nOrder = static_cast<int>(ends.size());
      ends.push_back(end);
    }
  }
  return ends;
}

/// Whether the stretch of boundary after the first end lies inside the solid, judged on the first
/// stretch whose middle the point test decides; none when no stretch is decided.
std::optional<bool> FirstStretchInside(const CFaceLineData& solid, const EntFaceData& face,
                                       const Ends& ends) {
  const int count = static_cast<int>(ends.size());
  const int edges = face.m_ptArr.length();
  if (count < 2) return std::nullopt;
  auto vertex = [&](int i) { return face.m_ptArr[((i % edges) + edges) % edges]; };
  const End* previous = &ends.back();
  for (int i = 0; i < count; ++i) {
    const End& current = ends[static_cast<std::size_t>(i)];
    AcGePoint3d a = previous->m_pt;
    AcGePoint3d b = vertex(previous->m_nLineIndex + 1);
    if (current.m_nLineIndex == previous->m_nLineIndex && i > 0) {
      b = current.m_pt;
    } else if (CGeoBaseCalculate::IsEqualPoint(a, b, kEndAtVertex)) {
      a = vertex(current.m_nLineIndex);
      b = current.m_pt;
      if (CGeoBaseCalculate::IsEqualPoint(b, a, kEndAtVertex)) {
        a = vertex(previous->m_nLineIndex + 1);
        b = vertex(previous->m_nLineIndex + 2);
      }
    }
    switch (CPointInEnt3dCal::JudgePtInEnt3d(solid, a + (b - a) / 2)) {
      case CPointInEnt3dCal::kPtIn3dEnt:
        return i % 2 != 0;
      case CPointInEnt3dCal::kPtOut3dEnt:
        return i % 2 == 0;
      default:
        break;
    }
    previous = &current;
  }
  return std::nullopt;
}

/// The points of the end's link from that end to its other one.
void AddOneLinePoint(const End& end, AcArray<AcGePoint3d>& points) {
  const ZrArray<const LineFaceData*>& chain = end.m_pLink->m_lineFacePtrs;
  const int count = chain.length();
  for (int i = 0; i < count; ++i) points.append(chain[end.m_bStart ? i : count - 1 - i]->m_pInsData->m_pt);
}

/// Writes the piece whose ends, in walking order, pair into stretches of boundary (from one end to
/// the next) joined by the links of the arriving ends.
bool CreateOneDivideFace(const EntFaceData& face, const std::vector<const End*>& piece, LinkList& closed,
                         const Operand& operand, Ent3dData& out) {
  if (piece.size() % 2 != 0) return false;
  const int edges = face.m_ptArr.length();
  AcArray<AcGePoint3d> points;
  for (std::size_t k = 0; k < piece.size(); k += 2) {
    const End& leave = *piece[k];
    const End& arrive = *piece[k + 1];
    int first = -1;
    int last = -1;
    if (leave.m_nLineIndex == arrive.m_nLineIndex) {
      if (arrive.m_nOrder < leave.m_nOrder) {
        first = (leave.m_nLineIndex + 1) % edges;
        last = leave.m_nLineIndex;
      }
    } else {
      first = (leave.m_nLineIndex + 1) % edges;
      last = arrive.m_nLineIndex;
      // A crossing at a vertex stands for that vertex.
      if (EndCrossing(leave)->m_nLinePos == 2) {
        first = first == last ? -1 : (first + 1) % edges;
      }
      if (first >= 0 && EndCrossing(arrive)->m_nLinePos == 1) {
        last = first == last ? -1 : (last + edges - 1) % edges;
      }
      if (last < 0) first = -1;
    }
    if (first >= 0) {
      for (int v = first;; v = (v + 1) % edges) {
        points.append(face.m_ptArr[v]);
        if (v == last) break;
      }
    }
    AddOneLinePoint(arrive, points);
  }
  return AddOneFace(points, closed, operand, out);
}

Answer DivideFace(const CFaceLineData& solid, const EntFaceData& face, LinkList& complete, LinkList& closed,
                  const Operand& operand, Ent3dData& out) {
  if (complete.empty()) return CFaceIntersectSolidCal::kSubFailed;
  const Ends ends = SortedEnds(face, complete);
  const std::optional<bool> firstInside = FirstStretchInside(solid, face, ends);
  if (!firstInside) return CFaceIntersectSolidCal::kSubFailed;

  const int count = static_cast<int>(ends.size());
  auto insideAfter = [&](int p) { return (p % 2 == 0) == *firstInside; };
  std::vector<char> taken(static_cast<std::size_t>(count), 0);
  auto partner = [&](int at) {
    for (int k = 0; k < count; ++k) {
      if (k != at && taken[static_cast<std::size_t>(k)] == 0 &&
          ends[static_cast<std::size_t>(k)].m_pLink == ends[static_cast<std::size_t>(at)].m_pLink) {
        return k;
      }
    }
    return -1;
  };
  for (int p = 0; p < count; ++p) {
    if (taken[static_cast<std::size_t>(p)] != 0 || insideAfter(p)) continue;
    std::vector<const End*> piece{&ends[static_cast<std::size_t>(p)]};
    taken[static_cast<std::size_t>(p)] = 1;
    for (int at = p;;) {
      const int next = (at + 1) % count;
      piece.push_back(&ends[static_cast<std::size_t>(next)]);
      taken[static_cast<std::size_t>(next)] = 1;
      if (ends[static_cast<std::size_t>(next)].m_pLink == ends[static_cast<std::size_t>(p)].m_pLink) break;
      const int other = partner(next);
      if (other < 0) return CFaceIntersectSolidCal::kSubFailed;
      taken[static_cast<std::size_t>(other)] = 1;
      piece.push_back(&ends[static_cast<std::size_t>(other)]);
      at = other;
    }
    if (!CreateOneDivideFace(face, piece, closed, operand, out)) return CFaceIntersectSolidCal::kSubFailed;
  }
  // Closed links left over lie where the face is inside the solid: inside them it is outside.
  WriteRegionLoops(LoopsOf(closed), true, operand, out);
  return CFaceIntersectSolidCal::kSubDivided;
}

// ---- Contact other than clean crossings -----------------------------------------------------

bool TouchesOtherThanByCrossings(const CEntDataIntersect& table) {
  const ZrArray<LineFaceIntersectData*>& points = *table.GetInsPtrs();
  for (int i = 0; i < points.length(); ++i) {
    const ZrArray<LineFaceData*>& crossings = points[i]->m_lineFacePtrs;
    if (crossings.length() > 1) return true;
    for (int k = 0; k < crossings.length(); ++k) {
      if (crossings[k]->m_nLinePos != 0) return true;
    }
  }
  return false;
}

/// The face minus the solid's section in its plane, in the face's plane and sense; none when the
/// section cannot be made.
std::optional<Answer> SubtractSection(const CFaceLineData& faceData, const CFaceLineData& solidData,
                                      const Operand& operand, Ent3dData& out) {
  const Ent3dData* faceRecord = faceData.GetEnt3dData();
  const Ent3dData* solidRecord = solidData.GetEnt3dData();
  if (faceRecord == nullptr || solidRecord == nullptr) return std::nullopt;
  AcGeTol tol;
  tol.setEqualPoint(0.001);
  tol.setEqualVector(0.001);
  Ent3dData difference;
  if (!CFaceSolidBooleanOpr::FaceSolidBoolean(*faceRecord, *solidRecord, UlAx::kBoolSubtract, tol,
                                              difference)) {
    // A solid that meets the face's plane in no area (it stops short of it within the crossings'
    // tolerance, or touches it along an edge or at a corner) leaves the face whole.
    Ent3dData section;
    if (quoin::solid::PlaneSection(operand.face.m_plane, solidData, tol, quoin::solid::SectionPart::kOnOrIn,
                                   section) == quoin::solid::SectionStatus::kEmpty) {
      return CFaceIntersectSolidCal::kSubAllOut;
    }
    return std::nullopt;
  }
  // A face parallel to the XY plane comes back at z = 0.
  const AcGePlane& plane = operand.face.m_plane;
  if (quoin::solid::IsParallelToXY(plane)) {
    for (int i = 0; i < difference.m_ptArr.length(); ++i) {
      AcGePoint3d& point = difference.m_ptArr[i];
      point = point.project(plane, AcGeVector3d::kZAxis);
    }
  }

  std::vector<AcArray<AcGePoint3d>> outers;
  std::vector<std::vector<AcArray<AcGePoint3d>>> holes;
  const ZrArray<int>& list = difference.m_faceDefineArr;
  for (int at = 0; at < list.length();) {
    const int count = list[at];
    AcArray<AcGePoint3d> points;
    for (int k = 1; k <= std::abs(count) && at + k < list.length(); ++k)
      points.append(difference.m_ptArr[list[at + k]]);
    at += std::abs(count) + 1;
    if (count > 0) {
      outers.push_back(points);
      holes.emplace_back();
    } else if (!holes.empty()) {
      holes.back().push_back(points);
    }
  }
  if (outers.empty()) return CFaceIntersectSolidCal::kSubAllIn;

  const AcArray<AcGePoint3d>& outline = operand.face.m_ptArr;
  double perimeter = 0.0;
  for (int i = 0; i < outline.length(); ++i)
    perimeter += outline[i].distanceTo(outline[(i + 1) % outline.length()]);
  const bool unchangedOutline =
      outers.size() == 1 && std::abs(quoin::solid::LoopArea(outers[0]) - quoin::solid::LoopArea(outline)) <=
                                kUnchangedSliver * perimeter;
  if (unchangedOutline && holes[0].empty()) return CFaceIntersectSolidCal::kSubAllOut;
  for (std::size_t i = 0; i < outers.size(); ++i) {
    AppendLoop(outers[i], false, operand, out);
    for (const AcArray<AcGePoint3d>& hole : holes[i]) AppendLoop(hole, true, operand, out);
  }
  return unchangedOutline ? CFaceIntersectSolidCal::kSubWithHoles : CFaceIntersectSolidCal::kSubDivided;
}

/// Where the face's boundary lies against the solid, judged at its vertices and then at the
/// middles of its edges: true inside, false outside; none when no point decides.
std::optional<bool> BoundaryInside(const CFaceLineData& solid, const EntFaceData& face) {
  const AcArray<AcGePoint3d>& points = face.m_ptArr;
  const int count = points.length();
  for (int i = 0; i < 2 * count; ++i) {
    const AcGePoint3d& corner = points[i % count];
    const AcGePoint3d probe = i < count ? corner : corner + (points[(i + 1) % count] - corner) / 2;
    switch (CPointInEnt3dCal::JudgePtInEnt3d(solid, probe)) {
      case CPointInEnt3dCal::kPtIn3dEnt:
        return true;
      case CPointInEnt3dCal::kPtOut3dEnt:
        return false;
      default:
        break;
    }
  }
  return std::nullopt;
}

Answer Subtract(const CFaceLineData& faceData, const CFaceLineData& solid, const Operand& operand,
                Ent3dData& out) {
  CEntDataIntersect table;
  table.CreateIntersect(&faceData, &solid);
  if (table.GetInsPtrs()->isEmpty()) {
    switch (CPointInEnt3dCal::JudgePtInEnt3d(solid, operand.face.m_ptArr[0])) {
      case CPointInEnt3dCal::kPtOut3dEnt:
        return CFaceIntersectSolidCal::kSubAllOut;
      case CPointInEnt3dCal::kPtIn3dEnt:
        return CFaceIntersectSolidCal::kSubAllIn;
      default:
        return CFaceIntersectSolidCal::kSubFailed;
    }
  }
  if (TouchesOtherThanByCrossings(table)) {
    if (const std::optional<Answer> answer = SubtractSection(faceData, solid, operand, out)) return *answer;
    out.Release();
  }

  const ZrArray<const LineFaceData*>& faceCrossings = *table.GetFirstLineInsPtrs();
  const ZrArray<const LineFaceData*>& solidCrossings = *table.GetOtherLineInsPtrs();
  if (!faceCrossings.isEmpty()) {
    quoin::solid::FaceLinks links =
        quoin::solid::FindLinks(operand.face, solid, faceCrossings, solidCrossings);
    return DivideFace(solid, operand.face, links.complete, links.closed, operand, out);
  }

  const std::vector<PlanarLoop> loops = LoopsOf(quoin::solid::FindClosedLoops(solid, solidCrossings));
  if (loops.empty()) return CFaceIntersectSolidCal::kSubFailed;
  const std::optional<bool> inside = BoundaryInside(solid, operand.face);
  if (!inside) return CFaceIntersectSolidCal::kSubFailed;
  if (*inside) {
    WriteRegionLoops(loops, true, operand, out);
    return CFaceIntersectSolidCal::kSubDivided;
  }
  if (const Ent3dData* own = faceData.GetEnt3dData()) {
    out = *own;
  } else {
    AppendLoop(operand.face.m_ptArr, false, operand, out);
  }
  WriteRegionLoops(loops, false, operand, out, !out.m_edgeVisArr.isEmpty());
  return CFaceIntersectSolidCal::kSubWithHoles;
}

}  // namespace

const LineFaceData* CFaceIntersectSolidCal::FindNext(const LineFaceIntersectData* from,
                                                     const EntFaceData* face,
                                                     ZrArray<const LineFaceData*>& remaining) {
  if (face == nullptr) return nullptr;
  const quoin::solid::CrossingPool pool(remaining);
  std::vector<int> positions;
  pool.OnEdgesOf(*face, positions);
  std::vector<const LineFaceData*> candidates;
  candidates.reserve(positions.size());
  for (const int position : positions) candidates.push_back(pool.At(position));
  const int chosen = quoin::solid::ChooseStep(candidates, from, *face);
  if (chosen < 0) return nullptr;
  remaining.removeAt(positions[static_cast<std::size_t>(chosen)]);
  return candidates[static_cast<std::size_t>(chosen)];
}

CFaceIntersectSolidCal::SubReturnType CFaceIntersectSolidCal::FaceSubSolid(const Ent3dData& face,
                                                                           const Ent3dData& solid,
                                                                           Ent3dData& result) {
  CFaceLineData faceData;
  faceData.SetData(face);
  CFaceLineData solidData;
  solidData.SetData(solid);
  return FaceSubSolid(faceData, solidData, result);
}

CFaceIntersectSolidCal::SubReturnType CFaceIntersectSolidCal::FaceSubSolid(const CFaceLineData& face,
                                                                           const CFaceLineData& solid,
                                                                           Ent3dData& result) {
  const ZrArray<EntFaceData*>& faces = *face.GetEntFacePtrs();
  if (faces.length() != 1) return kSubFailed;
  // A solid without faces (a broken record gives none) has no side to tell.
  if (solid.GetEntFacePtrs()->isEmpty()) {
    result.Release();
    return kSubFailed;
  }
  const Operand operand{*faces[0], quoin::solid::VectorArea(faces[0]->m_ptArr)};
  // The result may be the face's own record, which the topology still reads: write it last.
  Ent3dData out;
  const SubReturnType answer = Subtract(face, solid, operand, out);
  result = out;
  return answer;
}
