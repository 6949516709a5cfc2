// The region-analysis engine: closed regions of a set of borders, and the region around a point.
#pragma once

#include <quoin/foundation/CPointGrid.h>
#include <quoin/planar/CGeArea.h>
#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>
#include <quoin/region/CSeg.h>
#include <quoin/region/CSegArea.h>
#include <quoin/region/CSegNode.h>
#include <quoin/region/CSegNodeBak.h>
#include <quoin/region/CSegPath.h>

#include <cstdint>
#include <list>
#include <unordered_set>
#include <vector>

class ZrDbPLine;

/// Region type flags, OR-ed into a request for regions.
enum : int {
  kRegionLonely = 0x01,        ///< A top-level outline with nothing nested inside, ring or not.
  kRegionSmallest = 0x02,      ///< An innermost region that is not a ring.
  kRegionSmallestRing = 0x04,  ///< An innermost ring.
  kRegionLargest = 0x08,       ///< The outer boundary of a top-level group, not a ring.
  kRegionLargestRing = 0x10,   ///< A top-level ring with something nested inside.
  kRegionMiddle = 0x20,        ///< Any other region that is not a ring.
  kRegionMiddleRing = 0x40,    ///< Any other ring.
  kRegionAll = 0x7F,
};

/// Finds the closed regions that a list of borders encloses.
///
/// The borders are expected to be broken at their crossings already: ends closer than the
/// tolerance (`SetTol`, 1.0 drawing units by default, 3D distance) to one another, taken
/// transitively, share a node at their mean, whatever the order of the borders, and borders that
/// cross without sharing an end do not touch. The engine builds a graph of nodes and segments,
/// prunes dangling chains, joins through nodes of two segments, cuts out closed rings, sorts the
/// segments at every node by departure angle, and walks every face by the sharpest left turn and
/// then by the sharpest right turn. Each side of each segment bounds at most one region, and where
/// a face's boundary passes through a node twice (blocks touching at a corner, linked by a line,
/// an island hanging on a line) the face is cut there into simple loops. Regions have no holes: a
/// surrounding region is reported whole beside the nested one, in either orientation.
///
/// Regions are then classed by nesting: largest (outer boundary of a top-level group), smallest
/// (innermost), lonely (both) and middle (the rest), each as a ring or not; the second region of a
/// group of exactly two (a plain loop seen from both sides) is its twin and never handed out.
///
/// Results stay in the engine until the next `Reset` (every analysis and pick-point query starts
/// with one) or its destruction. Nothing recurses over the drawing, and every step is near-linear
/// in the number of borders. One engine serves one thread at a time; the engine cannot be copied.
class QUOIN_API CAreaAnalyse {
 public:
  /// One entry of the walks' diagnostic trail.
  struct Status {
    /// 0 the walk came back to a node and was cut back there; 1 it could not be cut back any
    /// further; 6 no usable next segment, or a closed walk along a side already used; 3 and 2 the
    /// lines through a picked point parallel to Y and to X do not cross the graph on both sides.
    int code = 0;
    AcGePoint3d pt;
  };
  using StatusList = CArray<Status, Status>;
  using AreaList = CArray<CGeArea, CGeArea&>;
  using ConstSegAreaList = CArray<const CSegArea*, const CSegArea*>;

  /// Drawing units. The default point tolerance.
  static constexpr double kDefaultTolerance = 1.0;
  /// Drawing units. The cover test that finds a group's outer region.
  static constexpr double kParentCoverTolerance = 0.001;

  CAreaAnalyse();
  virtual ~CAreaAnalyse();
  CAreaAnalyse(const CAreaAnalyse&) = delete;
  CAreaAnalyse& operator=(const CAreaAnalyse&) = delete;

  void SetTol(double tol);
  double GetTol() const { return m_dTol; }
  /// Releases every region, empties the ring list, the status trail and both failed walks.
  void Reset();
  /// Snaps a point into the first `count` slots of `nodes`: the lowest slot whose node lies closer
  /// than the tolerance (3D distance) takes the point (`CSegNode::AppendSamePt`) and is returned;
  /// otherwise a new node (tracked by the allocation registry, owned by the caller) goes into slot
  /// `count`, which must exist (else the container's invalid-argument exception), and `count`
  /// grows by one. The engine indexes the nodes of the list it snaps into, so that a call costs
  /// about the same however many nodes there are; the index is rebuilt from the slots whenever the
  /// list, the count or the tolerance differs from the last call's, and after `Reset`. Nodes moved
  /// or replaced by other means in between are seen where the index last saw them. Point by
  /// point, which node a point joins depends on the order the points come in; the graph building
  /// of the analysis and of the breaker snaps all ends at once instead.
  CSegNode* InsertCnn(SegNodeList& nodes, int& count, const AcGePoint3d& pt);
  static void SetTracePt(int trace);
  static int IsTracePt();
  /// The engine's error text; the analysis leaves it empty.
  CString GetErrorInfo() const;
  /// The diagnostic trail of the last run.
  const StatusList& GetStatus() const { return m_arrStatus; }

