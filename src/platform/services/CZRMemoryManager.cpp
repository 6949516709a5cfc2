/*
 * Keeps a table of registered object addresses, each with the source file and line given for it,
 * so that objects still registered can be listed. Adding and removing take effect only while the
 * registry is enabled; counting, listing and clearing work either way. One mutex guards the table.
 */
#include <quoin/platform/services/CZRMemoryManager.h>

#include <algorithm>
#include <mutex>
#include <tuple>
#include <unordered_map>

namespace {

struct Origin {
  // Only the pointer is stored, so the text must live as long as the entry, as a string literal
  // does.
  const char* sourceFile;
  int line;
};

// The table lives beside the registry rather than in it, so that the public header stays free
// of the standard containers' layout.
struct Table {
  std::mutex mutex;
  std::unordered_map<const void*, Origin> live;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

CZRMemoryManager* CZRMemoryManager::Instance() {
  static CZRMemoryManager registry;
  return &registry;
}

// Hands the object back unchanged in every case, so the call can be wrapped around an allocation.
void* CZRMemoryManager::AddMemoryInfo(void* object, const char* sourceFile, int line) {
  if (!IsEnabled() || object == nullptr) return object;
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  // Replaces an old entry for the same address. One can be left over when an object was freed
  // while the registry was disabled and its address was used again.
  table.live.insert_or_assign(object, Origin{sourceFile != nullptr ? sourceFile : "", line});
  return object;
}

void CZRMemoryManager::RemoveMemoryInfo(const void* object, const char* /*sourceFile*/, int /*line*/) {
  if (!IsEnabled() || object == nullptr) return;
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  table.live.erase(object);
}

void CZRMemoryManager::SetEnabled(bool enabled) {
  m_enabled.store(enabled, std::memory_order_relaxed);
}

std::size_t CZRMemoryManager::Count() const {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  return table.live.size();
}

std::vector<CZRMemoryManager::Record> CZRMemoryManager::LiveRecords() const {
  std::vector<Record> records;
  {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    records.reserve(table.live.size());
    for (const auto& [object, origin] : table.live)
      records.push_back({object, origin.sourceFile, origin.line});
  }
  // The hash table has no useful order, so the copy is sorted by file and then line. This happens
  // after the lock is released, and other threads can register meanwhile.
  std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
    return std::tie(a.sourceFile, a.line) < std::tie(b.sourceFile, b.line);
  });
  return records;
}

void CZRMemoryManager::Clear() {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  table.live.clear();
}
