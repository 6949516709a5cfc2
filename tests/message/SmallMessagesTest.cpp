/*
 * Checks the byte layout, type checks, buffer ownership and failure behaviour of the small message
 * bodies. A CProcessStruct envelope makes a message by type and hands out its base pointer; the
 * static GetProcessStruct of a message class turns that pointer into the concrete message, or
 * gives null when it does not fit. Envelope bytes begin with a 16-bit type, then the 32-bit
 * process id, then the fields, while a body serialized on its own begins at the process id.
 * Expected bytes are built with ByteWriter in both forms, and shortened input shows what a failed
 * read leaves behind.
 */
#include <gtest/gtest.h>

#include <quoin/message/CProcessStruct.h>
#include <quoin/message/CProcessStruct_CAD2ComputeCalMode.h>
#include <quoin/message/CProcessStruct_CADSimCalSLResult.h>
#include <quoin/message/CProcessStruct_ComputeSimCalSLInfo.h>
#include <quoin/message/CProcessStruct_ComputeSimCalSteelInfo.h>
#include <quoin/message/CProcessStruct_DataBaseInfo.h>
#include <quoin/message/CProcessStruct_FloorInfo.h>
#include <quoin/message/CProcessStruct_HWND.h>
#include <quoin/message/CProcessStruct_Send2AllFloorShow.h>
#include <quoin/message/CProcessStruct_Send2CADInfo.h>
#include <quoin/message/CProcessStruct_Send2CADSLCalResult.h>
#include <quoin/message/CProcessStruct_Send2CADSteelCalResult.h>
#include <quoin/message/CProcessStruct_Send2ComputeInfo.h>

#include <cstdint>
#include <functional>
#include <string>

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

TEST(SmallMessages, BodiesHaveTheirFieldsInOrder) {
  // `set` fills only the fields of the message; the loop below gives every message process id 7,
  // which is why each expected string has u32(7) right after its type.
  struct Case {
    Base::ConnectType type;
    std::function<void(Base*)> set;
    Bytes expected;
  };
  const Case cases[] = {
      {Base::kConnectCAD2ComputeCalMode,
       [](Base* m) {
         auto* calMode = CProcessStruct_CAD2ComputeCalMode::GetProcessStruct(m);
         // The mode is written as 16 bits, so 0x10004 goes out as 4 and the higher bit is lost.
         calMode->SetCalMode(static_cast<CProcessStruct_CAD2ComputeCalMode::CalMode>(0x10004));
         calMode->SetProjectDir(Text(L"D:\\p"));
       },
       ByteWriter().u16(1).u32(7).u16(4).text(L"D:\\p")},
      {Base::kConnectHWND,
       [](Base* m) {
         CProcessStruct_HWND::GetProcessStruct(m)->SetHWnd(reinterpret_cast<HWND>(std::intptr_t{0x1234}));
       },
       ByteWriter().u16(2).u32(7).i32(0x1234)},
      {Base::kConnectDataBaseInfo,
       [](Base* m) {
         // Attach takes over the array, so nothing deletes it here. The body is a signed 32-bit
         // length followed by the raw bytes: 2, then 9 and 8.
         CProcessStruct_DataBaseInfo::GetProcessStruct(m)->Attach(new unsigned char[2]{9, 8}, 2);
       },
       ByteWriter().u16(4).u32(7).i32(2).u8(9).u8(8)},
      {Base::kConnectSend2ComputeInfo, [](Base*) {}, ByteWriter().u16(5).u32(7)},
      {Base::kConnectSend2CADInfo,
       [](Base* m) {
         auto* info = CProcessStruct_Send2CADInfo::GetProcessStruct(m);
         info->SetComId(-2);
         info->SetHandle(Text(L"A1"));
         info->SetCurCalInfo(Text(L"50%"));
       },
       ByteWriter().u16(6).u32(7).i32(-2).text(L"A1").text(L"50%")},
      {Base::kConnectComputeSimCalSLInfo,
       [](Base* m) {
         auto* request = CProcessStruct_ComputeSimCalSLInfo::GetProcessStruct(m);
         request->SetFloorID(3);
         // The two halves differ so that their order shows: the high 32 bits, 0xA, are written
         // before the low 32 bits, 0xB.
         request->SetDbHandle(CZrDbHandle(0x0000000A0000000BULL));
         request->SetCalItem(Text(L"i"));
         request->SetFormula(Text(L"f"));
         request->SetUnit(Text(L"u"));
       },
       ByteWriter().u16(8).u32(7).i32(3).u32(0xA).u32(0xB).text(L"i").text(L"f").text(L"u")},
      {Base::kConnectComputeSimCalSteelInfo,
       [](Base* m) {
         auto* request = CProcessStruct_ComputeSimCalSteelInfo::GetProcessStruct(m);
         request->SetComId(5);
         request->SetDbHandle(CZrDbHandle(0x0000000100000000ULL));
       },
       ByteWriter().u16(13).u32(7).i32(5).u32(1).u32(0)},
  };
  for (const Case& c : cases) {
    CProcessStruct envelope;
    // Must succeed before going on, because the next line dereferences the message created here.
    ASSERT_EQ(envelope.SetProcessStruct(c.type), 1);
    envelope.GetProcessStruct()->SetProcessID(7);
    c.set(envelope.GetProcessStruct());
    EXPECT_EQ(EnvelopeBytes(envelope), c.expected) << "type " << c.type;
  }
}

