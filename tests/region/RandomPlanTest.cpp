// Untidy plans against an independent engine: the regions of the drawn borders must be the faces
// that noding and polygonizing the tidy walls gives, and the pick-point queries must agree.
#include <quoin/planar/AreaOpr.h>
#include <quoin/region/CAreaAnalyse.h>
#include <quoin/region/CAreaAnalyseOpr.h>
#include <quoin/region/CAreaOprCmn.h>
#include <quoin/region/CBorderBreaker.h>

#include "GeosFaces.h"
#include "PlanGenerator.h"
#include "RegionOpsTestSupport.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <sstream>
#include <vector>

namespace {

using regionops::Face;

/// Radians. Arcs reach the other engine as chords of at most this angle.
constexpr double kArcStep = 0.002;

/// Where a drawing of the plan lies: moved by an offset from the tidy plan, and maybe reflected
/// about the line y = -x first (mirrored and turned a quarter), which keeps boxes on the axes.
struct Frame {
  AcGeVector3d offset;
  bool reflected = false;

  /// The tidy-plan point of a drawn one, and the drawn point of a tidy one: the reflection is its
  /// own inverse.
  AcGePoint3d Reflect(const AcGePoint3d& p) const { return reflected ? AcGePoint3d(-p.y, -p.x, p.z) : p; }
  AcGePoint3d ToTidy(const AcGePoint3d& p) const { return Reflect(p - offset); }
  AcGePoint3d ToDrawn(const AcGePoint3d& p) const { return Reflect(p) + offset; }
};

Face FaceOf(const CGeArea& area, const Frame& frame) {
  const CZrGeExtents box = area.getGeomExtents();
  const AcGePoint3d a = frame.ToTidy(box.minPoint());
  const AcGePoint3d b = frame.ToTidy(box.maxPoint());
  Face face;
  face.area = area.GetArea();
  face.minX = std::min(a.x, b.x);
  face.minY = std::min(a.y, b.y);
  face.maxX = std::max(a.x, b.x);
  face.maxY = std::max(a.y, b.y);
  return face;
}

/// Whether a region matches a face: every wall lies within the drawing error of its tidy line,
/// which moves the outline by as much and its corners by up to `reach`, and chords of the arcs
/// cut off a little of every curved face.
bool Matches(const Face& region, const Face& face, double reach) {
  const double areaTol = regionops::kDrawingError * face.length + 1e-5 * face.area;
  return std::abs(region.minX - face.minX) <= reach && std::abs(region.minY - face.minY) <= reach &&
         std::abs(region.maxX - face.maxX) <= reach && std::abs(region.maxY - face.maxY) <= reach &&
         std::abs(region.area - face.area) <= areaTol;
}

std::string Describe(const std::vector<Face>& faces) {
  std::ostringstream text;
  text.precision(10);
  for (const Face& f : faces) {
    text << "  " << f.area << " [" << f.minX << "," << f.minY << " - " << f.maxX << "," << f.maxY << "]\n";
  }
  return text.str();
}

/// Whether every face has a region of its own among `regions` and no region is left over.
testing::AssertionResult SameFaces(const std::vector<Face>& regions, const std::vector<Face>& faces,
                                   double reach) {
  std::vector<bool> used(regions.size(), false);
  std::size_t matched = 0;
  for (const Face& face : faces) {
    for (std::size_t i = 0; i < regions.size(); ++i) {
      if (used[i] || !Matches(regions[i], face, reach)) continue;
      used[i] = true;
      ++matched;
      break;
    }
  }
  if (matched == faces.size() && regions.size() == faces.size()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "regions\n" << Describe(regions) << "faces\n" << Describe(faces);
}

std::vector<Face> FacesOf(const CArray<CGeArea, CGeArea&>& areas, const Frame& frame) {
  std::vector<Face> faces;
  for (const CGeArea& area : areas) faces.push_back(FaceOf(area, frame));
  return faces;
}

/// The plan drawn once more: in another order, every border run the other way, and reflected.
BorderList Redrawn(const regionops::Plan& plan, const Frame& frame, std::uint32_t seed) {
  BorderList borders;
  for (const CGeBorder& border : plan.drawn) {
    const Frame original{plan.offset, false};
    borders.Add(CGeBorder(frame.ToDrawn(original.ToTidy(border.GetPointEnd())),
                          frame.ToDrawn(original.ToTidy(border.GetPointBegin())), border.GetBulge()));
  }
  std::mt19937 random(seed);
  std::shuffle(borders.begin(), borders.end(), random);
  return borders;
}

std::string OutlineText(const CGeArea& area) {
  BorderList borders;
  area.Get(borders);
  return regionops::Text(borders);
}

/// Drawing units. Two outlines built from one graph differ in area by the rounding of their
/// coordinates, some 1e-7 at (5e8, 3e8), along a perimeter below 1e5.
constexpr double kSameOutline = 0.01;

/// The pick-point queries on the broken borders give the rooms that the analysis gives: a point
/// inside each innermost region has that region around it, and a point on its outline has it on
/// one side.
void ExpectPicksAgree(const BorderList& drawn, const CArray<CGeArea, CGeArea&>& smallest,
                      const std::string& what) {
  CBorderBreaker breaker;
  breaker.append(drawn);
  BorderList broken;
  breaker.BreakAll(broken);
  CAreaAnalyse engine;
  for (const CGeArea& region : smallest) {
    AcGePoint3d inside;
    ASSERT_EQ(AreaOpr::GetPtOnArea(region, inside), 1) << what;
    CGeArea around;
    ASSERT_EQ(engine.GetPtBound(inside, broken, around), 1) << what;
    EXPECT_NEAR(around.GetArea(), region.GetArea(), kSameOutline)
        << what << " at " << inside.x << "," << inside.y << "\n"
        << OutlineText(region);

    const CGeBorder side = region.GetBorderAt(0);
    AcGePoint3d on;
    side.GetPointAtParam(0.5, on);
    CAreaAnalyse::AreaList beside;
    AcArray<AcGePoint3d> gaps;
    ASSERT_EQ(engine.AnalyseClose(on, broken, beside, gaps, 0.0), 1) << what;
    EXPECT_TRUE(std::any_of(beside.begin(), beside.end(), [&](const CGeArea& a) {
      return std::abs(a.GetArea() - region.GetArea()) <= kSameOutline;
    })) << what;
  }
}

// Every region but the outlines of top-level groups is a face; the smallest regions are the faces
// without holes (regions have none: a room around a column is reported whole). The plan is drawn
// twice: as generated, and reflected in another order with every border reversed.
TEST(RandomPlans, GiveTheFacesOfTheTidyPlan) {
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    const regionops::Plan plan = regionops::RandomPlan(seed);
    const std::vector<Face> faces = regionops::GeosFaces(plan.tidy, kArcStep);
    std::vector<Face> plainFaces;
    std::copy_if(faces.begin(), faces.end(), std::back_inserter(plainFaces),
                 [](const Face& f) { return f.holes == 0; });

    for (const bool reflected : {false, true}) {
      const Frame frame{plan.offset, reflected};
      const BorderList drawn = reflected ? Redrawn(plan, frame, seed) : plan.drawn;
      const std::string what = plan.description + (reflected ? ", reflected" : "");
      const CAreaAnalyseOpr opr;
      CArray<CGeArea, CGeArea&> regions;
      opr.AnalyseAreas(drawn, regions, 0);
      ASSERT_TRUE(SameFaces(FacesOf(regions, frame), faces, plan.cornerReach)) << what << "\ndrawn\n"
                                                                               << regionops::Text(drawn);
      CArray<CGeArea, CGeArea&> smallest;
      CAreaOprCmn common;
      common.GetBreaker().append(drawn);
      common.DoAnalyse(0);
      common.GetArea(CAreaAnalyseOpr::kPresetSmallest, smallest);
      ASSERT_TRUE(SameFaces(FacesOf(smallest, frame), plainFaces, plan.cornerReach))
          << what << "\ndrawn\n"
          << regionops::Text(drawn);
      if (seed % 5 == 0) ExpectPicksAgree(drawn, smallest, what);
    }
  }
}

}  // namespace
