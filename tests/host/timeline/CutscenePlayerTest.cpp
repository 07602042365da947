// Cutscene timelines: the order of clip calls across play, seeks and samples, pause and stop, the
// end event, and a clip that pauses or jumps the timeline from inside its own call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/core/Format.h"
#include "host/objects/GameObject.h"
#include "host/timeline/CutscenePlayer.h"
#include "host/timeline/DirectorTrack.h"
#include "host/timeline/TimelineClip.h"
#include "support/WorldFixture.h"

namespace {

using Calls = std::vector<std::string>;

// Writes "name enter", "name update <time>" and "name exit"; an optional action runs on entry.
class RecordingClip : public Host::TimelineClip {
 public:
  // The entry is written before the action runs, so whatever the action sets off stands after it
  // in the log. In the jump test this gives "Jump enter" first and only then the "Jump exit" that
  // the jump itself causes.
  void OnEnter() override {
    calls->push_back(clipName + " enter");
    if (onEnter) onEnter();
  }
  // The time written is measured from the clip's own start: a clip that starts at 1 s writes 0.5
  // when the playhead is at 1.5 s.
  void OnUpdate(float time, float) override { calls->push_back(Host::Format("{0} update {1}", clipName, time)); }
  void OnExit() override { calls->push_back(clipName + " exit"); }

  std::string clipName;
  // Borrowed from the fixture and used without a check, so it has to be set before the timeline
  // first plays or samples.
  Calls* calls = nullptr;
  // Left empty for clips that only record. Calling an empty std::function throws, hence the test
  // before the call.
  std::function<void()> onEnter;
};

// Builds the three levels the player works on: the player's object, a director track under it, and
// the clips under the track. All clips write to one shared log, so the order between different
// clips can be compared, not just the calls of each one.
class Timeline : public Testing::WorldFixture {
 protected:
  Timeline() {
    auto* object = world->CreateObject("Cutscene");
    player = object->AddComponent<Host::CutscenePlayer>();
    player->duration = 2;
    // Counting the end event, rather than noting that it came, lets a test tell a single end from
    // a repeated one, and an end from a stop.
    player->finished.AddListener(Host::Action([this] { ++finishedCount; }));
    track = world->CreateObject("Director", &object->transform());
    track->AddComponent<Host::DirectorTrack>();
  }

  // The fields are filled in after the component exists, so clips must be added before the
  // timeline is played or sampled. A duration of 0 makes an instant: it is entered, updated at 0
  // and exited in one go.
  RecordingClip* AddClip(const std::string& name, float start, float duration) {
    auto* clip = world->CreateObject(name, &track->transform())->AddComponent<RecordingClip>();
    clip->clipName = name;
    clip->startTime = start;
    clip->duration = duration;
    clip->calls = &calls;
    return clip;
  }
  // The calls since the last look.
  Calls Take() { return std::exchange(calls, {}); }

