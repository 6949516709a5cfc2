/*
 * Keeps the segments that meet at one point and picks the one along which a walk goes on.
 * `SortSeg` orders them by departure angle, then `RegroupParallel` settles directions that nearly
 * coincide by looking a little way along the arcs. `GetSuitSeg` and `GetSuitSegExcept` choose by
 * position in the list, so they depend on it having been sorted since it last changed. The pickers
 * that take a direction vector measure angles themselves and need no order.
 */
#include <quoin/foundation/zrcommon.h>
#include <quoin/platform/containers/CException.h>
#include <quoin/platform/services/AfxMessageBox.h>
#include <quoin/platform/services/ZrCast.h>
#include <quoin/region/CSeg.h>
#include <quoin/region/CSegNode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <unordered_set>
#include <vector>

const wchar_t* const CSegNode::kSortErrorText = L"内部分析错误!!!!!!!";

namespace {

/// Nodes with at most this many departures sort them and find repeats by plain loops in place.
constexpr INT_PTR kShortDepartureList = 16;

/// Moves to the front, in order, each entry that does not come again later, and returns how many
/// there are; the rest of the list is left as it falls.
INT_PTR KeepLastOfEach(CArray<CSeg*, CSeg*>& segs) {
  const INT_PTR count = segs.GetSize();
  INT_PTR kept = 0;
  if (count <= kShortDepartureList) {
    // Writing in place works because `kept` never passes i and the search looks only beyond i. For
    // A, B, A, C the front becomes B, A, C and 3 is returned.
    for (INT_PTR i = 0; i < count; ++i) {
      bool later = false;
      for (INT_PTR j = i + 1; j < count && !later; ++j) later = segs[j] == segs[i];
      if (!later) segs[kept++] = segs[i];
    }
    return kept;
  }
  std::vector<bool> keep(static_cast<std::size_t>(count), false);
  std::unordered_set<const CSeg*> seen;
  // Scanning from the back, the first insertion of a segment is its last occurrence; the forward
  // pass below then keeps the list order.
  for (INT_PTR i = count - 1; i >= 0; --i) keep[static_cast<std::size_t>(i)] = seen.insert(segs[i]).second;
  for (INT_PTR i = 0; i < count; ++i) {
    if (keep[static_cast<std::size_t>(i)]) segs[kept++] = segs[i];
  }
  return kept;
}

constexpr double kFullTurn = 2.0 * std::numbers::pi;

/// Sorts `segs` by ascending `keys`, equal keys keeping their order; `keys` is sorted along.
void StableSortByKey(std::span<double> keys, SegList& segs) {
  const std::size_t count = keys.size();
  // Most nodes have a few departures: an insertion sort in place, stable as it moves an entry only
  // past greater keys. Any NaN key takes the general path.
  if (count <= static_cast<std::size_t>(kShortDepartureList) &&
      std::none_of(keys.begin(), keys.end(), [](double key) { return std::isnan(key); })) {
    for (std::size_t i = 1; i < count; ++i) {
      const double key = keys[i];
      CSeg* const seg = segs[static_cast<INT_PTR>(i)];
      std::size_t at = i;
      for (; at > 0 && key < keys[at - 1]; --at) {
        keys[at] = keys[at - 1];
        segs[static_cast<INT_PTR>(at)] = segs[static_cast<INT_PTR>(at - 1)];
      }
      keys[at] = key;
      segs[static_cast<INT_PTR>(at)] = seg;
    }
    return;
  }
  // Sorting indices lets the same permutation be applied to keys and segments, so that they stay
  // paired.
  std::vector<std::size_t> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<double> sortedKeys(count);
  SegList sortedSegs;
  sortedSegs.SetSize(static_cast<INT_PTR>(count));
  for (std::size_t i = 0; i < count; ++i) {
    sortedKeys[i] = keys[order[i]];
    sortedSegs[static_cast<INT_PTR>(i)] = segs[static_cast<INT_PTR>(order[i])];
  }
  std::copy(sortedKeys.begin(), sortedKeys.end(), keys.begin());
  segs.Copy(sortedSegs);
}

bool IsLeftTurnNormal(const AcGeVector3d& normal) {
  // Any other normal, not only -z, counts as a right turn.
  return normal.isEqualTo(AcGeVector3d(0.0, 0.0, 1.0));
}

}  // namespace

