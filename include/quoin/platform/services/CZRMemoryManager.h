// The allocation registry: every heap object the library creates and tracks is recorded here
// with the file and line that created it, so that tests and callers can find what was never freed.
#pragma once

#include <quoin/platform/Export.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

class QUOIN_API CZRMemoryManager {
 public:
  /// One live object as the registry saw it created.
  struct Record {
    const void* object;
    std::string sourceFile;
    int line;
  };

  /// The one registry of the process.
  static CZRMemoryManager* Instance();

  /// Records `object` as created at `sourceFile`:`line` and returns `object` unchanged, so that
  /// a caller can write `p = Instance()->AddMemoryInfo(new T, ...)`. Null is accepted and not
  /// recorded. Records nothing while the registry is switched off.
  void* AddMemoryInfo(void* object, const char* sourceFile, int line);

  /// Forgets `object`. Null and addresses never recorded are accepted; the memory at the
  /// address is never read, so this may follow the delete.
  void RemoveMemoryInfo(const void* object, const char* sourceFile, int line);

  /// Recording is off until switched on; while off, both calls above cost one branch.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return m_enabled.load(std::memory_order_relaxed); }

  /// Number of objects recorded and not yet removed.
  std::size_t Count() const;
  /// The live records, ordered by source file and line.
  std::vector<Record> LiveRecords() const;
  /// Forgets every record without touching the objects.
  void Clear();

 private:
  CZRMemoryManager() = default;
  std::atomic<bool> m_enabled{false};
};
