// Booleans of outlines with holes and arcs, and the arcs they get back.
#include "boolean/BooleanTestSupport.h"
#include "boolean/GeosReference.h"
#include "boolean/XYPlanePolyBooleanTestPeer.h"

#include <gtest/gtest.h>

#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>
#include <quoin/platform/containers/CArray.h>

#include <string>
#include <vector>

namespace {

using namespace boolean_test;
using Peer = CXYPlanePolyBooleanOprTestPeer;

using quoin::test::Placement;
using quoin::test::Placements;

/// Area tolerance at a placement: site coordinates keep about 1e-7 of a unit.
double AreaTol(const Placement& placement, double perimeter) {
  // An edge displaced by d changes an area by about d times its length, so the tolerance grows
  // with the perimeter. For a perimeter of 60 it is 6e-8 near the origin and 6e-5 at a far
  // placement.
  return quoin::test::IsFar(placement) ? 1e-6 * perimeter : 1e-9 * perimeter;
}

// Runs one record against one other and returns the list the call appended to. Pass done where an
// empty list could mean either an empty outcome or a refused call, since the list alone cannot
// tell them apart.
RecordList Boolean(const Shape& a, const Shape& b, UlAx::BoolOperType op, bool* done = nullptr) {
  RecordList out;
  BooleanDbPoly* first = NewRecord(a);
  BooleanDbPoly* second = NewRecord(b);
  const bool ran = CXYPlanePolyBooleanOpr::BooleanOperFace(*first, *second, op, out.list);
  if (done != nullptr) *done = ran;
  // The operands are freed before the caller looks at the results, so results that still pointed
  // into them would be read after release.
  ZrHeap::Delete(first);
  ZrHeap::Delete(second);
  return out;
}

// One edge of a closed loop. The bulge is the tangent of a quarter of the arc's angle: 0 is
// straight, 1 a half turn, and a positive value runs counter-clockwise from start to end.
struct Segment {
  AcGePoint3d start;
  AcGePoint3d end;
  double bulge;
};

// The modulo joins the last vertex back to the first, so n vertices give n edges and the last
// vertex's bulge belongs to the closing edge. The polyline is read as closed whatever its own flag
// says.
std::vector<Segment> Segments(const ZrDbPLine& polyline) {
  const VertexList vertices = quoin::test::VerticesOf(polyline);
  std::vector<Segment> segments;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    segments.push_back({vertices[i].point, vertices[(i + 1) % vertices.size()].point, vertices[i].bulge});
  }
  return segments;
}

// The comparison with zero is exact, so a straight edge that came back with a tiny leftover bulge
// would be counted as an arc.
std::vector<Segment> Arcs(const ZrDbPLine& polyline) {
  std::vector<Segment> arcs;
  for (const Segment& s : Segments(polyline)) {
    if (s.bulge != 0.0) arcs.push_back(s);
  }
  return arcs;
}

// The squares share a 5 by 5 corner, which gives 100 + 100 - 25 = 175 for the union. Its 8
// vertices are three corners of either square plus the crossings (10, 5) and (5, 10).
TEST(XYPlanePolyBoolean, OverlappingSquaresUniteIntersectAndStayApart) {
  const Shape a{Rect(0, 0, 10, 10), {}};
  const Shape b{Rect(5, 5, 15, 15), {}};
  RecordList united = Boolean(a, b, UlAx::kBoolUnion);
  ASSERT_EQ(united.size(), 1);
  EXPECT_EQ(united[0].m_outline.numVerts(), 8);
  EXPECT_TRUE(united[0].m_holes.isEmpty());
  EXPECT_NEAR(Area(united), 175.0, 1e-9);
  // A positive signed area means that the outline runs counter-clockwise; the next test expects
  // the opposite sign for a hole.
  EXPECT_GT(SignedArea(united[0].m_outline), 0.0);

  RecordList common = Boolean(a, b, UlAx::kBoolIntersect);
  ASSERT_EQ(common.size(), 1);
  EXPECT_EQ(common[0].m_outline.numVerts(), 4);
  EXPECT_NEAR(Area(common), 25.0, 1e-9);

  // Operands that do not meet are a successful boolean with an empty outcome, so the return value
  // must be true although nothing is appended.
  bool done = false;
  RecordList apart = Boolean(a, Shape{Rect(30, 0, 40, 10), {}}, UlAx::kBoolIntersect, &done);
  EXPECT_TRUE(done);
  EXPECT_EQ(apart.size(), 0);

  // The symmetric difference is the union less the shared part, 175 - 25 = 150, and the difference
  // is 100 - 25 = 75.
  RecordList either = Boolean(a, b, UlAx::kBoolXor);
  EXPECT_NEAR(Area(either), 150.0, 1e-9);
  RecordList less = Boolean(a, b, UlAx::kBoolSubtract);
  EXPECT_NEAR(Area(less), 75.0, 1e-9);
}

