#include <quoin/index/CIntersectIndex.h>

#include "foundation/StableByBucket.h"
#include "index/CoordinateRule.h"

#include <quoin/platform/services/ZrCast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

using quoin::index::IsBelow;

namespace {

/// FindItem's walk stops at the first key that differs from the sought one by this much.
constexpr double kFindWalkTolerance = 1e-8;

/// The first entry for which `before` fails, by bisection; sound even on a list that `before`
/// does not split into a passing head and a failing tail.
template <class Before>
CIntersectIndex::iterator FirstNotBefore(CIntersectIndex::Items& items, Before before) {
  std::size_t low = 0;
  std::size_t high = items.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (before(items[middle])) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return items.begin() + static_cast<std::ptrdiff_t>(low);
}

/// The entries of `items` in the given order of positions.
CIntersectIndex::Items Permuted(const CIntersectIndex::Items& items, const std::vector<int>& order) {
  CIntersectIndex::Items result;
  result.reserve(items.size());
  for (const int position : order) result.push_back(items[static_cast<std::size_t>(position)]);
  return result;
}

std::vector<int> KeyClasses(const CIntersectIndex::Items& items, int& classCount) {
  std::vector<double> keys;
  keys.reserve(items.size());
  for (const _indexItem& item : items) keys.push_back(item.key);
  return quoin::index::CoordinateClasses(keys, classCount);
}

double RegionYmin(const _indexItem& item) {
  return item.region != nullptr ? item.region->box[1] : -std::numeric_limits<double>::infinity();
}

/// Reorders positions [first, last) of `order` by the ymin classes of their entries, stably.
void OrderRunByYmin(const CIntersectIndex::Items& items, std::vector<int>& order, std::size_t first,
                    std::size_t last) {
  if (last - first < 2) return;
  if (last - first == 2) {
    // Most runs are two boxes: they swap only when the second's ymin lies below the first's
    // under the rule, NaN coming after every number.
    const double a = RegionYmin(items[static_cast<std::size_t>(order[first])]);
    const double b = RegionYmin(items[static_cast<std::size_t>(order[first + 1])]);
    const bool swap = std::isnan(b) ? false : std::isnan(a) || IsBelow(b, a);
    if (swap) std::swap(order[first], order[first + 1]);
    return;
  }
  std::vector<double> ymins;
  ymins.reserve(last - first);
  for (std::size_t i = first; i < last; ++i)
    ymins.push_back(RegionYmin(items[static_cast<std::size_t>(order[i])]));
  int classCount = 0;
  const std::vector<int> classes = quoin::index::CoordinateClasses(ymins, classCount);
  const std::vector<int> within = quoin::index::OrderByClass(classes, classCount);
  std::vector<int> run(order.begin() + static_cast<std::ptrdiff_t>(first),
                       order.begin() + static_cast<std::ptrdiff_t>(last));
  for (std::size_t i = 0; i < within.size(); ++i) order[first + i] = run[static_cast<std::size_t>(within[i])];
}

}  // namespace

CIntersectIndex::CIntersectIndex(int count) {
  Init(count);
}

int CIntersectIndex::GetCount() const {
  return ZrCast::ToInt(items.size());
}

void CIntersectIndex::Add(_indexItem item) {
  items.push_back(item);
}

void CIntersectIndex::Init(int count) {
  items.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void CIntersectIndex::Reset() {
  items.clear();
}

void CIntersectIndex::EraseAll() {
  items.clear();
}

void CIntersectIndex::QSort() {
  int classCount = 0;
  const std::vector<int> classes = KeyClasses(items, classCount);
  items = Permuted(items, quoin::index::OrderByClass(classes, classCount));
}

void CIntersectIndex::QXSort() {
  int classCount = 0;
  const std::vector<int> classes = KeyClasses(items, classCount);
  const auto classOf = [&classes](int position) { return classes[static_cast<std::size_t>(position)]; };
  const auto kindOf = [this](int position) { return items[static_cast<std::size_t>(position)].kind; };
  // Within each coordinate, starts before ends, ties in list order: one stable counting sort by
  // coordinate class and kind together. Then each run of one coordinate and kind by ymin.
  int kindSpan = 1;
  for (const _indexItem& item : items) kindSpan = std::max(kindSpan, item.kind + 1);
  std::vector<int> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  quoin::foundation::StableByBucket(
      order, static_cast<std::size_t>(classCount) * static_cast<std::size_t>(kindSpan), [&](int position) {
        return static_cast<std::size_t>(classOf(position)) * static_cast<std::size_t>(kindSpan) +
               kindOf(position);
      });
  std::size_t first = 0;
  while (first < order.size()) {
    std::size_t last = first + 1;
    while (last < order.size() && classOf(order[last]) == classOf(order[first]) &&
           kindOf(order[last]) == kindOf(order[first])) {
      ++last;
    }
    OrderRunByYmin(items, order, first, last);
    first = last;
  }
  items = Permuted(items, order);
}

CIntersectIndex::iterator CIntersectIndex::Lowerbound(double x) {
  return FirstNotBefore(items, [x](const _indexItem& item) { return IsBelow(item.key, x); });
}

CIntersectIndex::iterator CIntersectIndex::Upperbound(double x) {
  return FirstNotBefore(items, [x](const _indexItem& item) { return !IsBelow(x, item.key); });
}

int CIntersectIndex::FindLowerbound(double x) {
  const iterator bound = Lowerbound(x);
  return bound == items.end() ? -1 : ZrCast::ToInt(bound - items.begin());
}

int CIntersectIndex::FindUpperbound(double x) {
  const iterator bound = Upperbound(x);
  return bound == items.end() ? -1 : ZrCast::ToInt(items.end() - bound);
}

CIntersectIndex::iterator CIntersectIndex::FindItem(double x, _indexItem item) {
  if (item.region == nullptr) return items.end();
  for (iterator entry = Lowerbound(x); entry != items.end() && std::fabs(x - entry->key) < kFindWalkTolerance;
       ++entry) {
    if (entry->region != nullptr && entry->region->id == item.region->id) return entry;
  }
  return items.end();
}

bool CIntersectIndex::Mod(double oldKey, double newKey, _indexItem item) {
  const iterator entry = FindItem(oldKey, item);
  if (entry == items.end()) return false;
  entry->key = newKey;
  return true;
}

bool CIntersectIndex::Del(double key, _indexItem item) {
  const iterator entry = FindItem(key, item);
  if (entry == items.end()) return false;
  items.erase(entry);
  return true;
}
