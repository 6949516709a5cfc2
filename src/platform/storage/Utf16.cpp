/*
 * Converts between the host's wide text and UTF-16 units, splitting and joining surrogate pairs
 * where the wide character has 32 bits. Either direction accepts any input and has no failure
 * result.
 */
#include "platform/storage/Utf16.h"

#include <cstdint>

namespace quoin::storage {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::u16string ToUtf16(std::wstring_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (const wchar_t wide : text) {
    // Made unsigned first, so a negative 32-bit value becomes a huge one and is caught by the
    // range check.
    auto c = static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(wide));
    if (c > kLastCodePoint) c = kReplacement;
    if (c <= 0xFFFF) {
      units.push_back(static_cast<char16_t>(c));
    } else {
      // Splits the 20 bits above 0x10000 into two halves. U+1F600 leaves 0xF600; its upper ten
      // bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
      c -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
  }
  return units;
}

std::wstring FromUtf16(std::u16string_view units) {
  std::wstring text;
  text.reserve(units.size());
  if constexpr (sizeof(wchar_t) == 2) {
    for (const char16_t unit : units) text.push_back(static_cast<wchar_t>(unit));
  } else {
    for (std::size_t i = 0; i < units.size(); ++i) {
      const char32_t c = units[i];
      // The length test must come before the look at the next unit, as a high surrogate can be the
      // last one.
      if (IsHighSurrogate(c) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
        const char32_t low = units[++i];
        text.push_back(static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00)));
      } else {
        text.push_back(static_cast<wchar_t>(c));
      }
    }
  }
  return text;
}

}  // namespace quoin::storage
