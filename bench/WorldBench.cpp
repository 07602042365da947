// Cost of a lookup by type against the size of the rest of the world: one target among 0 and 1,000
// unrelated objects (each with a component of its own type) should cost about the same, and a
// remembered scene singleton (Camera::main) should cost next to nothing in a steady frame.
#include <benchmark/benchmark.h>

#include "host/camera/Camera.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "support/AllocationCounter.h"

namespace {

class Target : public Host::Component {};
class Unrelated : public Host::Component {};

void Populate(Host::World& world, int unrelated) {
  for (int i = 0; i < unrelated; ++i) world.CreateObject("Idle")->AddComponent<Unrelated>();
  world.CreateObject("Target")->AddComponent<Target>();
  for (int i = 0; i < unrelated; ++i) world.CreateObject("Idle")->AddComponent<Unrelated>();
}

// One lookup, timed in a world of range(0) unrelated objects on each side of the one target.
template <class Lookup>
void AmongUnrelated(benchmark::State& state, Lookup lookup) {
  Host::World world;
  Populate(world, static_cast<int>(state.range(0)));
  world.Step(1.0f / 60.0f);
  for (auto _ : state) benchmark::DoNotOptimize(lookup(world));
}

void FindObjectOfTypeAmongUnrelated(benchmark::State& state) {
  AmongUnrelated(state, [](Host::World& w) { return w.FindObjectOfType<Target>(); });
}
BENCHMARK(FindObjectOfTypeAmongUnrelated)->Arg(0)->Arg(1000);

void FindObjectsOfTypeAmongUnrelated(benchmark::State& state) {
  AmongUnrelated(state, [](Host::World& w) { return w.FindObjectsOfType<Target>(); });
}
BENCHMARK(FindObjectsOfTypeAmongUnrelated)->Arg(0)->Arg(1000);

void MainCameraInASteadyFrame(benchmark::State& state) {
  Host::World world;
  Populate(world, static_cast<int>(state.range(0)));
  auto* camera = world.CreateObject("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Host::Camera>();
  world.Step(1.0f / 60.0f);
  long made = 0;
  {
    Bench::AllocationScope counted;
    for (auto _ : state) benchmark::DoNotOptimize(Host::Camera::main());
    made = counted.Count();
  }
  state.counters["allocations"] = static_cast<double>(made);
  if (!Host::Camera::main()) state.SkipWithError("no main camera found");
}
BENCHMARK(MainCameraInASteadyFrame)->Arg(0)->Arg(1000);

// A whole frame of 1,000 idle objects: the walk over components, no lookups.
void StepWithIdleObjects(benchmark::State& state) {
  Host::World world;
  Populate(world, static_cast<int>(state.range(0)));
  for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(StepWithIdleObjects)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
