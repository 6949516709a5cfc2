// A named table of typed rows that can be packed row by row and unpacked on the other side.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/storage/VeskBaseDataSet.h>
#include <quoin/platform/storage/VeskDataSetBuffer.h>

#include <cstdint>
#include <vector>

/// A table: a name, the fields that a table kind declares in `InitFieldStr`, and rows of cells.
///
/// A table with fields holds rows of exactly one cell per field, each of the field's type. A table
/// without fields (what a plain `VeskDataSet` is after `InitFieldStr`) takes rows of any shape
/// from `ReadBuffer2SimRow`, so a receiver that does not know the sender's fields still holds
/// what arrived. A packed row names the type of every cell; docs/wire-format.md gives its bytes.
class QUOIN_API VeskDataSet : public VeskBaseDataSet {
 public:
  using Value = VeskDataSetBuffer::Value;
  /// The type of a field. The values are those of the packed row's type byte.
  enum FieldType : std::int32_t { kFieldInt = 1, kFieldDouble = 2, kFieldText = 3 };

  VeskDataSet() = default;
  ~VeskDataSet() override = default;

  /// Declares the fields of a table kind. The plain table declares none.
  virtual void InitFieldStr() {}

  /// Appends a field and returns its index; -1, and nothing changes, once the table has rows.
  int AddField(const CString& name, FieldType type);
  int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
  /// The name and type of field `field`; an empty name and `kFieldInt` out of range.
  CString GetFieldName(int field) const;
  FieldType GetFieldType(int field) const;
  /// The index of the first field called `name`, -1 when there is none.
  int FindField(const CString& name) const;

  LONG GetRowCount() const { return m_rows.GetRowCount(); }
  /// Appends a row with one default cell per field (0, 0.0 or an empty text) and returns its number.
  LONG AddRow();
  /// Cells of row `row`: as many as the table has fields, or, without fields, as the row arrived with.
  int GetCellCount(LONG row) const;
  /// Replaces cell `cell` of row `row`; false, and nothing changes, when either is out of range or
  /// the value's type is not the field's.
  bool SetValue(LONG row, int cell, const Value& value);
  /// The cell, null when out of range.
  const Value* GetValue(LONG row, int cell) const;

  /// The primary row buffer: the storage of every row.
  const VeskDataSetBuffer& GetPrimaryBuffer() const { return m_rows; }

  /// Packs the row whose storage `row` is (from `GetPrimaryBuffer().GetBuffPtr`) into a new buffer,
  /// handed out through `packed` with its byte count in `size`; the caller releases it with
  /// `delete[]` on `unsigned char*`. A packed row is never empty. 0, and both outputs untouched,
  /// for a null row or one whose packed form would not fit a 32-bit size; nonzero when packed.
  virtual int BuildSimRow2Buffer(void* row, void*& packed, ULONG& size) const;

  /// Appends the row packed in the `size` bytes at `packed`, which stay the caller's. 0, and no row
  /// appended, when the bytes are not exactly one packed row (empty, cut, trailing bytes, an unknown
  /// cell type) or, for a table with fields, when the row's cells do not match them.
  int ReadBuffer2SimRow(void* packed, ULONG size);

 private:
  struct Field {
    CString name;
    FieldType type;
  };

  bool Accepts(const VeskDataSetBuffer::Row& row) const;

  std::vector<Field> m_fields;
  VeskDataSetBuffer m_rows;
};
