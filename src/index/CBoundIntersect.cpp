/*
 * Keeps boxes under unique ids and turns them into the sorted list of left and right edges that
 * the sweeps walk. Adding, removing and modifying only touch the id list and mark the edge list
 * stale; Sort rebuilds it, so it must run before the edges are read. Ordering by id is also put
 * off, until a look-up or Sort needs it.
 */
#include <quoin/index/CBoundIntersect.h>

#include "index/CoordinateRule.h"

#include <quoin/foundation/ZrHeap.h>

#include <algorithm>
#include <utility>

CBoundIntersect::~CBoundIntersect() {
  Clear();
}

void CBoundIntersect::AddRegion(__int64 id, double* box) {
  AddRegion(id, box, 0);
}

void CBoundIntersect::AddRegion(__int64 id, double* box, int tag) {
  needSort = 1;
  quoin::index::NormaliseBox(box);
  const bool afterTheLast = byId.empty() || byId.back().id < id;
  // While ids arrive in ascending order, a repeat of the last id is refused here; other repeats
  // are dropped in OrderById. Either way the first box stays.
  if (byIdOrdered && !afterTheLast && byId.back().id == id && byId.back().record != nullptr) return;
  _regionItem* record = nullptr;
  if (freeRecords.empty()) {
    record = &records.emplace_back();
  } else {
    record = freeRecords.back();
    freeRecords.pop_back();
  }
  record->id = id;
  std::copy(box, box + 4, record->box);
  // Only the low 16 bits are kept, so a tag of 65536 is stored as 0.
  record->tag = static_cast<unsigned short>(tag & 0xFFFF);
  if (byIdOrdered && !afterTheLast && byId.back().id == id) {
    byId.back().record = record;  // the box of an id removed just before
    --removedCount;
    return;
  }
  byIdOrdered = byIdOrdered && afterTheLast;
  byId.push_back({id, record});
}

void CBoundIntersect::RemoveRgion(__int64 id) {
  needSort = 1;
  IdEntry* entry = Find(id);
  if (entry == nullptr) return;
  Release(std::exchange(entry->record, nullptr));
  // The entry stays, empty, until the removed outnumber the boxes: each removal costs constant
  // time on average.
  if (++removedCount > byId.size() / 2) DropRemoved();
}

void CBoundIntersect::ModifyRegion(__int64 id, double* box) {
  needSort = 1;
  quoin::index::NormaliseBox(box);
  if (IdEntry* entry = Find(id); entry != nullptr) std::copy(box, box + 4, entry->record->box);
}

void CBoundIntersect::Clear() {
  needSort = 1;
  byId.clear();
  byIdOrdered = true;
  removedCount = 0;
  records.clear();
  freeRecords.clear();
  // The edge entries point into the records just cleared, so they must go too.
  index.Reset();
}

void CBoundIntersect::Sort() {
  if (needSort == 0) return;
  OrderById();
  index.Reset();
  index.GetIndex().reserve(2 * (byId.size() - removedCount));
  for (const IdEntry& entry : byId) {
    if (entry.record == nullptr) continue;
    // Kind 0 marks the left edge, where the sweep opens a box, and kind 1 the right edge, where it
    // closes.
    index.Add(_indexItem{entry.record->box[0], entry.record, 0});
    index.Add(_indexItem{entry.record->box[2], entry.record, 1});
  }
  index.QXSort();
  needSort = 0;
}

void CBoundIntersect::OrderById() {
  if (byIdOrdered) return;
  // Emptied entries go first; otherwise one could win over a box added later under the same id.
  DropRemoved();
  // Stable, so that of two boxes under one id the one added first comes first and stays.
  std::stable_sort(byId.begin(), byId.end(), [](const IdEntry& a, const IdEntry& b) { return a.id < b.id; });
  // Ids added as 3, 1, 3 sort to 1, 3, 3; the second 3 gives its record back and two entries
  // remain.
  std::size_t kept = 0;
  for (const IdEntry& entry : byId) {
    if (kept > 0 && byId[kept - 1].id == entry.id) {
      Release(entry.record);
    } else {
      byId[kept++] = entry;
    }
  }
  byId.resize(kept);
  byIdOrdered = true;
}

void CBoundIntersect::DropRemoved() {
  std::erase_if(byId, [](const IdEntry& entry) { return entry.record == nullptr; });
  removedCount = 0;
}

CBoundIntersect::IdEntry* CBoundIntersect::Find(__int64 id) {
  OrderById();
  const auto found = std::lower_bound(byId.begin(), byId.end(), id,
                                      [](const IdEntry& entry, __int64 sought) { return entry.id < sought; });
  // An entry emptied by a removal counts as not found.
  return found != byId.end() && found->id == id && found->record != nullptr ? &*found : nullptr;
}

void CBoundIntersect::Release(_regionItem* record) {
  *record = _regionItem{};
  freeRecords.push_back(record);
}

CIntersectIndex* CBoundIntersect::GetIntersectIndex() {
  return &index;
}

void CBoundIntersect::FreeMem_BoundVector(std::vector<_boundInItem*>& items) {
  for (_boundInItem*& item : items) ZrHeap::Delete(item);
  items.clear();
}
