/*
 * Exercises four functions that thin a point list in place by dropping repeated points and points
 * on a straight run, for closed rings and open lines in 2D and 3D. A table runs each row's input
 * through its `Form` and compares the survivors exactly with the expected list. A second test
 * thins finely divided curves and checks that many small, individually acceptable removals do not
 * add up to a coarse chord.
 */
#include <gtest/gtest.h>

#include <quoin/calc/CUniteLine.h>

#include "calc/CalcCases.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using calc_cases::kPi;
using calc_cases::Ring;
using Thinning = std::function<void(AcArray<AcGePoint3d>&, double)>;

// Holding the function as a value lets one table mix all four variants, and the name tells them
// apart in a failure message.
struct Form {
  const char* name;
  Thinning thin;
};
const Form kLoop2d{"UniteLoopLine2d", CUniteLine::UniteLoopLine2d};
const Form kLoop3d{"UniteLoopLine3d", CUniteLine::UniteLoopLine3d};
const Form kLine2d{"UniteLine2d", CUniteLine::UniteLine2d};
const Form kLine3d{"UniteLine3d", CUniteLine::UniteLine3d};

// Compares exactly and in order, since thinning may only drop points: a survivor that was
// averaged, shifted or moved to another place in the list counts as a failure.
bool SamePoints(const AcArray<AcGePoint3d>& a, const AcArray<AcGePoint3d>& b) {
  if (a.length() != b.length()) return false;
  for (int i = 0; i < a.length(); ++i) {
    if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
  }
  return true;
}

/// The points of a regular polygon of `count` corners and `radius` about the origin.
AcArray<AcGePoint3d> RegularPolygon(int count, double radius, double z = 0.0) {
  AcArray<AcGePoint3d> points;
  // Stops one step short of a full turn, so the first point is not repeated at the end.
  for (int i = 0; i < count; ++i) {
    const double angle = 2 * kPi * i / count;
    points.append(AcGePoint3d(radius * std::cos(angle), radius * std::sin(angle), z));
  }
  return points;
}

}  // namespace

TEST(CUniteLine, RemovesRepeatedAndStraightPoints) {
  struct Case {
    std::string name;
    Form form;
    // Points are compared within this value in all forms, but directions within it in 3D and
    // within a thousandth of it in 2D. The point (5, 0.001) shows the gap at 0.1: its directions
    // differ by 0.0004, too much for 2D (0.0001) but not for 3D.
    double tol;
    AcArray<AcGePoint3d> in;
    AcArray<AcGePoint3d> out;
  };
  // In the first row (5.05, 0.05) must go as a repeat before directions are compared; its own
  // direction is off by about 0.01, so it would not pass as straight in 2D. The open rows with tol
  // 1.0 and 0.5 turn from (1, 0, 0) to (0, 1, 0), a difference of 1 per axis, so the corner goes
  // in one and stays in the other.
  const Case cases[] = {
      {"repeat, then the straight point it leaves", kLoop2d, 0.1,
       Ring({{0, 0, 0}, {5, 0, 0}, {5.05, 0.05, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}),
       Ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}})},
      {"first point in the middle of a side", kLoop2d, 0.1,
       Ring({{5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}),
       Ring({{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}})},
      {"the 2D ring does not compare its last point with its first", kLoop2d, 0.1,
       Ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0.05, 0, 0}}),
       Ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0.05, 0, 0}})},
      {"2D compares x and y only and carries z", kLoop2d, 0.1,
       Ring({{0, 0, 0}, {5, 0, 3}, {10, 0, 0}, {10, 10, 4}, {0, 10, 0}}),
       Ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 4}, {0, 10, 0}})},
      {"2D directions agree within tol / 1000 only", kLoop2d, 0.1,
       Ring({{0, 0, 0}, {5, 0.001, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}),
       Ring({{0, 0, 0}, {5, 0.001, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}})},
      {"3D directions agree within tol", kLoop3d, 0.1,
       Ring({{0, 0, 0}, {5, 0.001, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}),
       Ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}})},
      {"a run of three equal points leaves one", kLoop3d, 0.1,
       Ring({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {9, 0, 0}, {9, 9, 0}}),
       Ring({{0, 0, 0}, {9, 0, 0}, {9, 9, 0}})},
      {"the 3D ring compares its last point with its first", kLoop3d, 0.1,
       Ring({{0, 0, 0}, {9, 0, 0}, {9, 9, 0}, {0, 9, 0}, {0.05, 0, 0.05}}),
       Ring({{0, 0, 0}, {9, 0, 0}, {9, 9, 0}, {0, 9, 0}})},
      {"3D compares z", kLoop3d, 0.1, Ring({{0, 0, 0}, {0, 0, 5}, {9, 0, 0}, {9, 9, 0}}),
       Ring({{0, 0, 0}, {0, 0, 5}, {9, 0, 0}, {9, 9, 0}})},
      {"three points of a 3D ring stay, repeats and all", kLoop3d, 0.1,
       Ring({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}), Ring({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}})},
      {"a 3D ring of equal points keeps one", kLoop3d, 0.1,
       Ring({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}), Ring({{1, 1, 1}})},
      {"a 2D ring of equal points keeps one", kLoop2d, 0.1,
       Ring({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}}), Ring({{1, 1, 0}})},
      {"two points of a 2D ring stay", kLoop2d, 0.1, Ring({{0, 0, 0}, {0, 0, 0}}),
       Ring({{0, 0, 0}, {0, 0, 0}})},
      {"open ends stay", kLine2d, 0.1, Ring({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), Ring({{0, 0, 0}, {2, 0, 0}})},
      {"open repeat of the previous point", kLine2d, 0.1, Ring({{0, 0, 0}, {0.05, 0, 0}, {5, 5, 0}}),
       Ring({{0, 0, 0}, {5, 5, 0}})},
      {"open 3D within tol 1.0", kLine3d, 1.0, Ring({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}),
       Ring({{0, 0, 0}, {5, 5, 0}})},
      {"open 3D within tol 0.5", kLine3d, 0.5, Ring({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}),
       Ring({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}})},
      {"open 3D on a slope", kLine3d, 0.01, Ring({{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 1, 3}}),
       Ring({{0, 0, 0}, {2, 0, 2}, {3, 1, 3}})},
      {"open 3D keeps a repeat of the first point at the end", kLine3d, 0.1,
       Ring({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 0, 0}}),
       Ring({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 0, 0}})},
      {"two open points stay", kLine3d, 0.1, Ring({{0, 0, 0}, {0, 0, 0}}), Ring({{0, 0, 0}, {0, 0, 0}})},
  };
  // The minimum size applies to the input, not the result: three points of a 3D ring stay even
  // when repeated, while five equal ones shrink to one.
  for (const Case& c : cases) {
    // Thinning overwrites its argument, so it works on a copy and the table stays intact.
    AcArray<AcGePoint3d> points = c.in;
    c.form.thin(points, c.tol);
    EXPECT_TRUE(SamePoints(points, c.out))
        << c.form.name << ": " << c.name << "\n got  " << calc_cases::Text(points) << "\n want "
        << calc_cases::Text(c.out);
  }
}

