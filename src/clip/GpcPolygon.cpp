// Building blocks of the clipper polygon: release, move, copy, and the operation mapping.
#include <quoin/clip/GpcPolygon.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

/// A malloc'd copy of `count` elements, null for none; throws when memory runs out.
template <class T>
T* MallocCopy(const T* source, int count) {
  if (count <= 0 || source == nullptr) return nullptr;
  const std::size_t bytes = sizeof(T) * static_cast<std::size_t>(count);
  // Must come from malloc, since gpc_free_polygon releases vertex arrays with std::free.
  T* copy = static_cast<T*>(std::malloc(bytes));
  if (copy == nullptr) throw std::bad_alloc();
  std::memcpy(copy, source, bytes);
  return copy;
}

}  // namespace

void gpc_free_polygon(gpc_polygon* polygon) {
  if (polygon == nullptr) return;
  if (polygon->contour != nullptr) {
    for (int c = 0; c < polygon->num_contours; ++c) std::free(polygon->contour[c].vertex);
  }
  std::free(polygon->hole);
  std::free(polygon->contour);
  // Resetting the pointers and the count makes a second release of the same polygon harmless.
  InitGpcPolygon(polygon);
}

// Only overwrites the fields and frees nothing, so arrays the polygon still owns must be released
// or handed over first.
void InitGpcPolygon(gpc_polygon* polygon) {
  if (polygon == nullptr) return;
  polygon->num_contours = 0;
  polygon->hole = nullptr;
  polygon->contour = nullptr;
}

void MoveGpcPolygon(gpc_polygon* source, gpc_polygon* target) {
  if (source == nullptr || target == nullptr || source == target) return;
  *target = *source;
  // The arrays now belong to the target; were the source to keep its pointers, both would free
  // them.
  InitGpcPolygon(source);
}

void CopyGpcPolygon(const gpc_polygon* source, gpc_polygon* target) {
  if (source == nullptr || target == nullptr || source == target) return;
  gpc_free_polygon(target);
  const int count = source->contour != nullptr && source->num_contours > 0 ? source->num_contours : 0;
  if (count == 0) return;
  // Built aside, so that the target is filled only once every allocation has succeeded.
  gpc_polygon copy{0, nullptr, nullptr};
  try {
    copy.contour =
        static_cast<gpc_vertex_list*>(std::calloc(static_cast<std::size_t>(count), sizeof(gpc_vertex_list)));
    copy.hole = static_cast<int*>(std::calloc(static_cast<std::size_t>(count), sizeof(int)));
    if (copy.contour == nullptr || copy.hole == nullptr) throw std::bad_alloc();
    // Set before the vertices are copied, so that a failure at contour 2 still frees those of 0
    // and 1; calloc left the later pointers null, which free ignores.
    copy.num_contours = count;
    for (int c = 0; c < count; ++c) {
      const gpc_vertex_list& from = source->contour[c];
      // Without a hole array every contour counts as an outer one.
      copy.hole[c] = source->hole != nullptr ? source->hole[c] : 0;
      copy.contour[c].vertex = MallocCopy(from.vertex, from.num_vertices);
      // The count follows the pointer: a contour without vertices keeps its place in the list,
      // with count 0 and a null array.
      copy.contour[c].num_vertices = copy.contour[c].vertex != nullptr ? from.num_vertices : 0;
    }
  } catch (const std::bad_alloc&) {
    // Out of memory: the target stays empty rather than half copied.
    gpc_free_polygon(&copy);
    return;
  }
  *target = copy;
}

gpc_op GpcOperation(UlAx::BoolOperType op) {
  switch (op) {
    case UlAx::kBoolUnion:
      return GPC_UNION;
    case UlAx::kBoolIntersect:
      return GPC_INT;
    case UlAx::kBoolSubtract:
      return GPC_DIFF;
    // Any value not named above is treated as exclusive or, not refused.
    default:
      return GPC_XOR;
  }
}
