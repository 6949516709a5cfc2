#include <quoin/region/CAreaAnalyseOpr.h>
#include <quoin/region/CAreaOprCmn.h>

#include "RegionOpsTestSupport.h"

#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrPoly.h>
#include <quoin/region/CAreaAnalyse.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

using regionops::AddRect;
using regionops::Borders;
using regionops::Line;
using regionops::RectArea;
using AreaList = CAreaAnalyseOpr::AreaList;

ZrDbPLine Polygon(std::initializer_list<AcGePoint2d> points, int closed = 1) {
  ZrDbPLine polyline;
  for (const AcGePoint2d& p : points) polyline.addVertexAt(polyline.numVerts(), p, 0.0);
  polyline.setClosed(closed);
  return polyline;
}

ZrDbPLine Rect(double x1, double y1, double x2, double y2) {
  return Polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

/// The areas of the entries, ascending.
std::vector<double> Sizes(const AreaList& areas) {
  std::vector<double> sizes;
  for (const CGeArea& area : areas) sizes.push_back(area.GetArea());
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

void ExpectSizes(const AreaList& areas, std::vector<double> expected, double tol = 1e-6) {
  std::sort(expected.begin(), expected.end());
  const std::vector<double> sizes = Sizes(areas);
  ASSERT_EQ(sizes.size(), expected.size()) << testing::PrintToString(sizes);
  for (std::size_t i = 0; i < sizes.size(); ++i)
    EXPECT_NEAR(sizes[i], expected[i], tol * std::max(1.0, expected[i]));
}

void ExpectBox(const CGeArea& area, double x1, double y1, double x2, double y2) {
  const CZrGeExtents box = area.getGeomExtents();
  EXPECT_NEAR(box.minPoint().x, x1, 1e-6);
  EXPECT_NEAR(box.minPoint().y, y1, 1e-6);
  EXPECT_NEAR(box.maxPoint().x, x2, 1e-6);
  EXPECT_NEAR(box.maxPoint().y, y2, 1e-6);
}

// ---- Region queries ----------------------------------------------------------------------

TEST(AreaAnalyseOpr, RegionQueriesHandOutTheirPresets) {
  // A square halved by a line: two rooms and their outline.
  BorderList halved;
  AddRect(halved, 0, 0, 200, 100);
  halved.Add(Line(100, -20, 100, 120));  // overshoots both sides
  const CAreaAnalyseOpr opr;
  AreaList rooms;
  EXPECT_EQ(opr.AnalyseAreas(halved, rooms, 0), 1);
  ExpectSizes(rooms, {10000, 10000});
  ZrDbPLine square = Rect(0, 0, 10, 10);
  AreaList smallest;
  EXPECT_EQ(opr.AnalyseAreas_Smallest(square, smallest, 0), 1);
  ExpectSizes(smallest, {100});
  AreaList largest;
  EXPECT_EQ(opr.AnalyseAreas_Large(halved, largest, 0), 1);
  ExpectSizes(largest, {20000});

  AreaList outlines;
  outlines.Add(RectArea(0, 0, 100, 100));
  outlines.Add(RectArea(50, 0, 150, 100));
  AreaList union_;
  EXPECT_EQ(opr.AnalyseAreas_Large(outlines, union_, 0), 1);
  ExpectSizes(union_, {15000});
}

TEST(AreaAnalyseOpr, BordersThatCloseNothingLeaveTheListAlone) {
  AreaList out;
  out.Add(RectArea(0, 0, 1, 1));
  const CAreaAnalyseOpr opr;
  EXPECT_EQ(
      opr.AnalyseAreas(Borders({Line(0, 0, 100, 0), Line(100, 0, 100, 100), Line(50, -10, 50, 10)}), out, 0),
      0);
  EXPECT_EQ(opr.AnalyseAreas(BorderList(), out, 0), 0);
  ZrDbPLine open = Polygon({{0, 0}, {100, 0}, {100, 100}}, 0);
  EXPECT_EQ(opr.AnalyseAreas(open, out, 0), 0);
  ASSERT_EQ(out.GetSize(), 1);
  EXPECT_NEAR(out[0].GetArea(), 1.0, 1e-12);
}

// Plans that once lost rooms or counted one twice.
TEST(AreaAnalyseOpr, RoomsOfUntidyJunctions) {
  const CAreaAnalyseOpr opr;
  // A wall whose end stops 0.01 short of the outline: two rooms, not the outline besides.
  BorderList split = Borders({Line(1000, -0.01, 1000, 1000)});
  AddRect(split, 0, 0, 2000, 1000);
  AreaList rooms;
  opr.AnalyseAreas(split, rooms, 0);
  ExpectSizes(rooms, {1e6, 1e6}, 1e-4);

  // Blocks linked by lines: every room of both, the plain middle loop too.
  BorderList linked;
  AddRect(linked, 0, 0, 200, 100);
  linked.Add(Line(100, 0, 100, 100));
  AddRect(linked, 500, 0, 700, 100);
  linked.Add(Line(600, 0, 600, 100));
  AddRect(linked, 300, 0, 400, 100);
  linked.Add(Line(200, 50, 300, 50));
  linked.Add(Line(400, 50, 500, 50));
  std::mt19937 random(7);
  for (int run = 0; run < 20; ++run) {
    std::shuffle(linked.begin(), linked.end(), random);
    for (CGeBorder& b : linked) {
      if (random() % 2 == 0) b.Reverse();
    }
    AreaList smallest;
    CAreaOprCmn common;
    common.GetBreaker().append(linked);
    ASSERT_EQ(common.DoAnalyse(0), 1);
    common.GetArea(CAreaAnalyseOpr::kPresetSmallest, smallest);
    ExpectSizes(smallest, {10000, 10000, 10000, 10000, 10000});
  }
}

// ---- CAreaOprCmn ---------------------------------------------------------------------------

/// Exposes the protected flag setter.
class MarkingOpr : public CAreaOprCmn {
 public:
  using CAreaOprCmn::SetAreaBorderMid;
};

TEST(AreaAnalyseOpr, ColumnsInEveryRoomUnderAManySidedOutline) {
  // Five by five rooms of 400 x 300 as one two-vertex wall per room side, with a 60 x 60 column
  // in the middle of each: the outer outline has twenty borders, each column nests in its room.
  std::vector<ZrDbPLine> walls;
  for (int row = 0; row <= 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      walls.push_back(Polygon({{col * 400.0, row * 300.0}, {(col + 1) * 400.0, row * 300.0}}, 0));
      walls.push_back(Polygon({{row * 400.0, col * 300.0}, {row * 400.0, (col + 1) * 300.0}}, 0));
    }
  }
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      const double x = col * 400.0 + 200.0;
      const double y = row * 300.0 + 150.0;
      walls.push_back(Rect(x - 30.0, y - 30.0, x + 30.0, y + 30.0));
    }
  }
  CAreaAnalyseOpr::PolylineList polylines;
  for (ZrDbPLine& wall : walls) polylines.Add(&wall);
  const CAreaAnalyseOpr opr;

  AreaList smallest;
  EXPECT_EQ(opr.AnalyseAreas_Smallest(polylines, smallest, 0), 1);
  ExpectSizes(smallest, std::vector<double>(25, 3600.0));
  AreaList largest;
  EXPECT_EQ(opr.AnalyseAreas_Large(polylines, largest, 0), 1);
  ExpectSizes(largest, {2000.0 * 1500.0});
  // The rooms are reported whole, beside their columns.
  CAreaOprCmn common;
  common.GetBreaker().append(polylines);
  EXPECT_EQ(common.DoAnalyse(0), 1);
  AreaList middle;
  common.GetArea(kRegionMiddle, middle);
  ExpectSizes(middle, std::vector<double>(25, 120000.0));
}

