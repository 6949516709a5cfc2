// The face and edge topology of a faceted record, and the writers that turn faces back into one.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/mesh/EntFaceData_EdgeVis.h>
#include <quoin/mesh/EntLineData.h>
#include <quoin/platform/Export.h>

#include <vector>

/// One face per face-list entry of at least 3 vertices, in list order, and one edge per distinct
/// vertex pair, shared by the faces that use it. The topology owns its faces and edges; pointers
/// to them stay valid until the next `SetData`, `Release` or destruction. It keeps a pointer to
/// its source record, which must outlive it. Not copyable.
class QUOIN_API CFaceLineData {
 public:
  /// No source, a box that is not valid, no faces or edges.
  CFaceLineData() = default;
  CFaceLineData(const CFaceLineData&) = delete;
  CFaceLineData& operator=(const CFaceLineData&) = delete;
  virtual ~CFaceLineData();

  /// Forgets the source and deletes every face and edge.
  void Release();
  /// Deletes every face and edge.
  void ReleaseSubDatas();

  /// Builds the topology of `data`, replacing the one held. The box becomes that of its vertices
  /// (from the origin to the origin without vertices). Each face gets its indices, points, box,
  /// edges, and the plane through its first point, the next distinct one and the first after them
  /// clearly off their line (a zero normal when all lie on one line); a hole gets the last outer
  /// face before it. A face of fewer than 3 vertices is left out, and so are the holes of an outer
  /// face left out. An edge is visible unless the flag of the last face using it is 0. A record
  /// with an entry past the end of its face list or an index out of range gives no faces.
  void SetData(const Ent3dData& data);

  /// False without edges; otherwise whether every edge has exactly two faces.
  bool IsFullSolid() const;

  const ZrArray<EntLineData*>* GetEntLinePtrs() const { return &m_entLinePtrs; }
  const ZrArray<EntFaceData*>* GetEntFacePtrs() const { return &m_entFacePtrs; }
  const Ent3dData* GetEnt3dData() const { return m_pEnt3dData; }
  const CZrGeExtents* GetExtents() const { return &m_extents; }
  /// `box` is set to this box's corners (and so becomes valid).
  void GetGeoExtents(CZrGeExtents& box) const;
  /// The other face of an edge with exactly two faces; null for any other edge, and when `face`
  /// is not one of the two.
  const EntFaceData* GetOtherFace(const EntLineData* edge, const EntFaceData* face) const;

  // ---- Writers ---------------------------------------------------------------------------------
  //
  // Each appends faces to `out` (which is not emptied), each face's points welded onto the first
  // vertex of `out` nearer than 0.01 or added as a new vertex with flag true, and gives `out`
  // complete edge flags first. Holes are placed as follows. A hole lies in an outer face when the
  // first of its points that is not on the face's loop is inside it (all on it: inside); it goes
  // to the smallest outer face it lies in, written right after that face with the others it got,
  // in their order. A hole in no outer face goes after the last one. With holes but no outer face
  // the writers return false and change nothing. The holes are moved from `holes` into `outer`,
  // each behind its face with its outer face set, so that afterwards `outer` lists every face
  // written; the caller still owns them.

  /// Writes every edge flag 1.
  static bool EntFaceData2Ent3dData(ZrArray<EntFaceData*>& outer, ZrArray<EntFaceData*>& holes,
                                    Ent3dData& out);
  /// Writes edge flag 0 where a face has a false flag, 1 elsewhere.
  static bool EntFaceData_EdgeVis2Ent3dData(ZrArray<EntFaceData_EdgeVis*>& outer,
                                            ZrArray<EntFaceData_EdgeVis*>& holes, Ent3dData& out);
  /// First cuts each split hole out of the smallest outer face it lies in, which is replaced by the
  /// pieces (with every edge visible) and their remaining holes; the old face and the split holes
  /// it took are deleted and leave the lists. Then writes as the form above with the whole holes,
  /// traces `out` to the debug output and returns true. Split holes that lie in no outer face stay
  /// in `splitHoles`, unwritten, for the caller to delete.
  static bool EntFaceData_EdgeVis2Ent3dData(ZrArray<EntFaceData_EdgeVis*>& outer,
                                            ZrArray<EntFaceData_EdgeVis*>& wholeHoles,
                                            ZrArray<EntFaceData_EdgeVis*>& splitHoles, Ent3dData& out);

 private:
  struct EdgeLookup;

  void CreateFaceLineData(const Ent3dData& data);
  /// Reads the faces of `data`, whose face list is sound, without their edges; returns where the
  /// edge flags of each face start in the record's flags.
  std::vector<int> ReadFaces(const Ent3dData& data);
  /// The edge between `a` and `b`, a side of a face read, made when first asked for.
  EntLineData* GetLine(const Ent3dData& data, int a, int b, EdgeLookup& lookup);

  const Ent3dData* m_pEnt3dData = nullptr;
  CZrGeExtents m_extents;
  /// The faces and edges themselves, which never move: the lists below point into them. Each is
  /// one block, sized before the record is read.
  std::vector<EntFaceData> m_faces;
  std::vector<EntLineData> m_edges;
  ZrArray<EntLineData*> m_entLinePtrs;
  ZrArray<EntFaceData*> m_entFacePtrs;
};
