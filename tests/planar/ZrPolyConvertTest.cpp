/*
 * Checks how polylines are built from, read into and copied between other forms: point and bulge
 * arrays, other polylines, and lists of borders. Inputs are written as vertex tables, turned into
 * the form a call takes, and the outcome is compared with a second table. Output arguments often
 * hold something before the call, so the result shows whether old content was replaced, extended
 * or left alone. Where several functions or overloads share a contract, a table of callables puts
 * them all through the same expectations.
 */
#include "planar/ZrDbPLineTestSupport.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/foundation/ZrHeap.h>
#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <functional>
#include <string>
#include <vector>

using quoin::test::ExpectNear;
using quoin::test::ExpectVertices;
using quoin::test::MakePolyline;
using quoin::test::Vertex;
using quoin::test::VertexList;

namespace {

/// A polyline that already holds something, to show what a function keeps or drops.
ZrDbPLine Occupied() {
  // Height 4, closed flag 1 and a normal off the Z axis all differ from what the tests write, so
  // each property that survives a call can be recognised afterwards.
  return MakePolyline({{{-7, -7, 4}, 0.25}, {{-8, -8, 4}, 0.5}}, 1, AcGeVector3d(0, -1, 0));
}

/// The same vertices at z = 0.
VertexList Flattened(const VertexList& vertices) {
  VertexList flat;
  // Only the height is dropped; the bulge goes through unchanged, because the functions compared
  // with this flatten points without touching arcs.
  for (const Vertex& v : vertices) flat.push_back({{v.point.x, v.point.y, 0}, v.bulge});
  return flat;
}

// Keeps the heights, so when a 3D overload ends up at z = 0 it was the function under test that
// flattened the points, not this helper.
AcArray<AcGePoint3d> PointsOf(const VertexList& vertices) {
  AcArray<AcGePoint3d> points;
  for (const Vertex& v : vertices) points.append(v.point);
  return points;
}

AcArray<AcGePoint2d> Points2dOf(const VertexList& vertices) {
  AcArray<AcGePoint2d> points;
  for (const Vertex& v : vertices) points.append(AcGePoint2d(v.point.x, v.point.y));
  return points;
}

AcArray<double> BulgesOf(const VertexList& vertices, int count) {
  AcArray<double> bulges;
  // A count below the number of vertices gives a deliberately short array for the refusal cases.
  // It must not exceed the number of vertices, since the index is not checked.
  for (int i = 0; i < count; ++i) bulges.append(vertices[i].bulge);
  return bulges;
}

// One expected segment; the bulge belongs to the run from begin to end. It stays an aggregate so
// that the tables can be written with braces.
struct BorderValue {
  AcGePoint3d begin, end;
  double bulge;
};

// Compares without tolerance: these conversions are expected to carry coordinates and bulges over
// exactly, apart from setting z to 0.
void ExpectBorder(const CGeBorder& border, const BorderValue& expected) {
  ExpectNear(border.GetPointBegin(), expected.begin, 0.0);
  ExpectNear(border.GetPointEnd(), expected.end, 0.0);
  EXPECT_EQ(border.GetBulge(), expected.bulge);
}

// Three different heights show up any z that leaks through, and the bulges cover a positive, a
// zero and a negative value. The last one, -1.0, bends only the closing segment.
const VertexList kRaised = {{{0, 0, 3}, 0.5}, {{10, 0, 4}, 0.0}, {{10, 10, 5}, -1.0}};

}  // namespace

