#pragma once
// What the hooks hand on, recorded from the listener threads and read by the test thread:
// a Shell that records every `pet-input` (and the other events), an InputSink that records the
// hook's own calls with their typed text, and a wait for a number of lines.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "core/input/hook.h"
#include "core/app/shell.h"
#include "core/bridge/wire.h"
#include "platform/windows/text.h"

namespace mimble::test {

class EventLog {
public:
  void add(std::string line) {
    {
      const std::lock_guard lock(mutex_);
      lines_.push_back(std::move(line));
    }
    changed_.notify_all();
  }

  // The lines so far, once `count` of them that `keep` accepts have come or `timeout` passed.
  template <class Keep>
  std::vector<std::string> wait_for(std::size_t count, Keep keep,
                                    std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex_);
    std::vector<std::string> kept;
    changed_.wait_for(lock, timeout, [&] {
      kept.clear();
      for (const auto& line : lines_) {
        if (keep(line)) kept.push_back(line);
      }
      return kept.size() >= count;
    });
    return kept;
  }

  void clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
};

// Records "<event> <payload>" for each emission, pointer moves as pet-input events; window
// and menu operations do nothing.
class LoggingShell final : public Shell {
public:
  explicit LoggingShell(EventLog& log) : log_(log) {}
  void emit(std::string_view event, std::string payload_json) override {
    log_.add(std::string(event) + " " + payload_json);
  }
  void emit_pointer_move(std::string payload_json) override { emit(wire::event::kPetInput, std::move(payload_json)); }
  void pet_hide() override {}
  void pet_show() override {}
  void pet_set_keep_above(bool) override {}
  void pet_set_click_through(bool) override {}
  void pet_set_aside(bool) override {}
  void set_lock_item_checked(bool) override {}
  void show_trouble(std::string) override {}
  bool dashboard_exists() override { return false; }
  Result<> dashboard_unminimize() override { return {}; }
  Result<> dashboard_show() override { return {}; }
  Result<> dashboard_focus() override { return {}; }
  Result<> dashboard_create(const WindowConfig&) override { return {}; }
  void quit(int) override {}

private:
  EventLog& log_;
};

// Records "key <vk> down <text>" (text "-" when none), "key <vk> up", "button <n> down|up",
// "move", "wheel <notches> v|h".
class LoggingSink final : public InputSink {
public:
  explicit LoggingSink(EventLog& log) : log_(log) {}
  void on_key(unsigned vk, bool down, std::optional<KeyText> text) override {
    std::string line = "key " + std::to_string(vk) + (down ? " down " : " up");
    if (down) line += text ? utf8(*text) : std::string("-");
    log_.add(std::move(line));
  }
  void on_button(MouseButton button, bool down) override {
    log_.add("button " + std::to_string(static_cast<int>(button)) + (down ? " down" : " up"));
  }
  void on_move(long, long) override { log_.add("move"); }
  void on_wheel(long notches, bool horizontal) override {
    log_.add("wheel " + std::to_string(notches) + (horizontal ? " h" : " v"));
  }

private:
  // The hook hands its text on as the layout wrote it (UTF-16); the log is read as UTF-8.
  static std::string utf8(const KeyText& text) {
    if (const auto* utf8 = std::get_if<std::string_view>(&text)) return std::string(*utf8);
    const auto utf16 = std::get<std::u16string_view>(text);
    return win32::narrow({reinterpret_cast<const wchar_t*>(utf16.data()), utf16.size()});
  }

  EventLog& log_;
};

}  // namespace mimble::test
