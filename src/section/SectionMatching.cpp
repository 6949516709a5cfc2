// Matching two section outlines up to a turn, a mirroring and a move.
#include <quoin/calc/CBarycenter.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/ge/AcGeLine3d.h>
#include <quoin/platform/ge/AcGeTol.h>
#include <quoin/section/CSectionMatching.h>
#include <quoin/section/CStandardSection.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using SectionData = CSectionMatching::SectionData;

/// Drawing units: the areas of matching outlines differ by no more.
constexpr double kAreaTol = 100.0;
/// Drawing units: the distances of matching vertices from the centroid differ by no more.
constexpr double kLengthTol = 1.0;
/// Matching segments' bulges differ by no more.
constexpr double kBulgeTol = 0.05;

/// Matching vectors from the centroid differ by at most 0.1 after the turn.
const AcGeTol& VectorTol() {
  static const AcGeTol tol = [] {
    AcGeTol made;
    made.setEqualPoint(5.0);
    made.setEqualVector(0.1);
    return made;
  }();
  return tol;
}

/// The description of one outline, either as drawn or its mirror image.
struct Description {
  const AcArray<AcGeVector3d>& vectors;
  const AcArray<double>& bulges;
  const AcArray<double>& lengths;
};

bool Within(double a, double b, double tol) {
  // Written so that a value that is not a number fails.
  return std::abs(a - b) <= tol;
}

/// The numbers of `a` read from `start` on, round the ring, agree with those of `b` within `tol`.
bool EqualFrom(const AcArray<double>& a, int start, const AcArray<double>& b, double tol) {
  const int count = a.length();
  for (int j = 0; j < count; ++j) {
    if (!Within(a[(start + j) % count], b[j], tol)) return false;
  }
  return true;
}

/// The angle that turns u onto v about +Z, in [0, 2pi).
double AngleFrom(const AcGeVector3d& u, const AcGeVector3d& v) {
  return u.angleTo(v, AcGeVector3d::kZAxis);
}

/// The vectors of `a` read from `start` on and turned by `angle` agree with those of `b`.
bool EqualTurnedFrom(const AcArray<AcGeVector3d>& a, int start, double angle,
                     const AcArray<AcGeVector3d>& b) {
  const int count = a.length();
  for (int j = 0; j < count; ++j) {
    AcGeVector3d turned = a[(start + j) % count];
    turned.rotateBy(angle, AcGeVector3d::kZAxis);
    if (!turned.isEqualTo(b[j], VectorTol())) return false;
  }
  return true;
}

/// The turn of the first start vertex of `a` at which it fits `b`, cheap tests first.
std::optional<double> MatchingTurn(const Description& a, const Description& b) {
  const int count = a.vectors.length();
  for (int start = 0; start < count; ++start) {
    if (!EqualFrom(a.lengths, start, b.lengths, kLengthTol)) continue;
    if (!EqualFrom(a.bulges, start, b.bulges, kBulgeTol)) continue;
    const double angle = AngleFrom(a.vectors[start], b.vectors[0]);
    if (EqualTurnedFrom(a.vectors, start, angle, b.vectors)) return angle;
  }
  return std::nullopt;
}

Description AsDrawn(const SectionData& data) {
  return {data.m_vecArray, data.m_bulgeArray, data.m_lenArray};
}

Description Mirrored(const SectionData& data) {
  return {data.m_mirrorVecArray, data.m_mirrorBulgeArray, data.m_mirrorLenArray};
}

/// The mirror image in the vertical line through the centroid, walked backwards so that it runs
/// counter-clockwise again. Walking it backwards reverses each segment and mirroring reverses its
/// turn, so every bulge keeps its sign and moves with its segment: bulge k of the image is the
/// outline's bulge n - 2 - k, the last one the outline's last.
void FillMirror(SectionData& data) {
  if (!data.m_mirrorVecArray.isEmpty() || data.m_vecArray.isEmpty()) return;
  const AcGePoint3d& centre = data.m_ptCenter;
  AcGeMatrix3d mirror;
  mirror.setToMirroring(AcGeLine3d(centre, AcGePoint3d(centre.x, centre.y + 1000.0, 0.0)));
  data.m_mirrorVecArray.removeAll();
  data.m_mirrorBulgeArray.removeAll();
  data.m_mirrorLenArray.removeAll();
  for (int i = data.m_vecArray.length() - 1; i >= 0; --i) {
    data.m_mirrorVecArray.append(mirror * data.m_vecArray[i]);
    data.m_mirrorLenArray.append(data.m_lenArray[i]);
    data.m_mirrorBulgeArray.append(data.m_bulgeArray[i]);
  }
  std::rotate(data.m_mirrorBulgeArray.begin(), data.m_mirrorBulgeArray.begin() + 1,
              data.m_mirrorBulgeArray.end());
}

