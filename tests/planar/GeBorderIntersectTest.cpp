/*
 * Checks where two planar borders, straight or arc, meet, and how they relate, by comparing the
 * results of CGeBorder with points worked out by hand. Most tests walk a table of cases, and
 * several repeat each case under a list of rigid placements, carrying the expected points through
 * the same motion so that a result may not depend on position, angle or direction of travel.
 * Output arguments are filled with stale values before many calls, so a test also shows whether a
 * call overwrites, empties, appends to or leaves them. The last tests add random noise to walls,
 * then go down to the relation codes and the angle ranges.
 */
#include <gtest/gtest.h>

#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "planar/GeBorderCases.h"
#include "planar/GeBorderTestPeer.h"

using border_cases::Border;
using border_cases::H10;

namespace {

constexpr double kPi = std::numbers::pi;
const double kRoot75 = std::sqrt(75.0);

/// The arc of the circle about (cx, cy) with `radius` from polar angle `from` sweeping `sweep`
/// (negative clockwise), angles in degrees.
CGeBorder ArcOf(double cx, double cy, double radius, double from, double sweep) {
  // A bulge is the tangent of a quarter of the swept angle, so a sweep of 180 gives 1 and a sweep
  // of 270 gives tan(67.5), about 2.41. Its sign carries the turning sense. A sweep of 360 cannot
  // be built this way, since both ends would fall on one point.
  const double a = from * kPi / 180;
  const double b = (from + sweep) * kPi / 180;
  return CGeBorder(AcGePoint3d(cx + radius * std::cos(a), cy + radius * std::sin(a), 0),
                   AcGePoint3d(cx + radius * std::cos(b), cy + radius * std::sin(b), 0),
                   std::tan(sweep * kPi / 180 / 4));
}

/// One rigid placement of a case: both borders turned about the origin, then moved, and either
/// of them travelled the other way. Relations and the set of meeting points must not change.
struct Placement {
  std::string name;
  // In radians, while ArcOf takes degrees.
  double turn = 0;
  double dx = 0;
  double dy = 0;
  bool reverseThis = false;
  bool reverseOther = false;

  // Turns first and moves second; the other order would swing the offset about the origin as well.
  // The z value passes through, so expected points keep z = 0.
  AcGePoint3d Apply(const AcGePoint3d& p) const {
    return {p.x * std::cos(turn) - p.y * std::sin(turn) + dx,
            p.x * std::sin(turn) + p.y * std::cos(turn) + dy, p.z};
  }
  // The bulge is copied unchanged because a turn and a move keep both the swept angle and the
  // turning sense. A placement that mirrored would need the bulge negated here.
  CGeBorder Apply(const CGeBorder& b, bool reverse) const {
    CGeBorder placed(Apply(b.GetPointBegin()), Apply(b.GetPointEnd()), b.GetBulge());
    if (reverse) placed.Reverse();
    return placed;
  }
  /// Whether the order of points along the borders is kept.
  bool KeepsOrder() const { return !reverseThis && !reverseOther; }
};

// Built once, on the first call, and shared by the tests through a const reference. Fields left
// out of an entry take their defaults, so the first entry is the identity. The entries with
// offsets put the borders where neighbouring doubles are about 6e-8 apart, and the last one
// combines turn, offset and both reversals.
const std::vector<Placement>& Placements() {
  static const std::vector<Placement> placements = {
      {"as given"},
      {"this reversed", 0, 0, 0, true, false},
      {"other reversed", 0, 0, 0, false, true},
      {"both reversed", 0, 0, 0, true, true},
      {"turned", 0.7, 0, 0},
      {"moved far", 0, 5e8, 3e8},
      {"turned, moved far, both reversed", 2.3, 5e8, 3e8, true, true},
  };
  return placements;
}

/// Drawing units. Points computed at (5e8, 3e8) carry the rounding of such coordinates (6e-8 per
/// operation) through a few dozen operations.
double PointTolerance(const Placement& placement) {
  // The exact comparison with 0 works because dx is a literal from the table, never a computed
  // value. The wide tolerance leaves room for roughly 170 roundings of 6e-8.
  return placement.dx != 0 ? 1e-5 : 1e-9;
}

std::string Describe(const std::vector<AcGePoint3d>& pts) {
  std::ostringstream text;
  for (const AcGePoint3d& p : pts) text << "(" << p.x << "," << p.y << ") ";
  return text.str();
}

/// Every expected point is matched by a distinct found point within `tol`, and nothing else was
/// found; found points have z = 0.
void ExpectSamePointSet(const std::vector<AcGePoint3d>& found, const std::vector<AcGePoint3d>& expected,
                        double tol, const std::string& where) {
  // A fatal assertion ends only this helper, so the calling test goes on with its next case. Once
  // the counts agree, a match for every expected point also proves that no extra point was found.
  ASSERT_EQ(found.size(), expected.size()) << where << " found " << Describe(found);
  // Marks found points already taken. Without it, a found list of (5,0) twice would satisfy the
  // expected (5,0) and a second expected point close to it with a single result. Taking the first
  // match is enough as long as the expected points of a case lie much further apart than the
  // tolerance.
  std::vector<bool> used(found.size(), false);
  for (const AcGePoint3d& e : expected) {
    bool matched = false;
    for (std::size_t i = 0; i < found.size() && !matched; ++i) {
      if (!used[i] && std::hypot(found[i].x - e.x, found[i].y - e.y) <= tol && found[i].z == 0) {
        used[i] = matched = true;
      }
    }
    EXPECT_TRUE(matched) << where << " misses (" << e.x << "," << e.y << "), found " << Describe(found);
  }
}

void ExpectPoint(const AcGePoint3d& actual, double x, double y, double tol, const std::string& where) {
  EXPECT_NEAR(actual.x, x, tol) << where;
  EXPECT_NEAR(actual.y, y, tol) << where;
  EXPECT_EQ(actual.z, 0.0) << where;
}

/// A curve of a kind that is neither a circular arc nor a linear entity.
class OtherCurve : public AcGeCurve2d {
 public:
  // This value is what sets the curve apart. The geometric stubs below answer as if every point
  // lay on the curve, at distance 0, so code that asked them instead of the type could report
  // meetings.
  AcGe::EntityId type() const override { return AcGe::kCurve2d; }

