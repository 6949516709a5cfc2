// Seeded random outlines with arcs and holes, some sharing edges and arcs: the four booleans must
// agree with an independent engine and with each other, and give their arcs back.
#include "boolean/BooleanTestSupport.h"
#include "boolean/GeosReference.h"

#include <gtest/gtest.h>

#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace boolean_test;

/// A circle that an operand's arc lies on, with the chords that replace the arc.
struct SourceCircle {
  AcGePoint2d centre;
  double radius;
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> chords;
};

std::vector<SourceCircle> CirclesOf(const VertexList& ring) {
  std::vector<SourceCircle> circles;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vertex& v = ring[i];
    if (std::abs(v.bulge) < 1e-4) continue;
    const AcGePoint3d& next = ring[(i + 1) % ring.size()].point;
    const double radius = ArcRadius(v.point, next, v.bulge);
    const double sweep = std::abs(4 * std::atan(v.bulge));
    const double step = std::min(10.0 * kPi / 180.0, 200.0 / radius);
    const int chords = std::clamp(static_cast<int>(std::ceil(sweep / step - 0.001)), 3, 100);
    SourceCircle circle{ArcCentre(v.point, next, v.bulge), radius, {}};
    for (int k = 0; k < chords; ++k) {
      circle.chords.emplace_back(ArcPoint(v.point, next, v.bulge, static_cast<double>(k) / chords),
                                 ArcPoint(v.point, next, v.bulge, static_cast<double>(k + 1) / chords));
    }
    circles.push_back(circle);
  }
  return circles;
}

std::vector<SourceCircle> CirclesOf(const Shape& shape) {
  std::vector<SourceCircle> circles = CirclesOf(shape.outline);
  for (const VertexList& hole : shape.holes) {
    const std::vector<SourceCircle> more = CirclesOf(hole);
    circles.insert(circles.end(), more.begin(), more.end());
  }
  return circles;
}

/// Distinct circles within the point tolerance are one circle to the rebuilding; the generator
/// keeps clear of them (equal circles, from shared arcs, are wanted).
bool HasNearCircles(const std::vector<SourceCircle>& circles) {
  for (std::size_t i = 0; i < circles.size(); ++i) {
    for (std::size_t j = i + 1; j < circles.size(); ++j) {
      const SourceCircle& a = circles[i];
      const SourceCircle& b = circles[j];
      const double dx = std::abs(a.centre.x - b.centre.x);
      const double dy = std::abs(a.centre.y - b.centre.y);
      const double dr = std::abs(a.radius - b.radius);
      const bool same = dx < 1e-6 && dy < 1e-6 && dr < 1e-6;
      if (!same && dx < 0.2 && dy < 0.2 && dr < 0.2) return true;
    }
  }
  return false;
}

class Generator {
 public:
  Generator(unsigned seed, const Geos& geos) : m_random(seed), m_geos(geos) {}

  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
  bool Chance(double p) { return Uniform(0, 1) < p; }

  /// A ring around `centre`: vertices at jittered angles and random radii, some edges arcs.
  VertexList Star(const AcGePoint2d& centre, double rMin, double rMax, int count, double arcShare) {
    VertexList ring;
    for (int k = 0; k < count; ++k) {
      const double angle = (k + Uniform(-0.3, 0.3)) * 2 * kPi / count;
      const double radius = Uniform(rMin, rMax);
      const double bulge = Chance(arcShare) ? (Chance(0.7) ? 1 : -1) * Uniform(0.08, 0.35) : 0.0;
      ring.push_back({{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0}, bulge});
    }
    return ring;
  }

  /// An outline with arcs and, often, a hole: a circle or a small ring of its own.
  Shape Operand(const AcGePoint2d& centre) {
    for (;;) {
      Shape shape{Star(centre, 60, 110, Pick(5, 9), 0.5), {}};
      if (Chance(0.6)) {
        const AcGePoint2d at(centre.x + Uniform(-8, 8), centre.y + Uniform(-8, 8));
        shape.holes.push_back(Chance(0.5) ? Circle(at.x, at.y, Uniform(8, 25))
                                          : Star(at, 12, 25, Pick(3, 6), 0.5));
      }
      if (IsUsable(shape)) return shape;
    }
  }

  /// The chain of `a`'s outline from vertex `first` over `length` segments, with their bulges
  /// (the last vertex's bulge is 0).
  VertexList Chain(const VertexList& ring, int first, int length) {
    VertexList chain;
    for (int k = 0; k <= length; ++k) {
      const Vertex& v = ring[static_cast<std::size_t>((first + k) % static_cast<int>(ring.size()))];
      chain.push_back({v.point, k < length ? v.bulge : 0.0});
    }
    return chain;
  }

