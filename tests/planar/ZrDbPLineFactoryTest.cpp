/*
 * Checks the functions that create a polyline from points, with a bulge list, without bulges, or
 * from two points and one bulge. Each exists in a form that returns a heap polyline and a form
 * that fills one supplied by the caller. Build runs both on the same input, requires them to agree
 * on accepting or refusing, and returns copies of the results for the test to compare with the
 * expected vertices.
 */
#include "planar/ZrDbPLineTestSupport.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/Zr3DOpr.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/platform/services/CZRMemoryManager.h>

#include <optional>
#include <vector>

using quoin::test::ExpectNear;
using quoin::test::ExpectVertices;
using quoin::test::MakePolyline;
using quoin::test::VertexList;

namespace {

const AcArray<AcGePoint3d> kPoints = {{0, 0, 1}, {4, 0, 1}, {4, 3, 1}};
// The values differ from those in the inputs, so an overwritten or misplaced vertex shows up.
const VertexList kHeld = {{{9, 9, 9}, 0.9}};

/// The polyline the heap form returns and what the form into `out` adds to a polyline that
/// already holds `kHeld` (or nothing when either refuses), deleted after the call.
struct Built {
  std::optional<VertexList> heap;
  std::optional<VertexList> out;
  std::optional<AcGeVector3d> normal;
  // Stays -1 when the heap form refuses, a value neither closed flag used here can equal.
  int closed = -1;
};

template <class Heap, class Into>
Built Build(Heap heapForm, Into intoForm) {
  Built built;
  ZrDbPLine* polyline = heapForm();
  if (polyline != nullptr) {
    built.heap = quoin::test::VerticesOf(*polyline);
    built.normal = polyline->normal();
    built.closed = polyline->isClosed();
    // The vertices, normal and closed flag are copied above because the polyline is gone after
    // this call.
    ZrPoly::DeletePolyline(polyline);
  }
  // The closed flag 5 and the X normal match no input in this file, so it is plain whether the
  // call replaced them or left them alone.
  ZrDbPLine out = MakePolyline(kHeld, 5, AcGeVector3d(1, 0, 0));
  const int result = intoForm(out);
  if (result == 1) {
    built.out = quoin::test::VerticesOf(out);
    EXPECT_EQ(out.isClosed(), built.closed);
    // The normal is empty if the heap form refused, and reading it then would be undefined.
    if (built.normal) {
      // The tolerance of 0 asks both forms for the same normal, not merely a close one.
      ExpectNear(out.normal(), *built.normal, 0.0);
    }
  } else {
    EXPECT_EQ(result, 0);
    // A refusal must leave the caller's polyline untouched: its vertex, its closed flag and its
    // normal.
    ExpectVertices(out, kHeld);
    EXPECT_EQ(out.isClosed(), 5);
    ExpectNear(out.normal(), AcGeVector3d(1, 0, 0), 0.0);
  }
  EXPECT_EQ(built.heap.has_value(), built.out.has_value()) << "the two forms agree on refusing";
  return built;
}

// The filling form puts the new vertices in front, so the one already held comes last and keeps
// its bulge of 0.9.
VertexList WithHeld(VertexList vertices) {
  vertices.insert(vertices.end(), kHeld.begin(), kHeld.end());
  return vertices;
}

}  // namespace

