// A planar face as one clipper polygon: building its contours, copying, measuring, and sorting
// its loops into outer loops with their holes.
#include <quoin/calc/CClockWiseJudge.h>
#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/calc/CUniteLine.h>
#include <quoin/clip/CPolylineDivideTool.h>
#include <quoin/clip/CSimFacePoly.h>
#include <quoin/clip/GpcPolygon.h>
#include <quoin/planar/ZrDbPLine.h>

#include "planar/BoxPairs.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

/// Drawing units. Faces whose boxes are apart by more than this cannot meet.
constexpr double kFaceBoxGap = 0.1;
/// Areas below this are no area at all.
constexpr double kLeastArea = 1e-4;
/// Drawing units. Repeated and straight points within this go before a loop becomes a tool.
constexpr double kLoopCleaning = 0.1;

/// `array` grown to `count` elements; throws when memory runs out, leaving `array` as it was.
template <class T>
T* Grown(T* array, int count) {
  // realloc treats a null `array` as a plain malloc, so the first contour of a polygon needs no
  // separate case.
  T* grown = static_cast<T*>(std::realloc(array, sizeof(T) * static_cast<std::size_t>(count)));
  if (grown == nullptr) throw std::bad_alloc();
  return grown;
}

CZrGeExtents BoxOf(const AcArray<AcGePoint3d>& points) {
  CZrGeExtents box;
  for (const AcGePoint3d& point : points) box.addPoint(point);
  return box;
}

// The contour's points with z set to 0; the clipper keeps x and y only.
AcArray<AcGePoint3d> ContourPoints(const gpc_vertex_list& contour) {
  AcArray<AcGePoint3d> points;
  for (int v = 0; v < contour.num_vertices; ++v)
    points.append(AcGePoint3d(contour.vertex[v].x, contour.vertex[v].y, 0.0));
  return points;
}

/// Whether the loop `hole` lies in the loop `outer`: the first of its points not on `outer`
/// decides; one lying wholly on it counts as inside.
bool LiesIn(const AcArray<AcGePoint3d>& hole, const AcArray<AcGePoint3d>& outer) {
  for (const AcGePoint3d& point : hole) {
    const CGeoBaseCalculate::PtOnLoopType where = CGeoBaseCalculate::GetPtOnLoopType(point, outer);
    // A hole that shares a corner with `outer` gets no verdict from that corner, so the next point
    // is tried.
    if (where != CGeoBaseCalculate::kPtOnLoop) return where == CGeoBaseCalculate::kPtInLoop;
  }
  return true;
}

}  // namespace

// Whoever owns the holder owns the polygon's arrays too: they go when it is destroyed.
CPolyBooleanPolyline::~CPolyBooleanPolyline() {
  gpc_free_polygon(&m_polygon);
}

CSimFacePoly::CSimFacePoly(const CSimFacePoly& other) {
  SetData(other);
}

CSimFacePoly& CSimFacePoly::operator=(const CSimFacePoly& other) {
  SetData(other);
  return *this;
}

bool CSimFacePoly::SetData(const ZrDbPLine& polyline, int hole, int add) {
  // A polyline without vertices is refused before anything changes, so the contours already held
  // stay even when `add` is 0.
  if (polyline.numVerts() == 0) return false;
  CPolylineDivideTool tool;
  tool.SetData(polyline);
  return SetData(tool, hole, add);
}

bool CSimFacePoly::SetData(const CPolylineDivideTool& tool, int hole, int add) {
  AcArray<AcGePoint3d> points;
  tool.GetPoints(points);
  AddContour(points, hole, add);
  return true;
}

// An empty array is accepted as well and becomes a contour of no vertices.
bool CSimFacePoly::SetData(const AcArray<AcGePoint3d>& points, int hole, int add) {
  AddContour(points, hole, add);
  return true;
}

bool CSimFacePoly::SetData(const CSimFacePoly& other) {
  if (&other == this) return true;
  // The copy is completed aside and then moved in, so an exception on the way leaves this face as
  // it was. A source without a polygon gives this face a new holder, not a null one.
  ZrHeap::Owned<CPolyBooleanPolyline> copy(ZrHeap::Track(new CPolyBooleanPolyline));
  if (other.m_pPolyline) CopyGpcPolygon(&other.m_pPolyline->m_polygon, &copy->m_polygon);
  m_pPolyline = std::move(copy);
  m_extents = other.m_extents;
  return true;
}