  /// A partner for `a`: overlapping it, sharing a stretch of its outline from outside or from
  /// inside, or filling its circular hole.
  std::optional<Shape> Partner(const Shape& a, const AcGePoint2d& centre, std::string& how) {
    const int mode = Pick(0, 3);
    const int n = static_cast<int>(a.outline.size());
    const VertexList chain = Chain(a.outline, Pick(0, n - 1), Pick(1, 3));
    Shape b;
    if (mode == 0) {
      how = "overlapping";
      const double angle = Uniform(0, 2 * kPi);
      const double distance = Uniform(40, 130);
      b = Operand({centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle)});
    } else if (mode == 1) {
      how = "sharing a stretch from outside";
      // The chain run backwards, then out and round at a larger radius.
      for (int k = static_cast<int>(chain.size()) - 1; k >= 0; --k) {
        const double bulge = k > 0 ? -chain[static_cast<std::size_t>(k - 1)].bulge : 0.0;
        b.outline.push_back({chain[static_cast<std::size_t>(k)].point, bulge});
      }
      const AcGePoint3d c(centre.x, centre.y, 0);
      b.outline.push_back({c + (chain.front().point - c) * 1.7, 0.0});
      b.outline.push_back({c + (chain.back().point - c) * 1.7, 0.0});
    } else if (mode == 2) {
      how = "sharing a stretch from inside";
      b.outline = {{{centre.x, centre.y, 0}, 0.0}};
      b.outline.insert(b.outline.end(), chain.begin(), chain.end());
    } else {
      how = "filling the hole";
      if (a.holes.empty() || a.holes[0].size() != 2) return std::nullopt;
      b.outline = Reversed(a.holes[0]);
    }
    if (!IsUsable(b) || HasNearCircles(AllCircles(a, b))) return std::nullopt;
    return b;
  }

 private:
  static std::vector<SourceCircle> AllCircles(const Shape& a, const Shape& b) {
    std::vector<SourceCircle> circles = CirclesOf(a);
    const std::vector<SourceCircle> more = CirclesOf(b);
    circles.insert(circles.end(), more.begin(), more.end());
    return circles;
  }

  bool IsUsable(const Shape& shape) const {
    return m_geos.IsValid(shape) && !HasNearCircles(CirclesOf(shape));
  }

  std::mt19937 m_random;
  const Geos& m_geos;
};

/// The ring as the caller might give it: from another start vertex, maybe run the other way.
VertexList AsGiven(const VertexList& ring, Generator& generator) {
  const VertexList started =
      StartedAt(ring, static_cast<std::size_t>(generator.Pick(0, static_cast<int>(ring.size()) - 1)));
  return generator.Chance(0.5) ? Reversed(started) : started;
}

Shape AsGiven(const Shape& shape, Generator& generator) {
  Shape out{AsGiven(shape.outline, generator), {}};
  for (const VertexList& hole : shape.holes) out.holes.push_back(AsGiven(hole, generator));
  return out;
}

struct Outcome {
  bool done = false;
  double area = 0.0;
  std::string text;
};

