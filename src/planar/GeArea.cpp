// The area's data: building, access, transformation, measures, outline, texts and turning sense.
#include <quoin/planar/CGeArea.h>

#include "planar/GeAreaDetail.h"
#include "planar/SignedRingArea.h"

#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrFormat.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/platform/containers/CException.h>
#include <quoin/platform/services/ZrCast.h>

#include <algorithm>
#include <cmath>

using quoin::planar::BorderList;

namespace {

/// The per-border lines of the debug texts.
CString BorderLines(const BorderList& borders) {
  CString text;
  for (const CGeBorder& border : borders) {
    text += L"pt=<";
    text += ZrFormat::ToCStr(border.GetPointBegin());
    text += L">,bulge=";
    text += ZrFormat::ToCStr(border.GetBulge());
    text += L"\n";
  }
  return text;
}

}  // namespace

// ---- Building ----------------------------------------------------------------------------------

void CGeArea::ResignFrom(const ZrDbPLine& polyline) {
  // An open polyline returns here with the old borders and the old plane vector untouched.
  if (polyline.isClosed() == 0) return;
  const bool counterClockwise = ZrPoly::IsConterClock(&polyline);
  m_borders.RemoveAll();
  quoin::planar::AppendOutlineBorders(polyline, m_borders);
  // The sense comes from the polyline itself, so CalPlaneVector is not run. Borders and vector
  // have to change together, because GetBorderPerp reads the stored vector.
  m_planeVct = counterClockwise ? AcGeVector3d(0.0, 0.0, 1.0) : AcGeVector3d(0.0, 0.0, -1.0);
}

void CGeArea::Set(const CArray<CGeBorder, CGeBorder&>& borders) {
  // Handing in the area's own list skips the copy and just refreshes the plane vector.
  if (&borders != &m_borders) m_borders.Copy(borders);
  CalPlaneVector();
}

// Adds to the borders already held, where the overload above replaces them. Null entries are
// passed over, and the plane vector is worked out again from the whole list.
void CGeArea::Set(const CArray<CGeBorder*, CGeBorder*>& borders) {
  // Copy first: an entry may point into this area's own list, which grows below.
  BorderList added;
  for (const CGeBorder* border : borders) {
    if (border != nullptr) added.Add(*border);
  }
  m_borders.Append(added);
  CalPlaneVector();
}

void CGeArea::InsertBorder(const CGeBorder& border, int index, AcGeVector3d /*unused*/) {
  const int n = GetBorderCount();
  // An index past the end wraps once, and n itself means append. With 4 borders, 4 appends and 5
  // becomes 1, while 9 becomes 5, which is still out of range and throws, as a negative index
  // does.
  if (index > n) index -= n;
  if (index < 0 || index > n) AfxThrowInvalidArgException();
  m_borders.InsertAt(index, border);
}

// ---- Access --------------------------------------------------------------------------------------

int CGeArea::GetBorderCount() const {
  return ZrCast::ToInt(m_borders.GetSize());
}

// Wraps once and upwards only: with 4 borders, 4 gives 0 and 7 gives 3, but 8 gives 4 and -1 stays
// -1. Callers keep i within 0 to 2n - 1.
int CGeArea::WrappedIndex(int i) const {
  const int n = GetBorderCount();
  return i >= n ? i - n : i;
}

// The reference points into the list, so it must not be kept across an insertion or removal.
CGeBorder& CGeArea::GetBorder(int i) {
  return m_borders.GetAt(WrappedIndex(i));
}

const CGeBorder* CGeArea::GetBorderPtr(int i) const {
  return &m_borders.GetAt(WrappedIndex(i));
}

CGeBorder CGeArea::GetBorderAt(int i) const {
  return m_borders.GetAt(WrappedIndex(i));
}

// Appends without emptying `out`; a caller that wants just this area's borders passes an empty
// list.
void CGeArea::Get(CArray<CGeBorder, CGeBorder&>& out) const {
  out.Append(m_borders);
}

// In a closed chain the begin points are all the vertices. The last end of an open chain is not
// listed here, whereas GetPoly adds it.
void CGeArea::GetVertexs(AcArray<AcGePoint3d>& out) const {
  for (const CGeBorder& border : m_borders) out.append(border.GetPointBegin());
}

// The two lists run in parallel: bulge i shapes the border that starts at point i. Both are
// appended to, so they should come in with equal lengths.
void CGeArea::GetAreaInfo(AcArray<AcGePoint3d>& points, AcArray<double>& bulges) const {
  for (const CGeBorder& border : m_borders) {
    points.append(border.GetPointBegin());
    bulges.append(border.GetBulge());
  }
}

// Of several equal borders the lowest index wins, so SetBorder and SetBorderMid, which search
// through GetBorderSame, mark the first one alone.
int CGeArea::GetIndex(const CGeBorder& border) const {
  const int n = GetBorderCount();
  for (int i = 0; i < n; ++i) {
    if (m_borders[i].IsEqual(border, CGeBorder::kNullTolerance) != 0) return i;
  }
  return -1;
}

CGeBorder* CGeArea::GetBorderSame(const CGeBorder& border) {
  const int index = GetIndex(border);
  return index < 0 ? nullptr : &m_borders[index];
}

void CGeArea::SetAttachInfo(unsigned __int64 id) {
  for (CGeBorder& border : m_borders) border.SetAttachObj(id);
}

int CGeArea::SetBorder(const CGeBorder& border, AcGeVector3d /*unused*/, unsigned __int64 id) {
  CGeBorder* same = GetBorderSame(border);
  if (same == nullptr) return 0;
  same->SetAttachObj(id);
  return 1;
}

