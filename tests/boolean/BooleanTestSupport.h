// Outlines with arcs for the boolean tests: building them, moving them, and measuring results.
#pragma once

#include "planar/SignedRingArea.h"
#include "planar/ZrDbPLineTestSupport.h"
#include "support/Placements.h"

#include <gtest/gtest.h>

#include <quoin/boolean/BooleanDbPoly.h>
#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/planar/ZrDbPLine.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace boolean_test {

using quoin::test::MakePolyline;
using quoin::test::Reversed;
using quoin::test::StartedAt;
using quoin::test::Vertex;
using quoin::test::VertexList;

inline constexpr double kPi = std::numbers::pi;

/// A closed outline with closed holes, each a ring of vertices with bulges.
struct Shape {
  VertexList outline;
  std::vector<VertexList> holes;
};

inline VertexList Rect(double x0, double y0, double x1, double y1) {
  return {{{x0, y0, 0}}, {{x1, y0, 0}}, {{x1, y1, 0}}, {{x0, y1, 0}}};
}

/// The circle as two half turns, counter-clockwise.
inline VertexList Circle(double cx, double cy, double r) {
  return {{{cx - r, cy, 0}, 1.0}, {{cx + r, cy, 0}, 1.0}};
}

inline VertexList Moved(const VertexList& ring, const AcGeMatrix3d& motion) {
  VertexList out;
  for (const Vertex& v : ring) out.push_back({motion * v.point, v.bulge});
  return out;
}

inline Shape Moved(const Shape& shape, const AcGeMatrix3d& motion) {
  Shape out{Moved(shape.outline, motion), {}};
  for (const VertexList& hole : shape.holes) out.holes.push_back(Moved(hole, motion));
  return out;
}

inline AcGeMatrix3d Translation(double dx, double dy) {
  AcGeMatrix3d m;
  m.setToTranslation(AcGeVector3d(dx, dy, 0.0));
  return m;
}

inline ZrDbPLine Closed(const VertexList& ring) {
  return MakePolyline(ring, 1);
}

/// Signed area in XY, counter-clockwise positive, arcs included.
inline double SignedArea(const VertexList& ring) {
  return quoin::SignedRingArea(
      static_cast<int>(ring.size()), [&](int i) { return ring[static_cast<std::size_t>(i)].point; },
      [&](int i) { return ring[static_cast<std::size_t>(i)].bulge; });
}

inline double SignedArea(const ZrDbPLine& polyline) {
  return SignedArea(quoin::test::VerticesOf(polyline));
}

inline double Area(const Shape& shape) {
  double area = std::abs(SignedArea(shape.outline));
  for (const VertexList& hole : shape.holes) area -= std::abs(SignedArea(hole));
  return area;
}

/// A heap record of the shape that the caller owns.
inline BooleanDbPoly* NewRecord(const Shape& shape) {
  BooleanDbPoly* record = ZrHeap::Track(new BooleanDbPoly);
  record->m_outline = Closed(shape.outline);
  for (const VertexList& hole : shape.holes)
    record->m_holes.append(ZrHeap::Track(new ZrDbPLine(Closed(hole))));
  return record;
}

/// A list of records that deletes them with itself.
struct RecordList {
  RecordList() = default;
  RecordList(RecordList&& other) noexcept : list(other.list) { other.list.setLogicalLength(0); }
  RecordList(const RecordList&) = delete;
  RecordList& operator=(const RecordList&) = delete;
  ~RecordList() { list.DeleteAllItems(); }

  int size() const { return list.length(); }
  const BooleanDbPoly& operator[](int i) const { return *list[i]; }

  ZrArray<BooleanDbPoly*> list;
};

/// The area of results: each outline less its holes, whatever their turning sense.
inline double Area(const ZrArray<BooleanDbPoly*>& results) {
  double area = 0.0;
  for (int i = 0; i < results.length(); ++i) {
    area += std::abs(SignedArea(results[i]->m_outline));
    for (int h = 0; h < results[i]->m_holes.length(); ++h)
      area -= std::abs(SignedArea(*results[i]->m_holes[h]));
  }
  return area;
}

inline double Area(const RecordList& results) {
  return Area(results.list);
}

/// The area of a flat record: outer faces less holes, straight edges read in XY.
inline double Area(const Ent3dData& data) {
  double area = 0.0;
  for (int k = 0; k < data.m_faceDefineArr.length();) {
    const int count = data.m_faceDefineArr[k];
    const int n = std::abs(count);
    VertexList ring;
    for (int i = 1; i <= n; ++i) ring.push_back({data.m_ptArr[data.m_faceDefineArr[k + i]], 0.0});
    area += (count < 0 ? -1.0 : 1.0) * std::abs(SignedArea(ring));
    k += n + 1;
  }
  return area;
}

/// The signed counts of a record's face list, in order.
inline std::vector<int> FaceCounts(const Ent3dData& data) {
  std::vector<int> counts;
  for (int k = 0; k < data.m_faceDefineArr.length(); k += std::abs(data.m_faceDefineArr[k]) + 1) {
    counts.push_back(data.m_faceDefineArr[k]);
  }
  return counts;
}

