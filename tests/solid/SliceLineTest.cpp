// Lines and arcs in space, and their pieces outside and inside a solid.
#include <gtest/gtest.h>

#include <quoin/mesh/CFaceLineData.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/solid/CSolid_SliceLine.h>
#include <quoin/solid/CZrLineArc3d.h>

#include "solid/SolidCases.h"
#include "support/PointCompare.h"

#include <random>

namespace {

using namespace solid_cases;

// Bulge is the tangent of a quarter of the sweep: 0 gives a line, 1.0 a half circle, and a
// positive one runs counter-clockwise from start to end seen from above.
CZrLineArc3d Piece(const AcGePoint3d& start, const AcGePoint3d& end, double bulge = 0) {
  CZrLineArc3d piece;
  piece.Set(start, end, bulge);
  return piece;
}

void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected, double tol,
                 const std::string& what = "") {
  // The trace lasts until the function returns, so a failure inside the comparison also prints the
  // caller's label.
  SCOPED_TRACE(what);
  quoin::test::ExpectNear(actual, expected, tol);
}

/// The length of a line, or of an arc from its chord and bulge.
double LengthOf(const CZrLineArc3d& piece) {
  const double chord = piece.m_ptStart.distanceTo(piece.m_ptEnd);
  // Leaving here for a flat bulge also keeps the formula below from dividing zero by zero, since
  // the sweep of a zero bulge is 0.
  if (CZrLineArc3d::IsLineArc(piece.m_dBulge)) return chord;
  const double sweep = 4 * std::atan(std::abs(piece.m_dBulge));
  // The radius is chord / (2 sin(sweep / 2)), and the length is radius times sweep. With a chord
  // of 10 and a bulge of 1 the sweep is pi, the radius 5 and the length 5 pi.
  return sweep * chord / (2 * std::sin(sweep / 2));
}

/// The point half way along a line, or on an arc half way round.
AcGePoint3d MiddleOf(const CZrLineArc3d& piece) {
  // The middle of the chord serves for lines only. On a half circle it would be the centre, far
  // from the curve, and a side judged there would say nothing about the piece.
  if (piece.m_bLine) return piece.m_ptStart + (piece.m_ptEnd - piece.m_ptStart) / 2;
  return CGeBorder(piece.m_ptStart, piece.m_ptEnd, piece.m_dBulge).GetPointLCent();
}

TEST(ZrLineArc3d, TellsLinesFromArcsAndKeepsItsBox) {
  // The limit between line and arc lies somewhere from 5e-5 to 2e-4 and looks at the size of the
  // bulge, whatever its sign.
  EXPECT_TRUE(CZrLineArc3d::IsLineArc(5e-5));
  EXPECT_TRUE(CZrLineArc3d::IsLineArc(-5e-5));
  EXPECT_FALSE(CZrLineArc3d::IsLineArc(2e-4));

  const CZrLineArc3d line = Piece({0, 0, 5}, {10, 3, 5});
  EXPECT_TRUE(line.m_bLine);
  EXPECT_EQ(line.m_nXYZ, 0);
  // For a line this vector is simply end minus start, neither turned sideways nor scaled to unit
  // length.
  EXPECT_TRUE(line.GetLeftVector().isEqualTo(AcGeVector3d(10, 3, 0)));

  // A half circle of radius 5 about (0, 0, 5), counter-clockwise from (5, 0) over (0, 5): its box
  // takes in the top of the circle, and reaches down to z = 0.
  const CZrLineArc3d arc = Piece({5, 0, 5}, {-5, 0, 5}, 1.0);
  EXPECT_FALSE(arc.m_bLine);
  ExpectPoint(arc.m_arc.center(), {0, 0, 5}, 1e-9);
  EXPECT_NEAR(arc.m_arc.radius(), 5, 1e-9);
  ExpectPoint(arc.m_extents.minPoint(), {-5, 0, 0}, 1e-9);
  ExpectPoint(arc.m_extents.maxPoint(), {5, 5, 5}, 1e-9);
  // The point is 10 from the centre and the radius is 5, so the nearest point is the top of the
  // arc, 5 away.
  EXPECT_NEAR(arc.DistanceTo({0, 10, 5}), 5, 1e-9);
  ExpectPoint(arc.ClosePointTo({0, 10, 5}), {0, 5, 5}, 1e-9);

  CZrLineArc3d fromBorder;
  fromBorder.Set(CGeBorder({5, 0, 5}, {-5, 0, 5}, 1.0));
  ExpectPoint(fromBorder.m_arc.center(), {0, 0, 5}, 1e-9);
}

