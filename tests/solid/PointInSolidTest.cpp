// Point in solid, the turning of retry rays, and the re-orientation of faces.
#include <gtest/gtest.h>

#include <quoin/mesh/CFaceLineData.h>
#include <quoin/solid/CPointInEnt3dCal.h>
#include <quoin/solid/CReBuildEntFace.h>
#include <quoin/solid/CVector3dRotate.h>

#include "solid/SolidCases.h"

#include <set>

namespace {

using namespace solid_cases;
using Answer = CPointInEnt3dCal::PointIn3dEntType;

constexpr Answer kIn = CPointInEnt3dCal::kPtIn3dEnt;
constexpr Answer kOut = CPointInEnt3dCal::kPtOut3dEnt;
constexpr Answer kOn = CPointInEnt3dCal::kPtOn3dEnt;
constexpr Answer kInvalid = CPointInEnt3dCal::kPtIn3dEntInvalid;

Answer Judge(const Ent3dData& solid, const AcGePoint3d& point) {
  CFaceLineData topology;
  topology.SetData(solid);
  return CPointInEnt3dCal::JudgePtInEnt3d(topology, point);
}

/// The record with its faces in another order: outer face `first` (counting outer faces only)
/// moved to the front with its holes.
Ent3dData FaceFirst(const Ent3dData& data, int first) {
  std::vector<std::vector<int>> groups;
  const ZrArray<int>& list = data.m_faceDefineArr;
  for (int at = 0; at < list.length(); at += std::abs(list[at]) + 1) {
    if (list[at] > 0 || groups.empty()) groups.emplace_back();
    groups.back().insert(groups.back().end(), list.asArrayPtr() + at,
                         list.asArrayPtr() + at + std::abs(list[at]) + 1);
  }
  std::rotate(groups.begin(), groups.begin() + first, groups.begin() + first + 1);
  Ent3dData out = data;
  out.m_faceDefineArr.setLogicalLength(0);
  for (const auto& group : groups) {
    for (const int value : group) out.m_faceDefineArr.append(value);
  }
  return out;
}

int OuterFaceCount(const Ent3dData& data) {
  return CountFaces(data, false);
}

/// A box 0..100 with a blind pocket 30..70 square, 50 deep, open at the top.
Ent3dData PocketedBox() {
  SolidBuilder builder;
  const Profile outer = Rectangle(0, 0, 100, 100);
  const Profile pocket = Rectangle(30, 30, 70, 70);
  builder.Face(AtHeight(outer, 0, true));
  builder.Face(AtHeight(outer, 100), {AtHeight(pocket, 100, true)});
  for (std::size_t i = 0; i < 4; ++i) {
    const AcGePoint2d a = outer[i];
    const AcGePoint2d b = outer[(i + 1) % 4];
    builder.Face({{a.x, a.y, 0}, {b.x, b.y, 0}, {b.x, b.y, 100}, {a.x, a.y, 100}});
    const AcGePoint2d c = pocket[(i + 1) % 4];
    const AcGePoint2d d = pocket[i];
    builder.Face({{c.x, c.y, 50}, {d.x, d.y, 50}, {d.x, d.y, 100}, {c.x, c.y, 100}});
  }
  builder.Face(AtHeight(pocket, 50));
  return builder.Build();
}

TEST(Vector3dRotate, GrantsTheSettingsNumberOfTurnsOfTwoTenthsAndKeepsTheLength) {
  const AcGeVector3d start(3.0, 4.0, 0.0);
  CVector3dRotate turns(start, AcGeVector3d::kZAxis);
  AcGeVector3d vector = start;
  int granted = 0;
  while (turns.GetNextVector(vector)) ++granted;
  EXPECT_EQ(granted, 40);
  EXPECT_NEAR(vector.length(), 5.0, 1e-12);
  EXPECT_NEAR(start.angleTo(vector, AcGeVector3d::kZAxis), std::fmod(40 * 0.2, 2 * kPi), 1e-9);
  const AcGeVector3d refused = vector;
  EXPECT_FALSE(turns.GetNextVector(vector));
  EXPECT_TRUE(vector.isEqualTo(refused));

  const int saved = CVector3dRotate::s_MaxNum;
  CVector3dRotate::s_MaxNum = 2;
  CVector3dRotate few(start, AcGeVector3d::kZAxis);
  EXPECT_TRUE(few.GetNextVector(vector));
  EXPECT_TRUE(few.GetNextVector(vector));
  EXPECT_FALSE(few.GetNextVector(vector));
  CVector3dRotate::s_MaxNum = saved;
}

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
  };
  for (const PointCase& row : cases) {
    for (int first = 0; first < OuterFaceCount(row.solid); ++first) {
      EXPECT_EQ(Judge(FaceFirst(row.solid, first), row.point), row.expected)
          << row.name << ", face " << first << " first";
    }
  }
}

TEST(PointInSolid, ClassifiesTheSamePointsOfAPlacedMember) {
  for (const auto& [where, placement] : Placements()) {
    const Member wall = Place(Wall(), placement, where);
    auto at = [&](double x, double y, double z) { return placement * AcGePoint3d(x, y, z); };
    EXPECT_EQ(Judge(wall.solid, at(250, 10, 150)), kIn) << wall.name;
    EXPECT_EQ(Judge(wall.solid, at(150, 10, 150)), kOut) << wall.name;
    EXPECT_EQ(Judge(wall.solid, at(150, 0, 150)), kOut) << wall.name;
    EXPECT_EQ(Judge(wall.solid, at(50, 0, 150)), kOn) << wall.name;
  }
}

