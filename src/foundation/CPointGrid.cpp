#include <quoin/foundation/CPointGrid.h>

#include <quoin/platform/ge/AcGeVector2d.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

/// Cell numbers stay within this magnitude, so that a neighbour's number never overflows.
constexpr double kCellLimit = 1152921504606846976.0;  // 2^60

/// Magnitudes below which a double converts to an integer and back exactly, fraction dropped.
constexpr double kExactTruncation = 4503599627370496.0;  // 2^52

/// A query box is wider than the tolerance by this share of it: a coordinate difference is rounded
/// by at most one part in 2^53, so no point that the exact test accepts falls outside the box.
constexpr double kReachMargin = 1e-12;

/// Comparisons per point beyond which `HasNearPair` gives up: many points within the tolerance of
/// one another along x, as on one vertical line, are better filed in cells.
constexpr std::size_t kPairScanSteps = 8;

/// Slots of the hash table when the first point arrives; the table keeps at most half its slots used.
constexpr std::size_t kInitialSlots = 16;

/// Bits of the filled-cell filter per slot of the hash table: with at most half the slots used,
/// a cell that holds nothing finds its bit set about once in thirty-two.
constexpr std::size_t kFilterBitsPerSlot = 16;

double FiniteOrZero(double value) {
  return std::isfinite(value) ? value : 0.0;
}

/// A hash whose low bits depend on every bit of the three cell numbers. Drawings put points on
/// round coordinates, so cell numbers share their low bits; a hash that kept them would pile the
/// cells of a whole drawing into a few long probe runs.
std::uint64_t Mix(std::int64_t x, std::int64_t y, std::int64_t z) {
  std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL;
  h = std::rotl(h ^ static_cast<std::uint64_t>(y), 23) * 0xC2B2AE3D27D4EB4FULL;
  h = std::rotl(h ^ static_cast<std::uint64_t>(z), 23) * 0x165667B19E3779F9ULL;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ULL;
  return h ^ (h >> 29);
}

/// Twice the tolerance, so that the box of a query's reach, a little over one cell wide, meets two
/// cells along each axis; the tolerance itself where twice it would overflow, and 1.0 where it is
/// not a positive finite number.
double CellSide(double tol) {
  if (!(tol > 0.0) || !std::isfinite(tol)) return 1.0;
  return std::isfinite(2.0 * tol) ? 2.0 * tol : tol;
}

/// Where a cell's probe starts, and the tag that tells it from the other cells met there. The
/// four cells of each aligned two-by-two block in XY start side by side, in one cache line, so
/// that a query, whose reach spans two cells along each axis, mostly reads one or two lines, not
/// four.
struct Home {
  std::size_t start;
  std::uint32_t tag;
};

Home HomeOf(std::int64_t x, std::int64_t y, std::int64_t z, std::size_t mask) {
  const std::uint64_t hash = Mix(x >> 1, y >> 1, z);
  const auto corner = static_cast<std::size_t>(((x & 1) << 1) | (y & 1));
  return Home{((static_cast<std::size_t>(hash) << 2) | corner) & mask,
              static_cast<std::uint32_t>(hash >> 32) ^ static_cast<std::uint32_t>(corner)};
}

std::size_t PowerOfTwoAtLeast(std::size_t count) {
  std::size_t size = kInitialSlots;
  while (size < count) size *= 2;
  return size;
}

}  // namespace

CPointGrid::CPointGrid(double tol, Metric metric, Bound bound, Axes axes)
    : m_tol(tol), m_perCell(1.0 / CellSide(tol)), m_metric(metric), m_bound(bound), m_axes(axes) {}

void CPointGrid::Reserve(int count) {
  if (count <= 0) return;
  const auto wanted = static_cast<std::size_t>(count);
  m_entries.reserve(wanted);
  if (m_slots.size() < 2 * wanted) Rehash(PowerOfTwoAtLeast(2 * wanted));
}