// A hole can arise from the cut or come in with an operand. Both ways must end as one record of
// area 100 - 4 = 96 with the hole attached to it, not as a second record.
TEST(XYPlanePolyBoolean, HolesComeBackAsHolesOfTheirOutline) {
  const Shape square{Rect(0, 0, 10, 10), {}};
  RecordList cut = Boolean(square, Shape{Rect(4, 4, 6, 6), {}}, UlAx::kBoolSubtract);
  ASSERT_EQ(cut.size(), 1);
  ASSERT_EQ(cut[0].m_holes.length(), 1);
  EXPECT_NEAR(Area(cut), 96.0, 1e-9);
  EXPECT_LT(SignedArea(*cut[0].m_holes[0]), 0.0);

  // The clip lies far from the square, so the operation removes nothing and the operand's own hole
  // has to survive the trip through the engine.
  const Shape holed{Rect(0, 0, 10, 10), {Rect(4, 4, 6, 6)}};
  RecordList kept = Boolean(holed, Shape{Rect(50, 50, 60, 60), {}}, UlAx::kBoolSubtract);
  ASSERT_EQ(kept.size(), 1);
  ASSERT_EQ(kept[0].m_holes.length(), 1);
  EXPECT_NEAR(Area(kept), 96.0, 1e-9);

  // An island inside the hole is an outline of its own.
  RecordList island = Boolean(holed, Shape{Rect(4.5, 4.5, 5.5, 5.5), {}}, UlAx::kBoolUnion);
  // The 1 by 1 island does not touch the edge of the 2 by 2 hole, so it cannot merge with the
  // holed square: two records, of area 96 + 1 = 97.
  ASSERT_EQ(island.size(), 2);
  EXPECT_NEAR(Area(island), 97.0, 1e-9);
}

TEST(XYPlanePolyBoolean, SubjectsOverlappingEachOtherCountOnceEach) {
  // The fill is even-odd over all subjects: where two subjects overlap, neither counts.
  RecordList subjects;
  // The two subjects overlap in a 5 by 10 strip. Even-odd filling drops the strip from both, 200 -
  // 2 * 50 = 100, where counting covered ground once would give 150.
  subjects.list.append(NewRecord(Shape{Rect(0, 0, 10, 10), {}}));
  subjects.list.append(NewRecord(Shape{Rect(5, 0, 15, 10), {}}));
  RecordList out;
  // The clip covers both subjects with room to spare, so the intersection returns just what the
  // fill rule makes of them.
  ZrDbPLine clip = Closed(Rect(-100, -100, 100, 100));
  ASSERT_TRUE(CXYPlanePolyBooleanOpr::BooleanOperFace(subjects.list, clip, UlAx::kBoolIntersect, out.list));
  EXPECT_NEAR(Area(out), 100.0, 1e-9);
}

// Applying the clips in turn differs from filling them together: even-odd over both subtract clips
// would spare the unit square they share and leave 94 instead of 93.
TEST(XYPlanePolyBoolean, ClipsApplyOneAfterTheOther) {
  RecordList subjects;
  subjects.list.append(NewRecord(Shape{Rect(0, 0, 10, 10), {}}));
  struct Case {
    UlAx::BoolOperType op;
    std::vector<VertexList> clips;
    double area;
  };
  // The union adds 100 for the adjoining square, 100 - 25 for the one overlapping that, and 36 - 1
  // for the one on the origin corner. The intersection narrows to x 5 to 10, then to y 5 to 10.
  // The symmetric difference leaves 75 after the first clip, loses the 2 by 2 overlap with the
  // second and gains the other 12 of its 16.
  const std::vector<Case> cases = {
      // Overlapping clips: 100 - (4 + 4 - 1).
      {UlAx::kBoolSubtract, {Rect(2, 2, 4, 4), Rect(3, 3, 5, 5)}, 93.0},
      {UlAx::kBoolUnion,
       {Rect(10, 0, 20, 10), Rect(15, 5, 25, 15), Rect(-5, -5, 1, 1)},
       100.0 + 100 + 75 + 36 - 1},
      {UlAx::kBoolIntersect, {Rect(5, 0, 15, 10), Rect(0, 5, 10, 15)}, 25.0},
      // ((S xor C1) xor C2): the square's corner quarter and C2's outside part.
      {UlAx::kBoolXor, {Rect(0, 0, 5, 5), Rect(8, 8, 12, 12)}, 75.0 - 4 + 12},
  };
  // The one subject list serves every case, so a call that changed its operands would upset the
  // areas of the later cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    RecordList clips;
    for (const VertexList& clip : c.clips) clips.list.append(NewRecord(Shape{clip, {}}));
    RecordList out;
    ASSERT_TRUE(CXYPlanePolyBooleanOpr::BooleanOperFace(subjects.list, clips.list, c.op, out.list));
    EXPECT_NEAR(Area(out), c.area, 1e-9) << Describe(out.list);
  }
}

