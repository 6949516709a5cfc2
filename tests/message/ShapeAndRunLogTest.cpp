/*
 * Checks the wire layout of shape records and of the thread run log, including numbers that narrow
 * to 16 bits and input that ends too early. A shape is refused at each possible cut, while a log
 * keeps the entries it read whole before the end. The log tests also show that it takes over the
 * entries added to it, refuses one it already holds, and appends when reading.
 */
#include <gtest/gtest.h>

#include <quoin/message/CCompute_ThreadRunLog.h>
#include <quoin/message/CZR3dEntData.h>
#include <quoin/message/CZRArchive.h>

#include "message/MessageTestSupport.h"

namespace {

using quoin::test::Bytes;
using quoin::test::ByteWriter;
using quoin::test::Fill;
using quoin::test::Text;
using quoin::test::WrittenBytes;
using Entry = CCompute_ThreadRunLog::CCompute_ThreadInfo;
using Mode = Entry::ThreadInfoMode;

TEST(ShapeRecord, NarrowNumbersAndListsTravelInTheirLayout) {
  CZR3dEntData shape;
  // The colour index keeps 16 bits: 65540 is 65536 + 4, so 4 remains.
  shape.SetColorIndex(65540);
  EXPECT_EQ(shape.GetColorIndex(), 4);
  // Travels as 0xFFFF and must come back as -1, not as 65535.
  shape.SetComType(-1);
  shape.SetIsCADEntity(1);
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(1, 2, 3));
  AcArray<int> integers;
  integers.append(-8);
  shape.Set3dEntInfo(points, integers);

  CZRArchive archive;
  shape.SerializeTo(archive);
  EXPECT_EQ(WrittenBytes(archive),
            Bytes(ByteWriter().u16(4).u16(0xFFFF).i32(1).u32(1).f64(1).f64(2).f64(3).u32(1).i32(-8)));
  CZR3dEntData back;
  ASSERT_EQ(back.SerializeFrom(archive), 1);
  EXPECT_EQ(back.GetComType(), -1);
  AcArray<AcGePoint3d> pointsBack;
  pointsBack.append(AcGePoint3d(9, 9, 9));
  AcArray<int> integersBack;
  integersBack.append(5);
  integersBack.append(6);
  back.Get3dEntInfo(pointsBack, integersBack);  // replaced, not appended to
  EXPECT_EQ(pointsBack, points);
  EXPECT_EQ(integersBack, integers);

  CZR3dEntData empty;
  CZRArchive emptyArchive;
  empty.SerializeTo(emptyArchive);
  EXPECT_EQ(WrittenBytes(emptyArchive), Bytes(ByteWriter().u16(0).u16(0).i32(0).u32(0).u32(0)));

  const Bytes whole = WrittenBytes(archive);
  // Tries each length from 0 to 43 of the 44 bytes; a record lacking even its last byte is
  // refused. Archive and shape are new each time, so no earlier cut has an effect.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    CZRArchive prefix;
    Fill(prefix, Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
    CZR3dEntData partial;
    EXPECT_EQ(partial.SerializeFrom(prefix), 0) << cut;
  }
}

TEST(RunLog, EntriesAreOwnedOnceAndFoundByIdentity) {
  CCompute_ThreadRunLog log;
  auto* first = new Entry(static_cast<Mode>(1));
  auto* middle = new Entry(static_cast<Mode>(2));
  auto* last = new Entry(static_cast<Mode>(3));
  EXPECT_EQ(log.AddThreadInfo(first), 1);
  EXPECT_EQ(log.AddThreadInfo(middle), 1);
  EXPECT_EQ(log.AddThreadInfo(last), 1);
  EXPECT_EQ(log.AddThreadInfo(middle), 0);  // held already
  EXPECT_EQ(log.AddThreadInfo(nullptr), 0);

  // Lives on the stack and was never added, so the log must neither change it nor take it for one
  // of its own.
  const Entry stranger(static_cast<Mode>(9));
  EXPECT_EQ(log.RemoveThreadInfo(&stranger), 0);
  EXPECT_EQ(log.SetThreadInfo(&stranger, Text(L"x")), 0);
  EXPECT_EQ(log.SetThreadInfo(last, Text(L"done")), 1);
  EXPECT_EQ(log.RemoveThreadInfo(middle), 1);
  ASSERT_EQ(log.GetThreadInfos().GetSize(), 2);
  // Removing the middle entry closes the gap and keeps the order of the others.
  EXPECT_EQ(log.GetThreadInfos()[0], first);
  EXPECT_EQ(log.GetThreadInfos()[1], last);
  EXPECT_EQ(last->GetThreadInfo(), Text(L"done"));

  Entry copy(*last);
  EXPECT_EQ(copy.GetThreadInfoMode(), 3);
  EXPECT_EQ(copy.GetThreadInfo(), Text(L"done"));
}

TEST(RunLog, ReadingAppendsBehindTheEntriesHeld) {
  CCompute_ThreadRunLog sent;
  auto* entry = new Entry(static_cast<Mode>(0x10007));  // travels as 7
  entry->SetThreadInfo(Text(L"start"));
  sent.AddThreadInfo(entry);
  CZRArchive archive;
  ASSERT_EQ(sent.SerializeTo(archive), 1);
  // The number of entries in 16 bits, then for each its text before its mode. Of the mode 0x10007
  // the low 16 bits, 7, are sent.
  EXPECT_EQ(WrittenBytes(archive), Bytes(ByteWriter().u16(1).text(L"start").u16(7)));

  CCompute_ThreadRunLog received;
  received.AddThreadInfo(new Entry(static_cast<Mode>(1)));
  received.AddThreadInfo(new Entry(static_cast<Mode>(2)));
  ASSERT_EQ(received.SerializeFrom(archive), 1);
  // Two entries held before and one read make three, so the new one is at index 2.
  ASSERT_EQ(received.GetThreadInfos().GetSize(), 3);
  EXPECT_EQ(received.GetThreadInfos()[2]->GetThreadInfo(), Text(L"start"));
  EXPECT_EQ(received.GetThreadInfos()[2]->GetThreadInfoMode(), 7);

  // Announced entries that never came end the read; an entry half read is not kept.
  CZRArchive cut;
  // Three entries are announced. The first is whole, the second has its text but no mode, the
  // third is missing, so one is kept.
  Fill(cut, ByteWriter().u16(3).text(L"one").u16(1).text(L"two"));
  CCompute_ThreadRunLog partial;
  EXPECT_EQ(partial.SerializeFrom(cut), 0);
  EXPECT_EQ(partial.GetThreadInfos().GetSize(), 1);
}

TEST(RunLog, MoreEntriesThanTheCountCarriesAreNotLostSilently) {
  CCompute_ThreadRunLog log;
  for (int i = 0; i < 65536; ++i) log.AddThreadInfo(new Entry(static_cast<Mode>(i)));
  CZRArchive archive;
  // One entry more than the 16-bit count can state. The 0 reports the loss, but what was written
  // remains a whole log.
  EXPECT_EQ(log.SerializeTo(archive), 0);
  CCompute_ThreadRunLog back;
  ASSERT_EQ(back.SerializeFrom(archive), 1);
  EXPECT_EQ(back.GetThreadInfos().GetSize(), 65535);
  // No bytes are left over, so the entry that did not fit was not written behind the counted ones,
  // where it would be taken for the start of the next value.
  EXPECT_EQ(archive.GetBytesLeft(), 0U);
}

}  // namespace
