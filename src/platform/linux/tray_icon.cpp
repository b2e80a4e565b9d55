#include "platform/linux/tray_icon.h"

#include <unistd.h>

#include <cstring>

#include "core/app/app.h"
#include "platform/linux/tray_pixmaps.h"

namespace mimble::gtk {
namespace {

constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";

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
  auto menu = TrayMenu::create(tray->handlers_.on_menu);
  if (!menu) return menu.failure();
  tray->menu_ = std::move(*menu);
  if (auto item = tray->export_item(icon); !item) return item.failure();
  return tray;
}

TrayIcon::~TrayIcon() {
  host_.reset();
  if (name_id_) g_bus_unown_name(name_id_);
  if (object_id_ && bus_) g_dbus_connection_unregister_object(bus_.get(), object_id_);
}

Result<> TrayIcon::export_item(const AppIcon& icon) {
  GError* error = nullptr;
  introspection_.reset(g_dbus_node_info_new_for_xml(kIntrospection, &error));
  if (!introspection_) {
    std::string why = error ? error->message : "bad introspection data";
    g_clear_error(&error);
    return fail("cannot describe the tray item: " + why);
  }
  icon_pixmaps_.reset(tray_pixmaps(icon));
  icon_name_ = icon.images.empty() ? kFallbackIconName : "";
  static const GDBusInterfaceVTable vtable{owner_callback<&TrayIcon::on_method_call>,
                                           owner_callback<&TrayIcon::on_get_property>, nullptr, {}};
  object_id_ = g_dbus_connection_register_object(bus_.get(), kItemObjectPath, introspection_->interfaces[0],
                                                 &vtable, this, nullptr, &error);
  if (!object_id_) {
    std::string why = error ? error->message : "unknown error";
    g_clear_error(&error);
    return fail("cannot export the tray item: " + why);
  }
  std::string bus_name = "org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-1";
  name_id_ = g_bus_own_name_on_connection(bus_.get(), bus_name.c_str(), G_BUS_NAME_OWNER_FLAGS_NONE, nullptr,
                                          nullptr, nullptr, nullptr);
  host_ = std::make_unique<TrayHostRegistration>(bus_.get(), std::move(bus_name));
  return {};
}

void TrayIcon::when_ready(std::function<void()> ready) { host_->when_ready(std::move(ready)); }

void TrayIcon::set_trouble(std::string text) {
  if (text == trouble_) return;
  trouble_ = std::move(text);
  if (bus_ && object_id_) {
    g_dbus_connection_emit_signal(bus_.get(), nullptr, kItemObjectPath, kItemInterface,
                                  "NewToolTip", nullptr, nullptr);
  }
}

void TrayIcon::set_checked(std::string_view item_id, bool checked) { menu_->set_checked(item_id, checked); }

void TrayIcon::on_method_call(GDBusConnection*, const char*, const char*, const char*, const char* method,
                              GVariant*, GDBusMethodInvocation* invocation) {
  // Reply first: the handler may open a window, and the tray host should not wait for that.
  g_dbus_method_invocation_return_value(invocation, nullptr);
  if (!handlers_.on_tray) return;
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
  handlers_.on_tray(event);
}

GVariant* TrayIcon::on_get_property(GDBusConnection*, const char*, const char*, const char*, const char* property,
                                    GError** error) {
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
  if (name == "IconName") return g_variant_new_string(icon_name_.c_str());
  if (name == "IconPixmap") return g_variant_ref(icon_pixmaps_.get());
  if (name == "OverlayIconName" || name == "AttentionIconName" || name == "AttentionMovieName") {
    return g_variant_new_string("");
  }
  if (name == "OverlayIconPixmap" || name == "AttentionIconPixmap") return no_tray_pixmaps();
  if (name == "ToolTip") {
    return g_variant_new("(s@a(iiay)ss)", icon_name_.c_str(), no_tray_pixmaps(), tooltip.c_str(),
                         trouble_.c_str());
  }
  if (name == "ItemIsMenu") return g_variant_new_boolean(FALSE);
  if (name == "Menu") return g_variant_new_object_path(kMenuObjectPath);
  g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", property);
  return nullptr;
}

}  // namespace mimble::gtk
