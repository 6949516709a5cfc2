// The two sweeps of CBoundIntersect. The walk follows the sorted coordinate list; the open boxes
// are kept in their open order (ascending top edge, ties in the order they opened) as leaves of a
// tree that knows the lowest bottom edge below each node, so a box that starts visits only the
// open boxes that overlap it, and visits them in open order.
#include <quoin/index/CBoundIntersect.h>

#include "index/CoordinateRule.h"

#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/CTiming.h>
#include <quoin/platform/services/ZrCast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

using quoin::index::BoxesOverlap;
using quoin::index::Reaches;

namespace {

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
  const _regionItem& Region(int box) const { return *m_regions[static_cast<std::size_t>(box)]; }
  /// The box's place in the open order; -1 for a box that overlaps nothing.
  int Rank(int box) const { return m_rank[static_cast<std::size_t>(box)]; }
  int BoxAt(int rank) const { return m_boxAtRank[static_cast<std::size_t>(rank)]; }
  int RankCount() const { return ZrCast::ToInt(m_boxAtRank.size()); }

  /// The first rank whose box may reach down to `ymin`: every box ranked before it ends below.
  int FirstRankReaching(double ymin) const {
    const auto first = std::partition_point(m_highestTop.begin(), m_highestTop.end(),
                                            [ymin](double top) { return !Reaches(ymin, top); });
    return ZrCast::ToInt(first - m_highestTop.begin());
  }

 private:
  /// One step per entry with a box; a box is numbered where its first entry comes, which for a
  /// box that can overlap is its start.
  void NumberBoxes(const std::vector<_indexItem>& entries) {
    std::unordered_map<const _regionItem*, int> numbers;
    numbers.reserve(entries.size() / 2 + 1);
    m_steps.reserve(entries.size());
    for (const _indexItem& entry : entries) {
      if (entry.region == nullptr) continue;
      const auto [place, added] = numbers.try_emplace(entry.region, BoxCount());
      if (added) m_regions.push_back(entry.region);
      m_steps.push_back({place->second, entry.kind == 0});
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
  }

  std::vector<const _regionItem*> m_regions;
  std::vector<Step> m_steps;
  std::vector<int> m_rank;
  std::vector<int> m_boxAtRank;
  std::vector<double> m_highestTop;  ///< The highest top edge among the ranks up to each.
};

/// The open boxes of one class by rank, as the leaves of a complete binary tree whose nodes hold
/// the lowest bottom edge of the open boxes below them (infinity where none is open).
class OpenBoxes {
 public:
  explicit OpenBoxes(int rankCount) {
    while (m_leafCount < rankCount) m_leafCount *= 2;
    m_lowest.assign(2 * static_cast<std::size_t>(m_leafCount), kNone);
  }

  void Open(int rank, double bottom) { Set(rank, bottom); }
  void Close(int rank) { Set(rank, kNone); }

  /// Calls visit(rank) for every open rank from `fromRank` on whose bottom edge reaches up to
  /// `top`, in ascending rank.
  template <class Visit>
  void VisitReaching(int fromRank, double top, Visit&& visit) const {
    Descend(1, 0, m_leafCount, fromRank, top, visit);
  }

 private:
  static constexpr double kNone = std::numeric_limits<double>::infinity();

  void Set(int rank, double bottom) {
    std::size_t node = static_cast<std::size_t>(m_leafCount) + static_cast<std::size_t>(rank);
    m_lowest[node] = bottom;
    for (node /= 2; node >= 1; node /= 2)
      m_lowest[node] = std::min(m_lowest[2 * node], m_lowest[2 * node + 1]);
  }

  // The depth is the tree's height, about log2 of the number of boxes.
  template <class Visit>
  void Descend(int node, int first, int last, int fromRank, double top, Visit& visit) const {
    if (last <= fromRank || !Reaches(m_lowest[static_cast<std::size_t>(node)], top)) return;
    if (node >= m_leafCount) {
      visit(first);
      return;
    }
    const int middle = first + (last - first) / 2;
    Descend(2 * node, first, middle, fromRank, top, visit);
    Descend(2 * node + 1, middle, last, fromRank, top, visit);
  }

