// Type 1: the calculation mode and project folder, from the CAD side to the compute side.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/platform/containers/CString.h>

#include <cstdint>

/// Body after ProcessID: ushort CalMode (its low 16 bits); CString ProjectDir.
class QUOIN_API CProcessStruct_CAD2ComputeCalMode : public CProcessStruct_Base {
 public:
  /// The calculation mode; its values are the callers'. It travels as 16 bits, so a receiver
  /// holds a value from 0 to 65535.
  enum CalMode : std::int32_t {};
  static constexpr CalMode kDefaultCalMode = static_cast<CalMode>(4);

  CProcessStruct_CAD2ComputeCalMode() = default;
  CProcessStruct_CAD2ComputeCalMode(const CProcessStruct_CAD2ComputeCalMode&) = default;
  CProcessStruct_CAD2ComputeCalMode& operator=(const CProcessStruct_CAD2ComputeCalMode&) = default;
  ~CProcessStruct_CAD2ComputeCalMode() override = default;

  /// `message` when it is a message of this class with type 1, else null.
  static CProcessStruct_CAD2ComputeCalMode* GetProcessStruct(CProcessStruct_Base* message);

  CalMode GetCalMode() const { return m_calMode; }
  void SetCalMode(CalMode mode) { m_calMode = mode; }
  CString GetProjectDir() const { return m_projectDir; }
  void SetProjectDir(const CString& folder) { m_projectDir = folder; }

  int SerializeFrom(const CZRArchive& archive) override;
  int SerializeTo(CZRArchive& archive) override;

 private:
  CalMode m_calMode = kDefaultCalMode;
  CString m_projectDir;
};