TEST(SmallMessages, EveryNewMessageHasTheUnsetProcessIdAndOnlyItsOwnDowncast) {
  using Downcast = std::function<bool(Base*)>;
  // Each row pairs type numbers with the one cast that accepts them. Types 11 and 12 share a
  // class, so both pass the same row. A type missing from the rows would be expected to fail every
  // cast.
  const std::pair<std::vector<int>, Downcast> downcasts[] = {
      {{1}, [](Base* m) { return CProcessStruct_CAD2ComputeCalMode::GetProcessStruct(m) != nullptr; }},
      {{2}, [](Base* m) { return CProcessStruct_HWND::GetProcessStruct(m) != nullptr; }},
      {{3}, [](Base* m) { return CProcessStruct_FloorInfo::GetProcessStruct(m) != nullptr; }},
      {{4}, [](Base* m) { return CProcessStruct_DataBaseInfo::GetProcessStruct(m) != nullptr; }},
      {{5}, [](Base* m) { return CProcessStruct_Send2ComputeInfo::GetProcessStruct(m) != nullptr; }},
      {{6}, [](Base* m) { return CProcessStruct_Send2CADInfo::GetProcessStruct(m) != nullptr; }},
      {{7}, [](Base* m) { return CProcessStruct_Send2CADSLCalResult::GetProcessStruct(m) != nullptr; }},
      {{8}, [](Base* m) { return CProcessStruct_ComputeSimCalSLInfo::GetProcessStruct(m) != nullptr; }},
      {{9}, [](Base* m) { return CProcessStruct_CADSimCalSLResult::GetProcessStruct(m) != nullptr; }},
      {{10}, [](Base* m) { return CProcessStruct_Send2AllFloorShow::GetProcessStruct(m) != nullptr; }},
      {{11, 12},
       [](Base* m) { return CProcessStruct_Send2CADSteelCalResult::GetProcessStruct(m) != nullptr; }},
      {{13}, [](Base* m) { return CProcessStruct_ComputeSimCalSteelInfo::GetProcessStruct(m) != nullptr; }},
  };
  for (const auto type : quoin::test::AllMessageTypes()) {
    CProcessStruct envelope;
    envelope.SetProcessStruct(type);
    Base* message = envelope.GetProcessStruct();
    // 0xFFFFFC18 is -1000 held in 32 unsigned bits, the id a message has until SetProcessID is
    // called or a read replaces it.
    EXPECT_EQ(message->GetProcessID(), 0xFFFFFC18U);
    EXPECT_EQ(message->GetConnectType(), type);
    for (const auto& [accepted, downcast] : downcasts) {
      const bool expected = std::find(accepted.begin(), accepted.end(), type) != accepted.end();
      EXPECT_EQ(downcast(message), expected) << "type " << type;
      EXPECT_FALSE(downcast(nullptr));
    }
  }

  // The type alone does not make a message of a class; nor does the class alone.
  CProcessStruct_HWND window;
  // Built directly instead of by an envelope, the object has the right class but not the type its
  // cast asks for, so the cast gives null.
  EXPECT_EQ(CProcessStruct_HWND::GetProcessStruct(&window), nullptr);
  window.SetConnectType(Base::kConnectDataBaseInfo);
  // Now the type matches and the class does not. A cast that went by the type alone would treat a
  // window message as a blob.
  EXPECT_EQ(CProcessStruct_DataBaseInfo::GetProcessStruct(&window), nullptr);
}

