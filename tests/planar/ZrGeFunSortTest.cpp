/*
 * Checks the helpers that reorder point lists in place, by distance, by position along a
 * direction, or by a separate list of keys. Sorting along a direction measures from the list's
 * first point as it stands on entry, so the input order matters. The tables therefore check
 * complete resulting orders, including ties, NaN keys and lists too short to sort. The
 * nearest-point search also belongs here because it rearranges the list that it searches.
 */
#include <gtest/gtest.h>

#include <quoin/planar/ZrGeFun.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace ZrGeFun;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

AcArray<AcGePoint3d> Points(std::initializer_list<AcGePoint3d> points) {
  AcArray<AcGePoint3d> list;
  for (const AcGePoint3d& p : points) list.append(p);
  return list;
}

void ExpectOrder(const AcArray<AcGePoint3d>& actual, std::initializer_list<AcGePoint3d> expected,
                 const char* name) {
  // Stops on a wrong length before the loop reads `actual` by position.
  ASSERT_EQ(actual.length(), static_cast<int>(expected.size())) << name;
  int i = 0;
  for (const AcGePoint3d& p : expected) {
    EXPECT_TRUE(actual[i].isEqualTo(p))
        << name << ": position " << i << " holds " << actual[i].x << "," << actual[i].y << "," << actual[i].z;
    ++i;
  }
}

}  // namespace

