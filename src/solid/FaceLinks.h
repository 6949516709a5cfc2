// The traces that a solid's surface leaves on a planar face: links across the face and closed
// loops inside it.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/mesh/LineFaceData.h>
#include <quoin/solid/CFaceIntersectSolidCal.h>

#include <vector>

namespace quoin::solid {

using Link = CFaceIntersectSolidCal::OneLink;
using LinkList = std::vector<ZrHeap::Owned<Link>>;

struct FaceLinks {
  /// Links from one boundary crossing to another, through solid crossings.
  LinkList complete;
  /// Closed loops of solid crossings.
  LinkList closed;
};

/// The links of the face crossings (edges of `operand` crossing faces of `solid`) and the solid
/// crossings (edges of `solid` crossing `operand`). Each walk steps across a solid face to the
/// nearest free crossing of either kind whose way there is not cut by the face's edges and whose
/// midpoint lies outside neither that face nor `operand`; a walk ends at a boundary crossing.
/// First every solid crossing is walked both ways into the two faces of its edge: a walk that
/// comes back to it is a closed loop, one that ends at boundary crossings on both sides a link,
/// and where an end's crossing shares its point with a boundary crossing, that one takes its
/// place. A closed loop touching the boundary at two neighbouring crossings is opened there. Then
/// the boundary crossings left are joined pairwise by walks between them.
FaceLinks FindLinks(const EntFaceData& operand, const CFaceLineData& solid,
                    const ZrArray<const LineFaceData*>& faceCrossings,
                    const ZrArray<const LineFaceData*>& solidCrossings);

/// The closed loops of solid crossings, walked as the loops of a plane section.
LinkList FindClosedLoops(const CFaceLineData& solid, const ZrArray<const LineFaceData*>& solidCrossings);

}  // namespace quoin::solid
