/*
 * Writes values into an archive through its Add calls, reads them back through the matching Read
 * calls, and compares both the raw node bytes and the values. The archive is one run of bytes cut
 * into nodes of the block size, with a single read position that moves only when a read succeeds.
 * No type tags are stored, so reads must come in the order and widths of the writes. Small block
 * sizes of 1 to 4 force values across node borders, and the failure cases check that a refused
 * read can be followed by a good one.
 */
#include <gtest/gtest.h>

#include <quoin/platform/storage/CZrArchiveBase.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/storage/ArchiveBytes.h"

namespace {

using quoin::test::Bytes;
using quoin::test::Fill;
using quoin::test::WrittenBytes;

// Puts one value of each kind into a single archive, so that a wrong width or byte order in one
// shifts all that follow. The bytes are compared first and read back afterwards: a writer and
// reader that are wrong in the same way would pass the second check but not the first.
TEST(CZrArchiveBase, EveryPrimitiveHasItsFixedLittleEndianBytes) {
  CZrArchiveBase archive;
  archive.AddData(-2);                                   // int
  archive.AddData(-3L);                                  // long
  archive.AddData(0x01020304UL);                         // unsigned long
  archive.AddData(static_cast<short>(-2));               // short
  archive.AddData(static_cast<unsigned short>(0xBEEF));  // unsigned short
  archive.AddData(static_cast<signed char>(-1));         // signed char
  archive.AddData(static_cast<unsigned char>(0x7F));     // unsigned char
  archive.AddChar('q');                                  // char
  archive.AddData(1.0);                                  // double
  archive.AddData(-2.0, 0.5);                            // two doubles
  archive.AddData(0.0, 1.0, -0.0);                       // three doubles
  const unsigned char raw[] = {0xDE, 0xAD};
  archive.AddData(raw, 2);                                // bytes(2): no length in front
  // The explicit length 4 keeps the NUL, which would end the text if only the literal were passed.
  // The last character needs the surrogate pair D83D DE00, so four characters become 5 units: a
  // 4-byte count of 5, then 10 bytes.
  CString text(std::wstring(L"A\0\u00e9\U0001F600", 4));  // NUL, non-ASCII, beyond 16 bits
  archive.AddData(text);
  CStringArray texts;
  texts.Add(CString(std::wstring(L"x")));
  texts.Add(CString());
  archive.AddData(texts);

  // The parts add up to 97 bytes: 19 for the integers and chars, 48 for six doubles, 2 raw bytes,
  // 14 for the text and 14 for the text array. An array is its count followed by its texts, each
  // with its own count, so the empty text still takes 4 bytes.
  const Bytes expected = {
      0xFE, 0xFF, 0xFF, 0xFF,                                                       // int -2
      0xFD, 0xFF, 0xFF, 0xFF,                                                       // long -3
      0x04, 0x03, 0x02, 0x01,                                                       // ulong
      0xFE, 0xFF,                                                                   // short -2
      0xEF, 0xBE,                                                                   // ushort
      0xFF,                                                                         // signed char -1
      0x7F, 'q',                                                                    // unsigned char, char
      0,    0,    0,    0,    0,   0, 0xF0, 0x3F,                                   // 1.0
      0,    0,    0,    0,    0,   0, 0,    0xC0,                                   // -2.0
      0,    0,    0,    0,    0,   0, 0xE0, 0x3F,                                   // 0.5
      0,    0,    0,    0,    0,   0, 0,    0,                                      // 0.0
      0,    0,    0,    0,    0,   0, 0xF0, 0x3F,                                   // 1.0
      0,    0,    0,    0,    0,   0, 0,    0x80,                                   // -0.0
      0xDE, 0xAD,                                                                   // raw bytes
      5,    0,    0,    0,    'A', 0, 0,    0,    0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE,  // 5 UTF-16 units
      2,    0,    0,    0,    1,   0, 0,    0,    'x',  0, 0,    0,    0,    0,     // two texts: "x" and ""
  };
  EXPECT_EQ(WrittenBytes(archive), expected);
  EXPECT_EQ(archive.GetWrittenSize(), expected.size());

  int i = 0;
  long l = 0;
  unsigned long ul = 0;
  short s = 0;
  unsigned short us = 0;
  signed char sc = 0;
  unsigned char uc = 0;
  char c = 0;
  double d = 0, x = 0, y = 0, z = 0, u = 0, v = 0;
  unsigned char rawBack[2] = {};
  CString textBack;
  CStringArray textsBack;
  // The && chain runs left to right and stops at the first failure, which keeps the reads in the
  // order of the writes. The pair goes to u and v before the triple goes to x, y and z. It has to
  // be an ASSERT, as the checks below would otherwise look at starting values.
  ASSERT_TRUE(archive.ReadData(i) && archive.ReadData(l) && archive.ReadData(ul) && archive.ReadData(s) &&
              archive.ReadData(us) && archive.ReadData(sc) && archive.ReadData(uc) && archive.ReadChar(c) &&
              archive.ReadData(d) && archive.ReadData(u, v) && archive.ReadData(x, y, z) &&
              archive.ReadData(rawBack, 2) && archive.ReadData(textBack) && archive.ReadData(textsBack));
  EXPECT_EQ(i, -2);
  EXPECT_EQ(l, -3L);
  EXPECT_EQ(ul, 0x01020304UL);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(us, 0xBEEF);
  EXPECT_EQ(sc, -1);
  EXPECT_EQ(uc, 0x7F);
  EXPECT_EQ(c, 'q');
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(u, -2.0);
  EXPECT_EQ(v, 0.5);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 1.0);
  // -0.0 == 0.0 holds, so only the sign bit shows that the last byte 0x80 came back.
  EXPECT_TRUE(std::signbit(z));
  EXPECT_EQ(rawBack[0], 0xDE);
  EXPECT_EQ(rawBack[1], 0xAD);
  EXPECT_EQ(textBack, text);
  ASSERT_EQ(textsBack.GetSize(), 2);
  EXPECT_EQ(textsBack[0], CString(std::wstring(L"x")));
  EXPECT_TRUE(textsBack[1].IsEmpty());
  EXPECT_EQ(archive.GetBytesLeft(), 0U);
}

