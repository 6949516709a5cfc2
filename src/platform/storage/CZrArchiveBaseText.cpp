// Texts and text arrays: a ulong count in front, the rest checked against the bytes left before
// anything is allocated.
#include <quoin/platform/storage/CZrArchiveBase.h>

#include <string>
#include <vector>

#include "platform/storage/LittleEndian.h"
#include "platform/storage/Utf16.h"

namespace {

/// The least bytes one text takes: its count.
constexpr std::size_t kSmallestText = 4;
constexpr std::size_t kUnitBytes = 2;

}  // namespace

// The count is in UTF-16 units, not characters, so a character above U+FFFF counts as two. "AB"
// takes 8 bytes: 02 00 00 00 41 00 42 00.
void CZrArchiveBase::AddData(const CString& text) {
  const std::u16string units = quoin::storage::ToUtf16(text.str());
  AddData(static_cast<unsigned long>(units.size()));
  std::vector<unsigned char> bytes;
  bytes.reserve(units.size() * kUnitBytes);
  for (const char16_t unit : units) {
    const auto pair = quoin::storage::ToLittleEndian(static_cast<std::uint16_t>(unit));
    bytes.insert(bytes.end(), pair.begin(), pair.end());
  }
  Append(bytes.data(), bytes.size());
}

void CZrArchiveBase::AddData(const CStringArray& texts) {
  AddData(static_cast<unsigned long>(texts.GetSize()));
  for (const CString& text : texts) AddData(text);
}

// Can fail after the count has been read and then leaves the cursor behind it; the callers put it
// back. `text` is set only on success.
bool CZrArchiveBase::ReadText(CString& text) const {
  unsigned long count = 0;
  if (!ReadData(count)) return false;
  // Dividing the bytes left avoids the overflow that multiplying a large count could cause. With
  // 10 bytes left, a count of 6 is refused, since 10 / 2 is 5. Once this passes, the `Take` below
  // has enough bytes.
  if (count > m_readLeft / kUnitBytes) return false;
  std::vector<unsigned char> bytes(count * kUnitBytes);
  Take(bytes.data(), bytes.size());
  std::u16string units(count, u'\0');
  for (std::size_t i = 0; i < count; ++i)
    units[i] = static_cast<char16_t>(quoin::storage::FromLittleEndian<std::uint16_t>(&bytes[i * kUnitBytes]));
  text = CString(quoin::storage::FromUtf16(units));
  return true;
}

// Remembers the cursor and restores it on failure, so a failed read can be tried again as
// something else.
bool CZrArchiveBase::ReadData(CString& text) const {
  const ReadPosition start = m_read;
  const std::size_t left = m_readLeft;
  if (ReadText(text)) return true;
  m_read = start;
  m_readLeft = left;
  return false;
}

bool CZrArchiveBase::ReadData(CStringArray& texts) const {
  const ReadPosition start = m_read;
  const std::size_t left = m_readLeft;
  unsigned long count = 0;
  // Bounds the reserve below: with 20 bytes left, at most 5 texts can follow, even if all are
  // empty.
  bool whole = ReadData(count) && count <= m_readLeft / kSmallestText;
  std::vector<CString> read;
  if (whole) read.reserve(count);
  for (unsigned long i = 0; whole && i < count; ++i) {
    CString text;
    // Uses `ReadText` rather than `ReadData`, because a failure here rewinds to the start of the
    // whole array, not of one text.
    whole = ReadText(text);
    read.push_back(std::move(text));
  }
  if (!whole) {
    m_read = start;
    m_readLeft = left;
    return false;
  }
  // The target is touched only once every text has been read. The texts are added to those it
  // already holds.
  for (CString& text : read) texts.Add(std::move(text));
  return true;
}
