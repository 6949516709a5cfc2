#include <gtest/gtest.h>

#include <quoin/message/CMultiPackCtrl.h>
#include <quoin/message/CProcessStruct.h>
#include <quoin/message/CProcessStruct_DataBaseInfo.h>
#include <quoin/message/CProcessStruct_Send2CADSLCalResult.h>
#include <quoin/platform/services/AfxMessageBox.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "message/MessageFixtures.h"
#include "message/MessageTestSupport.h"

namespace {

using quoin::test::Bytes;
using quoin::test::ByteWriter;
using quoin::test::DeleteAll;
using quoin::test::EnvelopeBytes;
using quoin::test::Fill;
using quoin::test::Text;
using quoin::test::WrittenBytes;
using Base = CProcessStruct_Base;
using Pack = CMultiPackCtrl::CSimPackInfo;

constexpr std::size_t kMiB = CMultiPackCtrl::kPackBlockSize;

/// The bytes one pack travels as.
Bytes PackBytes(Pack& pack) {
  CZRArchive archive;
  pack.SerializeTo(archive);
  return WrittenBytes(archive);
}

/// Catches the message boxes shown while it lives.
class BoxCatcher {
 public:
  BoxCatcher()
      : m_previous(SetMessageBoxHandler([this](const CString& text, unsigned int) {
          m_texts.push_back(text);
          return IDOK;
        })) {}
  ~BoxCatcher() { SetMessageBoxHandler(m_previous); }
  const std::vector<CString>& texts() const { return m_texts; }

 private:
  std::vector<CString> m_texts;
  MessageBoxHandler m_previous;
};

/// A receiver: hands each pack to one controller, and keeps each message that completes.
class Receiver {
 public:
  ~Receiver() {
    for (CZRArchive* joined : m_joined) ZrHeap::Delete(joined);
  }
  /// The result of taking the pack that `bytes` hold; a completed archive is kept.
  int Take(const Bytes& bytes, CZRArchive* preset = nullptr) {
    CZRArchive archive(5);
    Fill(archive, bytes);
    CZRArchive* joined = preset;
    const int result = m_control.SerializeToArchive(archive, joined);
    m_lastPointer = joined;
    if (joined != nullptr && joined != preset) m_joined.push_back(joined);
    return result;
  }
  const std::vector<CZRArchive*>& joined() const { return m_joined; }
  CZRArchive* lastPointer() const { return m_lastPointer; }

