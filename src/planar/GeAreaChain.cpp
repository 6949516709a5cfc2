// The border chain of an area: its check, reordering, turning and gap closing, and the chord cut.
#include <quoin/planar/CGeArea.h>

#include <quoin/foundation/zrcommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

/// Drawing units. Gaps between borders this wide or wider (on some axis) are closed by
/// `CorrectStrict`.
constexpr double kGapTolerance = 1.0;
/// Drawing units. `Slice` finds its points on the outline within this.
constexpr double kSliceTolerance = 1e-6;
/// Chains up to this long are searched with a plain loop.
constexpr int kPlainChainLimit = 16;

bool SamePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return zrcommon::Compare(a, b) != 0;
}

/// The ends of a border list, filed by cells so that the lowest border not yet taken with an end
/// at a given point (within the 1e-6 of `zrcommon::Compare`) is found without a scan.
class ChainEnds {
 public:
  ChainEnds(const CArray<CGeBorder, CGeBorder&>& borders, const std::vector<bool>& taken)
      : m_borders(borders), m_taken(taken) {
    const int n = static_cast<int>(borders.GetSize());
    if (n <= kPlainChainLimit) return;
    m_origin = borders[0].GetPointBegin();
    for (int i = 0; i < n; ++i) {
      File(borders[i].GetPointBegin(), i);
      File(borders[i].GetPointEnd(), i);
    }
  }

  /// The lowest border not taken whose begin or end equals `at`; -1 when there is none.
  int LowestFree(const AcGePoint3d& at) {
    const int n = static_cast<int>(m_borders.GetSize());
    int lowest = -1;
    const auto consider = [&](int i) {
      if (m_taken[static_cast<std::size_t>(i)] || (lowest >= 0 && i >= lowest)) return;
      if (SamePoint(m_borders[i].GetPointBegin(), at) || SamePoint(m_borders[i].GetPointEnd(), at))
        lowest = i;
    };
    if (n <= kPlainChainLimit) {
      for (int i = 0; i < n && lowest < 0; ++i) consider(i);
      return lowest;
    }
    for (const int i : m_strays) consider(i);
    const std::optional<Key> centre = KeyOf(at);
    if (!centre) return lowest;
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          const auto found = m_cells.find(Key{centre->x + dx, centre->y + dy, centre->z + dz});
          if (found == m_cells.end()) continue;
          std::vector<int>& entries = found->second;
          // Taken borders leave the cell as they are met, so each is passed over once.
          std::erase_if(entries, [&](int i) { return m_taken[static_cast<std::size_t>(i)]; });
          for (const int i : entries) consider(i);
        }
      }
    }
    return lowest;
  }

 private:
  struct Key {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t z = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      const auto mix = [](std::uint64_t h, std::int64_t v) {
        return (h ^ static_cast<std::uint64_t>(v)) * 0x9E3779B97F4A7C15ULL;
      };
      return static_cast<std::size_t>(mix(mix(mix(0, key.x), key.y), key.z));
    }
  };

  /// The cell side is the equality distance, so equal points lie in neighbouring cells.
  static constexpr double kCell = 1e-6;
  /// Cell numbers are held within this, far enough from the int64 limits for the neighbours.
  static constexpr double kCellLimit = 4e18;

  std::optional<Key> KeyOf(const AcGePoint3d& p) const {
    const auto cell = [](double offset) -> std::optional<std::int64_t> {
      const double c = std::floor(offset / kCell);
      if (std::isnan(c)) return std::nullopt;
      return static_cast<std::int64_t>(std::clamp(c, -kCellLimit, kCellLimit));
    };
    const auto x = cell(p.x - m_origin.x);
    const auto y = cell(p.y - m_origin.y);
    const auto z = cell(p.z - m_origin.z);
    if (!x || !y || !z) return std::nullopt;
    return Key{*x, *y, *z};
  }

  void File(const AcGePoint3d& p, int i) {
    const std::optional<Key> key = KeyOf(p);
    if (!key) {
      m_strays.push_back(i);
      return;
    }
    std::vector<int>& entries = m_cells[*key];
    if (entries.empty() || entries.back() != i) entries.push_back(i);
  }

  const CArray<CGeBorder, CGeBorder&>& m_borders;
  const std::vector<bool>& m_taken;
  AcGePoint3d m_origin;
  std::unordered_map<Key, std::vector<int>, KeyHash> m_cells;
  std::vector<int> m_strays;  ///< Borders with an end that has no cell (NaN); always looked at.
};

/// Cuts `border` back to end at pt. An arc whose begin pt is, would turn into almost its whole
/// circle; it becomes the single point instead.
void CutEndAt(CGeBorder& border, const AcGePoint3d& pt) {
  if (border.IsArc() != 0 && zrcommon::IsSamePt(border.GetPointBegin(), pt, kSliceTolerance) != 0) {
    border.Set(pt, pt, 0.0);
    return;
  }
  border.Extend(0, pt);
}

