// Point location against an area: inside, outside or on the outline.
#include <quoin/planar/CGeArea.h>

#include "planar/GeAreaDetail.h"

#include <quoin/foundation/CPointGrid.h>
#include <quoin/platform/services/CTiming.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

/// A point in XY relative to the point being located.
struct Local {
  double x = 0.0;
  double y = 0.0;
};

double Cross(const Local& a, const Local& b) {
  return a.x * b.y - a.y * b.x;
}

double Dot(const Local& a, const Local& b) {
  return a.x * b.x + a.y * b.y;
}

/// A border seen from the point being located.
struct LocalBorder {
  Local begin;
  Local end;
  double bulge = 0.0;
  bool isArc = false;
  /// The straight gap to the next border's begin, read as an edge of the chain.
  bool gapAfter = false;
  Local nextBegin;
};

/// The first ray runs along (3, 7); each void cast turns the next one by 10 degrees.
constexpr double kFirstRayX = 3.0;
constexpr double kFirstRayY = 7.0;
constexpr double kRayTurn = 0.17453292519943295;
constexpr int kMaxCasts = 35;
/// Drawing units. A hit closer than this to a vertex on both axes makes the cast void: the ray may
/// pass through the vertex, where counting is ambiguous.
constexpr double kVertexVoidTolerance = 1.0;
/// Up to this many hits are checked against the vertices one by one; more use a vertex grid.
constexpr int kPlainVertexCheckLimit = 8;
/// Relative size of the discriminant below which a ray only touches a circle.
constexpr double kTangentDiscriminant = 1e-12;

/// Adds the hits of the ray from the origin along the unit `u` with the straight edge a -> b.
/// False when the ray runs along the edge, which makes the cast void.
bool AddEdgeHits(const Local& a, const Local& b, const Local& u, std::vector<Local>& hits) {
  const Local edge{b.x - a.x, b.y - a.y};
  const double across = Cross(u, edge);
  const double offset = Cross(u, a);
  if (across == 0.0) {
    if (offset != 0.0 || (edge.x == 0.0 && edge.y == 0.0)) return true;
    return Dot(u, a) < 0.0 && Dot(u, b) < 0.0;
  }
  const double s = -offset / across;
  if (!(s >= 0.0 && s <= 1.0)) return true;
  const Local hit{a.x + s * edge.x, a.y + s * edge.y};
  if (Dot(u, hit) >= 0.0) hits.push_back(hit);
  return true;
}

/// Adds the hits of the ray with the arc a -> b of bulge k. The ray's points t u solve
/// k (|x - c|^2 - R^2) = 0, a quadratic in t that stays well conditioned for flat arcs; a root
/// lies on the arc when it is on the arc's side of the chord. False when the ray only touches the
/// arc, which makes the cast void.
bool AddArcHits(const Local& a, const Local& b, double k, const Local& u, std::vector<Local>& hits) {
  const Local chord{b.x - a.x, b.y - a.y};
  if (chord.x == 0.0 && chord.y == 0.0) return true;
  const Local middle{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
  const double g = (1.0 - k * k) / 2.0;
  const double qa = k;
  const double qb = -2.0 * k * Dot(u, middle) - g * Cross(chord, u);
  const double qc = k * (Dot(middle, middle) - Dot(chord, chord) / 4.0) + g * Cross(chord, middle);
  const double discriminant = qb * qb - 4.0 * qa * qc;
  const double scale = qb * qb + std::abs(4.0 * qa * qc);
  const auto onArc = [&](const Local& p) {
    return k * Cross(chord, Local{p.x - middle.x, p.y - middle.y}) <= 0.0;
  };
  if (discriminant < -kTangentDiscriminant * scale) return true;
  if (discriminant <= kTangentDiscriminant * scale) {
    const double t = -qb / (2.0 * qa);
    const Local touch{t * u.x, t * u.y};
    return !(t >= 0.0 && onArc(touch));
  }
  const double q = -0.5 * (qb + std::copysign(std::sqrt(discriminant), qb));
  for (const double t : {q / qa, qc / q}) {
    const Local hit{t * u.x, t * u.y};
    if (t >= 0.0 && onArc(hit)) hits.push_back(hit);
  }
  return true;
}

/// The hits of one cast along `u`; nothing when the cast is void.
std::optional<int> CastOnce(const std::vector<LocalBorder>& borders, const Local& u,
                            std::vector<Local>& hits) {
  hits.clear();
  for (const LocalBorder& border : borders) {
    const bool clean = border.isArc ? AddArcHits(border.begin, border.end, border.bulge, u, hits)
                                    : AddEdgeHits(border.begin, border.end, u, hits);
    if (!clean) return std::nullopt;
    if (border.gapAfter && !AddEdgeHits(border.end, border.nextBegin, u, hits)) return std::nullopt;
  }
  return static_cast<int>(hits.size());
}

/// Whether some hit lies within `kVertexVoidTolerance` of a vertex on both axes.
class VertexProximity {
 public:
  explicit VertexProximity(const std::vector<LocalBorder>& borders) : m_borders(borders) {}

  bool AnyNear(const std::vector<Local>& hits) {
    if (static_cast<int>(hits.size()) <= kPlainVertexCheckLimit) {
      for (const Local& hit : hits) {
        for (const LocalBorder& border : m_borders) {
          if (std::abs(hit.x - border.begin.x) < kVertexVoidTolerance &&
              std::abs(hit.y - border.begin.y) < kVertexVoidTolerance) {
            return true;
          }
        }
      }
      return false;
    }
    if (!m_grid) {
      m_grid.emplace(kVertexVoidTolerance, CPointGrid::Metric::kEveryAxis, CPointGrid::Bound::kBelow,
                     CPointGrid::Axes::kXY);
      m_grid->Reserve(static_cast<int>(m_borders.size()));
      for (const LocalBorder& border : m_borders)
        m_grid->Add(AcGePoint3d(border.begin.x, border.begin.y, 0.0));
    }
    for (const Local& hit : hits) {
      if (m_grid->HasNear(AcGePoint3d(hit.x, hit.y, 0.0))) return true;
    }
    return false;
  }

 private:
  const std::vector<LocalBorder>& m_borders;
  std::optional<CPointGrid> m_grid;
};

}  // namespace

