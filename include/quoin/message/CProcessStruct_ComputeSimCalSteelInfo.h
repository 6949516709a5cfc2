// Type 13: a request to calculate the steel of one component.
#pragma once

#include <quoin/foundation/CZrDbHandle.h>
#include <quoin/message/CProcessStruct_Base.h>

/// Body after ProcessID: int ComId; ulong handle high, ulong handle low.
class QUOIN_API CProcessStruct_ComputeSimCalSteelInfo : public CProcessStruct_Base {
 public:
  CProcessStruct_ComputeSimCalSteelInfo() = default;
  CProcessStruct_ComputeSimCalSteelInfo(const CProcessStruct_ComputeSimCalSteelInfo&) = default;
  CProcessStruct_ComputeSimCalSteelInfo& operator=(const CProcessStruct_ComputeSimCalSteelInfo&) = default;
  ~CProcessStruct_ComputeSimCalSteelInfo() override = default;

  /// `message` when it is a message of this class with type 13, else null.
  static CProcessStruct_ComputeSimCalSteelInfo* GetProcessStruct(CProcessStruct_Base* message);

  int GetComId() const { return m_comId; }
  void SetComId(int id) { m_comId = id; }
  CZrDbHandle GetDbHandle() const { return m_dbHandle; }
  void SetDbHandle(CZrDbHandle handle) { m_dbHandle = handle; }

  /// A handle that cannot be read becomes 0:0.
  int SerializeFrom(const CZRArchive& archive) override;
  int SerializeTo(CZRArchive& archive) override;

 private:
  int m_comId = 0;
  CZrDbHandle m_dbHandle;
};
