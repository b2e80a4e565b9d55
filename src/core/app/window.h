#pragma once
// The platform's half of one of Mimble's windows, as the shell drives it (desktop_shell.h):
// a top-level window from a WindowConfig, showing its page in a web view. What a page may ask
// of its own window comes from WindowTarget; the rest is what the host's operations need.
// UI thread only; every operation does nothing once the window is closed.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/ui_thread.h"
#include "core/base/result.h"
#include "core/bridge/page_channel.h"
#include "core/bridge/page_view.h"
#include "core/bridge/script.h"
#include "core/bridge/window_target.h"

namespace mimble {

struct WindowConfig;

class Window : public WindowTarget {
public:
  // Destroyed by the user or the system; the object itself lives on until the shell drops it.
  virtual bool closed() const = 0;
  virtual void show_quietly() = 0;  // without taking the focus
  virtual void hide() = 0;
  // Above ordinary windows, or among them again; on also lifts it above those covering it.
  virtual void set_keep_above(bool on) = 0;
  // Every pointer event goes through to what lies beneath.
  virtual void set_click_through(bool on) = 0;
  // An error once the window is closed.
  virtual Result<> unminimize() = 0;
  virtual Result<> show() = 0;
  // Brings the window to the front with the keyboard focus, as far as the system lets it.
  virtual Result<> bring_to_front() = 0;
  void focus() final { (void)bring_to_front(); }
  // The outer frame where it is, or was last shown: outer_position() and the outer size.
  virtual PhysicalRect outer_frame() = 0;
};

// What a window tells its owner, on the UI thread.
class WindowEvents {
public:
  virtual ~WindowEvents() = default;
  // The outer top-left corner is now at `position` (physical pixels, counted from the same
  // origin as pointer positions), on a monitor of `scale` physical pixels per logical pixel,
  // among monitors arranged as `monitors` says (placement.h).
  virtual void moved(PhysicalPosition position, double scale, const std::string& monitors) = 0;
  // The window was destroyed (closed by the user or the system). The owner may drop it later,
  // not from inside this call.
  virtual void closed() = 0;
  // The page has loaded.
  virtual void page_loaded() = 0;
  // The page's web process failed: true when the view is to reload the page; false when it
  // has failed too often, and the window is left empty (the user has been told).
  virtual bool page_failed() = 0;
};

// A window and the web view showing its page; the view goes first. The view may be missing
// where the platform creates none (a test without a web runtime).
struct WindowParts {
  std::unique_ptr<Window> window;
  std::unique_ptr<PageView> view;
};

// What a platform supplies to the shell.
class WindowSystem {
public:
  virtual ~WindowSystem() = default;
  // The thread that runs the event loop, and the way to it from other threads.
  virtual UiThread ui_thread() const = 0;
  // How the bridge script reaches the host in this platform's web view.
  virtual const BridgeTransport& bridge_transport() const = 0;
  // A window from `config`, its page loading from the app origin with `bridge_script`
  // injected at document start into the top frame. The window reports to `events`; its view
  // hands the page's texts to `channel`, and says when the page goes away. A window placed
  // beside the pet goes beside `pet` (its outer frame), or as if there were no pet without.
  virtual Result<WindowParts> create_window(const WindowConfig& config, std::string_view bridge_script,
                                            WindowEvents& events, PageChannel& channel,
                                            std::optional<PhysicalRect> pet) = 0;
  // Runs the event loop until end_loop; returns the code given to it.
  virtual int run_loop() = 0;
  // Ends the running event loop with `exit_code`; false when no loop is running.
  virtual bool end_loop(int exit_code) = 0;
};

}  // namespace mimble
