/*
 * Builds messages with known content for each connect type, so that tests can send them whole
 * without knowing their fields. MakeFilledMessage has the envelope create the message object, sets
 * its process id and passes it to FillFields, which switches on the connect type and reaches the
 * concrete class through that class's static GetProcessStruct. The helpers before it derive texts,
 * buffers, tables and shapes from fixed arithmetic, so the same type and scale give the same
 * content on each run. What they allocate and attach belongs to the message from then on.
 */
#include "message/MessageFixtures.h"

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
#include <quoin/message/CZRArchive.h>
#include <quoin/platform/storage/VeskDataSet.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace quoin::test {

namespace {

using Base = CProcessStruct_Base;

/// A text of about `bytes` bytes on the wire, with a NUL and non-ASCII characters in it.
CString LongText(std::size_t bytes, wchar_t first) {
  std::wstring text;
  // A character takes two bytes on the wire, so 200 bytes make 100 characters. The minimum of 3
  // keeps the writes to text[1] and text[2] in range when `bytes` is small or zero.
  const std::size_t length = std::max<std::size_t>(3, bytes / 2);
  for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<wchar_t>(first + i % 23));
  text[1] = L'\0';
  text[2] = L'\u00e9';
  return CString(text);
}

// The array comes from new[] and belongs to the caller, who attaches it to a message or puts it in
// a unique_ptr. Values step by 131 modulo 256: seed 1 gives 1, 132, 7. As 131 is odd, a value
// repeats only after 256 bytes, so a shifted or swapped block shows up.
unsigned char* PatternBuffer(std::size_t size, unsigned seed) {
  auto* bytes = new unsigned char[size];
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 131 + seed);
  return bytes;
}

/// A new table of about `bytes` bytes of rows: an int, a double and a text per row.
VeskDataSet* NewTable(std::size_t bytes, int seed) {
  auto* table = new VeskDataSet;
  table->AddField(Text(L"Id"), VeskDataSet::kFieldInt);
  table->AddField(Text(L"Amount"), VeskDataSet::kFieldDouble);
  table->AddField(Text(L"Unit"), VeskDataSet::kFieldText);
  // Counts about 40 bytes a row and makes at least one: 100 bytes give 2 rows, a number the steel
  // result test relies on.
  const std::size_t rows = std::max<std::size_t>(1, bytes / 40);
  for (std::size_t i = 0; i < rows; ++i) {
    const LONG row = table->AddRow();
    // The seed keeps tables of one message apart: row 3 holds 6 and 2.75 with seed 2, but 9 and
    // 3.75 with seed 3. Columns are numbered in the order the fields were added.
    table->SetValue(row, 0, static_cast<int>(i) * seed);
    table->SetValue(row, 1, 0.25 * static_cast<double>(i) + seed);
    table->SetValue(row, 2, Text(i % 2 == 0 ? L"m\u00b2" : L"kg"));
  }
  return table;
}

CArray<CZR3dEntData*> NewShapes(std::size_t bytes) {
  CArray<CZR3dEntData*> shapes;
  // A point is three doubles, 24 bytes, and there are two shapes, hence 48: for 100 bytes each
  // shape gets 2 points, 96 bytes in all.
  const int perShape = static_cast<int>(std::max<std::size_t>(1, bytes / 48));
  for (int s = 0; s < 2; ++s) {
    auto* shape = new CZR3dEntData;
    shape->SetColorIndex(3 + s);
    shape->SetComType(-7);
    shape->SetIsCADEntity(1);
    AcArray<AcGePoint3d> points;
    AcArray<int> integers;
    // The shape number goes into z, so the two shapes differ in their points as well as in their
    // colour.
    for (int i = 0; i < perShape; ++i) points.append(AcGePoint3d(i, -i, 0.5 * i + s));
    integers.append(4);
    integers.append(-1);
    shape->Set3dEntInfo(points, integers);
    shapes.Add(shape);
  }
  return shapes;
}

