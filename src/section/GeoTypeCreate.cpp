// The builders of the standard section outlines.
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/section/CGeoTypeCreate.h>
#include <quoin/section/CStandardSection.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using Type = CGeoTypeParam::GeometricalType;

struct Vertex {
  AcGePoint2d point;
  double bulge = 0.0;
};

/// A closed outline in the local frame; each bulge shapes the segment to the next vertex.
using Outline = std::vector<Vertex>;

/// The dimensions of one record, read as p0, p1, ...
class Dims {
 public:
  explicit Dims(const AcArray<double>& values) : m_values(values) {}
  double operator[](int i) const { return m_values[i]; }

 private:
  const AcArray<double>& m_values;
};

Outline Straight(std::initializer_list<AcGePoint2d> points) {
  Outline outline;
  for (const AcGePoint2d& point : points) outline.push_back({point, 0.0});
  return outline;
}

std::optional<Outline> Rectangle(const Dims& p) {
  const double a = p[0] / 2;
  const double b = p[1] / 2;
  return Straight({{-a, -b}, {a, -b}, {a, b}, {-a, b}});
}

/// Two half circles, counter-clockwise.
std::optional<Outline> Circle(const Dims& p) {
  const double r = p[0] / 2;
  return Outline{{{-r, 0.0}, 1.0}, {{r, 0.0}, 1.0}};
}

/// Drawing units. A segment whose radius lies this close to its rise is drawn as a half circle.
constexpr double kHalfCircleSnap = 0.1;

/// The chord along X through the origin, the arc back over positive y. The bulge is the rise over
/// half the chord, so a rise above half the chord draws the arc over a half circle; a segment whose
/// radius lies within `kHalfCircleSnap` of its rise is drawn as the half circle itself.
std::optional<Outline> CircularSegment(const Dims& p) {
  const double chord = p[0];
  const double rise = p[1];
  if (chord == 0.0) return std::nullopt;
  double bulge = 2.0 * rise / chord;
  if (rise != 0.0) {
    const double radius = rise / 2 + chord * chord / (8 * rise);
    if (std::abs(radius - rise) <= kHalfCircleSnap) bulge = 1.0;
  }
  if (!std::isfinite(bulge)) return std::nullopt;
  return Outline{{{-chord / 2, 0.0}, 0.0}, {{chord / 2, 0.0}, bulge}};
}

std::optional<Outline> TSection(const Dims& p) {
  const double w = p[1] / 2;
  const double f = p[3] / 2;
  return Straight({{-w, -f - p[4]},
                   {w, -f - p[4]},
                   {w, -f},
                   {w + p[2], -f},
                   {w + p[2], f},
                   {-w - p[0], f},
                   {-w - p[0], -f},
                   {-w, -f}});
}

std::optional<Outline> LSection(const Dims& p) {
  const double a = p[0] / 2;
  const double t = p[3] / 2;
  return Straight({{-a, -t}, {a + p[1], -t}, {a + p[1], t}, {a, t}, {a, t + p[2]}, {-a, t + p[2]}});
}

std::optional<Outline> Cross(const Dims& p) {
  const double w = p[1] / 2;
  const double h = p[4] / 2;
  return Straight({{-w, -h - p[5]},
                   {w, -h - p[5]},
                   {w, -h},
                   {w + p[2], -h},
                   {w + p[2], h},
                   {w, h},
                   {w, h + p[3]},
                   {-w, h + p[3]},
                   {-w, h},
                   {-w - p[0], h},
                   {-w - p[0], -h},
                   {-w, -h}});
}

std::optional<Outline> ZSection(const Dims& p) {
  const double w = p[1] / 2;
  const double b = p[5] / 2;
  return Straight({{-w, -b},
                   {w + p[2], -b},
                   {w + p[2], b},
                   {w, b},
                   {w, b + p[3] + p[4]},
                   {-w - p[0], b + p[3] + p[4]},
                   {-w - p[0], b + p[4]},
                   {-w, b + p[4]}});
}

/// Refused when the legs are too short to reach from one parallel side to the other; legs of just
/// the needed length give a flat outline.
std::optional<Outline> IsoscelesTrapezoid(const Dims& p) {
  const double t = p[0] / 2;
  const double u = p[1] / 2;
  const double d = std::abs(u - t);
  if (d > p[2]) return std::nullopt;
  const double k = std::sqrt(p[2] * p[2] - d * d) / 2;
  return Straight({{-u, -k}, {u, -k}, {t, k}, {-t, k}});
}

/// Counter-clockwise from the left end of the bottom side.
Outline EvenPolygon(const Dims& p, int count) {
  const double side = p[0];
  const double apothem = (side / 2) / std::tan(std::numbers::pi / count);
  Outline outline{{{-side / 2, -apothem}, 0.0}};
  AcGeVector2d step(side, 0.0);
  for (int i = 1; i < count; ++i) {
    outline.push_back({outline.back().point + step, 0.0});
    step.rotateBy(2 * std::numbers::pi / count);
  }
  return outline;
}

std::optional<Outline> Hexagon(const Dims& p) {
  return EvenPolygon(p, 6);
}

std::optional<Outline> Octagon(const Dims& p) {
  return EvenPolygon(p, 8);
}

std::optional<Outline> StackedRectangles(const Dims& p) {
  const double e = p[5] / 2;
  const double m = e + p[4];
  const double t = m + p[3];
  return Straight({{-p[2] / 2, m},
                   {-p[0] / 2, m},
                   {-p[0] / 2, e},
                   {-p[1] / 2, e},
                   {-p[1] / 2, -e},
                   {p[1] / 2, -e},
                   {p[1] / 2, e},
                   {p[0] / 2, e},
                   {p[0] / 2, m},
                   {p[2] / 2, m},
                   {p[2] / 2, t},
                   {-p[2] / 2, t}});
}

