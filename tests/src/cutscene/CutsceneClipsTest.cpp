// The game's cutscene clips on a small authored timeline and on timelines built in code: waits on a
// secondary timeline, the conditional loop, conversations by entry, sounds that play on or stop,
// skeletal animations and fades, the camera's first keys, Lua variables and the clip defaults.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/SoundManager.h"
#include "cutscene/CutsceneController.h"
#include "cutscene/CutsceneEngine.h"
#include "cutscene/clips/ActorClips.h"
#include "cutscene/clips/ConversationClips.h"
#include "cutscene/clips/MusicClips.h"
#include "cutscene/clips/SceneClips.h"
#include "cutscene/clips/SoundClips.h"
#include "cutscene/clips/TimelineControlClips.h"
#include "framework/AsyncManager.h"
#include "host/audio/PlayingSound.h"
#include "host/core/Format.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "host/timeline/CameraShot.h"
#include "host/timeline/CutscenePlayer.h"
#include "host/timeline/DirectorTrack.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora::CutsceneClips;

// Finds a part of any captured line and stops at the first match, so it cannot tell one report
// from several; tests that care about repeats use Host::Log::Count with the message.
bool LogHas(std::string_view part) {
  for (const auto& line : Host::Log::Captured())
    if (line.text.find(part) != std::string::npos) return true;
  return false;
}

// A timeline built in code with one director track, for clips that need no scene.
class CodeTimeline : public Testing::WorldFixture {
 protected:
  CodeTimeline() {
    // Called only so that the manager is there before any clip runs; the result is not needed.
    Velmora::AsyncManager::Instance();
    auto* object = world->CreateObject("Primary");
    primary = object->AddComponent<Host::CutscenePlayer>();
    primary->duration = 5;
    // The director hangs below the primary timeline and Add hangs the clips below the director,
    // which makes them part of the primary. The secondary gets no track: the tests only follow its
    // clock and its playing state.
    director = world->CreateObject("Director", &object->transform());
    director->AddComponent<Host::DirectorTrack>();
    secondary = world->CreateObject("Secondary")->AddComponent<Host::CutscenePlayer>();
    secondary->duration = 5;
  }
  template <class Clip>
  Clip* Add(const std::string& name, float start, float duration) {
    // The clip's own default duration is always replaced by the one passed in. A duration of 0
    // makes a clip that acts at a single point, and a test sets the other fields on the returned
    // clip before it starts playback.
    auto* clip = world->CreateObject(name, &director->transform())->AddComponent<Clip>();
    clip->startTime = start;
    clip->duration = duration;
    return clip;
  }

  Host::CutscenePlayer* primary = nullptr;
  Host::CutscenePlayer* secondary = nullptr;
  Host::GameObject* director = nullptr;
};

TEST_F(CodeTimeline, WaitingOnASecondaryAlreadyPastItsPointResumesInTheSameFrame) {
  auto* wait = Add<WaitForPointInSecondaryCutscene>("Wait", 1, 0);
  wait->secondaryCutscene = Host::Handle<Host::CutscenePlayer>(secondary);
  wait->point = 2;
  secondary->PlayFrom(3);
  // Starting at 0.99 s lets one frame of 1/60 s carry the timeline to about 1.007 s, just over the
  // clip's start at 1 s. The clip is thus entered within the single Frame that follows.
  primary->PlayFrom(0.99f);
  Frame();
  EXPECT_FALSE(primary->IsPaused()) << "checked at once: no frame waited";
  EXPECT_GT(primary->CurrentTime(), 1.0f);
}

TEST_F(CodeTimeline, WaitingOnASecondaryResumesWhenItGetsThereAndEndsWhenItStops) {
  auto* wait = Add<WaitForPointInSecondaryCutscene>("Wait", 1, 0);
  wait->secondaryCutscene = Host::Handle<Host::CutscenePlayer>(secondary);
  wait->point = 2;
  // The secondary has 0.5 s to go to its point at 2 s, which is 30 frames. The first frame and the
  // next 20 fall short of that, and the 12 after them go beyond it.
  secondary->PlayFrom(1.5f);
  primary->PlayFrom(0.99f);
  Frame();
  EXPECT_TRUE(primary->IsPaused());
  Frames(20);
  EXPECT_TRUE(primary->IsPaused()) << "the secondary stands at 1.83 s";
  Frames(12);
  EXPECT_FALSE(primary->IsPaused());

  // Mended: a stopped secondary no longer holds the primary for ever.
  primary->PlayFrom(0.99f);
  // The secondary stops before the frame that enters the clip, so the wait begins on a timeline
  // that will never reach its point. The primary has to go on by itself and say why in the log.
  secondary->Stop();
  Frame();
  EXPECT_FALSE(primary->IsPaused());
  EXPECT_TRUE(LogHas("gone or stopped"));
}

