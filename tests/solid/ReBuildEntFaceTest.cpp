// The re-orientation of a solid's faces so that they face out.
#include <gtest/gtest.h>

#include <quoin/solid/CReBuildEntFace.h>

#include "solid/SolidCases.h"

#include <functional>
#include <set>

namespace {

using namespace solid_cases;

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

/// The mean of the points, summed from the first so that site coordinates keep their digits.
AcGePoint3d CentreOf(const Loop& loop) {
  AcGeVector3d sum;
  for (const AcGePoint3d& p : loop) sum += p - loop[0];
  return loop[0] + sum / static_cast<double>(loop.size());
}

/// Every face of `rebuilt` runs as the face with the same centre in `outward` does, which faces
/// out; and the holes of `rebuilt` run as the face they follow.
void ExpectOrientedLike(const Ent3dData& rebuilt, const Ent3dData& outward, const std::string& name) {
  struct Outward {
    AcGePoint3d centre;
    AcGeVector3d sense;
  };
  std::vector<Outward> expected;
  for (const RecordFace& face : Faces(outward)) {
    if (!face.hole) expected.push_back({CentreOf(face.points), VectorArea(face.points)});
  }
  const std::vector<RecordFace> faces = Faces(rebuilt);
  ASSERT_EQ(CountFaces(rebuilt, false), static_cast<int>(expected.size())) << name;
  AcGeVector3d outerSense;
  for (const RecordFace& face : faces) {
    const AcGeVector3d sense = VectorArea(face.points);
    if (face.hole) {
      EXPECT_GT(sense.dotProduct(outerSense), 0) << name << ": a hole runs against its face";
      continue;
    }
    outerSense = sense;
    const AcGePoint3d centre = CentreOf(face.points);
    const auto match = std::find_if(expected.begin(), expected.end(), [&](const Outward& other) {
      return other.centre.distanceTo(centre) < 1e-6;
    });
    ASSERT_NE(match, expected.end()) << name << ": a face moved";
    EXPECT_GT(sense.dotProduct(match->sense), 0)
        << name << ": face at " << centre.x << ", " << centre.y << ", " << centre.z << " faces in";
  }
  EXPECT_EQ(CountFaces(rebuilt, true), CountFaces(outward, true)) << name;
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

TEST(ReBuildEntFace, TurnsOutTheFacesOfConcaveMembers) {
  const std::vector<std::pair<std::string, Ent3dData>> members = {
      {"T prism from vertex 3", Prism(From(kT, 3), {}, 0, 3000)},
      {"U prism from vertex 6, sides first", Prism(From(kU, 6), {}, 0, 100, false)},
  };
  for (const auto& [name, outward] : members) {
    // One face reversed; four, with the T's caps and the two faces of its crook from vertex 3
    // (the U's sides come first); every other face.
    for (const std::set<int>& reversed :
         {std::set<int>{1}, std::set<int>{0, 1, 5, 6}, std::set<int>{0, 2, 4, 6, 8}}) {
      Ent3dData data = Reversed(outward, reversed);
      ASSERT_TRUE(CReBuildEntFace::ReBuildEntFace(data)) << name;
      ExpectOrientedLike(data, outward, name);
    }
  }
}

/// The entries (counting holes) of a record whose faces `pick` selects.
std::set<int> EntriesWhere(const Ent3dData& data, const std::function<bool(const RecordFace&)>& pick) {
  std::set<int> entries;
  const std::vector<RecordFace> faces = Faces(data);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (pick(faces[i])) entries.insert(static_cast<int>(i));
  }
  return entries;
}

struct Footprint {
  std::string name;
  Profile outline;
  std::vector<Profile> bores;
};

Profile Reversed(Profile profile) {
  std::reverse(profile.begin(), profile.end());
  return profile;
}

TEST(ReBuildEntFace, TurnsOutTubesOfWideBoresAndColumnsOfManySides) {
  constexpr double kHeight = 3000;
  std::vector<Footprint> footprints;
  for (const double bore : {100.0, 400.0, 540.0}) {
    const double rim = (600 - bore) / 2;
    footprints.push_back({"square tube 600 with a bore of " + std::to_string(static_cast<int>(bore)),
                          Rectangle(0, 0, 600, 600),
                          {Rectangle(rim, rim, rim + bore, rim + bore)}});
  }
  footprints.push_back(
      {"round tube 600 of 64 sides, bore 540", RegularPolygon(64, 300), {RegularPolygon(64, 270)}});
  for (const int sides : {8, 64, 170, 400}) {
    footprints.push_back(
        {"round column of " + std::to_string(sides) + " sides", RegularPolygon(sides, 300), {}});
  }

  for (const Footprint& footprint : footprints) {
    double area = PolygonArea(footprint.outline);
    for (const Profile& bore : footprint.bores) area -= PolygonArea(bore);
    const double volume = area * kHeight;
    const std::size_t n = footprint.outline.size();
    const std::vector<std::size_t> starts =
        n <= 8 ? std::vector<std::size_t>{0, 1, 2, 3} : std::vector<std::size_t>{0, 1, n / 2};
    for (const std::size_t start : starts) {
      for (const bool drawnOutward : {true, false}) {
        // Drawn the other way round, the prism faces in everywhere.
        std::vector<Profile> bores;
        for (const Profile& bore : footprint.bores) bores.push_back(From(bore, start));
        std::vector<Profile> drawnBores;
        for (const Profile& bore : bores) drawnBores.push_back(drawnOutward ? bore : Reversed(bore));
        const Profile outline = From(footprint.outline, start);
        const Ent3dData outward = Prism(outline, bores, 0, kHeight);
        const Ent3dData drawn = Prism(drawnOutward ? outline : Reversed(outline), drawnBores, 0, kHeight);
        auto cap = [](const RecordFace& face) { return !face.hole && face.points[0].z == face.points[2].z; };
        auto top = [&](const RecordFace& face) { return cap(face) && face.points[0].z == kHeight; };
        const std::vector<std::pair<std::string, std::set<int>>> reversals = {
            {"as drawn", {}},
            {"top reversed", EntriesWhere(drawn, top)},
            {"caps reversed", EntriesWhere(drawn, cap)},
        };
        for (const auto& [how, entries] : reversals) {
          for (const auto& [where, placement] : Placements()) {
            Ent3dData data = Reversed(drawn, entries);
            data.TransFormBy(placement);
            Ent3dData expected = outward;
            expected.TransFormBy(placement);
            std::ostringstream name;
            name << footprint.name << " from vertex " << start << (drawnOutward ? "" : ", drawn inward")
                 << ", " << how << ", " << where;
            ASSERT_TRUE(CReBuildEntFace::ReBuildEntFace(data)) << name.str();
            // Each vertex is good to the site tolerance, which moves the volume by as much per unit of
            // surface.
            EXPECT_NEAR(EnclosedVolume(data), volume, quoin::test::kSiteTol * NetArea(data)) << name.str();
            ExpectOrientedLike(data, expected, name.str());
          }
        }
      }
    }
  }
}

TEST(ReBuildEntFace, TakesTheSenseOfASliverFromItsNeighbours) {
  // A corner cut off by 0.1 leaves a face 0.14 wide, no point of which lies clear of its edges:
  // on a room-sized block, and in the bore of a tube, where the caps' holes are its neighbours.
  const Profile chamfered = {{0, 0}, {5999.9, 0}, {6000, 0.1}, {6000, 4000}, {0, 4000}};
  const Profile chamferedBore = {{200, 200}, {399.9, 200}, {400, 200.1}, {400, 400}, {200, 400}};
  struct Row {
    std::string name;
    Ent3dData outward;
    std::set<int> reversed;  ///< the sliver, and other entries
  };
  // The caps come first with their holes, then the sides of the outline and of the bore.
  const Ent3dData tube = Prism(Rectangle(0, 0, 600, 600), {chamferedBore}, 0, 3000);
  const std::vector<Row> rows = {
      {"chamfered block, the sliver and the top reversed", Prism(chamfered, {}, 0, 3000), {1, 3}},
      {"tube with a chamfered bore, the sliver and the top reversed", tube, {2, 9}},
      {"tube with a chamfered bore, the sliver and the holes reversed", tube, {1, 3, 9}},
  };
  for (const Row& row : rows) {
    for (const auto& [where, placement] : Placements()) {
      Ent3dData data = Reversed(row.outward, row.reversed);
      data.TransFormBy(placement);
      Ent3dData expected = row.outward;
      expected.TransFormBy(placement);
      ASSERT_TRUE(CReBuildEntFace::ReBuildEntFace(data)) << row.name << ", " << where;
      ExpectOrientedLike(data, expected, row.name + ", " + where);
    }
  }
}

}  // namespace
