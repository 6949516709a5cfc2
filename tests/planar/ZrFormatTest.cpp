/*
 * Compares the text from the ZrFormat::ToCStr overloads with exact strings, from plain numbers to
 * matrices and lists of lines. Separators and line ends are part of each expected string, so
 * changing one breaks a test here.
 */
#include <gtest/gtest.h>

#include <quoin/planar/ZrFormat.h>

#include <climits>
#include <string>

using ZrFormat::ToCStr;

namespace {
// Turns the wide text into UTF-8 bytes, so it can be compared with ordinary literals, including
// the Chinese one.
std::string Utf8(const CString& text) {
  return text.ToUtf8();
}
}  // namespace

TEST(ZrFormat, Numbers) {
  // A double gets six fixed decimals and never an exponent: 1e-7 rounds to zero, and 1e20 is
  // written out in full.
  EXPECT_EQ(Utf8(ToCStr(0.0)), "0.000000");
  EXPECT_EQ(Utf8(ToCStr(1e-7)), "0.000000");
  EXPECT_EQ(Utf8(ToCStr(-2.5)), "-2.500000");
  EXPECT_EQ(Utf8(ToCStr(1000.0)), "1000.000000");
  EXPECT_EQ(Utf8(ToCStr(1e20)), "100000000000000000000.000000");
  EXPECT_EQ(Utf8(ToCStr(-5)), "-5");
  EXPECT_EQ(Utf8(ToCStr(static_cast<unsigned short>(65535))), "65535");
  EXPECT_EQ(Utf8(ToCStr(static_cast<long>(INT_MIN))), "-2147483648");
  EXPECT_EQ(Utf8(ToCStr(static_cast<unsigned long>(4294967295u))), "4294967295");
  // The library's own 32-bit words, as a handle holds them, each have one form.
  EXPECT_EQ(Utf8(ToCStr(static_cast<LONG>(INT_MIN))), "-2147483648");
  EXPECT_EQ(Utf8(ToCStr(static_cast<ULONG>(4294967295u))), "4294967295");
  // The low word 4000000000 is above the signed 32-bit limit of 2147483647, so it must be printed
  // as unsigned.
  const CZrDbHandle handle((7ULL << 32) | 4000000000ULL);
  EXPECT_EQ(Utf8(ToCStr(handle.low())), "4000000000");
  EXPECT_EQ(Utf8(ToCStr(handle.high())), "7");
  // Wider platform words keep all their digits.
  EXPECT_EQ(Utf8(ToCStr(LONG_MIN)), std::to_string(LONG_MIN));
  EXPECT_EQ(Utf8(ToCStr(ULONG_MAX)), std::to_string(ULONG_MAX));
}

TEST(ZrFormat, CoordinatesAndMatrices) {
  EXPECT_EQ(Utf8(ToCStr(AcGePoint3d(1, 2.5, -3))), "1.000000,2.500000,-3.000000;");
  // A 2D point ends with a space, unlike the semicolon after the other coordinates.
  EXPECT_EQ(Utf8(ToCStr(AcGePoint2d(0, 1))), "0.000000,1.000000 ");
  EXPECT_EQ(Utf8(ToCStr(AcGeVector2d(0, 1))), "0.000000,1.000000;");
  EXPECT_EQ(Utf8(ToCStr(AcGeVector3d(0, 0, 1))), "0.000000,0.000000,1.000000;");
  EXPECT_EQ(Utf8(ToCStr(AcGeMatrix2d())),
            "1.000000,0.000000,0.000000\n0.000000,1.000000,0.000000\n0.000000,0.000000,1.000000\n");
  AcGeMatrix3d moved;
  // The offsets appear in the last column, which shows that the rows are printed as rows.
  moved.setToTranslation(AcGeVector3d(7, 8, 9));
  EXPECT_EQ(Utf8(ToCStr(moved)),
            "1.000000,0.000000,0.000000,7.000000\n0.000000,1.000000,0.000000,8.000000\n"
            "0.000000,0.000000,1.000000,9.000000\n0.000000,0.000000,0.000000,1.000000\n");
}

TEST(ZrFormat, HandlesIdsAndLines) {
  EXPECT_EQ(Utf8(ToCStr(CZrDbHandle(0xABCull))), "ABC");
  const unsigned __int64 id = 42;
  const unsigned __int64 zero = 0;
  // Both ids give one fixed text, so the output cannot identify an object.
  EXPECT_EQ(ToCStr(id), ToCStr(zero));
  EXPECT_EQ(Utf8(ToCStr(id)), "ulax下暂无法打印objectid");

  CStringArray lines;
  EXPECT_TRUE(ToCStr(lines).IsEmpty());
  // Newlines go between lines only, and the empty line keeps its place.
  lines.Add(CString(L"a"));
  lines.Add(CString());
  lines.Add(CString(L"b"));
  EXPECT_EQ(Utf8(ToCStr(lines)), "a\n\nb");
}
