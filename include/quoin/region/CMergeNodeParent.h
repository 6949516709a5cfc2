// One input border while overlapping borders are merged: its whole border and its current pieces.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/Export.h>
#include <quoin/region/CMergeNode.h>

/// One input border of a merge. It owns its whole node (a clone of the complete border, whose only
/// parent is this one and which is in no piece list) and lists, without owning them, the pieces
/// into which the border is currently divided. Invariant kept by every operation: a piece is in a
/// parent's piece list exactly when that parent is in the piece's parent list.
class QUOIN_API CMergeNodeParent {
 public:
  /// A new registered parent for `border`: its whole node and its one piece each hold their own
  /// registered clone of the border and list this parent as their only parent.
  static CMergeNodeParent* FromBorder(const CGeBorder& border);

  CMergeNodeParent(const CMergeNodeParent&) = delete;
  CMergeNodeParent& operator=(const CMergeNodeParent&) = delete;
  /// Deletes and unregisters the whole node (and with it its border); the pieces are left alone,
  /// since the merge deletes each shared piece once itself.
  ~CMergeNodeParent();

  /// 1 when the whole border is null (`CGeBorder::IsNull`), else 0.
  int IsNull() const;
  /// A copy of the whole border.
  void GetBorder(CGeBorder& out) const;
  CMergeNode* GetWhole() const { return m_whole; }
  /// Empties `out`, then copies the piece list into it.
  void GetPieces(MergeNodeList& out) const;
  const MergeNodeList& Pieces() const { return m_pieces; }
  /// Appends the piece unless it is listed already. The piece's parent list is not touched.
  void AddPiece(CMergeNode* piece);
  void AddPieces(const MergeNodeList& pieces);
  /// Removes every occurrence of the piece, then removes this parent from the piece's parents.
  void RemovePiece(CMergeNode* piece);

  /// Merges with each parent of the list in order, as the two-parent form.
  void MergeWith(const MergeParentList& others, double tol, double angleTol);
  /// Re-divides this border and `other` so that every stretch they share is one piece held by
  /// both (and by every third parent that held the pieces split), the rest staying own pieces.
  /// A piece of this border is split only where it runs along `other`'s whole border within
  /// `tol` and `angleTol`; a piece that fails that test keeps its place, as do `other`'s pieces
  /// against it. Merging a parent with itself or with null does nothing.
  void MergeWith(CMergeNodeParent* other, double tol, double angleTol);

 private:
  CMergeNodeParent() = default;

  CMergeNode* m_whole = nullptr;
  MergeNodeList m_pieces;
};
