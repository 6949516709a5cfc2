// The border chain of an area: check, reordering, turning, gap closing and the chord cut.
#include "GeAreaTestSupport.h"
#include "support/Placements.h"
#include "support/PointCompare.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeArea.h>

#include <algorithm>
#include <random>

using namespace area_test;
using quoin::test::ExpectNear;
using quoin::test::Replay;
using quoin::test::Replays;

namespace {

std::vector<CGeBorder> SquareBorders() {
  return {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)};
}

CGeBorder Reverse(CGeBorder border) {
  border.Reverse();
  return border;
}

/// The area of a regular polygon, its borders shuffled and some of them reversed.
CGeArea ShuffledPolygon(int n, unsigned seed) {
  const CGeArea polygon = Area(RegularPolygon(n, 100.0));
  std::vector<CGeBorder> borders;
  for (int i = 0; i < n; ++i) borders.push_back(polygon.GetBorderAt(i));
  std::mt19937 random(seed);
  std::shuffle(borders.begin() + 1, borders.end(), random);
  for (std::size_t i = 1; i < borders.size(); ++i) {
    if (random() % 2 == 0) borders[i].Reverse();
  }
  return AreaOfBorders(borders);
}

}  // namespace

TEST(GeAreaChain, CheckLegalReadsTheChainEitherWay) {
  const std::vector<CGeBorder> square = SquareBorders();
  EXPECT_EQ(AreaOfBorders(square).CheckLegal(1.0), 1);
  EXPECT_EQ(AreaOfBorders({square[0], square[2], square[1], square[3]}).CheckLegal(1.0), 0);
  // Stored backwards: each begin meets the next end.
  EXPECT_EQ(AreaOfBorders({Reverse(square[0]), Reverse(square[3]), Reverse(square[2]), Reverse(square[1])})
                .CheckLegal(1.0),
            1);
  const CGeArea gapped =
      AreaOfBorders({B(0, 0, 10, 0), B(10, 0.5, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)});
  EXPECT_EQ(gapped.CheckLegal(1.0), 1);
  EXPECT_EQ(gapped.CheckLegal(0.5), 0);
  EXPECT_EQ(CGeArea().CheckLegal(1.0), 1);
}

TEST(GeAreaChain, SortRestoresTheRingFromBorderZero) {
  const std::vector<CGeBorder> square = SquareBorders();
  CGeArea area = AreaOfBorders({square[0], square[2], square[1], square[3]});
  EXPECT_EQ(area.Sort(), 1);
  ExpectBorders(area, square);
  EXPECT_EQ(area.GetPlaneVct().z, 1.0);

  // Borders met by their end are turned, and a clockwise ring is made counter-clockwise.
  area = AreaOfBorders({Reverse(square[0]), square[2], Reverse(square[3]), Reverse(square[1])});
  EXPECT_EQ(area.Sort(), 1);
  EXPECT_EQ(area.CheckLegal(1e-9), 1);
  EXPECT_EQ(area.GetPlaneVct().z, 1.0);
  EXPECT_NEAR(area.GetArea(), 100.0, 1e-9);

  for (const unsigned seed : {1u, 2u, 3u}) {
    CGeArea shuffled = ShuffledPolygon(300, seed);
    EXPECT_EQ(shuffled.Sort(), 1) << seed;
    EXPECT_EQ(shuffled.CheckLegal(1e-9), 1) << seed;
    EXPECT_EQ(shuffled.GetPlaneVct().z, 1.0);
    EXPECT_NEAR(shuffled.GetArea(), RegularPolygonArea(300, 100.0), 1e-6);
  }
}

TEST(GeAreaChain, SortFailsWithoutChangingTheArea) {
  const std::vector<std::vector<CGeBorder>> failures = {
      // Two separate triangles.
      {B(0, 0, 10, 0), B(10, 0, 0, 10), B(0, 10, 0, 0), B(50, 0, 60, 0), B(60, 0, 50, 10), B(50, 10, 50, 0)},
      // A ring that closes before the last border is taken.
      {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 0), B(10, 0, 20, 0)},
      // A chain that does not close.
      {B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10)},
      {B(0, 0, 10, 0)},
  };
  for (const std::vector<CGeBorder>& borders : failures) {
    CGeArea area = AreaOfBorders(borders);
    const CGeArea before = area;
    EXPECT_EQ(area.Sort(), 0);
    ExpectBorders(area, borders);
    EXPECT_EQ(area.GetPlaneVct().z, before.GetPlaneVct().z);
  }
  // A long shuffled ring with one border moved off its neighbours.
  CGeArea big = ShuffledPolygon(100, 9);
  CGeBorder& stray = big.GetBorder(60);
  stray.SetPointEnd(stray.GetPointEnd() + AcGeVector3d(0.1, 0, 0));
  stray.SetPointBegin(stray.GetPointBegin() + AcGeVector3d(0.1, 0, 0));
  const CGeArea before = big;
  EXPECT_EQ(big.Sort(), 0);
  EXPECT_EQ(big.IsSame(&before, 1e-12), 1);
  EXPECT_EQ(big.GetBorderPtr(0)->GetPointBegin().x, before.GetBorderPtr(0)->GetPointBegin().x);
}

