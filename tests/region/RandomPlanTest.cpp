// Untidy plans against an independent engine: the regions of the drawn borders must be the faces
// that noding and polygonizing the tidy walls gives.
#include <quoin/region/CAreaAnalyseOpr.h>
#include <quoin/region/CAreaOprCmn.h>

#include "GeosFaces.h"
#include "PlanGenerator.h"
#include "RegionOpsTestSupport.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

using regionops::Face;

/// Radians. Arcs reach the other engine as chords of at most this angle.
constexpr double kArcStep = 0.002;

Face FaceOf(const CGeArea& area, const AcGeVector3d& offset) {
  const CZrGeExtents box = area.getGeomExtents();
  Face face;
  face.area = area.GetArea();
  face.minX = box.minPoint().x - offset.x;
  face.minY = box.minPoint().y - offset.y;
  face.maxX = box.maxPoint().x - offset.x;
  face.maxY = box.maxPoint().y - offset.y;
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

std::vector<Face> FacesOf(const CArray<CGeArea, CGeArea&>& areas, const AcGeVector3d& offset) {
  std::vector<Face> faces;
  for (const CGeArea& area : areas) faces.push_back(FaceOf(area, offset));
  return faces;
}

// Every region but the outlines of top-level groups is a face; the smallest regions are the faces
// without holes (regions have none: a room around a column is reported whole).
TEST(RandomPlans, GiveTheFacesOfTheTidyPlan) {
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    const regionops::Plan plan = regionops::RandomPlan(seed);
    const std::vector<Face> faces = regionops::GeosFaces(plan.tidy, kArcStep);
    std::vector<Face> plainFaces;
    std::copy_if(faces.begin(), faces.end(), std::back_inserter(plainFaces),
                 [](const Face& f) { return f.holes == 0; });

    const CAreaAnalyseOpr opr;
    CArray<CGeArea, CGeArea&> regions;
    opr.AnalyseAreas(plan.drawn, regions, 0);
    ASSERT_TRUE(SameFaces(FacesOf(regions, plan.offset), faces, plan.cornerReach))
        << plan.description << "\ndrawn\n"
        << regionops::Text(plan.drawn);
    CArray<CGeArea, CGeArea&> smallest;
    CAreaOprCmn common;
    common.GetBreaker().append(plan.drawn);
    common.DoAnalyse(0);
    common.GetArea(CAreaAnalyseOpr::kPresetSmallest, smallest);
    ASSERT_TRUE(SameFaces(FacesOf(smallest, plan.offset), plainFaces, plan.cornerReach))
        << plan.description << "\ndrawn\n"
        << regionops::Text(plan.drawn);
  }
}

}  // namespace
