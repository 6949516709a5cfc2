/*
 * Keeps wide text in one `std::wstring` and offers slices, index access, search, joining and UTF-8
 * conversion on it. A null text pointer counts as empty text, and narrow input is decoded as UTF-8
 * on the way in. Positions and counts are in `wchar_t` units. `GetAt` and `SetAt` throw on a bad
 * index, whereas slices clamp their arguments and searches return -1.
 */
#include <quoin/platform/containers/CException.h>
#include <quoin/platform/containers/CString.h>

#include "platform/containers/Utf8.h"

#include <algorithm>
#include <cwchar>

CString::FormatArg::FormatArg(const CString& text) : m_kind(Kind::kWide), m_wide(text.m_text) {}

CString::FormatArg::FormatArg(const wchar_t* text) {
  if (text == nullptr) {
    // Kept as a pointer rather than as empty text, because `WriteText` in the formatter has its
    // own branch that shows a null pointer as "(null)".
    m_kind = Kind::kPointer;
  } else {
    m_kind = Kind::kWide;
    m_wide = text;
  }
}

CString::FormatArg::FormatArg(const char* text) {
  if (text == nullptr) {
    m_kind = Kind::kPointer;
  } else {
    m_kind = Kind::kNarrow;
    m_narrow = text;
  }
}

CString::CString(const wchar_t* text) {
  if (text != nullptr) m_text = text;
}

CString::CString(const wchar_t* text, int length) {
  if (text != nullptr && length > 0) m_text.assign(text, static_cast<std::size_t>(length));
}

CString::CString(const char* text) {
  if (text != nullptr) quoin::detail::AppendUtf8AsWide(text, m_text);
}

CString::CString(std::string_view utf8) {
  quoin::detail::AppendUtf8AsWide(utf8, m_text);
}

// Clamped before the cast: a repeat of -1 would otherwise become an enormous size.
CString::CString(wchar_t ch, int repeat) : m_text(static_cast<std::size_t>(std::max(repeat, 0)), ch) {}

CString& CString::operator=(const wchar_t* text) {
  *this = CString(text);
  return *this;
}

CString& CString::operator=(const char* text) {
  *this = CString(text);
  return *this;
}

CString& CString::operator=(wchar_t ch) {
  m_text.assign(1, ch);
  return *this;
}

wchar_t CString::GetAt(int index) const {
  if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
  return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, wchar_t ch) {
  if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
  m_text[static_cast<std::size_t>(index)] = ch;
}

std::string CString::ToUtf8() const {
  return quoin::detail::WideToUtf8(m_text);
}

CString& CString::operator+=(const CString& other) {
  m_text += other.m_text;
  return *this;
}

CString& CString::operator+=(const wchar_t* text) {
  if (text != nullptr) m_text += text;
  return *this;
}

CString& CString::operator+=(wchar_t ch) {
  m_text += ch;
  return *this;
}

int CString::Compare(const wchar_t* text) const {
  // A `wstring_view` must not be built from null, so null stands for the empty text here: it
  // equals an empty string and sorts below everything else.
  const std::wstring_view other = text != nullptr ? std::wstring_view(text) : std::wstring_view();
  const int order = std::wstring_view(m_text).compare(other);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

CString CString::Left(int count) const {
  return CString(
      std::wstring_view(m_text).substr(0, static_cast<std::size_t>(std::clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const {
  const int kept = std::clamp(count, 0, GetLength());
  return CString(std::wstring_view(m_text).substr(static_cast<std::size_t>(GetLength() - kept)));
}

CString CString::Mid(int first) const {
  return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
  // `start` is settled first so that the room behind it cannot be negative. On a text of 5 units,
  // Mid(3, 10) keeps 2, and Mid(9, 2) starts at 5 and keeps 0.
  const int start = std::clamp(first, 0, GetLength());
  const int kept = std::clamp(count, 0, GetLength() - start);
  return CString(
      std::wstring_view(m_text).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(kept)));
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const std::size_t found = m_text.find(ch, static_cast<std::size_t>(start));
  return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CString::Find(const wchar_t* text, int start) const {
  // Unlike the character search, a start equal to the length is allowed, since an empty `text`
  // matches at the very end.
  if (text == nullptr || start < 0 || start > GetLength()) return -1;
  const std::size_t found = m_text.find(text, static_cast<std::size_t>(start));
  return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

CString operator+(const CString& a, const CString& b) {
  CString sum(a);
  sum += b;
  return sum;
}

CString operator+(const CString& a, const wchar_t* b) {
  CString sum(a);
  sum += b;
  return sum;
}

CString operator+(const wchar_t* a, const CString& b) {
  CString sum(a);
  sum += b;
  return sum;
}

CString operator+(const CString& a, wchar_t b) {
  CString sum(a);
  sum += b;
  return sum;
}

CString operator+(wchar_t a, const CString& b) {
  CString sum(a);
  sum += b;
  return sum;
}