TEST(SmallMessages, NarrowFieldsArriveAsTheirLowBits) {
  CProcessStruct_CAD2ComputeCalMode calMode;
  calMode.SetCalMode(static_cast<CProcessStruct_CAD2ComputeCalMode::CalMode>(-1));
  CZRArchive archive;
  calMode.SerializeTo(archive);
  CProcessStruct_CAD2ComputeCalMode back;
  ASSERT_EQ(back.SerializeFrom(archive), 1);
  // -1 leaves as 0xFFFF and is widened without a sign, so it comes back as 65535.
  EXPECT_EQ(back.GetCalMode(), 65535);
  EXPECT_EQ(CProcessStruct_CAD2ComputeCalMode().GetCalMode(), 4);

  // A handle travels as its low 32 bits and comes back sign-extended.
  const std::pair<std::intptr_t, std::intptr_t> handles[] = {
      {-12345, -12345}, {0x7FFFFFFF, 0x7FFFFFFF}, {std::intptr_t{0x180000000}, std::intptr_t{-0x80000000LL}}};
  // 0x180000000 loses its bit 32 and travels as 0x80000000, whose top bit is then taken as the
  // sign. The other two values fit a signed 32-bit integer and return unchanged.
  for (const auto& [sent, received] : handles) {
    CProcessStruct_HWND window;
    window.SetHWnd(reinterpret_cast<HWND>(sent));
    CZRArchive carried;
    window.SerializeTo(carried);
    CProcessStruct_HWND arrived;
    // Preset to a value that no row expects, so the check below proves that reading overwrote it.
    arrived.SetHWnd(reinterpret_cast<HWND>(std::intptr_t{1}));
    ASSERT_EQ(arrived.SerializeFrom(carried), 1);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(arrived.GetHWnd()), received);
  }
  CProcessStruct_HWND cut;
  cut.SetHWnd(reinterpret_cast<HWND>(std::intptr_t{1}));
  // The process id is complete, but only two of the handle's four bytes follow. The failed read
  // clears the handle instead of leaving the old 1.
  EXPECT_EQ(ReadInto(cut, ByteWriter().u32(1).u16(0)), 0);
  EXPECT_EQ(cut.GetHWnd(), nullptr);
}

TEST(SmallMessages, TheBlobOwnsExactlyOneBufferOfItsSize) {
  CProcessStruct_DataBaseInfo blob;
  // The blob owns this array from the first Attach on. The raw pointer is kept to compare
  // addresses and must not be read once SerializeFrom has replaced the buffer.
  auto* bytes = new unsigned char[4]{1, 2, 3, 4};
  blob.Attach(bytes, 4);
  blob.Attach(bytes, 4);  // attached again: kept, not released
  EXPECT_EQ(blob.GetBuffer(), bytes);
  EXPECT_EQ(blob.GetBuffer()[3], 4);

  CProcessStruct_DataBaseInfo copy(blob);  // copies own their bytes
  CProcessStruct_DataBaseInfo assigned;
  assigned = blob;
  // Self-assignment must not release the buffer before copying from it; the size and third byte
  // are checked afterwards.
  assigned = *&assigned;
  EXPECT_NE(copy.GetBuffer(), bytes);
  EXPECT_EQ(assigned.GetBufferSize(), 4);
  EXPECT_EQ(assigned.GetBuffer()[2], 3);

  // Reading replaces the buffer held.
  CZRArchive archive;
  CProcessStruct_DataBaseInfo empty;
  empty.SerializeTo(archive);
  EXPECT_EQ(WrittenBytes(archive), Bytes(ByteWriter().u32(0xFFFFFC18).i32(0)));
  // A length of 0 is valid input: the read succeeds and the four bytes held before are given up.
  ASSERT_EQ(blob.SerializeFrom(archive), 1);
  EXPECT_EQ(blob.GetBufferSize(), 0);

  CProcessStruct_DataBaseInfo sizeless;
  // A null buffer counts as size 0 whatever length comes with it, so writing it later never reads
  // through null.
  sizeless.Attach(nullptr, 10);
  EXPECT_EQ(sizeless.GetBufferSize(), 0);
  // A negative length also becomes 0, and the body written below carries 0 rather than -5.
  sizeless.Attach(new unsigned char[1], -5);
  EXPECT_EQ(sizeless.GetBufferSize(), 0);
  CZRArchive written;
  sizeless.SerializeTo(written);
  EXPECT_EQ(WrittenBytes(written), Bytes(ByteWriter().u32(0xFFFFFC18).i32(0)));
  copy.FreeMem();
  EXPECT_EQ(copy.GetBuffer(), nullptr);
  EXPECT_EQ(copy.GetBufferSize(), 0);
}

