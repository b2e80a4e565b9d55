#pragma once
// What the host knows is wrong and the user should see, each as a short line with what to do
// about it: the tray's tooltip shows the lines and the dashboard lists them (the pages ask
// with list_notices and hear of changes through notices-changed). A notice stays for the rest
// of the run; a second one of the same kind replaces the first.
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mimble {

struct Notice {
  std::string id;    // the kind, also the pages' key: "input-devices", "settings", ...
  std::string text;  // what is wrong
  std::string fix;   // what to do
  friend bool operator==(const Notice&, const Notice&) = default;
};

// The kinds the host raises.
inline constexpr const char* kNoticeInputDevices = "input-devices";
inline constexpr const char* kNoticeSettings = "settings";
inline constexpr const char* kNoticePage = "page";

// Any thread.
class Notices {
public:
  // Adds the notice or replaces the one of its kind; false when nothing changed.
  bool add(Notice notice);
  std::vector<Notice> list() const;

private:
  mutable std::mutex mutex_;
  std::vector<Notice> notices_;
};

// [{"id":…,"text":…,"fix":…}, …] in the order they were raised, as a value and as text.
nlohmann::json notices_value(const std::vector<Notice>& notices);
std::string notices_json(const std::vector<Notice>& notices);
// The tray's line for them: each text with its fix, one per line; "" for none.
std::string notices_trouble_text(const std::vector<Notice>& notices);

}  // namespace mimble
