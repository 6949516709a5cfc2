#include <quoin/message/CProcessStruct_CADSimCalSLResult.h>

#include "message/MessageFields.h"
#include "message/ShapeFields.h"

CProcessStruct_CADSimCalSLResult& CProcessStruct_CADSimCalSLResult::operator=(
    const CProcessStruct_CADSimCalSLResult& other) {
  if (this == &other) return *this;
  m_result = other.m_result;
  m_transResult = other.m_transResult;
  m_acisPath = other.m_acisPath;
  m_calErrorInfo.Append(other.m_calErrorInfo);
  for (const CZR3dEntData* shape : other.m_shapes.Items())
    m_shapes.Add(ZrOwned::Adopt(new CZR3dEntData(*shape)));
  return *this;
}

CProcessStruct_CADSimCalSLResult* CProcessStruct_CADSimCalSLResult::GetProcessStruct(
    CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_CADSimCalSLResult>(message, {kConnectCADSimCalSLResult});
}

void CProcessStruct_CADSimCalSLResult::Add3dEntData(CArray<CZR3dEntData*>& shapes) {
  quoin::message::AdoptShapes(m_shapes, shapes);
}

int CProcessStruct_CADSimCalSLResult::SerializeTo(CZRArchive& archive) {
  CProcessStruct_Base::SerializeTo(archive);
  archive.AddData(m_result);
  archive.AddData(m_transResult);
  archive.AddData(m_calErrorInfo);
  archive.AddData(m_acisPath);
  quoin::message::WriteShapes(archive, m_shapes);
  return 1;
}

int CProcessStruct_CADSimCalSLResult::SerializeFrom(const CZRArchive& archive) {
  const bool whole = CProcessStruct_Base::SerializeFrom(archive) != 0 && archive.ReadData(m_result) &&
                     archive.ReadData(m_transResult) && archive.ReadData(m_calErrorInfo) &&
                     archive.ReadData(m_acisPath) && quoin::message::ReadShapes(archive, m_shapes);
  return whole ? 1 : 0;
}
