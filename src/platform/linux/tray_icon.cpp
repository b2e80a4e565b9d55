#include "platform/linux/tray_icon.h"

#include <libdbusmenu-glib/client.h>
#include <libdbusmenu-glib/menuitem.h>
#include <unistd.h>

#include <cstring>

#include "core/app/app.h"

namespace mimble::gtk {
namespace {

constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
constexpr const char* kWatcherName = "org.kde.StatusNotifierWatcher";
constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
// How long what waits for the tray icon waits at most for the tray host's answer.
constexpr int kReadyTimeoutMs = 1000;

constexpr const char* kIntrospection = R"XML(
<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconThemePath" type="s" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="OverlayIconName" type="s" access="read"/>
    <property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionIconName" type="s" access="read"/>
    <property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionMovieName" type="s" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
    <signal name="NewTitle"/>
    <signal name="NewIcon"/>
    <signal name="NewAttentionIcon"/>
    <signal name="NewOverlayIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
  </interface>
</node>
)XML";

// The item's images as StatusNotifierItem wants them: ARGB32 in network byte order.
GVariant* pixmaps_of(const AppIcon& icon) {
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE("a(iiay)"));
  for (const auto& image : icon.images) {
    GRef<GdkPixbuf> rgba = GRef<GdkPixbuf>::adopt(gdk_pixbuf_add_alpha(image.get(), FALSE, 0, 0, 0));
    if (!rgba) continue;
    const int width = gdk_pixbuf_get_width(rgba.get());
    const int height = gdk_pixbuf_get_height(rgba.get());
    const int stride = gdk_pixbuf_get_rowstride(rgba.get());
    const guchar* pixels = gdk_pixbuf_read_pixels(rgba.get());
    std::vector<guchar> argb(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
      const guchar* row = pixels + static_cast<ptrdiff_t>(y) * stride;
      for (int x = 0; x < width; ++x) {
        guchar* out = &argb[(static_cast<size_t>(y) * width + x) * 4];
        out[0] = row[x * 4 + 3];
        out[1] = row[x * 4 + 0];
        out[2] = row[x * 4 + 1];
        out[3] = row[x * 4 + 2];
      }
    }
    GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1);
    g_variant_builder_add(&builder, "(ii@ay)", width, height, bytes);
  }
  return g_variant_ref_sink(g_variant_builder_end(&builder));
}

GVariant* empty_pixmaps() { return g_variant_new_array(G_VARIANT_TYPE("(iiay)"), nullptr, 0); }

}  // namespace

Result<std::unique_ptr<TrayIcon>> TrayIcon::create(const AppIcon& icon, TrayHandlers handlers) {
  std::unique_ptr<TrayIcon> tray(new TrayIcon());
  tray->handlers_ = std::move(handlers);
  GError* error = nullptr;
  tray->bus_ = GRef<GDBusConnection>::adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error));
  if (!tray->bus_) {
    // No session bus, so no tray host can exist: run without the tray.
    g_clear_error(&error);
    return std::unique_ptr<TrayIcon>();
  }
  if (auto menu = tray->build_menu(); !menu) return menu.failure();
  if (auto item = tray->export_item(icon); !item) return item.failure();
  return tray;
}

TrayIcon::~TrayIcon() {
  g_cancellable_cancel(cancel_.get());
  if (watch_id_) g_bus_unwatch_name(watch_id_);
  if (name_id_) g_bus_unown_name(name_id_);
  if (object_id_ && bus_) g_dbus_connection_unregister_object(bus_.get(), object_id_);
}

