// The audio stand-in: catalogue, playlist controllers, fades, mute and volumes, sound groups.
#include <gtest/gtest.h>

#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioLog.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/MusicDucking.h"
#include "host/audio/PlaylistController.h"
#include "host/audio/SoundGroups.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/scenes/SceneLoader.h"
#include "support/WorldFixture.h"

namespace {

class AudioMiddleware : public Testing::WorldFixture {
 protected:
  // The name matters where a test looks for it in a log line, such as "controller 'Music'".
  Host::PlaylistController* MakeController(const std::string& name = "Music") {
    return world->CreateObject(name)->AddComponent<Host::PlaylistController>();
  }
  // Seconds of frames at the fixture's step, plus one frame for float drift.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f) + 1); }
};

TEST_F(AudioMiddleware, CatalogueFromFixtureHasItsPlaylistsAndGroups) {
  EXPECT_TRUE(Host::AudioCatalogue::HasPlaylist("Empty"));
  EXPECT_TRUE(Host::AudioCatalogue::HasPlaylist("Forest Ambience"));
  ASSERT_TRUE(Host::AudioCatalogue::FindSoundGroup("Rustle"));
  EXPECT_EQ(Host::AudioCatalogue::FindSoundGroup("Rustle")->variations.size(), 2u);
  EXPECT_FALSE(Host::AudioCatalogue::HasPlaylist("Nowhere"));
}

TEST_F(AudioMiddleware, MissingCatalogueStillHasTheSilentPlaylist) {
  EXPECT_FALSE(Host::AudioCatalogue::Load("Audio/NoSuchCatalogue"));
  EXPECT_TRUE(Host::AudioCatalogue::HasPlaylist("Empty"));
  // The fixture's catalogue does have a Bell, which other tests play. A missing file thus empties
  // the catalogue down to the silent playlist, while a broken one leaves the previous catalogue in
  // place.
  EXPECT_FALSE(Host::AudioCatalogue::FindSoundGroup("Bell"));
}

TEST_F(AudioMiddleware, BrokenCatalogueLogsEveryFaultAndKeepsThePreviousOne) {
  // Checked before the broken load, so that finding the playlist afterwards proves it was kept.
  ASSERT_TRUE(Host::AudioCatalogue::HasPlaylist("Forest Ambience"));
  EXPECT_FALSE(Host::AudioCatalogue::Load("Audio/BrokenCatalogue"));
  // The faults sit at different entries of both lists, so loading must go on checking after the
  // first one and log them all.
  for (const char* fault : {"playlists[1]: clip 'zero' has a duration that is not positive",
                            "playlists[2]: a playlist needs a non-empty \"playlistName\"",
                            "playlists[3]: 'Fine' is defined twice",
                            "soundGroups[0]: sound group 'Silent' has no variations"})
    EXPECT_TRUE(Host::Log::Contains(std::string("Audio catalogue 'Audio/BrokenCatalogue': ") + fault))
        << "expected the fault '" << fault << "' to be logged";
  EXPECT_TRUE(Host::AudioCatalogue::HasPlaylist("Forest Ambience")) << "a broken load keeps the old catalogue";
  // One definition of 'Fine' comes before the duplicate, yet it is not taken over either: a load
  // with faults adds nothing.
  EXPECT_FALSE(Host::AudioCatalogue::HasPlaylist("Fine"));
}

TEST_F(AudioMiddleware, PlaylistEndsOrLoopsByItsFlags) {
  // The flags and playing time of one run, then the number of ended events and the current clip's
  // name expected after it; the name is empty once the playlist has ended.
  struct Case {
    const char* name;
    bool autoAdvance;
    bool loop;
    float seconds;
    int ends;
    const char* clipAfter;
  };
  // The clips a, b and c last one second each. With looping, 4 s covers a, b, c and a again, and
  // the extra frame of Seconds moves it on to b. Without auto-advance the playlist ends after a,
  // even though loopPlaylist is set.
  const Case cases[] = {
      {"three clips then the end", true, false, 3.0f, 1, ""},
      {"loop goes round", true, true, 4.0f, 0, "b"},
      {"no auto-advance ends after one clip", false, true, 1.0f, 1, ""},
      {"half way through the second clip", true, false, 1.5f, 0, "b"},
  };
  for (const auto& c : cases) {
    auto* controller = MakeController(c.name);
    controller->isAutoAdvance = c.autoAdvance;
    controller->loopPlaylist = c.loop;
    int ends = 0;
    // An event that names another controller adds 100, so it cannot pass for the single expected
    // end.
    controller->playlistEnded.AddListener(Host::Delegate<void(Host::PlaylistController*)>(
        [&ends, controller](Host::PlaylistController* who) { ends += who == controller ? 1 : 100; }));
    ASSERT_TRUE(controller->StartPlaylist("Three Clips"));
    Seconds(c.seconds);
    EXPECT_EQ(ends, c.ends) << c.name;
    EXPECT_EQ(controller->CurrentClipName(), c.clipAfter) << c.name;
    EXPECT_EQ(controller->CurrentPlaylistName(), "Three Clips") << c.name << ": an ended playlist stays current";
    // The listener holds a reference to this pass's ends, so the controller must be gone before
    // the pass is over. It would also play on through the next case's frames.
    world->DestroyImmediate(controller->gameObject());
  }
}

TEST_F(AudioMiddleware, PauseHoldsTheClipAndStopSilencesWithoutEndedEvent) {
  auto* controller = MakeController();
  controller->loopPlaylist = false;
  int ends = 0;
  controller->playlistEnded.AddListener(
      Host::Delegate<void(Host::PlaylistController*)>([&ends](Host::PlaylistController*) { ++ends; }));
  controller->StartPlaylist("Three Clips");
  controller->PausePlaylist();
  // Longer than the three clips together, so a pause that let time run would show in the clip name
  // or in an ended event.
  Seconds(5);
  EXPECT_TRUE(controller->IsPaused());
  EXPECT_EQ(controller->CurrentClipName(), "a");
  controller->UnpausePlaylist();
  // The pause came right after the start, so 1.5 s of playing reaches the middle of the second
  // clip.
  Seconds(1.5f);
  EXPECT_EQ(controller->CurrentClipName(), "b");
  controller->StopPlaylist();
  EXPECT_FALSE(controller->IsPlaying());
  Seconds(5);
  EXPECT_EQ(ends, 0);
  // Takes no name: a stopped controller still knows its playlist and begins again at the first
  // clip, not at b where it stopped.
  controller->RestartPlaylist();
  EXPECT_EQ(controller->CurrentClipName(), "a");
}

TEST_F(AudioMiddleware, FadeRunsItsCallbackOnceWhenItCompletes) {
  auto* controller = MakeController();
  int done = 0;
  controller->FadeToVolume(0, 1, Host::Action([&done] { ++done; }));
  Frames(30);
  // Half of the one-second fade from 1 to 0. A frame changes the volume by about 0.017, so the
  // tolerance allows for one frame more or less.
  EXPECT_NEAR(controller->PlaylistVolume(), 0.5f, 0.02f);
  EXPECT_EQ(done, 0);
  Seconds(1);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(controller->PlaylistVolume(), 0);
  EXPECT_FALSE(controller->IsFading());
}

TEST_F(AudioMiddleware, ZeroTimeFadeWithoutCallbackCutsARunningFadeAndDropsItsCallback) {
  auto* controller = MakeController();
  int done = 0;
  controller->FadeToVolume(0, 1, Host::Action([&done] { ++done; }));
  Frames(30);
  const float reached = controller->PlaylistVolume();
  // Fading to the volume already reached, in no time, is how a fade is cut without a jump. The new
  // fade replaces the old one together with its callback.
  controller->FadeToVolume(reached, 0);
  Seconds(2);
  EXPECT_EQ(done, 0) << "the cut fade's callback must not run";
  EXPECT_FLOAT_EQ(controller->PlaylistVolume(), reached);
  EXPECT_TRUE(Host::AudioLog::Contains("Controller 'Music': FadeToVolume " + Host::ToText(reached) + " over 0"));
}

TEST_F(AudioMiddleware, RecycledCallbackIsForgottenButTheFadeGoesOn) {
  auto* controller = MakeController();
  int done = 0;
  controller->FadeToVolume(0, 1, Host::Action([&done] { ++done; }));
  // Drops the callback alone; the volume still runs down to 0.
  controller->ClearFadeCallback();
  Seconds(1);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(controller->PlaylistVolume(), 0);
}

TEST_F(AudioMiddleware, HeardVolumeFollowsMuteMasterAndGlobalMute) {
  struct Case {
    const char* name;
    bool toggleMute;
    float playlistMaster;
    bool mixerMuted;
    float heard;
  };
  // The heard volume is the controller's own volume times the playlist master, or 0 when either
  // mute is on: 0.8 x 0.5 = 0.4 for "master half".
  const Case cases[] = {
      {"plain", false, 1, false, 0.8f},
      {"own mute", true, 1, false, 0},
      {"master half", false, 0.5f, false, 0.4f},
      {"global mute", false, 1, true, 0},
  };
  for (const auto& c : cases) {
    // Both mixer settings are shared by all controllers and outlast a pass, so they are set anew
    // for each case; otherwise the half master would carry over into "global mute".
    Host::AudioMixer::SetPlaylistMasterVolume(c.playlistMaster);
    Host::AudioMixer::SetMixerMuted(c.mixerMuted);
    auto* controller = MakeController(c.name);
    controller->SetPlaylistVolume(0.8f);
    if (c.toggleMute) controller->ToggleMute();
    EXPECT_FLOAT_EQ(controller->EffectiveVolume(), c.heard) << c.name;
  }
}

TEST_F(AudioMiddleware, UnknownPlaylistIsRefusedAndTheOldOneKept) {
  auto* controller = MakeController();
  controller->StartPlaylist("Forest Ambience");
  // The name is checked before anything is changed, so a refused playlist does not interrupt the
  // music.
  EXPECT_FALSE(controller->ChangePlaylist("Nowhere"));
  EXPECT_EQ(controller->CurrentPlaylistName(), "Forest Ambience");
  EXPECT_TRUE(controller->IsPlaying());
  EXPECT_TRUE(Host::Log::Contains("Playlist 'Nowhere' is not in the audio catalogue; controller 'Music' keeps its playlist."));
}

TEST_F(AudioMiddleware, EmptyPlaylistIsSilentAndNeverEnds) {
  auto* controller = MakeController();
  controller->loopPlaylist = false;
  int ends = 0;
  controller->playlistEnded.AddListener(
      Host::Delegate<void(Host::PlaylistController*)>([&ends](Host::PlaylistController*) { ++ends; }));
  // Changing to the silent playlist succeeds although nothing plays afterwards. Even with looping
  // off it sends no ended event, so nothing should wait for one.
  ASSERT_TRUE(controller->ChangePlaylist("Empty", true));
  EXPECT_FALSE(controller->IsPlaying());
  Seconds(3);
  EXPECT_EQ(ends, 0);
}

TEST_F(AudioMiddleware, OneShotSoundEndsAndLoopingSoundRunsUntilStopped) {
  auto once = Host::SoundGroups::Play("Bell", 0.7f);
  auto looping = Host::SoundGroups::PlayAtPoint("Drip Loop", Host::Vector3(1, 2, 0), 1, true);
  ASSERT_TRUE(once);
  ASSERT_TRUE(looping);
  EXPECT_FLOAT_EQ(once->volume(), 0.7f);
  EXPECT_EQ(looping->transform().position(), Host::Vector3(1, 2, 0));
  EXPECT_TRUE(looping->isAtPoint());
  // Outlasts the bell's 0.5 s clip. A handle turns empty when its sound is over, so test it before
  // using it again.
  Seconds(3);
  EXPECT_FALSE(once) << "a one-shot is gone after its clip";
  ASSERT_TRUE(looping) << "a looping sound keeps playing";
  EXPECT_EQ(Host::SoundGroups::PlayingCount("Drip Loop"), 1);
  looping->Stop();
  Frame();
  EXPECT_FALSE(looping);
  EXPECT_TRUE(Host::AudioLog::Contains("Sound 'Drip Loop' variation 'drip-1': Stop"));
}

TEST_F(AudioMiddleware, UnknownSoundGroupGivesEmptyHandleAndWarning) {
  // An unknown group is no hard failure: the caller gets an empty handle and the log a warning.
  EXPECT_FALSE(Host::SoundGroups::Play("Thunder"));
  EXPECT_TRUE(Host::Log::Contains("No sound group named 'Thunder'."));
}

TEST_F(AudioMiddleware, SongObjectProvidesItsPlaylistsWhileItLives) {
  EXPECT_FALSE(Host::AudioCatalogue::HasPlaylist("Calm Loop"));
  // The playlists come with the song object: they can be found as soon as it is instantiated and
  // are gone as soon as it is destroyed, with no frame in between.
  Host::GameObject* song = Host::InstantiateTemplate("Audio/Calm/Calm");
  ASSERT_NE(song, nullptr);
  EXPECT_TRUE(Host::AudioCatalogue::HasPlaylist("Calm Loop"));
  world->DestroyImmediate(song);
  EXPECT_FALSE(Host::AudioCatalogue::HasPlaylist("Calm Loop"));
}

}  // namespace

