#include "GeosReference.h"
#include "GpcTestSupport.h"
#include "RandomScenes.h"

#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <utility>

namespace {

using namespace gpc_test;

constexpr gpc_op kOperations[] = {GPC_DIFF, GPC_INT, GPC_XOR, GPC_UNION};

/// The area of an operand's even-odd fill, through the union with nothing.
double OperandArea(const Polygon& operand) {
  Outcome out;
  Clip(GPC_UNION, operand, Polygon(), out);
  EXPECT_TRUE(out.ok);
  return Area(out.polygon);
}

/// Every vertex of the outcome is a vertex of an operand, to the last bit, or lies farther than
/// 1e-6 from all of them: the operands' own vertices come back exactly.
void ExpectExactSurvivors(const Polygon& outcome, const Rings& subject, const Rings& clip) {
  std::set<std::pair<double, double>> inputs;
  for (const Rings* rings : {&subject, &clip}) {
    for (const Ring& ring : *rings) {
      for (const Pt& p : ring) inputs.emplace(p.x, p.y);
    }
  }
  for (int c = 0; c < outcome.Count(); ++c) {
    for (const Pt& p : outcome.RingAt(c)) {
      if (inputs.count({p.x, p.y}) != 0) continue;
      for (const auto& [x, y] : inputs) {
        EXPECT_GT(std::hypot(p.x - x, p.y - y), 1e-6)
            << "an operand's vertex came back moved: " << p.x << ", " << p.y;
      }
    }
  }
}

TEST(GpcPolygonClip, RandomOutlinesAgreeWithAnIndependentEngine) {
  GeosReference geos;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SceneMaker maker(seed);
    const Scene scene = maker.Make();
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, std::pair{5e8, 3e8}}) {
      const Rings subject = Moved(scene.subject, dx, dy);
      const Rings clip = Moved(scene.clip, dx, dy);
      // New vertices lie within 1e-6 of the crossings, the reference's within its own rounding.
      const double tol = 2e-6 * (Perimeter(subject) + Perimeter(clip));
      const Polygon a(subject);
      const Polygon b(clip);
      for (const gpc_op op : kOperations) {
        Outcome out;
        Clip(op, a, b, out);
        ASSERT_TRUE(out.ok);
        EXPECT_NEAR(Area(out.polygon), geos.Area(op, subject, clip), tol) << "operation " << op;
        ExpectWellFormed(out.polygon);
        ExpectExactSurvivors(out.polygon, subject, clip);
      }
      if (HasFailure()) {
        ADD_FAILURE() << "seed " << seed << " moved by (" << dx << ", " << dy << ")\nsubject:\n"
                      << subject << "clip:\n"
                      << clip;
        return;
      }
    }
  }
}

TEST(GpcPolygonClip, LargeOperandsAgreeWithAnIndependentEngine) {
  // Two regular polygons of 2500 vertices each, overlapping by about half; the second one's
  // centre is nudged until no vertex of either comes near an edge of the other by chance.
  const auto gon = [](double cx, double cy) {
    Ring ring;
    for (int i = 0; i < 2500; ++i) {
      const double a = 2 * std::numbers::pi * i / 2500;
      ring.push_back({cx + 1000 * std::cos(a), cy + 1000 * std::sin(a)});
    }
    return Rings{ring};
  };
  Scene scene{gon(0, 0), gon(1000, 0)};
  for (double nudge = 0.01; !SceneMaker::IsClearOfNearMisses(scene); nudge += 0.01)
    scene.clip = gon(1000 + nudge, nudge);
  GeosReference geos;
  for (const gpc_op op : kOperations) {
    Outcome out;
    Clip(op, Polygon(scene.subject), Polygon(scene.clip), out);
    ASSERT_TRUE(out.ok);
    const double tol = 2e-6 * (Perimeter(scene.subject) + Perimeter(scene.clip));
    EXPECT_NEAR(Area(out.polygon), geos.Area(op, scene.subject, scene.clip), tol) << "operation " << op;
    EXPECT_EQ(out.polygon.Count(), op == GPC_XOR ? 2 : 1);
  }
}