// Three lists hold no usable operand or too few: an empty one, and one whose sole outline is a
// single point. A null entry beside a real record is passed over and does not make the list
// unusable.
TEST(XYPlanePolyBoolean, AnOperandListWithoutAnOperandRunsNoBoolean) {
  RecordList none;
  RecordList some;
  some.list.append(NewRecord(Shape{Rect(0, 0, 10, 10), {}}));
  some.list.append(nullptr);
  RecordList unflattened;
  unflattened.list.append(NewRecord(Shape{{{{3, 3, 0}}}, {}}));
  RecordList out;
  // The list starts with one record so that the checks show both that a refused call appends
  // nothing and that it leaves earlier content in place.
  out.list.append(NewRecord(Shape{Rect(0, 0, 1, 1), {}}));
  EXPECT_FALSE(CXYPlanePolyBooleanOpr::BooleanOperFace(none.list, some.list, UlAx::kBoolUnion, out.list));
  EXPECT_FALSE(CXYPlanePolyBooleanOpr::BooleanOperFace(some.list, none.list, UlAx::kBoolUnion, out.list));
  EXPECT_FALSE(
      CXYPlanePolyBooleanOpr::BooleanOperFace(some.list, unflattened.list, UlAx::kBoolUnion, out.list));
  EXPECT_EQ(out.size(), 1);
  // The same list serves as subject and clip. The square less itself is empty, so the call
  // succeeds and the count stays at 1.
  EXPECT_TRUE(CXYPlanePolyBooleanOpr::BooleanOperFace(some.list, some.list, UlAx::kBoolSubtract, out.list));
  EXPECT_EQ(out.size(), 1);
}

TEST(XYPlanePolyBoolean, AnOutlineOfTwoPointsAddsNothingAndNeitherDoItsHoles) {
  // Two points enclose no area, yet the outline is accepted, unlike the single point in the test
  // above. The union is therefore the other square alone, with area 100 and no trace of the inner
  // rectangle.
  const Shape line{{{{0, 0, 0}}, {{10, 0, 0}}}, {Rect(2, 2, 4, 4)}};
  bool done = false;
  RecordList out = Boolean(line, Shape{Rect(0, 0, 10, 10), {}}, UlAx::kBoolUnion, &done);
  EXPECT_TRUE(done);
  ASSERT_EQ(out.size(), 1);
  EXPECT_TRUE(out[0].m_holes.isEmpty());
  EXPECT_NEAR(Area(out), 100.0, 1e-9);
}

// Neither a NaN nor a value of 1e300 can be carried into the engine. The call has to report
// failure, which sets it apart from an empty outcome, where it returns true.
TEST(XYPlanePolyBoolean, CoordinatesTheEngineCannotTakeFailWithNothingAppended) {
  const double huge = 1e300;
  for (const double bad : {std::nan(""), huge}) {
    SCOPED_TRACE(bad);
    bool done = true;
    RecordList out =
        Boolean(Shape{Rect(0, 0, 10, 10), {}}, Shape{Rect(5, 5, bad, 15), {}}, UlAx::kBoolUnion, &done);
    EXPECT_FALSE(done);
    EXPECT_EQ(out.size(), 0);
  }
}

// The output array is appended to, not cleared: after the second call the first result is still at
// index 0 and the union of 175 is at index 1. An empty input succeeds and adds nothing.
TEST(XYPlanePolyBoolean, UnitPolylineArrKeepsTheOutlinesOfTheUnion) {
  ZrArray<ZrDbPLine*> out;
  CArray<ZrDbPLine*, ZrDbPLine*> in;
  EXPECT_TRUE(CXYPlanePolyBooleanOpr::UnitPolylineArr(in, out));
  EXPECT_TRUE(out.isEmpty());

  ZrDbPLine a = Closed(Rect(0, 0, 10, 10));
  ZrDbPLine b = Closed(Rect(5, 5, 15, 15));
  in.Add(&a);
  ASSERT_TRUE(CXYPlanePolyBooleanOpr::UnitPolylineArr(in, out));
  ASSERT_EQ(out.length(), 1);
  EXPECT_NEAR(SignedArea(*out[0]), 100.0, 1e-12);
  in.Add(&b);
  ASSERT_TRUE(CXYPlanePolyBooleanOpr::UnitPolylineArr(in, out));
  ASSERT_EQ(out.length(), 2);
  EXPECT_NEAR(SignedArea(*out[1]), 175.0, 1e-9);
  // The caller owns the returned polylines. Deleting them also empties the array, which the length
  // check after the next call relies on. The input polylines live on the stack and must not be
  // deleted.
  out.DeleteAllItems();

  // Four bars around a hole: the union's hole is dropped.
  ZrDbPLine bars[] = {Closed(Rect(0, 0, 30, 10)), Closed(Rect(20, 0, 30, 30)), Closed(Rect(0, 20, 30, 30)),
                      Closed(Rect(0, 0, 10, 30))};
  CArray<ZrDbPLine*, ZrDbPLine*> ring;
  for (ZrDbPLine& bar : bars) ring.Add(&bar);
  ASSERT_TRUE(CXYPlanePolyBooleanOpr::UnitPolylineArr(ring, out));
  ASSERT_EQ(out.length(), 1);
  // The bars enclose a 10 by 10 gap. With the hole dropped the outline measures 30 * 30 = 900,
  // while the ground covered by the bars is 800.
  EXPECT_NEAR(SignedArea(*out[0]), 900.0, 1e-9);
  out.DeleteAllItems();
}

