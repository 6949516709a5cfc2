/*
 * Checks faces made of several flat contours with hole flags, and the boolean operations between
 * two such faces. A test builds a face contour by contour through SetData, then reads its area,
 * extents or polygon, or passes it as subject to BooleanOperFace, which writes the result back
 * into it. Ownership is the other concern: a face owns its polygon holder until Detach hands it
 * over, and the tools from GetPolylineDivideInfo belong to the caller until FreeFacePoly.
 */
#include "planar/ZrDbPLineTestSupport.h"

#include <gtest/gtest.h>

#include <quoin/clip/CPolylineDivideTool.h>
#include <quoin/clip/CSimFacePoly.h>
#include <quoin/clip/CSimFacePolyBooleanOpr.h>
#include <quoin/foundation/ZrHeap.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// With x0 < x1 and y0 < y1 the loop runs counter-clockwise from its lower left corner, and that
// first point identifies the loop in the grouping test.
AcArray<AcGePoint3d> Square(double x0, double y0, double x1, double y1, double z = 0.0) {
  return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
}

// Works on its own copy, so the caller's loop keeps its order.
AcArray<AcGePoint3d> Reversed(AcArray<AcGePoint3d> points) {
  points.reverse();
  return points;
}

/// A face of the loops given, the first one starting the polygon; `holes` flags them.
CSimFacePoly Face(const std::vector<AcArray<AcGePoint3d>>& loops, const std::vector<int>& holes = {}) {
  CSimFacePoly face;
  // Loops beyond the end of `holes` count as outer loops. The last argument is 0 for the first
  // loop, which starts the polygon, and 1 for the others, which adds to it.
  for (std::size_t i = 0; i < loops.size(); ++i)
    face.SetData(loops[i], i < holes.size() ? holes[i] : 0, i == 0 ? 0 : 1);
  return face;
}

/// The groups as the first point of each tool, group by group.
std::vector<std::vector<AcGePoint3d>> FirstPoints(const ZrArray<ZrArray<CPolylineDivideTool*>*>& groups) {
  // Copies the points by value, so the result stays usable after the tools are freed.
  std::vector<std::vector<AcGePoint3d>> out;
  for (int g = 0; g < groups.length(); ++g) {
    std::vector<AcGePoint3d> firsts;
    for (int t = 0; t < groups[g]->length(); ++t) firsts.push_back((*groups[g])[t]->GetPoint(0));
    out.push_back(firsts);
  }
  return out;
}