TEST(AreaOprCmn, KeepsTheRegionsByTypeInFlagOrder) {
  // A square halved, with a small free square inside the left half.
  MarkingOpr common;
  BorderList borders;
  AddRect(borders, 0, 0, 200, 100);
  borders.Add(Line(100, 0, 100, 100));
  AddRect(borders, 20, 20, 40, 40);
  common.GetBreaker().append(borders);
  EXPECT_EQ(common.DoAnalyse(1), 1);

  const auto sizes = [&common](int flags) {
    AreaList out;
    common.GetArea(flags, out);
    std::vector<double> result;
    for (const CGeArea& a : out) result.push_back(a.GetArea());
    return result;
  };
  EXPECT_EQ(sizes(kRegionLargest), std::vector<double>({20000}));
  EXPECT_EQ(sizes(kRegionSmallest), std::vector<double>({10000}));
  EXPECT_EQ(sizes(kRegionSmallestRing), std::vector<double>({400}));
  EXPECT_EQ(sizes(kRegionMiddle), std::vector<double>({10000}));
  EXPECT_TRUE(sizes(kRegionLonely).empty());
  // The flag order: lonely, smallest, smallest ring, largest, largest ring, middle, middle ring.
  EXPECT_EQ(sizes(kRegionMiddle | kRegionSmallestRing | kRegionLargest),
            std::vector<double>({400, 20000, 10000}));
  AreaList all;
  common.GetAreaAll(all);
  EXPECT_EQ(all.GetSize(), 4);

  // With outer marking the outline's borders carry mid-line flag 0, the halving line keeps 1.
  AreaList right;
  common.GetArea(kRegionSmallest, right);
  ASSERT_EQ(right.GetSize(), 1);
  ASSERT_GE(right[0].GetBorderCount(), 4);
  for (int i = 0; i < right[0].GetBorderCount(); ++i) {
    const CGeBorder& b = right[0].GetBorder(i);
    const bool dividing =
        std::abs(b.GetPointBegin().x - 100) < 1e-9 && std::abs(b.GetPointEnd().x - 100) < 1e-9;
    EXPECT_EQ(b.IsMidLine(), dividing ? 1 : 0) << regionops::Text(b);
  }

  CArray<CGeArea*, CGeArea*> marked;
  marked.Add(&right[0]);
  marked.Add(nullptr);
  MarkingOpr::SetAreaBorderMid(marked, 7);
  for (int i = 0; i < right[0].GetBorderCount(); ++i) EXPECT_EQ(right[0].GetBorder(i).IsMidLine(), 7);
}

