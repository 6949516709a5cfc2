// What the message classes share: their 32-bit long fields through the archive's long primitives,
// and the downcast by message type.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>
#include <quoin/message/CZRArchive.h>
#include <quoin/platform/Types.h>

#include <initializer_list>

namespace quoin::message {

inline void WriteULong(CZRArchive& archive, ULONG value) {
  archive.AddData(static_cast<unsigned long>(value));
}
inline void WriteLong(CZRArchive& archive, LONG value) {
  archive.AddData(static_cast<long>(value));
}

inline bool ReadULong(const CZRArchive& archive, ULONG& value) {
  unsigned long wide = 0;
  if (!archive.ReadData(wide)) return false;
  value = static_cast<ULONG>(wide);
  return true;
}

inline bool ReadLong(const CZRArchive& archive, LONG& value) {
  long wide = 0;
  if (!archive.ReadData(wide)) return false;
  value = static_cast<LONG>(wide);
  return true;
}

/// `message` as a `Message` when its type is one of `types` and it is an object of that class;
/// null otherwise. Both are checked: any caller can set a message's type.
template <typename Message>
Message* Downcast(CProcessStruct_Base* message,
                  std::initializer_list<CProcessStruct_Base::ConnectType> types) {
  if (message == nullptr) return nullptr;
  for (const auto type : types)
    if (message->GetConnectType() == type) return dynamic_cast<Message*>(message);
  return nullptr;
}

}  // namespace quoin::message
