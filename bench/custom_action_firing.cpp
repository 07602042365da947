// Firing a registered custom action (look-up, preparation, arguments, callback), directly and through
// the CustomAction sequencer command, allocates nothing once the registry's invocation has served its
// largest action.
#include <benchmark/benchmark.h>

#include "host/core/Statics.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "sequencer/CustomActionPublishing.h"
#include "sequencer/CustomSequenceActionRegistrar.h"
#include "sequencer/SequencerCommandCustomAction.h"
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

// The same firings through the CustomAction sequencer command, with actions bound to a live publisher:
// name look-up, count checks, text conversion of every argument, the publisher check and the callback.
struct Publisher : Host::Component {
  float sum = 0;
  void OnMove(const std::vector<CustomActionParam*>& p) { sum += static_cast<float>(p[0]->intValue) + p[1]->floatValue; }
  void OnLabel(const std::vector<CustomActionParam*>& p) { sum += static_cast<float>(p[0]->stringValue.size()); }
};

void BM_CustomActionCommand(benchmark::State& state) {
  Host::Statics::ResetAll();
  Host::World world;
  auto* publisher = world.CreateObject("Publisher")->AddComponent<Publisher>();
  PublishCustomAction(publisher, "move-piece", &Publisher::OnMove, CustomActionDataType::Int, CustomActionDataType::Float);
  PublishCustomAction(publisher, "show-label", &Publisher::OnLabel, CustomActionDataType::String);
  // The sequencer makes a command object per step; here each is made once and started again, so what
  // is counted is the firing itself.
  SequencerCommandCustomAction move, label;
  move.Setup({"move-piece", "3", "0.5"}, nullptr, "bench");
  label.Setup({"show-label", "tile"}, nullptr, "bench");
  auto fire = [&] {
    move.Start();
    label.Start();
  };
  fire();  // warm-up
  long made = 0;
  {
    Bench::AllocationScope counted;
    for (auto _ : state) {
      fire();
      benchmark::DoNotOptimize(publisher->sum);
    }
    made = counted.Count();
  }
  state.counters["allocations"] = static_cast<double>(made);
  if (made != 0) state.SkipWithError("a CustomAction command allocated after warm-up");
  if (publisher->sum == 0) state.SkipWithError("the actions did not run");
}
BENCHMARK(BM_CustomActionCommand);

}  // namespace

BENCHMARK_MAIN();