TEST(PointInSolid, TurnsARayThatGrazesAnEdgeAndGivesUpWithoutTurns) {
  // The first face of the L from vertex 2, sides first, faces +Y: the first ray from (100, 50, 50)
  // runs up the reflex edge of the L.
  const Ent3dData solid = LPrism(2, false).solid;
  EXPECT_EQ(Judge(solid, {100, 50, 50}), kIn);
  const int saved = CVector3dRotate::s_MaxNum;
  CVector3dRotate::s_MaxNum = 0;
  EXPECT_EQ(Judge(solid, {100, 50, 50}), kInvalid);
  EXPECT_EQ(Judge(solid, {150, 50, 50}), kIn);
  CVector3dRotate::s_MaxNum = saved;
}

TEST(PointInSolid, GivesNoAnswerForFewerThanThreeFacesInsideTheGrownBox) {
  SolidBuilder builder;
  builder.Face({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  builder.Face({{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}});
  const Ent3dData two = builder.Build();
  EXPECT_EQ(Judge(two, {5, 5, 2}), kInvalid);
  EXPECT_EQ(Judge(two, {5, 5, 6}), kOut);
  EXPECT_EQ(Judge(Ent3dData(), {0, 0, 0}), kInvalid);
}

// ---- Re-orientation ------------------------------------------------------------------------------

AcGePoint3d CentreOf(const Loop& loop) {
  AcGeVector3d sum;
  for (const AcGePoint3d& p : loop) sum += p.asVector();
  return AcGePoint3d::kOrigin + sum / static_cast<double>(loop.size());
}

/// Every face of `rebuilt` runs as the face with the same centre in `outward` does, which faces
/// out; and the holes of `rebuilt` run as the face they follow.
void ExpectOrientedLike(const Ent3dData& rebuilt, const Ent3dData& outward, const std::string& name) {
  const std::vector<RecordFace> expected = Faces(outward);
  const std::vector<RecordFace> faces = Faces(rebuilt);
  ASSERT_EQ(faces.size(), expected.size()) << name;
  AcGeVector3d outerSense;
  for (const RecordFace& face : faces) {
    const AcGeVector3d sense = VectorArea(face.points);
    if (face.hole) {
      EXPECT_GT(sense.dotProduct(outerSense), 0) << name << ": a hole runs against its face";
      continue;
    }
    outerSense = sense;
    const AcGePoint3d centre = CentreOf(face.points);
    const auto match = std::find_if(expected.begin(), expected.end(), [&](const RecordFace& other) {
      return !other.hole && CentreOf(other.points).distanceTo(centre) < 1e-6;
    });
    ASSERT_NE(match, expected.end()) << name << ": a face moved";
    EXPECT_GT(sense.dotProduct(VectorArea(match->points)), 0)
        << name << ": face at " << centre.x << ", " << centre.y << ", " << centre.z << " faces in";
  }
}

/// The record with the entries at `positions` (entry numbers) reversed.
Ent3dData Reversed(const Ent3dData& data, const std::set<int>& positions) {
  Ent3dData out = data;
  int entry = 0;
  for (int at = 0; at < out.m_faceDefineArr.length(); at += std::abs(out.m_faceDefineArr[at]) + 1, ++entry) {
    if (!positions.contains(entry)) continue;
    std::reverse(out.m_faceDefineArr.asArrayPtr() + at + 1,
                 out.m_faceDefineArr.asArrayPtr() + at + 1 + std::abs(out.m_faceDefineArr[at]));
  }
  return out;
}

TEST(ReBuildEntFace, TurnsEveryFaceOutwards) {
  struct Row {
    std::string name;
    Ent3dData outward;
    std::set<int> reversed;
  };
  const std::vector<Row> rows = {
      {"cube, every face clockwise", Box(0, 10).solid, {0, 1, 2, 3, 4, 5}},
      {"cube already outward", Box(0, 10).solid, {}},
      // The top runs clockwise from (100, 300), where the midpoint of its first and third points lies
      // outside it.
      {"L prism with its top from (100, 300) reversed", Prism(From(kL, 5), {}, 0, 100), {1}},
      {"L prism with its floor and two sides reversed", LPrism(3).solid, {0, 3, 5}},
      {"box with a blind pocket", PocketedBox(), {}},
      {"box with a blind pocket, its floor reversed", PocketedBox(), {11}},
      {"wall with two windows, a window rim and a side reversed", Wall().solid, {1, 8}},
      {"tube, top and an inner side reversed", Tube().solid, {2, 9}},
      {"column", Column(16).solid, {0, 4, 7}},
  };
  for (const Row& row : rows) {
    Ent3dData data = Reversed(row.outward, row.reversed);
    ASSERT_TRUE(CReBuildEntFace::ReBuildEntFace(data)) << row.name;
    ExpectOrientedLike(data, row.outward, row.name);
    EXPECT_TRUE(data.IsDataValid()) << row.name;
  }
}

TEST(ReBuildEntFace, RefusesARecordWithoutFaces) {
  Ent3dData data;
  data.m_ptArr.append(AcGePoint3d(0, 0, 0));
  data.m_isEndPtArr.append(true);
  data.m_faceDefineArr.append(2);
  data.m_faceDefineArr.append(0);
  data.m_faceDefineArr.append(0);
  const Ent3dData before = data;
  EXPECT_FALSE(CReBuildEntFace::ReBuildEntFace(data));
  EXPECT_EQ(data.m_faceDefineArr.length(), before.m_faceDefineArr.length());
}

}  // namespace
