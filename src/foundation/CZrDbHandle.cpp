/*
 * Writes handles, kept as two 32-bit words, as hexadecimal text and reads the words from such
 * text. Longer text is cut eight characters from its end: the tail gives the low word, the part
 * before it the high word.
 */
#include <quoin/foundation/CZrDbHandle.h>

#include <cwctype>
#include <string_view>

namespace {

int HexDigitValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

/// The leading hexadecimal number of `text` after blanks and an optional 0x, saturated at 32 bits.
ULONG ReadHexWord(std::wstring_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::iswspace(static_cast<wint_t>(text[i]))) ++i;
  if (i + 1 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X')) i += 2;
  constexpr unsigned long long kMaxWord = 0xFFFFFFFFull;
  unsigned long long value = 0;
  for (; i < text.size(); ++i) {
    const int digit = HexDigitValue(text[i]);
    // Reading ends at the first character that is no digit: "1G" gives 1, and text without digits
    // gives 0.
    if (digit < 0) break;
    value = value * 16 + static_cast<unsigned long long>(digit);
    // Checked after each digit, so the 64-bit `value` cannot overflow however long the text is.
    if (value > kMaxWord) return static_cast<ULONG>(kMaxWord);
  }
  return static_cast<ULONG>(value);
}

}  // namespace

CString CZrDbHandle::GetStr() const {
  CString text;
  if (m_high != 0) {
    text.Format(L"%X%X", m_high, m_low);
  } else {
    text.Format(L"%X", m_low);
  }
  return text;
}

void CZrDbHandle::SetHandle(const CString& text) {
  constexpr int kWordDigits = 8;
  const std::wstring_view all(text.GetString(), static_cast<std::size_t>(text.GetLength()));
  if (all.size() <= kWordDigits) {
    m_low = ReadHexWord(all);
    return;
  }
  // "1A2B3C4D5E" has ten characters, so the split is at 2: high 0x1A, low 0x2B3C4D5E.
  const std::size_t split = all.size() - kWordDigits;
  m_high = ReadHexWord(all.substr(0, split));
  m_low = ReadHexWord(all.substr(split));
}

CString CZrDbHandle::GetStr(unsigned __int64 id) {
  CString text;
  text.Format(L"%llX", id);
  return text;
}
