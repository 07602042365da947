// Cost of a lookup by type against the size of the rest of the world: one target among 0 and 1,000
// unrelated objects (each with a component of its own type) should cost about the same, and a
// remembered scene singleton (Camera::main) should cost next to nothing in a steady frame. Building
// and unloading a scene of K objects should cost in proportion to K.
//
// `bench_WorldBench --probe KIND K` runs no benchmark: it counts (callgrind's collection switched on
// around that work only, for tools/callgrind-screens) building a scene of K objects (build) or
// unloading one (unload).
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "host/camera/Camera.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "support/AllocationCounter.h"
#include "support/ProbeMain.h"

namespace {

class Target : public Host::Component {};
class Unrelated : public Host::Component {};

// A scene object's component with work in both update phases, so an unload also leaves their lists.
class Ticker : public Host::Component {
 public:
  int ticks = 0;
  static void Describe(Host::ComponentSchema<Ticker>& s) { s.Field("ticks", &Ticker::ticks); }
  void Update() override { ++ticks; }
  void LateUpdate() override { --ticks; }
};

}  // namespace

HOST_REGISTER_COMPONENT(Ticker)

namespace {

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

// A scene of `count` root objects, each with a ticker, and every tenth with two children of its own.
nlohmann::json SceneOf(int count) {
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    nlohmann::json object{{"name", "Object " + std::to_string(i)}, {"components", {{{"type", "Ticker"}}}}};
    if (i % 10 == 0) object["children"] = {{{"name", "Left"}, {"components", {{{"type", "Ticker"}}}}}, {{"name", "Right"}}};
    objects.push_back(std::move(object));
  }
  return {{"objects", objects}};
}

// The scene built, started and unloaded in a world that holds another scene of the same size, as a
// game keeps its start-up scene while a level comes and goes.
void BuildAndUnloadScene(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const nlohmann::json scene = SceneOf(count);
  Host::World world;
  world.BuildScene("Resident", "bench/Resident", scene, Host::LoadSceneMode::Additive);
  for (auto _ : state) {
    world.BuildScene("Level", "bench/Level", scene, Host::LoadSceneMode::Additive);
    world.Step(1.0f / 60.0f);
    world.UnloadSceneAsync("Level");
    world.Step(1.0f / 60.0f);
  }
  state.SetComplexityN(count);
}
BENCHMARK(BuildAndUnloadScene)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

int Probe(std::string_view kind, int count) {
  if (kind != "build" && kind != "unload") {
    std::fprintf(stderr, "probe: unknown kind '%.*s' (build, unload)\n", static_cast<int>(kind.size()), kind.data());
    return 2;
  }
  const nlohmann::json scene = SceneOf(count);
  Host::World world;
  world.BuildScene("Resident", "bench/Resident", scene, Host::LoadSceneMode::Additive);
  world.Step(1.0f / 60.0f);
  if (kind == "build") CALLGRIND_TOGGLE_COLLECT;
  world.BuildScene("Level", "bench/Level", scene, Host::LoadSceneMode::Additive);
  if (kind == "build") CALLGRIND_TOGGLE_COLLECT;
  world.Step(1.0f / 60.0f);
  // The unload is queued now and done at the next frame's start, with that frame's walk over what stays.
  world.UnloadSceneAsync("Level");
  if (kind == "unload") CALLGRIND_TOGGLE_COLLECT;
  world.Step(1.0f / 60.0f);
  if (kind == "unload") CALLGRIND_TOGGLE_COLLECT;
  if (world.GetSceneByName("Level").IsValid()) {
    std::fprintf(stderr, "probe: the scene was not unloaded\n");
    return 1;
  }
  std::printf("probe %.*s: %d objects\n", static_cast<int>(kind.size()), kind.data(), count);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return Bench::MainWithProbe(argc, argv, "build|unload", &Probe); }
