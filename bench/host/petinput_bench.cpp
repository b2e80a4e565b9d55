// Cost of turning one global input event into its pet-input JSON text: this runs on the
// listener thread inside the system's hook callback, so it must stay short.
#include <benchmark/benchmark.h>

#include "core/input/pet_input.h"

namespace {

// A letter key with its typed text: key name, label (typed text upper-cased) and JSON.
void petinput_keydown(benchmark::State& state) {
  unsigned vk = 65;
  std::string_view text = "a";
  for (auto _ : state) {
    benchmark::DoNotOptimize(vk);
    benchmark::DoNotOptimize(text);
    std::string json = mimble::key_down_payload(vk, text);
    benchmark::DoNotOptimize(json);
  }
}
BENCHMARK(petinput_keydown);

void petinput_move(benchmark::State& state) {
  long x = 1280, y = -40;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
    std::string json = mimble::move_json(x, y);
    benchmark::DoNotOptimize(json);
  }
}
BENCHMARK(petinput_move);

}  // namespace

BENCHMARK_MAIN();
