// Removal of vertices that add nothing to a polyline's shape, and the orientation test built on it.
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/planar/ZrPoly.h>

#include "planar/SignedRingArea.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace ZrPoly {

namespace {

/// Drawing units. Two arcs belong to one circle when their centres lie this close.
constexpr double kSameCircleTolerance = 0.001;
/// Drawing units. Straight runs of the width-keeping clean-up.
constexpr double kWidthLineTolerance = 0.001;

bool IsStraight(double bulge) {
  return zrcommon::CompareDbl(bulge, 0.0) == 0;
}

/// A segment whose ends coincide within 1e-6 has no shape: its bulge is read as 0, so that the
/// neighbouring segment alone decides what the joined segment looks like.
double ShapingBulge(const AcGePoint3d& from, const AcGePoint3d& to, double bulge) {
  return zrcommon::Compare(from, to) != 0 ? 0.0 : bulge;
}

/// The bulge of the one arc that follows two successive arcs of one circle: the tangent of the sum
/// of their quarter angles. Together they must turn less than a full circle, else no single arc
/// (and no bulge) can stand for them.
std::optional<double> MergedBulge(double first, double second) {
  const double denominator = 1.0 - first * second;
  if (!(denominator > 0.0)) return std::nullopt;
  return (first + second) / denominator;
}

/// The corner A -> B -> C of three successive vertices and how it is judged.
struct Corner {
  AcGePoint3d a, b, c;
  /// Stored bulges of A -> B and B -> C.
  double bulgeAB = 0.0, bulgeBC = 0.0;
};

struct CornerRules {
  /// How far C (or A) may lie off the line through the other two.
  double lineTol = 0.0;
  /// The straight test asks whether A lies on the line through C and B (otherwise C on A, B).
  bool lineFromC = false;
};

/// When B adds nothing, the bulge of the one segment A -> C that replaces A -> B -> C.
/// `outerSame` says that A and C are one point, so that two arcs through B would close a circle.
std::optional<double> JoinedBulge(const Corner& corner, const CornerRules& rules, bool outerSame) {
  const bool zeroAB = zrcommon::Compare(corner.a, corner.b) != 0;
  const double b1 = ShapingBulge(corner.a, corner.b, corner.bulgeAB);
  const double b2 = ShapingBulge(corner.b, corner.c, corner.bulgeBC);
  if (IsStraight(b1) && IsStraight(b2)) {
    const int collinear = rules.lineFromC ? ZrGeFun::IsSameLine(corner.c, corner.b, corner.a, rules.lineTol)
                                          : ZrGeFun::IsSameLine(corner.a, corner.b, corner.c, rules.lineTol);
    // A -> C keeps A's own straight bulge, or B's when A -> B had no length.
    if (collinear != 0) return zeroAB ? corner.bulgeBC : corner.bulgeAB;
  }
  if (ZrGeFun::IsSameArc(corner.a, corner.b, corner.c, b1, b2, kSameCircleTolerance) == 0)
    return std::nullopt;
  if (outerSame) return std::nullopt;
  return MergedBulge(b1, b2);
}

Corner CornerAt(const ZrDbPLine& polyline, int a, int b, int c) {
  Corner corner;
  polyline.getPointAt(a, corner.a);
  polyline.getPointAt(b, corner.b);
  polyline.getPointAt(c, corner.c);
  corner.bulgeAB = polyline.getBulgeAt(a);
  corner.bulgeBC = polyline.getBulgeAt(b);
  return corner;
}

/// Distance from `p` to the segment from `a` to `c` with `bulge`: to the chord in 3D for a straight
/// segment, to the circle in XY for an arc.
double DistanceToSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& c, double bulge) {
  AcGePoint3d centre;
  if (!IsStraight(bulge) && ZrGeFun::GetOrigin({a.x, a.y}, {c.x, c.y}, bulge, centre) != 0) {
    const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
    return std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - radius);
  }
  const AcGeVector3d chord = c - a;
  const double squared = chord.lengthSqrd();
  const double along = squared > 0.0 ? std::clamp((p - a).dotProduct(chord) / squared, 0.0, 1.0) : 0.0;
  return p.distanceTo(a + chord * along);
}

/// The drawn vertices that each segment of the polyline being cleaned stands for: for each vertex,
/// those removed from the segment that starts there. A vertex goes only when it and every drawn
/// vertex on either side of it stay within the tolerance of the one segment that replaces them, so
/// that a run of nearly collinear vertices (the facets of a drawn arc) cannot creep away from what
/// was drawn one corner at a time.
class DrawnPoints {
 public:
  explicit DrawnPoints(const ZrDbPLine& polyline)
      : m_slots(static_cast<std::size_t>(polyline.numVerts())), m_removed(m_slots.size()) {
    for (std::size_t i = 0; i < m_slots.size(); ++i) m_slots[i] = i;
  }