TEST(SmallMessages, HostileBlobSizesAllocateNothing) {
  // Two payload bytes follow the length, so 3 is the smallest length that asks for too much; -1
  // and 0x7FFFFFFF cover the ends of the range.
  for (const std::int32_t size : {-1, 0x7FFFFFFF, 3}) {
    CProcessStruct_DataBaseInfo blob;
    blob.Attach(new unsigned char[1]{42}, 1);
    EXPECT_EQ(ReadInto(blob, ByteWriter().u32(1).i32(size).u8(0).u8(0)), 0) << size;
    EXPECT_EQ(blob.GetBufferSize(), 1) << size;  // the buffer held stays
    EXPECT_EQ(blob.GetBuffer()[0], 42) << size;
  }
}

TEST(SmallMessages, AReaderStopsAtTheFirstFieldItCannotRead) {
  // short 13, ulong 7, int 5, ulong 1, end: the handle's low half is missing.
  CProcessStruct envelope;
  CZRArchive archive;
  Fill(archive, ByteWriter().u16(13).u32(7).i32(5).u32(1));
  EXPECT_EQ(envelope.SerializeFrom(archive), 0);
  // An envelope whose body fails to read holds no message, so callers must check the result before
  // using the pointer.
  EXPECT_EQ(envelope.GetProcessStruct(), nullptr);

  CProcessStruct_ComputeSimCalSLInfo request;
  request.SetDbHandle(CZrDbHandle(0x500000006ULL));
  request.SetCalItem(Text(L"kept"));
  // The input ends after the handle's high half. The fields before it keep their new values, the
  // handle becomes null rather than a mix of old and new halves, and the strings after it are not
  // touched.
  EXPECT_EQ(ReadInto(request, ByteWriter().u32(9).i32(4).u32(1)), 0);
  EXPECT_EQ(request.GetProcessID(), 9U);
  EXPECT_EQ(request.GetFloorID(), 4);
  EXPECT_TRUE(request.GetDbHandle().isNull());
  EXPECT_EQ(request.GetCalItem(), Text(L"kept"));

  CProcessStruct_Send2ComputeInfo signal;
  // Two bytes cannot fill the 32-bit process id, so the id keeps its unset value.
  EXPECT_EQ(ReadInto(signal, ByteWriter().u16(1)), 0);
  EXPECT_EQ(signal.GetProcessID(), 0xFFFFFC18U);
}

TEST(SmallMessages, CopiesTakeTypeProcessIdAndEveryField) {
  CProcessStruct envelope;
  quoin::test::MakeFilledMessage(envelope, Base::kConnectComputeSimCalSLInfo, 40, 99);
  // Refers to the message inside the envelope, so the envelope must stay alive and unchanged while
  // `original` is used.
  const auto& original = *CProcessStruct_ComputeSimCalSLInfo::GetProcessStruct(envelope.GetProcessStruct());
  CProcessStruct_ComputeSimCalSLInfo copy(original);
  CProcessStruct_ComputeSimCalSLInfo assigned;
  assigned = original;
  for (CProcessStruct_ComputeSimCalSLInfo* message : {&copy, &assigned}) {
    EXPECT_EQ(message->GetConnectType(), Base::kConnectComputeSimCalSLInfo);
    EXPECT_EQ(message->GetProcessID(), 99U);
    EXPECT_EQ(message->GetDbHandle(), original.GetDbHandle());
    EXPECT_EQ(message->GetCalItem(), original.GetCalItem());
    EXPECT_EQ(message->GetUnit(), original.GetUnit());
  }
}

}  // namespace
