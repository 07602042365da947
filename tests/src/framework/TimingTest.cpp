// Minimum-duration timers, shared waits, clamped frame time and the clocks.
#include <gtest/gtest.h>

#include "framework/AsyncManager.h"
#include "framework/Clock.h"
#include "framework/ScaledClock.h"
#include "framework/TimeExtensions.h"
#include "framework/UnscaledClock.h"
#include "framework/WaitTimer.h"
#include "framework/YieldExtensions.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;

// Steps a test world and compares timers, shared waits, the clamped frame time and the clocks with
// the time that must have passed. A plain frame is 1/60 s, so frame counts stand for durations: 30
// frames are half a second. Tests that need another frame length pass it to Step, and those that
// need time stopped, slowed or sped up set the time scale or clock speed before the frames it
// should affect.
class TimingTest : public Testing::WorldFixture {
 protected:
  // Frames stepped until the timer ended, or -1 within the budget.
  int FramesUntilEnded(const WaitTimer& timer, int budget) {
    // The count goes up with the frame stepped, so a timer that had already ended gives 1, not 0.
    for (int i = 1; i <= budget; ++i) {
      Frame();
      if (timer.Ended()) return i;
    }
    return -1;
  }
};

TEST_F(TimingTest, OneSecondTimerEndsAfterOneSecondOfFrames) {
  WaitTimer timer(1);
  timer.Start();
  const int frames = FramesUntilEnded(timer, 120);
  // One frame of slack is allowed because sixty float additions of 1/60 may land just short of 1.
  EXPECT_GE(frames, 60) << "60 frames of 1/60 s make one second";
  EXPECT_LE(frames, 61);
}

TEST_F(TimingTest, TimerNeverEndsWithTimeStoppedAndAtOnceWithoutDuration) {
  world->SetTimeScale(0);
  WaitTimer stopped(1);
  stopped.Start();
  // 200 frames are more than three unscaled seconds, so a timer that ignored the time scale would
  // have ended.
  EXPECT_EQ(FramesUntilEnded(stopped, 200), -1);
  WaitTimer none(0);
  EXPECT_TRUE(none.Ended());
  none.Start();
  EXPECT_TRUE(none.Ended());
}

TEST_F(TimingTest, RestartingARunningTimerKeepsOneAccumulation) {
  WaitTimer timer(1);
  timer.Start();
  Frames(30);
  // Starting again drops the first 30 frames, so the next 30 give 0.5 s.
  timer.Start();
  Frames(30);
  EXPECT_NEAR(timer.ElapsedTime(), 0.5f, 1e-4f) << "two accumulations would have reached a full second";
  EXPECT_FALSE(timer.Ended());
  EXPECT_NE(FramesUntilEnded(timer, 40), -1);
  Frame();  // the accumulation sees the end at its next step
  EXPECT_EQ(SceneSingleton<AsyncManager>::Instance()->Routines().RunningCount(), 0u) << "it ended by itself";
}

TEST_F(TimingTest, WaitForEndHoldsACallerUntilTheTimerRanOut) {
  WaitTimer timer(0.5f);
  bool done = false;
  auto* host = world->CreateObject("Caller")->AddComponent<Host::Component>();
  auto wait = timer.WaitForEnd();
  // The routine and the flag are parameters, not captures: a coroutine keeps its parameters, while
  // the captures of this temporary lambda would be gone after the statement.
  host->StartCoroutine([](Host::Routine inner, bool* flag) -> Host::Routine {
    co_yield inner;
    *flag = true;
  }(std::move(wait), &done));
  // The caller is already waiting here, so the wait must also hold on a timer that has not
  // started.
  timer.Start();
  // Half a second is 30 frames: 20 fall short of it and 32 pass it.
  Frames(20);
  EXPECT_FALSE(done);
  Frames(12);
  EXPECT_TRUE(done);
}