namespace {

TEST(AudioAssets, GameCatalogueLoadsWithTheEmptyPlaylistAndTheBoardSoundsAudible) {
  // This test runs without the world fixture and reads the game's own assets, so it has to set the
  // resource root itself before loading.
  Host::Resources::SetRoots({VELMORA_ASSETS_DIR});
  ASSERT_TRUE(Host::AudioCatalogue::Load(Host::AudioCatalogue::DefaultPath));
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
  EXPECT_TRUE(Host::AudioCatalogue::HasPlaylist("Empty"));
  // The group names must match the catalogue's text exactly; a group renamed there has to be
  // renamed here too.
  for (const char* group : {"Shell Tile Drop Onto Rock", "Sand Impact", "Shell Tile Pick Up", "Sand Pick Up",
                            "Tile Slide On Hard Surface Fast", "Object Move In Sand", "Slide Shell on Hard Surface",
                            "Slide Object In Sand"}) {
    const auto found = Host::AudioCatalogue::FindSoundGroup(group);
    ASSERT_TRUE(found) << "missing sound group '" << group << "'";
    // One silent variation is enough to fail the group.
    for (const auto& clip : found->variations) EXPECT_TRUE(clip.HasSound()) << group << ": '" << clip.name << "' is silent";
  }
}

}  // namespace