Result<> TrayIcon::build_menu() {
  menu_server_ = GRef<DbusmenuServer>::adopt(dbusmenu_server_new(kMenuObjectPath));
  menu_root_ = GRef<DbusmenuMenuitem>::adopt(dbusmenu_menuitem_new_with_id(0));
  if (!menu_server_ || !menu_root_) return fail("cannot create the tray menu");
  int next_id = 1;
  for (const MenuItem& entry : kTrayMenu) {
    auto item = GRef<DbusmenuMenuitem>::adopt(dbusmenu_menuitem_new_with_id(next_id++));
    if (!item) return fail("cannot create a tray menu item");
    if (entry.kind == MenuItemKind::Separator) {
      dbusmenu_menuitem_property_set(item.get(), DBUSMENU_MENUITEM_PROP_TYPE,
                                     DBUSMENU_CLIENT_TYPES_SEPARATOR);
    } else {
      const std::string text(entry.text);
      dbusmenu_menuitem_property_set(item.get(), DBUSMENU_MENUITEM_PROP_LABEL, text.c_str());
      dbusmenu_menuitem_property_set_bool(item.get(), DBUSMENU_MENUITEM_PROP_ENABLED, entry.enabled);
      if (entry.kind == MenuItemKind::Check) {
        dbusmenu_menuitem_property_set(item.get(), DBUSMENU_MENUITEM_PROP_TOGGLE_TYPE,
                                       DBUSMENU_MENUITEM_TOGGLE_CHECK);
        dbusmenu_menuitem_property_set_int(item.get(), DBUSMENU_MENUITEM_PROP_TOGGLE_STATE,
                                           entry.checked ? DBUSMENU_MENUITEM_TOGGLE_STATE_CHECKED
                                                         : DBUSMENU_MENUITEM_TOGGLE_STATE_UNCHECKED);
      }
      g_object_set_data_full(G_OBJECT(item.get()), "mimble-id", g_strdup(std::string(entry.id).c_str()),
                             g_free);
      item_signals_.emplace_back(
          item.get(), g_signal_connect(item.get(), DBUSMENU_MENUITEM_SIGNAL_ITEM_ACTIVATED,
                                       G_CALLBACK(on_item_activated), this));
      items_.emplace(std::string(entry.id), item);
    }
    dbusmenu_menuitem_child_append(menu_root_.get(), item.get());
  }
  dbusmenu_server_set_root(menu_server_.get(), menu_root_.get());
  return {};
}

Result<> TrayIcon::export_item(const AppIcon& icon) {
  GError* error = nullptr;
  introspection_.reset(g_dbus_node_info_new_for_xml(kIntrospection, &error));
  if (!introspection_) {
    std::string why = error ? error->message : "bad introspection data";
    g_clear_error(&error);
    return fail("cannot describe the tray item: " + why);
  }
  icon_pixmaps_.reset(pixmaps_of(icon));
  icon_name_ = icon.images.empty() ? kFallbackIconName : "";
  static const GDBusInterfaceVTable vtable{on_method_call, on_get_property, nullptr, {}};
  object_id_ = g_dbus_connection_register_object(bus_.get(), kItemObjectPath,
                                                 introspection_->interfaces[0], &vtable, this,
                                                 nullptr, &error);
  if (!object_id_) {
    std::string why = error ? error->message : "unknown error";
    g_clear_error(&error);
    return fail("cannot export the tray item: " + why);
  }
  bus_name_ = "org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-1";
  name_id_ = g_bus_own_name_on_connection(bus_.get(), bus_name_.c_str(),
                                          G_BUS_NAME_OWNER_FLAGS_NONE, nullptr, nullptr, nullptr,
                                          nullptr);
  ready_timeout_.start_ms(kReadyTimeoutMs, on_ready_timeout, this);
  // Registers now if a tray host is there, and again whenever one (re)starts.
  watch_id_ = g_bus_watch_name_on_connection(bus_.get(), kWatcherName,
                                             G_BUS_NAME_WATCHER_FLAGS_NONE, on_watcher_appeared,
                                             on_watcher_vanished, this, nullptr);
  return {};
}

void TrayIcon::register_with_watcher() {
  g_dbus_connection_call(bus_.get(), kWatcherName, kWatcherPath, kWatcherName,
                         "RegisterStatusNotifierItem", g_variant_new("(s)", bus_name_.c_str()),
                         nullptr, G_DBUS_CALL_FLAGS_NONE, kReadyTimeoutMs, cancel_.get(),
                         on_registered, this);
}

void TrayIcon::on_registered(GObject* bus, GAsyncResult* result, gpointer self) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &error);
  if (reply) g_variant_unref(reply);
  const bool cancelled = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
  g_clear_error(&error);
  // Registered or refused, the tray host has answered; a cancelled call has no owner left.
  if (!cancelled) static_cast<TrayIcon*>(self)->become_ready();
}

void TrayIcon::on_watcher_vanished(GDBusConnection*, const char*, gpointer self) {
  static_cast<TrayIcon*>(self)->become_ready();  // no tray host to wait for
}

gboolean TrayIcon::on_ready_timeout(gpointer self) {
  auto* tray = static_cast<TrayIcon*>(self);
  tray->ready_timeout_.ended();
  tray->become_ready();
  return G_SOURCE_REMOVE;
}

