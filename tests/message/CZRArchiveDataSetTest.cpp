#include <gtest/gtest.h>

#include <quoin/message/CZRArchive.h>
#include <quoin/platform/storage/VeskDataSet.h>

#include "message/MessageTestSupport.h"

namespace {

using quoin::test::Bytes;
using quoin::test::ByteWriter;
using quoin::test::Fill;
using quoin::test::Text;
using quoin::test::WrittenBytes;

/// A table with one int field and `rows` rows numbered from 1.
void FillNumbers(VeskDataSet& table, int rows) {
  table.AddField(Text(L"N"), VeskDataSet::kFieldInt);
  for (int i = 0; i < rows; ++i) table.SetValue(table.AddRow(), 0, i + 1);
}

/// The packed form of a row holding the one int `n`.
Bytes PackedNumber(int n) {
  return ByteWriter().u32(1).u8(VeskDataSet::kFieldInt).i32(n);
}

TEST(CZRArchiveDataSet, ATableIsFlagNameCountAndPackedRows) {
  VeskDataSet table;
  table.SetTableName(Text(L"Qty"));
  FillNumbers(table, 2);
  CZRArchive archive;
  archive.AddData(&table);
  archive.AddData(static_cast<const VeskDataSet*>(nullptr));
  const Bytes expected =
      ByteWriter().i32(1).text(L"Qty").u32(2).u32(9).raw(PackedNumber(1)).u32(9).raw(PackedNumber(2)).i32(0);
  EXPECT_EQ(WrittenBytes(archive), expected);

  // Rows are appended behind those held; the target keeps its own name.
  VeskDataSet target;
  target.SetTableName(Text(L"Mine"));
  ASSERT_EQ(target.ReadBuffer2SimRow(PackedNumber(7).data(), 9), 1);
  ASSERT_TRUE(archive.ReadData(&target));
  EXPECT_EQ(target.GetTableName(), Text(L"Mine"));
  ASSERT_EQ(target.GetRowCount(), 3);
  EXPECT_EQ(std::get<int>(*target.GetValue(2, 0)), 2);

  // No table: true, and the target is not touched.
  EXPECT_TRUE(archive.ReadData(&target));
  EXPECT_EQ(target.GetRowCount(), 3);
}

TEST(CZRArchiveDataSet, AnEmptyTableWritesItsCountOfZero) {
  VeskDataSet table;
  CZRArchive archive;
  archive.AddData(&table);
  EXPECT_EQ(WrittenBytes(archive), Bytes(ByteWriter().i32(1).text(L"").u32(0)));
  VeskDataSet target;
  EXPECT_TRUE(archive.ReadData(&target));
  EXPECT_EQ(target.GetRowCount(), 0);
}

/// Refuses to pack one row, as a table whose row storage cannot be packed would.
class TableWithABadRow : public VeskDataSet {
 public:
  explicit TableWithABadRow(int badRow) : m_badRow(badRow) {}
  int BuildSimRow2Buffer(void* row, void*& packed, ULONG& size) const override {
    if (row == GetPrimaryBuffer().GetBuffPtr(m_badRow)) return 0;
    return VeskDataSet::BuildSimRow2Buffer(row, packed, size);
  }

 private:
  int m_badRow;
};

TEST(CZRArchiveDataSet, ARowThatCannotBePackedFailsTheReaderNotTheFieldsAfterIt) {
  TableWithABadRow table(1);
  FillNumbers(table, 3);
  CZRArchive archive;
  archive.AddData(&table);
  archive.AddData(42);  // a later field
  const Bytes expected = ByteWriter()
                             .i32(1)
                             .text(L"")
                             .u32(3)  // the count is not lowered
                             .u32(9)
                             .raw(PackedNumber(1))
                             .u32(0)  // the unpackable row
                             .u32(9)
                             .raw(PackedNumber(3))
                             .i32(42);
  EXPECT_EQ(WrittenBytes(archive), expected);
  VeskDataSet target;
  EXPECT_FALSE(archive.ReadData(&target));
  EXPECT_EQ(target.GetRowCount(), 1);  // the row before the refused one is kept
}

TEST(CZRArchiveDataSet, HostileOrCutTablesAreRefused) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"an empty archive", {}},
      {"a flag cut short", {1, 0}},
      {"a name cut short", ByteWriter().i32(1).u32(3).u16('a')},
      {"no row count", ByteWriter().i32(1).text(L"")},
      {"a missing row", ByteWriter().i32(1).text(L"").u32(1)},
      {"a row of 4 GiB", ByteWriter().i32(1).text(L"").u32(1).u32(0xFFFFFFFF).raw(PackedNumber(1))},
      {"a row longer than what is left", ByteWriter().i32(1).text(L"").u32(1).u32(10).raw(PackedNumber(1))},
      {"a row of length 0", ByteWriter().i32(1).text(L"").u32(1).u32(0)},
      {"a garbled row", ByteWriter().i32(1).text(L"").u32(1).u32(5).u32(1).u8(9)},
  };
  for (const Case& c : cases) {
    CZRArchive archive;
    Fill(archive, c.bytes);
    VeskDataSet target;
    EXPECT_FALSE(archive.ReadData(&target)) << c.name;
    EXPECT_EQ(target.GetRowCount(), 0) << c.name;
  }

  // Any flag but 0 means a table; a table with nowhere to go is a failed read.
  CZRArchive present;
  Fill(present, ByteWriter().i32(7).text(L"").u32(0));
  VeskDataSet target;
  EXPECT_TRUE(present.ReadData(&target));
  present.SeekToStart();
  EXPECT_FALSE(present.ReadData(static_cast<VeskDataSet*>(nullptr)));
  CZRArchive absent;
  Fill(absent, ByteWriter().i32(0));
  EXPECT_TRUE(absent.ReadData(static_cast<VeskDataSet*>(nullptr)));
}

}  // namespace
