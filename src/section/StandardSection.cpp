// The canonical form of a closed outline, and the clean-up that leads to it.
#include <quoin/calc/CClockWiseJudge.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeTol.h>
#include <quoin/section/CStandardSection.h>

#include "planar/XYShadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// Drawing units. Vertices whose x differ by less stand in one column, where the lower one wins.
constexpr double kColumnWidth = 1.0;
/// A segment whose bulge is smaller in size is straight for the clean-up.
constexpr double kStraightBulge = 1e-6;

/// The index of the start vertex: the lowest of the left-most, as one scan that follows its pick.
template <class PointAt>
int StartVertex(int count, PointAt pointAt) {
  int pick = 0;
  for (int i = 1; i < count; ++i) {
    const AcGePoint2d& here = pointAt(i);
    const AcGePoint2d& best = pointAt(pick);
    const bool sameColumn = std::abs(here.x - best.x) < kColumnWidth;
    if (sameColumn ? best.y > here.y : best.x > here.x) pick = i;
  }
  return pick;
}

/// Turns a clockwise outline round, P0 staying first: P0, Pn-1, ..., P1 with bulges -bn-1, ..., -b0,
/// so every segment keeps its bulge with the opposite sign.
template <class PointList, class BulgeList>
void Reverse(PointList& points, BulgeList& bulges) {
  std::reverse(points.begin() + 1, points.end());
  std::reverse(bulges.begin(), bulges.end());
  for (double& bulge : bulges) bulge = -bulge;
}

/// Counter-clockwise, then starting at the start vertex. False for fewer than 2 vertices or a bulge
/// count that differs.
bool Canonicalise(AcArray<AcGePoint2d>& points, AcArray<double>& bulges) {
  const int count = points.length();
  if (count <= 1 || bulges.length() != count) return false;
  if (CClockWiseJudge::IsClockWise(points, bulges)) Reverse(points, bulges);
  const int start = StartVertex(count, [&](int i) -> const AcGePoint2d& { return points[i]; });
  std::rotate(points.begin(), points.begin() + start, points.end());
  std::rotate(bulges.begin(), bulges.begin() + start, bulges.end());
  return true;
}

/// A vertex of the clean-up, as read from the polyline.
struct Kept {
  AcGePoint3d point;
  double bulge = 0.0;
  bool straight = true;

  AcGePoint2d Planar() const { return {point.x, point.y}; }
};

using KeptList = std::vector<Kept>;

/// Runs of equal vertices become their last vertex.
KeptList MergeRepeated(const ZrDbPLine& polyline, const AcGeTol& tol) {
  KeptList kept;
  for (int i = 0; i < polyline.numVerts(); ++i) {
    Kept vertex;
    polyline.getPointAt(i, vertex.point);
    vertex.bulge = polyline.getBulgeAt(i);
    vertex.straight = std::abs(vertex.bulge) < kStraightBulge;
    if (!kept.empty() && vertex.Planar().isEqualTo(kept.back().Planar(), tol)) {
      kept.back() = vertex;
    } else {
      kept.push_back(vertex);
    }
  }
  return kept;
}

/// A last vertex that repeats the first goes, while two vertices remain.
void DropClosingDuplicate(KeptList& kept, const AcGeTol& tol) {
  if (kept.size() >= 2 && kept.back().Planar().isEqualTo(kept.front().Planar(), tol)) kept.pop_back();
}

/// Vertices between two straight segments that add nothing: within `tol` of the vertex kept before
/// them, or with the next vertex on the line through that one and them. At least two stay.
KeptList DropStraightVertices(const KeptList& ring, const AcGeTol& tol) {
  if (ring.size() <= 2) return ring;
  KeptList kept;
  Kept before = ring.back();
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Kept& here = ring[i];
    const std::size_t left = kept.size() + (ring.size() - i);
    bool drop = false;
    if (left > 2 && before.straight && here.straight) {
      const AcGePoint2d p = before.Planar();
      const AcGePoint2d v = here.Planar();
      const bool near = std::abs(v.x - p.x) < tol.equalPoint() && std::abs(v.y - p.y) < tol.equalPoint();
      // After the last vertex comes the first one still kept.
      const Kept& after = i + 1 < ring.size() ? ring[i + 1] : kept.front();
      drop = near || AcGeLine2d(p, v).isOn(after.Planar(), tol);
    }
    if (!drop) {
      kept.push_back(here);
      before = here;
    }
  }
  return kept;
}

}  // namespace

