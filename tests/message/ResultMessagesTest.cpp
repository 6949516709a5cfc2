/*
 * Tests the messages that carry buffers, tables, texts and shapes: who owns what they hold, how it
 * lies on the wire and what is left after a refused read. Round trips go through a CZRArchive and
 * are often compared with bytes from a ByteWriter, while cut or overstated input comes in through
 * ReadInto. Several messages keep what they read before a failure, so these tests check the
 * content as well as the result of 0. Ownership shows in the deletions a CountedTable counts and
 * in the number of shapes held.
 */
#include <gtest/gtest.h>

#include <quoin/message/CProcessStruct.h>
#include <quoin/message/CProcessStruct_CADSimCalSLResult.h>
#include <quoin/message/CProcessStruct_FloorInfo.h>
#include <quoin/message/CProcessStruct_Send2AllFloorShow.h>
#include <quoin/message/CProcessStruct_Send2CADSLCalResult.h>
#include <quoin/message/CProcessStruct_Send2CADSteelCalResult.h>
#include <quoin/platform/storage/VeskDataSet.h>

#include <memory>

#include "message/MessageFixtures.h"
#include "message/MessageTestSupport.h"

namespace {

using quoin::test::Bytes;
using quoin::test::ByteWriter;
using quoin::test::EnvelopeBytes;
using quoin::test::Fill;
using quoin::test::Text;
using quoin::test::WrittenBytes;
using Base = CProcessStruct_Base;

using quoin::test::ReadInto;

// GetBuffer returns a fresh new[] array with all held buffers in one piece, which the caller must
// release; the unique_ptr does that once the bytes are copied out.
Bytes Joined(const CProcessStruct_FloorInfo& floor) {
  const std::unique_ptr<unsigned char[]> joined(floor.GetBuffer());
  return Bytes(joined.get(), joined.get() + floor.GetBufferSize());
}

TEST(FloorInfo, HoldsBuffersFromNodesAttachAndTheWire) {
  // Nodes of 3 bytes split the 7 bytes into 3, 3 and 1.
  CZRArchive archive(3);
  Fill(archive, {1, 2, 3, 4, 5, 6, 7});
  CProcessStruct_FloorInfo floor;
  EXPECT_EQ(floor.Archive2FloorInfo(CZRArchive()), 0);
  EXPECT_EQ(Joined(floor), Bytes());  // a buffer of zero bytes
  ASSERT_EQ(floor.Archive2FloorInfo(archive), 1);
  EXPECT_EQ(floor.GetBufferSize(), 7);
  EXPECT_EQ(Joined(floor), Bytes({1, 2, 3, 4, 5, 6, 7}));

  CZRArchive wire;
  floor.SetProcessID(2);
  floor.SerializeTo(wire);
  // The process id, the number of buffers, then each buffer with its length. The node borders stay
  // visible as 3, 3 and 1; the buffers are not merged.
  EXPECT_EQ(WrittenBytes(wire),
            Bytes(ByteWriter().u32(2).i32(3).i32(3).raw({1, 2, 3}).i32(3).raw({4, 5, 6}).i32(1).u8(7)));

  // Reading appends behind the buffers held.
  CProcessStruct_FloorInfo received;
  received.Attach(new unsigned char[1]{9}, 1);
  ASSERT_EQ(received.SerializeFrom(wire), 1);
  EXPECT_EQ(Joined(received), Bytes({9, 1, 2, 3, 4, 5, 6, 7}));

  // Attach replaces the four buffers held by now with the new one, so the size falls from 8 to 2.
  received.Attach(new unsigned char[2]{8, 8}, 2);  // one buffer left
  EXPECT_EQ(Joined(received), Bytes({8, 8}));
  // Without a buffer the length given is ignored and the size is 0, not 10.
  received.Attach(nullptr, 10);
  EXPECT_EQ(received.GetBufferSize(), 0);
  received.FreeMem();
  EXPECT_EQ(received.GetBufferSize(), 0);
}

TEST(FloorInfo, HostileCountsAndLengthsAreRefusedBeforeAllocating) {
  struct Case {
    const char* name;
    Bytes bytes;
    // Bytes still held after the refused read.
    LONG heldAfter;
  };
  // Each input starts with process id 1 and the number of entries. In the last case the first
  // entry is whole and stays, so 1 byte is held although the read returns 0.
  const Case cases[] = {
      {"2 billion entries in 10 bytes", ByteWriter().u32(1).i32(0x7FFFFFFF), 0},
      {"a negative count", ByteWriter().u32(1).i32(-1), 0},
      {"a negative length", ByteWriter().u32(1).i32(1).i32(-1), 0},
      {"a length beyond the bytes left", ByteWriter().u32(1).i32(1).i32(0x7FFFFFFF).u8(1), 0},
      {"the second entry cut", ByteWriter().u32(1).i32(2).i32(1).u8(5).i32(4).u8(1), 1},
  };
  for (const Case& c : cases) {
    CProcessStruct_FloorInfo floor;
    EXPECT_EQ(ReadInto(floor, c.bytes), 0) << c.name;
    EXPECT_EQ(floor.GetBufferSize(), c.heldAfter) << c.name;
  }

  // The total never passes 2^31 - 1: a caller's 0x7FFFFFFF bytes take nothing more.
  CProcessStruct_FloorInfo full;
  // One byte is allocated while the length claims 2147483647. Only the length counts for this
  // test, so nothing here may read the buffer, and Joined must not be called on it.
  full.Attach(new unsigned char[1], 0x7FFFFFFF);
  EXPECT_EQ(ReadInto(full, ByteWriter().u32(1).i32(1).i32(3).raw({1, 2, 3})), 0);
  CZRArchive more;
  Fill(more, {1});
  EXPECT_EQ(full.Archive2FloorInfo(more), 0);
  EXPECT_EQ(full.GetBufferSize(), 0x7FFFFFFF);
}

/// Counts its deletions, to see which tables a message releases.
class CountedTable : public VeskDataSet {
 public:
  // The counter is held by reference and has to outlive the table, so each test declares it before
  // the message that will delete the table.
  explicit CountedTable(int& deaths) : m_deaths(deaths) {}
  ~CountedTable() override { ++m_deaths; }

