// Conversion between UTF-8 and the wide text of `CString`.
#pragma once

#include <string>
#include <string_view>

namespace quoin::detail {

/// Appends `utf8` to `out` as wide text; each invalid or truncated sequence becomes U+FFFD.
void AppendUtf8AsWide(std::string_view utf8, std::wstring& out);

/// `wide` as UTF-8; an unpaired surrogate or a value beyond U+10FFFF becomes U+FFFD.
std::string WideToUtf8(std::wstring_view wide);

}  // namespace quoin::detail