CSegNode::CSegNode(const AcGePoint3d& pt) : m_pt(pt) {}

int CSegNode::IsEqual(const AcGePoint3d& p, double tol) const {
  // Strict, and z counts: a point exactly `tol` away is not equal. `Compare` ignores z and treats
  // a difference of exactly `tol` as none.
  return m_pt.distanceTo(p) < tol ? 1 : 0;
}

int CSegNode::Compare(const AcGePoint3d& p, double tol) const {
  // y decides only when x agrees within `tol`: with tol 0.1, a node at (1, 5) against (1.05, 2)
  // gives 1, from dy = 3.
  const double dx = m_pt.x - p.x;
  if (dx > tol) return 1;
  if (dx < -tol) return -1;
  const double dy = m_pt.y - p.y;
  if (dy > tol) return 1;
  if (dy < -tol) return -1;
  return 0;
}

bool CSegNode::IsSmall(const CSegNode* other) const {
  const AcGePoint3d& q = other->m_pt;
  // An exact order by x, then y, without a tolerance; nodes at the same x and y are not small in
  // either direction.
  return q.x > m_pt.x || (q.x == m_pt.x && q.y > m_pt.y);
}

void CSegNode::AddSeg(CSeg* seg) {
  if (LookUp(seg) < 0) m_arrSeg.Add(seg);
}

void CSegNode::SetSeg(int i, CSeg* seg) {
  // Unlike `AddSeg` this does not look for repeats, so a relinking join can leave one segment in
  // two slots.
  if (i >= 0 && i < GetSegCount()) m_arrSeg[i] = seg;
}

void CSegNode::RemoveSeg(CSeg* seg) {
  if (LookUp(seg) < 0) return;
  // Detaches the segment from both of its nodes, not just from this one.
  seg->RemoveCnn();
  EraseSeg(seg);  // in case the segment did not name this node
}

void CSegNode::EraseSeg(const CSeg* seg) {
  // Removes every occurrence and closes the gaps without reordering, so a sorted list stays
  // sorted.
  int kept = 0;
  const int count = GetSegCount();
  for (int i = 0; i < count; ++i) {
    if (m_arrSeg[i] != seg) m_arrSeg[kept++] = m_arrSeg[i];
  }
  if (kept < count) m_arrSeg.RemoveAt(kept, count - kept);
}

int CSegNode::LookUp(const CSeg* seg) const {
  return LookUp(m_arrSeg, seg);
}

int CSegNode::LookUp(const SegList& list, const CSeg* seg) const {
  const int count = ZrCast::ToInt(list.GetSize());
  for (int i = 0; i < count; ++i) {
    if (list[i] == seg) return i;
  }
  return -1;
}

void CSegNode::GetSegs(SegList& out) const {
  out.Copy(m_arrSeg);
}

int CSegNode::GetSegCount() const {
  return ZrCast::ToInt(m_arrSeg.GetSize());
}

CSeg* CSegNode::GetSeg(int i) const {
  // A negative index throws, whereas one past the end yields null.
  if (i < 0) AfxThrowInvalidArgException();
  return i < GetSegCount() ? m_arrSeg[i] : nullptr;
}

CSeg* CSegNode::GetSegExcept(const CSeg* seg) const {
  for (CSeg* listed : m_arrSeg) {
    if (listed != seg) return listed;
  }
  return nullptr;
}

void CSegNode::AppendSamePt(const AcGePoint3d& p) {
  if (m_pt.distanceTo(p) < m_dSamePtTol) return;
  // Moves halfway to p: from (0, 0), a point (4, 2) gives (2, 1). Later points therefore weigh
  // more than earlier ones, and the segments' borders keep their old end points until
  // `CSeg::CorrectSidePt` is called.
  m_pt.set(m_pt.x + (p.x - m_pt.x) / 2.0, m_pt.y + (p.y - m_pt.y) / 2.0, m_pt.z + (p.z - m_pt.z) / 2.0);
}

