// Point location against an area: inside, outside or on the outline.
#include "GeAreaTestSupport.h"
#include "support/Placements.h"

#include <gtest/gtest.h>

#include <quoin/planar/CGeArea.h>
#include <quoin/platform/ge/AcGeLine2d.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace area_test;
using quoin::test::Placement;
using quoin::test::Placements;
using quoin::test::Replay;
using quoin::test::Replays;

namespace {

// The values are those that CheckPtMode writes, so its int can be compared with these names
// directly.
enum Mode { kOutside = 0, kInside = 1, kOn = 2 };

// Locates the point with CheckPtMode and checks that the three yes-or-no tests say the same, so
// exactly one of them may hold. The start value -1 is no mode, so a call that writes nothing
// cannot match an expected one.
int ModeOf(const CGeArea& area, const AcGePoint3d& pt, double tol) {
  int mode = -1;
  EXPECT_EQ(area.CheckPtMode(pt, mode, tol), 1);
  // The three forms agree.
  EXPECT_EQ(area.IsPtIn(pt, tol), mode == kInside ? 1 : 0);
  EXPECT_EQ(area.IsPtOut(pt, tol), mode == kOutside ? 1 : 0);
  int index = -1;
  EXPECT_EQ(area.IsPtOn(pt, index, tol), mode == kOn ? 1 : 0);
  return mode;
}

struct PointCase {
  const char* name;
  Ring ring;
  AcGePoint3d pt;
  double tol;
  int mode;
};

/// The dent of radius 50 about (50, 100) in the square of side 100, and a point below it from
/// which the first ray, along (3, 7), only touches the dent.
Ring DentedSquare() {
  // The third vertex starts an arc with bulge -1, which turns inwards on the way from (100, 100)
  // to (0, 100). Its lowest point is (50, 50).
  return {{0, 0}, {100, 0}, {100, 100, -1}, {0, 100}};
}

// The touching point is the centre (50, 100) plus 50 along (7, -3) / sqrt(58), the direction at
// right angles to the ray: about (95.96, 80.30). Going back 20 along the ray gives about (88.08,
// 61.92). After the touch the ray leaves through the side x = 100. Counting the touch as one
// crossing would make two in all and put the point outside.
AcGePoint3d UnderTheDent() {
  const double root = std::sqrt(58.0);
  const AcGePoint3d touch(50 + 50 * 7 / root, 100 - 50 * 3 / root, 0);
  return {touch.x - 20 * 3 / root, touch.y - 20 * 7 / root, 0};
}

AcGePoint3d AtPolar(double radius, double degrees) {
  const double angle = degrees * kPi / 180;
  return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

}  // namespace

TEST(GeAreaLocate, ModesAcrossPlacementsStartsAndDirections) {
  // Several points are chosen to make the ray along (3, 7) awkward. From (7, 3) it reaches the
  // corner (10, 10) after one step. From (50, 30) ten steps lead to (80, 100), the middle of the
  // 0.8 gap left by a border shorter than the tolerance. Others cannot be settled by box or
  // chords: (1, 1.5) is in the box of the parallelogram but 0.35 beyond its slanted side, and (10,
  // -9) is inside only because the arc below the chord reaches y = -10.
  const PointCase cases[] = {
      {"centre of the square", Square10(), {5, 5, 0}, 1.0, kInside},
      {"within tol of a side", Square10(), {10.5, 5, 0}, 1.0, kOn},
      {"outside by the box", Square10(), {20, 5, 0}, 1.0, kOutside},
      {"first ray through a corner", Square10(), {7, 3, 0}, 1.0, kInside},
      {"just outside", Square10(), {10.2, 5, 0}, 0.1, kOutside},
      {"just inside", Square10(), {9.8, 5, 0}, 0.1, kInside},
      {"a ray through the gap of a dropped border",
       {{0, 0}, {100, 0}, {100, 100}, {80.4, 100}, {79.6, 100}, {0, 100}},
       {50, 30, 0},
       1.0,
       kInside},
      {"centre of a 400-gon", RegularPolygon(400, 100.0), {0, 0, 0}, 1.0, kInside},
      // Sides 49 to 50 of the 400-gon lie 100 cos(0.45 deg) = 99.997 from the centre at 44.55 deg.
      {"inside a 400-gon near a side", RegularPolygon(400, 100.0), AtPolar(99.7, 44.55), 0.1, kInside},
      {"outside a 400-gon near a side", RegularPolygon(400, 100.0), AtPolar(100.3, 44.55), 0.1, kOutside},
      {"inside a thin parallelogram", {{0, 0}, {100, 0}, {102, 2}, {2, 2}}, {50, 1, 0}, 0.1, kInside},
      {"beside a thin parallelogram", {{0, 0}, {100, 0}, {102, 2}, {2, 2}}, {1, 1.5, 0}, 0.1, kOutside},
      {"inside a circle near its arc", {{10, 0, 1}, {-10, 0, 1}}, {0, 9.5, 0}, 0.1, kInside},
      {"outside a circle near its arc", {{10, 0, 1}, {-10, 0, 1}}, {7.2, 7.2, 0}, 0.1, kOutside},
      {"in the bulge beyond the chord", {{0, 0, 1}, {20, 0}, {20, 20}, {0, 20}}, {10, -9, 0}, 0.1, kInside},
      {"in a dent, outside", DentedSquare(), {50, 60, 0}, 0.1, kOutside},
      {"a ray that only touches the dent", DentedSquare(), UnderTheDent(), 0.1, kInside},
      {"inside the crescent", {{0, 0, -0.5}, {100, 0, 1}}, {50, 40, 0}, 0.1, kInside},
      {"in the crescent's hollow", {{0, 0, -0.5}, {100, 0, 1}}, {50, 10, 0}, 0.1, kOutside},
  };
  for (const PointCase& c : cases) {
    for (const Replay<Ring>& replay : Replays(c.ring)) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << replay.name);
      // The point must go through the same placement as the ring, or the two would no longer
      // belong together.
      EXPECT_EQ(ModeOf(Area(replay.ring, replay.place), replay.place(c.pt), c.tol), c.mode);
    }
  }
}

