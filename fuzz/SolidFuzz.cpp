// Face lists from hostile bytes handed to every solid operation.
//
// The records may hold bad counts and indices, open shells, flat solids and points that are NaN
// or infinite; the plane, probe point and segment are finite. Each operation may refuse or give
// its failure result, but must not crash, leak, hang or touch memory it does not own. Every record
// it builds must only use vertices it has; a part that is a copy of a bad input may keep its faults.
#include "SolidInput.h"

#include <quoin/mesh/CFaceLineData.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGeTol.h>
#include <quoin/platform/services/AfxMessageBox.h>
#include <quoin/solid/CFaceIntersectSolidCal.h>
#include <quoin/solid/CPointInEnt3dCal.h>
#include <quoin/solid/CReBuildEntFace.h>
#include <quoin/solid/CSliceSolid_Plane.h>
#include <quoin/solid/CSolidInFaceCal.h>
#include <quoin/solid/CSolid_SliceLine.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

double Finite(double value) {
  return std::isfinite(value) && std::fabs(value) < 1e9 ? value : 0.0;
}

AcGePoint3d FinitePoint(quoin_fuzz::SolidReader& in) {
  const AcGePoint3d p = in.Point();
  return {Finite(p.x), Finite(p.y), Finite(p.z)};
}

/// Whether every face-list entry lies inside the list and every index is a vertex of the record.
/// An empty entry is allowed: it holds no index.
bool IndicesInRange(const Ent3dData& record) {
  const int entries = record.m_faceDefineArr.length();
  const int points = record.m_ptArr.length();
  for (int at = 0; at < entries;) {
    const int count = std::abs(record.m_faceDefineArr[at]);
    if (count > entries - at - 1) return false;
    for (int k = 1; k <= count; ++k) {
      const int index = record.m_faceDefineArr[at + k];
      if (index < 0 || index >= points) return false;
    }
    at += count + 1;
  }
  return true;
}

/// Records built from a sound input must be sound; the parts are then deleted.
void CheckParts(ZrArray<Ent3dData*>& parts, bool inputSound) {
  for (int i = 0; i < parts.length(); ++i)
    if (parts[i] != nullptr && inputSound) Check(IndicesInRange(*parts[i]));
  parts.DeleteAllItems();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetMessageBoxHandler([](const CString&, unsigned int) { return IDOK; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quoin_fuzz::SolidReader in(data, size);
  const Ent3dData solid = in.Record();
  const Ent3dData face = in.Record();

  const AcGePoint3d origin = FinitePoint(in);
  AcGeVector3d normal = FinitePoint(in).asVector();
  if (normal.length() < 1e-6) normal = AcGeVector3d(0.0, 0.0, 1.0);
  const AcGePlane plane(origin, normal.normal());
  const AcGePoint3d probe = FinitePoint(in);
  const AcGePoint3d start = FinitePoint(in);
  const AcGePoint3d end = FinitePoint(in);
  const double bulge = in.Signed() / 100.0;
  const auto switches = in.Byte();
  const int keepBelow = switches & 1;
  const int withSection = (switches >> 1) & 1;

  CFaceLineData topology;
  topology.SetData(solid);

  CPointInEnt3dCal::JudgePtInEnt3d(topology, probe);

  Ent3dData section;
  if (CSolidInFaceCal::CalIntersect(plane, solid, AcGeTol(), section)) Check(IndicesInRange(section));

  int side = 0;
  CSliceSolid_Plane::CheckSolidNeedSlice(solid, plane, side);
  ZrArray<Ent3dData*> parts;
  const bool solidSound = IndicesInRange(solid);
  CSliceSolid_Plane::SliceSolidEnt(solid, plane, keepBelow, parts, withSection);
  CheckParts(parts, solidSound);
  CSliceSolid_Plane::SliceSolidOperFace(topology, plane, keepBelow, parts, withSection);
  CheckParts(parts, solidSound);

  Ent3dData rest;
  if (CFaceIntersectSolidCal::FaceSubSolid(face, solid, rest) != CFaceIntersectSolidCal::kSubFailed)
    Check(IndicesInRange(rest));

  CZrLineArc3d segment;
  segment.Set(start, end, bulge);
  LineArc3dList outside;
  LineArc3dList inside;
  CSolid_SliceLine::DoSolid_SliceLine(topology, segment, outside, inside);

  Ent3dData rebuilt = solid;
  if (CReBuildEntFace::ReBuildEntFace(rebuilt)) Check(IndicesInRange(rebuilt));
  return 0;
}