  int m_leafCount = 1;
  std::vector<double> m_lowest;
};

/// Calls meet(other) for every open box of `open` that overlaps `box`, in open order.
template <class Meet>
void MeetOpenBoxes(const SweepPlan& plan, const OpenBoxes& open, int box, Meet&& meet) {
  const double* own = plan.Region(box).box;
  open.VisitReaching(plan.FirstRankReaching(own[1]), own[3], [&](int rank) {
    const int other = plan.BoxAt(rank);
    // The tree answers for the Y axis; the X test also settles keys that one coordinate class
    // joined although they lie further apart than the tolerance.
    if (BoxesOverlap(plan.Region(other).box, own)) meet(other);
  });
}

/// Walks the plan once, keeping the ids found for each box. `classOf`(box) picks the open set a
/// box joins, `meetsClass`(class) the open set a starting box is tested against, and
/// `finish`(box, ids) takes each box's result where its end comes. A box enters the sweep at its
/// first start and leaves it at its first end; repeated entries change nothing. With
/// `kTimeStarts` each start's search is timed on its own.
template <bool kTimeStarts, class ClassOf, class MeetsClass, class Finish>
void Sweep(const SweepPlan& plan, int classCount, ClassOf classOf, MeetsClass meetsClass, Finish finish) {
  enum class State : unsigned char { kWaiting, kOpen, kDone };
  std::vector<OpenBoxes> open(static_cast<std::size_t>(classCount), OpenBoxes(plan.RankCount()));
  std::vector<State> states(static_cast<std::size_t>(plan.BoxCount()), State::kWaiting);
  std::vector<std::vector<__int64>> found(static_cast<std::size_t>(plan.BoxCount()));
  for (const SweepPlan::Step& step : plan.Steps()) {
    const auto box = static_cast<std::size_t>(step.box);
    const int rank = plan.Rank(step.box);
    OpenBoxes& own = open[static_cast<std::size_t>(classOf(step.box))];
    if (step.opens && states[box] == State::kWaiting) {
      states[box] = State::kOpen;
      if (rank < 0) continue;
      const __int64 id = plan.Region(step.box).id;
      const auto meetOthers = [&] {
        MeetOpenBoxes(plan, open[static_cast<std::size_t>(meetsClass(classOf(step.box)))], step.box,
                      [&](int other) {
                        found[static_cast<std::size_t>(other)].push_back(id);
                        found[box].push_back(plan.Region(other).id);
                      });
      };
      if constexpr (kTimeStarts) {
        const CTiming startTimer(L"CBoundIntersect::GetInBound::Insert", true, L"CBoundIntersect", false);
        meetOthers();
      } else {
        meetOthers();
      }
      own.Open(rank, plan.Region(step.box).box[1]);
    } else if (!step.opens && states[box] != State::kDone) {
      if (states[box] == State::kOpen && rank >= 0) own.Close(rank);
      states[box] = State::kDone;
      finish(step.box, std::move(found[box]));
    }
  }
}

}  // namespace

void CBoundIntersect::GetInBound(std::vector<_boundInItem*>& out) {
  const CTiming timer(L"CBoundIntersect::GetInBound", true, L"CBoundIntersect", false);
  Sort();
  const SweepPlan plan(index.GetIndex());
  Sweep<true>(
      plan, 1, [](int) { return 0; }, [](int) { return 0; },
      [&](int box, std::vector<__int64>&& ids) {
        out.push_back(ZrHeap::Track(new _boundInItem{plan.Region(box).id, std::move(ids)}));
      });
}

void CBoundIntersect::GetInBound(std::vector<_boundInItem>& out0, std::vector<_boundInItem>& out1) {
  Sort();
  const SweepPlan plan(index.GetIndex());
  const auto classOf = [&plan](int box) { return plan.Region(box).tag == 0 ? 0 : 1; };
  Sweep<false>(
      plan, 2, classOf, [](int own) { return 1 - own; },
      [&](int box, std::vector<__int64>&& ids) {
        (classOf(box) == 0 ? out0 : out1).push_back(_boundInItem{plan.Region(box).id, std::move(ids)});
      });
}
