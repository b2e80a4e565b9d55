#include "core/app/desktop_shell.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <tuple>

#include "core/app/app.h"
#include "core/app/page_router.h"
#include "core/app/reload_budget.h"
#include "core/bridge/protocol.h"
#include "core/bridge/sender_key.h"
#include "core/bridge/window_commands.h"
#include "core/bridge/wire.h"

namespace mimble {

// One of the shell's windows with its page's channel, and what the window tells of itself.
class DesktopShell::Slot final : public WindowEvents {
public:
  Slot(DesktopShell& shell, const WindowConfig& config, std::string sender_key)
      : shell_(shell),
        label_(config.label),
        channel_(std::move(sender_key),
                 [this](std::string_view message) { return shell_.serve_message(message, *parts_.window); }) {}

  Result<> create(const WindowConfig& config, std::optional<PhysicalRect> pet) {
    const std::string script = bridge_script(config.label, channel_.sender_key(), shell_.system_.bridge_transport());
    auto parts = shell_.system_.create_window(config, script, *this, channel_, pet);
    if (!parts) return parts.failure();
    parts_ = std::move(*parts);
    channel_.attach(parts_.view.get());
    return {};
  }

  std::string_view label() const { return label_; }
  Window& window() { return *parts_.window; }
  bool open() const { return parts_.window && !parts_.window->closed(); }
  void deliver(const std::string& message, MessageKind kind) {
    if (open()) channel_.deliver(message, kind);
  }

  // WindowEvents
  void moved(PhysicalPosition position, double scale, const std::string& monitors) override {
    Place place{position.x, position.y, scale, monitors};
    if (place_ == place) return;
    place_ = std::move(place);
    deliver(event_message(wire::event::kWindowMoved, window_moved_payload(position, scale, monitors)),
            MessageKind::Event);
  }
  void closed() override { shell_.on_closed(); }
  void page_loaded() override { reloads_.loaded(ReloadBudget::Clock::now()); }
  bool page_failed() override {
    if (reloads_.failed(ReloadBudget::Clock::now())) return true;
    shell_.on_given_up(*this);
    return false;
  }

private:
  using Place = std::tuple<long, long, double, std::string>;

