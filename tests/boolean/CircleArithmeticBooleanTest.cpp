// Booleans of outlines with arcs held against circle arithmetic: the areas that discs, caps and
// lenses have in closed form, worked out here without the library, and the circles that every
// rebuilt arc must lie on.
#include "boolean/BooleanTestSupport.h"
#include "boolean/GeosReference.h"

#include <gtest/gtest.h>

#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace boolean_test;
using quoin::test::Placement;
using quoin::test::Placements;

using Polygon = std::vector<AcGePoint2d>;

double Cross(const AcGeVector2d& a, const AcGeVector2d& b) {
  return a.x * b.y - a.y * b.x;
}

double PolygonArea(const Polygon& polygon) {
  double twice = 0.0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    twice += Cross(polygon[i].asVector(), polygon[(i + 1) % polygon.size()].asVector());
  }
  return twice / 2;
}

/// The signed area that the triangle (centre, a, b) has inside the circle: straight where the
/// edge runs inside, a sector of the circle where it runs outside.
double TriangleInDisc(AcGeVector2d a, AcGeVector2d b, double r) {
  const AcGeVector2d d = b - a;
  const double qa = d.dotProduct(d);
  const double qb = 2 * a.dotProduct(d);
  const double qc = a.dotProduct(a) - r * r;
  std::vector<double> cuts = {0.0};
  const double disc = qb * qb - 4 * qa * qc;
  if (qa > 0 && disc > 0) {
    for (const double t : {(-qb - std::sqrt(disc)) / (2 * qa), (-qb + std::sqrt(disc)) / (2 * qa)}) {
      if (t > 0 && t < 1) cuts.push_back(t);
    }
  }
  cuts.push_back(1.0);
  double area = 0.0;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const AcGeVector2d p = a + d * cuts[k];
    const AcGeVector2d q = a + d * cuts[k + 1];
    const AcGeVector2d middle = (p + q) / 2;
    if (middle.length() <= r) {
      area += Cross(p, q) / 2;
    } else {
      area += r * r * std::atan2(Cross(p, q), p.dotProduct(q)) / 2;
    }
  }
  return area;
}

/// The area of a counter-clockwise polygon that lies inside the circle.
double PolygonInDisc(const Polygon& polygon, const AcGePoint2d& centre, double r) {
  double area = 0.0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    area += TriangleInDisc(polygon[i] - centre, polygon[(i + 1) % polygon.size()] - centre, r);
  }
  return area;
}

/// The part of the polygon on the left of the line from `a` to `b`.
Polygon LeftOf(const Polygon& polygon, const AcGePoint2d& a, const AcGePoint2d& b) {
  const auto side = [&](const AcGePoint2d& p) { return Cross(b - a, p - a); };
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const AcGePoint2d& p = polygon[i];
    const AcGePoint2d& q = polygon[(i + 1) % polygon.size()];
    if (side(p) >= 0) kept.push_back(p);
    if ((side(p) >= 0) != (side(q) >= 0)) kept.push_back(p + (q - p) * (side(p) / (side(p) - side(q))));
  }
  return kept;
}

/// The intersection of a polygon and a convex counter-clockwise polygon.
Polygon ConvexClip(Polygon polygon, const Polygon& convex) {
  for (std::size_t i = 0; i < convex.size() && !polygon.empty(); ++i)
    polygon = LeftOf(polygon, convex[i], convex[(i + 1) % convex.size()]);
  return polygon;
}

/// The area two circles have in common.
double Lens(const AcGePoint2d& c1, double r1, const AcGePoint2d& c2, double r2) {
  const double d = c1.distanceTo(c2);
  if (d >= r1 + r2) return 0.0;
  if (d <= std::abs(r1 - r2)) return kPi * std::min(r1, r2) * std::min(r1, r2);
  const double a1 = std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1));
  const double a2 = std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2));
  return r1 * r1 * (a1 - std::sin(2 * a1) / 2) + r2 * r2 * (a2 - std::sin(2 * a2) / 2);
}