Outcome RunCase(const Shape& a, const Shape& b, UlAx::BoolOperType op,
                const std::vector<SourceCircle>& circles, double scale) {
  RecordList out;
  BooleanDbPoly* first = NewRecord(a);
  BooleanDbPoly* second = NewRecord(b);
  Outcome outcome;
  outcome.done = CXYPlanePolyBooleanOpr::BooleanOperFace(*first, *second, op, out.list);
  ZrHeap::Delete(first);
  ZrHeap::Delete(second);
  outcome.area = Area(out);
  outcome.text = Describe(out.list);

  // A rebuilt arc lies on its source circle: its ends and its middle within 0.01.
  const double slack = std::max(1e-6, 1e-12 * scale);
  const auto onCircle = [&](const AcGePoint3d& p, const SourceCircle& c) {
    return std::abs(std::hypot(p.x - c.centre.x, p.y - c.centre.y) - c.radius) <= 0.01;
  };
  const auto onSegment = [&](const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
    const AcGeVector3d ab = b - a;
    const double t = std::clamp((p - a).dotProduct(ab) / ab.lengthSqrd(), 0.0, 1.0);
    return p.distanceTo(a + ab * t) <= slack;
  };
  // A straight result edge on a chord of the circle, over more than the linking tolerance.
  const auto onChordOf = [&](const AcGePoint3d& s, const AcGePoint3d& e, const SourceCircle& c) {
    return s.distanceTo(e) > 0.1 && std::any_of(c.chords.begin(), c.chords.end(), [&](const auto& chord) {
             return onSegment(s, chord.first, chord.second) && onSegment(e, chord.first, chord.second);
           });
  };
  const auto sameCircle = [&](const SourceCircle& a, const SourceCircle& b) {
    return a.centre.distanceTo(b.centre) <= slack && std::abs(a.radius - b.radius) <= slack;
  };
  const auto check = [&](const ZrDbPLine& loop) {
    const VertexList v = quoin::test::VerticesOf(loop);
    const SourceCircle* previous = nullptr;
    for (std::size_t i = 0; i <= v.size(); ++i) {
      const Vertex& here = v[i % v.size()];
      const AcGePoint3d& next = v[(i + 1) % v.size()].point;
      if (here.bulge != 0.0) {
        const AcGePoint3d middle = ArcPoint(here.point, next, here.bulge, 0.5);
        const bool onSource = std::any_of(circles.begin(), circles.end(), [&](const SourceCircle& c) {
          return onCircle(here.point, c) && onCircle(next, c) && onCircle(middle, c);
        });
        EXPECT_TRUE(onSource) << "arc " << i % v.size() << " on no source circle in " << Describe(v);
        previous = nullptr;
        continue;
      }
      const SourceCircle* on = nullptr;
      for (const SourceCircle& c : circles) {
        if (onChordOf(here.point, next, c)) on = &c;
      }
      EXPECT_FALSE(previous != nullptr && on != nullptr && sameCircle(*on, *previous))
          << "edges " << (i + v.size() - 1) % v.size() << " and " << i % v.size()
          << " stayed chords of one arc in " << Describe(v);
      previous = on;
    }
  };
  for (int r = 0; r < out.size(); ++r) {
    check(out[r].m_outline);
    for (int h = 0; h < out[r].m_holes.length(); ++h) check(*out[r].m_holes[h]);
  }
  return outcome;
}

TEST(RandomOutlineBoolean, FourOperationsAgreeWithAnIndependentEngineAndAddUp) {
  const Geos geos;
  int cases = 0;
  for (unsigned seed = 1; cases < 120; ++seed) {
    Generator generator(seed, geos);
    const AcGePoint2d centre(generator.Uniform(-50, 50), generator.Uniform(-50, 50));
    const Shape a = generator.Operand(centre);
    std::string how;
    const std::optional<Shape> partner = generator.Partner(a, centre, how);
    if (!partner) continue;
    ++cases;
    const Shape& b = *partner;
    const Shape givenA = AsGiven(a, generator);
    const Shape givenB = AsGiven(b, generator);
    const double areaA = Area(a);
    const double areaB = Area(b);
    // Rebuilt arcs lie on their circles: what may be missed is a tenth of a unit along the curved
    // outlines, and a tenth of what the chords alone would lose.
    const double tol = 0.1 * (ArcLength(a) + ArcLength(b)) + 0.1 * (ChordError(a) + ChordError(b)) + 1e-3;
    const UlAx::BoolOperType ops[] = {UlAx::kBoolUnion, UlAx::kBoolIntersect, UlAx::kBoolSubtract,
                                      UlAx::kBoolXor};

    for (const bool far : {false, true}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << how << (far ? ", at (5e8, 3e8)" : "")
                                      << "\nA: " << Describe(givenA) << "\nB: " << Describe(givenB));
      const AcGeMatrix3d motion = far ? Translation(5e8, 3e8) : AcGeMatrix3d();
      const Shape placedA = Moved(givenA, motion);
      const Shape placedB = Moved(givenB, motion);
      std::vector<SourceCircle> circles = CirclesOf(placedA);
      const std::vector<SourceCircle> more = CirclesOf(placedB);
      circles.insert(circles.end(), more.begin(), more.end());
      // The magnitude of the coordinates, for their rounding.
      const double scale = far ? 6e8 : 300;
      Outcome results[4];
      for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << "operation " << ops[k]);
        results[k] = RunCase(placedA, placedB, ops[k], circles, scale);
        ASSERT_TRUE(results[k].done);
        EXPECT_NEAR(results[k].area, geos.Area(a, b, ops[k]), tol) << results[k].text;
      }
      const double unionArea = results[0].area;
      const double common = results[1].area;
      EXPECT_NEAR(areaA + areaB, unionArea + common, 2 * tol);
      EXPECT_NEAR(results[2].area, areaA - common, 2 * tol);
      EXPECT_NEAR(results[3].area, unionArea - common, 3 * tol);
    }
  }
}

}  // namespace
