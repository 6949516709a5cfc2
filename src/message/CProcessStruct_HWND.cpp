/*
 * Carries a window handle as one 32-bit field after the base part of the message, in the same
 * order both ways.
 */
#include <quoin/message/CProcessStruct_HWND.h>

#include <cstdint>

#include "message/MessageFields.h"

CProcessStruct_HWND* CProcessStruct_HWND::GetProcessStruct(CProcessStruct_Base* message) {
  return quoin::message::Downcast<CProcessStruct_HWND>(message, {kConnectHWND});
}

int CProcessStruct_HWND::SerializeTo(CZRArchive& archive) {
  CProcessStruct_Base::SerializeTo(archive);
  // The upper half of a 64-bit handle is dropped here and rebuilt by sign extension on reading, so
  // 0x80001234 returns as 0xFFFFFFFF80001234.
  const auto low = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(m_hWnd));
  archive.AddData(static_cast<long>(low));
  return 1;
}

int CProcessStruct_HWND::SerializeFrom(const CZRArchive& archive) {
  if (CProcessStruct_Base::SerializeFrom(archive) == 0) return 0;
  long low = 0;
  const bool read = archive.ReadData(low);
  m_hWnd = reinterpret_cast<HWND>(static_cast<std::intptr_t>(read ? low : 0));
  return read ? 1 : 0;
}