int CGeArea::CheckRayInsect(AcGePoint3d pt) const {
  const int n = GetBorderCount();
  std::vector<LocalBorder> borders;
  borders.reserve(static_cast<std::size_t>(n));
  const auto relative = [&](const AcGePoint3d& p) { return Local{p.x - pt.x, p.y - pt.y}; };
  for (int i = 0; i < n; ++i) {
    const CGeBorder& border = m_borders[i];
    const AcGePoint3d nextBegin = m_borders[(i + 1) % n].GetPointBegin();
    borders.push_back({relative(border.GetPointBegin()), relative(border.GetPointEnd()), border.GetBulge(),
                       border.IsArc() != 0, quoin::planar::IsChainGap(border.GetPointEnd(), nextBegin),
                       relative(nextBegin)});
  }
  VertexProximity vertices(borders);
  std::vector<Local> hits;
  const double firstAngle = std::atan2(kFirstRayY, kFirstRayX);
  for (int cast = 0; cast < kMaxCasts; ++cast) {
    const double angle = firstAngle + cast * kRayTurn;
    const std::optional<int> count = CastOnce(borders, Local{std::cos(angle), std::sin(angle)}, hits);
    if (count && !vertices.AnyNear(hits)) return *count;
  }
  // Every cast met a vertex or touched an arc, as on finely faceted outlines: count exactly.
  return quoin::planar::HasOddCrossings(m_borders, quoin::planar::AllIndexes(m_borders), pt) ? 1 : 0;
}

int CGeArea::LocatePoint(const AcGePoint3d& pt, double tol) const {
  if (quoin::planar::IsOutsideBox(getGeomExtents(), pt, tol)) return 0;
  int index = 0;
  if (IsPtOn(pt, index, tol) != 0) return 2;
  return CheckRayInsect(pt) % 2 == 1 ? 1 : 0;
}

int CGeArea::IsPtIn(AcGePoint3d pt, double tol) const {
  return LocatePoint(pt, tol) == 1 ? 1 : 0;
}

int CGeArea::IsPtOut(AcGePoint3d pt, double tol) const {
  return LocatePoint(pt, tol) == 0 ? 1 : 0;
}

int CGeArea::CheckPtMode(const AcGePoint3d& pt, int& mode, double tol) const {
  const CTiming timer(L"CZRGeoOpr::CheckPtMode", true, L"CZRGeoOpr", false);
  // The area's own codes: 0 outside, 1 inside, 2 on the outline.
  mode = LocatePoint(pt, tol);
  return 1;
}

int CGeArea::IsPtOn(AcGePoint3d pt, int& index, double tol) const {
  return quoin::planar::FindCarrier(m_borders, quoin::planar::AllIndexes(m_borders), pt, tol, index);
}

int CGeArea::GetPtOn(AcGePoint3d pt, int& index, double tol) const {
  return IsPtOn(pt, index, tol);
}

int CGeArea::IntersectWith(const AcGeCurve2d* curve, AcArray<AcGePoint2d>& out, double /*tol*/) const {
  AcArray<AcGePoint2d> pts;
  for (const CGeBorder& border : m_borders) {
    border.IntersectWith(curve, pts);
    out.append(pts);
  }
  return out.isEmpty() ? 0 : 1;
}
