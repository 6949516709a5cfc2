/*
 * Checks the operations that refit, extend, trim, split and offset a border, and the bulge of a
 * part of it. Tables of small cases, mostly on a half circle of radius 1, give results that can be
 * worked out by hand. Several operations are then repeated on arcs that are reversed, turned and
 * moved far from the origin, with expectations computed from the circle by ArcCase. The edits
 * change a border in place, so the tests work on copies and compare begin, end and bulge
 * afterwards. Further cases feed in NaN, null and degenerate borders to fix what a refused call
 * returns and leaves behind.
 */
#include <gtest/gtest.h>

#include <quoin/planar/CGeBorder.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "planar/GeBorderCases.h"
#include "support/PointCompare.h"

namespace {

using border_cases::ArcCase;
using border_cases::Border;
using border_cases::Degrees;
using border_cases::H10;

constexpr double kPi = std::numbers::pi;
// A bulge is the tangent of a quarter of the sweep: tan(22.5 degrees) = 0.4142 for a quarter turn
// and tan(67.5 degrees) = 2.4142 for three quarters. A negative bulge turns clockwise.
const double kEighth = std::tan(kPi / 8);            // bulge of a quarter turn
const double kThreeEighths = std::tan(3 * kPi / 8);  // bulge of three quarter turns

/// The half circle below the chord (0,0) -> (2,0): centre (1,0), middle (1,-1).
CGeBorder HalfCircle() {
  return Border(0, 0, 2, 0, 1);
}

/// How closely a result must match. Far from the origin every coordinate carries a rounding of
/// 6e-8 (5e8 has a unit in the last place of that size); through a few operations that is some
/// 1e-7 in a point and, over a radius of 10, 1e-8 in an angle, which the bulge of a nearly full
/// arc magnifies a hundredfold.
struct Tolerance {
  double point;  // drawing units
  double ratio;  // relative, for bulges and lengths
};

Tolerance ToleranceFor(const ArcCase& c) {
  // The x of the centre is enough to recognise a far case, because Variants applies the move by
  // (5e8, 3e8) last and no turn can bring x back near zero.
  return std::abs(c.cx) > 1e6 ? Tolerance{1e-6, 1e-6} : Tolerance{1e-9, 1e-9};
}

void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected, double tol,
                 const std::string& where) {
  SCOPED_TRACE(where);
  quoin::test::ExpectNear(actual, expected, tol);
}

// The bulge tolerance is absolute up to a bulge of 1 and relative above it: an arc of 350 degrees
// has a bulge of 22.9 and may differ by 22.9e-9. It does not depend on tol, so a call with tol 0
// still allows the bulge its 1e-9.
void ExpectBorder(const CGeBorder& actual, const CGeBorder& expected, double tol, const std::string& where,
                  double bulgeRatio = 1e-9) {
  ExpectPoint(actual.GetPointBegin(), expected.GetPointBegin(), tol, where + ", begin");
  ExpectPoint(actual.GetPointEnd(), expected.GetPointEnd(), tol, where + ", end");
  EXPECT_NEAR(actual.GetBulge(), expected.GetBulge(),
              bulgeRatio * std::max(1.0, std::abs(expected.GetBulge())))
      << where << ", bulge";
}

void ExpectBorder(const CGeBorder& actual, const CGeBorder& expected, const Tolerance& tol,
                  const std::string& where) {
  ExpectBorder(actual, expected, tol.point, where, tol.ratio);
}

// Six arcs in five variants each make 30 cases.
std::vector<ArcCase> AllArcVariants() {
  std::vector<ArcCase> all;
  for (const ArcCase& base : border_cases::Arcs()) {
    for (const ArcCase& variant : border_cases::Variants(base)) all.push_back(variant);
  }
  return all;
}

}  // namespace

