// A take-off of one floor through Quoin's public interface.
//
// The floor (millimetres, wall lines drawn on the walls' centres, walls 200 thick):
//
//     y=6000 +-----------+-----------.
//            |   Store   |            `.
//     y=3000 +-------[C2]+    Hall  (C1) )  east wall: an arc about (5000, 3000), radius 5000
//            |   Office  |            .'
//     y=0    +-----------+-----------'
//           x=0        x=5000     x=9000 (the arc reaches x=10000 at y=3000)
//
// C1 is a round column of radius 200 at (7000, 3000); C2 a square column of 400 at (5000, 3000).
// Beam B1, 300 wide and 600 deep with its top at 3000, runs over the partition x = 5000 from the
// south wall to the north wall and rests on C2.
//
// The program finds the rooms, takes the finished floor inside the walls and the columns out of
// it, recognises the columns' sections, cuts the beam at its support and measures the formwork of
// its west face around C2. The figures travel as a result message, cut into packs and joined
// again, and are printed as they arrive. The picture goes to the SVG file named by the first
// argument (takeoff.svg by default).
//
// Every figure can be worked out by hand:
//   Office, Store  gross 5000 x 3000 = 15.0000 m2; clear (100 in from each wall line)
//                  4800 x 2800 = 13.4400 m2; net, less the 100 x 100 corner of C2, 13.4300 m2.
//   Hall           the part of the disc of radius R = 5000 about (5000, 3000) with x >= 5000 and
//                  |y - 3000| <= 3000: the integral of sqrt(R^2 - t^2) over |t| <= h = 3000, which
//                  is h sqrt(R^2 - h^2) + R^2 asin(h / R) = 12e6 + 25e6 asin(0.6) = 28.0875 m2.
//                  Clear: R = 4900, h = 2900, less the strip x < 5100: 2900 sqrt(4900^2 - 2900^2)
//                  + 4900^2 asin(29/49) - 100 x 5800 = 26.0805 m2. Net: less C2's 100 x 400 and
//                  C1's pi 200^2: 25.9148 m2.
//   C1, C2         a circle of diameter 400 and a rectangle of 400 x 400.
//   B1             cut at y = 3000: two spans of 300 x 600 x 3000 = 0.5400 m3. Its west face,
//                  6000 x 600, less C2's 400 x 600: two pieces, 3.3600 m2.
#include "Drawing.h"

#include <quoin/quoin.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// Millimetres. The walls are drawn on their centre lines, so the finished floor lies this far in.
constexpr double kHalfWall = 100.0;

struct Room {
  Room(const char* roomName, const AcGePoint3d& inside) : name(roomName), pick(inside) {}

  const char* name;
  AcGePoint3d pick;                        ///< a point inside the room, where the user clicks
  CGeArea outline;                         ///< on the wall lines
  ZrDbPLine clear;                         ///< inside the walls
  CXYPlanePolyBooleanOpr::ResultList net;  ///< inside the walls, less the columns; ours to delete
};

struct Column {
  const char* name;
  ZrDbPLine outline;  ///< its plan
};

CGeBorder Wall(double x1, double y1, double x2, double y2, double bulge = 0.0) {
  return CGeBorder(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0), bulge);
}

/// The wall lines as a draughtsman leaves them: ends running past corners, a wall drawn in two
/// overlapping pieces, one drawn twice, and a partition that overshoots the wall it meets.
BorderList DrawnWalls() {
  BorderList walls;
  walls.Add(Wall(-200, 0, 5300, 0));  // south wall, west part, overshooting the corner
  walls.Add(Wall(4700, 0, 9000, 0));  // south wall, east part, overlapping the first
  walls.Add(Wall(0, -200, 0, 6200));  // west wall, past both corners
  walls.Add(Wall(0, 6000, 9000, 6000));
  walls.Add(Wall(9000, 6000, 0, 6000));  // the north wall again, drawn the other way
  walls.Add(Wall(5000, 0, 5000, 6000));
  walls.Add(Wall(0, 3000, 5150, 3000));  // runs 150 into the hall
  // The curved east wall: its chord of 6000 rises 1000, so its bulge (the tangent of a quarter of
  // its included angle) is rise / half chord = 1/3, positive as it turns counter-clockwise.
  walls.Add(Wall(9000, 0, 9000, 6000, 1.0 / 3.0));
  return walls;
}

