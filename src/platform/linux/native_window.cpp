#include "platform/linux/native_window.h"

#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/linux/desktop_monitors.h"
#include "platform/linux/x11_monitors.h"

namespace mimble::gtk {
namespace {

gboolean paint_transparent(GtkWidget*, cairo_t* cr, gpointer) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 0, 0, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  return FALSE;
}

Failure closed_window() { return fail("the window is closed"); }

// What a window manager's frame adds around a decorated window (title bar and borders),
// taken in advance: a window is sized before it is shown, and only then do its decorations
// become known. Generous for the window managers people use.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 48;

// How often a finished move drag is looked for: a few frames, and only while one is on.
constexpr guint kReleaseWatchMs = 25;

struct FittedSize {
  int width;
  int height;
  std::optional<LogicalSize> min_size;
};

// The configured sizes, shrunk where a work area of `area` could not hold the window framed.
FittedSize fit_to(const WindowConfig& config, const DesktopRect& area) {
  const int allowance_width = config.decorated ? kFrameAllowanceWidth : 0;
  const int allowance_height = config.decorated ? kFrameAllowanceHeight : 0;
  const int room_width = std::max(1, static_cast<int>(area.width) - allowance_width);
  const int room_height = std::max(1, static_cast<int>(area.height) - allowance_height);
  FittedSize fitted{std::min(config.width, room_width), std::min(config.height, room_height), config.min_size};
  if (fitted.min_size) {
    fitted.min_size = LogicalSize{std::min(fitted.min_size->width, room_width),
                                  std::min(fitted.min_size->height, room_height)};
  }
  return fitted;
}

long floor_div(double value, int scale) { return static_cast<long>(std::floor(value / scale)); }

}  // namespace

NativeWindow::NativeWindow(const WindowConfig& config, WindowEvents& events)
    : resizable_(config.resizable),
      decorated_(config.decorated),
      stays_on_screen_(config.placement == Placement::PetCorner),
      all_workspaces_(config.all_workspaces),
      events_(events) {}

Result<std::unique_ptr<NativeWindow>> NativeWindow::create(const WindowConfig& config, WindowEvents& events,
                                                           std::optional<PhysicalRect> pet, PetSurface surface) {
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
  // A window that must not take the focus says so in its hints (the window manager then
  // gives it none, on a click or on being shown) and ignores the manager's offer of it.
  gtk_window_set_accept_focus(self->window_, config.focusable);
  gtk_window_set_focus_on_map(self->window_, config.focused && config.focusable);
  if (config.transparent) {
    GdkScreen* screen = gtk_widget_get_screen(window);
    if (GdkVisual* rgba = gdk_screen_get_rgba_visual(screen)) gtk_widget_set_visual(window, rgba);
    gtk_widget_set_app_paintable(window, TRUE);
    g_signal_connect(window, "draw", G_CALLBACK(paint_transparent), nullptr);
  }
  if (surface.layered) self->layer_.emplace(self->window_);
  self->control_keys_ = surface.control_keys;
  self->place(config, pet);

  NativeWindow* owner = self.get();
  self->connections_.push_back(connect<&NativeWindow::on_configure>(window, "configure-event", owner));
  self->connections_.push_back(
      connect<&NativeWindow::on_monitors_changed>(gtk_widget_get_screen(window), "monitors-changed", owner));
  self->connections_.push_back(connect<&NativeWindow::on_destroy>(window, "destroy", owner));
  return self;
}

