// Booleans of closed bulge polylines with holes in the XY plane, their arcs put back afterwards.
#pragma once

#include <quoin/boolean/BooleanDbPoly.h>
#include <quoin/boolean/PolySegData.h>
#include <quoin/clip/BoolOperType.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <vector>

/// Unites, intersects, subtracts and exclusive-ors outlines with holes, read in XY.
///
/// Each operand is flattened: every arc becomes chords (the current settings of
/// `CPolylineDivideTool`; arcs of the operands that lie on one circle are divided also at each
/// other's ends), and each outline and hole is one contour. An operand list is the
/// even-odd fill of all the contours of its operands: a point lies in it when it is inside an odd
/// number of them, so subjects that overlap are not united first, and their overlap counts as
/// outside. Clips are applied one after the other: ((subjects op clip 1) op clip 2) op ...
///
/// A polyline is taken as closed whether it is marked so or not, through its last vertex's bulge.
/// An operand whose outline has fewer than two vertices is skipped, as is a hole that flattens to
/// two points or fewer; outcome loops of fewer than three points are dropped. Coincident edges
/// within 0.1 are merged and outcome loops thinner than 0.1 dropped.
///
/// Results are new records appended to `out`, each an outline (counter-clockwise) with its holes
/// (clockwise), all closed and at z 0; `out` is not emptied and the caller owns what is appended.
/// When an operand had an arc, every maximal run of result edges along one source circle becomes
/// one arc segment again, on that circle: consecutive runs along arcs that turn the same way, whose
/// centres lie within 0.1 on each axis and whose radii differ by less than 0.1, are one run,
/// whichever operand's chords they follow. Each end of a run lies on its circle: a vertex of an
/// operand within 0.01 of it stays as it is; otherwise where the run meets a straight edge, the end
/// moves along that edge's line to its nearest crossing with the circle, and where it meets a run
/// on another circle, to the nearest crossing of the two circles (where they come closest, when
/// they only nearly touch); the neighbour ends there too. Runs that this shrinks to nothing go,
/// and so do loops left without area: slivers between the chords of one circle. A run that goes
/// once round its circle is written as two half turns; a loop that lies wholly on one source
/// circle comes back as the full circle from its leftmost point, counter-clockwise as an outline
/// and clockwise as a hole.
///
/// Each operation returns false, appending nothing, when no boolean could be run: an operand list
/// without an operand that flattens, or coordinates the clipping engine cannot take (not finite,
/// or spread beyond its range). Otherwise true, also for an empty outcome.
class QUOIN_API CXYPlanePolyBooleanOpr {
 public:
  /// One closed loop prepared for clipping: a segment record per polyline segment, and the
  /// flattened loop, each vertex (with its z) followed by its arc's division points (at z 0), the
  /// first point not repeated at the end. `m_isEndPtArr` is true at vertices, false at division
  /// points. The loop owns its segment records; not copyable. A loop that the booleans flatten
  /// keeps no segment records when all its segments are straight: only arcs are rebuilt from them.
  class QUOIN_API PolyLineArc {
   public:
    PolyLineArc() = default;
    PolyLineArc(const PolyLineArc&) = delete;
    PolyLineArc& operator=(const PolyLineArc&) = delete;
    /// Deletes the segment records.
    ~PolyLineArc();

    /// The polyline the loop was made from; not owned.
    const ZrDbPLine* m_pSource = nullptr;
    ZrArray<PolySegData*> m_segPtrs;
    AcArray<AcGePoint3d> m_ptArr;
    ZrArray<bool> m_isEndPtArr;
  };

  /// One operand after flattening: its outline loop, its hole loops (owned), and the flat record
  /// of them all: the outline as a face of positive count, each hole as a face of negative count,
  /// vertex flags from the loops and every edge flag 1. Not copyable.
  class QUOIN_API MidBooleanData {
   public:
    MidBooleanData() = default;
    MidBooleanData(const MidBooleanData&) = delete;
    MidBooleanData& operator=(const MidBooleanData&) = delete;
    /// Deletes the hole loops.
    ~MidBooleanData();

    PolyLineArc m_outline;
    ZrArray<PolyLineArc*> m_holes;
    Ent3dData m_flatData;
  };

  using OperandList = ZrArray<MidBooleanData*>;
  using ResultList = ZrArray<BooleanDbPoly*>;

