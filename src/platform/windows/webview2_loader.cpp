#include "platform/windows/webview2_loader.h"

#include <optional>

#include "platform/windows/program_path.h"

namespace mimble::win32 {
namespace {

using GetVersionString = HRESULT(STDAPICALLTYPE*)(LPCWSTR browser_folder, LPWSTR* version);

bool file_exists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::wstring> registry_string(HKEY root, const std::wstring& key, const wchar_t* name) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  const KeyHandle owned(opened);
  DWORD bytes = 0;
  if (RegGetValueW(opened, nullptr, name, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS ||
      bytes < sizeof(wchar_t)) {
    return std::nullopt;
  }
  std::wstring value(bytes / sizeof(wchar_t), L'\0');
  if (RegGetValueW(opened, nullptr, name, RRF_RT_REG_SZ, nullptr, value.data(), &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  value.resize(wcsnlen(value.c_str(), value.size()));
  return value;
}

template <typename Entry>
Entry entry_point(HMODULE module, const char* name) {
  return reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

std::wstring client_dll_path(std::wstring_view runtime_folder) {
  std::wstring path(runtime_folder);
  while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  return path + L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll";
}

std::wstring runtime_version(std::wstring_view runtime_folder) {
  while (!runtime_folder.empty() && (runtime_folder.back() == L'\\' || runtime_folder.back() == L'/')) {
    runtime_folder.remove_suffix(1);
  }
  const auto slash = runtime_folder.find_last_of(L"\\/");
  return std::wstring(slash == std::wstring_view::npos ? runtime_folder : runtime_folder.substr(slash + 1));
}

Result<WebViewRuntime> WebViewRuntime::find() {
  // A loader installed beside the program decides for itself where the runtime is.
  if (const std::wstring loader = program_folder() + L"\\" + std::wstring(kLoaderDll); file_exists(loader)) {
    WebViewRuntime runtime;
    runtime.module_.reset(LoadLibraryExW(loader.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!runtime.module_) return fail("WebView2Loader.dll beside the program cannot be loaded");
    runtime.loader_entry_ = entry_point<webview2::CreateEnvironmentWithOptions>(
        runtime.module_.get(), "CreateCoreWebView2EnvironmentWithOptions");
    const auto get_version =
        entry_point<GetVersionString>(runtime.module_.get(), "GetAvailableCoreWebView2BrowserVersionString");
    if (!runtime.loader_entry_ || !get_version) {
      return fail("WebView2Loader.dll beside the program is not a WebView2 loader");
    }
    LPWSTR version = nullptr;
    const HRESULT found = get_version(nullptr, &version);
    const CoString owned(version);
    if (FAILED(found) || !version || !*version) return fail("no WebView2 runtime is installed");
    runtime.version_ = version;
    return runtime;
  }

  for (const wchar_t* channel : kWebViewChannels) {
    const std::wstring key = std::wstring(kClientStateKey) + channel;
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
      const auto folder = registry_string(root, key, L"EBWebView");
      if (!folder || folder->empty()) continue;
      const std::wstring dll = client_dll_path(*folder);
      if (!file_exists(dll)) continue;
      WebViewRuntime runtime;
      runtime.module_.reset(LoadLibraryExW(dll.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
      if (!runtime.module_) continue;
      runtime.client_entry_ = entry_point<webview2::CreateWebViewEnvironmentWithOptionsInternal>(
          runtime.module_.get(), "CreateWebViewEnvironmentWithOptionsInternal");
      if (!runtime.client_entry_) continue;
      runtime.version_ = runtime_version(*folder);
      return runtime;
    }
  }
  return fail("no WebView2 runtime is installed");
}

HRESULT WebViewRuntime::create_environment(const std::wstring& user_data_folder,
                                           webview2::CreateEnvironmentCompletedHandler* handler) const {
  if (loader_entry_) return loader_entry_(nullptr, user_data_folder.c_str(), nullptr, handler);
  if (client_entry_) {
    // An installed (evergreen) runtime, joining a browser process of the same data folder.
    constexpr int kInstalledRuntime = 0;
    return client_entry_(true, kInstalledRuntime, user_data_folder.c_str(), nullptr, handler);
  }
  return E_UNEXPECTED;
}

}  // namespace mimble::win32
