// Recognition of the sections with sloped sides: the regular polygons, the isosceles trapezoid and
// the two symmetric hexagons.
#include <quoin/platform/ge/AcGeMatrix2d.h>
#include <quoin/section/CGeoTypeManage.h>

#include "section/Recognition.h"

#include <cmath>
#include <optional>
#include <utility>

using quoin::recognition::EdgeRing;
using quoin::recognition::EndsAxis;
using quoin::recognition::FoldedAngle;
using quoin::recognition::IsMirrorImage;
using quoin::recognition::IsParallelTo;
using quoin::recognition::IsPerpendicularTo;
using quoin::recognition::kPi;
using quoin::recognition::kTwoPi;
using quoin::recognition::Place;
using quoin::recognition::SetParams;
using quoin::recognition::TurnedAbout;

namespace {

/// The unsigned angle at vertex i between its two edges.
double CornerAngle(const AcArray<AcGePoint2d>& points, int i) {
  const int count = points.length();
  const AcGePoint2d& here = points[i];
  return (points[(i + count - 1) % count] - here).angleTo(points[(i + 1) % count] - here);
}

AcGeLineSeg2d Mirrored(const AcGeLineSeg2d& edge, const AcGeMatrix2d& mirror) {
  AcGeLineSeg2d image = edge;
  image.transformBy(mirror);
  return image;
}

}  // namespace

bool CGeoTypeManage::IsPolygon(const AcArray<AcGePoint2d>& points) {
  const int count = points.length();
  const double side = points[0].distanceTo(points[count - 1]);
  for (int i = 1; i < count; ++i) {
    if (!(std::abs(points[i - 1].distanceTo(points[i]) - side) <= s_LenTol)) return false;
  }
  const double corner = CornerAngle(points, 0);
  for (int i = 1; i < count; ++i) {
    if (!(std::abs(CornerAngle(points, i) - corner) <= s_maxZero)) return false;
  }
  return true;
}

bool CGeoTypeManage::CreateEvenPolygonParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges, int count) {
  const EdgeRing ring(edges, count);
  param.m_params.removeAll();
  param.m_params.append(ring.Length(0));
  const AcGePoint2d centre = ring.Mid(0) + (ring.Mid(count / 2) - ring.Mid(0)) / 2;
  // The polygon repeats itself every 2pi / n: the angle is brought into [0, 2pi / n].
  const double step = kTwoPi / count;
  double angle = FoldedAngle(ring.Dir(0));
  while (angle > step) angle -= step;
  Place(param, centre, angle, false);
  return true;
}

bool CGeoTypeManage::CreateIsoscelesTrapezoidParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges) {
  const EdgeRing ring(edges, 4);
  int k;
  if (IsParallelTo(ring.Edge(0), ring.Edge(2))) {
    if (IsParallelTo(ring.Edge(1), ring.Edge(3))) return false;
    if (std::abs(ring.L(1) - ring.L(3)) > s_LenTol) return false;
    k = 0;
  } else if (IsParallelTo(ring.Edge(1), ring.Edge(3))) {
    if (std::abs(ring.L(0) - ring.L(2)) > s_LenTol) return false;
    k = 1;
  } else {
    return false;
  }
  // Parallel sides that run the same way make a crossed outline.
  if (ring.Dir(k).dotProduct(ring.Dir(k + 2)) >= 0) return false;
  // Legs of equal length do not make a trapezoid isosceles: a right-angled one passes that test
  // when its slanted leg is steep. The ends of each parallel side are mirror images in the axis
  // square to them: their middles lie on one axis, and each side is square to it over its whole
  // length, not only within the angle tolerance, which lets the far end of a long side stray by
  // tens of units.
  if (!IsMirrorImage(ring, EndsAxis(ring, k, k + 2), {{k, k + 1}, {k + 2, k + 3}}, s_LenTol)) return false;
  double top = ring.L(k);
  double bottom = ring.L(k + 2);
  const double leg = ring.L(k + 1);
  const AcGePoint2d centre = ring.Mid(k) + (ring.Mid(k + 2) - ring.Mid(k)) / 2;
  // The turn is read off the longer parallel side, run the way edge k runs.
  const double angle = FoldedAngle(ring.Length(k + 2) > ring.Length(k) ? -ring.Dir(k + 2) : ring.Dir(k));
  // The first dimension is the upper side in the local frame.
  if (TurnedAbout(ring.Start(k), -angle, centre).y < TurnedAbout(ring.Start(k + 2), -angle, centre).y) {
    std::swap(top, bottom);
  }
  SetParams(param, CGeoTypeParam::kGeoIsoscelesTrapezoid, {top, bottom, leg});
  Place(param, centre, angle, false);
  return true;
}

