#pragma once
// One top-level GTK window configured from a WindowConfig, with the states the host changes
// (shown without the focus, kept above, click-through) and the operations a page may ask of
// its window. It holds no page itself: the web view that fills it is another piece
// (web_view.h). On a Wayland compositor that offers them, the pet's window is a layer surface
// (layer_surface.h), which the program places and drags itself. UI thread only.
#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/app.h"
#include "core/app/placement.h"
#include "core/app/window.h"
#include "core/input/monitor_origin.h"
#include "platform/linux/handle.h"
#include "platform/linux/input/control_keys.h"
#include "platform/linux/layer_surface.h"
#include "platform/linux/pointer_travel.h"

namespace mimble::gtk {

// What the pet's window is made of beyond its configuration.
struct PetSurface {
  bool layered = false;  // a layer surface (only where gtk_layer_is_supported())
  // The hook's Ctrl, for a session that tells the window no modifiers while it lacks the
  // focus; none where the window's own events say.
  const ControlKeys* control_keys = nullptr;
};

class NativeWindow final : public Window {
public:
  // `pet`: the pet window's frame, for a window placed beside it. `surface`: the pet's own
  // window's parts (none for another window).
  static Result<std::unique_ptr<NativeWindow>> create(const WindowConfig& config, WindowEvents& events,
                                                      std::optional<PhysicalRect> pet, PetSurface surface);
  ~NativeWindow() override;
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  // `content` fills the window; its presses are the ones a drag may continue.
  void fill_with(GtkWidget* content);
  // Shown as the configuration asks, once it holds its content.
  void show_as_configured(const WindowConfig& config);
  // The GTK window itself, for what watches it from outside (GTK's until it is destroyed).
  GtkWindow* gtk_window() const { return window_; }

  // Window
  bool closed() const override { return destroyed_; }
  // Both kinds of showing put the window back where it was when it was hidden.
  void show_quietly() override;
  void hide() override;
  void set_keep_above(bool on) override;
  // An empty input shape lets every pointer event through to what lies beneath.
  void set_click_through(bool on) override;
  Result<> unminimize() override;
  Result<> show() override;
  Result<> bring_to_front() override;
  PhysicalRect outer_frame() override;

  // WindowTarget
  void set_size(WindowSize size, ResizeAnchor anchor) override;
  void set_position(PhysicalPosition position) override;
  void set_input_region(std::vector<LogicalRect> region) override;
  void start_drag() override;
  void close() override;
  PhysicalPosition outer_position() override;
  double scale_factor() override;
  std::string monitor_arrangement() override;

private:
  NativeWindow(const WindowConfig& config, WindowEvents& events);
  void apply_size_hints(int width, int height, std::optional<LogicalSize> min_size);
  void place(const WindowConfig& config, std::optional<PhysicalRect> pet);
  // The outer frame in GDK's logical root coordinates, as shown or as last shown.
  DesktopRect frame() const;
  void move_frame_to(const DesktopRect& frame);
  void keep_on_screen();
  ScreenPoint origin();
  void apply_input_shape();
  void return_to_shown_place();
  // After a move drag, whoever took the button's release.
  void watch_for_release();
  void release_press();
  // A layer surface's drag, which the program does itself: the window follows the pointer's
  // travel from the press until its release.
  void start_own_drag();
  void follow_pointer(double dx, double dy);
  void end_own_drag();
  void report_place();

  void on_destroy(GtkWidget*);
  gboolean on_configure(GtkWidget*, GdkEventConfigure*);
  void on_monitors_changed(GdkScreen*);
  gboolean on_button(GtkWidget*, GdkEventButton* event);
  gboolean on_scroll(GtkWidget*, GdkEventScroll* event);
  gboolean on_release_watch();

  bool resizable_;
  bool decorated_;
  bool stays_on_screen_;
  bool all_workspaces_;
  WindowEvents& events_;
  bool destroyed_ = false;
  GtkWindow* window_ = nullptr;  // owned by GTK's toplevel list until destroyed
  GtkWidget* content_ = nullptr;
  std::optional<ScreenPoint> origin_;  // the virtual screen's origin, until the monitors change
  bool click_through_ = false;
  std::optional<std::vector<LogicalRect>> input_region_;  // none: the whole window
  std::optional<DesktopRect> shown_at_;                  // where it was when last hidden
  // Where the program last put the window, until the window reports where it went: an
  // operation that follows another at once starts from there.
  std::optional<DesktopRect> requested_;
  struct Press {
    guint button;
    double x_root, y_root;
    guint32 time;
  };
  std::optional<Press> press_;
  std::optional<Press> dragging_;  // the press a move drag continues, until its release
  Timeout release_watch_;
  std::optional<LayerSurface> layer_;  // the window as a layer surface, where it is one
  std::unique_ptr<PointerTravel> travel_;
  struct OwnDrag {
    DesktopRect from;  // where the window was at the press
    double dx = 0, dy = 0;  // how far the pointer has gone since
  };
  std::optional<OwnDrag> own_drag_;
  const ControlKeys* control_keys_ = nullptr;
  // Last: disconnected before anything above goes away.
  std::vector<SignalConnection> connections_;
};

}  // namespace mimble::gtk
