// The raw offset cut at its own crossings into loops, and the loops that are the offset.
#include "planar/ZrPolyOffsetLoops.h"

#include "planar/BoxGrid.h"
#include "planar/BoxPairs.h"
#include "planar/BoxXY.h"
#include "planar/SignedRingArea.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quoin::planar::offset {

namespace {

/// The sine below which two unit directions are parallel: the platform's equal-vector default.
constexpr double kParallelSine = 1e-10;

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

bool IsArc(const Piece& piece) {
  return piece.carrier.isArc;
}

double Sweep(const Piece& piece) {
  return 4.0 * std::atan(piece.bulge);
}

double AngleOf(const AcGeVector2d& v) {
  return std::atan2(v.y, v.x);
}

double Length(const Piece& piece) {
  if (!IsArc(piece)) return std::sqrt((piece.end - piece.begin).lengthSqrd());
  return std::abs(Sweep(piece)) * piece.carrier.radius;
}

/// Where `point`, taken to lie on the piece's carrier, is along the piece: 0 at its begin, 1 at
/// its end. Points of an arc's circle outside the arc count from the nearer end.
double ParamOf(const Piece& piece, const AcGePoint2d& point) {
  if (!IsArc(piece)) {
    const AcGeVector2d chord = piece.end - piece.begin;
    return (point - piece.begin).dotProduct(chord) / chord.lengthSqrd();
  }
  return TurnFromBegin(piece, point) / std::abs(Sweep(piece));
}

/// The bulge of the part of a piece between two of its parameters.
double BulgeBetween(const Piece& piece, double from, double to) {
  if (!IsArc(piece)) return 0.0;
  return std::tan(Sweep(piece) * (to - from) / 4.0);
}

BoxXY BoxOf(const Piece& piece) {
  BoxXY box{piece.begin.x, piece.begin.y, piece.begin.x, piece.begin.y};
  box.Add(AcGePoint3d(piece.end.x, piece.end.y, 0.0));
  if (IsArc(piece)) {
    const AcGePoint2d& centre = piece.carrier.origin;
    const double r = piece.carrier.radius;
    const AcGePoint2d extremes[] = {{centre.x + r, centre.y},
                                    {centre.x, centre.y + r},
                                    {centre.x - r, centre.y},
                                    {centre.x, centre.y - r}};
    for (const AcGePoint2d& extreme : extremes) {
      const double t = ParamOf(piece, extreme);
      if (t > 0.0 && t < 1.0) box.Add(AcGePoint3d(extreme.x, extreme.y, 0.0));
    }
  }
  return box;
}

/// How far a point is from a piece, and where on it the nearest point lies.
struct Nearest {
  double distance = 0.0;
  enum class At { kBegin, kInside, kEnd } at = At::kInside;
};

Nearest NearestOn(const Piece& piece, const AcGePoint2d& point) {
  const double t = ParamOf(piece, point);
  if (!(t > 0.0 && t < 1.0)) {
    const double toBegin = point.distanceTo(piece.begin);
    const double toEnd = point.distanceTo(piece.end);
    return toBegin <= toEnd ? Nearest{toBegin, Nearest::At::kBegin} : Nearest{toEnd, Nearest::At::kEnd};
  }
  if (IsArc(piece)) return {std::abs(point.distanceTo(piece.carrier.origin) - piece.carrier.radius)};
  return {point.distanceTo(PointAt(piece, t))};
}

/// Whether the piece runs back along its carrier by more than the touch tolerance.
bool RunsBack(const Piece& piece) {
  if (!IsArc(piece)) return (piece.end - piece.begin).dotProduct(piece.carrier.direction) < -kTouchTolerance;
  return (piece.bulge < 0.0) != piece.carrier.clockwise && piece.bulge != 0.0 &&
         Length(piece) > kTouchTolerance;
}

bool SameCarrier(const Carrier& a, const Carrier& b) {
  if (a.isArc != b.isArc) return false;
  if (a.isArc) {
    return a.origin.distanceTo(b.origin) <= kTouchTolerance &&
           std::abs(a.radius - b.radius) <= kTouchTolerance;
  }
  return std::abs(a.direction.crossProduct(b.direction)) <= kParallelSine &&
         std::abs(a.direction.crossProduct(b.origin - a.origin)) <= kTouchTolerance;
}

// ---- Crossings of pieces ---------------------------------------------------------------------

/// A place along the raw offset: a piece and a parameter on it.
struct Place {
  int piece = 0;
  double t = 0.0;
};

/// Where the raw offset meets itself: a point and the two places that pass through it.
struct Crossing {
  AcGePoint2d point;
  Place first;
  Place second;
};

/// The parameter of `point` on the piece, or nothing when it lies off the piece by more than
/// the touch tolerance; snapped to the ends within it.
std::optional<double> ParamOn(const Piece& piece, const AcGePoint2d& point) {
  const double length = Length(piece);
  const double slack = kTouchTolerance / length;
  const double t = ParamOf(piece, point);
  if (!(t >= -slack && t <= 1.0 + slack)) return std::nullopt;
  if (t <= slack) return 0.0;
  if (t >= 1.0 - slack) return 1.0;
  return t;
}

/// The points where two pieces meet; where they run on one line or circle, the ends of each that
/// lie on the other.
void PieceCrossings(const PieceList& pieces, int i, int j, std::vector<Crossing>& found) {
  const Piece& a = pieces[static_cast<std::size_t>(i)];
  const Piece& b = pieces[static_cast<std::size_t>(j)];
  AcGePoint2d points[4];
  int count = 0;
  if (SameCarrier(a.carrier, b.carrier)) {
    for (const AcGePoint2d& end : {a.begin, a.end, b.begin, b.end}) points[count++] = end;
  } else {
    for (const AcGePoint2d& point : CarrierCrossings(a.carrier, b.carrier)) points[count++] = point;
  }
  for (int k = 0; k < count; ++k) {
    const AcGePoint2d& point = points[k];
    const std::optional<double> onA = ParamOn(a, point);
    if (!onA) continue;
    const std::optional<double> onB = ParamOn(b, point);
    if (!onB) continue;
    found.push_back({point, {i, *onA}, {j, *onB}});
  }
}

/// The place at an end of a piece moved to the begin of the next one, so that a vertex of the
/// raw offset has one place; the end of an open path stays where it is.
Place Normalised(Place place, int count, bool closed) {
  if (place.t < 1.0) return place;
  if (!closed && place.piece == count - 1) return place;
  return {(place.piece + 1) % count, 0.0};
}

bool SamePlace(const Place& a, const Place& b) {
  return a.piece == b.piece && a.t == b.t;
}

bool Before(const Place& a, const Place& b) {
  return a.piece != b.piece ? a.piece < b.piece : a.t < b.t;
}

/// Every crossing of the raw offset with itself, each once, with its two places in walk order.
/// Neighbours meeting where one ends and the next begins do not cross there.
std::vector<Crossing> SelfCrossings(const PieceList& pieces, bool closed) {
  const int count = static_cast<int>(pieces.size());
  std::vector<BoxXY> boxes;
  boxes.reserve(pieces.size());
  for (const Piece& piece : pieces) boxes.push_back(BoxOf(piece).Grown(kTouchTolerance));
  const std::vector<std::vector<int>> overlapping = OverlappingColumns(boxes, {}, boxes, {});

  // A piece without length is a point of its neighbours, and crosses what they cross.
  std::vector<bool> hasLength(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) hasLength[i] = Length(pieces[i]) > kTouchTolerance;
  std::vector<Crossing> found;
  for (int i = 0; i < count; ++i) {
    if (!hasLength[static_cast<std::size_t>(i)]) continue;
    for (const int j : overlapping[static_cast<std::size_t>(i)]) {
      if (j > i && hasLength[static_cast<std::size_t>(j)]) PieceCrossings(pieces, i, j, found);
    }
  }

  std::vector<Crossing> crossings;
  crossings.reserve(found.size());
  for (Crossing crossing : found) {
    crossing.first = Normalised(crossing.first, count, closed);
    crossing.second = Normalised(crossing.second, count, closed);
    if (SamePlace(crossing.first, crossing.second)) continue;
    if (Before(crossing.second, crossing.first)) std::swap(crossing.first, crossing.second);
    crossings.push_back(crossing);
  }
  // A crossing at a vertex is found from both pieces that meet there, and one point of a piece
  // may be found twice over: the same two places, or points within the touch tolerance, are one.
  std::sort(crossings.begin(), crossings.end(),
            [](const Crossing& a, const Crossing& b) { return Before(a.first, b.first); });
  std::vector<Crossing> unique;
  for (const Crossing& crossing : crossings) {
    bool seen = false;
    for (auto k = unique.rbegin(); k != unique.rend() && k->first.piece == crossing.first.piece && !seen;
         ++k) {
      seen =
          k->second.piece == crossing.second.piece && k->point.distanceTo(crossing.point) <= kTouchTolerance;
    }
    if (!seen) unique.push_back(crossing);
  }
  return unique;
}

// ---- Parts between crossings and the loops they make -------------------------------------------

/// A part of one piece between two of its cuts, and the crossing it ends at (-1 for none).
struct Part {
  int piece = 0;
  double from = 0.0;
  double to = 1.0;
  AcGePoint2d begin;
  AcGePoint2d end;
  int endCrossing = -1;
};

struct Cut {
  double t;
  int crossing;
};

/// The parts of the raw offset in walk order, each ending at a cut or at its piece's end, and the
/// crossing the walk starts at (-1 for none).
std::vector<Part> PartsOf(const PieceList& pieces, const std::vector<Crossing>& crossings, bool closed,
                          int& startCrossing) {
  const int count = static_cast<int>(pieces.size());
  std::vector<std::vector<Cut>> cuts(pieces.size());
  for (int c = 0; c < static_cast<int>(crossings.size()); ++c) {
    for (const Place& place :
         {crossings[static_cast<std::size_t>(c)].first, crossings[static_cast<std::size_t>(c)].second}) {
      cuts[static_cast<std::size_t>(place.piece)].push_back({place.t, c});
    }
  }
  for (std::vector<Cut>& list : cuts) {
    std::sort(list.begin(), list.end(), [](const Cut& a, const Cut& b) { return a.t < b.t; });
  }
  const auto pointOf = [&](int crossing) { return crossings[static_cast<std::size_t>(crossing)].point; };

  startCrossing = -1;
  std::vector<Part> parts;
  for (int i = 0; i < count; ++i) {
    const Piece& piece = pieces[static_cast<std::size_t>(i)];
    Part part{i, 0.0, 0.0, piece.begin, piece.begin, -1};
    for (const Cut& cut : cuts[static_cast<std::size_t>(i)]) {
      if (cut.t == 0.0) {
        // Where this piece begins: the end of the previous part, or where the walk starts.
        if (parts.empty()) startCrossing = cut.crossing;
        part.begin = pointOf(cut.crossing);
        if (!parts.empty()) parts.back().endCrossing = cut.crossing;
        continue;
      }
      if (cut.t == 1.0) continue;  // the end of an open path, below
      part.to = cut.t;
      part.end = pointOf(cut.crossing);
      part.endCrossing = cut.crossing;
      parts.push_back(part);
      part = {i, cut.t, cut.t, part.end, part.end, -1};
    }
    part.to = 1.0;
    part.end = piece.end;
    const std::vector<Cut>& last = cuts[static_cast<std::size_t>(i)];
    if (!closed && i == count - 1 && !last.empty() && last.back().t == 1.0) {
      part.end = pointOf(last.back().crossing);
      part.endCrossing = last.back().crossing;
    }
    parts.push_back(part);
  }
  // On a ring the first part begins where the last one ends.
  if (closed && startCrossing >= 0) parts.back().end = pointOf(startCrossing);
  if (closed && startCrossing >= 0) parts.back().endCrossing = startCrossing;
  if (closed) startCrossing = -1;
  return parts;
}

/// The parts cut out of the walk as loops, each closing at a crossing the walk passed before; on
/// a ring the rest, which closes where the walk began, is a loop as well. A loop that
/// `cutOut` refuses stays in the walk. What remains of the walk is returned.
template <class CutOut>
std::vector<int> SplitIntoLoops(const std::vector<Part>& parts, int crossingCount, int startCrossing,
                                CutOut cutOut) {
  std::vector<int> walk;
  walk.reserve(parts.size());
  std::vector<int> reachedAt(static_cast<std::size_t>(crossingCount), -1);
  if (startCrossing >= 0) reachedAt[static_cast<std::size_t>(startCrossing)] = 0;
  for (int p = 0; p < static_cast<int>(parts.size()); ++p) {
    walk.push_back(p);
    const int crossing = parts[static_cast<std::size_t>(p)].endCrossing;
    if (crossing < 0) continue;
    int& reached = reachedAt[static_cast<std::size_t>(crossing)];
    if (reached < 0) {
      reached = static_cast<int>(walk.size());
      continue;
    }
    const std::vector<int> loop(walk.begin() + reached, walk.end());
    if (!cutOut(loop)) continue;
    for (const int q : loop) {
      const int passed = parts[static_cast<std::size_t>(q)].endCrossing;
      if (passed >= 0 && passed != crossing) reachedAt[static_cast<std::size_t>(passed)] = -1;
    }
    walk.resize(static_cast<std::size_t>(reached));
  }
  return walk;
}

PieceList PiecesOf(const PieceList& pieces, const std::vector<Part>& parts, const std::vector<int>& loop) {
  PieceList out;
  out.reserve(loop.size());
  for (const int p : loop) {
    const Part& part = parts[static_cast<std::size_t>(p)];
    // Between two crossings at one place on a piece: nothing to draw.
    if (part.from == part.to) continue;
    Piece piece = pieces[static_cast<std::size_t>(part.piece)];
    piece.bulge = BulgeBetween(piece, part.from, part.to);
    piece.begin = part.begin;
    piece.end = part.end;
    out.push_back(piece);
  }
  return out;
}

// ---- Nearness to the source --------------------------------------------------------------------

/// How many parts of a stretch are looked at, spread along it, ends and middle included.
constexpr int kSamplesPerStretch = 9;

/// How near a piece moved by `moved` may come to `segment` of the source at its nearest point:
/// the smaller of the two distances; at a vertex, the smaller of those of the two segments that
/// meet there, as a connector between neighbours moved by different distances comes as near as
/// the smaller. Nothing when the two are not moved the same way.
std::optional<double> Clearance(double moved, const PieceList& source, int segment, Nearest::At at,
                                bool closed) {
  const double distance = source[static_cast<std::size_t>(segment)].distance;
  if (moved * distance <= 0.0) return std::nullopt;
  double clearance = std::min(std::abs(moved), std::abs(distance));
  const int count = static_cast<int>(source.size());
  const int neighbour = at == Nearest::At::kBegin ? segment - 1 : at == Nearest::At::kEnd ? segment + 1 : -1;
  if (at != Nearest::At::kInside && (closed || (neighbour >= 0 && neighbour < count))) {
    const double next = source[static_cast<std::size_t>((neighbour + count) % count)].distance;
    if (next * distance > 0.0) clearance = std::min(clearance, std::abs(next));
  }
  return clearance;
}

/// Whether the part lies nowhere nearer to a segment of the source than their distances allow,
/// judged at its middle. `near` is scratch.
bool LiesFarEnough(const PieceList& pieces, const Part& part, const PieceList& source, bool closed,
                   const BoxGrid& reach, std::vector<int>& near) {
  const Piece& piece = pieces[static_cast<std::size_t>(part.piece)];
  const AcGePoint2d middle = PointAt(piece, (part.from + part.to) / 2.0);
  reach.Find(middle.x, middle.y, near);
  for (const int s : near) {
    const Nearest nearest = NearestOn(source[static_cast<std::size_t>(s)], middle);
    const std::optional<double> clearance = Clearance(piece.distance, source, s, nearest.at, closed);
    if (clearance && nearest.distance < *clearance - kTouchTolerance) return false;
  }
  return true;
}

/// For each part, whether it lies nowhere too near to the source. The raw offset enters the
/// region too near to a segment only where it crosses the moved segment that bounds that region,
/// so a stretch of parts between two crossings lies wholly too near or wholly far enough; it is
/// judged by parts spread along it.
std::vector<bool> FarEnough(const PieceList& pieces, const std::vector<Part>& parts, const PieceList& source,
                            bool closed) {
  // Each segment's box grown by its distance holds every point that may come too near to it.
  std::vector<BoxXY> boxes;
  boxes.reserve(source.size());
  for (const Piece& segment : source) boxes.push_back(BoxOf(segment).Grown(std::abs(segment.distance)));
  const BoxGrid reach(std::move(boxes));

  // The stretches in walk order; on a ring the walk begins inside one, which its end closes.
  std::vector<std::vector<int>> stretches(1);
  for (int p = 0; p < static_cast<int>(parts.size()); ++p) {
    stretches.back().push_back(p);
    if (parts[static_cast<std::size_t>(p)].endCrossing >= 0) stretches.emplace_back();
  }
  if (stretches.back().empty()) stretches.pop_back();
  if (closed && stretches.size() > 1 && parts.back().endCrossing < 0) {
    stretches.front().insert(stretches.front().begin(), stretches.back().begin(), stretches.back().end());
    stretches.pop_back();
  }

  std::vector<bool> far(parts.size(), true);
  std::vector<int> near;
  for (const std::vector<int>& stretch : stretches) {
    const std::size_t last = stretch.size() - 1;
    bool isFar = true;
    for (int k = 0; k < kSamplesPerStretch && isFar; ++k) {
      const std::size_t at = last * static_cast<std::size_t>(k) / (kSamplesPerStretch - 1);
      isFar =
          LiesFarEnough(pieces, parts[static_cast<std::size_t>(stretch[at])], source, closed, reach, near);
    }
    if (!isFar) {
      for (const int p : stretch) far[static_cast<std::size_t>(p)] = false;
    }
  }
  return far;
}

double SignedArea(const PieceList& loop) {
  return SignedRingArea(
      static_cast<int>(loop.size()),
      [&](int i) {
        const AcGePoint2d& p = loop[static_cast<std::size_t>(i)].begin;
        return AcGePoint3d(p.x, p.y, 0.0);
      },
      [&](int i) { return loop[static_cast<std::size_t>(i)].bulge; });
}

double TotalLength(const PieceList& loop) {
  double length = 0.0;
  for (const Piece& piece : loop) length += Length(piece);
  return length;
}

/// The sense of a ring by its area: 1, -1, or 0 when it holds nothing.
int SenseOf(const PieceList& loop) {
  const double area = SignedArea(loop);
  if (!(std::abs(area) > kTouchTolerance * TotalLength(loop))) return 0;
  return area > 0.0 ? 1 : -1;
}

/// The loop started at its part that comes first along the raw offset.
PieceList StartedFirst(const std::vector<Part>& parts, std::vector<int> loop, const PieceList& pieces) {
  const auto first = std::min_element(loop.begin(), loop.end());
  std::rotate(loop.begin(), first, loop.end());
  return PiecesOf(pieces, parts, loop);
}

/// How often the ray from `point` towards +x crosses the ring, modulo 2: whether it lies inside.
bool IsInside(const PieceList& ring, const AcGePoint2d& point) {
  bool inside = false;
  for (const Piece& piece : ring) {
    if (!IsArc(piece)) {
      const AcGePoint2d& a = piece.begin;
      const AcGePoint2d& b = piece.end;
      if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
        inside = !inside;
      continue;
    }
    const AcGePoint2d& centre = piece.carrier.origin;
    const double rise = point.y - centre.y;
    const double squared = piece.carrier.radius * piece.carrier.radius - rise * rise;
    if (!(squared > 0.0)) continue;
    for (const double side : {-1.0, 1.0}) {
      const AcGePoint2d meet(centre.x + side * std::sqrt(squared), point.y);
      const double t = ParamOf(piece, meet);
      if (meet.x > point.x && t >= 0.0 && t < 1.0) inside = !inside;
    }
  }
  return inside;
}

/// Drawing units. How far inside a loop, off the middle of its longest part, the point is taken
/// that tells how often the loops cover the loop's inside.
constexpr double kInsideStep = 1e-3;

/// A point just inside the loop, of sense `sense`: off the middle of its longest part, to its left
/// when it runs counter-clockwise.
AcGePoint2d JustInside(const PieceList& loop, int sense) {
  const Piece& longest = *std::max_element(
      loop.begin(), loop.end(), [](const Piece& a, const Piece& b) { return Length(a) < Length(b); });
  const AcGePoint2d middle = PointAt(longest, 0.5);
  AcGeVector2d ahead = PointAt(longest, 0.5 + 1e-6) - PointAt(longest, 0.5 - 1e-6);
  ahead /= ahead.length();
  return middle + AcGeVector2d(-ahead.y, ahead.x) * (sense * kInsideStep);
}

/// A ring of the raw offset and its sense (1 counter-clockwise, -1 clockwise).
struct Loop {
  PieceList pieces;
  int sense = 0;
};

/// Of the loops that lie far enough, the one that bounds the offset: a loop of the source's sense
/// whose inside they cover once (loops of that sense nested inside another only cover its inside
/// twice over), provided no loop of the other sense leaves its inside uncovered, a hole.
std::optional<PieceList> Bounding(std::vector<Loop> loops, int sense) {
  if (loops.size() == 1) {
    if (loops[0].sense != sense) return std::nullopt;
    return std::move(loops[0].pieces);
  }
  std::optional<PieceList> bounding;
  for (const Loop& loop : loops) {
    const AcGePoint2d inside = JustInside(loop.pieces, loop.sense);
    int cover = 0;
    for (const Loop& other : loops) {
      if (&other == &loop || IsInside(other.pieces, inside)) cover += other.sense;
    }
    const int outline = loop.sense == sense ? cover * sense : cover * sense + 1;
    if (outline != 1) continue;
    if (loop.sense != sense || bounding) return std::nullopt;
    bounding = loop.pieces;
  }
  return bounding;
}

}  // namespace