// A last argument of 0 replaces the polygon and any other value adds to it, as i = 1 and i = 2
// both show. The extents of the third square end at 2 * 20 + 10 = 50.
TEST(SimFacePoly, ContoursAreAddedOrStartAnew) {
  CSimFacePoly face;
  EXPECT_EQ(face.GetAreaCount(), 0);
  EXPECT_EQ(face.GetPolylineOpr(), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(face.SetData(Square(i * 20, 0, i * 20 + 10, 10), 0, i));
  EXPECT_EQ(face.GetAreaCount(), 3);
  EXPECT_DOUBLE_EQ(face.GetExtents().maxPoint().x, 50.0);

  CSimFacePoly added = face;
  EXPECT_TRUE(added.SetData(Square(100, 0, 110, 10), 1, 1));
  EXPECT_EQ(added.GetAreaCount(), 4);
  EXPECT_EQ(added.GetPolylineOpr()->m_polygon.hole[3], 1);
  EXPECT_DOUBLE_EQ(added.GetExtents().maxPoint().x, 110.0);

  // Starting anew also resets the extents; had they only grown, the minimum x would still be 0.
  EXPECT_TRUE(face.SetData(Square(100, 0, 110, 10), 0, 0));
  EXPECT_EQ(face.GetAreaCount(), 1);
  EXPECT_DOUBLE_EQ(face.GetExtents().minPoint().x, 100.0);
  // The x and y are kept, z dropped.
  EXPECT_EQ(face.GetPolylineOpr()->m_polygon.contour[0].vertex[2].x, 110.0);
}

TEST(SimFacePoly, PolylinesAreFlattened) {
  CSimFacePoly face;
  // A refused polyline must not leave an empty polygon behind in a face that had none.
  EXPECT_FALSE(face.SetData(ZrDbPLine(), 0, 0));
  EXPECT_EQ(face.GetPolylineOpr(), nullptr);
  ASSERT_TRUE(face.SetData(quoin::test::MakePolyline({{{-100, 0, 0}, 1}, {{100, 0, 0}, 1}}, 1), 0, 0));
  ASSERT_EQ(face.GetAreaCount(), 1);
  EXPECT_EQ(face.GetPolylineOpr()->m_polygon.contour[0].num_vertices, 36);
  // The area of the 36-gon inscribed in the circle of radius 100.
  EXPECT_NEAR(face.GetArea(), 18 * 100 * 100 * std::sin(2 * std::numbers::pi / 36), 1e-9);
  CPolylineDivideTool tool;
  ASSERT_TRUE(tool.SetData(Square(0, 0, 4, 4), true));
  ASSERT_TRUE(face.SetData(tool, 1, 1));
  EXPECT_EQ(face.GetAreaCount(), 2);
}

// The hole flag alone decides the sign of a contour's area, so each of the four combinations gives
// 100 - 4 = 96.
TEST(SimFacePoly, AreaIsOutersLessHolesWhateverTheTurningSense) {
  for (const bool outerBackwards : {false, true}) {
    for (const bool holeBackwards : {false, true}) {
      const AcArray<AcGePoint3d> outer = Square(0, 0, 10, 10);
      const AcArray<AcGePoint3d> hole = Square(4, 4, 6, 6);
      const CSimFacePoly face =
          Face({outerBackwards ? Reversed(outer) : outer, holeBackwards ? Reversed(hole) : hole}, {0, 1});
      EXPECT_DOUBLE_EQ(face.GetArea(), 96.0);
    }
  }
  // A hole without an outer loop gives 0, not -4.
  EXPECT_EQ(Face({Square(4, 4, 6, 6)}, {1}).GetArea(), 0.0);
  EXPECT_EQ(CSimFacePoly().GetArea(), 0.0);
}

TEST(SimFacePoly, CopiesAreDeep) {
  const CSimFacePoly face = Face({Square(0, 0, 10, 10), Square(4, 4, 6, 6)}, {0, 1});
  {
    // The copy is changed and then destroyed at the end of the block; with a shared polygon the
    // original would show the -1 or point to freed memory.
    CSimFacePoly copy(face);  // NOLINT(performance-unnecessary-copy-initialization): under test
    EXPECT_NE(copy.GetPolylineOpr(), face.GetPolylineOpr());
    copy.GetPolylineOpr()->m_polygon.contour[0].vertex[0].x = -1;
  }
  EXPECT_EQ(face.GetPolylineOpr()->m_polygon.contour[0].vertex[0].x, 0.0);
  CSimFacePoly same = face;
  const CPolyBooleanPolyline* holder = same.GetPolylineOpr();
  const CSimFacePoly& alias = same;
  // Self-assignment has to keep the holder; freeing it before copying would destroy the source.
  same = alias;
  EXPECT_EQ(same.GetPolylineOpr(), holder);
  EXPECT_DOUBLE_EQ(same.GetArea(), 96.0);
  // A copy of a face without polygon has an empty polygon.
  CSimFacePoly fromEmpty;
  fromEmpty.SetData(CSimFacePoly());
  ASSERT_NE(fromEmpty.GetPolylineOpr(), nullptr);
  EXPECT_EQ(fromEmpty.GetAreaCount(), 0);
}

TEST(SimFacePoly, AttachAndDetach) {
  CSimFacePoly face = Face({Square(0, 0, 10, 10, 5)});
  CPolyBooleanPolyline* own = face.GetPolylineOpr();
  // Attaching the holder already owned must change nothing, since releasing the old one first
  // would free the new one as well.
  face.Attach(own);
  EXPECT_EQ(face.GetPolylineOpr(), own);
  EXPECT_EQ(face.GetAreaCount(), 1);

  // The new box holds the old minimum corner and the new vertices at z = 0.
  CSimFacePoly other = Face({Square(20, 20, 30, 30)});
  // Detach gives up ownership and Attach takes it, so exactly one face owns the holder afterwards.
  // The box combines (0, 0, 5) with vertices up to (30, 30, 0), which gives z from 0 to 5.
  face.Attach(other.Detach());
  EXPECT_EQ(other.GetPolylineOpr(), nullptr);
  EXPECT_EQ(other.GetAreaCount(), 0);
  EXPECT_DOUBLE_EQ(face.GetExtents().minPoint().x, 0.0);
  EXPECT_DOUBLE_EQ(face.GetExtents().minPoint().z, 0.0);
  EXPECT_DOUBLE_EQ(face.GetExtents().maxPoint().z, 5.0);
  EXPECT_DOUBLE_EQ(face.GetExtents().maxPoint().x, 30.0);
  EXPECT_DOUBLE_EQ(face.GetArea(), 100.0);

  face.Attach(nullptr);
  EXPECT_EQ(face.GetPolylineOpr(), nullptr);
  EXPECT_FALSE(CSimFacePolyBooleanOpr::BooleanOperFace(face, other, UlAx::kBoolUnion));

  // The holder outlives the temporary face, and whoever detached it has to free it.
  CPolyBooleanPolyline* detached = Face({Square(0, 0, 1, 1)}).Detach();
  ASSERT_NE(detached, nullptr);
  ZrHeap::Delete(detached);
}

// Faces 0.2 apart are not combined: union just collects both contours, and the other operations
// return false and leave the subject as it was, even for an intersection that would be empty. A
// gap of 0.05 still counts as touching, so the intersection runs and succeeds with 0 contours.
TEST(SimFacePolyBooleanOpr, FacesApartAndFacesWithoutPolygon) {
  struct Case {
    double gap;
    UlAx::BoolOperType op;
    bool runs;
    int contours;
  };
  const Case cases[] = {
      {0.2, UlAx::kBoolSubtract, false, 1},  {0.2, UlAx::kBoolIntersect, false, 1},
      {0.2, UlAx::kBoolXor, false, 1},       {0.2, UlAx::kBoolUnion, true, 2},
      {0.05, UlAx::kBoolIntersect, true, 0},
  };
  for (const Case& c : cases) {
    CSimFacePoly subject = Face({Square(0, 0, 10, 10)});
    const CSimFacePoly clip = Face({Square(10 + c.gap, 0, 20 + c.gap, 10)});
    EXPECT_EQ(CSimFacePolyBooleanOpr::BooleanOperFace(subject, clip, c.op), c.runs) << c.gap << " " << c.op;
    EXPECT_EQ(subject.GetAreaCount(), c.contours) << c.gap << " " << c.op;
  }
  // A clip without polygon is refused for every operation tried, union included.
  for (const int op : {0, 1, 2, 3, 7}) {
    CSimFacePoly subject = Face({Square(0, 0, 10, 10)});
    EXPECT_FALSE(CSimFacePolyBooleanOpr::BooleanOperFace(subject, CSimFacePoly(),
                                                         static_cast<UlAx::BoolOperType>(op)));
    EXPECT_DOUBLE_EQ(subject.GetArea(), 100.0);
  }
}

// The areas follow from the overlap of 25: union 200 - 25 = 175, difference 100 - 25 = 75,
// exclusive-or 175 - 25 = 150.
TEST(SimFacePolyBooleanOpr, OperationsOnOverlappingFaces) {
  struct Case {
    int op;
    double area;
  };
  // Squares of 100 overlapping by 25; any value beyond the first three is exclusive-or.
  for (const Case& c : {Case{0, 175}, Case{1, 25}, Case{2, 75}, Case{3, 150}, Case{7, 150}}) {
    CSimFacePoly subject = Face({Square(0, 0, 10, 10)});
    ASSERT_TRUE(CSimFacePolyBooleanOpr::BooleanOperFace(subject, Face({Square(5, 5, 15, 15)}),
                                                        static_cast<UlAx::BoolOperType>(c.op)));
    EXPECT_DOUBLE_EQ(subject.GetArea(), c.area) << c.op;
  }
  // Operands the engine refuses leave the subject as it was.
  CSimFacePoly subject = Face({Square(0, 0, 10, 10)});
  AcArray<AcGePoint3d> broken = Square(5, 5, 15, 15);
  // One coordinate that is not a number is enough for the whole operation to be refused.
  broken[1].x = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(CSimFacePolyBooleanOpr::BooleanOperFace(subject, Face({broken}), UlAx::kBoolUnion));
  EXPECT_DOUBLE_EQ(subject.GetArea(), 100.0);
}

// Each group starts with an outer loop, followed by the holes assigned to it. In the nested case
// the hole from 45 to 55 lies in both outer loops and goes to the one of area 400, not 10000,
// while the hole from 20 to 80 fits only the large one.
TEST(SimFacePoly, OuterLoopsWithTheirHoles) {
  struct Case {
    const char* name;
    std::vector<AcArray<AcGePoint3d>> loops;
    std::vector<int> holes;
    std::vector<std::vector<AcGePoint3d>> groups;  // first points of each group's tools
  };
  const Case cases[] = {
      {"a hole in the second of two squares; one outside both is dropped",
       {Square(0, 0, 10, 10), Square(20, 0, 30, 10), Square(24, 4, 26, 6), Square(50, 50, 51, 51)},
       {0, 0, 1, 1},
       {{{0, 0, 0}}, {{20, 0, 0}, {24, 4, 0}}}},
      {"holes go to the smallest outer loop around them",
       {Square(0, 0, 100, 100), Square(40, 40, 60, 60), Square(20, 20, 80, 80), Square(45, 45, 55, 55)},
       {0, 0, 1, 1},
       {{{0, 0, 0}, {20, 20, 0}}, {{40, 40, 0}, {45, 45, 0}}}},
      {"a hole starting on its outline is decided by its next point",
       {Square(0, 0, 10, 10), Square(20, 0, 30, 10), {{0, 5, 0}, {3, 3, 0}, {3, 7, 0}}},
       {0, 0, 1},
       {{{0, 0, 0}, {0, 5, 0}}, {{20, 0, 0}}}},
      {"holes follow their outer loop last first",
       {Square(0, 0, 10, 10), Square(1, 1, 2, 2), Square(3, 3, 4, 4)},
       {0, 1, 1},
       {{{0, 0, 0}, {3, 3, 0}, {1, 1, 0}}}},
      {"loops of collinear points make no tool",
       {{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, Square(0, 0, 1, 1)},
       {0, 0},
       {{{0, 0, 0}}}},
  };
  for (const Case& c : cases) {
    ZrArray<ZrArray<CPolylineDivideTool*>*> groups;
    // The face is a temporary, so the tools have to be independent of it to be read below.
    Face(c.loops, c.holes).GetPolylineDivideInfo(groups);
    const auto actual = FirstPoints(groups);
    // Both size checks stop the test on a mismatch, because the loops index the expected lists by
    // the actual sizes.
    ASSERT_EQ(actual.size(), c.groups.size()) << c.name;
    for (std::size_t g = 0; g < actual.size(); ++g) {
      ASSERT_EQ(actual[g].size(), c.groups[g].size()) << c.name << " group " << g;
      for (std::size_t t = 0; t < actual[g].size(); ++t)
        EXPECT_TRUE(actual[g][t] == c.groups[g][t]) << c.name << " group " << g;
    }
    for (int g = 0; g < groups.length(); ++g) {
      for (int t = 0; t < groups[g]->length(); ++t) EXPECT_TRUE((*groups[g])[t]->IsClosed()) << c.name;
    }
    // Comes after the last use of the tools, whose pointers are not valid any more; the list is
    // left empty.
    CSimFacePolyBooleanOpr::FreeFacePoly(groups);
    EXPECT_EQ(groups.length(), 0);
  }
  ZrArray<ZrArray<CPolylineDivideTool*>*> none;
  // A face without polygon adds no group, not even an empty one.
  CSimFacePoly().GetPolylineDivideInfo(none);
  EXPECT_EQ(none.length(), 0);
}

}  // namespace
