// Cost of one frame's tracker pass: the live trackers advance every frame of a running puzzle.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "analytics/DurationTrackers.h"
#include "host/core/Statics.h"
#include "host/loop/World.h"

namespace {

void AdvanceLiveTrackers(benchmark::State& state) {
  // Each run builds its own world; the singleton from the previous run is gone with its world.
  Host::Statics::ResetAll();
  Host::World world;
  auto* trackers = Velmora::DurationTrackers::Instance();
  std::vector<std::shared_ptr<Velmora::DurationTracker>> held;
  for (int i = 0; i < state.range(0); ++i) held.push_back(trackers->AcquireTracker(0.0f));
  world.Step(1.0f / 60.0f);  // start the singleton
  for (auto _ : state) {
    trackers->Update();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(held.front()->Duration());
}
BENCHMARK(AdvanceLiveTrackers)->Arg(2)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
