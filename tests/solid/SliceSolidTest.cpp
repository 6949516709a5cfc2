// Cutting members by planes into closed parts.
#include <gtest/gtest.h>

#include <quoin/foundation/ZrHeap.h>
#include <quoin/mesh/CFaceLineData.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/solid/CSliceSolid_Plane.h>
#include <quoin/solid/CSolidInFaceCal.h>

#include "solid/SolidCases.h"

#include <random>

namespace {

using namespace solid_cases;

/// Drawing units. The parts' vertices are shared this close, and the section's welded this close.
constexpr double kCutWeld = 0.01;
constexpr double kSectionWeld = 0.1;

/// Owns the records a cut appends.
struct Parts {
  ZrArray<Ent3dData*> list;
  ~Parts() { list.DeleteAllItems(); }
  int Count() const { return list.length(); }
  const Ent3dData* At(int i) const { return list[i]; }
};

/// The lowest and highest signed distance of the record's vertices from the plane.
std::pair<double, double> Reach(const Ent3dData& data, const AcGePlane& plane) {
  double low = 1e300;
  double high = -1e300;
  for (int i = 0; i < data.m_ptArr.length(); ++i) {
    const double height = plane.signedDistanceTo(data.m_ptArr[i]);
    low = std::min(low, height);
    high = std::max(high, height);
  }
  return {low, high};
}

/// The net area of the record's faces lying in the plane, and the length of their outlines.
double AreaInPlane(const Ent3dData& data, const AcGePlane& plane, double* outline = nullptr) {
  double area = 0;
  if (outline != nullptr) *outline = 0;
  for (const RecordFace& face : Faces(data)) {
    bool inPlane = true;
    for (const AcGePoint3d& p : face.points)
      inPlane = inPlane && std::abs(plane.signedDistanceTo(p)) <= kCutWeld;
    if (!inPlane) continue;
    area += (face.hole ? -1 : 1) * VectorArea(face.points).length();
    for (std::size_t i = 0; outline != nullptr && i < face.points.size(); ++i) {
      *outline += face.points[i].distanceTo(face.points[(i + 1) % face.points.size()]);
    }
  }
  return area;
}

/// The diagonal of the record's box.
double Extent(const Ent3dData& data) {
  CZrGeExtents box;
  for (int i = 0; i < data.m_ptArr.length(); ++i) box.addPoint(data.m_ptArr[i]);
  return box.minPoint().distanceTo(box.maxPoint());
}

std::vector<Member> TableMembers() {
  std::vector<Member> members{Box(0, 100), Wall(), Tube(), Column()};
  for (std::size_t start = 0; start < kL.size(); ++start) members.push_back(LPrism(start));
  for (std::size_t start = 0; start < kT.size(); ++start) members.push_back(TPrism(start));
  for (std::size_t start = 0; start < kU.size(); ++start) members.push_back(UPrism(start));
  return members;
}

/// Seeded planes through the member's parts, planes through two or three of its vertices, and
/// planes passing a vertex on either side closer than the tolerance; none holds or nearly holds a
/// face of a part.
std::vector<AcGePlane> TablePlanes(const Member& member, std::mt19937& random, int count) {
  const AcArray<AcGePoint3d>& points = member.solid.m_ptArr;
  std::uniform_int_distribution<int> pick(0, points.length() - 1);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::normal_distribution<double> gauss;
  std::vector<AcGePlane> planes;
  while (static_cast<int>(planes.size()) < count) {
    const AcGePoint3d a = points[pick(random)];
    const AcGePoint3d b = points[pick(random)];
    AcGePlane plane;
    switch (planes.size() % 4) {
      case 0:
        plane =
            AcGePlane(a + (b - a) * unit(random), AcGeVector3d(gauss(random), gauss(random), gauss(random)));
        break;
      case 1: {
        const AcGeVector3d normal =
            (b - a).crossProduct(AcGeVector3d(gauss(random), gauss(random), gauss(random)));
        if ((b - a).length() < 1e-6 || normal.length() < 1e-3 * (b - a).length()) continue;
        plane = AcGePlane(a, normal);
        break;
      }
      case 2: {
        const AcGePoint3d c = points[pick(random)];
        const AcGeVector3d normal = (b - a).crossProduct(c - a);
        if (normal.length() < 1e-3 * (b - a).length() * (c - a).length() || (b - a).length() < 1e-6) continue;
        plane = AcGePlane(a, normal);
        break;
      }
      default: {
        const AcGeVector3d normal = AcGeVector3d(gauss(random), gauss(random), gauss(random)).normal();
        const double shift = (0.001 + 0.998 * unit(random)) * (unit(random) < 0.5 ? -1 : 1);
        plane = AcGePlane(a + normal * shift, normal);
        break;
      }
    }
    // Planes holding a face of a part, or nearly so, have rows of their own.
    const Halfspace local = InFrame(plane, member.placement);
    bool holdsFace = false;
    for (const ConvexPrism& part : member.parts) {
      const std::size_t n = part.polygon.size();
      auto near = [&](const AcGePoint2d& p, double z) {
        return std::abs(local.normal.dotProduct(AcGeVector3d(p.x, p.y, z)) - local.offset) < 1.0;
      };
      bool bottom = true;
      bool top = true;
      for (std::size_t i = 0; i < n; ++i) {
        bottom = bottom && near(part.polygon[i], part.z0);
        top = top && near(part.polygon[i], part.z1);
        const AcGePoint2d& q = part.polygon[(i + 1) % n];
        holdsFace = holdsFace || (near(part.polygon[i], part.z0) && near(q, part.z0) &&
                                  near(part.polygon[i], part.z1) && near(q, part.z1));
      }
      holdsFace = holdsFace || bottom || top;
    }
    if (!holdsFace) planes.push_back(plane);
  }
  return planes;
}

void ExpectCut(const Member& member, const AcGePlane& plane) {
  const std::string what = member.name + ", " + Text(plane);
  Parts parts;
  ASSERT_TRUE(CSliceSolid_Plane::SliceSolidEnt(member.solid, plane, 1, parts.list, 1)) << what;
  const auto [low, high] = Reach(member.solid, plane);
  const double total = Volume(member);
  if (high < CSliceSolid_Plane::kOnPlaneDistance || low > -CSliceSolid_Plane::kOnPlaneDistance) {
    ASSERT_EQ(parts.Count(), low > -CSliceSolid_Plane::kOnPlaneDistance ? 1 : 2) << what;
    return;
  }
  ASSERT_EQ(parts.Count(), 2) << what;
  // A cut whose section is not found at the plane is made a whole number of units along its
  // normal, where the parts' caps lie.
  AcGePlane cut = plane;
  for (int shift = 0; shift <= 20 && parts.At(0) != nullptr; ++shift) {
    const AcGePlane moved(plane.pointOnPlane() + plane.normal() * shift, plane.normal());
    if (AreaInPlane(*parts.At(0), moved) > 0) {
      cut = moved;
      break;
    }
  }
  const double above = parts.At(0) != nullptr ? EnclosedVolume(*parts.At(0)) : 0;
  const double below = parts.At(1) != nullptr ? EnclosedVolume(*parts.At(1)) : 0;
  // Points along the cut move onto the section's welded vertices, by up to the section's weld
  // distance: the faces meeting there lean by as much over the member's extent.
  double outline = 0;
  if (parts.At(0) != nullptr) AreaInPlane(*parts.At(0), cut, &outline);
  const double sliver = kSectionWeld * outline * Extent(member.solid);
  auto expectClosed = [&](int i) {
    std::string why;
    EXPECT_TRUE(IsClosed(*parts.At(i), &why, kCutWeld)) << what << ": part " << i << ": " << why;
    EXPECT_TRUE(parts.At(i)->IsDataValid()) << what;
  };
  if (std::min(high, -low) < 1.0) {
    // The plane only grazes the member: the part beyond it, thinner than the tolerance, may be lost.
    EXPECT_NEAR(above + below, total,
                1e-6 * total + std::min(high, -low) * Extent(member.solid) * Extent(member.solid))
        << what;
    for (int i = 0; i < 2; ++i) {
      if (parts.At(i) != nullptr) expectClosed(i);
    }
    return;
  }
  EXPECT_NEAR(above + below, total, 1e-6 * total + sliver) << what;
  const double expected = VolumeAbove(member, plane);
  const double section = SectionArea(member, plane);
  EXPECT_NEAR(above, expected, 1e-6 * total + sliver + 1.0 * section) << what;
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(parts.At(i), nullptr) << what << ": part " << i;
    expectClosed(i);
  }
  // Each part is closed by the section and by nothing more. The faces meet the cut at the
  // section's welded vertices, so each face along the cut may change by the weld distance
  // times its length there: the outline on either part and on the cap.
  if (cut.pointOnPlane().isEqualTo(plane.pointOnPlane())) {
    const double surface = NetArea(member.solid);
    EXPECT_NEAR(NetArea(*parts.At(0)) + NetArea(*parts.At(1)), surface + 2 * section,
                1e-6 * surface + 4 * kSectionWeld * outline)
        << what;
  }
}

