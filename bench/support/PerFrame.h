// Times one frame per iteration of a benchmark and reports the heap allocations per frame; a screen
// or board that could not be reached skips the benchmark with its error.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "support/AllocationCounter.h"

namespace Bench {

template <class Frame>
void PerFrame(benchmark::State& state, const std::string& error, Frame frame) {
  if (!error.empty()) return state.SkipWithError(error.c_str());
  long made = 0;
  {
    AllocationScope counted;
    for (auto _ : state) frame();
    made = counted.Count();
  }
  state.counters["allocations/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}

}  // namespace Bench
