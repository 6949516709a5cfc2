// Operations on polylines.
#pragma once

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/Export.h>

namespace ZrPoly {

/// A new empty polyline on the heap, registered with the allocation registry; the caller owns it
/// and releases it with `DeletePolyline`.
QUOIN_API ZrDbPLine* CreatePolyline();
/// Deletes a polyline of the caller's (through its virtual destructor), unregisters it and sets the
/// pointer to null. A null pointer is left as it is.
QUOIN_API void DeletePolyline(ZrDbPLine*& polyline);
/// The bulge of vertex `index`; 0.0 for an index out of range and for a null polyline.
QUOIN_API double GetBulgeAt(const ZrDbPLine* polyline, int index);

}  // namespace ZrPoly
