// The area against other shapes: comparison, relations and intersections.
#include "GeAreaTestSupport.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/platform/ge/AcGeLine3d.h>

#include <cmath>

using namespace area_test;
using quoin::test::ExpectNear;
using quoin::test::ExpectPoints;
using quoin::test::Reversed;
using quoin::test::StartedAt;

namespace {

/// A star of `n` vertices whose radius alternates between `inner` and `outer`, turned by `turn`.
Ring Star(int n, double inner, double outer, double turn) {
  // Even vertices get the outer radius. The alternation closes only for an even n; with an odd one
  // the last and the first vertex would both be outer.
  Ring ring;
  for (int i = 0; i < n; ++i) {
    const double angle = turn + 2 * kPi * i / n;
    const double radius = i % 2 == 0 ? outer : inner;
    ring.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return ring;
}

}  // namespace

TEST(GeAreaRelation, IsSameAcceptsAnyStartAndEitherDirection) {
  const CGeArea square = Area(Square10());
  const CGeArea fromTopRight = Area(StartedAt(Square10(), 2));
  const CGeArea clockwise = Area(Reversed(Square10()));
  // Only one corner differs, (12, 10) instead of (10, 10). The distance of 2 is too much for a
  // tolerance of 1.0 and accepted with 2.5.
  const CGeArea moved = Area({{0, 0}, {10, 0}, {12, 10}, {0, 10}});
  const CGeArea triangle = Area({{0, 0}, {10, 0}, {10, 10}});
  EXPECT_EQ(square.IsSame(&fromTopRight, 1.0), 1);
  EXPECT_EQ(square.IsSame(&clockwise, 1.0), 1);
  EXPECT_EQ(square.IsSame(&moved, 1.0), 0);
  EXPECT_EQ(square.IsSame(&moved, 2.5), 1);
  EXPECT_EQ(square.IsSame(&triangle, 1.0), 0);
  EXPECT_EQ(square.IsSame(nullptr, 1.0), 0);
  // Two areas without borders are the same, while a null pointer is not taken for an empty area.
  const CGeArea empty;
  EXPECT_EQ(empty.IsSame(&empty, 1.0), 1);
  // Arcs must match with their bulges, reversed with the ring.
  const Ring bulging{{0, 0, 0.4}, {20, 0}, {20, 20}, {0, 20}};
  const CGeArea backwards = Area(Reversed(StartedAt(bulging, 3)));
  // The same corners with a bulge of 0.3 instead of 0.4 on the first side: the arcs differ
  // although all vertices agree.
  const CGeArea flatter = Area({{0, 0, 0.3}, {20, 0}, {20, 20}, {0, 20}});
  EXPECT_EQ(Area(bulging).IsSame(&backwards, 1e-6), 1);
  EXPECT_EQ(Area(bulging).IsSame(&flatter, 1e-6), 0);
}

TEST(GeAreaRelation, BorderRelationFromEndsAndMiddle) {
  const CGeArea square = Area(Square10());
  // A U: the notch between x = 10 and 20 is open above y = 10.
  const CGeArea u = Area({{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
  // The middle decides when both ends lie on the outline. From (10, 20) to (20, 20) it is (15,
  // 20), in the open notch, so the border is outside; from corner to corner of the square it is
  // (5, 5), so the border is inside. With one end on the outline and the other inside, as from (0,
  // 5) to (5, 5), the border is inside.
  const struct {
    const char* name;
    const CGeArea& area;
    CGeBorder border;
    CGeArea::BORDERRELATION relation;
  } cases[] = {
      {"along a side", square, B(2, 0, 8, 0), CGeArea::kBorderOnOutline},
      {"a whole side", square, B(0, 0, 10, 0), CGeArea::kBorderOnOutline},
      {"corner to corner", square, B(0, 0, 10, 10), CGeArea::kBorderInside},
      {"inside", square, B(2, 2, 8, 8), CGeArea::kBorderInside},
      {"from the outline inwards", square, B(0, 5, 5, 5), CGeArea::kBorderInside},
      {"leaving the area", square, B(5, 5, 20, 5), CGeArea::kBorderOutside},
      {"across the notch", u, B(10, 20, 20, 20), CGeArea::kBorderOutside},
      // Only the ends are tested when they lie inside.
      {"inside ends, outside between", u, B(5, 15, 25, 15), CGeArea::kBorderInside},
  };
  for (const auto& c : cases) EXPECT_EQ(c.area.GetBorderRelation(c.border, 1.0), c.relation) << c.name;
}

TEST(GeAreaRelation, JoinAndIntersect) {
  // The neighbour shares the whole side x = 10 with the square, which joins them without a
  // crossing. The overlapping square is the opposite: its sides cross those of the first, but no
  // side is common to both.
  const CGeArea square = Area(Square10());
  const CGeArea neighbour = Area({{10, 0}, {20, 0}, {20, 10}, {10, 10}});
  const CGeArea overlapping = Area({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
  const CGeArea away = Area({{50, 50}, {60, 50}, {60, 60}});
  EXPECT_EQ(square.IsJoin(&neighbour), 1);
  EXPECT_EQ(square.IsJoin(&overlapping), 0);
  EXPECT_EQ(square.IsJoin(nullptr), 0);
  EXPECT_EQ(square.IsIntersect(overlapping, 1e-6), 1);
  EXPECT_EQ(square.IsIntersect(neighbour, 1e-6), 0);  // touching straight borders do not cross
  EXPECT_EQ(square.IsIntersect(away, 1e-6), 0);
}

// Two rooms of 6000 x 4000 that share 3000 of a wall, the second drawn 0.9 of the tolerance into
// the shared line and 500 along it, do not cross, under every placement and from every start; a
// room pushed 500 into the first crosses it.
TEST(GeAreaRelation, RoomsSharingAStretchOfWallDoNotCross) {
  // The left side of the second room starts at y = 3999.1 and passes the wall line y = 4000 after
  // 0.9. That is less than the tolerance, so it counts as touching.
  const double tol = 1.0;
  const Ring room = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
  const Ring beside = {{3000, 3999.1}, {9000, 3999.1}, {9000, 8000}, {3000, 8000}};
  const Ring pushed = {{3000, 3500}, {9000, 3500}, {9000, 8000}, {3000, 8000}};
  for (const quoin::test::Replay<Ring>& replay : quoin::test::Replays(beside)) {
    SCOPED_TRACE(replay.name);
    const CGeArea first = Area(room, replay.place);
    EXPECT_EQ(first.IsIntersect(Area(replay.ring, replay.place), tol), 0);
    // The relation is asked in both orders, since neither room may be favoured by being the one
    // called.
    EXPECT_EQ(Area(replay.ring, replay.place).IsIntersect(first, tol), 0);
    EXPECT_EQ(first.IsIntersect(Area(pushed, replay.place), tol), 1);
  }
}

TEST(GeAreaRelation, CrossingsWithABorder) {
  const CGeArea square = Area(Square10());
  AcArray<AcGePoint3d> out{AcGePoint3d(-1, -1, 0)};
  int n = -1;
  EXPECT_EQ(square.IntersectWith(B(5, 5, 15, 5), n, out, 1e-6), 1);
  // The count covers the crossings of this call only: out holds two points, but n is 1 because the
  // first was there before.
  EXPECT_EQ(n, 1);
  ExpectPoints(out, {{-1, -1, 0}, {10, 5, 0}}, 1e-9);
  // Through two corners: each corner is met by both its borders, and the later one stays.
  out.removeAll();
  // In border order the diagonal gives (0, 0), (10, 10), (10, 10), (0, 0). Of points within 0.5 of
  // each other the later stays, which leaves (10, 10) before (0, 0).
  EXPECT_EQ(square.IntersectWith(B(-5, -5, 15, 15), n, out, 0.5), 1);
  EXPECT_EQ(n, 2);
  ExpectPoints(out, {{10, 10, 0}, {0, 0, 0}}, 1e-9);
  // No crossing: 0 and n = 0; a null border: 0, n untouched.
  EXPECT_EQ(square.IntersectWith(B(2, 2, 8, 8), n, out, 1e-6), 0);
  EXPECT_EQ(n, 0);
  n = 9;
  // This border is only 0.71 long. It gives the same answer 0 as a border without crossings, but n
  // keeps its 9, so n says nothing after a null border.
  EXPECT_EQ(square.IntersectWith(B(10, 5, 10.5, 5.5), n, out, 1e-6), 0);
  EXPECT_EQ(n, 9);
  EXPECT_EQ(out.length(), 2);
}

TEST(GeAreaRelation, CrossingsWithALineAndAnotherOutline) {
  const CGeArea square = Area(Square10());
  AcArray<AcGePoint3d> out{AcGePoint3d(-1, -1, 0)};
  // Here the array is emptied first, unlike with a border: the point put in beforehand is gone.
  // The line is endless, so it also meets x = 0, behind its own point.
  EXPECT_EQ(square.IntersectWith(AcGeLine3d(AcGePoint3d(5, 5, 0), AcGeVector3d(1, 0, 0)), out), 1);
  ExpectPoints(out, {{10, 5, 0}, {0, 5, 0}}, 1e-9);
  // Finding nothing still empties the array of the two points from the call before.
  EXPECT_EQ(square.IntersectWith(AcGeLine3d(AcGePoint3d(5, 50, 7), AcGeVector3d(1, 0, 0)), out), 0);
  EXPECT_EQ(out.length(), 0);

  const CGeArea overlapping = Area({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
  out.append(AcGePoint3d(-1, -1, 0));
  // The points follow the borders of the square: its right side meets the other's bottom side at
  // (10, 5), then its top side meets the left one at (5, 10).
  EXPECT_EQ(square.IntersectWith(overlapping, out), 1);
  ExpectPoints(out, {{10, 5, 0}, {5, 10, 0}}, 1e-9);
  out.append(AcGePoint3d(-1, -1, 0));
  EXPECT_EQ(square.IntersectWith(overlapping, out, 1e-6), 1);
  ExpectPoints(out, {{10, 5, 0}, {5, 10, 0}}, 1e-9);
  EXPECT_EQ(square.IntersectWith(Area({{50, 50}, {60, 50}, {60, 60}}), out), 0);
}

TEST(GeAreaRelation, ExtendedCrossingsMergeWithWhatIsThere) {
  const CGeArea square = Area(Square10());
  // This point is 0.5 from the crossing to come. It is neither kept beside the new one nor simply
  // cleared: the two merge and the new position (10, 5) stays.
  AcArray<AcGePoint3d> out{AcGePoint3d(10.5, 5, 0)};
  square.IntersectWithExtend(B(5, 5, 6, 5), CGeBorder::kExtendSideEnd, out);
  ExpectPoints(out, {{10, 5, 0}}, 1e-9);
  // Extended both ways, the border finds (10, 5) again and (0, 5) at its other end. The point
  // found twice appears once.
  square.IntersectWithExtend(B(5, 5, 6, 5), CGeBorder::kExtendSideBoth, out);
  ExpectPoints(out, {{10, 5, 0}, {0, 5, 0}}, 1e-9);
}

TEST(GeAreaRelation, LargeOutlinesAnswerAsTheDoubleLoop) {
  // 2000 vertices each, crossing at every side of the star.
  const CGeArea a = Area(RegularPolygon(2000, 1000.0));
  // The radius runs between 950 and 1050, so each of the 2000 sides passes through 1000 and
  // crosses the other outline at least once.
  const CGeArea b = Area(Star(2000, 950.0, 1050.0, 0.0005));
  AcArray<AcGePoint3d> expected;
  AcArray<AcGePoint3d> expectedTol;
  bool anyCross = false;
  for (int i = 0; i < a.GetBorderCount(); ++i) {
    AcArray<AcGePoint3d> perBorder;
    for (int j = 0; j < b.GetBorderCount(); ++j) {
      int count = 0;
      AcGePoint3d p1;
      AcGePoint3d p2;
      // The two forms of IntersectWith are rebuilt differently. Without a tolerance the border of
      // a is asked about that of b, with 1.0, and all points are merged once at the end. With one,
      // the border of b is asked about that of a, and points are merged for each border of a and
      // then again over the whole.
      a.GetBorderPtr(i)->IntersectWith(*b.GetBorderPtr(j), count, p1, p2, 1.0);
      if (count >= 1) expected.append(p1);
      if (count == 2) expected.append(p2);
      // p1 and p2 keep their old values when nothing is found, so only the count tells which of
      // them belong to this pair.
      count = 0;
      b.GetBorderPtr(j)->IntersectWith(*a.GetBorderPtr(i), count, p1, p2, 0.01);
      if (count >= 1) perBorder.append(p1);
      if (count == 2) perBorder.append(p2);
      anyCross = anyCross || a.GetBorderPtr(i)->IsIntersect(*b.GetBorderPtr(j), 0.01) != 0;
    }
    ZrGeFun::MoveSamePoints(perBorder, 0.01);
    expectedTol.append(perBorder);
  }
  ZrGeFun::MoveSamePoints(expected, 1e-6);
  ZrGeFun::MoveSamePoints(expectedTol, 0.01);
  ASSERT_GE(expected.length(), 2000);

  AcArray<AcGePoint3d> actual;
  EXPECT_EQ(a.IntersectWith(b, actual), 1);
  // The arrays must be equal point for point, with no tolerance, so the order of the points counts
  // as much as their positions.
  EXPECT_TRUE(actual == expected);
  EXPECT_EQ(a.IntersectWith(b, actual, 0.01), 1);
  EXPECT_TRUE(actual == expectedTol);
  EXPECT_EQ(a.IsIntersect(b, 0.01), anyCross ? 1 : 0);
  EXPECT_EQ(a.IsJoin(&b), 0);
  CGeArea shared = b;
  shared.GetBorder(1234) = *a.GetBorderPtr(2345);
  EXPECT_EQ(a.IsJoin(&shared), 1);
}
