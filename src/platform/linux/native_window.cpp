#include "platform/linux/native_window.h"

#include <gdk/gdkx.h>

#include <cmath>

#include "platform/linux/x11_monitors.h"

namespace mimble::linux_shell {
namespace {

gboolean paint_transparent(GtkWidget*, cairo_t* cr, gpointer) {
  cairo_save(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
  return FALSE;
}

Failure closed_window() { return fail("the window is closed"); }

}  // namespace

NativeWindow::NativeWindow(const WindowConfig& config, WindowEvents& events)
    : resizable_(config.resizable), events_(events) {}

void NativeWindow::connect(gpointer instance, const char* signal, GCallback callback) {
  connections_.emplace_back(instance, g_signal_connect(instance, signal, callback, this));
}

Result<std::unique_ptr<NativeWindow>> NativeWindow::create(const WindowConfig& config, WindowEvents& events) {
  std::unique_ptr<NativeWindow> self(new NativeWindow(config, events));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  if (!window) return fail("cannot create the window " + std::string(config.label));
  self->window_ = GTK_WINDOW(window);
  const std::string title(config.title);
  gtk_window_set_title(self->window_, title.c_str());
  gtk_window_set_role(self->window_, std::string(config.label).c_str());
  gtk_window_set_decorated(self->window_, config.decorated);
  gtk_window_set_keep_above(self->window_, config.keep_above);
  gtk_window_set_skip_taskbar_hint(self->window_, config.skip_taskbar);
  gtk_window_set_skip_pager_hint(self->window_, config.skip_taskbar);
  gtk_window_set_focus_on_map(self->window_, config.focused);
  if (config.transparent) {
    GdkScreen* screen = gtk_widget_get_screen(window);
    if (GdkVisual* rgba = gdk_screen_get_rgba_visual(screen)) gtk_widget_set_visual(window, rgba);
    gtk_widget_set_app_paintable(window, TRUE);
    g_signal_connect(window, "draw", G_CALLBACK(paint_transparent), nullptr);
  }
  // Sizes are held by the window's geometry, never by its content's requisition: a web view
  // reports the page's content size as its natural size, which would otherwise decide the
  // size of a window the user cannot resize.
  self->apply_size_hints(config.width, config.height, config.min_size);
  gtk_window_set_default_size(self->window_, config.width, config.height);
  gtk_window_resize(self->window_, config.width, config.height);
  if (config.centred) self->centre(config.width, config.height);

  self->connect(window, "configure-event", G_CALLBACK(on_configure));
  self->connect(gtk_widget_get_screen(window), "monitors-changed", G_CALLBACK(on_monitors_changed));
  self->connect(window, "destroy", G_CALLBACK(on_destroy));
  return self;
}

NativeWindow::~NativeWindow() {
  connections_.clear();
  if (!destroyed_ && window_) gtk_widget_destroy(GTK_WIDGET(window_));
}

void NativeWindow::fill_with(GtkWidget* content) {
  gtk_container_add(GTK_CONTAINER(window_), content);
  gtk_widget_show(content);
  connect(content, "button-press-event", G_CALLBACK(on_button));
  connect(content, "button-release-event", G_CALLBACK(on_button));
}

void NativeWindow::show_as_configured(const WindowConfig& config) {
  if (!config.visible) return;
  gtk_widget_show(GTK_WIDGET(window_));
  if (config.focused) gtk_window_present(window_);
}

void NativeWindow::show_quietly() {
  if (!destroyed_) gtk_widget_show(GTK_WIDGET(window_));
}

void NativeWindow::hide() {
  if (!destroyed_) gtk_widget_hide(GTK_WIDGET(window_));
}

void NativeWindow::set_keep_above(bool on) {
  if (destroyed_) return;
  gtk_window_set_keep_above(window_, on);
  // Re-asserting the state also lifts the window above windows that covered it meanwhile.
  if (on) {
    if (GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window_))) gdk_window_raise(gdk);
  }
}

void NativeWindow::set_click_through(bool on) {
  if (destroyed_) return;
  if (on) {
    const Handle<cairo_region_t, cairo_region_destroy> nothing(cairo_region_create());
    gtk_widget_input_shape_combine_region(GTK_WIDGET(window_), nothing.get());
  } else {
    gtk_widget_input_shape_combine_region(GTK_WIDGET(window_), nullptr);
  }
}

Result<> NativeWindow::unminimize() {
  if (destroyed_) return closed_window();
  gtk_window_deiconify(window_);
  return {};
}

Result<> NativeWindow::show() {
  if (destroyed_) return closed_window();
  gtk_widget_show(GTK_WIDGET(window_));
  return {};
}

