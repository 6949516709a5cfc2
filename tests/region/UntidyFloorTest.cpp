// Floors of known rooms drawn the way people draw in a hurry: walls stopping short of or running
// past their corners, T and cross junctions by up to 0.9 of the snap, flat arcs over walls and
// overlapping runs. Each must give exactly its rooms in every order, turned, mirrored and at site
// coordinates.
#include <quoin/region/CAreaAnalyseOpr.h>

#include "RegionTestSupport.h"

#include <cmath>
#include <numbers>

using namespace region_test;

namespace {

/// The area between an arc of included angle `sweep` (radians) and its chord `chord`.
double SegmentArea(double chord, double sweep) {
  const double radius = chord / (2.0 * std::sin(sweep / 2.0));
  return radius * radius / 2.0 * (sweep - std::sin(sweep));
}

struct Floor {
  const char* name;
  Plan plan;
  std::vector<double> rooms;
};

std::vector<double> Rooms(const BorderList& borders) {
  CAreaAnalyse::AreaList regions;
  CAreaAnalyseOpr().AnalyseAreas(borders, regions, 0);
  return Areas(regions);
}

/// Two rooms of 4000 x 3000 side by side; the outer corner (8000, 3000) drawn with both walls
/// running 0.9 past it.
Plan TwoRoomsRunPast() {
  return {{0, 0, 8000, 0},
          {0, 3000, 8000.9, 3000},
          {8000, 0, 8000, 3000.9},
          {0, 0, 0, 3000},
          {4000, 0, 4000, 3000}};
}

/// Four rooms of 3000 x 2000 about a through wall y = 2000; the partition x = 3000 stops short of
/// it from above and from below, and the through wall stops short of both outer walls.
Plan CrossStoppingShort(double gap) {
  Plan plan;
  AddRect(plan, 0, 0, 6000, 4000);
  plan.push_back({gap, 2000, 6000 - gap, 2000});
  plan.push_back({3000, 0, 3000, 2000 - gap});
  plan.push_back({3000, 4000, 3000, 2000 + gap});
  return plan;
}

/// The lens between the straight wall y = 0 and a curved wall from (500, 300) to (5500, 300)
/// dipping `dip` below it: the part of the circle below the wall.
double LensBelow(double dip) {
  const double chord = 5000.0;
  const double rise = 300.0 + dip;
  const double radius = (chord * chord / 4.0 + rise * rise) / (2.0 * rise);
  const double centre = 300.0 - rise + radius;  // above the wall
  const double half = std::sqrt(radius * radius - centre * centre);
  return radius * radius * std::acos(centre / radius) - centre * half;
}

}  // namespace

TEST(UntidyFloors, GiveTheirRoomsWithinTheSnap) {
  const double bay = 8.0 * kPi / 180.0;
  const Floor floors[] = {
      {"walls each stopping 0.8 short of both corners",
       {{0.8, 0, 5999.2, 0}, {6000, 0.8, 6000, 3999.2}, {5999.2, 4000, 0.8, 4000}, {0, 3999.2, 0, 0.8}},
       {24e6}},
      {"walls each running 0.9 past both corners",
       {{-0.9, 0, 6000.9, 0}, {6000, -0.9, 6000, 4000.9}, {6000.9, 4000, -0.9, 4000}, {0, 4000.9, 0, -0.9}},
       {24e6}},
      {"an outer corner run past by 0.9", TwoRoomsRunPast(), {12e6, 12e6}},
      {"a cross stopping 0.5 short", CrossStoppingShort(0.5), {6e6, 6e6, 6e6, 6e6}},
      {"a cross stopping 0.9 short", CrossStoppingShort(0.9), {6e6, 6e6, 6e6, 6e6}},
      {"a D of a wall and an 8 degree arc",
       {{0, 0, 6000, 0}, {0, 0, 6000, 0, std::tan(bay / 4.0)}},
       {SegmentArea(6000, bay)}},
      {"a D of a 9000 wall and an arc of 9.9 degrees rising 194",
       {{0, 0, 9000, 0}, {9000, 0, 0, 0, -std::tan(9.9 * kPi / 180.0 / 4.0)}},
       {SegmentArea(9000, 9.9 * kPi / 180.0)}},
      // The lens below the wall spans 6.7 degrees and rises 17: a room of its own.
      {"a curved wall dipping 17 below a straight one",
       [] {
         Plan plan;
         AddRect(plan, 0, 0, 6000, 4000);
         plan.push_back({500, 300, 5500, 300, 2.0 * 317.0 / 5000.0});
         return plan;
       }(),
       {24e6, LensBelow(17.0)}},
      // Runs overlapping one after another, one of them leaning 0.01 over its length, crossed by a
      // wall that runs 0.4 past them: nothing closes.
      {"overlapping runs crossed by a wall running past",
       {{0, 0, 2000, 0},
        {1900, 0, 4000, 0.01},
        {3900, 0, 6000, 0},
        {5900, 0, 8000, 0},
        {3950, 3000, 3950, -0.4}},
       {}},
  };
  for (const Floor& floor : floors) {
    for (const Drawing& drawing : Drawings(floor.plan)) {
      // Every corner lands on its crossing, so the rooms are exact but for the rounding of
      // coordinates near 6e8: a few 1e-7 along a perimeter of some 20000.
      EXPECT_TRUE(SameAreas(Rooms(drawing.borders), floor.rooms, 0.01)) << floor.name << ", " << drawing.name;
    }
  }
}