double TurnFromBegin(const Piece& arc, const AcGePoint2d& point) {
  const AcGeVector2d from = arc.begin - arc.carrier.origin;
  const AcGeVector2d to = point - arc.carrier.origin;
  double turn = std::atan2(from.crossProduct(to), from.dotProduct(to));
  if (arc.bulge < 0.0) turn = -turn;
  if (turn < 0.0) turn += kTwoPi;
  if (turn > kPi + 0.5 * std::abs(Sweep(arc))) turn -= kTwoPi;
  return turn;
}

AcGePoint2d PointAt(const Piece& piece, double t) {
  if (!IsArc(piece)) return piece.begin + (piece.end - piece.begin) * t;
  const AcGePoint2d& centre = piece.carrier.origin;
  const double angle = AngleOf(piece.begin - centre) + Sweep(piece) * t;
  return centre + AcGeVector2d(std::cos(angle), std::sin(angle)) * piece.carrier.radius;
}

TwoPoints CarrierCrossings(const Carrier& a, const Carrier& b) {
  TwoPoints meet;
  if (!a.isArc && !b.isArc) {
    const double sine = a.direction.crossProduct(b.direction);
    if (std::abs(sine) > kParallelSine)
      meet.Add(a.origin + a.direction * ((b.origin - a.origin).crossProduct(b.direction) / sine));
    return meet;
  }
  if (a.isArc != b.isArc) {
    const Carrier& line = a.isArc ? b : a;
    const Carrier& circle = a.isArc ? a : b;
    const AcGeVector2d toCentre = circle.origin - line.origin;
    const AcGePoint2d foot = line.origin + line.direction * toCentre.dotProduct(line.direction);
    const double off = std::abs(line.direction.crossProduct(toCentre));
    if (off > circle.radius + kTouchTolerance) return meet;
    if (off >= circle.radius) {
      meet.Add(foot);
      return meet;
    }
    const double half = std::sqrt((circle.radius - off) * (circle.radius + off));
    meet.Add(foot - line.direction * half);
    meet.Add(foot + line.direction * half);
    return meet;
  }
  const AcGeVector2d between = b.origin - a.origin;
  const double apart = std::sqrt(between.lengthSqrd());
  if (!(apart > kTouchTolerance)) return meet;
  if (apart > a.radius + b.radius + kTouchTolerance ||
      apart < std::abs(a.radius - b.radius) - kTouchTolerance)
    return meet;
  const AcGeVector2d unit = between / apart;
  const double along = (apart * apart + a.radius * a.radius - b.radius * b.radius) / (2.0 * apart);
  const double squared = a.radius * a.radius - along * along;
  const AcGePoint2d foot = a.origin + unit * along;
  if (!(squared > 0.0)) {
    meet.Add(foot);
    return meet;
  }
  const AcGeVector2d side = AcGeVector2d(-unit.y, unit.x) * std::sqrt(squared);
  meet.Add(foot - side);
  meet.Add(foot + side);
  return meet;
}

