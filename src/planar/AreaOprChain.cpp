// Operations on chains of borders: clean-up, self-intersection, projection, joining, stretching,
// and picking or removing borders by index.
#include "GeAreaDetail.h"

#include <quoin/foundation/ZrArray.h>
#include <quoin/foundation/zrcommon.h>
#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/ZrGeFun.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/platform/ge/AcGeTol.h>
#include <quoin/platform/services/ZrCast.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

/// Drawing units. Two borders of a chain meet where `CGeBorder::IntersectWith` finds a point
/// within this.
constexpr double kChainCrossingTolerance = 1.0;
/// Drawing units. An area's chain is closed when its ends differ by less than this on every axis.
constexpr double kAreaClosureTolerance = 1.0;
/// Drawing units. Ends, lines and circles of two borders to be joined agree within this.
constexpr double kJoinTolerance = 1.0;

/// Sorts in place, descending for `order` 1 and ascending for any other value; equal values keep
/// their order.
void SortIntArray(ZrArray<int>& values, int order) {
  int* first = values.asArrayPtr();
  int* last = first + values.length();
  if (order == 1) {
    std::stable_sort(first, last, [](int a, int b) { return a > b; });
  } else {
    std::stable_sort(first, last);
  }
}

/// One step of the clean-up walk: when `current` adds nothing to the chain, `next` takes over its
/// stretch and the result is true, so that `current` is dropped.
bool AbsorbIntoNext(const CGeBorder& current, CGeBorder& next, double tol, int merge) {
  if (current.IsNull() != 0) {
    next.SetPointBegin(current.GetPointBegin());
    return true;
  }
  if (merge == 0) return false;
  const bool currentArc = current.IsArc() != 0;
  const bool nextArc = next.IsArc() != 0;
  if (currentArc && nextArc) {
    if (ZrGeFun::IsSameArc(current.GetPointBegin(), current.GetPointEnd(), next.GetPointEnd(),
                           current.GetBulge(), next.GetBulge(), tol) == 0) {
      return false;
    }
    next.Extend(1, current.GetPointBegin());
    return true;
  }
  if (!currentArc && !nextArc) {
    if (ZrGeFun::IsSameLine(current.GetPointBegin(), current.GetPointEnd(), next.GetPointEnd(), tol) == 0) {
      return false;
    }
    next.SetPointBegin(current.GetPointBegin());
    return true;
  }
  return false;
}

/// The chain form of the self-intersection test with the closure decided by the caller.
int ExceedsAllowance(const BorderList& chain, bool closed) {
  const int count = ZrCast::ToInt(chain.GetSize());
  if (count < 2) return 0;
  const auto allowance = [&](int i) { return closed || (i != 0 && i != count - 1) ? 2 : 1; };
  std::vector<int> met(static_cast<std::size_t>(count), 0);
  const CGeBorder* data = chain.GetData();
  const bool exceeded = quoin::planar::VisitNearPairs(
      chain, chain, quoin::planar::QueryReach(kChainCrossingTolerance), [&](int i, int j) {
        if (i == j) return false;
        int points = 0;
        AcGePoint3d p1;
        AcGePoint3d p2;
        if (data[j].IntersectWith(data[i], points, p1, p2, kChainCrossingTolerance) == 0) return false;
        int& sum = met[static_cast<std::size_t>(i)];
        sum += points;
        return sum > allowance(i);
      });
  return exceeded ? 1 : 0;
}

/// Which end of each border two borders to be joined share.
struct Joint {
  bool aAtEnd = false;
  bool bAtEnd = false;
};

std::optional<Joint> SharedEnd(const CGeBorder& a, const CGeBorder& b) {
  AcGeTol tol;
  tol.setEqualPoint(kJoinTolerance);
  for (const Joint joint : {Joint{false, false}, Joint{false, true}, Joint{true, false}, Joint{true, true}}) {
    const AcGePoint3d fromA = joint.aAtEnd ? a.GetPointEnd() : a.GetPointBegin();
    const AcGePoint3d fromB = joint.bAtEnd ? b.GetPointEnd() : b.GetPointBegin();
    if (fromA.isEqualTo(fromB, tol)) return joint;
  }
  return std::nullopt;
}

}  // namespace

