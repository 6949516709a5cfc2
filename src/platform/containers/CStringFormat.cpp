// The printf-style formatting of `CString`. Numbers are written by `std::to_chars`, which never
// reads the C locale, into buffers sized for the number at hand.
#include <quoin/platform/containers/CString.h>

#include "platform/containers/Utf8.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Arg = CString::FormatArg;
using Kind = CString::FormatArg::Kind;

/// One parsed conversion: %[flags][width][.precision][length]conversion.
struct Spec {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alternate = false;
  bool zero = false;
  // Not negative: `Parse` turns a negative `*` width into `left` plus its size.
  int width = 0;
  int precision = -1;  // -1: not given
  wchar_t conversion = 0;
};

bool IsDigit(wchar_t ch) {
  return ch >= L'0' && ch <= L'9';
}

/// Reads a decimal number, saturating at INT_MAX.
int ReadNumber(const wchar_t*& p) {
  long long value = 0;
  while (IsDigit(*p)) {
    // The cap is applied at each digit, so `value * 10 + 9` stays far inside `long long` however
    // long the run of digits is. With no digit at all the result is 0, which makes "%.f" mean
    // precision 0.
    value = std::min<long long>(value * 10 + (*p - L'0'), INT_MAX);
    ++p;
  }
  return static_cast<int>(value);
}

// Case changes by hand: the C library's would follow the locale (a Turkish 'i' upper-cases to a
// dotted capital).
void ToAsciiUpper(std::wstring& text) {
  for (wchar_t& ch : text) {
    if (ch >= L'a' && ch <= L'z') ch = static_cast<wchar_t>(ch - L'a' + L'A');
  }
}

wchar_t AsciiLower(wchar_t ch) {
  return ch >= L'A' && ch <= L'Z' ? static_cast<wchar_t>(ch - L'A' + L'a') : ch;
}

void AppendAscii(std::wstring& out, const char* first, const char* last) {
  // A plain widening is enough because the callers pass only what `std::to_chars` wrote, which is
  // ASCII.
  for (; first != last; ++first) out.push_back(static_cast<wchar_t>(*first));
}

// Walks a format once and appends the result to `m_out`. One cursor, `m_next`, serves `*` widths,
// `*` precisions and conversions in the order they occur, so "%*.*f" takes three arguments: width,
// precision, value. The arguments carry their own kind, and the writers go by that kind rather
// than trusting the format to match.
class Formatter {
 public:
  Formatter(const Arg* args, std::size_t count, std::wstring& out)
      : m_args(args), m_count(count), m_out(out) {}

  void Run(const wchar_t* format) {
    if (format == nullptr) return;
    const wchar_t* p = format;
    while (*p != 0) {
      if (*p != L'%') {
        m_out.push_back(*p++);
        continue;
      }
      // Remembers the '%' so that a conversion that fails to parse can be copied from its
      // beginning.
      const wchar_t* start = p++;
      if (*p == L'%') {
        m_out.push_back(L'%');
        ++p;
        continue;
      }
      Spec spec;
      if (!Parse(p, spec)) {
        // `p` stands on the character that did not fit, and the loop goes on from there: "%5y"
        // yields "%5" from here and then "y" as ordinary text.
        m_out.append(start, p);  // an unfinished or unknown conversion is written as it stands
        continue;
      }
      Convert(spec);
    }
  }

 private:
  const Arg* NextArg() { return m_next < m_count ? &m_args[m_next++] : nullptr; }

  /// An int argument for a `*` width or precision; anything else counts as absent.
  bool NextInt(long long& value) {
    // The argument is consumed even when its kind does not fit, so the arguments behind it keep
    // their places.
    const Arg* arg = NextArg();
    if (arg == nullptr) return false;
    if (arg->kind() == Kind::kSigned) {
      value = arg->signedValue();
      return true;
    }
    if (arg->kind() == Kind::kUnsigned) {
      value = static_cast<long long>(std::min<unsigned long long>(arg->unsignedValue(), INT_MAX));
      return true;
    }
    return false;
  }