std::optional<PieceList> OffsetLoop(PieceList raw, const PieceList& source, bool closed) {
  const std::vector<Crossing> crossings = SelfCrossings(raw, closed);
  if (crossings.empty()) {
    // A raw offset that does not cross itself folds nowhere, unless it has turned inside out as a
    // whole, as a strip moved in past its middle does: then its pieces run back along their
    // carriers, and so does one at least of every fold.
    if (std::any_of(raw.begin(), raw.end(), RunsBack)) return std::nullopt;
    if (closed && SenseOf(raw) != SenseOf(source)) return std::nullopt;
    return raw;
  }
  int startCrossing = -1;
  const std::vector<Part> parts = PartsOf(raw, crossings, closed, startCrossing);
  const std::vector<bool> far = FarEnough(raw, parts, source, closed);
  const auto isFar = [&](const std::vector<int>& loop) {
    return std::all_of(loop.begin(), loop.end(), [&](int p) { return far[static_cast<std::size_t>(p)]; });
  };

  if (!closed) {
    const std::vector<int> path = SplitIntoLoops(parts, static_cast<int>(crossings.size()), startCrossing,
                                                 [&](const std::vector<int>& loop) { return !isFar(loop); });
    // What is left must lie far enough as well: a path that is all too near, a wall moved into a
    // hairpin narrower than twice the distance, has no offset.
    if (!isFar(path)) return std::nullopt;
    return PiecesOf(raw, parts, path);
  }

  std::vector<std::vector<int>> loops;
  std::vector<int> rest =
      SplitIntoLoops(parts, static_cast<int>(crossings.size()), -1, [&](const std::vector<int>& loop) {
        loops.push_back(loop);
        return true;
      });
  if (!rest.empty()) loops.push_back(std::move(rest));

  std::vector<Loop> farLoops;
  for (const std::vector<int>& loop : loops) {
    if (!isFar(loop)) continue;
    PieceList pieces = StartedFirst(parts, loop, raw);
    const int loopSense = SenseOf(pieces);
    if (loopSense != 0) farLoops.push_back({std::move(pieces), loopSense});
  }
  return Bounding(std::move(farLoops), SenseOf(source));
}

}  // namespace quoin::planar::offset
