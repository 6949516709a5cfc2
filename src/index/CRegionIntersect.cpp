#include <quoin/index/CRegionIntersect.h>

#include "index/CoordinateRule.h"

#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/ZrCast.h>

#include <algorithm>
#include <cmath>
#include <limits>

using quoin::index::Reaches;

namespace {

// The lists by side: the xmin and ymin lists are walked from their start up to a bound, the xmax
// and ymax lists from a bound to their end.
constexpr int kXmin = 0;
constexpr int kYmin = 1;
constexpr int kXmax = 2;
constexpr int kYmax = 3;

bool IsListOfMinima(int list) {
  return list == kXmin || list == kYmin;
}

/// The first position from which the running maxima reach down to `low`.
int FirstReaching(const std::vector<double>& highestSoFar, double low) {
  const auto first = std::partition_point(highestSoFar.begin(), highestSoFar.end(),
                                          [low](double high) { return !Reaches(low, high); });
  return ZrCast::ToInt(first - highestSoFar.begin());
}

/// The first position from which the running minima lie beyond `high`.
int FirstBeyond(const std::vector<double>& lowestFromHere, double high) {
  const auto first = std::partition_point(lowestFromHere.begin(), lowestFromHere.end(),
                                          [high](double low) { return Reaches(low, high); });
  return ZrCast::ToInt(first - lowestFromHere.begin());
}

bool MeetsInX(const double* box, const double* window) {
  return Reaches(box[kXmin], window[kXmax]) && Reaches(window[kXmin], box[kXmax]);
}

bool MeetsInY(const double* box, const double* window) {
  return Reaches(box[kYmin], window[kYmax]) && Reaches(window[kYmin], box[kYmax]);
}

CIntersectIndex::iterator EntryOf(CIntersectIndex& list, const _regionItem* region) {
  return std::find_if(list.begin(), list.end(),
                      [region](const _indexItem& entry) { return entry.region == region; });
}

}  // namespace

CRegionIntersect::~CRegionIntersect() {
  Clear();
}

void CRegionIntersect::AddRegion(__int64 id, double* box) {
  needSort = 1;
  quoin::index::NormaliseBox(box);
  if (regions.contains(id)) return;
  _regionItem* region = ZrHeap::Track(new _regionItem);
  region->id = id;
  std::copy(box, box + 4, region->box);
  regions.emplace(id, region);
  regionList.push_back(region);
  for (int list = 0; list < 4; ++list) lists[list].Add(_indexItem{box[list], region, 0});
  m_reachValid = false;
}

void CRegionIntersect::RemoveRgion(__int64 id) {
  const auto found = regions.find(id);
  if (found == regions.end()) return;
  Sort();
  _regionItem* region = found->second;
  regionList.erase(std::find(regionList.begin(), regionList.end(), region));
  regions.erase(found);
  for (int list = 0; list < 4; ++list) RemoveEntry(list, region);
  ZrHeap::Delete(region);
  m_reachValid = false;
}

void CRegionIntersect::ModifyRegion(__int64 id, double* box) {
  quoin::index::NormaliseBox(box);
  const auto found = regions.find(id);
  if (found == regions.end()) return;
  Sort();
  for (int list = 0; list < 4; ++list) MoveEntry(list, found->second, box[list]);
  std::copy(box, box + 4, found->second->box);
  m_reachValid = false;
}

// Entries are found by the record's address: a search by coordinate can stop at a neighbour whose
// key lies within the tolerance but not within the search's own step.
void CRegionIntersect::RemoveEntry(int list, _regionItem* region) {
  CIntersectIndex& entries = lists[list];
  const auto entry = EntryOf(entries, region);
  if (entry != entries.end()) entries.GetIndex().erase(entry);
}

// Moves the entry to where a stable sort of the list would put it: a key that leaves its
// coordinate goes first among the entries of its new coordinate when it moved up, last when it
// moved down, and keeps its place when it stays within its coordinate.
void CRegionIntersect::MoveEntry(int list, _regionItem* region, double newKey) {
  CIntersectIndex& entries = lists[list];
  const auto entry = EntryOf(entries, region);
  if (entry == entries.end()) return;
  _indexItem moved = *entry;
  moved.key = newKey;
  const auto place = entry - entries.begin();
  entries.GetIndex().erase(entry);
  const auto first = entries.Lowerbound(newKey) - entries.begin();
  const auto last = entries.Upperbound(newKey) - entries.begin();
  entries.GetIndex().insert(entries.begin() + std::clamp(place, first, last), moved);
}

