// Re-orients the faces of a faceted solid so that they run counter-clockwise seen from outside.
#pragma once

#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/platform/Export.h>

class QUOIN_API CReBuildEntFace {
 public:
  CReBuildEntFace() = default;
  CReBuildEntFace(const CReBuildEntFace&) = default;
  CReBuildEntFace& operator=(const CReBuildEntFace&) = default;
  virtual ~CReBuildEntFace() = default;

  /// Rewrites `ent` so that every outer face runs counter-clockwise about a normal pointing out of
  /// the solid and every hole the same way as its outer face. A face whose side no ray decides (one
  /// nowhere wider than twice the loop tolerance, or whose rays all graze a boundary) takes its
  /// sense from a decided neighbour across a shared edge, which a closed surface runs the other way;
  /// a face with no such neighbour, however far removed, keeps its sense. The record is written afresh from
  /// the faces' points: every vertex flag true, every edge visible, vertices closer than 0.01 shared. False,
  /// `ent` unchanged, when it yields no face.
  static bool ReBuildEntFace(Ent3dData& ent);

 protected:
  /// Whether the normal about which `face` runs counter-clockwise points out of `solid`: a ray
  /// along that normal from a point inside the face, outside its holes and clear of them all by
  /// more than the loop tolerance, crosses the other faces, holes included, an even number of
  /// times. Rays that graze a boundary are replaced by rays from other such points and by tilted
  /// rays, a bounded number of times; when none is usable the answer is true, which leaves the
  /// face as it is.
  static bool CheckFaceVerIsOutEnt(const CFaceLineData& solid, EntFaceData* face);
};
