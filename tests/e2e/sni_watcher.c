/* A stand-in tray host for the end-to-end tests: owns org.kde.StatusNotifierWatcher on the
 * private session bus and prints each registered item's service name on its own line. */
#include <gio/gio.h>
#include <stdio.h>

static const char *kXml =
    "<node><interface name='org.kde.StatusNotifierWatcher'>"
    "<method name='RegisterStatusNotifierItem'><arg name='service' type='s' direction='in'/></method>"
    "<method name='RegisterStatusNotifierHost'><arg name='service' type='s' direction='in'/></method>"
    "<property name='RegisteredStatusNotifierItems' type='as' access='read'/>"
    "<property name='IsStatusNotifierHostRegistered' type='b' access='read'/>"
    "<property name='ProtocolVersion' type='i' access='read'/>"
    "</interface></node>";

static void on_call(GDBusConnection *c, const char *sender, const char *path, const char *iface,
                    const char *method, GVariant *params, GDBusMethodInvocation *inv, gpointer d) {
  (void)c; (void)path; (void)iface; (void)d;
  if (g_strcmp0(method, "RegisterStatusNotifierItem") == 0) {
    const char *service = NULL;
    g_variant_get(params, "(&s)", &service);
    /* With the wall-clock time in ms, to compare with the probe's event times. */
    printf("%s %s %.3f\n", service, sender, (double)g_get_real_time() / 1000.0);
    fflush(stdout);
  }
  g_dbus_method_invocation_return_value(inv, NULL);
}

static GVariant *on_get(GDBusConnection *c, const char *s, const char *p, const char *i,
                        const char *property, GError **e, gpointer d) {
  (void)c; (void)s; (void)p; (void)i; (void)e; (void)d;
  if (g_strcmp0(property, "IsStatusNotifierHostRegistered") == 0) return g_variant_new_boolean(TRUE);
  if (g_strcmp0(property, "ProtocolVersion") == 0) return g_variant_new_int32(0);
  return g_variant_new_strv(NULL, 0);
}

static void on_bus(GDBusConnection *connection, const char *name, gpointer data) {
  (void)name;
  static const GDBusInterfaceVTable vtable = {on_call, on_get, NULL, {0}};
  GDBusNodeInfo *info = data;
  g_dbus_connection_register_object(connection, "/StatusNotifierWatcher", info->interfaces[0],
                                    &vtable, NULL, NULL, NULL);
}

static void on_name(GDBusConnection *c, const char *name, gpointer d) {
  (void)c; (void)name; (void)d;
  printf("ready\n");
  fflush(stdout);
}

int main(void) {
  GDBusNodeInfo *info = g_dbus_node_info_new_for_xml(kXml, NULL);
  g_bus_own_name(G_BUS_TYPE_SESSION, "org.kde.StatusNotifierWatcher", G_BUS_NAME_OWNER_FLAGS_NONE,
                 on_bus, on_name, NULL, info, NULL);
  g_main_loop_run(g_main_loop_new(NULL, FALSE));
  return 0;
}
