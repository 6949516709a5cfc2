// The area's data: building from polylines, access, measures, outline, texts and turning sense.
#include "GeAreaTestSupport.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrFormat.h>
#include <quoin/platform/containers/CException.h>
#include <quoin/platform/ge/AcGePlane.h>

#include <cmath>
#include <limits>

using namespace area_test;
using quoin::test::ExpectNear;
using quoin::test::Placement;
using quoin::test::Placements;
using quoin::test::Replay;
using quoin::test::Replays;
using quoin::test::Reversed;

namespace {

// A ring with its area worked out by geometry rather than by CGeArea. The signed area serves two
// checks: its magnitude is compared with GetArea(), which is positive for either sense, and its
// sign with the z of GetPlaneVct().
struct Shape {
  const char* name;
  Ring ring;
  double area;  // signed: positive when the ring runs counter-clockwise
};

std::vector<Shape> Shapes() {
  // A bulge is the tangent of a quarter of the sweep, so 0.5 means 4 atan(0.5) = 1.8546 rad. Over
  // a chord of 100 that arc has radius 100 * 1.25 / 2 = 62.5 and cuts off a segment of 1953.125 *
  // (1.8546 - 0.96) = 1747.3. Taken from the half disc's 3927.0, this leaves a crescent of about
  // 2179.7.
  const double crescentAngle = 4.0 * std::atan(0.5);
  return {
      {"square", Square10(), 100.0},
      {"thin rectangle", {{0, 0}, {100, 0}, {100, 2}, {0, 2}}, 200.0},
      {"clockwise thin rectangle", {{0, 0}, {0, 2}, {100, 2}, {100, 0}}, -200.0},
      {"circle of two half arcs", {{10, 0, 1}, {-10, 0, 1}}, 100.0 * kPi},
      {"square with a bulging bottom", {{0, 0, 1}, {20, 0}, {20, 20}, {0, 20}}, 400.0 + 50.0 * kPi},
      {"square with a dented bottom", {{0, 0, -1}, {20, 0}, {20, 20}, {0, 20}}, 400.0 - 50.0 * kPi},
      // The half disc of radius 100 less the trapezoid under it.
      {"half disc less a trapezoid",
       {{100, 0, 1}, {-100, 0}, {-90, 0}, {-60, 75}, {60, 75}, {90, 0}},
       5000.0 * kPi - 11250.0},
      // The disc of radius 50 less the segment of the arc of bulge 0.5 over the same chord.
      {"crescent",
       {{0, 0, -0.5}, {100, 0, 1}},
       1250.0 * kPi - 62.5 * 62.5 / 2.0 * (crescentAngle - std::sin(crescentAngle))},
      {"400-gon", RegularPolygon(400, 100.0), RegularPolygonArea(400, 100.0)},
  };
}

}  // namespace

TEST(GeArea, AreaAndTurningSenseOfThinCurvedFacetedAndFarShapes) {
  for (const Shape& shape : Shapes()) {
    for (const Replay<Ring>& replay : Replays(shape.ring)) {
      SCOPED_TRACE(testing::Message() << shape.name << ", " << replay.name);
      const CGeArea area = Area(replay.ring, replay.place);
      // Site coordinates keep about 1e-7 of each coordinate.
      EXPECT_NEAR(area.GetArea(), std::abs(shape.area), 1e-9 * std::abs(shape.area) + 1e-4);
      // Two reversals cancel: a clockwise ring (-200) replayed the other way round gives false ==
      // false, so +1 is expected. A counter-clockwise ring replayed that way gives true == false,
      // so -1.
      const double sense = (shape.area > 0) == replay.sameWay ? 1.0 : -1.0;
      EXPECT_EQ(area.GetPlaneVct().z, sense);
      // The sense stored by building and the one computed from the borders agree.
      CGeArea refreshed = area;
      // 5 asks for neither counter-clockwise (1) nor clockwise (0), so the borders keep their
      // order and the sense is worked out afresh.
      refreshed.Reverse(5);
      EXPECT_EQ(refreshed.GetPlaneVct().z, sense);
    }
  }
}

