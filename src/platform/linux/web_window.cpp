#include "platform/linux/web_window.h"

#include <gdk/gdkx.h>
#include <sys/random.h>

#include <cerrno>
#include <cmath>

#include "core/bridge_protocol.h"
#include "core/bridge_script.h"
#include "platform/linux/app_origin.h"
#include "platform/linux/webkit_bridge.h"
#include "platform/linux/x11_monitors.h"

namespace mimble::linux_shell {
namespace {

// Reloads in a row after crashes of the web process, and how long a page must then run
// without one for the count to start again.
constexpr int kCrashReloads = 3;
constexpr guint kRanWellSeconds = 10;

// 128 bits from the kernel's random source, as hex: the window's sender key.
std::optional<std::string> new_sender_key() {
  unsigned char bytes[16];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    got += static_cast<std::size_t>(n);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string key;
  for (unsigned char byte : bytes) {
    key += kHex[byte >> 4];
    key += kHex[byte & 15];
  }
  return key;
}

gboolean paint_transparent(GtkWidget*, cairo_t* cr, gpointer) {
  cairo_save(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
  return FALSE;
}

gboolean refuse_context_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*,
                             gpointer) {
  return TRUE;  // handled: no menu ever appears
}

GtkWidget* refuse_new_view(WebKitWebView*, WebKitNavigationAction*, gpointer) {
  return nullptr;  // no page may open a window
}

gboolean refuse_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
  webkit_permission_request_deny(request);
  return TRUE;
}

}  // namespace

WebWindow::WebWindow(const WindowConfig& config, Hooks hooks)
    : label_(config.label), resizable_(config.resizable), hooks_(std::move(hooks)) {}

void WebWindow::connect(gpointer instance, const char* signal, GCallback callback) {
  connections_.emplace_back(instance, g_signal_connect(instance, signal, callback, this));
}

