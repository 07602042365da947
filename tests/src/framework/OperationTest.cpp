// Operations on the async host: stepping, pause and resume, pooled recycling, compounds and queues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/AsyncManager.h"
#include "framework/BackgroundTask.h"
#include "framework/AsynchronousOperationQueue.h"
#include "framework/CompoundOperation.h"
#include "framework/ComponentOperation.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/Operation.h"
#include "framework/OperationFactory.h"
#include "host/routines/Routine.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;
using Steps = std::vector<std::string>;

class OperationTest : public Testing::WorldFixture {
 protected:
  Steps steps;

  // Records one entry per step: name.1, name.2, ... then ends.
  Host::Routine Counting(std::string name, int count) {
    for (int i = 1; i <= count; ++i) {
      steps.push_back(name + "." + std::to_string(i));
      co_yield nullptr;
    }
  }
  Host::Action Record(std::string text) {
    return Host::Action([this, text] { steps.push_back(text); });
  }
};

TEST_F(OperationTest, RunsOnTheAsyncHostAndCallsBackOnceAtTheEnd) {
  auto op = std::make_shared<Operation>(Counting("a", 2), Record("done"));
  ASSERT_TRUE(op->StartOperation());
  EXPECT_EQ(op->GetTarget().Get(), SceneSingleton<AsyncManager>::Instance()) << "an empty target becomes the host";
  EXPECT_EQ(SceneSingleton<AsyncManager>::Instance()->gameObject()->name, "(singleton) Velmora.AsyncManager");
  EXPECT_EQ(steps, (Steps{"a.1"})) << "the first step runs inside the start";
  Frames(3);
  EXPECT_EQ(steps, (Steps{"a.1", "a.2", "done"}));
  EXPECT_TRUE(op->IsOperationRunning()) << "stays running after the routine ended by itself";
  EXPECT_FALSE(std::make_shared<Operation>()->StartOperation()) << "no routine, no start";
}

TEST_F(OperationTest, PauseHoldsTheRoutineAndResumeContinuesFromTheSameStep) {
  auto op = std::make_shared<Operation>(Counting("a", 3), Record("done"));
  EXPECT_FALSE(op->ResumeOperation(false)) << "not paused";
  op->PauseOperation();
  EXPECT_FALSE(op->ResumeOperation(false)) << "paused but not running";
  op->StartOperation();
  Frames(5);
  EXPECT_EQ(steps, Steps{}) << "starting does not clear a pause";
  EXPECT_TRUE(op->ResumeOperation(false));
  Frame();
  EXPECT_EQ(steps, (Steps{"a.1"}));
  op->PauseOperation();
  Frames(4);
  EXPECT_EQ(steps, (Steps{"a.1"}));
  op->ResumeOperation(false);
  Frames(3);
  EXPECT_EQ(steps, (Steps{"a.1", "a.2", "a.3", "done"}));
}

TEST_F(OperationTest, StopNeverCallsBackAndADestroyedHostFallsBackToTheAsyncHost) {
  auto* other = world->CreateObject("Other")->AddComponent<Host::Component>();
  auto op = std::make_shared<Operation>(Counting("a", 5), Record("done"));
  op->SetTarget(Host::Handle<Host::Component>(other));
  op->StartOperation();
  world->DestroyImmediate(other->gameObject());
  op->StopOperation();  // host gone: nothing to stop
  op->StartOperation();
  EXPECT_EQ(op->GetTarget().Get(), SceneSingleton<AsyncManager>::Instance());
  Frame();
  op->StopOperation();
  EXPECT_FALSE(op->IsOperationRunning());
  Frames(6);
  EXPECT_EQ(steps, (Steps{"a.1", "a.2", "a.3"})) << "the routine went on where it was, and stopped";
}