TEST(GeBorderEdit, BulgeOfAPartFollowsTheBordersCircle) {
  struct Case {
    const char* name;
    CGeBorder border;
    AcGePoint3d p1;
    AcGePoint3d p2;
    double bulge;
  };
  // The reversed half circle runs from (2, 0) to (0, 0) with bulge -1, over the same points as
  // before.
  CGeBorder clockwise = HalfCircle();
  clockwise.Reverse();
  const Case cases[] = {
      {"forwards", HalfCircle(), {1, -1, 0}, {2, 0, 0}, kEighth},
      {"backwards", HalfCircle(), {2, 0, 0}, {1, -1, 0}, -kEighth},
      {"the whole, forwards", HalfCircle(), {0, 0, 0}, {2, 0, 0}, 1},
      {"clockwise, forwards", clockwise, {1, -1, 0}, {0, 0, 0}, -kEighth},
      {"clockwise, backwards", clockwise, {0, 0, 0}, {1, -1, 0}, kEighth},
      {"a point off the border", HalfCircle(), {1, -1, 0}, {1, 5, 0}, 0},
      {"straight", Border(0, 0, 10, 0), {2, 0, 0}, {5, 0, 0}, 0},
      // Both points snap to the begin, one of them from the gap just before it.
      {"both at one end", H10(), {10, 0, 0}, {9.9875, -0.5, 0}, 0},
      {"raised",
       CGeBorder({1000, 0, 3000}, {0, 1000, 3000}, kEighth),
       {1000, 0, 3000},
       {1000 * std::cos(kPi / 4), 1000 * std::sin(kPi / 4), 3000},
       std::tan(kPi / 16)},
  };
  // The sign of the result follows the walk from p1 to p2 and not the border's own direction, so
  // exchanging the points changes it. A point off the border gives 0, which is also the answer for
  // a straight border and cannot be told from it.
  for (const Case& c : cases) EXPECT_NEAR(c.border.GetBulgeBetween(c.p1, c.p2), c.bulge, 1e-9) << c.name;

  // Here the part is given by parameters from 0 at the begin to 1 at the end, as fractions of the
  // sweep. From 0 to 0.5 the half circle makes a quarter turn, hence tan(pi / 8). No point has to
  // be located, which allows the tighter 1e-12.
  struct ByParam {
    const char* name;
    CGeBorder border;
    double t1;
    double t2;
    double bulge;
  };
  const ByParam byParam[] = {
      {"forwards", HalfCircle(), 0, 0.5, kEighth},
      {"backwards", HalfCircle(), 0.5, 0, -kEighth},
      {"clockwise, forwards", clockwise, 0, 0.5, -kEighth},
      {"clockwise, backwards", clockwise, 0.5, 0, kEighth},
      {"the whole of a major arc", Border(10, 0, 0, -10, kThreeEighths), 0, 1, kThreeEighths},
      {"equal parameters", HalfCircle(), 0.3, 0.3, 0},
      {"straight", Border(0, 0, 10, 0), 0, 0.5, 0},
  };
  for (const ByParam& c : byParam)
    EXPECT_NEAR(c.border.GetBulgeBetween(c.t1, c.t2), c.bulge, 1e-12) << c.name;
}

TEST(GeBorderEdit, RefitsKeepTheTrack) {
  struct Case {
    const char* name;
    CGeBorder border;
    AcGePoint3d p1;
    AcGePoint3d p2;
    int result;
    CGeBorder expected;
  };
  // The coordinate of the point at 45 degrees on the circle of radius 10, about 7.07. Going back
  // to it from (0, 10) turns by -45 degrees, so the bulge is -tan(pi / 16).
  const double root2 = std::sqrt(0.5) * 10;
  const Case resign[] = {
      {"points exchanged to keep the direction",
       HalfCircle(),
       {2, 0, 0},
       {1, -1, 0},
       1,
       Border(1, -1, 2, 0, kEighth)},
      {"a point off the track", HalfCircle(), {5, 5, 0}, {1, -1, 0}, 0, HalfCircle()},
      {"straight, in the order given", Border(0, 0, 10, 0), {7, 0, 0}, {3, 0, 0}, 1, Border(7, 0, 3, 0)},
      {"both at one end", H10(), {10, 0, 0}, {9.9875, -0.5, 0}, 1, Border(10, 0, 9.9875, -0.5, 0)},
  };
  for (const Case& c : resign) {
    CGeBorder border = c.border;
    // On an arc ResignInTrack may exchange the two points so that the border keeps its direction.
    // On a straight border it takes them in the order given, even if that turns the border round.
    // A point off the track gives 0 and leaves the border as it was.
    EXPECT_EQ(border.ResignInTrack(c.p1, c.p2), c.result) << c.name;
    ExpectBorder(border, c.expected, 1e-12, std::string("ResignInTrack, ") + c.name);
  }

  const Case reset[] = {
      {"same order", HalfCircle(), {1, -1, 0}, {2, 0, 0}, 1, Border(1, -1, 2, 0, kEighth)},
      {"straight", Border(0, 0, 10, 0), {2, 0, 0}, {15, 0, 0}, 1, Border(2, 0, 15, 0)},
      // Ends that come reversed run back along the circle rather than leave it.
      {"reversed ends",
       H10(),
       {0, 10, 0},
       {root2, root2, 0},
       1,
       Border(0, 10, root2, root2, -std::tan(kPi / 16))},
  };
  for (const Case& c : reset) {
    CGeBorder border = c.border;
    // ReSetInTrack never exchanges the points in these cases: when they come against the direction
    // of the arc, the bulge changes its sign instead. A straight border may also grow past its old
    // end, here from 10 to 15.
    EXPECT_EQ(border.ReSetInTrack(c.p1, c.p2), c.result) << c.name;
    ExpectBorder(border, c.expected, 1e-12, std::string("ReSetInTrack, ") + c.name);
  }

  // Onto the carrier: the nearest points of the line or circle, turning as asked.
  CGeBorder line = Border(0, 0, 10, 0);
  EXPECT_EQ(line.ResetOnExtend({-5, 3, 0}, {20, -1, 0}, 0), 1);
  ExpectBorder(line, Border(-5, 0, 20, 0), 1e-12, "ResetOnExtend, straight");
  CGeBorder counter = HalfCircle();
  // About the centre (1, 0), the points (1, 5) and (3, 0) fall on the circle at (1, 1) and (2, 0),
  // which is 90 and 0 degrees. Counter-clockwise (last argument 0) that is a turn of 270 degrees,
  // and clockwise (1) one of 90, so the same points give the bulges 2.4142 and -0.4142.
  EXPECT_EQ(counter.ResetOnExtend({1, 5, 0}, {3, 0, 0}, 0), 1);
  ExpectBorder(counter, Border(1, 1, 2, 0, kThreeEighths), 1e-12, "ResetOnExtend, counter-clockwise");
  CGeBorder clockwise = HalfCircle();
  EXPECT_EQ(clockwise.ResetOnExtend({1, 5, 0}, {3, 0, 0}, 1), 1);
  ExpectBorder(clockwise, Border(1, 1, 2, 0, -kEighth), 1e-12, "ResetOnExtend, clockwise");
}

