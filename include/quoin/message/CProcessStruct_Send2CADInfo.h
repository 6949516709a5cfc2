// Type 6: a progress report to the CAD side.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/platform/containers/CString.h>

/// Body after ProcessID: int ComId; CString Handle; CString CurCalInfo. The texts are carried
/// as they are.
class QUOIN_API CProcessStruct_Send2CADInfo : public CProcessStruct_Base {
 public:
  CProcessStruct_Send2CADInfo() = default;
  CProcessStruct_Send2CADInfo(const CProcessStruct_Send2CADInfo&) = default;
  CProcessStruct_Send2CADInfo& operator=(const CProcessStruct_Send2CADInfo&) = default;
  ~CProcessStruct_Send2CADInfo() override = default;

  /// `message` when it is a message of this class with type 6, else null.
  static CProcessStruct_Send2CADInfo* GetProcessStruct(CProcessStruct_Base* message);

  int GetComId() const { return m_comId; }
  void SetComId(int id) { m_comId = id; }
  CString GetHandle() const { return m_handle; }
  void SetHandle(const CString& handle) { m_handle = handle; }
  CString GetCurCalInfo() const { return m_curCalInfo; }
  void SetCurCalInfo(const CString& info) { m_curCalInfo = info; }

  int SerializeFrom(const CZRArchive& archive) override;
  int SerializeTo(CZRArchive& archive) override;

 private:
  int m_comId = 0;
  CString m_handle;
  CString m_curCalInfo;
};
