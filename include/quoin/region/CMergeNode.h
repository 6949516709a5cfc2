// One piece of border while overlapping borders are merged, and the overlap split of two pieces.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/CArray.h>

class CMergeNode;
class CMergeNodeParent;

/// Pieces of border; a list never owns them.
using MergeNodeList = CArray<CMergeNode*, CMergeNode*>;
/// Input borders during a merge; a list never owns them.
using MergeParentList = CArray<CMergeNodeParent*, CMergeNodeParent*>;
/// Heap borders handed over to the receiver, who owns them.
using BorderPtrList = CArray<CGeBorder*, CGeBorder*>;

/// A stretch of border and the input borders (parents) that contain it. A stretch held by several
/// parents is one node, so identity of pieces is pointer identity. The node owns its heap border;
/// the parents are not owned. Every node is created registered (`Wrap`, `CloneFrom`, the splits)
/// and is deleted with `ZrHeap::Delete` or `DeleteMergeNodes`.
class QUOIN_API CMergeNode {
 public:
  /// A new registered node that takes ownership of `border` (a heap border, registered, or null);
  /// no parents.
  static CMergeNode* Wrap(CGeBorder* border);
  /// A new registered node holding a registered clone of `border`; no parents.
  static CMergeNode* CloneFrom(const CGeBorder& border);

  CMergeNode(const CMergeNode&) = delete;
  CMergeNode& operator=(const CMergeNode&) = delete;
  /// Deletes and unregisters the border.
  ~CMergeNode();

  /// A copy of the border; a default border when the node holds none.
  void GetBorder(CGeBorder& out) const;
  /// The border itself, null when the node holds none; it stays the node's.
  const CGeBorder* GetBorder() const { return m_border; }

  /// Empties `out`, then copies the parent list into it.
  void GetParents(MergeParentList& out) const;
  const MergeParentList& Parents() const { return m_parents; }
  /// Appends the parent unless it is listed already.
  void AddParent(CMergeNodeParent* parent);
  void AddParents(const MergeParentList& parents);
  /// Appends the other node's parents, then drops repeated entries, each parent staying at the
  /// place of its last occurrence.
  void CopyParentsFrom(const CMergeNode& other);
  /// Removes every occurrence of the parent.
  void RemoveParent(CMergeNodeParent* parent);

  /// Splits this piece (X) against `other` (Y) where they run along one another: two straight
  /// borders on one line (within `tol`, directions within `angleTol` of parallel either way) or
  /// two arcs on one circle (within `tol`). New registered nodes are appended to `own` (stretches
  /// of X alone, with X's parents), `others` (of Y alone, with Y's parents) and `shared` (of both,
  /// with X's parents and then Y's). 1 when a shared stretch exists; otherwise nothing is appended
  /// and the result is 0, also when either node holds no border or one is an arc and the other
  /// straight.
  int SplitWith(const CMergeNode& other, double tol, double angleTol, MergeNodeList& own,
                MergeNodeList& others, MergeNodeList& shared) const;
  /// `SplitWith` keeping only the stretches of this piece outside `other`; 1 when they share a
  /// stretch (`own` may then stay empty), else 0 with nothing appended.
  int SplitOutside(const CMergeNode& other, double tol, double angleTol, MergeNodeList& own) const;

  /// The split of two straight borders l1 and l2 on one line. Every piece runs in l1's direction,
  /// from one of the four end points to the next in order along l1; pieces of l2 alone are clones
  /// of l2, the others clones of l1 (keeping the clone's id, flags and tags). A stretch shorter
  /// than `tol` between two ends makes no piece. 1 when a shared piece was made, the new heap
  /// borders (registered, the receiver owns them) then appended to the three lists; 0 with
  /// nothing appended when the directions differ by more than `angleTol` from parallel, an end
  /// lies farther than `tol` from the other's line, or the borders lie apart along the line.
  static int SplitLineOverlap(const CGeBorder& l1, const CGeBorder& l2, BorderPtrList& own,
                              BorderPtrList& others, BorderPtrList& shared, double tol, double angleTol);
  /// The split of two arcs a1 and a2 on one circle (ends and middle points within `tol` of the
  /// other's circle). The circle is cut at the four end points, ordered counter-clockwise about
  /// a1's centre; every piece keeps the turning sense of the border it is cloned from (a2 for a
  /// piece of a2 alone, a1 otherwise). A stretch whose sweep is shorter than `tol` along the
  /// circle makes no piece. Result and lists as for `SplitLineOverlap`.
  static int SplitArcOverlap(const CGeBorder& a1, const CGeBorder& a2, BorderPtrList& own,
                             BorderPtrList& others, BorderPtrList& shared, double tol);

 private:
  explicit CMergeNode(CGeBorder* border) : m_border(border) {}

  CGeBorder* m_border;
  MergeParentList m_parents;
};

/// Drops repeated pointers from `nodes` (each staying at its last occurrence), deletes and
/// unregisters the nodes from the last to the first, and empties the list. Null entries delete
/// nothing.
QUOIN_API void DeleteMergeNodes(MergeNodeList& nodes);