TEST(ZrPolyCreatePoly, BuildsInXYOrRefusesAndLeavesTheOutputEmpty) {
  using Create = std::function<int(const VertexList&, int bulgeCount, int closed, ZrDbPLine&)>;
  // The lambdas give the 3D and the 2D overload one signature, so both face the same expectations,
  // including a result at z = 0 for the 3D points.
  const std::pair<std::string, Create> forms[] = {
      {"3D", [](const VertexList& v, int n, int closed,
                ZrDbPLine& out) { return ZrPoly::CreatePoly(PointsOf(v), BulgesOf(v, n), closed, out); }},
      {"2D", [](const VertexList& v, int n, int closed,
                ZrDbPLine& out) { return ZrPoly::CreatePoly(Points2dOf(v), BulgesOf(v, n), closed, out); }},
  };
  for (const auto& [name, create] : forms) {
    SCOPED_TRACE(name);
    ZrDbPLine out = Occupied();
    // The flag goes in as -1 and must read back as -1: it is kept as the given integer and not
    // turned into 1. The normal is not an argument, so the one already in the output has to stay.
    EXPECT_EQ(create(kRaised, 3, -1, out), 1);
    ExpectVertices(out, Flattened(kRaised));
    EXPECT_EQ(out.isClosed(), -1);
    ExpectNear(out.normal(), AcGeVector3d(0, -1, 0), 0.0);

    struct Refusal {
      std::string name;
      VertexList vertices;
      int bulges;
    };
    // Each entry breaks one rule only: the single point comes with its matching bulge, and the
    // short bulge array comes with enough points.
    const Refusal refusals[] = {
        {"one point", {{{1, 2, 0}, 0.0}}, 1},
        {"fewer bulges", kRaised, 2},
    };
    for (const Refusal& r : refusals) {
      ZrDbPLine refused = Occupied();
      EXPECT_EQ(create(r.vertices, r.bulges, 1, refused), 0) << r.name;
      // A refusal does not leave the old content in place: the two vertices go, and the closed
      // flag falls from 1 to 0.
      EXPECT_EQ(refused.numVerts(), 0) << r.name;
      EXPECT_EQ(refused.isClosed(), 0) << r.name;
    }
  }
}

