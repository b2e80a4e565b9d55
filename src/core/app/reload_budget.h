#pragma once
// When a page's web process fails the page is reloaded, three times in a row at most: a page
// that keeps failing is left alone rather than reloaded for ever. A page that has then run for
// 10 s without failing earns its reloads back, so a pet left on for weeks may meet more
// failures than a budget for the whole run would allow. Pure: the caller passes the clock.
#include <chrono>
#include <optional>

namespace mimble {

class ReloadBudget {
public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kReloads = 3;
  static constexpr std::chrono::seconds kRanWell{10};

  // The page has loaded (again).
  void loaded(Clock::time_point now) { loaded_at_ = now; }
  // The page's web process failed: true when the page is to be reloaded, false when the
  // budget is spent.
  bool failed(Clock::time_point now);

private:
  int reloads_ = 0;
  std::optional<Clock::time_point> loaded_at_;
};

}  // namespace mimble
