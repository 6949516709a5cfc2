// Type 10: the 3D shapes of all floors, for display on the CAD side.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/message/CZR3dEntData.h>
#include <quoin/message/ZrOwned.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/containers/CString.h>

/// Body after ProcessID: int FloorID; CString ACISPath; ulong n; n × shape record.
///
/// The message owns its shapes and is not copied.
class QUOIN_API CProcessStruct_Send2AllFloorShow : public CProcessStruct_Base {
 public:
  CProcessStruct_Send2AllFloorShow() = default;
  CProcessStruct_Send2AllFloorShow(const CProcessStruct_Send2AllFloorShow&) = delete;
  CProcessStruct_Send2AllFloorShow& operator=(const CProcessStruct_Send2AllFloorShow&) = delete;
  ~CProcessStruct_Send2AllFloorShow() override = default;

  /// `message` when it is a message of this class with type 10, else null.
  static CProcessStruct_Send2AllFloorShow* GetProcessStruct(CProcessStruct_Base* message);

  int GetFloorID() const { return m_floorID; }
  void SetFloorID(int floorID) { m_floorID = floorID; }
  CString GetACISPath() const { return m_acisPath; }
  void SetACISPath(const CString& path) { m_acisPath = path; }

  /// The shapes, still the message's.
  const CArray<CZR3dEntData*>* GetZR3dEntDataArr() const { return &m_shapes.Items(); }
  /// Appends the records (made with `new`), which become the message's. Null records and records
  /// already held are skipped; the message's own list adds nothing.
  void Add3dEntData(CArray<CZR3dEntData*>& shapes);

  /// Appends the shapes read. 0 at the first field that cannot be read; a shape read only in part
  /// is not kept.
  int SerializeFrom(const CZRArchive& archive) override;
  int SerializeTo(CZRArchive& archive) override;

 private:
  int m_floorID = 0;
  CString m_acisPath;
  ZrOwned::PtrList<CZR3dEntData> m_shapes;
};