void CRegionIntersect::Sort() {
  if (needSort == 0) return;
  for (CIntersectIndex& list : lists) list.QSort();
  needSort = 0;
  m_reachValid = false;
}

void CRegionIntersect::PrepareBounds() {
  if (m_reachValid) return;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (int list = 0; list < 4; ++list) {
    const std::vector<_indexItem>& entries = lists[list].GetIndex();
    std::vector<double>& reach = m_reach[list];
    reach.resize(entries.size());
    // fmin and fmax pass over NaN keys, whose boxes meet no window anyway.
    if (IsListOfMinima(list)) {
      double lowest = kInfinity;
      for (std::size_t i = entries.size(); i-- > 0;) reach[i] = lowest = std::fmin(lowest, entries[i].key);
    } else {
      double highest = -kInfinity;
      for (std::size_t i = 0; i < entries.size(); ++i)
        reach[i] = highest = std::fmax(highest, entries[i].key);
    }
  }
  m_reachValid = true;
}

void CRegionIntersect::GetIntersects(double* window, __int64 excludeId, std::vector<__int64>& out) {
  Sort();
  quoin::index::NormaliseBox(window);
  PrepareBounds();
  const int count = ZrCast::ToInt(regionList.size());
  // The candidates of each side: boxes whose xmax (ymax) reaches the window's xmin (ymin), and
  // boxes whose xmin (ymin) does not lie beyond the window's xmax (ymax).
  const int fromXmax = FirstReaching(m_reach[kXmax], window[kXmin]);
  const int untilXmin = FirstBeyond(m_reach[kXmin], window[kXmax]);
  const int fromYmax = FirstReaching(m_reach[kYmax], window[kYmin]);
  const int untilYmin = FirstBeyond(m_reach[kYmin], window[kYmax]);
  const int byXmax = count - fromXmax;
  const int byXmin = untilXmin;
  const int byYmax = count - fromYmax;
  const int byYmin = untilYmin;
  const int cheaperX = byXmax < byXmin ? byXmax : byXmin;
  const int cheaperY = byYmax < byYmin ? byYmax : byYmin;

  if (cheaperX + cheaperY >= count) {
    for (const _regionItem* region : regionList) {
      if (quoin::index::BoxesOverlap(region->box, window) && region->id != excludeId)
        out.push_back(region->id);
    }
    return;
  }

  const auto walk = [this](int list, int first, int last, auto&& visit) {
    const std::vector<_indexItem>& entries = lists[list].GetIndex();
    for (int i = first; i < last; ++i) visit(*entries[static_cast<std::size_t>(i)].region);
  };
  std::vector<_regionItem*> marked;
  const auto mark = [&](_regionItem& region) {
    if (!MeetsInX(region.box, window)) return;
    region.tag = 1;
    marked.push_back(&region);
  };
  if (byXmin < byXmax) {
    walk(kXmin, 0, untilXmin, mark);
  } else {
    walk(kXmax, fromXmax, count, mark);
  }
  const auto report = [&](_regionItem& region) {
    if (region.tag != 1 || !MeetsInY(region.box, window)) return;
    if (region.id != excludeId) out.push_back(region.id);
    region.tag = 0;
  };
  if (byYmin < byYmax) {
    walk(kYmin, 0, untilYmin, report);
  } else {
    walk(kYmax, fromYmax, count, report);
  }
  for (_regionItem* region : marked) region->tag = 0;
}

void CRegionIntersect::Clear() {
  RemoveAll(nullptr);
}

bool CRegionIntersect::ClearMem(ReleaseFunction release) {
  if (release == nullptr) return false;
  RemoveAll(release);
  return true;
}

void CRegionIntersect::RemoveAll(ReleaseFunction release) {
  for (auto& [id, region] : regions) {
    if (release != nullptr) release(id);
    ZrHeap::Delete(region);
  }
  regions.clear();
  regionList.clear();
  for (CIntersectIndex& list : lists) list.Reset();
  m_reachValid = false;
}
