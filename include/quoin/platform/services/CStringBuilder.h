// Builds a long text piece by piece without copying it at every step.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/CString.h>

/// Appends text in amortised constant time per character and hands the result out as a
/// `CString`. Formatting follows `CString::Format`: locale-free, any length.
class QUOIN_API CStringBuilder {
 public:
  CStringBuilder() = default;

  CStringBuilder& Append(const CString& text);
  CStringBuilder& Append(const wchar_t* text);
  CStringBuilder& Append(wchar_t ch);
  template <class... Args>
  CStringBuilder& AppendFormat(const wchar_t* format, const Args&... args) {
    m_text.AppendFormat(format, args...);
    return *this;
  }

  int GetLength() const { return m_text.GetLength(); }
  bool IsEmpty() const { return m_text.IsEmpty(); }
  void Clear() { m_text.Empty(); }
  /// A copy of the text built so far.
  CString ToString() const { return m_text; }

 private:
  CString m_text;
};
