#pragma once
// The application shell, once for every platform: Mimble's two windows (the pet and the
// dashboard) over the platform's windows and web views (window.h), each page's channel to
// the host (bridge/page_channel.h: sender key, outbox, pacing, the page's commands), events to
// every page, the dashboard opened and brought back, and the end of the program when it quits
// or its last window closes. Window work happens on the UI thread; calls from other threads
// are posted there.
#include <functional>
#include <memory>
#include <string>

#include "core/app/host_state.h"
#include "core/app/shell.h"
#include "core/app/tray_menu.h"
#include "core/app/ui_thread.h"
#include "core/app/window.h"

namespace mimble {

class DesktopShell final : public Shell {
public:
  // UI thread. `system` outlives the shell.
  explicit DesktopShell(WindowSystem& system);
  ~DesktopShell() override;
  DesktopShell(const DesktopShell&) = delete;
  DesktopShell& operator=(const DesktopShell&) = delete;

  // UI thread, before the pet window exists: the state whose commands the pages call.
  void serve(HostState& state) { state_ = &state; }
  // UI thread: the tray, where the "lock" item shows its check mark and what is wrong shows
  // under the tooltip's title; nullptr: none (any more).
  void set_tray(Tray* tray) { tray_ = tray; }

  // UI thread. Creates the pet window from kPetWindow, invisible.
  Result<> create_pet();
  // UI thread. Runs the event loop until quit or until the last window has closed; returns
  // the exit code.
  int run();
  // UI thread, after run: closes the windows (each view before its window).
  void close_windows();

  // Shell
  void emit(std::string_view event, std::string payload_json) override;
  void emit_pointer_move(std::string payload_json) override;
  void pet_hide() override;
  void pet_show() override;
  void pet_set_aside(bool on) override;
  void pet_set_keep_above(bool on) override;
  void pet_set_click_through(bool on) override;
  void set_lock_item_checked(bool checked) override;
  void show_trouble(std::string text) override;
  bool dashboard_exists() override;
  Result<> dashboard_unminimize() override;
  Result<> dashboard_show() override;
  Result<> dashboard_focus() override;
  Result<> dashboard_create(const WindowConfig& config) override;
  void quit(int exit_code) override;

private:
  class Slot;
  Result<std::unique_ptr<Slot>> open(const WindowConfig& config);
  std::optional<std::string> serve_message(std::string_view message, Window& window);
  void on_closed();
  void on_given_up(const Slot& slot);
  void broadcast(std::string message, MessageKind kind);
  void on_pet(std::function<void(Window&)> work);
  Result<> on_dashboard(Result<> (Window::*operation)());
  std::weak_ptr<const void> token() const { return alive_; }

  WindowSystem& system_;
  UiThread ui_;
  HostState* state_ = nullptr;
  Tray* tray_ = nullptr;
  std::unique_ptr<Slot> pet_;
  std::unique_ptr<Slot> dashboard_;
  bool running_ = false;
  // UI thread: whether the pet window is asked to be shown, and whether it steps aside.
  bool pet_wanted_ = false;
  bool pet_aside_ = false;
  // Closures posted from other threads hold this weakly and do nothing once it is gone.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace mimble
