// The part of one planar face that lies outside a faceted solid.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/mesh/LineFaceData.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGePoint3d.h>

/// The solid's surface leaves traces on the face: links, chains of crossings that run through
/// the face from one point of its boundary to another, and closed loops. The boundary is cut at
/// the link ends into stretches lying alternately inside and outside the solid, and each piece
/// outside is traced as stretch, link, stretch, link, ... with the closed loops inside it as
/// holes (loops nested in those again as pieces of their own). Where the solid touches the face
/// other than by clean crossings (at a vertex of either, or where crossings meet), the face is
/// instead combined with the solid's section in its plane: it loses all of its plane that lies on
/// or in the solid, faces flush with it included, and stays whole where the solid meets its plane
/// in no area (stopping short of it within the crossings' tolerance, or touching it along an edge
/// or at a corner).
class QUOIN_API CFaceIntersectSolidCal {
 public:
  /// The answer of `FaceSubSolid`. The values are fixed: callers store and compare them.
  enum SubReturnType : int {
    kSubFailed = 0,     ///< not one face, or no answer; the result may hold pieces written so far
    kSubAllIn = 1,      ///< the face lies inside the solid; the result is empty
    kSubAllOut = 2,     ///< the face lies outside the solid; the result is empty: the face is the answer
    kSubDivided = 3,    ///< the result holds the pieces outside the solid
    kSubWithHoles = 4,  ///< the solid passes through the face inside its boundary; the result is the
                        ///< face with the traces as holes, and pieces where traces nest
  };

  /// A trace of the solid's surface on the face: its crossings in walking order, owned by the
  /// intersection table. `m_nFlag` is 1 for a closed loop, 0 for an open chain.
  struct OneLink {
    int m_nFlag = 0;
    ZrArray<const LineFaceData*> m_lineFacePtrs;
  };

  /// One end of a link on the face's boundary.
  struct LoopOneLinkData {
    int m_nLineIndex = -1;       ///< the face edge the end lies on
    OneLink* m_pLink = nullptr;  ///< not owned
    bool m_bStart = false;       ///< the end at the chain's first crossing, or at its last
    AcGePoint3d m_pt;            ///< the end's crossing point
    int m_nOrder = 0;            ///< the end's position along the boundary
  };

  CFaceIntersectSolidCal() = default;
  CFaceIntersectSolidCal(const CFaceIntersectSolidCal&) = default;
  CFaceIntersectSolidCal& operator=(const CFaceIntersectSolidCal&) = default;
  virtual ~CFaceIntersectSolidCal() = default;

  /// One step of a walk across `face`, standing at the point `from`: among the `remaining`
  /// crossings on the face's edges at other points, the nearest one reached in a straight line
  /// inside the face (through its inside before along its boundary), which leaves `remaining`.
  /// Null, `remaining` unchanged, when there is none or no face.
  static const LineFaceData* FindNext(const LineFaceIntersectData* from, const EntFaceData* face,
                                      ZrArray<const LineFaceData*>& remaining);

  /// Builds the topology of both records and answers as the form below.
  static SubReturnType FaceSubSolid(const Ent3dData& face, const Ent3dData& solid, Ent3dData& result);
  /// The part of `face`, a topology of exactly one face without hole, outside `solid`. `result` is
  /// replaced by the pieces, written face by face with new vertices (flags true, edges visible), in
  /// the face's plane: pieces run the face's way round, their holes the other way. It is left untouched when
  /// `face` is not one face, and may be the face's own record. A solid without faces gives `kSubFailed`.
  static SubReturnType FaceSubSolid(const CFaceLineData& face, const CFaceLineData& solid, Ent3dData& result);
};
