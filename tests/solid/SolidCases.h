// Building members as faceted solids, the measures of what the solid operations return, and the
// arithmetic that the expected values come from: each member is also a list of convex prisms,
// whose sections and clipped volumes are computed here from first principles.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint2d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include "support/Placements.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace solid_cases {

inline constexpr double kPi = std::numbers::pi;

using Loop = std::vector<AcGePoint3d>;
using Profile = std::vector<AcGePoint2d>;

// ---- Building faceted records ------------------------------------------------------------------

/// Collects faces with holes, sharing vertices that are exactly equal.
class SolidBuilder {
 public:
  void Face(const Loop& outer, const std::vector<Loop>& holes = {}) {
    Entry(outer, false);
    for (const Loop& hole : holes) Entry(hole, true);
  }

  Ent3dData Build() const { return m_data; }

 private:
  void Entry(const Loop& loop, bool hole) {
    const int count = static_cast<int>(loop.size());
    m_data.m_faceDefineArr.append(hole ? -count : count);
    for (const AcGePoint3d& point : loop) m_data.m_faceDefineArr.append(Vertex(point));
  }

  int Vertex(const AcGePoint3d& point) {
    const auto key = std::make_tuple(point.x, point.y, point.z);
    const auto found = m_vertices.find(key);
    if (found != m_vertices.end()) return found->second;
    const int index = m_data.m_ptArr.length();
    m_data.m_ptArr.append(point);
    m_data.m_isEndPtArr.append(true);
    m_vertices.emplace(key, index);
    return index;
  }

  Ent3dData m_data;
  std::map<std::tuple<double, double, double>, int> m_vertices;
};

inline Loop AtHeight(const Profile& profile, double z, bool reversed = false) {
  Loop loop;
  for (const AcGePoint2d& p : profile) loop.emplace_back(p.x, p.y, z);
  if (reversed) std::reverse(loop.begin(), loop.end());
  return loop;
}

/// The prism of a counter-clockwise profile with counter-clockwise holes, from z0 to z1, every
/// face running counter-clockwise seen from outside: the caps first, or the sides first.
inline Ent3dData Prism(const Profile& outline, const std::vector<Profile>& holes, double z0, double z1,
                       bool capsFirst = true) {
  SolidBuilder builder;
  auto caps = [&] {
    std::vector<Loop> bottomHoles;
    std::vector<Loop> topHoles;
    for (const Profile& hole : holes) {
      bottomHoles.push_back(AtHeight(hole, z0));
      topHoles.push_back(AtHeight(hole, z1, true));
    }
    builder.Face(AtHeight(outline, z0, true), bottomHoles);
    builder.Face(AtHeight(outline, z1), topHoles);
  };
  auto sides = [&] {
    auto walls = [&](const Profile& loop, bool inward) {
      const std::size_t n = loop.size();
      for (std::size_t i = 0; i < n; ++i) {
        AcGePoint2d a = loop[i];
        AcGePoint2d b = loop[(i + 1) % n];
        if (inward) std::swap(a, b);
        builder.Face({{a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}});
      }
    };
    walls(outline, false);
    for (const Profile& hole : holes) walls(hole, true);
  };
  if (capsFirst) {
    caps();
    sides();
  } else {
    sides();
    caps();
  }
  return builder.Build();
}

/// The profile started at vertex `start`.
inline Profile From(const Profile& profile, std::size_t start) {
  return quoin::test::StartedAt(profile, start);
}

