/* A stand-in logind for the end-to-end tests, on the bus DBUS_SYSTEM_BUS_ADDRESS names (a
 * private one): owns org.freedesktop.login1, whose manager finds one session for any process
 * or session name (GetSessionByPID, GetSession), and that session's LockedHint property with
 * its Lock and Unlock signals, as logind has them. Lines on standard input drive it
 * (stand_in.h):
 *   lock | unlock      what a locker does: the signal, then LockedHint true or false
 *   hint true|false    LockedHint alone (PropertiesChanged)
 *   bad                a LockedHint and a Lock signal of the wrong types
 *   quit               leave the bus
 * It prints each line it has acted on, "ready" once it owns the name, "asked <method>
 * <argument>" at each lookup and "read LockedHint" when the property is read. */
#include <gio/gio.h>

#include "stand_in.h"

#define SESSION_PATH "/org/freedesktop/login1/session/_31"
#define SESSION_INTERFACE "org.freedesktop.login1.Session"

static GDBusConnection *bus;
static gboolean locked_hint;

static const char *kXml =
    "<node>"
    "<interface name='org.freedesktop.login1.Manager'>"
    "<method name='GetSessionByPID'><arg type='u' direction='in'/><arg type='o' direction='out'/></method>"
    "<method name='GetSession'><arg type='s' direction='in'/><arg type='o' direction='out'/></method>"
    "</interface>"
    "<interface name='org.freedesktop.login1.Session'>"
    "<property name='LockedHint' type='b' access='read'/>"
    "<signal name='Lock'/><signal name='Unlock'/>"
    "</interface>"
    "</node>";

static void on_manager_call(GDBusConnection *c, const char *sender, const char *p, const char *iface,
                            const char *method, GVariant *params, GDBusMethodInvocation *inv, gpointer d) {
  (void)c; (void)sender; (void)p; (void)iface; (void)d;
  char *argument = g_variant_print(params, FALSE);
  char *line = g_strdup_printf("asked %s %s", method, argument);
  stand_in_say(line);
  g_free(line);
  g_free(argument);
  g_dbus_method_invocation_return_value(inv, g_variant_new("(o)", SESSION_PATH));
}

static GVariant *on_get(GDBusConnection *c, const char *s, const char *p, const char *i, const char *property,
                        GError **e, gpointer d) {
  (void)c; (void)s; (void)p; (void)i; (void)property; (void)e; (void)d;
  stand_in_say("read LockedHint");
  return g_variant_new_boolean(locked_hint);
}

static void changed(GVariant *hint) {
  GVariantBuilder props;
  g_variant_builder_init(&props, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&props, "{sv}", "LockedHint", hint);
  g_dbus_connection_emit_signal(bus, NULL, SESSION_PATH, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                                g_variant_new("(sa{sv}as)", SESSION_INTERFACE, &props, NULL), NULL);
}

static void session_signal(const char *signal, GVariant *arguments) {
  g_dbus_connection_emit_signal(bus, NULL, SESSION_PATH, SESSION_INTERFACE, signal, arguments, NULL);
}

static void set_hint(gboolean value) {
  locked_hint = value;
  changed(g_variant_new_boolean(value));
}

static void on_line(const char *line) {
  if (strcmp(line, "lock") == 0) {
    session_signal("Lock", NULL);
    set_hint(TRUE);
  } else if (strcmp(line, "unlock") == 0) {
    session_signal("Unlock", NULL);
    set_hint(FALSE);
  } else if (strcmp(line, "hint true") == 0 || strcmp(line, "hint false") == 0) {
    set_hint(strcmp(line, "hint true") == 0);
  } else if (strcmp(line, "bad") == 0) {
    changed(g_variant_new_string("yes"));
    changed(g_variant_new_int32(1));
    session_signal("Lock", g_variant_new("(s)", "now"));
  } else {
    return;
  }
  g_dbus_connection_flush_sync(bus, NULL, NULL);
  stand_in_say(line);
}

static void on_name(GDBusConnection *c, const char *n, gpointer d) {
  (void)c; (void)n; (void)d;
  stand_in_say("ready");
}

int main(void) {
  GDBusNodeInfo *info = g_dbus_node_info_new_for_xml(kXml, NULL);
  bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, NULL, NULL);
  if (!bus || !info) return 1;
  static const GDBusInterfaceVTable manager = {on_manager_call, NULL, NULL, {0}};
  static const GDBusInterfaceVTable session = {NULL, on_get, NULL, {0}};
  g_dbus_connection_register_object(bus, "/org/freedesktop/login1", info->interfaces[0], &manager, NULL, NULL, NULL);
  g_dbus_connection_register_object(bus, SESSION_PATH, info->interfaces[1], &session, NULL, NULL, NULL);
  g_bus_own_name_on_connection(bus, "org.freedesktop.login1", G_BUS_NAME_OWNER_FLAGS_NONE, on_name, NULL, NULL,
                               NULL);
  stand_in_run(on_line);
  g_object_unref(bus);
  return 0;
}