TEST(ZrLineArc3d, LengthensAndShortensBothEnds) {
  CZrLineArc3d line = Piece({0, 0, 0}, {10, 0, 0});
  // The amount applies to each end, so the line grows by 4 in all, from 10 to 14.
  line.Extend(2);
  ExpectPoint(line.GetStartPt(), {-2, 0, 0}, 1e-12);
  ExpectPoint(line.GetEndPt(), {12, 0, 0}, 1e-12);

  CZrLineArc3d half = Piece({5, 0, 0}, {-5, 0, 0}, 1.0);
  // On an arc the amount is measured along the curve: 1 on a radius of 5 turns each end by 0.2
  // radians. The sweep becomes pi + 0.4, and the bulge follows as the tangent of a quarter of it.
  half.Extend(1);
  ExpectPoint(half.GetStartPt(), {5 * std::cos(-0.2), 5 * std::sin(-0.2), 0}, 1e-9);
  ExpectPoint(half.GetEndPt(), {5 * std::cos(kPi + 0.2), 5 * std::sin(kPi + 0.2), 0}, 1e-9);
  EXPECT_NEAR(half.GetBugle(), std::tan((kPi + 0.4) / 4), 1e-9);

  CZrLineArc3d full = Piece({5, 0, 0}, {-5, 0, 0}, 1.0);
  // Half the arc's own length at each end adds pi to a sweep of pi, which closes the circle. No
  // bulge can describe a full turn, so bulge and ends stay those of the half circle while the box
  // grows to the whole one, down to y = -5.
  full.Extend(5 * kPi / 2);
  EXPECT_EQ(full.GetBugle(), 1.0);
  ExpectPoint(full.GetStartPt(), {5, 0, 0}, 1e-12);
  ExpectPoint(full.GetEndPt(), {-5, 0, 0}, 1e-12);
  ExpectPoint(full.m_extents.minPoint(), {-5, -5, 0}, 1e-9);
  ExpectPoint(full.m_extents.maxPoint(), {5, 5, 0}, 1e-9);

  // A clockwise quarter circle lengthens at both ends like its counter-clockwise twin.
  CZrLineArc3d clockwise = Piece({0, 10, 0}, {10, 0, 0}, -0.41421356237309503);
  // An amount of 1 on a radius of 10 is 0.1 radians. Running clockwise, the start moves back to a
  // larger angle and the end on to a smaller one, and the bulge must stay negative.
  clockwise.Extend(1);
  ExpectPoint(clockwise.GetStartPt(), {10 * std::cos(kPi / 2 + 0.1), 10 * std::sin(kPi / 2 + 0.1), 0}, 1e-9);
  ExpectPoint(clockwise.GetEndPt(), {10 * std::cos(-0.1), 10 * std::sin(-0.1), 0}, 1e-9);
  EXPECT_LT(clockwise.GetBugle(), 0);
  EXPECT_NEAR(clockwise.GetBugle(), -std::tan((kPi / 2 + 0.2) / 4), 1e-9);

  CZrLineArc3d vanishing = Piece({5, 0, 0}, {-5, 0, 0}, 1.0);
  // Taking 10 off each end asks for 20 from an arc only 5 pi, about 15.7, long. Nothing would be
  // left, so the piece must stay as it was.
  vanishing.Extend(-10);
  EXPECT_EQ(vanishing.GetBugle(), 1.0);
  ExpectPoint(vanishing.GetStartPt(), {5, 0, 0}, 1e-12);
}

