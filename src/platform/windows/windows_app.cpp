#include "platform/windows/windows_app.h"

#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <system_error>

#include "core/host_state.h"
#include "core/tray_menu.h"
#include "platform/windows/app_icon.h"
#include "platform/windows/com_callback.h"
#include "platform/windows/data_folder.h"
#include "platform/windows/missing_runtime.h"
#include "platform/windows/notify_icon.h"
#include "platform/windows/text.h"
#include "platform/windows/webview2_loader.h"
#include "platform/windows/windows_shell.h"

namespace mimble::windows_shell {
namespace {

using webview2::ICoreWebView2Environment;

int fail(const std::string& what) {
  std::cerr << "mimble: " << what << "\n";
  return EXIT_FAILURE;
}

std::string hresult_text(HRESULT error) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(error));
  return code;
}

// Creates the one environment both windows share, waiting for it in a message loop of its
// own (the runtime answers through this thread's messages).
std::variant<ComPtr<ICoreWebView2Environment>, std::string> start_environment(const WebViewRuntime& runtime,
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
    return "the runtime did not start (" + hresult_text(started) + ")";
  }
  MSG message;
  while (!outcome->done && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (!outcome->done || FAILED(outcome->error) || !outcome->environment) {
    return "the runtime did not start (" + hresult_text(outcome->done ? outcome->error : E_ABORT) + ")";
  }
  return outcome->environment;
}

}  // namespace

int run_app() {
  // WebView2 lives in a single-threaded apartment.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    return fail("error while running Mimble: COM cannot be initialised");
  }
  auto runtime = WebViewRuntime::find();
  if (auto* missing = std::get_if<std::string>(&runtime)) {
    show_missing_runtime(*missing);
    return kMissingRuntimeExitCode;
  }
  auto folder = web_data_folder();
  if (auto* error = std::get_if<std::string>(&folder)) return fail("error while running Mimble: " + *error);

  std::unique_ptr<UiThread> ui;
  try {
    ui = std::make_unique<UiThread>();
  } catch (const std::system_error& error) {
    return fail(std::string("error while running Mimble: ") + error.what());
  }
  auto environment = start_environment(std::get<WebViewRuntime>(runtime), std::get<std::wstring>(folder));
  if (auto* error = std::get_if<std::string>(&environment)) {
    show_missing_runtime(*error);
    return kMissingRuntimeExitCode;
  }

  WindowsShell shell(*ui, std::get<ComPtr<ICoreWebView2Environment>>(environment));
  HostState state(shell);
  shell.attach(state);

  // The pet window: invisible, unfocused, loading the page entry.
  if (auto error = shell.create_pet()) return fail("cannot create the pet window: " + *error);

  // Setup: the tray menu and icon, the lock item kept for set_locked.
  NotifyIcon::Handlers handlers;
  handlers.on_menu = [&state, &shell](std::string_view id) { on_menu_event(state, shell, id); };
  handlers.on_tray = [&state](const TrayEvent& event) { on_tray_event(state, event); };
  auto tray_result = NotifyIcon::create(app_icon_small(), widen(kTrayTooltip), std::move(handlers));
  if (auto* error = std::get_if<std::string>(&tray_result)) return fail("setup failed: " + *error);
  std::unique_ptr<NotifyIcon> tray = std::move(std::get<std::unique_ptr<NotifyIcon>>(tray_result));
  shell.set_lock_item([tray = tray.get()](bool checked) { tray->set_checked(kMenuLock, checked); });

  // Shown only once the tray icon exists, without taking the focus, above other windows.
  if (!state.hidden()) {
    if (NativeWindow* pet = shell.pet()) {
      pet->show_quietly();
      pet->set_topmost(true);
    }
  }

  const int code = shell.run();
  shell.set_lock_item(nullptr);
  tray.reset();
  std::fflush(nullptr);
  // Leave without running static destructors under threads that never stop.
  ExitProcess(static_cast<UINT>(code));
}

}  // namespace mimble::windows_shell