inline Profile Rectangle(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline Profile RegularPolygon(int sides, double radius) {
  Profile out;
  for (int i = 0; i < sides; ++i) {
    const double angle = 2 * kPi * i / sides;
    out.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return out;
}

inline const Profile kL = {{0, 0}, {300, 0}, {300, 100}, {100, 100}, {100, 300}, {0, 300}};
/// A T with a flange 600 wide and 150 deep on a web 200 wide and 450 deep, counter-clockwise.
inline const Profile kT = {{200, 0},   {400, 0}, {400, 450}, {600, 450},
                           {600, 600}, {0, 600}, {0, 450},   {200, 450}};
inline const Profile kU = {{0, 0},     {300, 0},   {300, 200}, {200, 200},
                           {200, 100}, {100, 100}, {100, 200}, {0, 200}};

// ---- Members ---------------------------------------------------------------------------------

/// A convex polygon, counter-clockwise, extruded from z0 to z1: the arithmetic's view of a member.
struct ConvexPrism {
  Profile polygon;
  double z0 = 0;
  double z1 = 0;
};

/// A member placed in space: its record, and the convex prisms it is made of in its own frame.
struct Member {
  std::string name;
  Ent3dData solid;
  std::vector<ConvexPrism> parts;
  AcGeMatrix3d placement;  ///< from the member's frame into space
};

inline Member Place(Member member, const AcGeMatrix3d& placement, const std::string& where) {
  member.solid.TransFormBy(placement);
  member.placement = placement * member.placement;
  member.name += ", " + where;
  return member;
}

inline Member Box(double a, double b) {
  return {"box " + std::to_string(static_cast<int>(a)) + ".." + std::to_string(static_cast<int>(b)),
          Prism(Rectangle(a, a, b, b), {}, a, b),
          {{Rectangle(a, a, b, b), a, b}},
          AcGeMatrix3d::kIdentity};
}

inline Member LPrism(std::size_t start, bool capsFirst = true) {
  return {"L prism from vertex " + std::to_string(start),
          Prism(From(kL, start), {}, 0, 100, capsFirst),
          {{Rectangle(0, 0, 300, 100), 0, 100}, {Rectangle(0, 100, 100, 300), 0, 100}},
          AcGeMatrix3d::kIdentity};
}

/// The T of `kT`, 100 deep.
inline Member TPrism(std::size_t start) {
  return {"T prism from vertex " + std::to_string(start),
          Prism(From(kT, start), {}, 0, 100),
          {{Rectangle(200, 0, 400, 450), 0, 100}, {Rectangle(0, 450, 600, 600), 0, 100}},
          AcGeMatrix3d::kIdentity};
}

inline Member UPrism(std::size_t start) {
  return {"U prism from vertex " + std::to_string(start),
          Prism(From(kU, start), {}, 0, 100),
          {{Rectangle(0, 0, 300, 100), 0, 100},
           {Rectangle(0, 100, 100, 200), 0, 100},
           {Rectangle(200, 100, 300, 200), 0, 100}},
          AcGeMatrix3d::kIdentity};
}

/// A wall 500 long, 20 thick and 300 high with two windows 100 wide from height 100 to 200, at
/// x 100..200 and 300..400, standing on z = 0 between y = 0 and y = 20.
inline Member Wall() {
  const Profile elevation = Rectangle(0, 0, 500, 300);
  const std::vector<Profile> windows = {Rectangle(100, 100, 200, 200), Rectangle(300, 100, 400, 200)};
  // The elevation is drawn in the frame's XY; the frame's Z runs across the wall.
  AcGeMatrix3d upright;
  upright.setCoordSystem(AcGePoint3d(0, 20, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
                         -AcGeVector3d::kYAxis);
  Member wall{"wall with two windows", Prism(elevation, windows, 0, 20), {}, upright};
  for (const Profile& part :
       {Rectangle(0, 0, 100, 300), Rectangle(200, 0, 300, 300), Rectangle(400, 0, 500, 300),
        Rectangle(100, 0, 200, 100), Rectangle(300, 0, 400, 100), Rectangle(100, 200, 200, 300),
        Rectangle(300, 200, 400, 300)}) {
    wall.parts.push_back({part, 0, 20});
  }
  wall.solid.TransFormBy(upright);
  return wall;
}

/// A square tube 100 wide with a bore 40 wide, 200 high.
inline Member Tube() {
  return {"tube",
          Prism(Rectangle(0, 0, 100, 100), {Rectangle(30, 30, 70, 70)}, 0, 200),
          {{Rectangle(0, 0, 100, 30), 0, 200},
           {Rectangle(0, 70, 100, 100), 0, 200},
           {Rectangle(0, 30, 30, 70), 0, 200},
           {Rectangle(70, 30, 100, 70), 0, 200}},
          AcGeMatrix3d::kIdentity};
}

/// A square tube 600 wide and 200 high whose bore narrows at z = 100 from 540 wide to 300 wide,
/// every square started at vertex `start`: the step is a ring face facing down whose bore is over
/// half its width, with the solid above it. Its faces face out, listed with the caps first or the
/// walls first.
inline Member SteppedTube(std::size_t start, bool capsFirst) {
  const Profile outer = From(Rectangle(0, 0, 600, 600), start);
  const Profile lowerBore = From(Rectangle(30, 30, 570, 570), start);
  const Profile upperBore = From(Rectangle(150, 150, 450, 450), start);
  SolidBuilder builder;
  auto caps = [&] {
    builder.Face(AtHeight(outer, 0, true), {AtHeight(lowerBore, 0)});
    builder.Face(AtHeight(lowerBore, 100, true), {AtHeight(upperBore, 100)});
    builder.Face(AtHeight(outer, 200), {AtHeight(upperBore, 200, true)});
  };
  auto walls = [&](const Profile& loop, bool inward, double z0, double z1) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      AcGePoint2d a = loop[i];
      AcGePoint2d b = loop[(i + 1) % loop.size()];
      if (inward) std::swap(a, b);
      builder.Face({{a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}});
    }
  };
  if (capsFirst) caps();
  walls(outer, false, 0, 200);
  walls(lowerBore, true, 0, 100);
  walls(upperBore, true, 100, 200);
  if (!capsFirst) caps();
  Member tube{
      "stepped tube from vertex " + std::to_string(start) + (capsFirst ? ", caps first" : ", walls first"),
      builder.Build(),
      {},
      AcGeMatrix3d::kIdentity};
  for (const auto& [bore, z0, z1] : {std::tuple{30.0, 0.0, 100.0}, std::tuple{150.0, 100.0, 200.0}}) {
    const double opposite = 600 - bore;
    tube.parts.push_back({Rectangle(0, 0, 600, bore), z0, z1});
    tube.parts.push_back({Rectangle(0, opposite, 600, 600), z0, z1});
    tube.parts.push_back({Rectangle(0, bore, bore, opposite), z0, z1});
    tube.parts.push_back({Rectangle(opposite, bore, 600, opposite), z0, z1});
  }
  return tube;
}

/// A round column of radius 50 and height 300 as a prism of `sides` facets.
inline Member Column(int sides = 24) {
  const Profile polygon = RegularPolygon(sides, 50);
  return {"column of " + std::to_string(sides) + " facets",
          Prism(polygon, {}, 0, 300),
          {{polygon, 0, 300}},
          AcGeMatrix3d::kIdentity};
}

/// A plane of a member's frame that holds faces of it, with what arithmetic on the member's
/// footprint in it gives: the area of the plane on or in the member, of the part the member passes
/// through, and the member's volume on the side the normal points to. `face` is a wall face in the
/// plane reaching 100 beyond the member on every side.
struct FacePlane {
  std::string name;
  AcGePoint3d point;
  AcGeVector3d normal;
  double onOrIn = 0;
  double through = 0;
  double volumeAbove = 0;
  Loop face;
};

inline Loop FaceAcrossX(double x) {
  return {{x, -100, -100}, {x, 700, -100}, {x, 700, 200}, {x, -100, 200}};
}
inline Loop FaceAcrossY(double y) {
  return {{-100, y, -100}, {-100, y, 200}, {700, y, 200}, {700, y, -100}};
}

/// The L, T and U members (100 deep) from every start vertex, both ways round, with the planes of
/// their inner faces.
inline std::vector<std::pair<Member, std::vector<FacePlane>>> MembersWithFacePlanes() {
  const std::vector<FacePlane> l = {
      {"inner face y = 100", {0, 100, 0}, {0, 1, 0}, 30000, 10000, 2000000, FaceAcrossY(100)},
      {"inner face x = 100", {100, 0, 0}, {1, 0, 0}, 30000, 10000, 2000000, FaceAcrossX(100)}};
  const std::vector<FacePlane> t = {
      {"soffit y = 450", {0, 450, 0}, {0, 1, 0}, 60000, 20000, 9000000, FaceAcrossY(450)},
      {"web face x = 200", {200, 0, 0}, {1, 0, 0}, 60000, 15000, 15000000, FaceAcrossX(200)},
      {"web face x = 400", {400, 0, 0}, {1, 0, 0}, 60000, 15000, 3000000, FaceAcrossX(400)}};
  const std::vector<FacePlane> u = {
      {"inner face y = 100", {0, 100, 0}, {0, 1, 0}, 30000, 20000, 2000000, FaceAcrossY(100)},
      {"inner face x = 100", {100, 0, 0}, {1, 0, 0}, 20000, 10000, 3000000, FaceAcrossX(100)}};
  std::vector<std::pair<Member, std::vector<FacePlane>>> members;
  auto add = [&](Member member, const std::vector<FacePlane>& planes, bool reversed) {
    if (reversed) {
      // The same faces drawn the other way round.
      ZrArray<int>& list = member.solid.m_faceDefineArr;
      for (int at = 0; at < list.length(); at += std::abs(list[at]) + 1)
        std::reverse(list.asArrayPtr() + at + 1, list.asArrayPtr() + at + 1 + std::abs(list[at]));
      member.name += ", reversed";
    }
    members.emplace_back(member, planes);
  };
  for (const bool reversed : {false, true}) {
    for (std::size_t start = 0; start < kL.size(); ++start) add(LPrism(start), l, reversed);
    for (std::size_t start = 0; start < kT.size(); ++start) add(TPrism(start), t, reversed);
    for (std::size_t start = 0; start < kU.size(); ++start) add(UPrism(start), u, reversed);
  }
  return members;
}

/// Motions under which every measure must stay: the planar replays (turned about Z, moved to site
/// coordinates) and a turn about a skew axis, alone and moved.
inline std::vector<std::pair<std::string, AcGeMatrix3d>> Placements() {
  std::vector<std::pair<std::string, AcGeMatrix3d>> placements;
  for (const quoin::test::Placement& placement : quoin::test::Placements()) {
    placements.emplace_back(placement.name, placement.matrix);
  }
  AcGeMatrix3d tilted;
  tilted.setToRotation(0.7, AcGeVector3d(1.0, 2.0, 3.0), AcGePoint3d(-4.0, 1.0, 2.0));
  AcGeMatrix3d moved;
  moved.setToTranslation(AcGeVector3d(5e8, 3e8, 0.0));
  placements.emplace_back("tilted", tilted);
  placements.emplace_back("tilted and moved", moved * tilted);
  return placements;
}

// ---- Measures of returned records --------------------------------------------------------------

/// The faces of a record: its entries' point loops, holes marked.
struct RecordFace {
  Loop points;
  bool hole = false;
};

inline std::vector<RecordFace> Faces(const Ent3dData& data) {
  std::vector<RecordFace> faces;
  const ZrArray<int>& list = data.m_faceDefineArr;
  for (int at = 0; at < list.length();) {
    const int count = list[at];
    RecordFace face;
    face.hole = count < 0;
    for (int k = 1; k <= std::abs(count); ++k) face.points.push_back(data.m_ptArr[list[at + k]]);
    faces.push_back(face);
    at += std::abs(count) + 1;
  }
  return faces;
}

/// Normal times area of a planar loop, counter-clockwise about it.
inline AcGeVector3d VectorArea(const Loop& loop) {
  AcGeVector3d twice;
  for (std::size_t i = 1; i + 1 < loop.size(); ++i) {
    twice += (loop[i] - loop[0]).crossProduct(loop[i + 1] - loop[0]);
  }
  return twice / 2;
}

/// The area of the outer faces less that of the holes.
inline double NetArea(const Ent3dData& data) {
  double area = 0;
  for (const RecordFace& face : Faces(data)) area += (face.hole ? -1 : 1) * VectorArea(face.points).length();
  return area;
}

inline int CountFaces(const Ent3dData& data, bool holes) {
  int count = 0;
  for (const RecordFace& face : Faces(data)) count += face.hole == holes ? 1 : 0;
  return count;
}

/// The volume that the faces enclose, by the divergence theorem about a point beyond the record's
/// box, off the planes of its faces as a rule, so that every face counts, whichever way it faces:
/// every face must face out, a hole taking its area from the face before it (whichever way it
/// runs).
inline double EnclosedVolume(const Ent3dData& data) {
  if (data.m_ptArr.isEmpty()) return 0;
  CZrGeExtents box;
  for (int i = 0; i < data.m_ptArr.length(); ++i) box.addPoint(data.m_ptArr[i]);
  const AcGeVector3d size = box.maxPoint() - box.minPoint();
  const AcGePoint3d origin = box.maxPoint() + AcGeVector3d(size.x + 1, 2 * size.y + 1, 3 * size.z + 1);
  double volume = 0;
  AcGeVector3d normal;
  double height = 0;
  for (const RecordFace& face : Faces(data)) {
    const AcGeVector3d area = VectorArea(face.points);
    if (!face.hole) {
      normal = area.normal();
      height = (face.points[0] - origin).dotProduct(normal);
      volume += height * area.length() / 3;
    } else {
      volume -= height * area.length() / 3;
    }
  }
  return volume;
}

/// Whether the faces close up: after welding vertices within `weld` (faces it collapses left out)
/// and dividing every edge at the vertices lying on it, every piece of edge is used by two faces,
/// or by four where a part meets itself along an edge (a reflex edge of the solid lying in a cut,
/// with the solid on both sides of it in the part), as many times each way: the faces face one
/// way, out or in, throughout.
inline bool IsClosed(const Ent3dData& data, std::string* why = nullptr, double weld = 0.01) {
  std::vector<AcGePoint3d> points;
  auto id = [&](const AcGePoint3d& p) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (points[i].distanceTo(p) < weld) return static_cast<int>(i);
    }
    points.push_back(p);
    return static_cast<int>(points.size()) - 1;
  };
  std::vector<std::vector<int>> loops;
  for (const RecordFace& face : Faces(data)) {
    // Welding may collapse edges of a face, and a sliver face altogether.
    std::vector<int> loop;
    for (const AcGePoint3d& p : face.points) {
      const int at = id(p);
      if (loop.empty() || loop.back() != at) loop.push_back(at);
    }
    while (loop.size() > 1 && loop.back() == loop.front()) loop.pop_back();
    if (loop.size() >= 3) loops.push_back(loop);
  }
  std::map<std::pair<int, int>, std::pair<int, int>> uses;  // by the ends, uses each way
  for (const std::vector<int>& loop : loops) {
    for (std::size_t k = 0; k < loop.size(); ++k) {
      const int a = loop[k];
      const int b = loop[(k + 1) % loop.size()];
      if (a == b) continue;
      std::vector<std::pair<double, int>> along{{0.0, a}, {1.0, b}};
      const AcGeVector3d edge = points[static_cast<std::size_t>(b)] - points[static_cast<std::size_t>(a)];
      for (std::size_t v = 0; v < points.size(); ++v) {
        if (static_cast<int>(v) == a || static_cast<int>(v) == b) continue;
        const AcGeVector3d to = points[v] - points[static_cast<std::size_t>(a)];
        const double t = to.dotProduct(edge) / edge.lengthSqrd();
        if (t <= 0 || t >= 1) continue;
        if ((to - edge * t).length() < weld) along.emplace_back(t, static_cast<int>(v));
      }
      std::sort(along.begin(), along.end());
      for (std::size_t s = 0; s + 1 < along.size(); ++s) {
        const int from = along[s].second;
        const int to = along[s + 1].second;
        auto& [forward, backward] = uses[{std::min(from, to), std::max(from, to)}];
        ++(from < to ? forward : backward);
      }
    }
  }
  for (const auto& [edge, senses] : uses) {
    const auto [forward, backward] = senses;
    const int count = forward + backward;
    if ((count != 2 && count != 4) || forward != backward) {
      if (why != nullptr) {
        std::ostringstream os;
        const AcGePoint3d& a = points[static_cast<std::size_t>(edge.first)];
        const AcGePoint3d& b = points[static_cast<std::size_t>(edge.second)];
        os << "edge (" << a.x << ", " << a.y << ", " << a.z << ") - (" << b.x << ", " << b.y << ", " << b.z
           << ") used " << forward << " times one way, " << backward << " times the other";
        *why = os.str();
      }
      return false;
    }
  }
  return true;
}

