#include "platform/linux/linux_shell.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "core/app.h"
#include "core/bridge_protocol.h"
#include "core/bridge_router.h"

namespace mimble::linux_shell {

LinuxShell::LinuxShell(WebRuntime& runtime, UiThread ui) : runtime_(runtime), ui_(ui) {}

LinuxShell::~LinuxShell() {
  alive_.reset();
  close_windows();
}

Result<std::unique_ptr<WebWindow>> LinuxShell::make_window(const WindowConfig& config) {
  WebWindow::Hooks hooks;
  hooks.on_message = [this](WebWindow& window, std::string_view text) -> std::optional<std::string> {
    if (!state_) return std::nullopt;
    return handle_page_message(text, *state_, *this, window);
  };
  hooks.on_destroyed = [this](WebWindow& window) { on_window_destroyed(window); };
  hooks.on_given_up = [this](WebWindow& window) {
    const std::string text = "The " + std::string(window.label() == kPetWindow.label ? "pet" : "dashboard") +
                             " page stopped working; restart Mimble to bring it back.";
    std::cerr << "mimble: the web process of the " << window.label()
              << " window keeps crashing; its page is no longer reloaded\n";
    if (report_trouble_) report_trouble_(text);
  };
  return WebWindow::create(config, runtime_, std::move(hooks));
}

Result<> LinuxShell::create_pet() {
  auto created = make_window(kPetWindow);
  if (!created) return created.failure();
  pet_ = std::move(*created);
  pet_alive_ = true;
  return {};
}

int LinuxShell::run() {
  running_ = true;
  gtk_main();
  running_ = false;
  return exit_code_;
}

void LinuxShell::close_windows() {
  dashboard_.reset();
  pet_alive_ = false;
  pet_.reset();
}

void LinuxShell::on_window_destroyed(WebWindow& window) {
  if (&window == pet_.get()) pet_alive_ = false;
  const bool pet_open = pet_ && !pet_->destroyed();
  const bool dashboard_open = dashboard_ && !dashboard_->destroyed();
  // The object is still inside its own signal handler: drop it from the loop, later.
  ui_.post(token(), [this] {
    if (dashboard_ && dashboard_->destroyed()) dashboard_.reset();
    if (pet_ && pet_->destroyed()) pet_.reset();
  });
  // The program ends when its last window has closed.
  if (!pet_open && !dashboard_open && running_) {
    exit_code_ = 0;
    gtk_main_quit();
  }
}

void LinuxShell::emit(std::string_view event, std::string payload_json) {
  auto message = event_message(event, payload_json);
  if (!message) return;  // not a JSON payload: nothing a page could read
  ui_.post(token(), [this, message = std::move(*message)] {
    if (pet_) pet_->deliver(message);
    if (dashboard_) dashboard_->deliver(message);
  });
}

void LinuxShell::on_pet(std::function<void(WebWindow&)> work) {
  ui_.post(token(), [this, work = std::move(work)] {
    if (pet_ && !pet_->destroyed()) work(*pet_);
  });
}

bool LinuxShell::pet_exists() { return pet_alive_; }
void LinuxShell::pet_hide() { on_pet([](WebWindow& w) { w.hide(); }); }
void LinuxShell::pet_show() { on_pet([](WebWindow& w) { w.show_quietly(); }); }
void LinuxShell::pet_set_always_on_top(bool on) {
  on_pet([on](WebWindow& w) { w.set_keep_above(on); });
}
void LinuxShell::pet_set_ignore_cursor(bool ignore) {
  on_pet([ignore](WebWindow& w) { w.set_click_through(ignore); });
}

void LinuxShell::set_lock_item_checked(bool checked) {
  ui_.run_and_wait(token(), [this, checked] {
    if (set_lock_item_) set_lock_item_(checked);
  });
}

bool LinuxShell::dashboard_exists() { return dashboard_ && !dashboard_->destroyed(); }

Result<> LinuxShell::dashboard_unminimize() {
  if (!dashboard_exists()) return fail("the dashboard is not open");
  dashboard_->unminimize();
  return {};
}

Result<> LinuxShell::dashboard_show() {
  if (!dashboard_exists()) return fail("the dashboard is not open");
  dashboard_->show();
  return {};
}

Result<> LinuxShell::dashboard_focus() {
  if (!dashboard_exists()) return fail("the dashboard is not open");
  dashboard_->present();
  return {};
}

Result<> LinuxShell::dashboard_create(const WindowConfig& config) {
  if (dashboard_exists()) return fail("a window labelled " + std::string(config.label) + " exists");
  auto created = make_window(config);
  if (!created) return created.failure();
  // A destroyed dashboard may still be waiting for its deferred release.
  dashboard_ = std::move(*created);
  return {};
}

void LinuxShell::quit(int exit_code) {
  exit_code_ = exit_code;
  if (running_ && gtk_main_level() > 0) {
    gtk_main_quit();
    return;
  }
  // No loop to end: clean up and leave at once.
  close_windows();
  std::fflush(nullptr);
  _exit(exit_code);
}

}  // namespace mimble::linux_shell