// int, long and unsigned long share one 4-byte form, so a value may be written as one and read as
// another. The reader's type decides how the top bit counts.
TEST(CZrArchiveBase, IntegersOfOneWidthReadEachOther) {
  CZrArchiveBase archive;
  archive.AddData(-1);  // what a data-set writer puts in front of a table
  archive.AddData(1);
  archive.AddData(0xFFFFFFFEUL);
  archive.AddData(static_cast<long>(0x100000005LL));  // only the low 32 bits travel
  unsigned long asUnsigned = 0, one = 0;
  int asInt = 0;
  long truncated = 0;
  // FF FF FF FF read as unsigned long gives 4294967295 and is not sign-extended, even where long
  // has 64 bits. FE FF FF FF read as int gives -2.
  ASSERT_TRUE(archive.ReadData(asUnsigned) && archive.ReadData(one) && archive.ReadData(asInt) &&
              archive.ReadData(truncated));
  EXPECT_EQ(asUnsigned, 0xFFFFFFFFUL);
  EXPECT_EQ(one, 1UL);
  EXPECT_EQ(asInt, -2);
  EXPECT_EQ(truncated, 5L);
}

// Covers a NaN with payload bits, a negative zero, infinity and the smallest denormal, values that
// a conversion through text or arithmetic could alter.
TEST(CZrArchiveBase, DoublesKeepEveryBit) {
  const double values[] = {std::bit_cast<double>(0x7FF800000000BEEFULL), -0.0,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::denorm_min()};
  CZrArchiveBase archive;
  for (double value : values) archive.AddData(value);
  for (double value : values) {
    double back = 0.0;
    ASSERT_TRUE(archive.ReadData(back));
    // Compares bit patterns because a NaN is unequal to itself and the two zeros are equal to each
    // other; == would fail on the first value and miss a lost sign on the second.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value));
  }
}

