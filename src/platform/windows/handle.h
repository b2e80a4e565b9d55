#pragma once
// Ownership of Win32 handles and COM objects: each is wrapped the moment it is obtained, so
// every path releases it exactly once.
#include <windows.h>
#include <objbase.h>
#include <wtsapi32.h>

#include <memory>
#include <string>
#include <type_traits>

#include "core/base/shared_ref.h"

namespace mimble::win32 {

template <typename H, auto Free>
struct FreeWith {
  void operator()(H handle) const noexcept {
    if (handle) Free(handle);
  }
};

// A unique handle (HICON, HMENU, HMODULE, HKEY, HHOOK, ...: pointer types) with a free
// function known at compile time.
template <typename H, auto Free>
using Handle = std::unique_ptr<std::remove_pointer_t<H>, FreeWith<H, Free>>;

using MenuHandle = Handle<HMENU, DestroyMenu>;
using ModuleHandle = Handle<HMODULE, FreeLibrary>;
using KeyHandle = Handle<HKEY, RegCloseKey>;
// A region of ours; one handed to SetWindowRgn belongs to the system once the call succeeds.
using RegionHandle = Handle<HRGN, DeleteObject>;
// The listener thread's: its hooks, its message-only window, its desktop-switch hook.
using OwnedHook = Handle<HHOOK, UnhookWindowsHookEx>;
using OwnedWindow = Handle<HWND, DestroyWindow>;
using OwnedWinEventHook = Handle<HWINEVENTHOOK, UnhookWinEvent>;
// A window's registration for the session's notifications, held as the window's handle; and
// one for a power setting's.
using SessionRegistration = Handle<HWND, WTSUnRegisterSessionNotification>;
using PowerRegistration = Handle<HPOWERNOTIFY, UnregisterPowerSettingNotification>;

// Memory the callee allocated with CoTaskMemAlloc (strings handed out by COM methods).
template <typename T>
using CoTaskMem = Handle<T*, CoTaskMemFree>;
using CoString = CoTaskMem<wchar_t>;
// The text of a string a COM method handed out, which is freed here; empty for none.
inline std::wstring take_text(LPWSTR text) {
  const CoString owned(text);
  return text ? std::wstring(text) : std::wstring();
}

// One reference to a COM object.
struct ComCount {
  template <typename T>
  static void add(T* object) {
    object->AddRef();
  }
  template <typename T>
  static void release(T* object) {
    object->Release();
  }
};
template <typename T>
using ComPtr = SharedRef<T, ComCount>;

// The same object as another interface, or empty when it does not offer it.
template <typename U, typename T>
ComPtr<U> query(T* object, const GUID& iid) {
  U* other = nullptr;
  if (!object || FAILED(object->QueryInterface(iid, reinterpret_cast<void**>(&other)))) return {};
  return ComPtr<U>::adopt(other);
}

}  // namespace mimble::win32
