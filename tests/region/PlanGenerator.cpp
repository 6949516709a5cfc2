#include "PlanGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <vector>

namespace regionops {

namespace {

using Random = std::mt19937;

/// How untidily walls are drawn, against a snap of 1.0: ends over- or undershoot a corner, T or
/// cross by up to 0.9 of the snap (along the wall by up to 0.75 from the tidy junction, plus a
/// sideways move of the wall it meets of up to 0.15); where a wall only goes on in line, the two
/// ends stay within the snap of each other (0.45 each along, 0.15 each sideways). A wall drawn
/// twice lies up to 0.6 beside itself, pieces of a wall leave gaps of up to 0.9 between them,
/// and room outlines have their corners up to 0.45 off on each axis.
constexpr double kAlongReach = 0.75;
constexpr double kInLineReach = 0.45;
constexpr double kSideways = 0.15;
constexpr double kBeside = 0.6;
constexpr double kGap = 0.9;
constexpr double kCornerReach = 0.45;
/// A bay rises at least this far over its chord: far clear of the snap.
constexpr double kRiseOverSnap = 3.0;

double Uniform(Random& random, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(random);
}

int Between(Random& random, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(random);
}

bool Chance(Random& random, double p) {
  return std::bernoulli_distribution(p)(random);
}

/// An error of either sign up to `reach`, half the time in the outer tenth of it: drawings are
/// tested where they reach the snap, not only inside it.
double Error(Random& random, double reach) {
  const double size = Chance(random, 0.5) ? Uniform(random, 0.9 * reach, reach) : Uniform(random, 0.0, reach);
  return Chance(random, 0.5) ? size : -size;
}

CGeBorder Segment(double x1, double y1, double x2, double y2, double bulge = 0.0) {
  return CGeBorder(AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x2, y2, 0.0), bulge);
}

/// One block: its grid lines and which walls stand.
struct Block {
  double x0 = 0.0;
  double y0 = 0.0;
  std::vector<double> xs;  // grid lines, ascending
  std::vector<double> ys;
  bool curvedBottom = false;
  bool allWalls = true;  // no interior wall left out: every cell is a room of its own

  double Width() const { return xs.back() - xs.front(); }
  double Height() const { return ys.back() - ys.front(); }
};

Block RandomBlock(Random& random, double x0, double y0) {
  Block block;
  block.x0 = x0;
  block.y0 = y0;
  const int nx = Between(random, 1, 5);
  const int ny = Between(random, 1, 5);
  block.xs.push_back(x0);
  for (int i = 0; i < nx; ++i) block.xs.push_back(block.xs.back() + std::round(Uniform(random, 600, 3000)));
  block.ys.push_back(y0);
  for (int j = 0; j < ny; ++j) block.ys.push_back(block.ys.back() + std::round(Uniform(random, 600, 3000)));
  return block;
}

/// A bay on the outer wall from a to b: an arc between its ends bulging out to the right of a -> b
/// (counter-clockwise),
/// of any sweep up to a half circle whose rise clears the snap by far.
CGeBorder Bay(Random& random, double x1, double y1, double x2, double y2) {
  const double chord = std::hypot(x2 - x1, y2 - y1);
  const double lowest = 2.0 * kRiseOverSnap / chord;  // bulge = 2 rise / chord
  const double bulge = std::exp(Uniform(random, std::log(lowest), 0.0));
  return Segment(x1, y1, x2, y2, bulge);
}

/// The walls of a block as tidy borders (one per grid edge), its bays, columns and stubs.
void AddBlock(Random& random, Block& block, BorderList& walls, BorderList& extras) {
  const int nx = static_cast<int>(block.xs.size()) - 1;
  const int ny = static_cast<int>(block.ys.size()) - 1;
  // Horizontal edges.
  for (int j = 0; j <= ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      const bool outer = j == 0 || j == ny;
      if (!outer && !Chance(random, 0.8)) {
        block.allWalls = false;
        continue;
      }
      double bulge = 0.0;
      if (j == 0 && block.curvedBottom && Chance(random, 0.5))
        bulge = Uniform(random, 0.05, 0.4);  // outwards
      walls.Add(Segment(block.xs[i], block.ys[j], block.xs[i + 1], block.ys[j], bulge));
      // A bay on top of the block: a D-shaped room against the top wall.
      if (j == ny && Chance(random, 0.15))
        walls.Add(Bay(random, block.xs[i + 1], block.ys[j], block.xs[i], block.ys[j]));
    }
  }
  // Vertical edges.
  for (int i = 0; i <= nx; ++i) {
    for (int j = 0; j < ny; ++j) {
      const bool outer = i == 0 || i == nx;
      if (!outer && !Chance(random, 0.8)) {
        block.allWalls = false;
        continue;
      }
      walls.Add(Segment(block.xs[i], block.ys[j], block.xs[i], block.ys[j + 1]));
    }
  }
  // Columns at cell centres, stubs from the middle of a cell's bottom line.
  for (int i = 0; i < nx; ++i) {
    for (int j = 0; j < ny; ++j) {
      const double cx = (block.xs[i] + block.xs[i + 1]) / 2.0;
      const double cy = (block.ys[j] + block.ys[j + 1]) / 2.0;
      const double room = std::min(block.xs[i + 1] - block.xs[i], block.ys[j + 1] - block.ys[j]);
      const double size = std::round(Uniform(random, 0.05, 0.15) * room);
      if (Chance(random, 0.3)) {
        if (Chance(random, 0.5)) {
          extras.Add(Segment(cx - size, cy - size, cx + size, cy - size));
          extras.Add(Segment(cx + size, cy - size, cx + size, cy + size));
          extras.Add(Segment(cx + size, cy + size, cx - size, cy + size));
          extras.Add(Segment(cx - size, cy + size, cx - size, cy - size));
        } else {
          extras.Add(Segment(cx - size, cy, cx + size, cy, 1.0));
          extras.Add(Segment(cx + size, cy, cx - size, cy, 1.0));
        }
      }
      if (Chance(random, 0.2)) {
        const double length = std::round(Uniform(random, 0.1, 0.25) * (block.ys[j + 1] - block.ys[j]));
        const double x = cx + 0.3 * (block.xs[i + 1] - block.xs[i]);
        extras.Add(Segment(x, block.ys[j], x, block.ys[j] + length));
      }
    }
  }
}