TEST_F(OperationTest, PooledOperationCallbackAskingForANewOneGetsADifferentObject) {
  std::shared_ptr<IOperation> first, second;
  int availableInCallback = -1;
  first = OperationFactory::GetOperation(Counting("a", 1), Host::Action([&] {
                                           availableInCallback = OperationFactory::Available();
                                           second = OperationFactory::GetOperation(Counting("b", 1));
                                           second->StartOperation();
                                         }));
  const int availableBefore = OperationFactory::Available();
  first->StartOperation();
  Frame();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second.get(), first.get());
  EXPECT_EQ(availableInCallback, availableBefore) << "the finishing one goes back only after its callback";
  EXPECT_EQ(steps, (Steps{"a.1", "b.1"}));
  Frame();
  EXPECT_EQ(OperationFactory::LentCount(), 0) << "both gave themselves back";
  EXPECT_FALSE(first->IsOperationRunning()) << "returned operations are blank";
}

TEST_F(OperationTest, StoppingAPooledOperationReturnsItBlankOnceWithoutCallback) {
  auto op = OperationFactory::GetOperation(Counting("a", 3), Record("done"));
  op->StartOperation();
  const int available = OperationFactory::Available();
  op->StopOperation();
  op->StopOperation();  // already in the pool
  EXPECT_EQ(OperationFactory::Available(), available + 1);
  EXPECT_EQ(OperationFactory::LentCount(), 0);
  auto& blank = dynamic_cast<Operation&>(*op);
  EXPECT_EQ(blank.CoroutineEnumerator, nullptr);
  EXPECT_FALSE(blank.GetCallback());
  Frames(3);
  EXPECT_EQ(steps, (Steps{"a.1"}));
}

TEST_F(OperationTest, PoolGrowsPastFiveAndForceStopGivesEverythingBack) {
  std::vector<std::shared_ptr<IOperation>> lent;
  for (int i = 0; i < 7; ++i) {
    lent.push_back(OperationFactory::GetOperation(Counting("op", 10), Record("done")));
    lent.back()->StartOperation();
  }
  EXPECT_EQ(OperationFactory::LentCount(), 7);
  OperationFactory::ForceStopAllOperations();
  EXPECT_EQ(OperationFactory::LentCount(), 0);
  EXPECT_EQ(OperationFactory::Available(), 7);
  steps.clear();
  Frames(2);
  EXPECT_EQ(steps, Steps{}) << "no routine goes on and no callback ran";
}

TEST_F(OperationTest, RoutineThatEndsInItsFirstStepStillReturnsItsOperationBlank) {
  auto op = OperationFactory::GetOperation(Counting("a", 0), Record("done"));
  EXPECT_TRUE(op->StartOperation());
  EXPECT_EQ(steps, (Steps{"done"}));
  EXPECT_FALSE(op->IsOperationRunning()) << "recycled during its own start, it must not keep the handle";
  EXPECT_EQ(OperationFactory::LentCount(), 0);
}

// A member whose completion the test triggers by hand.
class ManualOperation : public IOperation, public ICallback {
 public:
  explicit ManualOperation(bool startsOk, bool completesAtStart = false)
      : startsOk_(startsOk), completesAtStart_(completesAtStart) {}
  bool IsOperationPaused() const override { return false; }
  bool IsOperationRunning() const override { return started; }
  void PauseOperation() override {}
  bool ResumeOperation(bool) override { return false; }
  bool StartOperation() override {
    ++starts;
    started = startsOk_;
    if (startsOk_ && completesAtStart_) Complete();
    return startsOk_;
  }
  void StopOperation() override {}
  const Host::Action& GetCallback() const override { return callback; }
  void SetCallback(Host::Action c) override { callback = std::move(c); }
  void Complete() {
    const Host::Action c = callback;
    if (c) c();
  }
  Host::Action callback;
  bool started = false;
  int starts = 0;

 private:
  bool startsOk_, completesAtStart_;
};