void NativeWindow::place(const WindowConfig& config, std::optional<PhysicalRect> pet) {
  const auto monitors = desktop_monitors(gtk_widget_get_display(GTK_WIDGET(window_)));
  std::optional<DesktopRect> owner;
  if (pet) {
    const ScreenPoint o = origin();
    const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window_));
    owner = DesktopRect{floor_div(static_cast<double>(pet->x + o.x), scale),
                        floor_div(static_cast<double>(pet->y + o.y), scale), pet->width / scale,
                        pet->height / scale};
  }
  const auto home = opening_monitor(config.placement, owner, monitors);
  const FittedSize size = home ? fit_to(config, monitors[*home].work_area)
                               : FittedSize{config.width, config.height, config.min_size};
  const int allowance_width = config.decorated ? kFrameAllowanceWidth : 0;
  const int allowance_height = config.decorated ? kFrameAllowanceHeight : 0;
  const LogicalSize least = size.min_size.value_or(LogicalSize{size.width, size.height});
  const DesktopRect at = opening_frame(config.placement, size.width + allowance_width, size.height + allowance_height,
                                       least.width + allowance_width, least.height + allowance_height, owner,
                                       monitors);
  // Sizes are held by the window's geometry, never by its content's requisition: a web view
  // reports the page's content size as its natural size, which would otherwise decide the
  // size of a window the user cannot resize.
  const int width = static_cast<int>(at.width) - allowance_width;
  const int height = static_cast<int>(at.height) - allowance_height;
  apply_size_hints(width, height, size.min_size);
  gtk_window_set_default_size(window_, width, height);
  gtk_window_resize(window_, width, height);
  if (layer_) {
    layer_->place(DesktopRect{at.x, at.y, width, height});
    return;
  }
  if (!home) return;
  // Asked for before the window is first shown, the place is the program's own choice, which
  // window managers honour.
  gtk_window_move(window_, static_cast<gint>(at.x), static_cast<gint>(at.y));
  if (!config.decorated) requested_ = DesktopRect{at.x, at.y, width, height};
}

NativeWindow::~NativeWindow() {
  release_watch_.cancel();
  travel_.reset();
  connections_.clear();
  if (!destroyed_ && window_) gtk_widget_destroy(GTK_WIDGET(window_));
}

void NativeWindow::fill_with(GtkWidget* content) {
  content_ = content;
  gtk_container_add(GTK_CONTAINER(window_), content);
  gtk_widget_show(content);
  connections_.push_back(connect<&NativeWindow::on_button>(content, "button-press-event", this));
  connections_.push_back(connect<&NativeWindow::on_button>(content, "button-release-event", this));
  if (control_keys_) connections_.push_back(connect<&NativeWindow::on_scroll>(content, "scroll-event", this));
}

void NativeWindow::show_as_configured(const WindowConfig& config) {
  if (all_workspaces_) gtk_window_stick(window_);
  if (!config.visible) return;
  gtk_widget_show(GTK_WIDGET(window_));
  if (config.focused && config.focusable) gtk_window_present(window_);
}

void NativeWindow::return_to_shown_place() {
  // Asked for on every showing: window managers forget it with the window while it is hidden.
  if (all_workspaces_) gtk_window_stick(window_);
  if (!shown_at_) return;
  DesktopRect at = *std::exchange(shown_at_, std::nullopt);
  if (stays_on_screen_) at = kept_on_screen(at, desktop_monitors(gtk_widget_get_display(GTK_WIDGET(window_))));
  // Moved while unmapped, the window is mapped there again: the window manager would
  // otherwise place it as a new window.
  move_frame_to(at);
}

void NativeWindow::show_quietly() {
  if (destroyed_) return;
  return_to_shown_place();
  gtk_widget_show(GTK_WIDGET(window_));
}

void NativeWindow::hide() {
  if (destroyed_) return;
  if (gtk_widget_get_mapped(GTK_WIDGET(window_))) shown_at_ = frame();
  gtk_widget_hide(GTK_WIDGET(window_));
}

void NativeWindow::set_keep_above(bool on) {
  // The overlay layer is above every window already.
  if (destroyed_ || layer_) return;
  gtk_window_set_keep_above(window_, on);
  // Re-asserting the state also lifts the window above windows that covered it meanwhile.
  if (on) {
    if (GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window_))) gdk_window_raise(gdk);
  }
}

void NativeWindow::set_click_through(bool on) {
  if (destroyed_) return;
  click_through_ = on;
  apply_input_shape();
}

void NativeWindow::set_input_region(std::vector<LogicalRect> region) {
  if (destroyed_) return;
  input_region_ = std::move(region);
  apply_input_shape();
}

