// Cost of one message on the bus against a plain std::function call, and proof that a delivered
// message allocates nothing: every operator new in the timed loop is counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "framework/GrandCentralDispatch.h"

namespace {
std::atomic<std::size_t> allocations{0};
}  // namespace

// The replacements below pair malloc with free; g++ cannot see that through inlined news and deletes.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
  const std::size_t before = allocations.load(std::memory_order_relaxed);
  for (auto _ : state) send();
  const std::size_t made = allocations.load(std::memory_order_relaxed) - before;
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
