// One outline is one shape to every reading: its own queries, its borders, the area built from it,
// its crossings, the pieces cut from it and the sense it runs in agree, whichever way its normal
// points.
#include "GeAreaTestSupport.h"
#include "support/Placements.h"
#include "support/PointCompare.h"
#include "support/TurnOvers.h"

#include <gtest/gtest.h>

#include <quoin/foundation/ZrArray.h>
#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGePlane.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace area_test;
using quoin::test::ExpectNear;
using quoin::test::Replay;
using quoin::test::Replays;
using quoin::test::TurnOver;
using quoin::test::TurnOvers;

namespace {

/// A 6000 x 4000 room with a half-round bay of radius 1000 on its top wall, counter-clockwise.
const Ring kBayRoom = {{0, 0}, {6000, 0}, {6000, 4000}, {4000, 4000, 1.0}, {2000, 4000}, {0, 4000}};
/// Its area: the rectangle and half the bay's disc.
const double kBayRoomArea = 6000.0 * 4000.0 + kPi * 1000.0 * 1000.0 / 2.0;
/// The top of the bay.
const AcGePoint3d kBayTop(3000, 5000, 0);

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

/// The ring moved by `motion` as it is drawn, seen from +Z: its vertices in XY, each arc turning the
/// way the motion leaves it, facing +Z.
ZrDbPLine Drawn(const Ring& ring, const AcGeMatrix3d& motion) {
  ZrDbPLine drawn;
  for (const V& v : ring) {
    const AcGePoint3d moved = motion * AcGePoint3d(v.x, v.y, 0.0);
    drawn.addVertexAt(drawn.numVerts(), AcGePoint2d(moved.x, moved.y),
                      quoin::test::SenseInXY(motion) * v.bulge);
  }
  drawn.setClosed(1);
  return drawn;
}

using PieceList = std::vector<ZrDbPLine>;

/// Takes over the pieces a cutter allocated.
PieceList TakeOver(ZrArray<ZrDbPLine*>& made) {
  PieceList pieces;
  for (int i = 0; i < made.length(); ++i) pieces.push_back(*made[i]);
  made.DeleteAllItems();
  return pieces;
}

/// A reading that writes an outline in XY, or pieces of it, asked with two points on it.
struct PieceReader {
  std::string name;
  std::function<PieceList(const ZrDbPLine&, const AcGePoint3d&, const AcGePoint3d&)> read;
  bool whole = true;  // the pieces run in order along the whole outline
};

std::vector<PieceReader> PieceReaders() {
  return {
      {"SplitBoundByPtArr",
       [](const ZrDbPLine& room, const AcGePoint3d& a, const AcGePoint3d& b) {
         AcArray<AcGePoint3d> cuts;
         cuts.append(a);
         cuts.append(b);
         ZrArray<ZrDbPLine*> made;
         EXPECT_EQ(ZrPoly::SplitBoundByPtArr(room, cuts, made), 1);
         return TakeOver(made);
       }},
      {"SlicePoly_Close",
       [](const ZrDbPLine& room, const AcGePoint3d& a, const AcGePoint3d& b) {
         PieceList pieces(2);
         EXPECT_EQ(ZrPoly::SlicePoly_Close(room, a, b, pieces[0], pieces[1]), 1);
         return pieces;
       }},
      {"SlicePoly_UnClose",
       [](const ZrDbPLine& room, const AcGePoint3d& a, const AcGePoint3d&) {
         PieceList pieces(2);
         EXPECT_EQ(ZrPoly::SlicePoly_UnClose(room, a, pieces[0], pieces[1]), 1);
         return pieces;
       }},
      {"GetSubPoly both ways",
       [](const ZrDbPLine& room, const AcGePoint3d& a, const AcGePoint3d& b) {
         PieceList pieces(2);
         EXPECT_EQ(ZrPoly::GetSubPoly(room, a, b, pieces[0]), 1);
         EXPECT_EQ(ZrPoly::GetSubPoly(room, b, a, pieces[1]), 1);
         return pieces;
       }},
      {"GetSubPoly_UnClose",
       [](const ZrDbPLine& room, const AcGePoint3d& a, const AcGePoint3d& b) {
         PieceList pieces(1);
         EXPECT_EQ(ZrPoly::GetSubPoly_UnClose(room, a, b, pieces[0]), 1);
         return pieces;
       },
       false},
      {"GetPlPtAndBugle",
       [](const ZrDbPLine& room, const AcGePoint3d&, const AcGePoint3d&) {
         AcArray<AcGePoint3d> points;
         AcArray<double> bulges;
         int closed = 0;
         EXPECT_EQ(ZrPoly::GetPlPtAndBugle(&room, points, bulges, closed), 1);
         EXPECT_EQ(closed, 1);
         AcArray<AcGePoint2d> flat;
         for (const AcGePoint3d& point : points) {
           EXPECT_EQ(point.z, 0.0);
           flat.append(InXY(point));
         }
         PieceList pieces(1);
         ZrPoly::AssignPoly(flat, bulges, pieces[0]);
         return pieces;
       }},
      {"MoveSimplePoly_Spec",
       [](const ZrDbPLine& room, const AcGePoint3d&, const AcGePoint3d&) {
         PieceList pieces(1);
         EXPECT_EQ(ZrPoly::MoveSimplePoly_Spec(room, 100.0, pieces[0]), 1);
         return pieces;
       },
       false},
      {"GetPlPtAndBugle in 2D",
       [](const ZrDbPLine& room, const AcGePoint3d&, const AcGePoint3d&) {
         AcArray<AcGePoint2d> points;
         AcArray<double> bulges;
         EXPECT_EQ(ZrPoly::GetPlPtAndBugle(&room, points, bulges), 1);
         PieceList pieces(1);
         ZrPoly::AssignPoly(points, bulges, pieces[0]);
         return pieces;
       }},
  };
}

/// The pieces joined in order into one closed outline.
ZrDbPLine Joined(const PieceList& pieces) {
  ZrDbPLine joined;
  for (const ZrDbPLine& piece : pieces) {
    const int last = piece.isClosed() != 0 ? piece.numVerts() : piece.numVerts() - 1;
    for (int i = 0; i < last; ++i) {
      AcGePoint3d point;
      piece.getPointAt(i, point);
      joined.addVertexAt(joined.numVerts(), point, piece.getBulgeAt(i));
    }
  }
  joined.setClosed(1);
  return joined;
}

void ExpectSamePieces(const PieceList& read, const PieceList& drawn, double pointTol) {
  ASSERT_EQ(read.size(), drawn.size());
  for (std::size_t k = 0; k < read.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "piece " << k);
    ExpectNear(read[k].normal(), AcGeVector3d::kZAxis, 1e-12);
    ASSERT_EQ(read[k].numVerts(), drawn[k].numVerts());
    EXPECT_EQ(read[k].isClosed(), drawn[k].isClosed());
    for (int i = 0; i < read[k].numVerts(); ++i) {
      AcGePoint3d ours;
      AcGePoint3d theirs;
      read[k].getPointAt(i, ours);
      drawn[k].getPointAt(i, theirs);
      ExpectNear(ours, theirs, pointTol);
      // A bulge is a ratio of lengths over a chord of 1000 or more: its rounding is the points'
      // over 1000.
      EXPECT_NEAR(read[k].getBulgeAt(i), drawn[k].getBulgeAt(i), pointTol / 1000.0) << "vertex " << i;
    }
  }
}