namespace AreaOpr {

int RemoveVertexNotNeed(CGeArea& area, double tol, int merge) {
  BorderList chain;
  area.Get(chain);
  const int count = ZrCast::ToInt(chain.GetSize());
  if (count < 2) return 0;
  BorderList kept;
  kept.SetSize(0, count);
  CGeBorder current = chain[0];
  for (int i = 1; i < count; ++i) {
    CGeBorder next = chain[i];
    if (!AbsorbIntoNext(current, next, tol, merge)) kept.Add(current);
    current = next;
  }
  // The last border's successor is the first one kept; with none kept the border would follow
  // itself, and too few are left either way.
  if (kept.IsEmpty()) return 0;
  if (!AbsorbIntoNext(current, kept[0], tol, merge)) kept.Add(current);
  if (kept.GetSize() < 2) return 0;
  area.Set(kept);
  return 1;
}

int IsSelfIntersect(const BorderList& chain) {
  if (chain.GetSize() < 2) return 0;
  const bool closed =
      zrcommon::Compare(chain[0].GetPointBegin(), chain[chain.GetSize() - 1].GetPointEnd()) != 0;
  return ExceedsAllowance(chain, closed);
}

int IsSelfIntersect(const CGeArea& area) {
  BorderList chain;
  area.Get(chain);
  if (chain.GetSize() < 2) return 0;
  const bool closed = zrcommon::IsSamePt(chain[0].GetPointBegin(), chain[chain.GetSize() - 1].GetPointEnd(),
                                         kAreaClosureTolerance) != 0;
  return ExceedsAllowance(chain, closed);
}

void ProjectBorder(const CGeBorder& target, const CGeBorder& source, CGeBorder& out, int onCarrier) {
  const AcGePoint3d fromBegin = target.GetClosestPoint(source.GetPointBegin(), onCarrier);
  const AcGePoint3d fromEnd = target.GetClosestPoint(source.GetPointEnd(), onCarrier);
  CGeBorder projected = target;
  if (target.IsArc() != 0) {
    // Ordered by their place along the circle, the feet bound the part of the target's own turn
    // between them; an order by nearness to the ends would give the rest of the circle instead.
    const double tBegin = target.GetSortParamAtPoint(fromBegin, 1);
    const double tEnd = target.GetSortParamAtPoint(fromEnd, 1);
    if (tBegin <= tEnd) {
      projected.Set(fromBegin, fromEnd, target.GetBulgeBetween(tBegin, tEnd));
    } else {
      projected.Set(fromEnd, fromBegin, target.GetBulgeBetween(tEnd, tBegin));
    }
  } else if (target.GetClosestSide(fromBegin) == CGeBorder::kExtendSideBegin) {
    projected.Extend(1, fromBegin);
    projected.Extend(0, fromEnd);
  } else {
    projected.Extend(1, fromEnd);
    projected.Extend(0, fromBegin);
  }
  out = projected;
}

int IsOnSameLine(const CGeBorder& a, const CGeBorder& b, double tol) {
  const bool aArc = a.IsArc() != 0;
  const bool bArc = b.IsArc() != 0;
  if (aArc != bArc) return 0;
  if (aArc) {
    AcGePoint3d centreA;
    AcGePoint3d centreB;
    double radiusA = 0.0;
    double radiusB = 0.0;
    if (a.GetRadius(radiusA) == 0 || b.GetRadius(radiusB) == 0) return 0;
    a.GetPointCent(centreA);
    b.GetPointCent(centreB);
    return zrcommon::IsSamePt(centreA, centreB, tol) != 0 && zrcommon::GetAbs(radiusA - radiusB) <= tol ? 1
                                                                                                        : 0;
  }
  return ZrGeFun::IsSameLine(a.GetPointBegin(), a.GetPointEnd(), b.GetPointBegin(), tol) != 0 &&
                 ZrGeFun::IsSameLine(a.GetPointBegin(), a.GetPointEnd(), b.GetPointEnd(), tol) != 0
             ? 1
             : 0;
}

int FlexToUnIntersect(const CGeBorder& fixed, CGeBorder& moved, CGeBorder::EXTENDSIDE side, double tol) {
  if (side != CGeBorder::kExtendSideBegin && side != CGeBorder::kExtendSideEnd) return 0;
  AcGePoint3d end;
  moved.GetClosestSidePt(side, end);
  if (fixed.IsPtOn(end, tol) != 0) return 0;
  // At a T junction both ends of `fixed` are as near; its begin then serves.
  CGeBorder::EXTENDSIDE nearer = fixed.GetClosestSide(end);
  if (nearer == CGeBorder::kExtendSideBoth) nearer = CGeBorder::kExtendSideBegin;
  AcGePoint3d reference;
  fixed.GetClosestSidePt(nearer, reference);
  const AcGePoint3d foot = moved.GetClosestPoint(reference, 1);
  moved.Extend(side == CGeBorder::kExtendSideBegin ? 1 : 0, foot);
  return 1;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, as callers declare it
int CanJoin(CGeBorder a, CGeBorder b, CGeBorder& out) {
  const AcGePoint3d aBegin = a.GetPointBegin();
  const AcGePoint3d aEnd = a.GetPointEnd();
  const AcGePoint3d bBegin = b.GetPointBegin();
  const AcGePoint3d bEnd = b.GetPointEnd();
  if (zrcommon::IsRangeInsect(aBegin.x, aEnd.x, bBegin.x, bEnd.x, 1, kJoinTolerance) == 0 ||
      zrcommon::IsRangeInsect(aBegin.y, aEnd.y, bBegin.y, bEnd.y, 1, kJoinTolerance) == 0) {
    return 0;
  }
  const bool arcs = a.IsArc() != 0;
  if (arcs != (b.IsArc() != 0)) return 0;
  const std::optional<Joint> joint = SharedEnd(a, b);
  if (!joint) return 0;

  // Travel from a's far end through the shared point to b's far end; a border run backwards
  // turns the other way.
  const AcGePoint3d farA = joint->aAtEnd ? aBegin : aEnd;
  const AcGePoint3d sharedA = joint->aAtEnd ? aEnd : aBegin;
  const AcGePoint3d sharedB = joint->bAtEnd ? bEnd : bBegin;
  const AcGePoint3d farB = joint->bAtEnd ? bBegin : bEnd;
  int result = 0;
  if (arcs) {
    const double bulgeA = joint->aAtEnd ? a.GetBulge() : -a.GetBulge();
    const double bulgeB = joint->bAtEnd ? -b.GetBulge() : b.GetBulge();
    if (ZrGeFun::IsSameArc(farA, sharedA, farB, bulgeA, bulgeB, kJoinTolerance) == 0) return 0;
    double joined = 0.0;
    result = ZrGeFun::JoinBulge(bulgeA, bulgeB, joined);
    out.Set(farA, farB, result != 0 ? joined : 0.0);
  } else {
    result = ZrGeFun::IsSameLine(farA, sharedA, farB, kJoinTolerance);
    if (result == 0) return 0;
    // Meeting at like ends they overlap when they leave the same way; at unlike ends when one
    // comes back along the other. Near-collinear borders never have exactly equal tangents, so
    // the sign of their dot product decides.
    const bool likeEnds = joint->aAtEnd == joint->bAtEnd;
    const double along = a.GetVectorBegin().dotProduct(b.GetVectorBegin());
    const bool overlapping = likeEnds ? along > 0.0 : along < 0.0;
    if (overlapping) {
      const AcGePoint3d start = likeEnds ? sharedA : sharedB;
      out.Set(start, a.GetLength() <= b.GetLength() ? farB : farA, 0.0);
    } else {
      out.Set(farA, farB, 0.0);
    }
  }
  if (out.IsNull() != 0) return 0;
  return result;
}

int IsParallelTo(const CGeBorder& a, const CGeBorder& b, double angTol, double tol) {
  if (a.IsArc() == 0 || b.IsArc() == 0) return a.IsParallelTo(b, angTol, tol);
  const bool bLonger = zrcommon::CompareDbl(a.GetLength(), b.GetLength()) == -1;
  const CGeBorder& longer = bLonger ? b : a;
  const CGeBorder& shorter = bLonger ? a : b;
  const struct {
    AcGePoint3d point;
    AcGeVector3d tangent;
  } probes[] = {
      {shorter.GetPointBegin(), shorter.GetVectorBegin()},
      {shorter.GetPointEnd(), shorter.GetVectorEnd()},
      {shorter.GetPointLCent(), shorter.GetVectorLCent()},
  };
  for (const auto& probe : probes) {
    const AcGePoint3d foot = longer.GetClosestPoint(probe.point, 1);
    if (zrcommon::IsParallel(probe.tangent, longer.GetTanVct(foot), angTol) == 0) return 0;
  }
  return 1;
}

void GetBorder(const BorderList& source, const AcArray<int>& indexes, BorderList& out) {
  BorderList picked;
  const INT_PTR count = source.GetSize();
  for (int k = 0; k < indexes.length(); ++k) {
    const int index = indexes[k];
    if (index >= 0 && index < count) picked.Add(source[index]);
  }
  out = std::move(picked);
}

void RemoveBorder(BorderList& chain, const AcArray<int>& indexes) {
  ZrArray<int> doomed(0, 8);
  for (int k = 0; k < indexes.length(); ++k) doomed.append(indexes[k]);
  SortIntArray(doomed, 0);
  const int count = ZrCast::ToInt(chain.GetSize());
  const int* next = doomed.asArrayPtr();
  const int* const last = next + doomed.length();
  BorderList kept;
  kept.SetSize(0, count);
  for (int i = 0; i < count; ++i) {
    while (next != last && *next < i) ++next;
    if (next != last && *next == i) continue;
    kept.Add(chain[i]);
  }
  if (kept.GetSize() != count) chain = std::move(kept);
}

}  // namespace AreaOpr

namespace ZrPoly {

int RemoveVertexNotNeed(CGeArea& area, double tol, int merge) {
  return AreaOpr::RemoveVertexNotNeed(area, tol, merge);
}

int IsSelfIntersect(const ZrDbPLine& polyline) {
  BorderList chain;
  AreaOpr::GetBorderFrom(polyline, chain);
  return AreaOpr::IsSelfIntersect(chain);
}

}  // namespace ZrPoly
