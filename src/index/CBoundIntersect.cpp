#include <quoin/index/CBoundIntersect.h>

#include "index/CoordinateRule.h"

#include <quoin/foundation/ZrHeap.h>

#include <algorithm>

CBoundIntersect::~CBoundIntersect() {
  Clear();
}

void CBoundIntersect::AddRegion(__int64 id, double* box) {
  AddRegion(id, box, 0);
}

void CBoundIntersect::AddRegion(__int64 id, double* box, int tag) {
  needSort = 1;
  quoin::index::NormaliseBox(box);
  // Ids mostly come in ascending order, and then the place is the end; otherwise one search finds
  // both whether the id is present and where it goes.
  const auto place =
      regions.empty() || regions.rbegin()->first < id ? regions.end() : regions.lower_bound(id);
  if (place != regions.end() && place->first == id) return;
  _regionItem* region = nullptr;
  if (freeRecords.empty()) {
    region = &records.emplace_back();
  } else {
    region = freeRecords.back();
    freeRecords.pop_back();
  }
  region->id = id;
  std::copy(box, box + 4, region->box);
  region->tag = static_cast<unsigned short>(tag & 0xFFFF);
  regions.emplace_hint(place, id, region);
}

void CBoundIntersect::RemoveRgion(__int64 id) {
  needSort = 1;
  const auto found = regions.find(id);
  if (found == regions.end()) return;
  _regionItem* region = found->second;
  regions.erase(found);
  *region = _regionItem{};
  freeRecords.push_back(region);
}

void CBoundIntersect::ModifyRegion(__int64 id, double* box) {
  needSort = 1;
  quoin::index::NormaliseBox(box);
  const auto found = regions.find(id);
  if (found != regions.end()) std::copy(box, box + 4, found->second->box);
}

void CBoundIntersect::Clear() {
  needSort = 1;
  regions.clear();
  records.clear();
  freeRecords.clear();
  index.Reset();
}

void CBoundIntersect::Sort() {
  if (needSort == 0) return;
  index.Reset();
  index.GetIndex().reserve(2 * regions.size());
  for (const auto& [id, region] : regions) {
    index.Add(_indexItem{region->box[0], region, 0});
    index.Add(_indexItem{region->box[2], region, 1});
  }
  index.QXSort();
  needSort = 0;
}

CIntersectIndex* CBoundIntersect::GetIntersectIndex() {
  return &index;
}

void CBoundIntersect::FreeMem_BoundVector(std::vector<_boundInItem*>& items) {
  for (_boundInItem*& item : items) ZrHeap::Delete(item);
  items.clear();
}
