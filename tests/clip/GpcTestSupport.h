// Clipper polygons for tests: built from rings of points, released on scope exit, measured and
// checked for the shape promises of the clipper's outcome.
#pragma once

#include <gtest/gtest.h>

#include <quoin/clip/GpcPolygon.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <utility>
#include <vector>

namespace gpc_test {

struct Pt {
  double x = 0.0;
  double y = 0.0;
};
using Ring = std::vector<Pt>;
using Rings = std::vector<Ring>;

inline std::ostream& operator<<(std::ostream& out, const Ring& ring) {
  out.precision(17);
  for (const Pt& p : ring) out << "(" << p.x << ", " << p.y << ") ";
  return out;
}

inline std::ostream& operator<<(std::ostream& out, const Rings& rings) {
  for (const Ring& ring : rings) out << ring << "\n";
  return out;
}

/// A polygon that releases itself.
class Polygon {
 public:
  Polygon() = default;
  /// One contour per ring; `holes` flags them (all outer when empty).
  explicit Polygon(const Rings& rings, const std::vector<int>& holes = {}) {
    m_polygon.num_contours = static_cast<int>(rings.size());
    if (rings.empty()) return;
    m_polygon.hole = static_cast<int*>(std::calloc(rings.size(), sizeof(int)));
    m_polygon.contour = static_cast<gpc_vertex_list*>(std::calloc(rings.size(), sizeof(gpc_vertex_list)));
    for (std::size_t c = 0; c < rings.size(); ++c) {
      m_polygon.hole[c] = c < holes.size() ? holes[c] : 0;
      m_polygon.contour[c].num_vertices = static_cast<int>(rings[c].size());
      m_polygon.contour[c].vertex =
          static_cast<gpc_vertex*>(std::calloc(rings[c].size() + 1, sizeof(gpc_vertex)));
      for (std::size_t v = 0; v < rings[c].size(); ++v)
        m_polygon.contour[c].vertex[v] = {rings[c][v].x, rings[c][v].y};
    }
  }
  Polygon(const Polygon&) = delete;
  Polygon& operator=(const Polygon&) = delete;
  ~Polygon() { gpc_free_polygon(&m_polygon); }

  gpc_polygon* get() { return &m_polygon; }
  const gpc_polygon* get() const { return &m_polygon; }
  gpc_polygon& operator*() { return m_polygon; }
  const gpc_polygon& operator*() const { return m_polygon; }
  gpc_polygon* operator->() { return &m_polygon; }
  const gpc_polygon* operator->() const { return &m_polygon; }

  int Count() const { return m_polygon.num_contours; }
  bool IsHole(int c) const { return m_polygon.hole[c] != 0; }
  Ring RingAt(int c) const {
    Ring ring;
    for (int v = 0; v < m_polygon.contour[c].num_vertices; ++v) {
      ring.push_back({m_polygon.contour[c].vertex[v].x, m_polygon.contour[c].vertex[v].y});
    }
    return ring;
  }

 private:
  gpc_polygon m_polygon{0, nullptr, nullptr};
};

/// Signed shoelace area, relative to the first point.
inline double SignedArea(const Ring& ring) {
  if (ring.size() < 3) return 0.0;
  double twice = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Pt& a = ring[i];
    const Pt& b = ring[(i + 1) % ring.size()];
    twice += (a.x - ring[0].x) * (b.y - ring[0].y) - (b.x - ring[0].x) * (a.y - ring[0].y);
  }
  return twice / 2;
}

/// Outer areas less hole areas.
inline double Area(const Polygon& polygon) {
  double area = 0.0;
  for (int c = 0; c < polygon.Count(); ++c) {
    const double a = std::abs(SignedArea(polygon.RingAt(c)));
    area += polygon.IsHole(c) ? -a : a;
  }
  return area;
}

/// Rectangle, counter-clockwise.
inline Ring Box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

/// The result of one clip; `ok` is what the call returned.
struct Outcome {
  bool ok = false;
  Polygon polygon;
};

inline void Clip(gpc_op op, const Polygon& subject, const Polygon& clip, Outcome& outcome) {
  outcome.ok = gpc_polygon_clip(op, subject.get(), clip.get(), outcome.polygon.get());
}

}  // namespace gpc_test