TEST_F(OperationTest, CompoundCallsBackOnceAfterTheLastMember) {
  auto compound = std::make_shared<CompoundOperation>();
  auto a = std::make_shared<ManualOperation>(true), b = std::make_shared<ManualOperation>(true);
  int calls = 0;
  compound->SetCallback(Host::Action([&] { ++calls; }));
  compound->AddOperation(a);
  compound->AddOperation(b);
  compound->AddOperation(a);
  EXPECT_EQ(compound->Operations().size(), 2u) << "the same operation is kept once";
  EXPECT_TRUE(compound->StartOperation());
  a->Complete();
  EXPECT_EQ(calls, 0);
  b->Complete();
  EXPECT_EQ(calls, 1);
  a->Complete();
  EXPECT_EQ(calls, 1) << "a further completion does not call back again";
}

TEST_F(OperationTest, CompoundDropsFailedMembersAndIdlesWhenAllFail) {
  struct Case {
    const char* name;
    bool firstStarts, firstCompletesAtStart, secondStarts;
    bool started;
    int callsAfterStart;
  } cases[] = {
      {"one fails, the other completes later", true, false, false, true, 0},
      // Completed inside its start while the other failed: only the check after the removal sees it.
      {"one fails, the other completes during start", true, true, false, true, 1},
      {"all fail", false, false, false, false, 0},
  };
  for (const auto& c : cases) {
    auto compound = std::make_shared<CompoundOperation>();
    auto first = std::make_shared<ManualOperation>(c.firstStarts, c.firstCompletesAtStart);
    auto second = std::make_shared<ManualOperation>(c.secondStarts);
    int calls = 0;
    compound->SetCallback(Host::Action([&] { ++calls; }));
    compound->AddOperation(first);
    compound->AddOperation(second);
    EXPECT_EQ(compound->StartOperation(), c.started) << c.name;
    EXPECT_EQ(calls, c.callsAfterStart) << c.name;
    EXPECT_EQ(compound->IsOperationRunning(), c.started) << c.name;
    if (c.firstStarts && !c.firstCompletesAtStart) first->Complete();
    EXPECT_EQ(calls, c.started ? 1 : 0) << c.name << ": after the remaining member completed";
  }
}

TEST_F(OperationTest, CompoundPauseResumeAndStopOnlyWarn) {
  auto compound = std::make_shared<CompoundOperation>();
  auto a = std::make_shared<ManualOperation>(true);
  compound->AddOperation(a);
  compound->StartOperation();
  compound->PauseOperation();
  EXPECT_FALSE(compound->ResumeOperation(false));
  compound->StopOperation();
  EXPECT_TRUE(Host::Log::Contains("Pausing a CompoundOperation is not supported."));
  EXPECT_TRUE(Host::Log::Contains("Pause and resume of CompoundOperations is not supported."));
  EXPECT_TRUE(Host::Log::Contains("Stopping a CompoundOperation is not supported."));
  EXPECT_TRUE(compound->IsOperationRunning());
  EXPECT_FALSE(compound->IsOperationPaused());
  compound->Recycle();
  EXPECT_FALSE(compound->IsOperationRunning());
  EXPECT_TRUE(compound->Operations().empty());
  EXPECT_EQ(compound->TimeOpStarted, 0);
}

TEST_F(OperationTest, QueueRunsEachOnceInOrder) {
  auto queue = std::make_shared<AsynchronousOperationQueue>();
  auto a = std::make_shared<Operation>(Counting("a", 2));
  auto b = std::make_shared<Operation>(Counting("b", 1));
  auto c = std::make_shared<ManualOperation>(true, true);  // completes inside its start
  auto d = std::make_shared<Operation>(Counting("d", 1));
  queue->QueueOperation(a);
  queue->QueueOperation(b);
  queue->QueueOperation(a);
  queue->QueueOperation(c);
  queue->QueueOperation(d);
  EXPECT_EQ(queue->Count(), 4u);
  Frames(8);
  EXPECT_EQ(steps, (Steps{"a.1", "a.2", "b.1", "d.1"}));
  EXPECT_EQ(c->starts, 1);
  EXPECT_EQ(queue->Count(), 0u);
}

