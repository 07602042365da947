// Firing a registered custom action (look-up, preparation, arguments, callback) allocates nothing
// once the registry's invocation has served its largest action.
#include <benchmark/benchmark.h>

#include "host/core/Statics.h"
#include "host/loop/World.h"
#include "sequencer/CustomSequenceActionRegistrar.h"
#include "support/AllocationCounter.h"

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
  long made = 0;
  {
    Bench::AllocationScope counted;
    for (auto _ : state) {
      fire();
      benchmark::DoNotOptimize(receiver.sum);
    }
    made = counted.Count();
  }
  state.counters["allocations"] = static_cast<double>(made);
  if (made != 0) state.SkipWithError("a firing allocated after warm-up");
}
BENCHMARK(BM_FireCustomAction);

}  // namespace

BENCHMARK_MAIN();
