// Cost of one message on the bus against a plain std::function call, and proof that a delivered
// message allocates nothing: every operator new in the timed loop is counted.
//
// `bench_BusBench --probe send|request|direct N` runs no benchmark: it makes N command sends, N
// requests or N direct calls with callgrind's collection switched on around them only, so
// tools/callgrind-frame can print instructions per call side by side.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <functional>
#include <string_view>

#include "framework/GrandCentralDispatch.h"
#include "support/AllocationCounter.h"
#include "support/ProbeMain.h"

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

// The probe's calls are not inlined into the loop, so each one costs what a caller elsewhere pays.
[[gnu::noinline]] void SendOnce() { GrandCentralDispatch::Command<IBenchCommand, int, bool>(1, false); }
[[gnu::noinline]] int RequestOnce() { return GrandCentralDispatch::Request<IBenchRequest, int, int>(3); }
[[gnu::noinline]] void CallOnce(const std::function<void(int, bool)>& call) { call(1, false); }

int Probe(std::string_view kind, int calls) {
  GrandCentralDispatch::Init();
  Receiver receiver;
  GrandCentralDispatch::RegisterCommand<IBenchCommand, int, bool>({&receiver, &Receiver::Add});
  GrandCentralDispatch::RegisterRequest<IBenchRequest, int, int>({&receiver, &Receiver::Doubled});
  const std::function<void(int, bool)> call = [&receiver](int value, bool twice) { receiver.Add(value, twice); };
  int answers = 0;
  if (kind != "send" && kind != "request" && kind != "direct") {
    std::fprintf(stderr, "probe: unknown kind (send, request, direct)\n");
    return 2;
  }
  // One loop per kind, so each pays the same loop around its call.
  CALLGRIND_TOGGLE_COLLECT;
  if (kind == "send")
    for (int i = 0; i < calls; ++i) SendOnce();
  else if (kind == "request")
    for (int i = 0; i < calls; ++i) answers += RequestOnce();
  else
    for (int i = 0; i < calls; ++i) CallOnce(call);
  CALLGRIND_TOGGLE_COLLECT;
  std::printf("probe %.*s: %d calls, total %d\n", static_cast<int>(kind.size()), kind.data(), calls, receiver.total + answers);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return Bench::MainWithProbe(argc, argv, "send|request|direct", &Probe); }