/// The rings carried through `forward` and then `back`, in space, read in XY: the round trip of
/// a face into another plane and into its own again.
Rings RoundTrip(const Rings& rings, const AcGeMatrix3d& forward, const AcGeMatrix3d& back) {
  Rings out;
  for (const Ring& ring : rings) {
    Ring moved;
    for (const Pt& p : ring) {
      const AcGePoint3d q = back * (forward * AcGePoint3d(p.x, p.y, 0.0));
      moved.push_back({q.x, q.y});
    }
    out.push_back(moved);
  }
  return out;
}

bool DifferSomewhere(const Rings& a, const Rings& b) {
  for (std::size_t r = 0; r < a.size(); ++r) {
    for (std::size_t i = 0; i < a[r].size(); ++i) {
      if (a[r][i].x != b[r][i].x || a[r][i].y != b[r][i].y) return true;
    }
  }
  return false;
}

TEST(GpcPolygonClip, AnOutlineMinusItselfAfterTransformsIsEmpty) {
  SceneMaker maker(7);
  const Rings outline{maker.Star({0, 0}, 60, 100)};
  AcGeMatrix3d turn;
  turn.setToRotation(0.7, AcGeVector3d::kZAxis, AcGePoint3d(3, -2, 0));
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(5e8, 3e8, 0));
  // The same place reached two ways: the coordinates differ in their last bits.
  const Rings subject = RoundTrip(outline, move * turn, AcGeMatrix3d::kIdentity);
  const Rings clip = RoundTrip(outline, turn, move);
  ASSERT_TRUE(DifferSomewhere(subject, clip));
  const Polygon a(subject);
  const Polygon b(clip);
  for (const gpc_op op : {GPC_DIFF, GPC_XOR}) {
    Outcome out;
    Clip(op, a, b, out);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.polygon.Count(), 0) << "operation " << op;
  }
  Outcome both;
  Clip(GPC_INT, a, b, both);
  ASSERT_EQ(both.polygon.Count(), 1);
  EXPECT_EQ(both.polygon.RingAt(0).size(), subject[0].size());
}

TEST(GpcPolygonClip, HoleOnAFaceEdgeMakesANotch) {
  // A 2 x 2 hole whose lower edge lies 0.05 outside or inside the square's edge.
  for (const double lower : {-0.05, 0.05}) {
    Outcome out;
    Clip(GPC_DIFF, Polygon({Box(0, 0, 10, 10)}), Polygon({Box(4, lower, 6, 2)}), out);
    ASSERT_TRUE(out.ok);
    ASSERT_EQ(out.polygon.Count(), 1) << "lower edge at " << lower;
    EXPECT_FALSE(out.polygon.IsHole(0));
    EXPECT_EQ(out.polygon.RingAt(0).size(), 8u);
    EXPECT_NEAR(Area(out.polygon), 96.0, 1e-9);
  }
}

TEST(GpcPolygonClip, NeighboursInATiltedPlaneUniteToOneRectangle) {
  // Two squares side by side in a plane tilted by 30 degrees, each carried into the XY plane on
  // its own: the shared corners come back a rounding apart.
  AcGeMatrix3d tilt;
  tilt.setToRotation(std::numbers::pi / 6, AcGeVector3d(1, 0.31, 0), AcGePoint3d(1e5, 2e5, 30));
  const AcGeMatrix3d back = tilt.inverse();
  AcGeMatrix3d right;
  right.setToTranslation(AcGeVector3d(10, 0, 0));
  const Rings left = RoundTrip({Box(0, 0, 10, 10)}, tilt, back);
  const Rings other = RoundTrip({Box(0, 0, 10, 10)}, tilt * right, back);
  ASSERT_TRUE(DifferSomewhere({{left[0][1], left[0][2]}}, {{other[0][0], other[0][3]}}));
  Outcome out;
  Clip(GPC_UNION, Polygon(left), Polygon(other), out);
  ASSERT_TRUE(out.ok);
  ASSERT_EQ(out.polygon.Count(), 1);
  EXPECT_NEAR(Area(out.polygon), 200.0, 1e-6);
  ExpectWellFormed(out.polygon);
}