// ---- Reference arithmetic on convex prisms ------------------------------------------------------

/// A plane as n . p = c.
struct Halfspace {
  AcGeVector3d normal;
  double offset = 0;
};

inline Halfspace InFrame(const AcGePlane& plane, const AcGeMatrix3d& placement) {
  const AcGeMatrix3d back = placement.inverse();
  AcGePoint3d origin = plane.pointOnPlane();
  origin.transformBy(back);
  AcGeVector3d normal = plane.normal();
  normal.transformBy(back);
  normal.normalize();
  return {normal, normal.dotProduct(origin.asVector())};
}

inline double PolygonArea(const Profile& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const AcGePoint2d& a = polygon[i];
    const AcGePoint2d& b = polygon[(i + 1) % polygon.size()];
    twice += (a.x - polygon[0].x) * (b.y - polygon[0].y) - (b.x - polygon[0].x) * (a.y - polygon[0].y);
  }
  return twice / 2;
}

inline AcGePoint2d Centroid(const Profile& polygon) {
  double sx = 0;
  double sy = 0;
  double twice = 0;
  const AcGePoint2d o = polygon[0];
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const double ax = polygon[i].x - o.x;
    const double ay = polygon[i].y - o.y;
    const double bx = polygon[(i + 1) % polygon.size()].x - o.x;
    const double by = polygon[(i + 1) % polygon.size()].y - o.y;
    const double cross = ax * by - bx * ay;
    twice += cross;
    sx += (ax + bx) * cross;
    sy += (ay + by) * cross;
  }
  return {o.x + sx / (3 * twice), o.y + sy / (3 * twice)};
}