TEST(GeArea, RunsOfShortSegmentsBecomeStraightBorders) {
  // A 720-gon of radius 100 has sides of 0.87, each null alone; every two make one border.
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.name);
    // A side measures 200 sin(pi/720) = 0.873, and the chord over two sides 1.745, which is long
    // enough to be kept. The borders therefore join every second vertex, which makes a regular
    // 360-gon.
    const CGeArea area = Area(RegularPolygon(720, 100.0), place);
    EXPECT_EQ(area.GetBorderCount(), 360);
    // The 360-gon measures 31414.33 and the full 720-gon 31415.53, so a tolerance of 1e-4 tells
    // which outline was built.
    EXPECT_NEAR(area.GetArea(), RegularPolygonArea(360, 100.0), 1e-4);
    EXPECT_EQ(area.CheckLegal(1e-6), 1);
  }
  // A lone short segment is dropped and leaves its gap.
  const CGeArea notched = Area({{0, 0}, {0.9, 0}, {100, 0}, {100, 100}, {0, 100}});
  // The first border starts at x = 0.9 while the last still ends at the origin: no neighbour is
  // stretched over the dropped side, and the borders no longer form a closed chain.
  ExpectBorders(notched, {B(0.9, 0, 100, 0), B(100, 0, 100, 100), B(100, 100, 0, 100), B(0, 100, 0, 0)});
  // Short segments that together stay short are all dropped.
  const CGeArea stepped = Area({{0, 0}, {0.3, 0}, {0.6, 0}, {100, 0}, {100, 100}, {0, 100}});
  // The run from 0 over 0.3 to 0.6 is never long enough to be kept. The side that starts at 0.6 is
  // long by itself and begins there, not at the start of the run.
  EXPECT_EQ(stepped.GetBorderCount(), 4);
  ExpectNear(stepped.GetBorderPtr(0)->GetPointBegin(), AcGePoint3d(0.6, 0, 0), 1e-9);
}

TEST(GeArea, ResignFromReadsTheClosedPolylineInXY) {
  // The vertices lie at z = 3000, but the borders expected below lie in z = 0: the height is
  // dropped. Only the bulges and XY survive, and the closing side from (10, 10) to (0, 0) is added
  // from the closed flag.
  const ZrDbPLine raised = Polyline({{0, 0, 0.5}, {10, 0}, {10, 10}}, 1, Placements()[0], 3000.0);
  CGeArea area;
  area.ResignFrom(raised);
  ExpectBorders(area, {B(0, 0, 10, 0, 0.5), B(10, 0, 10, 10), B(10, 10, 0, 0)});
  EXPECT_EQ(area.GetPlaneVct().z, 1.0);
  // An open polyline leaves the area as it was; any non-zero flag is closed.
  area.ResignFrom(Polyline(Square10(), 0));
  // Still the three borders of the triangle: the refused polyline has neither cleared nor replaced
  // them.
  EXPECT_EQ(area.GetBorderCount(), 3);
  area.ResignFrom(Polyline(Reversed(Square10()), -1));
  EXPECT_EQ(area.GetBorderCount(), 4);
  EXPECT_EQ(area.GetPlaneVct().z, -1.0);
}

