/*
 * Finds the pointer stored under a pointer key; a miss returns false and leaves the caller's
 * `value` untouched.
 */
#include <quoin/platform/containers/CException.h>
#include <quoin/platform/containers/CMapPtrToPtr.h>

CMapPtrToPtr::CMapPtrToPtr(INT_PTR blockSize) {
  if (blockSize < 0) AfxThrowInvalidArgException();
}

bool CMapPtrToPtr::Lookup(const void* key, void*& value) const {
  const auto found = m_map.find(key);
  if (found == m_map.end()) return false;
  value = found->second;
  return true;
}
