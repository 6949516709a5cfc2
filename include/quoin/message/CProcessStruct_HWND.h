// Type 2: a window handle of the sender.
#pragma once

#include <quoin/message/CProcessStruct_Base.h>

#if !defined(_WIN32)
/// The host's window handle: an opaque pointer.
struct HWND__;
using HWND = HWND__*;
#endif

/// Body after ProcessID: long HWnd, its low 32 bits; the reader sign-extends them to a handle.
class QUOIN_API CProcessStruct_HWND : public CProcessStruct_Base {
 public:
  CProcessStruct_HWND() = default;
  CProcessStruct_HWND(const CProcessStruct_HWND&) = default;
  CProcessStruct_HWND& operator=(const CProcessStruct_HWND&) = default;
  ~CProcessStruct_HWND() override = default;

  /// `message` when it is a message of this class with type 2, else null.
  static CProcessStruct_HWND* GetProcessStruct(CProcessStruct_Base* message);

  HWND GetHWnd() const { return m_hWnd; }
  void SetHWnd(HWND window) { m_hWnd = window; }

  /// A handle that cannot be read becomes null.
  int SerializeFrom(const CZRArchive& archive) override;
  int SerializeTo(CZRArchive& archive) override;

 private:
  HWND m_hWnd = nullptr;
};
