#include "core/app/notices.h"

#include <algorithm>

namespace mimble {

bool Notices::add(Notice notice) {
  const std::lock_guard lock(mutex_);
  const auto same = std::find_if(notices_.begin(), notices_.end(), [&](const Notice& n) { return n.id == notice.id; });
  if (same == notices_.end()) {
    notices_.push_back(std::move(notice));
    return true;
  }
  if (*same == notice) return false;
  *same = std::move(notice);
  return true;
}

std::vector<Notice> Notices::list() const {
  const std::lock_guard lock(mutex_);
  return notices_;
}

nlohmann::json notices_value(const std::vector<Notice>& notices) {
  auto list = nlohmann::json::array();
  for (const Notice& notice : notices) {
    list.push_back({{"id", notice.id}, {"text", notice.text}, {"fix", notice.fix}});
  }
  return list;
}

std::string notices_json(const std::vector<Notice>& notices) {
  // A folder's name in a text need not be UTF-8: its bytes are repaired, never refused.
  return notices_value(notices).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string notices_trouble_text(const std::vector<Notice>& notices) {
  std::string out;
  for (const Notice& notice : notices) {
    if (!out.empty()) out += '\n';
    out += notice.text + " " + notice.fix;
  }
  return out;
}

}  // namespace mimble