ZrDbPLine Closed(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges) {
  ZrDbPLine outline;
  for (std::size_t i = 0; i < points.size(); ++i)
    outline.addVertexAt(outline.numVerts(), points[i], bulges[i]);
  outline.setClosed(1);
  return outline;
}

/// A circle is two half circles, each of bulge 1.
ZrDbPLine Circle(double x, double y, double r) {
  return Closed({{x + r, y}, {x - r, y}}, {1.0, 1.0});
}

ZrDbPLine Rectangle(double x1, double y1, double x2, double y2) {
  return Closed({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, {0, 0, 0, 0});
}

/// An axis-parallel box as a faceted solid, every face counter-clockwise seen from outside.
Ent3dData Box(const AcGePoint3d& low, const AcGePoint3d& high) {
  Ent3dData box;
  for (int k = 0; k < 8; ++k) {
    box.m_ptArr.append(
        AcGePoint3d((k & 1) ? high.x : low.x, (k & 2) ? high.y : low.y, (k & 4) ? high.z : low.z));
    box.m_isEndPtArr.append(true);
  }
  const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& face : faces) {
    box.m_faceDefineArr.append(4);
    for (int index : face) box.m_faceDefineArr.append(index);
  }
  return box;
}

/// Calls `visit(first, count)` for every loop of a record's face list: outer faces and holes.
template <class Visit>
void ForEachLoop(const Ent3dData& data, Visit visit) {
  const ZrArray<int>& list = data.m_faceDefineArr;
  for (int at = 0; at < list.length(); at += std::abs(list[at]) + 1) visit(at + 1, std::abs(list[at]));
}

/// The area vector of the loop whose indices start at `first`: its normal times its area. It is
/// summed about the loop's first corner, so that site coordinates cost no precision.
AcGeVector3d LoopArea(const Ent3dData& data, int first, int count) {
  const AcGePoint3d& corner = data.m_ptArr[data.m_faceDefineArr[first]];
  AcGeVector3d sum(0, 0, 0);
  for (int k = 1; k + 1 < count; ++k) {
    const AcGeVector3d p = data.m_ptArr[data.m_faceDefineArr[first + k]] - corner;
    const AcGeVector3d q = data.m_ptArr[data.m_faceDefineArr[first + k + 1]] - corner;
    sum += p.crossProduct(q) / 2;
  }
  return sum;
}

/// The area of faces lying in one plane, whose holes run the other way round.
double PlaneArea(const Ent3dData& faces) {
  AcGeVector3d sum(0, 0, 0);
  ForEachLoop(faces, [&](int first, int count) { sum += LoopArea(faces, first, count); });
  return sum.length();
}

/// The volume of a closed part whose faces run counter-clockwise seen from outside, by the
/// divergence theorem: the cones over its faces from the drawing's origin.
double Volume(const Ent3dData& part) {
  const AcGePoint3d apex(0, 0, 0);
  double volume = 0;
  ForEachLoop(part, [&](int first, int count) {
    const AcGePoint3d& corner = part.m_ptArr[part.m_faceDefineArr[first]];
    volume += (corner - apex).dotProduct(LoopArea(part, first, count)) / 3;
  });
  return volume;
}

double Area(const ZrDbPLine& outline) {
  double area = 0;
  outline.getArea(area);
  return area;
}

