// Puzzle actors on the fixture scene "PuzzleActors": the bodies' timed animations and their end, the
// fade, the flip, the pause freeze, and the tap with its hint-mode switch.
#include <gtest/gtest.h>

#include "dialogue/PuzzleActor.h"
#include "dialogue/PuzzleActorSkeletalAnimationController.h"
#include "framework/GameState.h"
#include "framework/InstancesTracker.h"
#include "hints/HintsKeys.h"
#include "host/objects/GameObject.h"
#include "host/skeleton/SkeletonAnimation.h"
#include "src/input/GestureFixture.h"
#include "support/LogMentions.h"

namespace Velmora::Puzzle {
// A declaration is enough, because the type is only named as a template argument that tells the
// broadcast which message is meant.
class PuzzleEngine;
}

namespace {

using Velmora::GameState;
using Velmora::GrandCentralDispatch;
using Velmora::InstancesTracker;
using Velmora::Dialogue::PuzzleActor;
using Velmora::Dialogue::PuzzleActorSkeletalAnimationController;

// Loads the actor scene afresh for each test and drives it frame by frame, with the game state and
// hint mode sent as the broadcasts the actors listen for.
class PuzzleActorTest : public Testing::GestureFixture {
 protected:
  // The camera and factory come first and the scene load is asynchronous, so the actors are looked
  // up only after the world has stepped. Clearing the log last leaves each test with just the
  // lines it causes itself.
  PuzzleActorTest() {
    MakeCameraAndFactory();
    Host::Log::SetCapture(true);
    world->LoadSceneAsync("PuzzleActors", Host::LoadSceneMode::Additive);
    world->Step(0);
    Frame();  // Start
    nalweh = world->Find("Nalweh")->GetComponent<PuzzleActor>();
    torvesa = world->Find("Torvesa")->GetComponent<PuzzleActor>();
    animations = nalweh->Animations();
    standing = animations->FindSkeleton("Standing");
    sitting = animations->FindSkeleton("Sitting");
    Host::Log::ClearCaptured();
  }