Result<> NativeWindow::bring_to_front() {
  if (destroyed_) return closed_window();
  guint32 time = gtk_get_current_event_time();
  // Requests from the tray arrive over D-Bus with no X event behind them. GTK would then use
  // the last user time it saw itself, which the X server ignores once the user has focused
  // another window since; the server's own time is that of this request.
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window_));
  if (time == GDK_CURRENT_TIME && gdk && GDK_IS_X11_WINDOW(gdk)) time = gdk_x11_get_server_time(gdk);
  gtk_window_present_with_time(window_, time);
  return {};
}

void NativeWindow::set_size(WindowSize size) {
  if (destroyed_) return;
  const int width = std::max(1, static_cast<int>(std::lround(size.width)));
  const int height = std::max(1, static_cast<int>(std::lround(size.height)));
  if (!resizable_) apply_size_hints(width, height, std::nullopt);
  gtk_window_resize(window_, width, height);
}

void NativeWindow::apply_size_hints(int width, int height, std::optional<LogicalSize> min_size) {
  GdkGeometry geometry{};
  int hints = 0;
  if (!resizable_) {
    // Minimum and maximum alike: the window manager offers no resizing.
    geometry.min_width = geometry.max_width = width;
    geometry.min_height = geometry.max_height = height;
    hints = GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE;
  } else if (min_size) {
    geometry.min_width = min_size->width;
    geometry.min_height = min_size->height;
    hints = GDK_HINT_MIN_SIZE;
  }
  gtk_window_set_geometry_hints(window_, nullptr, &geometry, static_cast<GdkWindowHints>(hints));
}

void NativeWindow::centre(int width, int height) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (!monitor && gdk_display_get_n_monitors(display) > 0) {
    monitor = gdk_display_get_monitor(display, 0);
  }
  if (!monitor) return;
  GdkRectangle area;
  gdk_monitor_get_workarea(monitor, &area);
  gtk_window_move(window_, area.x + (area.width - width) / 2, area.y + (area.height - height) / 2);
}

void NativeWindow::start_drag() {
  if (destroyed_ || !press_) return;
  // The operating system's move drag continues the press that is still held; the release
  // ends it.
  gtk_window_begin_move_drag(window_, static_cast<gint>(press_->button),
                             static_cast<gint>(press_->x_root), static_cast<gint>(press_->y_root),
                             press_->time);
  press_.reset();
}

PhysicalPosition NativeWindow::outer_position() {
  if (destroyed_) return {0, 0};
  GtkWidget* widget = GTK_WIDGET(window_);
  const int scale = gtk_widget_get_scale_factor(widget);
  int x = 0;
  int y = 0;
  if (GdkWindow* gdk = gtk_widget_get_window(widget)) {
    GdkRectangle frame;
    gdk_window_get_frame_extents(gdk, &frame);
    x = frame.x;
    y = frame.y;
  } else {
    gtk_window_get_position(window_, &x, &y);
  }
  // Counted from the same corner as the listener's pointer positions, by the same rule; read
  // again after every change of the monitors.
  if (!origin_) {
    GdkDisplay* display = gtk_widget_get_display(widget);
    origin_ = GDK_IS_X11_DISPLAY(display) ? x11_screen_origin(gdk_x11_display_get_xdisplay(display))
                                          : ScreenPoint{};
  }
  return {static_cast<long>(x) * scale - origin_->x, static_cast<long>(y) * scale - origin_->y};
}

double NativeWindow::scale_factor() {
  if (destroyed_) return 1.0;
  return gtk_widget_get_scale_factor(GTK_WIDGET(window_));
}

void NativeWindow::on_destroy(GtkWidget*, gpointer self) {
  auto* window = static_cast<NativeWindow*>(self);
  window->destroyed_ = true;
  window->events_.closed();
}

void NativeWindow::on_monitors_changed(GdkScreen*, gpointer self) {
  static_cast<NativeWindow*>(self)->origin_.reset();
}

gboolean NativeWindow::on_configure(GtkWidget*, GdkEventConfigure*, gpointer self) {
  auto* window = static_cast<NativeWindow*>(self);
  window->events_.moved(window->outer_position(), window->scale_factor());
  return FALSE;
}

gboolean NativeWindow::on_button(GtkWidget*, GdkEventButton* event, gpointer self) {
  auto* window = static_cast<NativeWindow*>(self);
  if (event->type == GDK_BUTTON_PRESS) {
    window->press_ = Press{event->button, event->x_root, event->y_root, event->time};
  } else if (event->type == GDK_BUTTON_RELEASE) {
    window->press_.reset();
  }
  return FALSE;  // the page sees every press and release
}

}  // namespace mimble::linux_shell