TEST(ZrLineArc3d, ParametersAndPartsBetweenPoints) {
  const CZrLineArc3d line = Piece({0, 0, 0}, {10, 0, 0});
  double t = -1;
  ASSERT_EQ(line.GetParamAtPoint({5, 0, 0}, t), 1);
  EXPECT_NEAR(t, 0.5, 1e-12);
  // Half a unit past the end still counts as on the line, and the parameter is held at 1 instead
  // of becoming 1.05. Three units to the side, below, is refused.
  ASSERT_EQ(line.GetParamAtPoint({10.5, 0, 0}, t), 1);
  EXPECT_EQ(t, 1.0);
  EXPECT_EQ(line.GetParamAtPoint({5, 3, 0}, t), 0);
  // A piece without length has no direction to measure along, so its parameter must come out as 0
  // and not as the result of a division by zero.
  const CZrLineArc3d point = Piece({1, 1, 1}, {1, 1, 1});
  ASSERT_EQ(point.GetParamAtPoint({1, 1, 1}, t), 1);
  EXPECT_EQ(t, 0.0);

  // Three quarters of a circle of radius 10, clockwise from (10, 0) to (0, 10).
  const CZrLineArc3d arc = Piece({10, 0, 0}, {0, 10, 0}, -std::tan(3 * kPi / 8));
  // The parameter runs with the piece's own direction. Clockwise from (10, 0), the point (0, -10)
  // is one quarter turn out of three, hence 1/3.
  ASSERT_EQ(arc.GetParamAtPoint({0, -10, 0}, t), 1);
  EXPECT_NEAR(t, 1.0 / 3, 1e-9);
  // The point lies off the arc, 0.1 radians or about 1 unit before its start, and takes the
  // parameter of that nearer end.
  ASSERT_EQ(arc.GetParamAtPoint({10 * std::cos(0.1), 10 * std::sin(0.1), 0}, t),
            1);  // on the gap, near the start
  EXPECT_EQ(t, 0.0);

  CZrLineArc3d part = arc;
  // The two points are given against the direction of travel. Their parameters are 2/3 and 1/3, so
  // they are swapped and the part still runs clockwise, now a quarter circle with bulge -tan(pi /
  // 8).
  ASSERT_EQ(part.ResignInTrack({-10, 0, 0}, {0, -10, 0}), 1);
  ExpectPoint(part.GetStartPt(), {0, -10, 0}, 1e-9);
  ExpectPoint(part.GetEndPt(), {-10, 0, 0}, 1e-9);
  EXPECT_NEAR(part.GetBugle(), -std::tan(kPi / 8), 1e-9);
  // When a point is not on the piece the call returns 0 and must leave the piece untouched, as the
  // next check shows.
  EXPECT_EQ(part.ResignInTrack({50, 50, 0}, {0, -10, 0}), 0);
  ExpectPoint(part.GetStartPt(), {0, -10, 0}, 1e-9);

  CZrLineArc3d segment = line;
  ASSERT_EQ(segment.ResignInTrack({2, 0, 0}, {7, 0, 0}), 1);
  // The tolerance is zero: a line takes over the given points exactly.
  ExpectPoint(segment.GetStartPt(), {2, 0, 0}, 0);
  ExpectPoint(segment.GetEndPt(), {7, 0, 0}, 0);
}

