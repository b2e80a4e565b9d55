#pragma once
// One window holding one web view that shows a page of the app origin, with the page bridge
// and the security rules every web view of Mimble follows. UI thread only.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app.h"
#include "core/bridge_outbox.h"
#include "core/bridge_window.h"
#include "core/monitor_origin.h"
#include "core/result.h"
#include "platform/linux/handle.h"
#include "platform/linux/web_runtime.h"

namespace mimble::linux_shell {

class WebWindow final : public WindowTarget {
public:
  struct Hooks {
    // A message the page posted through the bridge (origin already checked); returns the
    // reply for the page, if any.
    std::function<std::optional<std::string>(WebWindow&, std::string_view)> on_message;
    // The window was destroyed (closed by the user); the owner may drop this object later,
    // but not from inside this call.
    std::function<void(WebWindow&)> on_destroyed;
    // The page's web process crashed so often in a row that the window is left empty.
    std::function<void(WebWindow&)> on_given_up;
  };

  static Result<std::unique_ptr<WebWindow>> create(const WindowConfig& config, WebRuntime& runtime,
                                                   Hooks hooks);
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  std::string_view label() const { return label_; }
  bool destroyed() const { return destroyed_; }
  GtkWindow* gtk_window() const { return window_; }

  // Hands one host -> page message (a JSON text) to the page: with its waiting request for
  // messages, or the next one it makes.
  void deliver(std::string message_json);

  // Shows the window without asking for the focus.
  void show_quietly();
  void hide();
  void set_keep_above(bool on);
  // An empty input shape lets every pointer event through to what lies beneath.
  void set_click_through(bool on);
  void unminimize();
  void show();
  void present();

  // WindowTarget
  void set_size(WindowSize size) override;
  void start_drag() override;
  void focus() override;
  PhysicalPosition outer_position() override;
  double scale_factor() override;

private:
  WebWindow(const WindowConfig& config, Hooks hooks);
  void connect(gpointer instance, const char* signal, GCallback callback);
  void apply_size_hints(int width, int height, std::optional<LogicalSize> min_size);
  void centre(int width, int height);

  static void on_destroy(GtkWidget*, gpointer self);
  static gboolean on_configure(GtkWidget*, GdkEventConfigure*, gpointer self);
  static void on_monitors_changed(GdkScreen*, gpointer self);
  static gboolean on_button(GtkWidget*, GdkEventButton*, gpointer self);
  static void on_script_message(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer self);
  static gboolean on_pull(WebKitUserContentManager*, JSCValue*, WebKitScriptMessageReply*, gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent, gpointer self);
  void answer_pull();
  // Answers the waiting pull when `ready`; otherwise waits for the time of a move held back.
  void answer_or_wait(bool ready, Outbox::Clock::time_point now);
  // Answers the waiting pull when a pointer move held back by the outbox may go.
  void wait_for_held_move(Outbox::Clock::time_point now);
  static gboolean on_held_move(gpointer self);
  void forget_page();
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType,
                                   gpointer self);
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason,
                                        gpointer self);
  static gboolean on_ran_well(gpointer self);

  std::string label_;
  std::string sender_key_;  // starts every text the page's bridge posts (bridge_protocol.h)
  bool resizable_;
  Hooks hooks_;
  bool destroyed_ = false;
  // Reloads after a crashed web process since the page last ran well for a while.
  int crash_reloads_ = 0;
  Timeout ran_well_;
  GtkWindow* window_ = nullptr;  // owned by GTK's toplevel list until destroyed
  WebKitWebView* view_ = nullptr;  // owned by window_
  GRef<WebKitUserContentManager> content_;
  // What the page has not taken yet, and its request for it while one waits.
  Outbox outbox_;
  Handle<WebKitScriptMessageReply, webkit_script_message_reply_unref> pull_;
  Timeout held_move_;
  std::optional<std::pair<int, int>> last_position_;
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