TEST(GeAreaChain, AdjustTurnsBordersToMeetTheNext) {
  const std::vector<CGeBorder> square = SquareBorders();
  CGeArea area = AreaOfBorders({square[0], Reverse(square[1]), square[2], square[3]});
  EXPECT_EQ(area.Adjust(0), 1);
  ExpectBorders(area, square);

  area = AreaOfBorders({Reverse(square[0]), square[1], square[2], square[3]});
  EXPECT_EQ(area.Adjust(0), 1);
  ExpectBorders(area, square);

  // With the flag, a clockwise chain ends counter-clockwise.
  area = AreaOfBorders({Reverse(square[3]), Reverse(square[2]), Reverse(square[1]), Reverse(square[0])});
  EXPECT_EQ(area.Adjust(), 1);
  EXPECT_EQ(area.GetPlaneVct().z, 1.0);
  EXPECT_EQ(area.CheckLegal(1e-9), 1);

  // At the last joint border 0 may not turn: that would break the first joint.
  area = AreaOfBorders({B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 20, 10), B(20, 10, 10, 0)});
  EXPECT_EQ(area.Adjust(0), 0);
  ExpectNear(area.GetBorderPtr(0)->GetPointBegin(), AcGePoint3d(0, 0, 0), 1e-9);

  // A joint that does not meet stops the turning; the turns made so far stay.
  area = AreaOfBorders({B(0, 0, 10, 0), B(10, 10, 10, 0), B(50, 50, 60, 60), B(0, 10, 0, 0)});
  EXPECT_EQ(area.Adjust(0), 0);
  ExpectNear(area.GetBorderPtr(1)->GetPointBegin(), AcGePoint3d(10, 0, 0), 1e-9);

  CGeArea single = AreaOfBorders({B(0, 0, 10, 0)});
  EXPECT_EQ(single.Adjust(1), 0);
}

TEST(GeAreaChain, CorrectStrictClosesWideGapsOnly) {
  CGeArea area = AreaOfBorders({B(0, 0, 10, 0), B(10, 5, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0.5)});
  const double sense = area.GetPlaneVct().z;
  EXPECT_EQ(area.CorrectStrict(), 1);
  ExpectBorders(area,
                {B(0, 0, 10, 0), B(10, 0, 10, 5), B(10, 5, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0.5)});
  EXPECT_EQ(area.GetPlaneVct().z, sense);
  // The gap from the last border back to the first counts too.
  area = AreaOfBorders({B(0, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 0, 10)});
  EXPECT_EQ(area.CorrectStrict(), 1);
  EXPECT_EQ(area.GetBorderCount(), 4);
  ExpectNear(area.GetBorderPtr(3)->GetPointEnd(), AcGePoint3d(0, 0, 0), 1e-9);
  CGeArea single = AreaOfBorders({B(0, 0, 10, 0)});
  EXPECT_EQ(single.CorrectStrict(), 0);
  EXPECT_EQ(single.GetBorderCount(), 1);
}

TEST(GeAreaChain, SliceKeepsThePartFromBToA) {
  CGeArea left = Area(Square10());
  left.Slice(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 10, 0));
  ExpectBorders(left, {B(0, 0, 5, 0), B(5, 0, 5, 10), B(5, 10, 0, 10), B(0, 10, 0, 0)});

  CGeArea right = Area(Square10());
  right.Slice(AcGePoint3d(5, 10, 0), AcGePoint3d(5, 0, 0));
  ExpectBorders(right, {B(5, 0, 10, 0), B(10, 0, 10, 10), B(10, 10, 5, 10), B(5, 10, 5, 0)});

  // b at a vertex: the border that ends there is cut back to the single point.
  CGeArea corner = Area(Square10());
  corner.Slice(AcGePoint3d(5, 0, 0), AcGePoint3d(10, 10, 0));
  ExpectBorders(corner,
                {B(0, 0, 5, 0), B(5, 0, 10, 10), B(10, 10, 10, 10), B(10, 10, 0, 10), B(0, 10, 0, 0)});
  EXPECT_NEAR(corner.GetArea(), 75.0, 1e-9);
}

