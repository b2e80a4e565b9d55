#pragma once
// Finds the WebView2 runtime the way the API documents it, without the SDK's loader library:
// the loader DLL when one is installed beside the program; otherwise the runtime's own
// EmbeddedBrowserWebView.dll, whose folder the runtime's installer records under
// SOFTWARE\Microsoft\EdgeUpdate\ClientState\{channel} (value "EBWebView", 32-bit view) for
// the machine or the user, stable channel first.
#include <windows.h>

#include <string>
#include <string_view>

#include "core/base/result.h"
#include "platform/windows/handle.h"
#include "platform/windows/webview2.h"

namespace mimble::win32 {

// EdgeUpdate's client ids of the runtime's channels, in the order they are preferred.
inline constexpr const wchar_t* kWebViewChannels[] = {
    L"{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}",  // stable
    L"{2CD8A007-E189-409D-A2C8-9AF4EF3C72AA}",  // beta
    L"{0D50BFEC-CD6A-4F9A-964C-C7416E3ACB10}",  // dev
    L"{65C35B14-6C1D-4122-AC46-7148CC9D6497}",  // canary
};
inline constexpr std::wstring_view kClientStateKey = L"SOFTWARE\\Microsoft\\EdgeUpdate\\ClientState\\";
inline constexpr std::wstring_view kLoaderDll = L"WebView2Loader.dll";

// "<runtime folder>\EBWebView\x64\EmbeddedBrowserWebView.dll"
std::wstring client_dll_path(std::wstring_view runtime_folder);
// The runtime's version: the last component of its folder ("...\Application\120.0.2210.91").
std::wstring runtime_version(std::wstring_view runtime_folder);

class WebViewRuntime {
public:
  // The installed runtime, or why there is none usable.
  static Result<WebViewRuntime> find();

  const std::wstring& version() const { return version_; }

  // Starts creating an environment (on this thread, which must be an STA with a message
  // loop); the handler is called from that loop.
  HRESULT create_environment(const std::wstring& user_data_folder,
                             webview2::CreateEnvironmentCompletedHandler* handler) const;

private:
  ModuleHandle module_;  // stays loaded while the environment lives
  webview2::CreateEnvironmentWithOptions loader_entry_ = nullptr;
  webview2::CreateWebViewEnvironmentWithOptionsInternal client_entry_ = nullptr;
  std::wstring version_;
};

}  // namespace mimble::win32
