// Scripted touches: phases and deltas per frame, the JSON form and its faults, per-frame sampling.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/input/PointerOverInterface.h"
#include "host/input/ScriptedTouchSource.h"
#include "support/WorldFixture.h"

namespace {

using Host::ScriptedTouchSource;
using Host::TouchPhase;
using Host::Vector2;

// A row with count 0 checks only that no touch is listed; its phase, position and delta are never
// read, so the Began there is just a filler.
struct Expected {
  std::int64_t frame;
  int count;
  TouchPhase phase;
  Vector2 position;
  Vector2 delta;
};

TEST(ScriptedTouchSource, PhasesAndDeltasFollowThePoints) {
  ScriptedTouchSource source;
  // The stroke is down from frame 2 through frame 6, both ends included. Between points the
  // position is interpolated: frame 3 lies halfway from 2 to 4, so x is 100 + 20 * 1/2 = 110 and
  // the delta from frame 2 is 10. The equal points at 4 and 6 make frame 5 Stationary, and with no
  // ending chosen the last point reports Ended.
  source.AddStroke(7).At(2, {100, 100}).At(4, {120, 100}).At(6, {120, 100});
  const std::vector<Expected> cases = {
      {1, 0, TouchPhase::Began, {}, {}},
      {2, 1, TouchPhase::Began, {100, 100}, {0, 0}},
      {3, 1, TouchPhase::Moved, {110, 100}, {10, 0}},
      {4, 1, TouchPhase::Moved, {120, 100}, {10, 0}},
      {5, 1, TouchPhase::Stationary, {120, 100}, {0, 0}},
      {6, 1, TouchPhase::Ended, {120, 100}, {0, 0}},
      {7, 0, TouchPhase::Began, {}, {}},
  };
  for (const auto& c : cases) {
    const auto frame = source.Sample(c.frame, 0);
    ASSERT_EQ(static_cast<int>(frame.touches.size()), c.count) << "frame " << c.frame;
    // The ASSERT above has already stopped the test on a wrong count, so past this line touches[0]
    // exists.
    if (c.count == 0) continue;
    const auto& t = frame.touches[0];
    EXPECT_EQ(t.fingerId, 7);
    EXPECT_EQ(t.phase, c.phase) << "frame " << c.frame << ": expected " << ToText(c.phase) << ", got " << ToText(t.phase);
    EXPECT_EQ(t.position, c.position) << "frame " << c.frame << ": got " << t.position.ToString();
    EXPECT_EQ(t.deltaPosition, c.delta) << "frame " << c.frame << ": got " << t.deltaPosition.ToString();
  }
}

TEST(ScriptedTouchSource, EndingsAndForcedPhasesAndListOrder) {
  ScriptedTouchSource source;
  source.AddStroke(0).At(1, {0, 0}).At(3, {0, 0}).Ending(ScriptedTouchSource::StrokeEnd::Cancelled);
  // A held stroke outlives its last point: its one point is at frame 2, yet it still reports
  // Stationary at frames 3 and 50.
  source.AddStroke(1).At(2, {5, 5}).Ending(ScriptedTouchSource::StrokeEnd::Held);
  // This single point is both the first and the last of its stroke; the forced phase settles which
  // phase frame 3 reports.
  source.AddStroke(2).AtWithPhase(3, {9, 9}, TouchPhase::Ended);

  // All three strokes have a touch in frame 3, listed in the order they were added, which is what
  // the indexes below rely on.
  auto f3 = source.Sample(3, 0).touches;
  ASSERT_EQ(f3.size(), 3u);
  EXPECT_EQ(f3[0].phase, TouchPhase::Canceled);
  EXPECT_EQ(f3[1].phase, TouchPhase::Stationary);
  EXPECT_EQ(f3[2].phase, TouchPhase::Ended);
  // Once the first finger is gone, the held one is listed first.
  auto f50 = source.Sample(50, 0).touches;
  ASSERT_EQ(f50.size(), 1u);
  EXPECT_EQ(f50[0].fingerId, 1);
  EXPECT_EQ(f50[0].phase, TouchPhase::Stationary);
}

TEST(ScriptedTouchSource, JsonTimesBecomeFramesAndFaultsAreLoggedAndLeftOut) {
  const auto json = nlohmann::json::parse(R"({
    "frameRate": 100,
    "strokes": [
      { "finger": 3, "points": [ { "time": 0.1, "at": [10, 20] }, { "frame": 30, "at": [40, 20] } ] },
      { "points": [ { "frame": 5, "at": [1, 1] }, { "frame": 4, "at": [2, 2] } ] },
      { "points": [ { "frame": 5 } ] },
      { "end": "sideways", "points": [ { "frame": 5, "at": [1, 1] } ] }
    ],
    "backKey": [ { "time": 0.25 }, { "nothing": 1 } ],
    "keys": [ { "frame": 27, "key": "F1" }, { "frame": 28, "key": "F13" }, { "key": "F1" } ] })");
  // At frame rate 100 a time of 0.1 becomes frame 10 and 0.25 becomes frame 25, and one stroke may
  // mix times and frames. The messages count strokes, points and list entries from 0, so "stroke
  // 1" is the second one.
  auto source = ScriptedTouchSource::FromJson(json, "Inline");
  EXPECT_TRUE(Host::Log::Contains("Touch script 'Inline', stroke 1, point 1: frames must grow from point to point"));
  EXPECT_TRUE(Host::Log::Contains("Touch script 'Inline', stroke 2, point 0: \"at\" is a screen position [x, y] in pixels"));
  EXPECT_TRUE(Host::Log::Contains("Touch script 'Inline', stroke 3: \"end\" is one of ended, cancelled, held; got 'sideways'"));
  EXPECT_TRUE(Host::Log::Contains("Touch script 'Inline', backKey 1: needs a whole \"frame\" or a \"time\" in seconds"));

