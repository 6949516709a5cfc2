// A key/value array: pairs in insertion order, keys not unique.
#pragma once

#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/containers/CException.h>
#include <quoin/platform/services/ZrCast.h>

#include <unordered_map>

/// Pairs in the order they were added. `Add` never looks for the key, and every search answers the
/// first pair with it. The array owns neither what pointer keys nor pointer values point to.
template <class K, class V>
class CMapA2BArray {
 public:
  struct Pair {
    K key;
    V value;
  };

  void Add(K key, const V& value) {
    m_firstIndex.try_emplace(key, ZrCast::ToInt(m_pairs.GetSize()));
    m_pairs.Add(Pair{key, value});
  }

  /// Index of the first pair with `key`, -1 when there is none.
  int FindKey(K key) const {
    const auto found = m_firstIndex.find(key);
    return found == m_firstIndex.end() ? -1 : found->second;
  }

  /// The value of pair `index`; an index outside the array throws `CInvalidArgException`.
  V GetValueAt(int index) const { return m_pairs.GetAt(index).value; }
  K GetKeyAt(int index) const { return m_pairs.GetAt(index).key; }

  /// 1 and the value of the first pair with `key`; 0 with `value` untouched when there is none.
  int Lookup(K key, V& value) const {
    const int index = FindKey(key);
    if (index < 0) return 0;
    value = GetValueAt(index);
    return 1;
  }

  int GetCount() const { return ZrCast::ToInt(m_pairs.GetSize()); }

 private:
  CArray<Pair, const Pair&> m_pairs;
  std::unordered_map<K, int> m_firstIndex;
};