/// Collinear straight walls that continue one another, joined into runs.
std::vector<std::vector<CGeBorder>> Runs(const BorderList& walls) {
  std::vector<CGeBorder> straight;
  std::vector<std::vector<CGeBorder>> runs;
  for (const CGeBorder& wall : walls) {
    if (wall.IsArc() != 0) {
      runs.push_back({wall});
    } else {
      straight.push_back(wall);
    }
  }
  // Walls are horizontal or vertical: order each line's walls along it.
  std::sort(straight.begin(), straight.end(), [](const CGeBorder& a, const CGeBorder& b) {
    const bool ah = a.GetPointBegin().y == a.GetPointEnd().y;
    const bool bh = b.GetPointBegin().y == b.GetPointEnd().y;
    if (ah != bh) return ah;
    const double aLine = ah ? a.GetPointBegin().y : a.GetPointBegin().x;
    const double bLine = bh ? b.GetPointBegin().y : b.GetPointBegin().x;
    if (aLine != bLine) return aLine < bLine;
    const double aAt = ah ? a.GetPointBegin().x : a.GetPointBegin().y;
    const double bAt = bh ? b.GetPointBegin().x : b.GetPointBegin().y;
    return aAt < bAt;
  });
  for (const CGeBorder& wall : straight) {
    if (!runs.empty() && runs.back().back().IsArc() == 0 &&
        runs.back().back().GetPointEnd().isEqualTo(wall.GetPointBegin()) &&
        (runs.back().back().GetPointBegin().y == runs.back().back().GetPointEnd().y) ==
            (wall.GetPointBegin().y == wall.GetPointEnd().y)) {
      runs.back().push_back(wall);
    } else {
      runs.push_back({wall});
    }
  }
  return runs;
}

AcGePoint3d Along(const AcGePoint3d& p, const AcGeVector3d& unit, double d) {
  return p + unit * d;
}

/// Whether some wall ends at `p` or passes through it at more than 30 degrees to `dir`: `p` is a
/// corner, T or cross rather than a point where a wall goes on in line, or nearly so (where a
/// curved wall leaves a straight one, two ends stopping short would leave a gap of twice as much).
bool MeetsAcross(const BorderList& walls, const AcGePoint3d& p, const AcGeVector3d& dir) {
  for (const CGeBorder& wall : walls) {
    if (wall.IsPtOn(p, 1e-6) == 0) continue;
    const AcGeVector3d along = wall.GetTanVct(p).normal();
    if (std::abs(along.x * dir.y - along.y * dir.x) > 0.5 * dir.length()) return true;
  }
  return false;
}

