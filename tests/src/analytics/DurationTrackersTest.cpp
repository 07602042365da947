// Duration trackers: start values, release, the two kinds of pause and the engine's time scale.
#include <gtest/gtest.h>

#include "analytics/DurationTrackers.h"
#include "host/loop/Time.h"
#include "support/WorldFixture.h"

namespace {

using Testing::FrameStep;
using Velmora::DurationTrackers;

// Adds nothing of its own; it gives the tests a world whose frames drive the trackers.
class DurationTrackersTest : public Testing::WorldFixture {};

TEST_F(DurationTrackersTest, StartsAtItsBeginningAndGrowsByTheFrameTime) {
  auto tracker = DurationTrackers::Instance()->AcquireTracker(12.5f);
  EXPECT_FLOAT_EQ(tracker->Duration(), 12.5f) << "nothing is added before the next frame";
  Frame();
  EXPECT_FLOAT_EQ(tracker->Duration(), 12.5f + FrameStep);
  // With the frame above this makes 60 steps of 1/60 s, one second in all: 12.5 grows to 13.5. The
  // tolerance allows for rounding across sixty float additions.
  Frames(59);
  EXPECT_NEAR(tracker->Duration(), 13.5f, 1e-4f);
}

TEST_F(DurationTrackersTest, ReleasedAndPausedTrackersStopWhileOthersGrow) {
  auto* trackers = DurationTrackers::Instance();
  auto released = trackers->AcquireTracker(0.0f);
  auto paused = trackers->AcquireTracker(1.0f);
  auto running = trackers->AcquireTracker(2.0f);
  Frames(2);
  trackers->ReleaseTracker(released);
  trackers->ReleaseTracker(released);  // a second release changes nothing
  paused->Pause();
  EXPECT_TRUE(paused->Paused());
  Frames(3);
  // Release and pause both came after two frames, so these two stand at two steps while the
  // running tracker has 2 + 3 = 5.
  EXPECT_FLOAT_EQ(released->Duration(), 2 * FrameStep) << "a released tracker keeps its last duration";
  EXPECT_FLOAT_EQ(paused->Duration(), 1.0f + 2 * FrameStep);
  EXPECT_FLOAT_EQ(running->Duration(), 2.0f + 5 * FrameStep);
  paused->Unpause();
  Frame();
  // Two steps before the pause and one after it: the three paused frames are not made up.
  EXPECT_FLOAT_EQ(paused->Duration(), 1.0f + 3 * FrameStep);
}

TEST_F(DurationTrackersTest, GlobalPauseAndTimeScaleZeroFreezeEveryTracker) {
  auto* trackers = DurationTrackers::Instance();
  auto a = trackers->AcquireTracker(0.0f);
  auto b = trackers->AcquireTracker(5.0f);
  Frame();
  trackers->PauseAllTiming();
  Frames(4);
  EXPECT_FLOAT_EQ(a->Duration(), FrameStep) << "global pause";
  EXPECT_FLOAT_EQ(b->Duration(), 5.0f + FrameStep) << "global pause";
  // Lifted before the time scale goes to zero, so the next check tests the scale alone.
  trackers->UnpauseAllTiming();
  Host::Time::SetTimeScale(0.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(a->Duration(), FrameStep) << "time scale 0";
  EXPECT_FLOAT_EQ(b->Duration(), 5.0f + FrameStep) << "time scale 0";
  Host::Time::SetTimeScale(0.5f);
  Frame();
  // One full step from the first frame plus half a step now. The eight frozen frames in between
  // add nothing.
  EXPECT_FLOAT_EQ(a->Duration(), 1.5f * FrameStep) << "half time scale";
}

}  // namespace