TEST(GeBorderEdit, ReFitsOfArcsInEveryPosition) {
  for (const ArcCase& c : AllArcVariants()) {
    const Tolerance tol = ToleranceFor(c);
    // The part from 0.2 to 0.7 is half of the sweep. For the arc of 200 degrees that is 100
    // degrees, a bulge of tan(25 degrees) = 0.466.
    const double partBulge = std::tan(0.5 * c.sweep / 4);
    const double bulgeTol = tol.ratio * std::max(1.0, std::abs(partBulge));
    CGeBorder resigned = c.Border();
    // The points are passed in reverse, so the arc expected below also proves that they were
    // exchanged.
    ASSERT_EQ(resigned.ResignInTrack(c.At(0.7), c.At(0.2)), 1) << c;
    ExpectBorder(resigned, CGeBorder(c.At(0.2), c.At(0.7), partBulge), tol, c.name + ", ResignInTrack");
    EXPECT_NEAR(c.Border().GetBulgeBetween(c.At(0.2), c.At(0.7)), partBulge, bulgeTol) << c;
    EXPECT_NEAR(c.Border().GetBulgeBetween(c.At(0.7), c.At(0.2)), -partBulge, bulgeTol) << c;
    // The tight tolerance holds even 5e8 from the origin, where points are rounded by 6e-8. The
    // answer by parameters therefore has to come from the sweep and not from coordinates.
    EXPECT_NEAR(c.Border().GetBulgeBetween(0.2, 0.7), partBulge, 1e-12 * std::max(1.0, std::abs(partBulge)))
        << c;
  }
}