 private:
  int& m_deaths;
};

TEST(QuantityResult, AttachingReleasesOnlyTheTablesNotGivenAgain) {
  int deaths = 0;
  auto* a = new CountedTable(deaths);
  auto* b = new CountedTable(deaths);
  auto* c = new CountedTable(deaths);
  auto* d = new CountedTable(deaths);
  {
    // The inner scope ends the message before the last count is taken.
    CProcessStruct_Send2CADSLCalResult result;
    result.AttachSLResult(a, b, c);
    result.AttachSLResult(a, b, d);
    EXPECT_EQ(deaths, 1);                  // c
    // Tables are compared as a set, not slot by slot: b moves to the first slot and also fills the
    // second, a and d are in no slot any more. Deletions go from 1 to 3.
    result.AttachSLResult(b, b, nullptr);  // b twice: held once
    EXPECT_EQ(deaths, 3);                  // and a and d
    EXPECT_EQ(result.GetResultTable(), b);
    EXPECT_EQ(result.GetRoomTable(), nullptr);
  }
  // Four tables, four deletions: b sat in two slots but was deleted once.
  EXPECT_EQ(deaths, 4);  // b went with the message

  int steelDeaths = 0;
  auto* table = new CountedTable(steelDeaths);
  CProcessStruct_Send2CADSteelCalResult steel;
  steel.AttachSteelResult(table);
  // Giving the same table again must not release it, or the message would be left with a dangling
  // pointer.
  steel.AttachSteelResult(table);
  EXPECT_EQ(steelDeaths, 0);
  EXPECT_EQ(steel.GetGraphicsResultTable(), table);
}

TEST(QuantityResult, MissingTablesArriveEmptyAndACutMessageIsRefused) {
  CProcessStruct_Send2CADSLCalResult sent;
  sent.SetCalResult(Text(L"a"));
  CZRArchive archive;
  sent.SerializeTo(archive);
  const Bytes bytes = WrittenBytes(archive);
  // A new message has -1000 as process id, which is 0xFFFFFC18 unsigned, and as floor id. One text
  // follows, then a zero for each of the three tables that were never attached.
  EXPECT_EQ(bytes, Bytes(ByteWriter().u32(0xFFFFFC18).i32(-1000).u16(1).text(L"a").i32(0).i32(0).i32(0)));

  CProcessStruct_Send2CADSLCalResult received;
  ASSERT_EQ(received.SerializeFrom(archive), 1);
  for (const VeskDataSet* table :
       {received.GetResultTable(), received.GetRoomTable(), received.GetGJJMInfoTable()}) {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetRowCount(), 0);
  }

