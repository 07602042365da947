// Work off the main thread: thread-hopping routines, threaded functions and the host's thread requests.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "framework/AsyncManager.h"
#include "framework/BackgroundTask.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/TaskYield.h"
#include "framework/ThreadHoppingComponentOperation.h"
#include "framework/FiniteStateMachine.h"
#include "framework/ThreadHoppingOperation.h"
#include "framework/ThreadedOperation.h"
#include "host/routines/Routine.h"
#include "host/threads/ThreadPool.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;
using Ids = std::vector<std::thread::id>;

// Drives work that leaves the main thread and checks where each step and callback lands, by
// comparing thread ids with the one the fixture records. Tests either pump frames until a
// condition holds or, when the callback comes from a worker, block on a promise. Hops is the
// shared probe: it writes one id per step, so four ids mean that it ran to its end. Later tests
// send the same probe through a thread request, a component and a state machine.
class ThreadOperationTest : public Testing::WorldFixture {
 protected:
  // Frames with a short real pause between them, so the workers get their turn; bounded, never hangs.
  bool PumpUntil(const std::function<bool()>& condition) {
    // The condition is read before the first frame, so one that already holds steps none. One that
    // never holds costs 5000 sleeps of 1 ms, at least five seconds, before the last check gives
    // false.
    for (int i = 0; i < 5000; ++i) {
      if (condition()) return true;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }
  const std::thread::id main = std::this_thread::get_id();
};

// The vector is written through a raw pointer across suspensions, so it must outlive the routine.
// Calling Hops runs none of the body: the first id is a worker's although the call is made on the
// main thread.
Host::Routine Hops(Ids* ids) {
  ids->push_back(std::this_thread::get_id());
  co_yield TaskYield::ToMainThread();
  ids->push_back(std::this_thread::get_id());
  co_yield TaskYield::ToBackground();
  ids->push_back(std::this_thread::get_id());
  co_yield Host::Wait::Seconds(0.05f);  // an ordinary wait, yielded on a worker
  ids->push_back(std::this_thread::get_id());
}

TEST_F(ThreadOperationTest, HoppingRoutineStepsWhereItAsksAndCallsBackOnTheMainThread) {
  Ids ids;
  std::thread::id calledBackOn;
  auto op = std::make_shared<ThreadHoppingOperation>();
  op->Init(Hops(&ids), Host::Action([&] { calledBackOn = std::this_thread::get_id(); }));
  ASSERT_TRUE(op->StartOperation());
  EXPECT_EQ(op->State(), TaskState::Running);
  // Waiting for any state but Running, not for Done, lets an error or a cancel end the wait at
  // once and show in the next check.
  ASSERT_TRUE(PumpUntil([&] { return op->State() != TaskState::Running; }));
  ASSERT_EQ(op->State(), TaskState::Done);
  // The state alone does not show that the callback has run, so it gets one more frame to arrive
  // in.
  Frame();
  EXPECT_EQ(calledBackOn, main);
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_NE(ids[0], main) << "the first step runs on a worker";
  EXPECT_EQ(ids[1], main) << "after ToMainThread";
  EXPECT_NE(ids[2], main) << "after ToBackground";
  EXPECT_NE(ids[3], main) << "after a wait yielded on a worker, it goes on on a worker";
}

// Steps on a worker, then hands a next-frame wait to the host, for ever.
Host::Routine Endless() {
  for (;;) co_yield nullptr;
}

TEST_F(ThreadOperationTest, StoppingCancelsWithoutCallbackAndNeverStartedDoesNothing) {
  // Endless never finishes by itself, so a count above 0 could come only from stopping.
  int calls = 0;
  auto idle = std::make_shared<ThreadHoppingOperation>();
  idle->Init(Endless(), Host::Action([&] { ++calls; }));
  idle->StopOperation();
  EXPECT_EQ(idle->State(), TaskState::Init);

  auto op = std::make_shared<ThreadHoppingOperation>();
  op->Init(Endless(), Host::Action([&] { ++calls; }));
  op->StartOperation();
  Frames(3);
  op->StopOperation();
  EXPECT_EQ(op->State(), TaskState::Cancelled);
  EXPECT_FALSE(op->IsOperationRunning());
  // A worker may still be inside a step when the stop comes. The frames and the pause let it
  // finish, so a late write to the state would show in the check below.
  Frames(5);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  Frames(2);
  EXPECT_EQ(op->State(), TaskState::Cancelled) << "a step in flight does not revive it";
  EXPECT_EQ(calls, 0);
  EXPECT_THROW(op->Reset(), std::logic_error);
  // The check above sees only the exception's type, so Reset is called again to read its message.
  try {
    op->Reset();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Not support calling Reset() on iterator.");
  }
}

TEST_F(ThreadOperationTest, ThreadedMethodCallsBackOnItsWorkerAndStaysRunning) {
  std::promise<std::thread::id> calledBack;
  auto op = std::make_shared<ThreadedOperation>();
  EXPECT_FALSE(op->StartOperation()) << "no method";
  // The worker writes this before it fulfils the promise, and it is read here only once the future
  // is ready, which orders the two without an atomic.
  bool ran = false;
  op->ThreadedMethod = [&] { ran = true; };
  op->SetCallback(Host::Action([&] { calledBack.set_value(std::this_thread::get_id()); }));
  ASSERT_TRUE(op->StartOperation());
  auto future = calledBack.get_future();
  // No frame is stepped during this wait, so a callback that needed the main thread would not
  // arrive and the wait would run out.
  ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  const auto worker = future.get();
  EXPECT_TRUE(ran);
  EXPECT_NE(worker, main);
  // The end of the method does not end the operation: it counts as running until StopOperation.
  EXPECT_TRUE(op->IsOperationRunning());
  EXPECT_EQ(op->thread(), worker);
  op->StopOperation();
  EXPECT_FALSE(op->IsOperationRunning());
  op->PauseOperation();
  EXPECT_FALSE(op->ResumeOperation(false));
  EXPECT_TRUE(Host::Log::Contains("Pausing a ThreadedOperation is not supported."));
  EXPECT_TRUE(Host::Log::Contains("Pause/Resume of a ThreadedOperation is not supported."));
}

TEST_F(ThreadOperationTest, StopBeforeTheWorkerStartsIsNotLost) {
  // Every worker of the pool is held busy, so the operation waits in the queue when it is stopped.
  auto& pool = Host::ThreadPool::Shared();
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> held{0};
  // One blocker per worker goes into the queue ahead of the operation, which therefore cannot
  // start until a blocker returns. The ten-second bound frees the workers even if the release
  // never comes.
  for (std::size_t i = 0; i < pool.ThreadCount(); ++i)
    ASSERT_TRUE(pool.Queue([released, &held] {
      ++held;
      released.wait_for(std::chrono::seconds(10));
    }));
  // Atomic because, if the stop were lost, a worker would write these while the test thread goes
  // on.
  std::atomic<bool> ran{false}, calledBack{false};
  auto op = std::make_shared<ThreadedOperation>();
  op->ThreadedMethod = [&] { ran = true; };
  op->SetCallback(Host::Action([&] { calledBack = true; }));
  ASSERT_TRUE(op->StartOperation());
  // The stop must come before the release, or a freed worker might already be running the method.
  op->StopOperation();
  release.set_value();
  // Work starts in queue order: once every worker is inside one of these markers at the same time, the
  // worker that took the stopped operation has finished it.
  const int workers = static_cast<int>(pool.ThreadCount());
  std::atomic<int> arrived{0};
  std::promise<void> allArrived;
  for (int i = 0; i < workers; ++i)
    ASSERT_TRUE(pool.Queue([&] {
      // The increment gives each marker its own number, so exactly one sets the promise: with 4
      // workers, the one that counts to 4. The others stay in the loop so that no worker takes two
      // markers.
      if (++arrived == workers) allArrived.set_value();
      for (int spin = 0; spin < 10000 && arrived < workers; ++spin) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }));
  ASSERT_EQ(allArrived.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_FALSE(ran) << "the method of a stopped operation never starts";
  EXPECT_FALSE(calledBack);
  EXPECT_FALSE(op->IsOperationRunning());
}

// The co_yield is not reached, but it makes this a coroutine, so the throw belongs to the first
// step and not to the call that creates the routine.
Host::Routine Failing() {
  throw std::runtime_error("no more water");
  co_yield nullptr;
}

TEST_F(ThreadOperationTest, ThreadRequestCallsBackOnTheMainThreadAlsoAfterAnError) {
  using Routine = std::shared_ptr<Host::IEnumerator>;
  using Task = std::shared_ptr<BackgroundTask>;
  SceneSingleton<AsyncManager>::Instance();
  Frame();
  std::thread::id calledBackOn;
  Task failed = GrandCentralDispatch::Request<IStartThread, Routine, Host::Action, Task>(
      Failing(), Host::Action([&] { calledBackOn = std::this_thread::get_id(); }));
  // A default thread id matches no running thread, so this turns true only when the callback has
  // run on the main thread.
  ASSERT_TRUE(PumpUntil([&] { return calledBackOn == main; }));
  EXPECT_EQ(failed->State(), TaskState::Error);
  EXPECT_EQ(failed->Exception(), "no more water");
  // Logged by the main thread when it next steps the task, which may come after the callback.
  EXPECT_TRUE(PumpUntil([] { return Host::Log::Contains("no more water\nin a background step"); }));

  Ids ids;
  // This form of the request takes no callback, so the end is seen by polling the state.
  Task plain = GrandCentralDispatch::Request<IStartThread, Routine, Task>(Hops(&ids));
  ASSERT_TRUE(PumpUntil([&] { return plain->State() == TaskState::Done; }));
  EXPECT_EQ(ids.size(), 4u);
}

TEST_F(ThreadOperationTest, ComponentFormStartsAfreshEachTimeAndCallsBack) {
  auto* op = world->CreateObject("Hopper")->AddComponent<ThreadHoppingComponentOperation>();
  int calls = 0;
  op->SetCallback(Host::Action([&] { ++calls; }));
  EXPECT_FALSE(op->StartOperation()) << "no routine";
  Ids first, second;
  op->CoroutineEnumerator = Hops(&first);
  ASSERT_TRUE(op->StartOperation());
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(op->State(), TaskState::Done);
  // The first routine has run to its end, so a second start needs a newly made one.
  op->CoroutineEnumerator = Hops(&second);
  ASSERT_TRUE(op->StartOperation());
  EXPECT_EQ(op->State(), TaskState::Running) << "a new start begins at Init again";
  ASSERT_TRUE(PumpUntil([&] { return calls == 2; }));
  EXPECT_EQ(second.size(), 4u);
  EXPECT_FALSE(op->ResumeOperation(true)) << "not paused";
  op->PauseOperation();
  // The call that returned false above now gets past the paused check and tries to restart the
  // routine.
  EXPECT_THROW(op->ResumeOperation(true), std::logic_error) << "its steps cannot be replayed";
}

enum class Job { Idle, Working };
enum class JobCmd { Go };

TEST_F(ThreadOperationTest, TaskTransitionStepsItsRoutineInTheBackground) {
  SceneSingleton<AsyncManager>::Instance();
  Frame();
  FiniteStateMachine<Job, JobCmd> machine(Job::Idle);
  Ids ids;
  bool calledBack = false;
  // The transition is given a function that makes the routine, not a routine, which could run only
  // once.
  machine.RegisterTaskTransition(JobCmd::Go, Job::Idle, Job::Working,
                                 Host::Delegate<Host::Routine()>([&] { return Hops(&ids); }),
                                 Host::Action([&] { calledBack = true; }));
  auto task = machine.ExecuteTaskCommand(JobCmd::Go);
  ASSERT_NE(task, nullptr);
  // The state has changed as soon as the command returns; it does not wait for the routine to
  // finish.
  EXPECT_EQ(machine.CurrentState(), Job::Working);
  ASSERT_TRUE(PumpUntil([&] { return calledBack; }));
  EXPECT_EQ(task->State(), TaskState::Done);
  EXPECT_EQ(ids.size(), 4u);
}

}  // namespace
