// Helpers for lists of object pointers: delete every element of an owning list, find a pointer,
// drop repeated or given pointers.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/services/CZRMemoryManager.h>
#include <quoin/platform/services/ZrCast.h>

#include <source_location>
#include <unordered_set>
#include <vector>

namespace quoin::detail {

/// Deletes `item` (null deletes nothing) and removes it from the allocation registry.
template <class T>
void DeleteAndForget(T* item, const std::source_location& where) {
  CZRMemoryManager::Instance()->RemoveMemoryInfo(item, where.file_name(), static_cast<int>(where.line()));
  delete item;
}

/// Keeps the elements of `list` for which `keep(index)` holds, in order, with one pass of moves.
template <class T, class Keep>
void CompactPtrCArray(CArray<T*, T*>& list, Keep keep) {
  const int count = ZrCast::ToInt(list.GetSize());
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (keep(i)) list[kept++] = list[i];
  }
  if (kept < count) list.RemoveAt(kept, count - kept);
}

}  // namespace quoin::detail

/// Deletes every element of an owning list, null ones included (they delete nothing), removes each
/// from the allocation registry, and empties the list.
template <class T>
void ClearPtrArray(ZrArray<T*>& list) {
  const auto here = std::source_location::current();
  for (int i = 0; i < list.length(); ++i) quoin::detail::DeleteAndForget(list[i], here);
  list.setLogicalLength(0);
}

template <class T>
void FreeMem_PtrVector(std::vector<T*>& list) {
  const auto here = std::source_location::current();
  for (T* item : list) quoin::detail::DeleteAndForget(item, here);
  list.clear();
}

template <class T>
void FreeMem_PtrCArray(CArray<T*, T*>& list) {
  const auto here = std::source_location::current();
  for (int i = 0; i < ZrCast::ToInt(list.GetSize()); ++i) quoin::detail::DeleteAndForget(list[i], here);
  list.RemoveAll();
}

/// Index of the first element equal to `item`, -1 when there is none.
template <class T>
int FindItemIndex(const CArray<T*, T*>& list, const T* item) {
  const int count = ZrCast::ToInt(list.GetSize());
  for (int i = 0; i < count; ++i) {
    if (list[i] == item) return i;
  }
  return -1;
}

/// Drops repeated pointers; each survives at the place of its last occurrence, the survivors in
/// their relative order.
template <class T>
void RemoveSameItems(CArray<T*, T*>& list) {
  const int count = ZrCast::ToInt(list.GetSize());
  std::vector<bool> keep(static_cast<std::size_t>(count), false);
  std::unordered_set<const T*> seen;
  for (int i = count - 1; i >= 0; --i) keep[static_cast<std::size_t>(i)] = seen.insert(list[i]).second;
  quoin::detail::CompactPtrCArray(list, [&keep](int i) { return keep[static_cast<std::size_t>(i)]; });
}

/// Drops every occurrence of `item`; the others keep their order.
template <class T>
void RemoveItem(CArray<T*, T*>& list, const T* item) {
  quoin::detail::CompactPtrCArray(list, [&list, item](int i) { return list[i] != item; });
}

/// Drops every element of `target` that occurs in `list`; the others keep their order.
template <class T>
void RemoveItems(CArray<T*, T*>& target, const CArray<T*, T*>& list) {
  std::unordered_set<const T*> unwanted;
  for (int i = 0; i < ZrCast::ToInt(list.GetSize()); ++i) unwanted.insert(list[i]);
  quoin::detail::CompactPtrCArray(target,
                                  [&target, &unwanted](int i) { return !unwanted.contains(target[i]); });
}

/// Index of the first element equal to `value`, -1 when there is none.
inline int FindIndex(const AcArray<int>& list, int value) {
  return list.findFrom(value);
}