 private:
  AcGePoint2d nearestPoint(const AcGePoint2d& point) const override { return point; }
  double distanceFrom(const AcGePoint2d&) const override { return 0; }
  double parameterOf(const AcGePoint2d&) const override { return 0; }
  AcGePoint2d pointAt(double) const override { return {}; }
  bool startOf(AcGePoint2d&) const override { return false; }
  bool endOf(AcGePoint2d&) const override { return false; }
  void applyTransform(const AcGeMatrix2d&) override {}
  AcGePoint2d referencePoint() const override { return {}; }
  double magnitude() const override { return 0; }
};

// One pair and the points it must share; an empty list means that the pair does not meet. The
// tolerance belongs to the case because some results turn on it: a gap of 0.08 between collinear
// segments still gives two points at 0.1.
struct Crossing {
  const char* name;
  CGeBorder mine;
  CGeBorder theirs;
  double tol;
  std::vector<AcGePoint3d> points;
};

// Points are listed for the unplaced pair and in no meaningful order, since they are compared as a
// set. A new case must therefore hold under reversal of either border too.
std::vector<Crossing> Crossings() {
  // Some of the numbers: the carriers y = x and y = 0.75(x - 6) cross at (-18, -18), outside both
  // segments, so nothing is expected. The line y = x / 4 cuts the circle of radius 10 at x = +-10
  // / sqrt(1.0625), about +-9.70, and only the positive one lies on the arc. The 270 degree arc
  // from angle 0 holds the crossing at 210 degrees with y = -5 but not the one at 330.
  return {
      {"segments cross", Border(0, 0, 10, 0), Border(5, -5, 5, 5), 0.1, {{5, 0, 0}}},
      {"segment ends on another", Border(0, 0, 10, 0), Border(5, 0, 5, 5), 0.1, {{5, 0, 0}}},
      {"collinear end to end", Border(0, 0, 10, 0), Border(10, 0, 20, 0), 0.1, {{10, 0, 0}}},
      {"collinear overlap", Border(0, 0, 10, 0), Border(5, 0, 15, 0), 0.1, {{5, 0, 0}, {10, 0, 0}}},
      {"segment within segment", Border(0, 0, 10, 0), Border(2, 0, 4, 0), 0.1, {{2, 0, 0}, {4, 0, 0}}},
      {"equal segments", Border(0, 0, 10, 0), Border(0, 0, 10, 0), 0.1, {{0, 0, 0}, {10, 0, 0}}},
      {"equal crossing diagonals, tol 0", Border(0, 0, 10, 10), Border(0, 10, 10, 0), 0, {{5, 5, 0}}},
      {"parallel segments", Border(0, 0, 10, 1), Border(0, 0.5, 10, 1.5), 0.1, {}},
      // Ends off the other's box by less than the tolerance still lie on it.
      {"collinear with a gap under the tolerance",
       Border(0, 0, 10, 0),
       Border(10.08, 0, 20, 0),
       0.1,
       {{10.08, 0, 0}, {10, 0, 0}}},
      {"parallel apart by under the tolerance, ends past each other",
       Border(0, 0, 10, 0),
       Border(9.95, 0.05, 20, 0.05),
       0.1,
       {{9.95, 0.05, 0}, {10, 0, 0}}},
      {"carriers cross outside", Border(0, 0, 10, 10), Border(6, 0, 10, 3), 0.1, {}},
      {"line crosses arc twice", Border(-20, 5, 20, 5), H10(), 0.001, {{-kRoot75, 5, 0}, {kRoot75, 5, 0}}},
      {"arc crosses line twice", H10(), Border(-20, 5, 20, 5), 0.001, {{-kRoot75, 5, 0}, {kRoot75, 5, 0}}},
      {"line tangent to arc", Border(-20, 10, 20, 10), H10(), 0.001, {{0, 10, 0}}},
      {"line through arc and gap",
       Border(-20, -5, 20, 5),
       H10(),
       0.001,
       {{10 / std::sqrt(1.0625), 2.5 / std::sqrt(1.0625), 0}}},
      {"arc above a half turn", ArcOf(0, 0, 10, 0, 270), Border(-20, -5, 20, -5), 0.001, {{-kRoot75, -5, 0}}},
      {"arc across angle 0",
       ArcOf(0, 0, 10, -45, 90),
       Border(9, -20, 9, 20),
       0.001,
       {{9, -std::sqrt(19.0), 0}, {9, std::sqrt(19.0), 0}}},
      {"arcs cross once", H10(), Border(20, 0, 0, 0, 1), 0.001, {{5, kRoot75, 0}}},
      {"major arcs cross twice",
       ArcOf(0, 0, 10, -90, 270),
       ArcOf(10, 0, 10, 90, 270),
       0.001,
       {{5, kRoot75, 0}, {5, -kRoot75, 0}}},
      {"arcs touch", ArcOf(0, 0, 5, -90, 180), ArcOf(10, 0, 5, 90, 180), 0.001, {{5, 0, 0}}},
      {"arc and its part from angle 0", H10(), ArcOf(0, 0, 10, 0, 30), 0.001, {{10, 0, 0}, {kRoot75, 5, 0}}},
      {"arc and its part across angle 0",
       ArcOf(0, 0, 10, -45, 90),
       ArcOf(0, 0, 10, -10, 20),
       0.001,
       {{10 * std::cos(kPi / 18), -10 * std::sin(kPi / 18), 0},
        {10 * std::cos(kPi / 18), 10 * std::sin(kPi / 18), 0}}},
      {"two halves of a circle", Border(0, 0, 2, 0, 1), Border(2, 0, 0, 0, 1), 0.001, {{0, 0, 0}, {2, 0, 0}}},
      {"concentric arcs", Border(5, 0, -5, 0, 1), Border(8, 0, -8, 0, 1), 0.1, {}},
      {"same circle apart", ArcOf(0, 0, 10, 0, 60), ArcOf(0, 0, 10, 70, 60), 0.001, {}},
      {"arc and chord",
       ArcOf(0, 0, 10, 30, 120),
       Border(10 * std::cos(kPi / 6), 5, -10 * std::cos(kPi / 6), 5),
       0.001,
       {{kRoot75, 5, 0}, {-kRoot75, 5, 0}}},
  };
}

}  // namespace

