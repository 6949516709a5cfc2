// Type 9: the result of one quantity item, with its error texts and 3D shapes.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/message/CZR3dEntData.h>
#include <quoin/message/ZrOwned.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/platform/containers/CString.h>
#include <quoin/platform/containers/CStringArray.h>

/// Body after ProcessID: CString Result; CString TransResult; CStringArray CalErrorInfo;
/// CString ACISPath; ulong n; n × shape record.
///
/// The message owns its shapes. It cannot be copy-constructed; assignment adds the other's
/// content (see `operator=`).
class QUOIN_API CProcessStruct_CADSimCalSLResult : public CProcessStruct_Base {
 public:
  CProcessStruct_CADSimCalSLResult() = default;
  CProcessStruct_CADSimCalSLResult(const CProcessStruct_CADSimCalSLResult&) = delete;
  /// Takes the other's Result, TransResult and ACISPath, appends copies of its error texts and of
  /// its shapes, and keeps this message's own type and ProcessID. Nothing happens on self-assignment.
  CProcessStruct_CADSimCalSLResult& operator=(const CProcessStruct_CADSimCalSLResult& other);
  ~CProcessStruct_CADSimCalSLResult() override = default;

  /// `message` when it is a message of this class with type 9, else null.
  static CProcessStruct_CADSimCalSLResult* GetProcessStruct(CProcessStruct_Base* message);

  CString GetResult() const { return m_result; }
  CString GetTransResult() const { return m_transResult; }
  void SetResult(const CString& result, const CString& transResult) {
    m_result = result;
    m_transResult = transResult;
  }
  CString GetACISPath() const { return m_acisPath; }
  void SetACISPath(const CString& path) { m_acisPath = path; }
  /// Appends `texts` to the error texts.
  void AppendCalErrorInfo(CStringArray& texts) { m_calErrorInfo.Append(texts); }
  /// Appends the error texts to `texts`.
  void GetCalErrorInfo(CStringArray& texts) const { texts.Append(m_calErrorInfo); }

  /// The shapes, still the message's.
  const CArray<CZR3dEntData*>* GetZR3dEntDataArr() const { return &m_shapes.Items(); }
  /// Appends the records (made with `new`), which become the message's: the caller no longer
  /// deletes them. Null records and records already held are skipped; the message's own list
  /// adds nothing.
  void Add3dEntData(CArray<CZR3dEntData*>& shapes);

  /// Appends the error texts and shapes read. 0 at the first field that cannot be read; a shape
  /// read only in part is not kept.
  int SerializeFrom(const CZRArchive& archive) override;
  int SerializeTo(CZRArchive& archive) override;

 private:
  CString m_result;
  CString m_transResult;
  CStringArray m_calErrorInfo;
  CString m_acisPath;
  ZrOwned::PtrList<CZR3dEntData> m_shapes;
};
