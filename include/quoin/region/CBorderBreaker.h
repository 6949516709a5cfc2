// The border breaker: polylines, areas and borders turned into a clean border list for region
// analysis, with the node and segment graph of the result.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/region/CSeg.h>
#include <quoin/region/CSegNode.h>

#include <vector>

class ZrDbPLine;

namespace quoin::index {
class BorderCandidates;
}
namespace quoin::region {
struct BreakerStage;
}

/// Breaks queued inputs into borders that meet only at their ends: an end that stops short of, or
/// runs past, another border by less than the link/break tolerance moves onto it, ends within the
/// tolerance of one another (taken transitively) move onto one shared point whatever the order of
/// the inputs, borders running along one another are merged so that every shared stretch comes
/// once, and every border is split where others cross it. Walls drawn in a hurry, short of or
/// past their corners, T and cross junctions, so still meet. The graph of the result (one segment
/// per border out, one node per group of ends within the tolerance) stays in the breaker until
/// the next break, `Reset` or destruction.
///
/// Everything is measured in the XY plane: every border is moved onto z = 0 before breaking.
/// Candidate pairs come from the box sweep (boxes grown by 10.0, whatever the tolerance), ends are
/// snapped through the point grid, and no step searches the drawing linearly per border, so a
/// break is near-linear in the number of borders. A derived breaker can change how the queued
/// inputs become borders (`ExplodeBeforeBreak`) and what a reset frees (`Release`).
class QUOIN_API CBorderBreaker {
 public:
  /// Drawing units. The default link/break tolerance.
  static constexpr double kDefaultTolerance = 1.0;
  /// Radians (about 5 degrees). How far from parallel two straight borders may be and still merge.
  static constexpr double kMergeAngleTolerance = 0.087;

  CBorderBreaker() = default;
  /// Runs this class's own `Release`, then frees the lists.
  virtual ~CBorderBreaker();
  CBorderBreaker(const CBorderBreaker&) = delete;
  CBorderBreaker& operator=(const CBorderBreaker&) = delete;

  /// Sets the link/break tolerance (drawing units). The null test of a border keeps its own 1.0.
  void SetTol(double tol) { m_tol = tol; }

  /// Queues the polyline itself, not a copy: it must stay alive until `BreakAll` has run. A null
  /// pointer is queued and skipped.
  void append(ZrDbPLine* polyline);
  void append(const CArray<ZrDbPLine*, ZrDbPLine*>& polylines);
  /// Queues copies.
  void append(const CGeArea& area);
  void append(const CArray<CGeArea, CGeArea&>& areas);
  void append(const CGeBorder& border);
  void append(const BorderList& borders);
  /// Queues copies of the borders of the elements that are not null.
  void append(const ZrArray<CGeBorder*>& borders);

  /// Breaks everything queued and appends the result to `out` (not emptied first). With `trim`
  /// set, dangling stubs are left out: a piece between a free end and the first crossing, and a
  /// border that touches others at one end only or not at all. The queued inputs stay, so a
  /// second break breaks them again with whatever was appended since; each break replaces the
  /// graph of the previous one.
  void BreakAll(BorderList& out, int trim);
  void BreakAll(BorderList& out);

  /// Empties `nodes` and fills it with the graph's nodes; appends the graph's segments to `segs`
  /// (not emptied first). They stay the breaker's.
  void GetBreakItem(SegNodeList& nodes, SegList& segs) const;
  /// Returns the breaker to its state after construction, except for the tolerance (through
  /// `Release`, so a derived breaker frees its own inputs as well).
  void Reset();

  /// Replaces the graph by the snapping graph of `borders`: ends within the tolerance of one
  /// another, taken transitively, fall into one node at their mean, whatever the order of the
  /// borders; one segment per border, also when both ends fell into one node. The segments are
  /// not entered in their nodes' lists.
  void AppendToCorrect(BorderList& borders);
  /// Empties `borders` and refills it from the snapping graph: each segment's border with its
  /// ends on the final positions of its nodes. After `AppendToCorrect` the list so holds the same
  /// borders in the same order; one shorter than the tolerance comes back with both ends on one
  /// point.
  void CorrectTol(BorderList& borders) const;
  /// Splits every border of `in` where the others cross it and appends the pieces to `out`,
  /// rebuilding the graph from them. First every end that stops short of, or runs past, another
  /// border by less than the tolerance moves onto it: onto the crossing of the two carriers (a
  /// straight border trimmed or prolonged along itself, an arc along its circle), or, failing
  /// one, onto the other border's nearest point; ends at one corner so share one point. A
  /// crossing within the tolerance of an end then marks that end touched and does not cut; the
  /// two ends of a common stretch always cut. With `trim` set, a piece from an untouched end to
  /// the first cut is dropped, and a border without cuts is kept only when both its ends are
  /// touched.
  void SplitByIntersectPt(const BorderList& in, BorderList& out, int trim);

 protected:
  /// Empties the queued polylines (without deleting them), areas and borders, then releases the
  /// graph.
  virtual void Release();
  /// Appends the queued inputs as borders on z = 0: the segments of each polyline that is not
  /// null, then the borders of each area, then the single borders, each group in queue order.
  virtual void ExplodeBeforeBreak(BorderList& out) const;

 private:
  friend struct CBorderBreakerTestPeer;
  friend struct quoin::region::BreakerStage;

  /// Breaks `working`, the queued inputs as borders on z = 0, into `out` as `BreakAll` does;
  /// `working` is used up.
  void BreakWorking(BorderList& working, BorderList& out, int trim);
  /// `SplitByIntersectPt` with the candidate pairs of `in` given; `in` is used up, and is left
  /// empty.
  void SplitAt(BorderList& in, const quoin::index::BorderCandidates& candidates, BorderList& out, int trim);
  /// Moves the ends of `borders` where `AppendToCorrect` then `CorrectTol` would put them, and
  /// empties the graph.
  void SnapEnds(BorderList& borders);
  /// Deletes every node, then every segment, and empties both lists; a graph not yet built is
  /// forgotten.
  void ReleaseSegNode();
  /// Builds the graph of the pieces of the last split, when it is still due.
  void BuildDueGraph() const;
  /// Replaces the graph by one node per group of the ends of `borders` (begin and end of each,
  /// in list order) that lie within the tolerance of one another, taken transitively, at the
  /// group's mean; returns the node of each end.
  std::vector<CSegNode*> SnapNodes(const BorderList& borders);
  /// Removes, in whole passes until one removes nothing, every border that meets the others of
  /// the list in fewer than two distinct points.
  void FilterIllegalObj(BorderList& borders);

  double m_tol = kDefaultTolerance;
  double m_angleTol = kMergeAngleTolerance;
  BorderList m_borders;
  CArray<ZrDbPLine*, ZrDbPLine*> m_polylines;
  CArray<CGeArea, CGeArea&> m_areas;
  /// The pieces of the last split and the tolerance they were split with. Their graph is built
  /// when first asked for: most breaks are read for their pieces alone.
  struct DueGraph {
    BorderList pieces;
    double tol = kDefaultTolerance;
    bool due = false;
  };
  mutable DueGraph m_dueGraph;
  /// Whether a split keeps its pieces for the graph; one whose pieces are only handed on (a
  /// region search) goes without, and leaves no graph.
  bool m_keepsGraph = true;
  mutable SegNodeList m_nodes;
  mutable SegList m_segs;
};