TEST(ZrLineArc3d, MeetsOtherPiecesAndPlanes) {
  int count = -1;
  AcGePoint3d a;
  AcGePoint3d b;
  AcGeTol tol;
  const CZrLineArc3d across = Piece({-20, 0, 0}, {20, 0, 0});
  const CZrLineArc3d circle = Piece({10, 0, 0}, {-10, 0, 0}, 1.0);
  // The line passes through both ends of the half circle, at (10, 0) and (-10, 0), and meetings at
  // an end count.
  ASSERT_TRUE(across.IntersectWith(circle, tol, count, a, b));
  EXPECT_EQ(count, 2);
  // The full circle would be met at (0, 10) and (0, -10), but the lower point is not on the half
  // circle.
  ASSERT_TRUE(circle.IntersectWith(Piece({0, -20, 0}, {0, 20, 0}), tol, count, a, b));
  EXPECT_EQ(count, 1);
  ExpectPoint(a, {0, 10, 0}, 1e-9);
  EXPECT_FALSE(across.IntersectWith(Piece({0, 1, 0}, {5, 1, 0}), tol, count, a, b));
  // The count is left at 1 by the call before, so a miss has to reset it to 0.
  EXPECT_EQ(count, 0);
  ASSERT_TRUE(across.ExtendIntersectWith(Piece({30, -5, 0}, {30, 5, 0}), tol, count, a, b));
  EXPECT_EQ(count, 1);
  ExpectPoint(a, {30, 0, 0}, 1e-9);
  // Both pieces are carried on: the line beyond its end at y = -15, and the half circle to its
  // full turn. That is why two points are found here, where the plain meeting along the same axis
  // found one.
  ASSERT_TRUE(Piece({0, -20, 0}, {0, -15, 0}).ExtendIntersectWith(circle, tol, count, a, b));
  EXPECT_EQ(count, 2);

  ASSERT_TRUE(circle.IntersectWith(AcGePlane({5, 0, 0}, {1, 0, 0}), tol, count, a, b));
  EXPECT_EQ(count, 1);
  // At x = 5 on a radius of 10, y is the root of 100 - 25. The mirrored point below the axis is
  // off the half circle.
  ExpectPoint(a, {5, std::sqrt(75.0), 0}, 1e-9);
  ASSERT_TRUE(across.IntersectWith(AcGePlane({5, 0, 0}, {1, 0, 0}), tol, count, a, b));
  EXPECT_EQ(count, 1);
}

TEST(ZrLineArc3d, KeepsEachPieceIntactInAGrowingArray) {
  LineArc3dList pieces;
  // So many appends make the array move its elements as it grows. Even entries are lines and odd
  // ones arcs, each with its own end point, so an element mixed up with another shows.
  for (int i = 0; i < 300; ++i) pieces.append(Piece({0, 0, 0}, {10.0 + i, 0, 0}, i % 2 == 0 ? 0 : 0.5));
  LineArc3dList copy = pieces;
  // Removing from the original after copying shows that the copy has elements of its own; the
  // former second entry, ending at x = 11, then comes first.
  pieces.removeAt(0);
  for (int i = 0; i < copy.length(); ++i) {
    const CZrLineArc3d& piece = copy[i];
    ExpectPoint(piece.GetEndPt(), {10.0 + i, 0, 0}, 0);
    EXPECT_EQ(piece.m_bLine, i % 2 == 0);
    if (!piece.m_bLine) {
      // The arc held inside the piece is checked apart from the stored end points, since those
      // could survive a move that spoils the arc.
      EXPECT_NEAR(piece.m_arc.startPoint().distanceTo(AcGePoint3d(0, 0, 0)), 0, 1e-9);
      EXPECT_NEAR(piece.m_arc.endPoint().distanceTo(AcGePoint3d(10.0 + i, 0, 0)), 0, 1e-9);
    }
  }
  EXPECT_EQ(pieces.length(), 299);
  ExpectPoint(pieces[0].GetEndPt(), {11, 0, 0}, 0);
}

// ---- Cutting by a solid ----------------------------------------------------------------------

struct Cut {
  LineArc3dList outside;
  LineArc3dList inside;
};

// Reads the solid's topology afresh for each cut. The result is tested with EXPECT because a fatal
// assertion cannot be used in a function that returns a value. Success is expected even when the
// segment misses the solid.
Cut SliceBy(const Ent3dData& solid, const CZrLineArc3d& segment) {
  CFaceLineData topology;
  topology.SetData(solid);
  Cut cut;
  EXPECT_TRUE(CSolid_SliceLine::DoSolid_SliceLine(topology, segment, cut.outside, cut.inside));
  return cut;
}

struct Span {
  AcGePoint3d from;
  AcGePoint3d to;
};

// Compares order and direction as well as position: pieces must follow each other along the
// segment and run the same way. The fatal check on the length comes first, so the loop never reads
// past the spans.
void ExpectSpans(const LineArc3dList& pieces, const std::vector<Span>& spans, const std::string& what) {
  ASSERT_EQ(pieces.length(), static_cast<int>(spans.size())) << what;
  for (int i = 0; i < pieces.length(); ++i) {
    ExpectPoint(pieces[i].GetStartPt(), spans[static_cast<std::size_t>(i)].from, 1e-6, what);
    ExpectPoint(pieces[i].GetEndPt(), spans[static_cast<std::size_t>(i)].to, 1e-6, what);
  }
}