int CPointGrid::Add(const AcGePoint3d& point) {
  if (m_entries.empty()) {
    m_origin.set(FiniteOrZero(point.x), FiniteOrZero(point.y), FiniteOrZero(point.z));
  }
  const int index = Size();
  m_entries.push_back(Entry{point, -1});
  Link(index, KeyOf(point));
  return index;
}

void CPointGrid::Move(int index, const AcGePoint3d& point) {
  const auto at = static_cast<std::size_t>(index);
  const CellKey from = KeyOf(m_entries[at].point);
  const CellKey to = KeyOf(point);
  if (from == to) {
    m_entries[at].point = point;
    return;
  }
  // The cell is found through its head point, so before the point leaves it.
  Slot& slot = m_slots[SlotIndex(from)];
  m_entries[at].point = point;
  if (slot.head == index) {
    slot.head = m_entries[at].next >= 0 ? m_entries[at].next : kEmptiedCell;
  } else {
    int i = slot.head;
    while (m_entries[static_cast<std::size_t>(i)].next != index)
      i = m_entries[static_cast<std::size_t>(i)].next;
    m_entries[static_cast<std::size_t>(i)].next = m_entries[at].next;
  }
  Link(index, to);
}

void CPointGrid::Link(int index, const CellKey& key) {
  if (2 * (m_usedSlots + 1) > m_slots.size()) Rehash(std::max(kInitialSlots, 2 * m_slots.size()));
  m_filledLow = {std::min(m_filledLow.x, key.x), std::min(m_filledLow.y, key.y),
                 std::min(m_filledLow.z, key.z)};
  m_filledHigh = {std::max(m_filledHigh.x, key.x), std::max(m_filledHigh.y, key.y),
                  std::max(m_filledHigh.z, key.z)};
  Slot& slot = m_slots[SlotIndex(key)];
  if (slot.head == kUnusedSlot) {
    slot.tag = HomeOf(key.x, key.y, key.z, m_slots.size() - 1).tag;
    ++m_usedSlots;
  }
  MarkFilled(key);
  m_entries[static_cast<std::size_t>(index)].next = slot.head >= 0 ? slot.head : -1;
  slot.head = index;
}

int CPointGrid::FindLowest(const AcGePoint3d& point) const {
  return Query(point, Want::kLowest);
}

bool CPointGrid::HasNear(const AcGePoint3d& point) const {
  return Query(point, Want::kAny) >= 0;
}

int CPointGrid::FindOrAdd(const AcGePoint3d& point) {
  const int found = FindLowest(point);
  return found >= 0 ? found : Add(point);
}

std::optional<bool> CPointGrid::HasNearPair(std::span<const AcGePoint3d> points) const {
  // A point with a NaN coordinate is near nothing, as in a query. A point near another lies within
  // the tolerance of it along x, whatever the metric: in order of x, each point meets only a run of
  // those after it. The order is sorted as x and position, smaller to move than the points.
  struct Key {
    double x;
    std::size_t point;
  };
  const bool useZ = m_axes == Axes::kXYZ;
  std::vector<Key> byX;
  byX.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const AcGePoint3d& point = points[i];
    if (!std::isnan(point.x) && !std::isnan(point.y) && !(useZ && std::isnan(point.z)))
      byX.push_back({point.x, i});
  }
  std::sort(byX.begin(), byX.end(), [](const Key& a, const Key& b) { return a.x < b.x; });
  std::size_t budget = kPairScanSteps * byX.size();
  for (std::size_t i = 0; i < byX.size(); ++i) {
    for (std::size_t j = i + 1; j < byX.size() && byX[j].x - byX[i].x <= m_tol; ++j) {
      if (budget == 0) return std::nullopt;
      --budget;
      if (IsNear(points[byX[i].point], points[byX[j].point])) return true;
    }
  }
  return false;
}