TEST(XYPlanePolyBoolean, AGentleKinkInALongWallKeepsItsArea) {
  // An 18 m wall bent 0.45 out at its middle turns by only 1e-4 there; the kink stays in the
  // outcome, and with it the 4050 of floor between the bent wall and the straight one.
  const VertexList room = {
      {{0, 0, 0}}, {{9000, -0.45, 0}}, {{18000, 0, 0}}, {{18000, 6000, 0}}, {{0, 6000, 0}}};
  // The bend adds a triangle of base 18000 and height 0.45, that is 4050 on top of 108,000,000.
  const double area = 18000.0 * 6000 + 18000 * 0.45 / 2;
  for (const Placement& placement : Placements()) {
    // Starting the loop at each of its five vertices puts the kink at the first, last and inner
    // positions, so a step that treats the loop's start differently would show up.
    for (int start = 0; start < 5; ++start) {
      SCOPED_TRACE(placement.name + ", from " + std::to_string(start));
      const Shape kinked{Moved(StartedAt(room, static_cast<std::size_t>(start)), placement.matrix), {}};
      const Shape cover{Moved(Rect(-100, -100, 18100, 6100), placement.matrix), {}};
      const Shape far{Moved(Rect(30000, 0, 31000, 1000), placement.matrix), {}};
      // The cover contains the whole room and the far rectangle misses it, so both operations
      // should return the room unchanged. The tolerance is 5e-5, or 0.05 at a far placement, well
      // under the 4050 that losing the kink would cost.
      EXPECT_NEAR(Area(Boolean(kinked, cover, UlAx::kBoolIntersect)), area, AreaTol(placement, 5e4));
      EXPECT_NEAR(Area(Boolean(kinked, far, UlAx::kBoolSubtract)), area, AreaTol(placement, 5e4));
    }
  }
}

// ---- Arcs --------------------------------------------------------------------------------------

/// The cases below are replayed at every placement, with the circle run either way.
TEST(XYPlanePolyBoolean, ASquareUnitedWithACircleOnItsCornerGetsOneThreeQuarterArc) {
  for (const Placement& placement : Placements()) {
    for (const bool clockwise : {false, true}) {
      for (int start = 0; start < 4; ++start) {
        SCOPED_TRACE(placement.name + (clockwise ? ", clockwise circle" : "") + ", square from " +
                     std::to_string(start));
        // A quarter of the disc lies inside the square's corner. The other three quarters stick
        // out and replace the corner (10, 10).
        const VertexList circle = Circle(10, 10, 3);
        const Shape square{
            Moved(StartedAt(Rect(0, 0, 10, 10), static_cast<std::size_t>(start)), placement.matrix), {}};
        const Shape disc{Moved(clockwise ? Reversed(circle) : circle, placement.matrix), {}};
        RecordList out = Boolean(square, disc, UlAx::kBoolUnion);
        ASSERT_EQ(out.size(), 1) << Describe(out.list);
        const std::vector<Segment> arcs = Arcs(out[0].m_outline);
        ASSERT_EQ(arcs.size(), 1u) << Describe(out.list);
        // Three quarters of a turn is 270 degrees, and a quarter of that is 67.5 degrees, so the
        // bulge is tan(3 * pi / 8), about 2.414. It is positive even when the source circle ran
        // clockwise, because the outline turns counter-clockwise.
        EXPECT_NEAR(arcs[0].bulge, std::tan(3 * kPi / 8), 1e-6);
        const AcGePoint2d centre = ArcCentre(arcs[0].start, arcs[0].end, arcs[0].bulge);
        const AcGePoint3d expected = placement.matrix * AcGePoint3d(10, 10, 0);
        EXPECT_NEAR(centre.x, expected.x, 1e-5);
        EXPECT_NEAR(centre.y, expected.y, 1e-5);
        // Three corners of the square remain, joined by the arc's ends at (10, 7) and (7, 10).
        // Leftover division points would raise the count.
        EXPECT_EQ(out[0].m_outline.numVerts(), 5);
        // The arc ends are division points of the circle, so the area is exact.
        EXPECT_NEAR(Area(out), 100.0 + 27.0 * kPi / 4, AreaTol(placement, 60.0));
      }
    }
  }
}

