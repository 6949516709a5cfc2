/*
 * Tests CString: its printf-style formatting, then its text operations. ExpectLikePrintf runs the
 * same format and arguments through snprintf and CString::Format and compares the two as UTF-8.
 * Where CString departs from the C rules, as in taking an argument's size from its type, the
 * results are written out by hand. The locale test changes settings of the whole process and has
 * to restore them before it ends.
 */
#include <gtest/gtest.h>

#include "support/CStringPrinter.h"

#include <quoin/platform/containers/CException.h>
#include <quoin/platform/containers/CString.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace {

// Widens each char by itself, which suits ASCII only: the bytes of a longer UTF-8 sequence would
// become separate characters.
std::wstring Widen(const char* ascii) {
  return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

/// Our formatting must agree with the C library's, which serves as the independent engine here
/// (the tests run in the "C" locale, where both write the same text).
template <class... Args>
void ExpectLikePrintf(const char* format, Args... args) {
  // With no buffer, snprintf only returns the length needed, without the terminating null, hence
  // the + 1 below. This fits results of any length, such as 1e308 with "%f", which has 309 digits
  // before the point.
  const int size = std::snprintf(nullptr, 0, format, args...);
  std::vector<char> expected(static_cast<std::size_t>(size) + 1);
  std::snprintf(expected.data(), expected.size(), format, args...);
  CString text;
  text.Format(Widen(format).c_str(), args...);
  EXPECT_EQ(text.ToUtf8(), std::string(expected.data())) << "format " << format;
}

TEST(CStringFormat, AgreesWithTheCLibrary) {
  // INT_MIN has no positive counterpart in int, so a formatter that simply negates the value would
  // overflow. Zero matters for "%.0d", which writes no digits for it.
  for (int value : {0, -5, 42, INT_MIN, INT_MAX}) {
    for (const char* format : {"%d", "%i", "%5d", "%-5d|", "%05d", "%+d", "% d", "%.3d", "%.0d", "%-+6d|"}) {
      ExpectLikePrintf(format, value);
    }
  }
  for (unsigned int value : {0u, 255u, 4294967295u}) {
    for (const char* format : {"%u", "%x", "%X", "%#x", "%#X", "%o", "%#o", "%08X", "%.4x"}) {
      ExpectLikePrintf(format, value);
    }
  }
  // Includes the negative zero, whose sign must be written, and 5e-324, the smallest positive
  // double. 2.5 is an exact tie for "%.f" and gives 2.
  const double doubles[] = {
      0.0,   -0.0,   1e-7,   2.5,          1000.0, -3.25,   0.1 + 0.2, 123456789.123456789,
      1e308, 5e-324, 0.0005, 12345.678e10, 1e-10,  999.9995};
  for (double value : doubles) {
    for (const char* format : {"%.6f", "%f", "%.f", "%.3f", "%12.2f|", "%-12.2f|", "%012.2f", "%+.1f", "%e",
                               "%.2e", "%E", "%g", "%G", "%.3g", "%.0g", "%#.0f", "%#.0e", "%.20f"}) {
      ExpectLikePrintf(format, value);
    }
  }
  for (double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
    for (const char* format : {"%f", "%F", "%8.2f|", "%-8e|", "%G"}) ExpectLikePrintf(format, value);
  }
  for (double value : {1.0, 0.5, -3.75}) ExpectLikePrintf("%a", value);
  ExpectLikePrintf("%.f and %.f", 2.5, 3.5);  // ties of exact binary values round to even
  ExpectLikePrintf("%s|%10s|%-10s|%.2s", "abc", "abc", "abc", "abc");
  ExpectLikePrintf("%c%3c|%-3c|", 'A', 'B', 'C');
  // Each star takes its number from the arguments in front of the value: 8, 3, 2.71828 means width
  // 8 and precision 3, so three spaces and 2.718.
  ExpectLikePrintf("%*d|%-*d|%.*f|%*.*f", 5, 42, 5, 42, 2, 3.14159, 8, 3, 2.71828);
  ExpectLikePrintf("100%% of %d", 7);
  // 12.5 is a tie and rounds to the even 12, while -0.4 rounds to zero but keeps its sign, which
  // gives <12,-0>cnn.
  ExpectLikePrintf("<%.f,%.f>cnn", 12.5, -0.4);
}

TEST(CStringFormat, WritesEachArgumentFromItsOwnType) {
  struct Case {
    const wchar_t* expected;
    CString text;
  };
  // Takes the arguments by reference to their own types, so a short or a float reaches Format
  // without the promotions of a C variadic call.
  auto format = [](const wchar_t* pattern, const auto&... args) {
    CString text;
    text.Format(pattern, args...);
    return text;
  };
  const long long big = 1LL << 40;
  // 2^40 does not fit into 32 bits, so "%d" must follow the argument and not the letter. In the
  // same way -1 under "%X" gives 16 digits as long long and 8 as int, and as a short it gives
  // 65535 under "%u".
  const std::vector<Case> cases = {
      {L"1099511627776", format(L"%d", big)},
      {L"-1099511627776", format(L"%ld", -big)},
      {L"FFFFFFFFFFFFFFFF", format(L"%X", -1LL)},
      {L"FFFFFFFF", format(L"%X", -1)},
      {L"4294967295", format(L"%u", -1)},
      {L"65535", format(L"%u", static_cast<short>(-1))},
      {L"18446744073709551615", format(L"%I64u", ~0ULL)},
      {L"wide é|narrow é|(null)",
       format(L"wide %s|narrow %s|%ls", CString(L"é"), "\xC3\xA9", static_cast<const wchar_t*>(nullptr))},
      {L"0000000000000000|0000000000000ABC", format(L"%p|%p", nullptr, reinterpret_cast<const void*>(0xABC))},
      {L"5 and ", format(L"%d and %s", 5)},  // a conversion without an argument writes nothing
      {L"%y|%5", format(L"%y|%5", 1)},       // unknown or unfinished conversions stay as written
      {L"x", format(L"x", 1, 2)},            // surplus arguments are ignored
      {L"2.500000", format(L"%.6f", 2.5f)},
      {L"3", format(L"%d", 3.9)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);

  CString self(L"ab");
  // The arguments are the target itself, so its old text must stay readable until the new one is
  // complete.
  self.Format(L"<%s%s>", self, self);
  EXPECT_EQ(self, L"<abab>");
  self.AppendFormat(L"%d", 7);
  EXPECT_EQ(self, L"<abab>7");
}

TEST(CStringFormat, IgnoresTheLocale) {
  // Copied into a string because later setlocale calls may overwrite the text behind the returned
  // pointer.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const char* chosen = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "nl_NL.UTF-8",
                           "es_ES.UTF-8", "it_IT.UTF-8", "pt_BR.UTF-8", "de_DE", "fr_FR"}) {
    // A locale can be installed and still use a point, which would prove nothing here, so the
    // search goes on until the separator differs.
    if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] != '.') {
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) {
    // The search may have switched to a locale that it then rejected, so the old one is restored
    // before skipping as well.
    std::setlocale(LC_ALL, saved.c_str());
    GTEST_SKIP() << "no locale with another decimal point is installed";
  }
  const std::locale savedGlobal = std::locale::global(std::locale(chosen));
  CString text;
  text.Format(L"%.6f|%d|%g|%e|%s", 1234567.5, 1234567, 0.5, 0.25, "ä");
  // Setting a named global C++ locale also sets the C locale, so the saved C locale has to be
  // restored after it. Both come before the check, so that a failure leaves nothing changed for
  // later tests.
  std::locale::global(savedGlobal);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(text, L"1234567.500000|1234567|0.5|2.500000e-01|ä") << "under " << chosen;
}