void NativeWindow::apply_input_shape() {
  GtkWidget* widget = GTK_WIDGET(window_);
  if (!click_through_ && !input_region_) {
    gtk_widget_input_shape_combine_region(widget, nullptr);
    return;
  }
  const Handle<cairo_region_t, cairo_region_destroy> shape(cairo_region_create());
  if (!click_through_) {
    for (const LogicalRect& r : *input_region_) {
      // Whole pixels that cover the rectangle.
      const int left = static_cast<int>(std::floor(r.x));
      const int top = static_cast<int>(std::floor(r.y));
      const cairo_rectangle_int_t pixels{left, top, static_cast<int>(std::ceil(r.x + r.width)) - left,
                                         static_cast<int>(std::ceil(r.y + r.height)) - top};
      cairo_region_union_rectangle(shape.get(), &pixels);
    }
  }
  gtk_widget_input_shape_combine_region(widget, shape.get());
}

Result<> NativeWindow::unminimize() {
  if (destroyed_) return closed_window();
  gtk_window_deiconify(window_);
  return {};
}

Result<> NativeWindow::show() {
  if (destroyed_) return closed_window();
  return_to_shown_place();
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

DesktopRect NativeWindow::frame() const {
  if (layer_) return layer_->frame();
  if (requested_) return *requested_;
  GtkWidget* widget = GTK_WIDGET(window_);
  GdkWindow* gdk = gtk_widget_get_window(widget);
  if (gdk && gtk_widget_get_mapped(widget)) {
    GdkRectangle extents;
    gdk_window_get_frame_extents(gdk, &extents);
    return {extents.x, extents.y, extents.width, extents.height};
  }
  if (shown_at_) return *shown_at_;
  int x = 0, y = 0, width = 0, height = 0;
  gtk_window_get_position(window_, &x, &y);
  gtk_window_get_size(window_, &width, &height);
  return {x, y, width, height};
}

void NativeWindow::move_frame_to(const DesktopRect& frame) {
  if (layer_) {
    // No configure event follows a layer surface's move: it is told here.
    layer_->place(frame);
    report_place();
    return;
  }
  gtk_window_move(window_, static_cast<gint>(frame.x), static_cast<gint>(frame.y));
  // Until the window reports where it went, the next operation starts from where it goes.
  requested_ = frame;
}

void NativeWindow::keep_on_screen() {
  if (destroyed_ || !stays_on_screen_ || !gtk_widget_get_mapped(GTK_WIDGET(window_))) return;
  const DesktopRect now = frame();
  const DesktopRect kept = kept_on_screen(now, desktop_monitors(gtk_widget_get_display(GTK_WIDGET(window_))));
  if (!(kept == now)) move_frame_to(kept);
}

void NativeWindow::set_size(WindowSize size, ResizeAnchor anchor) {
  if (destroyed_) return;
  const int width = std::max(1, static_cast<int>(std::lround(size.width)));
  const int height = std::max(1, static_cast<int>(std::lround(size.height)));
  if (!resizable_) apply_size_hints(width, height, std::nullopt);
  if (decorated_) {
    // A framed window grows from its corner as the window manager keeps it; only the
    // undecorated pet is placed by the program.
    gtk_window_resize(window_, width, height);
    return;
  }
  DesktopRect next = resized_about(frame(), width, height, anchor.x, anchor.y);
  if (stays_on_screen_) next = kept_on_screen(next, desktop_monitors(gtk_widget_get_display(GTK_WIDGET(window_))));
  move_frame_to(next);
  gtk_window_resize(window_, width, height);
}

void NativeWindow::set_position(PhysicalPosition position) {
  if (destroyed_) return;
  const ScreenPoint o = origin();
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window_));
  const DesktopRect now = frame();
  const DesktopRect asked{floor_div(static_cast<double>(position.x + o.x), scale),
                          floor_div(static_cast<double>(position.y + o.y), scale), now.width, now.height};
  const DesktopRect next = kept_on_screen(asked, desktop_monitors(gtk_widget_get_display(GTK_WIDGET(window_))));
  if (layer_) {
    // A layer surface keeps its place while it is hidden, and shows it when asked.
    if (shown_at_) shown_at_ = next;
    move_frame_to(next);
  } else if (gtk_widget_get_mapped(GTK_WIDGET(window_)) || !shown_at_) {
    move_frame_to(next);
  } else {
    shown_at_ = next;  // hidden: it goes there when it is shown again
  }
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

