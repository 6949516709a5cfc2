/*
 * Converts between UTF-8 and wide text one code point at a time, in both directions. Decoding
 * checks each sequence in full and consumes a single byte on failure, so bad input always makes
 * progress and yields U+FFFD. Where `wchar_t` has 16 bits, code points from U+10000 up are split
 * into surrogate pairs on the way in and joined again on the way out.
 */
#include "platform/containers/Utf8.h"

#include <cstdint>
#include <type_traits>

namespace quoin::detail {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

void AppendCodePoint(char32_t code, std::wstring& out) {
  if constexpr (sizeof(wchar_t) == 2) {
    if (code >= 0x10000) {
      // The 20 bits left after the subtraction are shared by the two halves: U+1F600 leaves
      // 0xF600, which gives 0xD83D and 0xDE00.
      code -= 0x10000;
      out.push_back(static_cast<wchar_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<wchar_t>(0xDC00 + (code & 0x3FF)));
      return;
    }
  }
  out.push_back(static_cast<wchar_t>(code));
}

/// Decodes one sequence at `text[pos]` and advances `pos` past it (by one byte when it is invalid).
char32_t DecodeOne(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int length = 0;
  char32_t code = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++pos;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms, and leads above
    // 0xF4 because they would exceed U+10FFFF.
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  if (text.size() - pos < static_cast<std::size_t>(length)) {
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(next)) {
      // Only the lead is skipped, so the byte that broke the sequence is decoded on its own: E2 41
      // 42 gives U+FFFD, 'A', 'B'.
      ++pos;
      return kReplacement;
    }
    code = (code << 6) | (next & 0x3F);
  }
  // Catches what the lead byte alone cannot show: E0 80 80 decodes to 0, below the 0x800 that
  // three bytes must reach, and ED A0 80 decodes to the surrogate 0xD800.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += length;
  return code;
}

void AppendUtf8(char32_t code, std::string& out) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace

void AppendUtf8AsWide(std::string_view utf8, std::wstring& out) {
  // An upper bound: no byte produces more than one wide unit, and a four-byte sequence gives at
  // most two.
  out.reserve(out.size() + utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) AppendCodePoint(DecodeOne(utf8, pos), out);
}

std::string WideToUtf8(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    // Goes through the unsigned type so that a signed `wchar_t` is not sign-extended.
    auto code = static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(wide[i]));
    if constexpr (sizeof(wchar_t) == 2) {
      if (code >= 0xD800 && code <= 0xDBFF && i + 1 < wide.size()) {
        const auto low = static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(wide[i + 1]));
        if (low >= 0xDC00 && low <= 0xDFFF) {
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          // The low half is already part of `code` and must not be encoded again.
          ++i;
        }
      }
    }
    AppendUtf8(code, out);
  }
  return out;
}

}  // namespace quoin::detail
