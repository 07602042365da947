// Lending and returning pooled operations: after warm-up this must not allocate at all, since state
// transitions and async-host requests do it many times a frame.
#include <benchmark/benchmark.h>

#include "framework/OperationFactory.h"
#include "host/routines/Routine.h"
#include "support/AllocationCounter.h"

namespace {
// Set when a measured loop allocated, so the smoke run under ctest fails too.
bool allocationFault = false;
}  // namespace

namespace {

Host::Routine Idle() { co_yield nullptr; }

void LendAndReturnPooledOperation(benchmark::State& state) {
  const std::shared_ptr<Host::IEnumerator> routine = Idle();
  const Host::Action callback([] {});
  // Warm-up: the pool's first use creates its five operations and list capacity.
  for (int i = 0; i < 10; ++i) Velmora::OperationFactory::GetOperation(routine, callback)->StopOperation();

  Bench::ResetAllocations();
  long iterations = 0;
  for (auto _ : state) {
    Bench::CountAllocations(true);
    auto operation = Velmora::OperationFactory::GetOperation(routine, callback);
    operation->StopOperation();  // not started: gives it back, recycled, without a callback
    Bench::CountAllocations(false);
    benchmark::DoNotOptimize(operation);
    ++iterations;
  }
  state.counters["allocations_per_lend"] = iterations ? static_cast<double>(Bench::Allocations()) / static_cast<double>(iterations) : 0;
  if (Bench::Allocations() != 0) {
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

  Bench::ResetAllocations();
  for (auto _ : state) {
    Bench::CountAllocations(true);
    for (auto& op : lent) op = Velmora::OperationFactory::GetOperation(routine);
    Velmora::OperationFactory::ForceStopAllOperations();
    Bench::CountAllocations(false);
    benchmark::DoNotOptimize(lent);
  }
  if (Bench::Allocations() != 0) {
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
