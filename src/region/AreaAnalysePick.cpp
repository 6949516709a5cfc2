/*
 * Finds the faces around a picked point or beside the border it lies on, and reports node pairs
 * that nearly meet. Both entry points, `GetPtBound` and `AnalyseClose`, reset the object, build a
 * graph of nodes and segments, let `Simplify` take out the rings, and sort the segments at the
 * nodes before a face is walked. For a point inside a face, probe lines along y and x supply the
 * segments and sides at which the walks start. The entry points own the graph and free it at the
 * end, whereas failed walks leave their path, and failed probes a status, in the object.
 */
#include <quoin/foundation/CPointGrid.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeContext.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/platform/services/ZrCast.h>
#include <quoin/region/CAreaAnalyse.h>

#include "region/FaceWalk.h"
#include "region/RegionDetail.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

/// Drawing units. Crossings of one segment with a probe line closer than this are one crossing.
constexpr double kProbeMergeDistance = 1.0;
/// Drawing units. Crossings this close after merging are repeats.
constexpr double kProbeRepeatDistance = 1e-6;
/// Drawing units. The length of the probe segment; the probe is used as its whole line.
constexpr double kProbeLength = 100.0;

/// A crossing of a probe line with a segment: where, and which segment of the list.
struct Crossing {
  AcGePoint3d pt;
  // An index into the probed segment list, so it holds only while that list is unchanged.
  int seg;
};

/// Whether a border's box lies wholly on one side of the line through `origin` along the unit
/// `dir`, further than `tol`: then the border cannot meet the line.
bool MissesLine(const CGeBorder& border, const AcGePoint3d& origin, const AcGeVector3d& dir, double tol) {
  const CZrGeExtents box = border.getGeomExtents();
  const AcGePoint3d lo = box.minPoint();
  const AcGePoint3d hi = box.maxPoint();
  double below = 0.0;
  double above = 0.0;
  bool first = true;
  for (const double x : {lo.x, hi.x}) {
    for (const double y : {lo.y, hi.y}) {
      // The cross product of the unit `dir` and the corner's offset is the signed distance from
      // the line. For `dir` (0, 1) through x = 5, a corner at x = 8 gives -3: the right side is
      // negative.
      const double side = dir.x * (y - origin.y) - dir.y * (x - origin.x);
      below = first ? side : std::min(below, side);
      above = first ? side : std::max(above, side);
      first = false;
    }
  }
  // With `tol` 1, corners between -3 and -1.5 rule the border out, while corners between -3 and
  // -0.5 keep it, as a tolerant intersection may still report a hit there.
  return below > tol || above < -tol;
}

/// The crossings of every segment with the line through `pt` along the unit `dir`, segment by
/// segment in list order.
std::vector<Crossing> ProbeLine(const AcGePoint3d& pt, const AcGeVector3d& dir, const SegList& segs) {
  const AcGePoint3d origin(pt.x, pt.y, 0.0);
  const CGeBorder probe(origin, origin + dir * kProbeLength, 0.0);
  std::vector<Crossing> crossings;
  AcArray<AcGePoint3d> hits;
  AcArray<AcGePoint3d> found;
  for (int i = 0; i < ZrCast::ToInt(segs.GetSize()); ++i) {
    BorderList borders;
    segs[i]->GetBorder(borders);
    if (borders.IsEmpty()) continue;
    hits.removeAll();
    for (const CGeBorder& border : borders) {
      if (MissesLine(border, origin, dir, kProbeMergeDistance)) continue;
      // The border is taken as drawn and only the probe is extended, both ways, so `kProbeLength`
      // does not limit how far the probe reaches.
      border.IntersectWith(probe, CGeBorder::kExtendSideNone, CGeBorder::kExtendSideBoth, found,
                           kProbeMergeDistance);
      for (const AcGePoint3d& hit : found) hits.append(hit);
    }
    // Merging stays within the hits of one segment. A probe through a node shared by two segments
    // can therefore still give one crossing for each.
    ZrGeFun::MoveSamePoints(hits, kProbeMergeDistance);
    ZrGeFun::MoveSamePoints(hits, kProbeRepeatDistance);
    for (const AcGePoint3d& hit : hits) crossings.push_back({hit, i});
  }
  return crossings;
}

}  // namespace