/// Cuts `border` back to begin at pt, as `CutEndAt` does for the other end.
void CutBeginAt(CGeBorder& border, const AcGePoint3d& pt) {
  if (border.IsArc() != 0 && zrcommon::IsSamePt(border.GetPointEnd(), pt, kSliceTolerance) != 0) {
    border.Set(pt, pt, 0.0);
    return;
  }
  border.Extend(1, pt);
}

int Modulo(int value, int m) {
  const int r = value % m;
  return r < 0 ? r + m : r;
}

}  // namespace

int CGeArea::CheckLegal(double tol) const {
  const int n = GetBorderCount();
  const auto holds = [&](auto joins) {
    for (int i = 0; i < n; ++i) {
      if (!joins(m_borders[i], m_borders[(i + 1) % n])) return false;
    }
    return true;
  };
  const bool forward = holds([&](const CGeBorder& cur, const CGeBorder& next) {
    return zrcommon::IsSamePt(cur.GetPointEnd(), next.GetPointBegin(), tol) != 0;
  });
  if (forward) return 1;
  const bool backward = holds([&](const CGeBorder& cur, const CGeBorder& next) {
    return zrcommon::IsSamePt(cur.GetPointBegin(), next.GetPointEnd(), tol) != 0;
  });
  return backward ? 1 : 0;
}

int CGeArea::Sort() {
  const int n = GetBorderCount();
  if (n < 2) return 0;
  std::vector<bool> taken(static_cast<std::size_t>(n), false);
  ChainEnds ends(m_borders, taken);
  std::vector<int> order{0};
  taken[0] = true;
  const AcGePoint3d start = m_borders[0].GetPointBegin();
  AcGePoint3d cur = m_borders[0].GetPointEnd();
  do {
    const int next = ends.LowestFree(cur);
    if (next < 0) return 0;
    taken[static_cast<std::size_t>(next)] = true;
    order.push_back(next);
    const CGeBorder& border = m_borders[next];
    cur = SamePoint(border.GetPointBegin(), cur) ? border.GetPointEnd() : border.GetPointBegin();
  } while (!SamePoint(cur, start));
  if (static_cast<int>(order.size()) != n) return 0;
  CArray<CGeBorder, CGeBorder&> chain;
  chain.SetSize(0, n);
  for (const int i : order) chain.Add(m_borders[i]);
  m_borders = chain;
  Adjust(1);
  return 1;
}

int CGeArea::Adjust(int flag) {
  const int n = GetBorderCount();
  if (n < 2) return 0;
  int result = 1;
  for (int i = 0; i < n; ++i) {
    CGeBorder& cur = m_borders[i];
    CGeBorder& next = m_borders[(i + 1) % n];
    if (SamePoint(cur.GetPointEnd(), next.GetPointBegin())) continue;
    // Turning border 0 at the last joint would undo the first joint.
    if (i < n - 1 && SamePoint(cur.GetPointEnd(), next.GetPointEnd())) {
      next.Reverse();
      continue;
    }
    if (i == 0 && SamePoint(cur.GetPointBegin(), next.GetPointBegin())) {
      cur.Reverse();
      continue;
    }
    if (i == 0 && SamePoint(cur.GetPointBegin(), next.GetPointEnd())) {
      cur.Reverse();
      next.Reverse();
      continue;
    }
    result = 0;
    break;
  }
  if (flag != 0) Reverse(1);
  CalPlaneVector();
  return result;
}

int CGeArea::Adjust() {
  return Adjust(1);
}

int CGeArea::CorrectStrict() {
  const int n = GetBorderCount();
  if (n < 2) return 0;
  CArray<CGeBorder, CGeBorder&> closed;
  closed.SetSize(0, n);
  for (int i = 0; i < n; ++i) {
    const CGeBorder& cur = m_borders[i];
    const AcGePoint3d nextBegin = m_borders[(i + 1) % n].GetPointBegin();
    closed.Add(cur);
    if (zrcommon::IsSamePt(cur.GetPointEnd(), nextBegin, kGapTolerance) == 0) {
      closed.Add(CGeBorder(cur.GetPointEnd(), nextBegin, 0.0));
    }
  }
  m_borders = closed;
  return 1;
}

void CGeArea::Slice(AcGePoint3d a, AcGePoint3d b) {
  int ia = 0;
  int ib = 0;
  if (GetPtOn(a, ia, kSliceTolerance) == 0 || GetPtOn(b, ib, kSliceTolerance) == 0 || ia == ib) return;
  if (SamePoint(a, m_borders[ib].GetPointBegin()) || SamePoint(a, m_borders[ib].GetPointEnd())) return;
  CutEndAt(m_borders[ia], a);
  CutBeginAt(m_borders[ib], b);
  m_borders.InsertAt(ia + 1, CGeBorder(a, b, 0.0));
  if (ia < ib) ++ib;
  // Drop the outline from a forward to b: the positions after the chord up to, not including, ib.
  const int m = GetBorderCount();
  const int dropped = Modulo(ib - (ia + 2), m);
  CArray<CGeBorder, CGeBorder&> kept;
  kept.SetSize(0, m);
  for (int p = 0; p < m; ++p) {
    if (Modulo(p - (ia + 2), m) >= dropped) kept.Add(m_borders[p]);
  }
  m_borders = kept;
}