TEST(XYPlanePolyBoolean, AWholeSourceCircleComesBackAsTheFullCircleTurningAsItsLoop) {
  // An outline counter-clockwise, a hole (a column inside a room) clockwise, whichever way the
  // source circle ran.
  for (const Placement& placement : Placements()) {
    for (const bool clockwise : {false, true}) {
      SCOPED_TRACE(placement.name + (clockwise ? ", clockwise circle" : ""));
      const VertexList circle = Circle(0, 0, 300);
      const Shape disc{Moved(clockwise ? Reversed(circle) : circle, placement.matrix), {}};
      // Taking away a rectangle that misses the disc returns the disc as an outline, and taking
      // the disc from the room returns it as a hole, so one circle is checked in both roles.
      const Shape far{Moved(Rect(500, 0, 510, 10), placement.matrix), {}};
      const Shape room{Moved(Rect(-2500, -1500, 3500, 2500), placement.matrix), {}};
      RecordList column = Boolean(disc, far, UlAx::kBoolSubtract);
      RecordList floor = Boolean(room, disc, UlAx::kBoolSubtract);
      ASSERT_EQ(column.size(), 1);
      ASSERT_EQ(floor.size(), 1);
      ASSERT_EQ(floor[0].m_holes.length(), 1);
      const AcGePoint3d centre = placement.matrix * AcGePoint3d(0, 0, 0);
      const ZrDbPLine* outline = &column[0].m_outline;
      // The cast gives both entries the same pointer type, which the braced list needs to be
      // deduced.
      for (const ZrDbPLine* loop : {outline, static_cast<const ZrDbPLine*>(floor[0].m_holes[0])}) {
        const double turn = loop == outline ? 1.0 : -1.0;
        const VertexList vertices = quoin::test::VerticesOf(*loop);
        ASSERT_EQ(vertices.size(), 2u) << Describe(column.list) << Describe(floor.list);
        // The rebuilt circle starts at its leftmost point with the rightmost second, whichever way
        // the source ran. The bulges are compared exactly, since a half turn is exactly 1 or -1.
        EXPECT_NEAR(vertices[0].point.x, centre.x - 300, 1e-5);
        EXPECT_NEAR(vertices[0].point.y, centre.y, 1e-5);
        EXPECT_NEAR(vertices[1].point.x, centre.x + 300, 1e-5);
        EXPECT_EQ(vertices[0].bulge, turn);
        EXPECT_EQ(vertices[1].bulge, turn);
        EXPECT_NEAR(SignedArea(*loop), turn * 90000 * kPi, 1e-6);
      }
    }
  }
}

TEST(XYPlanePolyBoolean, ARoomLessAColumnAcrossItsWallKeepsTheColumnsCircle) {
  // The column's centre lies 57 inside the wall line: the floor is the room less the part of the
  // disc above the wall, the whole disc less the cap below it.
  const double r = 200;
  const double depth = 57;
  // The area of a circular segment is r * r * acos(d / r) - d * sqrt(r * r - d * d), about 40,344
  // here. The room therefore loses about 85,319 of the disc's 125,664.
  const double cap = r * r * std::acos(depth / r) - depth * std::sqrt(r * r - depth * depth);
  const double floor = 4000.0 * 3000 - (kPi * r * r - cap);
  for (const Placement& placement : Placements()) {
    for (const bool reversed : {false, true}) {
      for (int start = 0; start < 4; ++start) {
        SCOPED_TRACE(placement.name + (reversed ? ", reversed" : "") + ", room from " +
                     std::to_string(start));
        const VertexList room = StartedAt(Rect(0, 0, 4000, 3000), static_cast<std::size_t>(start));
        // The circle has just two vertices, so the start index is reduced to 0 or 1 while the room
        // goes through its four corners.
        const VertexList column = StartedAt(Circle(2000, depth, r), static_cast<std::size_t>(start % 2));
        RecordList out = Boolean(Shape{Moved(reversed ? Reversed(room) : room, placement.matrix), {}},
                                 Shape{Moved(reversed ? Reversed(column) : column, placement.matrix), {}},
                                 UlAx::kBoolSubtract);
        ASSERT_EQ(out.size(), 1) << Describe(out.list);
        EXPECT_NEAR(Area(out), floor, 0.01) << Describe(out.list);
        const std::vector<Segment> arcs = Arcs(out[0].m_outline);
        ASSERT_EQ(arcs.size(), 1u) << Describe(out.list);
        const AcGePoint3d centre = placement.matrix * AcGePoint3d(2000, depth, 0);
        // Centre and radius are worked out from the arc's ends and bulge, so holding both to 1e-6
        // also holds the ends on the source circle and not merely on one of its chords.
        EXPECT_LT(ArcCentre(arcs[0].start, arcs[0].end, arcs[0].bulge).distanceTo({centre.x, centre.y}),
                  1e-6);
        EXPECT_NEAR(ArcRadius(arcs[0].start, arcs[0].end, arcs[0].bulge), r, 1e-6);
      }
    }
  }
}