TEST_F(TimingTest, SharedWaitsAreOneObjectPerKindAndValue) {
  EXPECT_EQ(YieldExtensions::WaitForScaledSeconds(0.5f), YieldExtensions::WaitForScaledSeconds(0.5f));
  EXPECT_NE(YieldExtensions::WaitForScaledSeconds(0.5f), YieldExtensions::WaitForRealSeconds(0.5f));
  EXPECT_NE(YieldExtensions::WaitForScaledSeconds(0.5f), YieldExtensions::WaitForScaledSeconds(0.25f));
  EXPECT_EQ(YieldExtensions::WaitForEndOfFrame(), YieldExtensions::WaitForEndOfFrame());
  EXPECT_EQ(YieldExtensions::WaitForFixedUpdate(), YieldExtensions::WaitForFixedUpdate());
}

TEST_F(TimingTest, UnscaledClampedDeltaTimeStaysWithinItsBounds) {
  world->Step(0);
  EXPECT_FLOAT_EQ(TimeExtensions::UnscaledClampedDeltaTime(), 0.00001f);
  world->Step(0.1f);
  EXPECT_FLOAT_EQ(TimeExtensions::UnscaledClampedDeltaTime(), 0.1f);
  world->Step(2.0f);
  EXPECT_FLOAT_EQ(TimeExtensions::UnscaledClampedDeltaTime(), world->time().maximumDeltaTime);
}

// At --time-scale 32 a frame is half a second; the clamp held it to a third, so each second of a
// loading screen's fade took three frames (1.6 s of game time) instead of two.
TEST_F(TimingTest, fades_take_the_same_game_time_at_a_sped_up_clock) {
  world->SetClockSpeed(32);
  world->Step(1.0f / 60);
  EXPECT_FLOAT_EQ(TimeExtensions::UnscaledClampedDeltaTime(), 32.0f / 60) << "a sped-up frame is let through";
  world->Step(2.0f);
  EXPECT_FLOAT_EQ(TimeExtensions::UnscaledClampedDeltaTime(), world->time().maximumDeltaTime * 32)
      << "a hitch is cut where the world cuts it";
  world->SetClockSpeed(0.5f);
  // At half speed this is still 1 s of game time, above the limit, which is not halved with the
  // clock.
  world->Step(2.0f);
  EXPECT_FLOAT_EQ(TimeExtensions::UnscaledClampedDeltaTime(), world->time().maximumDeltaTime)
      << "a slowed clock keeps the normal clamp";
}

TEST(Clock, MinutesAndSeconds) {
  struct Case {
    float time;
    const char* text;
  } cases[] = {{125.7f, "2:5"}, {59.9f, "0:59"}, {60, "1:0"}, {0, "0:0"}, {3599.5f, "59:59"}};
  // The fraction is dropped and seconds are not padded: 125.7 is 2 minutes and 5.7 seconds, giving
  // 2:5, and 59.9 does not round up to 1:0.
  for (const auto& c : cases) EXPECT_EQ(Clock::MinutesAndSeconds(c.time), c.text) << c.time;
}

TEST_F(TimingTest, ClocksCountASecondPerRunInTheirOwnTime) {
  // Moves the world's time off 0, so that a start time left at 0 would fail the check below.
  Frames(30);
  ScaledClock scaled;
  UnscaledClock unscaled;
  EXPECT_FLOAT_EQ(scaled.startTime, world->time().time);
  auto* host = world->CreateObject("Clocks")->AddComponent<Host::Component>();
  world->SetTimeScale(0);
  auto scaledRun = host->StartCoroutine(scaled.Operation());
  auto unscaledRun = host->StartCoroutine(unscaled.Operation());
  // StartCoroutine has already run the first step, so the count is 1 before any frame passes.
  EXPECT_EQ(scaled.currentTime, 1);
  Frames(70);
  EXPECT_TRUE(scaledRun.IsRunning()) << "scaled time stands still";
  EXPECT_FALSE(unscaledRun.IsRunning()) << "a real second has passed";
  scaled.Reset();
  EXPECT_EQ(scaled.currentTime, 0);
}

}  // namespace
