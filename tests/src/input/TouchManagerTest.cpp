// The touch poller: touch indexes, the five-touch limit, the over-interface flag of lifted fingers
// and switching the poller off and on.
#include <gtest/gtest.h>

#include "host/input/PointerOverInterface.h"
#include "host/loop/Time.h"
#include "GestureFixture.h"

namespace {

using Host::TouchPhase;
using Velmora::Input::HTouch;
using Velmora::Input::TouchManager;

// Records what the touch poller raises and checks it frame by frame. The fixture subscribes one
// listener to all five touch events, and each call adds an entry stamped with the current frame,
// so a test scripts its strokes, plays to a frame and then asks which events fell on it. An empty
// result is as meaningful as a filled one: it shows that the poller stayed silent.
struct Event {
  std::int64_t frame;
  TouchPhase phase;
  int touchId;
  bool overUI;
  float time;
};

class TouchManagerTest : public Testing::GestureFixture {
 protected:
  TouchManagerTest() {
    poller = TouchManager::GetTouchManager();
    for (auto* e : {&poller->onTouchBegan, &poller->onTouchMoved, &poller->onTouchStationary, &poller->onTouchEnded,
                    &poller->onTouchCanceled})
      e->AddListener([this](TouchManager*, HTouch t) {
        events.push_back({Host::Time::frameCount(), t.phase, t.touchId, t.overUI, t.time});
      });
  }

  // Keeps the order in which the events were raised, so index 0 is the first touch reported in
  // that frame.
  std::vector<Event> At(std::int64_t frame) const {
    std::vector<Event> out;
    for (const auto& e : events)
      if (e.frame == frame) out.push_back(e);
    return out;
  }