  /// Whether `gone`, of the corner a -> b -> c, and what a -> b and b -> c stand for lie within
  /// `tol` of the segment a -> c with `bulge`.
  bool Hold(const Corner& corner, int a, int b, const AcGePoint3d& gone, double bulge, double tol) const {
    const auto near = [&](const AcGePoint3d& p) {
      return DistanceToSegment(p, corner.a, corner.c, bulge) <= tol;
    };
    return near(gone) && std::all_of(At(a).begin(), At(a).end(), near) &&
           std::all_of(At(b).begin(), At(b).end(), near);
  }

  /// Vertex `gone` (a or b of the corner) went and `kept` (the other) starts the joined segment,
  /// which stands for `point` and what a -> b and b -> c stood for.
  void Join(int a, int b, int kept, int gone, const AcGePoint3d& point) {
    std::vector<AcGePoint3d>& first = At(a);
    std::vector<AcGePoint3d>& second = At(b);
    first.push_back(point);
    first.insert(first.end(), second.begin(), second.end());
    second.clear();
    if (kept != a) std::swap(first, second);
    m_slots.erase(m_slots.begin() + gone);
  }

 private:
  std::vector<AcGePoint3d>& At(int index) { return m_removed[m_slots[static_cast<std::size_t>(index)]]; }
  const std::vector<AcGePoint3d>& At(int index) const {
    return m_removed[m_slots[static_cast<std::size_t>(index)]];
  }

  /// For each vertex, its list in `m_removed`: a removal moves only the small indexes behind it.
  std::vector<std::size_t> m_slots;
  std::vector<std::vector<AcGePoint3d>> m_removed;
};

/// Tests the corner at vertex b and, when b adds nothing and the joined segment keeps every drawn
/// vertex it replaces within the tolerance, gives vertex a the joined bulge, removes vertex b and
/// lists its index. 1 when b went.
bool MergeCorner(ZrDbPLine& polyline, int a, int b, int c, const CornerRules& rules, const AcGeTol& tol,
                 DrawnPoints& drawn, AcArray<int>& removed) {
  const Corner corner = CornerAt(polyline, a, b, c);
  const std::optional<double> joined = JoinedBulge(corner, rules, corner.c.isEqualTo(corner.a, tol));
  if (!joined || !drawn.Hold(corner, a, b, corner.b, *joined, rules.lineTol)) return false;
  polyline.setBulgeAt(a, *joined);
  polyline.removeVertexAt(b);
  drawn.Join(a, b, a, b, corner.b);
  removed.append(b);
  return true;
}

void RemoveRepeated(ZrDbPLine& polyline, const AcGeTol& tol) {
  AcGePoint3d later;
  AcGePoint3d earlier;
  for (int i = polyline.numVerts() - 1; i >= 1; --i) {
    polyline.getPointAt(i, later);
    polyline.getPointAt(i - 1, earlier);
    if (later.isEqualTo(earlier, tol)) polyline.removeVertexAt(i - 1);
  }
  AcGePoint3d first;
  AcGePoint3d last;
  polyline.getStartPoint(first);
  polyline.getEndPoint(last);
  if (first.isEqualTo(last, tol)) {
    polyline.removeVertexAt(polyline.numVerts() - 1);
    polyline.setClosed(1);
  }
}

void RemoveMerged(ZrDbPLine& polyline, const AcGeTol& tol, AcArray<int>& removed) {
  DrawnPoints drawn(polyline);
  const CornerRules inner{tol.equalPoint(), true};
  for (int i = polyline.numVerts() - 1; i >= 2; --i)
    MergeCorner(polyline, i - 2, i - 1, i, inner, tol, drawn, removed);
  if (polyline.isClosed() == 0) return;

  const CornerRules wrap{tol.equalPoint(), false};
  int n = polyline.numVerts();
  if (n >= 3) MergeCorner(polyline, n - 2, n - 1, 0, wrap, tol, drawn, removed);
  n = polyline.numVerts();
  if (n >= 3) MergeCorner(polyline, n - 1, 0, 1, wrap, tol, drawn, removed);
}

/// Removes vertex `index` with its width, where the list has one.
void RemoveWithWidth(ZrDbPLine& polyline, AcArray<double>& widths, int index) {
  polyline.removeVertexAt(index);
  if (index < widths.length()) widths.removeAt(index);
}

