// The two sweeps of CBoundIntersect. The walk follows the sorted coordinate list; the open boxes
// are kept in their open order (ascending top edge, ties in the order they opened) as leaves of a
// tree that knows the lowest bottom edge below each node, so a box that starts visits only the
// open boxes that overlap it, and visits them in open order.
#include <quoin/index/CBoundIntersect.h>

#include "index/BoxSweep.h"
#include "index/CoordinateRule.h"

#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/platform/services/ZrCast.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>
#include <utility>

using quoin::index::BoxesOverlap;
using quoin::index::Reaches;

namespace {

/// The number of each box record, by its address: an open-addressing table sized once for every
/// entry of the list, as the sweep looks up each entry once. A box has two entries, so the table
/// is at most half full unless the list was changed by hand.
class NumberByAddress {
 public:
  explicit NumberByAddress(std::size_t entries) {
    std::size_t size = 16;
    while (size < entries) size *= 2;
    m_slots.assign(size, Slot{});
    m_shift = 64 - std::countr_zero(size);
  }

  /// The number of `region`, which becomes `next` when it had none; and whether it was new.
  std::pair<int, bool> Find(const _regionItem* region, int next) {
    const std::size_t mask = m_slots.size() - 1;
    const auto address = reinterpret_cast<std::uintptr_t>(region);
    std::size_t at = static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ULL) >> m_shift);
    while (m_slots[at].region != nullptr) {
      if (m_slots[at].region == region) return {m_slots[at].number, false};
      at = (at + 1) & mask;
    }
    m_slots[at] = {region, next};
    return {next, true};
  }

 private:
  struct Slot {
    const _regionItem* region = nullptr;
    int number = -1;
  };
  std::vector<Slot> m_slots;
  int m_shift = 60;
};

/// The boxes of a sorted coordinate list, numbered in the order their starts come, with their
/// places in the open order.
class SweepPlan {
 public:
  struct Step {
    int box;
    bool opens;
  };

  explicit SweepPlan(const std::vector<_indexItem>& entries) {
    NumberBoxes(entries);
    RankBoxes();
  }

  const std::vector<Step>& Steps() const { return m_steps; }
  int BoxCount() const { return ZrCast::ToInt(m_regions.size()); }
  const _regionItem& Region(int box) const { return m_regions[static_cast<std::size_t>(box)]; }
  /// The box's place in the open order; -1 for a box that overlaps nothing.
  int Rank(int box) const { return m_rank[static_cast<std::size_t>(box)]; }
  int BoxAt(int rank) const { return m_boxAtRank[static_cast<std::size_t>(rank)]; }
  int RankCount() const { return ZrCast::ToInt(m_boxAtRank.size()); }

  /// The first rank whose box may reach down to the bottom edge of `box`, which can overlap:
  /// every box ranked before it ends below.
  int FirstRankReaching(int box) const { return m_firstReaching[static_cast<std::size_t>(box)]; }

 private:
  /// One step per entry with a box; a box is numbered where its first entry comes, which for a
  /// box that can overlap is its start.
  void NumberBoxes(const std::vector<_indexItem>& entries) {
    NumberByAddress numbers(entries.size());
    m_steps.reserve(entries.size());
    m_regions.reserve(entries.size() / 2 + 1);
    for (const _indexItem& entry : entries) {
      if (entry.region == nullptr) continue;
      const auto [number, added] = numbers.Find(entry.region, BoxCount());
      if (added) m_regions.push_back(*entry.region);
      m_steps.push_back({number, entry.kind == 0});
    }
  }

  /// The open order of the boxes that can overlap: by class of top edge, then by start.
  void RankBoxes() {
    std::vector<int> comparable;
    std::vector<double> tops;
    for (int box = 0; box < BoxCount(); ++box) {
      if (!quoin::index::IsComparable(Region(box).box)) continue;
      comparable.push_back(box);
      tops.push_back(Region(box).box[3]);
    }
    int classCount = 0;
    const std::vector<int> classes = quoin::index::CoordinateClasses(tops, classCount);
    m_rank.assign(m_regions.size(), -1);
    m_boxAtRank.reserve(comparable.size());
    m_highestTop.reserve(comparable.size());
    double highest = -std::numeric_limits<double>::infinity();
    for (const int position : quoin::index::OrderByClass(classes, classCount)) {
      const int box = comparable[static_cast<std::size_t>(position)];
      m_rank[static_cast<std::size_t>(box)] = RankCount();
      m_boxAtRank.push_back(box);
      highest = std::max(highest, Region(box).box[3]);
      m_highestTop.push_back(highest);
    }
    FindFirstReaching(comparable);
  }

