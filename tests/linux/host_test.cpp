// The Linux host's checks of its surroundings: the session bus it may use, the other running
// copy it hands over to, and the folder the settings are kept in.
#include <gtest/gtest.h>
#include <gio/gio.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/linux/session_bus.h"
#include "platform/linux/settings_lock.h"
#include "platform/linux/single_instance.h"
#include "platform/linux/storage_check.h"

namespace mimble::gtk {
namespace {

class TempDir {
public:
  TempDir() {
    char pattern[] = "/tmp/mimble-host-test.XXXXXX";
    path_ = g_mkdtemp(pattern);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

private:
  std::string path_;
};

TEST(SessionBus, NeverStartsABusOfItsOwn) {
  TempDir runtime;
  EXPECT_EQ(session_bus_override("unix:path=/run/user/1000/bus", nullptr), std::nullopt);
  EXPECT_EQ(session_bus_override(nullptr, runtime.path().c_str()), "disabled:");
  EXPECT_EQ(session_bus_override("", nullptr), "disabled:");
  // The user's bus socket is used when it is there.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = runtime.path() + "/bus";
  socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(session_bus_override(nullptr, runtime.path().c_str()), std::nullopt);
  close(fd);

  // And the address given instead connects nowhere, at once.
  GError* error = nullptr;
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      "disabled:", G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT, nullptr, nullptr, &error);
  EXPECT_EQ(bus, nullptr);
  EXPECT_NE(error, nullptr);
  g_clear_error(&error);
}

TEST(SingleInstance, WithoutASessionBusEveryStartRunsOnItsOwn) {
  const std::string saved = g_getenv("DBUS_SESSION_BUS_ADDRESS") ? g_getenv("DBUS_SESSION_BUS_ADDRESS") : "";
  g_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", TRUE);
  const auto first = SingleInstance::claim("com.mimble.test");
  const auto second = SingleInstance::claim("com.mimble.test");
  EXPECT_NE(first, nullptr);
  EXPECT_NE(second, nullptr);
  if (saved.empty()) g_unsetenv("DBUS_SESSION_BUS_ADDRESS");
  else g_setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), TRUE);
}

TEST(SettingsLock, OneCopyAtATimeKeepsTheFolder) {
  using Outcome = SettingsLock::Outcome;
  TempDir root;
  const std::string folder = root.path() + "/data/mimble";
  {
    const SettingsLock first(folder);
    EXPECT_EQ(first.outcome(), Outcome::Held) << "a missing folder is created and locked";
    // A lock belongs to its own opening of the folder, so a second one here stands for a
    // second copy of the program.
    const SettingsLock second(folder);
    EXPECT_EQ(second.outcome(), Outcome::Busy);
    EXPECT_TRUE(second.busy());
  }
  EXPECT_EQ(SettingsLock(folder).outcome(), Outcome::Held) << "released with its owner";

  const std::string file = root.path() + "/file";
  std::ofstream(file) << "not a folder";
  EXPECT_EQ(SettingsLock(file).outcome(), Outcome::Unavailable);
  EXPECT_FALSE(SettingsLock(file).busy());
}

TEST(StorageCheck, SaysWhySettingsCannotBeKept) {
  TempDir root;
  const std::string fine = root.path() + "/a/b/mimble";
  EXPECT_TRUE(check_storage(fine).ok());
  struct stat info {};
  ASSERT_EQ(stat(fine.c_str(), &info), 0) << "a missing folder is created";
  EXPECT_TRUE(S_ISDIR(info.st_mode));

  const std::string file = root.path() + "/file";
  std::ofstream(file) << "not a folder";
  EXPECT_EQ(check_storage(file).error(), "a file is in its place");
  EXPECT_FALSE(check_storage(file + "/mimble").ok());
  // A read-only file system refuses everyone, the administrator too.
  EXPECT_FALSE(check_storage("/proc/self/mimble").ok());

  const std::string locked = root.path() + "/locked";
  ASSERT_EQ(mkdir(locked.c_str(), 0500), 0);
  if (geteuid() != 0) {
    EXPECT_FALSE(check_storage(locked).ok());
  }
}

}  // namespace
}  // namespace mimble::gtk
