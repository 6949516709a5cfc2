/*
 * Cuts polylines with ZrPoly::SplitBoundByPtArr and compares the pieces with expected vertices or
 * with the length of the whole. The fixed cases write shape, cuts and expected pieces in plain
 * coordinates, then move them by the same Placement, so one table serves for each position. The
 * call appends newly made polylines to the list it is given, and Pieces deletes them when the test
 * leaves its scope, even through a failed ASSERT. The last test replaces fixed answers with two
 * properties that random cuts must keep: the lengths add up and neighbouring pieces meet.
 */
#include "planar/ZrDbPLinePlacements.h"
#include "support/Placements.h"

#include <gtest/gtest.h>

#include <quoin/foundation/ZrArray.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using quoin::test::ExpectVertices;
using quoin::test::IsFar;
using quoin::test::MakePolyline;
using quoin::test::Placed;
using quoin::test::PlacedVertices;
using quoin::test::Placement;
using quoin::test::Placements;
using quoin::test::TolFor;
using quoin::test::Vertex;
using quoin::test::VertexList;
using quoin::test::VerticesOf;

namespace {

const VertexList kElbow = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}};
const VertexList kSquare = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}};
const VertexList kLine = {{{0, 0, 0}}, {{100, 0, 0}}};
/// Counter-clockwise about the origin from (100, 0) through (0, 100) to (-100, 0).
const VertexList kUpperHalfCircle = {{{100, 0, 0}, 1.0}, {{-100, 0, 0}}};

/// The pieces of one split, released when the test ends.
struct Pieces {
  ZrArray<ZrDbPLine*> list;
  ~Pieces() { list.DeleteAllItems(); }
};

// The cuts go through the same placement as the shape; left unplaced, they would lie away from a
// moved polyline and be ignored or cut elsewhere.
AcArray<AcGePoint3d> PointList(const std::vector<AcGePoint3d>& points, const Placement& placement) {
  AcArray<AcGePoint3d> list;
  for (const AcGePoint3d& point : points) list.append(placement(point));
  return list;
}

// Sums the piece lengths from index `from` on, so pieces that were in the list before a call can
// be left out. An empty range gives 0.
double TotalLength(const ZrArray<ZrDbPLine*>& pieces, int from = 0) {
  double total = 0.0;
  for (int i = from; i < pieces.length(); ++i) total += pieces[i]->getLenth();
  return total;
}

}  // namespace

