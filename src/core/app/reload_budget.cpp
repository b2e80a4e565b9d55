#include "core/app/reload_budget.h"

namespace mimble {

bool ReloadBudget::failed(Clock::time_point now) {
  if (loaded_at_ && now - *loaded_at_ >= kRanWell) reloads_ = 0;
  loaded_at_.reset();  // the next load starts the next run
  if (reloads_ >= kReloads) return false;
  ++reloads_;
  return true;
}

}  // namespace mimble