int CSegNode::IsClose() const {
  // Two slots holding the same segment mean that it leaves and returns here.
  return GetSegCount() == 2 && m_arrSeg[0] == m_arrSeg[1] ? 1 : 0;
}

int CSegNode::CheckLegal(CString& text) const {
  for (const CSeg* seg : m_arrSeg) {
    // The counterpart of `CSeg::CheckLegal`: a listed segment must name this node as one of its
    // ends. Empty slots pass.
    if (seg == nullptr || seg->GetCnnBegin() == this || seg->GetCnnEnd() == this) continue;
    text.Format(L"<%.f,%.f>cnn<%p>连接到段<%p>", m_pt.x, m_pt.y, static_cast<const void*>(this),
                static_cast<const void*>(seg));
    return 0;
  }
  return 1;
}

// ---- Directions ------------------------------------------------------------------------------

AcGeVector3d CSegNode::ArrivalVector(const CSeg* seg) const {
  // A closed segment has this node at both ends, and its begin side is the one used.
  return seg->GetCnnBegin() == this ? seg->GetBeginVector() : seg->GetEndVector();
}

AcGeVector3d CSegNode::DepartureVector(const CSeg* seg) const {
  return -ArrivalVector(seg);
}

CGeBorder CSegNode::LeavingBorder(const CSeg* seg) const {
  if (seg->GetCnnBegin() == this) return seg->GetBeginBorder();
  CGeBorder last = seg->GetEndBorder();
  // Turned round so that the border starts at this node, like one taken from the begin side.
  last.Reverse();
  return last;
}

double CSegNode::LookAheadAngle(const CSeg* seg) const {
  CGeBorder leaving = LeavingBorder(seg);
  if (leaving.IsArc()) {
    AcGePoint3d moved;
    // An arc and a line tangent to it leave at the same angle and part only further on, so the
    // direction is read after the arc's begin has been moved by the look-ahead length.
    leaving.Extend(-kArcLookAhead, 0, moved);
  }
  return zrcommon::GetAngleOnXY(leaving.GetVectorBegin());
}

// ---- Angular order ---------------------------------------------------------------------------

