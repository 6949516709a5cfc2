// The host's wide text string.
#pragma once

#include <quoin/platform/Export.h>

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

/// A wide text (`wchar_t`) string with value semantics.
///
/// Narrow text (`const char*`, `std::string_view`) is read as UTF-8; invalid sequences become
/// U+FFFD. Positions and lengths are counts of `wchar_t`.
///
/// `Format` and `AppendFormat` take a printf-style format and typed arguments: the conversions
/// d i u o x X c s p f F e E g G and %%, with flags, width and precision (`*` included). They
/// never read the C locale: the decimal point is always '.', there is no digit grouping, and any
/// length of output is produced. Each argument is written from its own type, so length modifiers
/// (h l ll I64 z ...) are accepted and ignored, and a conversion without an argument writes
/// nothing. %s and %ls take a `CString`, wide or narrow text; %p a pointer, as 16 upper-case hex
/// digits; %u %x %X %o of a negative integer write it as the unsigned value of its own width.
class QUOIN_API CString {
 public:
  /// One argument of `Format`, captured by type. Text arguments are referenced, not copied, and
  /// must outlive the call.
  class FormatArg {
   public:
    enum class Kind { kSigned, kUnsigned, kDouble, kWide, kNarrow, kPointer, kNone };

    FormatArg() = default;
    template <class I>
    requires(std::is_integral_v<I> || std::is_enum_v<I>) FormatArg(I value)
        : m_byteWidth(static_cast<int>(sizeof(I))) {  // NOLINT: implicit by design
      using Integer = std::conditional_t<std::is_enum_v<I>, std::underlying_type<I>, std::type_identity<I>>;
      using Value = typename Integer::type;
      if constexpr (std::is_signed_v<Value>) {
        m_kind = Kind::kSigned;
        // As a C variadic argument would, a char widens with its sign.
        m_signed = static_cast<long long>(value);  // NOLINT(bugprone-signed-char-misuse)
      } else {
        m_kind = Kind::kUnsigned;
        m_unsigned = static_cast<unsigned long long>(value);
      }
    }
    FormatArg(double value) : m_kind(Kind::kDouble), m_double(value) {}  // NOLINT
    FormatArg(const CString& text);                                      // NOLINT
    FormatArg(const wchar_t* text);                                      // NOLINT
    FormatArg(wchar_t* text) : FormatArg(static_cast<const wchar_t*>(text)) {}
    FormatArg(const std::wstring& text) : m_kind(Kind::kWide), m_wide(text) {}  // NOLINT
    FormatArg(std::wstring_view text) : m_kind(Kind::kWide), m_wide(text) {}    // NOLINT
    FormatArg(const char* text);                                                // NOLINT
    FormatArg(char* text) : FormatArg(static_cast<const char*>(text)) {}
    FormatArg(const std::string& text) : m_kind(Kind::kNarrow), m_narrow(text) {}   // NOLINT
    FormatArg(std::string_view text) : m_kind(Kind::kNarrow), m_narrow(text) {}     // NOLINT
    FormatArg(const void* pointer) : m_kind(Kind::kPointer), m_pointer(pointer) {}  // NOLINT
    FormatArg(std::nullptr_t) : m_kind(Kind::kPointer) {}                           // NOLINT

    Kind kind() const { return m_kind; }
    /// Size in bytes of the integer type the value came from.
    int byteWidth() const { return m_byteWidth; }
    long long signedValue() const { return m_signed; }
    unsigned long long unsignedValue() const { return m_unsigned; }
    double doubleValue() const { return m_double; }
    std::wstring_view wideText() const { return m_wide; }
    std::string_view narrowText() const { return m_narrow; }
    const void* pointer() const { return m_pointer; }

   private:
    Kind m_kind = Kind::kNone;
    int m_byteWidth = 0;
    long long m_signed = 0;
    unsigned long long m_unsigned = 0;
    double m_double = 0.0;
    std::wstring_view m_wide;
    std::string_view m_narrow;
    const void* m_pointer = nullptr;
  };

  CString() = default;
  CString(const wchar_t* text);  // NOLINT: implicit, as the host's string converts
  CString(const wchar_t* text, int length);
  CString(const char* text);  // NOLINT
  explicit CString(std::wstring text) : m_text(std::move(text)) {}
  explicit CString(std::wstring_view text) : m_text(text) {}
  explicit CString(std::string_view utf8);
  explicit CString(wchar_t ch, int repeat = 1);
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const wchar_t* text);
  CString& operator=(const char* text);
  CString& operator=(wchar_t ch);
  ~CString() = default;

  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }

  /// Character `index`; an index outside the string throws `CInvalidArgException`.
  wchar_t GetAt(int index) const;
  wchar_t operator[](int index) const { return GetAt(index); }
  void SetAt(int index, wchar_t ch);

  /// The characters, always terminated by a zero; valid until the string changes.
  const wchar_t* GetString() const { return m_text.c_str(); }
  operator const wchar_t*() const { return m_text.c_str(); }  // NOLINT: implicit, as the host's
  const std::wstring& str() const { return m_text; }
  /// The text as UTF-8.
  std::string ToUtf8() const;

  CString& operator+=(const CString& other);
  CString& operator+=(const wchar_t* text);
  CString& operator+=(wchar_t ch);

  /// Ordinal comparison by character value: negative, 0 or positive.
  int Compare(const wchar_t* text) const;
  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
  friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
    return a.m_text <=> b.m_text;
  }
  friend std::strong_ordering operator<=>(const CString& a, const wchar_t* b) { return a.Compare(b) <=> 0; }

  /// The first `count`, the last `count`, or `count` characters from `first` (all the rest when
  /// `count` is left out). Counts and positions are clamped to the string: a negative count gives
  /// an empty string, a position beyond the end an empty string.
  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;

  /// Position of the first occurrence at or after `start`, -1 when there is none (or `start` is
  /// outside the string). An empty `text` is found at `start`.
  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* text, int start = 0) const;

  /// Replaces the content by the formatted text (see the class comment).
  template <class... Args>
  void Format(const wchar_t* format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    FormatList(format, list, sizeof...(Args));
  }
  /// Appends the formatted text.
  template <class... Args>
  void AppendFormat(const wchar_t* format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    AppendFormatList(format, list, sizeof...(Args));
  }
  void FormatList(const wchar_t* format, const FormatArg* args, std::size_t count);
  void AppendFormatList(const wchar_t* format, const FormatArg* args, std::size_t count);

 private:
  std::wstring m_text;
};

QUOIN_API CString operator+(const CString& a, const CString& b);
QUOIN_API CString operator+(const CString& a, const wchar_t* b);
QUOIN_API CString operator+(const wchar_t* a, const CString& b);
QUOIN_API CString operator+(const CString& a, wchar_t b);
QUOIN_API CString operator+(wchar_t a, const CString& b);