bool Analyse(const ZrDbPLine& section, SectionData& data) {
  const int count = section.numVerts();
  if (section.isClosed() == 0 || count < 2) return false;
  ZrDbPLine canonical;
  if (!CStandardSection::Standardization(section, canonical)) return false;
  AcGePoint3d centre(0.0, 0.0, 0.0);
  if (!CBarycenter::GetBarycenter(canonical, centre)) return false;
  double area = 0.0;
  section.getArea(area);
  data.m_nVertNum = count;
  data.m_ptCenter = centre;
  data.m_dArea = area;
  data.Release();
  for (int i = 0; i < count; ++i) {
    AcGePoint3d point;
    canonical.getPointAtParam(i, point);
    point.z = 0.0;
    const AcGeVector3d fromCentre = point - centre;
    data.m_ptArray.append(point);
    data.m_bulgeArray.append(canonical.getBulgeAt(i));
    data.m_vecArray.append(fromCentre);
    data.m_lenArray.append(fromCentre.length());
  }
  return true;
}

bool Comparable(const SectionData& a, const SectionData& b) {
  return a.m_nVertNum == b.m_nVertNum && Within(a.m_dArea, b.m_dArea, kAreaTol);
}

/// The match of a, or else of its mirror image, with b: the turn, and whether it was the image.
struct Match {
  double angle = 0.0;
  bool mirrored = false;
};

std::optional<Match> FindMatch(SectionData& a, const SectionData& b) {
  if (const std::optional<double> angle = MatchingTurn(AsDrawn(a), AsDrawn(b))) return Match{*angle, false};
  FillMirror(a);
  if (const std::optional<double> angle = MatchingTurn(Mirrored(a), AsDrawn(b))) return Match{*angle, true};
  return std::nullopt;
}

AcGeMatrix3d Translation(const AcGeVector3d& v) {
  AcGeMatrix3d m;
  m.setToTranslation(v);
  return m;
}

bool CompareForMatrix(SectionData& a, const SectionData& b, AcGeMatrix3d& m) {
  if (!Comparable(a, b)) return false;
  m = Translation(AcGePoint3d::kOrigin - a.m_ptCenter);
  const std::optional<Match> match = FindMatch(a, b);
  if (!match) return false;
  if (match->mirrored) {
    AcGeMatrix3d halfTurn;
    halfTurn.setToMirroring(AcGeLine3d::kYAxis);
    m = halfTurn * m;
  }
  // Even a small turn counts: far from the centroid it moves a vertex beyond the tolerance.
  AcGeMatrix3d turn;
  turn.setToRotation(match->angle, AcGeVector3d::kZAxis);
  m = Translation(b.m_ptCenter - AcGePoint3d::kOrigin) * turn * m;
  return true;
}

bool CompareForAngle(SectionData& a, const SectionData& b, bool& mirrored, double& angle) {
  if (!Comparable(a, b)) return false;
  mirrored = false;
  angle = 0.0;
  const std::optional<Match> match = FindMatch(a, b);
  if (!match) return false;
  mirrored = match->mirrored;
  angle = match->angle;
  return true;
}

}  // namespace

void CSectionMatching::SectionData::Release() {
  m_ptArray.removeAll();
  m_bulgeArray.removeAll();
  m_vecArray.removeAll();
  m_lenArray.removeAll();
  m_mirrorVecArray.removeAll();
  m_mirrorBulgeArray.removeAll();
  m_mirrorLenArray.removeAll();
}

bool CSectionMatching::SetSourceSection(const ZrDbPLine& section) {
  SectionData data;
  if (!Analyse(section, data)) return false;
  m_sourceData = data;
  return true;
}

bool CSectionMatching::GetMatrix(const ZrDbPLine& target, AcGeMatrix3d& m) {
  SectionData data;
  if (!Analyse(target, data)) return false;
  return CompareForMatrix(m_sourceData, data, m);
}

bool CSectionMatching::IsSectionMatching(const ZrDbPLine& a, const ZrDbPLine& b) {
  AcGeMatrix3d scratch;
  return GetMatrix(a, b, scratch);
}

bool CSectionMatching::GetMatrix(const ZrDbPLine& a, const ZrDbPLine& b, AcGeMatrix3d& m) {
  SectionData first;
  SectionData second;
  if (!Analyse(a, first) || !Analyse(b, second)) return false;
  return CompareForMatrix(first, second, m);
}

bool CSectionMatching::GetMatrix(const ZrDbPLine& a, const ZrDbPLine& b, bool& mirrored, double& angle) {
  SectionData first;
  SectionData second;
  if (!Analyse(a, first) || !Analyse(b, second)) return false;
  return CompareForAngle(first, second, mirrored, angle);
}
