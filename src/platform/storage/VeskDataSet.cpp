/*
 * Holds a table of typed cells: declared fields, and rows whose cells are an int, a double or a
 * text. Fields come first; `AddRow` then creates each row with a default cell per field, and
 * `SetValue` never changes a cell's type, so rows stay in line with the fields. Each row is its
 * own allocation, so its address stays the same while others are added.
 */
#include <quoin/platform/storage/VeskDataSet.h>
#include <quoin/platform/storage/VeskDataSetBuffer.h>

// Hands out the row object itself as an untyped pointer, the form `BuildSimRow2Buffer` takes. The
// buffer still owns it.
void* VeskDataSetBuffer::GetBuffPtr(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) return nullptr;
  return m_rows[static_cast<std::size_t>(row)].get();
}

namespace {

VeskDataSet::Value DefaultValue(VeskDataSet::FieldType type) {
  switch (type) {
    case VeskDataSet::kFieldDouble:
      return 0.0;
    case VeskDataSet::kFieldText:
      return CString();
    case VeskDataSet::kFieldInt:
      break;
  }
  return 0;
}

VeskDataSet::FieldType TypeOf(const VeskDataSet::Value& value) {
  if (std::holds_alternative<double>(value)) return VeskDataSet::kFieldDouble;
  if (std::holds_alternative<CString>(value)) return VeskDataSet::kFieldText;
  return VeskDataSet::kFieldInt;
}

}  // namespace

int VeskDataSet::AddField(const CString& name, FieldType type) {
  // Rows that exist already would lack a cell for the new field.
  if (GetRowCount() > 0) return -1;
  m_fields.push_back({name, type});
  return GetFieldCount() - 1;
}

CString VeskDataSet::GetFieldName(int field) const {
  if (field < 0 || field >= GetFieldCount()) return CString();
  return m_fields[static_cast<std::size_t>(field)].name;
}

VeskDataSet::FieldType VeskDataSet::GetFieldType(int field) const {
  // An unknown index also reports the integer type, so a caller who needs to tell the difference
  // must check the index first.
  if (field < 0 || field >= GetFieldCount()) return kFieldInt;
  return m_fields[static_cast<std::size_t>(field)].type;
}

// Names are not kept unique by `AddField`; with duplicates the lowest index is found.
int VeskDataSet::FindField(const CString& name) const {
  for (int i = 0; i < GetFieldCount(); ++i)
    if (m_fields[static_cast<std::size_t>(i)].name == name) return i;
  return -1;
}

LONG VeskDataSet::AddRow() {
  auto row = std::make_unique<VeskDataSetBuffer::Row>();
  row->reserve(m_fields.size());
  for (const Field& field : m_fields) row->push_back(DefaultValue(field.type));
  m_rows.m_rows.push_back(std::move(row));
  return GetRowCount() - 1;
}

int VeskDataSet::GetCellCount(LONG row) const {
  if (row < 0 || row >= GetRowCount()) return 0;
  return static_cast<int>(m_rows.m_rows[static_cast<std::size_t>(row)]->size());
}

const VeskDataSet::Value* VeskDataSet::GetValue(LONG row, int cell) const {
  // `GetCellCount` gives 0 for a row out of range, so this one test covers both row and cell.
  if (cell < 0 || cell >= GetCellCount(row)) return nullptr;
  return &(*m_rows.m_rows[static_cast<std::size_t>(row)])[static_cast<std::size_t>(cell)];
}

bool VeskDataSet::SetValue(LONG row, int cell, const Value& value) {
  if (cell < 0 || cell >= GetCellCount(row)) return false;
  Value& target = (*m_rows.m_rows[static_cast<std::size_t>(row)])[static_cast<std::size_t>(cell)];
  // Types must match exactly; an int is not converted for a double cell.
  if (TypeOf(target) != TypeOf(value)) return false;
  target = value;
  return true;
}

bool VeskDataSet::Accepts(const VeskDataSetBuffer::Row& row) const {
  // Without declared fields any row fits, and its own cells determine its length and types.
  if (m_fields.empty()) return true;
  if (row.size() != m_fields.size()) return false;
  for (std::size_t i = 0; i < row.size(); ++i)
    if (TypeOf(row[i]) != m_fields[i].type) return false;
  return true;
}