TEST(SliceLine, SortsThePiecesOfALineByTheSideTheyLieOn) {
  const Ent3dData box = Box(0, 10).solid;
  struct Row {
    std::string name;
    CZrLineArc3d segment;
    std::vector<Span> outside;
    std::vector<Span> inside;
  };
  // Three rules show in these rows. A stretch shorter than the tolerance is dropped, as with the
  // half unit from x = 0 to 0.5; a segment starting on a face gets no empty piece there; and a
  // stretch lying in a face counts as inside.
  const std::vector<Row> rows = {
      {"through",
       Piece({-10, 5, 5}, {20, 5, 5}),
       {{{-10, 5, 5}, {0, 5, 5}}, {{10, 5, 5}, {20, 5, 5}}},
       {{{0, 5, 5}, {10, 5, 5}}}},
      {"through, backwards",
       Piece({20, 5, 5}, {-10, 5, 5}),
       {{{20, 5, 5}, {10, 5, 5}}, {{0, 5, 5}, {-10, 5, 5}}},
       {{{10, 5, 5}, {0, 5, 5}}}},
      {"ending half a unit inside", Piece({-10, 5, 5}, {0.5, 5, 5}), {{{-10, 5, 5}, {0, 5, 5}}}, {}},
      {"missing", Piece({-10, 20, 5}, {20, 20, 5}), {{{-10, 20, 5}, {20, 20, 5}}}, {}},
      {"wholly inside", Piece({2, 5, 5}, {8, 5, 5}), {}, {{{2, 5, 5}, {8, 5, 5}}}},
      {"from a face out",
       Piece({0, 5, 5}, {20, 5, 5}),
       {{{10, 5, 5}, {20, 5, 5}}},
       {{{0, 5, 5}, {10, 5, 5}}}},
      {"through two vertical edges",
       Piece({-5, -5, 5}, {15, 15, 5}),
       {{{-5, -5, 5}, {0, 0, 5}}, {{10, 10, 5}, {15, 15, 5}}},
       {{{0, 0, 5}, {10, 10, 5}}}},
      {"along a face",
       Piece({-5, 0, 5}, {15, 0, 5}),
       {{{-5, 0, 5}, {0, 0, 5}}, {{10, 0, 5}, {15, 0, 5}}},
       {{{0, 0, 5}, {10, 0, 5}}}},
  };
  for (const Row& row : rows) {
    const Cut cut = SliceBy(box, row.segment);
    ExpectSpans(cut.outside, row.outside, row.name + ", outside");
    ExpectSpans(cut.inside, row.inside, row.name + ", inside");
  }

  // Through a window: outside all the way, whatever the cuts.
  const Cut window = SliceBy(Wall().solid, Piece({150, -10, 150}, {150, 30, 150}));
  // How many pieces the outside is split into is left open here. Only their total is fixed, 40
  // from y = -10 to 30, with nothing inside.
  EXPECT_TRUE(window.inside.isEmpty());
  double length = 0;
  for (int i = 0; i < window.outside.length(); ++i) length += LengthOf(window.outside[i]);
  EXPECT_NEAR(length, 40, 1e-6);

  CFaceLineData topology;
  topology.SetData(box);
  LineArc3dList outside;
  // This form hands back only the outside pieces, here x from -10 to 0 and from 10 to 20.
  EXPECT_TRUE(CSolid_SliceLine::DoSolid_SliceLine_Out(topology, Piece({-10, 5, 5}, {20, 5, 5}), outside));
  EXPECT_EQ(outside.length(), 2);
}

