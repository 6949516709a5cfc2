// Plans of borders for region tests, and the variants of one plan that faults hide in: shuffled,
// each border reversed, moved to site coordinates.
#pragma once

#include <gtest/gtest.h>

#include <quoin/planar/CGeArea.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/region/CAreaAnalyse.h>

#include "support/Placements.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace region_test {

inline constexpr double kPi = std::numbers::pi;

/// One border in XY: from (x1, y1) to (x2, y2) with a bulge.
struct Wall {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  double bulge = 0.0;
};

using Plan = std::vector<Wall>;

inline std::string Describe(const Plan& plan) {
  std::ostringstream out;
  out.precision(17);
  for (const Wall& w : plan)
    out << "{" << w.x1 << "," << w.y1 << "," << w.x2 << "," << w.y2 << "," << w.bulge << "} ";
  return out.str();
}

/// The four sides of rect(a, b, c, d), counter-clockwise from (a, b).
inline void AddRect(Plan& plan, double a, double b, double c, double d) {
  plan.push_back({a, b, c, b});
  plan.push_back({c, b, c, d});
  plan.push_back({c, d, a, d});
  plan.push_back({a, d, a, b});
}

/// The sides of the closed polyline through the points.
inline void AddRing(Plan& plan, const std::vector<std::pair<double, double>>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& [x1, y1] = points[i];
    const auto& [x2, y2] = points[(i + 1) % points.size()];
    plan.push_back({x1, y1, x2, y2});
  }
}

/// Where a variant of a plan lies: moved by an offset.
struct Shift {
  double dx = 0.0;
  double dy = 0.0;
};

inline BorderList ToBorders(const Plan& plan, Shift shift = {}) {
  BorderList borders;
  for (const Wall& w : plan) {
    CGeBorder border(AcGePoint3d(w.x1 + shift.dx, w.y1 + shift.dy, 0.0),
                     AcGePoint3d(w.x2 + shift.dx, w.y2 + shift.dy, 0.0), w.bulge);
    borders.Add(border);
  }
  return borders;
}

/// The border run the other way.
inline Wall Flipped(const Wall& w) {
  return {w.x2, w.y2, w.x1, w.y1, -w.bulge};
}

/// The plan with every border run the other way.
inline Plan Reversed(const Plan& plan) {
  Plan out;
  for (const Wall& w : plan) out.push_back(Flipped(w));
  return out;
}

inline Plan Shuffled(const Plan& plan, unsigned seed) {
  Plan out(plan);
  std::mt19937 random(seed);
  std::shuffle(out.begin(), out.end(), random);
  return out;
}

/// The plan as given, reversed, shuffled, shuffled and reversed, and each of these at site
/// coordinates.
struct Variant {
  std::string name;
  Plan plan;
  Shift shift;
};

inline std::vector<Variant> Variants(const Plan& plan, unsigned seed = 7) {
  std::vector<Variant> out;
  const Plan orders[] = {plan, Reversed(plan), Shuffled(plan, seed), Reversed(Shuffled(plan, seed + 1))};
  const char* names[] = {"as given", "reversed", "shuffled", "shuffled and reversed"};
  for (int i = 0; i < 4; ++i) {
    out.push_back({names[i], orders[i], {}});
    out.push_back({std::string(names[i]) + " at site coordinates", orders[i], {5e8, 3e8}});
  }
  return out;
}

/// One way of drawing a plan that must give the same regions: the borders in a shuffled order,
/// some run the other way, mirrored or not, under one rigid placement.
struct Drawing {
  std::string name;
  BorderList borders;
};

/// The plan in `orders` seeded shuffles, each with every other border reversed or with none,
/// mirrored about the y axis or not, under every placement of `quoin::test::Placements` (turned,
/// moved to (5e8, 3e8), both).
inline std::vector<Drawing> Drawings(const Plan& plan, int orders = 3) {
  std::vector<Drawing> out;
  for (int order = 0; order < orders; ++order) {
    Plan shuffled = order == 0 ? plan : Shuffled(plan, 100 + static_cast<unsigned>(order));
    for (const bool reversed : {false, true}) {
      Plan drawn = shuffled;
      if (reversed) {
        for (std::size_t i = 0; i < drawn.size(); i += 2) drawn[i] = Flipped(drawn[i]);
      }
      for (const bool mirrored : {false, true}) {
        for (const quoin::test::Placement& place : quoin::test::Placements()) {
          Drawing drawing;
          drawing.name = "order " + std::to_string(order) + (reversed ? ", some reversed" : "") +
                         (mirrored ? ", mirrored" : "") + ", " + place.name;
          for (const Wall& w : drawn) {
            const double m = mirrored ? -1.0 : 1.0;
            drawing.borders.Add(CGeBorder(place(AcGePoint3d(m * w.x1, w.y1, 0.0)),
                                          place(AcGePoint3d(m * w.x2, w.y2, 0.0)), m * w.bulge));
          }
          out.push_back(std::move(drawing));
        }
      }
    }
  }
  return out;
}

/// The areas of the outlines, ascending.
inline std::vector<double> Areas(const CAreaAnalyse::AreaList& areas) {
  std::vector<double> out;
  for (const CGeArea& area : areas) out.push_back(area.GetArea());
  std::sort(out.begin(), out.end());
  return out;
}

/// The areas of the regions of the requested types after analysing the plan.
inline std::vector<double> RegionAreas(const Plan& plan, int flags, Shift shift = {}) {
  CAreaAnalyse engine;
  engine.Anayse(ToBorders(plan, shift), 0);
  CAreaAnalyse::AreaList areas;
  engine.GetArea(areas, flags);
  return Areas(areas);
}

/// The areas, at least `tol` apart from what they are expected to be, for a readable failure.
inline ::testing::AssertionResult SameAreas(const std::vector<double>& actual, std::vector<double> expected,
                                            double tol) {
  std::sort(expected.begin(), expected.end());
  bool same = actual.size() == expected.size();
  for (std::size_t i = 0; same && i < actual.size(); ++i) same = std::abs(actual[i] - expected[i]) <= tol;
  if (same) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out.precision(12);
  out << "areas {";
  for (double a : actual) out << " " << a;
  out << " }, expected {";
  for (double a : expected) out << " " << a;
  out << " }";
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace region_test