  // ---- Analysis ----------------------------------------------------------------------------

  /// Finds and classes every region of `borders`. 1 when at least one region was found; 0 (no
  /// region) for fewer than two borders or borders that close nothing. The graph lives only
  /// inside the call: the regions' segment lists are empty afterwards, their outlines stay. With
  /// `markOuter` not 0 the borders on the outer boundary of a top-level region carry mid-line flag
  /// 0 in every outline they bound; the others keep their flag.
  int Anayse(const BorderList& borders, int markOuter);
  /// The same on a graph that the caller built and owns; the lists are consumed: `segs` ends empty
  /// and `nodes` holds the nodes that survived pruning and joining. Nothing is deleted.
  int Anayse(SegNodeList& nodes, SegList& segs, int markOuter);
  /// Appends copies of the outlines of the regions of the requested types, in the order largest,
  /// smallest, middle (each not a ring, then ring), then lonely. `out` is not emptied.
  void GetArea(AreaList& out, int flags) const;
  /// Appends the regions themselves, in the same order; they stay the engine's.
  void GetArea(ConstSegAreaList& out, int flags) const;

  // ---- Pick-point queries ------------------------------------------------------------------

  /// The smallest closed region around `pt` (a ring or a face; islands are ignored): 1 and `out`
  /// set to it, or 0 and `out` unchanged. A point on a border, or one not enclosed, gives 0.
  int GetPtBound(AcGePoint3d pt, const BorderList& borders, CGeArea& out);
  /// The regions beside the border under `pt` (a ring on which it lies, else the faces on both
  /// sides, the left one first) are appended to `out`; 1 when something was appended. Gap points:
  /// for the part of the graph that holds the border under `pt`, every pair of nodes that are not
  /// neighbours and lie further apart than the tolerance but closer than `gapDist` is appended to
  /// `gaps` (each point once, also when the result is 0).
  int AnalyseClose(AcGePoint3d pt, const BorderList& borders, AreaList& out, AcArray<AcGePoint3d>& gaps,
                   double gapDist);

 protected:
  // ---- Graph building and simplification -----------------------------------------------------