TEST(SliceLine, CountsAStretchOnAFaceAsInsideWhetherOrNotTheSegmentIsCut) {
  struct Row {
    std::string name;
    Ent3dData solid;
    AcGePoint3d from;
    AcGePoint3d to;
    std::vector<bool> insides;  ///< the side of each piece from `from`
    std::vector<double> cuts;   ///< where the pieces meet, as fractions of the segment
  };
  const Ent3dData box = Box(0, 10).solid;
  const Ent3dData l = LPrism(0).solid;
  const Ent3dData t = Prism(kT, {}, 0, 3000);
  const Ent3dData tube = Tube().solid;
  const Ent3dData column = Prism(RegularPolygon(400, 300), {}, 0, 3000);
  // Under the T's flange the segment is 800 long from x = -100. The cuts at x = 0, 200, 400 and
  // 600 are at 100, 300, 500 and 700 along it, giving 0.125, 0.375, 0.625 and 0.875. Its three
  // inside stretches stay separate pieces: neighbours on the same side are not joined.
  const std::vector<Row> rows = {
      {"within a side of the box", box, {2, 0, 5}, {8, 0, 5}, {true}, {}},
      {"along a side of the box and beyond", box, {-5, 0, 5}, {15, 0, 5}, {false, true, false}, {0.25, 0.75}},
      {"within an edge of the box", box, {2, 0, 10}, {8, 0, 10}, {true}, {}},
      {"in the plane of the box's top, beside it", box, {12, 5, 10}, {20, 5, 10}, {false}, {}},
      {"within the L's top", l, {20, 20, 100}, {80, 250, 100}, {true}, {}},
      {"on the L's top, across the crook",
       l,
       {50, 250, 100},
       {250, 50, 100},
       {true, false, true},
       {0.25, 0.75}},
      {"within the T's soffit", t, {20, 450, 1000}, {180, 450, 2000}, {true}, {}},
      {"in the plane of the soffit, under the flange",
       t,
       {-100, 450, 1500},
       {700, 450, 1500},
       {false, true, true, true, false},
       {0.125, 0.375, 0.625, 0.875}},
      {"on the tube's top, across the bore",
       tube,
       {10, 50, 200},
       {90, 50, 200},
       {true, false, true},
       {0.25, 0.75}},
      {"within the column's top", column, {-200, 10, 3000}, {200, 10, 3000}, {true}, {}},
      {"on the column's top and beyond",
       column,
       {-400, 0, 3000},
       {400, 0, 3000},
       {false, true, false},
       {0.125, 0.875}},
  };
  for (const Row& row : rows) {
    const std::size_t count = row.insides.size();
    for (const auto& [where, placement] : Placements()) {
      // A copy, because the transformation changes the record in place and the row is used again
      // for the next placement.
      Ent3dData solid = row.solid;
      solid.TransFormBy(placement);
      // End `k` of the pieces from `row.from`: the segment's ends and the cuts between.
      auto end = [&](std::size_t k) {
        // Both ends are settled before `cuts` is read, which has one entry fewer than there are
        // pieces. With no cuts the count is 1, and only fractions 0 and 1 are used.
        const double fraction = k == 0 ? 0.0 : k == count ? 1.0 : row.cuts[k - 1];
        return placement * (row.from + (row.to - row.from) * fraction);
      };
      for (const bool forwards : {true, false}) {
        // Run backwards, the pieces come in the other order, each running the other way.
        const Cut cut = SliceBy(solid, forwards ? Piece(end(0), end(count)) : Piece(end(count), end(0)));
        std::vector<Span> outside;
        std::vector<Span> inside;
        for (std::size_t i = 0; i < count; ++i) {
          // With three pieces run backwards, i = 0 takes k = 2 and expects the span from end 3 to
          // end 2.
          const std::size_t k = forwards ? i : count - 1 - i;
          (row.insides[k] ? inside : outside)
              .push_back(forwards ? Span{end(k), end(k + 1)} : Span{end(k + 1), end(k)});
        }
        const std::string name = row.name + ", " + where + (forwards ? "" : ", backwards");
        ExpectSpans(cut.outside, outside, name + ", outside");
        ExpectSpans(cut.inside, inside, name + ", inside");
      }
    }
  }
}

