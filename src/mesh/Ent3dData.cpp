// The faceted record: validity, counts, edge flags, faces as divide tools, appending, single
// faces and the debug trace.
#include <quoin/clip/CPolylineDivideTool.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/services/OutputDebugString.h>

#include "mesh/FaceEntries.h"

#include <cwchar>
#include <string>

using quoin::mesh::FaceEntry;
using quoin::mesh::ForEachFaceEntry;

// Empties the four parallel lists together, because the vertex flags pair with the vertices and
// the edge flags with the edges of the face list.
void Ent3dData::Release() {
  m_ptArr.setLogicalLength(0);
  m_faceDefineArr.setLogicalLength(0);
  m_isEndPtArr.setLogicalLength(0);
  m_edgeVisArr.setLogicalLength(0);
}

// Needs one end flag per vertex, and either no edge flags or exactly one per face edge. Vertex
// indices are not compared with the vertex count here; HasIndicesInRange does that.
bool Ent3dData::IsDataValid() const {
  if (m_ptArr.isEmpty() || m_faceDefineArr.isEmpty()) return false;
  if (m_ptArr.length() != m_isEndPtArr.length()) return false;
  if (!quoin::mesh::EntriesFit(m_faceDefineArr)) return false;
  return m_edgeVisArr.isEmpty() ||
         static_cast<unsigned int>(m_edgeVisArr.length()) == GetLineNumByFaceDefine();
}

bool Ent3dData::TransFormBy(const AcGeMatrix3d& transform) {
  for (AcGePoint3d& point : m_ptArr) point.transformBy(transform);
  return true;
}

// An empty flag list counts as every edge shown.
bool Ent3dData::IsAllLineShow() const {
  for (int i = 0; i < m_edgeVisArr.length(); ++i) {
    if (m_edgeVisArr[i] == 0) return false;
  }
  return true;
}

unsigned int Ent3dData::GetFaceDefineNum() const {
  unsigned int count = 0;
  ForEachFaceEntry(m_faceDefineArr, [&count](const FaceEntry&) { ++count; });
  return count;
}

// Each ring, hole or not, adds as many edges as it has indices, so an edge shared by two faces
// counts twice and has two flags.
unsigned int Ent3dData::GetLineNumByFaceDefine() const {
  unsigned int edges = 0;
  ForEachFaceEntry(m_faceDefineArr,
                   [&edges](const FaceEntry& entry) { edges += static_cast<unsigned int>(entry.present); });
  return edges;
}

// facePos is the place of a face's count within m_faceDefineArr, not the ordinal of the face. With
// {4,0,1,2,3,3,4,5,6}, the second face sits at 5 and its first edge flag at 4.
unsigned int Ent3dData::GetEdgeVisPosByFacePos(unsigned int facePos) const {
  unsigned int edges = 0;
  ForEachFaceEntry(m_faceDefineArr, [&edges, facePos](const FaceEntry& entry) {
    if (static_cast<unsigned int>(entry.position) < facePos)
      edges += static_cast<unsigned int>(entry.present);
  });
  return edges;
}

void Ent3dData::CreateEdgeVisArr() {
  const int edges = static_cast<int>(GetLineNumByFaceDefine());
  // Flags of the right number keep their values; any other length resets all of them to shown.
  if (m_edgeVisArr.length() == edges) return;
  m_edgeVisArr.setLogicalLength(edges);
  m_edgeVisArr.setAll(1);
}

bool Ent3dData::HasIndicesInRange() const {
  return quoin::mesh::EntriesFit(m_faceDefineArr) &&
         quoin::mesh::IndicesBelow(m_faceDefineArr, m_ptArr.length());
}

// Appends one newly allocated tool per face to the caller's lists, without clearing them, and
// keeps no pointer to it. A negative count marks a hole.
bool Ent3dData::GetFaceInfo(ZrArray<CPolylineDivideTool*>& outer,
                            ZrArray<CPolylineDivideTool*>& holes) const {
  // Tested before the first allocation, so a false result leaves both lists as they were.
  if (m_faceDefineArr.isEmpty() || !HasIndicesInRange()) return false;
  ForEachFaceEntry(m_faceDefineArr, [&](const FaceEntry& entry) {
    AcArray<AcGePoint3d> points;
    ZrArray<bool> flags;
    for (int k = 0; k < entry.present; ++k) {
      points.append(m_ptArr[m_faceDefineArr[entry.position + 1 + k]]);
      flags.append(true);
    }
    CPolylineDivideTool* tool = ZrHeap::Track(new CPolylineDivideTool);
    tool->SetData(points, flags, true);
    (entry.count < 0 ? holes : outer).append(tool);
  });
  return true;
}