TEST(GeBorderEdit, ExtendByDistanceWalksTheCarrier) {
  struct Case {
    const char* name;
    CGeBorder border;
    double d;
    int side;
    CGeBorder expected;
  };
  CGeBorder clockwise = HalfCircle();
  clockwise.Reverse();
  const Case cases[] = {
      {"straight, lengthened at the end", Border(0, 0, 10, 0), 2, 1, Border(0, 0, 12, 0)},
      {"straight, shortened at the begin", Border(0, 0, 10, 0), -2, 0, Border(2, 0, 10, 0)},
      {"straight, lengthened at the begin", Border(0, 0, 10, 0), 2, 0, Border(-2, 0, 10, 0)},
      {"straight, shortened past the begin", Border(0, 0, 10, 0), -12, 1, Border(0, 0, -2, 0)},
      {"arc, lengthened at the end", HalfCircle(), kPi / 2, 1, Border(0, 0, 1, 1, kThreeEighths)},
      {"arc, lengthened at the begin", HalfCircle(), kPi / 2, 0, Border(1, 1, 2, 0, kThreeEighths)},
      {"arc, shortened at the end", HalfCircle(), -kPi / 2, 1, Border(0, 0, 1, -1, kEighth)},
      {"clockwise arc, lengthened at the end", clockwise, kPi / 2, 1, Border(2, 0, 1, 1, -kThreeEighths)},
      // Shortened past its begin by a quarter turn, the arc wraps round to three quarters.
      {"arc, shortened past the begin", HalfCircle(), -1.5 * kPi, 1, Border(0, 0, 1, 1, kThreeEighths)},
  };
  for (const Case& c : cases) {
    CGeBorder border = c.border;
    AcGePoint3d moved(7, 7, 7);
    // In this overload side 1 is the end and side 0 the begin, and a positive distance lengthens.
    // On the unit circle pi / 2 is a quarter turn, so the half circle grows to 270 degrees.
    // Shortened by 1.5 pi it would sweep 180 - 270 = -90 degrees, and a full turn is added to keep
    // it counter-clockwise.
    ASSERT_EQ(border.Extend(c.d, c.side, moved), 1) << c.name;
    ExpectBorder(border, c.expected, 1e-12, c.name);
    ExpectPoint(moved, c.side != 0 ? c.expected.GetPointEnd() : c.expected.GetPointBegin(), 1e-12, c.name);
  }

  CGeBorder unchanged = HalfCircle();
  // NaN fails ordinary comparisons, so it can slip past range checks. The call has to report 0 and
  // leave the border alone.
  EXPECT_EQ(unchanged.ExtendDist(std::numeric_limits<double>::quiet_NaN(), 1), 0);
  ExpectBorder(unchanged, HalfCircle(), 0, "NaN distance");
}

TEST(GeBorderEdit, ExtendByDistanceInEveryPosition) {
  for (const ArcCase& c : AllArcVariants()) {
    const Tolerance tol = ToleranceFor(c);
    const double step = 0.1 * c.Length();
    // The sweep after growing by a tenth, with its sign kept.
    const double grown = std::copysign(1.1 * std::abs(c.sweep), c.sweep);
    CGeBorder atEnd = c.Border();
    AcGePoint3d moved;
    ASSERT_EQ(atEnd.Extend(-step, 1, moved), 1) << c;
    ExpectBorder(atEnd, CGeBorder(c.At(0), c.At(0.9), std::tan(0.9 * c.sweep / 4)), tol,
                 c.name + ", shortened at the end");
    ExpectPoint(moved, c.At(0.9), tol.point, c.name + ", moved");
    // The arc of 350 degrees would grow to 385, more than a full turn, which no bulge can express.
    // Its variants are left out of this half of the test.
    if (std::abs(grown) < 2 * kPi) {
      CGeBorder atBegin = c.Border();
      ASSERT_EQ(atBegin.Extend(step, 0, moved), 1) << c;
      ExpectBorder(atBegin, CGeBorder(c.At(-0.1), c.At(1), std::tan(grown / 4)), tol,
                   c.name + ", grown at the begin");
      EXPECT_NEAR(atBegin.GetLength(), 1.1 * c.Length(), tol.ratio * c.Length()) << c;
    }
  }
}

TEST(GeBorderEdit, ExtendOntoAPointKeepsTheTurningSense) {
  struct Case {
    const char* name;
    CGeBorder border;
    int side;
    AcGePoint3d pt;
    CGeBorder expected;
  };
  const Case cases[] = {
      {"straight, side 1 moves the begin", Border(0, 0, 10, 0), 1, {-5, 0, 0}, Border(-5, 0, 10, 0)},
      {"straight, side 0 moves the end", Border(0, 0, 10, 0), 0, {15, 0, 0}, Border(0, 0, 15, 0)},
      {"arc end onto its circle", HalfCircle(), 0, {1, 1, 0}, Border(0, 0, 1, 1, kThreeEighths)},
      {"arc begin onto its circle", HalfCircle(), 1, {1, -1, 0}, Border(1, -1, 2, 0, kEighth)},
      {"arc end off its circle, not projected",
       HalfCircle(),
       0,
       {1, 2, 0},
       Border(0, 0, 1, 2, kThreeEighths)},
  };
  for (const Case& c : cases) {
    CGeBorder border = c.border;
    // This overload counts the sides the other way round from the one by distance: 1 moves the
    // begin and 0 the end. The point is taken as given, even off the circle. Seen from the old
    // centre (1, 0), the point (1, 2) lies at 90 degrees, so the sweep is still 270 degrees, but
    // the new arc lies on another circle.
    ASSERT_EQ(border.Extend(c.side, c.pt), 1) << c.name;
    ExpectBorder(border, c.expected, 1e-12, c.name);
  }
}