TEST(GeArea, AnAreaWithoutBordersAnswersNothing) {
  const CGeArea area;
  for (const AcGePoint3d& pt : {AcGePoint3d(0, 0, 0), AcGePoint3d(0.5, 0.5, 0), AcGePoint3d(50, 50, 0)}) {
    // The 7s show which outputs are written. CheckPtMode sets its mode to 0 even without borders,
    // while IsPtOn leaves the index alone, so the index means nothing unless IsPtOn returned
    // non-zero.
    int mode = 7;
    int index = 7;
    EXPECT_EQ(area.IsPtIn(pt, 1.0), 0);
    EXPECT_EQ(area.IsPtOut(pt, 1.0), 1);
    EXPECT_EQ(area.CheckPtMode(pt, mode, 1.0), 1);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(area.IsPtOn(pt, index, 1.0), 0);
    EXPECT_EQ(index, 7);
  }
  // With nothing to be near to, the result is -1 and the output point keeps its old value. Callers
  // must test the index before they use the point.
  AcGePoint3d out(7, 7, 7);
  EXPECT_EQ(area.GetClosestPoint(AcGePoint3d(1, 1, 0), out), -1);
  ExpectNear(out, AcGePoint3d(7, 7, 7), 1e-9);
  EXPECT_EQ(area.GetPlaneVct().z, 1.0);
  EXPECT_EQ(area.GetArea(), 0.0);
  // The box is not valid: a point added to it becomes both corners.
  CZrGeExtents box = area.getGeomExtents();
  box.addPoint(AcGePoint3d(5, 5, 5));
  ExpectNear(box.minPoint(), AcGePoint3d(5, 5, 5), 1e-9);
  ZrDbPLine outline;
  area.GetPoly(outline);
  EXPECT_EQ(outline.numVerts(), 0);
  EXPECT_NE(outline.isClosed(), 0);
  EXPECT_EQ(area.ToCStr(), CString(L"\n =====area_begin===========area_end======"));
  CGeArea editable;
  // Index 0 equals the border count here, yet wrapping cannot help, as there is no border to wrap
  // to.
  EXPECT_THROW(editable.GetBorder(0), CInvalidArgException);
}

// One bad coordinate or bulge would spread through the whole sum. The area is exactly 0.0 instead,
// and EXPECT_EQ would catch a NaN because NaN equals nothing. The first outline has the bad value
// in a corner shared by two borders, the second in a bulge between finite points.
TEST(GeArea, AnOutlineWithAVertexThatIsNotFiniteHasNoArea) {
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(bad);
    const AcGePoint3d corner(6000, bad, 0);
    EXPECT_EQ(AreaOfBorders({CGeBorder(AcGePoint3d(0, 0, 0), corner, 0.0),
                             CGeBorder(corner, AcGePoint3d(0, 4000, 0), 0.0),
                             CGeBorder(AcGePoint3d(0, 4000, 0), AcGePoint3d(0, 0, 0), 0.0)})
                  .GetArea(),
              0.0);
    EXPECT_EQ(AreaOfBorders({CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), bad),
                             CGeBorder(AcGePoint3d(6000, 0, 0), AcGePoint3d(0, 0, 0), 0.0)})
                  .GetArea(),
              0.0);
  }
}

TEST(GeArea, IndexesWrapOnceAndOthersRaise) {
  CGeArea area = Area(Square10());
  // The addresses are compared, so a wrapped index must yield the stored border itself and not an
  // equal copy. With n = 4 the accepted indexes run from 0 to 7.
  EXPECT_EQ(&area.GetBorder(4), &area.GetBorder(0));
  EXPECT_EQ(area.GetBorderPtr(7), area.GetBorderPtr(3));
  ExpectNear(area.GetBorderAt(5).GetPointBegin(), AcGePoint3d(10, 0, 0), 1e-9);
  EXPECT_THROW(area.GetBorder(8), CInvalidArgException);
  EXPECT_THROW(area.GetBorderPtr(-1), CInvalidArgException);
  EXPECT_THROW(area.GetBorderAt(8), CInvalidArgException);
  // GetBorderPerp does not wrap: n itself already raises here, unlike in the three getters above.
  EXPECT_THROW(area.GetBorderPerp(4), CInvalidArgException);

  const CGeBorder extra = B(50, 50, 60, 60);
  area.InsertBorder(extra, 6, AcGeVector3d::kZAxis);  // n + 2: before position 2
  EXPECT_EQ(area.GetBorderCount(), 5);
  ExpectNear(area.GetBorderPtr(2)->GetPointBegin(), AcGePoint3d(50, 50, 0), 1e-9);
  area.InsertBorder(extra, 5, AcGeVector3d::kZAxis);  // n appends
  ExpectNear(area.GetBorderPtr(5)->GetPointBegin(), AcGePoint3d(50, 50, 0), 1e-9);

  // A fresh square is needed because the first one now has six borders, among which 9 could wrap
  // to 3. With four borders 9 lies beyond 2n = 8. The count checked at the end shows that a
  // refused insert adds nothing.
  CGeArea square = Area(Square10());
  EXPECT_THROW(square.InsertBorder(extra, 9, AcGeVector3d::kZAxis), CInvalidArgException);
  EXPECT_THROW(square.InsertBorder(extra, -1, AcGeVector3d::kZAxis), CInvalidArgException);
  EXPECT_EQ(square.GetBorderCount(), 4);
}