bool Ent3dData::Add3dData(const Ent3dData& other) {
  if (!other.IsDataValid()) return false;
  if (&other == this) {
    // The lists to read are the ones growing: read a copy.
    return Add3dData(Ent3dData(other));
  }
  // Must come before the faces are appended: the count has to cover this record's own edges only,
  // or the flags would outnumber the edges.
  if (m_edgeVisArr.isEmpty()) {
    m_edgeVisArr.setLogicalLength(static_cast<int>(GetLineNumByFaceDefine()));
    m_edgeVisArr.setAll(1);
  }
  // Taken before the vertices are appended, as the shift for the incoming indices. With 4 vertices
  // here, a face {3,0,1,2} arrives as {3,4,5,6}; the count keeps its sign, so holes stay holes.
  const int base = m_ptArr.length();
  m_ptArr.append(other.m_ptArr);
  m_isEndPtArr.append(other.m_isEndPtArr);
  ForEachFaceEntry(other.m_faceDefineArr, [&](const FaceEntry& entry) {
    m_faceDefineArr.append(entry.count);
    for (int k = 0; k < entry.present; ++k)
      m_faceDefineArr.append(other.m_faceDefineArr[entry.position + 1 + k] + base);
  });
  if (!other.m_edgeVisArr.isEmpty()) {
    m_edgeVisArr.append(other.m_edgeVisArr);
  } else {
    const int edges = static_cast<int>(other.GetLineNumByFaceDefine());
    for (int k = 0; k < edges; ++k) m_edgeVisArr.append(1);
  }
  return true;
}

// The old contents go first, so fewer than three points leaves the record empty.
bool Ent3dData::SetOneFace(const AcArray<AcGePoint3d>& points) {
  Release();
  const int count = points.length();
  if (count < 3) return false;
  m_ptArr = points;
  m_faceDefineArr.append(count);
  for (int i = 0; i < count; ++i) {
    m_faceDefineArr.append(i);
    m_isEndPtArr.append(true);
    m_edgeVisArr.append(1);
  }
  return true;
}

bool Ent3dData::SetOneFace(const ZrDbPLine& polyline) {
  Release();
  CPolylineDivideTool tool;
  if (!tool.SetData(polyline)) return false;
  AcArray<AcGePoint3d> points;
  ZrArray<bool> ends;
  tool.GetPoints(points);
  tool.GetIsEndPoints(ends);
  const int count = points.length();
  if (count < 3) return false;
  m_ptArr = points;
  m_isEndPtArr = ends;
  m_faceDefineArr.append(count);
  for (int i = 0; i < count; ++i) m_faceDefineArr.append(i);
  // A chord touching a division point belongs to an arc and is hidden; the closing edge is judged
  // by its start alone.
  for (int i = 0; i < count - 1; ++i) m_edgeVisArr.append(ends[i] && ends[i + 1] ? 1 : 0);
  // End flags {1,1,0,1} give edge flags {1,0,0,1}: both chords at the third point are hidden, and
  // the closing edge follows the last point.
  m_edgeVisArr.append(ends[count - 1] ? 1 : 0);
  return true;
}

void Ent3dData::TraceEntInfo() const {
  wchar_t line[256];
  std::swprintf(line, 256, L"*****************顶点个数%d*****************\r\n", m_ptArr.length());
  OutputDebugStringW(line);
  for (int i = 0; i < m_ptArr.length(); ++i) {
    std::swprintf(line, 256, L"%d\t%.3f,%.3f,%.3f\r\n", i, m_ptArr[i].x, m_ptArr[i].y, m_ptArr[i].z);
    OutputDebugStringW(line);
  }
  OutputDebugStringW(L"*****************顶点结束*****************\r\n");
  OutputDebugStringW(L"*****************面信息*****************\r\n");
  ForEachFaceEntry(m_faceDefineArr, [&](const FaceEntry& entry) {
    std::swprintf(line, 256, L"%d\r\n", entry.count);
    OutputDebugStringW(line);
    // Collected in a growing string, since the indices of a large face could exceed the 256
    // characters of the line buffer.
    std::wstring indices;
    for (int k = 0; k < entry.present; ++k) {
      std::swprintf(line, 256, L"%d,", m_faceDefineArr[entry.position + 1 + k]);
      indices += line;
    }
    indices += L"\r\n";
    OutputDebugStringW(indices.c_str());
  });
  OutputDebugStringW(L"*****************面信息结束*****************\r\n");
}
