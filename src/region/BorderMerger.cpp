// Merging of borders that run along one another: one parent per border, merged pair by pair
// over the candidate pairs of the box sweep, then every piece emitted once.
#include <quoin/region/CBorderMerger.h>

#include "region/MergeDetail.h"

#include <quoin/foundation/ZrCommonFun.h>
#include <quoin/platform/services/ZrCast.h>
#include <quoin/region/CMergeNode.h>
#include <quoin/region/CMergeNodeParent.h>

#include <unordered_set>
#include <vector>

using quoin::region::CandidateMap;

namespace {

/// Whether some candidate pair that the merge would take up shares a stretch: a lower-indexed
/// border with a higher one, neither null. Without one the merge splits nothing, since every
/// split starts from two whole borders that share a stretch.
bool AnyStretchShared(const BorderList& in, const CandidateMap& candidates, double tol, double angleTol) {
  const int count = ZrCast::ToInt(in.GetSize());
  for (int i = 0; i < candidates.BorderCount(); ++i) {
    if (i >= count || in[i].IsNull() != 0) continue;
    for (int j : candidates.Of(i)) {
      if (j <= i || j >= count || in[j].IsNull() != 0) continue;
      if (quoin::region::SharesStretch(in[i], in[j], tol, angleTol)) return true;
    }
  }
  return false;
}

/// Each candidate pair is merged once, from its lower index: parent i merges with the partners
/// that are not null and not merged from already.
void MergeCandidates(const MergeParentList& parents, const CandidateMap& candidates, double tol,
                     double angleTol) {
  const int count = ZrCast::ToInt(parents.GetSize());
  std::vector<bool> processed(static_cast<std::size_t>(count), false);
  for (int i = 0; i < count; ++i) {
    if (parents[i]->IsNull() != 0 || i >= candidates.BorderCount()) continue;
    MergeParentList partners;
    for (int j : candidates.Of(i)) {
      if (j < 0 || j >= count || j == i || processed[static_cast<std::size_t>(j)]) continue;
      if (parents[j]->IsNull() == 0) partners.Add(parents[j]);
    }
    parents[i]->MergeWith(partners, tol, angleTol);
    processed[static_cast<std::size_t>(i)] = true;
  }
}

/// Parent by parent, each in piece-list order, the pieces no earlier parent has emitted; a parent
/// without pieces emits its whole border. Every piece ends up in `emitted`.
void EmitPieces(const MergeParentList& parents, BorderList& out, MergeNodeList& emitted) {
  std::unordered_set<const CMergeNode*> seen;
  for (const CMergeNodeParent* parent : parents) {
    const MergeNodeList& pieces = parent->Pieces();
    if (pieces.IsEmpty()) {
      CGeBorder whole;
      parent->GetBorder(whole);
      out.Add(whole);
      continue;
    }
    for (CMergeNode* piece : pieces) {
      if (!seen.insert(piece).second) continue;
      CGeBorder border;
      piece->GetBorder(border);
      out.Add(border);
      emitted.Add(piece);
    }
  }
}

}  // namespace

void CBorderMerger::Merge(const BorderList& in, BorderList& out, double tol, double angleTol) {
  const CandidateMap candidates(in);
  if (quoin::region::MergeBorders(in, candidates, out, tol, angleTol)) out.Append(in);
}

bool quoin::region::MergeBorders(const BorderList& in, const CandidateMap& candidates, BorderList& out,
                                 double tol, double angleTol) {
  if (!AnyStretchShared(in, candidates, tol, angleTol)) return true;
  MergeParentList parents;
  parents.SetSize(0, in.GetSize());
  for (const CGeBorder& border : in) parents.Add(CMergeNodeParent::FromBorder(border));
  MergeCandidates(parents, candidates, tol, angleTol);
  MergeNodeList emitted;
  EmitPieces(parents, out, emitted);
  DeleteMergeNodes(emitted);
  FreeMem_PtrCArray(parents);
  return false;
}
