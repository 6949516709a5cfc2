// A data-set table inside the archive: presence flag, name, row count, packed rows.
#include <quoin/message/CZRArchive.h>
#include <quoin/platform/storage/VeskDataSet.h>

#include <memory>

void CZRArchive::AddData(const VeskDataSet* table) {
  if (table == nullptr) {
    AddData(0);
    return;
  }
  AddData(1);
  AddData(table->GetTableName());
  const LONG rows = table->GetRowCount();
  AddData(static_cast<unsigned long>(rows));
  for (LONG row = 0; row < rows; ++row) {
    void* packed = nullptr;
    ULONG size = 0;
    // A row that cannot be packed still writes a size of 0, since the row count is already out and
    // the reader expects one size per row.
    if (table->BuildSimRow2Buffer(table->GetPrimaryBuffer().GetBuffPtr(row), packed, size) == 0) {
      AddData(0UL);
      continue;
    }
    // Takes over the buffer handed back in packed and frees it with delete[] at the end of each
    // pass.
    const std::unique_ptr<unsigned char[]> bytes(static_cast<unsigned char*>(packed));
    AddData(static_cast<unsigned long>(size));
    AddData(bytes.get(), size);
  }
}

bool CZRArchive::ReadData(VeskDataSet* table) const {
  unsigned long present = 0;
  if (!ReadData(present)) return false;
  // An absent table counts as success and leaves the target untouched, even a null one.
  if (present == 0) return true;
  if (table == nullptr) return false;

  CString ignoredName;
  unsigned long rows = 0;
  if (!ReadData(ignoredName) || !ReadData(rows)) return false;
  for (unsigned long row = 0; row < rows; ++row) {
    unsigned long size = 0;
    // Checked before the allocation, so a false size cannot claim more memory than the bytes left.
    // Rows stored earlier remain in the table.
    if (!ReadData(size) || size > GetBytesLeft()) return false;
    const auto bytes = std::make_unique_for_overwrite<unsigned char[]>(size);
    if (!ReadData(bytes.get(), static_cast<unsigned int>(size))) return false;
    if (table->ReadBuffer2SimRow(bytes.get(), static_cast<ULONG>(size)) == 0) return false;
  }
  return true;
}
