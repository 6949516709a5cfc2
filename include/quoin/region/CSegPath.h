// An open walk through the border graph.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/region/CSegNode.h>

class ZrDbPLine;

/// A walk through the graph: its segments in the order they were added, with the node where it
/// began and the node where it now ends (the same node once it is closed). The walk owns nothing.
class QUOIN_API CSegPath {
 public:
  /// Empty, no end nodes.
  CSegPath() = default;
  /// The walk along `seg` alone, from its begin node to its end node.
  explicit CSegPath(CSeg* seg);

  CSegNode* GetCnnBegin() const { return m_pCnnBegin; }
  CSegNode* GetCnnEnd() const { return m_pCnnEnd; }
  /// Positions of the end nodes; both must be set.
  AcGePoint3d GetBeginPoint() const;
  AcGePoint3d GetEndPoint() const;
  int GetSegCount() const;
  /// `out` becomes a copy of the segments.
  void GetSeg(SegList& out) const;
  /// The last segment, null for an empty walk.
  CSeg* GetSegLast() const;
  /// Takes other's end nodes and a copy of its segments.
  void Copy(const CSegPath* other);
  /// Empty, no end nodes.
  void Reset();
  /// 1 when the walk has a segment and its begin and end node are the same.
  int IsClose() const;
  /// Where `node` lies along the walk: 0 for the begin node, i for the node reached after i
  /// segments (1 <= i < count), count - 1 for the end node; -1 when it is not on the walk or the
  /// walk is empty.
  int FindCnn(const CSegNode* node) const;
  /// Appends `seg`: a segment that touches the begin node closes the walk by moving the begin node
  /// to its other end; otherwise the end node moves to the far end of `seg`. A segment touching
  /// neither end changes nothing. `at` is not used.
  void PushSeg(CSeg* seg, const CSegNode* at);
  /// Removes the last segment, the end node moving back to its other end. With fewer than two
  /// segments the walk is emptied and the result is false.
  bool PopLast();
  /// Cuts a loop away: the walk is cut back to the most recent segment before the last that has
  /// `node` as an end, which becomes the end node. False when nothing is found; when `node` is the
  /// begin node the walk is emptied and the result is false.
  bool PopSegAt(const CSegNode* node);
  /// Removes the segments from the last down to the last one that has `node` as an end, each
  /// forgetting one use (`CSeg::DecreaseCalTime`), and makes the other end of that segment the
  /// end node. False for an empty walk or when no segment has `node` as an end.
  bool PopSegAt(int dir, const CSegNode* node);
  /// False for an empty walk; otherwise `polyline` receives the walk's borders joined into one
  /// chain (as a region outline is built), and true.
  bool GetPath(ZrDbPLine& polyline) const;

 private:
  CSegNode* m_pCnnBegin = nullptr;
  CSegNode* m_pCnnEnd = nullptr;
  SegList m_arrSeg;
};