TEST(GeAreaLocate, AVertexBelongsToTheBorderThatEndsThere) {
  const CGeArea square = Area(Square10());
  int index = -1;
  // At (0, 0) border 3 ends and border 0 begins, so the index is 3, although border 0 comes first
  // in the list.
  EXPECT_EQ(square.IsPtOn(AcGePoint3d(0, 0, 0), index, 1.0), 1);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(square.GetPtOn(AcGePoint3d(10.5, 5, 0), index, 1.0), 1);
  EXPECT_EQ(index, 1);
  // The point is 0.5 above the corner (10, 10), where border 1 ends and border 2 begins. Being off
  // the side does not change who has the vertex.
  EXPECT_EQ(square.IsPtOn(AcGePoint3d(10, 10.5, 0), index, 1.0), 1);
  EXPECT_EQ(index, 1);
  // Off every border: index untouched.
  index = 42;
  EXPECT_EQ(square.IsPtOn(AcGePoint3d(5, 5, 0), index, 1.0), 0);
  EXPECT_EQ(index, 42);
  // After the gap of a dropped border no border ends at (0.9, 0): the one that begins there has it.
  const CGeArea notched = Area({{0, 0}, {0.9, 0}, {100, 0}, {100, 100}, {0, 100}});
  EXPECT_EQ(notched.IsPtOn(AcGePoint3d(1.5, 0, 0), index, 1.0), 1);
  EXPECT_EQ(index, 0);
}

