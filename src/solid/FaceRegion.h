// The faces of a topology as regions with holes: which holes belong to which face, and where a
// point in a face's plane lies against the face.
#pragma once

#include <quoin/calc/CGeoBaseCalculate.h>
#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <unordered_map>
#include <vector>

namespace quoin::solid {

using FaceList = std::vector<const EntFaceData*>;

/// The hole faces of each outer face of one topology, in list order.
class FaceHoles {
 public:
  explicit FaceHoles(const CFaceLineData& topology);

  /// The holes of `face`; none for a hole or a face of another topology.
  const FaceList& Of(const EntFaceData* face) const;

 private:
  std::unordered_map<const EntFaceData*, FaceList> m_holes;
  FaceList m_none;
};

/// Where a point lies against a face with its holes. Boundary is within the loop tolerance of the
/// outline or of a hole's outline.
enum class FaceRegion { kOutside, kBoundary, kInside };

/// The face's normal for loop tests: its plane's, or one from its points when the plane has none.
AcGeVector3d LoopNormal(const EntFaceData& face);

/// `point` against the outline of `face`, then against its holes: strictly inside a hole is
/// outside the face.
FaceRegion RegionOf(const EntFaceData& face, const FaceList& holes, const AcGePoint3d& point);

/// Whether `point`, lying in the plane of `face`, lies on the solid's surface there: on or inside
/// an outer face with its holes, or on the outline of a hole (whose inside is an opening).
bool LiesOnFace(const EntFaceData& face, const FaceHoles& holes, const AcGePoint3d& point);

}  // namespace quoin::solid
