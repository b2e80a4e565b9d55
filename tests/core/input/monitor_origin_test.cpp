#include "core/input/monitor_origin.h"

#include <gtest/gtest.h>

#include <vector>

namespace mimble {
namespace {

struct OriginCase {
  const char* name;
  std::vector<MonitorArea> monitors;
  ScreenPoint origin;
};

TEST(VirtualScreenOrigin, IsThePrimaryMonitorsCornerAmongThoseAnOutputShows) {
  const MonitorArea left{0, 0, 1920, 1080, false, true};
  const MonitorArea right{1920, 0, 2560, 1440, false, true};
  const OriginCase cases[] = {
      {"no monitors", {}, {0, 0}},
      {"one monitor", {{0, 0, 1280, 800, false, true}}, {0, 0}},
      {"primary right of another", {left, {1920, 0, 2560, 1440, true, true}}, {1920, 0}},
      {"primary left of another", {{0, 0, 1920, 1080, true, true}, right}, {0, 0}},
      {"primary below and right", {left, {1920, 1080, 800, 600, true, true}}, {1920, 1080}},
      {"no primary: the first shown", {right, left}, {1920, 0}},
      {"a monitor without outputs is skipped", {{640, 0, 640, 800, false, false}, left}, {0, 0}},
      {"a primary without outputs is skipped",
       {{640, 0, 640, 800, true, false}, left, right},
       {0, 0}},
      {"nothing shown at all", {{640, 0, 640, 800, true, false}}, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(virtual_screen_origin(c.monitors), c.origin) << c.name;
  }
}

}  // namespace
}  // namespace mimble
