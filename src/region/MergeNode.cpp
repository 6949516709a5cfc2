// Merge nodes and parents: their lists, and the merge of two parents.
#include <quoin/region/CMergeNode.h>
#include <quoin/region/CMergeNodeParent.h>

#include <quoin/foundation/ZrCommonFun.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/services/ZrCast.h>

namespace {

/// Appends `item` to `list` unless it is listed already.
template <class T>
void AddOnce(CArray<T*, T*>& list, T* item) {
  if (FindItemIndex(list, item) < 0) list.Add(item);
}

/// Whether the boxes of the two pieces meet within `tol`: pieces that share a stretch do.
bool BoxesMeet(const CMergeNode& a, const CMergeNode& b, double tol) {
  return a.GetBorder() != nullptr && b.GetBorder() != nullptr &&
         a.GetBorder()->IsGeomExtentIntersect(*b.GetBorder(), tol) != 0;
}

int Count(const MergeNodeList& list) {
  return ZrCast::ToInt(list.GetSize());
}

}  // namespace

// ---- CMergeNode ---------------------------------------------------------------------------

CMergeNode* CMergeNode::Wrap(CGeBorder* border) {
  return ZrHeap::Track(new CMergeNode(border));
}

CMergeNode* CMergeNode::CloneFrom(const CGeBorder& border) {
  return Wrap(border.Clone());
}

CMergeNode::~CMergeNode() {
  ZrHeap::Delete(m_border);
}

void CMergeNode::GetBorder(CGeBorder& out) const {
  out = m_border != nullptr ? *m_border : CGeBorder();
}

void CMergeNode::GetParents(MergeParentList& out) const {
  out.Copy(m_parents);
}

void CMergeNode::AddParent(CMergeNodeParent* parent) {
  AddOnce(m_parents, parent);
}

void CMergeNode::AddParents(const MergeParentList& parents) {
  for (CMergeNodeParent* parent : parents) AddParent(parent);
}

void CMergeNode::CopyParentsFrom(const CMergeNode& other) {
  m_parents.Append(other.m_parents);
  RemoveSameItems(m_parents);
}

void CMergeNode::RemoveParent(CMergeNodeParent* parent) {
  RemoveItem(m_parents, parent);
}

int CMergeNode::SplitWith(const CMergeNode& other, double tol, double angleTol, MergeNodeList& own,
                          MergeNodeList& others, MergeNodeList& shared) const {
  if (m_border == nullptr || other.m_border == nullptr) return 0;
  BorderPtrList ownBorders;
  BorderPtrList otherBorders;
  BorderPtrList sharedBorders;
  const bool thisArc = m_border->IsArc() != 0;
  if (thisArc != (other.m_border->IsArc() != 0)) return 0;
  const int split =
      thisArc ? SplitArcOverlap(*m_border, *other.m_border, ownBorders, otherBorders, sharedBorders, tol)
              : SplitLineOverlap(*m_border, *other.m_border, ownBorders, otherBorders, sharedBorders, tol,
                                 angleTol);
  if (split == 0) return 0;
  for (CGeBorder* border : ownBorders) {
    CMergeNode* node = Wrap(border);
    node->CopyParentsFrom(*this);
    own.Add(node);
  }
  for (CGeBorder* border : otherBorders) {
    CMergeNode* node = Wrap(border);
    node->CopyParentsFrom(other);
    others.Add(node);
  }
  for (CGeBorder* border : sharedBorders) {
    CMergeNode* node = Wrap(border);
    node->CopyParentsFrom(*this);
    node->CopyParentsFrom(other);
    shared.Add(node);
  }
  return 1;
}

int CMergeNode::SplitOutside(const CMergeNode& other, double tol, double angleTol, MergeNodeList& own) const {
  MergeNodeList others;
  MergeNodeList shared;
  const int split = SplitWith(other, tol, angleTol, own, others, shared);
  DeleteMergeNodes(others);
  DeleteMergeNodes(shared);
  return split;
}

void DeleteMergeNodes(MergeNodeList& nodes) {
  RemoveSameItems(nodes);
  for (int i = Count(nodes) - 1; i >= 0; --i) ZrHeap::Delete(nodes[i]);
  nodes.RemoveAll();
}

// ---- CMergeNodeParent -----------------------------------------------------------------------

