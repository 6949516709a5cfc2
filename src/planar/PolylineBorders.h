// A polyline's borders appended to a list, for callers that gather the borders of many polylines.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>

namespace quoin::planar {

/// Appends to `borders` what `AreaOpr::GetBorderFrom(polyline, borders)` would leave in it,
/// keeping what `borders` holds: no list of its own per polyline.
void AppendBorders(const ZrDbPLine& polyline, BorderList& borders);

}  // namespace quoin::planar