TEST_F(CodeTimeline, TheConditionalLoopRunsOnUntilSetAndThenJumpsBack) {
  auto* loop = Add<ConditionalLoopClip>("Loop", 2, 0);
  loop->loopStartTime = 1;
  // Twelve frames are 0.2 s, which takes the timeline from 1.9 s to about 2.1 s, past the clip at
  // 2 s. With the condition set, about half of those frames are spent before the jump and the rest
  // after it, so the time ends near 1.1 s.
  primary->PlayFrom(1.9f);
  Frames(12);
  EXPECT_GT(primary->CurrentTime(), 2.0f) << "not set: the timeline runs on";
  loop->SetConditional(true);
  primary->PlayFrom(1.9f);
  Frames(12);
  EXPECT_LT(primary->CurrentTime(), 2.0f) << "set: the next pass jumps back to 1 s";
  EXPECT_GE(primary->CurrentTime(), 1.0f);
}

TEST_F(CodeTimeline, SecondaryTimelinesStartStopPauseAndJumpToSections) {
  // The section has to exist before the jump clip is entered, as the clip knows it only by name.
  // "Mid" stands for 3 s on the secondary timeline.
  secondary->sections = {{"Mid", 3}};
  auto* start = Add<StartSecondaryCutsceneClip>("Start", 0.5f, 0);
  start->cutscene = Host::Handle<Host::CutscenePlayer>(secondary);
  // This is a time on the secondary timeline, not on the primary: when the primary reaches 0.5 s,
  // the secondary starts from 1 s.
  start->timeToStartCutscene = 1;
  auto* jump = Add<GoToSectionInSecondaryCutsceneClip>("Jump", 1, 0);
  jump->cutscene = start->cutscene;
  jump->section = "Mid";
  auto* pause = Add<PauseSecondaryCutsceneClip>("Pause", 1.5f, 0);
  pause->cutscene = start->cutscene;
  auto* stop = Add<StopSecondaryCutsceneClip>("Stop", 2, 0);
  stop->cutscene = start->cutscene;
  primary->Play();
  Frames(31);  // 0.52 s
  EXPECT_TRUE(secondary->IsPlaying());
  EXPECT_NEAR(secondary->CurrentTime(), 1.0f, 0.05f);
  Frames(30);  // 1.02 s
  EXPECT_NEAR(secondary->CurrentTime(), 3.0f, 0.05f);
  // After 91 frames the primary stands at about 1.52 s, just past the pause clip at 1.5 s. The
  // last 30 frames take it to about 2.02 s, past the stop clip at 2 s. The clips lie half a second
  // apart so that each check sees the effect of one of them.
  Frames(30);
  EXPECT_TRUE(secondary->IsPaused());
  Frames(30);
  EXPECT_FALSE(secondary->IsPlaying());
}

// Adds a dialogue runtime and one conversation clip at 1 s to the code-built timeline. Tests
// change the clip's fields first and then play from 0.99 s, so that a single frame enters it.
class ConversationClip : public CodeTimeline {
 protected:
  ConversationClip() {
    // The database has to be loaded before the clip is entered, since the clip names its
    // conversation only by title.
    runtime.AddDatabase(Host::DialogueDatabase::Load("Dialogue/Cutscene"));
    clip = Add<PauseCutsceneStartConversation>("Talk", 1, 0);
    clip->conversation = "Campfire";
  }
  // Gives -100 when no conversation runs or its state has no entry. That value cannot be mistaken
  // for 0, the id of the first entry, or for -1, with which the clip asks for the start.
  int ShownEntry() const {
    const auto* state = runtime.CurrentConversationState();
    return state && state->subtitle.dialogueEntry ? state->subtitle.dialogueEntry->id : -100;
  }