  /// `FirstRankReaching` of every box that can overlap, in one walk over the ranks by ascending
  /// bottom edge: the highest tops only grow along the ranks, so a higher bottom edge is reached
  /// from the same rank or a later one.
  void FindFirstReaching(const std::vector<int>& comparable) {
    std::vector<quoin::index::PlacedValue> bottoms;
    bottoms.reserve(comparable.size());
    for (const int box : comparable) bottoms.push_back({Region(box).box[1], box});
    quoin::index::SortByValue(bottoms);
    m_firstReaching.assign(m_regions.size(), 0);
    std::size_t rank = 0;
    for (const auto& [ymin, box] : bottoms) {
      while (rank < m_highestTop.size() && !Reaches(ymin, m_highestTop[rank])) ++rank;
      m_firstReaching[static_cast<std::size_t>(box)] = ZrCast::ToInt(rank);
    }
  }

  /// Copies of the boxes by number, so that the walk reads them in about the order it meets them.
  std::vector<_regionItem> m_regions;
  std::vector<Step> m_steps;
  std::vector<int> m_rank;
  std::vector<int> m_boxAtRank;
  std::vector<double> m_highestTop;  ///< The highest top edge among the ranks up to each.
  std::vector<int> m_firstReaching;  ///< By box.
};

/// The open boxes of one class by rank. The ranks fall into blocks of 64, each with a mask of its
/// open ranks; the blocks are the leaves of a complete tree of eight-way nodes that hold the
/// lowest bottom edge of the open boxes below them (infinity where none is open). The eight
/// children of a node share one cache line. Few of the ranks are open at a time, so a block
/// mostly holds none or one, and the tree is two levels shallower than one with a leaf per rank.
class OpenBoxes {
 public:
  explicit OpenBoxes(int rankCount)
      : m_bottoms(static_cast<std::size_t>(rankCount), kNone),
        m_open(std::max<std::size_t>(1, (static_cast<std::size_t>(rankCount) + kBlock - 1) / kBlock), 0) {
    std::size_t width = 1;
    while (width < m_open.size()) width *= kFanOut;
    // Level 0 holds the blocks; each level above is an eighth as wide, up to the single root.
    for (;; width /= kFanOut) {
      m_levels.emplace_back(width, kNone);
      if (width == 1) break;
    }
  }

  /// A node's value is the lowest of its children's, so an opening box lowers the nodes above it
  /// only as far up as its edge is lower, and a closing box raises only those it alone held down.
  void Open(int rank, double bottom) {
    const auto at = static_cast<std::size_t>(rank);
    m_bottoms[at] = bottom;
    m_open[at / kBlock] |= std::uint64_t{1} << (at % kBlock);
    std::size_t node = at / kBlock;
    for (std::vector<double>& level : m_levels) {
      double& lowest = level[node];
      if (!(bottom < lowest)) break;
      lowest = bottom;
      node /= kFanOut;
    }
  }

  void Close(int rank) {
    const auto at = static_cast<std::size_t>(rank);
    const double bottom = std::exchange(m_bottoms[at], kNone);
    std::size_t node = at / kBlock;
    m_open[node] &= ~(std::uint64_t{1} << (at % kBlock));
    double& block = m_levels[0][node];
    if (block != bottom) return;
    double left = kNone;
    ForEachOpen(node, m_open[node], [&](std::size_t other) { left = std::min(left, m_bottoms[other]); });
    if (left == block) return;
    block = left;
    for (std::size_t level = 1; level < m_levels.size(); ++level) {
      const std::vector<double>& children = m_levels[level - 1];
      node /= kFanOut;
      double& lowest = m_levels[level][node];
      if (lowest != bottom) break;
      const auto first = children.begin() + static_cast<std::ptrdiff_t>(node * kFanOut);
      const double lowestLeft = *std::min_element(first, first + static_cast<std::ptrdiff_t>(kFanOut));
      if (lowestLeft == lowest) break;
      lowest = lowestLeft;
    }
  }