TEST(CZrArchiveBase, ValuesStraddleNodesOfAnyBlockSize) {
  // Nodes are made on the first byte written, so an archive that got only empty or null data still
  // has no root node.
  CZrArchiveBase empty(3);
  EXPECT_EQ(empty.GetArchiveRootNode(), nullptr);
  empty.AddData(nullptr, 0);
  empty.AddData(nullptr, 5);  // null data writes nothing
  EXPECT_EQ(empty.GetArchiveRootNode(), nullptr);

  // With nodes of 3 bytes neither the 4-byte integer, the doubles nor the text can lie in a single
  // node, so these reads have to gather their bytes across borders.
  CZrArchiveBase archive(3);
  archive.AddData(0x11223344UL);
  archive.AddData(2.5, -7.25);
  archive.AddData(CString(std::wstring(L"node")));
  std::vector<int> used;
  for (auto* node = archive.GetArchiveRootNode(); node != nullptr; node = node->GetNextStringNode())
    used.push_back(node->GetUseSize());
  // 4 + 16 + 4 + 8 = 32 bytes in nodes of 3.
  ASSERT_EQ(used.size(), 11U);
  // A node is filled before the next one starts: 32 bytes make ten nodes of 3 and a last one of 2.
  // Writing k + 1 < size avoids the wrap that size - 1 would have on an empty vector.
  for (std::size_t k = 0; k + 1 < used.size(); ++k) EXPECT_EQ(used[k], 3);
  EXPECT_EQ(used.back(), 2);

  unsigned long ul = 0;
  double a = 0, b = 0;
  CString text;
  ASSERT_TRUE(archive.ReadData(ul) && archive.ReadData(a, b) && archive.ReadData(text));
  EXPECT_EQ(ul, 0x11223344UL);
  EXPECT_EQ(a, 2.5);
  EXPECT_EQ(b, -7.25);
  EXPECT_EQ(text, CString(std::wstring(L"node")));

  // The joined node bytes read the same in an archive cut into other nodes.
  CZrArchiveBase joined(1);
  // Feeds the nodes one after another into an archive whose nodes hold a single byte. Block
  // borders are no part of the format; only the joined bytes count.
  for (auto* node = archive.GetArchiveRootNode(); node != nullptr; node = node->GetNextStringNode())
    joined.AddData(node->GetBuffer(), static_cast<unsigned int>(node->GetUseSize()));
  ASSERT_TRUE(joined.ReadData(ul) && joined.ReadData(a, b) && joined.ReadData(text));
  EXPECT_EQ(b, -7.25);
  EXPECT_EQ(text, CString(std::wstring(L"node")));
}

TEST(CZrArchiveBase, BlockSizeZeroMeansTheDefault) {
  CZrArchiveBase archive(0);
  EXPECT_EQ(archive.GetBlockSize(), CZrArchiveBase::kDefaultBlockSize);
  // Ten bytes more than the default block fill the first node to the brim and leave exactly 10 for
  // a second, which shows that the default is really used for cutting and not just reported.
  const Bytes bytes(CZrArchiveBase::kDefaultBlockSize + 10, 0xAB);
  Fill(archive, bytes);
  const auto* root = archive.GetArchiveRootNode();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetUseSize(), static_cast<int>(CZrArchiveBase::kDefaultBlockSize));
  ASSERT_NE(root->GetNextStringNode(), nullptr);
  EXPECT_EQ(root->GetNextStringNode()->GetUseSize(), 10);
  EXPECT_EQ(root->GetNextStringNode()->GetNextStringNode(), nullptr);
}