TEST(GeBorderEdit, TrimByMovesOneEndToTheFirstCrossing) {
  struct Case {
    const char* name;
    CGeBorder border;
    CGeBorder other;
    int atBegin;
    int extendOther;
    int result;
    CGeBorder expected;
  };
  const CGeBorder line = Border(0, 0, 10, 0);
  CGeBorder clockwise = HalfCircle();
  clockwise.Reverse();
  // The line y = 0.5 meets the circle about (1, 0) at x = 1 + 0.866 and x = 1 - 0.866. Going on
  // counter-clockwise from the end (2, 0), the first is reached after 30 degrees and the second
  // after 150. The nearer one makes a sweep of 210 degrees and a bulge of tan(52.5 degrees) =
  // 1.303.
  const double rise = std::sqrt(0.75);
  const Case cases[] = {
      {"cut back at the end", line, Border(4, -1, 4, 1), 0, 0, 1, Border(0, 0, 4, 0)},
      {"cut back at the begin", line, Border(4, -1, 4, 1), 1, 0, 1, Border(4, 0, 10, 0)},
      {"lengthened at the end", line, Border(14, -1, 14, 1), 0, 0, 1, Border(0, 0, 14, 0)},
      {"other prolonged", line, Border(14, 1, 14, 2), 0, 1, 1, Border(0, 0, 14, 0)},
      {"out of reach", line, Border(-4, -1, -4, 1), 0, 0, 0, line},
      {"arc cut where it crosses", HalfCircle(), Border(1, -2, 1, 2), 0, 0, 1, Border(0, 0, 1, -1, kEighth)},
      // The circle beyond the end meets y = 0.5 nearer to the end at (1 + sqrt 0.75, 0.5).
      {"arc lengthened on its circle", HalfCircle(), Border(-1, 0.5, 3, 0.5), 0, 0, 1,
       Border(0, 0, 1 + rise, 0.5, std::tan(Degrees(210) / 4))},
      {"clockwise arc lengthened at its begin", clockwise, Border(-1, 0.5, 3, 0.5), 1, 0, 1,
       Border(1 + rise, 0.5, 0, 0, -std::tan(Degrees(210) / 4))},
  };
  for (const Case& c : cases) {
    CGeBorder border = c.border;
    // The border may be prolonged along its line or circle to reach the other, but the other only
    // when extendOther is set: the border at x = 14 from y = 1 to 2 is met just in that case. A
    // crossing at x = -4 would pull the end back past the begin, so it gives 0 and no change.
    EXPECT_EQ(border.TrimBy(&c.other, c.atBegin, c.extendOther), c.result) << c.name;
    ExpectBorder(border, c.expected, 1e-12, c.name);
  }
  CGeBorder border = line;
  EXPECT_EQ(border.TrimBy(nullptr, 0, 1), 0);
  ExpectBorder(border, line, 0, "no other border");
}

TEST(GeBorderEdit, SplitCutsAtThePointsGiven) {
  CGeBorder line = Border(0, 0, 10, 0);
  line.SetAttachObj(77);
  line.SetIsMidLine(0);
  line.SetTag1(5);
  line.SetTag2(6);

  BorderList pieces;
  pieces.Add(H10());
  AcArray<AcGePoint3d> cuts;
  // The cuts come out of order, and two lie 0.05 apart. The pieces must still follow the line from
  // begin to end, with a single cut at 3.05 for the close pair, as a sliver of 0.05 would
  // otherwise appear.
  cuts.append({7, 0, 0});
  cuts.append({3, 0, 0});
  cuts.append({3.05, 0, 0});
  line.Split(cuts, pieces);
  // Split appends to the list: the border that was there stays in front and three pieces follow.
  // Each piece takes over the attached object, the middle line flag and both tags of the line.
  ASSERT_EQ(pieces.GetSize(), 4);
  ExpectBorder(pieces[0], H10(), 0, "kept in front");
  const double ends[] = {0, 3.05, 7, 10};
  for (int k = 1; k < 4; ++k) {
    ExpectBorder(pieces[k], Border(ends[k - 1], 0, ends[k], 0), 0, "piece " + std::to_string(k));
    EXPECT_EQ(pieces[k].GetAttachObj(), 77u);
    EXPECT_EQ(pieces[k].IsMidLine(), 0);
    EXPECT_EQ(pieces[k].GetTag1(), 5);
    EXPECT_EQ(pieces[k].GetTag2(), 6);
  }

  struct Whole {
    const char* name;
    CGeBorder border;
    AcGePoint3d cut;
  };
  const Whole whole[] = {
      {"cut at the begin", line, {0.05, 0, 0}},
      {"cut at the end", line, {9.95, 0.05, 0}},
      {"cut off the border", line, {5, 3, 0}},
      {"null border", Border(0, 0, 0.9, 0), {0.45, 0, 0}},
  };
  // None of these cuts leaves two usable pieces, so the border comes out whole. The list is never
  // left empty, and a caller that replaces a border by its pieces does not lose it.
  for (const Whole& c : whole) {
    BorderList one;
    AcArray<AcGePoint3d> single;
    single.append(c.cut);
    c.border.Split(single, one);
    ASSERT_EQ(one.GetSize(), 1) << c.name;
    ExpectBorder(one[0], c.border, 0, c.name);
  }

  // A cut up to 1.0 off the border keeps its place in XY, at the border's height.
  BorderList bent;
  AcArray<AcGePoint3d> offCut;
  offCut.append({5, 0.5, 7});
  line.Split(offCut, bent);
  ASSERT_EQ(bent.GetSize(), 2);
  ExpectBorder(bent[0], CGeBorder({0, 0, 0}, {5, 0.5, 0}, 0), 0, "to the cut off the border");
  ExpectBorder(bent[1], CGeBorder({5, 0.5, 0}, {10, 0, 0}, 0), 0, "from the cut off the border");

  BorderList halves;
  AcArray<AcGePoint3d> middle;
  middle.append({1, -1, 0});
  HalfCircle().Split(middle, halves);
  ASSERT_EQ(halves.GetSize(), 2);
  ExpectBorder(halves[0], Border(0, 0, 1, -1, kEighth), 1e-12, "first half");
  ExpectBorder(halves[1], Border(1, -1, 2, 0, kEighth), 1e-12, "second half");
}