TEST(AreaOprCmn, NothingFoundLeavesTheListsAsTheyWere) {
  CAreaOprCmn common;
  common.GetBreaker().append(Line(0, 0, 100, 0));
  EXPECT_EQ(common.DoAnalyse(0), 0);
  AreaList out;
  common.GetAreaAll(out);
  EXPECT_EQ(out.GetSize(), 0);
}

// ---- Relation --------------------------------------------------------------------------------

TEST(AreaAnalyseOpr, RelationOfTwoOutlines) {
  struct Case {
    const char* name;
    ZrDbPLine a;
    ZrDbPLine b;
    int relation;
  };
  const std::vector<Case> cases = {
      {"equal", Rect(0, 0, 100, 100), Rect(0, 0, 100, 100), 3},
      {"apart", Rect(0, 0, 100, 100), Rect(200, 0, 300, 100), 0},
      {"touching at a corner", Rect(0, 0, 100, 100), Rect(100, 100, 200, 200), 0},
      {"one side shared", Rect(0, 0, 100, 100), Rect(100, 0, 200, 100), 2},
      {"quarter overlap", Rect(0, 0, 100, 100), Rect(50, 50, 150, 150), 1},
      {"inside touching a side", Rect(0, 0, 100, 100), Rect(0, 20, 40, 60), 3},
      {"inside free", Rect(0, 0, 100, 100), Rect(20, 20, 40, 40), 3},
      {"open", Rect(0, 0, 100, 100), Polygon({{0, 0}, {50, 50}, {0, 100}}, 0), 3},
  };
  const CAreaAnalyseOpr opr;
  for (const Case& c : cases) {
    EXPECT_EQ(opr.GetAreaRelation(c.a, c.b), c.relation) << c.name;
    EXPECT_EQ(opr.GetAreaRelation(c.b, c.a), c.relation) << c.name << " swapped";
  }
}

// ---- Intersection ----------------------------------------------------------------------

TEST(AreaAnalyseOpr, IntersectionOfTwoOutlines) {
  const CAreaAnalyseOpr opr;
  AreaList quarter;
  EXPECT_EQ(opr.IntersectArea(Rect(0, 0, 100, 100), Rect(50, 50, 150, 150), quarter), 1);
  ASSERT_EQ(quarter.GetSize(), 1);
  EXPECT_NEAR(quarter[0].GetArea(), 2500, 1e-6);
  ExpectBox(quarter[0], 50, 50, 100, 100);

  AreaList inside;
  EXPECT_EQ(opr.IntersectArea(RectArea(0, 0, 100, 100), RectArea(20, 20, 40, 40), inside), 1);
  ASSERT_EQ(inside.GetSize(), 1);
  EXPECT_TRUE(inside[0].IsSame(&static_cast<const CGeArea&>(RectArea(20, 20, 40, 40)), 1e-9));

  AreaList apart;
  EXPECT_EQ(opr.IntersectArea(Rect(0, 0, 100, 100), Rect(200, 0, 300, 100), apart), 1);
  EXPECT_EQ(apart.GetSize(), 0);

  AreaList open;
  EXPECT_EQ(opr.IntersectArea(Rect(0, 0, 100, 100), Polygon({{0, 0}, {50, 50}, {0, 100}}, 0), open), 0);

  // What the list held before stays.
  AreaList gathered;
  gathered.Add(RectArea(5000, 0, 5100, 100));
  EXPECT_EQ(opr.IntersectArea(Rect(0, 0, 100, 100), Rect(50, 50, 150, 150), gathered), 1);
  ASSERT_EQ(gathered.GetSize(), 2);
  ExpectBox(gathered[0], 5000, 0, 5100, 100);
  ExpectBox(gathered[1], 50, 50, 100, 100);
}