TEST(GeBorderIntersect, MeetingPointsHoldInEveryPlacement) {
  for (const Crossing& c : Crossings()) {
    for (const Placement& placement : Placements()) {
      const std::string where = std::string(c.name) + ", " + placement.name;
      const CGeBorder mine = placement.Apply(c.mine, placement.reverseThis);
      const CGeBorder theirs = placement.Apply(c.theirs, placement.reverseOther);
      std::vector<AcGePoint3d> expected;
      for (const AcGePoint3d& p : c.points) expected.push_back(placement.Apply(p));

      // Values no correct answer contains: a count left at -1 yields no found point, and a point
      // left at z = 7 fails the z = 0 check of ExpectSamePointSet.
      int n = -1;
      AcGePoint3d p1(7, 7, 7);
      AcGePoint3d p2(7, 7, 7);
      const int met = mine.IntersectWith(theirs, n, p1, p2, c.tol);
      std::vector<AcGePoint3d> found;
      // The count decides which outputs may be read, so p2 is taken only when n is 2; otherwise it
      // may still hold the stale value.
      if (met == 1 && n >= 1) found.push_back(p1);
      if (met == 1 && n == 2) found.push_back(p2);
      EXPECT_EQ(met, expected.empty() ? 0 : 1) << where;
      ExpectSamePointSet(found, expected, PointTolerance(placement), where);

      AcArray<AcGePoint3d> pts;
      // The array form must drop this point even when the pair does not meet, as the length is
      // compared with the number found by the two-point form, which may be 0.
      pts.append(AcGePoint3d(1, 2, 3));
      EXPECT_EQ(mine.IntersectWith(theirs, n, pts, c.tol), met) << where;
      EXPECT_EQ(pts.length(), static_cast<int>(found.size())) << where;
    }
  }
}