TEST(ZrPolyAssignPoly, CountsOfPointsAndBulgesDecideClosedOpenOrEmpty) {
  struct Case {
    std::string name;
    int points;
    int bulges;
    int expectedVertices;  // -1: as many as points, with the bulges given
    int expectedClosed;
  };
  // The difference between the two counts is the only way to say open or closed here. Three points
  // with three bulges include one for the closing segment; with two there is none, so the line is
  // open.
  const Case cases[] = {
      {"as many bulges as points: closed", 3, 3, 3, 1}, {"one bulge fewer: open, last bulge 0", 3, 2, 3, 0},
      {"two bulges fewer: empty", 3, 1, 0, 0},          {"more bulges than points: empty", 2, 3, 0, 0},
      {"nothing at all: empty but closed", 0, 0, 0, 1},
  };
  const VertexList source = {{{0, 0, 0}, 0.5}, {{10, 0, 0}, -0.25}, {{10, 10, 0}, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VertexList points(source.begin(), source.begin() + c.points);
    AcArray<double> bulges;
    for (int i = 0; i < c.bulges; ++i) bulges.append(source[i % source.size()].bulge);
    ZrDbPLine out = Occupied();
    ZrPoly::AssignPoly(Points2dOf(points), bulges, out);
    // Checked before the vertex count because empty results differ: mismatched counts leave flag
    // 0, while zero points with zero bulges count as equal and give flag 1.
    EXPECT_EQ(out.isClosed(), c.expectedClosed);
    if (c.expectedVertices == 0) {
      EXPECT_EQ(out.numVerts(), 0);
      continue;
    }
    VertexList expected = points;
    // The third source vertex has bulge 1.0, but only two bulges were handed over, so the last
    // vertex must read 0.0.
    if (c.bulges < c.points) expected.back().bulge = 0.0;
    ExpectVertices(out, expected);
  }
}

TEST(ZrPolyGetPlPtAndBugle, ReadsEveryVertexFlatAndReplacesTheArrays) {
  const ZrDbPLine polyline = MakePolyline(kRaised, -1);
  const VertexList flat = Flattened(kRaised);

  // Each array starts with one stray element. A length of 3 afterwards means it was replaced;
  // appending would give 4.
  AcArray<AcGePoint3d> points3d{AcGePoint3d(9, 9, 9)};
  AcArray<double> bulges{7.0};
  int closed = 0;
  EXPECT_EQ(ZrPoly::GetPlPtAndBugle(&polyline, points3d, bulges, closed), 1);
  EXPECT_EQ(closed, -1);
  // Stops the test on a wrong length, because the loop below indexes both arrays up to 2.
  ASSERT_EQ(points3d.length(), 3);
  ASSERT_EQ(bulges.length(), 3);
  for (int i = 0; i < 3; ++i) {
    ExpectNear(points3d[i], flat[i].point, 0.0);
    EXPECT_EQ(bulges[i], flat[i].bulge);
  }
  points3d = {AcGePoint3d(9, 9, 9)};
  EXPECT_EQ(ZrPoly::GetPlPtAndBugle(&polyline, points3d, bulges), 1);
  EXPECT_EQ(points3d.length(), 3);

  AcArray<AcGePoint2d> points2d{AcGePoint2d(9, 9)};
  bulges = {7.0};
  closed = 0;
  // This form takes the polyline by reference, so it has no null case; the null checks further
  // down use the pointer forms.
  ZrPoly::GetPlPtAndBugle(polyline, points2d, bulges, closed);
  EXPECT_EQ(closed, -1);
  ASSERT_EQ(points2d.length(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(points2d[i].isEqualTo(AcGePoint2d(flat[i].point.x, flat[i].point.y)));
  points2d = {AcGePoint2d(9, 9)};
  EXPECT_EQ(ZrPoly::GetPlPtAndBugle(&polyline, points2d, bulges), 1);
  EXPECT_EQ(points2d.length(), 3);
  EXPECT_EQ(bulges.length(), 3);

  // A null polyline touches nothing.
  AcArray<AcGePoint3d> untouched3d{AcGePoint3d(9, 9, 9)};
  AcArray<AcGePoint2d> untouched2d{AcGePoint2d(9, 9)};
  AcArray<double> untouchedBulges{7.0};
  // 5 is neither the 0 nor the -1 used above, so a write of either value would be noticed.
  closed = 5;
  EXPECT_EQ(ZrPoly::GetPlPtAndBugle(nullptr, untouched3d, untouchedBulges, closed), 0);
  EXPECT_EQ(ZrPoly::GetPlPtAndBugle(nullptr, untouched3d, untouchedBulges), 0);
  EXPECT_EQ(ZrPoly::GetPlPtAndBugle(nullptr, untouched2d, untouchedBulges), 0);
  EXPECT_EQ(closed, 5);
  EXPECT_EQ(untouched3d.length(), 1);
  EXPECT_EQ(untouched2d.length(), 1);
  EXPECT_EQ(untouchedBulges.length(), 1);
}

TEST(ZrPolyResetPlPtAndBugle, ReplacesTheVerticesInXY) {
  const AcArray<double> bulges = BulgesOf(kRaised, 3);
  using Reset = std::function<int(ZrDbPLine*, const AcArray<double>&)>;
  const std::pair<std::string, Reset> forms[] = {
      {"2D", [](ZrDbPLine* p,
                const AcArray<double>& b) { return ZrPoly::ResetPlPtAndBugle(p, Points2dOf(kRaised), b); }},
      {"3D", [](ZrDbPLine* p,
                const AcArray<double>& b) { return ZrPoly::ResetPlPtAndBugle(p, PointsOf(kRaised), b); }},
  };
  for (const auto& [name, reset] : forms) {
    SCOPED_TRACE(name);
    // Resetting a polyline that has vertices clears its closed flag; one without keeps it.
    ZrDbPLine occupied = Occupied();
    EXPECT_EQ(reset(&occupied, bulges), 1);
    ExpectVertices(occupied, Flattened(kRaised));
    EXPECT_EQ(occupied.isClosed(), 0);
    ExpectNear(occupied.normal(), AcGeVector3d(0, -1, 0), 0.0);

    // No vertices but flag 1: this separates the flag's fate from the reset itself. The same call
    // that clears the flag of an occupied polyline must leave this one closed.
    ZrDbPLine emptyClosed = MakePolyline({}, 1);
    EXPECT_EQ(reset(&emptyClosed, bulges), 1);
    ExpectVertices(emptyClosed, Flattened(kRaised));
    EXPECT_EQ(emptyClosed.isClosed(), 1);

    // Three points with two bulges. Unlike CreatePoly, which empties its output on a refusal, the
    // reset must leave vertices and flag as they were.
    ZrDbPLine refused = Occupied();
    EXPECT_EQ(reset(&refused, BulgesOf(kRaised, 2)), 0);
    ExpectVertices(refused, quoin::test::VerticesOf(Occupied()));
    EXPECT_EQ(refused.isClosed(), 1);
    EXPECT_EQ(reset(nullptr, bulges), 0);
  }
  // Equal counts are not enough here: zero points with zero bulges are refused and the two old
  // vertices stay, whereas AssignPoly accepts the same input and empties the polyline.
  ZrDbPLine noPoints = Occupied();
  EXPECT_EQ(ZrPoly::ResetPlPtAndBugle(&noPoints, AcArray<AcGePoint2d>(), AcArray<double>()), 0);
  EXPECT_EQ(noPoints.numVerts(), 2);
}

TEST(ZrPolyCopies, CopyIn3DWithNormalOrInXYKeepingTheNormal) {
  const ZrDbPLine source = MakePolyline(kRaised, 1, AcGeVector3d(0, -1, 0));
  using Copy = void (*)(const ZrDbPLine&, ZrDbPLine&);
  // The Copy type selects the overload of AssignPoly that takes two polylines; the array form
  // tested above has the same name.
  const std::pair<std::string, Copy> fullCopies[] = {
      {"AssignPoly", ZrPoly::AssignPoly},
      {"ChangePoly", ZrPoly::ChangePoly},
      {"ChangePoly3d", ZrPoly::ChangePoly3d},
      {"GetPLine", ZrPoly::GetPLine},
  };
  for (const auto& [name, copy] : fullCopies) {
    SCOPED_TRACE(name);
    ZrDbPLine out = MakePolyline({{{1, 1, 1}}}, 0);
    copy(source, out);
    ExpectVertices(out, kRaised);
    EXPECT_EQ(out.isClosed(), 1);
    ExpectNear(out.normal(), AcGeVector3d(0, -1, 0), 0.0);

    // The source may be the destination itself, or its plane copy.
    ZrDbPLine self = source;
    copy(self, self);
    ExpectVertices(self, kRaised);
    // Read before the copy, since the copy overwrites the polyline that the plane copy was
    // obtained from. Afterwards the normal is (0, 0, 1) instead of (0, -1, 0), so the plane copy's
    // own normal is taken along.
    const VertexList onPlane = quoin::test::VerticesOf(*self.GetPLineOnPlane());
    copy(*self.GetPLineOnPlane(), self);
    ExpectVertices(self, onPlane);
    ExpectNear(self.normal(), AcGeVector3d(0, 0, 1), 0.0);
  }

  // The output's normal (1, 0, 0) differs from the source's (0, -1, 0), which shows whose normal
  // survives. Vertices at z = 0 and the closed flag come from the source.
  ZrDbPLine out = MakePolyline({{{1, 1, 1}}}, 0, AcGeVector3d(1, 0, 0));
  ZrPoly::CopyPolyNoWidth(source, out);
  ExpectVertices(out, Flattened(kRaised));
  EXPECT_EQ(out.isClosed(), 1);
  ExpectNear(out.normal(), AcGeVector3d(1, 0, 0), 0.0);

  ZrDbPLine self = source;
  ZrPoly::CopyPolyNoWidth(self, self);
  ExpectVertices(self, Flattened(kRaised));
  EXPECT_EQ(self.isClosed(), 1);
}

TEST(AreaOprGetBorderFrom, OneBorderPerSegmentWithLength) {
  struct Case {
    std::string name;
    VertexList vertices;
    int closed;
    std::vector<BorderValue> borders;
  };
  // Segments without length in XY give no border, and their bulge goes with them. Five vertices
  // with the last on the first give four borders, losing the closing 0.5; in the raised case the
  // step from z 3 to z 8 loses its 0.7, so three segments give two borders.
  const Case cases[] = {
      {"open, one vertex", {{{1, 1, 0}, 0.5}}, 0, {}},
      {"closed, one vertex", {{{1, 1, 0}, 0.5}}, 1, {}},
      {"closed square: the last border runs back to vertex 0",
       {{{0, 0, 0}, 0.5}, {{10, 0, 0}}, {{10, 10, 0}, -1.0}, {{0, 10, 0}, 0.25}},
       1,
       {{{0, 0, 0}, {10, 0, 0}, 0.5},
        {{10, 0, 0}, {10, 10, 0}, 0.0},
        {{10, 10, 0}, {0, 10, 0}, -1.0},
        {{0, 10, 0}, {0, 0, 0}, 0.25}}},
      {"open square: no closing border, the last bulge unused",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}, 0.25}},
       0,
       {{{0, 0, 0}, {10, 0, 0}, 0.0}, {{10, 0, 0}, {10, 10, 0}, 0.0}, {{10, 10, 0}, {0, 10, 0}, 0.0}}},
      {"closed, last repeats the first",
       {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}, 0.5}},
       -1,
       {{{0, 0, 0}, {10, 0, 0}, 0.0},
        {{10, 0, 0}, {10, 10, 0}, 0.0},
        {{10, 10, 0}, {0, 10, 0}, 0.0},
        {{0, 10, 0}, {0, 0, 0}, 0.0}}},
      {"raised vertices lie at z 0, a vertical step has no length",
       {{{0, 0, 3}, 0.7}, {{0, 0, 8}, 1.0}, {{10, 0, 8}}, {{20, 0, 9}}},
       0,
       {{{0, 0, 0}, {10, 0, 0}, 1.0}, {{10, 0, 0}, {20, 0, 0}, 0.0}}},
  };
  // Borders are the XY shadow: a polyline facing down has each arc turning the other way.
  for (const Case& c : cases) {
    for (const double facing : {1.0, -1.0}) {
      SCOPED_TRACE(testing::Message() << c.name << ", facing " << facing);
      const ZrDbPLine polyline = MakePolyline(c.vertices, c.closed, AcGeVector3d(0, 0, facing));
      std::vector<BorderValue> shadow = c.borders;
      // A bulge of 0.5 is expected as -0.5 when the polyline faces down. A straight 0.0 becomes
      // -0.0, which EXPECT_EQ treats as equal.
      for (BorderValue& border : shadow) border.bulge *= facing;
      using ToBorders = void (*)(const ZrDbPLine&, BorderList&);
      // The explicit pointer type is needed to choose the list form, because GetBorderFrom also
      // has a form that returns a single border.
      for (ToBorders getBorders : {ToBorders{AreaOpr::GetBorderFrom}, ToBorders{AreaOpr::GetBorderFromPl}}) {
        BorderList borders;
        // A border that belongs to no case; the size check fails if it is still in the list after
        // the call.
        borders.Add(CGeBorder(AcGePoint3d(5, 5, 5), AcGePoint3d(6, 6, 6), 0.5));
        getBorders(polyline, borders);
        ASSERT_EQ(borders.GetSize(), static_cast<INT_PTR>(shadow.size()));
        for (std::size_t i = 0; i < shadow.size(); ++i)
          ExpectBorder(borders[static_cast<INT_PTR>(i)], shadow[i]);
      }

      // The heap form: the same borders, each the caller's; a pointer the list held stays the caller's.
      CGeBorder held;
      ZrArray<CGeBorder*> pointers;
      pointers.append(&held);
      AreaOpr::GetBorderPtrFrom(polyline, pointers);
      ASSERT_EQ(pointers.length(), static_cast<int>(shadow.size()));
      for (int i = 0; i < pointers.length(); ++i) {
        EXPECT_NE(pointers[i], &held);
        ExpectBorder(*pointers[i], shadow[i]);
        // Each border handed out has to be released through ZrHeap. The local held must never get
        // here, which is why the check above makes sure that its pointer has left the list.
        ZrHeap::Delete(pointers[i]);
      }
    }
  }
}