/// The part of a convex polygon where a x + b y <= c.
inline Profile ClipBelow(const Profile& polygon, double a, double b, double c) {
  Profile out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const AcGePoint2d& p = polygon[i];
    const AcGePoint2d& q = polygon[(i + 1) % polygon.size()];
    const double dp = a * p.x + b * p.y - c;
    const double dq = a * q.x + b * q.y - c;
    if (dp <= 0) out.push_back(p);
    if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) {
      const double t = dp / (dp - dq);
      out.emplace_back(p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t);
    }
  }
  return out.size() >= 3 ? out : Profile{};
}

/// The volume of the prism on the side of the plane its normal points to.
inline double VolumeAbove(const ConvexPrism& prism, const Halfspace& plane) {
  const AcGeVector3d& n = plane.normal;
  const double height = prism.z1 - prism.z0;
  if (std::abs(n.z) < 1e-12) {
    const Profile above = ClipBelow(prism.polygon, -n.x, -n.y, -plane.offset);
    return above.empty() ? 0 : PolygonArea(above) * height;
  }
  // Above means z beyond h(x, y) = (c - n.x x - n.y y) / n.z, upwards for n.z > 0: split the
  // polygon where h crosses z0 and z1, and integrate the height above h over each piece.
  const double a = -n.x / n.z;
  const double b = -n.y / n.z;
  const double c0 = plane.offset / n.z;  // h = a x + b y + c0
  auto h = [&](const AcGePoint2d& p) { return a * p.x + b * p.y + c0; };
  const Profile low = ClipBelow(prism.polygon, a, b, prism.z0 - c0);     // h <= z0
  const Profile high = ClipBelow(prism.polygon, -a, -b, c0 - prism.z1);  // h >= z1
  const Profile middle = ClipBelow(ClipBelow(prism.polygon, -a, -b, c0 - prism.z0), a, b, prism.z1 - c0);
  const double lowArea = low.empty() ? 0 : PolygonArea(low);
  const double highArea = high.empty() ? 0 : PolygonArea(high);
  const double middleArea = middle.empty() ? 0 : PolygonArea(middle);
  const double middleHeight = middleArea > 1e-12 ? h(Centroid(middle)) : 0;
  if (n.z > 0) return lowArea * height + middleArea * (prism.z1 - middleHeight);
  return highArea * height + middleArea * (middleHeight - prism.z0);
}

