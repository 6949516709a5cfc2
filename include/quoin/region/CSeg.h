// A segment of the border graph: a chain of borders from one node to another.
#pragma once

#include <quoin/planar/CGeBorder.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>
#include <quoin/region/CSegNode.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class CGeArea;
class CSegArea;

/// A chain of one or more borders running from its begin node to its end node (the same node for
/// a ring), with the bookkeeping that tells a face walk which of its two sides already bounds a
/// found region.
///
/// Walk directions: 1 is the left-turn walk, 0 the right-turn walk; the entry node is the node at
/// which a walk enters the segment. Entering at the same node in the same direction, or at the
/// other node in the other direction, traces the same side.
///
/// The segment never owns its nodes. Copies carry the node pointers, the use count, the flags,
/// the out flag and the borders.
class QUOIN_API CSeg {
 public:
  /// Drawing units. A point this close to a border lies on the segment.
  static constexpr double kOnSegmentTolerance = 1.0;
  /// Radians (2.5 degrees). A tangent this close to the probe direction cannot tell a side.
  static constexpr double kSideProbeAngle = 0.04363323129985824;

  /// No nodes, no borders, count, flags and out flag 0.
  CSeg() = default;
  /// The one-border segment from `begin` to `end`: the border's ends are moved onto the nodes'
  /// positions as they are now.
  CSeg(CGeBorder border, CSegNode* begin, CSegNode* end);
  CSeg(const CSeg&) = default;
  CSeg& operator=(const CSeg&) = default;
  ~CSeg() = default;

  CSegNode* GetCnnBegin() const { return m_pCnnBegin; }
  CSegNode* GetCnnEnd() const { return m_pCnnEnd; }
  /// The end node when `node` is the begin node, otherwise the begin node.
  CSegNode* GetCnnAnother(const CSegNode* node) const;
  /// Positions of the end nodes; both nodes must be set.
  AcGePoint3d GetBeginPoint() const;
  AcGePoint3d GetEndPoint() const;
  /// The arrival vector at the begin node (the negated tangent at the first border's begin) and
  /// at the end node (the tangent at the last border's end). A segment without borders raises the
  /// container's invalid-argument exception.
  AcGeVector3d GetBeginVector() const;
  AcGeVector3d GetEndVector() const;
  /// Copies of the first and the last border; a segment without borders raises the container's
  /// invalid-argument exception.
  CGeBorder GetBeginBorder() const;
  CGeBorder GetEndBorder() const;
  /// Moves the first border's begin onto the begin node and the last border's end onto the end
  /// node, each where that node is set.
  void CorrectSidePt();
  /// 1 when `q` lies left of the segment at `p`: the first border that holds `p` within
  /// `kOnSegmentTolerance` and whose tangent there is not within `kSideProbeAngle` of q - p
  /// decides, left meaning that q - p turns counter-clockwise from the tangent. 0 when no border
  /// decides.
  int IsPtLeft(AcGePoint3d p, AcGePoint3d q) const;
  /// `out` becomes a copy of the borders, in order from the begin node.
  void GetBorder(BorderList& out) const;
  /// A new area of the borders when the segment is closed and has at least two borders, else
  /// null; the caller owns it (tracked by the allocation registry).
  CGeArea* CreateArea() const;
  /// 1 when some border holds `p` within `kOnSegmentTolerance`.
  int IsPtOn(AcGePoint3d p) const;
  int IsBeginSide(const CSegNode* node) const;
  /// Whether the first or the last border is an arc; 0 without borders.
  int IsBeginArc() const;
  int IsEndArc() const;
  /// 1 when the begin and the end node are the same (also when both are null).
  int IsClose() const;
  int IsOut() const { return m_bOut; }
  /// Sets the out flag and gives every border the mid-line flag 1 when `flag` is 0, else 0.
  void SetOut(int flag);
  /// 1 when both end nodes list the segment; otherwise a note of the first that does not is
  /// appended to `text`, and 0.
  int CheckLegal(CString& text) const;
  /// 1 when `other` connects the same two nodes, in either orientation.
  int IsJoinClose(const CSeg* other) const;
  /// Takes the segment out of the graph: both node pointers become null and the segment leaves
  /// both nodes' lists. A detached segment is left as it is.
  void RemoveCnn();