TEST(XYPlanePolyBoolean, AColumnDrawnTwiceIsTwoCircles) {
  // Two columns of radius 100, 3 apart: the union and the lens they share, each bounded by arcs of
  // both circles.
  const double lens = 2 * 10000 * std::acos(1.5 / 100) - 1.5 * std::sqrt(40000.0 - 9);
  for (const Placement& placement : Placements()) {
    SCOPED_TRACE(placement.name);
    const Shape first{Moved(Circle(0, 0, 100), placement.matrix), {}};
    // The second circle runs the other way round, so the outcome must not depend on the operands
    // turning alike.
    const Shape second{Moved(Reversed(Circle(3, 0, 100)), placement.matrix), {}};
    RecordList united = Boolean(first, second, UlAx::kBoolUnion);
    RecordList common = Boolean(first, second, UlAx::kBoolIntersect);
    EXPECT_NEAR(Area(united), 2 * 10000 * kPi - lens, 0.01) << Describe(united.list);
    EXPECT_NEAR(Area(common), lens, 0.01) << Describe(common.list);
    // The circles are at most 3 apart along their whole length. Two arcs per loop means that the
    // chords of either circle were gathered into one run and not split between the two.
    for (const RecordList* out : {&united, &common}) {
      ASSERT_EQ(out->size(), 1);
      EXPECT_EQ(Arcs((*out)[0].m_outline).size(), 2u) << Describe(out->list);
    }
  }
}

TEST(XYPlanePolyBoolean, ACircleWithItselfGivesItselfOrNothing) {
  const Shape disc{Circle(0, 0, 100), {}};
  // The same circle, run backwards from its other vertex, so that the operands coincide as shapes
  // but not in vertex order or direction.
  const Shape backwards{Reversed(StartedAt(Circle(0, 0, 100), 1)), {}};
  struct Case {
    UlAx::BoolOperType op;
    int results;
  };
  for (const Case& c : {Case{UlAx::kBoolUnion, 1}, Case{UlAx::kBoolIntersect, 1},
                        Case{UlAx::kBoolSubtract, 0}, Case{UlAx::kBoolXor, 0}}) {
    SCOPED_TRACE(c.op);
    RecordList out = Boolean(disc, backwards, c.op);
    ASSERT_EQ(out.size(), c.results) << Describe(out.list);
    if (c.results == 1) {
      EXPECT_NEAR(Area(out), 10000.0 * kPi, 1e-6);
    }
  }
}

TEST(XYPlanePolyBoolean, TheLensOfTwoCirclesHasOneArcAboutEachCentre) {
  const double half = std::acos(0.6);
  // Half the distance is 30 and the radius 50, so the crossings are at (30, 40) and (30, -40) and
  // the shared chord is 80 long. The lens is 5000 * acos(0.6) - 2400, about 2236.5.
  const double lens = 2 * 2500 * half - 30 * 80;
  for (const Placement& placement : Placements()) {
    SCOPED_TRACE(placement.name);
    RecordList out = Boolean(Shape{Moved(Circle(0, 0, 50), placement.matrix), {}},
                             Shape{Moved(Circle(60, 0, 50), placement.matrix), {}}, UlAx::kBoolIntersect);
    ASSERT_EQ(out.size(), 1);
    const std::vector<Segment> arcs = Arcs(out[0].m_outline);
    ASSERT_EQ(out[0].m_outline.numVerts(), 2) << Describe(out.list);
    ASSERT_EQ(arcs.size(), 2u);
    // The arcs run between the circles' crossings, each about the other circle's centre.
    const AcGePoint3d left = placement.matrix * AcGePoint3d(0, 0, 0);
    const AcGePoint3d right = placement.matrix * AcGePoint3d(60, 0, 0);
    for (const Segment& arc : arcs) {
      // An arc spans twice the half angle, so its bulge is tan(half / 2) = 0.8 / (1 + 0.6) = 0.5.
      EXPECT_NEAR(arc.bulge, std::tan(half / 2), 1e-9);
      const AcGePoint2d centre = ArcCentre(arc.start, arc.end, arc.bulge);
      // Either centre is accepted for an arc because the order in which the two arcs come back is
      // not fixed.
      EXPECT_LT(std::min(centre.distanceTo({left.x, left.y}), centre.distanceTo({right.x, right.y})),
                quoin::test::TolFor(placement) * 10);
    }
    EXPECT_NEAR(Area(out), lens, AreaTol(placement, 200.0));
  }
}

