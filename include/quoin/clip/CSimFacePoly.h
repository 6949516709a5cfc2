// A planar face in its own XY plane: one clipper polygon of outer loops and holes, with its box.
#pragma once

#include <quoin/clip/CPolyBooleanPolyline.h>
#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/foundation/ZrHeap.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGePoint3d.h>

class CPolylineDivideTool;
class ZrDbPLine;

/// The face owns its polygon holder (none until a contour is set) and keeps the box of the points
/// it was given; contours keep the x and y of their points. Copies are deep: two faces never share
/// a holder.
class QUOIN_API CSimFacePoly {
 public:
  /// No polygon, a box that is not valid.
  CSimFacePoly() = default;
  CSimFacePoly(const CSimFacePoly& other);
  /// As `SetData(other)`.
  CSimFacePoly& operator=(const CSimFacePoly& other);
  ~CSimFacePoly() = default;

  /// Flattens the polyline with the current settings and adds it as the next form does. False,
  /// the face unchanged, for a polyline without vertices.
  bool SetData(const ZrDbPLine& polyline, int hole, int add);
  /// Adds one contour of the points' x and y, a hole when `hole` is nonzero. With `add` nonzero
  /// the contour joins the polygon and the box grows by the points; with `add` 0 it replaces the
  /// polygon and the box becomes the points' box. Always true.
  bool SetData(const CPolylineDivideTool& tool, int hole, int add);
  bool SetData(const AcArray<AcGePoint3d>& points, int hole, int add);
  /// This face becomes a copy of `other`: its box, and a new holder with a deep copy of its
  /// polygon (an empty polygon when `other` has none). Copying a face onto itself changes
  /// nothing. Always true.
  bool SetData(const CSimFacePoly& other);

  /// Takes ownership of `holder`, deleting the previous one, and rebuilds the box: the previous
  /// minimum corner, grown by every vertex at z = 0. A null holder leaves the face without a
  /// polygon; the face's own holder changes nothing.
  void Attach(CPolyBooleanPolyline* holder);
  /// Gives up the holder without deleting it and returns it (null when there is none); the caller
  /// owns it. The box stays.
  CPolyBooleanPolyline* Detach();

  /// The holder, or null.
  CPolyBooleanPolyline* GetPolylineOpr() const { return m_pPolyline.get(); }
  const CZrGeExtents& GetExtents() const { return m_extents; }

  /// False when the two boxes are apart by more than 0.1 along some axis.
  bool CheckInterExtens(const CSimFacePoly& other) const;
  /// The number of contours, holes included; 0 without a polygon.
  int GetAreaCount() const;
  /// The outer contours' areas less the holes' areas, each taken unsigned; a total below 1e-4
  /// gives 0, as does a face without polygon.
  double GetArea() const;

  /// Appends one group per outer contour: a new tool of the outer loop, then a tool of each hole
  /// that lies in it, in the reverse of the contours' order. Each contour is first cleaned of
  /// repeated and straight points within 0.1 (a point off the line through its neighbours by more
  /// than `kGpcStraightOffset` stays); one left with 2 points or fewer is skipped. A hole
  /// lies in an outer loop when the first of its points not on that loop is inside (all on it:
  /// inside), and goes to the smallest such loop; a hole in none is dropped. The caller owns the
  /// groups and their tools: release them with `CSimFacePolyBooleanOpr::FreeFacePoly`.
  void GetPolylineDivideInfo(ZrArray<ZrArray<CPolylineDivideTool*>*>& groups) const;

 private:
  void AddContour(const AcArray<AcGePoint3d>& points, int hole, int add);

  ZrHeap::Owned<CPolyBooleanPolyline> m_pPolyline;
  CZrGeExtents m_extents;
};