 private:
  CMultiPackCtrl m_control;
  std::vector<CZRArchive*> m_joined;
  CZRArchive* m_lastPointer = nullptr;
};

/// A hand-made pack.
Bytes RawPack(ULONG processID, ULONG transferID, int number, const Bytes& body, int end) {
  return ByteWriter()
      .u32(processID)
      .u32(transferID)
      .i32(number)
      .i32(static_cast<int>(body.size()))
      .raw(body)
      .i32(end);
}

/// The packs `sender` cuts `envelope` into, as the bytes each travels as.
std::vector<Bytes> PacksOf(CMultiPackCtrl& sender, CProcessStruct& envelope) {
  CArray<Pack*> packs;
  EXPECT_EQ(sender.SerializeToSimPack(envelope, packs), 1);
  std::vector<Bytes> bytes;
  for (Pack* pack : packs) bytes.push_back(PackBytes(*pack));
  DeleteAll(packs);
  return bytes;
}

TEST(CSimPackInfo, APackIsItsFieldsItsBytesAndItsEndFlag) {
  Pack pack;
  pack.SetProcessID(0x11);
  pack.SetConnectPackID(0x22);
  pack.SetPackNum(3);
  pack.AppendBuffer(new unsigned char[2]{0xAB, 0xCD}, 2);
  pack.SetEnd();
  EXPECT_EQ(PackBytes(pack), Bytes(ByteWriter().u32(0x11).u32(0x22).i32(3).i32(2).u8(0xAB).u8(0xCD).i32(1)));

  Pack copy(pack);  // owns a copy of the bytes
  Pack assigned;
  assigned = pack;
  assigned = *&assigned;
  unsigned char* bytes = nullptr;
  LONG length = 0;
  copy.GetBufferInfo(bytes, length);
  unsigned char* original = nullptr;
  pack.GetBufferInfo(original, length);
  EXPECT_NE(bytes, original);
  EXPECT_EQ(length, 2);
  EXPECT_EQ(PackBytes(assigned), PackBytes(pack));

  pack.Detach();
  delete[] original;
  pack.GetBufferInfo(bytes, length);
  EXPECT_EQ(bytes, nullptr);
  EXPECT_EQ(length, 0);
  pack.AppendBuffer(nullptr, 10);
  pack.GetBufferInfo(bytes, length);
  EXPECT_EQ(length, 0);

  // A buffer given again stays; one given before another is left to the caller, not released.
  auto* first = new unsigned char[1]{1};
  pack.AppendBuffer(first, 1);
  pack.AppendBuffer(first, 1);
  pack.AppendBuffer(new unsigned char[3]{}, -3);
  pack.GetBufferInfo(bytes, length);
  EXPECT_EQ(length, 0);
  delete[] first;

  Pack flagged;
  CZRArchive read;
  Fill(read, RawPack(1, 0, 0, {}, 2));
  ASSERT_EQ(flagged.SerializeFrom(read), 1);
  EXPECT_EQ(flagged.IsEnd(), 0);  // only 1 is an end
}

TEST(CSimPackInfo, ACutOrOversizedPackIsNotRead) {
  const Bytes whole = RawPack(1, 2, 0, {5, 6, 7}, 1);
  std::vector<Bytes> bad;
  for (std::size_t cut = 0; cut < whole.size(); ++cut)
    bad.emplace_back(whole.begin(), whole.begin() + static_cast<long>(cut));
  bad.push_back(ByteWriter().u32(1).u32(2).i32(0).i32(-1).i32(1));
  bad.push_back(ByteWriter().u32(1).u32(2).i32(0).i32(100).raw(Bytes(10, 0)).i32(1));
  for (const Bytes& bytes : bad) {
    Pack pack;
    pack.SetPackNum(9);
    CZRArchive archive;
    Fill(archive, bytes);
    EXPECT_EQ(pack.SerializeFrom(archive), 0) << bytes.size();
    EXPECT_EQ(pack.GetPackNum(), 9);
  }
}

TEST(CMultiPackCtrl, AnEmptyEnvelopeOrAWriterThatGaveUpMakesNoPacks) {
  CMultiPackCtrl control;
  CArray<Pack*> packs;
  CProcessStruct empty;
  EXPECT_EQ(control.SerializeToSimPack(empty, packs), 0);
  empty.SetProcessStruct(static_cast<Base::ConnectType>(14));
  EXPECT_EQ(control.SerializeToSimPack(empty, packs), 0);

  CProcessStruct tooMany;
  tooMany.SetProcessStruct(Base::kConnectSend2CADSLCalResult);
  auto* result = CProcessStruct_Send2CADSLCalResult::GetProcessStruct(tooMany.GetProcessStruct());
  for (int i = 0; i < 65536; ++i) result->SetCalResult(Text(L""));
  EXPECT_EQ(control.SerializeToSimPack(tooMany, packs), 0);
  EXPECT_TRUE(packs.IsEmpty());
}

TEST(CMultiPackCtrl, ASmallMessageIsOneEndPackAndCompletesAtOnce) {
  CProcessStruct sent;
  quoin::test::MakeFilledMessage(sent, Base::kConnectSend2CADInfo, 50, 123);
  CMultiPackCtrl control;
  CArray<Pack*> packs;
  ASSERT_EQ(control.SerializeToSimPack(sent, packs), 1);
  ASSERT_EQ(packs.GetSize(), 1);
  EXPECT_EQ(packs[0]->GetPackNum(), 0);
  EXPECT_EQ(packs[0]->GetProcessID(), 123U);
  EXPECT_EQ(packs[0]->GetConnectPackID(), 1U);  // the controller's first transfer
  EXPECT_EQ(packs[0]->IsEnd(), 1);
  const Bytes bytes = PackBytes(*packs[0]);
  DeleteAll(packs);

  // Each further transfer of the controller has the next id; a message that made no packs used none.
  CProcessStruct empty;
  EXPECT_EQ(control.SerializeToSimPack(empty, packs), 0);
  ASSERT_EQ(control.SerializeToSimPack(sent, packs), 1);
  EXPECT_EQ(packs[0]->GetConnectPackID(), 2U);
  DeleteAll(packs);

  Receiver receiver;
  ASSERT_EQ(receiver.Take(bytes), 1);
  ASSERT_EQ(receiver.joined().size(), 1U);
  CProcessStruct received;
  ASSERT_EQ(received.SerializeFrom(*receiver.joined()[0]), 1);
  EXPECT_EQ(EnvelopeBytes(received), EnvelopeBytes(sent));
}

TEST(CMultiPackCtrl, PacksJoinInNumberOrderWhateverOrderTheyCameIn) {
  CProcessStruct sent;
  quoin::test::MakeFilledMessage(sent, Base::kConnectDataBaseInfo, 2 * kMiB + 100, 8);
  CMultiPackCtrl sender;
  const std::vector<Bytes> packs = PacksOf(sender, sent);
  ASSERT_EQ(packs.size(), 3U);

  Receiver receiver;
  CZRArchive untouched;
  EXPECT_EQ(receiver.Take(packs[1], &untouched), 1);
  EXPECT_EQ(receiver.lastPointer(), &untouched);  // not an end: the pointer is left alone
  EXPECT_EQ(receiver.Take(packs[0]), 1);
  EXPECT_EQ(receiver.Take(packs[1]), 1);  // a second copy of pack 1: the first one is used
  ASSERT_EQ(receiver.Take(packs[2]), 1);
  ASSERT_EQ(receiver.joined().size(), 1U);
  EXPECT_EQ(WrittenBytes(*receiver.joined()[0]), EnvelopeBytes(sent));
  EXPECT_EQ(receiver.joined()[0]->GetBytesLeft(), receiver.joined()[0]->GetWrittenSize());  // at its start
}

TEST(CMultiPackCtrl, AMissingPackDropsTheTransferAndSaysWhichPacksCame) {
  BoxCatcher boxes;
  Receiver receiver;
  EXPECT_EQ(receiver.Take(RawPack(4, 0, 0, {1}, 0)), 1);
  CZRArchive preset;
  EXPECT_EQ(receiver.Take(RawPack(4, 0, 2, {3}, 1), &preset), 0);
  EXPECT_EQ(receiver.lastPointer(), nullptr);
  ASSERT_EQ(boxes.texts().size(), 1U);
  EXPECT_EQ(boxes.texts()[0], Text(L"pTemSimPackInfo:Num:1 Size:2 PackId;0\t0.0\t2.0"));

  // The dropped transfer leaves nothing behind: a later one of the same process joins alone.
  ASSERT_EQ(receiver.Take(RawPack(4, 0, 0, {7, 7}, 1)), 1);
  EXPECT_EQ(WrittenBytes(*receiver.joined().back()), Bytes({7, 7}));
}

TEST(CMultiPackCtrl, UnreadablePacksAreDiscardedAndTouchNothing) {
  BoxCatcher boxes;
  Receiver receiver;
  EXPECT_EQ(receiver.Take(RawPack(1, 0, 1, {2}, 0)), 1);
  CZRArchive preset;
  // Pack 0 announcing 100 bytes and holding 10; an end pack numbered -1.
  EXPECT_EQ(receiver.Take(ByteWriter().u32(1).u32(0).i32(0).i32(100).raw(Bytes(10, 9)), &preset), 0);
  EXPECT_EQ(receiver.lastPointer(), nullptr);
  EXPECT_EQ(receiver.Take(RawPack(1, 0, -1, {}, 1), &preset), 0);
  EXPECT_EQ(receiver.lastPointer(), nullptr);
  EXPECT_TRUE(boxes.texts().empty());

  // The transfer under way is intact.
  EXPECT_EQ(receiver.Take(RawPack(1, 0, 0, {1}, 0)), 1);
  ASSERT_EQ(receiver.Take(RawPack(1, 0, 2, {3}, 1)), 1);
  EXPECT_EQ(WrittenBytes(*receiver.joined().back()), Bytes({1, 2, 3}));
}

TEST(CMultiPackCtrl, AnEndPackIsJoinedItselfNotALeftOverOfItsNumber) {
  Receiver receiver;
  // Pack 0, not the end, of a transfer that never finishes; then a one-pack message.
  EXPECT_EQ(receiver.Take(RawPack(6, 0, 0, {0xAA}, 0)), 1);
  ASSERT_EQ(receiver.Take(RawPack(6, 0, 0, {0xBB}, 1)), 1);
  EXPECT_EQ(WrittenBytes(*receiver.joined().back()), Bytes({0xBB}));

  // Below the end's number the first copy wins, and a pack after its end opens a new transfer
  // that stays until the controller goes.
  EXPECT_EQ(receiver.Take(RawPack(6, 0, 0, {1}, 0)), 1);
  EXPECT_EQ(receiver.Take(RawPack(6, 0, 0, {2}, 0)), 1);
  ASSERT_EQ(receiver.Take(RawPack(6, 0, 1, {}, 1)), 1);  // a pack of 0 bytes adds none
  EXPECT_EQ(WrittenBytes(*receiver.joined().back()), Bytes({1}));
  EXPECT_EQ(receiver.Take(RawPack(6, 0, 5, {9}, 0)), 1);
}

TEST(CMultiPackCtrl, APackLeftOverFromOneMessageIsNeverJoinedIntoTheNext) {
  // Two messages of one process, three packs each; every pack of the second has a number that
  // the left-overs of the first also carry.
  CProcessStruct first, second;
  quoin::test::MakeFilledMessage(first, Base::kConnectDataBaseInfo, 2 * kMiB + 100, 8);
  quoin::test::MakeFilledMessage(second, Base::kConnectFloorInfo, 2 * kMiB + 100, 8);
  const Bytes secondSent = EnvelopeBytes(second);
  ASSERT_NE(EnvelopeBytes(first), secondSent);

  struct Case {
    const char* name;
    std::vector<std::size_t> firstDelivered;  // the numbers of the first message's packs that arrive
  };
  const Case cases[] = {
      {"a late copy of pack 1 after the first message completed", {0, 1, 2, 1}},
      {"the first message's end pack lost", {0, 1}},
      {"only the first message's pack 0 arrived", {0}},
  };
  for (const Case& c : cases) {
    CMultiPackCtrl sender;
    const std::vector<Bytes> firstPacks = PacksOf(sender, first);
    const std::vector<Bytes> secondPacks = PacksOf(sender, second);
    ASSERT_EQ(firstPacks.size(), 3U);
    ASSERT_EQ(secondPacks.size(), 3U);

    Receiver receiver;
    for (std::size_t number : c.firstDelivered) ASSERT_EQ(receiver.Take(firstPacks[number]), 1) << c.name;
    const std::size_t completed = receiver.joined().size();
    for (const Bytes& pack : secondPacks) ASSERT_EQ(receiver.Take(pack), 1) << c.name;
    ASSERT_EQ(receiver.joined().size(), completed + 1) << c.name;
    EXPECT_TRUE(WrittenBytes(*receiver.joined().back()) == secondSent) << c.name;
    CProcessStruct received;
    ASSERT_EQ(received.SerializeFrom(*receiver.joined().back()), 1) << c.name;
    EXPECT_EQ(EnvelopeBytes(received), secondSent) << c.name;
  }
}

TEST(CMultiPackCtrl, EveryMessageTypeSurvivesLargeShuffledInterleavedTransfers) {
  std::mt19937 random(20261229);
  for (const auto type : quoin::test::AllMessageTypes()) {
    CProcessStruct sent, other;
    quoin::test::MakeFilledMessage(sent, type, 3 * kMiB + 12345, 100);
    quoin::test::MakeFilledMessage(other, Base::kConnectDataBaseInfo, 2 * kMiB + 7, 100);
    // Same process and sender: the two transfers are told apart by their ids alone.
    CMultiPackCtrl sender;
    const std::vector<Bytes> mine = PacksOf(sender, sent);
    const std::vector<Bytes> theirs = PacksOf(sender, other);

    // Every pack but the two end packs in a random order, then each end pack after its own.
    std::vector<const Bytes*> order;
    for (std::size_t i = 0; i + 1 < mine.size(); ++i) order.push_back(&mine[i]);
    for (std::size_t i = 0; i + 1 < theirs.size(); ++i) order.push_back(&theirs[i]);
    std::shuffle(order.begin(), order.end(), random);
    const auto after = [&](const std::vector<Bytes>& packs) {
      std::size_t last = 0;
      for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t k = 0; k + 1 < packs.size(); ++k)
          if (order[i] == &packs[k]) last = i + 1;
      return last;
    };
    order.insert(order.begin() + static_cast<long>(after(theirs)), &theirs.back());
    order.insert(order.begin() + static_cast<long>(after(mine)), &mine.back());

    Receiver receiver;
    for (const Bytes* pack : order) ASSERT_EQ(receiver.Take(*pack), 1) << "type " << type;
    ASSERT_EQ(receiver.joined().size(), 2U) << "type " << type;
    std::vector<Bytes> received;
    for (CZRArchive* joined : receiver.joined()) {
      CProcessStruct envelope;
      ASSERT_EQ(envelope.SerializeFrom(*joined), 1) << "type " << type;
      received.push_back(EnvelopeBytes(envelope));
    }
    const Bytes mineSent = EnvelopeBytes(sent), theirsSent = EnvelopeBytes(other);
    const bool inOrder = received[0] == mineSent && received[1] == theirsSent;
    const bool crossed = received[0] == theirsSent && received[1] == mineSent;
    EXPECT_TRUE(inOrder || crossed) << "type " << type;
  }
}

}  // namespace