TEST(ZrGeFunSort, AlongADirectionFromTheFirstPoint) {
  // Measured from (0, 0, 0), the keys are 0, 5, -3 and 1: the distance, made negative for a point
  // behind the direction.
  AcArray<AcGePoint3d> line = Points({{0, 0, 0}, {5, 0, 0}, {-3, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(SortPoints(line, {1, 0, 0}), 1);
  ExpectOrder(line, {{-3, 0, 0}, {0, 0, 0}, {1, 0, 0}, {5, 0, 0}}, "on the line");

  // Keyed by distance, a point far to the side sorts late; by projection it sorts early.
  AcArray<AcGePoint3d> byDistance = Points({{0, 0, 0}, {1, 10, 0}, {3, 0, 0}});
  // Copied before the first sort, so that both functions start from the same order and the same
  // first point.
  AcArray<AcGePoint3d> byProjection = byDistance;
  EXPECT_EQ(SortPoints(byDistance, {1, 0, 0}), 1);
  // The distance of (1, 10, 0) is sqrt(101) = 10.05, behind the 3 of the other point; its
  // projection on X is only 1.
  ExpectOrder(byDistance, {{0, 0, 0}, {3, 0, 0}, {1, 10, 0}}, "by distance");
  EXPECT_EQ(SortPointsByVector(byProjection, {1, 0, 0}), 1);
  ExpectOrder(byProjection, {{0, 0, 0}, {1, 10, 0}, {3, 0, 0}}, "by projection");

  // The first point keeps its place among the points with key 0, a repeat of it included.
  AcArray<AcGePoint3d> repeats = Points({{2, 2, 0}, {2, 2, 0}, {1, 2, 0}, {2, 2, 0}});
  // The point (1, 2, 0) lies at a right angle to the direction, 1 away. Counted as ahead, its key
  // is +1 and it goes after the repeats; counted as behind, it would come first.
  SortPoints(repeats, {0, -1, 0});
  ExpectOrder(repeats, {{2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {1, 2, 0}},
              "a point at a right angle counts as ahead");

  // Against a direction turned in the plane, projection reads only the XY part of dir.
  AcArray<AcGePoint3d> turned = Points({{5e8, 3e8, 0}, {5e8 - 1, 3e8 - 1, 0}, {5e8 + 2, 3e8 + 2, 9}});
  // The projections are -sqrt(2), 0 and 2 sqrt(2) for the three points as listed 1 behind, at, and
  // 2 ahead of the base on both axes.
  SortPointsByVector(turned, {1, 1, 7});
  ExpectOrder(turned, {{5e8 - 1, 3e8 - 1, 0}, {5e8, 3e8, 0}, {5e8 + 2, 3e8 + 2, 9}}, "at site coordinates");

  // The braced list compiles only while both functions have the same signature.
  for (auto sort : {&SortPoints, &SortPointsByVector}) {
    AcArray<AcGePoint3d> one = Points({{4, 4, 4}});
    EXPECT_EQ(sort(one, {1, 0, 0}), 1);
    ExpectOrder(one, {{4, 4, 4}}, "one point");
    AcArray<AcGePoint3d> none;
    // An empty list has no first point to measure from, and the call still returns 1.
    EXPECT_EQ(sort(none, {1, 0, 0}), 1);
  }
}

TEST(ZrGeFunSort, ByDistanceAndByKeysAreStable) {
  AcArray<AcGePoint3d> points = Points({{0, 3, 0}, {1, 0, 0}, {3, 0, 0}, {-1, 0, 0}});
  // The distances are 3, 1, 3 and 1, so each tied pair must come out in its input order.
  SortByDist({0, 0, 0}, points);
  ExpectOrder(points, {{1, 0, 0}, {-1, 0, 0}, {0, 3, 0}, {3, 0, 0}}, "equal distances keep their order");

  AcArray<double> keys{2, kNaN, 1, 2, -5};
  AcArray<AcGePoint3d> keyed = Points({{2, 0, 0}, {9, 9, 9}, {1, 0, 0}, {2, 1, 0}, {-5, 0, 0}, {7, 7, 7}});
  // Five keys carry the first five points with them; the two keys equal to 2 keep (2, 0, 0) before
  // (2, 1, 0). NaN compares false with everything, so a plain less-than would not give a valid
  // sort order, and it needs a rule of its own.
  SortArray(keys, keyed);
  EXPECT_EQ(keys[0], -5);
  EXPECT_EQ(keys[3], 2);
  EXPECT_TRUE(std::isnan(keys[4])) << "NaN goes last";
  ExpectOrder(keyed, {{-5, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {9, 9, 9}, {7, 7, 7}},
              "points beyond the keys stay");

  AcArray<double> tooMany{3, 2, 1};
  AcArray<AcGePoint3d> tooFew = Points({{3, 0, 0}, {2, 0, 0}});
  // The lengths are checked before anything moves: the keys stay unsorted as well.
  SortArray(tooMany, tooFew);
  EXPECT_EQ(tooMany[0], 3) << "fewer points than keys: nothing changes";
  ExpectOrder(tooFew, {{3, 0, 0}, {2, 0, 0}}, "fewer points than keys");
}

TEST(ZrGeFunSort, NearestPointInADirection) {
  struct Case {
    const char* name;
    std::vector<AcGePoint3d> points;
    AcGeVector3d dir;
    int result;
    AcGePoint3d found;
    std::vector<AcGePoint3d> reordered;
  };
  // The reordered list of the first case agrees with counter-clockwise angles from the direction:
  // about 1, 180 and 356 degrees. The point at 356 is slightly clockwise and wins, 3 away against
  // 5. A point 0.0005 from the base wins although it lies at 90 degrees, and it moves to the
  // front.
  const Case cases[] = {
      {"slightly clockwise qualifies",
       {{5, 0.1, 0}, {3, -0.2, 0}, {-1, 0, 0}},
       {1, 0, 0},
       1,
       {3, -0.2, 0},
       {{5, 0.1, 0}, {-1, 0, 0}, {3, -0.2, 0}}},
      {"on the direction, nearest first",
       {{8, 0, 0}, {2, 0, 0}},
       {1, 0, 0},
       1,
       {2, 0, 0},
       {{2, 0, 0}, {8, 0, 0}}},
      {"the base itself wins", {{4, 0, 0}, {0, 0, 0}}, {1, 0, 0}, 1, {0, 0, 0}, {{0, 0, 0}, {4, 0, 0}}},
      {"an excluded point very near the base",
       {{4, 0, 0}, {0, 0.0005, 0}},
       {1, 0, 0},
       1,
       {0, 0.0005, 0},
       {{0, 0.0005, 0}, {4, 0, 0}}},
      {"nothing ahead", {{0, 5, 0}, {-3, 0, 0}}, {1, 0, 0}, 0, {7, 7, 7}, {{0, 5, 0}, {-3, 0, 0}}},
      {"empty", {}, {1, 0, 0}, 0, {7, 7, 7}, {}},
  };
  for (const Case& c : cases) {
    AcArray<AcGePoint3d> points;
    for (const AcGePoint3d& p : c.points) points.append(p);
    // A value that no case has among its points, so a search that returns 0 must leave it
    // unchanged.
    AcGePoint3d found(7, 7, 7);
    EXPECT_EQ(GetNearPtByVer(points, c.dir, {0, 0, 0}, found), c.result) << c.name;
    EXPECT_TRUE(found.isEqualTo(c.found)) << c.name;
    ASSERT_EQ(points.length(), static_cast<int>(c.reordered.size())) << c.name;
    for (int i = 0; i < points.length(); ++i) {
      EXPECT_TRUE(points[i].isEqualTo(c.reordered[static_cast<std::size_t>(i)])) << c.name << " " << i;
    }
  }
}
