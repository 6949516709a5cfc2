// A hash map from addresses to addresses.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>

#include <unordered_map>

/// Maps one address to one other address. Keys are compared as addresses; null is a valid key
/// and a valid value. The map owns neither what its keys nor what its values point to.
class QUOIN_API CMapPtrToPtr {
 public:
  /// `blockSize` is the host's allocation hint; it is accepted and has no effect here. A
  /// negative hint throws `CInvalidArgException`.
  explicit CMapPtrToPtr(INT_PTR blockSize = 10);

  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_map.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  bool IsEmpty() const { return m_map.empty(); }

  /// True and the value in `value` when `key` is in the map; `value` is untouched otherwise.
  bool Lookup(const void* key, void*& value) const;
  /// The value of `key`, inserted as null when the key was not in the map.
  void*& operator[](const void* key) { return m_map[key]; }
  /// Sets the value of `key`, replacing any earlier one.
  void SetAt(const void* key, void* value) { m_map[key] = value; }
  /// Removes `key`; false when it was not in the map.
  bool RemoveKey(const void* key) { return m_map.erase(key) != 0; }
  void RemoveAll() { m_map.clear(); }

 private:
  std::unordered_map<const void*, void*> m_map;
};