void CPointGrid::Clear() {
  m_entries.clear();
  std::fill(m_slots.begin(), m_slots.end(), Slot{});
  std::fill(m_filled.begin(), m_filled.end(), 0);
  m_usedSlots = 0;
  m_filledLow = kNoLow;
  m_filledHigh = kNoHigh;
}

int CPointGrid::Query(const AcGePoint3d& point, Want want) const {
  const bool anyNear = m_tol > 0.0 || (m_tol == 0.0 && m_bound == Bound::kUpTo);
  const bool useZ = m_axes == Axes::kXYZ;
  if (m_entries.empty() || !anyNear) return -1;
  if (std::isnan(point.x) || std::isnan(point.y) || (useZ && std::isnan(point.z))) return -1;

  const double reach = m_tol + m_tol * kReachMargin;
  // Cells beyond those any point was ever filed in hold nothing: a drawing on one plane probes
  // one layer of cells, not two.
  const CellKey lo{std::max(CellOf(point.x - reach, m_origin.x), m_filledLow.x),
                   std::max(CellOf(point.y - reach, m_origin.y), m_filledLow.y),
                   std::max(useZ ? CellOf(point.z - reach, m_origin.z) : 0, m_filledLow.z)};
  const CellKey hi{std::min(CellOf(point.x + reach, m_origin.x), m_filledHigh.x),
                   std::min(CellOf(point.y + reach, m_origin.y), m_filledHigh.y),
                   std::min(useZ ? CellOf(point.z + reach, m_origin.z) : 0, m_filledHigh.z)};
  if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return -1;
  const double cells = (static_cast<double>(hi.x - lo.x) + 1.0) * (static_cast<double>(hi.y - lo.y) + 1.0) *
                       (static_cast<double>(hi.z - lo.z) + 1.0);
  if (cells > static_cast<double>(m_entries.size())) return QueryAll(point);

  int best = -1;
  for (std::int64_t x = lo.x; x <= hi.x; ++x) {
    for (std::int64_t y = lo.y; y <= hi.y; ++y) {
      for (std::int64_t z = lo.z; z <= hi.z; ++z) {
        const CellKey key{x, y, z};
        if (!MayBeFilled(key)) continue;
        best = ScanCell(key, point, want, best);
        if (want == Want::kAny && best >= 0) return best;
      }
    }
  }
  return best;
}

// Apart from the loop over a query's cells, which mostly ends at the filter, so that the loop
// stays small.
int CPointGrid::ScanCell(const CellKey& key, const AcGePoint3d& point, Want want, int best) const {
  const Slot& slot = m_slots[SlotIndex(key)];
  for (int i = slot.head; i >= 0; i = m_entries[static_cast<std::size_t>(i)].next) {
    if ((best >= 0 && i >= best) || !IsNear(point, m_entries[static_cast<std::size_t>(i)].point)) continue;
    if (want == Want::kAny) return i;
    best = i;
  }
  return best;
}

int CPointGrid::QueryAll(const AcGePoint3d& point) const {
  // The first near point met is also the lowest.
  for (int i = 0; i < Size(); ++i) {
    if (IsNear(point, m_entries[static_cast<std::size_t>(i)].point)) return i;
  }
  return -1;
}

inline bool CPointGrid::IsNear(const AcGePoint3d& a, const AcGePoint3d& b) const {
  const bool useZ = m_axes == Axes::kXYZ;
  if (m_metric == Metric::kDistance) {
    const double apart = useZ ? a.distanceTo(b) : AcGePoint2d(a.x, a.y).distanceTo(AcGePoint2d(b.x, b.y));
    return Within(apart);
  }
  return Within(std::abs(a.x - b.x)) && Within(std::abs(a.y - b.y)) && (!useZ || Within(std::abs(a.z - b.z)));
}

inline bool CPointGrid::Within(double apart) const {
  return m_bound == Bound::kBelow ? apart < m_tol : apart <= m_tol;
}

