// One outline is one shape to every reading: its own queries, its borders, the area built from it
// and its crossings agree, whichever way its normal points.
#include "GeAreaTestSupport.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGePlane.h>

#include <cmath>
#include <string>
#include <vector>

using namespace area_test;
using quoin::test::ExpectNear;
using quoin::test::Replay;
using quoin::test::Replays;

namespace {

/// A 6000 x 4000 room with a half-round bay of radius 1000 on its top wall, counter-clockwise.
const Ring kBayRoom = {{0, 0}, {6000, 0}, {6000, 4000}, {4000, 4000, 1.0}, {2000, 4000}, {0, 4000}};
/// Its area: the rectangle and half the bay's disc.
const double kBayRoomArea = 6000.0 * 4000.0 + kPi * 1000.0 * 1000.0 / 2.0;
/// The top of the bay.
const AcGePoint3d kBayTop(3000, 5000, 0);

struct TurnOver {
  std::string name;
  AcGeMatrix3d matrix;
  bool keepsHeights = false;  // every z of the XY plane stays exactly 0
};

/// Motions that leave an outline of the XY plane facing down, as a CAD host's mirrored outlines
/// come: half turns about horizontal axes, and the mirror in the XY plane.
std::vector<TurnOver> TurnOvers() {
  AcGeMatrix3d aboutX;
  aboutX.setToRotation(kPi, AcGeVector3d::kXAxis, AcGePoint3d(0, 1000, 0));
  AcGeMatrix3d aboutY;
  aboutY.setToRotation(kPi, AcGeVector3d::kYAxis, AcGePoint3d(-500, 0, 0));
  AcGeMatrix3d aboutSlant;
  aboutSlant.setToRotation(kPi, AcGeVector3d(1, 1, 0), AcGePoint3d(7, 3, 0));
  AcGeMatrix3d mirror;
  mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis));
  return {{"half turn about X", aboutX},
          {"half turn about Y", aboutY},
          {"half turn about a slant", aboutSlant},
          {"mirrored in XY", mirror, true},
          {"as given", AcGeMatrix3d::kIdentity, true}};
}

AcGePoint2d InXY(const AcGePoint3d& p) {
  return {p.x, p.y};
}

/// The index of the ring's bay segment.
int BayIndex(const Ring& ring) {
  for (std::size_t i = 0; i < ring.size(); ++i)
    if (ring[i].bulge != 0.0) return static_cast<int>(i);
  return -1;
}

TEST(XYShadow, ATurnedOverOutlineIsOneShapeToEveryReading) {
  for (const Replay<Ring>& replay : Replays(kBayRoom)) {
    for (const TurnOver& turn : TurnOvers()) {
      SCOPED_TRACE(testing::Message() << replay.name << ", " << turn.name);
      ZrDbPLine room = Polyline(replay.ring, 1, replay.place);
      room.transformBy(turn.matrix);
      // Coordinates up to 1e9 carry rounding of 1e-7; an area over a 24,000 perimeter that much.
      const double areaTol = quoin::test::IsFar(replay.place) ? 1e-2 : 1e-6;
      const double pointTol = quoin::test::IsFar(replay.place) ? 1e-5 : 1e-9;

      double own = 0.0;
      ASSERT_EQ(room.getArea(own), Acad::kStatusOk);
      EXPECT_NEAR(own, kBayRoomArea, areaTol);
      CGeArea area;
      area.ResignFrom(room);
      EXPECT_NEAR(area.GetArea(), kBayRoomArea, areaTol);

      BorderList borders;
      AreaOpr::GetBorderFrom(room, borders);
      CGeArea ofBorders;
      ofBorders.Set(borders);
      EXPECT_NEAR(ofBorders.GetArea(), kBayRoomArea, areaTol);

      // The bay's top, where the room's own parameters put it and where a line across it meets it.
      const AcGePoint3d top = turn.matrix * replay.place(kBayTop);
      AcGePoint3d atParam;
      ASSERT_EQ(room.getPointAtParam(BayIndex(replay.ring) + 0.5, atParam), Acad::kStatusOk);
      ExpectNear(InXY(atParam), InXY(top), pointTol);
      ZrDbPLine across;
      across.addVertexAt(0, turn.matrix * replay.place(AcGePoint3d(3000, 4500, 0)), 0.0);
      across.addVertexAt(1, turn.matrix * replay.place(AcGePoint3d(3000, 5500, 0)), 0.0);
      AcArray<AcGePoint3d> crossings;
      ASSERT_EQ(room.intersectWith(&across, UlAx::kIntersectAsIs, crossings, 1e-6), Acad::kStatusOk);
      ASSERT_EQ(crossings.length(), 1);
      ExpectNear(InXY(crossings[0]), InXY(top), pointTol);

      // The same line as a curve of the XY plane, where the room still lies after a mirror.
      if (turn.keepsHeights) {
        AcGePoint3d from;
        AcGePoint3d to;
        across.getPointAt(0, from);
        across.getPointAt(1, to);
        const AcGeLineSeg2d curve(InXY(from), InXY(to));
        ASSERT_EQ(room.intersectWith(&curve, crossings, 1e-6), Acad::kStatusOk);
        ASSERT_EQ(crossings.length(), 1);
        ExpectNear(InXY(crossings[0]), InXY(top), pointTol);
      }
    }
  }
}

TEST(XYShadow, ProjectingOntoAPlaneFacingTheOtherWayKeepsTheArch) {
  // A 1200 x 1500 window in the plane y = 0, facing -Y, with a half-round arch of radius 600.
  const AcGeVector3d facing(0, -1, 0);
  ZrDbPLine window;
  window.addVertexAt(0, AcGePoint3d(0, 0, 0), 0.0);
  window.addVertexAt(1, AcGePoint3d(1200, 0, 0), 0.0);
  window.addVertexAt(2, AcGePoint3d(1200, 0, 1500), 1.0);
  window.addVertexAt(3, AcGePoint3d(0, 0, 1500), 0.0);
  window.setClosed(1);
  window.setNormal(facing);
  const double expected = 1200.0 * 1500.0 + kPi * 600.0 * 600.0 / 2.0;
  double before = 0.0;
  ASSERT_EQ(window.getArea(before), Acad::kStatusOk);
  ASSERT_NEAR(before, expected, 1e-6);

  for (const double way : {1.0, -1.0}) {
    SCOPED_TRACE(testing::Message() << "plane facing " << way << " Y");
    const AcGePlane plane(AcGePoint3d(0, 500, 0), AcGeVector3d(0, way, 0));
    ZrDbPLine out;
    ZrPoly::ProjectZrPoly(window, plane, AcGeVector3d(0, 1, 0), out);
    double after = 0.0;
    ASSERT_EQ(out.getArea(after), Acad::kStatusOk);
    EXPECT_NEAR(after, expected, 1e-6);
    // The arch still rises above the window's top.
    AcGePoint3d archTop;
    ASSERT_EQ(out.getPointAtParam(2.5, archTop), Acad::kStatusOk);
    ExpectNear(archTop, AcGePoint3d(600, 500, 2100), 1e-6);
  }
}

}  // namespace
