// Pure pieces of the Linux platform: the X key table, the app origin and key repeat timing.
#include <gtest/gtest.h>

#include "platform/linux/app_origin.h"
#include "platform/linux/key_repeat.h"
#include "platform/linux/x11_key_table.h"

namespace mimble::linux_shell {
namespace {

struct KeyCase {
  const char* name;
  xkb_keysym_t keysym;
  unsigned vk;
};

class KeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, MapsTheKeyPositionToItsVirtualKey) {
  EXPECT_EQ(virtual_key_for(GetParam().name, GetParam().keysym), GetParam().vk) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyTable,
    testing::Values(KeyCase{"AC01", XKB_KEY_a, 65}, KeyCase{"AD01", XKB_KEY_a, 81},  // AZERTY A
                    KeyCase{"AB01", XKB_KEY_z, 90}, KeyCase{"AE10", XKB_KEY_0, 48},
                    KeyCase{"AE01", XKB_KEY_exclam, 49}, KeyCase{"TLDE", XKB_KEY_dead_grave, 192},
                    KeyCase{"LSGT", XKB_KEY_less, 226}, KeyCase{"RALT", XKB_KEY_ISO_Level3_Shift, 165},
                    KeyCase{"LALT", XKB_KEY_Alt_L, 164}, KeyCase{"LCTL", XKB_KEY_Control_L, 162},
                    KeyCase{"RCTL", XKB_KEY_Control_R, 163}, KeyCase{"LWIN", XKB_KEY_Super_L, 91},
                    KeyCase{"RWIN", XKB_KEY_Super_R, 92}, KeyCase{"COMP", XKB_KEY_Menu, 93},
                    KeyCase{"KPEN", XKB_KEY_KP_Enter, 13}, KeyCase{"RTRN", XKB_KEY_Return, 13},
                    KeyCase{"KP7", XKB_KEY_KP_7, 103}, KeyCase{"KP7", XKB_KEY_KP_Home, 36},
                    KeyCase{"KPDL", XKB_KEY_KP_Decimal, 110}, KeyCase{"KPDL", XKB_KEY_KP_Delete, 46},
                    KeyCase{"FK12", XKB_KEY_F12, 123}, KeyCase{"PRSC", XKB_KEY_Print, 44},
                    KeyCase{"I120", XKB_KEY_NoSymbol, 0}, KeyCase{"", XKB_KEY_NoSymbol, 0}));

TEST(AppOrigin, OnlyAppMainIsTheAppOrigin) {
  EXPECT_TRUE(is_app_origin("app://main/index.html"));
  EXPECT_TRUE(is_app_origin("app://main/"));
  EXPECT_FALSE(is_app_origin("app://other/index.html"));
  EXPECT_FALSE(is_app_origin("app://main:8080/"));
  EXPECT_FALSE(is_app_origin("app://user@main/"));
  EXPECT_FALSE(is_app_origin("https://main/"));
  EXPECT_FALSE(is_app_origin("about:blank"));
  EXPECT_FALSE(is_app_origin(nullptr));
  EXPECT_EQ(app_url("index.html"), "app://main/index.html");
}

TEST(KeyRepeat, RepeatsAfterTheDelayThenEveryIntervalUntilRelease) {
  using namespace std::chrono_literals;
  KeyRepeat repeat;
  repeat.set_rate({500ms, 40ms, true});
  const auto t0 = KeyRepeat::Clock::time_point{} + 10s;
  repeat.press(38, true, t0);
  EXPECT_EQ(repeat.take_due(t0 + 499ms), std::nullopt);
  EXPECT_EQ(repeat.take_due(t0 + 500ms), 38u);
  EXPECT_EQ(repeat.take_due(t0 + 520ms), std::nullopt);
  EXPECT_EQ(repeat.take_due(t0 + 540ms), 38u);
  repeat.release(39);  // another key's release changes nothing
  EXPECT_EQ(repeat.take_due(t0 + 580ms), 38u);
  repeat.release(38);
  EXPECT_EQ(repeat.take_due(t0 + 10s), std::nullopt);
  EXPECT_EQ(repeat.deadline(), std::nullopt);
}

TEST(KeyRepeat, ANewPressTakesOverAndNonRepeatingKeysStopIt) {
  using namespace std::chrono_literals;
  KeyRepeat repeat;
  repeat.set_rate({500ms, 40ms, true});
  const auto t0 = KeyRepeat::Clock::time_point{} + 10s;
  repeat.press(38, true, t0);
  repeat.press(39, true, t0 + 100ms);
  EXPECT_EQ(repeat.take_due(t0 + 600ms), 39u);
  repeat.press(50, false, t0 + 700ms);  // Shift does not repeat, and ends the repeat
  EXPECT_EQ(repeat.take_due(t0 + 2s), std::nullopt);
  repeat.set_rate({500ms, 40ms, false});  // "xset r off"
  repeat.press(38, true, t0 + 3s);
  EXPECT_EQ(repeat.take_due(t0 + 5s), std::nullopt);
}

}  // namespace
}  // namespace mimble::linux_shell

#include "platform/linux/app_icon.h"

namespace mimble::linux_shell {
namespace {

TEST(AppIcon, TheEmbeddedImagesLoadSmallestFirst) {
  const AppIcon icon = load_app_icon();
  ASSERT_FALSE(icon.images.empty()) << "icons/*.png are embedded in the program";
  int previous = 0;
  for (const auto& image : icon.images) {
    const int width = gdk_pixbuf_get_width(image.get());
    EXPECT_GT(width, previous);
    EXPECT_EQ(width, gdk_pixbuf_get_height(image.get()));
    previous = width;
  }
  EXPECT_EQ(previous, 256);
}

}  // namespace
}  // namespace mimble::linux_shell

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/linux/painting.h"

namespace mimble::linux_shell {
namespace {

TEST(Painting, OnlyARenderNodeCountsAsAGpu) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("mimble-dri-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  EXPECT_FALSE(has_render_node(dir));  // no such directory
  fs::create_directories(dir);
  EXPECT_FALSE(has_render_node(dir));  // empty
  std::ofstream(dir / "card0").put('x');
  EXPECT_FALSE(has_render_node(dir));  // a display card but no render node
  std::ofstream(dir / "renderD128").put('x');
  EXPECT_TRUE(has_render_node(dir));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mimble::linux_shell