TEST(GpcPolygonClip, AVertexPassingNearAnEdgeItCrossesStaysWhereItIs) {
  // A room's corner 0.09 beside the edge of a slab that crosses the room at 45 degrees, outside
  // the slab or inside it: no edge runs along another, so nothing snaps and every operation
  // agrees with the exact one, whichever operand is the subject.
  const GeosReference geos;
  const Ring room = Box(0, 0, 6000, 4000);
  const double diagonal = std::sqrt(2.0);
  for (const double side : {1.0, -1.0}) {
    // The slab's edge is the line x + y = edge, the corner (6000, 4000) 0.09 from it.
    const double edge = 10000 - side * 0.09 * diagonal;
    const double far = edge - 800 * diagonal;
    const auto on = [](double level, double t) { return Pt{level / 2 + t, level / 2 - t}; };
    const Ring slab = {on(far, -5000), on(far, 5000), on(edge, 5000), on(edge, -5000)};
    for (const bool roomFirst : {true, false}) {
      const Rings subject = {roomFirst ? room : slab};
      const Rings clip = {roomFirst ? slab : room};
      SCOPED_TRACE(testing::Message() << "corner " << (side > 0 ? "outside" : "inside") << " the slab, "
                                      << (roomFirst ? "room" : "slab") << " first");
      double areas[4];
      for (int k = 0; k < 4; ++k) {
        Outcome out;
        Clip(kOperations[k], Polygon(subject), Polygon(clip), out);
        ASSERT_TRUE(out.ok);
        areas[k] = Area(out.polygon);
        const double exact = geos.Area(kOperations[k], subject, clip);
        EXPECT_NEAR(areas[k], exact, 1e-6 * std::max(exact, 1.0)) << "operation " << kOperations[k];
      }
      // Union and intersection add up to the operands; the difference is the subject less the
      // intersection.
      const double both = OperandArea(Polygon(subject)) + OperandArea(Polygon(clip));
      EXPECT_NEAR(areas[3] + areas[1], both, 1e-6 * both);
      EXPECT_NEAR(areas[0], OperandArea(Polygon(subject)) - areas[1], 1e-6 * both);
    }
  }
}

TEST(GpcPolygonClip, ARingTooSmallForTheGridLendsTheOutcomeNoPoint) {
  // Operands spread 15 wide put 2^47 grid steps in a unit. The subject's second ring lies two
  // steps from the clip's corner (5, 5), its three points within a step of each other: the ring
  // collapses to one grid point and goes, and the corner comes back exactly, not moved onto it.
  const double step = std::ldexp(1.0, -47);
  const double at = 5.0 + 2 * step;
  const double next = std::nextafter(at, 6.0);
  const Rings subject = {Box(0, 0, 10, 10), {{at, at}, {next, at}, {at, next}}};
  const Rings clip = {Box(5, 5, 15, 15)};
  for (const gpc_op op : {GPC_DIFF, GPC_INT, GPC_XOR}) {
    Outcome out;
    Clip(op, Polygon(subject), Polygon(clip), out);
    ASSERT_TRUE(out.ok);
    int corners = 0;
    for (int c = 0; c < out.polygon.Count(); ++c) {
      for (const Pt& p : out.polygon.RingAt(c)) {
        corners += p.x == 5.0 && p.y == 5.0 ? 1 : 0;
        EXPECT_FALSE(p.x == at || p.x == next)
            << "operation " << op << ": a vertex at " << p.x << ", " << p.y;
      }
    }
    EXPECT_EQ(corners, 1) << "operation " << op;
  }
}