/// A convex outline: a rectangle turned about its centre, or a circle of two arcs.
CGeArea RandomConvex(std::mt19937& random, const AcGeVector3d& offset) {
  std::uniform_real_distribution<double> place(0.0, 1000.0);
  std::uniform_real_distribution<double> size(100.0, 600.0);
  std::uniform_real_distribution<double> turn(0.0, std::numbers::pi);
  const AcGePoint3d centre = AcGePoint3d(std::round(place(random)), std::round(place(random)), 0.0) + offset;
  BorderList borders;
  if (random() % 3 == 0) {
    const double r = std::round(size(random) / 2.0);
    borders.Add(CGeBorder(centre + AcGeVector3d(-r, 0, 0), centre + AcGeVector3d(r, 0, 0), 1.0));
    borders.Add(CGeBorder(centre + AcGeVector3d(r, 0, 0), centre + AcGeVector3d(-r, 0, 0), 1.0));
  } else {
    const double w = size(random) / 2.0;
    const double h = size(random) / 2.0;
    const double a = turn(random);
    const AcGeVector3d u(std::cos(a), std::sin(a), 0.0);
    const AcGeVector3d v(-std::sin(a), std::cos(a), 0.0);
    const AcGePoint3d corners[4] = {centre - u * w - v * h, centre + u * w - v * h, centre + u * w + v * h,
                                    centre - u * w + v * h};
    for (int i = 0; i < 4; ++i) borders.Add(CGeBorder(corners[i], corners[(i + 1) % 4], 0.0));
  }
  CGeArea area;
  area.Set(borders);
  return area;
}

/// The distance from p to the outline of `area`.
double DistanceTo(const AcGePoint3d& p, const CGeArea& area) {
  double nearest = 1e300;
  for (int i = 0; i < area.GetBorderCount(); ++i) {
    AcGePoint3d on;
    area.GetBorderAt(i).GetClosestPoint(p, on);
    nearest = std::min(nearest, p.distanceTo(AcGePoint3d(on.x, on.y, p.z)));
  }
  return nearest;
}

