// The loop records that polylines become before clipping.
#include "boolean/BooleanTestSupport.h"
#include "boolean/XYPlanePolyBooleanTestPeer.h"

#include <gtest/gtest.h>

#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>
#include <quoin/clip/CPolylineDivideTool.h>

namespace {

using namespace boolean_test;
using Peer = CXYPlanePolyBooleanOprTestPeer;

/// The loop's chords run from each vertex through its division points to the next vertex, and the
/// flattened points are exactly the chords' starts.
void ExpectChainedChords(const Peer::PolyLineArc& loop) {
  int point = 0;
  for (int s = 0; s < loop.m_segPtrs.length(); ++s) {
    const PolySegData& segment = *loop.m_segPtrs[s];
    ASSERT_TRUE(loop.m_isEndPtArr[point]) << "segment " << s;
    EXPECT_EQ(loop.m_ptArr[point].x, segment.m_ptStart.x);
    EXPECT_EQ(loop.m_ptArr[point].y, segment.m_ptStart.y);
    if (segment.m_bLine) {
      EXPECT_TRUE(segment.m_chordPtrs.isEmpty());
      ++point;
      continue;
    }
    const int chords = segment.m_chordPtrs.length();
    ASSERT_GT(chords, 0);
    for (int c = 0; c < chords; ++c) {
      const AcGeLineSeg2d& chord = segment.m_chordPtrs[c]->m_lineSeg;
      const AcGePoint3d& from = loop.m_ptArr[point + c];
      EXPECT_EQ(chord.startPoint().x, from.x);
      EXPECT_EQ(chord.startPoint().y, from.y);
      if (c > 0) {
        EXPECT_FALSE(loop.m_isEndPtArr[point + c]);
      }
      // Every chord end lies on the source arc.
      EXPECT_NEAR(chord.endPoint().distanceTo(segment.m_arcSeg.center()), segment.m_arcSeg.radius(), 1e-9);
    }
    EXPECT_EQ(segment.m_chordPtrs[chords - 1]->m_lineSeg.endPoint().x, segment.m_ptEnd.x);
    EXPECT_EQ(segment.m_chordPtrs[chords - 1]->m_lineSeg.endPoint().y, segment.m_ptEnd.y);
    point += chords;
  }
  EXPECT_EQ(point, loop.m_ptArr.length());
  EXPECT_EQ(loop.m_isEndPtArr.length(), loop.m_ptArr.length());
}

TEST(XYPlaneRecords, ACircleOfTwoHalfTurnsFlattensIntoTwoArcsOfTheHalfTurnChordCount) {
  const ZrDbPLine circle = Closed(Circle(0, 0, 100));
  Peer::PolyLineArc loop;
  Peer::TransPolyline(circle, loop);
  ASSERT_EQ(loop.m_segPtrs.length(), 2);
  // A half turn of radius 100 at 10 degrees a chord.
  for (int s = 0; s < 2; ++s) {
    const PolySegData& segment = *loop.m_segPtrs[s];
    EXPECT_FALSE(segment.m_bLine);
    EXPECT_EQ(segment.m_chordPtrs.length(), 18);
    EXPECT_NEAR(segment.m_arcSeg.radius(), 100.0, 1e-9);
    // The box of the whole circle, at z 0.
    EXPECT_NEAR(segment.m_extents.minPoint().x, -100.0, 1e-9);
    EXPECT_NEAR(segment.m_extents.maxPoint().y, 100.0, 1e-9);
  }
  EXPECT_EQ(loop.m_ptArr.length(), 36);
  EXPECT_EQ(loop.m_pSource, &circle);
  ExpectChainedChords(loop);
}

TEST(XYPlaneRecords, AnOpenPolylineClosesThroughItsLastBulge) {
  // Three vertices, open, the last bulge a half turn back to the first vertex.
  const ZrDbPLine open = MakePolyline({{{0, 0, 0}}, {{100, 0, 0}}, {{100, 100, 0}, 0.5}}, 0);
  Peer::PolyLineArc loop;
  Peer::TransPolyline(open, loop);
  ASSERT_EQ(loop.m_segPtrs.length(), 3);
  EXPECT_TRUE(loop.m_segPtrs[0]->m_bLine);
  EXPECT_TRUE(loop.m_segPtrs[1]->m_bLine);
  const PolySegData& closing = *loop.m_segPtrs[2];
  EXPECT_FALSE(closing.m_bLine);
  EXPECT_EQ(closing.m_ptStart.x, 100.0);
  EXPECT_EQ(closing.m_ptEnd.x, 0.0);
  EXPECT_EQ(closing.m_ptEnd.y, 0.0);
  ExpectChainedChords(loop);
}

TEST(XYPlaneRecords, BulgesBelowTheStraightLimitsMakeStraightSegmentsOrSingleChords) {
  struct Case {
    double bulge;
    bool straight;
    int chords;
  };
  // Below 1e-5 a segment is straight; up to 1e-4 an arc of one chord; beyond, the minimum of 3.
  for (const Case& c : {Case{0.000005, true, 0}, Case{0.00005, false, 1}, Case{0.0002, false, 3}}) {
    SCOPED_TRACE(c.bulge);
    const ZrDbPLine square = Closed({{{0, 0, 0}, c.bulge}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}});
    Peer::PolyLineArc loop;
    Peer::TransPolyline(square, loop);
    ASSERT_EQ(loop.m_segPtrs.length(), 4);
    EXPECT_EQ(loop.m_segPtrs[0]->m_bLine, c.straight);
    EXPECT_EQ(loop.m_segPtrs[0]->m_chordPtrs.length(), c.chords);
    EXPECT_EQ(loop.m_ptArr.length(), 4 + std::max(c.chords - 1, 0));
    ExpectChainedChords(loop);
  }
}

