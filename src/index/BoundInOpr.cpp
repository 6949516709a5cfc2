#include <quoin/index/BoundInOpr.h>

#include "index/BorderCandidates.h"
#include "index/BoxSweep.h"

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/index/CBoundIntersect.h>
#include <quoin/index/CRegionIntersect.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/platform/services/ZrCast.h>
#include <quoin/platform/services/zrcommonBase.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <vector>

namespace {

using Box = std::array<double, 4>;

/// Index lists grow by this many entries at a time.
constexpr int kListGrowth = 8;

/// The border's XY box grown by `kBorderBoxGrowth`: that of a two-vertex polyline from its ends
/// at z = 0 with its bulge.
Box BorderBox(const CGeBorder& border) {
  const AcGePoint3d begin = border.GetPointBegin();
  const AcGePoint3d end = border.GetPointEnd();
  const CGeBorder flat(AcGePoint3d(begin.x, begin.y, 0.0), AcGePoint3d(end.x, end.y, 0.0), border.GetBulge());
  AcGePoint3d min;
  AcGePoint3d max;
  flat.GetGeomExtents(min, max, BoundInOpr::kBorderBoxGrowth);
  return {min.x, min.y, max.x, max.y};
}

Box PolylineBox(const ZrDbPLine& polyline, double grow) {
  CZrGeExtents extents;
  polyline.getGeomExtents(extents);
  const AcGePoint3d min = extents.minPoint();
  const AcGePoint3d max = extents.maxPoint();
  return {min.x - grow, min.y - grow, max.x + grow, max.y + grow};
}

/// The ids as list indexes, each less `offset`.
AcArray<int> IndexesOf(std::span<const __int64> ids, __int64 offset) {
  AcArray<int> indexes(0, kListGrowth);
  for (const __int64 id : ids) indexes.append(static_cast<int>(id - offset));
  return indexes;
}

/// The sweep of the borders' boxes, each under its index.
quoin::index::SweptIds SweepBorders(const BorderList& borders) {
  CBoundIntersect index;
  for (int i = 0; i < ZrCast::ToInt(borders.GetSize()); ++i) {
    Box box = BorderBox(borders[i]);
    index.AddRegion(i, box.data());
  }
  return quoin::index::SweepBoxes(index);
}

/// Sweeps the borders' boxes and calls take(index, overlapping indexes) per border, in the
/// order of the boxes' right edges.
template <class Take>
void PairBorders(const BorderList& borders, Take take) {
  const quoin::index::SweptIds swept = SweepBorders(borders);
  for (const int box : swept.ended)
    take(static_cast<int>(swept.keys[static_cast<std::size_t>(box)]), IndexesOf(swept.IdsOf(box), 0));
}

/// Adds the box of every polyline of `lines`, grown by `tol`, under its index plus `offset`.
template <class Index, class... Tag>
void AddPolylines(Index& index, const BoundInOpr::PolylineList& lines, int offset, double tol, Tag... tag) {
  for (int i = 0; i < lines.length(); ++i) {
    if (const ZrDbPLine* line = lines.GetAt(i)) {
      Box box = PolylineBox(*line, tol);
      index.AddRegion(offset + i, box.data(), tag...);
    }
  }
}

/// `out` is emptied, then holds the indexes of the polylines of `lines` whose grown boxes overlap
/// line's, in the order the window query gives them; 1 when it is not empty.
int FindCandidates(const ZrDbPLine& line, const BoundInOpr::PolylineList& lines, AcArray<int>& out,
                   double tol) {
  out.setLogicalLength(0);
  CRegionIntersect index;
  AddPolylines(index, lines, 0, tol);
  Box window = PolylineBox(line, tol);
  Box own = window;
  index.AddRegion(-1, own.data());
  std::vector<__int64> ids;
  index.GetIntersects(window.data(), -1, ids);
  for (const __int64 id : ids) out.append(static_cast<int>(id));
  return out.isEmpty() ? 0 : 1;
}

}  // namespace

quoin::index::BorderCandidates::BorderCandidates(const BorderList& borders) {
  if (borders.GetSize() == 0) return;
  const SweptIds swept = SweepBorders(borders);
  // Every border is one box under its own index, so the lists go by index as they are.
  const std::size_t count = static_cast<std::size_t>(borders.GetSize());
  m_first.assign(count + 1, 0);
  for (std::size_t box = 0; box < swept.keys.size(); ++box) {
    m_first[static_cast<std::size_t>(swept.keys[box]) + 1] = swept.first[box + 1] - swept.first[box];
  }
  std::partial_sum(m_first.begin(), m_first.end(), m_first.begin());
  m_partners.resize(swept.ids.size());
  for (std::size_t box = 0; box < swept.keys.size(); ++box) {
    const std::span<const __int64> ids = swept.IdsOf(static_cast<int>(box));
    std::transform(
        ids.begin(), ids.end(),
        m_partners.begin() + static_cast<std::ptrdiff_t>(m_first[static_cast<std::size_t>(swept.keys[box])]),
        [](__int64 id) { return static_cast<int>(id); });
  }
}

int quoin::index::BorderCandidates::BorderCount() const {
  return m_first.empty() ? 0 : ZrCast::ToInt(m_first.size() - 1);
}

std::span<const int> quoin::index::BorderCandidates::Of(int border) const {
  if (border < 0 || border >= BorderCount()) return {};
  const auto at = static_cast<std::size_t>(border);
  return std::span(m_partners).subspan(m_first[at], m_first[at + 1] - m_first[at]);
}