// ---- The region around a point ---------------------------------------------------------------

int CAreaAnalyse::GetPtBound(AcGePoint3d pt, const BorderList& borders, CGeArea& out) {
  // Rings and the walked face compete, and the smallest one holding the point wins. `out` is
  // written only when something is found; otherwise the result is 0.
  CTiming timer(L"CAreaAnalyse::GetCloseSeg", true, L"GetCloseSeg0", false);
  Reset();
  SegNodeList nodes;
  SegList segs;
  if (InitCnnAndSeg(borders, nodes, segs) == 0) return 0;
  // `Simplify` gets the lists by reference and may change them. These copies, taken before it, are
  // what the segments and nodes are freed from at the end.
  const SegNodeList allNodes(nodes);
  const SegList allSegs(segs);

  int result = 0;
  SegAreaList rings;
  Simplify(nodes, segs, rings);
  const CSegArea* bestRing = nullptr;
  double bestArea = 0.0;
  for (const CSegArea* ring : rings) {
    if (ring->IsPtIn(pt) == 0) continue;
    const double area = ring->GetArea()->GetArea();
    if (bestRing == nullptr || area < bestArea) {
      bestRing = ring;
      bestArea = area;
    }
  }
  // The area belongs to the ring, so it is copied out before `ReleaseArea` frees the rings.
  if (bestRing != nullptr) {
    out = *bestRing->GetArea();
    result = 1;
  }
  ReleaseArea(rings);

  if (segs.GetSize() > 1) {
    SortCnn(nodes);
    CGeArea face;
    if (SearchPtIn(pt, segs, nodes, face) != 0) {
      const double area = face.GetArea();
      // A face without positive area is no room. The comparison is strict: against a ring of 12 a
      // face of 9 replaces it, and a face of 12 does not.
      if (area > 0.0 && (bestRing == nullptr || area < bestArea)) {
        out = face;
        result = 1;
      }
    }
  }
  for (CSeg* seg : allSegs) ZrHeap::Delete(seg);
  for (CSegNode* node : allNodes) ZrHeap::Delete(node);
  return result;
}

int CAreaAnalyse::SearchPtIn(AcGePoint3d pt, SegList& segs, SegNodeList& /*nodes*/, CGeArea& out) {
  CTiming timer(L"CAreaAnalyse::SearchPtIn", true, L"SearchPtIn", false);
  // A point on a border lies in no single face, so the search ends here without a status.
  if (IsPtOn(segs, pt) != 0) return 0;
  const std::vector<Probe> alongY = ProbeBehind(pt, AcGeVector3d(0.0, 1.0, 0.0), segs);
  if (alongY.empty()) {
    // Status 3 stands for a probe along y that gave no start, status 2 below for the same along x.
    m_arrStatus.Add(Status{3, pt});
    return 0;
  }
  const std::vector<Probe> alongX = ProbeBehind(pt, AcGeVector3d(1.0, 0.0, 0.0), segs);
  if (alongX.empty()) {
    m_arrStatus.Add(Status{2, pt});
    return 0;
  }
  for (CSeg* seg : segs) seg->ClearCalTime();

  // The nearest crossing below and the nearest to the left first, the smaller face of the two
  // that holds the point winning: where a probe grazes a flat arc, its side can point out of the
  // room to the face around it. When neither holds the point (both crossings belong to islands),
  // the crossings further out, until a face does.
  std::vector<Probe> order{alongY.front(), alongX.front()};
  // Both lists are known to hold an entry here, so stepping past the first is valid. The rest
  // follow axis by axis, not merged by distance.
  order.insert(order.end(), alongY.begin() + 1, alongY.end());
  order.insert(order.end(), alongX.begin() + 1, alongX.end());
  std::set<std::pair<const CSeg*, int>> tried;
  FaceWalk walk(*this, 4 * static_cast<std::int64_t>(segs.GetSize()) + 16);
  std::optional<double> smallest;
  // The first two probes are both tried even if the first succeeds: faces of 40 and 25 leave 25 in
  // `out`, and the loop ends at k = 2. Later probes run only until one face holds the point.
  for (std::size_t k = 0; k < order.size() && !(smallest && k >= 2); ++k) {
    const Probe& probe = order[k];
    const int dir = probe.left != 0 ? 1 : 0;
    // The same segment and side would trace the same face again, for instance when a probe crosses
    // one arc twice.
    if (!tried.insert({probe.seg, dir}).second) continue;
    CSegArea* face = walk.Run(probe.seg, dir);
    if (face == nullptr) {
      m_pathLeft = walk.Path();
    } else if (face->IsPtIn(pt) != 0) {
      const double area = face->GetArea()->GetArea();
      if (!smallest || area < *smallest) {
        out = *face->GetArea();
        smallest = area;
      }
    }
    ZrHeap::Delete(face);
  }
  return smallest ? 1 : 0;
}

