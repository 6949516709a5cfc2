/*
 * Moves owned shape records between caller arrays, a message's list and the archive, with the
 * count ahead of the records.
 */
#include "message/ShapeFields.h"

namespace quoin::message {

void AdoptShapes(ShapeList& list, const CArray<CZR3dEntData*>& shapes) {
  if (&shapes == &list.Items()) return;
  for (CZR3dEntData* shape : shapes) list.Adopt(shape);
}

void WriteShapes(CZRArchive& archive, const ShapeList& list) {
  archive.AddData(static_cast<unsigned long>(list.GetSize()));
  for (const CZR3dEntData* shape : list.Items()) shape->SerializeTo(archive);
}

bool ReadShapes(const CZRArchive& archive, ShapeList& list) {
  unsigned long count = 0;
  if (!archive.ReadData(count)) return false;
  for (unsigned long i = 0; i < count; ++i) {
    // Owned from the start, so a record whose read fails is deleted on return while those already
    // added stay in the list.
    auto shape = ZrOwned::Adopt(new CZR3dEntData);
    if (shape->SerializeFrom(archive) == 0) return false;
    list.Add(std::move(shape));
  }
  return true;
}

}  // namespace quoin::message
