// Cost of one message on the bus against a plain std::function call, and proof that a delivered
// message allocates nothing: every operator new in the timed loop is counted.
#include <benchmark/benchmark.h>

#include <functional>

#include "framework/GrandCentralDispatch.h"
#include "support/AllocationCounter.h"

namespace {

struct IBenchCommand {};
struct IBenchRequest {};
struct IBenchBroadcast {};

struct Receiver {
  int total = 0;
  void Add(int value, bool twice) { total += twice ? 2 * value : value; }
  int Doubled(int value) { return total + 2 * value; }
};

using Velmora::GrandCentralDispatch;

// Runs the timed loop and reports the allocations made inside it; any allocation fails the benchmark.
template <class Send>
void Measure(benchmark::State& state, Send send) {
  long made = 0;
  {
    Bench::AllocationScope counted;
    for (auto _ : state) send();
    made = counted.Count();
  }
  state.counters["allocations"] = static_cast<double>(made);
  if (made != 0) state.SkipWithError("a delivered message allocated");
}

void DirectFunctionCall(benchmark::State& state) {
  Receiver receiver;
  const std::function<void(int, bool)> call = [&receiver](int value, bool twice) { receiver.Add(value, twice); };
  Measure(state, [&] {
    call(1, false);
    benchmark::DoNotOptimize(receiver.total);
  });
}
BENCHMARK(DirectFunctionCall);

void CommandSend(benchmark::State& state) {
  GrandCentralDispatch::Init();
  Receiver receiver;
  GrandCentralDispatch::RegisterCommand<IBenchCommand, int, bool>({&receiver, &Receiver::Add});
  Measure(state, [] { GrandCentralDispatch::Command<IBenchCommand, int, bool>(1, false); });
  benchmark::DoNotOptimize(receiver.total);
}
BENCHMARK(CommandSend);

void RequestAnswer(benchmark::State& state) {
  GrandCentralDispatch::Init();
  Receiver receiver;
  GrandCentralDispatch::RegisterRequest<IBenchRequest, int, int>({&receiver, &Receiver::Doubled});
  Measure(state, [] { benchmark::DoNotOptimize(GrandCentralDispatch::Request<IBenchRequest, int, int>(3)); });
}
BENCHMARK(RequestAnswer);

void BroadcastToThreeListeners(benchmark::State& state) {
  GrandCentralDispatch::Init();
  Receiver a, b, c;
  GrandCentralDispatch::RegisterBroadcastListener<IBenchBroadcast, int, bool>({&a, &Receiver::Add});
  GrandCentralDispatch::RegisterBroadcastListener<IBenchBroadcast, int, bool>({&b, &Receiver::Add});
  GrandCentralDispatch::RegisterBroadcastListener<IBenchBroadcast, int, bool>({&c, &Receiver::Add});
  Measure(state, [] { GrandCentralDispatch::Broadcast<IBenchBroadcast, int, bool>(1, true); });
  benchmark::DoNotOptimize(a.total + b.total + c.total);
}
BENCHMARK(BroadcastToThreeListeners);

}  // namespace

BENCHMARK_MAIN();