TEST(XYPlanePolyBoolean, ACircleLessAnOffsetCircleIsACrescentOfTwoArcs) {
  // The crescent's outer arc runs counter-clockwise about one centre, its inner arc clockwise
  // about the other.
  for (const Placement& placement : Placements()) {
    SCOPED_TRACE(placement.name);
    RecordList out = Boolean(Shape{Moved(Circle(0, 0, 100), placement.matrix), {}},
                             Shape{Moved(Circle(3, 0, 100), placement.matrix), {}}, UlAx::kBoolSubtract);
    ASSERT_EQ(out.size(), 1) << Describe(out.list);
    const std::vector<Segment> arcs = Arcs(out[0].m_outline);
    ASSERT_EQ(arcs.size(), 2u) << Describe(out.list);
    EXPECT_EQ(out[0].m_outline.numVerts(), 2);
    // Requires opposite directions without saying which arc comes first in the loop.
    EXPECT_NE(arcs[0].bulge > 0, arcs[1].bulge > 0);
    const double half = std::acos(0.015);
    // The crescent is the disc less the lens, about 600 in area and no more than 3 wide, so
    // replacing an arc by its chords would show clearly.
    const double crescent = kPi * 10000 - (2 * 10000 * half - 1.5 * std::sqrt(40000.0 - 9.0));
    EXPECT_NEAR(Area(out), crescent, AreaTol(placement, 1300.0));
  }
}

TEST(XYPlanePolyBoolean, PillsSharingAnEndCircleKeepTheirSidesStraight) {
  // Two pills of radius 300 sharing the circle about the origin, 130.05 degrees apart: the second
  // leaves the circle 0.26 past a division point of the first, so near its chord there that the
  // two would be taken to run together. Where they have in common the circle and
  // the kite where their bodies cross, the sides stay straight and every area is exact.
  const double r = 300;
  const double turn = 130.05 * kPi / 180;
  const AcGeVector3d along(std::cos(turn), std::sin(turn), 0);
  // The along vector turned a quarter to the left and stretched to the radius, so origin plus or
  // minus it are the points where the second pill's sides leave the circle.
  const AcGeVector3d left(-along.y * r, along.x * r, 0);
  const VertexList first = {{{0, -r, 0}, 0.0}, {{3000, -r, 0}, 1.0}, {{3000, r, 0}, 0.0}, {{0, r, 0}, 1.0}};
  const AcGePoint3d origin(0, 0, 0);
  const AcGePoint3d end = origin + along * 3000;
  const VertexList second = {
      {origin - left, 0.0}, {end - left, 1.0}, {end + left, 0.0}, {origin + left, 1.0}};
  // The bodies cross in a kite between the origin, the two tangent points on that side and the
  // corner where the sides meet; the circle covers its sector.
  const double opening = kPi - turn;
  // The kite is two right triangles with legs r and r * tan(opening / 2), so its area is r * r *
  // tan(opening / 2). Less the circle's sector of r * r * opening / 2 this leaves about 2,689 for
  // an opening of 49.95 degrees.
  const double wedge = r * r * (std::tan(opening / 2) - opening / 2);
  const double pill = 2 * r * 3000 + kPi * r * r;
  const double common = kPi * r * r + wedge;
  // The entries are paired by index with the operations below: union, intersection, difference and
  // symmetric difference. Keep both arrays in the same order.
  const double expected[] = {2 * pill - common, common, pill - common, 2 * pill - 2 * common};
  const UlAx::BoolOperType ops[] = {UlAx::kBoolUnion, UlAx::kBoolIntersect, UlAx::kBoolSubtract,
                                    UlAx::kBoolXor};
  for (const Placement& placement : Placements()) {
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(placement.name + ", operation " + std::to_string(ops[k]));
      RecordList out = Boolean(Shape{Moved(first, placement.matrix), {}},
                               Shape{Moved(second, placement.matrix), {}}, ops[k]);
      EXPECT_NEAR(Area(out), expected[k], 0.01) << Describe(out.list);
    }
  }
}

TEST(XYPlanePolyBoolean, ARunAcrossTheLoopStartBecomesOneArc) {
  // The upper half disc as chords of the source circle, started in the middle of its arc.
  BooleanDbPoly source;
  source.m_outline = Closed(Circle(0, 0, 100));
  VertexList chords;
  // Ten-degree steps match the division points of a circle of radius 100. The loop begins at 50
  // degrees, runs to 180, crosses the diameter to 0 and closes from 40 back to 50.
  for (int degrees = 50; degrees <= 180; degrees += 10) {
    chords.push_back({{100 * std::cos(degrees * kPi / 180), 100 * std::sin(degrees * kPi / 180), 0}});
  }
  for (int degrees = 0; degrees < 50; degrees += 10) {
    chords.push_back({{100 * std::cos(degrees * kPi / 180), 100 * std::sin(degrees * kPi / 180), 0}});
  }
  BooleanDbPoly result;
  result.m_outline = Closed(chords);
  Peer::Rebuild(source, result);
  // The 13 chords after the loop's start and the 5 leading up to it must join into one half turn.
  // What remains is the straight diameter from (-100, 0) and an arc of bulge 1 from (100, 0).
  quoin::test::ExpectVertices(result.m_outline, {{{-100, 0, 0}, 0.0}, {{100, 0, 0}, 1.0}}, 1e-9);
}

