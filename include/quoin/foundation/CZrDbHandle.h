// The 64-bit identifier of a drawing-database object.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>
#include <quoin/platform/containers/CString.h>

/// An object id held as its high and low 32-bit words; the null handle is 0:0.
struct QUOIN_API CZrDbHandle {
  CZrDbHandle() = default;
  CZrDbHandle(const CZrDbHandle&) = default;
  CZrDbHandle(unsigned __int64 id) { *this = id; }  // NOLINT: an id converts to its handle
  ~CZrDbHandle() = default;

  CZrDbHandle& operator=(const CZrDbHandle&) = default;
  const CZrDbHandle& operator=(unsigned __int64 id) {
    m_high = static_cast<ULONG>(id >> 32);
    m_low = static_cast<ULONG>(id & 0xFFFFFFFFu);
    return *this;
  }

  ULONG high() const { return m_high; }
  ULONG low() const { return m_low; }
  void setHigh(ULONG high) { m_high = high; }
  void setLow(ULONG low) { m_low = low; }
  void setNull() { m_high = m_low = 0; }
  bool isNull() const { return m_high == 0 && m_low == 0; }
  bool operator==(const CZrDbHandle& other) const { return m_high == other.m_high && m_low == other.m_low; }

  /// high * 2^32 + low.
  unsigned __int64 ObjId() const { return (static_cast<unsigned __int64>(m_high) << 32) | m_low; }

  /// Upper-case hexadecimal: the low word alone when the high word is 0, otherwise the high word
  /// followed by the low word written without leading zeros. Stored texts rely on this form, so a
  /// handle with a non-zero high word does not read back through `SetHandle`.
  CString GetStr() const;
  /// Reads hexadecimal text. Up to 8 digits set the low word and keep the high word; a longer text
  /// gives its last 8 digits to the low word and the rest to the high word. Each word is read as an
  /// unsigned number that saturates at FFFFFFFF; reading stops at the first character that is not
  /// a hexadecimal digit, so a text that starts with none reads as 0.
  void SetHandle(const CString& text);
  /// The whole id in upper-case hexadecimal without leading zeros.
  static CString GetStr(unsigned __int64 id);

 private:
  ULONG m_high = 0;
  ULONG m_low = 0;
};