void CSegNode::SortSeg() {
  const int count = GetSegCount();
  // Most nodes have a few departures: their angles stay on the stack.
  std::array<double, kShortDepartureList> few{};
  std::vector<double> many;
  if (count > kShortDepartureList) many.resize(static_cast<std::size_t>(count));
  const std::span<double> angles = count > kShortDepartureList
                                       ? std::span<double>(many)
                                       : std::span<double>(few).first(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    angles[static_cast<std::size_t>(i)] = zrcommon::GetAngleOnXY(DepartureVector(m_arrSeg[i]));
  StableSortByKey(angles, m_arrSeg);
  // One or two departures need no regrouping. Returning here also keeps the pair of equal slots
  // that `IsClose` tests for, which `RegroupParallel` would reduce to one.
  if (count <= 2) return;
  // The message appears when repeats were removed; the list has been updated by then.
  if (RegroupParallel(angles, m_arrSeg) == 0) AfxMessageBox(CString(kSortErrorText), MB_OK);
}

void CSegNode::SortSegByAngle(AcArray<double>& angles, SegList& segs) const {
  // The angles are sorted along with the segments, so both can go on to `SortByParallel`.
  StableSortByKey(std::span<double>(angles.begin(), angles.end()), segs);
}

int CSegNode::SortByParallel(const AcArray<double>& angles, SegList& segs) const {
  return RegroupParallel(std::span<const double>(angles.begin(), angles.end()), segs);
}

int CSegNode::RegroupParallel(std::span<const double> angles, SegList& segs) const {
  // Expects `angles` ascending and matched to `segs` by index. Returns 1 if the count is unchanged
  // and 0 if repeats were dropped.
  const int count = ZrCast::ToInt(segs.GetSize());
  if (count == 0) return 1;
  auto angle = [&angles](int k) { return angles[static_cast<std::size_t>(k)]; };
  auto closeAfter = [&](int k) {
    // Neighbours are cyclic: angles of 0.001 and a full turn less 0.001 differ by almost a full
    // turn, yet the directions are only 0.002 apart.
    const double apart = std::abs(angle(k) - angle((k + 1) % count));
    return apart < kParallelDepartureAngle || std::abs(apart - kFullTurn) < kParallelDepartureAngle;
  };
  // Without departures that nearly coincide the regrouped list is the list itself, from its
  // first entry: only repeats go.
  bool anyClose = false;
  for (int k = 0; k < count && !anyClose; ++k) anyClose = closeAfter(k);
  if (!anyClose) {
    const INT_PTR kept = KeepLastOfEach(segs);
    const bool sameCount = kept == segs.GetSize();
    segs.SetSize(kept);
    return sameCount ? 1 : 0;
  }

  int start = 0;
  double reference = 0.0;
  // Starting just after a gap keeps a group that spans the list's end in one piece. The departure
  // before the gap gives the angle from which the first group is measured.
  for (int k = 0; k < count; ++k) {
    const int before = (k + count - 1) % count;
    if (!closeAfter(before)) {
      start = k;
      reference = angle(before);
      break;
    }
  }

  SegList result;
  result.SetSize(0, count);  // one block for the whole list
  SegList group;
  bool open = false;
  for (int step = 0; step < count; ++step) {
    const int k = (start + step) % count;
    if (closeAfter(k)) {
      if (!open) {
        group.RemoveAll();
        group.Add(segs[k]);
        open = true;
      }
      // Each close pair adds its second member, so the entry that ends a group is already in it.
      // With A, B, C, D where only B and C are close, B opens the group {B, C}, and C merely sorts
      // and appends it.
      group.Add(segs[(k + 1) % count]);
      continue;
    }
    if (open) {
      SortByParallel(reference, group);
      result.Append(group);
      open = false;
    } else {
      result.Add(segs[k]);
    }
    reference = angle(k);
  }
  // Still open only if no gap was found, that is, when the group has run all the way round.
  if (open) {
    SortByParallel(reference, group);
    result.Append(group);
  }

  // A node whose departures all nearly coincide lists its first segment twice; the last one stays.
  const INT_PTR kept = KeepLastOfEach(result);
  const bool sameCount = kept == segs.GetSize();
  result.SetSize(kept);
  segs.Copy(result);
  return sameCount ? 1 : 0;
}

void CSegNode::SortByParallel(double reference, SegList& group) const {
  std::vector<double> keys;
  keys.reserve(static_cast<std::size_t>(group.GetSize()));
  for (const CSeg* seg : group) {
    double phi = LookAheadAngle(seg);
    // Angles are taken onwards from the reference, so a group spanning zero stays in order: from
    // reference 6.0, angles 6.2 and 0.1 become 6.2 and about 6.38.
    if (phi < reference) phi += kFullTurn;
    keys.push_back(phi);
  }
  StableSortByKey(keys, group);
}

// ---- The next segment of a walk ----------------------------------------------------------------

CSeg* CSegNode::GetSuitSegAt(const CSeg* arrived, AcGeVector3d normal, const SegList& candidates) const {
  const int count = ZrCast::ToInt(candidates.GetSize());
  if (count == 0) return nullptr;
  const int at = LookUp(candidates, arrived);
  // The remainder takes the sign of the dividend, so an absent arrival picks count - 2 (or 0).
  const int next = IsLeftTurnNormal(normal) ? (at + count - 1) % count : (at + 1) % count;
  return candidates[next];
}

CSeg* CSegNode::GetSuitSeg(const CSeg* arrived, AcGeVector3d normal) const {
  return GetSuitSegAt(arrived, normal, m_arrSeg);
}

CSeg* CSegNode::GetSuitSegExcept(const CSeg* arrived, AcGeVector3d normal, const SegNodeList& visited) const {
  if (m_arrSeg.IsEmpty()) return nullptr;
  std::unordered_set<const CSegNode*> seen(visited.begin(), visited.end());
  SegList candidates;
  for (CSeg* seg : m_arrSeg) {
    // Closed segments lead straight back here, and those ending at a visited node would repeat it.
    // The rest keep their order; null results if none remain.
    if (seg == arrived || seg->IsClose()) continue;
    const CSegNode* far = seg->GetCnnBegin() == this ? seg->GetCnnEnd() : seg->GetCnnBegin();
    if (seen.contains(far)) continue;
    candidates.Add(seg);
  }
  return GetSuitSegAt(arrived, normal, candidates);
}

CSeg* CSegNode::GetSegMinAngWith(AcGeVector3d v) const {
  CSeg* best = nullptr;
  double bestAngle = 0.0;
  for (CSeg* seg : m_arrSeg) {
    if (seg->IsClose()) continue;
    const double a = ArrivalVector(seg).angleTo(v);
    // This angle is unsigned, from 0 to pi, so directions along `v` and directly against it are
    // both skipped. On a tie the earlier segment stays.
    if (std::abs(a) < kCollinearAngle || std::abs(a - std::numbers::pi) < kCollinearAngle) continue;
    if (best == nullptr || a < bestAngle) {
      best = seg;
      bestAngle = a;
    }
  }
  return best;
}

CSeg* CSegNode::GetSuitSegAtComn(AcGeVector3d v, AcGeVector3d normal, const SegList& candidates,
                                 SegList& collinear) const {
  CSeg* best = nullptr;
  double bestAngle = 0.0;
  for (CSeg* seg : candidates) {
    const double a = ArrivalVector(seg).angleTo(v, normal);
    // Measured about `normal` the angle covers a full turn, so both of its ends mean the same
    // direction as `v`; a segment at pi still competes. `collinear` is added to, not cleared
    // first.
    if (std::abs(a) < kCollinearAngle || std::abs(a - kFullTurn) < kCollinearAngle) {
      collinear.Add(seg);
      continue;
    }
    if (best == nullptr || a < bestAngle) {
      best = seg;
      bestAngle = a;
    }
  }
  return best;
}

CSeg* CSegNode::GetSuit(CSeg* first, CSeg* second, AcGeVector3d ref, AcGeVector3d normal) const {
  auto turn = [&](const CSeg* seg, double& a) {
    CGeBorder leaving = LeavingBorder(seg);
    if (leaving.IsArc()) {
      AcGePoint3d moved;
      leaving.Extend(-kArcLookAhead, 0, moved);
    }
    a = leaving.GetVectorBegin().angleTo(-ref, normal);
    // A segment leaving directly against `ref` is ruled out, whether the angle comes out near zero
    // or near a full turn.
    return !(std::abs(a) < kCollinearAngle || std::abs(a - kFullTurn) < kCollinearAngle);
  };
  double a1 = 0.0;
  double a2 = 0.0;
  const bool keepFirst = turn(first, a1);
  const bool keepSecond = turn(second, a2);
  if (!keepFirst) return keepSecond ? second : nullptr;
  if (!keepSecond) return first;
  // The smaller angle wins, and equal angles go to `second`. Null is returned above only when both
  // are ruled out.
  return a2 > a1 ? first : second;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, as callers declare it
AcGePoint3d CSegNode::GetPtAtChord(CGeBorder border, int fromBegin, double chord) const {
  AcGePoint3d centre(0.0, 0.0, 0.0);
  border.GetPointCent(centre);
  // The border has to be an arc, as the radius is measured from its centre.
  const double radius = border.GetPointBegin().distanceTo(centre);
  AcGePoint3d start = fromBegin != 0 ? border.GetPointBegin() : border.GetPointEnd();
  const double bulge = border.GetBulge();
  // A positive bulge runs counterclockwise from begin to end, so moving inwards from the end
  // reverses the sense.
  const bool clockwise = (fromBegin != 0 && bulge < 0.0) || (fromBegin == 0 && bulge > 0.0);
  const AcGeVector3d axis(0.0, 0.0, clockwise ? -1.0 : 1.0);
  // A chord c on radius r spans 2 asin(c / 2r): for r = 5 and c = 6 that is 2 asin(0.6), about
  // 1.287 radians. The chord must not exceed the diameter, or the arcsine is undefined.
  start.rotateBy(2.0 * std::asin(chord / 2.0 / radius), axis, centre);
  return start;
}
