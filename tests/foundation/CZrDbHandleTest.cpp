#include <gtest/gtest.h>

#include <quoin/foundation/CZrDbHandle.h>

TEST(CZrDbHandle, SplitsTheIdIntoWords) {
  const unsigned __int64 id = (5ull << 32) + 16;
  CZrDbHandle handle(id);
  EXPECT_EQ(handle.high(), 5u);
  EXPECT_EQ(handle.low(), 16u);
  EXPECT_EQ(handle.ObjId(), id);
  EXPECT_EQ(handle.GetStr(), CString(L"510")) << "the low word is not padded";
  EXPECT_EQ(CZrDbHandle::GetStr(id), CString(L"500000010")) << "the static form writes the whole id";

  CZrDbHandle lowOnly;
  EXPECT_TRUE(lowOnly.isNull());
  EXPECT_EQ(lowOnly.GetStr(), CString(L"0"));
  lowOnly.setLow(0xABC);
  EXPECT_FALSE(lowOnly.isNull());
  EXPECT_EQ(lowOnly.GetStr(), CString(L"ABC"));
  EXPECT_FALSE(lowOnly == CZrDbHandle(0xABDull));
}

TEST(CZrDbHandle, SetHandleReadsHexadecimalWords) {
  struct Case {
    const wchar_t* text;
    ULONG high;
    ULONG low;
  };
  const Case cases[] = {
      {L"1F", 7, 0x1F},              // a short text keeps the high word
      {L"FFFFFFFF", 7, 0xFFFFFFFF},  // read unsigned, not saturated at 7FFFFFFF
      {L"100000010", 1, 0x10},       // the last eight digits are the low word
      {L"ABCDEF0123456789", 0xABCDEF01, 0x23456789},
      {L"123456789ABCDEF01", 0xFFFFFFFF, 0xABCDEF01},  // a high part beyond 32 bits saturates
      {L"xyz", 7, 0},                                  // no leading hexadecimal number reads as 0
  };
  for (const Case& c : cases) {
    CZrDbHandle handle;
    handle.setHigh(7);
    handle.SetHandle(CString(c.text));
    EXPECT_EQ(handle.high(), c.high) << CString(c.text).ToUtf8();
    EXPECT_EQ(handle.low(), c.low) << CString(c.text).ToUtf8();
  }
}
