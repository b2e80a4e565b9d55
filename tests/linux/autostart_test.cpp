// Starting at sign-in on Linux: the launcher entry's Exec line for awkward program paths, read
// back as a desktop would read it, and the entry written, read and removed in a folder.
#include <glib.h>
#include <glib/gstdio.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/linux/autostart_entry.h"
#include "platform/linux/handle.h"
#include "platform/linux/native_autostart.h"

namespace mimble::gtk {
namespace {

// The program a desktop runs for an entry's text: the Exec value unescaped as a string
// (GKeyFile), field codes' "%%" made "%", then split into arguments by the quoting rules
// (the desktop-entry rules are the shell's double quotes).
std::vector<std::string> launched(const std::string& text) {
  Handle<GKeyFile, g_key_file_unref> file(g_key_file_new());
  EXPECT_TRUE(g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_NONE, nullptr));
  const GCharPtr exec(g_key_file_get_string(file.get(), G_KEY_FILE_DESKTOP_GROUP, "Exec", nullptr));
  std::string line = exec ? exec.get() : "";
  for (std::size_t at = 0; (at = line.find("%%", at)) != std::string::npos; ++at) line.erase(at, 1);
  gchar** argv = nullptr;
  EXPECT_TRUE(g_shell_parse_argv(line.c_str(), nullptr, &argv, nullptr)) << line;
  std::vector<std::string> args;
  for (gchar** arg = argv; arg && *arg; ++arg) args.emplace_back(*arg);
  g_strfreev(argv);
  return args;
}

TEST(AutostartEntry, EveryProgramPathStartsThatProgramAsOneArgument) {
  const std::string paths[] = {
      "/usr/bin/mimble",
      "/home/ann/My Programs/mimble",
      "/opt/it's \"quoted\"/mimble",
      "/tmp/$HOME `id` \\back\\slash/mimble",
      "/tmp/semi;colon&amp|pipe<>~*?#()/mimble",
      "/tmp/ünïcödé 猫/mimble",
  };
  for (const std::string& path : paths) {
    const auto entry = autostart_entry(path);
    ASSERT_TRUE(entry.ok()) << path << ": " << entry.error();
    EXPECT_EQ(launched(*entry), std::vector<std::string>{path}) << *entry;
    EXPECT_TRUE(autostart_entry_enabled(*entry)) << path;
  }
}

TEST(AutostartEntry, TheExecLevelQuotingItself) {
  const std::pair<std::string, std::string> cases[] = {
      {"/a b/m", "\"/a b/m\""},
      {"/a\"b/m", "\"/a\\\"b/m\""},
      {"/a\\b/m", "\"/a\\\\b/m\""},
      {"/a$b`c/m", "\"/a\\$b\\`c/m\""},
      {"/100%/m", "\"/100%%/m\""},
  };
  for (const auto& [path, quoted] : cases) EXPECT_EQ(exec_argument(path).value(), quoted) << path;
}

TEST(AutostartEntry, PathsNoLauncherEntryCanCarryAreRefusedWithAReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "not absolute"},
      {"mimble", "not absolute"},
      {"/tmp/new\nline/mimble", "control character"},
      {"/tmp/tab\t/mimble", "control character"},
      {std::string("/tmp/\xff\xfe/mimble"), "UTF-8"},
      {"/tmp/100% sure/%u/mimble", "\"%\""},
  };
  for (const auto& [path, reason] : cases) {
    const auto entry = autostart_entry(path);
    ASSERT_FALSE(entry.ok()) << path;
    EXPECT_NE(entry.error().find(reason), std::string::npos) << entry.error();
  }
}

TEST(AutostartEntry, WhatCountsAsSwitchedOn) {
  const std::pair<std::string, bool> cases[] = {
      {"[Desktop Entry]\nType=Application\nExec=mimble\n", true},
      {"[Desktop Entry]\nExec=mimble\nX-GNOME-Autostart-enabled=true\n", true},
      {"[Desktop Entry]\nExec=mimble\nHidden=false\n", true},
      {"[Desktop Entry]\nExec=mimble\nHidden=true\n", false},
      {"[Desktop Entry]\nExec=mimble\nX-GNOME-Autostart-enabled=false\n", false},
      {"[Desktop Entry]\nExec=mimble\nHidden=maybe\n", true},
      {"[Something Else]\nExec=mimble\n", false},
      {"not a key file at all \x01", false},
      {"", false},
  };
  for (const auto& [text, on] : cases) EXPECT_EQ(autostart_entry_enabled(text), on) << text;
}

class XdgAutostartTest : public testing::Test {
protected:
  void SetUp() override {
    GCharPtr made(g_dir_make_tmp("mimble-autostart-XXXXXX", nullptr));
    ASSERT_TRUE(made);
    root = made.get();
    folder = root + "/config/autostart";  // missing until the entry is written
    entry = folder + "/com.mimble.app.desktop";
  }
  void TearDown() override {
    g_unlink(entry.c_str());
    g_rmdir(folder.c_str());
    g_rmdir((root + "/config").c_str());
    g_rmdir(root.c_str());
  }
  std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string root, folder, entry;
};

TEST_F(XdgAutostartTest, OnWritesTheEntryOffRemovesItAndTheStateIsReadEachTime) {
  NativeAutostart autostart(folder, "/opt/My Pet/mimble");
  EXPECT_EQ(autostart.enabled().value(), false);
  ASSERT_TRUE(autostart.set_enabled(true).ok());
  EXPECT_EQ(autostart.enabled().value(), true);
  EXPECT_EQ(launched(read(entry)), std::vector<std::string>{"/opt/My Pet/mimble"});
  ASSERT_TRUE(autostart.set_enabled(true).ok()) << "twice on is on";
  ASSERT_EQ(g_unlink(entry.c_str()), 0);  // removed by other means
  EXPECT_EQ(autostart.enabled().value(), false);
  ASSERT_TRUE(autostart.set_enabled(true).ok());
  ASSERT_TRUE(autostart.set_enabled(false).ok());
  EXPECT_FALSE(g_file_test(entry.c_str(), G_FILE_TEST_EXISTS));
  EXPECT_TRUE(autostart.set_enabled(false).ok()) << "twice off is off";
}

TEST_F(XdgAutostartTest, AFolderThatCannotBeMadeAndAProgramThatCannotBeNamedAreErrors) {
  ASSERT_TRUE(g_file_set_contents((root + "/config").c_str(), "a file where the folder goes", -1, nullptr));
  const auto blocked = NativeAutostart(folder, "/usr/bin/mimble").set_enabled(true);
  ASSERT_FALSE(blocked.ok());
  EXPECT_NE(blocked.error().find(folder), std::string::npos) << blocked.error();
  g_unlink((root + "/config").c_str());

  const auto unnamed = NativeAutostart(folder, "").set_enabled(true);
  ASSERT_FALSE(unnamed.ok());
  EXPECT_FALSE(g_file_test(entry.c_str(), G_FILE_TEST_EXISTS));
}

}  // namespace
}  // namespace mimble::gtk