/// Draws a straight wall from a to b the way people do; `walls` are the tidy walls it meets.
void DrawStraight(Random& random, AcGePoint3d a, AcGePoint3d b, const BorderList& walls, BorderList& drawn) {
  const AcGeVector3d unit = (b - a).normal();
  const AcGeVector3d side(-unit.y, unit.x, 0.0);
  // Moved sideways a little, ends that overshoot or stop short by up to 0.9 of the snap.
  const AcGeVector3d shift = side * Error(random, kSideways);
  const double reachA = MeetsAcross(walls, a, unit) ? kAlongReach : kInLineReach;
  const double reachB = MeetsAcross(walls, b, unit) ? kAlongReach : kInLineReach;
  a = Along(a, unit, Error(random, reachA)) + shift;
  b = Along(b, unit, Error(random, reachB)) + shift;
  const double length = a.distanceTo(b);
  if (Chance(random, 0.2) && length > 100.0) {
    // Cut in two pieces that overlap, or that leave a gap under the snap.
    const double cut = Uniform(random, 0.2, 0.8) * length;
    const double overlap = Chance(random, 0.5) ? Uniform(random, -kGap / 2.0, 5.0)
                                               : Uniform(random, 5.0, std::min(200.0, 0.2 * length));
    drawn.Add(CGeBorder(a, Along(a, unit, cut + overlap), 0.0));
    drawn.Add(CGeBorder(Along(a, unit, cut - overlap), b, 0.0));
    return;
  }
  drawn.Add(CGeBorder(a, b, 0.0));
  if (Chance(random, 0.05)) drawn.Add(CGeBorder(a, b, 0.0));  // drawn twice
  if (Chance(random, 0.08)) {
    // Drawn twice side by side.
    const AcGeVector3d beside = side * Error(random, kBeside);
    drawn.Add(CGeBorder(a + beside, b + beside, 0.0));
  }
  if (Chance(random, 0.1) && length > 100.0) {
    // A stretch of it drawn again, either way.
    const AcGePoint3d u = Along(a, unit, Uniform(random, 0.0, 0.5) * length);
    const AcGePoint3d v = Along(a, unit, Uniform(random, 0.5, 1.0) * length);
    drawn.Add(Chance(random, 0.5) ? CGeBorder(u, v, 0.0) : CGeBorder(v, u, 0.0));
  }
}

/// Draws every cell of a block that has all its walls as a closed outline of its own, each corner
/// up to 0.45 off on each axis.
void DrawRooms(Random& random, const Block& block, BorderList& drawn) {
  const auto jitter = [&](double x, double y) {
    return AcGePoint3d(x + Error(random, kCornerReach), y + Error(random, kCornerReach), 0.0);
  };
  for (std::size_t i = 0; i + 1 < block.xs.size(); ++i) {
    for (std::size_t j = 0; j + 1 < block.ys.size(); ++j) {
      const AcGePoint3d corners[] = {jitter(block.xs[i], block.ys[j]), jitter(block.xs[i + 1], block.ys[j]),
                                     jitter(block.xs[i + 1], block.ys[j + 1]),
                                     jitter(block.xs[i], block.ys[j + 1])};
      for (int k = 0; k < 4; ++k) drawn.Add(CGeBorder(corners[k], corners[(k + 1) % 4], 0.0));
    }
  }
}

/// The part of an arc between two of its parameters, turning its way.
CGeBorder SubArc(const CGeBorder& arc, double from, double to) {
  AcGePoint3d begin;
  AcGePoint3d end;
  arc.GetPointAtParam(from, begin);
  arc.GetPointAtParam(to, end);
  const double sweep = (to - from) * arc.GetAngle();
  return CGeBorder(begin, end, std::copysign(std::tan(sweep / 4.0), arc.GetBulge()));
}

