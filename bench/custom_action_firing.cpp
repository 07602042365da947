// Firing a registered custom action (look-up, preparation, arguments, callback) allocates nothing
// once the registry's invocation has served its largest action.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "host/core/Statics.h"
#include "host/loop/World.h"
#include "sequencer/CustomSequenceActionRegistrar.h"

namespace {
std::atomic<long> allocations{0};
}

// Every form of the global allocation functions counts and forwards to malloc, so they always pair.
namespace {
void* Counted(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t size) { return Counted(size); }
void* operator new[](std::size_t size) { return Counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace Velmora::Custom::DialogueSystem;

struct Receiver {
  float sum = 0;
  void OnMove(const std::vector<CustomActionParam*>& p) { sum += static_cast<float>(p[0]->intValue) + p[1]->floatValue; }
  void OnLabel(const std::vector<CustomActionParam*>& p) { sum += static_cast<float>(p[0]->stringValue.size()); }
};

void BM_FireCustomAction(benchmark::State& state) {
  // Google Benchmark calls this several times; each run starts from fresh statics and its own world.
  Host::Statics::ResetAll();
  Host::World world;
  Receiver receiver;
  auto* registrar = CustomSequenceActionRegistrar::Instance();
  registrar->Register("move-piece", CustomActionCallback(&receiver, &Receiver::OnMove), CustomActionDataType::Int,
                      CustomActionDataType::Float);
  registrar->Register("show-label", CustomActionCallback(&receiver, &Receiver::OnLabel), CustomActionDataType::String);
  auto fire = [&] {
    CustomActionInst* move = registrar->GetActionInstance("move-piece");
    move->SetIntParameter(0, 3);
    move->SetFloatParameter(1, 0.5f);
    move->Perform();
    CustomActionInst* label = registrar->GetActionInstance("show-label");
    label->SetStringParameter(0, "tile");
    label->Perform();
  };
  fire();  // warm-up
  const long before = allocations.load();
  for (auto _ : state) {
    fire();
    benchmark::DoNotOptimize(receiver.sum);
  }
  const long made = allocations.load() - before;
  state.counters["allocations"] = static_cast<double>(made);
  if (made != 0) state.SkipWithError("a firing allocated after warm-up");
}
BENCHMARK(BM_FireCustomAction);

}  // namespace

BENCHMARK_MAIN();
