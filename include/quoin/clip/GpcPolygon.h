// The clipper's polygon record and its calls: contours of straight edges with hole flags, kept on
// the C heap, and the boolean that clips two of them.
#pragma once

#include <quoin/clip/BoolOperType.h>
#include <quoin/platform/Export.h>

/// A vertex in the plane.
struct gpc_vertex {
  double x;
  double y;
};

/// One closed contour of `num_vertices` vertices; the last joins the first, which is not
/// repeated.
struct gpc_vertex_list {
  int num_vertices;
  gpc_vertex* vertex;
};

/// A polygon of `num_contours` contours, each with a flag in `hole` (nonzero: a hole). Every
/// array of a polygon that the library builds comes from malloc, so that `gpc_free_polygon`
/// releases any of them, whichever code built it. The empty polygon has 0 contours and null
/// arrays.
struct gpc_polygon {
  int num_contours;
  int* hole;
  gpc_vertex_list* contour;
};

/// The clipper's operations.
enum gpc_op {
  GPC_DIFF = 0,   ///< subject minus clip
  GPC_INT = 1,    ///< intersection
  GPC_XOR = 2,    ///< exclusive-or
  GPC_UNION = 3,  ///< union
};

/// Drawing units. Edges of the clip that stay this close to edges of the subject along a common
/// stretch are taken to coincide with them, and outcome contours thinner than this are dropped:
/// coordinates that went through transforms still meet where they were meant to.
inline constexpr double kGpcEpsilon = 0.1;

/// Drawing units. An outcome ring, cleaned of repeated points and of points straight between their
/// neighbours within `kGpcEpsilon`, keeps a point that lies farther than this off the line through
/// its neighbours, however gently the ring turns there: a long wall's slight kink keeps its area.
inline constexpr double kGpcStraightOffset = 0.01;

/// `result` := `subject` op `clip`.
///
/// Each operand is the even-odd fill of all its contours: a point lies in it when it is inside an
/// odd number of them, whatever their orientation; the operands' hole flags are not read.
/// Contours of fewer than 3 distinct vertices add nothing, and either operand may be empty.
/// Before clipping, the clip is snapped onto the subject within `kGpcEpsilon` where the two run
/// along each other: where an edge at a vertex of one overlaps an edge of the other over more than
/// `kGpcEpsilon` and stays within `kGpcEpsilon` of its line all along that stretch. There a clip
/// vertex that near a subject vertex moves onto it, one that near a subject edge moves onto the
/// edge (which gains the point as a vertex), and a subject vertex that near a clip edge becomes a
/// vertex of it; so stretches where the two run within `kGpcEpsilon` of each other coincide
/// exactly. A vertex that merely passes near an edge, its own edges crossing it or leaving it,
/// stays where it is.
///
/// The outcome lists each outer contour, counter-clockwise, directly followed by its holes,
/// clockwise, with exact hole flags (an island in a hole is an outer contour). No contour repeats
/// its first vertex or has a zero-length edge, a spike or a touch of itself: regions that touch at
/// a point are separate contours. Contours thinner than `kGpcEpsilon` (twice their area over their
/// perimeter) are dropped, an outer one with its holes. Vertices of the operands that survive
/// keep their exact coordinates; new vertices lie within 1e-6 of the exact crossing wherever the
/// coordinates stay below 1e9. The same operands give the same outcome.
///
/// On success `result` is overwritten without being read: pass an empty or uninitialised
/// polygon, or one of the operands, whose old arrays are then released. Returns false, with
/// `result` untouched, for an operation outside `gpc_op`, a null pointer, a negative count or a
/// null array behind a positive one, a coordinate that is not finite, operands spread wider than
/// the engine's range (about 4e12 drawing units), or when memory runs out. Nothing is thrown.
QUOIN_API bool gpc_polygon_clip(gpc_op op, const gpc_polygon* subject, const gpc_polygon* clip,
                                gpc_polygon* result);

/// Releases every vertex list and the hole and contour arrays, and leaves the polygon empty, so
/// releasing twice is safe. A null polygon is ignored.
QUOIN_API void gpc_free_polygon(gpc_polygon* polygon);

/// Makes the polygon empty without releasing anything.
QUOIN_API void InitGpcPolygon(gpc_polygon* polygon);

/// Hands the arrays of `source` to `target` and leaves `source` empty. The arrays `target` held
/// are not released: release them first. Nothing happens when the two are the same polygon or
/// either is null.
QUOIN_API void MoveGpcPolygon(gpc_polygon* source, gpc_polygon* target);

/// Releases `target`, then makes it a deep copy of `source`: contour count, hole flags and every
/// vertex list. Nothing happens when the two are the same polygon or either is null.
QUOIN_API void CopyGpcPolygon(const gpc_polygon* source, gpc_polygon* target);

/// The clipper's operation for a boolean operation: union, intersection, difference, and
/// exclusive-or for every other value.
QUOIN_API gpc_op GpcOperation(UlAx::BoolOperType op);