/// The width-keeping corner test at vertex b: when b adds nothing and the joined segment keeps
/// every drawn vertex it replaces within the tolerance, b goes and a takes the joined bulge, or,
/// when a and b coincide, a goes and b takes it. The removed index, if any.
std::optional<int> MergeCornerWithWidth(ZrDbPLine& polyline, AcArray<double>& widths, DrawnPoints& drawn,
                                        int a, int b, int c) {
  const CornerRules rules{kWidthLineTolerance, true};
  const Corner corner = CornerAt(polyline, a, b, c);
  const std::optional<double> joined = JoinedBulge(corner, rules, zrcommon::Compare(corner.a, corner.c) != 0);
  const bool keepA = zrcommon::Compare(corner.b, corner.a) == 0;
  const int kept = keepA ? a : b;
  const int gone = keepA ? b : a;
  const AcGePoint3d& point = keepA ? corner.b : corner.a;
  if (!joined || !drawn.Hold(corner, a, b, point, *joined, rules.lineTol)) return std::nullopt;
  polyline.setBulgeAt(kept, *joined);
  RemoveWithWidth(polyline, widths, gone);
  drawn.Join(a, b, kept, gone, point);
  return gone;
}

}  // namespace

int RemoveVertexNotNeed(ZrDbPLine& polyline, AcArray<int>& removed, AcGeTol tol, int passes) {
  if (polyline.numVerts() < 3) return 1;
  if ((passes & kRemoveRepeated) != 0) RemoveRepeated(polyline, tol);
  if ((passes & kRemoveMerged) != 0) RemoveMerged(polyline, tol, removed);
  return 1;
}

int RemoveVertexNotNeed(ZrDbPLine& polyline, AcArray<int>& removed, int passes) {
  AcGeTol tol;
  tol.setEqualPoint(kRemoveVertexTolerance);
  return RemoveVertexNotNeed(polyline, removed, tol, passes);
}

int RemoveVertexNotNeed(ZrDbPLine& polyline, AcGeTol tol, int passes) {
  AcArray<int> scratch;
  return RemoveVertexNotNeed(polyline, scratch, tol, passes);
}

int RemoveVertexNotNeed(ZrDbPLine& polyline, int passes) {
  AcArray<int> scratch;
  return RemoveVertexNotNeed(polyline, scratch, passes);
}

int RemoveVertexNotNeedWithWidth(ZrDbPLine& polyline, AcArray<double>& widths) {
  if (polyline.numVerts() >= 2) {
    AcGePoint3d first;
    AcGePoint3d last;
    polyline.getStartPoint(first);
    polyline.getEndPoint(last);
    if (zrcommon::Compare(first, last) != 0) {
      RemoveWithWidth(polyline, widths, polyline.numVerts() - 1);
      polyline.setClosed(1);
    }
  }
  if (polyline.numVerts() < 3) return 1;

  DrawnPoints drawn(polyline);
  if (polyline.isClosed() == 0) {
    for (int i = polyline.numVerts() - 1; i >= 2; --i)
      MergeCornerWithWidth(polyline, widths, drawn, i - 2, i - 1, i);
    return 1;
  }
  // Cyclic scan: after a removal below the cursor, vertex C has moved down with it and is tested
  // again against its new predecessors.
  int i = polyline.numVerts() - 1;
  while (polyline.numVerts() >= 3 && i >= 0) {
    const int n = polyline.numVerts();
    const int b = (i + n - 1) % n;
    const int a = (b + n - 1) % n;
    const std::optional<int> gone = MergeCornerWithWidth(polyline, widths, drawn, a, b, i);
    if (!gone || *gone < i) --i;
  }
  return 1;
}

bool IsConterClock(const ZrDbPLine* polyline) {
  if (polyline == nullptr || polyline->isClosed() == 0) return false;
  ZrDbPLine cleaned;
  AssignPoly(*polyline, cleaned);
  RemoveVertexNotNeed(cleaned, kRemoveBoth);
  const int count = cleaned.numVerts();
  if (count < 2) return true;
  const double area = quoin::SignedRingArea(
      count,
      [&](int i) {
        AcGePoint2d point;
        cleaned.getPointAt(i, point);
        return AcGePoint3d(point.x, point.y, 0.0);
      },
      [&](int i) { return cleaned.getBulgeAt(i); });
  if (count == 2 && area == 0.0) return true;
  return area > 0.0;
}

}  // namespace ZrPoly
