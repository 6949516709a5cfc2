// A saved copy of a node's position and segment list.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/region/CSegNode.h>

/// The position and the segment list of one node, taken by `BackUp` and written back by
/// `Recover`. The node is not owned.
class QUOIN_API CSegNodeBak {
 public:
  CSegNodeBak() = default;

  /// Saves `node`, its position and a copy of its list.
  void BackUp(CSegNode* node);
  /// Writes the saved position back into the node, and the saved segments into its slots 0, 1, ...
  /// for as many slots as both the node's list and the saved list have; the node's list keeps its
  /// length. Nothing happens before a `BackUp`.
  void Recover();

 private:
  double m_x = 0.0;
  double m_y = 0.0;
  double m_z = 0.0;
  SegList m_arrSeg;
  CSegNode* m_pNode = nullptr;
};
