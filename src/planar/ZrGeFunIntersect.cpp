// Crossings of 2D segments and arcs whose ends may be prolonged.
#include <quoin/planar/ZrGeFun.h>

#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/ge/AcGeCircArc2d.h>
#include <quoin/platform/ge/AcGeLine2d.h>
#include <quoin/platform/ge/AcGeLineSeg2d.h>
#include <quoin/platform/ge/AcGeRay2d.h>

#include "planar/ZrGeFunDetail.h"

#include <variant>

namespace ZrGeFun {

namespace {

/// Arcs whose centres lie closer than this are not prolonged into circles: near-concentric
/// circles cross nowhere useful (drawing units).
constexpr double kConcentricDistance = 1.0;

/// A prolonged segment, held by value so that the crossings allocate nothing.
using Carrier = std::variant<AcGeLineSeg2d, AcGeRay2d, AcGeLine2d>;

Carrier MakeCarrier(const AcGeLineSeg2d& seg, int side) {
  const AcGePoint2d start = seg.startPoint();
  const AcGePoint2d end = seg.endPoint();
  switch (side) {
    case 1:
      return AcGeRay2d(end, start - end);
    case 2:
      return AcGeRay2d(start, end - start);
    case 3:
      return AcGeLine2d(start, end);
    default:
      return AcGeLineSeg2d(start, end);
  }
}

const AcGeLinearEnt2d& AsLinear(const Carrier& carrier) {
  return std::visit([](const auto& entity) -> const AcGeLinearEnt2d& { return entity; }, carrier);
}

AcGeCircArc2d FullCircle(const AcGeCircArc2d& arc) {
  return AcGeCircArc2d(arc.center(), arc.radius());
}

/// Of two candidates the one nearer to `reference`; the second unless the first is strictly nearer.
AcGePoint2d Nearer(const AcGePoint2d& reference, const AcGePoint2d& a, const AcGePoint2d& b) {
  return a.distanceTo(reference) < b.distanceTo(reference) ? a : b;
}

void AppendCrossings(int count, const AcGePoint2d& p1, const AcGePoint2d& p2, AcArray<AcGePoint2d>& out) {
  if (count >= 1) out.append(p1);
  if (count >= 2) out.append(p2);
}

/// Appends where the arcs themselves cross; false when they do not.
template <class Other>
bool AppendOwnCrossings(const AcGeCircArc2d& arc, const Other& other, AcArray<AcGePoint2d>& out) {
  int count = 0;
  AcGePoint2d p1;
  AcGePoint2d p2;
  if (!arc.intersectWith(other, count, p1, p2, AcGeContext::gTol) || count == 0) return false;
  AppendCrossings(count, p1, p2, out);
  return true;
}

}  // namespace

AcGePoint2d GetFirstIntersectPoints(const AcGeLineSeg2d* seg, int atStart, AcGePoint2d a, AcGePoint2d b) {
  if (seg == nullptr) return b;
  return Nearer(atStart != 0 ? seg->startPoint() : seg->endPoint(), a, b);
}

AcGePoint2d GetFirstIntersectPoints(const AcGeCircArc2d* arc, int atStart, AcGePoint2d a, AcGePoint2d b) {
  if (arc == nullptr) return b;
  return Nearer(atStart != 0 ? arc->startPoint() : arc->endPoint(), a, b);
}

AcGeLinearEnt2d* GetLineExtend(const AcGeLineSeg2d* seg, int side) {
  if (seg == nullptr) return nullptr;
  return std::visit(
      [](const auto& entity) -> AcGeLinearEnt2d* {
        using Entity = std::decay_t<decltype(entity)>;
        return ZrHeap::Track(new Entity(entity));
      },
      MakeCarrier(*seg, side));
}

void IntersectExtend(const AcGeLineSeg2d* seg1, const AcGeLineSeg2d* seg2, int side1, int side2,
                     AcArray<AcGePoint2d>& out) {
  if (seg1 == nullptr || seg2 == nullptr) return;
  const Carrier carrier1 = MakeCarrier(*seg1, side1);
  const Carrier carrier2 = MakeCarrier(*seg2, side2);
  AcGePoint2d crossing;
  if (AsLinear(carrier1).intersectWith(AsLinear(carrier2), crossing, AcGeContext::gTol)) out.append(crossing);
}

void IntersectExtend(const AcGeCircArc2d* arc1, const AcGeCircArc2d* arc2, int side1, int side2,
                     AcArray<AcGePoint2d>& out) {
  if (arc1 == nullptr || arc2 == nullptr) return;
  if (AppendOwnCrossings(*arc1, *arc2, out)) return;
  if (side1 == 0 && side2 == 0) return;
  if (arc1->center().distanceTo(arc2->center()) < kConcentricDistance) return;

  int count = 0;
  AcGePoint2d p1;
  AcGePoint2d p2;
  bool crossed = false;
  if (side1 != 0 && side2 != 0) {
    crossed = FullCircle(*arc1).intersectWith(FullCircle(*arc2), count, p1, p2, AcGeContext::gTol);
  } else if (side1 != 0) {
    crossed = FullCircle(*arc1).intersectWith(*arc2, count, p1, p2, AcGeContext::gTol);
  } else {
    crossed = FullCircle(*arc2).intersectWith(*arc1, count, p1, p2, AcGeContext::gTol);
  }
  if (!crossed || count == 0) return;
  if (count == 1) {
    out.append(p1);
    return;
  }
  const AcGeCircArc2d* prolonged = side1 != 0 ? arc1 : arc2;
  const int side = side1 != 0 ? side1 : side2;
  out.append(GetFirstIntersectPoints(prolonged, side & 1, p1, p2));
}

void IntersectExtend(const AcGeCircArc2d* arc, const AcGeLineSeg2d* seg, int sideArc, int sideSeg,
                     AcArray<AcGePoint2d>& out) {
  if (arc == nullptr || seg == nullptr) return;
  if (AppendOwnCrossings(*arc, static_cast<const AcGeLinearEnt2d&>(*seg), out)) return;
  if (sideArc == 0 && sideSeg == 0) return;
  const Carrier carrier = MakeCarrier(*seg, sideSeg);
  if (sideArc == 0) {
    AppendOwnCrossings(*arc, AsLinear(carrier), out);
    return;
  }
  int count = 0;
  AcGePoint2d p1;
  AcGePoint2d p2;
  if (!FullCircle(*arc).intersectWith(AsLinear(carrier), count, p1, p2, AcGeContext::gTol) || count == 0)
    return;
  if (count == 1) {
    out.append(p1);
    return;
  }
  AcGePoint2d reference = sideArc == 1 ? arc->startPoint() : arc->endPoint();
  if (sideSeg == 1) reference = seg->startPoint();
  if (sideSeg == 2) reference = seg->endPoint();
  out.append(Nearer(reference, p1, p2));
}

void IntersectAll(const AcGeLineSeg2d* seg1, const AcGeLineSeg2d* seg2, AcArray<AcGePoint2d>& out) {
  out.removeAll();
  if (seg1 == nullptr || seg2 == nullptr) return;
  const AcGeLine2d line1(seg1->startPoint(), seg1->endPoint());
  const AcGeLine2d line2(seg2->startPoint(), seg2->endPoint());
  AcGePoint2d crossing;
  if (line1.intersectWith(line2, crossing, AcGeContext::gTol)) out.append(crossing);
}

void IntersectAll(const AcGeCircArc2d* arc1, const AcGeCircArc2d* arc2, AcArray<AcGePoint2d>& out) {
  out.removeAll();
  if (arc1 == nullptr || arc2 == nullptr) return;
  AppendOwnCrossings(FullCircle(*arc1), FullCircle(*arc2), out);
}

void IntersectAll(const AcGeCircArc2d* arc, const AcGeLineSeg2d* seg, AcArray<AcGePoint2d>& out) {
  out.removeAll();
  if (arc == nullptr || seg == nullptr) return;
  const AcGeLine2d line(seg->startPoint(), seg->endPoint());
  AppendOwnCrossings(FullCircle(*arc), static_cast<const AcGeLinearEnt2d&>(line), out);
}

}  // namespace ZrGeFun