Polygon RectPolygon(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

VertexList Ring(const Polygon& polygon) {
  VertexList ring;
  for (const AcGePoint2d& p : polygon) ring.push_back({{p.x, p.y, 0}, 0.0});
  return ring;
}

struct SourceCircle {
  AcGePoint2d centre;
  double radius;
};

/// A boolean case: two shapes, the area they have in common worked out by hand, and the circles
/// their arcs lie on.
struct Case {
  std::string name;
  Shape a;
  Shape b;
  double areaA;
  double areaB;
  double common;
  std::vector<SourceCircle> circles;
};

/// The area of a op b from the areas of a, b and their intersection.
double Expected(const Case& c, UlAx::BoolOperType op) {
  switch (op) {
    case UlAx::kBoolUnion:
      return c.areaA + c.areaB - c.common;
    case UlAx::kBoolIntersect:
      return c.common;
    case UlAx::kBoolSubtract:
      return c.areaA - c.common;
    default:
      return c.areaA + c.areaB - 2 * c.common;
  }
}

/// The band the areas must keep to: a tenth of a unit along the curved outlines, and a tenth of
/// what the chords of the operands' arcs alone would lose.
double Band(const Case& c) {
  return 0.1 * (ArcLength(c.a) + ArcLength(c.b)) + 0.1 * (ChordError(c.a) + ChordError(c.b));
}

RecordList Boolean(const Shape& a, const Shape& b, UlAx::BoolOperType op) {
  RecordList out;
  BooleanDbPoly* first = NewRecord(a);
  BooleanDbPoly* second = NewRecord(b);
  EXPECT_TRUE(CXYPlanePolyBooleanOpr::BooleanOperFace(*first, *second, op, out.list));
  ZrHeap::Delete(first);
  ZrHeap::Delete(second);
  return out;
}

/// Drawing units. How far a rebuilt arc may lie from its source circle.
constexpr double kOnCircle = 0.01;

/// Every arc of the loop has the centre and radius of one of the circles, within `kOnCircle`, and
/// the loop encloses some area.
void ExpectArcsOnCircles(const ZrDbPLine& loop, const std::vector<SourceCircle>& circles) {
  const VertexList v = quoin::test::VerticesOf(loop);
  EXPECT_GT(std::abs(SignedArea(v)), 1e-3) << "a loop without area: " << Describe(v);
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i].bulge == 0.0) continue;
    const AcGePoint3d& next = v[(i + 1) % v.size()].point;
    const AcGePoint2d centre = ArcCentre(v[i].point, next, v[i].bulge);
    const double radius = ArcRadius(v[i].point, next, v[i].bulge);
    const bool on = std::any_of(circles.begin(), circles.end(), [&](const SourceCircle& c) {
      return centre.distanceTo(c.centre) <= kOnCircle && std::abs(radius - c.radius) <= kOnCircle;
    });
    EXPECT_TRUE(on) << "arc " << i << " about (" << centre.x << ", " << centre.y << ") of radius " << radius
                    << " in " << Describe(v);
  }
}

AcGePoint2d Moved(const AcGePoint2d& p, const AcGeMatrix3d& motion) {
  const AcGePoint3d moved = motion * AcGePoint3d(p.x, p.y, 0);
  return {moved.x, moved.y};
}