// Judged only against its original neighbours, every corner of the circle would look straight and
// could go.
TEST(CUniteLine, AGentleCurveKeepsChordsCloseToIt) {
  // Neighbouring unit chords of a 72-gon differ by 2 sin(2.5 deg) = 0.087, within tol 0.1 on each
  // axis. Measured to the next remaining point, a direction turns by half the angle of the chords
  // on both sides; once those span 15 degrees their difference, 2 sin(7.5 deg) = 0.26, exceeds
  // 0.1 on some axis. So no remaining chord spans more than 15 degrees.
  const double radius = 1000;
  // A chord over 15 degrees is 2 r sin(7.5 deg), about 261 here; the small addition absorbs
  // rounding.
  const double longestChord = 2 * radius * std::sin(kPi / 24) + 1e-9;
  for (bool open : {false, true}) {
    const Form& form = open ? kLine3d : kLoop3d;
    AcArray<AcGePoint3d> points = RegularPolygon(72, radius);
    // Open forms keep both ends, so without this point the last side of the circle would go
    // untested.
    if (open) points.append(points[0]);  // the whole circle, from its first point back to it
    form.thin(points, 0.1);
    // Chords of at most 15 degrees need at least 360 / 15 = 24 points to go round.
    ASSERT_GE(points.length(), 24) << form.name;
    for (int i = 0; i < points.length(); ++i) {
      // The wrap-around checks the ring's closing chord; for the open line it pairs two equal ends
      // and gives length 0.
      const AcGePoint3d& next = points[(i + 1) % points.length()];
      EXPECT_LE(points[i].distanceTo(next), longestChord) << form.name << " chord " << i;
    }
  }

  // The same holds for the far finer directions of the 2D forms: an arc of 2000 points turning
  // 5e-5 radians per step, tol 0.1, so directions must agree within 1e-4.
  AcArray<AcGePoint3d> arc;
  // Steps are 1e5 * 5e-5 = 5 long, far above tol, so no point goes as a repeat and only directions
  // decide.
  const double bigRadius = 1e5;
  for (int i = 0; i < 2000; ++i) {
    const double angle = 5e-5 * i;
    arc.append(AcGePoint3d(bigRadius * std::cos(angle), bigRadius * std::sin(angle), 0.0));
  }
  // The ends are saved first because thinning changes the array in place.
  const AcGePoint3d first = arc[0];
  const AcGePoint3d last = arc[arc.length() - 1];
  CUniteLine::UniteLine2d(arc, 0.1);
  // A difference within 1e-4 per axis is at most 1.41e-4 overall, so the two chords at a dropped
  // point span fewer than six steps together. Remaining chords thus cover at most five steps,
  // which leaves about 400 points; 333 allows some slack.
  EXPECT_GE(arc.length(), 2000 / 6);
  EXPECT_TRUE(
      SamePoints(AcArray<AcGePoint3d>{arc[0], arc[arc.length() - 1]}, AcArray<AcGePoint3d>{first, last}));
}
