// Type 8: a request to calculate one quantity item.
#pragma once

#include <quoin/foundation/CZrDbHandle.h>
#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/platform/containers/CString.h>

/// Body after ProcessID: int FloorID; ulong handle high, ulong handle low; CString CalItem;
/// CString Formula; CString Unit. The texts are carried as they are.
class QUOIN_API CProcessStruct_ComputeSimCalSLInfo : public CProcessStruct_Base {
 public:
  CProcessStruct_ComputeSimCalSLInfo() = default;
  CProcessStruct_ComputeSimCalSLInfo(const CProcessStruct_ComputeSimCalSLInfo&) = default;
  CProcessStruct_ComputeSimCalSLInfo& operator=(const CProcessStruct_ComputeSimCalSLInfo&) = default;
  ~CProcessStruct_ComputeSimCalSLInfo() override = default;

  /// `message` when it is a message of this class with type 8, else null.
  static CProcessStruct_ComputeSimCalSLInfo* GetProcessStruct(CProcessStruct_Base* message);

  int GetFloorID() const { return m_floorID; }
  void SetFloorID(int floorID) { m_floorID = floorID; }
  CZrDbHandle GetDbHandle() const { return m_dbHandle; }
  void SetDbHandle(CZrDbHandle handle) { m_dbHandle = handle; }
  CString GetCalItem() const { return m_calItem; }
  void SetCalItem(const CString& item) { m_calItem = item; }
  CString GetFormula() const { return m_formula; }
  void SetFormula(const CString& formula) { m_formula = formula; }
  CString GetUnit() const { return m_unit; }
  void SetUnit(const CString& unit) { m_unit = unit; }

  /// A handle that cannot be read becomes 0:0.
  int SerializeFrom(const CZRArchive& archive) override;
  int SerializeTo(CZRArchive& archive) override;

 private:
  int m_floorID = 0;
  CZrDbHandle m_dbHandle;
  CString m_calItem;
  CString m_formula;
  CString m_unit;
};