TEST(GeBorderIntersect, CommonStretchEndsComeInTheOrderOfTheirSearch) {
  // The other border's ends on this one first, then this border's ends on the other.
  struct Case {
    const char* name;
    CGeBorder mine;
    CGeBorder theirs;
    AcGePoint3d first;
    AcGePoint3d second;
  };
  // In the first case the search takes 5, the only end of the other border on this one, and then
  // 10, the only end of this border on the other. With the roles exchanged, the same rule gives 10
  // before 5. Equal segments are the exception: they give this border's begin first, although the
  // other begins at (10, 0).
  const Case cases[] = {
      {"overlap", Border(0, 0, 10, 0), Border(5, 0, 15, 0), {5, 0, 0}, {10, 0, 0}},
      {"overlap, roles exchanged", Border(5, 0, 15, 0), Border(0, 0, 10, 0), {10, 0, 0}, {5, 0, 0}},
      {"equal segments give this border's ends",
       Border(0, 0, 10, 0),
       Border(10, 0, 0, 0),
       {0, 0, 0},
       {10, 0, 0}},
      {"two halves of a circle", Border(0, 0, 2, 0, 1), Border(2, 0, 0, 0, 1), {0, 0, 0}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    int n = 0;
    AcGePoint3d p1;
    AcGePoint3d p2;
    // Fatal, because the points compared below mean nothing unless two were reported.
    ASSERT_EQ(c.mine.IntersectWith(c.theirs, n, p1, p2, 0.1), 1) << c.name;
    ASSERT_EQ(n, 2) << c.name;
    ExpectPoint(p1, c.first.x, c.first.y, 1e-12, c.name);
    ExpectPoint(p2, c.second.x, c.second.y, 1e-12, c.name);
  }
}

TEST(GeBorderIntersect, RefusedPairsLeaveTheOutputsAlone) {
  // Boxes 2 apart with tol 1, and a null border: the caller's values stay.
  const CGeBorder null = Border(3, 3, 3.5, 3.2);
  const std::pair<CGeBorder, CGeBorder> refused[] = {
      {Border(0, 0, 10, 0), Border(0, 2, 10, 2)},
      {Border(0, 0, 10, 10), null},
      {null, Border(0, 0, 10, 10)},
  };
  for (const auto& [mine, theirs] : refused) {
    int n = 9;
    AcGePoint3d p1(1, 2, 3);
    AcGePoint3d p2(4, 5, 6);
    EXPECT_EQ(mine.IntersectWith(theirs, n, p1, p2, 1.0), 0);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(p1.x, 1);
    EXPECT_EQ(p2.z, 6);
  }
  // Past the gate, a pair that does not meet reports no point.
  int n = 9;
  AcGePoint3d p1(1, 2, 3);
  AcGePoint3d p2(4, 5, 6);
  EXPECT_EQ(Border(0, 0, 10, 1).IntersectWith(Border(0, 0.5, 10, 1.5), n, p1, p2, 0.1), 0);
  // The return value is 0 in both situations, and the count tells them apart: a refused pair keeps
  // the caller's 9, while a pair that was examined and found apart sets 0.
  EXPECT_EQ(n, 0);
}

TEST(GeBorderIntersect, ProlongedBordersMeetOnTheirCarriers) {
  struct Case {
    const char* name;
    CGeBorder mine;
    CGeBorder::EXTENDSIDE mySide;
    CGeBorder theirs;
    CGeBorder::EXTENDSIDE theirSide;
    std::vector<AcGePoint3d> points;
  };
  // The stub ends 4 short of the post, so the two meet only if the stub is prolonged beyond its
  // end.
  const CGeBorder stub = Border(0, 0, 1, 0);
  const CGeBorder post = Border(5, -1, 5, 1);
  // An arc is prolonged to its whole circle whichever single side is named: the two arcs of 10
  // degrees, one prolonged at the end and one at the begin, yield both circle crossings. The
  // border that is not prolonged keeps its limits, so the segment from x = -20 to -5 gives (-10,
  // 0) and not (10, 0).
  const Case cases[] = {
      {"ray beyond the end", stub, CGeBorder::kExtendSideEnd, post, CGeBorder::kExtendSideNone, {{5, 0, 0}}},
      {"not prolonged", stub, CGeBorder::kExtendSideNone, post, CGeBorder::kExtendSideNone, {}},
      {"ray beyond the begin runs away",
       stub,
       CGeBorder::kExtendSideBegin,
       post,
       CGeBorder::kExtendSideNone,
       {}},
      {"both carriers",
       stub,
       CGeBorder::kExtendSideBoth,
       Border(3, 5, 3, 6),
       CGeBorder::kExtendSideBoth,
       {{3, 0, 0}}},
      {"arc prolonged to its circle",
       ArcOf(0, 0, 10, 0, 90),
       CGeBorder::kExtendSideBoth,
       Border(-20, 0, -5, 0),
       CGeBorder::kExtendSideNone,
       {{-10, 0, 0}}},
      {"two circles",
       ArcOf(0, 0, 10, 90, 10),
       CGeBorder::kExtendSideEnd,
       ArcOf(10, 0, 10, 90, 10),
       CGeBorder::kExtendSideBegin,
       {{5, kRoot75, 0}, {5, -kRoot75, 0}}},
  };
  for (const Case& c : cases) {
    for (const Placement& placement : Placements()) {
      // Three placements remain: as given, turned, and moved far. Reversing a border would
      // exchange its begin and end, and the same code would then prolong the opposite side.
      if (!placement.KeepsOrder()) continue;  // the side codes name ends
      const std::string where = std::string(c.name) + ", " + placement.name;
      std::vector<AcGePoint3d> expected;
      for (const AcGePoint3d& p : c.points) expected.push_back(placement.Apply(p));
      AcArray<AcGePoint3d> pts;
      pts.append(AcGePoint3d(1, 2, 3));
      const int met = placement.Apply(c.mine, false)
                          .IntersectWith(placement.Apply(c.theirs, false), c.mySide, c.theirSide, pts, 1e-6);
      // The result is a yes or no, not a count: two circle crossings still return 1.
      EXPECT_EQ(met, expected.empty() ? 0 : 1) << where;
      ExpectSamePointSet({pts.begin(), pts.end()}, expected, PointTolerance(placement), where);
    }
  }
}

TEST(GeBorderIntersect, AgainstPlatformCurves) {
  AcArray<AcGePoint2d> pts;
  // Each call starts again with a single stale point, so the list returned shows whether the call
  // emptied the array. The z of 0 is added here only to reuse ExpectSamePointSet, so its check on
  // z proves nothing in this test.
  const auto found = [&](const CGeBorder& border, const AcGeCurve2d* curve) {
    pts.setLogicalLength(0);
    pts.append(AcGePoint2d(9, 9));
    border.IntersectWith(curve, pts);
    std::vector<AcGePoint3d> lifted;
    for (const AcGePoint2d& p : pts) lifted.push_back({p.x, p.y, 0});
    return lifted;
  };
  // Unbounded: the two points only fix its direction and height, and the crossings expected at x =
  // +-8.66 lie outside them.
  const AcGeLine2d horizontal(AcGePoint2d(0, 5), AcGePoint2d(1, 5));
  const AcGeCircArc2d circle(AcGePoint2d(0, 0), 10);
  const AcGeLineSeg2d post(AcGePoint2d(5, -5), AcGePoint2d(5, 5));
  ExpectSamePointSet(found(Border(0, 0, 10, 0), &post), {{5, 0, 0}}, 1e-12, "segment and segment");
  ExpectSamePointSet(found(Border(-20, 0, 20, 10), &horizontal), {{0, 5, 0}}, 1e-12, "segment and line");
  ExpectSamePointSet(found(H10(), &horizontal), {{-kRoot75, 5, 0}, {kRoot75, 5, 0}}, 1e-12, "arc and line");
  ExpectSamePointSet(found(Border(-20, 5, 20, 5), &circle), {{-kRoot75, 5, 0}, {kRoot75, 5, 0}}, 1e-12,
                     "segment and circle");
  // The border is the upper half of the circle of radius 10 about (10, 0). The full circles also
  // cross at (5, -8.66), which is not on that half and must not appear.
  ExpectSamePointSet(found(Border(20, 0, 0, 0, 1), &circle), {{5, kRoot75, 0}}, 1e-12, "arc and circle");
  // Nothing to intersect: the stale point is gone all the same.
  const OtherCurve unknown;
  EXPECT_TRUE(found(Border(0, 0, 10, 0), nullptr).empty());
  EXPECT_TRUE(found(Border(0, 0, 10, 0), &unknown).empty());
  EXPECT_TRUE(found(Border(0, 0, 0.5, 0.5), &post).empty());
}

TEST(GeBorderIntersect, SideCodesNameTheBordersOwnEnds) {
  // The arc from 30 to 150 degrees of the circle of radius 10 misses the line y = -5, which its
  // circle crosses at (+-sqrt 75, -5); the crossing kept is the one nearer to the named end, in
  // both turning senses.
  const CGeBorder arc = ArcOf(0, 0, 10, 30, 120);
  CGeBorder clockwise = arc;
  clockwise.Reverse();
  const CGeBorder floor = Border(-20, -5, 20, -5);
  struct Case {
    const char* name;
    // A reference, so the borders named in the table have to outlive it; arc and clockwise are
    // declared before it for that reason.
    const CGeBorder& border;
    CGeBorder::EXTENDSIDE side;
    double x;
  };
  const Case cases[] = {
      {"counter-clockwise, beyond the end", arc, CGeBorder::kExtendSideEnd, -kRoot75},
      {"counter-clockwise, beyond the begin", arc, CGeBorder::kExtendSideBegin, kRoot75},
      {"clockwise, beyond the end", clockwise, CGeBorder::kExtendSideEnd, kRoot75},
      {"clockwise, beyond the begin", clockwise, CGeBorder::kExtendSideBegin, -kRoot75},
  };
  for (const Case& c : cases) {
    AcArray<AcGePoint2d> flat;
    flat.append(AcGePoint2d(9, 9));
    c.border.IntersectSides(floor, c.side, CGeBorder::kExtendSideNone, flat);
    // A length of 1 shows that the 2D form dropped the stale point, unlike the 3D form tested
    // below. It is fatal because flat[0] is read next.
    ASSERT_EQ(flat.length(), 1) << c.name;
    EXPECT_NEAR(flat[0].x, c.x, 1e-9) << c.name;
    EXPECT_NEAR(flat[0].y, -5, 1e-9) << c.name;
  }

  // The 3D form appends; `IntersectExtend` empties first.
  AcArray<AcGePoint3d> pts;
  pts.append(AcGePoint3d(1, 2, 3));
  arc.IntersectSides(floor, CGeBorder::kExtendSideEnd, CGeBorder::kExtendSideNone, pts);
  ASSERT_EQ(pts.length(), 2);
  EXPECT_EQ(pts[0].z, 3);
  ExpectPoint(pts[1], -kRoot75, -5, 1e-9, "appended");
  // The sides are passed as plain integers: 1 for the first border lets the stub reach x = 5, and
  // 0 leaves the post as it is. The two points left from the previous call must be gone.
  Border(0, 0, 1, 0).IntersectExtend(Border(5, -1, 5, 1), 1, 0, pts);
  ASSERT_EQ(pts.length(), 1);
  ExpectPoint(pts[0], 5, 0, 1e-12, "prolonged line");
  // With neither border prolonged there is no meeting, and the array is emptied all the same.
  Border(0, 0, 1, 0).IntersectExtend(Border(5, -1, 5, 1), 0, 0, pts);
  EXPECT_EQ(pts.length(), 0);
}

TEST(GeBorderIntersect, WholeLinesAndCircles) {
  struct Case {
    const char* name;
    CGeBorder mine;
    CGeBorder theirs;
    std::vector<AcGePoint3d> points;
  };
  // None of these pairs touch as drawn. The arc from (4, -1) to (4, 1) with bulge 1 is the right
  // half of the circle of radius 1 about (4, 0), so (3, 0) is found only on the completed circle.
  // The null border's line would cross the axis at (2, 0), yet it gives no point.
  const Case cases[] = {
      {"line and circle", Border(0, 0, 2, 0), Border(4, -1, 4, 1, 1), {{3, 0, 0}, {5, 0, 0}}},
      {"circle and line", Border(4, -1, 4, 1, 1), Border(0, 0, 2, 0), {{3, 0, 0}, {5, 0, 0}}},
      {"two lines", Border(0, 0, 2, 0), Border(5, 3, 5, 5), {{5, 0, 0}}},
      {"parallel lines", Border(0, 0, 2, 0), Border(0, 3, 2, 3), {}},
      {"two circles",
       ArcOf(0, 0, 10, 170, 20),
       ArcOf(10, 0, 10, 170, 20),
       {{5, kRoot75, 0}, {5, -kRoot75, 0}}},
      {"a null border", Border(0, 0, 2, 0), Border(5, 3, 5.5, 3.5), {}},
  };
  for (const Case& c : cases) {
    // Reversed placements take part here, because both borders are prolonged at both ends and no
    // side code refers to one of them.
    for (const Placement& placement : Placements()) {
      const std::string where = std::string(c.name) + ", " + placement.name;
      std::vector<AcGePoint3d> expected;
      for (const AcGePoint3d& p : c.points) expected.push_back(placement.Apply(p));
      AcArray<AcGePoint3d> pts;
      pts.append(AcGePoint3d(1, 2, 3));
      placement.Apply(c.mine, placement.reverseThis)
          .IntersectExtendBoth(placement.Apply(c.theirs, placement.reverseOther), pts);
      ExpectSamePointSet({pts.begin(), pts.end()}, expected, PointTolerance(placement), where);
    }
  }
}

TEST(GeBorderIntersect, CrossingTestCountsTouchingForArcsOnly) {
  struct Case {
    const char* name;
    CGeBorder mine;
    CGeBorder theirs;
    int expected;
  };
  // Between two segments, an end on the other or a common stretch gives 0, and only a true
  // crossing gives 1. As soon as an arc is involved, a tangent line or a shared end gives 1 as
  // well.
  const Case cases[] = {
      {"segments cross", Border(0, 0, 10, 0), Border(5, -5, 5, 5), 1},
      {"segment ends on another", Border(0, 0, 10, 0), Border(5, 0, 5, 5), 0},
      {"collinear overlap", Border(0, 0, 10, 0), Border(5, 0, 15, 0), 0},
      {"carriers cross outside", Border(0, 0, 10, 10), Border(6, 0, 10, 3), 0},
      {"boxes apart", Border(0, 0, 10, 0), Border(0, 5, 10, 5), 0},
      {"line tangent to arc", Border(-20, 10, 20, 10), H10(), 1},
      {"arc ends on a segment", ArcOf(0, 0, 10, 0, 90), Border(10, -5, 10, 5), 1},
      {"arcs cross", H10(), Border(20, 0, 0, 0, 1), 1},
      {"concentric arcs", Border(5, 0, -5, 0, 1), Border(8, 0, -8, 0, 1), 0},
  };
  for (const Case& c : cases) {
    for (const Placement& placement : Placements()) {
      const CGeBorder mine = placement.Apply(c.mine, placement.reverseThis);
      const CGeBorder theirs = placement.Apply(c.theirs, placement.reverseOther);
      EXPECT_EQ(mine.IsIntersect(theirs, 0.001), c.expected) << c.name << ", " << placement.name;
      // The answer must not depend on which border is asked.
      EXPECT_EQ(theirs.IsIntersect(mine, 0.001), c.expected)
          << c.name << ", " << placement.name << ", swapped";
    }
  }
}

/// A point of the wall frame (x along the wall, y across it) turned by `angle` and moved to
/// `origin`, its coordinates rounded to `grid` (0: not rounded), as a drawing stores them.
AcGePoint3d InFrame(double x, double y, double angle, const AcGePoint3d& origin, double grid = 0.0) {
  AcGePoint3d p(origin.x + x * std::cos(angle) - y * std::sin(angle),
                origin.y + x * std::sin(angle) + y * std::cos(angle), 0.0);
  // Rounding comes after the turn and the move, so it acts on the final coordinates and shifts
  // each by up to half a grid step. With a grid of 0.001, a point moves at most about 0.0007 off
  // its line.
  if (grid > 0.0) p.set(std::round(p.x / grid) * grid, std::round(p.y / grid) * grid, 0.0);
  return p;
}

// A wall of 3000 meets another at 125 angles of the pair, near the origin and at site
// coordinates, its end off the other's line by up to 0.9 of the tolerance either way: it ends on
// the other, at its end, or runs along it, and crosses only when it runs 500 past it.
TEST(GeBorderIntersect, WallsThatMeetWithoutCrossingAreNoCrossingAtAnyAngle) {
  const double tol = 1.0;
  // A fixed seed makes a failing angle come up again on the next run. Adding, removing or
  // reordering draws changes the noise of all cases that follow.
  std::mt19937 random(125);
  std::uniform_real_distribution<double> noise(-0.9 * tol, 0.9 * tol);
  for (const AcGePoint3d origin : {AcGePoint3d(0, 0, 0), AcGePoint3d(5e8, 3e8, 0)}) {
    for (int k = 0; k < 125; ++k) {
      // The small offset keeps the wall of k = 0 off the x axis; the other steps do not hit an
      // axis direction either, since 125 is not divisible by 2.
      const double angle = 2.0 * kPi * k / 125 + 0.001;
      // Cycles through 15, 40, 65, 90, 115, 140 and 165 degrees.
      const double meet = 15.0 + 25.0 * (k % 7);  // the angle between the walls, 15 to 165 degrees
      const double turn = meet * kPi / 180;
      const CGeBorder wall(InFrame(0, 0, angle, origin), InFrame(3000, 0, angle, origin), 0.0);
      // The second wall arrives from the side at x, turned by `meet` against the first.
      const auto arriving = [&](double x, double past) {
        const AcGePoint3d end =
            InFrame(x - past * std::cos(turn), noise(random) - past * std::sin(turn), angle, origin);
        return CGeBorder(InFrame(x + 3000 * std::cos(turn), 3000 * std::sin(turn), angle, origin), end, 0.0);
      };
      struct Case {
        const char* name;
        CGeBorder other;
        int expected;
      };
      // The wall running along has separate noise at its two ends, so it may start 0.9 on one side
      // and finish 0.9 on the other, cutting the first wall's line midway. That still counts as no
      // crossing. At the wall's end, noise acts along the wall too, so the second wall may arrive
      // slightly short of the end or past it.
      const Case cases[] = {
          {"ends on the wall", arriving(1200, 0), 0},
          {"ends at the wall's end", arriving(3000 + noise(random), 0), 0},
          {"runs along it",
           CGeBorder(InFrame(1000, noise(random), angle, origin), InFrame(4000, noise(random), angle, origin),
                     0.0),
           0},
          {"crosses it", arriving(1200, 500), 1},
      };
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.name << " at " << meet << " degrees, angle " << angle << ", origin " << origin.x);
        EXPECT_EQ(wall.IsIntersect(c.other, tol), c.expected);
        EXPECT_EQ(c.other.IsIntersect(wall, tol), c.expected);
      }
    }
  }
}