// A closed polyline needs one bulge per point; an open one one per segment, surplus ignored.
TEST(Zr3DOpr, PointsWithBulges) {
  struct Case {
    std::vector<double> bulges;
    int closed;
    std::optional<std::vector<double>> stored;  // nothing when refused
  };
  // Three points make two segments when open. Two bulges are then enough and the last vertex
  // stores 0; a third is stored at the last vertex although no segment uses it; a fourth is
  // dropped. When closed, the third bulge belongs to the segment back to the first point, so only
  // exactly three will do.
  const Case cases[] = {
      {{0.5, -0.5}, 0, {{0.5, -0.5, 0.0}}},
      {{0.5, -0.5, 0.25}, 0, {{0.5, -0.5, 0.25}}},
      {{0.5, -0.5, 0.25, 9.0}, 0, {{0.5, -0.5, 0.25}}},
      {{0.5}, 0, std::nullopt},
      {{}, 0, std::nullopt},
      {{0.5, -0.5, 0.25}, 1, {{0.5, -0.5, 0.25}}},
      {{0.5, -0.5}, 1, std::nullopt},
      {{0.5, -0.5, 0.25, 9.0}, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(c.bulges) << " closed " << c.closed);
    AcArray<double> bulges;
    for (double b : c.bulges) bulges.append(b);
    // Its length is 3 on purpose: the polyline must store the unit vector (0, 0, -1).
    const AcGeVector3d normal(0, 0, -3);
    const Built built = Build(
        [&] { return Zr3DOpr::CreatePolyline(kPoints, bulges, normal, c.closed); },
        [&](ZrDbPLine& out) { return Zr3DOpr::CreatePolyline(kPoints, bulges, normal, c.closed, out); });
    // Must stop the test on a mismatch, because the lines below read both optionals.
    ASSERT_EQ(built.heap.has_value(), c.stored.has_value());
    if (!c.stored) continue;
    VertexList expected;
    for (int i = 0; i < 3; ++i) expected.push_back({kPoints[i], (*c.stored)[static_cast<std::size_t>(i)]});
    EXPECT_EQ(built.closed, c.closed);
    ExpectNear(*built.normal, AcGeVector3d(0, 0, -1), 0.0);
    // Rebuilt only to use the vertex comparison. The copies carry neither the normal nor the
    // closed flag, so those are checked on the Built record.
    ZrDbPLine heap = MakePolyline(*built.heap);
    ZrDbPLine out = MakePolyline(*built.out);
    ExpectVertices(heap, expected);
    ExpectVertices(out, WithHeld(expected));  // ahead of what `out` held
  }

  // The bulge count fits here, so the refusal comes from the single point alone.
  const AcArray<AcGePoint3d> one = {{0, 0, 0}};
  const AcArray<double> oneBulge = {0.0};
  const Built refused = Build(
      [&] { return Zr3DOpr::CreatePolyline(one, oneBulge, AcGeVector3d::kZAxis, 0); },
      [&](ZrDbPLine& out) { return Zr3DOpr::CreatePolyline(one, oneBulge, AcGeVector3d::kZAxis, 0, out); });
  EXPECT_FALSE(refused.heap.has_value());
}

TEST(Zr3DOpr, PointsOnly) {
  for (int closed : {0, 1}) {
    SCOPED_TRACE(closed);
    const Built built = Build(
        [&] { return Zr3DOpr::CreatePolyline(kPoints, AcGeVector3d(0, 2, 0), closed); },
        [&](ZrDbPLine& out) { return Zr3DOpr::CreatePolyline(kPoints, AcGeVector3d(0, 2, 0), closed, out); });
    ASSERT_TRUE(built.heap.has_value());
    const VertexList expected = {{kPoints[0], 0}, {kPoints[1], 0}, {kPoints[2], 0}};
    ExpectVertices(MakePolyline(*built.heap), expected);
    ExpectVertices(MakePolyline(*built.out), WithHeld(expected));
    EXPECT_EQ(built.closed, closed);
    ExpectNear(*built.normal, AcGeVector3d(0, 1, 0), 0.0);
  }
  const AcArray<AcGePoint3d> one = {{0, 0, 0}};
  const Built refused =
      Build([&] { return Zr3DOpr::CreatePolyline(one, AcGeVector3d::kZAxis, 0); },
            [&](ZrDbPLine& out) { return Zr3DOpr::CreatePolyline(one, AcGeVector3d::kZAxis, 0, out); });
  EXPECT_FALSE(refused.heap.has_value());
}

// One bulge for two points: always refused when closed.
TEST(Zr3DOpr, TwoPoints) {
  const AcGePoint3d start(1, 2, 3);
  const AcGePoint3d end(4, 6, 3);
  // The bulge belongs to the segment that leaves the start, so the start stores 0.75 and the end
  // 0.
  const Built open = Build([&] { return Zr3DOpr::CreatePolyline(start, end, 0.75, AcGeVector3d::kZAxis, 0); },
                           [&](ZrDbPLine& out) {
                             return Zr3DOpr::CreatePolyline(start, end, 0.75, AcGeVector3d::kZAxis, 0, out);
                           });
  ASSERT_TRUE(open.heap.has_value());
  ExpectVertices(MakePolyline(*open.heap), {{start, 0.75}, {end, 0.0}});
  ExpectVertices(MakePolyline(*open.out), WithHeld({{start, 0.75}, {end, 0.0}}));

  const Built closed =
      Build([&] { return Zr3DOpr::CreatePolyline(start, end, 0.75, AcGeVector3d::kZAxis, 1); },
            [&](ZrDbPLine& out) {
              return Zr3DOpr::CreatePolyline(start, end, 0.75, AcGeVector3d::kZAxis, 1, out);
            });
  EXPECT_FALSE(closed.heap.has_value());
}