  // Cut after its texts, it is no message with three empty tables.
  CProcessStruct_Send2CADSLCalResult cut;
  // The last 12 bytes are the three table entries of 4 bytes each. Without them the read fails,
  // but the text read before stays.
  EXPECT_EQ(ReadInto(cut, Bytes(bytes.begin(), bytes.end() - 12)), 0);
  CStringArray texts;
  cut.GetCalResult(texts);
  EXPECT_EQ(texts.GetSize(), 1);
}

TEST(QuantityResult, MoreTextsThanTheCountCarriesAreNotLostSilently) {
  CProcessStruct_Send2CADSLCalResult sent;
  // 65536 texts are one more than a 16-bit count can state; all but the last are empty to keep the
  // archive small.
  for (int i = 0; i < 65536; ++i) sent.SetCalResult(i == 65535 ? Text(L"last") : Text(L""));
  CZRArchive archive;
  // The 0 tells the sender that not everything was written. The count and the texts in the archive
  // still agree, which is why the read below succeeds.
  EXPECT_EQ(sent.SerializeTo(archive), 0);
  CProcessStruct_Send2CADSLCalResult received;
  ASSERT_EQ(received.SerializeFrom(archive), 1);  // the texts written are a whole message
  CStringArray texts;
  received.GetCalResult(texts);
  EXPECT_EQ(texts.GetSize(), 65535);
}

TEST(SingleItemResult, AssignmentAddsTheOthersContentAndKeepsItsOwnId) {
  CProcessStruct sourceEnvelope, targetEnvelope;
  quoin::test::MakeFilledMessage(sourceEnvelope, Base::kConnectCADSimCalSLResult, 200, 1);
  auto& source = *CProcessStruct_CADSimCalSLResult::GetProcessStruct(sourceEnvelope.GetProcessStruct());
  targetEnvelope.SetProcessStruct(Base::kConnectCADSimCalSLResult);
  auto& target = *CProcessStruct_CADSimCalSLResult::GetProcessStruct(targetEnvelope.GetProcessStruct());
  target.SetProcessID(2);
  CArray<CZR3dEntData*> one;
  one.Add(new CZR3dEntData);
  target.Add3dEntData(one);
  CStringArray error;
  error.Add(Text(L"own"));
  target.AppendCalErrorInfo(error);

  // Adds two shapes and two error texts from the source to the one of each held here, which makes
  // three and three. The process id stays 2.
  target = source;
  EXPECT_EQ(target.GetZR3dEntDataArr()->GetSize(), 3);
  CStringArray errors;
  target.GetCalErrorInfo(errors);
  EXPECT_EQ(errors.GetSize(), 3);
  EXPECT_EQ(errors[0], Text(L"own"));
  EXPECT_EQ(target.GetProcessID(), 2U);
  EXPECT_EQ(target.GetResult(), source.GetResult());
  // Index 1 is the first shape taken over. It must be another object, since both messages delete
  // their own shapes.
  EXPECT_NE((*target.GetZR3dEntDataArr())[1], (*source.GetZR3dEntDataArr())[0]);  // copies

  const Bytes before = EnvelopeBytes(sourceEnvelope);
  // As assignment appends, assigning a message to itself could double its lists; the bytes must
  // stay the same.
  source = *&source;
  EXPECT_EQ(EnvelopeBytes(sourceEnvelope), before);
}