  static void Engine(GameState state) { GrandCentralDispatch::Broadcast<Velmora::Puzzle::PuzzleEngine, GameState>(state); }
  static void HintMode(bool on) { GrandCentralDispatch::Broadcast<Velmora::Puzzle::Hints::IHintModeEnabled, bool>(on); }
  // A tap on the middle of the screen, where Nalweh's collider is.
  void Tap() {
    // The touch begins two frames ahead so that it is not scheduled for a frame already played,
    // holds one point for three frames without moving, and gets three more frames for the release
    // to be handled.
    const auto at = world->time().frameCount + 2;
    script->AddStroke(0).At(at, {500, 500}).At(at + 3, {500, 500});
    PlayTo(at + 6);
  }
  // Turns seconds into frames at 60 a second. The added 0.5 rounds to the nearest frame, so a
  // float product just under a whole number loses none: 1.1 s gives 66 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  PuzzleActor* nalweh = nullptr;
  PuzzleActor* torvesa = nullptr;
  PuzzleActorSkeletalAnimationController* animations = nullptr;
  Host::SkeletonAnimation* standing = nullptr;
  Host::SkeletonAnimation* sitting = nullptr;
};

// The third tracked actor is the one without an animation controller. The count after the destroy
// is read one frame later, once the removal has taken effect.
TEST_F(PuzzleActorTest, ActorsWakeTrackedWithTheirIdleAndOnlyOneBodyShown) {
  ASSERT_TRUE(animations && standing && sitting);
  EXPECT_EQ(InstancesTracker<PuzzleActor>::Instances().size(), 3u);
  EXPECT_EQ(InstancesTracker<PuzzleActor>::Instances().front(), nalweh) << "in the order they woke";
  EXPECT_EQ(animations->activeSkeleton.Get(), standing);
  EXPECT_EQ(standing->CurrentAnimationName(), "idle");
  EXPECT_TRUE(standing->IsLooping());
  EXPECT_TRUE(standing->IsRendererEnabled());
  EXPECT_FALSE(sitting->IsRendererEnabled());
  EXPECT_EQ(torvesa->Animations()->activeSkeleton.Get(), nullptr) << "no idle named: nothing animated on wake";

  world->Destroy(torvesa->gameObject());
  Frame();
  EXPECT_EQ(InstancesTracker<PuzzleActor>::Instances().size(), 2u);
}

// The two waits bracket the 3 second end: at 2.9 s the talk still plays, and at 3.1 s the sitting
// body is already mixing out over 1 second while the standing one has taken over with its idle.
TEST_F(PuzzleActorTest, TimedAnimationMixesItsBodyToEmptyAndStartsTheIdleInTheSameFrame) {
  animations->StartAnimation("Sitting", "talk", 3, true);
  EXPECT_EQ(animations->activeSkeleton.Get(), sitting);
  EXPECT_FALSE(standing->IsRendererEnabled());
  Seconds(2.9f);
  EXPECT_EQ(sitting->CurrentAnimationName(), "talk");
  Seconds(0.2f);
  EXPECT_TRUE(sitting->IsEmptyAnimation());
  EXPECT_FLOAT_EQ(sitting->MixDuration(), 1.0f);
  EXPECT_EQ(animations->activeSkeleton.Get(), standing);
  EXPECT_EQ(standing->CurrentAnimationName(), "idle");
  EXPECT_TRUE(standing->IsLooping() && standing->IsRendererEnabled() && !sitting->IsRendererEnabled());
  EXPECT_EQ(animations->PendingTimedAnimations(), 0);

  // No idle: after the time is up no body stays active.
  PuzzleActorSkeletalAnimationController* bare = torvesa->Animations();
  bare->StartAnimation("Body", "talk", 1, false);
  Seconds(1.1f);
  EXPECT_EQ(bare->activeSkeleton.Get(), nullptr);
  EXPECT_TRUE(bare->FindSkeleton("Body")->IsEmptyAnimation());
}

// A duration of -1 registers no pending end, so nothing brings the idle back. After 10 seconds the
// body still holds the bow, although it was started without looping.
TEST_F(PuzzleActorTest, UntimedAnimationPlaysOnceWithoutAnEnd) {
  animations->StartAnimation("Standing", "bow", -1, false);
  EXPECT_EQ(animations->PendingTimedAnimations(), 0);
  Seconds(10);
  EXPECT_EQ(standing->CurrentAnimationName(), "bow");
  EXPECT_EQ(standing->CurrentFrameName(), "walker_wave_3") << "held on its last frame";
}

// The first animation would end at 3 s, but the second replaces it at 2 s and so ends at 5 s. The
// checks at 3.5 s and 5.1 s fall after each of these ends.
TEST_F(PuzzleActorTest, CutShortAnimationIsNotEndedByTheRoutineOfTheOneItReplaced) {
  animations->StartAnimation("Sitting", "talk", 3, true);
  Seconds(2);
  animations->StartAnimation("Sitting", "rest", 3, true);
  Seconds(1.5f);  // past the first animation's end
  EXPECT_EQ(sitting->CurrentAnimationName(), "rest");
  EXPECT_EQ(animations->activeSkeleton.Get(), sitting);
  Seconds(1.6f);  // past its own
  EXPECT_TRUE(sitting->IsEmptyAnimation());
  EXPECT_EQ(animations->activeSkeleton.Get(), standing);

  // Timed animations on two bodies each end on their own.
  animations->StartAnimation("Sitting", "talk", 1, true);
  // The two ends come at 1 s and 2 s. At 1.1 s the sitting body's end has already put the standing
  // one back to idle, cutting the wave short, so the later end at 2 s must leave that idle running
  // and still clear its pending entry.
  animations->StartAnimation("Standing", "wave", 2, true);
  EXPECT_EQ(animations->PendingTimedAnimations(), 2);
  Seconds(1.1f);
  EXPECT_TRUE(sitting->IsEmptyAnimation());
  EXPECT_EQ(standing->CurrentAnimationName(), "idle") << "the sitting body's end starts the idle";
  Seconds(1);
  EXPECT_EQ(standing->CurrentAnimationName(), "idle");
  EXPECT_EQ(animations->PendingTimedAnimations(), 0);
}

// The two failures stop at different points. An unknown body is found out before anything changes,
// while an unknown animation is noticed after the switch of bodies, so the switch remains but no
// timed end is left pending.
TEST_F(PuzzleActorTest, MissingSkeletonOrAnimationIsLogged) {
  animations->StartAnimation("Lying", "idle", 3, true);
  EXPECT_TRUE(Testing::LogMentions(
      "Cannot find skeleton animation component named \"Lying\" in the hierarchy of the actor Nalweh"));
  EXPECT_EQ(animations->activeSkeleton.Get(), standing) << "nothing changes";
  EXPECT_TRUE(standing->IsRendererEnabled());

  animations->StartAnimation("Sitting", "dance", 3, true);
  EXPECT_TRUE(Testing::LogMentions("Cannot find animation dance in Sitting"));
  EXPECT_EQ(animations->activeSkeleton.Get(), sitting) << "the body switch stays";
  EXPECT_TRUE(sitting->IsRendererEnabled());
  EXPECT_FALSE(standing->IsRendererEnabled());
  EXPECT_EQ(animations->PendingTimedAnimations(), 0);
}

// The fade lasts 1 second and the body changes halfway. At 1.1 s the new body has reached full
// alpha, while the old one keeps the 0.5 it had when it was left. The tolerance of 0.05 is three
// frames of this fade.
TEST_F(PuzzleActorTest, FadeInFollowsTheActiveBody) {
  animations->FadeIn("Sitting", 1);
  EXPECT_FLOAT_EQ(sitting->Alpha(), 0);
  EXPECT_TRUE(sitting->IsRendererEnabled());
  Seconds(0.5f);
  EXPECT_NEAR(sitting->Alpha(), 0.5f, 0.05f);
  animations->StartAnimation("Standing", "wave", -1, true);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(standing->Alpha(), 1) << "the fade carried over to the new body";
  EXPECT_NEAR(sitting->Alpha(), 0.5f, 0.05f);
}

TEST_F(PuzzleActorTest, FlipTwiceRestoresTheRoot) {
  Host::Transform& root = *world->Find("Nalweh")->transform().Find("Root");
  // Uneven values show that only the sign of x changes: a flip that wrote -1 or 1 would lose the
  // 2, and one that touched the other axes would alter the 3.
  root.localScale = {2, 3, 1};
  animations->Flip();
  EXPECT_EQ(root.localScale, Host::Vector3(-2, 3, 1));
  animations->Flip();
  EXPECT_EQ(root.localScale, Host::Vector3(2, 3, 1));
}

TEST_F(PuzzleActorTest, PauseFreezesTheActiveBodyAndResumeRestoresItsOwnScale) {
  // A scale other than 1 tells restoring the saved value apart from merely resetting to the
  // default.
  standing->timeScale = 1.5f;
  Engine(GameState::Pause);
  EXPECT_FLOAT_EQ(standing->timeScale, 0);
  Engine(GameState::Start);  // other values are ignored
  Engine(GameState::Resume);
  EXPECT_FLOAT_EQ(standing->timeScale, 1.5f);

  // Regression: a resume without a pause froze the body.
  Engine(GameState::Resume);
  EXPECT_FLOAT_EQ(standing->timeScale, 1.5f);

  // Regression: a body started during the pause took the frozen body's scale at resume.
  Engine(GameState::Pause);
  // The pause has saved 1.5 for the standing body. The resume must give that back to the standing
  // body and leave the sitting one, which was never frozen, at 1.
  animations->StartAnimation("Sitting", "talk", -1, true);
  EXPECT_FLOAT_EQ(sitting->timeScale, 1) << "a body started while paused runs at its own scale";
  Engine(GameState::Resume);
  EXPECT_FLOAT_EQ(sitting->timeScale, 1);
  EXPECT_FLOAT_EQ(standing->timeScale, 1.5f);

  // The actor without animations hears the pause too.
  EXPECT_EQ(InstancesTracker<PuzzleActor>::Instances().back()->Animations(), nullptr);
  // No expectation follows these two: the test passes if the broadcasts return normally with an
  // actor whose Animations() is null among the listeners.
  Engine(GameState::Pause);
  Engine(GameState::Resume);
}

// The first callback adds 1 and the second adds 10, so the total tells which one ran: 1, then 11
// with the replacement, and 21 after the last tap that gets through.
TEST_F(PuzzleActorTest, TapRunsTheActionUnlessHintModeIsOn) {
  int taps = 0;
  nalweh->RegisterTapCallback([&] { ++taps; });
  Tap();
  EXPECT_EQ(taps, 1);

  nalweh->RegisterTapCallback([&] { taps += 10; });
  EXPECT_TRUE(Testing::LogMentions("Tap callback already registered with PuzzleActor"));
  Tap();
  EXPECT_EQ(taps, 11) << "the second action replaced the first";

  nalweh->EnableTap(false);
  Tap();
  EXPECT_EQ(taps, 11);
  HintMode(true);
  Tap();
  EXPECT_EQ(taps, 11);
  HintMode(false);
  Tap();
  EXPECT_EQ(taps, 21) << "hint mode off enables the tap even after a script disabled it";

  // The tap is still enabled at this point, so the unchanged total is owed to the cleared callback
  // alone.
  nalweh->ClearTapCalback();
  Tap();
  EXPECT_EQ(taps, 21);
}

TEST_F(PuzzleActorTest, DestroyedActorsColliderTapDoesNothing) {
  int taps = 0;
  nalweh->RegisterTapCallback([&] { ++taps; });
  // Destroys the component only, so the game object and its collider stay in the scene and can
  // still be hit.
  world->Destroy(nalweh);
  Frame();
  // Without this the test could pass merely because the tap had nothing to land on.
  ASSERT_NE(world->Find("Nalweh")->GetComponent<Host::BoxCollider2D>(), nullptr);
  Tap();
  EXPECT_EQ(taps, 0);
}

}  // namespace