TEST_F(OperationTest, AsyncHostServesItsBusKeysFromStartUntilDestroyed) {
  using Routine = std::shared_ptr<Host::IEnumerator>;
  auto* host = SceneSingleton<AsyncManager>::Instance();
  EXPECT_FALSE(GrandCentralDispatch::IsRequestRegistered<AsyncManager>()) << "registers when it starts";
  Frame();
  EXPECT_EQ(GrandCentralDispatch::Request<AsyncManager>(), host);
  auto handle = GrandCentralDispatch::Request<IStartCoroutine, Routine, Host::RoutineHandle>(Counting("r", 5));
  EXPECT_TRUE(handle.IsRunning());
  GrandCentralDispatch::Command<IStopCoroutine, Host::RoutineHandle>(handle);
  EXPECT_FALSE(handle.IsRunning());
  auto op = GrandCentralDispatch::Request<IStartOperation, Routine, Host::Action, std::shared_ptr<IOperation>>(
      Counting("o", 1), Record("op done"));
  EXPECT_EQ(dynamic_cast<Operation&>(*op).GetTarget().Get(), host);
  Frame();
  EXPECT_EQ(steps, (Steps{"r.1", "o.1", "op done"}));

  world->DestroyImmediate(host->gameObject());
  EXPECT_FALSE(GrandCentralDispatch::IsRequestRegistered<AsyncManager>());
  EXPECT_FALSE((GrandCentralDispatch::IsRequestRegistered<IStartCoroutine, Routine, Host::RoutineHandle>()));
  EXPECT_FALSE(
      (GrandCentralDispatch::IsRequestRegistered<IStartOperation, Routine, Host::Action, std::shared_ptr<IOperation>>()));
  EXPECT_FALSE((GrandCentralDispatch::IsRequestRegistered<IStartThread, Routine, std::shared_ptr<BackgroundTask>>()));
  EXPECT_FALSE((GrandCentralDispatch::IsRequestRegistered<IStartThread, Routine, Host::Action,
                                                          std::shared_ptr<BackgroundTask>>()));
  Host::Log::ClearCaptured();
  GrandCentralDispatch::Command<IStopCoroutine, Host::RoutineHandle>(handle);
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 1u) << "the stop command has no handler any more";
  EXPECT_THROW(GrandCentralDispatch::Request<AsyncManager>(), MissingRequestException);
  EXPECT_EQ(SceneSingleton<AsyncManager>::Instance(), nullptr);
  EXPECT_FALSE(std::make_shared<Operation>(Counting("late", 1))->StartOperation()) << "no host after quitting";
}

TEST_F(OperationTest, QuittingStopsEveryRoutineOnTheHost) {
  auto* host = SceneSingleton<AsyncManager>::Instance();
  host->StartCoroutine(Counting("a", 5));
  world->Quit();
  Frames(3);
  EXPECT_EQ(steps, (Steps{"a.1"}));
}

// Ends by recording, as a subclass of the component form decides.
class RecordingComponentOperation : public ComponentOperation {
 public:
  Steps* steps = nullptr;

 protected:
  void Finish() override { steps->push_back("finished"); }
};

TEST_F(OperationTest, ComponentFormRunsOnItselfAndKeepsItsHandleAfterAStop) {
  auto* op = world->CreateObject("Op")->AddComponent<RecordingComponentOperation>();
  op->steps = &steps;
  EXPECT_FALSE(op->StartOperation()) << "no routine";
  op->CoroutineEnumerator = Counting("c", 2);
  ASSERT_TRUE(op->StartOperation());
  op->PauseOperation();
  Frames(3);
  EXPECT_TRUE(op->ResumeOperation(false));
  Frames(3);
  EXPECT_EQ(steps, (Steps{"c.1", "c.2", "finished"}));

  steps.clear();
  op->CoroutineEnumerator = Counting("d", 5);
  op->StartOperation();
  op->StopOperation();
  Frames(3);
  EXPECT_EQ(steps, (Steps{"d.1"}));
  EXPECT_TRUE(op->IsOperationRunning()) << "the component form keeps its handle after a stop";
}

}  // namespace
