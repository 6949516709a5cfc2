// Seeded random operands for clip tests: outlines with arcs (as chords) and holes, and clips that
// share stretches of edges and arcs with them exactly, from either side, while nothing else comes
// near enough to be snapped.
#pragma once

#include "GpcTestSupport.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace gpc_test {

struct Scene {
  Rings subject;
  Rings clip;
};

inline double Perimeter(const Rings& rings) {
  double length = 0.0;
  for (const Ring& ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Pt& a = ring[i];
      const Pt& b = ring[(i + 1) % ring.size()];
      length += std::hypot(b.x - a.x, b.y - a.y);
    }
  }
  return length;
}

inline Rings Moved(const Rings& rings, double dx, double dy) {
  Rings moved = rings;
  for (Ring& ring : moved) {
    for (Pt& p : ring) p = {p.x + dx, p.y + dy};
  }
  return moved;
}

class SceneMaker {
 public:
  explicit SceneMaker(unsigned seed) : m_random(seed) {}

  /// A star-shaped outline about `centre` with radii in [inner, outer]; one stretch of it runs
  /// along a circle about the centre in chords of at most 10 degrees.
  Ring Star(Pt centre, double inner, double outer) {
    const int corners = Int(5, 12);
    std::vector<double> angles;
    for (int i = 0; i < corners; ++i) angles.push_back(Real(0, 2 * std::numbers::pi));
    std::sort(angles.begin(), angles.end());
    const double arcFrom = Real(0, 2 * std::numbers::pi);
    const double arcSweep = Real(0.5, 2.5);
    const double arcRadius = Real(inner, outer);
    Ring ring;
    const auto onArc = [&](double a) {
      return std::fmod(a - arcFrom + 4 * std::numbers::pi, 2 * std::numbers::pi) <= arcSweep;
    };
    for (double a : angles) {
      if (!onArc(a)) ring.push_back(Polar(centre, Real(inner, outer), a));
    }
    const int chords = static_cast<int>(std::ceil(arcSweep / (std::numbers::pi / 18)));
    // Put the arc's points where their angle falls among the corners.
    Ring withArc;
    std::vector<std::pair<double, Pt>> all;
    for (const Pt& p : ring) all.emplace_back(Angle(centre, p), p);
    for (int j = 0; j <= chords; ++j) {
      const double a = arcFrom + arcSweep * j / chords;
      const Pt p = Polar(centre, arcRadius, a);
      all.emplace_back(Angle(centre, p), p);
    }
    std::sort(all.begin(), all.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [a, p] : all) withArc.push_back(p);
    return withArc;
  }

  /// The stretch of `ring` from vertex `from` for `count` edges, closed outside the outline by
  /// going out along the radii of its ends to a circle of radius `far` about `centre`.
  static Ring OutsideAlong(const Ring& ring, std::size_t from, std::size_t count, Pt centre, double far) {
    Ring out;
    for (std::size_t k = 0; k <= count; ++k) out.push_back(ring[(from + k) % ring.size()]);
    const double start = Angle(centre, out.front());
    double end = Angle(centre, out.back());
    if (end < start) end += 2 * std::numbers::pi;
    for (int j = 8; j >= 0; --j) out.push_back(Polar(centre, far, start + (end - start) * j / 8.0));
    return out;
  }

  /// The stretch of `ring` from vertex `from` for `count` edges, closed inside through `apex`.
  static Ring InsideAlong(const Ring& ring, std::size_t from, std::size_t count, Pt apex) {
    Ring out;
    for (std::size_t k = 0; k <= count; ++k) out.push_back(ring[(from + k) % ring.size()]);
    out.push_back(apex);
    return out;
  }

  /// A subject of one outline with a hole and sometimes a separate island, and a clip of two
  /// rings among: a stretch shared from outside, a stretch shared from inside, a free outline.
  /// Rings run either way and start anywhere. Scenes where unshared parts come within 0.5 of the
  /// other operand are drawn again.
  Scene Make() {
    for (;;) {
      Scene scene;
      const Pt centre{Real(-20, 20), Real(-20, 20)};
      const Ring outline = Star(centre, 60, 100);
      scene.subject.push_back(outline);
      scene.subject.push_back(Star(centre, 15, 40));
      if (Int(0, 1) == 1) scene.subject.push_back(Star({centre.x + 260, centre.y}, 20, 50));

      for (int k = 0; k < 2; ++k) {
        const std::size_t from = static_cast<std::size_t>(Int(0, static_cast<int>(outline.size()) - 1));
        const std::size_t count = static_cast<std::size_t>(Int(2, static_cast<int>(outline.size()) / 2));
        switch (Int(0, 2)) {
          case 0:
            scene.clip.push_back(OutsideAlong(outline, from, count, centre, Real(140, 200)));
            break;
          case 1:
            scene.clip.push_back(
                InsideAlong(outline, from, count, {centre.x + Real(-50, 50), centre.y + Real(-50, 50)}));
            break;
          default:
            scene.clip.push_back(Star({centre.x + Real(-120, 120), centre.y + Real(-120, 120)}, 30, 90));
            break;
        }
      }
      for (Rings* rings : {&scene.subject, &scene.clip}) {
        for (Ring& ring : *rings) {
          if (Int(0, 1) == 1) std::reverse(ring.begin(), ring.end());
          std::rotate(ring.begin(), ring.begin() + Int(0, static_cast<int>(ring.size()) - 1), ring.end());
        }
      }
      if (IsClearOfNearMisses(scene) && AreSimple(scene)) return scene;
    }
  }

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
  double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }

  static Pt Polar(Pt centre, double radius, double angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
  }
  static double Angle(Pt centre, Pt p) {
    const double a = std::atan2(p.y - centre.y, p.x - centre.x);
    return a < 0 ? a + 2 * std::numbers::pi : a;
  }

  /// Every vertex of one operand lies at least 0.5 from each edge of the other that does not end
  /// at it.
  static bool IsClearOfNearMisses(const Scene& scene) {
    const auto same = [](const Pt& p, const Pt& q) { return p.x == q.x && p.y == q.y; };
    const auto clear = [&same](const Rings& points, const Rings& edges) {
      for (const Ring& ring : points) {
        for (const Pt& p : ring) {
          for (const Ring& other : edges) {
            for (std::size_t i = 0; i < other.size(); ++i) {
              const Pt& a = other[i];
              const Pt& b = other[(i + 1) % other.size()];
              if (!same(p, a) && !same(p, b) && DistanceToSegment(p, a, b) < 0.5) return false;
            }
          }
        }
      }
      return true;
    };
    return clear(scene.clip, scene.subject) && clear(scene.subject, scene.clip);
  }

  /// Every ring is simple, as the reference engine needs.
  static bool AreSimple(const Scene& scene) {
    for (const Rings* rings : {&scene.subject, &scene.clip}) {
      for (const Ring& ring : *rings) {
        const std::size_t n = ring.size();
        for (std::size_t i = 0; i < n; ++i) {
          for (std::size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (SegmentsMeet(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n])) return false;
          }
        }
      }
    }
    return true;
  }

  static bool SegmentsMeet(Pt a, Pt b, Pt c, Pt d) {
    const auto side = [](Pt p, Pt q, Pt r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const double d1 = side(c, d, a);
    const double d2 = side(c, d, b);
    const double d3 = side(a, b, c);
    const double d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) && ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0);
  }

 private:
  std::mt19937 m_random;
};

}  // namespace gpc_test