TEST(XYShadow, ATurnedOverOutlineIsCutAndReadAsItIsDrawn) {
  // Two points of the room away from the bay: the middle of the bottom wall and of the left one.
  const AcGePoint3d bottom(3000, 0, 0);
  const AcGePoint3d left(0, 2000, 0);
  const double perimeter = 18000.0 + kPi * 1000.0;
  // A room in a tilted plane is read in its plane copy, and so are the points asked with it.
  std::vector<TurnOver> motions = TurnOvers();
  AcGeMatrix3d tilt;
  tilt.setToRotation(0.5, AcGeVector3d(1, 2, 0), AcGePoint3d(100, 200, 0));
  motions.push_back({"tilted", tilt});
  for (const Replay<Ring>& replay : Replays(kBayRoom)) {
    for (const TurnOver& turn : motions) {
      ZrDbPLine room = Polyline(replay.ring, 1, replay.place);
      room.transformBy(turn.matrix);
      const bool tilted = std::abs(room.normal().z) < 0.99;
      const AcGeMatrix3d onPlane = tilted ? room.GetMatrixToPlane() : AcGeMatrix3d::kIdentity;
      const AcGeMatrix3d motion = turn.matrix * replay.place.matrix;
      const ZrDbPLine drawn = Drawn(replay.ring, onPlane * motion);
      const AcGePoint3d a = motion * bottom;
      const AcGePoint3d b = motion * left;
      const AcGePoint3d top = onPlane * motion * kBayTop;
      const double areaTol = quoin::test::IsFar(replay.place) ? 1e-2 : 1e-6;
      const double pointTol = quoin::test::IsFar(replay.place) ? 1e-5 : 1e-9;
      for (const PieceReader& reader : PieceReaders()) {
        SCOPED_TRACE(testing::Message() << replay.name << ", " << turn.name << ", " << reader.name);
        const PieceList pieces = reader.read(room, a, b);
        ExpectSamePieces(pieces, reader.read(drawn, onPlane * a, onPlane * b), pointTol);
        if (!reader.whole) continue;
        double length = 0.0;
        for (const ZrDbPLine& piece : pieces) length += piece.getLenth();
        EXPECT_NEAR(length, perimeter, pointTol * 10.0);
        const ZrDbPLine whole = Joined(pieces);
        double area = 0.0;
        ASSERT_EQ(whole.getArea(area), Acad::kStatusOk);
        EXPECT_NEAR(area, kBayRoomArea, areaTol);
        // The bay bows out of the room, where the drawing has it.
        double param = 0.0;
        EXPECT_EQ(whole.getParamAtPoint(top, param), Acad::kStatusOk);
      }
    }
  }
}

