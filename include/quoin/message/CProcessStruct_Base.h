// The base of every message between the CAD process and the compute process.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/Types.h>

#include <cstdint>

class CZRArchive;

/// A message: its type, the process id of its sender, and a body that it writes into an archive
/// and reads back. Every message writes its ProcessID (ulong) first, then its own fields.
class QUOIN_API CProcessStruct_Base {
 public:
  /// The message types. 0 is no type; the steel result message answers to 11 and 12.
  enum ConnectType : std::int32_t {
    kConnectCAD2ComputeCalMode = 1,
    kConnectHWND = 2,
    kConnectFloorInfo = 3,
    kConnectDataBaseInfo = 4,
    kConnectSend2ComputeInfo = 5,
    kConnectSend2CADInfo = 6,
    kConnectSend2CADSLCalResult = 7,
    kConnectComputeSimCalSLInfo = 8,
    kConnectCADSimCalSLResult = 9,
    kConnectSend2AllFloorShow = 10,
    kConnectSend2CADSteelCalResult = 11,
    kConnectSend2CADSteelCalResult2 = 12,
    kConnectComputeSimCalSteelInfo = 13,
  };

  /// The ProcessID of a message whose sender has not set it: -1000 as a signed 32-bit value.
  static constexpr ULONG kUnsetProcessID = 0xFFFFFC18;

  /// Type 0, ProcessID `kUnsetProcessID`. A message made directly keeps type 0 until the envelope
  /// or `SetConnectType` gives it one, so its own downcast refuses it until then.
  CProcessStruct_Base() = default;
  CProcessStruct_Base(const CProcessStruct_Base&) = default;
  CProcessStruct_Base& operator=(const CProcessStruct_Base&) = default;
  virtual ~CProcessStruct_Base() = default;

  ConnectType GetConnectType() const { return m_connectType; }
  void SetConnectType(const ConnectType& type) { m_connectType = type; }
  ULONG GetProcessID() const { return m_processID; }
  void SetProcessID(ULONG processID) { m_processID = processID; }

  /// Reads the body in the order it was written. 1 when every field was read; 0 at the first
  /// field that could not be, with the fields before it kept.
  virtual int SerializeFrom(const CZRArchive& archive);
  /// Writes the body; 1, or 0 when the body had to leave something out (as its class says).
  virtual int SerializeTo(CZRArchive& archive);

 private:
  ConnectType m_connectType{};
  ULONG m_processID = kUnsetProcessID;
};
