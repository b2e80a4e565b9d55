#pragma once
// One top-level GTK window configured from a WindowConfig, with the states the host changes
// (shown without the focus, kept above, click-through) and the operations a page may ask of
// its window. It holds no page itself: the web view that fills it is another piece
// (web_view.h). UI thread only.
#include <gtk/gtk.h>

#include <memory>
#include <optional>

#include "core/app/app.h"
#include "core/app/window.h"
#include "core/input/monitor_origin.h"
#include "platform/linux/handle.h"

namespace mimble::linux_shell {

class NativeWindow final : public Window {
public:
  static Result<std::unique_ptr<NativeWindow>> create(const WindowConfig& config, WindowEvents& events);
  ~NativeWindow() override;
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  GtkWindow* gtk_window() const { return window_; }
  // `content` fills the window; its presses are the ones a drag may continue.
  void fill_with(GtkWidget* content);
  // Shown as the configuration asks, once it holds its content.
  void show_as_configured(const WindowConfig& config);

  // Window
  bool closed() const override { return destroyed_; }
  void show_quietly() override;
  void hide() override;
  void set_keep_above(bool on) override;
  // An empty input shape lets every pointer event through to what lies beneath.
  void set_click_through(bool on) override;
  Result<> unminimize() override;
  Result<> show() override;
  Result<> bring_to_front() override;

  // WindowTarget
  void set_size(WindowSize size) override;
  void start_drag() override;
  PhysicalPosition outer_position() override;
  double scale_factor() override;

private:
  NativeWindow(const WindowConfig& config, WindowEvents& events);
  void connect(gpointer instance, const char* signal, GCallback callback);
  void apply_size_hints(int width, int height, std::optional<LogicalSize> min_size);
  void centre(int width, int height);

  static void on_destroy(GtkWidget*, gpointer self);
  static gboolean on_configure(GtkWidget*, GdkEventConfigure*, gpointer self);
  static void on_monitors_changed(GdkScreen*, gpointer self);
  static gboolean on_button(GtkWidget*, GdkEventButton*, gpointer self);

  bool resizable_;
  WindowEvents& events_;
  bool destroyed_ = false;
  GtkWindow* window_ = nullptr;  // owned by GTK's toplevel list until destroyed
  std::optional<ScreenPoint> origin_;  // the virtual screen's origin, until the monitors change
  struct Press {
    guint button;
    double x_root, y_root;
    guint32 time;
  };
  std::optional<Press> press_;
  // Last: disconnected before anything above goes away.
  std::vector<SignalConnection> connections_;
};

}  // namespace mimble::linux_shell
