// Window operations a page may ask for: argument checks and what reaches the window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/bridge/window_commands.h"

namespace mimble {
namespace {

using nlohmann::json;

struct RecordingWindow : WindowTarget {
  std::vector<std::string> calls;
  void set_size(WindowSize size) override {
    calls.push_back("size " + std::to_string(size.width) + "x" + std::to_string(size.height));
  }
  void start_drag() override { calls.push_back("drag"); }
  void focus() override { calls.push_back("focus"); }
  PhysicalPosition outer_position() override { return {-1280, 40}; }
  double scale_factor() override { return 2.0; }
};

struct SizeCase {
  json args;
  bool ok;
  const char* error_mentions;  // the argument the error names
};

class WindowSetSize : public testing::TestWithParam<SizeCase> {};

TEST_P(WindowSetSize, AcceptsOnlyFinitePositiveSizesUpToTheLargestPet) {
  RecordingWindow window;
  auto result = dispatch_window_command(window, "window_set_size", GetParam().args);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->ok(), GetParam().ok) << GetParam().args.dump();
  if (GetParam().ok) {
    EXPECT_EQ(window.calls.size(), 1u);
  } else {
    EXPECT_TRUE(window.calls.empty()) << "nothing changes on a bad size";
    EXPECT_NE(result->error().find("window_set_size"), std::string::npos) << result->error();
    EXPECT_NE(result->error().find(GetParam().error_mentions), std::string::npos) << result->error();
  }
}

const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, WindowSetSize,
    testing::Values(SizeCase{{{"width", 362}, {"height", 322}}, true, ""},
                    SizeCase{{{"width", 181.5}, {"height", 0.5}}, true, ""},
                    SizeCase{{{"width", 905}, {"height", 905}}, true, ""},
                    SizeCase{{{"width", 905.5}, {"height", 10}}, false, "width"},
                    SizeCase{{{"width", 10}, {"height", 16384}}, false, "height"},
                    SizeCase{{{"width", 10}, {"height", 0}}, false, "height"},
                    SizeCase{{{"width", -5}, {"height", 10}}, false, "width"},
                    SizeCase{{{"width", kInf}, {"height", 10}}, false, "width"},
                    SizeCase{{{"width", "362"}, {"height", 10}}, false, "width"},
                    SizeCase{{{"width", 10}}, false, "height"},
                    SizeCase{json::object(), false, "width"},
                    SizeCase{nullptr, false, "width"},
                    SizeCase{json::array({362, 322}), false, "width"}));

TEST(WindowCommands, QueriesAnswerFromTheWindow) {
  RecordingWindow window;
  auto position = dispatch_window_command(window, "window_outer_position", nullptr);
  ASSERT_TRUE(position && position->ok());
  EXPECT_EQ(position->value(), json({{"x", -1280}, {"y", 40}}));
  auto scale = dispatch_window_command(window, "window_scale_factor", json::object());
  ASSERT_TRUE(scale && scale->ok());
  EXPECT_EQ(scale->value(), json(2.0));
}

TEST(WindowCommands, DragAndFocusReachTheWindowOnce) {
  RecordingWindow window;
  EXPECT_TRUE(dispatch_window_command(window, "window_start_drag", nullptr)->ok());
  EXPECT_TRUE(dispatch_window_command(window, "window_focus", json::object())->ok());
  EXPECT_EQ(window.calls, (std::vector<std::string>{"drag", "focus"}));
  auto bad = dispatch_window_command(window, "window_focus", json(5));
  ASSERT_TRUE(bad.has_value());
  EXPECT_FALSE(bad->ok());
  EXPECT_EQ(window.calls.size(), 2u);
}

TEST(WindowCommands, OtherNamesAreNotWindowCommands) {
  RecordingWindow window;
  EXPECT_FALSE(dispatch_window_command(window, "set_locked", nullptr).has_value());
  EXPECT_FALSE(dispatch_window_command(window, "window_close", nullptr).has_value());
  EXPECT_TRUE(window.calls.empty());
}

}  // namespace
}  // namespace mimble