// Two walls of one line that overlap, drawn with noise: ends up to 0.45 of the tolerance off the
// line, so up to 0.9 of it off the other wall, or the whole pair turned and stored to a grid of
// 0.001. They meet at the two ends of the
// common stretch, as walls drawn exactly on one line do; the prolonged form, which gives nothing
// for exactly collinear walls, gives nothing for these either.
TEST(GeBorderIntersect, NoisyCollinearWallsMeetAtTheEndsOfTheirCommonStretch) {
  const double tol = 0.01;
  std::mt19937 random(3600);
  std::uniform_real_distribution<double> noise(-0.45 * tol, 0.45 * tol);
  std::uniform_real_distribution<double> turn(0.0, 2.0 * kPi);
  for (const AcGePoint3d origin : {AcGePoint3d(0, 0, 0), AcGePoint3d(5e8, 3e8, 0)}) {
    for (int k = 0; k < 200; ++k) {
      const double angle = turn(random);
      // Odd rounds use the grid and no noise, even rounds use noise and no grid, so the two kinds
      // of error are tested apart.
      const bool rounded = k % 2 == 1;
      const double grid = rounded ? 0.001 : 0.0;
      const auto at = [&](double x) {
        return InFrame(x, rounded ? 0.0 : noise(random), angle, origin, grid);
      };
      // The walls cover 0 to 3000 and 1800 to 4800 along the line, so the common stretch runs from
      // 1800, the other wall's begin, to 3000, this wall's end.
      const CGeBorder mine(at(0), at(3000), 0.0);
      const CGeBorder theirs(at(1800), at(4800), 0.0);
      SCOPED_TRACE(testing::Message()
                   << "angle " << angle << (rounded ? ", rounded" : ", noisy") << ", origin " << origin.x);
      int n = 0;
      AcGePoint3d p1;
      AcGePoint3d p2;
      ASSERT_EQ(mine.IntersectWith(theirs, n, p1, p2, tol), 1);
      ASSERT_EQ(n, 2);
      // The other border's end on this one first, then this border's end on the other.
      EXPECT_LE(p1.distanceTo(theirs.GetPointBegin()), 1e-6);
      // The limit is far below the noise, so the reported point has to be the wall's own end. Its
      // foot on the other wall could be as much as 0.009 away and would fail.
      EXPECT_LE(p2.distanceTo(mine.GetPointEnd()), 1e-6);
      AcArray<AcGePoint3d> pts;
      // No side is prolonged, yet this overload answers differently from the call above for the
      // same pair: it gives no points for walls on a common line.
      EXPECT_EQ(mine.IntersectWith(theirs, CGeBorder::kExtendSideNone, CGeBorder::kExtendSideNone, pts, tol),
                0);
      EXPECT_TRUE(pts.isEmpty());
    }
  }
}

