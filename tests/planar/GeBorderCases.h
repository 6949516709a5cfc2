// Borders for border tests: plain ones in z = 0, arcs described by their circle, and the variants
// of one arc case that geometry faults hide in: reversed, turned about the origin, and moved far
// from it.
#pragma once

#include <quoin/planar/CGeBorder.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace border_cases {

inline constexpr double kPi = std::numbers::pi;

inline double Degrees(double degrees) {
  return degrees * kPi / 180.0;
}

/// The border from (x1, y1) to (x2, y2) in z = 0.
inline CGeBorder Border(double x1, double y1, double x2, double y2, double bulge = 0.0) {
  return CGeBorder(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0), bulge);
}

/// The upper half of the circle of radius 10 about the origin, counter-clockwise from (10, 0).
inline CGeBorder H10() {
  return Border(10, 0, -10, 0, 1);
}

/// An arc of the circle about (cx, cy) with `radius`, starting at the polar angle `start` and
/// sweeping `sweep` (positive counter-clockwise, negative clockwise; |sweep| < 2pi), its ends at
/// height `z`. Everything a test expects of it follows from these numbers by trigonometry.
struct ArcCase {
  std::string name;
  double cx = 0.0;
  double cy = 0.0;
  double radius = 1.0;
  double start = 0.0;
  double sweep = kPi;
  double z = 0.0;

  /// The point at fraction f of the sweep (0 the begin, 1 the end).
  AcGePoint3d At(double f) const {
    const double angle = start + f * sweep;
    return {cx + radius * std::cos(angle), cy + radius * std::sin(angle), z};
  }
  /// The point at fraction f pushed `outwards` away from the centre.
  AcGePoint3d AtOffset(double f, double outwards) const {
    const double angle = start + f * sweep;
    return {cx + (radius + outwards) * std::cos(angle), cy + (radius + outwards) * std::sin(angle), z};
  }
  AcGePoint3d Centre() const { return {cx, cy, 0.0}; }
  double Bulge() const { return std::tan(sweep / 4.0); }
  double Length() const { return std::abs(sweep) * radius; }
  CGeBorder Border() const { return CGeBorder(At(0.0), At(1.0), Bulge()); }

  ArcCase Reversed() const {
    ArcCase r = *this;
    r.name += " reversed";
    r.start = start + sweep;
    r.sweep = -sweep;
    return r;
  }
  /// Turned by `angle` counter-clockwise about the origin.
  ArcCase Turned(double angle) const {
    ArcCase r = *this;
    r.name += " turned";
    r.cx = cx * std::cos(angle) - cy * std::sin(angle);
    r.cy = cx * std::sin(angle) + cy * std::cos(angle);
    r.start = start + angle;
    return r;
  }
  ArcCase Moved(double dx, double dy) const {
    ArcCase r = *this;
    r.name += " moved";
    r.cx = cx + dx;
    r.cy = cy + dy;
    return r;
  }
};

inline std::ostream& operator<<(std::ostream& out, const ArcCase& c) {
  return out << c.name << " (centre " << c.cx << "," << c.cy << " r " << c.radius << " start " << c.start
             << " sweep " << c.sweep << " z " << c.z << ")";
}

/// The case as it is, reversed, turned by 37 degrees, moved by (5e8, 3e8), and all three at once.
inline std::vector<ArcCase> Variants(const ArcCase& base) {
  return {base, base.Reversed(), base.Turned(Degrees(37.0)), base.Moved(5e8, 3e8),
          base.Reversed().Turned(Degrees(37.0)).Moved(5e8, 3e8)};
}

/// Arcs above a half turn, across angle 0, in both turning senses, small and nearly full.
inline std::vector<ArcCase> Arcs() {
  return {
      {"ccw 200 across 0", 3.0, -2.0, 10.0, Degrees(300.0), Degrees(200.0), 0.0},
      {"cw 200 across 0", 3.0, -2.0, 10.0, Degrees(60.0), Degrees(-200.0), 0.0},
      {"cw 90 across 0", 0.0, 0.0, 25.0, Degrees(45.0), Degrees(-90.0), 0.0},
      {"ccw 350", -7.0, 4.0, 40.0, Degrees(10.0), Degrees(350.0), 0.0},
      {"ccw 12 small", 100.0, 0.0, 30.0, Degrees(170.0), Degrees(12.0), 0.0},
      {"cw 270 raised", 0.0, 0.0, 1000.0, Degrees(90.0), Degrees(-270.0), 3000.0},
  };
}

}  // namespace border_cases