void TrayIcon::become_ready() {
  if (ready_) return;
  ready_ = true;
  ready_timeout_.cancel();
  auto waiting = std::move(waiting_);
  for (auto& ready : waiting) ready();
}

void TrayIcon::when_ready(std::function<void()> ready) {
  if (ready_) {
    ready();
  } else {
    waiting_.push_back(std::move(ready));
  }
}

void TrayIcon::set_trouble(std::string text) {
  if (text == trouble_) return;
  trouble_ = std::move(text);
  if (bus_ && object_id_) {
    g_dbus_connection_emit_signal(bus_.get(), nullptr, kItemObjectPath, kItemInterface,
                                  "NewToolTip", nullptr, nullptr);
  }
}

void TrayIcon::set_checked(std::string_view item_id, bool checked) {
  const auto it = items_.find(item_id);
  if (it == items_.end()) return;
  dbusmenu_menuitem_property_set_int(it->second.get(), DBUSMENU_MENUITEM_PROP_TOGGLE_STATE,
                                     checked ? DBUSMENU_MENUITEM_TOGGLE_STATE_CHECKED
                                             : DBUSMENU_MENUITEM_TOGGLE_STATE_UNCHECKED);
}

void TrayIcon::on_item_activated(DbusmenuMenuitem* item, guint, gpointer self) {
  auto* tray = static_cast<TrayIcon*>(self);
  const auto* id = static_cast<const char*>(g_object_get_data(G_OBJECT(item), "mimble-id"));
  if (id && tray->handlers_.on_menu) tray->handlers_.on_menu(id);
}

void TrayIcon::on_method_call(GDBusConnection*, const char*, const char*, const char*,
                             const char* method, GVariant*, GDBusMethodInvocation* invocation,
                             gpointer self) {
  auto* tray = static_cast<TrayIcon*>(self);
  // Reply first: the handler may open a window, and the tray host should not wait for that.
  g_dbus_method_invocation_return_value(invocation, nullptr);
  if (!tray->handlers_.on_tray) return;
  TrayEvent event{TrayEvent::Kind::Click};
  if (std::strcmp(method, "Activate") == 0) {
    // The host reports a completed primary click: the release of a left click.
    event.button = TrayButton::Left;
  } else if (std::strcmp(method, "SecondaryActivate") == 0) {
    event.button = TrayButton::Middle;
  } else if (std::strcmp(method, "ContextMenu") == 0) {
    event.button = TrayButton::Right;
  } else {
    return;  // Scroll: nothing to do
  }
  event.state = TrayButtonState::Up;
  tray->handlers_.on_tray(event);
}

GVariant* TrayIcon::on_get_property(GDBusConnection*, const char*, const char*, const char*,
                                   const char* property, GError** error, gpointer self) {
  auto* tray = static_cast<TrayIcon*>(self);
  const std::string title(kApp.product_name);
  const std::string id(kTrayId);
  const std::string tooltip(kTrayTooltip);
  const std::string_view name(property);
  if (name == "Category") return g_variant_new_string("ApplicationStatus");
  if (name == "Id") return g_variant_new_string(id.c_str());
  if (name == "Title") return g_variant_new_string(title.c_str());
  if (name == "Status") return g_variant_new_string("Active");
  if (name == "WindowId") return g_variant_new_int32(0);
  if (name == "IconThemePath") return g_variant_new_string("");
  if (name == "IconName") return g_variant_new_string(tray->icon_name_.c_str());
  if (name == "IconPixmap") return g_variant_ref(tray->icon_pixmaps_.get());
  if (name == "OverlayIconName" || name == "AttentionIconName" || name == "AttentionMovieName") {
    return g_variant_new_string("");
  }
  if (name == "OverlayIconPixmap" || name == "AttentionIconPixmap") return empty_pixmaps();
  if (name == "ToolTip") {
    return g_variant_new("(s@a(iiay)ss)", tray->icon_name_.c_str(), empty_pixmaps(),
                         tooltip.c_str(), tray->trouble_.c_str());
  }
  if (name == "ItemIsMenu") return g_variant_new_boolean(FALSE);
  if (name == "Menu") return g_variant_new_object_path(kMenuObjectPath);
  g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", property);
  return nullptr;
}

void TrayIcon::on_watcher_appeared(GDBusConnection*, const char*, const char*, gpointer self) {
  static_cast<TrayIcon*>(self)->register_with_watcher();
}

}  // namespace mimble::gtk