namespace BoundInOpr {

int GetBorderInBound(const BorderList& borders, std::map<int, AcArray<int>>& pairs) {
  if (borders.GetSize() == 0) return 0;
  // The breaker reads the same table without the map.
  const quoin::index::BorderCandidates candidates(borders);
  for (int i = 0; i < candidates.BorderCount(); ++i) {
    if (pairs.contains(i)) continue;
    AcArray<int> list(0, kListGrowth);
    for (const int partner : candidates.Of(i)) list.append(partner);
    pairs.emplace(i, std::move(list));
  }
  return pairs.empty() ? 0 : 1;
}

int GetBorderInBound(const BorderList& borders, CMapA2BArray<int, AcArray<int>>& pairs) {
  if (borders.GetSize() == 0) return 0;
  PairBorders(borders, [&pairs](int key, const AcArray<int>& list) { pairs.Add(key, list); });
  return pairs.GetCount() != 0 ? 1 : 0;
}

int GetBorderInBound(const BorderList& a, const BorderList& b, std::map<int, AcArray<int>>& pairs) {
  if (a.GetSize() == 0 || b.GetSize() == 0) return 0;
  const int countA = ZrCast::ToInt(a.GetSize());
  CBoundIntersect index;
  for (int i = 0; i < countA; ++i) {
    Box box = BorderBox(a[i]);
    index.AddRegion(i, box.data(), 0);
  }
  for (int j = 0; j < ZrCast::ToInt(b.GetSize()); ++j) {
    Box box = BorderBox(b[j]);
    index.AddRegion(countA + j, box.data(), 1);
  }
  // The two-class sweep finds the pairs across the lists only, in the order a sweep of all pairs
  // would list them.
  std::vector<_boundInItem> ofA;
  std::vector<_boundInItem> ofB;
  index.GetInBound(ofA, ofB);
  for (const _boundInItem& result : ofA)
    pairs.try_emplace(static_cast<int>(result.key), IndexesOf(result.ids, countA));
  return pairs.empty() ? 0 : 1;
}

int GetObjIn(const ZrDbPLine& line, const PolylineList& lines, AcArray<int>& out, double tol) {
  out.setLogicalLength(0);
  AcArray<int> candidates(0, kListGrowth);
  FindCandidates(line, lines, candidates, tol);
  for (const int candidate : candidates) {
    const ZrDbPLine* other = lines.GetAt(candidate);
    if (other != nullptr && ZrPoly::IsIntersectOrCover(line, *other, tol) != 0) out.append(candidate);
  }
  return out.isEmpty() ? 0 : 1;
}

int GetObjIn(const PolylineList& a, const PolylineList& b, PolylinePairs& out, double tol) {
  const int countA = a.length();
  CBoundIntersect index;
  zrcommon::BeginClock(21);
  AddPolylines(index, a, 0, tol, 0);
  zrcommon::EndClock(21);
  zrcommon::BeginClock(22);
  AddPolylines(index, b, countA, tol, 1);
  zrcommon::EndClock(22);
  zrcommon::BeginClock(23);
  std::vector<_boundInItem> ofA;
  std::vector<_boundInItem> ofB;
  index.GetInBound(ofA, ofB);
  for (const _boundInItem& result : ofA) {
    const int i = static_cast<int>(result.key);
    AcArray<int>* list = ZrHeap::Track(new AcArray<int>(0, kListGrowth));
    for (const __int64 id : result.ids) {
      const int j = static_cast<int>(id - countA);
      if (ZrPoly::IsIntersectOrCover(*a.GetAt(i), *b.GetAt(j), tol) != 0) list->append(j);
    }
    out.Add(i, list);
  }
  zrcommon::EndClock(23);
  return out.GetCount() != 0 ? 1 : 0;
}

int GetObjIn(const PolylineList& a, PolylinePairs& out, double tol) {
  CBoundIntersect index;
  AddPolylines(index, a, 0, tol);
  zrcommon::BeginClock(23);
  std::vector<_boundInItem*> results;
  index.GetInBound(results);
  // The polylines of a pair are tested once, when the first of them is answered. `confirmed`[m]
  // holds the polylines answered before m that it was found to touch; `answered` stamps them while
  // m is answered, so each mirrored answer costs one look-up.
  const auto slot = [](int index) { return static_cast<std::size_t>(index); };
  std::vector<bool> answered(slot(a.length()), false);
  std::vector<std::vector<int>> confirmed(slot(a.length()));
  std::vector<int> stamp(slot(a.length()), -1);
  for (const _boundInItem* result : results) {
    const int k = static_cast<int>(result->key);
    for (const int earlier : confirmed[slot(k)]) stamp[slot(earlier)] = k;
    AcArray<int>* list = ZrHeap::Track(new AcArray<int>(0, kListGrowth));
    for (const __int64 id : result->ids) {
      const int m = static_cast<int>(id);
      if (answered[slot(m)]) {
        if (stamp[slot(m)] == k) list->append(m);
      } else if (ZrPoly::IsIntersectOrCover(*a.GetAt(m), *a.GetAt(k), tol) != 0) {
        list->append(m);
        confirmed[slot(m)].push_back(k);
      }
    }
    out.Add(k, list);
    answered[slot(k)] = true;
    confirmed[slot(k)].clear();
  }
  zrcommon::EndClock(23);
  CBoundIntersect::FreeMem_BoundVector(results);
  return out.GetCount() != 0 ? 1 : 0;
}

}  // namespace BoundInOpr