TEST(GeAreaChain, SliceAtAnArcsEndKeepsNoCircle) {
  // b just before the end of the half circle that bulges beyond x = 100.
  CGeArea area = Area({{0, 0}, {100, 0, 1}, {100, 100}, {0, 100}});
  area.Slice(AcGePoint3d(50, 0, 0), AcGePoint3d(100 - 1e-7, 100, 0));
  EXPECT_NEAR(area.GetArea(), 7500.0, 1e-4);
  // a at the begin of an arc after a gap: that border becomes the single point a.
  CGeArea gapped = AreaOfBorders({B(0, 0, 20, 0, 1), B(20, 0, 20, 20), B(20, 20, 0, 20), B(0, 20, 0, 0.5)});
  gapped.Slice(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 20, 0));
  EXPECT_NEAR(gapped.GetArea(), 100.0, 1e-9);
}

TEST(GeAreaChain, SliceChangesNothingForUnusablePoints) {
  const struct {
    const char* name;
    AcGePoint3d a;
    AcGePoint3d b;
  } cases[] = {
      {"a off the outline", {5, 0.5, 0}, {5, 10, 0}},
      {"b off the outline", {5, 0, 0}, {5, 10.5, 0}},
      {"both on one border", {2, 0, 0}, {8, 0, 0}},
      {"a at an end of b's border", {10, 0, 0}, {10, 5, 0}},
  };
  for (const auto& c : cases) {
    CGeArea area = Area(Square10());
    area.Slice(c.a, c.b);
    EXPECT_EQ(area.GetBorderCount(), 4) << c.name;
    ExpectBorders(area, SquareBorders());
  }
}

TEST(GeAreaChain, TheTwoSidesOfACutAddUpToTheWhole) {
  struct Cut {
    const char* name;
    Ring ring;
    int ia;  // the chord runs between the middles of these borders
    int ib;
  };
  const Cut cuts[] = {
      {"square", Square10(), 0, 2},
      {"square, adjacent sides", Square10(), 1, 2},
      {"circle of two half arcs", {{10, 0, 1}, {-10, 0, 1}}, 0, 1},
      {"bulging square", {{0, 0, 1}, {20, 0}, {20, 20}, {0, 20}}, 0, 2},
      {"crescent", {{0, 0, -0.5}, {100, 0, 1}}, 0, 1},
      {"400-gon", RegularPolygon(400, 100.0), 17, 301},
  };
  for (const Cut& cut : cuts) {
    for (const Replay<Ring>& replay : Replays(cut.ring)) {
      SCOPED_TRACE(testing::Message() << cut.name << ", " << replay.name);
      const CGeArea whole = Area(replay.ring, replay.place);
      const int n = whole.GetBorderCount();
      const AcGePoint3d a = whole.GetBorderPtr(cut.ia % n)->GetPointLCent();
      const AcGePoint3d b = whole.GetBorderPtr(cut.ib % n)->GetPointLCent();
      CGeArea first = whole;
      first.Slice(a, b);
      CGeArea second = whole;
      second.Slice(b, a);
      EXPECT_EQ(first.CheckLegal(1e-6), 1);
      EXPECT_EQ(second.CheckLegal(1e-6), 1);
      EXPECT_LT(first.GetArea(), whole.GetArea());
      EXPECT_NEAR(first.GetArea() + second.GetArea(), whole.GetArea(), 1e-9 * whole.GetArea() + 1e-4);
    }
  }
  // A diameter halves the circle.
  CGeArea half = Area({{10, 0, 1}, {-10, 0, 1}});
  half.Slice(AcGePoint3d(0, 10, 0), AcGePoint3d(0, -10, 0));
  EXPECT_NEAR(half.GetArea(), 50 * kPi, 1e-9);
}

TEST(GeAreaChain, ListHelpers) {
  CArray<int, int> numbers;
  for (const int v : {3, 1, 2, 1}) numbers.Add(v);
  CGeArea::SortAscending(numbers);
  EXPECT_EQ(numbers[0], 1);
  EXPECT_EQ(numbers[1], 1);
  EXPECT_EQ(numbers[2], 2);
  EXPECT_EQ(numbers[3], 3);
  CArray<CGeBorder, CGeBorder> borders;
  for (int i = 0; i < 5; ++i) borders.Add(B(i, 0, i + 1, 0));
  CGeArea::ReverseOrder(borders);
  EXPECT_EQ(borders[0].GetPointBegin().x, 4.0);
  EXPECT_EQ(borders[2].GetPointBegin().x, 2.0);
  EXPECT_EQ(borders[4].GetPointEnd().x, 1.0);
  // The borders themselves keep their direction.
  EXPECT_EQ(borders[0].GetPointEnd().x, 5.0);
}