inline std::int64_t CPointGrid::CellOf(double coordinate, double origin) const {
  // A multiplication, not a division: any rounding serves, as long as every point and every
  // query box is filed by the same rule, which grows with the coordinate.
  const double scaled = (coordinate - origin) * m_perCell;
  // Below 2^52 in magnitude the truncation is exact and floor is one step down from it for a
  // negative fraction; NaN, infinities and huge numbers take the general path.
  if (std::abs(scaled) < kExactTruncation) {
    const auto truncated = static_cast<std::int64_t>(scaled);
    return static_cast<double>(truncated) > scaled ? truncated - 1 : truncated;
  }
  const double cell = std::floor(scaled);
  if (std::isnan(cell)) return 0;
  return static_cast<std::int64_t>(std::clamp(cell, -kCellLimit, kCellLimit));
}

inline CPointGrid::CellKey CPointGrid::KeyOf(const AcGePoint3d& point) const {
  return CellKey{CellOf(point.x, m_origin.x), CellOf(point.y, m_origin.y),
                 m_axes == Axes::kXYZ ? CellOf(point.z, m_origin.z) : 0};
}

inline std::size_t CPointGrid::SlotIndex(const CellKey& key) const {
  const std::size_t mask = m_slots.size() - 1;
  const auto [start, tag] = HomeOf(key.x, key.y, key.z, mask);
  std::size_t index = start;
  for (;; index = (index + 1) & mask) {
    const Slot& slot = m_slots[index];
    if (slot.head == kUnusedSlot) return index;
    if (slot.head >= 0 && slot.tag == tag &&
        KeyOf(m_entries[static_cast<std::size_t>(slot.head)].point) == key) {
      return index;
    }
  }
}

void CPointGrid::Rehash(std::size_t size) {
  const std::vector<Slot> old = std::move(m_slots);
  m_slots.assign(size, Slot{});
  m_usedSlots = 0;
  m_filled.assign(size * kFilterBitsPerSlot / 64, 0);
  m_filterShift = 64 - std::countr_zero(size * kFilterBitsPerSlot);
  const std::size_t mask = size - 1;
  for (const Slot& slot : old) {
    if (slot.head < 0) continue;
    // Every key is filed once, so the first unused slot of its run is its place.
    const CellKey key = KeyOf(m_entries[static_cast<std::size_t>(slot.head)].point);
    std::size_t index = HomeOf(key.x, key.y, key.z, mask).start;
    while (m_slots[index].head != kUnusedSlot) index = (index + 1) & mask;
    m_slots[index] = slot;
    ++m_usedSlots;
    MarkFilled(key);
  }
}

inline std::size_t CPointGrid::FilterBit(const CellKey& key) const {
  // The block's numbers multiplied by odd constants and read from the top, so that neighbouring
  // blocks fall far apart; the four cells of an aligned two-by-two block in XY share four bits of
  // one word, as they share a cache line of the table.
  const std::uint64_t hash = static_cast<std::uint64_t>(key.x >> 1) * 0x9E3779B97F4A7C15ULL ^
                             static_cast<std::uint64_t>(key.y >> 1) * 0xC2B2AE3D27D4EB4FULL ^
                             static_cast<std::uint64_t>(key.z) * 0x165667B19E3779F9ULL;
  const auto corner = static_cast<std::size_t>(((key.x & 1) << 1) | (key.y & 1));
  return (static_cast<std::size_t>(hash >> m_filterShift) & ~std::size_t{3}) | corner;
}

inline void CPointGrid::MarkFilled(const CellKey& key) {
  const std::size_t bit = FilterBit(key);
  m_filled[bit >> 6] |= std::uint64_t{1} << (bit & 63);
}

inline bool CPointGrid::MayBeFilled(const CellKey& key) const {
  const std::size_t bit = FilterBit(key);
  return ((m_filled[bit >> 6] >> (bit & 63)) & 1) != 0;
}