void NativeWindow::start_drag() {
  if (destroyed_ || !press_) return;
  if (layer_) {
    start_own_drag();
    return;
  }
  // The operating system's move drag continues the press that is still held; the release
  // ends it.
  gtk_window_begin_move_drag(window_, static_cast<gint>(press_->button),
                             static_cast<gint>(press_->x_root), static_cast<gint>(press_->y_root),
                             press_->time);
  dragging_ = std::exchange(press_, std::nullopt);
  watch_for_release();
}

// A window manager that moves the window takes the pointer for the move, and with it the
// button's release: the web view, which saw the press, would count the button as held and
// take the next press for none. So the window watches the button itself and, once it is up,
// hands the view the release it missed.
void NativeWindow::watch_for_release() {
  if (content_) release_watch_.start_ms<&NativeWindow::on_release_watch>(kReleaseWatchMs, this);
}

gboolean NativeWindow::on_release_watch() {
  if (!dragging_ || !content_) return G_SOURCE_REMOVE;
  GdkWindow* gdk = gtk_widget_get_window(content_);
  GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(content_));
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  if (!gdk || !pointer) {
    dragging_.reset();
    return G_SOURCE_REMOVE;
  }
  GdkModifierType mask{};
  gdk_window_get_device_position(gdk, pointer, nullptr, nullptr, &mask);
  const guint button = dragging_->button;
  const auto held = button >= 1 && button <= 5 ? static_cast<GdkModifierType>(GDK_BUTTON1_MASK << (button - 1))
                                               : static_cast<GdkModifierType>(0);
  if (mask & held) return G_SOURCE_CONTINUE;
  release_press();
  return G_SOURCE_REMOVE;
}

void NativeWindow::release_press() {
  const auto press = std::exchange(dragging_, std::nullopt);
  if (!press || !content_) return;
  GdkWindow* gdk = gtk_widget_get_window(content_);
  GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(content_));
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  if (!gdk || !pointer) return;
  double x = 0, y = 0;
  gdk_window_get_device_position_double(gdk, pointer, &x, &y, nullptr);
  int origin_x = 0, origin_y = 0;
  gdk_window_get_origin(gdk, &origin_x, &origin_y);
  const Handle<GdkEvent, gdk_event_free> event(gdk_event_new(GDK_BUTTON_RELEASE));
  GdkEventButton& release = event->button;
  release.window = GDK_WINDOW(g_object_ref(gdk));  // the event's own reference, freed with it
  release.send_event = TRUE;
  release.time = GDK_CURRENT_TIME;
  release.x = x;
  release.y = y;
  release.x_root = origin_x + x;
  release.y_root = origin_y + y;
  release.button = press->button;
  release.state = static_cast<GdkModifierType>(GDK_BUTTON1_MASK << (std::clamp(press->button, 1u, 5u) - 1));
  gdk_event_set_device(event.get(), pointer);
  gtk_widget_event(content_, event.get());
}

// A layer surface cannot be moved by the compositor. The window follows the pointer's own
// motion rather than the positions it is told, which are relative to the window and change
// as it moves. The drag ends with the release, which the view sees as usual.
void NativeWindow::start_own_drag() {
  if (!travel_) travel_ = PointerTravel::create(gtk_widget_get_display(GTK_WIDGET(window_)));
  if (!travel_) return;  // nothing tells the pointer's motion: the pet stays where it is
  own_drag_ = OwnDrag{frame()};
  if (!travel_->start([this](double dx, double dy) { follow_pointer(dx, dy); })) {
    own_drag_.reset();
    return;
  }
  dragging_ = std::exchange(press_, std::nullopt);
}

