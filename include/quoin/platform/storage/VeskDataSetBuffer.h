// The row storage of a data-set table.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>
#include <quoin/platform/containers/CString.h>

#include <memory>
#include <variant>
#include <vector>

/// The rows of one table, in order. A row's storage keeps its address while rows are appended, so
/// the pointer `GetBuffPtr` gives stays valid as long as the table does.
class QUOIN_API VeskDataSetBuffer {
 public:
  /// One cell: a 32-bit integer, a double or a text.
  using Value = std::variant<int, double, CString>;
  /// One row: its cells in field order.
  using Row = std::vector<Value>;

  VeskDataSetBuffer() = default;
  VeskDataSetBuffer(const VeskDataSetBuffer&) = delete;
  VeskDataSetBuffer& operator=(const VeskDataSetBuffer&) = delete;
  ~VeskDataSetBuffer() = default;

  LONG GetRowCount() const { return static_cast<LONG>(m_rows.size()); }
  /// The storage of row `row`, null when there is no such row. It is opaque to callers: it is what
  /// the table's packing takes.
  void* GetBuffPtr(int row) const;

 private:
  friend class VeskDataSet;
  std::vector<std::unique_ptr<Row>> m_rows;
};
