#include <quoin/message/CProcessStruct.h>
#include <quoin/message/CProcessStruct_CAD2ComputeCalMode.h>
#include <quoin/message/CProcessStruct_CADSimCalSLResult.h>
#include <quoin/message/CProcessStruct_ComputeSimCalSLInfo.h>
#include <quoin/message/CProcessStruct_ComputeSimCalSteelInfo.h>
#include <quoin/message/CProcessStruct_DataBaseInfo.h>
#include <quoin/message/CProcessStruct_FloorInfo.h>
#include <quoin/message/CProcessStruct_HWND.h>
#include <quoin/message/CProcessStruct_Send2AllFloorShow.h>
#include <quoin/message/CProcessStruct_Send2CADInfo.h>
#include <quoin/message/CProcessStruct_Send2CADSLCalResult.h>
#include <quoin/message/CProcessStruct_Send2CADSteelCalResult.h>
#include <quoin/message/CProcessStruct_Send2ComputeInfo.h>
#include <quoin/message/CZRArchive.h>

namespace {

using Base = CProcessStruct_Base;

/// A new message of the class of `type`, registered; null for a type without a class.
ZrHeap::Owned<Base> MakeMessage(Base::ConnectType type) {
  switch (type) {
    case Base::kConnectCAD2ComputeCalMode:
      return ZrOwned::Adopt<Base>(new CProcessStruct_CAD2ComputeCalMode);
    case Base::kConnectHWND:
      return ZrOwned::Adopt<Base>(new CProcessStruct_HWND);
    case Base::kConnectFloorInfo:
      return ZrOwned::Adopt<Base>(new CProcessStruct_FloorInfo);
    case Base::kConnectDataBaseInfo:
      return ZrOwned::Adopt<Base>(new CProcessStruct_DataBaseInfo);
    case Base::kConnectSend2ComputeInfo:
      return ZrOwned::Adopt<Base>(new CProcessStruct_Send2ComputeInfo);
    case Base::kConnectSend2CADInfo:
      return ZrOwned::Adopt<Base>(new CProcessStruct_Send2CADInfo);
    case Base::kConnectSend2CADSLCalResult:
      return ZrOwned::Adopt<Base>(new CProcessStruct_Send2CADSLCalResult);
    case Base::kConnectComputeSimCalSLInfo:
      return ZrOwned::Adopt<Base>(new CProcessStruct_ComputeSimCalSLInfo);
    case Base::kConnectCADSimCalSLResult:
      return ZrOwned::Adopt<Base>(new CProcessStruct_CADSimCalSLResult);
    case Base::kConnectSend2AllFloorShow:
      return ZrOwned::Adopt<Base>(new CProcessStruct_Send2AllFloorShow);
    case Base::kConnectSend2CADSteelCalResult:
    case Base::kConnectSend2CADSteelCalResult2:
      return ZrOwned::Adopt<Base>(new CProcessStruct_Send2CADSteelCalResult);
    case Base::kConnectComputeSimCalSteelInfo:
      return ZrOwned::Adopt<Base>(new CProcessStruct_ComputeSimCalSteelInfo);
  }
  return nullptr;
}

}  // namespace

int CProcessStruct::SetProcessStruct(CProcessStruct_Base::ConnectType type) {
  ClearInfo();
  m_connectType = type;
  m_message = MakeMessage(type);
  if (m_message == nullptr) return 0;
  m_message->SetConnectType(type);
  return 1;
}

int CProcessStruct::ClearInfo() {
  m_message.reset();
  return 1;
}

int CProcessStruct::SerializeTo(CZRArchive& archive) const {
  if (m_message == nullptr) return 0;
  archive.AddData(static_cast<short>(m_connectType));
  return m_message->SerializeTo(archive);
}

int CProcessStruct::SerializeFrom(const CZRArchive& archive) {
  short type = 0;
  if (!archive.ReadData(type)) type = 0;
  if (SetProcessStruct(static_cast<CProcessStruct_Base::ConnectType>(type)) == 0) return 0;
  if (m_message->SerializeFrom(archive) != 0) return 1;
  ClearInfo();
  return 0;
}