void NativeWindow::follow_pointer(double dx, double dy) {
  if (!own_drag_ || destroyed_) return;
  own_drag_->dx += dx;
  own_drag_->dy += dy;
  DesktopRect next = own_drag_->from;
  next.x += std::lround(own_drag_->dx);
  next.y += std::lround(own_drag_->dy);
  // Within the work area of the monitor it is over most, which may be another one.
  next = kept_on_screen(next, desktop_monitors(gtk_widget_get_display(GTK_WIDGET(window_))));
  if (!(next == frame())) move_frame_to(next);
}

void NativeWindow::end_own_drag() {
  if (travel_) travel_->stop();
  own_drag_.reset();
}

void NativeWindow::report_place() { events_.moved(outer_position(), scale_factor(), monitor_arrangement()); }

void NativeWindow::close() {
  if (!destroyed_) gtk_window_close(window_);
}

PhysicalRect NativeWindow::outer_frame() {
  const PhysicalPosition position = outer_position();
  if (destroyed_) return {position.x, position.y, 0, 0};
  const DesktopRect logical = frame();
  const long scale = gtk_widget_get_scale_factor(GTK_WIDGET(window_));
  return {position.x, position.y, logical.width * scale, logical.height * scale};
}

ScreenPoint NativeWindow::origin() {
  // Counted from the same corner as the listener's pointer positions, by the same rule; read
  // again after every change of the monitors.
  if (!origin_) {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    origin_ = GDK_IS_X11_DISPLAY(display) ? x11_screen_origin(gdk_x11_display_get_xdisplay(display))
                                          : virtual_screen_origin(monitor_areas(display));
  }
  return *origin_;
}

PhysicalPosition NativeWindow::outer_position() {
  if (destroyed_) return {0, 0};
  const long scale = gtk_widget_get_scale_factor(GTK_WIDGET(window_));
  const DesktopRect logical = frame();
  const ScreenPoint o = origin();
  return {logical.x * scale - o.x, logical.y * scale - o.y};
}

double NativeWindow::scale_factor() {
  if (destroyed_) return 1.0;
  return gtk_widget_get_scale_factor(GTK_WIDGET(window_));
}

std::string NativeWindow::monitor_arrangement() {
  if (destroyed_) return {};
  return physical_arrangement(gtk_widget_get_display(GTK_WIDGET(window_)));
}

void NativeWindow::on_destroy(GtkWidget*) {
  destroyed_ = true;
  release_watch_.cancel();
  end_own_drag();
  content_ = nullptr;
  events_.closed();
}

void NativeWindow::on_monitors_changed(GdkScreen*) {
  origin_.reset();
  keep_on_screen();
}

gboolean NativeWindow::on_configure(GtkWidget*, GdkEventConfigure*) {
  requested_.reset();
  report_place();
  return FALSE;
}

gboolean NativeWindow::on_button(GtkWidget*, GdkEventButton* event) {
  if (event->send_event) return FALSE;  // our own release, handed over after a drag
  if (event->type == GDK_BUTTON_PRESS) {
    press_ = Press{event->button, event->x_root, event->y_root, event->time};
  } else if (event->type == GDK_BUTTON_RELEASE) {
    press_.reset();
    if (own_drag_ && dragging_ && dragging_->button == event->button) {
      end_own_drag();
      dragging_.reset();
      return FALSE;
    }
    // The view had the release after all (no window manager took it): nothing to hand over.
    if (dragging_ && dragging_->button == event->button) {
      dragging_.reset();
      release_watch_.cancel();
    }
  }
  return FALSE;  // the page sees every press and release
}

// Ahead of the view's own handler, which makes the page's wheel event from it.
gboolean NativeWindow::on_scroll(GtkWidget*, GdkEventScroll* event) {
  if (control_keys_->held()) event->state = static_cast<GdkModifierType>(event->state | GDK_CONTROL_MASK);
  return FALSE;
}

}  // namespace mimble::gtk
