#include "core/app/reload_budget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mimble {
namespace {

using namespace std::chrono_literals;
using Clock = ReloadBudget::Clock;

// Steps: "L<seconds>" the page loaded at that time, "F<seconds>" it failed then; the
// expected answers of the failures, in order ("reload" or "spent").
struct Case {
  const char* name;
  std::vector<std::string> steps;
  std::vector<std::string> answers;
};

TEST(ReloadBudget, ThreeReloadsInARowGivenBackAfterTenSecondsOfRunning) {
  const Case cases[] = {
      {"three failures in a row, then spent", {"F0", "L1", "F2", "L3", "F4", "L5", "F6"},
       {"reload", "reload", "reload", "spent"}},
      {"spent stays spent", {"F0", "F1", "F2", "F3", "F30"}, {"reload", "reload", "reload", "spent", "spent"}},
      {"ten seconds after a load earn the reloads back", {"F0", "L1", "F2", "L3", "F4", "L5", "F15", "L16", "F17"},
       {"reload", "reload", "reload", "reload", "reload"}},
      {"just under ten seconds do not", {"F0", "L1", "F2", "L3", "F4", "L5", "F14.9"},
       {"reload", "reload", "reload", "spent"}},
      {"time without a load earns nothing", {"F0", "F1", "F2", "F100"}, {"reload", "reload", "reload", "spent"}},
      {"a long run before the first failure", {"L0", "F3600"}, {"reload"}},
  };
  for (const auto& c : cases) {
    ReloadBudget budget;
    std::vector<std::string> answers;
    for (const std::string& step : c.steps) {
      const auto at = Clock::time_point{} + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(std::stod(step.substr(1))));
      if (step[0] == 'L') {
        budget.loaded(at);
      } else {
        answers.push_back(budget.failed(at) ? "reload" : "spent");
      }
    }
    EXPECT_EQ(answers, c.answers) << c.name;
  }
}

}  // namespace
}  // namespace mimble