// Every primitive on too few bytes fails, leaves its target alone and does not move the read
// position: the byte still unread afterwards is the first one.
TEST(CZrArchiveBase, AFailedReadChangesNeitherTargetNorPosition) {
  // One failing read: the bytes to load and a function that returns true when the read was refused
  // and its target kept. The function takes a const archive, as reading is a const operation
  // although it moves the position.
  struct Case {
    const char* name;
    Bytes bytes;
    std::function<bool(const CZrArchiveBase&)> readFailsAndKeepsTarget;
  };
  // Works on its own copy of the starting value and hands that to `read` by reference. True needs
  // both a refused read and an unchanged value, so a reader that stores part of its bytes before
  // failing is caught.
  const auto keeps = [](auto target, auto read) {
    const auto before = target;
    return !read(target) && target == before;
  };
  const Case cases[] = {
      {"int", {1, 2, 3}, [&](auto& a) { return keeps(7, [&](int& t) { return a.ReadData(t); }); }},
      {"long", {1, 2, 3}, [&](auto& a) { return keeps(7L, [&](long& t) { return a.ReadData(t); }); }},
      {"ulong",
       {1, 2, 3},
       [&](auto& a) { return keeps(7UL, [&](unsigned long& t) { return a.ReadData(t); }); }},
      {"short", {1}, [&](auto& a) { return keeps(short{7}, [&](short& t) { return a.ReadData(t); }); }},
      {"ushort",
       {1},
       [&](auto& a) {
         return keeps(static_cast<unsigned short>(7), [&](unsigned short& t) { return a.ReadData(t); });
       }},
      {"double",
       {1, 2, 3, 4, 5, 6, 7},
       [&](auto& a) { return keeps(7.0, [&](double& t) { return a.ReadData(t); }); }},
      {"double x2", Bytes(15, 1),
       [&](auto& a) {
         // 15 bytes hold the first double in full and lack one byte of the second. Storing x
         // before y is known to be there would break the rule that a pair is read whole or not at
         // all.
         double x = 7, y = 8;
         return !a.ReadData(x, y) && x == 7 && y == 8;
       }},
      {"double x3", Bytes(23, 1),
       [&](auto& a) {
         double x = 7, y = 8, z = 9;
         return !a.ReadData(x, y, z) && x == 7 && y == 8 && z == 9;
       }},
      {"bytes",
       {1, 2},
       [&](auto& a) {
         unsigned char out[3] = {9, 9, 9};
         return !a.ReadData(out, 3) && out[0] == 9 && out[1] == 9 && out[2] == 9;
       }},
      {"text cut",
       {3, 0, 0, 0, 'a', 0, 'b', 0, 'c'},
       [&](auto& a) {
         // The count 3 asks for 6 bytes and only 5 follow. The position must go back in front of
         // the count, which had already been read well.
         return keeps(CString(std::wstring(L"old")), [&](CString& t) { return a.ReadData(t); });
       }},
      {"text of 4 billion units",
       {0xFF, 0xFF, 0xFF, 0xFF, 'a', 0},
       [&](auto& a) {
         // The count 0xFFFFFFFF asks for 8589934590 bytes, more than 32 bits can express, while 2
         // are left. The size has to be worked out in a wider type or checked by division, or it
         // wraps.
         return keeps(CString(std::wstring(L"old")), [&](CString& t) { return a.ReadData(t); });
       }},
      {"text array with its second text cut",
       {2, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 1, 0, 0, 0},
       [&](auto& a) {
         // The first text "a" is complete; the second announces one unit and then the bytes end.
         // The texts read so far must not reach the caller's array, which still holds its one old
         // entry.
         CStringArray texts;
         texts.Add(CString(std::wstring(L"old")));
         return !a.ReadData(texts) && texts.GetSize() == 1;
       }},
      {"text array of 2 billion texts",
       {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0},
       [&](auto& a) {
         // The count is 2147483647, but the 4 bytes left could hold just one empty text. Every
         // text takes at least its 4-byte count, so such a count can be refused before room is
         // made for it.
         CStringArray texts;
         return !a.ReadData(texts) && texts.IsEmpty();
       }},
      {"char", {}, [&](auto& a) { return keeps('z', [&](char& t) { return a.ReadChar(t); }); }},
  };
  for (const Case& c : cases) {
    // Two-byte nodes make most of the failing reads cross a border before they run out, so that
    // going back means returning to an earlier node and not only to an earlier offset.
    CZrArchiveBase archive(2);
    Fill(archive, c.bytes);
    EXPECT_TRUE(c.readFailsAndKeepsTarget(archive)) << c.name;
    EXPECT_EQ(archive.GetBytesLeft(), c.bytes.size()) << c.name;
    // The char case has no bytes at all, and front() on an empty vector is undefined. For the
    // others, reading one byte proves the position itself, beyond the number of bytes left.
    if (!c.bytes.empty()) {
      unsigned char first = 0;
      EXPECT_TRUE(archive.ReadData(first)) << c.name;
      EXPECT_EQ(first, c.bytes.front()) << c.name;
    }
  }
}