// There is no default case: a type without one would pass through with just its process id set, so
// a new message type needs its own case here. `message` must be of the class its connect type
// names, since the pointers from GetProcessStruct are used unchecked.
void FillFields(Base* message, std::size_t scale) {
  switch (message->GetConnectType()) {
    case Base::kConnectCAD2ComputeCalMode: {
      auto* m = CProcessStruct_CAD2ComputeCalMode::GetProcessStruct(message);
      m->SetCalMode(static_cast<CProcessStruct_CAD2ComputeCalMode::CalMode>(0xBEEF));
      m->SetProjectDir(LongText(scale, L'a'));
      break;
    }
    case Base::kConnectHWND:
      // A negative value fills the upper bits of the handle, so a lost upper half or a lost sign
      // would change it.
      CProcessStruct_HWND::GetProcessStruct(message)->SetHWnd(reinterpret_cast<HWND>(std::intptr_t{-12345}));
      break;
    case Base::kConnectFloorInfo: {
      auto* m = CProcessStruct_FloorInfo::GetProcessStruct(message);
      // Attach has to come first, because it drops the buffers already held, while
      // Archive2FloorInfo adds behind them.
      m->Attach(PatternBuffer(5, 1), 5);
      // Nodes of a third of the scale split the data into several buffers: scale 200 gives nodes
      // of 66 bytes, so three full ones and a last one with 2.
      CZRArchive nodes(static_cast<unsigned int>(std::max<std::size_t>(1, scale / 3)));
      std::unique_ptr<unsigned char[]> bytes(PatternBuffer(scale, 2));
      nodes.AddData(bytes.get(), static_cast<unsigned int>(scale));
      m->Archive2FloorInfo(nodes);
      break;
    }
    case Base::kConnectDataBaseInfo:
      CProcessStruct_DataBaseInfo::GetProcessStruct(message)->Attach(PatternBuffer(scale, 3),
                                                                     static_cast<LONG>(scale));
      break;
    case Base::kConnectSend2ComputeInfo:
      break;
    case Base::kConnectSend2CADInfo: {
      auto* m = CProcessStruct_Send2CADInfo::GetProcessStruct(message);
      m->SetComId(-77);
      m->SetHandle(Text(L"1F2E"));
      m->SetCurCalInfo(LongText(scale, L'A'));
      break;
    }
    case Base::kConnectSend2CADSLCalResult: {
      auto* m = CProcessStruct_Send2CADSLCalResult::GetProcessStruct(message);
      m->SetFloorID(12);
      // Each call adds a text instead of replacing the one before, so the message ends up with
      // two.
      m->SetCalResult(Text(L"wall"));
      m->SetCalResult(LongText(scale / 4, L'k'));
      // Three seeds give three different tables; if two changed places on the way, the bytes would
      // differ.
      m->AttachSLResult(NewTable(scale / 4, 1), NewTable(scale / 4, 2), NewTable(scale / 4, 3));
      break;
    }
    case Base::kConnectComputeSimCalSLInfo: {
      auto* m = CProcessStruct_ComputeSimCalSLInfo::GetProcessStruct(message);
      m->SetFloorID(-3);
      m->SetDbHandle(CZrDbHandle(0xFFFFFFFE00000ABCULL));
      m->SetCalItem(LongText(scale, L'c'));
      m->SetFormula(Text(L"L*H"));
      m->SetUnit(Text(L"m\u00b3"));
      break;
    }
    case Base::kConnectCADSimCalSLResult: {
      auto* m = CProcessStruct_CADSimCalSLResult::GetProcessStruct(message);
      m->SetResult(Text(L"12.5"), Text(L"12,5"));
      CStringArray errors;
      errors.Add(Text(L"open outline"));
      errors.Add(LongText(scale / 4, L'e'));
      m->AppendCalErrorInfo(errors);
      m->SetACISPath(Text(L"C:\\t\\a.sat"));
      CArray<CZR3dEntData*> shapes = NewShapes(scale / 2);
      // The message takes over the shapes themselves. The local list holds plain pointers and
      // frees nothing when it goes, so they must not be deleted here.
      m->Add3dEntData(shapes);
      break;
    }
    case Base::kConnectSend2AllFloorShow: {
      auto* m = CProcessStruct_Send2AllFloorShow::GetProcessStruct(message);
      m->SetFloorID(4);
      m->SetACISPath(LongText(scale / 4, L'p'));
      CArray<CZR3dEntData*> shapes = NewShapes(scale / 2);
      m->Add3dEntData(shapes);
      break;
    }
    case Base::kConnectSend2CADSteelCalResult:
    // Both steel types use the same class and differ just in their connect type.
    case Base::kConnectSend2CADSteelCalResult2:
      CProcessStruct_Send2CADSteelCalResult::GetProcessStruct(message)->AttachSteelResult(NewTable(scale, 5));
      break;
    case Base::kConnectComputeSimCalSteelInfo: {
      auto* m = CProcessStruct_ComputeSimCalSteelInfo::GetProcessStruct(message);
      m->SetComId(31);
      // The high half has its top bit alone set and the low half all its bits, so swapped halves
      // or a wrongly extended sign would show.
      m->SetDbHandle(CZrDbHandle(0x80000000FFFFFFFFULL));
      break;
    }
  }
}

}  // namespace

std::vector<CProcessStruct_Base::ConnectType> AllMessageTypes() {
  std::vector<CProcessStruct_Base::ConnectType> types;
  // The values 1 to 13 are counted through, not looked up, so a type numbered above 13 is left out
  // of the tests until this bound is raised.
  for (int type = 1; type <= 13; ++type) types.push_back(static_cast<CProcessStruct_Base::ConnectType>(type));
  return types;
}

void MakeFilledMessage(CProcessStruct& envelope, CProcessStruct_Base::ConnectType type, std::size_t scale,
                       ULONG processID) {
  // Must come first: it creates the object that GetProcessStruct returns on the next lines.
  envelope.SetProcessStruct(type);
  envelope.GetProcessStruct()->SetProcessID(processID);
  FillFields(envelope.GetProcessStruct(), scale);
}

// Joins the bytes across nodes, so two envelopes compare equal whatever their node borders.
Bytes EnvelopeBytes(const CProcessStruct& envelope) {
  CZRArchive archive;
  envelope.SerializeTo(archive);
  return WrittenBytes(archive);
}

}  // namespace quoin::test
