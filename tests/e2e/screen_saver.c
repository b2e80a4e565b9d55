/* A stand-in screen saver for the end-to-end tests: owns NAME on the private session bus and
 * answers at PATH on the interface of the same name (org.freedesktop.ScreenSaver or
 * org.gnome.ScreenSaver), as desktops do: GetActive, and ActiveChanged(b) when it turns on or
 * off. Lines on standard input drive it (stand_in.h):
 *   on | off    turn it on or off (ActiveChanged)
 *   bad         send ActiveChanged with arguments of the wrong types
 *   quit        leave the bus
 * It prints each line it has acted on, "ready" once it owns the name, and "asked GetActive"
 * at each call. */
#include <gio/gio.h>

#include "stand_in.h"

static const char *name, *path;
static GDBusConnection *bus;
static gboolean active;

static void emit(GVariant *arguments) {
  g_dbus_connection_emit_signal(bus, NULL, path, name, "ActiveChanged", arguments, NULL);
  g_dbus_connection_flush_sync(bus, NULL, NULL);
}

static void on_call(GDBusConnection *c, const char *sender, const char *p, const char *iface, const char *method,
                    GVariant *params, GDBusMethodInvocation *inv, gpointer d) {
  (void)c; (void)sender; (void)p; (void)iface; (void)params; (void)d;
  if (g_strcmp0(method, "GetActive") == 0) {
    stand_in_say("asked GetActive");
    g_dbus_method_invocation_return_value(inv, g_variant_new("(b)", active));
    return;
  }
  g_dbus_method_invocation_return_dbus_error(inv, "org.freedesktop.DBus.Error.UnknownMethod", method);
}

static void on_line(const char *line) {
  if (strcmp(line, "on") == 0 || strcmp(line, "off") == 0) {
    active = strcmp(line, "on") == 0;
    emit(g_variant_new("(b)", active));
  } else if (strcmp(line, "bad") == 0) {
    emit(g_variant_new("(s)", "yes"));
    emit(g_variant_new("(bb)", TRUE, TRUE));
    emit(NULL);
  } else {
    return;
  }
  stand_in_say(line);
}

static void on_name(GDBusConnection *c, const char *n, gpointer d) {
  (void)c; (void)n; (void)d;
  stand_in_say("ready");
}

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: screen-saver NAME PATH\n");
    return 2;
  }
  name = argv[1];
  path = argv[2];
  char *xml = g_strdup_printf(
      "<node><interface name='%s'>"
      "<method name='GetActive'><arg type='b' direction='out'/></method>"
      "<signal name='ActiveChanged'><arg type='b'/></signal>"
      "</interface></node>",
      name);
  GDBusNodeInfo *info = g_dbus_node_info_new_for_xml(xml, NULL);
  bus = g_bus_get_sync(G_BUS_TYPE_SESSION, NULL, NULL);
  if (!bus || !info) return 1;
  static const GDBusInterfaceVTable vtable = {on_call, NULL, NULL, {0}};
  g_dbus_connection_register_object(bus, path, info->interfaces[0], &vtable, NULL, NULL, NULL);
  g_bus_own_name_on_connection(bus, name, G_BUS_NAME_OWNER_FLAGS_NONE, on_name, NULL, NULL, NULL);
  stand_in_run(on_line);
  g_object_unref(bus);
  return 0;
}
