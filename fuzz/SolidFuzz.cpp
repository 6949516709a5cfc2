// Face lists from hostile bytes handed to every solid operation.
//
// The records may hold bad counts and indices, open shells, flat solids and points that are NaN
// or infinite; the plane, probe point and segment are finite. Each operation may refuse or give
// its failure result (and must, for a face list that runs past its end or names a missing
// vertex), but must not crash, leak, hang or touch memory it does not own. Every record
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
#include <cstring>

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

bool SameRecord(const Ent3dData& a, const Ent3dData& b) {
  if (a.m_ptArr.length() != b.m_ptArr.length() || a.m_faceDefineArr.length() != b.m_faceDefineArr.length() ||
      a.m_isEndPtArr.length() != b.m_isEndPtArr.length() ||
      a.m_edgeVisArr.length() != b.m_edgeVisArr.length())
    return false;
  for (int i = 0; i < a.m_faceDefineArr.length(); ++i)
    if (a.m_faceDefineArr[i] != b.m_faceDefineArr[i]) return false;
  for (int i = 0; i < a.m_ptArr.length(); ++i)
    if (std::memcmp(&a.m_ptArr[i], &b.m_ptArr[i], sizeof(AcGePoint3d)) != 0) return false;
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

  // A record whose face list runs past its end or names a missing vertex has no faces: every
  // operation on it must give its failure result.
  const bool solidSound = IndicesInRange(solid);
  CFaceLineData topology;
  topology.SetData(solid);
  if (!solidSound) Check(topology.GetEntFacePtrs()->length() == 0);

  const auto where = CPointInEnt3dCal::JudgePtInEnt3d(topology, probe);
  if (!solidSound)
    Check(where == CPointInEnt3dCal::kPtIn3dEntInvalid || where == CPointInEnt3dCal::kPtOut3dEnt);

  Ent3dData section;
  const bool cut = CSolidInFaceCal::CalIntersect(plane, solid, AcGeTol(), section);
  Check(cut ? solidSound && IndicesInRange(section) : section.m_ptArr.length() == 0);

  int side = 0;
  CSliceSolid_Plane::CheckSolidNeedSlice(solid, plane, side);
  ZrArray<Ent3dData*> parts;
  CSliceSolid_Plane::SliceSolidEnt(solid, plane, keepBelow, parts, withSection);
  CheckParts(parts, solidSound);
  const bool sliced = CSliceSolid_Plane::SliceSolidOperFace(topology, plane, keepBelow, parts, withSection);
  Check(sliced ? solidSound : parts.length() == 0);
  CheckParts(parts, solidSound);

  Ent3dData rest;
  const auto subtracted = CFaceIntersectSolidCal::FaceSubSolid(face, solid, rest);
  if (!solidSound) Check(subtracted == CFaceIntersectSolidCal::kSubFailed);
  if (subtracted != CFaceIntersectSolidCal::kSubFailed) Check(IndicesInRange(rest));

  CZrLineArc3d segment;
  segment.Set(start, end, bulge);
  LineArc3dList outside;
  LineArc3dList inside;
  CSolid_SliceLine::DoSolid_SliceLine(topology, segment, outside, inside);

  Ent3dData rebuilt = solid;
  const bool rebuiltFaces = CReBuildEntFace::ReBuildEntFace(rebuilt);
  Check(rebuiltFaces ? solidSound && IndicesInRange(rebuilt) : SameRecord(rebuilt, solid));
  return 0;
}