  Host::DialogueManager runtime;
  PauseCutsceneStartConversation* clip = nullptr;
};

TEST_F(ConversationClip, StartsAtTheFirstEntryOrAtTheEntryNamedAndPauses) {
  struct Case {
    int entry;
    int shown;
  };
  for (const Case c : {Case{-1, 0}, Case{5, 5}}) {
    clip->dialogueEntry = c.entry;
    primary->PlayFrom(0.99f);
    Frame();
    EXPECT_TRUE(primary->IsPaused()) << "entry " << c.entry;
    EXPECT_TRUE(runtime.IsConversationActive());
    EXPECT_EQ(ShownEntry(), c.shown) << "entry " << c.entry;
    // Ends the conversation so that the second case starts with none running. PlayFrom then takes
    // the timeline, still paused by the first case, back to just before the clip.
    runtime.StopConversation();
  }
}

TEST_F(ConversationClip, ARunningConversationEndingAtTheClipDoesNotResumeTheTimeline) {
  // As the controller does: the end of any conversation resumes the primary timeline.
  runtime.conversationEnded.AddListener(Host::Delegate<void(const std::string&)>([this](const std::string&) { primary->Resume(); }));
  // The old conversation has the same title as the clip's but starts at entry 5. The entry shown
  // therefore tells the two apart: 5 would mean that the old one still runs, and 0 that the clip
  // began its own.
  ASSERT_TRUE(runtime.StartConversation("Campfire", {}, {}, 5));
  primary->PlayFrom(0.99f);
  Frame();
  EXPECT_TRUE(primary->IsPaused()) << "the old conversation's end came before the pause";
  EXPECT_EQ(ShownEntry(), 0) << "the clip's conversation plays from its start";
  Frames(10);
  EXPECT_TRUE(primary->IsPaused());
  runtime.StopConversation();
  Frame();
  EXPECT_FALSE(primary->IsPaused()) << "the end of the clip's own conversation resumes it";
}

TEST_F(ConversationClip, AnUnknownTitleIsReportedAndTheCutsceneGoesOn) {
  clip->conversation = "Nowhere";
  primary->PlayFrom(0.99f);
  Frame();
  // A pause here would have no conversation whose end could lift it, so the clip must leave the
  // timeline running when the title is unknown.
  EXPECT_FALSE(primary->IsPaused());
  EXPECT_TRUE(LogHas("Cutscene conversation 'Nowhere' could not start"));
}

TEST_F(ConversationClip, SampledOutsideOfPlayTheConversationClipDoesNothing) {
  // The sampled time is exactly the clip's start, so the clip is not passed over for its position;
  // it holds back because the timeline is not playing.
  primary->Sample(1);
  EXPECT_FALSE(runtime.IsConversationActive());
}

TEST_F(ConversationClip, LuaVariablesAndSequencerMessagesReachTheRuntime) {
  struct Case {
    LuaVarType type;
    Host::LuaValue expected;
  };
  // The last case casts 7 to the type, which is none of the three kinds tested before it, and
  // expects the variable to stay empty. Every clip carries all three values, so reading the wrong
  // field would show. The variable name is built from the type number, as in "v7", so no case sees
  // what another one stored.
  for (const Case& c : {Case{LuaVarType::String, Host::LuaValue("north")}, Case{LuaVarType::Bool, Host::LuaValue(true)},
                        Case{LuaVarType::Float, Host::LuaValue(2.5)}, Case{static_cast<LuaVarType>(7), Host::LuaValue()}}) {
    auto* set = Add<SetLuaVariableClip>("Set", 0, 0);
    set->variableName = Host::Format("v{0}", static_cast<int>(c.type));
    set->type = c.type;
    set->stringVal = "north";
    set->boolVal = true;
    set->floatVal = 2.5f;
    // The clips are entered by hand; the timeline never plays in this test.
    set->OnEnter();
    EXPECT_EQ(runtime.Lua().GetVariable(set->variableName), c.expected) << set->variableName;
  }
  auto* send = Add<SendSequencerMessageClip>("Send", 0, 0);
  send->sequencerMessage = "FireLit";
  send->OnEnter();
  // Only the absence of an exception is checked, with an update that lets no time pass.
  EXPECT_NO_THROW(runtime.Update(0));
}