std::vector<CAreaAnalyse::Probe> CAreaAnalyse::ProbeBehind(AcGePoint3d pt, AcGeVector3d dir,
                                                           const SegList& segs) const {
  // Places are measured by a dot product with `dir`, and `MissesLine` compares against a
  // tolerance, so both need unit length.
  dir.normalize();
  const std::vector<Crossing> crossings = ProbeLine(pt, dir, segs);
  // Signed places along dir; pt itself is at 0.
  std::vector<std::pair<double, int>> behind;
  bool ahead = false;
  for (int i = 0; i < static_cast<int>(crossings.size()); ++i) {
    // For a point (5, 5) and `dir` (0, 1), a crossing at (5, 2) has place -3 and is stored with
    // distance 3. A crossing level with the point counts as ahead.
    const double place = (crossings[static_cast<std::size_t>(i)].pt - pt).dotProduct(dir);
    if (place < 0.0) {
      behind.push_back({-place, i});
    } else {
      ahead = true;
    }
  }
  std::vector<Probe> probes;
  // A point enclosed by a face has crossings on both sides of it along the line; with one side
  // empty there is nothing to walk.
  if (!ahead || behind.empty()) return probes;
  std::stable_sort(behind.begin(), behind.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [distance, index] : behind) {
    const Crossing& crossing = crossings[static_cast<std::size_t>(index)];
    Probe probe;
    if (SideAt(pt, crossing.pt, segs[crossing.seg], probe)) probes.push_back(probe);
  }
  return probes;
}

bool CAreaAnalyse::SideAt(const AcGePoint3d& pt, AcGePoint3d hit, CSeg* seg, Probe& probe) const {
  // The pair of nodes is fixed before the loop starts, so replacing `seg` inside it does not
  // change which nodes are looked at. The first matching node ends the loop.
  for (CSegNode* node : {seg->GetCnnBegin(), seg->GetCnnEnd()}) {
    if (node == nullptr || node->IsEqual(hit, m_dTol) == 0) continue;
    // At a node, the side is told by the segment that arrives most nearly along the probe.
    seg = node->GetSegMinAngWith(hit - pt);
    hit = node->GetPt();
    break;
  }
  if (seg == nullptr) return false;
  probe.seg = seg;
  probe.left = seg->IsPtLeft(hit, pt);
  return true;
}

int CAreaAnalyse::GetSegNear(AcGePoint3d pt, AcGeVector3d dir, const SegList& segs, CSeg*& seg,
                             int& left) const {
  dir.normalize();
  const std::vector<Crossing> crossings = ProbeLine(pt, dir, segs);
  AcArray<AcGePoint3d> points;
  AcArray<int> ids;
  for (const Crossing& crossing : crossings) {
    points.append(crossing.pt);
    ids.append(crossing.seg);
  }
  // The point joins the crossings under the id -1, so after sorting its neighbour in front is the
  // nearest crossing behind it. Sorted ids 4, -1, 2 select segment 4.
  points.append(pt);
  ids.append(-1);
  SortPoints(points, ids, dir);
  const int at = ids.findFrom(-1);
  // At the first or last place the point has crossings on one side at most; `seg` and `left` then
  // keep their values.
  if (at <= 0 || at >= ids.length() - 1) return 0;
  Probe probe;
  if (!SideAt(pt, points[at - 1], segs[ids[at - 1]], probe)) return 0;
  seg = probe.seg;
  left = probe.left;
  return 1;
}