/// The points of face `index` of the record's face list.
inline std::vector<AcGePoint3d> FacePoints(const Ent3dData& data, int index) {
  int k = 0;
  for (int f = 0; f < index; ++f) k += std::abs(data.m_faceDefineArr[k]) + 1;
  std::vector<AcGePoint3d> points;
  for (int i = 1; i <= std::abs(data.m_faceDefineArr[k]); ++i)
    points.push_back(data.m_ptArr[data.m_faceDefineArr[k + i]]);
  return points;
}

inline std::string Describe(const VertexList& ring) {
  std::ostringstream text;
  text.precision(17);
  for (const Vertex& v : ring) text << "{{" << v.point.x << ", " << v.point.y << "}, " << v.bulge << "} ";
  return text.str();
}

inline std::string Describe(const Shape& shape) {
  std::string text = "outline " + Describe(shape.outline);
  for (const VertexList& hole : shape.holes) text += "\n  hole " + Describe(hole);
  return text;
}

inline std::string Describe(const ZrArray<BooleanDbPoly*>& results) {
  std::string text;
  for (int i = 0; i < results.length(); ++i) {
    text += "result " + std::to_string(i) + ": " + Describe(quoin::test::VerticesOf(results[i]->m_outline)) +
            "\n";
    for (int h = 0; h < results[i]->m_holes.length(); ++h) {
      text += "  hole " + Describe(quoin::test::VerticesOf(*results[i]->m_holes[h])) + "\n";
    }
  }
  return text;
}

/// The centre of the arc from `a` to `b` with `bulge` (not 0).
inline AcGePoint2d ArcCentre(const AcGePoint3d& a, const AcGePoint3d& b, double bulge) {
  const double theta = 4.0 * std::atan(bulge);
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double cot = std::cos(theta / 2) / std::sin(theta / 2);
  return {(a.x + b.x) / 2 - dy / 2 * cot, (a.y + b.y) / 2 + dx / 2 * cot};
}

inline double ArcRadius(const AcGePoint3d& a, const AcGePoint3d& b, double bulge) {
  const double theta = 4.0 * std::atan(bulge);
  return std::hypot(b.x - a.x, b.y - a.y) / (2.0 * std::abs(std::sin(theta / 2)));
}

/// The point of the arc from `a` to `b` with `bulge` at fraction `t` of its turn.
inline AcGePoint3d ArcPoint(const AcGePoint3d& a, const AcGePoint3d& b, double bulge, double t) {
  if (bulge == 0.0) return a + (b - a) * t;
  const AcGePoint2d c = ArcCentre(a, b, bulge);
  const double turn = 4.0 * std::atan(bulge) * t;
  const double x = a.x - c.x;
  const double y = a.y - c.y;
  return {c.x + x * std::cos(turn) - y * std::sin(turn), c.y + x * std::sin(turn) + y * std::cos(turn), 0.0};
}

/// The ring's points with every arc sampled at steps of at most `step` radians of turn.
inline std::vector<AcGePoint3d> Densified(const VertexList& ring, double step) {
  std::vector<AcGePoint3d> points;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vertex& v = ring[i];
    const AcGePoint3d& next = ring[(i + 1) % ring.size()].point;
    points.push_back(v.point);
    if (v.bulge == 0.0) continue;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(4.0 * std::atan(v.bulge)) / step)));
    for (int k = 1; k < steps; ++k)
      points.push_back(ArcPoint(v.point, next, v.bulge, static_cast<double>(k) / steps));
  }
  return points;
}

/// The length of the ring's arcs.
inline double ArcLength(const VertexList& ring) {
  double length = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vertex& v = ring[i];
    if (v.bulge == 0.0) continue;
    const AcGePoint3d& next = ring[(i + 1) % ring.size()].point;
    length += std::abs(4.0 * std::atan(v.bulge)) * ArcRadius(v.point, next, v.bulge);
  }
  return length;
}

inline double ArcLength(const Shape& shape) {
  double length = ArcLength(shape.outline);
  for (const VertexList& hole : shape.holes) length += ArcLength(hole);
  return length;
}

/// The area between each arc of the ring and the chords the flattening replaces it by (at most 10
/// degrees and 200 units of arc per chord, 3 to 100 chords): what the chords alone lose.
inline double ChordError(const VertexList& ring) {
  double error = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vertex& v = ring[i];
    if (std::abs(v.bulge) < 1e-4) continue;
    const AcGePoint3d& next = ring[(i + 1) % ring.size()].point;
    const double sweep = std::abs(4.0 * std::atan(v.bulge));
    const double radius = ArcRadius(v.point, next, v.bulge);
    const double step = std::min(10.0 * kPi / 180.0, 200.0 / radius);
    const int chords = std::clamp(static_cast<int>(std::ceil(sweep / step - 0.001)), 3, 100);
    const double angle = sweep / chords;
    error += chords * radius * radius * (angle - std::sin(angle)) / 2.0;
  }
  return error;
}

inline double ChordError(const Shape& shape) {
  double error = ChordError(shape.outline);
  for (const VertexList& hole : shape.holes) error += ChordError(hole);
  return error;
}

}  // namespace boolean_test
