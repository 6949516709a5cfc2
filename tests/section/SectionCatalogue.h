// The shapes of the catalogue with dimensions chosen so that every recogniser measures them
// exactly: whole lengths, and legs and heights that come out whole.
#pragma once

#include <quoin/section/CGeoTypeParam.h>

#include "section/SectionTestSupport.h"

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

namespace section_test {

/// The area of the circular segment on `chord` whose arc has `bulge`.
inline double SegmentArea(double chord, double bulge) {
  const double sweep = 4 * std::atan(bulge);
  const double radius = chord / (2 * std::sin(sweep / 2));
  return radius * radius / 2 * (sweep - std::sin(sweep));
}

using Dims = std::vector<double>;
using Labellings = std::vector<Dims>;

struct Row {
  using Type = CGeoTypeParam::GeometricalType;
  const char* name;
  Type type;
  /// The dimensions, then other labellings of the same outline that a recogniser may choose with
  /// its frame turned: a cross by a quarter turn, a trapezoid by a half turn.
  Labellings dims;
  /// The same of the mirror image in the Y axis.
  Labellings mirroredDims;
  /// From the dimensions, by hand.
  double area;
  /// Z and F have no mirror symmetry: their mirror images are recorded as mirrored.
  bool chiral = false;
  /// A circle is rebuilt through a horizontal diameter, whatever diameter it was drawn through.
  bool ringOrder = true;
};

inline std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << row.name;
}

inline const double kRoot2 = std::numbers::sqrt2;
inline const double kRoot3 = std::numbers::sqrt3;

inline const std::vector<Row> kCatalogue = {
    {"rectangle", CGeoTypeParam::kGeoRectangle, {{300, 200}}, {{300, 200}}, 60000},
    {"circle", CGeoTypeParam::kGeoCircle, {{200}}, {{200}}, kPi * 100 * 100, false, false},
    {"T", CGeoTypeParam::kGeoT, {{100, 60, 150, 40, 200}}, {{150, 60, 100, 40, 200}}, 310 * 40 + 60 * 200},
    {"L", CGeoTypeParam::kGeoL, {{80, 220, 300, 60}}, {{60, 300, 220, 80}}, 300 * 60 + 80 * 300},
    {"segment", CGeoTypeParam::kGeoSemiCircle, {{100, 20}}, {{100, 20}}, SegmentArea(100, 0.4)},
    {"half circle", CGeoTypeParam::kGeoSemiCircle, {{100, 50}}, {{100, 50}}, kPi * 50 * 50 / 2},
    {"segment over a half circle",
     CGeoTypeParam::kGeoSemiCircle,
     {{100, 100}},
     {{100, 100}},
     SegmentArea(100, 2)},
    {"cross",
     CGeoTypeParam::kGeoCross,
     {{100, 200, 150, 120, 80, 60}, {60, 80, 120, 100, 200, 150}},
     {{150, 200, 100, 120, 80, 60}, {60, 80, 120, 150, 200, 100}},
     200 * 260 + 250 * 80},
    {"Z",
     CGeoTypeParam::kGeoZ,
     {{80, 40, 120, 30, 200, 50}},
     {{80, 40, 120, 30, 200, 50}},
     120 * 30 + 40 * 200 + 160 * 50,
     true},
    {"trapezoid",
     CGeoTypeParam::kGeoIsoscelesTrapezoid,
     {{100, 300, 125}, {300, 100, 125}},
     {{100, 300, 125}, {300, 100, 125}},
     200 * 75},
    {"trapezoid, long side up",
     CGeoTypeParam::kGeoIsoscelesTrapezoid,
     {{300, 100, 125}, {100, 300, 125}},
     {{300, 100, 125}, {100, 300, 125}},
     200 * 75},
    {"hexagon", CGeoTypeParam::kGeoHexagon, {{100}}, {{100}}, 3 * kRoot3 / 2 * 100 * 100},
    {"octagon", CGeoTypeParam::kGeoOctagon, {{80}}, {{80}}, 2 * (1 + kRoot2) * 80 * 80},
    {"stacked rectangles",
     CGeoTypeParam::kGeoI1,
     {{100, 300, 200, 50, 400, 60}},
     {{100, 300, 200, 50, 400, 60}},
     300 * 60 + 100 * 400 + 200 * 50},
    // An I: the cross test must turn it down before the stack test sees it.
    {"stacked rectangles, ends alike",
     CGeoTypeParam::kGeoI1,
     {{100, 300, 300, 50, 400, 60}},
     {{100, 300, 300, 50, 400, 60}},
     300 * 60 + 100 * 400 + 300 * 50},
    {"haunched stack",
     CGeoTypeParam::kGeoI2,
     {{100, 300, 200, 50, 400, 60, 30, 40}},
     {{100, 300, 200, 50, 400, 60, 30, 40}},
     300 * 60 + 200 * 40 + 100 * 400 + 150 * 30 + 200 * 50},
    {"F",
     CGeoTypeParam::kGeoF,
     {{150, 60, 120, 100, 40, 80, 50}},
     {{150, 60, 120, 100, 40, 80, 50}},
     210 * 50 + 60 * 220 + 120 * 40,
     true},
    {"trapezoid on a rectangle",
     CGeoTypeParam::kGeoSzctzjb,
     {{100, 300, 80, 60}},
     {{100, 300, 80, 60}},
     300 * 60 + 200 * 80},
    {"flared hexagon",
     CGeoTypeParam::kGeoZdcszct,
     {{300, 50, 200, 120, 80}},
     {{300, 50, 200, 120, 80}},
     350 * 80 + 300 * 120},
    // Its sloped sides are parallel in pairs as well as its ends.
    {"flared hexagon, parallel slopes",
     CGeoTypeParam::kGeoZdcszct,
     {{300, 50, 200, 160, 80}},
     {{300, 50, 200, 160, 80}},
     350 * 80 + 300 * 160},
    // Centrally symmetric: all three pairs of opposite sides are parallel.
    {"flared hexagon, ends alike",
     CGeoTypeParam::kGeoZdcszct,
     {{300, 100, 300, 100, 100}},
     {{300, 100, 300, 100, 100}},
     400 * 100 + 400 * 100},
    // No clear web, no gap: still the shapes they are drawn as.
    {"Z without a clear web",
     CGeoTypeParam::kGeoZ,
     {{80, 40, 120, 30, 0, 50}},
     {{80, 40, 120, 30, 0, 50}},
     120 * 30 + 160 * 50,
     true},
    {"F without a gap",
     CGeoTypeParam::kGeoF,
     {{150, 60, 120, 100, 40, 0, 50}},
     {{150, 60, 120, 100, 40, 0, 50}},
     210 * 50 + 60 * 140 + 120 * 40,
     true},
};

}  // namespace section_test