int CAreaAnalyse::SortPoints(AcArray<AcGePoint3d>& pts, AcArray<int>& ids, AcGeVector3d dir) const {
  const int count = pts.length();
  if (count != ids.length()) return 0;
  if (count < 2) return 1;
  const AcGePoint3d first = pts[0];
  std::vector<double> keys(static_cast<std::size_t>(count), 0.0);
  for (int i = 1; i < count; ++i) {
    const AcGeVector3d offset = pts[i] - first;
    const double distance = offset.length();
    // The key is the distance from the first point, negative when the offset points against `dir`.
    // Along +x, points at 5, 2 and 9 get the keys 0, -3 and 4 and end up as 2, 5, 9.
    keys[static_cast<std::size_t>(i)] = dir.angleTo(offset) > std::numbers::pi / 2.0 ? -distance : distance;
  }
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
  std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
    return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
  });
  // The reordering reads from copies, as writing in place would overwrite entries still to be
  // moved.
  const AcArray<AcGePoint3d> oldPts(pts);
  const AcArray<int> oldIds(ids);
  for (int i = 0; i < count; ++i) {
    pts[i] = oldPts[order[static_cast<std::size_t>(i)]];
    ids[i] = oldIds[order[static_cast<std::size_t>(i)]];
  }
  return 1;
}

int CAreaAnalyse::GetPtOn(AcGePoint3d pt, const SegList& segs) const {
  for (int i = 0; i < ZrCast::ToInt(segs.GetSize()); ++i) {
    // The first match in list order wins, so at a shared node the segment listed earlier is
    // returned.
    if (segs[i]->IsPtOn(pt) != 0) return i;
  }
  return -1;
}

int CAreaAnalyse::IsPtOn(const SegList& segs, AcGePoint3d pt) const {
  return GetPtOn(pt, segs) >= 0 ? 1 : 0;
}

// ---- The regions beside a border -------------------------------------------------------------

int CAreaAnalyse::SearchBySeg(CSeg* seg, SegList& segs, SegNodeList& /*nodes*/, SegAreaList& faces) {
  for (CSeg* listed : segs) listed->ClearCalTime();
  FaceWalk walk(*this, 4 * static_cast<std::int64_t>(segs.GetSize()) + 16);
  for (const int dir : {1, 0}) {
    // `IncreaseCaLTime` marks the sides of the first face before the second direction is tried, so
    // a side that is already marked is not walked again.
    if (seg->IsCaled(dir, seg->GetCnnBegin()) != 0) continue;
    CSegArea* face = walk.Run(seg, dir);
    if (face != nullptr) {
      IncreaseCaLTime(face, dir);
      faces.Add(face);
    } else {
      (dir != 0 ? m_pathLeft : m_pathRight) = walk.Path();
    }
  }
  return faces.IsEmpty() ? 0 : 1;
}