TEST(GeArea, ListsAppendAndBordersAreFoundWithinOne) {
  CGeArea area = Area(Square10());
  CArray<CGeBorder, CGeBorder&> borders;
  borders.Add(const_cast<CGeBorder&>(*area.GetBorderPtr(2)));
  area.Get(borders);
  // One border was there before and four are appended, so the area's border 0 is found at position
  // 1.
  ASSERT_EQ(borders.GetSize(), 5);
  ExpectNear(borders[1].GetPointBegin(), AcGePoint3d(0, 0, 0), 1e-9);

  AcArray<AcGePoint3d> points{AcGePoint3d(1, 2, 3)};
  AcArray<double> bulges{9.0};
  area.GetVertexs(points);
  area.GetAreaInfo(points, bulges);
  // Both calls append the four vertices: 1 + 4 + 4 = 9 points. Only GetAreaInfo adds bulges, hence
  // 1 + 4 = 5.
  EXPECT_EQ(points.length(), 9);
  EXPECT_EQ(bulges.length(), 5);
  ExpectNear(points[4], AcGePoint3d(0, 10, 0), 1e-9);

  // Found by the border or its reverse, within 1.0 on every axis.
  EXPECT_EQ(area.GetIndex(B(10.5, 10.5, 9.5, -0.5)), 1);
  EXPECT_EQ(area.GetIndex(B(10, 0, 10, 12)), -1);
  // Border 2 runs from (10, 10) to (0, 10), so this one matches it reversed and 0.2 off in x. The
  // attached value changes on the border found. The next call matches none and reports 0.
  EXPECT_EQ(area.SetBorder(B(0.2, 10, 10, 10), AcGeVector3d::kZAxis, 42), 1);
  EXPECT_EQ(area.GetBorderPtr(2)->GetAttachObj(), 42u);
  EXPECT_EQ(area.SetBorder(B(0, 0, 5, 5), AcGeVector3d::kZAxis, 42), 0);
  EXPECT_EQ(area.SetBorderMid(B(0, 10, 0, 0), 0), 1);
  EXPECT_EQ(area.GetBorderPtr(3)->IsMidLine(), 0);
  area.SetAttachInfo(7);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(area.GetBorderPtr(i)->GetAttachObj(), 7u);
}

TEST(GeArea, SetReplacesOrAppendsAndRecomputesTheSense) {
  CGeArea area = Area(Square10());
  CArray<CGeBorder, CGeBorder&> clockwise;
  for (const CGeBorder& b : {B(0, 0, 0, 10), B(0, 10, 10, 10), B(10, 10, 10, 0), B(10, 0, 0, 0)}) {
    CGeBorder copy = b;
    clockwise.Add(copy);
  }
  area.Set(clockwise);
  EXPECT_EQ(area.GetBorderCount(), 4);
  EXPECT_EQ(area.GetPlaneVct().z, -1.0);

  CGeBorder big1 = B(0, 0, 100, 0);
  CGeBorder big2 = B(100, 0, 100, 100);
  CArray<CGeBorder*, CGeBorder*> pointers;
  pointers.Add(&big1);
  pointers.Add(nullptr);
  pointers.Add(&big2);
  // The list of pointers is appended where the list of borders above replaced: 4 + 2 = 6. The null
  // entry is skipped and takes no position.
  area.Set(pointers);
  EXPECT_EQ(area.GetBorderCount(), 6);
  ExpectNear(area.GetBorderPtr(5)->GetPointEnd(), AcGePoint3d(100, 100, 0), 1e-9);
}

