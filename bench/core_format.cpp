// Cost of building one log line: every engine switch and bus warning formats text like this.
#include <benchmark/benchmark.h>

#include <string>

#include "host/core/Format.h"

namespace {

void FormatEngineStartLine(benchmark::State& state) {
  std::int64_t frame = 0;
  for (auto _ : state) {
    std::string line = Host::Format("[{0}] Starting primary engine: {1}", ++frame, "DeveloperEngine");
    benchmark::DoNotOptimize(line);
  }
}
BENCHMARK(FormatEngineStartLine);

void FormatMixedValues(benchmark::State& state) {
  for (auto _ : state) {
    std::string line = Host::Format("{0} of {1} at {2}, solved: {3}", 3, 12, 0.5f, true);
    benchmark::DoNotOptimize(line);
  }
}
BENCHMARK(FormatMixedValues);

}  // namespace

BENCHMARK_MAIN();