TEST(SingleItemResult, ShapesAreTakenOnceAndOnlyWhenRealRecords) {
  CProcessStruct_Send2AllFloorShow show;
  CArray<CZR3dEntData*> shapes;
  shapes.Add(new CZR3dEntData);
  shapes.Add(nullptr);
  show.Add3dEntData(shapes);
  show.Add3dEntData(shapes);  // the same list again
  EXPECT_EQ(show.GetZR3dEntDataArr()->GetSize(), 1);
  // Hands the message its own list, so it would be adding to the list it is reading from. The list
  // must not grow.
  show.Add3dEntData(const_cast<CArray<CZR3dEntData*>&>(*show.GetZR3dEntDataArr()));
  EXPECT_EQ(show.GetZR3dEntDataArr()->GetSize(), 1);

  CProcessStruct_CADSimCalSLResult single;
  CArray<CZR3dEntData*> twice;
  auto* shape = new CZR3dEntData;
  twice.Add(shape);
  // A shape held twice would also be deleted twice, so repeats within one list are dropped too.
  twice.Add(shape);
  single.Add3dEntData(twice);
  EXPECT_EQ(single.GetZR3dEntDataArr()->GetSize(), 1);
}

TEST(SingleItemResult, AnnouncedShapesThatNeverCameAreNoShapes) {
  // Four billion records announced, none sent: refused at once, nothing held.
  CProcessStruct_Send2AllFloorShow show;
  EXPECT_EQ(ReadInto(show, ByteWriter().u32(1).i32(0).text(L"").u32(0xFFFFFFFF)), 0);
  EXPECT_EQ(show.GetZR3dEntDataArr()->GetSize(), 0);

  // A record cut inside its points is not kept; the one before it is.
  const Bytes record = ByteWriter().u16(1).u16(2).i32(0).u32(1).f64(1).f64(2).f64(3).u32(0);
  CProcessStruct_CADSimCalSLResult single;
  Bytes bytes = ByteWriter().u32(1).text(L"r").text(L"t").u32(0).text(L"").u32(2).raw(record);
  // Leaving out 10 bytes removes the integer count and 6 bytes of z, so the second record ends
  // inside its point.
  bytes.insert(bytes.end(), record.begin(), record.end() - 10);
  EXPECT_EQ(ReadInto(single, bytes), 0);
  EXPECT_EQ(single.GetZR3dEntDataArr()->GetSize(), 1);
  // Fields that were read before the failure keep their new values.
  EXPECT_EQ(single.GetResult(), Text(L"r"));
}

TEST(SteelResult, BothTypesArriveAsSent) {
  for (const auto type : {Base::kConnectSend2CADSteelCalResult, Base::kConnectSend2CADSteelCalResult2}) {
    CProcessStruct sent;
    // Scale 100 makes a table of two rows, the number expected below.
    quoin::test::MakeFilledMessage(sent, type, 100, 5);
    CZRArchive archive;
    ASSERT_EQ(sent.SerializeTo(archive), 1);
    CProcessStruct received;
    ASSERT_EQ(received.SerializeFrom(archive), 1);
    EXPECT_EQ(received.GetConnectType(), type);
    const auto* steel = CProcessStruct_Send2CADSteelCalResult::GetProcessStruct(received.GetProcessStruct());
    ASSERT_NE(steel, nullptr);
    // The shared class accepts both types, and the object still reports the one it was sent with.
    EXPECT_EQ(steel->GetProcessStruct(received.GetProcessStruct())->GetConnectType(), type);
    EXPECT_EQ(steel->GetGraphicsResultTable()->GetRowCount(), 2);
  }
}

}  // namespace
