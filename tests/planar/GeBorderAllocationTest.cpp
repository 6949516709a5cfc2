// Copies and queries of a border whose caches are built allocate nothing: borders sit in arrays by
// the ten thousand and are queried in the inner loops of everything above them.
#include <gtest/gtest.h>

#include <quoin/planar/CGeBorder.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Counts the calls of the replaced operator new in the whole program, test framework included.
// Only the difference between two readings says anything about the code between them.
std::atomic<long> g_allocations{0};

}  // namespace

// The replaced pair allocates with malloc and frees with free; the compiler cannot see that the
// two belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for exhausted memory, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  // Forwarding to the single form counts an array once. Counting here too would count it twice.
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

#pragma GCC diagnostic pop

// The first border is an arc above a half turn far from the origin and the second is straight, so
// both kinds of border go through the queries. Their answers are ignored: the counter alone
// decides.
TEST(GeBorderAllocation, WarmQueriesAndCopiesAllocateNothing) {
  const CGeBorder borders[] = {
      CGeBorder(AcGePoint3d(5e8, 3e8, 0), AcGePoint3d(5e8 + 20, 3e8, 0), -2.5),
      CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0), 0.0),
  };
  const AcGePoint3d probe(5e8 + 7, 3e8 + 4, 0);
  for (const CGeBorder& border : borders) {
    const CGeBorder& other = borders[0];
    border.IsPtOn(probe, 1.0);  // builds the caches
    border.getGeomExtents();
    other.getGeomExtents();
    // Read after the warm-up, because the first queries may allocate while they build the caches.
    // The second border's queries also use borders[0], so that one is warmed as well.
    const long before = g_allocations.load();
    double t = 0.0;
    double d = 0.0;
    AcGePoint3d pt;
    AcGePoint3d p2;
    for (int i = 0; i < 10; ++i) {
      const CGeBorder copy(border);
      // Covers assignment to a border that already exists, besides the copy construction above.
      CGeBorder assigned;
      assigned = copy;
      border.IsPtOn(probe, 1.0);
      border.IsPtOnExtend(probe, 1.0);
      border.GetClosestPoint(probe, pt);
      border.GetClosestPoint(probe, 1);
      border.GetClosestDist(probe, 0);
      border.GetParamAtPoint(probe, t);
      border.GetPointAtParam(0.3, pt);
      border.GetDistAtPoint(probe, d);
      border.GetParamAtExtend(probe, 0.0, 1);
      border.GetDistAtExtend(probe);
      border.GetTanVct(probe);
      border.IsLeft(probe);
      border.GetHorizonPt(probe, pt, p2);
      border.IsGeomExtentIntersect(other, 1.0);
      border.IsBorderSubOn(other, 0.1);
      border.GetLength();
      border.GetPointLCent();
      border.getGeomExtents();
      int count = 0;
      border.IntersectWith(other, count, pt, p2, 1.0);
      border.IsIntersect(other, 1.0);
      border.GetRelationWith(other, 0.1);
      border.GetBulgeBetween(probe, pt);
      border.GetBulgeBetween(0.2, 0.7);
    }
    // Compared after the loop, so that nothing the test framework allocates falls between the two
    // readings.
    EXPECT_EQ(g_allocations.load(), before);
  }
}
