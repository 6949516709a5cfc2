// An outline with holes: an operand or a result of the polyline booleans.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/Export.h>

/// A closed outline and the closed holes inside it. The outline is the first member, so the record
/// can be handed on where an outline polyline is expected. The record owns its hole polylines:
/// they are heap polylines registered with the allocation registry (`ZrPoly::CreatePolyline`,
/// `ZrDbPLine::clone`), deleted with the record. Not copyable: each hole has one owner.
struct QUOIN_API BooleanDbPoly {
  BooleanDbPoly() = default;
  BooleanDbPoly(const BooleanDbPoly&) = delete;
  BooleanDbPoly& operator=(const BooleanDbPoly&) = delete;
  ~BooleanDbPoly();

  ZrDbPLine m_outline;
  ZrArray<ZrDbPLine*> m_holes;
};
