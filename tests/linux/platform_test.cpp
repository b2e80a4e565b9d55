// Pure pieces of the Linux platform: the app origin, the icon, the painting choice. (The
// input listener's have their own tests in tests/linux.)
#include <gtest/gtest.h>

#include "platform/linux/app_origin.h"

namespace mimble::gtk {
namespace {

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

}  // namespace
}  // namespace mimble::gtk

#include "platform/linux/app_icon.h"

namespace mimble::gtk {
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
}  // namespace mimble::gtk

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/linux/painting.h"

namespace mimble::gtk {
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
}  // namespace mimble::gtk

#include "platform/linux/display_session.h"
#include "platform/linux/layer_surface.h"

namespace mimble::gtk {
namespace {

TEST(LayerSurface, SitsOnTheMonitorItOverlapsMostAtMarginsFromThatMonitorsCorner) {
  const DesktopMonitor left{{0, 0, 1280, 800}, {0, 0, 1280, 770}, true};
  const DesktopMonitor right{{1280, 100, 1024, 768}, {1280, 100, 1024, 768}, false};
  const std::vector<DesktopMonitor> two{left, right};
  struct Case {
    DesktopRect frame;
    std::vector<DesktopMonitor> monitors;
    LayerPlace place;
  };
  const Case cases[] = {
      {{894, 454, 362, 322}, two, {0, 894, 454}},
      {{1300, 200, 362, 322}, two, {1, 20, 100}},
      {{1100, 300, 362, 322}, two, {1, -180, 200}},  // more on the right one
      {{1000, 300, 362, 322}, two, {0, 1000, 300}},  // more on the left one
      {{5000, 5000, 362, 322}, two, {1, 3720, 4900}},  // on none: the nearest
      {{40, 50, 362, 322}, {}, {std::nullopt, 40, 50}},  // no monitors: from the origin
  };
  for (const Case& c : cases) EXPECT_EQ(layer_place(c.frame, c.monitors), c.place) << c.frame.x << "," << c.frame.y;
}

TEST(DisplaySession, AWaylandSessionUsesLayerSurfacesWhereOfferedElseXWaylandUnlessTheUserChose) {
  struct Case {
    SessionEnvironment environment;
    bool wayland;
    std::optional<std::string> backend;
  };
  const Case cases[] = {
      {{nullptr, nullptr, nullptr}, false, std::nullopt},
      {{nullptr, "x11", nullptr}, false, std::nullopt},
      {{"", "tty", nullptr}, false, std::nullopt},
      {{"wayland-0", nullptr, nullptr}, true, "x11"},
      {{nullptr, "wayland", nullptr}, true, "x11"},
      {{"wayland-0", "wayland", ""}, true, "x11"},
      {{"wayland-0", "wayland", "wayland"}, true, std::nullopt},  // the user's choice stands
      {{nullptr, nullptr, "x11"}, false, std::nullopt},
      // A compositor that offers layer surfaces: GTK's Wayland backend.
      {{"wayland-0", nullptr, nullptr, true}, true, "wayland"},
      {{nullptr, "wayland", "", true}, true, "wayland"},
      {{"wayland-0", "wayland", "x11", true}, true, std::nullopt},  // the user's choice stands
      {{nullptr, "x11", nullptr, true}, false, std::nullopt},       // not a Wayland session
  };
  for (const Case& c : cases) {
    const DisplayChoice choice = choose_display(c.environment);
    EXPECT_EQ(choice.wayland_session, c.wayland);
    EXPECT_EQ(choice.gdk_backend, c.backend);
  }
}

}  // namespace
}  // namespace mimble::gtk
