// The session lock and screen saver watches against a bus of their own (a dbus-daemon GLib
// starts for the test, standing in for both the session and the system bus) and services
// standing in for logind and the screen savers, in this process: what each service sends, and
// what the watch then tells. A sender may send anything; after each value of a wrong type the
// service sends a signal the test itself listens for on the watch's connection, and signals
// are handed out in the order they came, so by the time it is heard the watch has had the
// wrong one and has told nothing of it.
#include <gtest/gtest.h>
#include <gio/gio.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/linux/handle.h"
#include "platform/linux/login_session.h"
#include "platform/linux/screen_saver_watch.h"
#include "platform/linux/session_lock_watch.h"

namespace mimble::gtk {
namespace {

constexpr const char* kSyncPath = "/test/Sync";
constexpr const char* kSyncInterface = "test.Sync";

// Runs the main loop until `done` holds; false when it does not within a few seconds.
bool run_until(const std::function<bool()>& done) {
  bool late = false;
  const guint timeout = g_timeout_add(5000, [](gpointer flag) {
    *static_cast<bool*>(flag) = true;
    return G_SOURCE_REMOVE;
  }, &late);
  while (!done() && !late) g_main_context_iteration(nullptr, TRUE);
  if (!late) g_source_remove(timeout);
  return done();
}

// The private bus, and a second connection to it for the stand-in services.
class PrivateBus : public ::testing::Test {
protected:
  void SetUp() override {
    bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(bus_);
    // The watches take the system bus from the environment too.
    g_setenv("DBUS_SYSTEM_BUS_ADDRESS", g_test_dbus_get_bus_address(bus_), TRUE);
    g_unsetenv("XDG_SESSION_ID");
    GError* error = nullptr;
    service_ = GRef<GDBusConnection>::adopt(g_dbus_connection_new_for_address_sync(
        g_test_dbus_get_bus_address(bus_),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error));
    ASSERT_TRUE(service_) << (error ? error->message : "");
    watched_ = GRef<GDBusConnection>::adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    ASSERT_TRUE(watched_);
    sync_ = g_dbus_connection_signal_subscribe(
        watched_.get(), nullptr, kSyncInterface, "Sync", kSyncPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        [](GDBusConnection*, const char*, const char*, const char*, const char*, GVariant*, gpointer heard) {
          ++*static_cast<int*>(heard);
        },
        &syncs_, nullptr);
  }
  void TearDown() override {
    if (watched_) g_dbus_connection_signal_unsubscribe(watched_.get(), sync_);
    for (guint name : names_) g_bus_unown_name(name);
    for (guint object : objects_) g_dbus_connection_unregister_object(service_.get(), object);
    service_.reset();
    watched_.reset();
    g_test_dbus_down(bus_);
    g_object_unref(bus_);
  }

  // Owns `name` on the service connection; returns once the bus says so.
  guint own(const char* name) {
    bool owned = false;
    const guint id = g_bus_own_name_on_connection(
        service_.get(), name, G_BUS_NAME_OWNER_FLAGS_NONE,
        [](GDBusConnection*, const char*, gpointer flag) { *static_cast<bool*>(flag) = true; }, nullptr, &owned,
        nullptr);
    EXPECT_TRUE(run_until([&] { return owned; })) << name;
    names_.push_back(id);
    return id;
  }
  void disown(guint id) {
    g_bus_unown_name(id);
    std::erase(names_, id);
  }
  void serve(const char* path, GDBusInterfaceInfo* interface, const GDBusInterfaceVTable& vtable, gpointer data) {
    objects_.push_back(
        g_dbus_connection_register_object(service_.get(), path, interface, &vtable, data, nullptr, nullptr));
  }
  void emit(const char* path, const char* interface, const char* signal, GVariant* arguments) {
    g_dbus_connection_emit_signal(service_.get(), nullptr, path, interface, signal, arguments, nullptr);
  }
  // Returns once the watch's connection has handed out everything sent before.
  void sync() {
    const int before = syncs_;
    emit(kSyncPath, kSyncInterface, "Sync", nullptr);
    ASSERT_TRUE(run_until([&] { return syncs_ > before; }));
  }