/// Outline less holes, and how many of their segments are arcs.
double NetArea(const CXYPlanePolyBooleanOpr::ResultList& pieces, int& arcs) {
  double area = 0;
  arcs = 0;
  auto countArcs = [&arcs](const ZrDbPLine& loop) {
    for (int i = 0; i < loop.numVerts(); ++i) arcs += loop.getBulgeAt(i) != 0.0 ? 1 : 0;
  };
  for (int i = 0; i < pieces.length(); ++i) {
    area += Area(pieces[i]->m_outline);
    countArcs(pieces[i]->m_outline);
    for (int k = 0; k < pieces[i]->m_holes.length(); ++k) {
      area -= Area(*pieces[i]->m_holes[k]);
      countArcs(*pieces[i]->m_holes[k]);
    }
  }
  return area;
}

/// Reports a step that gave no answer. A take-off must stop there rather than print a figure that
/// looks right.
bool Failed(bool ok, const char* step) {
  if (!ok) std::fprintf(stderr, "take-off stopped: %s\n", step);
  return !ok;
}

/// The bytes an archive holds, as a transport between the two processes carries them.
std::vector<unsigned char> Bytes(const CZRArchive& archive) {
  std::vector<unsigned char> bytes;
  for (const auto* node = archive.GetArchiveRootNode(); node != nullptr; node = node->GetNextStringNode())
    bytes.insert(bytes.end(), node->GetBuffer(), node->GetBuffer() + node->GetUseSize());
  return bytes;
}

VeskDataSet* NewTable(const wchar_t* name,
                      const std::vector<std::pair<const wchar_t*, VeskDataSet::FieldType>>& fields) {
  VeskDataSet* table = new VeskDataSet;
  table->SetTableName(name);
  for (const auto& [field, type] : fields) table->AddField(field, type);
  return table;
}

void AddRow(VeskDataSet& table, const std::vector<VeskDataSet::Value>& cells) {
  const LONG row = table.AddRow();
  for (std::size_t i = 0; i < cells.size(); ++i) table.SetValue(row, static_cast<int>(i), cells[i]);
}

/// The cells of a received row as text, numbers with four decimals.
std::string Cell(const VeskDataSet& table, LONG row, int cell) {
  const VeskDataSet::Value* value = table.GetValue(row, cell);
  if (value == nullptr) return "?";
  if (const double* number = std::get_if<double>(value)) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", *number);
    return text;
  }
  if (const CString* text = std::get_if<CString>(value)) return text->ToUtf8();
  return std::to_string(std::get<int>(*value));
}