  /// Calls visit(rank) for every open rank from `fromRank` on whose bottom edge reaches up to
  /// `top`, in ascending rank.
  template <class Visit>
  void VisitReaching(int fromRank, double top, Visit&& visit) const {
    if (fromRank < 0 || static_cast<std::size_t>(fromRank) >= m_bottoms.size() ||
        !Reaches(m_levels.back()[0], top)) {
      return;
    }
    Descend(static_cast<int>(m_levels.size()) - 1, 0, static_cast<std::size_t>(fromRank), top, visit);
  }

 private:
  static constexpr double kNone = std::numeric_limits<double>::infinity();
  static constexpr std::size_t kFanOut = 8;
  static constexpr std::size_t kBlock = 64;

  /// Calls visit(rank) for the ranks of block `block` set in `mask`, in ascending rank.
  template <class Visit>
  static void ForEachOpen(std::size_t block, std::uint64_t mask, Visit&& visit) {
    while (mask != 0) {
      visit(block * kBlock + static_cast<std::size_t>(std::countr_zero(mask)));
      mask &= mask - 1;
    }
  }

  /// Visits the reaching ranks below node `node` of `level`, which reaches `top` and covers the
  /// blocks from node * 8^level on, 8^level of them; ranks before `fromRank` are passed over. The
  /// depth is the tree's height, about log8 of the number of blocks.
  template <class Visit>
  void Descend(int level, std::size_t node, std::size_t fromRank, double top, Visit& visit) const {
    if (level == 0) {
      std::uint64_t mask = m_open[node];
      if (node == fromRank / kBlock) mask &= ~std::uint64_t{0} << (fromRank % kBlock);
      ForEachOpen(node, mask, [&](std::size_t rank) {
        if (Reaches(m_bottoms[rank], top)) visit(static_cast<int>(rank));
      });
      return;
    }
    const std::vector<double>& children = m_levels[static_cast<std::size_t>(level) - 1];
    const std::size_t childSpan = kBlock << (3 * (level - 1));  // ranks under each child
    const std::size_t first = node * kFanOut;
    // All eight children tested at once, without a branch each, then only the reaching ones taken.
    unsigned reaching = 0;
    for (std::size_t i = 0; i < kFanOut; ++i) {
      reaching |= static_cast<unsigned>(Reaches(children[first + i], top)) << i;
    }
    const std::size_t skipped = fromRank / childSpan;
    if (skipped > first) reaching &= ~0U << (skipped - first);
    while (reaching != 0) {
      const std::size_t child = first + static_cast<std::size_t>(std::countr_zero(reaching));
      reaching &= reaching - 1;
      Descend(level - 1, child, fromRank, top, visit);
    }
  }

  std::vector<double> m_bottoms;      ///< By rank; infinity while the rank is closed.
  std::vector<std::uint64_t> m_open;  ///< By block: bit i for its rank i open.
  std::vector<std::vector<double>> m_levels;
};

/// Calls meet(other) for every open box of `open` that overlaps `box`, in open order.
template <class Meet>
void MeetOpenBoxes(const SweepPlan& plan, const OpenBoxes& open, int box, Meet&& meet) {
  const double* own = plan.Region(box).box;
  open.VisitReaching(plan.FirstRankReaching(box), own[3], [&](int rank) {
    const int other = plan.BoxAt(rank);
    // The tree answers for the Y axis; the X test also settles keys that one coordinate class
    // joined although they lie further apart than the tolerance.
    if (BoxesOverlap(plan.Region(other).box, own)) meet(other);
  });
}