int CAreaAnalyse::AnalyseClose(AcGePoint3d pt, const BorderList& borders, AreaList& out,
                               AcArray<AcGePoint3d>& gaps, double gapDist) {
  CTiming timer(L"CAreaAnalyse::GetCloseSeg", true, L"GetCloseSeg0", false);
  Reset();
  SegNodeList nodes;
  SegList segs;
  if (InitCnnAndSeg(borders, nodes, segs) == 0) return 0;
  const SegNodeList allNodes(nodes);
  const SegList allSegs(segs);

  const INT_PTR before = out.GetSize();
  const int onSeg = GetPtOn(pt, segs);
  if (onSeg >= 0) {
    // Gaps are judged on the graph as drawn, before `Simplify` can change the lists that `onSeg`
    // indexes.
    JudgeUnClose(segs[onSeg], nodes, gapDist, gaps);
    SegAreaList rings;
    Simplify(nodes, segs, rings);
    for (const CSegArea* ring : rings) {
      if (ring->IsPtOn(pt, m_dTol) == 0) continue;
      CGeArea copy(*ring->GetArea());
      out.Add(copy);
      break;
    }
    const bool onRing = out.GetSize() > before;
    ReleaseArea(rings);
    // The index is looked up again because the earlier one refers to the list before
    // simplification. A ring found through the point makes the walk needless.
    const int onSimplified = onRing ? -1 : GetPtOn(pt, segs);
    if (onSimplified >= 0 && segs.GetSize() > 1) {
      SortCnn(nodes);
      SegAreaList faces;
      SearchBySeg(segs[onSimplified], segs, nodes, faces);
      for (const CSegArea* face : faces) {
        if (face->GetArea() == nullptr) continue;
        CGeArea copy(*face->GetArea());
        out.Add(copy);
      }
      ReleaseArea(faces);
    }
  }
  for (CSeg* seg : allSegs) ZrHeap::Delete(seg);
  for (CSegNode* node : allNodes) ZrHeap::Delete(node);
  // Only growth of `out` counts: gaps may have been reported although the result is 0.
  return out.GetSize() > before ? 1 : 0;
}

void CAreaAnalyse::JudgeUnClose(const CSeg* seg, SegNodeList& nodes, double gapDist,
                                AcArray<AcGePoint3d>& gaps) const {
  SegNodeList linked;
  GetNodeLink(seg, nodes, linked);

  // Nodes by x, so that only those within gapDist along x are measured.
  std::vector<int> byX(static_cast<std::size_t>(nodes.GetSize()));
  for (int i = 0; i < static_cast<int>(byX.size()); ++i) byX[static_cast<std::size_t>(i)] = i;
  std::stable_sort(byX.begin(), byX.end(),
                   [&nodes](int a, int b) { return nodes[a]->GetPt().x < nodes[b]->GetPt().x; });
  std::vector<double> xs;
  xs.reserve(byX.size());
  // `xs` runs parallel to `byX`, so a position found by binary search leads back to the node's
  // index.
  for (const int i : byX) xs.push_back(nodes[i]->GetPt().x);

  CPointGrid reported(AcGeContext::gTol.equalPoint(), CPointGrid::Metric::kDistance,
                      CPointGrid::Bound::kUpTo);
  // Gaps already in the caller's list are entered first, so they are not reported a second time.
  for (const AcGePoint3d& gap : gaps) reported.Add(gap);
  auto report = [&](const AcGePoint3d& point) {
    if (reported.HasNear(point)) return;
    reported.Add(point);
    gaps.append(point);
  };

  for (const CSegNode* a : linked) {
    if (a == nullptr) continue;
    const AcGePoint3d& from = a->GetPt();
    std::unordered_set<const CSegNode*> neighbours;
    for (int k = 0; k < a->GetSegCount(); ++k) neighbours.insert(a->GetSeg(k)->GetCnnAnother(a));
    std::vector<int> near;
    // Two nodes are never closer than their difference in x, so the window loses no pair. For x =
    // 10 and `gapDist` 2 it spans 8 to 12.
    const auto first = std::lower_bound(xs.begin(), xs.end(), from.x - gapDist);
    for (auto it = first; it != xs.end() && *it <= from.x + gapDist; ++it) {
      const int index = byX[static_cast<std::size_t>(it - xs.begin())];
      const CSegNode* b = nodes[index];
      const double apart = from.distanceTo(b->GetPt());
      // The lower bound leaves out the node itself and nodes that coincide with it; nodes joined
      // to it by a segment are no gap either.
      if (apart > m_dTol && apart < gapDist && !neighbours.contains(b)) near.push_back(index);
    }
    // Going back to node list order keeps the order of the reported points independent of the sort
    // by x.
    std::sort(near.begin(), near.end());
    for (const int index : near) {
      report(from);
      report(nodes[index]->GetPt());
    }
  }
}