TEST(XYPlanePolyBoolean, AnEdgeOverlappingAChordByAtMostTheTolerancesStaysStraight) {
  BooleanDbPoly source;
  source.m_outline = Closed(Circle(0, 0, 100));
  const AcGePoint3d onCircle(100, 0, 0);
  const AcGePoint3d next(100 * std::cos(kPi / 18), 100 * std::sin(kPi / 18), 0);
  const AcGeVector3d along = (next - onCircle).normal();
  // The triangle's first edge lies along a chord about 17.4 long but covers just the given stretch
  // of it. The two lengths sit either side of the 0.1 limit: 0.08 stays straight and 0.2 becomes
  // an arc.
  for (const double overlap : {0.08, 0.2}) {
    SCOPED_TRACE(overlap);
    BooleanDbPoly result;
    result.m_outline = Closed({{onCircle}, {onCircle + along * overlap}, {{0, 0, 0}}});
    Peer::Rebuild(source, result);
    const VertexList vertices = quoin::test::VerticesOf(result.m_outline);
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(vertices[0].bulge != 0.0, overlap > 0.1);
  }
}

TEST(XYPlanePolyBoolean, AnEdgeRunningOnPastAChordStaysStraight) {
  // The square's edge runs along a chord of the circle from the chord's middle on, beyond its end:
  // the outcome edge that covers both is no part of the arc.
  const Geos geos;
  const Shape disc{Circle(0, 0, 100), {}};
  const double degree = kPi / 180;
  const AcGePoint3d from(100 * std::cos(80 * degree), 100 * std::sin(80 * degree), 0);
  const AcGePoint3d to(0, 100, 0);
  const AcGeVector3d along = (from - to).normal();
  // The chord direction turned a quarter to the right, which here points down towards the circle's
  // centre, so the rectangle overlaps the disc.
  const AcGeVector3d inward(along.y, -along.x, 0);
  const AcGePoint3d middle = to + (from - to) * 0.5;
  for (const double way : {1.0, -1.0}) {
    // Half the chord is about 8.7 long, so an edge of 200 from its middle runs far past the end at
    // 80 degrees, or past the one at 90 degrees when way is negative.
    const AcGePoint3d end = middle + along * (200 * way);
    VertexList ring = {{middle}, {end}, {end + inward * 50}, {middle + inward * 50}};
    // Mirroring the edge about the middle also flips the ring's direction. Reversing it keeps both
    // rings clockwise, so the two runs differ in position alone.
    if (way < 0) ring = Reversed(ring);
    const Shape square{ring, {}};
    for (const UlAx::BoolOperType op :
         {UlAx::kBoolUnion, UlAx::kBoolIntersect, UlAx::kBoolSubtract, UlAx::kBoolXor}) {
      SCOPED_TRACE(testing::Message() << "towards " << way << ", operation " << op);
      RecordList out = Boolean(disc, square, op);
      // The expected area comes from GEOS, and the tolerance is twice the disc's chord error
      // because both areas depend on how the circle is approximated.
      EXPECT_NEAR(Area(out), geos.Area(disc, square, op), 2 * ChordError(disc.outline)) << Describe(out.list);
    }
  }
}

TEST(XYPlanePolyBoolean, OnlyTheResultsOfTheCallAreRebuilt) {
  RecordList out;
  const double tenDegrees = kPi / 18;
  // This triangle is already in the list before the call, and its second edge is exactly a
  // ten-degree chord of the disc. A rebuild that went over the whole list would turn that edge
  // into an arc.
  out.list.append(NewRecord(Shape{
      {{{0, 0, 0}}, {{100, 0, 0}}, {{100 * std::cos(tenDegrees), 100 * std::sin(tenDegrees), 0}}}, {}}));
  BooleanDbPoly* disc = NewRecord(Shape{Circle(0, 0, 100), {}});
  BooleanDbPoly* far = NewRecord(Shape{Rect(500, 0, 510, 10), {}});
  ASSERT_TRUE(CXYPlanePolyBooleanOpr::BooleanOperFace(*disc, *far, UlAx::kBoolSubtract, out.list));
  ZrHeap::Delete(disc);
  ZrHeap::Delete(far);
  ASSERT_EQ(out.size(), 2);
  for (const Vertex& v : quoin::test::VerticesOf(out[0].m_outline)) EXPECT_EQ(v.bulge, 0.0);
  // The call's own result was rebuilt, as two vertices can only hold a circle through their
  // bulges. Together with the zero bulges above, this shows that the rebuild started behind the
  // earlier record.
  EXPECT_EQ(out[1].m_outline.numVerts(), 2);
}

}  // namespace