int CGeArea::SetBorderMid(const CGeBorder& border, int flag) {
  CGeBorder* same = GetBorderSame(border);
  if (same == nullptr) return 0;
  same->SetIsMidLine(flag);
  return 1;
}

// The cross product turns the border's vector a quarter turn in XY, to a side chosen by the stored
// sense: (1,0,0) gives (0,1,0) when the plane vector is (0,0,1) and (0,-1,0) when it is (0,0,-1).
// The index is not wrapped, and the result is not scaled to unit length.
AcGeVector3d CGeArea::GetBorderPerp(int i) const {
  AcGeVector3d perp = m_planeVct.crossProduct(m_borders.GetAt(i).GetVectorLCent());
  perp.z = 0.0;
  return perp;
}

// ---- Geometry, measures and texts ----------------------------------------------------------------

void CGeArea::TransformBy(const AcGeMatrix3d& m) {
  // A reflection swaps the turning sense, so a counterclockwise outline comes out clockwise and
  // the stored (0,0,1) must become (0,0,-1). The borders get the same flag.
  const bool mirror = ZrGeFun::IsMirrorMatrix(m);
  for (CGeBorder& border : m_borders) border.TransformBy(m, mirror ? 1 : 0);
  if (mirror) m_planeVct.negate();
}

void CGeArea::Move(const AcGeVector3d& v) {
  AcGeMatrix3d shift;
  shift.setToTranslation(v);
  TransformBy(shift);
}

CZrGeExtents CGeArea::getGeomExtents() const {
  return quoin::planar::ExtentsOf(m_borders);
}

double CGeArea::GetArea() const {
  if (GetBorderCount() == 0) return 0.0;
  const quoin::planar::OutlineRing ring(m_borders);
  // The sum is signed by the turning direction; taking its absolute value below gives an outline
  // and its reverse the same area.
  const double area = quoin::SignedRingArea(
      ring.Count(), [&](int i) { return ring.Vertex(i); }, [&](int i) { return ring.Bulge(i); });
  // An outline with a vertex or bulge that is not finite encloses no measurable area.
  return std::isfinite(area) ? std::abs(area) : 0.0;
}

// Vertex i is the begin of border i and carries that border's bulge; z is dropped.
void CGeArea::GetPoly(ZrDbPLine& out) const {
  out.reset(0, 0);
  const int n = GetBorderCount();
  for (int i = 0; i < n; ++i) {
    const CGeBorder& border = m_borders[i];
    const AcGePoint3d begin = border.GetPointBegin();
    out.addVertexAt(i, AcGePoint2d(begin.x, begin.y), 0.0);
    out.setBulgeAt(i, border.GetBulge());
  }
  // An open chain needs its last end as an extra vertex, or that border would run to the first
  // vertex instead. Three open borders give four vertices, and the closing segment is straight.
  if (n > 0 && !quoin::planar::ChainCloses(m_borders)) {
    const AcGePoint3d end = m_borders[n - 1].GetPointEnd();
    out.addVertexAt(n, AcGePoint2d(end.x, end.y), 0.0);
  }
  out.setClosed(1);
}

// Returns the index of the nearest border, the lowest on a tie because the comparison is strict.
// Without borders it returns -1 and leaves `out` alone.
int CGeArea::GetClosestPoint(AcGePoint3d pt, AcGePoint3d& out) const {
  int nearest = -1;
  double nearestDist = 0.0;
  const int n = GetBorderCount();
  for (int i = 0; i < n; ++i) {
    AcGePoint3d candidate;
    m_borders[i].GetClosestPoint(pt, candidate);
    const double dist = candidate.distanceTo(pt);
    if (nearest < 0 || dist < nearestDist) {
      nearest = i;
      nearestDist = dist;
      out = candidate;
    }
  }
  return nearest;
}

CString CGeArea::ToCStr() const {
  CString text(L"\n =====area_begin======");
  text += BorderLines(m_borders);
  text += L"=====area_end======";
  return text;
}

CString CGeArea::TraceArea() const {
  return CString();
}

namespace ZrFormat {

CString ToCStr(const CGeArea& area) {
  BorderList borders;
  area.Get(borders);
  CString text(L"\n");
  text += BorderLines(borders);
  text += L"一个area结束";
  return text;
}

}  // namespace ZrFormat

// ---- Turning sense -----------------------------------------------------------------------------

AcGeVector3d CGeArea::GetPlaneVct() const {
  // The sense is worked out from the borders, not read from m_planeVct. An empty area counts as
  // counterclockwise; a chain whose signed area is exactly zero, such as a line out and back,
  // counts as clockwise.
  if (m_borders.IsEmpty()) return {0.0, 0.0, 1.0};
  return quoin::planar::SignedChainArea(m_borders) > 0.0 ? AcGeVector3d(0.0, 0.0, 1.0)
                                                         : AcGeVector3d(0.0, 0.0, -1.0);
}

void CGeArea::CalPlaneVector() {
  m_planeVct = GetPlaneVct().normal();
}

// Direction 0 leaves the outline clockwise and 1 leaves it counterclockwise; an outline that
// already turns that way keeps its order. The stored vector is refreshed in either case.
int CGeArea::Reverse(int dir) {
  const AcGeVector3d sense = GetPlaneVct();
  if ((dir == 0 && sense.z > 0.0) || (dir == 1 && sense.z < 0.0)) {
    // Both steps are needed to keep the chain joined: A-B, B-C, C-A is first reordered to C-A,
    // B-C, A-B, and turning the borders then gives A-C, C-B, B-A.
    std::reverse(m_borders.begin(), m_borders.end());
    for (CGeBorder& border : m_borders) border.Reverse();
  }
  CalPlaneVector();
  return 1;
}
