#include "platform/windows/windows_app.h"

#include <windows.h>
#include <objbase.h>

#include <cstdio>

#include "core/app/app.h"
#include "platform/windows/app_icon.h"
#include "platform/windows/com_callback.h"
#include "platform/windows/data_folder.h"
#include "platform/windows/input/win_input_hook.h"
#include "platform/windows/missing_runtime.h"
#include "platform/windows/text.h"

namespace mimble::windows_shell {
namespace {

using webview2::ICoreWebView2Environment;

std::string hresult_text(HRESULT error) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(error));
  return code;
}

// Creates the one environment both windows share (so they share local storage), waiting for
// it in a message loop of its own: the runtime answers through this thread's messages.
Result<ComPtr<ICoreWebView2Environment>> start_environment(const WebViewRuntime& runtime,
                                                           const std::wstring& folder) {
  struct Outcome {
    bool done = false;
    HRESULT error = S_OK;
    ComPtr<ICoreWebView2Environment> environment;
  };
  auto outcome = std::make_shared<Outcome>();
  auto handler = completion<ICoreWebView2Environment*>(
      webview2::IID_CreateEnvironmentCompletedHandler, [outcome](HRESULT error, ICoreWebView2Environment* made) {
        outcome->done = true;
        outcome->error = FAILED(error) ? error : (made ? S_OK : E_POINTER);
        outcome->environment = ComPtr<ICoreWebView2Environment>::share(made);
        return S_OK;
      });
  if (const HRESULT started = runtime.create_environment(folder, handler.get()); FAILED(started)) {
    return fail("the WebView2 runtime did not start (" + hresult_text(started) + ")");
  }
  MSG message;
  while (!outcome->done && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (!outcome->done || FAILED(outcome->error) || !outcome->environment) {
    return fail("the WebView2 runtime did not start (" + hresult_text(outcome->done ? outcome->error : E_ABORT) + ")");
  }
  return outcome->environment;
}

}  // namespace

WindowsApp::WindowsApp() : ui_(queue_) {}

Result<WindowSystem*> WindowsApp::open_shell() {
  // WebView2 lives in a single-threaded apartment.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return fail("COM cannot be initialised");
  auto runtime = WebViewRuntime::find();
  if (!runtime) {
    show_missing_runtime(runtime.error());
    return runtime.failure();
  }
  runtime_ = std::make_unique<WebViewRuntime>(std::move(*runtime));
  auto folder = web_data_folder();
  if (!folder) return folder.failure();
  auto environment = start_environment(*runtime_, *folder);
  if (!environment) {
    show_missing_runtime(environment.error());
    return environment.failure();
  }
  windows_ = std::make_unique<Win32WindowSystem>(ui_, std::move(*environment));
  return windows_.get();
}

Result<Tray*> WindowsApp::create_tray(TrayHandlers handlers) {
  auto tray = NotifyIcon::create(app_icon_small(), widen(kTrayTooltip), std::move(handlers));
  if (!tray) return tray.failure();
  tray_ = std::move(*tray);
  return static_cast<Tray*>(tray_.get());
}

std::unique_ptr<InputHook> WindowsApp::input_hook() { return std::make_unique<WinInputHook>(); }

// Shell_NotifyIcon has shown the icon by the time it returns.
void WindowsApp::when_tray_shown(std::function<void()> then) { then(); }

void WindowsApp::close_tray() { tray_.reset(); }

int WindowsApp::end(int exit_code) {
  // Leave without running the static destructors under the listener thread, which never
  // stops.
  std::fflush(nullptr);
  ExitProcess(static_cast<UINT>(exit_code));
}

}  // namespace mimble::windows_shell