  GTestDBus* bus_ = nullptr;
  GRef<GDBusConnection> service_;
  GRef<GDBusConnection> watched_;
  guint sync_ = 0;
  int syncs_ = 0;
  std::vector<guint> names_;
  std::vector<guint> objects_;
};

GDBusInterfaceInfo* interface_of(const char* xml) {
  static std::vector<Handle<GDBusNodeInfo, g_dbus_node_info_unref>> kept;
  kept.emplace_back(g_dbus_node_info_new_for_xml(xml, nullptr));
  return kept.back()->interfaces[0];
}

// ---- the screen saver ----------------------------------------------------------------------

struct ScreenSaverService {
  bool active = false;
  static void call(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant*,
                   GDBusMethodInvocation* invocation, gpointer self) {
    g_dbus_method_invocation_return_value(invocation,
                                          g_variant_new("(b)", static_cast<ScreenSaverService*>(self)->active));
  }
};

using ScreenSaverWatchTest = PrivateBus;

TEST_F(ScreenSaverWatchTest, EachServiceIsAskedWhenItComesAndFollowedUntilItGoes) {
  struct Address {
    const char* name;
    const char* path;
  };
  const Address addresses[] = {
      {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"},
      {"org.freedesktop.ScreenSaver", "/ScreenSaver"},
      {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver"},
  };
  for (const Address& address : addresses) {
    SCOPED_TRACE(std::string(address.name) + " at " + address.path);
    std::vector<bool> told;
    ScreenSaverWatch watch(watched_.get(), [&](bool active) { told.push_back(active); });
    const std::string xml = std::string("<node><interface name='") + address.name +
                            "'><method name='GetActive'><arg type='b' direction='out'/></method>"
                            "<signal name='ActiveChanged'><arg type='b'/></signal></interface></node>";
    ScreenSaverService service{true};
    const GDBusInterfaceVTable vtable{ScreenSaverService::call, nullptr, nullptr, {}};
    serve(address.path, interface_of(xml.c_str()), vtable, &service);
    // It was on already when it came: the answer to GetActive says so.
    const guint name = own(address.name);
    ASSERT_TRUE(run_until([&] { return told == std::vector<bool>{true}; }));
    const auto changed = [&](GVariant* arguments) { emit(address.path, address.name, "ActiveChanged", arguments); };
    changed(g_variant_new("(b)", FALSE));
    ASSERT_TRUE(run_until([&] { return told == std::vector<bool>{true, false}; }));
    // Arguments of other types, while off and while on.
    for (const bool on : {false, true}) {
      if (on) {
        changed(g_variant_new("(b)", TRUE));
        ASSERT_TRUE(run_until([&] { return told.size() == 3; }));
      }
      changed(g_variant_new("(s)", on ? "no" : "yes"));
      changed(g_variant_new("(i)", on ? 0 : 1));
      changed(g_variant_new("(bb)", !on, !on));
      changed(g_variant_new("(v)", g_variant_new_boolean(!on)));
      changed(nullptr);
      sync();
    }
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
    // Gone while on: off.
    disown(name);
    EXPECT_TRUE(run_until([&] { return told.size() == 4; }));
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
    for (guint object : objects_) g_dbus_connection_unregister_object(service_.get(), object);
    objects_.clear();
  }
}

// ---- logind ---------------------------------------------------------------------------------

constexpr const char* kLoginXml =
    "<node><interface name='org.freedesktop.login1.Manager'>"
    "<method name='GetSessionByPID'><arg type='u' direction='in'/><arg type='o' direction='out'/></method>"
    "<method name='GetSession'><arg type='s' direction='in'/><arg type='o' direction='out'/></method>"
    "</interface></node>";
constexpr const char* kSessionXml =
    "<node><interface name='org.freedesktop.login1.Session'>"
    "<property name='LockedHint' type='b' access='read'/><signal name='Lock'/><signal name='Unlock'/>"
    "</interface></node>";
constexpr const char* kSessionPath = "/org/freedesktop/login1/session/_32";

struct LoginService {
  std::uint32_t pid = 0;        // the process whose session it knows
  std::vector<std::string> asked;
  bool locked = false;
  static void call(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* arguments,
                   GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<LoginService*>(data);
    GCharPtr text(g_variant_print(arguments, FALSE));
    self->asked.push_back(std::string(method) + " " + text.get());
    std::uint32_t pid = 0;
    if (g_variant_is_of_type(arguments, G_VARIANT_TYPE("(u)"))) g_variant_get(arguments, "(u)", &pid);
    if (std::string(method) == "GetSessionByPID" && pid != self->pid) {
      g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.login1.NoSessionForPID", "none");
      return;
    }
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", kSessionPath));
  }
  static GVariant* property(GDBusConnection*, const char*, const char*, const char*, const char*, GError**,
                            gpointer data) {
    return g_variant_new_boolean(static_cast<LoginService*>(data)->locked);
  }
};

class SessionLockWatchTest : public PrivateBus {
protected:
  // logind, knowing the session of `pid`, its lock as `locked`.
  guint logind(LoginService& service) {
    serve(kLoginPath, interface_of(kLoginXml), {LoginService::call, nullptr, nullptr, {}}, &service);
    serve(kSessionPath, interface_of(kSessionXml), {nullptr, LoginService::property, nullptr, {}}, &service);
    return own(kLoginName);
  }
  void hint(GVariant* value) {
    GVariantBuilder changed;
    g_variant_builder_init(&changed, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&changed, "{sv}", "LockedHint", value);
    emit(kSessionPath, "org.freedesktop.DBus.Properties", "PropertiesChanged",
         g_variant_new("(sa{sv}as)", kLoginSession, &changed, nullptr));
  }
};

TEST_F(SessionLockWatchTest, ItsSessionsLockIsReadAndFollowedAndValuesOfOtherTypesAreIgnored) {
  LoginService service{static_cast<std::uint32_t>(getpid()), {}, true};
  const guint name = logind(service);
  std::vector<bool> told;
  SessionLockWatch watch([&](bool locked) { told.push_back(locked); });
  ASSERT_TRUE(run_until([&] { return told == std::vector<bool>{true}; })) << "locked when it started";
  EXPECT_EQ(service.asked, (std::vector<std::string>{"GetSessionByPID (" + std::to_string(getpid()) + ",)"}));
  hint(g_variant_new_boolean(FALSE));
  ASSERT_TRUE(run_until([&] { return told.size() == 2; }));
  emit(kSessionPath, kLoginSession, "Lock", nullptr);
  ASSERT_TRUE(run_until([&] { return told.size() == 3; }));
  emit(kSessionPath, kLoginSession, "Unlock", nullptr);
  ASSERT_TRUE(run_until([&] { return told.size() == 4; }));
  EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
  // Unlocked: nothing of another type locks it; locked, nothing unlocks it.
  for (const bool locked : {false, true}) {
    if (locked) {
      hint(g_variant_new_boolean(TRUE));
      ASSERT_TRUE(run_until([&] { return told.size() == 5; }));
    }
    hint(g_variant_new_string(locked ? "no" : "yes"));
    hint(g_variant_new_int32(locked ? 0 : 1));
    hint(g_variant_new_variant(g_variant_new_boolean(!locked)));
    emit(kSessionPath, kLoginSession, locked ? "Unlock" : "Lock", g_variant_new("(s)", "now"));
    sync();
  }
  EXPECT_EQ(told, (std::vector<bool>{true, false, true, false, true}));
  // logind gone: nobody says the session is locked.
  disown(name);
  EXPECT_TRUE(run_until([&] { return told.size() == 6; }));
  EXPECT_EQ(told.back(), false);
}

TEST_F(SessionLockWatchTest, AProcessInNoSessionTakesTheNamedOneOrLogindsChoice) {
  struct Case {
    const char* session_id;
    std::vector<std::string> asked;
  };
  const std::string by_pid = "GetSessionByPID (" + std::to_string(getpid()) + ",)";
  const Case cases[] = {
      {nullptr, {by_pid, "GetSession ('auto',)"}},
      {"c7", {by_pid, "GetSession ('c7',)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.session_id ? c.session_id : "(unset)");
    if (c.session_id) g_setenv("XDG_SESSION_ID", c.session_id, TRUE);
    LoginService service{0, {}, true};  // it knows no session of this process
    const guint name = logind(service);
    std::vector<bool> told;
    {
      SessionLockWatch watch([&](bool locked) { told.push_back(locked); });
      ASSERT_TRUE(run_until([&] { return !told.empty(); }));
    }
    EXPECT_EQ(service.asked, c.asked);
    disown(name);
    for (guint object : objects_) g_dbus_connection_unregister_object(service_.get(), object);
    objects_.clear();
    g_unsetenv("XDG_SESSION_ID");
  }
}

}  // namespace
}  // namespace mimble::gtk