std::optional<Outline> HaunchedStack(const Dims& p) {
  const double e = p[5] / 2;
  const double y1 = e + p[7];
  const double y2 = y1 + p[4];
  const double y3 = y2 + p[6];
  const double y4 = y3 + p[3];
  return Straight({{-p[2] / 2, y4},
                   {-p[2] / 2, y3},
                   {-p[0] / 2, y2},
                   {-p[0] / 2, y1},
                   {-p[1] / 2, e},
                   {-p[1] / 2, -e},
                   {p[1] / 2, -e},
                   {p[1] / 2, e},
                   {p[0] / 2, y1},
                   {p[0] / 2, y2},
                   {p[2] / 2, y3},
                   {p[2] / 2, y4}});
}

std::optional<Outline> FSection(const Dims& p) {
  const double w = p[1] / 2;
  const double t = p[6] / 2;
  const double y1 = t + p[5];
  const double y2 = y1 + p[4];
  const double y3 = y2 + p[3];
  return Straight({{-p[0] - w, -t},
                   {w, -t},
                   {w, y1},
                   {w + p[2], y1},
                   {w + p[2], y2},
                   {w, y2},
                   {w, y3},
                   {-w, y3},
                   {-w, t},
                   {-p[0] - w, t}});
}

std::optional<Outline> TrapezoidOnRectangle(const Dims& p) {
  const double k = p[2] / 2;
  return Straight({{-p[1] / 2, -k},
                   {-p[1] / 2, -k - p[3]},
                   {p[1] / 2, -k - p[3]},
                   {p[1] / 2, -k},
                   {p[0] / 2, k},
                   {-p[0] / 2, k}});
}

std::optional<Outline> FlaredHexagon(const Dims& p) {
  const double k = (p[3] + p[4]) / 2;
  const double f = p[4] - k;
  return Straight({{-p[2] / 2, k},
                   {-p[0] / 2 - p[1], f},
                   {-p[0] / 2, -k},
                   {p[0] / 2, -k},
                   {p[0] / 2 + p[1], f},
                   {p[2] / 2, k}});
}

struct Builder {
  int dimensionCount;
  std::optional<Outline> (*build)(const Dims&);
};

/// The builder of a type, if it has one.
std::optional<Builder> BuilderOf(Type type) {
  switch (type) {
    case CGeoTypeParam::kGeoRectangle:
      return Builder{2, Rectangle};
    case CGeoTypeParam::kGeoCircle:
      return Builder{1, Circle};
    case CGeoTypeParam::kGeoT:
      return Builder{5, TSection};
    case CGeoTypeParam::kGeoL:
      return Builder{4, LSection};
    case CGeoTypeParam::kGeoSemiCircle:
      return Builder{2, CircularSegment};
    case CGeoTypeParam::kGeoCross:
      return Builder{6, Cross};
    case CGeoTypeParam::kGeoZ:
      return Builder{6, ZSection};
    case CGeoTypeParam::kGeoIsoscelesTrapezoid:
      return Builder{3, IsoscelesTrapezoid};
    case CGeoTypeParam::kGeoHexagon:
      return Builder{1, Hexagon};
    case CGeoTypeParam::kGeoOctagon:
      return Builder{1, Octagon};
    case CGeoTypeParam::kGeoI1:
      return Builder{6, StackedRectangles};
    case CGeoTypeParam::kGeoI2:
      return Builder{8, HaunchedStack};
    case CGeoTypeParam::kGeoF:
      return Builder{7, FSection};
    case CGeoTypeParam::kGeoSzctzjb:
      return Builder{4, TrapezoidOnRectangle};
    case CGeoTypeParam::kGeoZdcszct:
      return Builder{5, FlaredHexagon};
    default:
      return std::nullopt;
  }
}

std::optional<Outline> Build(const CGeoTypeParam& param) {
  const std::optional<Builder> builder = BuilderOf(param.m_type);
  if (!builder || param.m_params.length() != builder->dimensionCount) return std::nullopt;
  return builder->build(Dims(param.m_params));
}

}  // namespace

bool CGeoTypeCreate::CreateFromGeoParam(ZrDbPLine& polyline, const CGeoTypeParam& param) {
  if (polyline.numVerts() > 0) polyline.reset(0, 0);
  // The builders draw in the XY plane; a normal left over from an earlier use of the polyline
  // would tilt the plane that its vertices are read in.
  polyline.setNormal(AcGeVector3d::kZAxis);
  if (!CreateOriginalGeo(polyline, param)) return false;
  polyline.transformBy(param.m_matrix);
  return true;
}

bool CGeoTypeCreate::CreateOriginalGeo(ZrDbPLine& polyline, const CGeoTypeParam& param) {
  const std::optional<Outline> outline = Build(param);
  if (!outline) return false;
  for (std::size_t i = 0; i < outline->size(); ++i) {
    polyline.addVertexAt(static_cast<__int64>(i), (*outline)[i].point, (*outline)[i].bulge);
  }
  polyline.setClosed(1);
  CStandardSection::Standardization(polyline);
  return true;
}

bool CGeoTypeCreate::CreateOriginalGeo(AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                                       const CGeoTypeParam& param) {
  ZrDbPLine polyline;
  if (!CreateOriginalGeo(polyline, param) || polyline.numVerts() == 0) return false;
  points.removeAll();
  bulges.removeAll();
  for (int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint3d point;
    polyline.getPointAt(i, point);
    points.append(AcGePoint3d(point.x, point.y, 0.0));
    bulges.append(polyline.getBulgeAt(i));
  }
  return true;
}