TEST(AreaOprGetBorderFrom, TheFirstSegmentReadsMissingVerticesAsTheOrigin) {
  ExpectBorder(AreaOpr::GetBorderFrom(MakePolyline(kRaised)), {{0, 0, 0}, {10, 0, 0}, 0.5});
  // With a single vertex the begin point and the bulge are real, while the end falls back to (0,
  // 0, 0). An empty polyline gives the origin twice and bulge 0.
  ExpectBorder(AreaOpr::GetBorderFrom(MakePolyline({{{3, 4, 5}, -0.5}})), {{3, 4, 0}, {0, 0, 0}, -0.5});
  ExpectBorder(AreaOpr::GetBorderFrom(ZrDbPLine()), {{0, 0, 0}, {0, 0, 0}, 0.0});
}

TEST(AreaOprGetPolyFromBorder, ChainsBeforeWhatThePolylineHeld) {
  struct Case {
    std::string name;
    std::vector<BorderValue> borders;
    VertexList expected;  // ahead of the two vertices the polyline held
    int closed;
  };
  // Closing depends on the 3D gap between the last end and the first begin. A gap of 0.5 closes,
  // and -0.25 then bends the closing segment. In the last case the gap is 0.5 in XY but about 5.02
  // with the height, so the end becomes a vertex of its own, still written at z = 0.
  const Case cases[] = {
      {"no border: nothing added, closed", {}, {}, 1},
      {"ends within 1.0: closed",
       {{{0, 0, 0}, {10, 0, 0}, 0.5}, {{10, 0, 0}, {10, 10, 0}, 0.0}, {{10, 10, 0}, {0, 0.5, 0}, -0.25}},
       {{{0, 0, 0}, 0.5}, {{10, 0, 0}}, {{10, 10, 0}, -0.25}},
       1},
      {"ends apart: the last end follows with bulge 0, open",
       {{{0, 0, 2}, {10, 0, 2}, 0.5}, {{10, 0, 2}, {10, 10, 2}, 1.0}},
       {{{0, 0, 0}, 0.5}, {{10, 0, 0}, 1.0}, {{10, 10, 0}}},
       0},
      {"ends within 1.0 in XY but apart in 3D: open",
       {{{0, 0, 0}, {10, 0, 0}, 0.0}, {{10, 0, 0}, {0, 0.5, 5}, 0.0}},
       {{{0, 0, 0}}, {{10, 0, 0}}, {{0, 0.5, 0}}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BorderList borders;
    for (const BorderValue& b : c.borders) borders.Add(CGeBorder(b.begin, b.end, b.bulge));
    using ToPolyline = void (*)(const BorderList&, ZrDbPLine&);
    for (ToPolyline getPoly :
         {ToPolyline{AreaOpr::GetPolyFromBorder}, ToPolyline{AreaOpr::GetPlFromBorder}}) {
      ZrDbPLine polyline = Occupied();
      // Taken before the call because the polyline is changed in place. These vertices are
      // expected behind the new ones with their height of 4 intact.
      const VertexList held = quoin::test::VerticesOf(polyline);
      getPoly(borders, polyline);
      VertexList expected = c.expected;
      expected.insert(expected.end(), held.begin(), held.end());
      ExpectVertices(polyline, expected);
      // The polyline starts with flag 1, so the open cases also prove that the flag is overwritten
      // and not merely kept.
      EXPECT_EQ(polyline.isClosed(), c.closed);
    }
  }
}

// Borders and back: a closed polyline in XY without repeated vertices comes back as it was.
TEST(AreaOprGetPolyFromBorder, UndoesGetBorderFrom) {
  // Whole numbers of this size are exact in a double, so the sides of 10 survive without rounding
  // even this far from the origin.
  const VertexList ring = {{{5e8, 3e8, 0}, 0.5}, {{5e8 + 10, 3e8, 0}}, {{5e8 + 10, 3e8 + 10, 0}, -1.0}};
  BorderList borders;
  AreaOpr::GetBorderFrom(MakePolyline(ring, 1), borders);
  // Must start empty, since the chain is placed in front of whatever the polyline already holds.
  // The last border ends exactly on the first begin, which brings back the closed flag.
  ZrDbPLine back;
  AreaOpr::GetPolyFromBorder(borders, back);
  ExpectVertices(back, ring);
  EXPECT_EQ(back.isClosed(), 1);
}