TEST(XYPlaneRecords, ASegmentWhoseEndsCoincideIsStraightWhateverItsBulge) {
  // The triangle closes onto its first point with a bulge: that segment has no arc.
  const ZrDbPLine triangle = Closed({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 0, 0}, 1.0}});
  Peer::PolyLineArc loop;
  Peer::TransPolyline(triangle, loop);
  ASSERT_EQ(loop.m_segPtrs.length(), 4);
  EXPECT_TRUE(loop.m_segPtrs[3]->m_bLine);
  EXPECT_EQ(loop.m_ptArr.length(), 4);
}

TEST(XYPlaneRecords, AnArcWhoseEndsNearlyMeetKeepsItsEndVertex) {
  // A near full circle: its ends 0.05 apart, closer than the flattening's closing distance.
  const double gap = 0.05;
  const double radius = 50.0;
  const double half = std::asin(gap / 2 / radius);
  const double bulge = std::tan((2 * kPi - 2 * half) / 4);
  const ZrDbPLine loopLine = Closed({{{-gap / 2, 0, 0}, bulge}, {{gap / 2, 0, 0}}});
  Peer::PolyLineArc loop;
  Peer::TransPolyline(loopLine, loop);
  ASSERT_EQ(loop.m_segPtrs.length(), 2);
  EXPECT_FALSE(loop.m_segPtrs[0]->m_bLine);
  ExpectChainedChords(loop);
}

