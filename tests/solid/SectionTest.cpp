// Plane sections of members, and the boolean of a face with a solid through its section.
#include <gtest/gtest.h>

#include <quoin/solid/CFaceSolidBooleanOpr.h>
#include <quoin/solid/CSolidInFaceCal.h>

#include "solid/SolidCases.h"

#include <random>

namespace {

using namespace solid_cases;

AcGeTol SectionTolerance() {
  AcGeTol tol;
  tol.setEqualPoint(0.001);
  tol.setEqualVector(0.001);
  return tol;
}

std::vector<Member> TableMembers() {
  std::vector<Member> members{Box(0, 100), Wall(), Tube(), Column()};
  for (std::size_t start = 0; start < kL.size(); ++start) members.push_back(LPrism(start));
  for (std::size_t start = 0; start < kT.size(); ++start) members.push_back(TPrism(start));
  for (std::size_t start = 0; start < kU.size(); ++start) members.push_back(UPrism(start));
  return members;
}

/// Seeded planes through the member's box in every direction.
std::vector<AcGePlane> SeededPlanes(const Member& member, std::mt19937& random, int count) {
  CZrGeExtents box;
  for (const ConvexPrism& part : member.parts) {
    for (const AcGePoint2d& p : part.polygon) {
      box.addPoint(AcGePoint3d(p.x, p.y, part.z0));
      box.addPoint(AcGePoint3d(p.x, p.y, part.z1));
    }
  }
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::normal_distribution<double> gauss;
  std::vector<AcGePlane> planes;
  for (int i = 0; i < count; ++i) {
    const AcGePoint3d low = box.minPoint();
    const AcGePoint3d high = box.maxPoint();
    const AcGePoint3d point(low.x + (high.x - low.x) * unit(random), low.y + (high.y - low.y) * unit(random),
                            low.z + (high.z - low.z) * unit(random));
    const AcGeVector3d normal(gauss(random), gauss(random), gauss(random));
    planes.push_back(Placed(member, point, normal));
  }
  return planes;
}

/// Planes through vertices, along edges and through faces of the member's own geometry.
std::vector<AcGePlane> SpecialPlanes(const Member& member) {
  std::vector<AcGePlane> planes;
  for (const ConvexPrism& part : member.parts) {
    const AcGePoint2d& a = part.polygon[0];
    const AcGePoint2d& b = part.polygon[1];
    const AcGePoint2d& c = part.polygon[2];
    const double zm = (part.z0 + part.z1) / 2;
    // Through a vertical edge and the opposite one (a diagonal plane).
    planes.push_back(Placed(member, {a.x, a.y, zm}, AcGeVector3d(c.y - a.y, a.x - c.x, 0)));
    // Through three corners of the prism.
    planes.push_back(
        Placed(member, {a.x, a.y, part.z0},
               (AcGePoint3d(b.x, b.y, part.z0) - AcGePoint3d(a.x, a.y, part.z0))
                   .crossProduct(AcGePoint3d(c.x, c.y, part.z1) - AcGePoint3d(a.x, a.y, part.z0))));
    // Through a horizontal edge, tilted.
    planes.push_back(Placed(member, {a.x, a.y, part.z1},
                            AcGeVector3d(b.y - a.y, a.x - b.x, 0).normal() + AcGeVector3d(0, 0, 0.7)));
    // Through a vertex only, cutting.
    planes.push_back(
        Placed(member, {b.x, b.y, part.z0},
               AcGeVector3d(b.x - a.x, b.y - a.y, 0).normal() * 0.3 + AcGeVector3d(0.2, 0.3, 1.0)));
  }
  return planes;
}

/// Whether the plane holds a whole face of one of the member's convex parts, within the
/// operations' tolerance of 1.0: there the parts' sections overlap, or a face of the member lies in
/// the plane or nearly so. Such planes have rows of their own.
bool HoldsAPartsFace(const Member& member, const AcGePlane& plane) {
  const Halfspace local = InFrame(plane, member.placement);
  auto on = [&](double x, double y, double z) {
    return std::abs(local.normal.dotProduct(AcGeVector3d(x, y, z)) - local.offset) < 1.0;
  };
  for (const ConvexPrism& part : member.parts) {
    const std::size_t n = part.polygon.size();
    bool bottom = true;
    bool top = true;
    for (std::size_t i = 0; i < n; ++i) {
      const AcGePoint2d& a = part.polygon[i];
      const AcGePoint2d& b = part.polygon[(i + 1) % n];
      bottom = bottom && on(a.x, a.y, part.z0);
      top = top && on(a.x, a.y, part.z1);
      if (on(a.x, a.y, part.z0) && on(b.x, b.y, part.z0) && on(a.x, a.y, part.z1) && on(b.x, b.y, part.z1)) {
        return true;
      }
    }
    if (bottom || top) return true;
  }
  return false;
}

/// Planes through three of the member's vertices, or through two and a seeded direction.
std::vector<AcGePlane> VertexPlanes(const Member& member, std::mt19937& random, int count) {
  const AcArray<AcGePoint3d>& points = member.solid.m_ptArr;
  std::uniform_int_distribution<int> pick(0, points.length() - 1);
  std::normal_distribution<double> gauss;
  std::vector<AcGePlane> planes;
  while (static_cast<int>(planes.size()) < count) {
    const AcGePoint3d a = points[pick(random)];
    const AcGePoint3d b = points[pick(random)];
    const AcGePoint3d c = planes.size() % 2 == 0
                              ? points[pick(random)]
                              : a + AcGeVector3d(gauss(random), gauss(random), gauss(random)) * 50;
    const AcGeVector3d normal = (b - a).crossProduct(c - a);
    if (normal.length() < 1e-3 * (b - a).length() * (c - a).length() || (b - a).length() < 1e-6) continue;
    const AcGePlane plane(a, normal);
    if (!HoldsAPartsFace(member, plane)) planes.push_back(plane);
  }
  return planes;
}

/// How far the member reaches beyond the plane on its shallower side.
double Penetration(const Member& member, const AcGePlane& plane) {
  double above = 0;
  double below = 0;
  for (int i = 0; i < member.solid.m_ptArr.length(); ++i) {
    const double height = plane.signedDistanceTo(member.solid.m_ptArr[i]);
    above = std::max(above, height);
    below = std::max(below, -height);
  }
  return std::min(above, below);
}

void ExpectSectionArea(const Member& member, const AcGePlane& plane, const std::string& kind) {
  const double expected = SectionArea(member, plane);
  Ent3dData out;
  const bool found = CSolidInFaceCal::CalIntersect(plane, member.solid, SectionTolerance(), out);
  const std::string what = member.name + ", " + kind + ", " + Text(plane);
  // A plane that the member crosses by less than the tolerance of 1.0 only grazes it: a sliver,
  // or nothing, is as good an answer as any.
  if (Penetration(member, plane) < 1.0) {
    if (found) {
      EXPECT_LE(NetArea(out), expected + 1.0) << what;
    }
    return;
  }
  if (expected < 1e-6) {
    EXPECT_FALSE(found && NetArea(out) > 1e-6) << what << ": area " << NetArea(out);
    return;
  }
  ASSERT_TRUE(found) << what << ": no section, expected " << expected;
  // Section points closer than 0.1 are merged: the area may lose slivers that thin along its outline.
  double perimeter = 0;
  for (const RecordFace& face : Faces(out)) {
    for (std::size_t i = 0; i < face.points.size(); ++i) {
      perimeter += face.points[i].distanceTo(face.points[(i + 1) % face.points.size()]);
    }
  }
  EXPECT_NEAR(NetArea(out), expected, 1e-6 * expected + 0.1 * perimeter) << what;
  EXPECT_TRUE(out.IsDataValid()) << what;
}

TEST(Section, HasTheAreaArithmeticGivesOverSeededAndSpecialPlanes) {
  std::mt19937 random(20261229);
  for (const Member& local : TableMembers()) {
    for (const auto& [where, placement] : Placements()) {
      const Member member = Place(local, placement, where);
      for (const AcGePlane& plane : SeededPlanes(local, random, 16)) {
        // The same plane, carried with the member.
        AcGePoint3d p = plane.pointOnPlane();
        AcGeVector3d n = plane.normal();
        p.transformBy(placement);
        n.transformBy(placement);
        ExpectSectionArea(member, AcGePlane(p, n), "seeded");
      }
      for (const AcGePlane& plane : SpecialPlanes(member)) {
        if (!HoldsAPartsFace(member, plane)) ExpectSectionArea(member, plane, "special");
      }
      for (const AcGePlane& plane : VertexPlanes(member, random, 40))
        ExpectSectionArea(member, plane, "through vertices");
    }
  }
}

/// The length of the outlines of a record's faces.
double Outline(const Ent3dData& data) {
  double length = 0;
  for (const RecordFace& face : Faces(data)) {
    for (std::size_t i = 0; i < face.points.size(); ++i)
      length += face.points[i].distanceTo(face.points[(i + 1) % face.points.size()]);
  }
  return length;
}

TEST(Section, InAPlaneHoldingFacesIsEverythingOnOrInTheMember) {
  for (const auto& [local, planes] : MembersWithFacePlanes()) {
    for (const auto& [where, placement] : Placements()) {
      const Member member = Place(local, placement, where);
      for (const FacePlane& row : planes) {
        for (const double sign : {1.0, -1.0}) {
          // Passing the faces by less than the tolerance is lying in their plane.
          for (const double shift : {0.0, 1e-7, -1e-7, 1e-5, -1e-5, 4e-4, -4e-4}) {
            const AcGePlane plane = Placed(member, row.point + row.normal * shift, row.normal * sign);
            const std::string what = member.name + ", " + row.name + ", " + Text(plane);
            Ent3dData out;
            ASSERT_TRUE(CSolidInFaceCal::CalIntersect(plane, member.solid, SectionTolerance(), out)) << what;
            EXPECT_NEAR(NetArea(out), row.onOrIn, 1e-6 * row.onOrIn + std::abs(shift) * Outline(out)) << what;
            EXPECT_TRUE(out.IsDataValid()) << what;
          }
        }
      }
    }
  }
  Ent3dData out;
  ASSERT_TRUE(CSolidInFaceCal::CalIntersect(AcGePlane({0, 0, 100}, {0, 0, 1}), Box(0, 100).solid,
                                            SectionTolerance(), out));
  EXPECT_NEAR(NetArea(out), 10000, 1e-6);
}

TEST(Section, OfRoundColumnsAndThinTubesInThePlanesOfTheirFaces) {
  struct Row {
    std::string name;
    Ent3dData solid;
    AcGePoint3d point;
    AcGeVector3d normal;
    double area;
  };
  std::vector<Row> rows;
  for (const int sides : {8, 64, 400}) {
    const double polygon = sides / 2.0 * 50 * 50 * std::sin(2 * kPi / sides);
    const Member column = Column(sides);
    rows.push_back({column.name + ", its top", column.solid, {0, 0, 300}, {0, 0, 1}, polygon});
    rows.push_back({column.name + ", its foot", column.solid, {0, 0, 0}, {0, 0, -1}, polygon});
    rows.push_back({column.name + ", through two opposite edges", column.solid, {0, 0, 0}, {0, 1, 0}, 30000});
  }
  // A tube 100 wide with a bore 90 wide, 200 high.
  const Ent3dData tube = Prism(Rectangle(0, 0, 100, 100), {Rectangle(5, 5, 95, 95)}, 0, 200);
  rows.push_back({"thin tube, its top", tube, {0, 0, 200}, {0, 0, 1}, 10000 - 8100});
  rows.push_back({"thin tube, the plane of a face of its bore", tube, {5, 0, 0}, {1, 0, 0}, 100 * 200});
  for (const Row& row : rows) {
    for (const auto& [where, placement] : Placements()) {
      Ent3dData solid = row.solid;
      solid.TransFormBy(placement);
      for (const double shift : {0.0, 1e-5, -1e-5, 4e-4, -4e-4}) {
        AcGePoint3d point = row.point + row.normal * shift;
        AcGeVector3d normal = row.normal;
        point.transformBy(placement);
        normal.transformBy(placement);
        const AcGePlane plane(point, normal);
        const std::string what = row.name + ", " + where + ", " + Text(plane);
        Ent3dData out;
        ASSERT_TRUE(CSolidInFaceCal::CalIntersect(plane, solid, SectionTolerance(), out)) << what;
        EXPECT_NEAR(NetArea(out), row.area, 1e-6 * row.area + std::abs(shift) * Outline(out)) << what;
      }
    }
  }
}

TEST(Section, ThroughVerticesOrPassingThemByRoundingIsTheSectionArithmeticGives) {
  // Planes through two top corners of the flange and a point below the web, and through a corner
  // of the web's foot, moved along their normals by up to the tolerance and well beyond it.
  std::mt19937 random(20261231);
  std::normal_distribution<double> gauss;
  for (std::size_t start = 0; start < kT.size(); ++start) {
    for (const auto& [where, placement] : Placements()) {
      const Member member = Place(TPrism(start), placement, where);
      std::vector<std::pair<AcGePoint3d, AcGeVector3d>> planes = {
          {{0, 600, 100}, (AcGeVector3d(600, 0, 0)).crossProduct(AcGeVector3d(300, -560, -100))},
          {{600, 600, 0}, (AcGeVector3d(-600, 0, 100)).crossProduct(AcGeVector3d(-320, -600, 30))},
          {{400, 0, 0}, AcGeVector3d(0.3, 0.4, 1.0)}};
      for (int k = 0; k < 2; ++k) {
        planes.emplace_back(AcGePoint3d(200, 450, 100),
                            AcGeVector3d(gauss(random), gauss(random), gauss(random)));
      }
      for (const auto& [point, normal] : planes) {
        for (const double shift : {0.0, 1e-7, -1e-7, 1e-5, -1e-5, 1e-3, -1e-3, 3e-3, -3e-3}) {
          const AcGePlane plane = Placed(member, point + normal.normal() * shift, normal);
          const std::string what = member.name + ", " + where + ", " + Text(plane);
          const double expected = SectionArea(member, plane);
          // Within the tolerance the vertices count as lying on the plane; beyond it, the section's
          // points closer than 0.1 are welded, which may lose slivers that thin along its outline.
          // A vertex taken onto the plane moves the crossings of its edges along the plane by the
          // shift over the sine of their slope to it.
          double slope = 1.0;
          for (const RecordFace& face : Faces(member.solid)) {
            for (std::size_t i = 0; i < face.points.size(); ++i) {
              const AcGePoint3d& a = face.points[i];
              const AcGePoint3d& b = face.points[(i + 1) % face.points.size()];
              if (std::min(std::abs(plane.signedDistanceTo(a)), std::abs(plane.signedDistanceTo(b))) >
                  2 * std::abs(shift) + 1e-6) {
                continue;
              }
              const double sine = std::abs(plane.normal().normal().dotProduct((b - a).normal()));
              if (sine > 1e-9) slope = std::min(slope, sine);
            }
          }
          Ent3dData out;
          ASSERT_TRUE(CSolidInFaceCal::CalIntersect(plane, member.solid, SectionTolerance(), out)) << what;
          const double moved = std::abs(shift) / slope * Outline(out);
          const double weld = std::abs(shift) > SectionTolerance().equalPoint() ? 0.1 * Outline(out) : 0.0;
          EXPECT_NEAR(NetArea(out), expected, 1e-6 * expected + moved + weld + 1e-6) << what;
        }
      }
    }
  }
}

/// Whether the box of `outer` holds the points of `inner`.
bool BoxHolds(const Loop& outer, const Loop& inner) {
  CZrGeExtents box;
  for (const AcGePoint3d& p : outer) box.addPoint(p);
  for (const AcGePoint3d& p : inner) {
    for (unsigned axis = 0; axis < 3; ++axis) {
      if (p[axis] < box.minPoint()[axis] - 1e-6 || p[axis] > box.maxPoint()[axis] + 1e-6) return false;
    }
  }
  return true;
}

struct SectionRow {
  std::string name;
  Ent3dData solid;
  AcGePlane plane;
  double area;
  int outers;
  int holes;
  int points;  ///< all faces together; 0 when not checked
};

/// A box 0..100 with a box-shaped cavity 30..70, shifted along x.
Ent3dData HollowBox(double dx) {
  Ent3dData outer = Prism(Rectangle(dx, 0, dx + 100, 100), {}, 0, 100);
  Ent3dData cavity = Prism(Rectangle(dx + 30, 30, dx + 70, 70), {}, 30, 70);
  // The cavity's faces face into it.
  for (int at = 0; at < cavity.m_faceDefineArr.length(); at += cavity.m_faceDefineArr[at] + 1) {
    std::reverse(cavity.m_faceDefineArr.asArrayPtr() + at + 1,
                 cavity.m_faceDefineArr.asArrayPtr() + at + 1 + cavity.m_faceDefineArr[at]);
  }
  outer.Add3dData(cavity);
  return outer;
}

Ent3dData Joined(Ent3dData a, const Ent3dData& b) {
  a.Add3dData(b);
  return a;
}

TEST(Section, ClosesThroughVerticesAndSortsOutersAndHoles) {
  AcGeMatrix3d upright;  // the U's profile drawn in the XZ plane, 100 thick along y
  upright.setCoordSystem(AcGePoint3d(0, 100, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
                         -AcGeVector3d::kYAxis);
  Ent3dData uInXZ = Prism(kU, {}, 0, 100);
  uInXZ.TransFormBy(upright);
  Ent3dData rodInTube = Prism(Rectangle(0, 0, 100, 100), {Rectangle(30, 30, 70, 70)}, 0, 200);
  rodInTube.Add3dData(Prism(Rectangle(40, 40, 60, 60), {}, 0, 200));
  const double diagonal = 100 * std::sqrt(2.0);
  const std::vector<SectionRow> rows = {
      {"box, plane x = y through two vertical edges", Box(0, 100).solid, AcGePlane({0, 0, 0}, {1, -1, 0}),
       diagonal * 100, 1, 0, 4},
      {"box, plane through three corners", Box(0, 100).solid, AcGePlane({100, 0, 0}, {1, 1, 1}),
       std::sqrt(3.0) / 4 * diagonal * diagonal, 1, 0, 3},
      {"box, plane of its top", Box(0, 100).solid, AcGePlane({0, 0, 100}, {0, 0, 1}), 10000, 1, 0, 4},
      {"box, plane of a side", Box(0, 100).solid, AcGePlane({0, 0, 0}, {-1, 0, 0}), 10000, 1, 0, 4},
      {"box, plane through the middle", Box(0, 10).solid, AcGePlane({0, 0, 5}, {0, 0, 1}), 100, 1, 0, 4},
      {"U in xz, plane through both arms", uInXZ, AcGePlane({0, 0, 150}, {0, 0, 1}), 20000, 2, 0, 8},
      {"L prism, plane of its inner face with the arm beyond", LPrism(0).solid,
       AcGePlane({0, 100, 0}, {0, 1, 0}), 30000, 1, 0, 4},
      {"L prism, plane through its reflex edge", LPrism(0).solid, AcGePlane({100, 100, 0}, {1, -1, 0}),
       100 * std::sqrt(2.0) * 100, 1, 0, 4},
      {"wall, plane through the windows", Wall().solid, AcGePlane({0, 0, 150}, {0, 0, 1}), 6000, 3, 0, 12},
      {"wall, plane of the sills", Wall().solid, AcGePlane({0, 0, 100}, {0, 0, 1}), 10000, 1, 0, 4},
      {"two hollow boxes", Joined(HollowBox(0), HollowBox(200)), AcGePlane({0, 0, 50}, {0, 0, 1}),
       2 * (10000 - 1600), 2, 2, 16},
      {"a rod inside a tube", rodInTube, AcGePlane({0, 0, 100}, {0, 0, 1}), 10000 - 1600 + 400, 2, 1, 12},
      {"two separate boxes", Joined(Box(0, 10).solid, Prism(Rectangle(20, 0, 30, 10), {}, 0, 10)),
       AcGePlane({0, 0, 5}, {0, 0, 1}), 200, 2, 0, 8},
  };
  for (const SectionRow& row : rows) {
    Ent3dData out;
    ASSERT_TRUE(CSolidInFaceCal::CalIntersect(row.plane, row.solid, SectionTolerance(), out)) << row.name;
    EXPECT_NEAR(NetArea(out), row.area, 1e-6 * row.area) << row.name;
    EXPECT_EQ(CountFaces(out, false), row.outers) << row.name;
    EXPECT_EQ(CountFaces(out, true), row.holes) << row.name;
    if (row.points > 0) {
      EXPECT_EQ(out.m_ptArr.length(), row.points) << row.name;
    }
    // Each hole follows the smallest outer face that holds it.
    const std::vector<RecordFace> faces = Faces(out);
    for (std::size_t i = 0; i < faces.size(); ++i) {
      if (!faces[i].hole) continue;
      std::size_t owner = i;
      while (owner > 0 && faces[owner].hole) --owner;
      EXPECT_LT(VectorArea(faces[i].points).length(), VectorArea(faces[owner].points).length()) << row.name;
      EXPECT_TRUE(BoxHolds(faces[owner].points, faces[i].points))
          << row.name << ": a hole after the wrong face";
    }
  }
}

TEST(Section, RefusesAPlaneThatMissesOrTouchesAndLeavesTheOutput) {
  const Ent3dData box = Box(0, 10).solid;
  Ent3dData out = Box(50, 60).solid;
  const Ent3dData before = out;
  for (const AcGePlane& plane :
       {AcGePlane({0, 0, 20}, {0, 0, 1}), AcGePlane({0, 0, 0}, {1, 1, 1}), AcGePlane({0, 0, 0}, {1, 0, 1})}) {
    EXPECT_FALSE(CSolidInFaceCal::CalIntersect(plane, box, SectionTolerance(), out)) << Text(plane);
    EXPECT_EQ(out.m_ptArr.length(), before.m_ptArr.length());
    EXPECT_EQ(out.m_faceDefineArr.length(), before.m_faceDefineArr.length());
  }
  EXPECT_FALSE(CSolidInFaceCal::CalIntersect(AcGePlane(), Ent3dData(), SectionTolerance(), out));

  // A box without one of its sides: the chain through the open edges cannot close, and the
  // section fails whole rather than lose a part.
  Ent3dData open = box;
  for (int k = 0; k < 5; ++k) open.m_faceDefineArr.removeAt(10);  // the first side, after the caps
  EXPECT_FALSE(CSolidInFaceCal::CalIntersect(AcGePlane({0, 0, 5}, {0, 0, 1}), open, SectionTolerance(), out));
  EXPECT_EQ(out.m_ptArr.length(), before.m_ptArr.length());
}

TEST(Section, FlagsTheCornersThatVisibleEdgesMake) {
  Ent3dData column = Column(12).solid;
  column.CreateEdgeVisArr();
  // Hide the facet edges running up the column: the sides' second and fourth edges.
  const ZrArray<int>& list = column.m_faceDefineArr;
  int flag = 0;
  for (int at = 0, entry = 0; at < list.length(); at += std::abs(list[at]) + 1, ++entry) {
    if (entry >= 2) {
      column.m_edgeVisArr[flag + 1] = 0;
      column.m_edgeVisArr[flag + 3] = 0;
    }
    flag += std::abs(list[at]);
  }
  Ent3dData out;
  ASSERT_TRUE(
      CSolidInFaceCal::CalIntersect(AcGePlane({0, 0, 150}, {0, 0, 1}), column, SectionTolerance(), out));
  ASSERT_EQ(out.m_isEndPtArr.length(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(out.m_isEndPtArr[i]);
  ASSERT_TRUE(CSolidInFaceCal::CalIntersect(AcGePlane({0, 0, 150}, {0, 0, 1}), Column(12).solid,
                                            SectionTolerance(), out));
  for (int i = 0; i < out.m_isEndPtArr.length(); ++i) EXPECT_TRUE(out.m_isEndPtArr[i]);
  EXPECT_TRUE(out.IsAllLineShow());
}

// ---- Face and solid ------------------------------------------------------------------------------

Ent3dData OneFace(const Loop& loop) {
  SolidBuilder builder;
  builder.Face(loop);
  return builder.Build();
}

TEST(FaceSolidBoolean, CombinesAFaceInItsOwnPlane) {
  const Ent3dData box = Box(0, 10).solid;
  const Ent3dData vertical = OneFace({{5, -5, -5}, {5, 15, -5}, {5, 15, 15}, {5, -5, 15}});
  Ent3dData out;
  ASSERT_TRUE(
      CFaceSolidBooleanOpr::FaceSolidBoolean(vertical, box, UlAx::kBoolSubtract, SectionTolerance(), out));
  EXPECT_NEAR(NetArea(out), 300, 1e-6);
  for (int i = 0; i < out.m_ptArr.length(); ++i) EXPECT_NEAR(out.m_ptArr[i].x, 5, 1e-9);
  ASSERT_TRUE(
      CFaceSolidBooleanOpr::FaceSolidBoolean(vertical, box, UlAx::kBoolIntersect, SectionTolerance(), out));
  EXPECT_NEAR(NetArea(out), 100, 1e-6);

  for (const auto& [where, placement] : Placements()) {
    Ent3dData face = vertical;
    Ent3dData solid = box;
    face.TransFormBy(placement);
    solid.TransFormBy(placement);
    ASSERT_TRUE(
        CFaceSolidBooleanOpr::FaceSolidBoolean(face, solid, UlAx::kBoolSubtract, SectionTolerance(), out))
        << where;
    EXPECT_NEAR(NetArea(out), 300, 1e-4) << where;
    const AcGePlane plane(face.m_ptArr[0], face.m_ptArr[1], face.m_ptArr[2]);
    for (int i = 0; i < out.m_ptArr.length(); ++i)
      EXPECT_NEAR(plane.signedDistanceTo(out.m_ptArr[i]), 0, 1e-5) << where;
  }

  // A horizontal face is combined as it lies and comes back at z = 0.
  const Ent3dData horizontal = OneFace({{-5, -5, 5}, {15, -5, 5}, {15, 15, 5}, {-5, 15, 5}});
  ASSERT_TRUE(
      CFaceSolidBooleanOpr::FaceSolidBoolean(horizontal, box, UlAx::kBoolSubtract, SectionTolerance(), out));
  EXPECT_NEAR(NetArea(out), 300, 1e-6);
  for (int i = 0; i < out.m_ptArr.length(); ++i) EXPECT_EQ(out.m_ptArr[i].z, 0);
}

TEST(FaceSolidBoolean, FailsWithoutAFaceOrASection) {
  const Ent3dData box = Box(0, 10).solid;
  Ent3dData out = Box(50, 60).solid;
  const int before = out.m_ptArr.length();
  Ent3dData two;
  two.m_ptArr.append(AcGePoint3d(0, 0, 0));
  two.m_ptArr.append(AcGePoint3d(1, 0, 0));
  EXPECT_FALSE(
      CFaceSolidBooleanOpr::FaceSolidBoolean(two, box, UlAx::kBoolSubtract, SectionTolerance(), out));
  const Ent3dData above = OneFace({{0, 0, 20}, {10, 0, 20}, {10, 10, 20}, {0, 10, 20}});
  EXPECT_FALSE(
      CFaceSolidBooleanOpr::FaceSolidBoolean(above, box, UlAx::kBoolSubtract, SectionTolerance(), out));
  EXPECT_EQ(out.m_ptArr.length(), before);
}

}  // namespace