/// The whole take-off; 0 when every step gave its answer.
int TakeOff(const char* svgPath) {
  // ---- Rooms from the wall lines ---------------------------------------------------------
  // The breaker joins ends, merges overlaps and cuts the walls where they cross; with trimming,
  // the overshooting stubs go. The region search then walks the faces of what is left.
  const BorderList walls = DrawnWalls();
  CBorderBreaker breaker;
  breaker.append(walls);
  BorderList clean;
  breaker.BreakAll(clean, 1);
  CAreaAnalyse analysis;
  CAreaAnalyse::AreaList found;
  if (Failed(analysis.Anayse(clean, 0) == 1, "no room in the wall lines")) return 1;
  analysis.GetArea(found, kRegionSmallest | kRegionLonely);
  double grossTotal = 0;
  for (const CGeArea& region : found) grossTotal += region.GetArea();

  // ---- Each room by the point picked inside it, its finished floor and its columns -------------
  std::vector<Room> rooms{{"Office", AcGePoint3d(2500, 1500, 0)},
                          {"Store", AcGePoint3d(2500, 4500, 0)},
                          {"Hall", AcGePoint3d(7000, 4500, 0)}};

  const std::vector<Column> columns{{"C1", Circle(7000, 3000, 200)},
                                    {"C2", Rectangle(4800, 2800, 5200, 3200)}};
  CXYPlanePolyBooleanOpr::ResultList columnRecords;  // the columns as clips; ours to delete
  for (const Column& column : columns) {
    BooleanDbPoly* record = ZrHeap::Track(new BooleanDbPoly);
    record->m_outline = column.outline;
    columnRecords.append(record);
  }

  for (Room& room : rooms) {
    if (Failed(analysis.GetPtBound(room.pick, clean, room.outline) == 1, "no room around a picked point"))
      return 1;
    // An offset moves every segment to its left; this form turns the sign so that a negative
    // distance shrinks a closed outline whichever way it runs. An arc keeps its centre.
    ZrDbPLine onWalls;
    room.outline.GetPoly(onWalls);
    if (Failed(ZrPoly::MoveSimplePoly_Spec(onWalls, -kHalfWall, room.clear) == 1, "offset")) return 1;
    // The columns come out as holes or notches; arcs of the operands come back as arcs.
    BooleanDbPoly floor;
    floor.m_outline = room.clear;
    CXYPlanePolyBooleanOpr::ResultList subjects;
    subjects.append(&floor);
    if (Failed(
            CXYPlanePolyBooleanOpr::BooleanOperFace(subjects, columnRecords, UlAx::kBoolSubtract, room.net),
            "columns out of a floor"))
      return 1;
  }

  // ---- The columns' sections ---------------------------------------------------------------
  CStringArray sections;
  for (const Column& column : columns) {
    CGeoTypeParam section;
    CString text;
    if (!CGeoTypeManage::GetGeoParam(section, column.outline)) {
      text.Format(L"%s: not a standard section", column.name);
    } else if (section.m_type == CGeoTypeParam::kGeoCircle) {
      text.Format(L"%s: circle, diameter %.0f, centre (%.0f, %.0f)", column.name, section.m_params[0],
                  section.m_ptBase.x, section.m_ptBase.y);
    } else if (section.m_type == CGeoTypeParam::kGeoRectangle) {
      text.Format(L"%s: rectangle %.0f x %.0f, centre (%.0f, %.0f)", column.name, section.m_params[0],
                  section.m_params[1], section.m_ptBase.x, section.m_ptBase.y);
    } else {
      text.Format(L"%s: standard section of type %d", column.name, static_cast<int>(section.m_type));
    }
    sections.Add(text);
  }

  // ---- The beam: its two spans, and the formwork of its west face -----------------------------
  const Ent3dData beam = Box(AcGePoint3d(4850, 0, 2400), AcGePoint3d(5150, 6000, 3000));
  const AcGePlane support(AcGePoint3d(5000, 3000, 0), AcGeVector3d(0, 1, 0));
  ZrArray<Ent3dData*> spans;  // above the plane (north) first, then below; ours to delete
  const bool cut = CSliceSolid_Plane::SliceSolidEnt(beam, support, 1, spans, 1) && spans.length() == 2 &&
                   spans[0] != nullptr && spans[1] != nullptr;
  const double north = cut ? Volume(*spans[0]) : 0;
  const double south = cut ? Volume(*spans[1]) : 0;
  spans.DeleteAllItems();
  if (Failed(cut, "the beam's cut")) return 1;

  Ent3dData westFace;
  AcArray<AcGePoint3d> corners;
  corners.append(AcGePoint3d(4850, 0, 2400));
  corners.append(AcGePoint3d(4850, 0, 3000));
  corners.append(AcGePoint3d(4850, 6000, 3000));
  corners.append(AcGePoint3d(4850, 6000, 2400));
  westFace.SetOneFace(corners);
  const Ent3dData columnC2 = Box(AcGePoint3d(4800, 2800, 0), AcGePoint3d(5200, 3200, 3000));
  Ent3dData formwork;
  if (Failed(CFaceIntersectSolidCal::FaceSubSolid(westFace, columnC2, formwork) ==
                 CFaceIntersectSolidCal::kSubDivided,
             "the beam's face less the column"))
    return 1;
  const double formworkArea = PlaneArea(formwork);

  // ---- The figures as a result message, cut into packs and joined again ----------------------
  CProcessStruct sent;
  sent.SetProcessStruct(CProcessStruct_Base::kConnectSend2CADSLCalResult);
  CProcessStruct_Send2CADSLCalResult* result =
      CProcessStruct_Send2CADSLCalResult::GetProcessStruct(sent.GetProcessStruct());
  result->SetProcessID(42);  // the sender's: the receiver keeps the packs of each sender apart
  result->SetFloorID(1);
  result->SetCalResult(sections);
  VeskDataSet* roomTable = NewTable(L"RoomTable", {{L"room", VeskDataSet::kFieldText},
                                                   {L"gross", VeskDataSet::kFieldDouble},
                                                   {L"clear", VeskDataSet::kFieldDouble},
                                                   {L"net", VeskDataSet::kFieldDouble},
                                                   {L"arcs", VeskDataSet::kFieldInt}});
  for (const Room& room : rooms) {
    int arcs = 0;
    const double net = NetArea(room.net, arcs);
    AddRow(*roomTable,
           {CString(room.name), room.outline.GetArea() / 1e6, Area(room.clear) / 1e6, net / 1e6, arcs});
  }
  VeskDataSet* resultTable = NewTable(L"ResultTable", {{L"item", VeskDataSet::kFieldText},
                                                       {L"quantity", VeskDataSet::kFieldDouble},
                                                       {L"unit", VeskDataSet::kFieldText}});
  AddRow(*resultTable, {CString("gross floor, all rooms"), grossTotal / 1e6, CString("m2")});
  AddRow(*resultTable, {CString("B1 south span"), south / 1e9, CString("m3")});
  AddRow(*resultTable, {CString("B1 north span"), north / 1e9, CString("m3")});
  CString formworkItem;
  formworkItem.Format(L"B1 west face, %u pieces", formwork.GetFaceDefineNum());
  AddRow(*resultTable, {formworkItem, formworkArea / 1e6, CString("m2")});
  result->AttachSLResult(resultTable, roomTable, nullptr);

  CMultiPackCtrl sender;
  CArray<CMultiPackCtrl::CSimPackInfo*> packs;
  if (Failed(sender.SerializeToSimPack(sent, packs) == 1, "the message's packs")) return 1;
  CMultiPackCtrl receiver;
  CZRArchive* joined = nullptr;
  std::size_t bytesSent = 0;
  for (CMultiPackCtrl::CSimPackInfo*& pack : packs) {  // each pack is ours once made
    CZRArchive outgoing;
    pack->SerializeTo(outgoing);
    const std::vector<unsigned char> bytes = Bytes(outgoing);
    bytesSent += bytes.size();
    CZRArchive incoming;
    incoming.AddData(bytes.data(), static_cast<unsigned int>(bytes.size()));
    receiver.SerializeToArchive(incoming, joined);
    ZrHeap::Delete(pack);
  }
  CProcessStruct received;
  const bool whole = joined != nullptr && received.SerializeFrom(*joined) == 1;
  ZrHeap::Delete(joined);
  if (Failed(whole, "the message did not arrive whole")) return 1;

  // ---- What arrived ---------------------------------------------------------------------------
  const auto* arrived = CProcessStruct_Send2CADSLCalResult::GetProcessStruct(received.GetProcessStruct());
  std::printf("Floor %d: %d wall lines drawn, %d rooms found; %zu bytes in %d pack(s)\n",
              arrived->GetFloorID(), static_cast<int>(walls.GetSize()), static_cast<int>(found.GetSize()),
              bytesSent, static_cast<int>(packs.GetSize()));
  const VeskDataSet& roomRows = *arrived->GetRoomTable();
  std::printf("\n%-8s %10s %10s %10s %6s\n", "room m2", "gross", "clear", "net", "arcs");
  for (LONG row = 0; row < roomRows.GetRowCount(); ++row) {
    std::printf("%-8s %10s %10s %10s %6s\n", Cell(roomRows, row, 0).c_str(), Cell(roomRows, row, 1).c_str(),
                Cell(roomRows, row, 2).c_str(), Cell(roomRows, row, 3).c_str(),
                Cell(roomRows, row, 4).c_str());
  }
  std::printf("\n");
  const VeskDataSet& resultRows = *arrived->GetResultTable();
  for (LONG row = 0; row < resultRows.GetRowCount(); ++row) {
    std::printf("%-24s %10s %s\n", Cell(resultRows, row, 0).c_str(), Cell(resultRows, row, 1).c_str(),
                Cell(resultRows, row, 2).c_str());
  }
  CStringArray texts;
  arrived->GetCalResult(texts);
  std::printf("\n");
  for (const CString& text : texts) std::printf("%s\n", text.ToUtf8().c_str());

  // ---- The picture ----------------------------------------------------------------------------
  Drawing drawing(-400, -1400, 10400, 6400, 0.07);
  const char* fills[] = {"fill:#cfe3f5", "fill:#f7e3c0", "fill:#d9efd3"};
  for (const CGeBorder& wall : walls) {
    ZrDbPLine line;
    wall.GetPoly(line);
    drawing.Polyline(line, "fill:none;stroke:#c8c8c8;stroke-width:14");
    drawing.Polyline(line, "fill:none;stroke:#333;stroke-width:0.8");
  }
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const CXYPlanePolyBooleanOpr::ResultList& net = rooms[i].net;
    for (int k = 0; k < net.length(); ++k) {
      drawing.Polyline(net[k]->m_outline, net[k]->m_holes.asArrayPtr(), net[k]->m_holes.length(),
                       std::string(fills[i]) + ";stroke:#666;stroke-width:0.8");
    }
    int arcs = 0;
    char label[64];
    std::snprintf(label, sizeof label, "net %.2f m\u00b2", NetArea(net, arcs) / 1e6);
    const AcGePoint3d& pick = rooms[i].pick;
    drawing.Line(pick.x - 120, pick.y, pick.x + 120, pick.y, "stroke:#b03030;stroke-width:1.5");
    drawing.Line(pick.x, pick.y - 120, pick.x, pick.y + 120, "stroke:#b03030;stroke-width:1.5");
    drawing.Text(pick.x, pick.y + 500, rooms[i].name, "text-anchor:middle;font-weight:bold");
    drawing.Text(pick.x, pick.y - 550, label, "text-anchor:middle");
  }
  for (const Column& column : columns) drawing.Polyline(column.outline, "fill:#555;stroke:none");
  drawing.Polyline(Rectangle(4850, 0, 5150, 6000), "fill:none;stroke:#b03030;stroke-dasharray:6,3");
  drawing.Line(4650, 3000, 5350, 3000, "stroke:#b03030;stroke-width:1.5;stroke-dasharray:2,2");
  drawing.Text(5250, 250, "B1", "fill:#b03030");
  // The beam's west face, unfolded below the plan: its length runs along the page, its top at the
  // plan's y = -700.
  const double faceBase = -700 - 3000;
  drawing.VerticalFaces(formwork, 0, faceBase, "fill:#f2c7c7;stroke:#b03030;stroke-width:0.8");
  drawing.Polyline(Rectangle(2800, faceBase + 2400, 3200, faceBase + 3000), "fill:#555;stroke:none");
  char formworkLabel[64];
  std::snprintf(formworkLabel, sizeof formworkLabel, "B1 west face formwork around C2: %.2f m\u00b2",
                formworkArea / 1e6);
  drawing.Text(6200, faceBase + 2600, formworkLabel, "fill:#b03030");
  std::ofstream(svgPath) << drawing.Svg();
  std::printf("\nDrawing: %s\n", svgPath);

  for (Room& room : rooms) room.net.DeleteAllItems();
  columnRecords.DeleteAllItems();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The registry records every heap object the library makes from here on: what it hands out is
  // the caller's to give back, what it keeps goes with the object that keeps it.
  CZRMemoryManager::Instance()->SetEnabled(true);
  const int result = TakeOff(argc > 1 ? argv[1] : "takeoff.svg");
  if (result != 0) return result;
  for (const CZRMemoryManager::Record& record : CZRMemoryManager::Instance()->LiveRecords())
    std::fprintf(stderr, "not given back: made at %s:%d\n", record.sourceFile.c_str(), record.line);
  return CZRMemoryManager::Instance()->Count() == 0 ? 0 : 1;
}