  /// Builds the graph of `borders`: ends within the tolerance of one another, taken transitively,
  /// snapped into one node at their mean (nodes in the order of each group's first end), one
  /// segment per border whose ends fall into different nodes, duplicates between the same two
  /// nodes removed: two straight borders, an arc and the straight border it rises no more than the
  /// tolerance over (the straight one stays), or two arcs `CGeBorder::IsEqual` within the
  /// tolerance. 0 and nothing built for fewer than two borders. The caller owns what is built.
  int InitCnnAndSeg(const BorderList& borders, SegNodeList& nodes, SegList& segs);
  /// Removes (and deletes) duplicate segments between the same two nodes at `node`.
  void RemoveSegSame(CSegNode* node, SegList& segs);
  /// Prunes dangling chains until every node left has at least two segments; nothing is deleted.
  /// Always 1.
  int DealCnnWithOneSeg(SegNodeList& nodes, SegList& segs);
  /// One pass joining the two segments of every node that has exactly two different ones; 1 when
  /// any join was made. Nothing is deleted.
  int DealCnnWithTwoSeg(SegNodeList& nodes, SegList& segs);
  /// Moves every closed segment out of the graph into a new ring region; true when any was found.
  bool GetCloseSeg(SegList& segs, SegAreaList& rings);
  /// `CSegNode::SortSeg` on every node.
  void SortCnn(SegNodeList& nodes);
  /// Every face walk: the left-turn walk and then the right-turn walk from every segment side not
  /// yet used; found regions are recorded on their segments and appended to `faces`. 1 when
  /// `faces` received any.
  int Search(SegList& segs, SegNodeList& nodes, SegAreaList& faces);
  /// One face walk from `walk` in direction `dir`; the nodes met are appended to `visited`. A new
  /// region (tracked, the caller's) when the walk closes along sides not yet used, else null.
  CSegArea* Search(CSegPath* walk, SegNodeList& visited, int dir);
  /// 1 when the walk has more than two segments and `node` first lies two segments back.
  int IsErrorBranch(const CSegPath* walk, const CSegNode* node) const;
  /// Records `region` on its segments, the first entered at its begin node.
  void IncreaseCaLTime(CSegArea* region, int dir);
  /// The regions recorded for `seg` by this run's walks, first and second; an output is written
  /// only when that region exists. 1 when either does.
  int LookUpArea(CSeg* seg, CSegArea*& first, CSegArea*& second) const;
  /// One new saved copy per node (tracked, the caller's).
  void Backup(const SegNodeList& nodes, CArray<CSegNodeBak*, CSegNodeBak*>& baks) const;
  void Recover(CArray<CSegNodeBak*, CSegNodeBak*>& baks) const;
  /// Deletes every region of the list, then empties it.
  void ReleaseArea(SegAreaList& regions) const;
  /// Appends both end nodes of `seg` to `out`, then everything reachable from `out`.
  void GetNodeLink(const CSeg* seg, const SegNodeList& nodes, SegNodeList& out) const;
  /// Grows `out` by every node reachable from its entries, in breadth-first order; `nodes` is not
  /// used.
  void GetNodeLink(const SegNodeList& nodes, SegNodeList& out) const;
  /// Index of the pointer, -1 when absent.
  int FindCnn(const SegNodeList& nodes, const CSegNode* node) const;
  /// Removes every occurrence; 1 when any was removed.
  int RemoveCnn(SegNodeList& nodes, const CSegNode* node) const;
  int FindSeg(const SegList& segs, const CSeg* seg) const;
  int RemoveSeg(SegList& segs, const CSeg* seg) const;
  /// The first node that `CSegNode::Compare` finds equal to `pt` within the tolerance, else null.
  CSegNode* FindCnn(const SegNodeList& nodes, AcGePoint3d pt) const;
  /// The first node within the tolerance of `pt`, else null.
  CSegNode* FindCnn(const std::list<CSegNode*>& nodes, AcGePoint3d pt) const;
  /// Binary search in [lo, hi] of a list ordered by `CSegNode::Compare`.
  int SeqSearch(const SegNodeList& nodes, int lo, int hi, AcGePoint3d pt) const;
  /// Binary search on exact x in [lo, hi]: -1 for an empty list or hi < 0; the list length when
  /// lo is at or past the end; where the range closes, the index found, or the neighbour on the
  /// side pt.x lies.
  int Bisearch(const SegNodeList& nodes, AcGePoint3d pt, int lo, int hi) const;
  /// Consistency checks; 1 when everything holds, else 0 with notes appended to `text`.
  int CheckLegal(const SegNodeList& nodes, CString& text) const;
  int CheckLegal(const SegList& segs, CString& text) const;
  int CheckLegal(const SegList& segs, const SegNodeList& nodes, CString& text) const;

  // ---- Classification and selection ----------------------------------------------------------

  /// Appends a copy of each region's outline; regions without one are skipped.
  void GetArea(const ConstSegAreaList& regions, AreaList& out) const;
  /// Classes the regions recorded for `segs` and the rings; empties `segs`.
  void JudgeAreaType(SegList& segs, const SegAreaList& rings);
  /// When `seg` is in `segs`: appends to `group`, depth first, every region connected to it through
  /// shared segments, removing the segments met from `segs`.
  void JudgeAreaSib(CSeg* seg, SegList& segs, SegAreaList& group);
  /// The outer region of a group of at least three: group[0] when it covers group[1], else the
  /// first that covers group[0], else the one of greatest area. Null for smaller groups.
  CSegArea* JudgeAreaParent(const SegAreaList& group) const;
  /// Entries covered by no other entry go to `largest`, the rest to `others`.
  void JudgeLargest(const SegAreaList& candidates, SegAreaList& largest, SegAreaList& others) const;
  /// Candidates that cover no entry of `others` but themselves go to `smallest`.
  void JudgeSmallest(const SegAreaList& candidates, const SegAreaList& others, SegAreaList& smallest) const;
  /// Regions both largest and smallest become lonely; every other region of `all` that has no
  /// class becomes middle.
  void JudgeAreaLonelyAndMiddle(const SegAreaList& all);
  /// Appends each region of `a` that is not (`Subtract`) or is (`Insect`) in `b`, skipping those
  /// already in `out`.
  void Subtract(const SegAreaList& a, const SegAreaList& b, SegAreaList& out) const;
  void Insect(const SegAreaList& a, const SegAreaList& b, SegAreaList& out) const;
  /// Marks the borders on the outer boundary of top-level regions and rebuilds the outlines.
  void JudgeBorderMid();
  /// Appends the largest, lonely, smallest, middle and twin regions, in that order.
  void GetAreaAll(SegAreaList& out) const;