TEST(GpcPolygonClip, SquaresApartStayApartBeyondTheTolerance) {
  struct Case {
    double gap;
    gpc_op op;
    int contours;
    double area;
  };
  const Case cases[] = {
      {0.2, GPC_UNION, 2, 200.0},
      {0.2, GPC_INT, 0, 0.0},
      // Within 0.1 the clip's near edge moves onto the subject's.
      {0.05, GPC_INT, 0, 0.0},
      {0.05, GPC_UNION, 1, 200.5},
      {0.05, GPC_DIFF, 1, 100.0},
  };
  for (const Case& c : cases) {
    Outcome out;
    Clip(c.op, Polygon({Box(0, 0, 10, 10)}), Polygon({Box(10 + c.gap, 0, 20 + c.gap, 10)}), out);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.polygon.Count(), c.contours) << "gap " << c.gap << " operation " << c.op;
    EXPECT_NEAR(Area(out.polygon), c.area, 1e-9) << "gap " << c.gap << " operation " << c.op;
  }
}

TEST(GpcPolygonClip, RegionsTouchingAtAPointAreSeparateContours) {
  struct Case {
    const char* name;
    gpc_op op;
    Rings subject;
    Rings clip;
    std::vector<std::pair<bool, double>> contours;  // hole flag and unsigned area, in order
  };
  const Case cases[] = {
      {"two squares meeting at a corner",
       GPC_UNION,
       {Box(0, 0, 10, 10)},
       {Box(10, 10, 20, 20)},
       {{false, 100}, {false, 100}}},
      {"a checkerboard of five",
       GPC_UNION,
       {Box(0, 0, 1, 1), Box(2, 0, 3, 1), Box(1, 1, 2, 2)},
       {Box(0, 2, 1, 3), Box(2, 2, 3, 3)},
       {{false, 1}, {false, 1}, {false, 1}, {false, 1}, {false, 1}}},
      {"a hole touching its outline at one point",
       GPC_DIFF,
       {Box(0, 0, 10, 10)},
       {{{0, 5}, {3, 3}, {3, 7}}},
       {{false, 100}, {true, 6}}},
      {"a hole touching its outline at two points splits the region",
       GPC_DIFF,
       {Box(0, 0, 10, 10)},
       {{{0, 5}, {5, 2}, {10, 5}, {5, 8}}},
       {{false, 35}, {false, 35}}},
  };
  for (const Case& c : cases) {
    Outcome out;
    Clip(c.op, Polygon(c.subject), Polygon(c.clip), out);
    ASSERT_TRUE(out.ok) << c.name;
    ExpectWellFormed(out.polygon);
    std::multiset<std::pair<bool, double>> actual;
    for (int i = 0; i < out.polygon.Count(); ++i) {
      actual.emplace(out.polygon.IsHole(i),
                     std::round(std::abs(SignedArea(out.polygon.RingAt(i))) * 1e6) / 1e6);
    }
    const std::multiset<std::pair<bool, double>> expected(c.contours.begin(), c.contours.end());
    EXPECT_EQ(actual, expected) << c.name;
  }
}

