// Shapes and comparisons shared by the tests of merging, breaking and the area operations.
#pragma once

#include <quoin/planar/CGeArea.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace regionops {

inline CGeBorder Line(double x1, double y1, double x2, double y2) {
  return CGeBorder(AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x2, y2, 0.0), 0.0);
}

/// The arc of the circle about (cx, cy) with radius r from angle `from` to angle `to` (degrees),
/// counter-clockwise when to > from, clockwise otherwise.
inline CGeBorder Arc(double cx, double cy, double r, double from, double to) {
  const double a = from * std::numbers::pi / 180.0;
  const double b = to * std::numbers::pi / 180.0;
  return CGeBorder(AcGePoint3d(cx + r * std::cos(a), cy + r * std::sin(a), 0.0),
                   AcGePoint3d(cx + r * std::cos(b), cy + r * std::sin(b), 0.0), std::tan((b - a) / 4.0));
}

inline BorderList Borders(std::initializer_list<CGeBorder> borders) {
  BorderList list;
  for (const CGeBorder& border : borders) list.Add(border);
  return list;
}

/// The four sides of the rectangle with corners (x1, y1) and (x2, y2), counter-clockwise.
inline void AddRect(BorderList& list, double x1, double y1, double x2, double y2) {
  list.Add(Line(x1, y1, x2, y1));
  list.Add(Line(x2, y1, x2, y2));
  list.Add(Line(x2, y2, x1, y2));
  list.Add(Line(x1, y2, x1, y1));
}

inline CGeArea RectArea(double x1, double y1, double x2, double y2) {
  BorderList sides;
  AddRect(sides, x1, y1, x2, y2);
  CGeArea area;
  area.Set(sides);
  return area;
}

inline std::string Text(const CGeBorder& b) {
  const AcGePoint3d p = b.GetPointBegin();
  const AcGePoint3d q = b.GetPointEnd();
  std::ostringstream text;
  text.precision(12);
  text << "(" << p.x << "," << p.y << ")-(" << q.x << "," << q.y << ") bulge " << b.GetBulge();
  return text.str();
}

inline std::string Text(const BorderList& list) {
  std::ostringstream text;
  for (const CGeBorder& b : list) text << "  " << Text(b) << "\n";
  return text.str();
}

/// Whether the two borders have the same ends (in this order) and bulge within `tol`.
inline bool SameBorder(const CGeBorder& a, const CGeBorder& b, double tol = 1e-6) {
  return a.GetPointBegin().distanceTo(b.GetPointBegin()) <= tol &&
         a.GetPointEnd().distanceTo(b.GetPointEnd()) <= tol && std::abs(a.GetBulge() - b.GetBulge()) <= tol;
}

inline testing::AssertionResult SameBorders(const BorderList& actual, const BorderList& expected,
                                            double tol = 1e-6) {
  bool same = actual.GetSize() == expected.GetSize();
  for (INT_PTR i = 0; same && i < actual.GetSize(); ++i) same = SameBorder(actual[i], expected[i], tol);
  if (same) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got\n" << Text(actual) << "expected\n" << Text(expected);
}

}  // namespace regionops