  Host::CutscenePlayer* player = nullptr;
  Host::GameObject* track = nullptr;
  Calls calls;
  int finishedCount = 0;
};

TEST_F(Timeline, ARunEntersUpdatesAndExitsClipsInTimeOrderAndEndsOnce) {
  AddClip("A", 0, 1);
  AddClip("Cue", 0.5f, 0);  // an instant
  AddClip("C", 1, 1);
  // The first entry and the update at 0 come from Play itself, before any time has passed.
  player->Play();
  EXPECT_EQ(Take(), (Calls{"A enter", "A update 0"}));
  // The step crosses the instant at 0.5 s, which runs completely on the way. A is still running at
  // the end of the step, so it gets one update there, after the instant, and none at 0.5 s.
  player->Advance(0.75f);
  EXPECT_EQ(Take(), (Calls{"Cue enter", "Cue update 0", "Cue exit", "A update 0.75"}));
  // The playhead goes from 0.75 to 1.5 s. A is closed with an update at its full length of 1, not
  // at 1.5, so it shows its end state before it exits. C is entered at 1 s and updated with 1.5 -
  // 1 = 0.5.
  player->Advance(0.75f);
  EXPECT_EQ(Take(), (Calls{"A update 1", "A exit", "C enter", "C update 0.5"})) << "exits come before entries at 1 s";
  EXPECT_TRUE(player->IsPlaying());
  // This would reach 2.5 s, but the playhead stops at the duration of 2.
  player->Advance(1);
  EXPECT_EQ(Take(), (Calls{"C update 1", "C exit"}));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(player->CurrentTime(), 2);
  // Time that arrives after the end must neither call clips nor raise the end event again.
  player->Advance(1);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(Timeline, OneLongFrameStillRunsEveryClipItPasses) {
  AddClip("A", 0.25f, 0.25f);
  AddClip("B", 0.5f, 0.25f);
  player->Play();
  player->Advance(5);
  EXPECT_EQ(Take(), (Calls{"A enter", "A update 0.25", "A exit", "B enter", "B update 0.25", "B exit"}));
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(Timeline, PauseHoldsThePlayheadResumeGoesOnAndStopExitsWithoutTheEndEvent) {
  AddClip("A", 0, 1);
  player->Play();
  player->Advance(0.5f);
  player->Pause();
  // Drops the calls made up to the pause, so the next look shows only what came after it.
  Take();
  // Time given by hand and time from the frame loop must both leave a paused playhead where it is.
  player->Advance(1);
  Frames(10);
  EXPECT_TRUE(player->IsPaused());
  // A paused timeline still counts as playing; IsPaused is what tells the two states apart.
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_FLOAT_EQ(player->CurrentTime(), 0.5f);
  EXPECT_TRUE(Take().empty());
  player->Resume();
  player->Advance(0.25f);
  EXPECT_FLOAT_EQ(player->CurrentTime(), 0.75f);
  // Stop exits the running clip where it stands. The update at 0.75 comes from the Advance before
  // it, and no update at A's full length follows, unlike when a clip runs out.
  player->Stop();
  EXPECT_EQ(Take(), (Calls{"A update 0.75", "A exit"}));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(player->CurrentTime(), 0);
  EXPECT_EQ(finishedCount, 0);
}

TEST_F(Timeline, PlayAdvancesByGameTimeInTheFrameLoop) {
  AddClip("A", 0, 1);
  player->Play();
  // Nobody calls Advance here. Thirty frames of a sixtieth of a second move the playhead to 0.5 s.
  Frames(30);
  EXPECT_NEAR(player->CurrentTime(), 0.5f, 1e-4f);
  world->SetTimeScale(0);
  Frames(30);
  EXPECT_NEAR(player->CurrentTime(), 0.5f, 1e-4f);
  world->SetTimeScale(1);
  // 1.5 s are left, which is 90 frames, so 100 frames pass the end with some to spare.
  Frames(100);
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(Timeline, SamplesAndSeeksExitWhatTheyLeaveThenEnterWhatTheyLand) {
  AddClip("A", 0, 1);
  AddClip("Cue", 0.5f, 0);
  AddClip("C", 1, 1);
  // A sample lands at its time without running through what lies before it: neither A nor the
  // instant at 0.5 s is called.
  player->Sample(1.5f);
  EXPECT_EQ(Take(), (Calls{"C enter", "C update 0.5"}));
  EXPECT_FALSE(player->IsPlaying()) << "sampling a stopped timeline does not play it";
  // Going back, C is exited before anything is entered. The instant runs because the sample lands
  // exactly on its time, and A's update comes last.
  player->Sample(0.5f);
  EXPECT_EQ(Take(), (Calls{"C exit", "A enter", "Cue enter", "Cue update 0", "Cue exit", "A update 0.5"}));
  player->PlayFrom(0.75f);
  EXPECT_EQ(Take(), (Calls{"A update 0.75"})) << "a clip that stays inside is not entered again";
  // A is left by a jump, so it exits without an update at its full length. C ends exactly where
  // the sample lands and is not entered.
  player->Sample(5);
  EXPECT_FLOAT_EQ(player->CurrentTime(), 2) << "times are clamped to the duration";
  EXPECT_EQ(Take(), (Calls{"A exit"}));
  player->Advance(0);
  EXPECT_EQ(finishedCount, 1) << "a sample to the end while playing ends with the next frame";
}

TEST_F(Timeline, AClipThatJumpsToASectionDropsTheRestOfItsFrame) {
  player->sections = {{"Intro", 0}, {"Loop", 0.5f}};
  ASSERT_NE(player->FindSection("Loop"), nullptr);
  EXPECT_EQ(player->FindSection("Outro"), nullptr);
  AddClip("A", 0, 1);
  bool jumped = false;
  AddClip("Jump", 1.2f, 0)->onEnter = [&] {
    // Jumps on the first entry only. Without the flag the second pass would jump back as well and
    // Late would not be reached.
    if (std::exchange(jumped, true)) return;
    player->Sample(player->FindSection("Loop")->time);
  };
  AddClip("Late", 1.4f, 0);
  player->PlayFrom(0.9f);
  Take();
  // Aims at 1.5 s, past A's end at 1, the jump at 1.2 and Late at 1.4. The jump sets the playhead
  // to 0.5, and the 0.3 s left of the step are not added to it. Jump is exited without an update
  // because the sample leaves it in the middle of its entry.
  player->Advance(0.6f);
  EXPECT_EQ(Take(), (Calls{"A update 1", "A exit", "Jump enter", "Jump exit", "A enter", "A update 0.5"}))
      << "the jump leaves the jumping clip, enters A again at the loop start, and drops the rest of the frame";
  EXPECT_FLOAT_EQ(player->CurrentTime(), 0.5f);
  // Again from 0.5 to 1.5 s, this time without a jump, so the same stretch runs to its end.
  player->Advance(1);
  EXPECT_EQ(Take(), (Calls{"A update 1", "A exit", "Jump enter", "Jump update 0", "Jump exit", "Late enter",
                           "Late update 0", "Late exit"}));
}

TEST_F(Timeline, AClipThatPausesKeepsWhatComesAfterItForTheResume) {
  AddClip("Wait", 0.5f, 0)->onEnter = [&] { player->Pause(); };
  AddClip("After", 0.5f, 0);
  player->Play();
  // The pause holds the playhead at 0.5 s, not at the 1 s the step asked for. Wait has been
  // entered but not updated or exited, and After, which starts at the same time, has not been
  // entered.
  player->Advance(1);
  EXPECT_EQ(Take(), (Calls{"Wait enter"}));
  EXPECT_FLOAT_EQ(player->CurrentTime(), 0.5f);
  player->Resume();
  // The interrupted clip is finished first, without a second entry, and then After runs, although
  // the playhead has already reached the start of both.
  player->Advance(0.1f);
  EXPECT_EQ(Take(), (Calls{"Wait update 0", "Wait exit", "After enter", "After update 0", "After exit"}));
}

TEST_F(Timeline, AZeroLengthTimelineEndsInsidePlay) {
  player->duration = 0;
  AddClip("Cue", 0, 0);
  // Start and end fall together, so Play runs the instant and raises the end event before it
  // returns. The frames further down check that the frame loop does not raise it again.
  player->Play();
  EXPECT_EQ(Take(), (Calls{"Cue enter", "Cue update 0", "Cue exit"}));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(finishedCount, 1);
  Frames(3);
  EXPECT_EQ(finishedCount, 1);
}

}  // namespace