TEST(SliceSolid, CutsMembersIntoClosedPartsThatAddUp) {
  std::mt19937 random(20261230);
  for (const Member& local : TableMembers()) {
    for (const auto& [where, placement] : Placements()) {
      const Member member = Place(local, placement, where);
      for (const AcGePlane& plane : TablePlanes(member, random, 16)) ExpectCut(member, plane);
    }
  }
}

TEST(SliceSolid, ClosesCutsPassingVerticesWithinTheTolerance) {
  // Each plane passes a vertex (or two) closer than the section's weld distance without passing
  // through it.
  const std::vector<std::pair<Member, AcGePlane>> rows = {
      // The corner of a window 0.05 off: the hole meets the cut near the corner.
      {Wall(), AcGePlane({300.01382687524301, -0.017106543021377024, 99.955098065666704},
                         {0.27653750486016926, -0.34213086042754048, -0.89803868666601594})},
      // Both ends of the L's diagonal 0.05 off: the section welds the sliver at the far end shut.
      {LPrism(3), AcGePlane({-0.027735009811261466, 299.95839748528311, 100},
                            {-0.55470019622522926, -0.83205029433784372, 0})},
      // The top corner of a U's arm 0.05 off: the corner's section is too thin for it to keep.
      {UPrism(4), AcGePlane({200.02172696723389, 199.96055538326166, 99.978273032766097},
                            {0.4345393446779855, -0.78889233476669929, -0.4345393446779855})},
      // The L's inner edge leaning through the plane: the faces beside it flatten into a sliver.
      {LPrism(1), AcGePlane({99.982111456772614, 99.991055728386314, 99.999994851925479},
                            {0.89442716136902811, 0.44721358068451406, 0.00025740372590006756})},
  };
  for (const auto& [member, plane] : rows) ExpectCut(member, plane);
}

