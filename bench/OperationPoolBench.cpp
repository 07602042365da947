// Lending and returning pooled operations: after warm-up this must not allocate at all, since state
// transitions and async-host requests do it many times a frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "framework/OperationFactory.h"
#include "host/routines/Routine.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
// Set when a measured loop allocated, so the smoke run under ctest fails too.
bool allocationFault = false;
}  // namespace

// Every allocation of the process goes through here; only those made while counting are counted.
// The replacements pair malloc with free; g++ cannot see that through inlined news and deletes.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

Host::Routine Idle() { co_yield nullptr; }

void LendAndReturnPooledOperation(benchmark::State& state) {
  const std::shared_ptr<Host::IEnumerator> routine = Idle();
  const Host::Action callback([] {});
  // Warm-up: the pool's first use creates its five operations and list capacity.
  for (int i = 0; i < 10; ++i) Velmora::OperationFactory::GetOperation(routine, callback)->StopOperation();

  allocations = 0;
  long iterations = 0;
  for (auto _ : state) {
    counting = true;
    auto operation = Velmora::OperationFactory::GetOperation(routine, callback);
    operation->StopOperation();  // not started: gives it back, recycled, without a callback
    counting = false;
    benchmark::DoNotOptimize(operation);
    ++iterations;
  }
  state.counters["allocations_per_lend"] = iterations ? static_cast<double>(allocations) / static_cast<double>(iterations) : 0;
  if (allocations != 0) {
    allocationFault = true;
    state.SkipWithError("lending and returning a pooled operation allocated");
  }
}
BENCHMARK(LendAndReturnPooledOperation);

void LendFiveAtOnceAndReturnAll(benchmark::State& state) {
  const std::shared_ptr<Host::IEnumerator> routine = Idle();
  std::shared_ptr<Velmora::IOperation> lent[5];
  for (auto& op : lent) op = Velmora::OperationFactory::GetOperation(routine);
  Velmora::OperationFactory::ForceStopAllOperations();

  allocations = 0;
  for (auto _ : state) {
    counting = true;
    for (auto& op : lent) op = Velmora::OperationFactory::GetOperation(routine);
    Velmora::OperationFactory::ForceStopAllOperations();
    counting = false;
    benchmark::DoNotOptimize(lent);
  }
  if (allocations != 0) {
    allocationFault = true;
    state.SkipWithError("lending five pooled operations allocated");
  }
}
BENCHMARK(LendFiveAtOnceAndReturnAll);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return allocationFault ? 1 : 0;
}