TEST(GpcPolygonClip, HolesTouchingLongEdgesSplitTheRegionAtAnyScale) {
  // Ten diamonds across a long strip, each touching its top and bottom edge at a tip: the strip
  // falls into eleven pieces, and each of its two long edges meets every hole. At the larger scale
  // the grid steps outrun what doubles hold.
  for (const double scale : {1.0, 1e9}) {
    const double half = 5 * scale;
    Rings holes;
    for (int k = 0; k < 10; ++k) {
      const double x = (100 * k + 50) * scale;
      holes.push_back({{x, 0}, {x + half, half}, {x, 2 * half}, {x - half, half}});
    }
    Outcome out;
    Clip(GPC_DIFF, Polygon({Box(0, 0, 1000 * scale, 10 * scale)}), Polygon(holes), out);
    ASSERT_TRUE(out.ok) << scale;
    ExpectWellFormed(out.polygon);
    ASSERT_EQ(out.polygon.Count(), 11) << scale;
    const double squared = scale * scale;
    std::vector<double> areas;
    for (int i = 0; i < out.polygon.Count(); ++i) {
      EXPECT_FALSE(out.polygon.IsHole(i)) << "scale " << scale << " contour " << i;
      areas.push_back(std::abs(SignedArea(out.polygon.RingAt(i))) / squared);
    }
    std::sort(areas.begin(), areas.end());
    // The two end pieces lose half a diamond each, the nine between them a whole one.
    for (std::size_t i = 0; i < areas.size(); ++i)
      EXPECT_NEAR(areas[i], i < 2 ? 475.0 : 950.0, 1e-9 * 950.0) << "scale " << scale << " piece " << i;
  }
}

TEST(GpcPolygonClip, OutlinesThinnerThanTheToleranceGo) {
  // A strip 100 long: twice its area over its perimeter is 100 w / (100 + w), just below the
  // tolerance of 0.1 for the narrower, just above it for the wider. Laid along an axis and across
  // the axes, near the origin and far from it.
  struct Case {
    double width;
    bool kept;
  };
  for (const Case& c : {Case{0.0998, false}, Case{0.1003, true}}) {
    for (const double turn : {0.0, std::numbers::pi / 4}) {
      for (const Pt offset : {Pt{0, 0}, Pt{5e8, 3e8}}) {
        const double ux = std::cos(turn);
        const double uy = std::sin(turn);
        const auto at = [&](double along, double across) {
          return Pt{offset.x + along * ux - across * uy, offset.y + along * uy + across * ux};
        };
        const Ring strip{at(0, 0), at(100, 0), at(100, c.width), at(0, c.width)};
        Outcome out;
        Clip(GPC_UNION, Polygon({strip}), Polygon(), out);
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(out.polygon.Count(), c.kept ? 1 : 0) << "width " << c.width << " turn " << turn << "\n"
                                                       << strip;
      }
    }
  }
}

TEST(GpcPolygonClip, EachOuterContourIsFollowedByItsHoles) {
  // Nested squares under even-odd fill: a frame, an island in its hole, and the island's hole.
  const Polygon nested({Box(0, 0, 100, 100), Box(20, 20, 80, 80), Box(40, 40, 60, 60), Box(45, 45, 55, 55)});
  Outcome out;
  Clip(GPC_UNION, nested, Polygon(), out);
  ASSERT_TRUE(out.ok);
  ASSERT_EQ(out.polygon.Count(), 4);
  const double expected[] = {10000, -3600, 400, -100};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(out.polygon.IsHole(c), c % 2 == 1) << c;
    EXPECT_DOUBLE_EQ(SignedArea(out.polygon.RingAt(c)), expected[c]) << c;
  }
  ExpectWellFormed(out.polygon);
}

TEST(GpcPolygonClip, OperandsAreTheEvenOddFillOfAllTheirContours) {
  // Two overlapping squares in one operand, one clockwise and flagged a hole: the overlap is out.
  Ring clockwise = Box(5, 5, 15, 15);
  std::reverse(clockwise.begin(), clockwise.end());
  const Polygon overlapping({Box(0, 0, 10, 10), clockwise}, {0, 1});
  EXPECT_DOUBLE_EQ(OperandArea(overlapping), 150.0);
  // A contour flagged a hole that lies outside everything still counts as area.
  EXPECT_DOUBLE_EQ(OperandArea(Polygon({Box(0, 0, 1, 1), Box(5, 5, 7, 7)}, {0, 1})), 5.0);
  // Contours of fewer than 3 distinct points add nothing.
  const Polygon degenerate(
      {{{0, 0}, {5, 5}}, {{0, 0}, {1, 0}, {2, 0}}, {{3, 3}, {3, 3}, {3, 3}, {4, 4}}, Box(0, 0, 2, 2)});
  Outcome out;
  Clip(GPC_UNION, degenerate, Polygon(), out);
  ASSERT_TRUE(out.ok);
  EXPECT_EQ(out.polygon.Count(), 1);
  EXPECT_DOUBLE_EQ(Area(out.polygon), 4.0);
}