  TouchManager* poller = nullptr;
  std::vector<Event> events;
};

// A finger is over the interface while it is left of x = 100.
void InterfaceOnTheLeftEdge() {
  Host::PointerOverInterface::SetQuery([](int finger) {
    // Looks the finger up among the current frame's touches; one that is no longer listed counts
    // as off the interface.
    for (const auto& t : Host::Input::touches())
      if (t.fingerId == finger) return t.position.x < 100;
    return false;
  });
}

TEST_F(TouchManagerTest, LiftedFingerIsJudgedByWhereItWasTheFrameBefore) {
  InterfaceOnTheLeftEdge();
  // The position at frame 9 holds the finger at x = 500, so the jump to 50 happens only in the
  // lifting frame. The flag must come from frame 9 and be false.
  script->AddStroke(0).At(5, {500, 500}).At(9, {500, 500}).At(10, {50, 500});   // reaches the interface as it lifts
  script->AddStroke(1).At(20, {50, 500}).At(24, {50, 500}).At(25, {500, 500});  // leaves it as it lifts
  PlayTo(30);
  ASSERT_EQ(At(10).size(), 1u);
  EXPECT_EQ(At(10)[0].phase, TouchPhase::Ended);
  EXPECT_FALSE(At(10)[0].overUI) << "released over the interface it reached only in its last frame";
  ASSERT_EQ(At(25).size(), 1u);
  EXPECT_TRUE(At(25)[0].overUI) << "released off the interface it left only in its last frame";
  EXPECT_TRUE(At(20)[0].overUI) << "a touch-down carries this frame's test";
}

TEST_F(TouchManagerTest, FingerFirstSeenAsItLiftsKeepsThisFramesTestAndPollingGoesOn) {
  InterfaceOnTheLeftEdge();
  // With a single Ended sample there is no previous frame to take the flag from, so this frame's
  // own test applies: x = 50 is over the interface.
  script->AddStroke(7).AtWithPhase(10, {50, 500}, TouchPhase::Ended);
  script->AddStroke(8).AtWithPhase(12, {500, 500}, TouchPhase::Canceled);
  script->AddStroke(9).At(20, {500, 500}).At(22, {500, 500});
  PlayTo(25);
  ASSERT_EQ(At(10).size(), 1u);
  EXPECT_TRUE(At(10)[0].overUI);
  ASSERT_EQ(At(12).size(), 1u);
  EXPECT_EQ(At(12)[0].phase, TouchPhase::Canceled);
  EXPECT_FALSE(At(12)[0].overUI);
  ASSERT_EQ(At(20).size(), 1u) << "the poller still runs";
  EXPECT_EQ(At(22)[0].phase, TouchPhase::Ended);
}

TEST_F(TouchManagerTest, TouchIdIsTheIndexInTheFrameNotTheFinger) {
  script->AddStroke(0).At(5, {100, 100}).At(10, {100, 100});
  script->AddStroke(1).At(5, {300, 300}).At(20, {400, 300});
  PlayTo(12);
  ASSERT_EQ(At(5).size(), 2u);
  EXPECT_EQ(At(5)[0].touchId, 0);
  EXPECT_EQ(At(5)[1].touchId, 1);
  ASSERT_EQ(At(10).size(), 2u);
  EXPECT_EQ(At(10)[0].phase, TouchPhase::Ended);
  EXPECT_EQ(At(10)[0].touchId, 0);
  ASSERT_EQ(At(11).size(), 1u);
  EXPECT_EQ(At(11)[0].phase, TouchPhase::Moved);
  EXPECT_EQ(At(11)[0].touchId, 0) << "the remaining finger is listed first now";
  // Playback stopped at frame 12, one 1/60 s step after the frame being checked, so that step is
  // taken off the present clock.
  EXPECT_FLOAT_EQ(At(11)[0].time, static_cast<float>(world->time().realtimeSinceStartup - 1.0 / 60.0));
}

TEST_F(TouchManagerTest, SixFingersDownRaiseNothing) {
  for (int f = 0; f < 5; ++f) script->AddStroke(f).At(5, {100.0f * f, 100}).At(30, {100.0f * f, 100});
  script->AddStroke(5).At(5, {900, 100}).At(10, {900, 100});  // lifts while six are still listed
  PlayTo(12);
  // Frame 10 belongs to the silent range because the lifting sixth finger is still listed in it.
  // The other five are reported from frame 11, long after their touch-down phase at frame 5.
  for (std::int64_t frame = 5; frame <= 10; ++frame) EXPECT_TRUE(At(frame).empty()) << "frame " << frame;
  ASSERT_EQ(At(11).size(), 5u);
  EXPECT_EQ(At(11)[0].phase, TouchPhase::Stationary) << "fingers first polled mid-touch are not touch-downs";
}

TEST_F(TouchManagerTest, SwitchedOffPollerRaisesNothingAndResumesWithMoves) {
  // The finger moves 350 px in 35 frames, 10 px each, so it is in motion whenever the poller looks
  // and resumes as Moved.
  script->AddStroke(0).At(5, {100, 100}).At(40, {450, 100});
  PlayTo(7);
  poller->gameObject()->SetActive(false);
  PlayTo(14);
  poller->gameObject()->SetActive(true);
  PlayTo(20);
  for (std::int64_t frame = 8; frame <= 13; ++frame) EXPECT_TRUE(At(frame).empty()) << "frame " << frame;
  // Only the touch-down at frame 5 may count; coming back on must not announce the same finger
  // again.
  int began = 0;
  for (const auto& e : events) began += e.phase == TouchPhase::Began;
  EXPECT_EQ(began, 1);
  ASSERT_FALSE(At(15).empty());
  EXPECT_EQ(At(15)[0].phase, TouchPhase::Moved);
  EXPECT_EQ(At(16).size(), 1u) << "one polling routine after re-enabling";
}

TEST_F(TouchManagerTest, ReenabledInTheSameFramePollsOnce) {
  script->AddStroke(0).At(5, {100, 100}).At(40, {450, 100});
  PlayTo(6);
  poller->SetEnabled(false);
  poller->SetEnabled(true);
  PlayTo(10);
  // If the routine from before the switch kept running beside the new one, this frame would hold
  // two events.
  EXPECT_EQ(At(8).size(), 1u);
}

}  // namespace