Result<std::unique_ptr<WebWindow>> WebWindow::create(const WindowConfig& config, WebRuntime& runtime,
                                                     Hooks hooks) {
  std::unique_ptr<WebWindow> self(new WebWindow(config, std::move(hooks)));
  auto key = new_sender_key();
  if (!key) return fail("cannot make the page bridge's key: no random source");
  self->sender_key_ = std::move(*key);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  if (!window) return fail("cannot create the window " + std::string(config.label));
  self->window_ = GTK_WINDOW(window);
  const std::string title(config.title);
  gtk_window_set_title(self->window_, title.c_str());
  gtk_window_set_role(self->window_, std::string(config.label).c_str());
  gtk_window_set_decorated(self->window_, config.decorated);
  gtk_window_set_keep_above(self->window_, config.always_on_top);
  gtk_window_set_skip_taskbar_hint(self->window_, config.skip_taskbar);
  gtk_window_set_skip_pager_hint(self->window_, config.skip_taskbar);
  gtk_window_set_focus_on_map(self->window_, config.focused);
  if (config.transparent) {
    GdkScreen* screen = gtk_widget_get_screen(window);
    if (GdkVisual* rgba = gdk_screen_get_rgba_visual(screen)) gtk_widget_set_visual(window, rgba);
    gtk_widget_set_app_paintable(window, TRUE);
    g_signal_connect(window, "draw", G_CALLBACK(paint_transparent), nullptr);
  }

  // Each web view has its own content manager (its own bridge with its own label); the web
  // context, and with it local storage, is shared.
  self->content_ = GRef<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
  WebKitUserContentManager* content = self->content_.get();
  const std::string handler(kMessageHandlerName);
  const std::string pull_handler(kPullHandlerName);
  self->connect(content, ("script-message-received::" + handler).c_str(),
                G_CALLBACK(on_script_message));
  self->connect(content, ("script-message-with-reply-received::" + pull_handler).c_str(),
                G_CALLBACK(on_pull));
  if (!webkit_user_content_manager_register_script_message_handler(content, handler.c_str()) ||
      !webkit_user_content_manager_register_script_message_handler_with_reply(content, pull_handler.c_str(),
                                                                             nullptr)) {
    gtk_widget_destroy(window);
    return fail("cannot register the page bridge");
  }
  const std::string origin_pattern = app_url("*");
  const char* allow[] = {origin_pattern.c_str(), nullptr};
  const std::string script = bridge_script(config.label, self->sender_key_, webkit_bridge_transport());
  using ScriptPtr = Handle<WebKitUserScript, webkit_user_script_unref>;
  ScriptPtr user_script(webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow,
                                               nullptr));
  webkit_user_content_manager_add_script(content, user_script.get());

  auto settings = GRef<WebKitSettings>::adopt(webkit_settings_new());
  webkit_settings_set_enable_developer_extras(settings.get(), FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings.get(), FALSE);

  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", runtime.context(),
                                            "user-content-manager", content, "settings",
                                            settings.get(), nullptr));
  if (!view) {
    gtk_widget_destroy(window);
    return fail("cannot create the web view of " + std::string(config.label));
  }
  self->view_ = WEBKIT_WEB_VIEW(view);
  if (config.transparent) {
    const GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(self->view_, &clear);
  }
  // Sizes are held by the window's geometry, never by the web view's requisition: WebKit
  // reports the page's content size as the view's natural size, which would otherwise
  // decide the size of a window the user cannot resize.
  self->apply_size_hints(config.width, config.height, config.min_size);
  gtk_window_set_default_size(self->window_, config.width, config.height);
  gtk_window_resize(self->window_, config.width, config.height);
  if (config.centred) self->centre(config.width, config.height);
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_widget_show(view);

  self->connect(view, "decide-policy", G_CALLBACK(on_decide_policy));
  self->connect(view, "context-menu", G_CALLBACK(refuse_context_menu));
  self->connect(view, "create", G_CALLBACK(refuse_new_view));
  self->connect(view, "permission-request", G_CALLBACK(refuse_permission));
  self->connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated));
  self->connect(view, "load-changed", G_CALLBACK(on_load_changed));
  self->connect(view, "button-press-event", G_CALLBACK(on_button));
  self->connect(view, "button-release-event", G_CALLBACK(on_button));
  self->connect(window, "configure-event", G_CALLBACK(on_configure));
  self->connect(gtk_widget_get_screen(window), "monitors-changed", G_CALLBACK(on_monitors_changed));
  self->connect(window, "destroy", G_CALLBACK(on_destroy));

  const std::string url = app_url(config.page);
  webkit_web_view_load_uri(self->view_, url.c_str());
  if (config.visible) {
    gtk_widget_show(window);
    if (config.focused) gtk_window_present(self->window_);
  }
  return self;
}

WebWindow::~WebWindow() {
  connections_.clear();
  if (!destroyed_ && window_) gtk_widget_destroy(GTK_WIDGET(window_));
}

void WebWindow::deliver(std::string message_json) {
  if (destroyed_) return;
  const auto now = Outbox::Clock::now();
  answer_or_wait(outbox_.push(std::move(message_json), now), now);
}

void WebWindow::answer_or_wait(bool ready, Outbox::Clock::time_point now) {
  if (ready) {
    answer_pull();
  } else {
    wait_for_held_move(now);
  }
}

void WebWindow::wait_for_held_move(Outbox::Clock::time_point now) {
  if (!pull_ || held_move_.active()) return;
  const auto until = outbox_.held_move_until(now);
  if (!until) return;
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*until - now).count();
  held_move_.start_ms(static_cast<guint>(std::max<long long>(ms, 1)), on_held_move, this);
}

gboolean WebWindow::on_held_move(gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  window->held_move_.ended();
  const auto now = Outbox::Clock::now();
  window->answer_or_wait(window->pull_ && window->outbox_.pull(now), now);
  return G_SOURCE_REMOVE;
}

