// The candidate partners of every border of a list, in one flat table.
#pragma once

#include <quoin/planar/CGeBorder.h>

#include <cstddef>
#include <span>
#include <vector>

namespace quoin::index {

/// For each border of a list, the indexes of the other borders whose grown boxes overlap its own:
/// the lists `BoundInOpr::GetBorderInBound` finds, in its order, held in two arrays instead of one
/// heap list per border. The borders are those of the list when the table was made.
class BorderCandidates {
 public:
  BorderCandidates() = default;
  explicit BorderCandidates(const BorderList& borders);

  /// The number of borders the table holds partners for.
  int BorderCount() const;
  /// The partners of `border`; none outside the table.
  std::span<const int> Of(int border) const;

 private:
  std::vector<std::size_t> m_first;  ///< By border: where its partners start; one more at the end.
  std::vector<int> m_partners;
};

}  // namespace quoin::index