TEST_F(CodeTimeline, AOneShotSoundPlaysOnPastTheExitWhileALoopStops) {
  auto* sounds = Velmora::Audio::SoundManager::Instance();
  auto* bell = Add<PlaySoundEffectClip>("Bell", 0, 0.2f);
  bell->soundEffect = "Bell";
  bell->atPoint = false;
  auto* drip = Add<PlaySoundEffectClip>("Drip", 0, 0.2f);
  drip->soundEffect = "Drip Loop";
  drip->loop = true;
  primary->Play();
  Frame();
  ASSERT_TRUE(sounds->loopingSounds.contains("Drip Loop"));
  // The handle is copied while the entry exists, because leaving the clip removes it from the map.
  // The assertion before it matters too: indexing a missing name would add an empty entry.
  const Host::Handle<Host::PlayingSound> loop = sounds->loopingSounds["Drip Loop"];
  Frames(18);  // 0.3 s: both clips exited
  EXPECT_FALSE(sounds->loopingSounds.contains("Drip Loop"));
  // An empty handle counts as stopped, so the test allows the sound object to be gone as well as
  // silent.
  EXPECT_TRUE(!loop || !loop->IsPlaying()) << "the looping sound stopped at the exit";
  int bellsPlaying = 0;
  for (auto* sound : world->FindObjectsOfType<Host::PlayingSound>())
    if (sound->IsPlaying() && !sound->loop()) ++bellsPlaying;
  EXPECT_EQ(bellsPlaying, 1) << "the one-shot bell (0.5 s) plays on";
}

TEST_F(CodeTimeline, AControllerWithoutAnAccessorReportsItOnceAtInitAndGoesOn) {
  auto* controller = world->CreateObject("Controller")->AddComponent<Velmora::Cutscene::CutsceneController>();
  // Clears what creating the controller may have logged, so that the count below covers the init
  // broadcast alone.
  Host::Log::ClearCaptured();
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument in two.
  EXPECT_NO_THROW((Velmora::GrandCentralDispatch::Broadcast<Velmora::Cutscene::CutsceneEngine, Velmora::GameState>(Velmora::GameState::Init)));
  EXPECT_EQ(Host::Log::Count("No CutsceneAccessor serves the cutscene's timeline."), 1u);
  EXPECT_NO_THROW(controller->PlayCutscene());
}

// Needs no fixture, as each clip is built as a temporary outside any world. Code elsewhere leans
// on these values: -1 as the dialogue entry, for one, starts a conversation at its first entry.
TEST(CutsceneClipDefaults, NewClipsCarryTheirAuthoredDefaults) {
  EXPECT_EQ(PauseCutsceneStartConversation().dialogueEntry, -1);
  EXPECT_FLOAT_EQ(PlaySoundEffectClip().duration, 0.5f);
  EXPECT_FLOAT_EQ(PlaySoundEffectClip().volumePercentage, 1);
  EXPECT_TRUE(PlaySoundEffectClip().atPoint);
  EXPECT_FALSE(PlaySoundEffectClip().loop);
  EXPECT_FLOAT_EQ(DisplaySoundEffectIconClip().duration, 0.5f);
  EXPECT_FLOAT_EQ(SkeletalAnimationClip().duration, 1);
  EXPECT_FLOAT_EQ(SkeletalAnimationClip().timeScale, 1);
  EXPECT_FLOAT_EQ(FadeInSkeletalActorClip().duration, 1);
  EXPECT_FLOAT_EQ(SpriteAnimatorClip().duration, 0);
  EXPECT_FLOAT_EQ(SetSpriteByNameClip().duration, 0);
  EXPECT_EQ(MusicPlaySongClip().transition, Velmora::Audio::TransitionType::FadeOutFadeIn);
  EXPECT_FLOAT_EQ(MusicPlaySongClip().timeIn, 1);
  EXPECT_FLOAT_EQ(MusicPlaySongClip().timeOut, 1);
  EXPECT_FLOAT_EQ(MusicStopSongClip().timeOut, 2);
  EXPECT_FLOAT_EQ(MusicStopCurrentSongClip().timeOut, 2);
  EXPECT_EQ(SetLuaVariableClip().type, LuaVarType::String);
}

