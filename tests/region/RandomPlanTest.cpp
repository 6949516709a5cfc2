// Untidy plans against an independent engine: the regions of the drawn borders must be the faces
// that noding and polygonizing the tidy walls gives.
#include <quoin/region/CAreaAnalyseOpr.h>

#include "GeosFaces.h"
#include "PlanGenerator.h"
#include "RegionOpsTestSupport.h"

#include <algorithm>
#include <cmath>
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

/// Whether a region matches a face: ends moved by less than 0.5 move the outline by as much, and
/// chords of the arcs cut off a little of every curved face.
bool Matches(const Face& region, const Face& face) {
  const double reach = 1.0;
  const double areaTol = 0.5 * face.length + 1e-5 * face.area;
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

TEST(RandomPlans, GiveTheFacesOfTheTidyPlan) {
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    const regionops::Plan plan = regionops::RandomPlan(seed);
    const std::vector<Face> faces = regionops::GeosFaces(plan.tidy, kArcStep);

    CArray<CGeArea, CGeArea&> areas;
    CAreaAnalyseOpr().AnalyseAreas(plan.drawn, areas, 0);
    std::vector<Face> regions;
    for (const CGeArea& area : areas) regions.push_back(FaceOf(area, plan.offset));

    std::vector<bool> used(regions.size(), false);
    int matched = 0;
    for (const Face& face : faces) {
      for (std::size_t i = 0; i < regions.size(); ++i) {
        if (used[i] || !Matches(regions[i], face)) continue;
        used[i] = true;
        ++matched;
        break;
      }
    }
    const bool same = matched == static_cast<int>(faces.size()) && regions.size() == faces.size();
    ASSERT_TRUE(same) << plan.description << "\nregions\n"
                      << Describe(regions) << "faces\n"
                      << Describe(faces) << "drawn\n"
                      << regionops::Text(plan.drawn);
  }
}

}  // namespace