TEST(XYPlaneRecords, AnOperandKeepsItsHolesOfMoreThanTwoPointsInItsFlatRecord) {
  BooleanDbPoly square;
  square.m_outline = Closed(Rect(0, 0, 10, 10));
  square.m_holes.append(ZrHeap::Track(new ZrDbPLine(Closed(Rect(4, 4, 6, 6)))));
  square.m_holes.append(ZrHeap::Track(new ZrDbPLine(Closed({{{2, 2, 0}}, {{3, 2, 0}}}))));
  square.m_holes.append(ZrHeap::Track(new ZrDbPLine(Closed(Circle(8, 8, 1)))));

  Peer::MidBooleanData operand;
  ASSERT_TRUE(Peer::TransData(square, operand));
  // The two-point hole is left out; the circle is kept.
  ASSERT_EQ(operand.m_holes.length(), 2);
  const Ent3dData& flat = operand.m_flatData;
  const int circlePoints = operand.m_holes[1]->m_ptArr.length();
  EXPECT_EQ(FaceCounts(flat), (std::vector<int>{4, -4, -circlePoints}));
  const std::vector<int> firstEntries(flat.m_faceDefineArr.asArrayPtr(),
                                      flat.m_faceDefineArr.asArrayPtr() + 10);
  EXPECT_EQ(firstEntries, (std::vector<int>{4, 0, 1, 2, 3, -4, 4, 5, 6, 7}));
  EXPECT_EQ(flat.m_ptArr.length(), 8 + circlePoints);
  EXPECT_EQ(flat.m_isEndPtArr.length(), flat.m_ptArr.length());
  EXPECT_EQ(flat.m_edgeVisArr.length(), flat.m_ptArr.length());
  EXPECT_TRUE(flat.IsDataValid());
  // Division points of the circle hole are not vertices.
  EXPECT_TRUE(flat.m_isEndPtArr[8]);
  EXPECT_FALSE(flat.m_isEndPtArr[9]);
}

TEST(XYPlaneRecords, AnOutlineOfFewerThanTwoVerticesIsRefused) {
  BooleanDbPoly point;
  point.m_outline = Closed({{{1, 1, 0}}});
  Peer::MidBooleanData operand;
  EXPECT_FALSE(Peer::TransData(point, operand));
  EXPECT_TRUE(operand.m_outline.m_segPtrs.isEmpty());
}

TEST(XYPlaneRecords, AnOutlineTurnedOverIsFlattenedAsItsShadow) {
  // A 6000 x 4000 room with a half-round bay of radius 1000 on its top wall, turned over by a half
  // turn about X (y and z negated, bulges kept, normal down), as a CAD host hands mirrored outlines.
  const VertexList room = {{{0, 0, 0}},       {{6000, 0, 0}}, {{6000, 4000, 0}}, {{4000, 4000, 0}, 1.0},
                           {{2000, 4000, 0}}, {{0, 4000, 0}}};
  const double area = 6000.0 * 4000.0 + kPi * 1000.0 * 1000.0 / 2.0;
  AcGeMatrix3d halfTurn;
  halfTurn.setToRotation(kPi, AcGeVector3d::kXAxis, AcGePoint3d::kOrigin);
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(testing::Message() << (reversed ? "reversed" : "as drawn"));
    BooleanDbPoly* turned = NewRecord(Shape{reversed ? Reversed(room) : room, {}});
    turned->m_outline.transformBy(halfTurn);
    BooleanDbPoly* cover = NewRecord(Shape{Rect(-1000, -6000, 7000, 1000), {}});
    RecordList out;
    ASSERT_TRUE(CXYPlanePolyBooleanOpr::BooleanOperFace(*turned, *cover, UlAx::kBoolIntersect, out.list));
    EXPECT_NEAR(Area(out), area, ChordError(room) + 1e-6 * area) << Describe(out.list);

    // Every division point of the bay lies on the bay as seen from +Z: below the turned top wall.
    Peer::PolyLineArc loop;
    Peer::TransPolyline(turned->m_outline, loop);
    for (int i = 0; i < loop.m_ptArr.length(); ++i) {
      if (!loop.m_isEndPtArr[i]) {
        EXPECT_LT(loop.m_ptArr[i].y, -4000.0) << "point " << i;
      }
    }
    ZrHeap::Delete(turned);
    ZrHeap::Delete(cover);
  }
}

}  // namespace