// A nonzero `add` keeps the present contours and widens the box; 0 drops them and starts again
// with this one. The `hole` flag is stored beside the contour and later decides the sign of its
// area and its place in the groups.
void CSimFacePoly::AddContour(const AcArray<AcGePoint3d>& points, int hole, int add) {
  const CZrGeExtents box = BoxOf(points);
  if (add != 0) {
    m_extents.addExt(box);
  } else {
    m_pPolyline.reset();
    m_extents = box;
  }
  if (!m_pPolyline) m_pPolyline.reset(ZrHeap::Track(new CPolyBooleanPolyline));

  gpc_polygon& polygon = m_pPolyline->m_polygon;
  gpc_vertex* vertices = nullptr;
  if (!points.isEmpty()) {
    vertices =
        static_cast<gpc_vertex*>(std::malloc(sizeof(gpc_vertex) * static_cast<std::size_t>(points.length())));
    if (vertices == nullptr) throw std::bad_alloc();
    for (int v = 0; v < points.length(); ++v) vertices[v] = {points[v].x, points[v].y};
  }
  const int count = polygon.num_contours;
  try {
    // Each array is stored back as soon as it has grown, because realloc may have moved it. If the
    // second call throws, the polygon stays valid: `num_contours` is unchanged and the longer
    // `hole` array merely has a spare entry.
    polygon.hole = Grown(polygon.hole, count + 1);
    polygon.contour = Grown(polygon.contour, count + 1);
  } catch (const std::bad_alloc&) {
    // The polygon does not own the vertices yet, so nothing else would free them.
    std::free(vertices);
    throw;
  }
  polygon.hole[count] = hole;
  polygon.contour[count] = {points.length(), vertices};
  // Counted last, when both entries are filled in.
  polygon.num_contours = count + 1;
}

// Takes ownership of `holder` and lets go of the polygon held before. Passing the holder already
// held changes nothing, and null leaves the face without a polygon.
void CSimFacePoly::Attach(CPolyBooleanPolyline* holder) {
  if (holder != nullptr && holder == m_pPolyline.get()) return;
  const AcGePoint3d corner = m_extents.minPoint();
  m_pPolyline.reset(holder);
  m_extents.set(corner, corner);
  if (!m_pPolyline) return;
  const gpc_polygon& polygon = m_pPolyline->m_polygon;
  for (int c = 0; c < polygon.num_contours; ++c) {
    for (int v = 0; v < polygon.contour[c].num_vertices; ++v) {
      m_extents.addPoint(AcGePoint3d(polygon.contour[c].vertex[v].x, polygon.contour[c].vertex[v].y, 0.0));
    }
  }
}

// The caller owns the returned holder. The box stays as it was, while the contour count and the
// area become 0.
CPolyBooleanPolyline* CSimFacePoly::Detach() {
  return m_pPolyline.release();
}

// A quick rejection by boxes: true means only that the faces may meet, not that they do.
bool CSimFacePoly::CheckInterExtens(const CSimFacePoly& other) const {
  return !CGeoBaseCalculate::IsOutExtents3d(m_extents, other.m_extents, kFaceBoxGap);
}

// Counts holes as well as outer loops.
int CSimFacePoly::GetAreaCount() const {
  return m_pPolyline ? m_pPolyline->m_polygon.num_contours : 0;
}