TEST(ZrPolySplitBoundByPtArr, CutsIntoPiecesInOrderAlongThePolyline) {
  // Cuts and pieces are in coordinates before placement. The order of `pieces` is part of the
  // expectation, while `cuts` may be given in another order.
  struct Case {
    const char* name;
    VertexList shape;
    int closed;
    std::vector<AcGePoint3d> cuts;
    std::vector<VertexList> pieces;
  };
  // In the joined case the square is cut at (10, 5). The stretch before the cut is (0,0), (10,0),
  // (10,5) and the one after it is (10,5), (10,10), (0,10), (0,0). Since the start point of a
  // closed shape is no cut, the first is added behind the second, which gives one piece of six
  // vertices that begins and ends at the cut.
  const Case cases[] = {
      {"two cuts in order",
       kElbow,
       0,
       {{5, 0, 0}, {10, 5, 0}},
       {{{{0, 0, 0}}, {{5, 0, 0}}},
        {{{5, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}},
        {{{10, 5, 0}}, {{10, 10, 0}}}}},
      {"two cuts the other way round",
       kElbow,
       0,
       {{10, 5, 0}, {5, 0, 0}},
       {{{{0, 0, 0}}, {{5, 0, 0}}},
        {{{5, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}},
        {{{10, 5, 0}}, {{10, 10, 0}}}}},
      {"closed: the piece before the cut joins behind the last",
       kSquare,
       1,
       {{10, 5, 0}},
       {{{{10, 5, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}}},
      {"closed, cut at the start point: nothing to join",
       kSquare,
       1,
       {{0, 0, 0}, {10, 5, 0}},
       {{{{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}, {{{10, 5, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}}}},
      {"closed, first cut within 1.0 of the start point cuts there: the pieces add up",
       kSquare,
       1,
       {{0.5, 0, 0}, {10, 5, 0}},
       {{{{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}, {{{10, 5, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}}}},
      {"a point 5 off cuts at its closest point and ends the pieces",
       kLine,
       0,
       {{40, 5, 0}},
       {{{{0, 0, 0}}, {{40, 5, 0}}}, {{{40, 5, 0}}, {{100, 0, 0}}}}},
      {"a point 12 off is ignored",
       kLine,
       0,
       {{40, 12, 0}, {60, 0, 0}},
       {{{{0, 0, 0}}, {{60, 0, 0}}}, {{{60, 0, 0}}, {{100, 0, 0}}}}},
      {"one cut given twice",
       kLine,
       0,
       {{50, 0, 0}, {50, 0, 0}},
       {{{{0, 0, 0}}, {{50, 0, 0}}}, {{{50, 0, 0}}, {{100, 0, 0}}}}},
      {"two cuts on one segment, one vertex each",
       kLine,
       0,
       {{60, 0, 0}, {30, 0, 0}},
       {{{{0, 0, 0}}, {{30, 0, 0}}}, {{{30, 0, 0}}, {{60, 0, 0}}}, {{{60, 0, 0}}, {{100, 0, 0}}}}},
      {"a cut within 1.0 of the previous one is skipped",
       kLine,
       0,
       {{30, 0, 0}, {30.6, 0.5, 0}},
       {{{{0, 0, 0}}, {{30, 0, 0}}}, {{{30, 0, 0}}, {{100, 0, 0}}}}},
      {"cuts at the ends leave no one-vertex piece", kLine, 0, {{0, 0, 0}, {100, 0, 0}}, {kLine}},
  };
  for (const Placement& placement : Placements()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      Pieces made;
      // The result 1 reports success. ASSERT stops here because the list has no dependable content
      // after a refusal.
      ASSERT_EQ(ZrPoly::SplitBoundByPtArr(Placed(c.shape, c.closed, placement), PointList(c.cuts, placement),
                                          made.list),
                1);
      // Must be an ASSERT: the loop below indexes c.pieces with positions from made.list, so a
      // surplus piece would read past the end of the expected vector.
      ASSERT_EQ(made.list.length(), static_cast<int>(c.pieces.size()));
      for (int i = 0; i < made.list.length(); ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        // Ten times the placement's tolerance leaves room for the rounding of computed cut points
        // on top of that of the placement itself.
        ExpectVertices(*made.list[i], PlacedVertices(c.pieces[static_cast<std::size_t>(i)], placement),
                       10 * TolFor(placement));
        // Pieces are open even when cut from a closed shape, including the joined piece whose
        // first and last vertices coincide.
        EXPECT_EQ(made.list[i]->isClosed(), 0);
      }
    }
  }
}

TEST(ZrPolySplitBoundByPtArr, AnArcPieceTakesTheBulgeOfItsOwnStretch) {
  // Cut 5 off the arc, behind its begin point: the cut lands at parameter 0, and the piece after it
  // must not turn the long way round its circle.
  Pieces made;
  AcArray<AcGePoint3d> cuts;
  cuts.append(AcGePoint3d(100, -5, 0));
  ASSERT_EQ(ZrPoly::SplitBoundByPtArr(MakePolyline(kUpperHalfCircle), cuts, made.list), 1);
  ASSERT_EQ(made.list.length(), 2);
  ExpectVertices(*made.list[0], {{{100, 0, 0}}, {{100, -5, 0}}});
  // The bulge is the tangent of a quarter of the arc's angle, so a half circle has tan(45°) = 1.
  // The cut lands at parameter 0 and leaves the whole arc to this piece, which therefore keeps 1.0
  // although its chord now starts at (100, -5).
  ExpectVertices(*made.list[1], {{{100, -5, 0}, 1.0}, {{-100, 0, 0}}}, 1e-12);

  // A cut at the middle: two quarter circles.
  Pieces halves;
  // The array still holds one point, which is overwritten. The pieces need a fresh list, because
  // the call appends and made.list already holds two.
  cuts[0] = AcGePoint3d(0, 100, 0);
  ASSERT_EQ(ZrPoly::SplitBoundByPtArr(MakePolyline(kUpperHalfCircle), cuts, halves.list), 1);
  // A quarter circle spans 90°, so its bulge is tan(22.5°), about 0.4142. atan(1) is 45°, and half
  // of it is the angle needed.
  const double quarter = std::tan(std::atan(1.0) / 2.0);
  ExpectVertices(*halves.list[0], {{{100, 0, 0}, quarter}, {{0, 100, 0}}}, 1e-12);
  ExpectVertices(*halves.list[1], {{{0, 100, 0}, quarter}, {{-100, 0, 0}}}, 1e-12);
}

TEST(ZrPolySplitBoundByPtArr, AppendsOnlyThisCallsPiecesAndRefusesWithoutAUsableCut) {
  Pieces made;
  // A polyline with one unmistakable vertex stands in the list beforehand. It must stay at index 0
  // untouched, and Pieces deletes it along with the rest.
  made.list.append(ZrPoly::CreatePolyline());
  made.list[0]->addVertexAt(0, AcGePoint3d(-7, -7, 0), 0.5);
  AcArray<AcGePoint3d> cuts;
  cuts.append(AcGePoint3d(10, 5, 0));
  ASSERT_EQ(ZrPoly::SplitBoundByPtArr(MakePolyline(kSquare, 1), cuts, made.list), 1);
  ASSERT_EQ(made.list.length(), 2);
  ExpectVertices(*made.list[0], {{{-7, -7, 0}, 0.5}});
  EXPECT_EQ(made.list[1]->numVerts(), 6);

  // The first point is too far from the line to cut it. The second has a NaN coordinate, for which
  // each ordered comparison is false, so a test of the form "distance > limit" alone would let it
  // pass.
  for (const AcGePoint3d& off :
       {AcGePoint3d(50, 12, 0), AcGePoint3d(std::numeric_limits<double>::quiet_NaN(), 0, 0)}) {
    AcArray<AcGePoint3d> unusable;
    unusable.append(off);
    EXPECT_EQ(ZrPoly::SplitBoundByPtArr(MakePolyline(kLine), unusable, made.list), 0);
  }
  EXPECT_EQ(ZrPoly::SplitBoundByPtArr(MakePolyline(kLine), AcArray<AcGePoint3d>(), made.list), 0);
  // The three refused calls must have appended nothing: the list still holds the polyline put in
  // by hand and the one piece of the square.
  EXPECT_EQ(made.list.length(), 2);
}

TEST(ZrPolySplitBoundByPtArr, CutsALongPolylineNearItsStart) {
  ZrDbPLine zigzag;
  // The loop includes its upper bound and so makes 100001 vertices, alternating between y = 0 and
  // y = 10.
  for (int i = 0; i <= 100000; ++i) zigzag.addVertexAt(i, AcGePoint3d(10.0 * i, (i % 2) * 10.0, 0), 0.0);
  Pieces made;
  AcArray<AcGePoint3d> cuts;
  cuts.append(AcGePoint3d(15, 5, 0));
  ASSERT_EQ(ZrPoly::SplitBoundByPtArr(zigzag, cuts, made.list), 1);
  ASSERT_EQ(made.list.length(), 2);
  // (15, 5) is the middle of the segment from (10, 10) to (20, 0). The first piece has vertices 0
  // and 1 plus the cut, 3 in total; the second has the cut plus vertices 2 to 100000, which makes
  // 100000.
  EXPECT_EQ(made.list[0]->numVerts(), 3);
  EXPECT_EQ(made.list[1]->numVerts(), 100000);
  EXPECT_NEAR(TotalLength(made.list), zigzag.getLenth(), 1e-6);
}

TEST(ZrPolySplitBoundByPtArr, ThePiecesAddUpToTheWholeAndMeetAtTheirEnds) {
  // Mixes straight segments with arcs of both directions. The bulge -1.5 is an arc of about 225°,
  // more than a half circle, and the last 0.3 bends the closing segment, which exists only when
  // the shape is closed.
  const VertexList shape = {{{0, 0, 0}, 0.0},     {{100, 0, 0}, 0.4},   {{120, 20, 0}, 0.0},
                            {{120, 80, 0}, -1.5}, {{100, 100, 0}, 0.0}, {{0, 100, 0}, 0.3}};
  // The fixed seed repeats the same cuts on each run, so the round named in a failure can be
  // reproduced.
  std::mt19937 random(42);
  for (const Placement& placement : Placements()) {
    for (const int closed : {0, 1}) {
      const ZrDbPLine polyline = Placed(shape, closed, placement);
      // Six vertices give six segments when closed and five when open. The cuts below are drawn
      // from this range, so that the parameter lookups stay on the polyline.
      const auto segments = static_cast<std::uint32_t>(closed != 0 ? shape.size() : shape.size() - 1);
      for (int round = 0; round < 20; ++round) {
        // Cuts inside the segments, and cuts 0.6 along a segment from either of its vertices,
        // where the part between cut and vertex is too short to be a piece of its own.
        AcArray<AcGePoint3d> cuts;
        const int count = 1 + static_cast<int>(random() % 6);
        for (int k = 0; k < count; ++k) {
          const auto segment = static_cast<double>(random() % segments);
          AcGePoint3d cut;
          switch (random() % 3) {
            case 0: {
              // Lies between 0.05 and 0.9491, which keeps the cut away from both vertices of its
              // segment.
              const double along = 0.05 + 0.9 * static_cast<double>(random() % 1000) / 1000.0;
              ASSERT_EQ(polyline.getPointAtParam(segment + along, cut), Acad::kStatusOk);
              break;
            }
            case 1: {
              double from = 0.0;
              ASSERT_EQ(polyline.getDistAtParam(segment, from), Acad::kStatusOk);
              ASSERT_EQ(polyline.getPointAtDist(from + 0.6, cut), Acad::kStatusOk);
              break;
            }
            default: {
              double to = 0.0;
              // Whole parameters count vertices, so segment + 1.0 is the segment's end. On the
              // closing segment that is 6, the end of the closed polyline.
              ASSERT_EQ(polyline.getDistAtParam(segment + 1.0, to), Acad::kStatusOk);
              ASSERT_EQ(polyline.getPointAtDist(to - 0.6, cut), Acad::kStatusOk);
              break;
            }
          }
          cuts.append(cut);
        }
        SCOPED_TRACE(testing::Message()
                     << placement.name << (closed != 0 ? ", closed" : ", open") << ", round " << round);
        Pieces made;
        ASSERT_EQ(ZrPoly::SplitBoundByPtArr(polyline, cuts, made.list), 1);
        // A short stretch of 0.6 dropped beside a vertex, or counted twice, would miss either
        // tolerance by far.
        EXPECT_NEAR(TotalLength(made.list), polyline.getLenth(), IsFar(placement) ? 1e-5 : 1e-9);
        for (int i = 0; i + 1 < made.list.length(); ++i) {
          AcGePoint3d end;
          AcGePoint3d start;
          made.list[i]->getEndPoint(end);
          made.list[i + 1]->getStartPoint(start);
          // The sum of lengths would not notice pieces in the wrong order, so neighbours are
          // compared too. A single piece has no neighbour and skips this loop.
          EXPECT_LT(end.distanceTo(start), 1.5) << "between pieces " << i << " and " << i + 1;
        }
      }
    }
  }
}
