// Test helpers for the message layer: bytes written by hand, archives holding them, and the
// release of what the library hands to its callers.
#pragma once

#include <quoin/message/CZRArchive.h>
#include <quoin/message/ZrOwned.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/containers/CString.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace quoin::test {

using Bytes = std::vector<unsigned char>;

/// Builds expected bytes field by field, little-endian, as a reader of the format would.
class ByteWriter {
 public:
  ByteWriter& u8(unsigned value) {
    m_bytes.push_back(static_cast<unsigned char>(value));
    return *this;
  }
  ByteWriter& u16(unsigned value) { return u8(value & 0xFF).u8((value >> 8) & 0xFF); }
  ByteWriter& u32(std::uint32_t value) { return u16(value & 0xFFFF).u16(value >> 16); }
  ByteWriter& i32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }
  ByteWriter& f64(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return u32(static_cast<std::uint32_t>(bits)).u32(static_cast<std::uint32_t>(bits >> 32));
  }
  /// A text of characters below U+10000: its unit count, then the units.
  ByteWriter& text(const std::wstring& value) {
    u32(static_cast<std::uint32_t>(value.size()));
    for (wchar_t c : value) u16(static_cast<unsigned>(c));
    return *this;
  }
  ByteWriter& raw(const Bytes& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }
  const Bytes& bytes() const { return m_bytes; }
  operator const Bytes&() const { return m_bytes; }  // NOLINT: reads as the bytes it built

 private:
  Bytes m_bytes;
};

inline CString Text(const std::wstring& text) {
  return CString(text);
}

/// The used bytes of every node, joined in order.
inline Bytes WrittenBytes(const CZrArchiveBase& archive) {
  Bytes bytes;
  for (auto* node = archive.GetArchiveRootNode(); node != nullptr; node = node->GetNextStringNode())
    bytes.insert(bytes.end(), node->GetBuffer(), node->GetBuffer() + node->GetUseSize());
  return bytes;
}

/// Appends `bytes` to `archive` through the raw-bytes primitive.
inline void Fill(CZRArchive& archive, const Bytes& bytes) {
  archive.AddData(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

/// Reads `bytes` into `message` and returns the reader's result.
template <typename M>
int ReadInto(M& message, const Bytes& bytes) {
  CZRArchive archive;
  Fill(archive, bytes);
  return message.SerializeFrom(archive);
}

/// Deletes every object of a list the library handed out, with its registry record.
template <typename T>
void DeleteAll(CArray<T*>& list) {
  for (T* item : list) ZrHeap::Delete(item);
  list.RemoveAll();
}

}  // namespace quoin::test
