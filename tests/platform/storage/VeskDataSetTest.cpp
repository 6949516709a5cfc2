/*
 * Checks tables whose rows are packed into a byte buffer and unpacked into another table. Fields
 * are declared first through InitFieldStr; rows added afterwards take their shape from them, and a
 * table without fields accepts rows of any shape. A packed row is a cell count followed by cells
 * that carry a type byte, so it can be read without knowing the sender's fields. Pack and Unpack
 * wrap the two directions, and a refused row must leave the receiving table as it was.
 */
#include <gtest/gtest.h>

#include <quoin/platform/storage/VeskDataSet.h>

#include <memory>
#include <string>

#include "platform/storage/ArchiveBytes.h"

namespace {

using quoin::test::Bytes;

CString Text(const wchar_t* text) {
  return CString(std::wstring(text));
}

/// A table kind with three fields, as a caller would declare one.
class QuantityTable : public VeskDataSet {
 public:
  // The order of the calls sets the field indexes 0, 1 and 2 used throughout. The tests call this
  // themselves after construction; until then the table has no fields.
  void InitFieldStr() override {
    AddField(Text(L"Id"), kFieldInt);
    AddField(Text(L"Amount"), kFieldDouble);
    AddField(Text(L"Unit"), kFieldText);
  }
};

/// Packs row `row` of `table`; empty when the table refuses.
Bytes Pack(const VeskDataSet& table, int row) {
  // A row that does not exist gives a null pointer from GetBuffPtr, which BuildSimRow2Buffer
  // refuses by returning 0. Nothing was allocated then, so the early return has nothing to free.
  void* packed = nullptr;
  ULONG size = 0;
  if (table.BuildSimRow2Buffer(table.GetPrimaryBuffer().GetBuffPtr(row), packed, size) == 0) return {};
  // A packed row belongs to the caller and is an array, so it needs delete[]; the owner is set up
  // before the copy, which may throw.
  std::unique_ptr<unsigned char[]> owned(static_cast<unsigned char*>(packed));
  return Bytes(owned.get(), owned.get() + size);
}

// Takes the bytes by value, so the caller's row stays the same for the next Unpack. Returns 1 when
// a row was added and 0 when it was refused.
int Unpack(VeskDataSet& table, Bytes bytes) {
  return table.ReadBuffer2SimRow(bytes.data(), static_cast<ULONG>(bytes.size()));
}

TEST(VeskDataSet, FieldsShapeTheRowsOfATableKind) {
  QuantityTable table;
  table.InitFieldStr();
  EXPECT_EQ(table.GetFieldCount(), 3);
  EXPECT_EQ(table.FindField(Text(L"Unit")), 2);
  EXPECT_EQ(table.FindField(Text(L"unit")), -1);
  EXPECT_EQ(table.GetFieldType(1), VeskDataSet::kFieldDouble);

  ASSERT_EQ(table.AddRow(), 0);
  EXPECT_EQ(table.GetCellCount(0), 3);
  // A new row has a cell for each field, holding the zero or empty value of its type. std::get
  // throws when the cell holds another type, so this checks the type as well.
  EXPECT_EQ(std::get<double>(*table.GetValue(0, 1)), 0.0);
  EXPECT_TRUE(std::get<CString>(*table.GetValue(0, 2)).IsEmpty());
  EXPECT_TRUE(table.SetValue(0, 1, 12.5));
  EXPECT_FALSE(table.SetValue(0, 1, 3));                                 // an int in a double field
  EXPECT_FALSE(table.SetValue(0, 3, 3));                                 // no such field
  EXPECT_FALSE(table.SetValue(1, 0, 3));                                 // no such row
  EXPECT_EQ(table.AddField(Text(L"Late"), VeskDataSet::kFieldInt), -1);  // rows already there
  EXPECT_EQ(table.GetValue(0, 3), nullptr);
  EXPECT_EQ(std::get<double>(*table.GetValue(0, 1)), 12.5);
  EXPECT_EQ(table.GetPrimaryBuffer().GetBuffPtr(1), nullptr);
  EXPECT_EQ(table.GetPrimaryBuffer().GetBuffPtr(-1), nullptr);
}

TEST(VeskDataSet, APackedRowHasItsCellsTypedAndReadsBackAnywhere) {
  QuantityTable sender;
  sender.InitFieldStr();
  sender.AddRow();
  sender.SetValue(0, 0, -2);
  sender.SetValue(0, 1, 1.5);
  sender.SetValue(0, 2, Text(L"m\u00b2"));
  const Bytes packed = Pack(sender, 0);
  // 27 bytes in all: 4 for the count, 5 for the int, 9 for the double and 9 for the text, whose
  // type byte is followed by its own 4-byte unit count.
  const Bytes expected = {
      3, 0,    0,    0,                               // three cells
      1, 0xFE, 0xFF, 0xFF, 0xFF,                      // int -2
      2, 0,    0,    0,    0,    0,   0, 0xF8, 0x3F,  // double 1.5
      3, 2,    0,    0,    0,    'm', 0, 0xB2, 0,     // text of two UTF-16 units
  };
  EXPECT_EQ(packed, expected);

  // A receiver that knows no fields holds the row as it came; one of the same kind checks it.
  VeskDataSet plain;
  plain.InitFieldStr();
  ASSERT_EQ(Unpack(plain, packed), 1);
  // Unpacking the same bytes again appends a second row; it does not replace the first.
  ASSERT_EQ(Unpack(plain, packed), 1);
  EXPECT_EQ(plain.GetRowCount(), 2);
  EXPECT_EQ(std::get<int>(*plain.GetValue(1, 0)), -2);
  EXPECT_EQ(std::get<CString>(*plain.GetValue(1, 2)), Text(L"m\u00b2"));
  QuantityTable sameKind;
  sameKind.InitFieldStr();
  EXPECT_EQ(Unpack(sameKind, packed), 1);

  // A row without cells still packs to its count.
  VeskDataSet bare;
  bare.AddRow();
  EXPECT_EQ(Pack(bare, 0), Bytes({0, 0, 0, 0}));
}

TEST(VeskDataSet, BadRowsAreRefusedAndAddNothing) {
  // Two cells, the int 7 and the text "a", in 4 + 5 + 7 = 16 bytes.
  const Bytes good = {2, 0, 0, 0, 1, 7, 0, 0, 0, 3, 1, 0, 0, 0, 'a', 0};
  struct Case {
    const char* name;
    Bytes bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"a trailing byte",
       [&] {
         // A row must use up its buffer exactly; one byte left over is as wrong as one too few.
         Bytes b = good;
         b.push_back(0);
         return b;
       }()},
      {"an unknown cell type", {1, 0, 0, 0, 4, 0, 0, 0, 0}},
      {"4 billion cells", {0xFF, 0xFF, 0xFF, 0xFF, 1, 7, 0, 0, 0}},
      {"a text longer than the row", {1, 0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}},
  };
  // Tries the lengths 0 to 15. A cut at 9 is the subtle one: the int cell is whole, but the count
  // still promises a second cell.
  for (std::size_t cut = 0; cut < good.size(); ++cut)
    cases.push_back({"a cut row", Bytes(good.begin(), good.begin() + static_cast<long>(cut))});

  // One good row goes in first, so the count of 1 at the end shows that refused rows neither add
  // to the table nor empty it.
  VeskDataSet plain;
  ASSERT_EQ(Unpack(plain, good), 1);
  for (const Case& c : cases) EXPECT_EQ(Unpack(plain, c.bytes), 0) << c.name << " of " << c.bytes.size();
  EXPECT_EQ(plain.GetRowCount(), 1);
  EXPECT_EQ(plain.ReadBuffer2SimRow(nullptr, 4), 0);

  QuantityTable typed;  // the good row has two cells, not the three fields
  typed.InitFieldStr();
  EXPECT_EQ(Unpack(typed, good), 0);
  EXPECT_EQ(typed.GetRowCount(), 0);
}

TEST(VeskDataSet, NoStorageNoPacking) {
  VeskDataSet table;
  // Values a failed call has to leave alone: had packed or size been reset on the way out, the
  // comparisons below would show it.
  void* packed = &table;
  ULONG size = 99;
  EXPECT_EQ(table.BuildSimRow2Buffer(nullptr, packed, size), 0);
  EXPECT_EQ(packed, &table);
  EXPECT_EQ(size, 99U);
}

}  // namespace