// A wall of 6000 raised to z = 3000 (or rising from 0 to 600) is split where a cross wall on the
// floor meets it, at x = 2000, and trimmed by one at x = 4000: its pieces and its trimmed length
// are those of its own line, whatever height the crossings are found at.
TEST(GeBorderEdit, RaisedBordersSplitAndTrimAtTheirOwnHeight) {
  struct Wall {
    const char* name;
    double beginZ;
    double endZ;
  };
  for (const Wall& wall : {Wall{"raised", 3000, 3000}, Wall{"rising", 0, 600}}) {
    // Height gained per unit of length in XY. The rising wall has 600 / 6000 = 0.1, so its first
    // piece of 2000 in XY is 2000 * hypot(1, 0.1) = 2009.98 long and ends at z = 200.
    const double rise = (wall.endZ - wall.beginZ) / 6000.0;
    for (const double turn : {0.0, 0.7}) {
      for (const AcGeVector3d shift : {AcGeVector3d(0, 0, 0), AcGeVector3d(5e8, 3e8, 0)}) {
        SCOPED_TRACE(testing::Message() << wall.name << ", turned " << turn << ", moved " << shift.x);
        // Turns a point about the Z axis and then shifts it, leaving z as it is, so the lengths
        // and heights expected are the same in every position.
        const auto place = [&](double x, double y, double z) {
          return AcGePoint3d(x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn),
                             z) +
                 shift;
        };
        const double tol = shift.x != 0 ? 1e-6 : 1e-9;
        const CGeBorder raised(place(0, 0, wall.beginZ), place(6000, 0, wall.endZ), 0.0);
        const CGeBorder cross(place(2000, -1000, 0), place(2000, 1000, 0), 0.0);
        int n = 0;
        AcArray<AcGePoint3d> crossings;
        ASSERT_EQ(raised.IntersectWith(cross, n, crossings, 1.0), 1);
        BorderList pieces;
        raised.Split(crossings, pieces);
        ASSERT_EQ(pieces.GetSize(), 2);
        EXPECT_NEAR(pieces[0].GetLength(), 2000.0 * std::hypot(1.0, rise), tol);
        EXPECT_NEAR(pieces[1].GetLength(), 4000.0 * std::hypot(1.0, rise), tol);
        EXPECT_NEAR(pieces[0].GetPointEnd().z, wall.beginZ + 2000.0 * rise, tol);

        CGeBorder trimmed = raised;
        const CGeBorder stop(place(4000, -1000, 0), place(4000, 1000, 0), 0.0);
        ASSERT_EQ(trimmed.TrimBy(&stop, 0, 0), 1);
        EXPECT_NEAR(trimmed.GetLength(), 4000.0 * std::hypot(1.0, rise), tol);
        // The crossing at x = 7000 lies beyond the end, so the wall has to go on at its own slope.
        // An end left at z = 0 or 600 would give another length.
        CGeBorder lengthened = raised;
        const CGeBorder beyond(place(7000, -1000, 0), place(7000, 1000, 0), 0.0);
        ASSERT_EQ(lengthened.TrimBy(&beyond, 0, 0), 1);
        EXPECT_NEAR(lengthened.GetLength(), 7000.0 * std::hypot(1.0, rise), tol);
      }
    }
  }
}

