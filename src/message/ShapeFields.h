// What the messages that carry 3D shape records share.
#pragma once

#include <quoin/message/CZR3dEntData.h>
#include <quoin/message/CZRArchive.h>
#include <quoin/message/ZrOwned.h>
#include <quoin/platform/containers/CArray.h>

namespace quoin::message {

using ShapeList = ZrOwned::PtrList<CZR3dEntData>;

/// Takes the records of `shapes` that are neither null nor held; nothing when `shapes` is the
/// list's own array.
void AdoptShapes(ShapeList& list, const CArray<CZR3dEntData*>& shapes);
/// ulong n, then each record.
void WriteShapes(CZRArchive& archive, const ShapeList& list);
/// Reads n and n records, appending each record read whole; false at the first that is not.
bool ReadShapes(const CZRArchive& archive, ShapeList& list);

}  // namespace quoin::message