TEST(GeBorderIntersect, RelationOfTwoBorders) {
  struct Case {
    const char* name;
    CGeBorder mine;
    CGeBorder theirs;
    int relation;  // of mine to theirs
    int converse;  // of theirs to mine
  };
  // The codes used: 0 for apart, 1 for carriers that differ, 2 for a shared end or partial overlap
  // on one carrier, 3 when mine covers or equals theirs, 4 when mine lies within theirs. The pair
  // 0.5 short of touching expects 1 at a tolerance of 0.01, so 1 does not prove a common point.
  // The arc of 330 degrees from 60 overlaps the quarter at both its ends but misses 30 to 60,
  // hence 2 and not 4.
  const Case cases[] = {
      {"collinear end to end", Border(0, 0, 10, 0), Border(10, 0, 20, 0), 2, 2},
      {"equal segments", Border(0, 0, 10, 0), Border(0, 0, 10, 0), 3, 3},
      {"segment within segment", Border(0, 0, 10, 0), Border(2, 0, 4, 0), 3, 4},
      {"collinear overlap", Border(0, 0, 10, 0), Border(5, 0, 15, 0), 2, 2},
      {"collinear apart", Border(0, 0, 10, 0), Border(20, 0, 30, 0), 0, 0},
      {"segments cross", Border(0, 0, 10, 0), Border(5, -5, 5, 5), 1, 1},
      {"parallel apart", Border(0, 0, 10, 0), Border(0, 3, 10, 3), 0, 0},
      {"half a unit short of touching", Border(0, 0, 10, 0), Border(5, 0.5, 5, 5), 1, 1},
      {"segment crosses arc", Border(-20, 5, 20, 5), H10(), 1, 1},
      {"segment misses arc", Border(-20, -5, 20, -5), H10(), 0, 0},
      {"equal arcs", H10(), H10(), 3, 3},
      {"arc and its part from angle 0", H10(), ArcOf(0, 0, 10, 0, 30), 3, 4},
      {"arc and its part across angle 0", ArcOf(0, 0, 10, -45, 90), ArcOf(0, 0, 10, -10, 20), 3, 4},
      {"arc and its part ending at angle 0", ArcOf(0, 0, 10, 300, 60), ArcOf(0, 0, 10, 330, 30), 3, 4},
      {"two halves of a circle", Border(0, 0, 2, 0, 1), Border(2, 0, 0, 0, 1), 2, 2},
      {"same circle, end to end", ArcOf(0, 0, 10, 0, 90), ArcOf(0, 0, 10, 90, 90), 2, 2},
      {"same circle, overlap", ArcOf(0, 0, 10, 0, 90), ArcOf(0, 0, 10, 45, 90), 2, 2},
      {"same circle, over both ends", ArcOf(0, 0, 10, 0, 90), ArcOf(0, 0, 10, 60, 330), 2, 2},
      {"same circle, covering it", ArcOf(0, 0, 10, 20, 40), ArcOf(0, 0, 10, 0, 200), 4, 3},
      {"same circle, apart", ArcOf(0, 0, 10, 0, 60), ArcOf(0, 0, 10, 120, 60), 0, 0},
      {"concentric arcs", Border(5, 0, -5, 0, 1), Border(8, 0, -8, 0, 1), 0, 0},
      {"arcs cross", H10(), Border(20, 0, 0, 0, 1), 1, 1},
  };
  for (const Case& c : cases) {
    for (const Placement& placement : Placements()) {
      const CGeBorder mine = placement.Apply(c.mine, placement.reverseThis);
      const CGeBorder theirs = placement.Apply(c.theirs, placement.reverseOther);
      EXPECT_EQ(mine.GetRelationWith(theirs, 0.01), c.relation) << c.name << ", " << placement.name;
      // Exchanging the borders swaps 3 and 4, except for equal borders, which give 3 both ways;
      // the other codes stay.
      EXPECT_EQ(theirs.GetRelationWith(mine, 0.01), c.converse)
          << c.name << ", " << placement.name << ", converse";
    }
  }
}