TEST(GeBorderEdit, SplitOfABorderHeldInTheListItGrows) {
  BorderList pieces;
  pieces.Add(H10());
  AcArray<AcGePoint3d> cuts;
  for (int degrees : {150, 30, 90, 120, 60}) {
    cuts.append({10 * std::cos(Degrees(degrees)), 10 * std::sin(Degrees(degrees)), 0});
  }
  // The border being split is itself an element of the list that receives the pieces. Adding to
  // the list may move its elements, so the split must not depend on the border staying in place
  // after the first piece is added. Five cuts make six pieces behind the original, 7 in all.
  pieces[0].Split(cuts, pieces);
  ASSERT_EQ(pieces.GetSize(), 7);
  for (int k = 1; k < 7; ++k) {
    ExpectBorder(pieces[k], ArcCase{"", 0, 0, 10, Degrees(30.0 * (k - 1)), Degrees(30)}.Border(), 1e-9,
                 "piece " + std::to_string(k));
  }
}

TEST(GeBorderEdit, PiecesOfASplitAddUpInEveryPosition) {
  const double fractions[] = {0.7, 0.2, 0.45, 0.2001};
  for (const ArcCase& c : AllArcVariants()) {
    AcArray<AcGePoint3d> cuts;
    for (double f : fractions) cuts.append(c.At(f));
    BorderList pieces;
    // The small tolerance keeps the cuts at 0.2 and 0.2001 apart. On the arc of 12 degrees and
    // radius 30 they are only 0.0006 apart, close enough to merge under the default, which already
    // joins cuts 0.05 apart.
    c.Border().Split(cuts, pieces, 1e-9);
    const double stops[] = {0, 0.2, 0.2001, 0.45, 0.7, 1};
    ASSERT_EQ(pieces.GetSize(), 5) << c;
    double length = 0;
    for (int k = 0; k < 5; ++k) {
      const CGeBorder expected(c.At(stops[k]), c.At(stops[k + 1]),
                               std::tan((stops[k + 1] - stops[k]) * c.sweep / 4));
      ExpectBorder(pieces[k], expected, ToleranceFor(c), c.name + ", piece " + std::to_string(k));
      length += pieces[k].GetLength();
    }
    // The lengths must add up to the whole arc, which would show a piece that overlaps its
    // neighbour or runs round the other side of the circle.
    EXPECT_NEAR(length, c.Length(), ToleranceFor(c).ratio * c.Length()) << c;
  }

  // A straight border, turned and moved far away.
  const double turn = Degrees(37);
  const AcGePoint3d begin(5e8, 3e8, 0);
  const AcGeVector3d along(std::cos(turn), std::sin(turn), 0);
  const CGeBorder line(begin, begin + along * 100, 0);
  AcArray<AcGePoint3d> cuts;
  for (double f : fractions) cuts.append(begin + along * (100 * f));
  BorderList pieces;
  line.Split(cuts, pieces, 1e-9);
  ASSERT_EQ(pieces.GetSize(), 5);
  double length = 0;
  for (const CGeBorder& piece : pieces) length += piece.GetLength();
  EXPECT_NEAR(length, 100, 1e-6);
  // cuts[1] is the cut at 0.2, the first along the line, where piece 1 begins. The tolerance of 0
  // demands the very coordinates given, without another rounding from projecting them onto the
  // line.
  ExpectPoint(pieces[1].GetPointBegin(), cuts[1], 0, "cut points kept as given");
}