inline double Volume(const ConvexPrism& prism) {
  return PolygonArea(prism.polygon) * (prism.z1 - prism.z0);
}

/// The area of the section of a convex prism by the plane: the hull of where its edges meet it.
inline double SectionArea(const ConvexPrism& prism, const Halfspace& plane) {
  std::vector<AcGePoint3d> meets;
  auto edge = [&](const AcGePoint3d& p, const AcGePoint3d& q) {
    const double dp = plane.normal.dotProduct(p.asVector()) - plane.offset;
    const double dq = plane.normal.dotProduct(q.asVector()) - plane.offset;
    if (std::abs(dp) < 1e-9) meets.push_back(p);
    if (std::abs(dq) < 1e-9) meets.push_back(q);
    if ((dp < -1e-9 && dq > 1e-9) || (dp > 1e-9 && dq < -1e-9))
      meets.push_back(p + (q - p) * (dp / (dp - dq)));
  };
  const Profile& poly = prism.polygon;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const AcGePoint2d& a = poly[i];
    const AcGePoint2d& b = poly[(i + 1) % poly.size()];
    edge({a.x, a.y, prism.z0}, {b.x, b.y, prism.z0});
    edge({a.x, a.y, prism.z1}, {b.x, b.y, prism.z1});
    edge({a.x, a.y, prism.z0}, {a.x, a.y, prism.z1});
  }
  if (meets.size() < 3) return 0;
  // In the plane's own frame, the convex hull by the monotone chain.
  const AcGeVector3d u =
      plane.normal.crossProduct(std::abs(plane.normal.z) < 0.9 ? AcGeVector3d::kZAxis : AcGeVector3d::kXAxis)
          .normal();
  const AcGeVector3d v = plane.normal.crossProduct(u);
  Profile flat;
  for (const AcGePoint3d& p : meets)
    flat.emplace_back(p.asVector().dotProduct(u), p.asVector().dotProduct(v));
  std::sort(flat.begin(), flat.end(), [](const AcGePoint2d& p, const AcGePoint2d& q) {
    return p.x < q.x || (p.x == q.x && p.y < q.y);
  });
  auto turn = [](const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  Profile hull(2 * flat.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < flat.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], flat[i]) <= 0) --k;
    hull[k++] = flat[i];
  }
  for (std::size_t i = flat.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], flat[i - 1]) <= 0) --k;
    hull[k++] = flat[i - 1];
  }
  hull.resize(k > 1 ? k - 1 : 0);
  return hull.size() >= 3 ? PolygonArea(hull) : 0;
}