// Plays a scene loaded from data instead of building the timeline in code. The tests depend on the
// object names and clip times in that scene, so a change to either has to be made in both places.
class AuthoredClips : public Testing::WorldFixture {
 protected:
  AuthoredClips() {
    Velmora::AsyncManager::Instance();
    world->LoadSceneAsync("CutsceneClips", Host::LoadSceneMode::Additive);
    // The scene is loaded asynchronously, and its objects are looked up only after a frame has
    // passed.
    Frame();
    intro = world->Find("Intro")->GetComponent<Host::CutscenePlayer>();
    walker = world->Find("Walker")->GetComponent<Host::SkeletonAnimation>();
  }
  // Steps whole frames, so it may stop up to one frame after the time asked for. The second
  // condition ends the loop when the timeline stops early, which would otherwise never reach the
  // time.
  void PlayUntil(float time) {
    while (intro->CurrentTime() < time && intro->IsPlaying()) Frame();
  }

  Host::CutscenePlayer* intro = nullptr;
  Host::SkeletonAnimation* walker = nullptr;
};

TEST_F(AuthoredClips, TheFirstShotStartsWhereTheGameCameraStands) {
  intro->Play();
  auto* shot = intro->GetComponentInChildren<Host::CameraShot>(true);
  ASSERT_NE(shot, nullptr);
  // The first index is the axis and the second the key, so position[0][1] is the second key of x.
  // No frame passes between Play and these checks: the first keys are already replaced when Play
  // returns.
  const auto& position = shot->Parameter("position")->curves;
  EXPECT_FLOAT_EQ(position[0][0].value, 1);
  EXPECT_EQ(position[0][0].ease, Host::Ease::InQuad) << "the key keeps its ease";
  EXPECT_FLOAT_EQ(position[0][1].value, 4) << "later keys stay";
  EXPECT_FLOAT_EQ(position[1][0].value, 2);
  EXPECT_FLOAT_EQ(position[2][0].value, -10);
  EXPECT_FLOAT_EQ(shot->Parameter("fieldOfView")->curves[0][0].value, 6);
}

TEST_F(AuthoredClips, ASkeletalClipLeavesTheEmptyAnimationAndTimeScaleOne) {
  intro->Play();
  PlayUntil(0.6f);
  EXPECT_EQ(walker->CurrentAnimationName(), "wave");
  EXPECT_FLOAT_EQ(walker->timeScale, 2);
  EXPECT_TRUE(walker->IsLooping());
  PlayUntil(1.6f);
  // Leaving the clip has to undo both of its changes. The actor goes over to the empty animation
  // with a mix of 0.25 s, and the time scale returns from 2 to 1 so that a later animation does
  // not run at double speed.
  EXPECT_TRUE(walker->IsEmptyAnimation());
  EXPECT_FLOAT_EQ(walker->MixDuration(), 0.25f);
  EXPECT_FLOAT_EQ(walker->timeScale, 1);
}

TEST_F(AuthoredClips, AFadeOutLeavesTheActorInvisibleAndALaterFadeInBringsItBack) {
  // Switched off before Play, so that this object takes no part in the run up to 4.6 s.
  world->Find("Intro/Director/Loop")->SetActive(false);
  intro->Play();
  PlayUntil(3.5f);
  // The tolerance leaves room for the frame by which PlayUntil may overshoot. The later values are
  // exact because the fades have ended by then and the alpha no longer moves.
  EXPECT_NEAR(walker->Alpha(), 0.5f, 0.05f);
  PlayUntil(4.2f);
  EXPECT_FLOAT_EQ(walker->Alpha(), 0);
  PlayUntil(4.6f);
  EXPECT_FLOAT_EQ(walker->Alpha(), 1);
}

TEST_F(AuthoredClips, AFadeOfNoLengthTakesItsFinalAlphaAtOnce) {
  auto* pop = world->Find("Intro/Walker track/Pop in")->GetComponent<FadeInSkeletalActorClip>();
  // Starts from 0 so that the final 1 can only come from the clip. Dividing the elapsed time by a
  // length of 0 would give 0/0, which is NaN, and the separate check names that case plainly.
  walker->SetAlpha(0);
  pop->OnEnter();
  pop->OnUpdate(0, 0);
  EXPECT_FALSE(std::isnan(walker->Alpha()));
  EXPECT_FLOAT_EQ(walker->Alpha(), 1);
}

}  // namespace