bool CGeoTypeManage::CreateOrthogonalTrapezoidParam(CGeoTypeParam&, const AcGeLineSeg2d*) {
  return false;
}

bool CGeoTypeManage::CreateSZCTParam(CGeoTypeParam& param, const AcGeLineSeg2d* edges) {
  const EdgeRing ring(edges, 6);
  // Edges k and k + 3 are the parallel ends; with both pairs of sloped sides parallel as well,
  // more than one k may qualify, and the first that describes a section wins.
  for (int k = 0; k < 3; ++k) {
    if (!IsParallelTo(ring.Edge(k), ring.Edge(k + 3))) continue;
    if (std::abs(ring.L(k - 1) - ring.L(k + 1)) > s_LenTol) continue;
    if (std::abs(ring.L(k + 4) - ring.L(k + 2)) > s_LenTol) continue;
    const AcGePoint2d m1 = ring.Mid(k);
    const AcGePoint2d m2 = ring.Mid(k + 3);
    const AcGeLine2d axis(m1, m2);
    if (!IsPerpendicularTo(axis, ring.Edge(k))) continue;
    AcGeMatrix2d mirror;
    mirror.setToMirroring(axis);
    if (!IsParallelTo(Mirrored(ring.Edge(k + 1), mirror), ring.Edge(k - 1))) continue;
    if (!IsParallelTo(Mirrored(ring.Edge(k + 2), mirror), ring.Edge(k + 4))) continue;
    // Parallel within the angle tolerance is not symmetric at building size: every vertex must
    // land on its partner.
    if (!IsMirrorImage(ring, EndsAxis(ring, k, k + 3), {{k, k + 1}, {k + 5, k + 2}, {k + 4, k + 3}},
                       s_LenTol)) {
      continue;
    }

    // P: the side vertex between the two sides that leave the end of edge k.
    const AcGePoint2d p = ring.End(k + 1);
    const double height = m1.distanceTo(m2);
    const AcGeVector2d up = (m2 - m1) / height;
    // A side vertex behind edge k notches the outline: no section of the catalogue.
    if ((p - m1).dotProduct(up) < -s_LenTol) continue;
    const double h1 = ring.Line(k).distanceTo(p);
    const double h2 = height - h1;
    if (h2 < 1.0) continue;

    CGeoTypeParam found = param;
    AcGeVector2d v;
    if (IsParallelTo(axis, ring.Edge(k + 1))) {
      // The rectangle stands at edge k, h1 high.
      v = m2 - m1;
      SetParams(found, CGeoTypeParam::kGeoSzctzjb, {ring.L(k + 3), ring.L(k), h2, h1});
      Place(found, m2 - v.normal() * (h2 / 2), v.angle() - kPi / 2, false);
    } else if (IsParallelTo(axis, ring.Edge(k + 2))) {
      // The rectangle stands at edge k + 3, h2 high.
      v = m1 - m2;
      SetParams(found, CGeoTypeParam::kGeoSzctzjb, {ring.L(k), ring.L(k + 3), h1, h2});
      Place(found, m1 - v.normal() * (h1 / 2), v.angle() - kPi / 2, false);
    } else {
      // The flared hexagon stands on its longer end; g reaches from the far corner of that end to
      // the widest vertex.
      const AcGePoint2d centre = m1 + (m2 - m1) / 2;
      if (ring.L(k) <= ring.L(k + 3)) {
        v = m1 - m2;
        const double g = AcGeLine2d(ring.End(k + 3), up).distanceTo(p);
        if (g < ring.L(k + 3)) continue;
        SetParams(found, CGeoTypeParam::kGeoZdcszct, {ring.L(k + 3), g - ring.L(k + 3), ring.L(k), h1, h2});
      } else {
        v = m2 - m1;
        const double g = AcGeLine2d(ring.Start(k), up).distanceTo(p);
        if (g < ring.L(k)) continue;
        SetParams(found, CGeoTypeParam::kGeoZdcszct, {ring.L(k), g - ring.L(k), ring.L(k + 3), h2, h1});
      }
      Place(found, centre, v.angle() - kPi / 2, false);
    }
    param = found;
    return true;
  }
  return false;
}