inline double SectionArea(const Member& member, const AcGePlane& plane) {
  const Halfspace local = InFrame(plane, member.placement);
  double area = 0;
  for (const ConvexPrism& part : member.parts) area += SectionArea(part, local);
  return area;
}

inline double Volume(const Member& member) {
  double volume = 0;
  for (const ConvexPrism& part : member.parts) volume += Volume(part);
  return volume;
}

inline double VolumeAbove(const Member& member, const AcGePlane& plane) {
  const Halfspace local = InFrame(plane, member.placement);
  double volume = 0;
  for (const ConvexPrism& part : member.parts) volume += VolumeAbove(part, local);
  return volume;
}

inline std::string Text(const AcGePlane& plane) {
  std::ostringstream os;
  os.precision(17);
  const AcGePoint3d p = plane.pointOnPlane();
  const AcGeVector3d n = plane.normal();
  os << "plane through (" << p.x << ", " << p.y << ", " << p.z << ") normal (" << n.x << ", " << n.y << ", "
     << n.z << ")";
  return os.str();
}

/// A plane in the member's frame carried into space.
inline AcGePlane Placed(const Member& member, const AcGePoint3d& point, const AcGeVector3d& normal) {
  AcGePoint3d p = point;
  p.transformBy(member.placement);
  AcGeVector3d n = normal;
  n.transformBy(member.placement);
  return AcGePlane(p, n);
}

}  // namespace solid_cases
