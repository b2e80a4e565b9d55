#pragma once
// Ownership of Win32 handles and COM objects: each is wrapped the moment it is obtained, so
// every path releases it exactly once.
#include <windows.h>
#include <objbase.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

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
template <typename T>
class ComPtr {
public:
  ComPtr() = default;
  // Takes over a reference the caller owns (an out parameter's).
  static ComPtr adopt(T* object) { return ComPtr(object); }
  // Adds a reference of its own (a parameter handed to a callback).
  static ComPtr share(T* object) {
    if (object) object->AddRef();
    return ComPtr(object);
  }
  ComPtr(const ComPtr& other) : object_(other.object_) {
    if (object_) object_->AddRef();
  }
  ComPtr(ComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~ComPtr() {
    if (object_) object_->Release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void reset() { *this = ComPtr(); }
  // For out parameters: releases what is held and hands out the slot.
  T** put() {
    reset();
    return &object_;
  }

  // The same object as another interface, or empty when it does not offer it.
  template <typename U>
  ComPtr<U> as(const GUID& iid) const {
    U* other = nullptr;
    if (!object_ || FAILED(object_->QueryInterface(iid, reinterpret_cast<void**>(&other)))) return {};
    return ComPtr<U>::adopt(other);
  }

private:
  explicit ComPtr(T* object) : object_(object) {}
  T* object_ = nullptr;
};

}  // namespace mimble::win32