TEST(CString, TextOperations) {
  const CString text(L"border;area");
  EXPECT_EQ(text.GetLength(), 11);
  EXPECT_EQ(text.Left(6), L"border");
  EXPECT_EQ(text.Right(4), L"area");
  EXPECT_EQ(text.Mid(7), L"area");
  EXPECT_EQ(text.Mid(6, 1), L";");
  EXPECT_EQ(text.Left(-1), L"");  // counts and positions are clamped
  EXPECT_EQ(text.Right(50), text);
  EXPECT_EQ(text.Mid(20, 3), L"");
  // The start is clamped to 0 and the count of 3 stays as it is, hence "bor" and not just "b".
  EXPECT_EQ(text.Mid(-2, 3), L"bor");
  EXPECT_EQ(text.Find(L';'), 6);
  EXPECT_EQ(text.Find(L"area"), 7);
  // The first r is at index 2, before the start of the search, so the one at 5 is found.
  EXPECT_EQ(text.Find(L"r", 3), 5);
  EXPECT_EQ(text.Find(L"x"), -1);
  EXPECT_EQ(text.Find(L'b', 20), -1);
  // An empty text is found at the start position itself, even when that is the length.
  EXPECT_EQ(text.Find(L"", 11), 11);

  CString joined = L"a" + CString(L"b") + L'c';
  joined += L"d";
  joined += CString("é");
  EXPECT_EQ(joined, L"abcdé");
  EXPECT_EQ(joined.ToUtf8(), "abcd\xC3\xA9");
  // A byte that is not valid UTF-8 becomes U+FFFD, and the text after it is kept.
  EXPECT_EQ(CString("bad \xFF byte"), L"bad \xFFFD byte");
  EXPECT_LT(CString(L"abc"), CString(L"abd"));
  EXPECT_EQ(CString(L"abc").Compare(L"abc"), 0);
  EXPECT_EQ(CString(L"abd").Compare(L"abc"), 1);
  EXPECT_EQ(CString(L"ab").Compare(L"abc"), -1);
  EXPECT_TRUE(CString().IsEmpty());
  EXPECT_EQ(CString(static_cast<const wchar_t*>(nullptr)), L"");

  CString letters(L"abc");
  letters.SetAt(1, L'X');
  EXPECT_EQ(letters[1], L'X');
  // Index 3 equals the length. The position behind the last character counts as out of range and
  // throws.
  EXPECT_THROW(letters.GetAt(3), CInvalidArgException);
  EXPECT_THROW(letters.SetAt(-1, L'y'), CInvalidArgException);
  EXPECT_EQ(letters, L"aXc");
}

}  // namespace
