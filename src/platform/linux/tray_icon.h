#pragma once
// The tray icon as a StatusNotifierItem on the session bus (GDBus): the item's properties
// (icon, tooltip, menu) and the clicks the tray host reports, with its menu exported beside it
// (tray_menu.h) and its registration with the host (tray_host.h). A left click arrives as
// Activate and a right click shows the exported menu, so the two stay apart. Without a tray
// host on the bus the item simply waits for one. UI thread.
#include <gio/gio.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/app/tray_menu.h"
#include "core/base/result.h"
#include "platform/linux/app_icon.h"
#include "platform/linux/handle.h"
#include "platform/linux/tray_host.h"
#include "platform/linux/tray_menu.h"

namespace mimble::gtk {

inline constexpr const char* kItemObjectPath = "/StatusNotifierItem";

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
  Result<> export_item(const AppIcon& icon);

  void on_method_call(GDBusConnection*, const char* sender, const char* path, const char* interface,
                      const char* method, GVariant* parameters, GDBusMethodInvocation* invocation);
  GVariant* on_get_property(GDBusConnection*, const char* sender, const char* path, const char* interface,
                            const char* property, GError** error);

  TrayHandlers handlers_;
  GRef<GDBusConnection> bus_;
  std::unique_ptr<TrayMenu> menu_;
  Handle<GDBusNodeInfo, g_dbus_node_info_unref> introspection_;
  Handle<GVariant, g_variant_unref> icon_pixmaps_;
  std::string icon_name_;
  std::string trouble_;
  guint object_id_ = 0;
  guint name_id_ = 0;
  std::unique_ptr<TrayHostRegistration> host_;
};

}  // namespace mimble::gtk