CMergeNodeParent* CMergeNodeParent::FromBorder(const CGeBorder& border) {
  CMergeNodeParent* parent = ZrHeap::Track(new CMergeNodeParent());
  parent->m_whole = CMergeNode::CloneFrom(border);
  parent->m_whole->AddParent(parent);
  CMergeNode* piece = CMergeNode::CloneFrom(border);
  piece->AddParent(parent);
  parent->m_pieces.Add(piece);
  return parent;
}

CMergeNodeParent::~CMergeNodeParent() {
  ZrHeap::Delete(m_whole);
}

int CMergeNodeParent::IsNull() const {
  return m_whole != nullptr && m_whole->GetBorder() != nullptr && m_whole->GetBorder()->IsNull() != 0 ? 1 : 0;
}

void CMergeNodeParent::GetBorder(CGeBorder& out) const {
  if (m_whole != nullptr) {
    m_whole->GetBorder(out);
  } else {
    out = CGeBorder();
  }
}

void CMergeNodeParent::GetPieces(MergeNodeList& out) const {
  out.Copy(m_pieces);
}

void CMergeNodeParent::AddPiece(CMergeNode* piece) {
  AddOnce(m_pieces, piece);
}

void CMergeNodeParent::AddPieces(const MergeNodeList& pieces) {
  for (CMergeNode* piece : pieces) AddPiece(piece);
}

void CMergeNodeParent::RemovePiece(CMergeNode* piece) {
  RemoveItem(m_pieces, piece);
  if (piece != nullptr) piece->RemoveParent(this);
}

void CMergeNodeParent::MergeWith(const MergeParentList& others, double tol, double angleTol) {
  for (CMergeNodeParent* other : others) MergeWith(other, tol, angleTol);
}

void CMergeNodeParent::MergeWith(CMergeNodeParent* other, double tol, double angleTol) {
  if (other == nullptr || other == this || other->m_whole == nullptr) return;
  MergeNodeList removed;
  MergeNodeList added;
  // The piece list is re-read at every step: the outside parts appended below are split in turn.
  for (int k = 0; k < Count(m_pieces); ++k) {
    CMergeNode* node = m_pieces[k];
    // Only a piece that runs along the other's whole border is split. Testing this first keeps a
    // slightly tilted piece, whose far end misses the other's line, from being split against one
    // of the other's pieces and losing the part of it outside the other.
    MergeNodeList outside;
    if (!BoxesMeet(*node, *other->m_whole, tol) ||
        node->SplitOutside(*other->m_whole, tol, angleTol, outside) == 0) {
      continue;
    }

    MergeNodeList otherRemoved;
    MergeNodeList otherNew;
    bool hit = false;
    const int otherCount = Count(other->m_pieces);
    for (int j = 0; j < otherCount; ++j) {
      CMergeNode* piece = other->m_pieces[j];
      if (piece == node) continue;
      MergeNodeList own;
      MergeNodeList others;
      MergeNodeList shared;
      if (node->SplitWith(*piece, tol, angleTol, own, others, shared) == 0) continue;
      hit = true;
      otherRemoved.Add(piece);
      removed.Add(piece);
      removed.Add(node);
      added.Append(others);
      added.Append(shared);
      otherNew.Append(others);
      // The part of the node outside the other comes from the whole border, above.
      DeleteMergeNodes(own);
    }
    if (!hit) {
      DeleteMergeNodes(outside);
      continue;
    }
    added.Append(outside);
    removed.Add(node);
    RemoveItems(other->m_pieces, otherRemoved);
    other->m_pieces.Append(otherNew);
    m_pieces.RemoveAt(k);
    --k;
    m_pieces.Append(outside);
  }

  RemoveSameItems(added);
  RemoveSameItems(removed);
  RemoveItems(added, removed);
  // Shared pieces reach every parent of both sources, third borders that held the split pieces
  // included.
  for (CMergeNode* node : added) {
    const MergeParentList parents = node->Parents();
    for (CMergeNodeParent* parent : parents) {
      parent->AddPiece(node);
      node->AddParent(parent);
    }
  }
  for (CMergeNode* node : removed) {
    // RemovePiece edits the node's parent list, so walk a copy.
    const MergeParentList parents = node->Parents();
    for (CMergeNodeParent* parent : parents) parent->RemovePiece(node);
    ZrHeap::Delete(node);
  }
}