TEST(GeBorderIntersect, AngleRanges) {
  const CGeBorder any;
  constexpr double kTwoPi = 2 * kPi;
  struct InRange {
    double a, b, c;
    int expected;
  };
  // The range runs counter-clockwise from a to b and passes through 0 when a is greater than b:
  // 6.0 is inside 5.5 to 0.5 but outside 0.5 to 5.5. The result is 0 outside, 1 at a, 2 at b and 3
  // inside. An angle just under a full turn counts as equal to 0, so it hits a range end placed
  // there.
  const InRange positions[] = {
      {5.5, 0.5, 6.0, 3},
      {0.5, 5.5, 6.0, 0},
      {1, 2, 1, 1},
      {1, 2, 2, 2},
      {1, 2, 1.5, 3},
      {0, kPi, kTwoPi - 1e-15, 1},
      {kPi, 0, kTwoPi - 1e-15, 2},
      {kTwoPi - 1e-15, kPi, 0, 1},
      {0, kPi, 4, 0},
  };
  for (const InRange& p : positions) {
    EXPECT_EQ(CGeBorderTestPeer::IsInRange(any, p.a, p.b, p.c), p.expected)
        << p.a << " " << p.b << " " << p.c;
  }

  struct Ranges {
    double a, b, c, d;
    int expected;
  };
  // Ranges a to b and c to d: 0 apart, 2 overlapping, 3 equal, 4 the second inside the first, 5
  // the first inside the second, 6 sharing both ends to fill the circle, 7 sharing one end. These
  // are not the codes of GetRelationWith, where containing is 3 and being contained is 4. The
  // range 2 to 1 wraps and leaves out only 1 to 2, so it overlaps 0 to 3 in two pieces and gives
  // 2.
  const Ranges relations[] = {
      {0, 1, 1, 2, 7}, {0, 3, 1, 2, 4}, {1, 2, 0, 3, 5}, {0, 2, 1, 3, 2},     {0, 3, 2, 1, 2},
      {0, 1, 0, 1, 3}, {0, 1, 1, 0, 6}, {0, 1, 2, 3, 0}, {5, 1, 5.5, 0.5, 4}, {2, 3, 1, 2, 7},
  };
  for (const Ranges& r : relations) {
    EXPECT_EQ(CGeBorderTestPeer::GetRelOfAng(any, r.a, r.b, r.c, r.d), r.expected)
        << r.a << " " << r.b << " " << r.c << " " << r.d;
  }
}