/// The case under every placement, each ring from a random start and either way round, in every
/// operation: areas against the hand-worked ones, arcs against the source circles.
void Check(const Case& c, std::mt19937& random) {
  const auto given = [&random](const VertexList& ring) {
    const auto start = std::uniform_int_distribution<std::size_t>(0, ring.size() - 1)(random);
    const VertexList started = StartedAt(ring, start);
    return std::bernoulli_distribution(0.5)(random) ? Reversed(started) : started;
  };
  const auto givenShape = [&given](const Shape& shape) {
    Shape out{given(shape.outline), {}};
    for (const VertexList& hole : shape.holes) out.holes.push_back(given(hole));
    return out;
  };
  const double band = Band(c);
  for (const Placement& placement : Placements()) {
    const Shape a = Moved(givenShape(c.a), placement.matrix);
    const Shape b = Moved(givenShape(c.b), placement.matrix);
    std::vector<SourceCircle> circles;
    for (const SourceCircle& circle : c.circles)
      circles.push_back({Moved(circle.centre, placement.matrix), circle.radius});
    SCOPED_TRACE(c.name + ", " + placement.name + "\nA: " + Describe(a) + "\nB: " + Describe(b));
    double areas[4];
    int k = 0;
    for (const UlAx::BoolOperType op :
         {UlAx::kBoolUnion, UlAx::kBoolIntersect, UlAx::kBoolSubtract, UlAx::kBoolXor}) {
      RecordList out = Boolean(a, b, op);
      areas[k++] = Area(out);
      EXPECT_NEAR(Area(out), Expected(c, op), band) << "operation " << op << "\n" << Describe(out.list);
      for (int r = 0; r < out.size(); ++r) {
        ExpectArcsOnCircles(out[r].m_outline, circles);
        for (int h = 0; h < out[r].m_holes.length(); ++h) ExpectArcsOnCircles(*out[r].m_holes[h], circles);
      }
    }
    EXPECT_NEAR(areas[0] + areas[1], c.areaA + c.areaB, band);
    EXPECT_NEAR(areas[2], c.areaA - areas[1], band);
  }
}

/// The pill of radius `r` from `from` to `to`: two half circles joined by straight sides.
VertexList Pill(const AcGePoint2d& from, const AcGePoint2d& to, double r) {
  const AcGeVector2d along = (to - from).normal();
  const AcGeVector2d left(-along.y * r, along.x * r);
  const auto at = [](const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0); };
  return {{at(from - left), 0.0}, {at(to - left), 1.0}, {at(to + left), 0.0}, {at(from + left), 1.0}};
}

Polygon PillBody(const AcGePoint2d& from, const AcGePoint2d& to, double r) {
  const AcGeVector2d along = (to - from).normal();
  const AcGeVector2d left(-along.y * r, along.x * r);
  return {from - left, to - left, to + left, from + left};
}