TEST(SliceLine, OrdersTheCutsOfAnArcAlongIt) {
  // Radius 100 from -135 degrees counter-clockwise to 135 degrees, through a box over x -50..10.
  const double r = 100;
  const CZrLineArc3d arc =
      Piece({r * std::cos(-0.75 * kPi), r * std::sin(-0.75 * kPi), 0},
            {r * std::cos(0.75 * kPi), r * std::sin(0.75 * kPi), 0}, std::tan(1.5 * kPi / 4));
  const Cut cut = SliceBy(Prism(Rectangle(-50, -200, 10, 0), {}, -10, 10), arc);
  ASSERT_EQ(cut.inside.length(), 1);
  ExpectPoint(cut.inside[0].GetStartPt(), {-50, -std::sqrt(r * r - 2500), 0}, 1e-6);
  ExpectPoint(cut.inside[0].GetEndPt(), {10, -std::sqrt(r * r - 100), 0}, 1e-6);
  ASSERT_EQ(cut.outside.length(), 2);
  // The outer ends must be the arc's own, which also shows that the outside pieces come in order
  // along it.
  ExpectPoint(cut.outside[0].GetStartPt(), arc.GetStartPt(), 1e-9);
  ExpectPoint(cut.outside[1].GetEndPt(), arc.GetEndPt(), 1e-9);
}

/// Whether a point lies strictly inside one of the member's convex parts, or clear of all of them.
int SideOf(const Member& member, const AcGePoint3d& point, double margin) {
  AcGePoint3d local = point;
  // The convex parts are described in the member's own frame, so the point is brought back there
  // instead of placing every part.
  local.transformBy(member.placement.inverse());
  bool nearSome = false;
  for (const ConvexPrism& part : member.parts) {
    double inset = std::min(local.z - part.z0, part.z1 - local.z);
    for (std::size_t i = 0; i < part.polygon.size(); ++i) {
      const AcGePoint2d& a = part.polygon[i];
      const AcGePoint2d& b = part.polygon[(i + 1) % part.polygon.size()];
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      // The cross product over the edge's length is the signed distance from the edge's line,
      // positive on the left, so the polygons must run counter-clockwise. For the edge (0, 0) to
      // (10, 0) and the point (5, 3) it is 10 * 3 / 10 = 3. The smallest distance over edges and
      // both heights decides.
      inset = std::min(inset, ((b.x - a.x) * (local.y - a.y) - (b.y - a.y) * (local.x - a.x)) / length);
    }
    if (inset > margin) return 1;
    // A point within the margin of a part's boundary is undecided unless another part holds it
    // clearly. This covers the seam between two parts too, where a point inside the member can
    // have an inset of 0 in both.
    nearSome = nearSome || inset > -margin;
  }
  return nearSome ? 0 : -1;
}

TEST(SliceLine, PiecesAddUpAndLieOnTheirSide) {
  // The seed is fixed so that a failing piece comes up again on the next run.
  std::mt19937 random(20270101);
  std::normal_distribution<double> gauss;
  std::uniform_real_distribution<double> bulge(-1.5, 1.5);
  for (const Member& local : {Box(0, 100), Wall(), Tube(), Column(), LPrism(0), UPrism(3)}) {
    for (const auto& [where, placement] : Placements()) {
      const Member member = Place(local, placement, where);
      CFaceLineData topology;
      // The topology is read once per placement and then cut by all 20 segments, so a cut that
      // altered it would upset the ones after it.
      topology.SetData(member.solid);
      CZrGeExtents box;
      for (int i = 0; i < member.solid.m_ptArr.length(); ++i) box.addPoint(member.solid.m_ptArr[i]);
      const AcGePoint3d centre = box.getCenterPt();
      // Offsets and lengths are taken from the box's diagonal, so small and large members are met
      // in the same proportions.
      const double size = box.minPoint().distanceTo(box.maxPoint());
      for (int k = 0; k < 20; ++k) {
        // Lines in every direction; arcs parallel to the XY plane.
        const AcGeVector3d offset(gauss(random), gauss(random), k % 2 == 0 ? gauss(random) : 0.0);
        const AcGePoint3d a = centre + offset * (0.3 * size);
        const AcGeVector3d direction(gauss(random), gauss(random), k % 2 == 0 ? gauss(random) : 0.0);
        // The chord is always as long as the diagonal, whatever the direction drawn; the bulge
        // then makes an arc longer than that, sweeping up to about 225 degrees at 1.5.
        const AcGePoint3d b = a + direction.normal() * size;
        const CZrLineArc3d segment = Piece(a, b, k % 2 == 0 ? 0.0 : bulge(random));
        LineArc3dList outside;
        LineArc3dList inside;
        CSolid_SliceLine::DoSolid_SliceLine(topology, segment, outside, inside);
        std::ostringstream what;
        what << member.name << ", piece " << k;
        double sum = 0;
        for (const auto* pieces : {&outside, &inside}) {
          for (int i = 0; i < pieces->length(); ++i) {
            const CZrLineArc3d& piece = (*pieces)[i];
            sum += LengthOf(piece);
            const int side = SideOf(member, MiddleOf(piece), 0.01);
            // Only a clear contradiction fails: an outside piece with its middle inside, or an
            // inside piece with its middle clear of the member. An undecided 0 passes for both
            // lists.
            EXPECT_NE(side, pieces == &outside ? 1 : -1) << what.str() << ": a piece on the wrong side";
          }
        }
        // Pieces shorter than the tolerance are dropped, one at each cut at most.
        const int cuts = outside.length() + inside.length();
        // A sum above the segment's length would mean overlapping or repeated pieces. `cuts`
        // counts the pieces kept, so three of them allow for four lost ones in the bound below.
        EXPECT_LE(sum, LengthOf(segment) + 1e-6) << what.str();
        EXPECT_GE(sum, LengthOf(segment) - (cuts + 1) * CSolid_SliceLine::kPieceTolerance) << what.str();
      }
    }
  }
}