/// Draws an arc: whole, twice, or as two pieces that overlap.
void DrawArc(Random& random, CGeBorder arc, const BorderList& walls, BorderList& drawn) {
  // Ends that overshoot or stop short along the circle, by as much as straight walls do.
  AcGePoint3d moved;
  for (const int atEnd : {0, 1}) {
    const AcGePoint3d end = atEnd != 0 ? arc.GetPointEnd() : arc.GetPointBegin();
    const double reach = MeetsAcross(walls, end, arc.GetTanVct(end)) ? kAlongReach : kInLineReach;
    arc.Extend(Error(random, reach), atEnd, moved);
  }
  if (Chance(random, 0.2)) {
    const double cut = Uniform(random, 0.3, 0.7);
    const double overlap = Uniform(random, 0.02, 0.2);
    drawn.Add(SubArc(arc, 0.0, cut + overlap));
    drawn.Add(SubArc(arc, cut - overlap, 1.0));
    return;
  }
  drawn.Add(arc);
  if (Chance(random, 0.1)) drawn.Add(arc);  // drawn twice
}

}  // namespace

Plan RandomPlan(std::uint32_t seed) {
  Random random(seed);
  Plan plan;
  std::ostringstream description;
  description << "seed " << seed;

  std::vector<Block> blocks;
  blocks.push_back(RandomBlock(random, 0.0, 0.0));
  blocks[0].curvedBottom = Chance(random, 0.5);
  BorderList extras;
  const int layout = Between(random, 0, 3);  // 0 alone, 1 apart, 2 touching at a corner, 3 linked
  if (layout == 1) {
    blocks.push_back(RandomBlock(random, blocks[0].xs.back() + std::round(Uniform(random, 300, 2000)), 0.0));
  } else if (layout == 2) {
    blocks.push_back(RandomBlock(random, blocks[0].xs.back(), blocks[0].ys.back()));
  } else if (layout == 3) {
    const double gap = std::round(Uniform(random, 300, 2000));
    blocks.push_back(RandomBlock(random, blocks[0].xs.back() + gap, 0.0));
    const double y = std::round(std::min(blocks[0].ys[1], blocks[1].ys[1]) * 0.4);
    extras.Add(Segment(blocks[0].xs.back(), y, blocks[1].xs.front(), y));
  }
  description << ", layout " << layout;

  BorderList walls;
  std::vector<BorderList> blockWalls(blocks.size());
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    AddBlock(random, blocks[k], blockWalls[k], extras);
    walls.Append(blockWalls[k]);
  }
  plan.tidy = walls;
  plan.tidy.Append(extras);
  for (const CGeBorder& wall : plan.tidy) {
    // An arc leaves its chord, and the wall along it, at half its included angle.
    if (wall.IsArc() != 0) {
      plan.cornerReach =
          std::max(plan.cornerReach, (kSnap + kDrawingError) / std::sin(wall.GetAngle() / 2.0));
    }
  }

  BorderList drawn;
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    bool curved = false;
    for (const CGeBorder& wall : blockWalls[k]) curved = curved || wall.IsArc() != 0;
    if (blocks[k].allWalls && !curved && Chance(random, 0.3)) {
      DrawRooms(random, blocks[k], drawn);
      description << ", block " << k << " drawn room by room";
      continue;
    }
    // Runs of walls joined into long lines or drawn wall by wall.
    for (const std::vector<CGeBorder>& run : Runs(blockWalls[k])) {
      if (run.front().IsArc() != 0) {
        DrawArc(random, run.front(), plan.tidy, drawn);
        continue;
      }
      if (Chance(random, 0.5)) {
        DrawStraight(random, run.front().GetPointBegin(), run.back().GetPointEnd(), plan.tidy, drawn);
      } else {
        for (const CGeBorder& wall : run) {
          DrawStraight(random, wall.GetPointBegin(), wall.GetPointEnd(), plan.tidy, drawn);
        }
      }
    }
  }
  for (const CGeBorder& extra : extras) {
    if (extra.IsArc() != 0) {
      DrawArc(random, extra, plan.tidy, drawn);
    } else {
      DrawStraight(random, extra.GetPointBegin(), extra.GetPointEnd(), plan.tidy, drawn);
    }
  }

  std::shuffle(drawn.begin(), drawn.end(), random);
  if (Chance(random, 0.3)) plan.offset = AcGeVector3d(5e8, 3e8, 0.0);
  for (CGeBorder& border : drawn) {
    if (Chance(random, 0.5)) border.Reverse();
    border.Set(border.GetPointBegin() + plan.offset, border.GetPointEnd() + plan.offset, border.GetBulge());
  }
  plan.drawn = drawn;
  description << ", " << plan.tidy.GetSize() << " walls drawn as " << plan.drawn.GetSize() << " borders"
              << (plan.offset.length() > 0.0 ? ", at site coordinates" : "");
  plan.description = description.str();
  return plan;
}

}  // namespace regionops