/// Whether the outlines keep clear of one another by more than the tolerances, wherever they do
/// not plainly cross: no corner near the other outline, no circle nearly touching a side or a
/// circle. Closer shapes are snapped together, which is right, but then the areas no longer add
/// up exactly.
bool KeepClear(const CGeArea& a, const CGeArea& b) {
  constexpr double kClear = 3.0;
  for (const auto& [one, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    for (int i = 0; i < one->GetBorderCount(); ++i) {
      const CGeBorder border = one->GetBorderAt(i);
      if (DistanceTo(border.GetPointBegin(), *other) < kClear) return false;
      AcGePoint3d centre;
      if (border.GetPointCent(centre) == 0) continue;
      const double r = centre.distanceTo(border.GetPointBegin());
      for (int j = 0; j < other->GetBorderCount(); ++j) {
        const CGeBorder side = other->GetBorderAt(j);
        AcGePoint3d centre2;
        if (side.GetPointCent(centre2) == 0) {
          AcGePoint3d on;
          side.GetClosestPoint(centre, on);
          if (std::abs(centre.distanceTo(on) - r) < kClear) return false;
        } else {
          const double apart = centre.distanceTo(centre2);
          const double r2 = centre2.distanceTo(side.GetPointBegin());
          if (std::abs(apart - (r + r2)) < kClear || std::abs(apart - std::abs(r - r2)) < kClear)
            return false;
        }
      }
    }
  }
  return true;
}

double Total(const AreaList& areas) {
  double total = 0.0;
  for (const CGeArea& a : areas) total += a.GetArea();
  return total;
}

// area(A) + area(B) = area(A or B) + area(A and B), the union being the largest region of both
// outlines (convex outlines leave no hole in it).
TEST(AreaAnalyseOpr, IntersectionAndUnionAddUp) {
  std::mt19937 random(20260105);
  const CAreaAnalyseOpr opr;
  for (int run = 0; run < 500; ++run) {
    const AcGeVector3d offset = run % 4 == 3 ? AcGeVector3d(5e8, 3e8, 0) : AcGeVector3d(0, 0, 0);
    const CGeArea a = RandomConvex(random, offset);
    CGeArea b = RandomConvex(random, offset);
    while (!KeepClear(a, b)) b = RandomConvex(random, offset);
    AreaList both;
    both.Add(a);
    both.Add(b);
    AreaList unionRegions;
    opr.AnalyseAreas_Large(both, unionRegions, 0);
    AreaList common;
    opr.IntersectArea(a, b, common);
    const double lhs = a.GetArea() + b.GetArea();
    const double rhs = Total(unionRegions) + Total(common);
    ASSERT_NEAR(lhs, rhs, 1e-6 * lhs) << "run " << run << "\nA" << regionops::Text([&] {
      BorderList l;
      a.Get(l);
      return l;
    }()) << "B" << regionops::Text([&] {
      BorderList l;
      b.Get(l);
      return l;
    }());
  }
}

// ---- Slicing ----------------------------------------------------------------------------

TEST(AreaAnalyseOpr, SliceByALine) {
  const CAreaAnalyseOpr opr;
  AreaList halves;
  EXPECT_EQ(opr.SliceArea(RectArea(0, 0, 200, 100), AcGeLine3d(AcGePoint3d(100, 0, 0), AcGeVector3d(0, 1, 0)),
                          halves),
            1);
  ExpectSizes(halves, {10000, 10000});

  AreaList missed;
  EXPECT_EQ(opr.SliceArea(RectArea(0, 0, 200, 100), AcGeLine3d(AcGePoint3d(0, 500, 0), AcGeVector3d(1, 0, 0)),
                          missed),
            1);
  ASSERT_EQ(missed.GetSize(), 1);
  EXPECT_NEAR(missed[0].GetArea(), 20000, 1e-9);

  AreaList touched;
  EXPECT_EQ(opr.SliceArea(RectArea(0, 0, 200, 100),
                          AcGeLine3d(AcGePoint3d(200, 100, 0), AcGeVector3d(1, -1, 0)), touched),
            0);
  EXPECT_EQ(touched.GetSize(), 0);

  // A concave outline cut along the line from its first crossing to its last: the part of the
  // cut outside the outline makes no region.
  CGeArea u;
  u.Set(Borders({Line(0, 0, 300, 0), Line(300, 0, 300, 200), Line(300, 200, 200, 200),
                 Line(200, 200, 200, 100), Line(200, 100, 100, 100), Line(100, 100, 100, 200),
                 Line(100, 200, 0, 200), Line(0, 200, 0, 0)}));
  AreaList parts;
  EXPECT_EQ(opr.SliceArea(u, AcGeLine3d(AcGePoint3d(0, 150, 0), AcGeVector3d(1, 0, 0)), parts), 1);
  ExpectSizes(parts, {5000, 5000, 40000});
}

TEST(AreaAnalyseOpr, SliceByCutters) {
  const CAreaAnalyseOpr opr;
  AreaList out;
  out.Add(RectArea(0, 0, 1, 1));  // emptied first
  EXPECT_EQ(opr.SliceArea(RectArea(0, 0, 200, 100),
                          Borders({Line(100, -50, 100, 150), Line(-10, 50, 100, 50)}), out),
            1);
  ExpectSizes(out, {5000, 5000, 10000});

  ZrDbPLine kept = Rect(0, 0, 1, 1);
  CAreaAnalyseOpr::PolylineList polylines;
  polylines.Add(&kept);  // dropped from the list, not deleted
  EXPECT_EQ(opr.SliceArea(Rect(0, 0, 200, 100), Borders({Line(100, -50, 100, 150)}), polylines), 1);
  ASSERT_EQ(polylines.GetSize(), 2);
  for (ZrDbPLine*& piece : polylines) {
    double size = 0.0;
    piece->getArea(size);
    EXPECT_NEAR(size, 10000, 1e-6);
    EXPECT_EQ(piece->isClosed(), 1);
    ZrPoly::DeletePolyline(piece);
  }
  EXPECT_EQ(kept.numVerts(), 4);
}

// ---- Splitting ---------------------------------------------------------------------------

TEST(AreaAnalyseOpr, SplitByABand) {
  const CAreaAnalyseOpr opr;
  AreaList outside;
  EXPECT_EQ(opr.SplitArea(Rect(0, 0, 300, 300), Rect(-100, 100, 400, 200), outside, 0), 1);
  ExpectSizes(outside, {30000, 30000});
  AreaList all;
  EXPECT_EQ(opr.SplitArea(Rect(0, 0, 300, 300), Rect(-100, 100, 400, 200), all, 1), 1);
  ExpectSizes(all, {30000, 30000, 30000});
}

TEST(AreaAnalyseOpr, SplitKeepsOnlyWhatLiesInTheSource) {
  const CAreaAnalyseOpr opr;
  // A splitter surrounding the source leaves the source alone.
  AreaList surrounded;
  opr.SplitArea(Rect(100, 100, 200, 200), Rect(0, 0, 300, 300), surrounded, 1);
  ExpectSizes(surrounded, {10000});

  // One splitter inside: the whole source (no holes), and with keep the splitter besides.
  AreaList inner;
  opr.SplitArea(Rect(0, 0, 1000, 1000), Rect(100, 100, 300, 300), inner, 0);
  ExpectSizes(inner, {1e6});

  // Two overlapping splitters inside: their joint outline lies under no single one of them, and
  // goes with them.
  const ZrDbPLine first = Rect(100, 100, 300, 300);
  const ZrDbPLine second = Rect(200, 200, 400, 400);
  CAreaAnalyseOpr::PolylineList splitters;
  splitters.Add(nullptr);
  splitters.Add(const_cast<ZrDbPLine*>(&first));
  splitters.Add(const_cast<ZrDbPLine*>(&second));
  AreaList nested;
  EXPECT_EQ(opr.SplitArea(Rect(0, 0, 1000, 1000), splitters, nested, 0), 1);
  ExpectSizes(nested, {1e6});
  AreaList kept;
  EXPECT_EQ(opr.SplitArea(Rect(0, 0, 1000, 1000), splitters, kept, 1), 1);
  ExpectSizes(kept, {1e6, 30000, 30000, 10000, 70000});

  // A nested group that the band crosses keeps the part of the source that holds it.
  AreaList holder;
  AreaList areaSplitters;
  areaSplitters.Add(RectArea(-100, 400, 1100, 600));
  areaSplitters.Add(RectArea(100, 100, 300, 300));
  areaSplitters.Add(RectArea(200, 200, 400, 350));
  EXPECT_EQ(opr.SplitArea(RectArea(0, 0, 1000, 1000), areaSplitters, holder, 0), 1);
  ExpectSizes(holder, {400000, 400000});

  // What the list held before stays, inside the source or not.
  AreaList gathered;
  gathered.Add(RectArea(5000, 0, 5100, 100));
  opr.SplitArea(Rect(0, 0, 300, 300), Rect(-100, 100, 400, 200), gathered, 0);
  ExpectSizes(gathered, {30000, 30000, 10000});
}

TEST(AreaAnalyseOpr, SplittersSnapOntoTheSourceWhenAsked) {
  // A band 3 units short of both sides: alone it lies inside and splits nothing; snapped within
  // 5 it reaches the sides and halves the source.
  CAreaAnalyseOpr opr;
  AreaList loose;
  opr.SplitArea(Rect(0, 0, 300, 300), Rect(3, 100, 297, 200), loose, 0);
  ExpectSizes(loose, {90000});
  opr.SetSelfSuitOfSplit(1, 5.0);
  AreaList snapped;
  opr.SplitArea(Rect(0, 0, 300, 300), Rect(3, 100, 297, 200), snapped, 0);
  ExpectSizes(snapped, {30000, 30000});
  CAreaAnalyseOpr copy;
  copy = opr;
  AreaList again;
  const ZrDbPLine band = Rect(3, 100, 297, 200);
  CAreaAnalyseOpr::PolylineList bands;
  bands.Add(const_cast<ZrDbPLine*>(&band));
  copy.SplitArea(Rect(0, 0, 300, 300), bands, again, 0);
  ExpectSizes(again, {30000, 30000});
}

}  // namespace