void WebWindow::answer_pull() {
  if (!pull_) return;
  const std::string batch = outbox_.take_batch(Outbox::Clock::now());
  // The batch travels as the reply's message text, which the page reads from the rejection.
  // A reply value would be a JavaScript value of a context in this process: WebKit's own
  // context for script messages is let go after a quiet while, and a value kept for a waiting
  // request then held the last reference to it, so answering destroyed that engine at an
  // arbitrary moment and crashed; a context of our own would keep every batch until its rare
  // collections. Text needs no context at all.
  webkit_script_message_reply_return_error_message(pull_.get(), batch.c_str());
  pull_.reset();
}

void WebWindow::forget_page() {
  outbox_.reset();
  held_move_.cancel();
  pull_.reset();  // unanswered: the page it came from is gone
}

gboolean WebWindow::on_pull(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                            gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  // As for every message: only the bridge of the top frame of a page of the app origin may
  // talk to the host. Anything else is answered with an error, so the reply is not left open.
  GCharPtr text(jsc_value_is_string(value) ? jsc_value_to_string(value) : nullptr);
  const auto rest = text ? open_envelope(text.get(), window->sender_key_) : std::nullopt;
  if (window->destroyed_ || !is_app_origin(webkit_web_view_get_uri(window->view_)) || !rest ||
      !rest->empty()) {
    webkit_script_message_reply_return_error_message(reply, "not the page's bridge");
    return TRUE;
  }
  // A page keeps one request waiting; a second one takes the place of the first.
  if (window->pull_ && window->outbox_.pull_waiting()) window->answer_pull();
  window->pull_.reset(webkit_script_message_reply_ref(reply));
  const auto now = Outbox::Clock::now();
  window->answer_or_wait(window->outbox_.pull(now), now);
  return TRUE;
}

void WebWindow::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  // Nothing queued for the page that is going away is for the one that comes next.
  if (event == WEBKIT_LOAD_STARTED) window->forget_page();
  // A page that runs well for a while after a crash earns its reloads back: a pet left on
  // for weeks may meet more crashes than a budget for the whole run would allow.
  if (event == WEBKIT_LOAD_FINISHED && window->crash_reloads_ > 0) {
    window->ran_well_.start_seconds(kRanWellSeconds, on_ran_well, window);
  }
}

gboolean WebWindow::on_ran_well(gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  window->ran_well_.ended();
  window->crash_reloads_ = 0;
  return G_SOURCE_REMOVE;
}

void WebWindow::show_quietly() {
  if (destroyed_) return;
  gtk_widget_show(GTK_WIDGET(window_));
}

void WebWindow::hide() {
  if (!destroyed_) gtk_widget_hide(GTK_WIDGET(window_));
}

void WebWindow::set_keep_above(bool on) {
  if (destroyed_) return;
  gtk_window_set_keep_above(window_, on);
  // Re-asserting the state also lifts the window above windows that covered it meanwhile.
  if (on) {
    if (GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window_))) gdk_window_raise(gdk);
  }
}

void WebWindow::set_click_through(bool on) {
  if (destroyed_) return;
  if (on) {
    const Handle<cairo_region_t, cairo_region_destroy> nothing(cairo_region_create());
    gtk_widget_input_shape_combine_region(GTK_WIDGET(window_), nothing.get());
  } else {
    gtk_widget_input_shape_combine_region(GTK_WIDGET(window_), nullptr);
  }
}

void WebWindow::unminimize() {
  if (!destroyed_) gtk_window_deiconify(window_);
}

void WebWindow::show() {
  if (!destroyed_) gtk_widget_show(GTK_WIDGET(window_));
}

void WebWindow::present() {
  if (destroyed_) return;
  guint32 time = gtk_get_current_event_time();
  // Requests from the tray arrive over D-Bus with no X event behind them. GTK would then use
  // the last user time it saw itself, which the X server ignores once the user has focused
  // another window since; the server's own time is that of this request.
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window_));
  if (time == GDK_CURRENT_TIME && gdk && GDK_IS_X11_WINDOW(gdk)) time = gdk_x11_get_server_time(gdk);
  gtk_window_present_with_time(window_, time);
}

void WebWindow::set_size(WindowSize size) {
  if (destroyed_) return;
  const int width = std::max(1, static_cast<int>(std::lround(size.width)));
  const int height = std::max(1, static_cast<int>(std::lround(size.height)));
  if (!resizable_) apply_size_hints(width, height, std::nullopt);
  gtk_window_resize(window_, width, height);
}