  CXYPlanePolyBooleanOpr() = default;
  CXYPlanePolyBooleanOpr(const CXYPlanePolyBooleanOpr&) = default;
  CXYPlanePolyBooleanOpr& operator=(const CXYPlanePolyBooleanOpr&) = default;
  virtual ~CXYPlanePolyBooleanOpr() = default;

  /// a op b, each an outline without holes (its z dropped).
  static bool BooleanOperFace(const ZrDbPLine& a, const ZrDbPLine& b, UlAx::BoolOperType op, ResultList& out);
  static bool BooleanOperFace(const BooleanDbPoly& a, const BooleanDbPoly& b, UlAx::BoolOperType op,
                              ResultList& out);
  /// `clip` as an outline without holes (its z dropped).
  static bool BooleanOperFace(const ResultList& subjects, const ZrDbPLine& clip, UlAx::BoolOperType op,
                              ResultList& out);
  static bool BooleanOperFace(const ResultList& subjects, const BooleanDbPoly& clip, UlAx::BoolOperType op,
                              ResultList& out);
  /// Null records in either list are skipped.
  static bool BooleanOperFace(const ResultList& subjects, const ResultList& clips, UlAx::BoolOperType op,
                              ResultList& out);

  /// The union of all the polylines, as outlines only: the holes of the union are dropped. Each
  /// outline is appended to `out` as a new heap polyline registered with the allocation registry,
  /// which the caller owns. An empty list gives true and nothing; a single polyline gives a copy
  /// of it (x, y and bulges). Null entries are skipped.
  static bool UnitPolylineArr(const CArray<ZrDbPLine*, ZrDbPLine*>& in, ZrArray<ZrDbPLine*>& out);

 private:
  friend struct CXYPlanePolyBooleanOprTestPeer;

  struct SourceLink;
  class AdjustData;
  class SourceChords;

  using RecordList = std::vector<const BooleanDbPoly*>;
  using AdjustList = std::vector<AdjustData*>;

  // ---- Flattening ------------------------------------------------------------------------------

  /// Flattens `pl` into the empty `loop`, always as a closed loop. A segment whose bulge is below
  /// 1e-5 in size, or whose ends coincide in x and y, is straight; any other is an arc divided by
  /// the current settings (one whose bulge is below 1e-4 gets one chord). A polyline of fewer than
  /// two vertices leaves the loop empty.
  static void TransPolyline(const ZrDbPLine& pl, PolyLineArc& loop);
  /// Flattens `pl` as `TransPolyline` does, except that a polyline whose segments are all
  /// straight gets no segment records.
  static void TransLoop(const ZrDbPLine& pl, PolyLineArc& loop);
  /// Fills the empty `operand` from `poly`; false when the outline flattens to fewer than two
  /// points. Holes of two points or fewer, and null holes, are left out.
  static bool TransData(const BooleanDbPoly& poly, MidBooleanData& operand);
  /// Appends one new operand per record that flattens, in order; the caller owns them.
  static void TransData(const RecordList& polys, OperandList& operands);
  /// Fills the empty `operand` from the outline `outline` and its `holes`, as `TransData` does a
  /// record's.
  static bool TransData(const ZrDbPLine& outline, const ZrArray<ZrDbPLine*>& holes, MidBooleanData& operand);
  /// Appends a new operand for `pl` as an outline without holes, when it flattens, read as its
  /// copy by `AssignPoly` reads: `pl` itself where the two read alike, otherwise its copy made in
  /// `copy`, which must outlive the operand.
  static void TransOutline(const ZrDbPLine& pl, ZrDbPLine& copy, OperandList& operands);
  /// Whether `pl`'s shadow is its own vertices, seen from the side its copy's normal is: then it
  /// flattens as its copy by `AssignPoly` does once every vertex lies at z 0.
  static bool FacesAsCopy(const ZrDbPLine& pl);
  /// Where arcs of the operands lie on one circle (centres within 0.1 on each axis, radii within
  /// 0.1), divides each also at the others' ends that lie on it, so that where two share a stretch
  /// their chords meet at its ends; the loops and flat records of the arcs so divided follow.
  static void ShareArcEnds(const OperandList& subjects, const OperandList& clips);
  /// `dst` becomes `src`'s vertices in order with their x, y (z dropped) and bulges, with `src`'s
  /// closed flag and normal.
  static void AssignPoly(const ZrDbPLine& src, ZrDbPLine& dst);
  /// Some outline or hole of the operands has an arc segment.
  static bool HasArc(const OperandList& operands);

