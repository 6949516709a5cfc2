// Hostile bytes into the message layer: the envelope, pack reassembly and the typed readers.
//
// The first byte picks what the rest is read as and the archive block size, so that values
// straddle nodes at every offset. Whatever is refused, nothing may crash, leak, hang or read out
// of bounds; a value that is read whole must also write back to bytes that read the same again.
#include <quoin/foundation/ZrHeap.h>
#include <quoin/message/CCompute_ThreadRunLog.h>
#include <quoin/message/CMultiPackCtrl.h>
#include <quoin/message/CProcessStruct.h>
#include <quoin/message/CZR3dEntData.h>
#include <quoin/message/CZRArchive.h>
#include <quoin/platform/services/AfxMessageBox.h>
#include <quoin/platform/storage/VeskDataSet.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes WrittenBytes(const CZrArchiveBase& archive) {
  Bytes bytes;
  for (auto* node = archive.GetArchiveRootNode(); node != nullptr; node = node->GetNextStringNode())
    bytes.insert(bytes.end(), node->GetBuffer(), node->GetBuffer() + node->GetUseSize());
  return bytes;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

/// Writes `value` with `write`, reads the bytes into a fresh value and writes that again: a value
/// that was read whole must come back as the same bytes.
template <class T, class Write, class Read>
void CheckRewrite(const T& value, Write write, Read read) {
  CZRArchive first;
  write(value, first);
  T again;
  Check(read(again, first));
  CZRArchive second;
  write(again, second);
  Check(WrittenBytes(second) == WrittenBytes(first));
}

/// An enveloped message read whole writes back to bytes that read whole and write the same, also
/// when they travel as packs and are joined again.
void CheckRewrite(CProcessStruct& envelope) {
  CZRArchive first;
  if (envelope.SerializeTo(first) == 0) return;
  const Bytes written = WrittenBytes(first);

  CProcessStruct again;
  Check(again.SerializeFrom(first) == 1);
  Check(again.GetConnectType() == envelope.GetConnectType());
  CZRArchive second;
  Check(again.SerializeTo(second) == 1);
  Check(WrittenBytes(second) == written);

  CArray<CMultiPackCtrl::CSimPackInfo*> packs;
  CMultiPackCtrl sender;
  Check(sender.SerializeToSimPack(envelope, packs) == 1);
  CMultiPackCtrl receiver;
  CZRArchive* joined = nullptr;
  for (CMultiPackCtrl::CSimPackInfo* pack : packs) {
    CZRArchive packBytes;
    pack->SerializeTo(packBytes);
    Check(receiver.SerializeToArchive(packBytes, joined) == 1);
    ZrHeap::Delete(pack);
  }
  Check(joined != nullptr && WrittenBytes(*joined) == written);
  ZrHeap::Delete(joined);
}

void ReadEnvelope(const CZRArchive& archive) {
  CProcessStruct envelope;
  if (envelope.SerializeFrom(archive) == 1) {
    Check(envelope.GetProcessStruct() != nullptr);
    CheckRewrite(envelope);
  } else {
    Check(envelope.GetProcessStruct() == nullptr);
  }
}

/// The rest as packs, each a ushort length and that many bytes, all to one controller; every
/// archive it joins is read as an envelope.
void ReadPacks(const unsigned char* data, std::size_t size, unsigned int blockSize) {
  CMultiPackCtrl control;
  std::size_t at = 0;
  while (at + 2 <= size) {
    std::size_t length = data[at] | (static_cast<std::size_t>(data[at + 1]) << 8);
    at += 2;
    if (length > size - at) length = size - at;
    CZRArchive pack(blockSize);
    pack.AddData(data + at, static_cast<unsigned int>(length));
    at += length;

    CZRArchive* joined = nullptr;
    control.SerializeToArchive(pack, joined);
    if (joined == nullptr) continue;
    ReadEnvelope(*joined);
    ZrHeap::Delete(joined);
  }
}

