#include "platform/windows/windows_shell.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "core/app.h"
#include "core/bridge_protocol.h"
#include "core/bridge_router.h"

namespace mimble::windows_shell {

WindowsShell::WindowsShell(UiThread ui, UiQueue& queue, ComPtr<webview2::ICoreWebView2Environment> environment)
    : ui_(ui), queue_(queue), environment_(std::move(environment)) {}

WindowsShell::~WindowsShell() {
  alive_.reset();
  close_windows();
}

void WindowsShell::close_windows() {
  dashboard_.close();
  pet_alive_ = false;
  pet_.close();
}

Result<WindowsShell::WebWindow> WindowsShell::make_window(const WindowConfig& config) {
  NativeWindow::Hooks hooks;
  // Filled in once the window exists: the hooks only run from its messages.
  auto view_slot = std::make_shared<WebView*>(nullptr);
  hooks.on_resized = [view_slot](RECT client) {
    if (*view_slot) (*view_slot)->fit(client);
  };
  hooks.on_moved = [view_slot](PhysicalPosition position) {
    const std::string payload = "{\"x\":" + std::to_string(position.x) + ",\"y\":" + std::to_string(position.y) + "}";
    if (auto message = event_message("window-moved", payload); message && *view_slot) (*view_slot)->deliver(*message);
  };
  hooks.on_focused = [view_slot] {
    if (*view_slot) (*view_slot)->take_focus();
  };
  hooks.on_destroyed = [this, view_slot] {
    *view_slot = nullptr;
    on_window_destroyed();
  };
  auto created = NativeWindow::create(config, std::move(hooks));
  if (!created) return created.failure();
  WebWindow made{std::move(*created), nullptr};
  if (environment_) {
    WebView::Hooks view_hooks;
    NativeWindow* target = made.window.get();
    view_hooks.on_message = [this, target](std::string_view text) -> std::optional<std::string> {
      if (!state_) return std::nullopt;
      return handle_page_message(text, *state_, *this, *target);
    };
    const std::string label(config.label);
    view_hooks.on_failed = [label](const std::string& error) {
      std::cerr << "mimble: the " << label << " window's web view: " << error << "\n";
    };
    auto view = WebView::create(*environment_.get(), made.window->hwnd(), config, std::move(view_hooks));
    if (!view) return view.failure();
    made.view = std::move(*view);
    *view_slot = made.view.get();
  }
  return made;
}

Result<> WindowsShell::create_pet() {
  auto created = make_window(kPetWindow);
  if (!created) return created.failure();
  pet_.close();
  pet_ = std::move(*created);
  pet_alive_ = true;
  return {};
}

int WindowsShell::run() {
  running_ = true;
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    if (got == -1) break;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  running_ = false;
  return got == 0 ? static_cast<int>(message.wParam) : exit_code_;
}

void WindowsShell::on_window_destroyed() {
  pet_alive_ = pet_.open();
  // The objects are still inside their own window procedure: drop them from the loop, later.
  queue_.enqueue([this, owner = token()] {
    if (!owner.lock()) return;
    if (dashboard_.window && !dashboard_.open()) dashboard_.close();
    if (pet_.window && !pet_.open()) pet_.close();
  });
  // The program ends when its last window has closed.
  if (!pet_.open() && !dashboard_.open() && running_) {
    exit_code_ = 0;
    PostQuitMessage(0);
  }
}

void WindowsShell::emit(std::string_view event, std::string payload_json) {
  auto message = event_message(event, payload_json);
  if (!message) return;  // not a JSON payload: nothing a page could read
  ui_.post(token(), [this, message = std::move(*message)] {
    pet_.deliver(message);
    dashboard_.deliver(message);
  });
}

void WindowsShell::on_pet(std::function<void(NativeWindow&)> work) {
  ui_.post(token(), [this, work = std::move(work)] {
    if (pet_.open()) work(*pet_.window);
  });
}

bool WindowsShell::pet_exists() { return pet_alive_; }
void WindowsShell::pet_hide() { on_pet([](NativeWindow& w) { w.hide(); }); }
void WindowsShell::pet_show() { on_pet([](NativeWindow& w) { w.show_quietly(); }); }
void WindowsShell::pet_set_always_on_top(bool on) {
  on_pet([on](NativeWindow& w) { w.set_topmost(on); });
}
void WindowsShell::pet_set_ignore_cursor(bool ignore) {
  on_pet([ignore](NativeWindow& w) { w.set_click_through(ignore); });
}

void WindowsShell::set_lock_item_checked(bool checked) {
  ui_.run_and_wait(token(), [this, checked] {
    if (set_lock_item_) set_lock_item_(checked);
  });
}

bool WindowsShell::dashboard_exists() { return dashboard_.open(); }

Result<> WindowsShell::dashboard_unminimize() {
  if (!dashboard_.open()) return fail("the dashboard is not open");
  return dashboard_.window->unminimize();
}

Result<> WindowsShell::dashboard_show() {
  if (!dashboard_.open()) return fail("the dashboard is not open");
  return dashboard_.window->show();
}

Result<> WindowsShell::dashboard_focus() {
  if (!dashboard_.open()) return fail("the dashboard is not open");
  return dashboard_.window->take_focus();
}

Result<> WindowsShell::dashboard_create(const WindowConfig& config) {
  if (dashboard_.open()) return fail("a window labelled " + std::string(config.label) + " exists");
  auto created = make_window(config);
  if (!created) return created.failure();
  dashboard_.close();  // a closed one may still wait for its deferred release
  dashboard_ = std::move(*created);
  return {};
}

void WindowsShell::quit(int exit_code) {
  exit_code_ = exit_code;
  if (running_) {
    PostQuitMessage(exit_code);
    return;
  }
  // No loop to end: clean up and leave at once.
  close_windows();
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

}  // namespace mimble::windows_shell