  // ---- Pick-point steps ----------------------------------------------------------------------

  /// The face of the graph that contains `pt`, found from the crossings of the lines through it
  /// parallel to Y and to X, nearest first. 1 and `out` set, else 0.
  int SearchPtIn(AcGePoint3d pt, SegList& segs, SegNodeList& nodes, CGeArea& out);
  /// The faces on the two sides of `seg`, the left one first, appended to `faces`; 1 when any.
  int SearchBySeg(CSeg* seg, SegList& segs, SegNodeList& nodes, SegAreaList& faces);
  /// The nearest segment crossed behind `pt` on the line through it along `dir`, and whether `pt`
  /// lies on its left there. 0 when the line does not cross segments on both sides of `pt`, or
  /// the crossing offers no segment to tell the side.
  int GetSegNear(AcGePoint3d pt, AcGeVector3d dir, const SegList& segs, CSeg*& seg, int& left) const;
  /// Orders the points along `dir` from the first one, `ids` moving along; 0 (nothing changed)
  /// when the arrays differ in length.
  int SortPoints(AcArray<AcGePoint3d>& pts, AcArray<int>& ids, AcGeVector3d dir) const;
  /// Index of the first segment holding `pt`, -1 when none.
  int GetPtOn(AcGePoint3d pt, const SegList& segs) const;
  int IsPtOn(const SegList& segs, AcGePoint3d pt) const;
  /// Gap points around the part of the graph that holds `seg` (see `AnalyseClose`).
  void JudgeUnClose(const CSeg* seg, SegNodeList& nodes, double gapDist, AcArray<AcGePoint3d>& gaps) const;

 private:
  class FaceWalk;
  /// A usable crossing of a probe line: the segment that tells the side, and the side.
  struct Probe {
    CSeg* seg = nullptr;
    int left = 0;
  };

  /// `RemoveSegSame` collecting the removed segments, for one compaction of the list afterwards.
  void RemoveSegSame(CSegNode* node, std::unordered_set<const CSeg*>& removed);
  /// Prunes, joins and cuts out rings until no ring is left; the rings are appended to `rings`.
  void Simplify(SegNodeList& nodes, SegList& segs, SegAreaList& rings);
  /// `JudgeAreaSib` over the segments that carry the mark `pending` (`CSeg::m_mark`); each
  /// segment met loses it.
  void CollectGroup(CSeg* seg, std::uint64_t pending, SegAreaList& group) const;
  /// The usable crossings behind `pt` on the line through it along `dir`, nearest first; none
  /// when the line does not cross segments on both sides of `pt`.
  std::vector<Probe> ProbeBehind(AcGePoint3d pt, AcGeVector3d dir, const SegList& segs) const;
  /// The segment and side that a crossing at `hit` on `seg` tells; at a node, the segment that
  /// arrives most nearly along the probe. False when no segment there can tell.
  bool SideAt(const AcGePoint3d& pt, AcGePoint3d hit, CSeg* seg, Probe& probe) const;
  /// The regions of the requested types, in the order `GetArea` hands them out.
  void SelectRegions(int flags, SegAreaList& out) const;

  /// The nodes that `InsertCnn` indexes.
  struct SnapIndex {
    const SegNodeList* list = nullptr;
    int count = 0;
    double tol = 0.0;
    CPointGrid grid{1.0};
  };

  double m_dTol = kDefaultTolerance;
  CSegPath m_pathLeft;
  CSegPath m_pathRight;
  StatusList m_arrStatus;
  SegAreaList m_arrLonely;
  SegAreaList m_arrSmallest;
  SegAreaList m_arrMiddle;
  SegAreaList m_arrLargest;
  SegAreaList m_arrTwin;
  SegAreaList m_arrClose;
  CString m_errorInfo;
  SnapIndex m_snap;
};
