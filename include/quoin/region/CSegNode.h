// A node of the border graph: a point where border ends meet, with the segments that meet there.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <cstddef>
#include <cstdint>
#include <span>

class CSeg;
class CSegNode;

/// Segments of the graph, not owned.
using SegList = CArray<CSeg*, CSeg*>;
/// Nodes of the graph, not owned.
using SegNodeList = CArray<CSegNode*, CSegNode*>;

/// A node of the border graph.
///
/// Directions at a node: the departure direction of a segment is its unit tangent at the node,
/// pointing along the segment away from the node (for an arc the arc's tangent, not the chord);
/// its arrival vector is the opposite, the direction of travel of a walk that runs into the node.
/// Angles are polar angles in XY, counter-clockwise from +X, in [0, 2pi); z is carried along.
///
/// The node lists each segment once (`AddSeg`); only `SetSeg` and the joining of a segment into a
/// ring put one segment into two slots, which makes the node closed. The node never owns or
/// deletes its segments.
class QUOIN_API CSegNode {
 public:
  /// Drawing units. A point merged into the node closer than this does not move it.
  static constexpr double kSamePointTolerance = 1e-4;
  /// Radians. Departures closer than this are ordered by where they lead further out.
  static constexpr double kParallelDepartureAngle = 0.01745;
  /// Drawing units. How far along an arc its direction is taken when departures nearly coincide.
  static constexpr double kArcLookAhead = 10.0;
  /// Radians. An arrival vector this close to a probe direction, or to its opposite, is unusable.
  static constexpr double kCollinearAngle = 0.01;
  /// The text shown when the angular regrouping would lose or gain a segment.
  static const wchar_t* const kSortErrorText;

  /// A node at `pt` without segments.
  explicit CSegNode(const AcGePoint3d& pt);

  const AcGePoint3d& GetPt() const { return m_pt; }
  void SetPt(const AcGePoint3d& pt) { m_pt = pt; }

  /// 1 when the 3D distance from `p` to the node is below `tol`.
  int IsEqual(const AcGePoint3d& p, double tol) const;
  /// 1 when the node's x exceeds p's by more than `tol`, -1 when it falls short by more than
  /// `tol`; otherwise the same on y; 0 when both lie within `tol`. z is ignored.
  int Compare(const AcGePoint3d& p, double tol) const;
  /// True when `other` lies to the right (greater x), or at exactly the same x and higher.
  bool IsSmall(const CSegNode* other) const;

  /// Appends the segment unless the node lists it already.
  void AddSeg(CSeg* seg);
  /// Replaces slot i; an index outside the list is ignored.
  void SetSeg(int i, CSeg* seg);
  /// Takes `seg` out of the graph when this node lists it: it leaves the lists of both its nodes
  /// and its node pointers become null (`CSeg::RemoveCnn`). A segment this node does not list
  /// changes nothing.
  void RemoveSeg(CSeg* seg);
  /// Index of the first slot holding `seg`, -1 when absent.
  int LookUp(const CSeg* seg) const;
  /// `out` becomes a copy of the list.
  void GetSegs(SegList& out) const;
  int GetSegCount() const;
  /// Slot i; null at or beyond the end. A negative index raises the container's invalid-argument
  /// exception.
  CSeg* GetSeg(int i) const;
  /// The first listed segment that is not `seg`, null when there is none.
  CSeg* GetSegExcept(const CSeg* seg) const;
  /// Merges a point into the node: unless it lies within `kSamePointTolerance`, the node moves to
  /// the midpoint of its position and `p`. Earlier points are not remembered, so a node that
  /// absorbs several points ends at a running midpoint.
  void AppendSamePt(const AcGePoint3d& p);
  /// 1 when the list has exactly two slots and both hold the same segment.
  int IsClose() const;
  /// 1 when every listed segment has an end at this node; otherwise `text` is replaced by a
  /// description of the first that has not, and 0.
  int CheckLegal(CString& text) const;