TEST(GeArea, OutlinePolylineClosesGapsWithAStraightVertex) {
  const CGeArea area = AreaOfBorders({B(0, 0, 10, 0, 0.5), B(10, 0, 10, 10), B(10, 10, 0, 5)});
  ZrDbPLine outline;
  // This vertex must be gone afterwards: GetPoly empties the polyline before it fills it.
  outline.addVertexAt(0, AcGePoint3d(1, 1, 1), 0.3);
  area.GetPoly(outline);
  // Three borders give their three begins, and the last end (0, 5) becomes a fourth vertex because
  // it misses the first begin (0, 0). Without it the closing side would start at (10, 10).
  ASSERT_EQ(outline.numVerts(), 4);
  EXPECT_NE(outline.isClosed(), 0);
  AcGePoint3d last;
  outline.getPointAt(3, last);
  ExpectNear(last, AcGePoint3d(0, 5, 0), 1e-9);
  EXPECT_EQ(outline.getBulgeAt(0), 0.5);
  EXPECT_EQ(outline.getBulgeAt(3), 0.0);
  // The measured area is the outline's: the polygon (0,0),(10,0),(10,10),(0,5) and the segment of
  // the arc, which bows outwards.
  const double polygon = 0.5 * (10 * 10 + 10 * 5);
  const double theta = 4 * std::atan(0.5);
  // Chord 10 and bulge 0.5 give the radius 10 * 1.25 / 2 = 6.25. The segment adds 19.53 * 0.8946 =
  // 17.47 to the polygon's 75, about 92.47 in all.
  const double radius = 10 * (1 + 0.25) / (4 * 0.5);
  EXPECT_NEAR(area.GetArea(), polygon + radius * radius / 2 * (theta - std::sin(theta)), 1e-9);
}

TEST(GeArea, BorderNormalsPointIntoTheArea) {
  CGeArea area = Area(Square10());
  // Inwards is to the left of a border when the area runs counter-clockwise and to its right when
  // it runs clockwise. Adding the origin turns the vector into a point that ExpectNear can
  // compare.
  ExpectNear(AcGePoint3d::kOrigin + area.GetBorderPerp(0), AcGePoint3d(0, 1, 0), 1e-9);
  ExpectNear(AcGePoint3d::kOrigin + area.GetBorderPerp(1), AcGePoint3d(-1, 0, 0), 1e-9);
  CGeArea clockwise = Area(Reversed(Square10()));
  // Border 0 of the clockwise square runs along the top, to the right.
  ExpectNear(AcGePoint3d::kOrigin + clockwise.GetBorderPerp(0), AcGePoint3d(0, -1, 0), 1e-9);
}

TEST(GeArea, TransformsMirrorBulgesAndSense) {
  CGeArea area = Area({{0, 0, 1}, {20, 0}, {20, 20}, {0, 20}});
  AcGeMatrix3d mirror;
  mirror.setToMirroring(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)));
  CGeArea mirrored = area;
  mirrored.TransformBy(mirror);
  // Mirroring in the plane x = 0 swaps left and right, so the bulge must change sign. If it stayed
  // 1, the arc would dent the square instead of bulging out of it and the area would shrink by 100
  // pi.
  EXPECT_EQ(mirrored.GetBorderPtr(0)->GetBulge(), -1.0);
  ExpectNear(mirrored.GetBorderPtr(0)->GetPointEnd(), AcGePoint3d(-20, 0, 0), 1e-9);
  EXPECT_EQ(mirrored.GetPlaneVct().z, -1.0);
  EXPECT_NEAR(mirrored.GetArea(), area.GetArea(), 1e-9);

  CGeArea moved = area;
  // The turn is about the origin, some 5.8e8 away from the moved area, so the corners are rounded
  // twice at that size. The last check allows 1e-4 for this.
  moved.Move(AcGeVector3d(5e8, 3e8, 0));
  AcGeMatrix3d turn;
  turn.setToRotation(2.0, AcGeVector3d::kZAxis);
  moved.TransformBy(turn);
  EXPECT_EQ(moved.GetBorderPtr(0)->GetBulge(), 1.0);
  EXPECT_EQ(moved.GetPlaneVct().z, 1.0);
  EXPECT_NEAR(moved.GetArea(), area.GetArea(), 1e-4);
}

