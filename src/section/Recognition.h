// What the shape recognisers share: the ring of straight edges they read, their parallel and
// perpendicular tests, and the writing of a recognised record.
#pragma once

#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeMatrix2d.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGeTol.h>
#include <quoin/platform/ge/AcGeVector2d.h>
#include <quoin/section/CGeoTypeParam.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <utility>

namespace quoin::recognition {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline AcGeTol MakeTol(double equalPoint, double equalVector) {
  AcGeTol tol;
  tol.setEqualPoint(equalPoint);
  tol.setEqualVector(equalVector);
  return tol;
}

/// Edges count as parallel or perpendicular when the sine or cosine between them is at most
/// 0.005 (about 0.3 degrees).
inline const AcGeTol& ShapeTol() {
  static const AcGeTol tol = MakeTol(5.0, 0.005);
  return tol;
}

inline bool IsParallelTo(const AcGeLinearEnt2d& a, const AcGeLinearEnt2d& b) {
  return a.isParallelTo(b, ShapeTol());
}

inline bool IsPerpendicularTo(const AcGeLinearEnt2d& a, const AcGeLinearEnt2d& b) {
  return a.isPerpendicularTo(b, ShapeTol());
}

/// The sum of the two vectors is longer than the first: they run the same way, within 120 degrees
/// for vectors of equal length.
inline bool IsSameDirection(const AcGeVector2d& u, const AcGeVector2d& v) {
  return (u + v).length() > u.length();
}

/// Lines and sides that meet within 1e-6 drawing units touch. An outline at site coordinates
/// (1e9) carries about 1e-7 of rounding in each vertex, and a shape whose sides just touch, such
/// as a Z without a clear web, must read alike wherever it lies.
inline const AcGeTol& TouchTol() {
  static const AcGeTol tol = MakeTol(1e-6, AcGeTol().equalVector());
  return tol;
}

/// Where the line through `point` along `direction` meets `curve`, if it does.
inline std::optional<AcGePoint2d> LineMeets(const AcGePoint2d& point, const AcGeVector2d& direction,
                                            const AcGeLinearEnt2d& curve) {
  AcGePoint2d crossing;
  if (!AcGeLine2d(point, direction).intersectWith(curve, crossing, TouchTol())) return std::nullopt;
  return crossing;
}

/// The angle of `v` folded from [0, 2pi) into [0, pi].
inline double FoldedAngle(const AcGeVector2d& v) {
  const double angle = v.angle();
  return angle > kPi ? angle - kPi : angle;
}

/// The smaller of the two ways round between two angles of [0, 2pi): directions just either side
/// of +X are close.
inline double AngleGap(double a, double b) {
  const double gap = std::abs(a - b);
  return std::min(gap, kTwoPi - gap);
}

/// Writes the shape and its dimensions, in the order of the catalogue.
inline void SetParams(CGeoTypeParam& param, CGeoTypeParam::GeometricalType type,
                      std::initializer_list<double> dims) {
  param.m_type = type;
  param.m_params.removeAll();
  for (double dim : dims) param.m_params.append(dim);
}

inline AcGePoint2d TurnedAbout(const AcGePoint2d& point, double angle, const AcGePoint2d& centre) {
  AcGePoint2d turned = point;
  return turned.rotateBy(angle, centre);
}

/// Writes the placement of a recognised section: base point (x and y), angle, mirror flag and the
/// matrix made of them.
inline void Place(CGeoTypeParam& param, const AcGePoint2d& base, double angle, bool mirror) {
  param.m_ptBase.x = base.x;
  param.m_ptBase.y = base.y;
  param.m_dAngle = angle;
  param.m_bMirror = mirror ? 1 : 0;
  AcGeMatrix3d matrix;
  matrix.setToRotation(angle, AcGeVector3d::kZAxis);
  if (mirror) {
    AcGeMatrix3d halfTurn;
    halfTurn.setToMirroring(AcGeLine3d::kYAxis);
    matrix = halfTurn * matrix;
  }
  matrix(0, 3) = base.x;
  matrix(1, 3) = base.y;
  param.m_matrix = matrix;
}

/// The n edges of a straight outline, indexed round the ring: edge n is edge 0 again and edge -1
/// the last one.
class EdgeRing {
 public:
  EdgeRing(const AcGeLineSeg2d* edges, int count) : m_edges(edges), m_count(count) {}

  int Count() const { return m_count; }
  /// `i` brought into 0 ... n - 1.
  int Wrap(int i) const {
    while (i < 0) i += m_count;
    while (i >= m_count) i -= m_count;
    return i;
  }

  const AcGeLineSeg2d& Edge(int i) const { return m_edges[Wrap(i)]; }
  /// The length rounded to a whole drawing unit, half up.
  double L(int i) const { return std::floor(Length(i) + 0.5); }
  double Length(int i) const { return Edge(i).length(); }
  /// End minus start.
  AcGeVector2d D(int i) const { return Edge(i).endPoint() - Edge(i).startPoint(); }
  AcGeVector2d Dir(int i) const { return Edge(i).direction(); }
  AcGePoint2d Start(int i) const { return Edge(i).startPoint(); }
  AcGePoint2d End(int i) const { return Edge(i).endPoint(); }
  AcGePoint2d Mid(int i) const { return Edge(i).midPoint(); }
  AcGeLine2d Line(int i) const { return AcGeLine2d(Start(i), End(i)); }

  /// The segment from the middle of edge b to the middle of edge c meets the line of edge a.
  bool IsIn(int a, int b, int c) const {
    AcGePoint2d crossing;
    return AcGeLineSeg2d(Mid(b), Mid(c)).intersectWith(Line(a), crossing);
  }

 private:
  const AcGeLineSeg2d* m_edges;
  int m_count;
};

/// The axis of an outline whose edges `a` and `b` are its parallel ends, run opposite ways: square
/// to their direction weighted by their lengths, which a coarse grid disturbs least on the longer
/// end, through the middle between their midpoints.
inline AcGeLine2d EndsAxis(const EdgeRing& ring, int a, int b) {
  const AcGeVector2d along = (ring.D(a) - ring.D(b)).normal();
  return AcGeLine2d(ring.Mid(a) + (ring.Mid(b) - ring.Mid(a)) / 2, AcGeVector2d(-along.y, along.x));
}

/// Each vertex of the pairs, mirrored in `axis`, lands within `tol` of the other vertex of its pair:
/// the outline is symmetric about the axis, to the length tolerance rather than only to the angle
/// tolerance, which over a side of building size lets a corner stray by tens of units.
inline bool IsMirrorImage(const EdgeRing& ring, const AcGeLine2d& axis,
                          std::initializer_list<std::pair<int, int>> pairs, double tol) {
  AcGeMatrix2d mirror;
  mirror.setToMirroring(axis);
  for (const auto& [a, b] : pairs) {
    if (!((mirror * ring.Start(a)).distanceTo(ring.Start(b)) <= tol)) return false;
  }
  return true;
}

}  // namespace quoin::recognition