  DesktopShell& shell_;
  std::string label_;
  PageChannel channel_;
  WindowParts parts_;  // after the channel: gone before it
  std::optional<Place> place_;
  ReloadBudget reloads_;
};

DesktopShell::DesktopShell(WindowSystem& system) : system_(system), ui_(system.ui_thread()) {}

DesktopShell::~DesktopShell() {
  alive_.reset();
  close_windows();
}

Result<std::unique_ptr<DesktopShell::Slot>> DesktopShell::open(const WindowConfig& config) {
  auto key = new_sender_key();
  if (!key) return fail("cannot make the page bridge's key: no random source");
  auto slot = std::make_unique<Slot>(*this, config, std::move(*key));
  std::optional<PhysicalRect> pet;
  if (pet_ && pet_->open()) pet = pet_->window().outer_frame();
  if (auto created = slot->create(config, pet); !created) return created.failure();
  return slot;
}

std::optional<std::string> DesktopShell::serve_message(std::string_view message, Window& window) {
  if (!state_) return std::nullopt;
  return handle_page_message(message, *state_, *this, window);
}

Result<> DesktopShell::create_pet() {
  auto created = open(kPetWindow);
  if (!created) return created.failure();
  pet_ = std::move(*created);
  return {};
}

int DesktopShell::run() {
  running_ = true;
  const int exit_code = system_.run_loop();
  running_ = false;
  return exit_code;
}

void DesktopShell::close_windows() {
  dashboard_.reset();
  pet_.reset();
}

void DesktopShell::on_closed() {
  // The window is still inside its own handler: drop it from the loop, later. A dashboard
  // opened again meanwhile is another slot, and stays.
  ui_.defer(token(), [this] {
    if (dashboard_ && !dashboard_->open()) dashboard_.reset();
    if (pet_ && !pet_->open()) pet_.reset();
  });
  // The program ends when its last window has closed.
  const bool pet_open = pet_ && pet_->open();
  const bool dashboard_open = dashboard_ && dashboard_->open();
  if (!pet_open && !dashboard_open && running_) system_.end_loop(0);
}

void DesktopShell::on_given_up(const Slot& slot) {
  std::cerr << "mimble: the web process of the " << slot.label()
            << " window keeps crashing; its page is no longer reloaded\n";
  if (!state_) return;
  const bool pet = slot.label() == kPetWindow.label;
  state_->add_notice({std::string(kNoticePage) + "-" + std::string(slot.label()),
                      std::string("The ") + (pet ? "pet" : "dashboard") + " page stopped working;",
                      "restart Mimble to bring it back."});
}

void DesktopShell::broadcast(std::string message, MessageKind kind) {
  ui_.post(token(), [this, message = std::move(message), kind] {
    if (pet_) pet_->deliver(message, kind);
    if (dashboard_) dashboard_->deliver(message, kind);
  });
}

void DesktopShell::emit(std::string_view event, std::string payload_json) {
  broadcast(event_message(event, payload_json), MessageKind::Event);
}

void DesktopShell::emit_pointer_move(std::string payload_json) {
  broadcast(event_message(wire::event::kPetInput, payload_json), MessageKind::PointerMove);
}

void DesktopShell::on_pet(std::function<void(Window&)> work) {
  ui_.post(token(), [this, work = std::move(work)] {
    if (pet_ && pet_->open()) work(pet_->window());
  });
}

// The pet window is shown when it is asked to be and is not stepping aside; the two are
// followed apart on the UI thread, so that neither undoes the other.
void DesktopShell::pet_hide() {
  on_pet([this](Window& w) {
    pet_wanted_ = false;
    w.hide();
  });
}
void DesktopShell::pet_show() {
  on_pet([this](Window& w) {
    pet_wanted_ = true;
    if (!pet_aside_) w.show_quietly();
  });
}
void DesktopShell::pet_set_aside(bool on) {
  on_pet([this, on](Window& w) {
    if (pet_aside_ == on) return;
    pet_aside_ = on;
    if (!pet_wanted_) return;
    if (on) {
      w.hide();
    } else {
      w.show_quietly();
      w.set_keep_above(true);
    }
  });
}
void DesktopShell::pet_set_keep_above(bool on) {
  on_pet([on](Window& w) { w.set_keep_above(on); });
}
void DesktopShell::pet_set_click_through(bool on) {
  on_pet([on](Window& w) { w.set_click_through(on); });
}

void DesktopShell::set_lock_item_checked(bool checked) {
  ui_.run_and_wait(token(), [this, checked] {
    if (tray_) tray_->set_checked(kMenuLock, checked);
  });
}

void DesktopShell::show_trouble(std::string text) {
  ui_.post(token(), [this, text = std::move(text)]() mutable {
    if (tray_) tray_->set_trouble(std::move(text));
  });
}

bool DesktopShell::dashboard_exists() { return dashboard_ && dashboard_->open(); }

Result<> DesktopShell::on_dashboard(Result<> (Window::*operation)()) {
  if (!dashboard_exists()) return fail("the dashboard is not open");
  return (dashboard_->window().*operation)();
}

Result<> DesktopShell::dashboard_unminimize() { return on_dashboard(&Window::unminimize); }
Result<> DesktopShell::dashboard_show() { return on_dashboard(&Window::show); }
Result<> DesktopShell::dashboard_focus() { return on_dashboard(&Window::bring_to_front); }

Result<> DesktopShell::dashboard_create(const WindowConfig& config) {
  if (dashboard_exists()) return fail("a window labelled " + std::string(config.label) + " exists");
  auto created = open(config);
  if (!created) return created.failure();
  // A closed dashboard may still be waiting for its deferred release.
  dashboard_ = std::move(*created);
  return {};
}

void DesktopShell::quit(int exit_code) {
  if (running_ && system_.end_loop(exit_code)) return;
  // No loop to end: clean up and leave at once.
  close_windows();
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

}  // namespace mimble