  /// Puts the list into counter-clockwise order of departure: ascending angle, equal angles in
  /// their list order, and (at a node of more than two segments) departures within
  /// `kParallelDepartureAngle` of one another ordered by their direction `kArcLookAhead` units
  /// out along an arc. When that regrouping would lose or gain a segment, `kSortErrorText` is
  /// shown in a message box; the list is the regrouped one in every case.
  void SortSeg();
  /// The next segment of a face walk that arrived through `arrived` (after `SortSeg`): with
  /// `normal` (0, 0, 1) the clockwise neighbour of `arrived` (the sharpest left turn), otherwise
  /// the counter-clockwise neighbour (the sharpest right turn). When the node does not list
  /// `arrived`, the second-to-last (the first when there are at most two) or the first segment.
  /// Null for a node without segments.
  CSeg* GetSuitSeg(const CSeg* arrived, AcGeVector3d normal) const;
  /// The choice of `GetSuitSeg` among the listed segments other than `arrived`, closed segments
  /// and segments whose far node is in `visited`: the left-turn walk takes the second-to-last of
  /// them (the first when there are at most two), the right-turn walk the first, whatever the
  /// arrival direction. Null when none is left.
  CSeg* GetSuitSegExcept(const CSeg* arrived, AcGeVector3d normal, const SegNodeList& visited) const;
  /// Among the segments that are not closed, the one whose arrival vector makes the smallest
  /// unsigned angle with `v` (the first of equal ones), skipping those within `kCollinearAngle`
  /// of `v` or of -v. Null when none is left.
  CSeg* GetSegMinAngWith(AcGeVector3d v) const;

 protected:
  /// Index of the first slot of `list` holding `seg`, -1 when absent.
  int LookUp(const SegList& list, const CSeg* seg) const;
  /// Stable sort of the segments by ascending angle; `angles` is sorted along.
  void SortSegByAngle(AcArray<double>& angles, SegList& segs) const;
  /// Regroups departures that nearly coincide (see `SortSeg`); `segs` becomes the regrouped list.
  /// Returns 0 when the regrouping lost or gained a segment, else 1.
  int SortByParallel(const AcArray<double>& angles, SegList& segs) const;
  /// Orders one group of nearly coinciding departures by the polar angle of each segment's
  /// direction `kArcLookAhead` units out along an arc (the tangent for a straight border), angles
  /// below `reference` counted one turn up.
  void SortByParallel(double reference, SegList& group) const;
  /// The candidate before (`normal` (0, 0, 1)) or after `arrived` in `candidates`, cyclically;
  /// with `arrived` absent the last or the first. Null for no candidates.
  CSeg* GetSuitSegAt(const CSeg* arrived, AcGeVector3d normal, const SegList& candidates) const;
  /// The candidate whose arrival vector is reached first turning from `v` about `normal`;
  /// candidates within `kCollinearAngle` of `v` are appended to `collinear` instead.
  CSeg* GetSuitSegAtComn(AcGeVector3d v, AcGeVector3d normal, const SegList& candidates,
                         SegList& collinear) const;
  /// Of the two segments, the one whose departure (`kArcLookAhead` out along an arc) is reached
  /// first turning from -`ref` about `normal`; one that departs along -`ref` drops out. Null when
  /// both drop out.
  CSeg* GetSuit(CSeg* first, CSeg* second, AcGeVector3d ref, AcGeVector3d normal) const;
  /// The point of the arc's circle at chord length `chord` from its begin (`fromBegin` not 0) or
  /// end point, inside the arc.
  AcGePoint3d GetPtAtChord(CGeBorder border, int fromBegin, double chord) const;

 private:
  friend class CSeg;
  friend class CAreaAnalyse;

  /// `SortByParallel` of the angles in any list.
  int RegroupParallel(std::span<const double> angles, SegList& segs) const;
  /// Drops every slot holding `seg`.
  void EraseSeg(const CSeg* seg);
  /// The border of `seg` that leaves this node, oriented away from it.
  CGeBorder LeavingBorder(const CSeg* seg) const;
  /// The polar angle of the departure of `seg`, taken `kArcLookAhead` out along an arc.
  double LookAheadAngle(const CSeg* seg) const;
  /// The departure direction of `seg` at this node.
  AcGeVector3d DepartureVector(const CSeg* seg) const;
  /// The arrival vector of `seg` at this node.
  AcGeVector3d ArrivalVector(const CSeg* seg) const;

  double m_dSamePtTol = kSamePointTolerance;
  AcGePoint3d m_pt;
  SegList m_arrSeg;
  /// The face walk that last passed the node, and where along that walk.
  std::uint64_t m_walkStamp = 0;
  std::size_t m_walkPlace = 0;
  /// The mark of the last step of an analysis that singled the node out (one that takes it out of
  /// a list); 0 for none.
  std::uint64_t m_mark = 0;
};