TEST(GeArea, ReverseBringsTheAskedSense) {
  const CGeArea ccw = Area(Square10());
  const CGeArea cw = Area(Reversed(Square10()));

  CGeArea area = cw;
  EXPECT_EQ(area.Reverse(1), 1);
  EXPECT_EQ(area.GetPlaneVct().z, 1.0);
  EXPECT_EQ(area.IsSame(&ccw, 1e-9), 1);
  // Reversing turns the list round as well as the borders: the old last border comes first and
  // starts where it used to end.
  ExpectNear(area.GetBorderPtr(0)->GetPointBegin(), cw.GetBorderPtr(3)->GetPointEnd(), 1e-9);

  area = ccw;
  // The area already has the sense asked for, so the borders must stay as they are, including
  // which one comes first.
  area.Reverse(1);
  ExpectBorders(area, {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)});
  area.Reverse(0);
  EXPECT_EQ(area.GetPlaneVct().z, -1.0);
  ExpectNear(area.GetBorderPtr(0)->GetPointBegin(), AcGePoint3d(0, 0, 0), 1e-9);
  ExpectNear(area.GetBorderPtr(0)->GetPointEnd(), AcGePoint3d(0, 10, 0), 1e-9);

  area = cw;
  area.Reverse(5);
  ExpectNear(area.GetBorderPtr(0)->GetPointEnd(), cw.GetBorderPtr(0)->GetPointEnd(), 1e-9);

  // A thin counter-clockwise area stays counter-clockwise.
  CGeArea thin = Area({{0, 0}, {100, 0}, {100, 2}, {0, 2}});
  thin.Reverse(1);
  ExpectBorders(thin, {B(0, 0, 100, 0), B(100, 0, 100, 2), B(100, 2, 0, 2), B(0, 2, 0, 0)});
  EXPECT_EQ(thin.GetPlaneVct().z, 1.0);
}

TEST(GeArea, ClosestPointTakesTheFirstNearestBorder) {
  const CGeArea area = Area(Square10());
  AcGePoint3d out;
  EXPECT_EQ(area.GetClosestPoint(AcGePoint3d(5, -3, 4), out), 0);
  ExpectNear(out, AcGePoint3d(5, 0, 0), 1e-9);
  // (12, 12) is as near to border 1 as to border 2 (both at the corner).
  EXPECT_EQ(area.GetClosestPoint(AcGePoint3d(12, 12, 0), out), 1);
  ExpectNear(out, AcGePoint3d(10, 10, 0), 1e-9);
}

TEST(GeArea, DebugTexts) {
  const CGeArea area = Area({{0, 0, 0.5}, {10, 0}, {10, 10}});
  EXPECT_EQ(area.ToCStr(),
            CString(L"\n =====area_begin======pt=<0.000000,0.000000,0.000000;>,bulge=0.500000\n"
                    L"pt=<10.000000,0.000000,0.000000;>,bulge=0.000000\n"
                    L"pt=<10.000000,10.000000,0.000000;>,bulge=0.000000\n"
                    L"=====area_end======"));
  EXPECT_EQ(ZrFormat::ToCStr(area), CString(L"\npt=<0.000000,0.000000,0.000000;>,bulge=0.500000\n"
                                            L"pt=<10.000000,0.000000,0.000000;>,bulge=0.000000\n"
                                            L"pt=<10.000000,10.000000,0.000000;>,bulge=0.000000\n"
                                            L"一个area结束"));
  EXPECT_EQ(area.TraceArea(), CString());
}
