// Point in solid and the turning of retry rays.
#include <gtest/gtest.h>

#include <quoin/mesh/CFaceLineData.h>
#include <quoin/solid/CPointInEnt3dCal.h>
#include <quoin/solid/CVector3dRotate.h>

#include "solid/SolidCases.h"

namespace {

using namespace solid_cases;
using Answer = CPointInEnt3dCal::PointIn3dEntType;

constexpr Answer kIn = CPointInEnt3dCal::kPtIn3dEnt;
constexpr Answer kOut = CPointInEnt3dCal::kPtOut3dEnt;
constexpr Answer kOn = CPointInEnt3dCal::kPtOn3dEnt;
// The answer when nothing could be decided. The tests below meet it when the turns of the ray run
// out and when the record has too few faces.
constexpr Answer kInvalid = CPointInEnt3dCal::kPtIn3dEntInvalid;

// Builds the topology anew for each point, which is fine for small solids. The test of round
// columns builds it once per solid and asks it for many points.
Answer Judge(const Ent3dData& solid, const AcGePoint3d& point) {
  CFaceLineData topology;
  topology.SetData(solid);
  return CPointInEnt3dCal::JudgePtInEnt3d(topology, point);
}

/// The record with its faces in another order: outer face `first` (counting outer faces only)
/// moved to the front with its holes.
Ent3dData FaceFirst(const Ent3dData& data, int first) {
  // Each group is a raw slice of the face list: an outer face's count and indices, followed by
  // those of its holes.
  std::vector<std::vector<int>> groups;
  const ZrArray<int>& list = data.m_faceDefineArr;
  // A negative count marks a hole, so the step to the next face is the count's absolute value plus
  // one. The list 4, 0, 1, 2, 3, -4, 4, 5, 6, 7 is one group of ten entries.
  for (int at = 0; at < list.length(); at += std::abs(list[at]) + 1) {
    // The test for an empty list of groups keeps back() valid should the list begin with a hole.
    if (list[at] > 0 || groups.empty()) groups.emplace_back();
    groups.back().insert(groups.back().end(), list.asArrayPtr() + at,
                         list.asArrayPtr() + at + std::abs(list[at]) + 1);
  }
  // Moves one group to the front and shifts those before it back by one, keeping their order: with
  // first = 2, A B C D becomes C A B D. `first` must be less than the number of groups.
  std::rotate(groups.begin(), groups.begin() + first, groups.begin() + first + 1);
  Ent3dData out = data;
  // Only the face list is rewritten. The points keep their places, so the indices stay valid.
  out.m_faceDefineArr.setLogicalLength(0);
  for (const auto& group : groups) {
    for (const int value : group) out.m_faceDefineArr.append(value);
  }
  return out;
}

// The number of orders FaceFirst can make; holes are not counted, as they travel with their outer
// face.
int OuterFaceCount(const Ent3dData& data) {
  return CountFaces(data, false);
}

TEST(Vector3dRotate, GrantsTheSettingsNumberOfTurnsOfTwoTenthsAndKeepsTheLength) {
  const AcGeVector3d start(3.0, 4.0, 0.0);
  CVector3dRotate turns(start, AcGeVector3d::kZAxis);
  AcGeVector3d vector = start;
  int granted = 0;
  while (turns.GetNextVector(vector)) ++granted;
  // The count is the default of s_MaxNum, which the test depends on being unchanged when it
  // starts.
  EXPECT_EQ(granted, 40);
  EXPECT_NEAR(vector.length(), 5.0, 1e-12);
  // 40 turns of 0.2 make 8 radians, more than a full circle. The angle about the axis is measured
  // within one circle, so 8 - 2 * pi, about 1.717, is expected.
  EXPECT_NEAR(start.angleTo(vector, AcGeVector3d::kZAxis), std::fmod(40 * 0.2, 2 * kPi), 1e-9);
  const AcGeVector3d refused = vector;
  EXPECT_FALSE(turns.GetNextVector(vector));
  // A refused call leaves the vector as it was, so the caller still holds the last direction
  // granted.
  EXPECT_TRUE(vector.isEqualTo(refused));

  // The limit is static and shared by all tests in the program, so it is put back at the end. The
  // checks between are EXPECT, not ASSERT, so that the restoring line is reached.
  const int saved = CVector3dRotate::s_MaxNum;
  CVector3dRotate::s_MaxNum = 2;
  CVector3dRotate few(start, AcGeVector3d::kZAxis);
  EXPECT_TRUE(few.GetNextVector(vector));
  EXPECT_TRUE(few.GetNextVector(vector));
  EXPECT_FALSE(few.GetNextVector(vector));
  CVector3dRotate::s_MaxNum = saved;
}

// One row of the classification table, with the point in the solid's own, unplaced coordinates.
struct PointCase {
  std::string name;
  Ent3dData solid;
  AcGePoint3d point;
  Answer expected;
};

TEST(PointInSolid, ClassifiesPointsOfMembersWhicheverFaceComesFirst) {
  const Ent3dData box = Box(0, 10).solid;
  const Ent3dData lCapsFirst = LPrism(0, true).solid;
  const Ent3dData wall = Wall().solid;
  const Ent3dData tube = Tube().solid;
  const Ent3dData t = Prism(kT, {}, 0, 3000);
  // Many points lie in the plane of a face but outside its outline, or in a hole of it, where a
  // test against the plane alone would wrongly say on. The soffit rows straddle the tolerance of
  // 0.1: 449.91 is 0.09 off the plane at 450 and counts as on, 449.7 is 0.3 off and does not.
  const std::vector<PointCase> cases = {
      {"centre of the cube", box, {5, 5, 5}, kIn},
      {"0.3 beyond the middle of a face", box, {5, 5, 10.3}, kOut},
      {"0.3 beyond the middle of a side", box, {-0.3, 5, 5}, kOut},
      {"beyond the grown box", box, {5, 5, 11}, kOut},
      {"on a face", box, {5, 5, 10}, kOn},
      {"on an edge", box, {5, 0, 10}, kOn},
      {"in the plane of the top, beside the L", lCapsFirst, {200, 200, 100}, kOut},
      {"in the plane of the floor, beside the L", lCapsFirst, {200, 200, 0}, kOut},
      {"inside the L's corner", lCapsFirst, {50, 50, 50}, kIn},
      {"inside the L's arm", lCapsFirst, {50, 250, 50}, kIn},
      {"in the crook of the L", lCapsFirst, {200, 200, 50}, kOut},
      {"middle of a window, in the wall's face", wall, {150, 0, 150}, kOut},
      {"middle of a window, in the wall's back", wall, {350, 20, 150}, kOut},
      {"middle of a window, inside the wall's thickness", wall, {150, 10, 150}, kOut},
      {"on a window's reveal", wall, {150, 10, 100}, kOn},
      {"on a window's rim", wall, {100, 0, 150}, kOn},
      {"in the wall beside a window", wall, {250, 10, 150}, kIn},
      {"in the wall below a window", wall, {150, 10, 50}, kIn},
      {"in the tube's bore", tube, {50, 50, 100}, kOut},
      {"in the bore, in the plane of the top", tube, {50, 50, 200}, kOut},
      {"in the tube's wall", tube, {15, 50, 100}, kIn},
      {"on the bore's wall", tube, {30, 50, 100}, kOn},
      {"on the T's soffit", t, {100, 450, 1500}, kOn},
      {"just short of the on-plane tolerance below the soffit", t, {100, 449.91, 1500}, kOn},
      {"0.3 below the soffit", t, {100, 449.7, 1500}, kOut},
      {"in the plane of the soffit, where flange meets web", t, {300, 450, 1500}, kIn},
      {"in the plane of a side of the web, in the flange", t, {200, 500, 1500}, kIn},
      {"on a side of the web", t, {200, 200, 1500}, kOn},
      {"in the plane of the T's top, beside it", t, {100, 200, 3000}, kOut},
  };
  for (const PointCase& row : cases) {
    // The first face steers the first ray, so each order sends out another ray, and the answer
    // must not change with it.
    for (int first = 0; first < OuterFaceCount(row.solid); ++first) {
      EXPECT_EQ(Judge(FaceFirst(row.solid, first), row.point), row.expected)
          << row.name << ", face " << first << " first";
    }
  }
}

TEST(PointInSolid, ClassifiesTheSamePointsOfAPlacedMember) {
  for (const auto& [where, placement] : Placements()) {
    const Member wall = Place(Wall(), placement, where);
    // Carries points given in the wall's own coordinates to where the placed wall stands.
    auto at = [&](double x, double y, double z) { return placement * AcGePoint3d(x, y, z); };
    EXPECT_EQ(Judge(wall.solid, at(250, 10, 150)), kIn) << wall.name;
    EXPECT_EQ(Judge(wall.solid, at(150, 10, 150)), kOut) << wall.name;
    EXPECT_EQ(Judge(wall.solid, at(150, 0, 150)), kOut) << wall.name;
    EXPECT_EQ(Judge(wall.solid, at(50, 0, 150)), kOn) << wall.name;
  }
}

TEST(PointInSolid, PointsOnTheCapsAndSidesOfRoundColumnsAndThinTubesAreOn) {
  constexpr double kHeight = 3000;
  // 0.3 is three times the on-plane tolerance beyond or short of a cap.
  constexpr double kOff = 0.3;
  // A ring or disc in plan; an empty bore means a solid column.
  struct Footprint {
    std::string name;
    Profile outline;
    Profile bore;
    double innerRadius;  ///< the solid's wall lies between this and `outerRadius`
    double outerRadius;
  };
  std::vector<Footprint> footprints;
  for (const int sides : {8, 64, 170, 400}) {
    // The distance from the centre to the middle of a side, about 277.2 for 8 sides. Within this
    // radius a point is inside the polygon at any angle; at 300 it would be so only at the
    // corners.
    footprints.push_back({"column of " + std::to_string(sides) + " sides",
                          RegularPolygon(sides, 300),
                          {},
                          0,
                          300 * std::cos(kPi / sides)});
  }
  // The bore's corners lie at 270, so beyond that radius the point is in the wall at any angle.
  // The wall is then 270 to about 299.6.
  footprints.push_back({"round tube of 64 sides, bore 0.9", RegularPolygon(64, 300), RegularPolygon(64, 270),
                        270, 300 * std::cos(kPi / 64)});
  for (const Footprint& footprint : footprints) {
    const std::size_t n = footprint.outline.size();
    // Another first vertex gives the caps and the list of sides another beginning.
    for (const std::size_t start : {std::size_t{0}, std::size_t{1}, n / 2}) {
      for (const bool capsFirst : {true, false}) {
        for (const bool inward : {false, true}) {
          // Drawn the other way round, every face faces in: the answers stay.
          auto drawn = [&](const Profile& profile) {
            Profile started = From(profile, start);
            if (inward) std::reverse(started.begin(), started.end());
            return started;
          };
          std::vector<Profile> bores;
          if (!footprint.bore.empty()) bores.push_back(drawn(footprint.bore));
          const Ent3dData local = Prism(drawn(footprint.outline), bores, 0, kHeight, capsFirst);
          for (const auto& [where, placement] : Placements()) {
            Ent3dData solid = local;
            solid.TransFormBy(placement);
            // Built once for the placed solid and shared by all the points tried on it.
            CFaceLineData topology;
            topology.SetData(solid);
            const std::string name = footprint.name + " from vertex " + std::to_string(start) +
                                     (capsFirst ? ", caps first, " : ", sides first, ") +
                                     (inward ? "facing in, " : "") + where;
            for (int k = 0; k < 8; ++k) {
              // Runs from 5 to 95 hundredths of the wall's thickness. In the thin tube this keeps
              // the points about 1.5 from either side, well beyond the on-plane tolerance, so only
              // the caps can make them on.
              const double radius = footprint.innerRadius +
                                    (footprint.outerRadius - footprint.innerRadius) * (0.05 + 0.9 * k / 7.0);
              const double angle = 0.77 * k;
              auto at = [&](double z) {
                return placement * AcGePoint3d(radius * std::cos(angle), radius * std::sin(angle), z);
              };
              for (const double cap : {0.0, kHeight}) {
                // The direction from the cap into the solid: up from the bottom and down from the
                // top. At the top, 2999.7 must be in and 3000.3 out.
                const double into = cap == 0 ? 1 : -1;
                EXPECT_EQ(CPointInEnt3dCal::JudgePtInEnt3d(topology, at(cap)), kOn)
                    << name << ", point " << k;
                EXPECT_EQ(CPointInEnt3dCal::JudgePtInEnt3d(topology, at(cap + into * kOff)), kIn)
                    << name << ", point " << k;
                EXPECT_EQ(CPointInEnt3dCal::JudgePtInEnt3d(topology, at(cap - into * kOff)), kOut)
                    << name << ", point " << k;
              }
            }
            // The middles of a few facets of the outline and of the bore, which have the same sides.
            for (const Profile* ring : {&footprint.outline, &footprint.bore}) {
              // Takes three or four sides spread round the ring: 0, 3 and 6 of 8, or 0, 101, 202
              // and 303 of 400. With an empty bore the loop does not run.
              for (std::size_t i = 0; i < ring->size(); i += ring->size() / 4 + 1) {
                const AcGePoint2d& a = (*ring)[i];
                const AcGePoint2d& b = (*ring)[(i + 1) % ring->size()];
                // The mean of two neighbouring corners lies on the flat side, at a height of 1110,
                // far from both caps.
                const AcGePoint3d middle((a.x + b.x) / 2, (a.y + b.y) / 2, 0.37 * kHeight);
                EXPECT_EQ(CPointInEnt3dCal::JudgePtInEnt3d(topology, placement * middle), kOn)
                    << name << ", side " << i;
              }
            }
            if (!footprint.bore.empty()) {
              // On the axis at the top: in the cap's plane but within its hole, so out. In a solid
              // column the same point would be on.
              EXPECT_EQ(CPointInEnt3dCal::JudgePtInEnt3d(topology, placement * AcGePoint3d(0, 0, kHeight)),
                        kOut)
                  << name;
            }
          }
        }
      }
    }
  }
}

TEST(PointInSolid, TurnsARayThatGrazesAnEdgeAndGivesUpWithoutTurns) {
  // The first face of the L from vertex 2, sides first, faces +Y: the first ray from (100, 50, 50)
  // runs up the reflex edge of the L.
  const Ent3dData solid = LPrism(2, false).solid;
  // The grazing ray cannot be counted on, so the answer must come from a turned one.
  EXPECT_EQ(Judge(solid, {100, 50, 50}), kIn);
  const int saved = CVector3dRotate::s_MaxNum;
  // No turns at all: the point whose first ray grazes the edge gets no answer, not a guess, while
  // the one at x = 150 is settled by its first ray.
  CVector3dRotate::s_MaxNum = 0;
  EXPECT_EQ(Judge(solid, {100, 50, 50}), kInvalid);
  EXPECT_EQ(Judge(solid, {150, 50, 50}), kIn);
  // Put back for the tests that follow, which share the static limit.
  CVector3dRotate::s_MaxNum = saved;
}

// Two parallel squares, at z = 0 and z = 5, enclose nothing.
TEST(PointInSolid, GivesNoAnswerForFewerThanThreeFacesInsideTheGrownBox) {
  SolidBuilder builder;
  builder.Face({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  builder.Face({{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}});
  const Ent3dData two = builder.Build();
  EXPECT_EQ(Judge(two, {5, 5, 2}), kInvalid);
  // One above the upper square lies outside the grown box, and that settles it as out whatever the
  // number of faces.
  EXPECT_EQ(Judge(two, {5, 5, 6}), kOut);
  // An empty record gives no answer either, not out.
  EXPECT_EQ(Judge(Ent3dData(), {0, 0, 0}), kInvalid);
}

}  // namespace