  // ---- The boolean -----------------------------------------------------------------------------

  static bool Run(const RecordList& subjects, const RecordList& clips, UlAx::BoolOperType op,
                  ResultList& out);
  /// Runs the boolean on the flattened operands, which it deletes.
  static bool RunOperands(OperandList& subjects, OperandList& clips, UlAx::BoolOperType op, ResultList& out);
  static bool BooleanExec(const OperandList& subjects, const OperandList& clips, UlAx::BoolOperType op,
                          ResultList& out);
  /// Appends the faces of the outcome `record` to `out` as results, each outer face with the holes
  /// that follow it, then rebuilds the arcs of these results when an operand had one.
  static void TransResult(const OperandList& subjects, const OperandList& clips, const Ent3dData& record,
                          ResultList& out);
  /// The `count` vertices of the face entry whose first index stands at `first`, appended to `pl`
  /// without bulges; `pl` is set closed.
  static void TransToPolyline(const Ent3dData& record, int first, int count, ZrDbPLine& pl);

  // ---- Arc rebuilding --------------------------------------------------------------------------

  /// Rebuilds the results from position `first` on, searching the subjects' arcs first, then the
  /// clips', each operand's outline before its holes. Results whose outline vanishes go.
  static void AdjustToArc(const OperandList& subjects, const OperandList& clips, ResultList& results,
                          int first);
  /// Rebuilds the outline, then each hole; a hole that vanishes goes. False when the outline
  /// vanishes.
  static bool AdjustToArc(const SourceChords& sources, BooleanDbPoly& result);
  /// Rebuilds one result loop in place; a loop with no edge on a source arc stays as it is. False,
  /// with `pl` emptied, when the loop vanishes: a sliver between two flattenings of one circle,
  /// all its edges on that circle, some each way round, or a sliver between chords and the circle
  /// whose runs all shrink away.
  static bool AdjustToArc(const SourceChords& sources, ZrDbPLine& pl);
  /// Appends to `links` a link to each source arc one of whose chords the edge lies on (parallel
  /// within 1e-4, both ends within 0.1 of the chord) over more than 0.1, in search order, at most
  /// once per arc; true when it appended any. `candidates` are source arcs in search order, among
  /// them every one the edge can lie on.
  static bool FindAllSourceLine(const SourceChords& sources, const std::vector<int>& candidates,
                                const AdjustData& edge, std::vector<SourceLink>& links);
  /// Rebuilds `pl` from its edges in order, joining each run along one circle into one arc
  /// segment; false when the loop vanishes.
  static bool AdjustLineToArc(const SourceChords& sources, const AdjustList& edges, ZrDbPLine& pl);
  /// Joins the last run to the first when it goes on past the loop's start.
  static void JoinAcrossStart(AdjustList& kept);
  /// Moves the ends of the runs among the loop's `kept` records onto their circles, and the
  /// neighbouring ends with them. Records that this would shrink to nothing or turn inside out
  /// go, and the runs that then meet on one circle join.
  static void PutEndsOnCircles(const SourceChords& sources, AdjustList& kept);
  /// Where the vertex between `before` and `after` goes (see the class comment).
  static AcGePoint2d EndOnCircles(const SourceChords& sources, const AdjustData& before,
                                  const AdjustData& after);
  /// Whether the record, moved to run from `start` to `end`, shrinks to nothing or turns inside
  /// out; a run of more than half a turn whose ends meet is the whole circle.
  static bool IsCollapsed(const AdjustData& record, const AcGePoint2d& start, const AcGePoint2d& end);
  /// Whether the run, moved to run from `start` to `end`, goes once round its whole circle.
  static bool IsWholeTurn(const AdjustData& record, const AcGePoint2d& start, const AcGePoint2d& end);
  /// Whether the loop of the records has vanished: fewer than three straight edges and no run, or
  /// runs on one circle only, more than one.
  static bool Vanishes(const AdjustList& kept);
  /// Makes `edge` the head of an arc run about its first linked arc, turning the way the edge
  /// turns about the centre.
  static void SetArc(AdjustData* edge);
  /// Whether `next` continues the run headed by `head`: it lies on an arc that is the head's or
  /// lies on the head's circle (centre within 0.1 on each axis, radius within 0.1), and turns the
  /// same way about it.
  static bool IsSameLine(const AdjustData* head, const AdjustData* next);
};