/// A table that declares fields, so that rows are checked against them.
class FieldTable : public VeskDataSet {
 public:
  void InitFieldStr() override {
    AddField(CString(L"n"), kFieldInt);
    AddField(CString(L"x"), kFieldDouble);
    AddField(CString(L"t"), kFieldText);
  }
};

/// The rest as a run of typed reads, each picked by a byte read from the archive itself.
void ReadTyped(const CZRArchive& archive) {
  unsigned char pick = 0;
  while (archive.ReadData(pick)) {
    switch (pick % 20) {
      case 0: {
        AcGePoint3d point;
        archive.ReadData(point);
        break;
      }
      case 1: {
        AcGeVector2d vector;
        archive.ReadData(vector);
        break;
      }
      case 2: {
        AcGeMatrix3d matrix;
        archive.ReadData(matrix);
        break;
      }
      case 3: {
        AcGeMatrix2d matrix;
        archive.ReadData(matrix);
        break;
      }
      case 4: {
        AcArray<double> values;
        archive.ReadData(values);
        break;
      }
      case 5: {
        AcArray<int> values;
        archive.ReadData(values);
        break;
      }
      case 6: {
        AcArray<AcGePoint3d> points;
        archive.ReadData(points);
        break;
      }
      case 7: {
        AcArray<AcGeVector2d> vectors;
        archive.ReadData(vectors);
        break;
      }
      case 8: {
        CZrDbHandle handle;
        archive.ReadData(handle);
        break;
      }
      case 9: {
        ZrArray<CZrDbHandle> handles;
        archive.ReadData(handles);
        break;
      }
      case 10: {
        ZrDbPLine polyline;
        archive.ReadData(polyline);
        break;
      }
      case 11: {
        CGeBorder border;
        archive.ReadData(border);
        break;
      }
      case 12: {
        CGeArea area;
        archive.ReadData(area);
        break;
      }
      case 13: {
        VeskDataSet table;
        table.InitFieldStr();
        archive.ReadData(&table);
        break;
      }
      case 14: {
        FieldTable table;
        table.InitFieldStr();
        if (archive.ReadData(&table))
          CheckRewrite(
              table, [](const FieldTable& t, CZRArchive& out) { out.AddData(&t); },
              [](FieldTable& t, const CZRArchive& in) {
                t.InitFieldStr();
                return in.ReadData(&t);
              });
        break;
      }
      case 15: {
        CZR3dEntData shape;
        if (shape.SerializeFrom(archive) == 1)
          CheckRewrite(
              shape, [](const CZR3dEntData& v, CZRArchive& out) { v.SerializeTo(out); },
              [](CZR3dEntData& v, const CZRArchive& in) { return v.SerializeFrom(in) == 1; });
        break;
      }
      case 16: {
        CCompute_ThreadRunLog log;
        if (log.SerializeFrom(archive) == 1) {
          CZRArchive first;
          Check(log.SerializeTo(first) == 1);
          CCompute_ThreadRunLog again;
          Check(again.SerializeFrom(first) == 1);
          CZRArchive second;
          Check(again.SerializeTo(second) == 1);
          Check(WrittenBytes(second) == WrittenBytes(first));
        }
        break;
      }
      case 17: {
        CStringArray texts;
        archive.ReadData(texts);
        break;
      }
      case 18: {
        CString text;
        archive.ReadData(text);
        break;
      }
      default: {
        unsigned char count = 0;
        if (!archive.ReadData(count)) return;
        unsigned char raw[255];
        archive.ReadData(raw, count);
        break;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A dropped transfer lists its packs in a message box; the run has no one to show it to.
  SetMessageBoxHandler([](const CString&, unsigned int) { return IDOK; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned mode = data[0] % 3;
  const unsigned blockSize = (data[0] / 3) % 17;  // 0 is the default block size
  ++data;
  --size;

  if (mode == 1) {
    ReadPacks(data, size, blockSize);
    return 0;
  }
  CZRArchive archive(blockSize);
  archive.AddData(data, static_cast<unsigned int>(size));
  if (mode == 0)
    ReadEnvelope(archive);
  else
    ReadTyped(archive);
  return 0;
}
