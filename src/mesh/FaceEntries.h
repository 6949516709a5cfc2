// Walking the face list of a faceted record entry by entry, safely on any content.
#pragma once

#include <quoin/foundation/ZrArray.h>

#include <algorithm>

namespace quoin::mesh {

/// One entry [c, i1, ..., i|c|] of a face list: where its count stands, the count, and how many of
/// its |c| indices the list holds (fewer for an entry cut short by the end of the list).
struct FaceEntry {
  int position = 0;
  int count = 0;
  int present = 0;

  bool IsHole() const { return count < 0; }
};

/// The number of indices a count announces; safe for the most negative int.
inline long long IndexCount(int count) {
  return count < 0 ? -static_cast<long long>(count) : count;
}

/// Calls `visit` with each entry in list order.
template <class Visit>
void ForEachFaceEntry(const ZrArray<int>& list, Visit visit) {
  const long long length = list.length();
  for (long long k = 0; k < length;) {
    const int count = list[static_cast<int>(k)];
    const long long announced = IndexCount(count);
    visit(FaceEntry{static_cast<int>(k), count, static_cast<int>(std::min(announced, length - k - 1))});
    k += announced + 1;
  }
}

/// Every entry's indices stand inside the list.
inline bool EntriesFit(const ZrArray<int>& list) {
  bool fit = true;
  ForEachFaceEntry(list,
                   [&fit](const FaceEntry& entry) { fit = fit && IndexCount(entry.count) == entry.present; });
  return fit;
}

/// Every index of every entry lies in [0, vertices).
inline bool IndicesBelow(const ZrArray<int>& list, int vertices) {
  bool below = true;
  ForEachFaceEntry(list, [&](const FaceEntry& entry) {
    for (int k = 0; k < entry.present && below; ++k) {
      const int index = list[entry.position + 1 + k];
      below = index >= 0 && index < vertices;
    }
  });
  return below;
}

}  // namespace quoin::mesh
