// A faceted solid or shell: vertices, a face list with holes, and flags on vertices and edges.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

class CPolylineDivideTool;
class ZrDbPLine;

/// The face list is a run of entries [c, i1, ..., i|c|]: c > 0 starts an outer face of c
/// vertices, c < 0 a hole of -c vertices belonging to the last outer face before it, and the
/// indices point into `m_ptArr`. A face's edges run from i1 to i2, ..., and from i|c| back to i1.
/// The position of an entry's count in the list is the face's position.
///
/// `m_edgeVisArr` is empty (every edge visible) or holds one flag per edge, all faces in list
/// order and within a face the edge starting at its k-th index at k - 1; nonzero is visible.
/// `m_isEndPtArr` tells a polyline's own vertices (true) from points added by dividing arcs.
///
/// A record is valid (`IsDataValid`) when it has a vertex and a face-list entry, one vertex flag
/// per vertex, entries that stay inside the list, and no edge flags or one per edge. Indices are
/// not part of that test; the operations that read vertices through them (cleaning, the divide
/// tools of the faces) first check that every index lies in range and refuse the record
/// otherwise.
struct QUOIN_API Ent3dData {
  AcArray<AcGePoint3d> m_ptArr;
  ZrArray<int> m_faceDefineArr;
  ZrArray<bool> m_isEndPtArr;
  ZrArray<unsigned char> m_edgeVisArr;

  /// Empties all four lists.
  void Release();
  bool IsDataValid() const;
  /// Moves every vertex; nothing else changes. Always true.
  bool TransFormBy(const AcGeMatrix3d& transform);
  /// True when every edge flag is nonzero, also when there are none.
  bool IsAllLineShow() const;

  /// The number of face-list entries, outer faces and holes.
  unsigned int GetFaceDefineNum() const;
  /// The number of edges: the indices of all entries (an entry cut short by the end of the list
  /// counts the indices it has).
  unsigned int GetLineNumByFaceDefine() const;
  /// The index of the first edge flag of the face whose count stands at `facePos`: the edges of
  /// the entries before it.
  unsigned int GetEdgeVisPosByFacePos(unsigned int facePos) const;
  /// Makes the edge flags complete: when their count is not the edge count, the list is sized to
  /// it and every flag, old ones included, set to 1.
  void CreateEdgeVisArr();

  /// Appends one new closed divide tool per face, its points those of the face's indices with
  /// every flag true, to `holes` for a hole and to `outer` otherwise; the caller owns the tools.
  /// False, nothing appended, for an empty face list or one with an entry past its end or an
  /// index out of range.
  bool GetFaceInfo(ZrArray<CPolylineDivideTool*>& outer, ZrArray<CPolylineDivideTool*>& holes) const;

  /// Appends `other` (this record itself included): its vertices and vertex flags, its entries
  /// with the indices moved past this record's vertices, and its edge flags, or flags of 1 for
  /// each of its edges when it has none. A record without edge flags first gets flags of 1 for its
  /// own edges. False, nothing changed, when `other` is not valid.
  bool Add3dData(const Ent3dData& other);

  /// Cleans the record. With 3 vertices or more, a vertex within 0.1 of a lower one on every axis
  /// is replaced in the faces by the lowest such vertex that is its own representative; then in
  /// every face an index repeating the one before it goes, with the flag of the edge starting at
  /// it, and a last index repeating the first goes with the closing edge's flag; a face that loses
  /// indices and keeps fewer than 3 goes with its flags (one that loses none stays). Last, the
  /// vertices no face uses go with their flags and the indices above them move down. A record
  /// with an entry past the end of the list, an index out of range, or a flag list of the wrong
  /// length is left unchanged.
  void RemoveInvalidData();

  /// The record becomes one face through the points: [n, 0, ..., n-1], every flag true. False and
  /// an empty record for fewer than 3 points.
  bool SetOneFace(const AcArray<AcGePoint3d>& points);
  /// The record becomes one face of the flattened polyline (current settings), with its vertex
  /// flags; an edge is hidden when it touches a division point (the closing edge only by its
  /// start), so the chords of an arc are hidden and straight segments stay visible. False and an
  /// empty record when the polyline does not flatten to 3 points or more.
  bool SetOneFace(const ZrDbPLine& polyline);

  /// Writes the vertices and faces to the debug output, one line per call. Entries cut short by
  /// the end of the list print the indices they have.
  void TraceEntInfo() const;

 private:
  bool HasIndicesInRange() const;
  void RemoveRepeatData();
  void RemoveInvalidPointAndFace();
};
