// The packed form of one row: ulong cell count, then per cell a type byte and the value.
#include <quoin/platform/storage/CZrArchiveBase.h>
#include <quoin/platform/storage/VeskDataSet.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

/// The least bytes a packed cell takes: its type byte and a 4-byte integer or text length.
constexpr std::size_t kSmallestCell = 5;

// The type byte goes first because the archive keeps no types of its own. An int takes 5 bytes in
// all, a double 9, and a text 5 plus two per UTF-16 unit.
void PackValue(CZrArchiveBase& out, const VeskDataSet::Value& value) {
  if (const int* number = std::get_if<int>(&value)) {
    out.AddData(static_cast<unsigned char>(VeskDataSet::kFieldInt));
    out.AddData(*number);
  } else if (const double* real = std::get_if<double>(&value)) {
    out.AddData(static_cast<unsigned char>(VeskDataSet::kFieldDouble));
    out.AddData(*real);
  } else {
    out.AddData(static_cast<unsigned char>(VeskDataSet::kFieldText));
    out.AddData(std::get<CString>(value));
  }
}

// Mirrors `PackValue`. An unknown type byte or missing bytes give false and leave `value` as it
// was.
bool UnpackValue(const CZrArchiveBase& in, VeskDataSet::Value& value) {
  unsigned char type = 0;
  if (!in.ReadData(type)) return false;
  switch (type) {
    case VeskDataSet::kFieldInt: {
      int number = 0;
      if (!in.ReadData(number)) return false;
      value = number;
      return true;
    }
    case VeskDataSet::kFieldDouble: {
      double real = 0.0;
      if (!in.ReadData(real)) return false;
      value = real;
      return true;
    }
    case VeskDataSet::kFieldText: {
      CString text;
      if (!in.ReadData(text)) return false;
      value = std::move(text);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

// `row` must point to a `VeskDataSetBuffer::Row`, as `GetBuffPtr` returns it. On success the
// caller owns `packed`, an array of unsigned char to be released with `delete[]`; on a return of 0
// the outputs are unchanged. A row of one int and one double packs into 4 + 5 + 9 = 18 bytes.
int VeskDataSet::BuildSimRow2Buffer(void* row, void*& packed, ULONG& size) const {
  if (row == nullptr) return 0;
  const auto& cells = *static_cast<const VeskDataSetBuffer::Row*>(row);
  // The count is stored in 32 bits; a larger one would be cut.
  if (cells.size() > std::numeric_limits<std::uint32_t>::max()) return 0;

  CZrArchiveBase archive;
  archive.AddData(static_cast<unsigned long>(cells.size()));
  for (const Value& cell : cells) PackValue(archive, cell);

  const std::size_t total = archive.GetWrittenSize();
  if (total > std::numeric_limits<std::uint32_t>::max()) return 0;
  auto* bytes = new unsigned char[total];
  // Nothing has been read from this archive, so its cursor is at the start and this copies the
  // whole content.
  archive.ReadData(bytes, static_cast<unsigned int>(total));
  packed = bytes;
  size = static_cast<ULONG>(total);
  return 1;
}

// Appends one row, or returns 0 and leaves the data set as it was. The bytes are copied into a
// local archive, so `packed` stays the caller's.
int VeskDataSet::ReadBuffer2SimRow(void* packed, ULONG size) {
  if (packed == nullptr || size == 0 || size > std::numeric_limits<std::uint32_t>::max()) return 0;
  CZrArchiveBase archive(static_cast<unsigned int>(size));
  archive.AddData(packed, static_cast<unsigned int>(size));

  unsigned long count = 0;
  // Keeps a false count from reserving a huge row: with 12 bytes left, no more than 2 cells can
  // follow.
  if (!archive.ReadData(count) || count > archive.GetBytesLeft() / kSmallestCell) return 0;
  auto row = std::make_unique<VeskDataSetBuffer::Row>();
  row->reserve(count);
  for (unsigned long i = 0; i < count; ++i) {
    Value cell;
    // Leaving here discards the partly built row, which is not in the table yet.
    if (!UnpackValue(archive, cell)) return 0;
    row->push_back(std::move(cell));
  }
  // The buffer must hold exactly one row, so leftover bytes are refused, as is a row that does not
  // match the declared fields.
  if (archive.GetBytesLeft() != 0 || !Accepts(*row)) return 0;
  m_rows.m_rows.push_back(std::move(row));
  return 1;
}
