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
  void set_size(WindowSize size, ResizeAnchor anchor) override {
    calls.push_back("size " + std::to_string(size.width) + "x" + std::to_string(size.height) + " about " +
                    std::to_string(anchor.x) + "," + std::to_string(anchor.y));
  }
  void set_position(PhysicalPosition position) override {
    calls.push_back("position " + std::to_string(position.x) + "," + std::to_string(position.y));
  }
  void set_input_region(std::vector<LogicalRect> region) override {
    calls.push_back("region of " + std::to_string(region.size()));
    this->region = std::move(region);
  }
  void start_drag() override { calls.push_back("drag"); }
  void focus() override { calls.push_back("focus"); }
  void close() override { calls.push_back("close"); }
  PhysicalPosition outer_position() override { return {-1280, 40}; }
  double scale_factor() override { return 2.0; }
  std::string monitor_arrangement() override { return "1920x1080+0+0*"; }
  std::vector<LogicalRect> region;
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
                    SizeCase{json::array({362, 322}), false, "width"},
                    // The point the resize keeps still, as fractions of the window.
                    SizeCase{{{"width", 400}, {"height", 300}, {"anchor", {{"x", 0.5}, {"y", 1}}}}, true, ""},
                    SizeCase{{{"width", 400}, {"height", 300}, {"anchor", {{"x", 1.5}, {"y", 1}}}}, false, "anchor.x"},
                    SizeCase{{{"width", 400}, {"height", 300}, {"anchor", {{"x", 0}}}}, false, "anchor.y"},
                    SizeCase{{{"width", 400}, {"height", 300}, {"anchor", "bottom"}}, false, "anchor"}));

TEST(WindowCommands, AResizeKeepsTheTopLeftCornerUnlessToldOtherwise) {
  RecordingWindow window;
  ASSERT_TRUE(dispatch_window_command(window, "window_set_size", {{"width", 400}, {"height", 300}})->ok());
  ASSERT_TRUE(dispatch_window_command(window, "window_set_size",
                                      {{"width", 400}, {"height", 300}, {"anchor", {{"x", 0.25}, {"y", 0.75}}}})
                  ->ok());
  EXPECT_EQ(window.calls, (std::vector<std::string>{"size 400.000000x300.000000 about 0.000000,0.000000",
                                                    "size 400.000000x300.000000 about 0.250000,0.750000"}));
}

struct CommandCase {
  const char* command;
  json args;
  const char* outcome;  // the call the window saw, or the argument the error names
};

class WindowPlacing : public testing::TestWithParam<CommandCase> {};

TEST_P(WindowPlacing, PositionsAndRegionsAreCheckedBeforeTheyReachTheWindow) {
  RecordingWindow window;
  const CommandCase& c = GetParam();
  auto result = dispatch_window_command(window, c.command, c.args);
  ASSERT_TRUE(result.has_value());
  if (result->ok()) {
    EXPECT_EQ(window.calls, std::vector<std::string>{c.outcome}) << c.args.dump();
  } else {
    EXPECT_TRUE(window.calls.empty()) << "nothing changes on a bad argument";
    EXPECT_NE(result->error().find(c.command), std::string::npos) << result->error();
    EXPECT_NE(result->error().find(c.outcome), std::string::npos) << result->error();
  }
}

json rect(double x, double y, double width, double height) {
  return {{"x", x}, {"y", y}, {"width", width}, {"height", height}};
}

json rects(std::size_t count) {
  json list = json::array();
  for (std::size_t i = 0; i < count; ++i) list.push_back(rect(0, 0, 1, 1));
  return list;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowPlacing,
    testing::Values(
        CommandCase{"window_set_position", {{"x", -1920}, {"y", 30.4}}, "position -1920,30"},
        CommandCase{"window_set_position", {{"x", 2e6}, {"y", 0}}, "\"x\""},
        CommandCase{"window_set_position", {{"x", 0}}, "\"y\""},
        CommandCase{"window_set_position", {{"x", kInf}, {"y", 0}}, "\"x\""},
        CommandCase{"window_set_position", json::array({1, 2}), "x and y"},
        CommandCase{"window_set_input_region", {{"rects", json::array({rect(-4, 10, 120.5, 80)})}}, "region of 1"},
        CommandCase{"window_set_input_region", {{"rects", json::array()}}, "region of 0"},
        CommandCase{"window_set_input_region", {{"rects", rects(32)}}, "region of 32"},
        CommandCase{"window_set_input_region", {{"rects", rects(33)}}, "at most 32"},
        CommandCase{"window_set_input_region", {{"rects", json::array({rect(0, 0, 1, 1), 7})}}, "rects[1]"},
        CommandCase{"window_set_input_region", {{"rects", json::array({rect(0, 0, -1, 1)})}}, "rects[0].width"},
        CommandCase{"window_set_input_region", {{"rects", json::array({rect(0, 0, 1, 1e9)})}}, "rects[0].height"},
        CommandCase{"window_set_input_region", {{"rects", json::array({{{"x", 0}, {"y", 0}, {"width", 1}}})}},
                    "rects[0].height"},
        CommandCase{"window_set_input_region", {{"rects", "all"}}, "\"rects\""},
        CommandCase{"window_set_input_region", json::object(), "\"rects\""}));

TEST(WindowCommands, QueriesAnswerFromTheWindow) {
  RecordingWindow window;
  auto position = dispatch_window_command(window, "window_outer_position", nullptr);
  ASSERT_TRUE(position && position->ok());
  EXPECT_EQ(position->value(), json({{"x", -1280}, {"y", 40}, {"scale", 2.0}, {"monitors", "1920x1080+0+0*"}}));
  auto scale = dispatch_window_command(window, "window_scale_factor", json::object());
  ASSERT_TRUE(scale && scale->ok());
  EXPECT_EQ(scale->value(), json(2.0));
}

TEST(WindowCommands, DragFocusAndCloseReachTheWindowOnce) {
  RecordingWindow window;
  EXPECT_TRUE(dispatch_window_command(window, "window_start_drag", nullptr)->ok());
  EXPECT_TRUE(dispatch_window_command(window, "window_focus", json::object())->ok());
  EXPECT_TRUE(dispatch_window_command(window, "window_close", nullptr)->ok());
  EXPECT_EQ(window.calls, (std::vector<std::string>{"drag", "focus", "close"}));
  auto bad = dispatch_window_command(window, "window_focus", json(5));
  ASSERT_TRUE(bad.has_value());
  EXPECT_FALSE(bad->ok());
  EXPECT_EQ(window.calls.size(), 3u);
}

TEST(WindowCommands, OtherNamesAreNotWindowCommands) {
  RecordingWindow window;
  EXPECT_FALSE(dispatch_window_command(window, "set_locked", nullptr).has_value());
  EXPECT_FALSE(dispatch_window_command(window, "window_minimize", nullptr).has_value());
  EXPECT_TRUE(window.calls.empty());
}

}  // namespace
}  // namespace mimble