namespace gpc_test {

/// Distance from `p` to the segment a-b.
inline double DistanceToSegment(const Pt& p, const Pt& a, const Pt& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

/// -1 within `tol` of the ring, 1 inside, 0 outside.
inline int Where(const Pt& p, const Ring& ring, double tol) {
  bool inside = false;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Pt& a = ring[i];
    const Pt& b = ring[(i + 1) % ring.size()];
    if (DistanceToSegment(p, a, b) <= tol) return -1;
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside ? 1 : 0;
}

/// The promises on the shape of a clip outcome: every contour simple (no repeated vertex, no
/// spike, no touch of itself), outer ones counter-clockwise and each followed by its
/// holes, clockwise, and every hole flag the parity of the contours around it.
inline void ExpectWellFormed(const Polygon& polygon, double tol = 1e-9) {
  const int count = polygon.Count();
  std::vector<Ring> rings;
  for (int c = 0; c < count; ++c) rings.push_back(polygon.RingAt(c));
  if (count > 0) {
    EXPECT_FALSE(polygon.IsHole(0)) << "the first contour is a hole";
  }
  for (int c = 0; c < count; ++c) {
    const Ring& ring = rings[static_cast<std::size_t>(c)];
    ASSERT_GE(ring.size(), 3u) << "contour " << c;
    const double area = SignedArea(ring);
    EXPECT_EQ(area > 0, !polygon.IsHole(c)) << "contour " << c << " runs the wrong way: " << ring;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Pt& a = ring[(i + ring.size() - 1) % ring.size()];
      const Pt& b = ring[i];
      const Pt& n = ring[(i + 1) % ring.size()];
      // A spike turns back on the line it came along.
      const double cross = (b.x - a.x) * (n.y - b.y) - (b.y - a.y) * (n.x - b.x);
      const double dot = (b.x - a.x) * (n.x - b.x) + (b.y - a.y) * (n.y - b.y);
      const double scale = std::hypot(b.x - a.x, b.y - a.y) * std::hypot(n.x - b.x, n.y - b.y);
      EXPECT_FALSE(std::abs(cross) <= 1e-9 * scale && dot < 0)
          << "contour " << c << " has a spike at vertex " << i;
      EXPECT_GT(scale, 0) << "contour " << c << " repeats vertex " << i;
      for (std::size_t j = 0; j < ring.size(); ++j) {
        if (j == i || (j + 1) % ring.size() == i) continue;
        EXPECT_GT(DistanceToSegment(b, ring[j], ring[(j + 1) % ring.size()]), tol)
            << "contour " << c << " touches itself at vertex " << i << ": " << ring;
      }
    }
  }
  // Nesting: the contours around a vertex of contour c, not counting those it lies on.
  for (int c = 0; c < count; ++c) {
    const Ring& ring = rings[static_cast<std::size_t>(c)];
    for (const Pt& p : ring) {
      int around = 0;
      bool decided = true;
      for (int other = 0; other < count && decided; ++other) {
        if (other == c) continue;
        const int where = Where(p, rings[static_cast<std::size_t>(other)], tol);
        if (where < 0) decided = false;
        around += where == 1 ? 1 : 0;
      }
      if (!decided) continue;
      EXPECT_EQ(around % 2 == 1, polygon.IsHole(c)) << "contour " << c << " has a wrong hole flag";
      if (polygon.IsHole(c)) {
        int owner = c;
        while (owner >= 0 && polygon.IsHole(owner)) --owner;
        ASSERT_GE(owner, 0);
        EXPECT_EQ(Where(p, rings[static_cast<std::size_t>(owner)], tol), 1)
            << "hole " << c << " is not in its outer contour";
        for (int other = 0; other < count; ++other) {
          if (other == owner || polygon.IsHole(other)) continue;
          if (Where(p, rings[static_cast<std::size_t>(other)], tol) == 1) {
            EXPECT_GT(std::abs(SignedArea(rings[static_cast<std::size_t>(other)])),
                      std::abs(SignedArea(rings[static_cast<std::size_t>(owner)])))
                << "hole " << c << " belongs to a smaller outer contour";
          }
        }
      }
      break;
    }
  }
}

}  // namespace gpc_test