class Cases {
 public:
  explicit Cases(unsigned seed) : m_random(seed) {}

  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }
  std::mt19937& Random() { return m_random; }

  /// A room, and a round column somewhere across one of its walls or corners.
  Case ColumnAcrossARoom() {
    const double w = Uniform(3000, 9000);
    const double h = Uniform(3000, 9000);
    const double r = Uniform(150, 600);
    // Across the bottom wall at some offset, and now and then across a corner as well.
    const double x = Uniform(0, 1) < 0.3 ? Uniform(-r, r) : Uniform(r, w - r);
    const double y = Uniform(-r, r);
    const AcGePoint2d centre(x, y);
    const Polygon room = RectPolygon(0, 0, w, h);
    return {"column of radius " + std::to_string(r) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                ") across a room",
            {Ring(room), {}},
            {Circle(x, y, r), {}},
            w * h,
            kPi * r * r,
            PolygonInDisc(room, centre, r),
            {{centre, r}}};
  }

  /// A room with a bay or a curved wall, cut by a rectangle.
  Case CurvedRoomCutByARectangle() {
    const double w = Uniform(3000, 9000);
    const double h = Uniform(3000, 9000);
    const double x0 = Uniform(0, w / 2);
    const double x1 = Uniform(x0 + 1000, w);
    const double half = (x1 - x0) / 2;
    // The curved wall's cap stays inside the room.
    const double sagitta = Uniform(0.1, 1.0) * std::min(half, 0.8 * h);
    const bool bay = Uniform(0, 1) < 0.5;
    const double r = (half * half + sagitta * sagitta) / (2 * sagitta);
    // The arc's circle, above the wall for a bay and below it for a curved wall.
    const AcGePoint2d centre((x0 + x1) / 2, bay ? h + sagitta - r : h - sagitta + r);
    const double bulge = (bay ? 1 : -1) * sagitta / half;
    Shape room{{{{0, 0, 0}, 0.0},
                {{w, 0, 0}, 0.0},
                {{w, h, 0}, 0.0},
                {{x1, h, 0}, bulge},
                {{x0, h, 0}, 0.0},
                {{0, h, 0}, 0.0}},
               {}};
    const double cx0 = Uniform(-1000, w);
    const double cy0 = Uniform(-1000, h + sagitta);
    const Polygon cutter = RectPolygon(cx0, cy0, cx0 + Uniform(500, 5000), cy0 + Uniform(500, 5000));
    const Polygon wall = RectPolygon(0, 0, w, h);
    // The cap between the wall line and the arc: above the line for a bay, below it otherwise.
    const double beyond = bay ? PolygonInDisc(LeftOf(cutter, {0, h}, {1, h}), centre, r)
                              : PolygonInDisc(LeftOf(cutter, {1, h}, {0, h}), centre, r);
    const double sign = bay ? 1 : -1;
    const double segment =
        r * r * (4 * std::atan(sagitta / half) - std::sin(4 * std::atan(sagitta / half))) / 2;
    return {std::string(bay ? "room with a bay" : "room with a curved wall") + " cut by a rectangle",
            room,
            {Ring(cutter), {}},
            w * h + sign * segment,
            PolygonArea(cutter),
            PolygonArea(ConvexClip(cutter, wall)) + sign * beyond,
            {{centre, r}}};
  }

  /// A round column on the arc of a curved wall: in the bay the wall's arc makes, or against the
  /// wall curving into the room.
  Case ColumnOnACurvedWall() {
    const double w = Uniform(3000, 9000);
    const double h = Uniform(3000, 9000);
    const double r = Uniform(150, 600);
    const bool bay = Uniform(0, 1) < 0.5;
    const double depth = Uniform(0.05, 0.9) * r;
    const AcGePoint2d centre(Uniform(r, w - r), bay ? h - depth : h + depth);
    const double half = std::sqrt(r * r - depth * depth);
    const double bulge = (bay ? 1 : -1) * (r - depth) / half;
    const Shape room{{{{0, 0, 0}, 0.0},
                      {{w, 0, 0}, 0.0},
                      {{w, h, 0}, 0.0},
                      {{centre.x + half, h, 0}, bulge},
                      {{centre.x - half, h, 0}, 0.0},
                      {{0, h, 0}, 0.0}},
                     {}};
    const double turn = 2 * std::acos(depth / r);
    const double segment = r * r * (turn - std::sin(turn)) / 2;
    const double disc = kPi * r * r;
    // The bay holds the column's cap above the wall line; a wall curving in keeps the column out.
    return {std::string("column on the arc of ") + (bay ? "a bay" : "a wall curving in"),
            room,
            {Circle(centre.x, centre.y, r), {}},
            w * h + (bay ? segment : -segment),
            disc,
            bay ? segment + PolygonInDisc(RectPolygon(0, 0, w, h), centre, r) : 0.0,
            {{centre, r}}};
  }

  /// Two circles: a lens or a crescent, one inside the other, or a column drawn twice.
  Case TwoCircles() {
    const double r1 = Uniform(150, 600);
    const bool twice = Uniform(0, 1) < 0.3;
    const double r2 = twice ? r1 + Uniform(-2, 2) : Uniform(150, 600);
    const double d = twice ? Uniform(0.5, 10) : Uniform(0.3, 1.05) * (r1 + r2);
    const double angle = Uniform(0, 2 * kPi);
    const AcGePoint2d c1(Uniform(-3000, 3000), Uniform(-3000, 3000));
    const AcGePoint2d c2 = c1 + AcGeVector2d(std::cos(angle), std::sin(angle)) * d;
    return {"circles of radii " + std::to_string(r1) + " and " + std::to_string(r2) + ", " +
                std::to_string(d) + " apart",
            {Circle(c1.x, c1.y, r1), {}},
            {Circle(c2.x, c2.y, r2), {}},
            kPi * r1 * r1,
            kPi * r2 * r2,
            Lens(c1, r1, c2, r2),
            {{c1, r1}, {c2, r2}}};
  }

  /// A slab or a rectangle across a circle.
  Case RectangleSlicingACircle() {
    const double r = Uniform(150, 1200);
    const AcGePoint2d centre(Uniform(-2000, 2000), Uniform(-2000, 2000));
    const double width = Uniform(100, 2 * r);
    const double y0 = centre.y + Uniform(-r - width, r);
    const Polygon slab =
        RectPolygon(centre.x - r - Uniform(10, 500), y0, centre.x + Uniform(-r, r + 500), y0 + width);
    return {"rectangle slicing a circle of radius " + std::to_string(r),
            {Circle(centre.x, centre.y, r), {}},
            {Ring(slab), {}},
            kPi * r * r,
            PolygonArea(slab),
            PolygonInDisc(slab, centre, r),
            {{centre, r}}};
  }

  /// Two pills, or a pill and a stadium, sharing the circle at one end, at right angles or more.
  Case PillsSharingAnEndCircle() {
    const double r = Uniform(150, 600);
    const AcGePoint2d shared(Uniform(-2000, 2000), Uniform(-2000, 2000));
    const double heading = Uniform(0, 2 * kPi);
    const double turn = Uniform(kPi / 2, kPi);
    const double l1 = Uniform(2.2 * r, 4000);
    const double l2 = Uniform(2.2 * r, 4000);
    const AcGePoint2d end1 = shared + AcGeVector2d(std::cos(heading), std::sin(heading)) * l1;
    const AcGePoint2d end2 = shared + AcGeVector2d(std::cos(heading + turn), std::sin(heading + turn)) * l2;
    // Far from each other's ends, the two have in common the shared circle and where their
    // bodies cross.
    const Polygon body = ConvexClip(PillBody(shared, end1, r), PillBody(shared, end2, r));
    const double common = kPi * r * r + PolygonArea(body) - PolygonInDisc(body, shared, r);
    const double pill1 = 2 * r * l1 + kPi * r * r;
    const double pill2 = 2 * r * l2 + kPi * r * r;
    return {
        "pills of radius " + std::to_string(r) + " sharing an end circle, turned by " + std::to_string(turn),
        {Pill(shared, end1, r), {}},
        {Pill(shared, end2, r), {}},
        pill1,
        pill2,
        common,
        {{shared, r}, {end1, r}, {end2, r}}};
  }

 private:
  std::mt19937 m_random;
};

TEST(CircleArithmeticBoolean, SeededCasesAgreeWithCircleArithmetic) {
  struct Family {
    std::string name;
    std::function<Case(Cases&)> make;
  };
  const std::vector<Family> families = {
      {"columns", [](Cases& cases) { return cases.ColumnAcrossARoom(); }},
      {"curved rooms", [](Cases& cases) { return cases.CurvedRoomCutByARectangle(); }},
      {"columns on curved walls", [](Cases& cases) { return cases.ColumnOnACurvedWall(); }},
      {"two circles", [](Cases& cases) { return cases.TwoCircles(); }},
      {"slabs", [](Cases& cases) { return cases.RectangleSlicingACircle(); }},
      {"pills", [](Cases& cases) { return cases.PillsSharingAnEndCircle(); }},
  };
  for (const Family& family : families) {
    Cases cases(7);
    for (int i = 0; i < 100; ++i) {
      const Case c = family.make(cases);
      SCOPED_TRACE(family.name + " case " + std::to_string(i));
      Check(c, cases.Random());
    }
  }
}

}  // namespace
