/*
 * Builds up one text piece by piece; every append returns the builder itself, so calls can be
 * chained.
 */
#include <quoin/platform/services/CStringBuilder.h>

CStringBuilder& CStringBuilder::Append(const CString& text) {
  m_text += text;
  return *this;
}

CStringBuilder& CStringBuilder::Append(const wchar_t* text) {
  m_text += text;
  return *this;
}

CStringBuilder& CStringBuilder::Append(wchar_t ch) {
  m_text += ch;
  return *this;
}