struct CutRow {
  std::string name;
  Ent3dData solid;
  AcGePlane plane;
  double above;
  double below;
};

TEST(SliceSolid, CutsThroughFacesAndConcaveProfilesIntoClosedParts) {
  AcGeMatrix3d upright;  // profiles drawn in the XZ plane, 100 thick along y
  upright.setCoordSystem(AcGePoint3d(0, 100, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
                         -AcGeVector3d::kYAxis);
  auto inXZ = [&](const Profile& profile) {
    Ent3dData data = Prism(profile, {}, 0, 100);
    data.TransFormBy(upright);
    return data;
  };
  const Profile overhang = {{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 200}, {0, 200}};
  const std::vector<CutRow> rows = {
      {"box through the middle", Box(0, 10).solid, AcGePlane({0, 0, 5}, {0, 0, 1}), 500, 500},
      {"U in xz from (200, 200), through both arms", inXZ(From(kU, 3)), AcGePlane({0, 0, 150}, {0, 0, 1}),
       2 * 100 * 50 * 100, (300 * 150 - 100 * 50) * 100},
      {"overhang at the soffit", inXZ(overhang), AcGePlane({0, 0, 100}, {0, 0, 1}), 200 * 100 * 100,
       100 * 100 * 100},
      {"L prism along its inner face", LPrism(0).solid, AcGePlane({0, 100, 0}, {0, 1, 0}), 100 * 200 * 100,
       300 * 100 * 100},
      {"L prism along its inner face, the other way", LPrism(2).solid, AcGePlane({0, 100, 0}, {0, -1, 0}),
       300 * 100 * 100, 100 * 200 * 100},
      {"wall along its sills", Wall().solid, AcGePlane({0, 0, 100}, {0, 0, 1}),
       (500 * 200 - 2 * 100 * 100) * 20, 500 * 100 * 20},
      {"wall through its windows", Wall().solid, AcGePlane({0, 0, 150}, {0, 0, 1}),
       (500 * 150 - 2 * 100 * 50) * 20, (500 * 150 - 2 * 100 * 50) * 20},
      {"tube across", Tube().solid, AcGePlane({0, 0, 50}, {0, 0, 1}), (10000 - 1600) * 150,
       (10000 - 1600) * 50},
      {"tube along the bore's side", Tube().solid, AcGePlane({30, 0, 0}, {1, 0, 0}),
       (10000 - 1600) * 200 - 30 * 100 * 200, 30 * 100 * 200},
      {"box through two vertical edges", Box(0, 100).solid, AcGePlane({0, 0, 0}, {1, -1, 0}), 500000, 500000},
  };
  for (const CutRow& row : rows) {
    Parts parts;
    ASSERT_TRUE(CSliceSolid_Plane::SliceSolidEnt(row.solid, row.plane, 1, parts.list, 1)) << row.name;
    ASSERT_EQ(parts.Count(), 2) << row.name;
    for (int i = 0; i < 2; ++i) {
      ASSERT_NE(parts.At(i), nullptr) << row.name;
      std::string why;
      EXPECT_TRUE(IsClosed(*parts.At(i), &why)) << row.name << ", part " << i << ": " << why;
      EXPECT_NEAR(EnclosedVolume(*parts.At(i)), i == 0 ? row.above : row.below,
                  1e-6 * (row.above + row.below))
          << row.name << ", part " << i;
      const auto [low, high] = Reach(*parts.At(i), row.plane);
      EXPECT_GT(i == 0 ? low : -high, -1e-6) << row.name << ": part " << i << " reaches across the plane";
    }
  }
}

TEST(SliceSolid, CutsInPlanesHoldingFacesIntoPartsThatFaceOutAndAddUp) {
  for (const auto& [local, planes] : MembersWithFacePlanes()) {
    if (local.name.find("reversed") != std::string::npos) continue;
    for (const auto& [where, placement] : Placements()) {
      const Member member = Place(local, placement, where);
      const double total = Volume(member);
      for (const FacePlane& row : planes) {
        for (const double sign : {1.0, -1.0}) {
          const AcGePlane plane = Placed(member, row.point, row.normal * sign);
          const std::string what = member.name + ", " + row.name + ", " + Text(plane);
          Parts parts;
          ASSERT_TRUE(CSliceSolid_Plane::SliceSolidEnt(member.solid, plane, 1, parts.list, 1)) << what;
          ASSERT_EQ(parts.Count(), 2) << what;
          ASSERT_NE(parts.At(0), nullptr) << what;
          ASSERT_NE(parts.At(1), nullptr) << what;
          const double above = sign > 0 ? row.volumeAbove : total - row.volumeAbove;
          EXPECT_NEAR(EnclosedVolume(*parts.At(0)), above, 1e-6 * total) << what;
          EXPECT_NEAR(EnclosedVolume(*parts.At(1)), total - above, 1e-6 * total) << what;
          // Each part is closed over what the member passes through, and nothing more.
          EXPECT_NEAR(NetArea(*parts.At(0)) + NetArea(*parts.At(1)), NetArea(member.solid) + 2 * row.through,
                      1e-6 * NetArea(member.solid))
              << what;
          for (int i = 0; i < 2; ++i) {
            std::string why;
            EXPECT_TRUE(IsClosed(*parts.At(i), &why, kCutWeld)) << what << ": part " << i << ": " << why;
          }
        }
      }
    }
  }
}

TEST(SliceSolid, PutsAStepRingWithAWideBoreLyingInTheCutWithThePartAboveIt) {
  // The cut at the step: the lower storey's ring (600 with a bore 540) below it, the upper
  // storey's (600 with a bore 300) above it, the step with the upper one.
  const double lower = (600.0 * 600 - 540.0 * 540) * 100;
  const double upper = (600.0 * 600 - 300.0 * 300) * 100;
  const double section = 600.0 * 600 - 540.0 * 540;
  for (std::size_t start = 0; start < 4; ++start) {
    for (const bool capsFirst : {true, false}) {
      for (const auto& [where, placement] : Placements()) {
        const Member member = Place(SteppedTube(start, capsFirst), placement, where);
        ASSERT_NEAR(Volume(member), lower + upper, 1e-9 * (lower + upper)) << member.name;
        for (const double sign : {1.0, -1.0}) {
          const AcGePlane plane = Placed(member, {0, 0, 100}, {0, 0, sign});
          const std::string what = member.name + ", " + Text(plane);
          Parts parts;
          ASSERT_TRUE(CSliceSolid_Plane::SliceSolidEnt(member.solid, plane, 1, parts.list, 1)) << what;
          ASSERT_EQ(parts.Count(), 2) << what;
          ASSERT_NE(parts.At(0), nullptr) << what;
          ASSERT_NE(parts.At(1), nullptr) << what;
          EXPECT_NEAR(EnclosedVolume(*parts.At(0)), sign > 0 ? upper : lower, 1e-6 * upper) << what;
          EXPECT_NEAR(EnclosedVolume(*parts.At(1)), sign > 0 ? lower : upper, 1e-6 * upper) << what;
          EXPECT_NEAR(NetArea(*parts.At(0)) + NetArea(*parts.At(1)), NetArea(member.solid) + 2 * section,
                      1e-6 * NetArea(member.solid))
              << what;
          for (int i = 0; i < 2; ++i) {
            std::string why;
            EXPECT_TRUE(IsClosed(*parts.At(i), &why, kCutWeld)) << what << ": part " << i << ": " << why;
          }
        }
      }
    }
  }
}

TEST(SliceSolid, ThePartBelowFacesOut) {
  // An L prism 600 x 600 with arms 200 thick, 5000 high, cut across an arm.
  const Profile l = {{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}};
  for (const auto& [where, placement] : Placements()) {
    Ent3dData solid = Prism(l, {}, 0, 5000);
    solid.TransFormBy(placement);
    AcGePoint3d point(96.3, 0, 0);
    AcGeVector3d normal = AcGeVector3d::kXAxis;
    point.transformBy(placement);
    normal.transformBy(placement);
    Parts parts;
    ASSERT_TRUE(CSliceSolid_Plane::SliceSolidEnt(solid, AcGePlane(point, normal), 1, parts.list, 1)) << where;
    ASSERT_EQ(parts.Count(), 2) << where;
    const double below = 96.3 * 600 * 5000;
    EXPECT_NEAR(EnclosedVolume(*parts.At(1)), below, 1e-6 * below) << where;
    EXPECT_NEAR(EnclosedVolume(*parts.At(0)), 200000 * 5000 - below, 1e-6 * below) << where;
  }
}

TEST(SliceSolid, AppendsByTheSideTheSolidLiesOn) {
  const Ent3dData box = Box(0, 10).solid;
  const AcGePlane middle({0, 0, 5}, {0, 0, 1});
  {
    Parts parts;
    ASSERT_TRUE(CSliceSolid_Plane::SliceSolidEnt(box, middle, 0, parts.list, 1));
    ASSERT_EQ(parts.Count(), 2);
    EXPECT_NE(parts.At(0), nullptr);
    EXPECT_EQ(parts.At(1), nullptr);
    EXPECT_NEAR(AreaInPlane(*parts.At(0), middle), 100, 1e-9);
  }
  {
    Parts parts;
    ASSERT_TRUE(CSliceSolid_Plane::SliceSolidEnt(box, middle, 1, parts.list, 0));
    ASSERT_EQ(parts.Count(), 2);
    EXPECT_EQ(AreaInPlane(*parts.At(0), middle), 0);
    EXPECT_EQ(AreaInPlane(*parts.At(1), middle), 0);
  }
  const AcGePlane over({0, 0, 20}, {0, 0, 1});
  {
    Parts parts;
    ASSERT_TRUE(CSliceSolid_Plane::SliceSolidEnt(box, over, 1, parts.list, 1));
    ASSERT_EQ(parts.Count(), 2);
    EXPECT_EQ(parts.At(0), nullptr);
    ASSERT_NE(parts.At(1), nullptr);
    EXPECT_EQ(parts.At(1)->m_ptArr.length(), box.m_ptArr.length());
  }
  {
    Parts parts;
    ASSERT_TRUE(CSliceSolid_Plane::SliceSolidEnt(box, over, 0, parts.list, 1));
    EXPECT_EQ(parts.Count(), 0);
  }
  {
    Parts parts;
    ASSERT_TRUE(CSliceSolid_Plane::SliceSolidEnt(box, AcGePlane({0, 0, -1}, {0, 0, 1}), 1, parts.list, 1));
    ASSERT_EQ(parts.Count(), 1);
    ASSERT_NE(parts.At(0), nullptr);
    EXPECT_EQ(parts.At(0)->m_faceDefineArr.length(), box.m_faceDefineArr.length());
  }
  {
    Parts parts;
    EXPECT_FALSE(CSliceSolid_Plane::SliceSolidEnt(Ent3dData(), middle, 1, parts.list, 1));
    EXPECT_EQ(parts.Count(), 0);
    CFaceLineData empty;
    EXPECT_FALSE(CSliceSolid_Plane::SliceSolidOperFace(empty, middle, 1, parts.list, 1));
    EXPECT_EQ(parts.Count(), 0);
  }
}

TEST(SliceSolid, SidesFollowEachPointsFootOnThePlane) {
  // The side of a point is read from the way from its foot on the plane to it: on the plane under
  // `kOnPlaneDistance`, above where that way leans at most `kUpAngle` from the normal. Planes given
  // by normals of any length and leaning any way, near the origin and at (5e8, 3e8); points within
  // a few on-plane distances of them, so that every answer is met, and near its edges.
  const auto plain = [](const AcGePoint3d& point, const AcGePlane& plane, int& up) {
    const AcGeVector3d rise = point - point.orthoProject(plane);
    if (!(rise.length() >= CSliceSolid_Plane::kOnPlaneDistance)) return false;
    up = rise.angleTo(plane.normal()) <= CSliceSolid_Plane::kUpAngle ? 1 : 0;
    return true;
  };
  std::mt19937 random(20261230);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_real_distribution<double> across(-4000.0, 4000.0);
  std::uniform_real_distribution<double> off(-3.0, 3.0);
  for (const AcGePoint3d& origin : {AcGePoint3d(0, 0, 0), AcGePoint3d(5e8, 3e8, 2800)}) {
    for (const double length : {1e-3, 1.0, 1e3}) {
      for (int p = 0; p < 20; ++p) {
        AcGeVector3d direction(unit(random), unit(random), unit(random));
        if (p == 0) direction = {0, 0, 1};
        const AcGeVector3d normal = direction.normal() * length;
        const AcGePlane plane(origin, normal);
        const AcGeVector3d axis =
            std::abs(direction.normal().z) < 0.9 ? AcGeVector3d(0, 0, 1) : AcGeVector3d(1, 0, 0);
        AcGeVector3d inPlane = normal.crossProduct(axis).normal();
        for (int k = 0; k < 50; ++k) {
          const double height = off(random) * CSliceSolid_Plane::kOnPlaneDistance;
          const AcGePoint3d point = origin + inPlane * across(random) + normal.normal() * height;
          int expectedUp = 7;
          int up = 7;
          const bool expected = plain(point, plane, expectedUp);
          ASSERT_EQ(CSliceSolid_Plane::CheckPointIsUpPlane(point, plane, up), expected)
              << "normal " << normal.x << "," << normal.y << "," << normal.z << " height " << height;
          ASSERT_EQ(up, expectedUp) << "height " << height;
          inPlane = normal.crossProduct(inPlane).normal();
        }
      }
    }
  }
}

TEST(SliceSolid, TellsSidesOfPointsAndBoxes) {
  const AcGePlane plane({0, 0, 0}, {0, 0, 1});
  int up = 7;
  EXPECT_FALSE(CSliceSolid_Plane::CheckPointIsUpPlane({3, 4, 5e-5}, plane, up));
  EXPECT_EQ(up, 7);
  EXPECT_TRUE(CSliceSolid_Plane::CheckPointIsUpPlane({3, 4, 2e-4}, plane, up));
  EXPECT_EQ(up, 1);
  EXPECT_TRUE(CSliceSolid_Plane::CheckPointIsUpPlane({3, 4, -2e-4}, plane, up));
  EXPECT_EQ(up, 0);

  int side = 9;
  EXPECT_FALSE(CSliceSolid_Plane::CheckSolidNeedSlice(AcArray<AcGePoint3d>(), plane, side));
  EXPECT_EQ(side, 0);
  EXPECT_TRUE(
      CSliceSolid_Plane::CheckSolidNeedSlice(AcArray<AcGePoint3d>({{0, 0, 0}, {1, 0, 5e-5}}), plane, side));
  EXPECT_EQ(side, 0);
  EXPECT_TRUE(
      CSliceSolid_Plane::CheckSolidNeedSlice(AcArray<AcGePoint3d>({{0, 0, 0}, {1, 0, 1}}), plane, side));
  EXPECT_EQ(side, 2);
  EXPECT_TRUE(
      CSliceSolid_Plane::CheckSolidNeedSlice(AcArray<AcGePoint3d>({{0, 0, -1}, {1, 0, 0}}), plane, side));
  EXPECT_EQ(side, -1);
  EXPECT_TRUE(
      CSliceSolid_Plane::CheckSolidNeedSlice(AcArray<AcGePoint3d>({{0, 0, -1}, {1, 0, 1}}), plane, side));
  EXPECT_EQ(side, 1);
  EXPECT_TRUE(CSliceSolid_Plane::CheckSolidNeedSlice(CZrGeExtents({0, 0, 1}, {1, 1, 2}), plane, side));
  EXPECT_EQ(side, 2);
  EXPECT_TRUE(CSliceSolid_Plane::CheckSolidNeedSlice(CZrGeExtents({0, 0, -1}, {1, 1, 2}), plane, side));
  EXPECT_EQ(side, 1);
  EXPECT_TRUE(
      CSliceSolid_Plane::CheckSolidNeedSlice(Box(0, 10).solid, AcGePlane({0, 0, 10}, {0, 0, 1}), side));
  EXPECT_EQ(side, -1);
}

/// The record of one face through the points.
Ent3dData OneFace(const Loop& loop) {
  SolidBuilder builder;
  builder.Face(loop);
  return builder.Build();
}

/// The cut of a record's topology by the plane, below kept, without a section.
void CutFaces(const Ent3dData& data, const AcGePlane& plane, Parts& parts, int withSection = 0) {
  CFaceLineData topology;
  topology.SetData(data);
  ASSERT_TRUE(CSliceSolid_Plane::SliceSolidOperFace(topology, plane, 1, parts.list, withSection));
  ASSERT_EQ(parts.Count(), 2);
}

TEST(SliceSolid, SplitsFacesIntoWholeLoops) {
  {
    // A square on its diagonal: a triangle each side.
    Parts parts;
    CutFaces(OneFace({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}), AcGePlane({0, 0, 0}, {1, -1, 0}),
             parts);
    for (int i = 0; i < 2; ++i) {
      ASSERT_NE(parts.At(i), nullptr);
      ASSERT_EQ(Faces(*parts.At(i)).size(), 1u);
      EXPECT_EQ(Faces(*parts.At(i))[0].points.size(), 3u);
      EXPECT_NEAR(NetArea(*parts.At(i)), 5000, 1e-9);
    }
  }
  {
    // A face whose lower vertices lie on the plane within its tolerance stays whole above.
    Parts parts;
    CutFaces(OneFace({{0, 0, 5e-5}, {100, 0, 5e-5}, {100, 0, 100}, {0, 0, 100}}), AcGePlane(), parts);
    ASSERT_NE(parts.At(0), nullptr);
    EXPECT_EQ(parts.At(1), nullptr);
    EXPECT_EQ(Faces(*parts.At(0))[0].points.size(), 4u);
    EXPECT_NEAR(NetArea(*parts.At(0)), 100 * (100 - 5e-5), 1e-6);
  }
  {
    // A triangle touching the plane at a vertex stays whole above.
    Parts parts;
    CutFaces(OneFace({{0, 0, 0}, {100, 0, 50}, {0, 0, 100}}), AcGePlane(), parts);
    ASSERT_NE(parts.At(0), nullptr);
    EXPECT_EQ(parts.At(1), nullptr);
    EXPECT_EQ(Faces(*parts.At(0))[0].points.size(), 3u);
  }
  {
    // The face of a U started inside its notch, cut through both arms: two arm ends and the base.
    Parts parts;
    Loop u;
    for (const AcGePoint2d& p : From(kU, 3)) u.emplace_back(p.x, 0, p.y);
    CutFaces(OneFace(u), AcGePlane({0, 0, 150}, {0, 0, 1}), parts);
    ASSERT_NE(parts.At(0), nullptr);
    ASSERT_NE(parts.At(1), nullptr);
    EXPECT_EQ(CountFaces(*parts.At(0), false), 2);
    EXPECT_NEAR(NetArea(*parts.At(0)), 2 * 100 * 50, 1e-6);
    EXPECT_EQ(CountFaces(*parts.At(1), false), 1);
    EXPECT_NEAR(NetArea(*parts.At(1)), 300 * 150 - 100 * 50, 1e-6);
  }
}

std::vector<int> FaceList(const Ent3dData& data) {
  std::vector<int> list;
  for (int i = 0; i < data.m_faceDefineArr.length(); ++i) list.push_back(data.m_faceDefineArr[i]);
  return list;
}

TEST(SliceSolid, CutsMovedFacesWhereTheyLieNotWhereTheirRecordPutThem) {
  // The sides of a record's vertices are judged once and shared by its faces; faces moved after the
  // topology was read must still be judged by their own points. Moved down, the wall standing on
  // the plane is cut in two; moved up, the wall cut in two stands clear above it.
  const Ent3dData onPlane = OneFace({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
  const Ent3dData throughPlane = OneFace({{0, 0, -50}, {100, 0, -50}, {100, 0, 50}, {0, 0, 50}});
  struct Row {
    const Ent3dData* read;
    double moveUp;
    const Ent3dData* movedRecord;
  };
  for (const Row& row : {Row{&onPlane, -50, &throughPlane}, Row{&throughPlane, 50, &onPlane}}) {
    SCOPED_TRACE(row.moveUp);
    CFaceLineData topology;
    topology.SetData(*row.read);
    AcGeMatrix3d move;
    move.setToTranslation(AcGeVector3d(0, 0, row.moveUp));
    const ZrArray<EntFaceData*>& faces = *topology.GetEntFacePtrs();
    for (int f = 0; f < faces.length(); ++f) faces[f]->TransFormByPoint(move);
    Parts moved;
    ASSERT_TRUE(CSliceSolid_Plane::SliceSolidOperFace(topology, AcGePlane(), 1, moved.list, 0));
    Parts expected;
    CutFaces(*row.movedRecord, AcGePlane(), expected);
    ASSERT_EQ(moved.Count(), expected.Count());
    for (int i = 0; i < expected.Count(); ++i) {
      ASSERT_EQ(moved.At(i) == nullptr, expected.At(i) == nullptr) << "part " << i;
      if (expected.At(i) == nullptr) continue;
      EXPECT_EQ(FaceList(*moved.At(i)), FaceList(*expected.At(i))) << "part " << i;
      EXPECT_NEAR(NetArea(*moved.At(i)), NetArea(*expected.At(i)), 1e-9) << "part " << i;
      EXPECT_EQ(Reach(*moved.At(i), AcGePlane()), Reach(*expected.At(i), AcGePlane())) << "part " << i;
    }
  }
}

TEST(SliceSolid, CutsAtTheGivenPlaneWhenNoSectionIsFound) {
  Parts parts;
  CutFaces(OneFace({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}}), AcGePlane({0, 0, 50}, {0, 0, 1}),
           parts, 1);
  ASSERT_NE(parts.At(0), nullptr);
  ASSERT_NE(parts.At(1), nullptr);
  EXPECT_NEAR(Reach(*parts.At(0), AcGePlane()).first, 50, 1e-9);
  EXPECT_NEAR(Reach(*parts.At(1), AcGePlane()).second, 50, 1e-9);
  EXPECT_NEAR(NetArea(*parts.At(0)) + NetArea(*parts.At(1)), 10000, 1e-6);
}

TEST(SliceSolid, CutsAColumnOfTenThousandFacets) {
  // Facets 12.6 wide: detail below the weld distance is lost by design.
  const Profile polygon = RegularPolygon(10000, 20000);
  const Member column{
      "column of 10,000 facets", Prism(polygon, {}, 0, 300), {{polygon, 0, 300}}, AcGeMatrix3d::kIdentity};
  const double total = Volume(column);
  for (const AcGePlane& plane : {AcGePlane({0, 0, 120}, {0, 0, 1}), AcGePlane({3000, 0, 0}, {1, 0.3, 0}),
                                 AcGePlane({0, 0, 150}, {0.002, 0.001, 1})}) {
    Parts parts;
    ASSERT_TRUE(CSliceSolid_Plane::SliceSolidEnt(column.solid, plane, 1, parts.list, 1)) << Text(plane);
    ASSERT_EQ(parts.Count(), 2);
    ASSERT_NE(parts.At(0), nullptr);
    ASSERT_NE(parts.At(1), nullptr);
    const double above = EnclosedVolume(*parts.At(0));
    const double below = EnclosedVolume(*parts.At(1));
    EXPECT_NEAR(above + below, total, 1e-6 * total) << Text(plane);
    EXPECT_NEAR(above, VolumeAbove(column, plane), 1e-6 * total) << Text(plane);
    EXPECT_NEAR(AreaInPlane(*parts.At(0), plane), SectionArea(column, plane), 1e-6 * total) << Text(plane);
  }
}

}  // namespace