  // Together with frame 10 below, this pins the converted time exactly: nothing may show one frame
  // early.
  EXPECT_TRUE(source->Sample(9, 0).touches.empty());
  auto began = source->Sample(10, 0).touches;
  ASSERT_EQ(began.size(), 1u) << "only the good stroke plays";
  EXPECT_EQ(began[0].fingerId, 3);
  EXPECT_EQ(began[0].phase, TouchPhase::Began);
  // The release lasts a single frame, 25 but not 26, and the faulty second entry of the list does
  // not take the good first one with it.
  EXPECT_TRUE(source->Sample(25, 0).backKeyReleased);
  EXPECT_FALSE(source->Sample(26, 0).backKeyReleased);
  EXPECT_TRUE(Host::Log::Contains("Touch script 'Inline', keys 1: expected a \"key\" such as \"F1\""));
  EXPECT_TRUE(Host::Log::Contains("Touch script 'Inline', keys 2: needs a whole \"frame\" or a \"time\" in seconds"));
  EXPECT_TRUE(source->Sample(27, 0).IsKeyReleased(Host::Key::F1));
  // The F13 entry set no bit, and the F1 release of frame 27 does not linger into the next frame.
  EXPECT_EQ(source->Sample(28, 0).keysReleased, 0u);
}

TEST(ScriptedTouchSource, WrongTypedFingerOrEndOrFarFrameIsLoggedAndTheRestPlays) {
  // Each of these aborted the game or wrapped a frame difference around before.
  const auto json = nlohmann::json::parse(R"({
    "frameRate": 1e300,
    "strokes": [
      { "finger": "two", "points": [ { "frame": 1, "at": [0, 0] } ] },
      { "end": 5, "points": [ { "frame": 1, "at": [0, 0] } ] },
      { "points": [ { "frame": -9223372036854775807, "at": [0, 0] }, { "frame": 9223372036854775807, "at": [1, 1] } ] },
      { "points": [ { "frame": 1, "at": [0, 0] }, { "frame": 18446744073709551615, "at": [1, 1] } ] },
      { "points": [ { "time": 1e300, "at": [0, 0] } ] },
      { "points": [ { "frame": 2, "at": [1e300, 0] } ] },
      { "finger": 4, "points": [ { "frame": 2, "at": [30, 40] }, { "frame": 4, "at": [50, 40] } ] }
    ],
    "backKey": { "frame": 3 } })");
  // The extremes are chosen for arithmetic that would go wrong if the range were checked late: the
  // two frames of stroke 2 differ by more than a 64-bit signed integer holds, the second frame of
  // stroke 3 fits only an unsigned one, and 1e300 in stroke 5 is a valid JSON number but too large
  // for a float.
  auto source = ScriptedTouchSource::FromJson(json, "Odd");
  const char* faults[] = {
      "Touch script 'Odd', frameRate: expected a number above 0 and at most 1000; using 60",
      "Touch script 'Odd', stroke 0: \"finger\" is a whole number from 0 to 1000",
      "Touch script 'Odd', stroke 1: \"end\" is one of ended, cancelled, held",
      "Touch script 'Odd', stroke 2, point 0: the frame must lie between 0 and 5184000",
      "Touch script 'Odd', stroke 3, point 1: the frame must lie between 0 and 5184000",
      "Touch script 'Odd', stroke 4, point 0: the frame must lie between 0 and 5184000",
      "Touch script 'Odd', stroke 5, point 0: \"at\" is a screen position [x, y] in pixels",
      "Touch script 'Odd', backKey: expected a list",
  };
  for (const char* fault : faults) EXPECT_TRUE(Host::Log::Contains(fault)) << "missing: " << fault;
  // A rejected stroke must not stretch the timeline; 4 is the last point of finger 4, the one
  // stroke kept.
  EXPECT_EQ(source->LastFrame(), 4);
  auto moved = source->Sample(3, 0).touches;
  ASSERT_EQ(moved.size(), 1u) << "only the good stroke plays";
  EXPECT_EQ(moved[0].fingerId, 4);
  // Frame 3 is halfway between the points at 2 and 4, so x is 30 + 20 * 1/2 = 40.
  EXPECT_EQ(moved[0].position, Vector2(40, 40));
}