// Size 0 succeeds with a null target wherever the position is. With a larger size a null target is
// refused even when enough bytes are there, and nothing is skipped.
TEST(CZrArchiveBase, AnEmptyByteRunIsReadAnywhere) {
  CZrArchiveBase archive;
  EXPECT_TRUE(archive.ReadData(nullptr, 0));  // before anything is written
  archive.AddData(1);
  int value = 0;
  ASSERT_TRUE(archive.ReadData(value));
  EXPECT_TRUE(archive.ReadData(nullptr, 0));  // at the very end
  EXPECT_FALSE(archive.ReadData(nullptr, 1));
  archive.SeekToStart();
  EXPECT_FALSE(archive.ReadData(nullptr, 4));  // a null target with a size is no read
  EXPECT_EQ(archive.GetBytesLeft(), 4U);
}

TEST(CZrArchiveBase, ReadingFollowsWritingAndRewinds) {
  CZrArchiveBase archive(4);
  archive.AddData(1);
  int value = 0;
  ASSERT_TRUE(archive.ReadData(value));
  // The first node is exactly full and fully read. This failed read must leave the position where
  // bytes added later continue, or the value 2 below would be missed.
  EXPECT_FALSE(archive.ReadData(value));
  archive.AddData(2);  // a new node after a fully read one
  archive.AddData(static_cast<short>(3));
  ASSERT_TRUE(archive.ReadData(value));
  EXPECT_EQ(value, 2);
  short tail = 0;
  ASSERT_TRUE(archive.ReadData(tail));
  EXPECT_EQ(tail, 3);
  archive.SeekToStart();
  // Rewinding makes all 4 + 4 + 2 bytes unread again, including those added after reading had
  // begun.
  EXPECT_EQ(archive.GetBytesLeft(), 10U);
  ASSERT_TRUE(archive.ReadData(value));
  EXPECT_EQ(value, 1);
}

TEST(CZrArchiveBase, CopiesOwnTheirBytesAndKeepThePosition) {
  CZrArchiveBase original(3);
  original.AddData(10);
  original.AddData(20);
  int value = 0;
  ASSERT_TRUE(original.ReadData(value));

  CZrArchiveBase copy(original);
  // Gets 20, not 10: the copy starts at the position the original had reached. It then moves and
  // grows on its own, to 12 bytes against the original's 8.
  ASSERT_TRUE(copy.ReadData(value));
  EXPECT_EQ(value, 20);
  copy.AddData(30);
  EXPECT_EQ(original.GetWrittenSize(), 8U);
  EXPECT_EQ(WrittenBytes(copy).size(), 12U);

  CZrArchiveBase assigned;
  assigned = original;
  assigned = *&assigned;  // self-assignment keeps everything
  EXPECT_EQ(WrittenBytes(assigned), WrittenBytes(original));
  EXPECT_EQ(assigned.GetBlockSize(), 3U);
  // The original has read only its first value, and the copy's reading did not move it. Assignment
  // takes over that position and the block size 3, and self-assignment neither clears nor rewinds.
  ASSERT_TRUE(assigned.ReadData(value));
  EXPECT_EQ(value, 20);
}

}  // namespace
