// A message of one million points (1,000 shapes of 1,000 points) through the whole way between the
// two processes: written into its envelope and cut into packs, each pack written as it travels,
// read and joined on arrival, and the message read back. It should cost at most 20 times one copy
// of its bytes into a new buffer. Before timing, the message read back must equal the one sent.
#include <benchmark/benchmark.h>

#include <quoin/foundation/ZrHeap.h>
#include <quoin/message/CMultiPackCtrl.h>
#include <quoin/message/CProcessStruct.h>
#include <quoin/message/CProcessStruct_Send2AllFloorShow.h>
#include <quoin/message/CZR3dEntData.h>
#include <quoin/message/CZRArchive.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ShapeBench.h"

namespace {

using shape_bench::Require;
using Pack = CMultiPackCtrl::CSimPackInfo;

constexpr int kShapes = 1000;
constexpr int kPointsPerShape = 1000;
constexpr ULONG kProcessID = 4242;

/// A shape of points along a helix at site coordinates, with a short list of integers.
CZR3dEntData* NewShape(int index) {
  AcArray<AcGePoint3d> points;
  points.setPhysicalLength(kPointsPerShape);
  for (int i = 0; i < kPointsPerShape; ++i) {
    const double turn = 0.01 * (index * kPointsPerShape + i);
    points.append(AcGePoint3d(5e8 + 4000.0 * std::cos(turn), 3e8 + 4000.0 * std::sin(turn), 3.5 * i));
  }
  AcArray<int> integers;
  for (int i = 0; i < 8; ++i) integers.append(index * 8 + i);
  auto* shape = new CZR3dEntData;
  shape->SetColorIndex(index % 256);
  shape->SetComType(index % 40);
  shape->SetIsCADEntity(index % 2);
  shape->Set3dEntInfo(points, integers);
  return shape;
}

bool SameShapes(const CArray<CZR3dEntData*>& sent, const CArray<CZR3dEntData*>& received) {
  if (sent.GetSize() != received.GetSize()) return false;
  for (INT_PTR i = 0; i < sent.GetSize(); ++i) {
    const CZR3dEntData& a = *sent[i];
    const CZR3dEntData& b = *received[i];
    AcArray<AcGePoint3d> pointsA;
    AcArray<AcGePoint3d> pointsB;
    AcArray<int> integersA;
    AcArray<int> integersB;
    a.Get3dEntInfo(pointsA, integersA);
    b.Get3dEntInfo(pointsB, integersB);
    if (a.GetColorIndex() != b.GetColorIndex() || a.GetComType() != b.GetComType() ||
        a.GetIsCADEntity() != b.GetIsCADEntity() || integersA != integersB ||
        pointsA.length() != pointsB.length() ||
        std::memcmp(pointsA.asArrayPtr(), pointsB.asArrayPtr(), sizeof(AcGePoint3d) * pointsA.length()) != 0)
      return false;
  }
  return true;
}

/// The message from writing to reading: the envelope that arrives.
std::unique_ptr<CProcessStruct> RoundTrip(CProcessStruct& sent) {
  CMultiPackCtrl sender;
  CArray<Pack*> packs;
  Require(sender.SerializeToSimPack(sent, packs) == 1, "the message is cut into packs");

  CMultiPackCtrl receiver;
  CZRArchive* joined = nullptr;
  for (INT_PTR i = 0; i < packs.GetSize(); ++i) {
    CZRArchive wire(CMultiPackCtrl::kPackBlockSize);
    packs[i]->SerializeTo(wire);
    ZrHeap::Delete(packs[i]);
    receiver.SerializeToArchive(wire, joined);
  }
  Require(joined != nullptr, "the packs are joined");
  auto received = std::make_unique<CProcessStruct>();
  const int read = received->SerializeFrom(*joined);
  ZrHeap::Delete(joined);
  Require(read == 1, "the joined message is read");
  return received;
}

struct Inputs {
  CProcessStruct envelope;
  /// The envelope's bytes, in one block: what the baseline copies.
  std::vector<unsigned char> bytes;

  Inputs() {
    envelope.SetProcessStruct(CProcessStruct_Base::kConnectSend2AllFloorShow);
    auto* message = CProcessStruct_Send2AllFloorShow::GetProcessStruct(envelope.GetProcessStruct());
    message->SetProcessID(kProcessID);
    message->SetFloorID(3);
    message->SetACISPath(L"floor-3.sat");
    CArray<CZR3dEntData*> shapes;
    for (int i = 0; i < kShapes; ++i) shapes.Add(NewShape(i));
    message->Add3dEntData(shapes);

    CZRArchive archive;
    Require(envelope.SerializeTo(archive) == 1, "the message is written");
    bytes.resize(archive.GetWrittenSize());
    Require(archive.ReadData(bytes.data(), static_cast<unsigned int>(bytes.size())), "the bytes are read");

    const std::unique_ptr<CProcessStruct> received = RoundTrip(envelope);
    const auto* back = CProcessStruct_Send2AllFloorShow::GetProcessStruct(received->GetProcessStruct());
    Require(back != nullptr && back->GetProcessID() == kProcessID && back->GetFloorID() == 3 &&
                back->GetACISPath() == message->GetACISPath() &&
                SameShapes(*message->GetZR3dEntDataArr(), *back->GetZR3dEntDataArr()),
            "the message read back equals the one sent");
  }
};

Inputs& TheInputs() {
  static Inputs inputs;
  return inputs;
}

void MessageOurs(benchmark::State& state) {
  Inputs& inputs = TheInputs();
  for (auto _ : state) benchmark::DoNotOptimize(RoundTrip(inputs.envelope).get());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inputs.bytes.size()));
}

void MessageCopy(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  for (auto _ : state) {
    auto copy = std::make_unique_for_overwrite<unsigned char[]>(inputs.bytes.size());
    std::memcpy(copy.get(), inputs.bytes.data(), inputs.bytes.size());
    benchmark::DoNotOptimize(copy.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inputs.bytes.size()));
}

BENCHMARK(MessageOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(MessageCopy)->Unit(benchmark::kMillisecond);

const bool kCompared = shape_bench::Compare("message of 1,000,000 points, round trip / one copy",
                                            "MessageOurs", "MessageCopy", 20.0);

}  // namespace
