#pragma once
// The application shell on Linux: the pet window and the dashboard (GTK 3 + WebKitGTK),
// event delivery to every page, and the window operations the host core asks for. Window
// work always happens on the UI thread; calls from other threads are posted there.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "core/host_state.h"
#include "core/result.h"
#include "core/shell.h"
#include "core/ui_thread.h"
#include "platform/linux/web_runtime.h"
#include "platform/linux/web_window.h"

namespace mimble::linux_shell {

class LinuxShell final : public Shell {
public:
  LinuxShell(WebRuntime& runtime, UiThread ui);
  ~LinuxShell() override;

  // UI thread, before the pet window exists: the state whose commands the pages call.
  void attach(HostState& state) { state_ = &state; }
  // UI thread: how the tray's "lock" item shows its check mark.
  void set_lock_item(std::function<void(bool)> set_checked) { set_lock_item_ = std::move(set_checked); }
  // UI thread: where a fault the user should know of is shown besides standard error (the
  // tray's tooltip).
  void set_trouble_report(std::function<void(std::string)> report) { report_trouble_ = std::move(report); }

  // UI thread. Creates the pet window, invisible.
  Result<> create_pet();
  WebWindow* pet() const { return pet_.get(); }
  WebWindow* dashboard() const { return dashboard_.get(); }

  // UI thread. Runs the event loop until quit or until the last window has closed; returns
  // the exit code.
  int run();
  // UI thread, after run: closes the windows while the loop can still finish their work.
  void close_windows();

  // Shell
  void emit(std::string_view event, std::string payload_json) override;
  bool pet_exists() override;
  void pet_hide() override;
  void pet_show() override;
  void pet_set_always_on_top(bool on) override;
  void pet_set_ignore_cursor(bool ignore) override;
  void set_lock_item_checked(bool checked) override;
  bool dashboard_exists() override;
  Result<> dashboard_unminimize() override;
  Result<> dashboard_show() override;
  Result<> dashboard_focus() override;
  Result<> dashboard_create(const WindowConfig& config) override;
  void quit(int exit_code) override;

private:
  Result<std::unique_ptr<WebWindow>> make_window(const WindowConfig& config);
  void on_window_destroyed(WebWindow& window);
  void on_pet(std::function<void(WebWindow&)> work);
  std::weak_ptr<const void> token() const { return alive_; }

  WebRuntime& runtime_;
  UiThread ui_;
  HostState* state_ = nullptr;
  std::function<void(bool)> set_lock_item_;
  std::function<void(std::string)> report_trouble_;
  std::unique_ptr<WebWindow> pet_;
  std::unique_ptr<WebWindow> dashboard_;
  std::atomic<bool> pet_alive_{false};
  bool running_ = false;
  int exit_code_ = 0;
  // Closures posted from other threads hold this weakly and do nothing once it is gone.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace mimble::linux_shell