/// A reading of the sense in which a closed polyline runs in XY: true for counter-clockwise.
struct SenseReader {
  std::string name;
  std::function<bool(const ZrDbPLine&)> counterClockwise;
};

std::vector<SenseReader> SenseReaders() {
  return {{"IsConterClock", [](const ZrDbPLine& polyline) { return ZrPoly::IsConterClock(&polyline); }},
          {"GetPolyDirc", [](const ZrDbPLine& polyline) {
             AcGeVector3d dir;
             EXPECT_EQ(ZrPoly::GetPolyDirc(polyline, dir), 1);
             return dir.z > 0.0;
           }}};
}

TEST(XYShadow, ATurnedOverOutlineRunsAsItsShadowDoes) {
  // A round column of two half circles, radius 1000: its arcs alone give it its sense.
  const Ring column = {{0, 0, 1.0}, {2000, 0, 1.0}};
  for (const Ring& shape : {kBayRoom, column}) {
    for (const Replay<Ring>& replay : Replays(shape)) {
      for (const TurnOver& turn : TurnOvers()) {
        ZrDbPLine polyline = Polyline(replay.ring, 1, replay.place);
        polyline.transformBy(turn.matrix);
        const bool expected = replay.sameWay == (quoin::test::SenseInXY(turn.matrix) > 0.0);
        for (const SenseReader& reader : SenseReaders()) {
          EXPECT_EQ(reader.counterClockwise(polyline), expected)
              << shape << ", " << replay.name << ", " << turn.name << ", " << reader.name;
        }
      }
    }
  }
}

}  // namespace
