#pragma once
// A WindowSystem whose windows and views record every operation as one line of text in one
// list ("main show_quietly", "dashboard answer [...]"), with the event loop run by hand: the
// test's thread is the UI thread, and the loop runs what was queued for it, then whatever the
// test gives it to do, until it is ended.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/app.h"
#include "core/app/window.h"
#include "testing/manual_queue.h"

namespace mimble::test {

using Calls = std::vector<std::string>;

inline std::string flag(bool on) { return on ? "true" : "false"; }

class RecordingWindow final : public Window {
public:
  RecordingWindow(Calls& calls, std::string label, WindowEvents& events)
      : calls_(calls), label_(std::move(label)), events_(events) {}

  // The user or the system destroys the window.
  void destroy() {
    closed_ = true;
    events_.closed();
  }
  void move_to(PhysicalPosition position, double scale, std::string monitors = "1280x800+0+0*") {
    position_ = position;
    scale_ = scale;
    monitors_ = std::move(monitors);
    events_.moved(position, scale, monitors_);
  }

  bool closed() const override { return closed_; }
  void show_quietly() override { record("show_quietly"); }
  void hide() override { record("hide"); }
  void set_keep_above(bool on) override { record("set_keep_above " + flag(on)); }
  void set_click_through(bool on) override { record("set_click_through " + flag(on)); }
  Result<> unminimize() override { return step("unminimize"); }
  Result<> show() override { return step("show"); }
  Result<> bring_to_front() override { return step("bring_to_front"); }
  PhysicalRect outer_frame() override { return {position_.x, position_.y, 362, 322}; }
  void set_size(WindowSize size, ResizeAnchor anchor) override {
    record("set_size " + std::to_string(static_cast<int>(size.width)) + "x" +
           std::to_string(static_cast<int>(size.height)) + " about " + number(anchor.x) + "," + number(anchor.y));
  }
  void set_position(PhysicalPosition position) override {
    record("set_position " + std::to_string(position.x) + "," + std::to_string(position.y));
  }
  void set_input_region(std::vector<LogicalRect> region) override {
    std::string text = "set_input_region";
    for (const LogicalRect& r : region) {
      text += " " + number(r.x) + "," + number(r.y) + "," + number(r.width) + "x" + number(r.height);
    }
    record(text);
  }
  void start_drag() override { record("start_drag"); }
  void close() override { record("close"); }
  PhysicalPosition outer_position() override { return position_; }
  double scale_factor() override { return scale_; }
  std::string monitor_arrangement() override { return monitors_; }

  // The operation that fails, with this text.
  std::string failing, error;

private:
  void record(const std::string& what) { calls_.push_back(label_ + " " + what); }
  Result<> step(const std::string& what) {
    record(what);
    if (closed_) return fail("the window is closed");
    if (what == failing) return fail(error);
    return {};
  }

  static std::string number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  Calls& calls_;
  std::string label_;
  WindowEvents& events_;
  bool closed_ = false;
  PhysicalPosition position_{0, 0};
  double scale_ = 1;
  std::string monitors_ = "1280x800+0+0*";
};

class RecordingView final : public PageView {
public:
  RecordingView(Calls& calls, std::string label) : calls_(calls), label_(std::move(label)) {}
  void answer(std::string batch) override { calls_.push_back(label_ + " answer " + batch); }
  void wake_after(std::chrono::milliseconds delay) override {
    calls_.push_back(label_ + " wake_after " + std::to_string(delay.count()) + "ms");
  }

private:
  Calls& calls_;
  std::string label_;
};

class RecordingWindowSystem : public WindowSystem {
public:
  // What the shell made of one window: the newest of each label.
  struct Made {
    RecordingWindow* window;
    WindowEvents* events;
    PageChannel* channel;
    std::string script;
  };

  explicit RecordingWindowSystem(Calls& calls) : calls(calls) {}

  Calls& calls;
  ManualQueue queue;
  std::map<std::string, Made, std::less<>> made;
  std::string create_error;  // create_window fails with it when not empty
  std::function<void()> in_loop;  // what happens while the loop runs

  Made& operator[](std::string_view label) { return made.find(label)->second; }

  UiThread ui_thread() const override { return ui_; }
  const BridgeTransport& bridge_transport() const override { return transport_; }
  Result<WindowParts> create_window(const WindowConfig& config, std::string_view bridge_script,
                                    WindowEvents& events, PageChannel& channel,
                                    std::optional<PhysicalRect> pet) override {
    const std::string label(config.label);
    calls.push_back("create_window " + label + " " + std::to_string(config.width) + "x" +
                    std::to_string(config.height) +
                    (pet ? " beside " + std::to_string(pet->x) + "," + std::to_string(pet->y) : ""));
    if (!create_error.empty()) return fail(create_error);
    auto window = std::make_unique<RecordingWindow>(calls, label, events);
    made.insert_or_assign(label, Made{window.get(), &events, &channel, std::string(bridge_script)});
    return WindowParts{std::move(window), std::make_unique<RecordingView>(calls, label)};
  }
  int run_loop() override {
    calls.push_back("run_loop");
    running_ = true;
    queue.run_all();
    if (in_loop && running_) in_loop();
    queue.run_all();
    running_ = false;
    return exit_code_;
  }
  bool end_loop(int exit_code) override {
    calls.push_back("end_loop " + std::to_string(exit_code));
    if (!running_) return false;
    running_ = false;
    exit_code_ = exit_code;
    return true;
  }

private:
  UiThread ui_{queue};
  BridgeTransport transport_{"(() => undefined)()", "(() => undefined)()"};
  bool running_ = false;
  int exit_code_ = 0;
};

}  // namespace mimble::test