/// Walks the plan once, keeping the ids found for each box. `classOf`(box) picks the open set a
/// box joins and `meetsClass`(class) the open set a starting box is tested against. A box enters
/// the sweep at its first start and leaves it at its first end; repeated entries change nothing.
/// With `kTimeStarts` each start's search is timed on its own.
template <bool kTimeStarts, class ClassOf, class MeetsClass>
quoin::index::SweptIds Sweep(const SweepPlan& plan, int classCount, ClassOf classOf, MeetsClass meetsClass) {
  enum class State : unsigned char { kWaiting, kOpen, kDone };
  std::vector<OpenBoxes> open(static_cast<std::size_t>(classCount), OpenBoxes(plan.RankCount()));
  std::vector<State> states(static_cast<std::size_t>(plan.BoxCount()), State::kWaiting);
  // Every pair of boxes that meet, the one starting first, in the order found; the results are
  // cut from this list once the walk is over, each at its exact size.
  struct Meeting {
    int starting;
    int open;
  };
  std::vector<Meeting> meetings;
  quoin::index::SweptIds swept;
  std::vector<int>& ended = swept.ended;
  ended.reserve(static_cast<std::size_t>(plan.BoxCount()));
  for (const SweepPlan::Step& step : plan.Steps()) {
    const auto box = static_cast<std::size_t>(step.box);
    const int rank = plan.Rank(step.box);
    OpenBoxes& own = open[static_cast<std::size_t>(classOf(step.box))];
    if (step.opens && states[box] == State::kWaiting) {
      states[box] = State::kOpen;
      if (rank < 0) continue;
      const auto meetOthers = [&] {
        MeetOpenBoxes(plan, open[static_cast<std::size_t>(meetsClass(classOf(step.box)))], step.box,
                      [&](int other) {
                        meetings.push_back({step.box, other});
                      });
      };
      if (kTimeStarts && CTiming::IsEnabled()) {
        const CTiming startTimer(L"CBoundIntersect::GetInBound::Insert", true, L"CBoundIntersect", false);
        meetOthers();
      } else {
        meetOthers();
      }
      own.Open(rank, plan.Region(step.box).box[1]);
    } else if (!step.opens && states[box] != State::kDone) {
      if (states[box] == State::kOpen && rank >= 0) own.Close(rank);
      states[box] = State::kDone;
      ended.push_back(step.box);
    }
  }
  // The ids by box, each box's in the order found: a counting sort of the meetings, each of which
  // lists either box under the other.
  std::vector<std::size_t>& first = swept.first;
  first.assign(static_cast<std::size_t>(plan.BoxCount()) + 1, 0);
  for (const Meeting& meeting : meetings) {
    ++first[static_cast<std::size_t>(meeting.starting) + 1];
    ++first[static_cast<std::size_t>(meeting.open) + 1];
  }
  std::partial_sum(first.begin(), first.end(), first.begin());
  swept.ids.resize(2 * meetings.size());
  {
    std::vector<std::size_t> next(first.begin(), first.end() - 1);
    for (const Meeting& meeting : meetings) {
      swept.ids[next[static_cast<std::size_t>(meeting.open)]++] = plan.Region(meeting.starting).id;
      swept.ids[next[static_cast<std::size_t>(meeting.starting)]++] = plan.Region(meeting.open).id;
    }
  }
  swept.keys.reserve(static_cast<std::size_t>(plan.BoxCount()));
  for (int box = 0; box < plan.BoxCount(); ++box) swept.keys.push_back(plan.Region(box).id);
  return swept;
}

/// The ids of one box's result as a list of its own.
std::vector<__int64> IdsOf(const quoin::index::SweptIds& swept, int box) {
  const std::span<const __int64> ids = swept.IdsOf(box);
  return {ids.begin(), ids.end()};
}

/// The one-class sweep of the boxes of `index`, sorted first, timed as its public form is.
quoin::index::SweptIds SweepAll(CIntersectIndex& index) {
  const SweepPlan plan(index.GetIndex());
  return Sweep<true>(
      plan, 1, [](int) { return 0; }, [](int) { return 0; });
}

}  // namespace

std::span<const __int64> quoin::index::SweptIds::IdsOf(int box) const {
  const auto at = static_cast<std::size_t>(box);
  return std::span(ids).subspan(first[at], first[at + 1] - first[at]);
}

quoin::index::SweptIds quoin::index::SweepBoxes(CBoundIntersect& boxes) {
  const CTiming timer(L"CBoundIntersect::GetInBound", true, L"CBoundIntersect", false);
  boxes.Sort();
  return SweepAll(*boxes.GetIntersectIndex());
}

void CBoundIntersect::GetInBound(std::vector<_boundInItem*>& out) {
  const quoin::index::SweptIds swept = quoin::index::SweepBoxes(*this);
  for (const int box : swept.ended) {
    out.push_back(
        ZrHeap::Track(new _boundInItem{swept.keys[static_cast<std::size_t>(box)], IdsOf(swept, box)}));
  }
}

void CBoundIntersect::GetInBound(std::vector<_boundInItem>& out0, std::vector<_boundInItem>& out1) {
  Sort();
  const SweepPlan plan(index.GetIndex());
  const auto classOf = [&plan](int box) { return plan.Region(box).tag == 0 ? 0 : 1; };
  const quoin::index::SweptIds swept = Sweep<false>(plan, 2, classOf, [](int own) { return 1 - own; });
  for (const int box : swept.ended) {
    (classOf(box) == 0 ? out0 : out1).push_back(_boundInItem{plan.Region(box).id, IdsOf(swept, box)});
  }
}
