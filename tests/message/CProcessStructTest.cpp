#include <gtest/gtest.h>

#include <quoin/message/CProcessStruct.h>
#include <quoin/message/CProcessStruct_Send2CADSLCalResult.h>
#include <quoin/message/CProcessStruct_Send2ComputeInfo.h>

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

TEST(CProcessStruct, TypesWithoutAClassLeaveNoMessage) {
  for (const int type : {0, 14, -1, 0x10005}) {
    CProcessStruct envelope;
    envelope.SetProcessStruct(Base::kConnectHWND);
    EXPECT_EQ(envelope.SetProcessStruct(static_cast<Base::ConnectType>(type)), 0);
    EXPECT_EQ(envelope.GetProcessStruct(), nullptr);
    EXPECT_EQ(envelope.GetConnectType(), type);
    CZRArchive archive;
    EXPECT_EQ(envelope.SerializeTo(archive), 0);  // an empty envelope writes nothing
    EXPECT_EQ(archive.GetArchiveRootNode(), nullptr);
  }
  EXPECT_EQ(CProcessStruct().SerializeTo(*std::make_unique<CZRArchive>()), 0);
}

TEST(CProcessStruct, ASignalIsItsTypeAndProcessIdAlone) {
  CProcessStruct sent;
  ASSERT_EQ(sent.SetProcessStruct(Base::kConnectSend2ComputeInfo), 1);
  sent.GetProcessStruct()->SetProcessID(0x01020304);
  CZRArchive archive;
  ASSERT_EQ(sent.SerializeTo(archive), 1);
  EXPECT_EQ(WrittenBytes(archive), Bytes({5, 0, 4, 3, 2, 1}));

  archive.AddData(77);  // bytes after the body are not read
  CProcessStruct received;
  ASSERT_EQ(received.SerializeFrom(archive), 1);
  EXPECT_EQ(received.GetConnectType(), Base::kConnectSend2ComputeInfo);
  auto* signal = CProcessStruct_Send2ComputeInfo::GetProcessStruct(received.GetProcessStruct());
  ASSERT_NE(signal, nullptr);
  EXPECT_EQ(signal->GetProcessID(), 0x01020304U);
  EXPECT_EQ(signal->GetConnectType(), Base::kConnectSend2ComputeInfo);
  EXPECT_EQ(archive.GetBytesLeft(), 4U);
}

TEST(CProcessStruct, AnotherMessageReplacesTheOneHeld) {
  CProcessStruct envelope;
  quoin::test::MakeFilledMessage(envelope, Base::kConnectSend2CADSLCalResult, 100, 3);
  ASSERT_EQ(envelope.SetProcessStruct(Base::kConnectSend2CADSLCalResult), 1);
  const auto* fresh = CProcessStruct_Send2CADSLCalResult::GetProcessStruct(envelope.GetProcessStruct());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetFloorID(), -1000);
  EXPECT_EQ(fresh->GetResultTable(), nullptr);
  EXPECT_EQ(fresh->GetProcessID(), 0xFFFFFC18U);
  EXPECT_EQ(envelope.ClearInfo(), 1);
  EXPECT_EQ(envelope.GetProcessStruct(), nullptr);
  EXPECT_EQ(envelope.GetConnectType(), Base::kConnectSend2CADSLCalResult);
}

TEST(CProcessStruct, EveryMessageTypeReadsBackAsWritten) {
  for (const auto type : quoin::test::AllMessageTypes()) {
    CProcessStruct sent;
    quoin::test::MakeFilledMessage(sent, type, 300, 0x9000 + static_cast<ULONG>(type));
    CZRArchive archive(7);  // values straddle small nodes
    ASSERT_EQ(sent.SerializeTo(archive), 1) << type;
    CProcessStruct received;
    ASSERT_EQ(received.SerializeFrom(archive), 1) << type;
    EXPECT_EQ(received.GetConnectType(), type);
    EXPECT_EQ(received.GetProcessStruct()->GetConnectType(), type);
    EXPECT_EQ(received.GetProcessStruct()->GetProcessID(), 0x9000 + static_cast<ULONG>(type));
    EXPECT_EQ(EnvelopeBytes(received), EnvelopeBytes(sent)) << type;
    EXPECT_EQ(archive.GetBytesLeft(), 0U) << type;
  }
}

TEST(CProcessStruct, EveryProperPrefixOfAMessageIsRefused) {
  for (const auto type : quoin::test::AllMessageTypes()) {
    CProcessStruct sent;
    quoin::test::MakeFilledMessage(sent, type, 60, 11);
    const Bytes whole = EnvelopeBytes(sent);
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
      CZRArchive prefix;
      Fill(prefix, Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
      CProcessStruct received;
      EXPECT_EQ(received.SerializeFrom(prefix), 0) << "type " << type << " cut at " << cut;
      EXPECT_EQ(received.GetProcessStruct(), nullptr);
    }
  }
}

TEST(CProcessStruct, AnUnknownTypeIsReadNoFurther) {
  CZRArchive archive;
  Fill(archive, ByteWriter().u16(0xFFFF).u32(1));
  CProcessStruct received;
  EXPECT_EQ(received.SerializeFrom(archive), 0);
  EXPECT_EQ(received.GetConnectType(), -1);  // sign-extended
  EXPECT_EQ(archive.GetBytesLeft(), 4U);
}

TEST(CProcessStruct, AWriterThatHadToLeaveTextsOutSaysSo) {
  CProcessStruct envelope;
  envelope.SetProcessStruct(Base::kConnectSend2CADSLCalResult);
  auto* result = CProcessStruct_Send2CADSLCalResult::GetProcessStruct(envelope.GetProcessStruct());
  for (int i = 0; i < 65536; ++i) result->SetCalResult(Text(L""));
  CZRArchive archive;
  EXPECT_EQ(envelope.SerializeTo(archive), 0);
}

}  // namespace
