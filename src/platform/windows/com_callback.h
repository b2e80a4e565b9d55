#pragma once
// COM objects implementing the WebView2 handler interfaces with C++ callables: what the
// runtime calls back for completions and events. Nothing throws back into the runtime: a
// callable that throws reports E_FAIL.
#include <windows.h>

#include <atomic>
#include <utility>

#include "platform/windows/handle.h"
#include "platform/windows/webview2.h"

namespace mimble::win32 {

template <typename Interface, typename A, typename B, typename Function>
class Callback final : public Interface {
public:
  Callback(const GUID& iid, Function function) : iid_(iid), function_(std::move(function)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(iid, iid_) || IsEqualIID(iid, IID_IUnknown)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE Invoke(A a, B b) override {
    try {
      return function_(a, b);
    } catch (...) {
      return E_FAIL;
    }
  }

private:
  const GUID iid_;
  Function function_;
  std::atomic<ULONG> references_{1};
};

// A completion handler: `function(HRESULT error, Result result)`.
template <typename Result, typename Function>
ComPtr<webview2::CompletedHandler<Result>> completion(const GUID& iid, Function function) {
  using Handler = webview2::CompletedHandler<Result>;
  return ComPtr<Handler>::adopt(new Callback<Handler, HRESULT, Result, Function>(iid, std::move(function)));
}

// An event handler: `function(ICoreWebView2* sender, Args* args)`.
template <typename Args, typename Function>
ComPtr<webview2::EventHandler<Args>> event_handler(const GUID& iid, Function function) {
  using Handler = webview2::EventHandler<Args>;
  return ComPtr<Handler>::adopt(
      new Callback<Handler, webview2::ICoreWebView2*, Args*, Function>(iid, std::move(function)));
}

}  // namespace mimble::win32