  /// Parses the conversion after '%'; `p` ends behind it. False for an unknown conversion.
  bool Parse(const wchar_t*& p, Spec& spec) {
    // Flags come in any order and may repeat. A '0' here is a flag, so the width begins at the
    // first other digit: "%05d" sets `zero` and then reads width 5.
    for (;; ++p) {
      if (*p == L'-') {
        spec.left = true;
      } else if (*p == L'+') {
        spec.plus = true;
      } else if (*p == L' ') {
        spec.space = true;
      } else if (*p == L'#') {
        spec.alternate = true;
      } else if (*p == L'0') {
        spec.zero = true;
      } else {
        break;
      }
    }
    if (*p == L'*') {
      ++p;
      long long width = 0;
      if (NextInt(width)) {
        // As in C, a negative `*` width means left alignment: -8 gives `left` with width 8.
        if (width < 0) spec.left = true;
        spec.width = static_cast<int>(std::min<long long>(width < 0 ? -width : width, INT_MAX));
      }
    } else {
      spec.width = ReadNumber(p);
    }
    if (*p == L'.') {
      ++p;
      if (*p == L'*') {
        ++p;
        long long precision = -1;
        // A negative or unusable `*` precision counts as not given, which is different from 0: the
        // writers then use their defaults.
        spec.precision = NextInt(precision) && precision >= 0
                             ? static_cast<int>(std::min<long long>(precision, INT_MAX))
                             : -1;
      } else {
        spec.precision = ReadNumber(p);
      }
    }
    SkipLength(p);
    static constexpr std::wstring_view kConversions = L"diuoxXcCsSpfFeEgGaA";
    if (*p == 0 || kConversions.find(*p) == std::wstring_view::npos) return false;
    spec.conversion = *p++;
    return true;
  }

  /// Length modifiers say nothing that the argument's own type does not; they are skipped.
  static void SkipLength(const wchar_t*& p) {
    for (;;) {
      if (*p == L'h' || *p == L'l' || *p == L'L' || *p == L'q' || *p == L'j' || *p == L'z' || *p == L't' ||
          *p == L'w') {
        ++p;
      } else if (*p == L'I') {
        ++p;
        // `p[1]` is read only after `p[0]` matched, so the test cannot run past the terminating
        // zero. An `I` without 64 or 32 behind it is skipped alone.
        if ((p[0] == L'6' && p[1] == L'4') || (p[0] == L'3' && p[1] == L'2')) p += 2;
      } else {
        return;
      }
    }
  }

  void Convert(const Spec& spec) {
    const Arg* arg = NextArg();
    // A conversion for which no argument is left writes nothing, not even its padding.
    if (arg == nullptr) return;
    switch (spec.conversion) {
      case L'd':
      case L'i':
      case L'u':
      case L'o':
      case L'x':
      case L'X':
        WriteInteger(spec, *arg);
        break;
      case L'c':
      case L'C':
        WriteChar(spec, *arg);
        break;
      case L's':
      case L'S':
        WriteText(spec, *arg);
        break;
      case L'p':
        WritePointer(spec, *arg);
        break;
      // Only the f, e, g and a conversions in either case get here, since `Parse` rejects every
      // letter outside its list.
      default:
        WriteFloat(spec, *arg);
        break;
    }
  }

  /// Writes `body` behind `prefix` (sign, "0x"), padded to the width: with zeros between the two
  /// when `zeroPad`, else with blanks on the left or right.
  void Pad(const Spec& spec, std::wstring_view prefix, std::wstring_view body, bool zeroPad) {
    const std::size_t length = prefix.size() + body.size();
    const std::size_t width = static_cast<std::size_t>(spec.width);
    // Compared before subtracting, because the unsigned difference would wrap when the text is
    // wider than the field.
    const std::size_t fill = width > length ? width - length : 0;
    // Left alignment is tested first and so beats zero padding. With prefix "-", body "42" and
    // width 6 the results are "-42   ", "-00042" with `zeroPad`, and "   -42" otherwise.
    if (spec.left) {
      m_out.append(prefix).append(body).append(fill, L' ');
    } else if (zeroPad) {
      m_out.append(prefix).append(fill, L'0').append(body);
    } else {
      m_out.append(fill, L' ').append(prefix).append(body);
    }
  }