namespace {

TEST_F(AudioMiddleware, MusicIsDuckedWhileTheDuckingSoundPlaysAndComesBackAfter) {
  auto* music = MakeController();
  ASSERT_TRUE(music->StartPlaylist("Forest Ambience"));
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 1);
  auto bell = Host::SoundGroups::Play("Bell");
  Host::MusicDucking::DuckFor(bell, 0.25f);
  auto rustle = Host::SoundGroups::Play("Rustle");
  Host::MusicDucking::DuckFor(rustle, 0.5f);
  // With factors 0.25 and 0.5 at work the result is 0.25, not their product 0.125.
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.25f) << "the lowest of the ducking sounds";
  Seconds(0.6f);  // the bell (0.5 s) is over, the rustle (1 s) still plays
  EXPECT_FALSE(bell);
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.5f);
  rustle->Stop();
  // No frame has run since Stop: the duck is lifted at once when its last sound is stopped.
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 1);
  EXPECT_TRUE(Host::AudioLog::Contains("MusicDucking: music back to full volume"));
  // An empty handle, or a sound already over, ducks nothing.
  Host::MusicDucking::DuckFor(bell);
  Host::MusicDucking::DuckFor(Host::SoundGroups::Play("No Such Group"));
  EXPECT_FALSE(Host::MusicDucking::IsDucking());
}

