// Splitting the faces of a solid by a plane into closed loops on either side.
#pragma once

#include <quoin/foundation/CPointGrid.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint3d.h>

#include <memory>
#include <vector>

namespace quoin::solid {

/// Which side of the cutting plane a point lies on, by the slicer's rule.
enum class PlaneSide : signed char { kBelow = -1, kOn = 0, kAbove = 1 };
PlaneSide SideOf(const AcGePoint3d& point, const AcGePlane& plane);

/// `SideOf` against one plane, for many points: what the rule reads of the plane alone (its unit
/// normal, whether a point can be projected along it) is worked out once, with the same
/// arithmetic, so that every answer is the one `SideOf` gives bit for bit. Reads the current
/// global tolerance when made.
class PlaneSideTest {
 public:
  explicit PlaneSideTest(const AcGePlane& plane);
  PlaneSide Of(const AcGePoint3d& point) const;

 private:
  AcGePoint3d m_origin;
  AcGeVector3d m_normal;       ///< the plane's, as it holds it
  AcGeVector3d m_unit;         ///< `m_normal.normal()`, the way a point is projected along
  double m_unitDotUnit = 1.0;  ///< `m_unit . m_unit`
  bool m_projects = false;     ///< false where the projection leaves a point where it is
};

/// The side of every vertex of a record, by `SideOf`, worked out once for one plane: a point of a
/// face that is its record's vertex bit for bit takes that vertex's side, so each vertex is judged
/// once however many faces share it, with the same answer as judging the point itself.
class VertexSides {
 public:
  /// Judges every vertex of `record` (none when null) against `plane`. The record must outlive
  /// this and keep its vertices.
  VertexSides(const Ent3dData* record, const AcGePlane& plane);

  const Ent3dData* Record() const { return m_record; }
  const AcGePlane& Plane() const { return m_plane; }
  /// Whether the sides judged here are those against `plane` too: the side test reads a plane's
  /// point and normal only, and these are the same bit for bit.
  bool JudgedAgainst(const AcGePlane& plane) const;
  /// The side of vertex `v` of the record, which must be one.
  PlaneSide OfVertex(int v) const { return m_sides[static_cast<std::size_t>(v)]; }
  /// The side of point `k` of `face`: its vertex's when the point is that vertex exactly, worked
  /// out otherwise.
  PlaneSide Of(const EntFaceData& face, int k) const;

 private:
  const Ent3dData* m_record = nullptr;
  AcGePlane m_plane;
  PlaneSideTest m_test;
  std::vector<PlaneSide> m_sides;
};

/// Pieces of faces, each a loop of points carrying the visibility of the edge that starts at each,
/// in one list of points, and the side of its first point off the plane, `kOn` when all lie on it.
struct PieceList {
  struct Piece {
    int first = 0;  ///< its first point in `points`
    int count = 0;
    PlaneSide side = PlaneSide::kOn;
  };

  std::vector<AcGePoint3d> points;
  std::vector<char> visible;
  std::vector<Piece> pieces;

  void Clear() {
    points.clear();
    visible.clear();
    pieces.clear();
  }
};

/// Splits faces by the plane of `sides`, keeping its working lists from one face to the next.
/// With `section`, the crossing points of the section in the order it found them, every point of a
/// half on the plane within 0.1 on every axis of one of them moves onto the lowest such point, as
/// the section welded its crossings: the pieces of all faces meet the section at the same points.
/// `sides` and `section` must outlive the splitter.
class FaceSplitter {
 public:
  FaceSplitter(const VertexSides& sides, const CPointGrid* section);
  FaceSplitter(const FaceSplitter&) = delete;
  FaceSplitter& operator=(const FaceSplitter&) = delete;
  ~FaceSplitter();

  /// Appends the pieces of `face` to `pieces`; they lie in the face's plane. A face without vertices on both
  /// sides is one piece, its points as they are. Otherwise each side's half runs the face's points on that
  /// side and on the plane, with a meeting point where an edge runs from one side to the other, and is
  /// rebuilt into closed loops: points within `kLoopPointTolerance` count as one, zero-length edges go, an
  /// edge along the cut is divided at every point of the cut lying on it, edges that run both ways along the
  /// cut cancel, and what remains is chained into loops. Loops of fewer than 3 points, and loops lying wholly
  /// on the plane, are dropped.
  void Split(const EntFaceData& face, PieceList& pieces);

  /// The same for a face divided by the plane together with the `holes` that the plane divides or
  /// touches: they run through the halves with the outline, against its sense, so that where a
  /// hole meets the cut the piece takes its edges in as a notch and the edges along the cut
  /// cancel. Loops that still turn against the outline (a hole touching the cut at a point) go to
  /// `holePieces`.
  void Split(const EntFaceData& face, const std::vector<const EntFaceData*>& holes, PieceList& pieces,
             PieceList& holePieces);

 private:
  struct Scratch;

  const VertexSides& m_sides;
  const CPointGrid* m_section;
  std::unique_ptr<Scratch> m_scratch;
};

/// Drawing units. Points of a half face this close are one point: the distance within which the
/// parts' vertices are shared when they are written, so that neighbouring faces and the section
/// keep meeting along the same edges.
inline constexpr double kLoopPointTolerance = 0.01;

}  // namespace quoin::solid