// Sums the outer loops and subtracts the holes: a 10 by 10 loop with a 2 by 2 hole gives 100 - 4 =
// 96. Winding does not matter, since each loop's area is taken as absolute and the hole flag alone
// sets its sign.
double CSimFacePoly::GetArea() const {
  if (!m_pPolyline) return 0.0;
  const gpc_polygon& polygon = m_pPolyline->m_polygon;
  double total = 0.0;
  for (int c = 0; c < polygon.num_contours; ++c) {
    AcArray<AcGePoint2d> points;
    for (int v = 0; v < polygon.contour[c].num_vertices; ++v) {
      points.append(AcGePoint2d(polygon.contour[c].vertex[v].x, polygon.contour[c].vertex[v].y));
    }
    const double area = std::abs(CClockWiseJudge::AreaOfPolygon(points));
    total += polygon.hole != nullptr && polygon.hole[c] != 0 ? -area : area;
  }
  // This also turns a negative total, where holes outweigh the outer loops, into 0.
  return total < kLeastArea ? 0.0 : total;
}

// Appends one group per outer loop, the outer loop first and its holes after it. The caller owns
// the groups and the tools in them; `CSimFacePolyBooleanOpr::FreeFacePoly` releases both.
void CSimFacePoly::GetPolylineDivideInfo(ZrArray<ZrArray<CPolylineDivideTool*>*>& groups) const {
  if (!m_pPolyline) return;
  const gpc_polygon& polygon = m_pPolyline->m_polygon;

  struct Loop {
    ZrHeap::Owned<CPolylineDivideTool> tool;
    AcArray<AcGePoint3d> points;
    double area = 0.0;
  };
  std::vector<Loop> outers;
  std::vector<Loop> holes;
  for (int c = 0; c < polygon.num_contours; ++c) {
    Loop loop;
    loop.points = ContourPoints(polygon.contour[c]);
    CUniteLine::UniteLoopLine2dNear(loop.points, kLoopCleaning, kGpcStraightOffset);
    // Cleaning may leave a sliver with fewer than three points, which encloses nothing.
    if (loop.points.length() <= 2) continue;
    loop.tool.reset(ZrHeap::Track(new CPolylineDivideTool));
    loop.tool->SetData(loop.points, true);
    loop.area = std::abs(CClockWiseJudge::AreaOfPolygon(loop.points));
    (polygon.hole != nullptr && polygon.hole[c] != 0 ? holes : outers).push_back(std::move(loop));
  }

  // Each hole goes to the smallest outer loop it lies in, the first of equal ones.
  std::vector<quoin::planar::BoxXY> holeBoxes;
  std::vector<quoin::planar::BoxXY> outerBoxes;
  holeBoxes.reserve(holes.size());
  outerBoxes.reserve(outers.size());
  for (const Loop& hole : holes)
    holeBoxes.push_back(quoin::planar::XYBoxOf(hole.tool->getGeomExtents(), 0.0));
  for (const Loop& outer : outers) {
    // Widened by the on-loop tolerance, so that a hole touching the edge of its outer loop is
    // still a candidate.
    outerBoxes.push_back(
        quoin::planar::XYBoxOf(outer.tool->getGeomExtents(), CGeoBaseCalculate::kLoopOnTolerance));
  }
  // `candidates[h]` names the outer loops whose boxes meet that of hole h, which spares the point
  // tests for the rest.
  const auto candidates = quoin::planar::OverlappingColumns(holeBoxes, {}, outerBoxes, {});
  std::vector<std::vector<std::size_t>> holesOf(outers.size());
  for (std::size_t h = holes.size(); h-- > 0;) {
    std::size_t owner = outers.size();
    for (const int o : candidates[h]) {
      const Loop& outer = outers[static_cast<std::size_t>(o)];
      // The cheap area comparison runs before the point test. With nested outer loops of areas 100
      // and 25 around one hole, the hole goes to the one of 25.
      if ((owner == outers.size() || outer.area < outers[owner].area) &&
          LiesIn(holes[h].points, outer.points)) {
        owner = static_cast<std::size_t>(o);
      }
    }
    // A hole that found no owner joins no group, and its tool is freed with `holes`.
    if (owner < outers.size()) holesOf[owner].push_back(h);
  }

  for (std::size_t o = 0; o < outers.size(); ++o) {
    ZrHeap::Owned<ZrArray<CPolylineDivideTool*>> group(ZrHeap::Track(new ZrArray<CPolylineDivideTool*>));
    group->append(outers[o].tool.release());
    for (const std::size_t h : holesOf[o]) group->append(holes[h].tool.release());
    groups.append(group.release());
  }
}