  // Reduces the argument to a sign and an unsigned magnitude, turns the magnitude into digits, and
  // then applies precision, prefix and padding in that order. The order matters: precision zeros
  // belong to the digits, while the sign and "0x" must stay in front of any zero padding.
  void WriteInteger(const Spec& spec, const Arg& arg) {
    const bool isSigned = spec.conversion == L'd' || spec.conversion == L'i';
    bool negative = false;
    unsigned long long magnitude = 0;
    switch (arg.kind()) {
      case Kind::kSigned: {
        const long long value = arg.signedValue();
        if (isSigned) {
          negative = value < 0;
          // Negated as unsigned, because the smallest `long long` has no positive counterpart: its
          // magnitude 9223372036854775808 fits only the unsigned type.
          magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                               : static_cast<unsigned long long>(value);
        } else {
          // The unsigned value of the argument's own width, as the host's printf shows it.
          const int bits = arg.byteWidth() * CHAR_BIT;
          // Shifting a 64-bit value by 64 is undefined, hence the separate case. For a 4-byte -1
          // the mask is 0xFFFFFFFF, so "%u" shows 4294967295 instead of the 20-digit value of the
          // widened number.
          const unsigned long long mask = bits >= 64 ? ~0ULL : (1ULL << bits) - 1;
          magnitude = static_cast<unsigned long long>(value) & mask;
        }
        break;
      }
      case Kind::kUnsigned:
        magnitude = arg.unsignedValue();
        break;
      case Kind::kPointer:
        magnitude = reinterpret_cast<std::uintptr_t>(arg.pointer());
        break;
      case Kind::kDouble: {
        const double value = std::trunc(arg.doubleValue());
        // A NaN leaves the magnitude at 0 and is written as zero.
        if (std::isnan(value)) break;
        negative = isSigned && value < 0;
        const double size = std::fabs(value);
        // The bound is 2^64. Converting a double of that size or more, infinity included, would be
        // undefined, so such values saturate at the largest magnitude.
        magnitude = size >= 18446744073709551616.0 ? ~0ULL : static_cast<unsigned long long>(size);
        break;
      }
      default:
        return;  // text is not a number: nothing is written
    }
    const int base =
        spec.conversion == L'o' ? 8 : ((spec.conversion == L'x' || spec.conversion == L'X') ? 16 : 10);
    // Octal needs the most room, 22 digits for 64 bits, so `to_chars` cannot run out of space and
    // its error code is not consulted.
    char digits[72];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits), magnitude, base);
    std::wstring body;
    // As in C, a zero with an explicit precision of 0 has no digits at all; only sign and padding
    // remain.
    if (!(spec.precision == 0 && magnitude == 0)) AppendAscii(body, digits, written.ptr);
    if (spec.conversion == L'X') ToAsciiUpper(body);
    // Precision is a minimum count of digits and does not include the sign: "%.5d" turns -42 into
    // "-00042".
    if (spec.precision > 0 && body.size() < static_cast<std::size_t>(spec.precision)) {
      body.insert(0, static_cast<std::size_t>(spec.precision) - body.size(), L'0');
    }
    std::wstring prefix;
    if (negative) {
      prefix = L"-";
    } else if (isSigned && spec.plus) {
      prefix = L"+";
    } else if (isSigned && spec.space) {
      prefix = L" ";
    }
    if (spec.alternate && magnitude != 0) {
      if (spec.conversion == L'x') prefix += L"0x";
      if (spec.conversion == L'X') prefix += L"0X";
    }
    // Done after the precision zeros, so a '0' is added only when none leads already: "%#o" writes
    // 8 as "010", and "%#.3o" writes it as "010" too. The empty body of "%#.0o" for zero becomes
    // "0".
    if (spec.alternate && spec.conversion == L'o' && (body.empty() || body[0] != L'0'))
      body.insert(0, 1, L'0');
    // An explicit precision switches the zero flag off, as in C: "%08.3d" writes 5 as five blanks
    // and "005".
    Pad(spec, prefix, body, spec.zero && !spec.left && spec.precision < 0);
  }

  void WriteChar(const Spec& spec, const Arg& arg) {
    wchar_t ch = 0;
    if (arg.kind() == Kind::kSigned) {
      ch = static_cast<wchar_t>(arg.signedValue());
    } else if (arg.kind() == Kind::kUnsigned) {
      ch = static_cast<wchar_t>(arg.unsignedValue());
    } else {
      return;
    }
    // The view has a fixed length of 1, so a character of value 0 is written as well instead of
    // ending the text.
    Pad(spec, {}, std::wstring_view(&ch, 1), false);
  }

  void WriteText(const Spec& spec, const Arg& arg) {
    // Declared at this level because `text` may point into it until `Pad` has copied the
    // characters.
    std::wstring decoded;
    std::wstring_view text;
    if (arg.kind() == Kind::kWide) {
      text = arg.wideText();
    } else if (arg.kind() == Kind::kNarrow) {
      quoin::detail::AppendUtf8AsWide(arg.narrowText(), decoded);
      text = decoded;
    } else if (arg.kind() == Kind::kPointer && arg.pointer() == nullptr) {
      text = L"(null)";
    } else {
      return;
    }
    // Precision is an upper limit here, counted in `wchar_t` units after decoding, not in bytes of
    // the narrow text. It cuts "(null)" too: "%.3s" gives "(nu".
    if (spec.precision >= 0) text = text.substr(0, static_cast<std::size_t>(spec.precision));
    Pad(spec, {}, text, false);
  }

  void WritePointer(const Spec& spec, const Arg& arg) {
    unsigned long long address = 0;
    if (arg.kind() == Kind::kPointer) {
      address = reinterpret_cast<std::uintptr_t>(arg.pointer());
    } else if (arg.kind() == Kind::kSigned) {
      address = static_cast<unsigned long long>(arg.signedValue());
    } else if (arg.kind() == Kind::kUnsigned) {
      address = arg.unsignedValue();
    } else {
      return;
    }
    static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    constexpr int kDigits = static_cast<int>(sizeof(void*) * 2);
    wchar_t digits[kDigits];
    // Fills from the last digit backwards, one hex digit for each 4 bits. The loop runs over the
    // full width of a pointer, so leading zeros are kept: with 8 digits, 0x2A becomes "0000002A".
    for (int i = kDigits - 1; i >= 0; --i, address >>= 4) digits[i] = kHex[address & 0xF];
    Pad(spec, {}, std::wstring_view(digits, kDigits), false);
  }

  void WriteFloat(const Spec& spec, const Arg& arg) {
    double value = 0.0;
    if (arg.kind() == Kind::kDouble) {
      value = arg.doubleValue();
    } else if (arg.kind() == Kind::kSigned) {
      value = static_cast<double>(arg.signedValue());
    } else if (arg.kind() == Kind::kUnsigned) {
      value = static_cast<double>(arg.unsignedValue());
    } else {
      return;
    }
    const wchar_t conversion = spec.conversion;
    const bool upper = conversion == L'F' || conversion == L'E' || conversion == L'G' || conversion == L'A';
    std::wstring prefix;
    // `signbit` also sees the sign of -0.0, which `value < 0` would miss. `Digits` is then given
    // the absolute value, so the sign is written just once.
    if (std::signbit(value)) {
      prefix = L"-";
    } else if (spec.plus) {
      prefix = L"+";
    } else if (spec.space) {
      prefix = L" ";
    }
    std::wstring body;
    if (!std::isfinite(value)) {
      body = std::isnan(value) ? L"nan" : L"inf";
    } else {
      body = Digits(std::fabs(value), spec);
    }
    if (upper) ToAsciiUpper(body);
    // `to_chars` writes hex floats without "0x". It goes into the prefix so that zero padding
    // lands behind it.
    if ((conversion == L'a' || conversion == L'A') && std::isfinite(value)) prefix += upper ? L"0X" : L"0x";
    // Infinity and NaN are padded with blanks even under the zero flag: "%05f" gives "  inf", not
    // "00inf".
    Pad(spec, prefix, body, spec.zero && !spec.left && std::isfinite(value));
  }

  /// The digits of a finite, non-negative `value` for the float conversions.
  static std::wstring Digits(double value, const Spec& spec) {
    const wchar_t conversion = AsciiLower(spec.conversion);
    // Without a precision, the hex form keeps -1 as a mark for the shortest exact output, and the
    // others use 6 as C does.
    const int precision = spec.precision >= 0 ? spec.precision : (conversion == L'a' ? -1 : 6);
    // Room for 309 integer digits, the point, the exponent and `precision` fractional digits.
    std::vector<char> buffer(static_cast<std::size_t>(std::max(precision, 0)) + 400);
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    std::to_chars_result written{};
    switch (conversion) {
      case L'f':
        written = std::to_chars(first, last, value, std::chars_format::fixed, precision);
        break;
      case L'e':
        written = std::to_chars(first, last, value, std::chars_format::scientific, precision);
        break;
      case L'g':
        written =
            std::to_chars(first, last, value, std::chars_format::general, precision == 0 ? 1 : precision);
        break;
      default:
        written = precision < 0 ? std::to_chars(first, last, value, std::chars_format::hex)
                                : std::to_chars(first, last, value, std::chars_format::hex, precision);
        break;
    }
    std::wstring digits;
    AppendAscii(digits, first, written.ptr);
    if (spec.alternate && conversion != L'g' && digits.find(L'.') == std::wstring::npos) {
      // The point goes in front of the exponent if there is one: "%#.0e" turns "1e+05" into
      // "1.e+05", and "%#.0f" turns "3" into "3.".
      const std::size_t exponent = digits.find_first_of(L"ep");
      digits.insert(exponent == std::wstring::npos ? digits.size() : exponent, 1, L'.');
    }
    return digits;
  }

  const Arg* m_args;
  std::size_t m_count;
  std::size_t m_next = 0;
  std::wstring& m_out;
};

}  // namespace

// Replaces the text; a null format therefore leaves the string empty.
void CString::FormatList(const wchar_t* format, const FormatArg* args, std::size_t count) {
  std::wstring text;  // built apart, so that an argument may be this string
  Formatter(args, count, text).Run(format);
  m_text = std::move(text);
}

void CString::AppendFormatList(const wchar_t* format, const FormatArg* args, std::size_t count) {
  // Built apart here as well: growing `m_text` during formatting could move the characters that an
  // argument views.
  std::wstring text;
  Formatter(args, count, text).Run(format);
  m_text += text;
}
