// Type 5: a bare signal to the compute side.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>

/// Body after ProcessID: nothing.
class QUOIN_API CProcessStruct_Send2ComputeInfo : public CProcessStruct_Base {
 public:
  CProcessStruct_Send2ComputeInfo() = default;
  CProcessStruct_Send2ComputeInfo(const CProcessStruct_Send2ComputeInfo&) = default;
  CProcessStruct_Send2ComputeInfo& operator=(const CProcessStruct_Send2ComputeInfo&) = default;
  ~CProcessStruct_Send2ComputeInfo() override = default;

  /// `message` when it is a message of this class with type 5, else null.
  static CProcessStruct_Send2ComputeInfo* GetProcessStruct(CProcessStruct_Base* message);

  int SerializeFrom(const CZRArchive& archive) override;
  int SerializeTo(CZRArchive& archive) override;
};