TEST(SliceLine, SortsLinesInThePlaneOfATopByTheFootprint) {
  // Lines in the plane of the top run along it over the footprint, and beside it elsewhere:
  // seen from a point 1.0 below, each piece lies inside or outside the member.
  Member t{"T prism",
           Prism(kT, {}, 0, 3000),
           {{Rectangle(200, 0, 400, 450), 0, 3000}, {Rectangle(0, 450, 600, 600), 0, 3000}},
           AcGeMatrix3d::kIdentity};
  std::mt19937 random(20271229);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (const Member& local : {Column(), Tube(), LPrism(0), UPrism(3), t}) {
    CZrGeExtents footprint;
    for (int i = 0; i < local.solid.m_ptArr.length(); ++i) footprint.addPoint(local.solid.m_ptArr[i]);
    // The footprint is measured before placement. Lines are laid out in the member's own frame, at
    // its highest z, and only then moved along with the solid.
    const AcGePoint3d low = footprint.minPoint();
    const AcGeVector3d size = footprint.maxPoint() - low;
    for (const auto& [where, placement] : Placements()) {
      const Member member = Place(local, placement, where);
      CFaceLineData topology;
      topology.SetData(member.solid);
      // A vector takes the placement's turn but not its shift, so this stays one unit long and
      // points from the top into the member.
      const AcGeVector3d down = placement * AcGeVector3d(0, 0, -1.0);
      for (int k = 0; k < 40; ++k) {
        const double angle = 2 * kPi * unit(random);
        const AcGePoint3d middle(low.x + size.x * unit(random), low.y + size.y * unit(random),
                                 low.z + size.z);
        // Short ones lie within the top, or beside it, uncut; long ones cross its edges.
        const double length = (size.x + size.y) * (0.05 + 0.95 * unit(random));
        const AcGeVector3d half = AcGeVector3d(std::cos(angle), std::sin(angle), 0) * (length / 2);
        LineArc3dList outside;
        LineArc3dList inside;
        CSolid_SliceLine::DoSolid_SliceLine(
            topology, Piece(placement * (middle - half), placement * (middle + half)), outside, inside);
        for (const auto* pieces : {&outside, &inside}) {
          for (int i = 0; i < pieces->length(); ++i) {
            // In the plane of the top itself the height inset is 0, and no piece could be judged.
            // One unit lower it is 1.0, well over the margin, so the footprint alone decides the
            // side.
            const int side = SideOf(member, MiddleOf((*pieces)[i]) + down, 0.01);
            EXPECT_NE(side, pieces == &outside ? 1 : -1)
                << member.name << ", line " << k << ": piece " << i << " on the wrong side";
          }
        }
      }
    }
  }
}

}  // namespace
