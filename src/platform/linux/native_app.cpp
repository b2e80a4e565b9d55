#include "platform/linux/native_app.h"

#include <gdk/gdkwayland.h>
#include <gtk-layer-shell/gtk-layer-shell.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include <X11/Xlib.h>

#include "platform/linux/data_folder.h"
#include "platform/linux/desktop_monitors.h"
#include "platform/linux/desktop_watch.h"
#include "platform/linux/display_session.h"
#include "platform/linux/input/control_keys.h"
#include "platform/linux/input/evdev_input_hook.h"
#include "platform/linux/input/libinput_seat.h"
#include "platform/linux/input/x11_input_hook.h"
#include "platform/linux/layer_shell_offer.h"
#include "platform/linux/painting.h"
#include "platform/linux/session_bus.h"
#include "platform/linux/settings_lock.h"
#include "platform/linux/single_instance.h"
#include "platform/linux/storage_check.h"

namespace mimble::gtk {
namespace {

void use_icon_for_windows(const AppIcon& icon) {
  if (icon.images.empty()) {
    gtk_window_set_default_icon_name(kFallbackIconName);
    return;
  }
  GList* list = nullptr;
  for (const auto& image : icon.images) list = g_list_append(list, image.get());
  gtk_window_set_default_icon_list(list);  // takes its own references
  g_list_free(list);
}

bool x_server_reachable() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XCloseDisplay(display);
  return true;
}

}  // namespace

NativeApp::NativeApp() : ui_(queue_) {}

bool NativeApp::hand_over_to_running_copy() {
  forgo_private_session_bus();
  instance_ = SingleInstance::claim(std::string(kApp.identifier));
  return !instance_;
}

void NativeApp::on_later_start(std::function<void()> later_start) {
  if (instance_) instance_->on_later_start(std::move(later_start));
}

Result<WindowSystem*> NativeApp::open_shell() {
  SessionEnvironment session{g_getenv("WAYLAND_DISPLAY"), g_getenv("XDG_SESSION_TYPE"), g_getenv("GDK_BACKEND")};
  DisplayChoice display = choose_display(session);
  if (display.wayland_session && display.gdk_backend) {
    // The compositor is asked only where its answer decides the backend.
    session.layer_shell = compositor_offers_layer_shell();
    display = choose_display(session);
  }
  wayland_session_ = display.wayland_session;
  if (display.gdk_backend) {
    if (*display.gdk_backend == kX11Backend && !x_server_reachable()) {
      return fail(std::string(kNeedsXWayland) + (g_getenv("DISPLAY") ? "" : " (DISPLAY is not set)"));
    }
    g_setenv("GDK_BACKEND", display.gdk_backend->c_str(), TRUE);
  }
  if (!gtk_init_check(nullptr, nullptr)) {
    return fail(std::string("cannot open the display") +
                (g_getenv("DISPLAY") ? "" : " (DISPLAY is not set)"));
  }
  // Also where the user chose GTK's Wayland backend: wherever layer surfaces can be had.
  layered_pet_ = GDK_IS_WAYLAND_DISPLAY(gdk_display_get_default()) && gtk_layer_is_supported();
  g_set_prgname(std::string(kApp.identifier).c_str());
  g_set_application_name(std::string(kApp.product_name).c_str());
  icon_ = load_app_icon();
  use_icon_for_windows(icon_);

  choose_painting();
  const std::string folder = data_folder();
  settings_lock_ = std::make_unique<SettingsLock>(folder);  // held until the process ends
  if (settings_lock_->busy()) {
    std::cerr << "mimble: another running Mimble keeps its settings in " << folder
              << "; this one's changes last only until it quits\n";
  }
  auto environment = WebEnvironment::create(settings_lock_->busy() ? Storage::UntilQuit : Storage::Kept);
  if (!environment) return environment.failure();
  environment_ = std::move(*environment);
  if (const auto storage = check_storage(folder); !storage) {
    std::cerr << "mimble: settings cannot be saved in " << folder << ": " << storage.error()
              << "; changes last only until Mimble quits\n";
    notices_.push_back({kNoticeSettings, "Settings cannot be saved in " + folder + " (" + storage.error() + ");",
                        "make that folder writable, or changes last only until Mimble quits."});
  }
  windows_ = std::make_unique<NativeWindowSystem>(*environment_, ui_,
                                                  PetSurface{layered_pet_, wayland_session_ ? &control_keys_ : nullptr});
  return windows_.get();
}

Result<Tray*> NativeApp::create_tray(TrayHandlers handlers) {
  auto tray = TrayIcon::create(icon_, std::move(handlers));
  if (!tray) return tray.failure();
  tray_ = std::move(*tray);
  return static_cast<Tray*>(tray_.get());
}

std::unique_ptr<InputHook> NativeApp::input_hook() {
  if (!wayland_session_) return std::make_unique<X11InputHook>();
  // What the hook hears of Ctrl goes to the pet's Ctrl + wheel too.
  return control_keys_.watching(wayland_hook());
}

std::unique_ptr<InputHook> NativeApp::wayland_hook() {
  // The X server of a Wayland session hears only what is typed into its own programs: the
  // kernel's devices hear everything. Where they cannot be read, the X server is still better
  // than nothing.
  {
    const char* seat = g_getenv("XDG_SEAT");
    auto devices = LibinputSeat::open(seat && *seat ? seat : "seat0");
    if (devices && devices->readable_devices() > 0) {
      // The desktop as GTK knows it, for a listener with no X server to ask.
      const auto areas = monitor_areas(gdk_display_get_default());
      return std::make_unique<EvdevInputHook>(std::move(devices), virtual_screen_origin(areas), screen_bounds(areas, 1, 1));
    }
    // A pet on a layer surface runs without an X server; then nothing at all is heard.
    if (layered_pet_ && !x_server_reachable()) {
      std::cerr << "mimble: no key, click or pointer move can be seen: no input device can be read and no X "
                   "server can be reached; to fix it, run sudo usermod -aG input $USER, then log out and back in\n";
      notices_.push_back({kNoticeInputDevices, "No key, click or pointer move is seen (no input device can be read, no X server reached):",
                          "run sudo usermod -aG input $USER, then log out and back in."});
      return std::make_unique<X11InputHook>();
    }
    std::cerr << "mimble: keys typed into Wayland programs cannot be seen: no input device can be read; "
                 "to fix it, run sudo usermod -aG input $USER, then log out and back in\n";
    notices_.push_back({kNoticeInputDevices, "Keys typed into Wayland programs are not seen:",
                        "run sudo usermod -aG input $USER, then log out and back in."});
  }
  return std::make_unique<X11InputHook>();
}

std::vector<Notice> NativeApp::notices() const { return notices_; }

std::unique_ptr<DesktopWatch> NativeApp::watch_desktop(HostState& state) {
  return std::make_unique<NativeDesktopWatch>(state, windows_ ? windows_->pet_window() : nullptr);
}

void NativeApp::when_tray_shown(std::function<void()> then) {
  if (tray_) {
    tray_->when_ready(std::move(then));
  } else {
    then();
  }
}

void NativeApp::close_tray() {
  tray_.reset();
}

int NativeApp::end(int exit_code) {
  // Let GTK finish closing the windows, then leave without running the static destructors
  // under the listener thread, which never stops.
  // (A start that handed over to the running copy never opened GTK.)
  if (windows_) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  }
  std::fflush(nullptr);
  _exit(exit_code);
}

}  // namespace mimble::gtk
