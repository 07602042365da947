// Routines: first step inside the start call, waits by frame point, nesting and stopping.
#include <gtest/gtest.h>

#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/routines/Routine.h"
#include "support/WorldFixture.h"

namespace {

// Checks when routine steps run by having them write to a log and comparing its order after a
// known number of frames. StartCoroutine runs a routine up to its first co_yield, and Frame then
// resumes it once its wait is over. The routines are lambdas kept in named locals: a coroutine
// lambda reads its captures from the lambda object, so that object must outlive the routine.
class RoutineTest : public Testing::WorldFixture {
 protected:
  Host::Component* host = nullptr;
  std::vector<std::string> log;

  // The base constructor has already made the world, so the host can be created here.
  RoutineTest() { host = world->CreateObject("Host")->AddComponent<Host::Component>(); }
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
  auto routine = [this]() -> Host::Routine {
    log.push_back("step1");
    co_yield nullptr;
    log.push_back("step2");
  };
  auto handle = host->StartCoroutine(routine());
  EXPECT_EQ(log, std::vector<std::string>{"step1"});
  EXPECT_TRUE(handle.IsRunning());
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"step1", "step2"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndParentGoesOnWhenItEnds) {
  auto inner = [this]() -> Host::Routine {
    log.push_back("inner1");
    co_yield nullptr;
    log.push_back("inner2");
  };
  auto outer = [this, inner]() -> Host::Routine {
    log.push_back("outer1");
    // Yielding a routine starts it at once, so "inner1" is logged before StartCoroutine returns.
    // When it ends, the parent goes on in the same frame, without losing one.
    co_yield inner();
    log.push_back("outer2");
  };
  host->StartCoroutine(outer());
  EXPECT_EQ(log, (std::vector<std::string>{"outer1", "inner1"}));
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"outer1", "inner1", "inner2", "outer2"}));
}

class UpdateMarker : public Host::Component {
 public:
  // Must be set before the first frame, as Update uses it without a check.
  std::vector<std::string>* log = nullptr;
  void Update() override { log->push_back("update"); }
};

TEST_F(RoutineTest, EndOfFrameComesAfterUpdate) {
  host->gameObject()->AddComponent<UpdateMarker>()->log = &log;
  auto routine = [this]() -> Host::Routine {
    co_yield Host::Wait::EndOfFrame();
    log.push_back("end of frame");
    // This second wait begins at the end of a frame and must last until the end of the next one;
    // finishing at once would log both lines in the first frame.
    co_yield Host::Wait::EndOfFrame();
    log.push_back("end of frame 2");
  };
  host->StartCoroutine(routine());
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "end of frame", "update", "end of frame 2"}));
}

TEST_F(RoutineTest, ScaledWaitEndsAfterItsTimeAndNeverAtTimeScaleZero) {
  bool done = false;
  auto routine = [&]() -> Host::Routine {
    co_yield Host::Wait::Seconds(0.5f);
    done = true;
  };
  host->StartCoroutine(routine());
  // At about 1/60 s a frame, 29 frames are 0.48 s and 31 are 0.52 s, on either side of the 0.5 s
  // wait.
  Frames(29);
  EXPECT_FALSE(done);
  Frames(2);
  EXPECT_TRUE(done);

  done = false;
  world->SetTimeScale(0);
  host->StartCoroutine(routine());
  // About ten seconds of frames pass, but scaled time stands still, so the wait makes no progress.
  // Once the scale is 1 again it needs its full half second.
  Frames(600);
  EXPECT_FALSE(done);
  world->SetTimeScale(1);
  Frames(31);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StoppingTheRunningRoutineFromInsideIsSafe) {
  Host::RoutineHandle self;
  auto routine = [&]() -> Host::Routine {
    log.push_back("a");
    co_yield nullptr;
    // The stop comes after a yield because the first step runs inside StartCoroutine, before self
    // has been assigned. Stopping does not cut the current step short; it keeps the routine from
    // being resumed after its next yield.
    host->StopCoroutine(self);
    log.push_back("b (same step goes on)");
    co_yield nullptr;
    log.push_back("never");
  };
  self = host->StartCoroutine(routine());
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b (same step goes on)"}));
  EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, DeactivatingTheHostStopsRoutinesButDisablingTheComponentDoesNot) {
  int steps = 0;
  auto routine = [&]() -> Host::Routine {
    for (;;) {
      ++steps;
      co_yield nullptr;
    }
  };
  host->StartCoroutine(routine());
  host->SetEnabled(false);
  Frames(2);
  // One step at the start plus one in each of two frames, although the component is disabled.
  EXPECT_EQ(steps, 3);
  host->gameObject()->SetActive(false);
  Frames(2);
  EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, WaitsForAnotherRoutineAndForAnOperation) {
  auto op = std::make_shared<Host::AsyncOperation>();
  auto worker = [&]() -> Host::Routine {
    co_yield nullptr;
    co_yield nullptr;
    log.push_back("worker done");
  };
  // The handle is taken by value, so the coroutine keeps its own copy across its waits.
  auto waiter = [&](Host::RoutineHandle other) -> Host::Routine {
    co_yield other;
    log.push_back("saw worker end");
    co_yield op;
    log.push_back("saw operation");
  };
  auto handle = host->StartCoroutine(worker());
  host->StartCoroutine(waiter(handle));
  Frames(4);
  // The worker needs two frames; the rest of the four show that the waiter stays held by the
  // operation until Complete is called.
  EXPECT_EQ(log, (std::vector<std::string>{"worker done", "saw worker end"}));
  op->Complete();
  Frame();
  EXPECT_EQ(log.back(), "saw operation");
}

// Operations implement the step protocol by hand; the runner drives them the same way.
class CountingEnumerator : public Host::IEnumerator {
 public:
  int steps = 0;
  // True means there is more to come: the first two calls return true and the third ends the
  // enumeration.
  bool MoveNext() override { return ++steps < 3; }
  Host::YieldValue Current() const override { return std::monostate{}; }
};

TEST_F(RoutineTest, HandWrittenEnumeratorIsDrivenAndStoppedByIdentity) {
  auto e = std::make_shared<CountingEnumerator>();
  host->StartCoroutine(e);
  EXPECT_EQ(e->steps, 1);
  EXPECT_TRUE(host->Routines().IsRunning(e.get()));
  // Stopped by the object's address. The test still holds its own shared pointer, so steps can be
  // read afterwards and must stay at 1.
  host->StopCoroutine(e.get());
  Frames(3);
  EXPECT_EQ(e->steps, 1);
}

TEST_F(RoutineTest, ErrorInAStepEndsTheRoutineWithALoggedError) {
  auto routine = []() -> Host::Routine {
    co_yield nullptr;
    throw std::runtime_error("boom");
  };
  auto handle = host->StartCoroutine(routine());
  // The throw happens in the second step, during this frame. The error must be caught and logged
  // there and not come out of Frame.
  Frame();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(Host::Log::Contains("A routine ended with an error: boom"));
}

}  // namespace
