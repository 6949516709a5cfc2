// The envelope in which every message travels: the message type, then the message's body.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/message/ZrOwned.h>
#include <quoin/platform/Export.h>

class CZRArchive;

/// Holds at most one message, made from its type; when it holds one, the message's type is the
/// envelope's. Wire format: short type (its low 16 bits), then the message's body. Nothing is put
/// around it and bytes after the body are not read.
///
/// The envelope owns its message and is not copied. A pointer from `GetProcessStruct` stays
/// valid until the next `SetProcessStruct`, `SerializeFrom` or `ClearInfo`.
class QUOIN_API CProcessStruct {
 public:
  CProcessStruct() = default;
  CProcessStruct(const CProcessStruct&) = delete;
  CProcessStruct& operator=(const CProcessStruct&) = delete;
  virtual ~CProcessStruct() = default;

  /// Deletes the message held and makes a new one of `type` with its defaults: 1 when the type has
  /// a class (1 to 13), 0 otherwise. The envelope keeps `type` as its type either way.
  int SetProcessStruct(CProcessStruct_Base::ConnectType type);
  /// The message, still the envelope's; null when there is none.
  CProcessStruct_Base* GetProcessStruct() const { return m_message.get(); }
  CProcessStruct_Base::ConnectType GetConnectType() const { return m_connectType; }
  /// Deletes the message held, if any; the type stays. 1.
  int ClearInfo();

  /// Writes the type and the message's body. 0, and nothing written, for an envelope without a
  /// message; 0 also when the message's own writer gives 0 (it had to leave something out).
  int SerializeTo(CZRArchive& archive) const;
  /// Reads a type and a body. 1 when a message of that type was made and read whole. 0 when the
  /// type cannot be read (type 0), has no class, or the body cannot be read whole; the envelope
  /// then holds no message and keeps the type read.
  int SerializeFrom(const CZRArchive& archive);

 private:
  CProcessStruct_Base::ConnectType m_connectType{};
  ZrHeap::Owned<CProcessStruct_Base> m_message;
};