void WebWindow::apply_size_hints(int width, int height, std::optional<LogicalSize> min_size) {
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

void WebWindow::centre(int width, int height) {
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

void WebWindow::start_drag() {
  if (destroyed_ || !press_) return;
  // The operating system's move drag continues the press that is still held; the release
  // ends it.
  gtk_window_begin_move_drag(window_, static_cast<gint>(press_->button),
                             static_cast<gint>(press_->x_root), static_cast<gint>(press_->y_root),
                             press_->time);
  press_.reset();
}

void WebWindow::focus() { present(); }

PhysicalPosition WebWindow::outer_position() {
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

double WebWindow::scale_factor() {
  if (destroyed_) return 1.0;
  return gtk_widget_get_scale_factor(GTK_WIDGET(window_));
}

void WebWindow::on_destroy(GtkWidget*, gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  window->destroyed_ = true;
  if (window->hooks_.on_destroyed) window->hooks_.on_destroyed(*window);
}

void WebWindow::on_monitors_changed(GdkScreen*, gpointer self) {
  static_cast<WebWindow*>(self)->origin_.reset();
}

gboolean WebWindow::on_configure(GtkWidget*, GdkEventConfigure*, gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  const auto position = window->outer_position();
  const std::pair<int, int> now{static_cast<int>(position.x), static_cast<int>(position.y)};
  if (window->last_position_ != now) {
    const bool first = !window->last_position_;
    window->last_position_ = now;
    if (!first) {
      const std::string payload =
          "{\"x\":" + std::to_string(position.x) + ",\"y\":" + std::to_string(position.y) + "}";
      if (auto message = event_message("window-moved", payload)) window->deliver(*message);
    }
  }
  return FALSE;
}

gboolean WebWindow::on_button(GtkWidget*, GdkEventButton* event, gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  if (event->type == GDK_BUTTON_PRESS) {
    window->press_ = Press{event->button, event->x_root, event->y_root, event->time};
  } else if (event->type == GDK_BUTTON_RELEASE) {
    window->press_.reset();
  }
  return FALSE;  // the page sees every press and release
}

void WebWindow::on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result,
                                  gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  if (window->destroyed_ || !window->hooks_.on_message) return;
  // Only the bridge of the top frame of a page of the app origin may talk to the host: the
  // view's address says the page's origin, the sender key that the message came from the
  // bridge, not from another frame.
  if (!is_app_origin(webkit_web_view_get_uri(window->view_))) return;
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  if (!value || !jsc_value_is_string(value)) return;
  GCharPtr text(jsc_value_to_string(value));
  if (!text) return;
  const auto message = open_envelope(text.get(), window->sender_key_);
  if (!message) return;
  if (auto reply = window->hooks_.on_message(*window, *message)) window->deliver(*reply);
}

gboolean WebWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
          WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      WebKitURIRequest* request = webkit_navigation_action_get_request(action);
      if (is_app_origin(webkit_uri_request_get_uri(request))) {
        webkit_policy_decision_use(decision);
      } else {
        webkit_policy_decision_ignore(decision);
      }
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      webkit_policy_decision_ignore(decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
      auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      // Anything the view would not show itself would become a download.
      if (!webkit_response_policy_decision_is_mime_type_supported(response)) {
        webkit_policy_decision_ignore(decision);
      } else {
        webkit_policy_decision_use(decision);
      }
      return TRUE;
    }
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void WebWindow::on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason,
                                          gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  window->forget_page();
  window->ran_well_.cancel();
  // A crashed page would leave an empty window; a few reloads bring the pet back, and a
  // page that keeps crashing is left alone.
  if (window->crash_reloads_ < kCrashReloads) {
    ++window->crash_reloads_;
    webkit_web_view_reload(view);
  } else if (window->hooks_.on_given_up) {
    window->hooks_.on_given_up(*window);
  }
}

}  // namespace mimble::linux_shell