  /// Concatenates `other` at this segment's begin node, or failing that at its end node; the node
  /// pointer of that end moves to other's far node. 1 when other's begin met this segment, 2 when
  /// its end did, 0 (nothing changed) when they share no end. The node lists are not touched.
  int Join(const CSeg* other);
  /// Concatenates `other` at `node` (the begin side when it is this segment's begin node, else the
  /// end side), then puts this segment in other's place in the list of the new end node.
  int JoinAt(const CSeg* other, const CSegNode* node);

  /// Records a region on the side traced by entering at `entry` in direction `dir`.
  void IncreaseCalTime(int dir, const CSegNode* entry);
  /// Forgets the flags and takes one use off the count.
  void DecreaseCalTime(int dir, const CSegNode* node);
  /// 1 when entering at `entry` in direction `dir` would trace a side that a found region uses.
  int IsCaled(int dir, const CSegNode* entry) const;
  /// The use count becomes 0; the flags stay.
  void ClearCalTime();

  /// An empty text.
  CString ToCStr() const;
  /// Builds the polyline of the borders and discards it; no lasting effect.
  void AppendToDb(int unused) const;

 protected:
  /// Prepends `other` at the begin node: reversed when other begins there (1), as it runs when it
  /// ends there (2); `newEnd` gets other's far node. 0 and nothing changed otherwise.
  int JoinAtBegin(const CSeg* other, CSegNode*& newEnd);
  /// Appends `other` at the end node: as it runs when it begins there (1), reversed when it ends
  /// there (2); `newEnd` gets other's far node. 0 and nothing changed otherwise.
  int JoinAtEnd(const CSeg* other, CSegNode*& newEnd);
  /// The forms above that also move the node pointer, and with `relink` put this segment in
  /// other's place in the list of the new node.
  int JoinAtBegin(const CSeg* other, int relink);
  int JoinAtEnd(const CSeg* other, int relink);

 private:
  friend class CAreaAnalyse;
  friend class CSegArea;

  /// Use count and flag bits of the side bookkeeping.
  static constexpr int kEnteredAtEnd = 1;
  static constexpr int kRightTurnWalk = 2;

  CSegNode* m_pCnnBegin = nullptr;
  CSegNode* m_pCnnEnd = nullptr;
  int m_nCalTime = 0;
  int m_nCalFlag = 0;
  /// Borders in order: the first border given, held in place, and the two runs that grow outwards
  /// from it: the borders before it are in `front`, last first, those after it in `back`. Joining at
  /// either end costs the joined borders only, and a segment of one border, as most are, holds it
  /// without an allocation of its own.
  class BorderChain {
   public:
    std::size_t size() const { return m_front.size() + (m_hasCore ? 1 : 0) + m_back.size(); }
    bool empty() const { return !m_hasCore; }
    /// Border `i` from the begin node; `i` must be below `size()`.
    const CGeBorder& operator[](std::size_t i) const {
      if (i < m_front.size()) return m_front[m_front.size() - 1 - i];
      return i == m_front.size() ? m_core : m_back[i - m_front.size() - 1];
    }
    CGeBorder& operator[](std::size_t i) {
      if (i < m_front.size()) return m_front[m_front.size() - 1 - i];
      return i == m_front.size() ? m_core : m_back[i - m_front.size() - 1];
    }
    /// The first and the last border; the chain must not be empty.
    CGeBorder& front() { return m_front.empty() ? m_core : m_front.back(); }
    const CGeBorder& front() const { return m_front.empty() ? m_core : m_front.back(); }
    CGeBorder& back() { return m_back.empty() ? m_core : m_back.back(); }
    const CGeBorder& back() const { return m_back.empty() ? m_core : m_back.back(); }
    void push_front(const CGeBorder& border) {
      if (m_hasCore) {
        m_front.push_back(border);
      } else {
        SetCore(border);
      }
    }
    void push_back(const CGeBorder& border) {
      if (m_hasCore) {
        m_back.push_back(border);
      } else {
        SetCore(border);
      }
    }

   private:
    void SetCore(const CGeBorder& border) {
      m_core = border;
      m_hasCore = true;
    }

    /// The first border given, meaningful once `m_hasCore` is set.
    CGeBorder m_core;
    bool m_hasCore = false;
    std::vector<CGeBorder> m_front;
    std::vector<CGeBorder> m_back;
  };

  BorderChain m_arrBorder;
  int m_bOut = 0;
  /// The regions found along the segment, first and second, while the engine that found them
  /// runs its analysis.
  CSegArea* m_regions[2] = {nullptr, nullptr};
  /// The mark of the last step of an analysis that singled the segment out (one that has yet to
  /// visit it, or that takes it out of a list); 0 for none.
  std::uint64_t m_mark = 0;
};