TEST_F(AudioMiddleware, DuckingEndsWhenTheSoundsObjectGoesAway) {
  // A looping sound does not end by itself, so just the loss of its object can end this duck.
  auto drip = Host::SoundGroups::Play("Drip Loop", 1, true);
  Host::MusicDucking::DuckFor(drip);
  EXPECT_FLOAT_EQ(Host::MusicDucking::Factor(), Host::MusicDucking::DefaultDuckedVolume);
  // Destroy is followed by a frame before the check, unlike DestroyImmediate in the song test.
  world->Destroy(drip->gameObject());
  Frame();
  EXPECT_FALSE(Host::MusicDucking::IsDucking());
}

class SoundGroupTiming : public Testing::WorldFixture {
 protected:
  // Without the extra frame of the other fixture, since these tests check moments close to a
  // sound's end: 0.9 s gives 54 frames and 0.1 s gives 6.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(SoundGroupTiming, ADelayedSoundHoldsItsClipUntilTheDelayAndAPitchShortensIt) {
  // Bell lasts 0.5 s: at pitch 2 it is over 0.25 s after its 1 s delay.
  auto bell = Host::SoundGroups::Play("Bell", 1, 2.0f, 1.0f);
  ASSERT_TRUE(bell);
  EXPECT_TRUE(bell->IsDelayed());
  Seconds(0.9f);
  EXPECT_TRUE(bell);
  // The sound already exists during its delay, but its clip has not moved.
  EXPECT_FLOAT_EQ(bell->ClipTime(), 0);
  // Now at 1.2 s: the clip has run for 0.2 s of its 0.25 s, so the handle must still be filled.
  Seconds(0.3f);
  ASSERT_TRUE(bell);
  EXPECT_FALSE(bell->IsDelayed());
  // At 1.3 s the end at 1.25 s has passed.
  Seconds(0.1f);
  EXPECT_FALSE(bell) << "the bell at pitch 2 ends a quarter second after its delay";
  EXPECT_TRUE(Host::AudioLog::Contains("SoundGroups: Play 'Bell' variation 'bell-1' at 1 pitch 2 after 1"));
}

TEST_F(SoundGroupTiming, FadingOutOneVariationLowersItToSilenceAndStopsOnlyIt) {
  // Two sounds of the same group at the same volume, so a fade applied to the whole group would
  // show in the second one.
  auto first = Host::SoundGroups::Play("Drip Loop", 0.8f, true);
  auto second = Host::SoundGroups::Play("Drip Loop", 0.8f, true);
  ASSERT_TRUE(first && second);
  first->FadeOut(1);
  Seconds(0.5f);
  ASSERT_TRUE(first);
  // Halfway through a one-second fade from 0.8. It starts at the sound's own volume, not at 1.
  EXPECT_NEAR(first->volume(), 0.4f, 0.02f);
  // 1.05 s in all, a few frames past the end of the fade. Reaching silence also stops the sound,
  // which empties its handle although it was looping.
  Seconds(0.55f);
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_FLOAT_EQ(second->volume(), 0.8f);
}

}  // namespace
