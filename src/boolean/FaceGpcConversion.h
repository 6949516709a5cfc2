// Faces as clipper contours and clipper outcomes as faceted records, shared by the face and the
// polyline booleans.
#pragma once

#include <quoin/clip/BoolOperType.h>
#include <quoin/clip/CPolyBooleanPolyline.h>
#include <quoin/clip/GpcPolygon.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <deque>

namespace quoin::boolean {

/// The x and y of the face's points in order, in a vertex array from malloc that `contour` now
/// owns. A face of fewer than 3 points gives an empty contour (0 vertices, no array) and false.
bool FaceToGpcContour(const EntFaceData& face, gpc_vertex_list* contour);

/// `polygon` is released and becomes the face as one contour, hole flag 0.
void FaceToGpcPolygon(const EntFaceData& face, gpc_polygon* polygon);

/// `polygon` is released and becomes one contour per face in list order, flagged a hole when the
/// face has an outer face. An empty list leaves `polygon` as it was.
void FacesToGpcPolygon(const ZrArray<EntFaceData*>& faces, gpc_polygon* polygon);

/// The faces of a flat record as its topology lists them, as one polygon: `polygon` is released
/// and becomes one contour per face, the x and y of its points in order, flagged a hole when it is
/// a hole entry after an outer face that was kept. Entries of fewer than 3 indices are left out,
/// and so are the holes that follow an outer entry left out. A record with no such face, an entry
/// running past the list or an index naming no vertex leaves `polygon` as it was.
void RecordToGpcPolygon(const Ent3dData& record, gpc_polygon* polygon);

/// Appends the `count` points at `points` to `data` as one face, its entry negative for a hole:
/// each point a new vertex flagged as an end, every edge flag 1. Returns the first new vertex.
int AppendFace(const AcGePoint3d* points, int count, bool hole, Ent3dData& data);

/// `data` is emptied and receives the polygon's contours as faces at z 0: each ring cleaned of
/// repeated and straight points within 0.1 (a point off the line through its neighbours by more
/// than `kGpcStraightOffset` stays) and kept when more than 2 points remain, each outer
/// face followed by its holes in contour order, vertices within 0.1 merged. With a single outer
/// face every hole is its. Otherwise a hole lies in an outer face when the first of its points not
/// on the face's loop is inside it (all on the loop: inside), and goes to the smallest outer face
/// it lies in; holes in no outer face follow the last face. Without an outer face `data` stays
/// empty.
void GpcPolygonToEnt3dData(const gpc_polygon* polygon, Ent3dData& data);

/// `current` := `current` op `other`. False, `current` unchanged, when the engine cannot clip
/// (coordinates not finite or beyond its range).
bool ClipInto(CPolyBooleanPolyline& current, const CPolyBooleanPolyline& other, UlAx::BoolOperType op);

/// Unites the polygons into the first one, pairwise and level by level, so that each level clips
/// polygons of about equal size: the same region as uniting them one after the other, up to the
/// snapping of coincident edges, in n log n instead of n squared. True, leaving nothing to do,
/// for an empty list. False when the engine cannot clip; the polygons are then partly united.
bool UniteInPairs(std::deque<CPolyBooleanPolyline>& polygons);

/// The frame at `origin` whose x axis is `second`, y axis second x first and z axis `first` made
/// square to `second`, all of unit length. It is left-handed: x cross y is -z.
AcGeMatrix3d MakePlaneFrame(const AcGePoint3d& origin, AcGeVector3d first, AcGeVector3d second);

}  // namespace quoin::boolean
