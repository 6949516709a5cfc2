// Texts on the wire are UTF-16 code units, so that the bytes do not depend on the size of the
// host's wide character.
#pragma once

#include <string>
#include <string_view>

namespace quoin::storage {

/// The UTF-16 form of `text`. With a 16-bit wide character the units pass as they are; with a
/// 32-bit one, characters above U+FFFF become surrogate pairs and values that are no Unicode
/// character (above U+10FFFF) become U+FFFD. Lone surrogates pass as they are.
std::u16string ToUtf16(std::wstring_view text);

/// The host form of UTF-16 `units`. With a 32-bit wide character a high surrogate followed by a
/// low one becomes one character; a lone surrogate stays a character of its own.
std::wstring FromUtf16(std::u16string_view units);

}  // namespace quoin::storage