TEST(GeBorderEdit, MoveByZoomOffsetsSideways) {
  struct Case {
    const char* name;
    CGeBorder border;
    AcGeVector3d dir;
    double d;
    int result;
    CGeBorder expected;
  };
  const CGeBorder raised({1000, 0, 3000}, {0, 1000, 3000}, kEighth);
  const Case cases[] = {
      {"straight", Border(0, 0, 10, 0), {0, 2, 0}, 1, 1, Border(0, 1, 10, 1)},
      {"arc outwards", HalfCircle(), {0, -1, 0}, 0.5, 1, Border(-0.5, 0, 2.5, 0, 1)},
      {"arc onto its centre", HalfCircle(), {0, 1, 0}, 1, 0, Border(1, 0, 1, 0, 1)},
      {"arc through its centre", H10(), {0, -1, 0}, 15, 0, Border(-5, 0, 5, 0, 1)},
      {"arc inwards, staying clear", H10(), {0, -1, 0}, 5, 1, Border(5, 0, -5, 0, 1)},
      {"raised arc outwards", raised, {1, 1, 0}, 10, 1, CGeBorder({1010, 0, 3000}, {0, 1010, 3000}, kEighth)},
  };
  for (const Case& c : cases) {
    CGeBorder border = c.border;
    // The direction counts by its sense and not by its length: (0, 2, 0) with distance 1 moves by
    // 1. An arc changes its radius and keeps its bulge. A result of 0 does not mean unchanged:
    // moved by 15 towards its centre, the arc of radius 10 ends up with its ends exchanged at
    // radius 5, and 0 only reports that it reached or passed the centre.
    EXPECT_EQ(border.MoveByZoom(c.dir, c.d), c.result) << c.name;
    ExpectBorder(border, c.expected, 1e-12, c.name);
  }
  CGeBorder unchanged = Border(0, 0, 10, 0);
  EXPECT_EQ(unchanged.MoveByZoom({0, 1, 0}, std::numeric_limits<double>::quiet_NaN()), 0);
  ExpectBorder(unchanged, Border(0, 0, 10, 0), 0, "NaN distance");
}

TEST(GeBorderEdit, ParallelBordersAndConcentricArcs) {
  struct Case {
    const char* name;
    CGeBorder a;
    CGeBorder b;
    int expected;
  };
  const Case cases[] = {
      {"opposite directions", Border(0, 0, 10, 0), Border(5, 5, 0, 5), 1},
      {"crossing", Border(0, 0, 10, 0), Border(0, 0, 10, 1), 0},
      {"straight and arc", Border(0, 0, 10, 0), HalfCircle(), 0},
      {"centres 0.5 apart", HalfCircle(), Border(0.5, 0, 2.5, 0, -1), 1},
      {"centres 1.5 apart", HalfCircle(), Border(1.5, 0, 3.5, 0, 1), 0},
  };
  for (const Case& c : cases) {
    // For arcs the last argument limits the distance between the centres: 0.5 passes and 1.5 does
    // not. The turning sense plays no part, just as opposite directions do not for straight
    // borders.
    EXPECT_EQ(ZrGeFun::IsParallel(c.a, c.b, 1e-6, 1.0), c.expected) << c.name;
    EXPECT_EQ(ZrGeFun::IsParallel(c.b, c.a, 1e-6, 1.0), c.expected) << c.name << ", swapped";
  }
}

TEST(GeBorderEdit, DegenerateBordersGetDefinedAnswers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Neither border has a usable circle: a NaN bulge gives no radius, and a border whose begin and
  // end coincide has no chord to build one on.
  const CGeBorder noCentre = Border(0, 0, 10, 0, nan);
  const CGeBorder point = Border(3, 3, 3, 3, 1);
  EXPECT_EQ(noCentre.GetBulgeBetween(0.2, 0.7), 0);
  for (const CGeBorder& degenerate : {noCentre, point}) {
    EXPECT_EQ(degenerate.GetBulgeBetween(degenerate.GetPointBegin(), degenerate.GetPointEnd()), 0);
    CGeBorder border = degenerate;
    AcGePoint3d moved(7, 7, 7);
    // Refused before anything is written: the output point keeps its 7 and the end stays where it
    // was.
    EXPECT_EQ(border.Extend(1.0, 1, moved), 0);
    EXPECT_EQ(moved.x, 7);
    EXPECT_EQ(border.GetPointEnd().x, degenerate.GetPointEnd().x);

    BorderList pieces;
    AcArray<AcGePoint3d> cuts;
    cuts.append({5, 0, 0});
    degenerate.Split(cuts, pieces);
    // Even a degenerate border is passed on as one piece.
    EXPECT_EQ(pieces.GetSize(), 1);
  }
  CGeBorder border = noCentre;
  // The points would be fine on the straight line from (0, 0) to (10, 0), so it is the NaN bulge
  // alone that makes these calls return 0.
  EXPECT_EQ(border.ReSetInTrack({1, 0, 0}, {2, 0, 0}), 0);
  EXPECT_EQ(border.ResignInTrack({1, 0, 0}, {2, 0, 0}), 0);
  EXPECT_EQ(border.ResetOnExtend({1, 0, 0}, {2, 0, 0}, 0), 0);
  EXPECT_EQ(border.MoveByZoom({0, 1, 0}, 1), 0);
  EXPECT_EQ(border.Extend(1, AcGePoint3d(1, 1, 0)), 0);
  EXPECT_EQ(border.GetPointBegin().x, 0);
  EXPECT_EQ(border.GetPointEnd().x, 10);
}
