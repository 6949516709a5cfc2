/*
 * Carries a floor id, a path and a list of owned shape records, written and read in that order
 * after the base part.
 */
#include <quoin/message/CProcessStruct_Send2AllFloorShow.h>

#include "message/MessageFields.h"
#include "message/ShapeFields.h"

CProcessStruct_Send2AllFloorShow* CProcessStruct_Send2AllFloorShow::GetProcessStruct(
    CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_Send2AllFloorShow>(message, {kConnectSend2AllFloorShow});
}

// The caller's array is left unchanged, but its records now belong to m_shapes, so the caller must
// not delete them.
void CProcessStruct_Send2AllFloorShow::Add3dEntData(CArray<CZR3dEntData*>& shapes) {
  quoin::message::AdoptShapes(m_shapes, shapes);
}

int CProcessStruct_Send2AllFloorShow::SerializeTo(CZRArchive& archive) {
  CProcessStruct_Base::SerializeTo(archive);
  archive.AddData(m_floorID);
  archive.AddData(m_acisPath);
  quoin::message::WriteShapes(archive, m_shapes);
  return 1;
}

int CProcessStruct_Send2AllFloorShow::SerializeFrom(const CZRArchive& archive) {
  // Reading stops at the first failure, and fields read before it keep their new values.
  const bool whole = CProcessStruct_Base::SerializeFrom(archive) != 0 && archive.ReadData(m_floorID) &&
                     archive.ReadData(m_acisPath) && quoin::message::ReadShapes(archive, m_shapes);
  return whole ? 1 : 0;
}
