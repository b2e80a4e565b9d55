#pragma once
// The tray icon as a StatusNotifierItem on the session bus (GDBus), with its menu exported by
// libdbusmenu-glib. A left click arrives as Activate and a right click shows the exported
// menu, so the two stay apart. Without a tray host on the bus the item simply waits for one.
// UI thread.
#include <gio/gio.h>
#include <libdbusmenu-glib/server.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"
#include "core/app/tray_menu.h"
#include "platform/linux/app_icon.h"
#include "platform/linux/handle.h"

namespace mimble::gtk {

inline constexpr const char* kItemObjectPath = "/StatusNotifierItem";
inline constexpr const char* kMenuObjectPath = "/MenuBar";

class TrayIcon final : public Tray {
public:
  // Builds the menu and the item. Without a session bus there can be no tray host: the tray
  // is then left out (nullptr) and the program runs without it. Other failures are errors.
  static Result<std::unique_ptr<TrayIcon>> create(const AppIcon& icon, TrayHandlers handlers);
  ~TrayIcon() override;
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Tray
  void set_checked(std::string_view item_id, bool checked) override;
  void set_trouble(std::string text) override;
  // Calls `ready` once the item is registered with the tray host, or there is none to
  // register with, or after a second at most: what must not appear before the tray icon
  // waits for this. At once when that has happened already.
  void when_ready(std::function<void()> ready);

private:
  TrayIcon() = default;
  Result<> build_menu();
  Result<> export_item(const AppIcon& icon);
  void register_with_watcher();

  static void on_item_activated(DbusmenuMenuitem* item, guint timestamp, gpointer self);
  static void on_method_call(GDBusConnection*, const char* sender, const char* path,
                             const char* interface, const char* method, GVariant* parameters,
                             GDBusMethodInvocation* invocation, gpointer self);
  static GVariant* on_get_property(GDBusConnection*, const char* sender, const char* path,
                                   const char* interface, const char* property, GError** error,
                                   gpointer self);
  static void on_watcher_appeared(GDBusConnection*, const char* name, const char* owner,
                                  gpointer self);
  static void on_watcher_vanished(GDBusConnection*, const char* name, gpointer self);
  static void on_registered(GObject* bus, GAsyncResult* result, gpointer self);
  static gboolean on_ready_timeout(gpointer self);
  void become_ready();

  TrayHandlers handlers_;
  GRef<GDBusConnection> bus_;
  std::string bus_name_;
  GRef<DbusmenuServer> menu_server_;
  GRef<DbusmenuMenuitem> menu_root_;
  std::map<std::string, GRef<DbusmenuMenuitem>, std::less<>> items_;
  std::vector<SignalConnection> item_signals_;
  Handle<GDBusNodeInfo, g_dbus_node_info_unref> introspection_;
  Handle<GVariant, g_variant_unref> icon_pixmaps_;
  std::string icon_name_;
  std::string trouble_;
  bool ready_ = false;
  std::vector<std::function<void()>> waiting_;
  Timeout ready_timeout_;
  // Answers of the tray host arriving after this object is gone are dropped.
  GRef<GCancellable> cancel_ = GRef<GCancellable>::adopt(g_cancellable_new());
  guint object_id_ = 0;
  guint name_id_ = 0;
  guint watch_id_ = 0;
};

}  // namespace mimble::gtk