TEST(ScriptedTouchSource, MangledScriptsFromTheFuzzerKeepWhatIsWhole) {
  Host::Resources::AddRoot(VELMORA_FIXTURES_DIR);
  struct Case {
    const char* path;
    // Must name every error the script causes, since the number of entries is compared with the
    // number of errors logged.
    std::vector<std::string> faults;
    std::int64_t lastFrame;
  };
  const Case cases[] = {
      {"Input/FuzzZeroRate",
       {"Touch script 'Input/FuzzZeroRate', frameRate: expected a number above 0 and at most 1000; using 60",
        "Touch script 'Input/FuzzZeroRate', stroke 0, point 0: \"at\" is a screen position [x, y] in pixels"},
       0},
      {"Input/FuzzMissingAt",
       {"Touch script 'Input/FuzzMissingAt', stroke 0, point 3: \"at\" is a screen position [x, y] in pixels"},
       0},
  };
  for (const auto& c : cases) {
    // Without this the two errors of the first case would still be captured in the second, which
    // expects exactly one.
    Host::Log::ClearCaptured();
    auto source = ScriptedTouchSource::Load(c.path);
    for (const auto& fault : c.faults) EXPECT_TRUE(Host::Log::Contains(fault)) << "missing: " << fault;
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), c.faults.size()) << c.path;
    // In FuzzMissingAt the fault is at point 3, after points whose frames had to grow, so a last
    // frame of 0 shows that one bad point drops its whole stroke.
    EXPECT_EQ(source->LastFrame(), c.lastFrame) << c.path;
  }
}

TEST(ScriptedTouchSource, MissingScriptGivesAnEmptyTimeline) {
  Host::Resources::AddRoot(VELMORA_FIXTURES_DIR);
  auto source = ScriptedTouchSource::Load("Input/NoSuchScript");
  // Load hands back a usable source even when the script is not found, so callers can sample it
  // without a null check.
  EXPECT_EQ(source->LastFrame(), 0);
  EXPECT_TRUE(source->Sample(1, 0).touches.empty());
  EXPECT_TRUE(ScriptedTouchSource::Load("../escape")->Sample(1, 0).touches.empty());
}

class InputTest : public Testing::WorldFixture {};

TEST_F(InputTest, SampledOncePerFrameWhetherAttachedOrRead) {
  auto script = std::make_shared<ScriptedTouchSource>();
  // The timeline to expect: Began in frame 1, Moved with the back key in frame 2, Ended in frame
  // 3, nothing in frame 4.
  script->AddStroke(0).At(1, {1, 1}).At(3, {3, 3});
  script->AddBackKeyRelease(2);
  Host::Input::SetSource(script);
  Host::Input::AttachTo(*world);
  Frame();
  ASSERT_EQ(Host::Input::touchCount(), 1);
  EXPECT_EQ(Host::Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FALSE(Host::Input::GetBackKeyUp());
  EXPECT_EQ(Host::Input::GetTouch(5).position, Vector2{}) << "an index out of range reads a default touch";
  // From here the world no longer drives the sampling, so the reads themselves must notice that a
  // new frame has begun. Frame 2 showing Moved and the back key proves they do.
  Host::Input::DetachFrom(*world);
  Frame();
  EXPECT_EQ(Host::Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_TRUE(Host::Input::GetBackKeyUp());
  Frame();
  EXPECT_EQ(Host::Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Host::Input::touchCount(), 0);
}

TEST_F(InputTest, NoFingerIsOverAnInterfaceUntilTheInterfaceAnswers) {
  EXPECT_FALSE(Host::PointerOverInterface::IsAvailable());
  EXPECT_FALSE(Host::PointerOverInterface::IsOver(0));
  Host::PointerOverInterface::SetQuery([](int finger) { return finger == 2; });
  EXPECT_TRUE(Host::PointerOverInterface::IsOver(2));
  EXPECT_FALSE(Host::PointerOverInterface::IsOver(0));
  // The query is shared static state: left in place, it would keep answering for tests that run
  // later in the same process.
  Host::PointerOverInterface::SetQuery(nullptr);
  EXPECT_FALSE(Host::PointerOverInterface::IsOver(2));
}

}  // namespace