// The expected mode comes from an independent calculation in the coordinates of the ring before
// placement; only the tested point and the area are moved.
TEST(GeAreaLocate, AgreesWithTheWindingNumberOnRandomOutlines) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int shape = 0; shape < 20; ++shape) {
    // A star of 5 to 60 rays, finely faceted or coarse, about the origin.
    const int n = 5 + static_cast<int>(unit(random) * 55);
    Ring ring;
    for (int i = 0; i < n; ++i) {
      const double angle = 2 * kPi * i / n;
      // The angles only grow and the radius stays between 20 and 100, so the outline never crosses
      // itself and the origin is inside.
      const double radius = 20 + 80 * unit(random);
      ring.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    for (const Placement& place : Placements()) {
      SCOPED_TRACE(testing::Message() << "star " << shape << " " << ring << place.name);
      const CGeArea area = Area(ring, place);
      for (int k = 0; k < 100; ++k) {
        const AcGePoint3d pt(-110 + 220 * unit(random), -110 + 220 * unit(random), 0);
        // The winding number, from the angles the outline sweeps about pt.
        double winding = 0;
        double nearest = 1e300;
        for (int i = 0; i < n; ++i) {
          const V& a = ring[static_cast<std::size_t>(i)];
          const V& b = ring[static_cast<std::size_t>((i + 1) % n)];
          // Each side adds the signed angle under which it is seen from pt, cross product over dot
          // product. Around the whole outline these add up to 2 pi or -2 pi for a point inside and
          // to 0 for one outside, so comparing the size with pi leaves ample room for rounding.
          winding += std::atan2((a.x - pt.x) * (b.y - pt.y) - (a.y - pt.y) * (b.x - pt.x),
                                (a.x - pt.x) * (b.x - pt.x) + (a.y - pt.y) * (b.y - pt.y));
          const double ex = b.x - a.x, ey = b.y - a.y;
          // The position of the nearest point along the side, 0 at a and 1 at b. Without the clamp
          // the distance would be to the endless line, and points beyond an end would seem too
          // close.
          const double s =
              std::clamp(((pt.x - a.x) * ex + (pt.y - a.y) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
          nearest = std::min(nearest, std::hypot(pt.x - a.x - s * ex, pt.y - a.y - s * ey));
        }
        // Within the tolerance of 1e-3 the mode would be on the outline, which the winding number
        // cannot tell. Skipping everything nearer than 0.01 keeps the remaining points clear of
        // that band.
        if (nearest < 0.01) continue;
        SCOPED_TRACE(testing::Message() << "point " << pt.x << ", " << pt.y);
        EXPECT_EQ(ModeOf(area, place(pt), 1e-3), std::abs(winding) > kPi ? kInside : kOutside);
      }
    }
  }
}

TEST(GeAreaLocate, FacetsTooShortForAnyRayAreCountedExactly) {
  // 2000 facets of 0.63 set as borders as they are: every cast meets a vertex.
  const Ring ring = RegularPolygon(2000, 200.0);
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.name);
    // The borders are built one by one, with the last running back to the first vertex, so that
    // the short facets reach the area unchanged.
    std::vector<CGeBorder> borders;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const V& a = ring[i];
      const V& b = ring[(i + 1) % ring.size()];
      borders.push_back(CGeBorder(place(AcGePoint3d(a.x, a.y, 0)), place(AcGePoint3d(b.x, b.y, 0)), 0.0));
    }
    const CGeArea area = AreaOfBorders(borders);
    const double inner = 200.0 * std::cos(kPi / 2000);  // the sides' distance from the centre
    // The last radius is 0.05 within the sides, five times the tolerance of 0.01, so the point
    // must be in at any angle, whether it faces a vertex or the middle of a facet. The points at
    // 200.05 below are as far beyond the vertices.
    for (double r : {0.0, 50.0, inner - 0.05}) {
      for (double angle : {0.1, 1.7, 3.3, 5.9}) {
        EXPECT_EQ(area.IsPtIn(place(AcGePoint3d(r * std::cos(angle), r * std::sin(angle), 0)), 0.01), 1) << r;
      }
    }
    for (double angle : {0.1, 1.7, 3.3, 5.9}) {
      EXPECT_EQ(area.IsPtOut(place(AcGePoint3d(200.05 * std::cos(angle), 200.05 * std::sin(angle), 0)), 0.01),
                1);
    }
  }
}

TEST(GeAreaLocate, CrossingsWithACurveAppendBorderByBorder) {
  const CGeArea square = Area(Square10());
  const AcGeLine2d line(AcGePoint2d(5, 5), AcGeVector2d(1, 0));
  // Earlier points stay, and new ones are added behind them in the order of the borders: first the
  // side x = 10, then x = 0, which the endless line meets behind its own point (5, 5).
  AcArray<AcGePoint2d> out{AcGePoint2d(-1, -1)};
  EXPECT_EQ(square.IntersectWith(&line, out, 0.0), 1);
  ASSERT_EQ(out.length(), 3);
  EXPECT_NEAR(out[1].x, 10, 1e-9);
  EXPECT_NEAR(out[2].x, 0, 1e-9);
  const AcGeLine2d away(AcGePoint2d(5, 50), AcGeVector2d(1, 0));
  AcArray<AcGePoint2d> none;
  EXPECT_EQ(square.IntersectWith(&away, none, 0.0), 0);
  // This line misses the square, as the call above shows. The answer is still 1, because out
  // already holds points from before, so it cannot be read as a sign of new crossings.
  EXPECT_EQ(square.IntersectWith(&away, out, 0.0), 1);
}
