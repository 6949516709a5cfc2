// Writes the seed inputs of both fuzz targets: `quoin_fuzz_seeds <message dir> <solid dir>`.
//
// Message seeds are real messages written by the library (one envelope per message type, the
// same as packs, a run of typed values); solid seeds are a cube, a tetrahedron, a framed prism
// with a hole, an open box, a flat solid and a cube with an index past its vertices.
#include "SolidInput.h"

#include <quoin/message/CMultiPackCtrl.h>
#include <quoin/message/CProcessStruct.h>
#include <quoin/message/CZRArchive.h>
#include <quoin/platform/storage/VeskDataSet.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using quoin_fuzz::SolidWriter;

Bytes WrittenBytes(const CZrArchiveBase& archive) {
  Bytes bytes;
  for (auto* node = archive.GetArchiveRootNode(); node != nullptr; node = node->GetNextStringNode())
    bytes.insert(bytes.end(), node->GetBuffer(), node->GetBuffer() + node->GetUseSize());
  return bytes;
}

void Save(const std::filesystem::path& dir, const std::string& name, const Bytes& bytes) {
  std::ofstream out(dir / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// Mode byte, then the bytes (the default block size).
Bytes WithMode(unsigned mode, const Bytes& bytes) {
  Bytes input{static_cast<std::uint8_t>(mode)};
  input.insert(input.end(), bytes.begin(), bytes.end());
  return input;
}

void MessageSeeds(const std::filesystem::path& dir) {
  for (int type = 1; type <= 13; ++type) {
    CProcessStruct envelope;
    envelope.SetProcessStruct(static_cast<CProcessStruct_Base::ConnectType>(type));
    CZRArchive archive;
    if (envelope.SerializeTo(archive) == 0) continue;
    const Bytes body = WrittenBytes(archive);
    Save(dir, "envelope-" + std::to_string(type), WithMode(0, body));

    // The same message as packs: each a ushort length and the pack's bytes.
    CArray<CMultiPackCtrl::CSimPackInfo*> packs;
    CMultiPackCtrl control;
    if (control.SerializeToSimPack(envelope, packs) == 0) continue;
    Bytes framed;
    for (CMultiPackCtrl::CSimPackInfo* pack : packs) {
      CZRArchive packArchive;
      pack->SerializeTo(packArchive);
      const Bytes bytes = WrittenBytes(packArchive);
      framed.push_back(static_cast<std::uint8_t>(bytes.size() & 0xFF));
      framed.push_back(static_cast<std::uint8_t>(bytes.size() >> 8));
      framed.insert(framed.end(), bytes.begin(), bytes.end());
      ZrHeap::Delete(pack);
    }
    Save(dir, "packs-" + std::to_string(type), WithMode(1, framed));
  }

  // Typed values, each behind the byte that picks its reader.
  CZRArchive typed;
  ZrDbPLine polyline;
  polyline.addVertexAt(0, AcGePoint3d(0, 0, 0), 0.0);
  polyline.addVertexAt(1, AcGePoint3d(4000, 0, 0), 0.5);
  polyline.addVertexAt(2, AcGePoint3d(4000, 3000, 0), 0.0);
  polyline.setClosed(1);
  typed.AddData(static_cast<unsigned char>(10));
  typed.AddData(polyline);
  typed.AddData(static_cast<unsigned char>(12));
  CGeArea area;
  area.ResignFrom(polyline);
  typed.AddData(area);
  typed.AddData(static_cast<unsigned char>(6));
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(1, 2, 3));
  points.append(AcGePoint3d(4, 5, 6));
  typed.AddData(points);
  typed.AddData(static_cast<unsigned char>(14));
  VeskDataSet table;
  table.AddField(CString(L"n"), VeskDataSet::kFieldInt);
  table.AddField(CString(L"x"), VeskDataSet::kFieldDouble);
  table.AddField(CString(L"t"), VeskDataSet::kFieldText);
  const LONG row = table.AddRow();
  table.SetValue(row, 0, 7);
  table.SetValue(row, 1, 2.5);
  table.SetValue(row, 2, CString(L"room"));
  typed.AddData(&table);
  typed.AddData(static_cast<unsigned char>(17));
  CStringArray texts;
  texts.Add(CString(L"a"));
  texts.Add(CString(L"bc"));
  typed.AddData(texts);
  Save(dir, "typed", WithMode(2, WrittenBytes(typed)));
}

/// A query after the two records: a horizontal plane at `cut`, a probe, a segment through the box.
void Query(SolidWriter& out, double cut) {
  out.Point(0, 0, cut);
  out.Point(0, 0, 1);
  out.Point(1, 1, 1);
  out.Point(-5, 1, 1);
  out.Point(5, 1.5, 1.5);
  out.Byte(0);
  out.Byte(3);
}

const std::vector<AcGePoint3d> kCube = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0},
                                        {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
const std::vector<int> kCubeFaces = {4, 0, 3, 2, 1, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4,
                                     4, 1, 2, 6, 5, 4, 2, 3, 7, 6, 4, 3, 0, 4, 7};
/// A face across the cube's middle, wider than the cube.
const std::vector<AcGePoint3d> kCrossFace = {{-1, -1, 1}, {3, -1, 1}, {3, 3, 1}, {-1, 3, 1}};
const std::vector<int> kCrossFaceList = {4, 0, 1, 2, 3};

void SolidSeed(const std::filesystem::path& dir, const std::string& name,
               const std::vector<AcGePoint3d>& points, const std::vector<int>& faces, double cut) {
  SolidWriter out;
  out.Record(points, faces);
  out.Record(kCrossFace, kCrossFaceList);
  Query(out, cut);
  Save(dir, name, out.Bytes());
}

void SolidSeeds(const std::filesystem::path& dir) {
  SolidSeed(dir, "cube", kCube, kCubeFaces, 1.0);
  SolidSeed(dir, "cube-through-vertex", kCube, kCubeFaces, 2.0);
  SolidSeed(dir, "tetrahedron", {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 4}},
            {3, 0, 2, 1, 3, 0, 1, 3, 3, 1, 2, 3, 3, 2, 0, 3}, 1.0);
  // A square frame: the caps have a square hole, and the hole's four walls face inwards.
  SolidSeed(dir, "frame",
            {{0, 0, 0},
             {6, 0, 0},
             {6, 6, 0},
             {0, 6, 0},
             {2, 2, 0},
             {4, 2, 0},
             {4, 4, 0},
             {2, 4, 0},
             {0, 0, 2},
             {6, 0, 2},
             {6, 6, 2},
             {0, 6, 2},
             {2, 2, 2},
             {4, 2, 2},
             {4, 4, 2},
             {2, 4, 2}},
            {4, 0, 3, 2, 1, -4, 4, 5, 6,  7, 4, 8, 9, 10, 11, -4, 12, 15, 14, 13,
             4, 0, 1, 9, 8, 4,  1, 2, 10, 9, 4, 2, 3, 11, 10, 4,  3,  0,  8,  11},
            1.0);
  std::vector<int> open(kCubeFaces.begin(), kCubeFaces.begin() + 25);  // no left side
  SolidSeed(dir, "open-box", kCube, open, 1.0);
  SolidSeed(dir, "flat", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {4, 0, 3, 2, 1, 4, 0, 1, 2, 3}, 0.0);
  std::vector<int> bad = kCubeFaces;
  bad[3] = 9;
  SolidSeed(dir, "bad-index", kCube, bad, 1.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <message corpus dir> <solid corpus dir>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path messages(argv[1]);
  const std::filesystem::path solids(argv[2]);
  std::filesystem::create_directories(messages);
  std::filesystem::create_directories(solids);
  MessageSeeds(messages);
  SolidSeeds(solids);
  return 0;
}