TEST(GpcPolygonClip, EitherOperandMayBeEmpty) {
  const Polygon square({Box(0, 0, 10, 10)});
  const Polygon empty;
  struct Case {
    gpc_op op;
    double squareFirst;
    double emptyFirst;
  };
  for (const Case& c :
       {Case{GPC_DIFF, 100, 0}, Case{GPC_INT, 0, 0}, Case{GPC_XOR, 100, 100}, Case{GPC_UNION, 100, 100}}) {
    Outcome first;
    Clip(c.op, square, empty, first);
    Outcome second;
    Clip(c.op, empty, square, second);
    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_DOUBLE_EQ(Area(first.polygon), c.squareFirst) << "operation " << c.op;
    EXPECT_DOUBLE_EQ(Area(second.polygon), c.emptyFirst) << "operation " << c.op;
  }
  Outcome none;
  Clip(GPC_UNION, empty, empty, none);
  EXPECT_TRUE(none.ok);
  EXPECT_EQ(none.polygon.Count(), 0);
  EXPECT_EQ(none.polygon->contour, nullptr);
}

TEST(GpcPolygonClip, RefusesWhatTheEngineCannotTakeAndLeavesTheResult) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Polygon square({Box(0, 0, 10, 10)});
  struct Case {
    const char* name;
    Rings rings;
    int contours = -2;  // overrides the count when not -2
    bool nullContours = false;
    int vertices = -2;  // overrides the first contour's count when not -2
    bool nullVertices = false;
  };
  const Case cases[] = {
      {"a coordinate not a number", {{{0, 0}, {nan, 0}, {1, 1}}}},
      {"an infinite coordinate", {{{0, 0}, {1, inf}, {1, 1}}}},
      {"operands spread wider than the engine reaches", {Box(1e13, 0, 1e13 + 1, 1)}},
      {"a negative contour count", {Box(0, 0, 1, 1)}, -1},
      {"contours without their array", {Box(0, 0, 1, 1)}, -2, true},
      {"a negative vertex count", {Box(0, 0, 1, 1)}, -2, false, -3},
      {"vertices without their array", {Box(0, 0, 1, 1)}, -2, false, -2, true},
  };
  for (const Case& c : cases) {
    Polygon bad(c.rings);
    gpc_polygon kept = *bad;
    if (c.nullContours) bad->contour = nullptr;
    if (c.contours != -2) bad->num_contours = c.contours;
    if (c.vertices != -2) bad->contour[0].num_vertices = c.vertices;
    if (c.nullVertices) {
      std::free(bad->contour[0].vertex);
      bad->contour[0].vertex = nullptr;
    }
    for (const bool badFirst : {true, false}) {
      Polygon result({Box(7, 7, 8, 8)});
      const gpc_polygon before = *result;
      EXPECT_FALSE(gpc_polygon_clip(GPC_UNION, badFirst ? bad.get() : square.get(),
                                    badFirst ? square.get() : bad.get(), result.get()))
          << c.name;
      EXPECT_EQ(result->num_contours, before.num_contours) << c.name;
      EXPECT_EQ(result->contour, before.contour) << c.name;
      EXPECT_EQ(result->contour[0].vertex[0].x, 7.0) << c.name;
    }
    // The record is released as it was built.
    kept.contour[0].vertex = bad->contour != nullptr ? bad->contour[0].vertex : kept.contour[0].vertex;
    kept.contour[0].num_vertices = static_cast<int>(c.rings[0].size());
    *bad = kept;
  }
  Polygon result;
  EXPECT_FALSE(gpc_polygon_clip(static_cast<gpc_op>(7), square.get(), square.get(), result.get()));
  EXPECT_FALSE(gpc_polygon_clip(GPC_UNION, nullptr, square.get(), result.get()));
  EXPECT_FALSE(gpc_polygon_clip(GPC_UNION, square.get(), nullptr, result.get()));
  EXPECT_FALSE(gpc_polygon_clip(GPC_UNION, square.get(), square.get(), nullptr));
  EXPECT_EQ(result->num_contours, 0);
}