bool CStandardSection::Standardization(ZrDbPLine& polyline) {
  return Standardization(polyline, polyline);
}

bool CStandardSection::Standardization(const ZrDbPLine& in, ZrDbPLine& out) {
  const int count = in.numVerts();
  if (count < 2 || in.isClosed() == 0) return false;
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  const quoin::planar::XYShadow shadow(in);
  for (int i = 0; i < count; ++i) {
    points.append(shadow.PointXY(i));
    bulges.append(shadow.Bulge(i));
  }
  if (!Canonicalise(points, bulges)) return false;
  out.reset(0, 0);
  for (int i = 0; i < count; ++i) out.addVertexAt(i, points[i], bulges[i]);
  out.setClosed(1);
  out.setNormal(AcGeVector3d::kZAxis);
  return true;
}

bool CStandardSection::Standardization(AcArray<AcGePoint2d>& points) {
  AcArray<AcGePoint2d> result;
  if (!Standardization(points, result)) return false;
  points = result;
  return true;
}

bool CStandardSection::Standardization(const AcArray<AcGePoint2d>& points, AcArray<AcGePoint2d>& out) {
  AcArray<AcGePoint2d> canonical = points;
  AcArray<double> bulges;
  bulges.setLogicalLength(points.length());
  if (!Canonicalise(canonical, bulges)) return false;
  out = canonical;
  return true;
}

bool CStandardSection::Standardization(AcArray<AcGePoint2d>& points, AcArray<double>& bulges) {
  return Standardization(points, bulges, points, bulges);
}

bool CStandardSection::Standardization(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges,
                                       AcArray<AcGePoint2d>& outPoints, AcArray<double>& outBulges) {
  // Copies first: the outputs may be the inputs.
  AcArray<AcGePoint2d> canonicalPoints = points;
  AcArray<double> canonicalBulges = bulges;
  if (!Canonicalise(canonicalPoints, canonicalBulges)) return false;
  outPoints = canonicalPoints;
  outBulges = canonicalBulges;
  return true;
}

void CStandardSection::UnitePolyline(ZrDbPLine* polyline, double equalPoint, double equalVector) {
  if (polyline == nullptr || polyline->numVerts() < 2) return;
  AcGeTol tol;
  tol.setEqualPoint(equalPoint);
  tol.setEqualVector(equalVector);
  KeptList kept = MergeRepeated(*polyline, tol);
  DropClosingDuplicate(kept, tol);
  kept = DropStraightVertices(kept, tol);

  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  for (const Kept& vertex : kept) {
    points.append(vertex.Planar());
    bulges.append(vertex.bulge);
  }
  const bool reversed = CClockWiseJudge::IsClockWise(points, bulges);
  if (reversed) Reverse(points, bulges);
  const int start = StartVertex(points.length(), [&](int i) -> const AcGePoint2d& { return points[i]; });
  const int closed = polyline->isClosed();
  if (reversed || start != 0) {
    // Reordered vertices are rewritten in the plane, at z = 0.
    std::rotate(points.begin(), points.begin() + start, points.end());
    std::rotate(bulges.begin(), bulges.begin() + start, bulges.end());
    polyline->SetPoly(points, bulges, closed);
  } else if (static_cast<int>(kept.size()) != polyline->numVerts()) {
    AcArray<AcGePoint3d> spatial;
    for (const Kept& vertex : kept) spatial.append(vertex.point);
    polyline->SetPoly(spatial, bulges, closed);
  }
}