TEST(GpcPolygonClip, ResultMayBeAnOperandAndRepeatsExactly) {
  Polygon a({Box(0, 0, 10, 10), Box(2, 2, 4, 4)});
  const Polygon b({Box(5, -5, 15, 5)});
  Outcome once;
  Clip(GPC_XOR, a, b, once);
  Outcome again;
  Clip(GPC_XOR, a, b, again);
  ASSERT_EQ(once.polygon.Count(), again.polygon.Count());
  for (int c = 0; c < once.polygon.Count(); ++c) {
    EXPECT_EQ(once.polygon.IsHole(c), again.polygon.IsHole(c));
    const Ring first = once.polygon.RingAt(c);
    const Ring second = again.polygon.RingAt(c);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t v = 0; v < first.size(); ++v)
      EXPECT_TRUE(first[v].x == second[v].x && first[v].y == second[v].y);
  }
  // Into the subject itself, whose hole lies outside the clip: its old arrays are released (the
  // sanitizers watch for leaks).
  ASSERT_TRUE(gpc_polygon_clip(GPC_INT, a.get(), b.get(), a.get()));
  EXPECT_DOUBLE_EQ(Area(a), 25.0);
}

TEST(GpcPolygonRecord, FreeCopyAndMove) {
  Polygon source({Box(0, 0, 1, 1), Box(2, 2, 3, 3)}, {0, 1});
  Polygon copy;
  CopyGpcPolygon(source.get(), copy.get());
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_TRUE(copy.IsHole(1));
  EXPECT_NE(copy->contour[1].vertex, source->contour[1].vertex);
  copy->contour[1].vertex[0].x = 99;
  EXPECT_EQ(source->contour[1].vertex[0].x, 2.0);

  // Copying onto itself and moving onto itself change nothing.
  CopyGpcPolygon(copy.get(), copy.get());
  MoveGpcPolygon(copy.get(), copy.get());
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy->contour[1].vertex[0].x, 99.0);

  Polygon target;
  MoveGpcPolygon(copy.get(), target.get());
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy->contour, nullptr);
  EXPECT_EQ(target.Count(), 2);

  gpc_free_polygon(target.get());
  gpc_free_polygon(target.get());
  EXPECT_EQ(target.Count(), 0);
  EXPECT_EQ(target->hole, nullptr);
  gpc_free_polygon(nullptr);

  gpc_polygon loose{5, nullptr, nullptr};
  InitGpcPolygon(&loose);
  EXPECT_EQ(loose.num_contours, 0);
}

TEST(GpcPolygonRecord, OperationMapping) {
  EXPECT_EQ(GpcOperation(UlAx::kBoolUnion), GPC_UNION);
  EXPECT_EQ(GpcOperation(UlAx::kBoolIntersect), GPC_INT);
  EXPECT_EQ(GpcOperation(UlAx::kBoolSubtract), GPC_DIFF);
  EXPECT_EQ(GpcOperation(UlAx::kBoolXor), GPC_XOR);
  EXPECT_EQ(GpcOperation(static_cast<UlAx::BoolOperType>(7)), GPC_XOR);
}

}  // namespace
