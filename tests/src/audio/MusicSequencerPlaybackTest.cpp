// The music sequencer on the audio fixture: transitions, the queue, fades, volume, mute, loading.
#include <gtest/gtest.h>

#include <set>

#include "audio/MusicSequencer.h"
#include "audio/MusicResourceManager.h"
#include "audio/MusicSequencerExtensions.h"
#include "host/audio/AudioCatalogue.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora::Audio;
using State = MusicControllerState;

// Drives the one MusicSequencer in simulated time and reads the outcome from its current song,
// next song and transition, from the controllers lent by its pool, and from the captured log. A
// play request takes one controller per playlist of the variation, transitions fade controllers as
// frames pass, and a controller that stops goes back to the pool. Songs must be loaded first,
// because a request for one that is not is refused. Expected counts follow from clip lengths of 2
// s and 3 s, stepped at 60 frames a second.
const SongVariation ThemeFull{"Theme", "Full"};
const SongVariation ThemeQuiet{"Theme", "Quiet"};
const SongVariation ThemeIntro{"Theme", "Intro"};
const SongVariation CalmLoop{"Calm", "Loop"};

class MusicPlayback : public Testing::WorldFixture {
 protected:
  void SetUp() override {
    songs = {*Host::Resources::Load<Song>("Songs/Theme"), *Host::Resources::Load<Song>("Songs/Calm")};
    // LoadSongs takes a pointer and loading runs on over later frames. As a member the list
    // outlives that wait, and tests can unload by the same records.
    Sequencer().LoadSongs(&songs);
    ASSERT_TRUE(world->StepUntil([&] { return Sequencer().LoadedSongs().size() == 2; }, 10)) << "fixture songs load";
    // Cleared last, so that loading messages do not enter a test's counts.
    Host::Log::ClearCaptured();
  }

  MusicSequencer& Sequencer() { return MusicSequencer::Instance(); }
  // Gives the controllers now holding the variation, one per playlist; the list is empty once the
  // variation has stopped or ended.
  std::vector<MusicPlaylistController*> Controllers(const SongVariation& sv) {
    return MusicSequencerExtensions::FindAllSongVariationControllers(Sequencer().ControllerPool(), sv);
  }
  // The one controller of a single-playlist variation.
  MusicPlaylistController& Only(const SongVariation& sv) {
    // With none found, at(0) throws and ends the test. With several, the size check fails and the
    // first is used.
    auto found = Controllers(sv);
    EXPECT_EQ(found.size(), 1u) << sv.ToString();
    return *found.at(0);
  }
  // The added 0.5 rounds to the nearest frame, as the cast alone cuts downwards: 0.55 s gives
  // 33.5, cut to 33 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  std::vector<std::string> SongLines() {
    std::vector<std::string> out;
    // Keeps the lines for starts, stops and cross-fades, in order. Searching backwards from
    // position 0 can only match at the very beginning, so "Crossfade" has to open the line.
    for (const auto& line : Host::Log::Captured())
      if (line.text.find("has been") != std::string::npos || line.text.rfind("Crossfade", 0) == 0)
        out.push_back(line.text);
    return out;
  }
  // Counts starts since the log was last cleared, so a test has to clear it before the stretch it
  // measures.
  int Started(const SongVariation& sv) {
    return static_cast<int>(Host::Log::Count(sv.ToString() + " has been started"));
  }

  // Index 0 is Theme and index 1 is Calm; the loading tests below rely on that order.
  std::vector<Song> songs;
};

TEST_F(MusicPlayback, FiveParkedControllersAreMadeAtTheStart) {
  const auto& pool = Sequencer().ControllerPool();
  EXPECT_EQ(pool.Count(), 5);
  EXPECT_EQ(pool.Available(), 5);
  // The loop below would pass without checking anything if the search came back empty. Parked
  // controllers are inactive, so the search has to include inactive objects.
  EXPECT_NE(world->FindObjectsOfType<MusicPlaylistController>(true).size(), 0u);
  for (auto* c : world->FindObjectsOfType<MusicPlaylistController>(true)) {
    EXPECT_FALSE(c->gameObject()->activeSelf()) << c->gameObject()->name;
    EXPECT_TRUE(c->ControllerIsStoppedOrDisabled());
  }
}

TEST_F(MusicPlayback, FadeOutFadeInStartsTheNewSongAfterTheOldHasStopped) {
  Sequencer().PlaySongImmediatly("Theme", "Full");
  ASSERT_EQ(Sequencer().CurrentSong(), ThemeFull);
  Sequencer().PlaySong("Calm", "Loop", TransitionType::FadeOutFadeIn, 1, 1);
  EXPECT_EQ(Sequencer().NextSong(), CalmLoop);
  EXPECT_TRUE(Controllers(CalmLoop).empty()) << "the new song waits for the old one's fade-out";
  // Half of the 1 s fade-out has run, so the volume is near 0.5. The margin of 0.02 is just over
  // one frame's step of 1/60, about 0.017.
  Seconds(0.5f);
  EXPECT_EQ(Only(ThemeFull).ControllerState, State::FadingOut);
  EXPECT_NEAR(Only(ThemeFull).PlaylistVolume(), 0.5f, 0.02f);
  // At 1.05 s the fade-out is over and the new song is 0.05 s into its fade-in. There is no
  // current song until that fade-in completes.
  Seconds(0.55f);
  EXPECT_TRUE(Controllers(ThemeFull).empty());
  EXPECT_EQ(Only(CalmLoop).ControllerState, State::FadingIn);
  EXPECT_FALSE(Sequencer().CurrentSong()) << "stopping the old song cleared the current song";
  // At 2.05 s both fades are done. Calm is only about 1.05 s into its 2 s clip, so it still holds
  // its controller.
  Seconds(1);
  EXPECT_EQ(Sequencer().CurrentSong(), CalmLoop);
  EXPECT_FALSE(Sequencer().NextSong());
  EXPECT_FALSE(Sequencer().ActiveSongTransition());
  EXPECT_EQ(Only(CalmLoop).ControllerState, State::Playing);
  EXPECT_FLOAT_EQ(Only(CalmLoop).PlaylistVolume(), 1);
  const std::vector<std::string> expected = {"'Theme - Full' has been started", "'Theme - Full' has been stoped",
                                             "'Calm - Loop' has been started"};
  EXPECT_EQ(SongLines(), expected);
}

TEST_F(MusicPlayback, CrossFadeWithTinyTimeOutStartsTheNewSongAtFullVolumeAtOnce) {
  struct Case {
    const char* name;
    float timeOut;
    bool startedAtOnce;
  };
  const Case cases[] = {{"time out below 0.001", 0.0005f, true}, {"real cross-fade", 1.0f, false}};
  for (const auto& c : cases) {
    Sequencer().PlaySongImmediatly("Theme", "Full");
    Host::Log::ClearCaptured();
    Sequencer().PlaySong("Calm", "Loop", TransitionType::CrossFade, c.timeOut, 2);
    EXPECT_TRUE(Host::Log::Contains("Crossfade: 'Theme - Full' and 'Calm - Loop'")) << c.name;
    EXPECT_EQ(Started(CalmLoop), c.startedAtOnce ? 1 : 0) << c.name;
    if (c.startedAtOnce) {
      // Entry 0 is the "Crossfade" line and entry 1 the stop, so the start of the new song can
      // only come after both.
      EXPECT_EQ(SongLines()[1], "'Theme - Full' has been stoped") << c.name << ": the stop completes first";
      EXPECT_EQ(Only(CalmLoop).ControllerState, State::Playing) << c.name;
      EXPECT_FLOAT_EQ(Only(CalmLoop).PlaylistVolume(), 1) << c.name << ": the time in does not apply";
      EXPECT_FALSE(Sequencer().ActiveSongTransition()) << c.name;
    } else {
      Seconds(0.5f);
      EXPECT_EQ(Only(ThemeFull).ControllerState, State::FadingOut) << c.name;
      EXPECT_EQ(Only(CalmLoop).ControllerState, State::FadingIn) << c.name << ": both fades run together";
    }
    // Which song is current here depends on the case, so both are also stopped by name. A
    // controller left over would upset Only in the next round.
    Sequencer().StopCurrentSongImmediately();
    Sequencer().StopSongImmediately("Calm", "Loop");
    Sequencer().StopSongImmediately("Theme", "Full");
  }
}

TEST_F(MusicPlayback, LinearQueuePlaysEachSongOnceOrRotatesWithLoop) {
  struct Case {
    bool loop;
    int quiet;
    int calm;
    std::size_t queueLeft;
  };
  // Songs of 2 s each start at 0, 2, 4, 6 and 8 s. Within 9 s a looping queue therefore starts
  // Quiet three times (0, 4, 8) and Calm twice (2, 6), and keeps both items. Without loop each
  // item leaves the queue when played, and the music is over after 4 s.
  for (const Case c : {Case{false, 1, 1, 0}, Case{true, 3, 2, 2}}) {
    Host::Log::ClearCaptured();
    Sequencer().ClearQueue();
    Sequencer().AddSongToQueue("Theme", "Quiet");  // 2 s
    Sequencer().AddSongToQueue("Calm", "Loop");    // 2 s
    Sequencer().StartLinearSequencer(c.loop, false);
    EXPECT_EQ(Sequencer().CurrentSong(), ThemeQuiet) << "loop " << c.loop << ": the first song starts at once";
    Seconds(9);
    EXPECT_EQ(Started(ThemeQuiet), c.quiet) << "loop " << c.loop;
    EXPECT_EQ(Started(CalmLoop), c.calm) << "loop " << c.loop;
    EXPECT_EQ(Sequencer().SongQueue().size(), c.queueLeft) << "loop " << c.loop;
    if (!c.loop) {
      EXPECT_EQ(Sequencer().CurrentSong(), CalmLoop) << "the ended song stays current";
      EXPECT_EQ(Sequencer().ControllerPool().ReleasePoolCount(), 0) << "the music has stopped";
      for (auto* parked : world->FindObjectsOfType<MusicPlaylistController>(true))
        EXPECT_EQ(parked->CurrentPlaylistName().empty() ? "Empty" : parked->CurrentPlaylistName(), "Empty");
    }
    Sequencer().StopLinearSequencer();
    Sequencer().StopCurrentSongImmediately();
  }
}

TEST_F(MusicPlayback, VariationWhosePlaylistsEndApartWaitsForTheLast) {
  Sequencer().AddSongToQueue("Theme", "Intro");  // 2 s and 3 s
  Sequencer().AddSongToQueue("Calm", "Loop");
  Sequencer().StartLinearSequencer(false, false);
  EXPECT_EQ(Controllers(ThemeIntro).size(), 2u);
  // At 2.5 s the 2 s playlist has ended and given back its controller, while the 3 s one plays on
  // and holds up the queue.
  Seconds(2.5f);
  EXPECT_EQ(Controllers(ThemeIntro).size(), 1u);
  EXPECT_EQ(Host::Log::Count("Entered ControllerFinishedPlaying"), 1u);
  EXPECT_EQ(Started(CalmLoop), 0);
  // At 3.1 s the longer playlist has ended too, which lets the queue move on.
  Seconds(0.6f);
  EXPECT_EQ(Started(CalmLoop), 1);
}

TEST_F(MusicPlayback, ShuffledQueuePlaysEveryItemOncePerPassWithoutConsumingIt) {
  // A fixed seed makes the shuffled order the same on each run.
  Host::Random::InitState(7);
  Sequencer().AddSongToQueue("Theme", "Quiet");
  Sequencer().AddSongToQueue("Calm", "Loop");
  Sequencer().AddSongToQueue("Theme", "Intro");
  Sequencer().StartLinearSequencer(false, true);
  Seconds(7 * 2 + 1);  // two passes of 2 + 2 + 3 s
  std::vector<std::string> started;
  for (const auto& line : SongLines())
    if (line.find("has been started") != std::string::npos) started.push_back(line);
  // At least six and not exactly six, because the extra second after the two passes leaves room
  // for a seventh start.
  ASSERT_GE(started.size(), 6u);
  for (int pass = 0; pass < 2; ++pass) {
    // Pass 0 takes starts 0 to 2 and pass 1 takes 3 to 5. A set drops duplicates, so a size of 3
    // means three different songs.
    const std::set<std::string> distinct(started.begin() + pass * 3, started.begin() + pass * 3 + 3);
    EXPECT_EQ(distinct.size(), 3u) << "pass " << pass << " repeats a song";
  }
  // Shuffling picks from the queue without removing, so all three items remain even with loop off.
  EXPECT_EQ(Sequencer().SongQueue().size(), 3u);
}

TEST_F(MusicPlayback, FadeOfTheCurrentSongIsRefusedWithAReason) {
  struct Case {
    const char* expected;
    std::function<void(MusicSequencer&)> setUp;
  };
  // The first case counts on nothing playing yet. The other two differ in what is under way: a
  // change of songs, or a fade of the current song alone.
  const Case cases[] = {
      {"Not Fading because there is not a song currently playing.", [](MusicSequencer&) {}},
      {"Not Fading because there is currently a song transition happening.",
       [](MusicSequencer& s) {
         s.PlaySongImmediatly("Theme", "Full");
         s.PlaySong("Calm", "Loop", TransitionType::FadeOutFadeIn, 1, 1);
       }},
      {"Not Fading because another fade is already in progress.",
       [](MusicSequencer& s) {
         s.PlaySongImmediatly("Theme", "Full");
         s.FadeCurrentSongToVolume(0.5f, 1);
       }},
  };
  for (const auto& c : cases) {
    c.setUp(Sequencer());
    // Cleared after the set-up, so the refusal found below comes from the one call under test.
    Host::Log::ClearCaptured();
    Sequencer().FadeCurrentSongToVolume(0.2f, 1);
    EXPECT_TRUE(Host::Log::Contains(c.expected)) << "expected the refusal '" << c.expected << "'";
    // Ends the fade or transition of this case; left running, it could give the next case a
    // different reason for refusal.
    Sequencer().StopAllTransitions();
    Sequencer().StopCurrentSongImmediately();
  }
}

TEST_F(MusicPlayback, FadeOfTheCurrentSongLeavesTheSequencerVolumeAlone) {
  Sequencer().PlaySongImmediatly("Theme", "Full");
  Sequencer().FadeCurrentSongToVolume(0.25f, 1);
  EXPECT_EQ(Only(ThemeFull).ControllerState, State::Fading);
  // A little more than the 1 s fade, after which the controller is back in Playing and holds the
  // new volume.
  Seconds(1.1f);
  EXPECT_EQ(Only(ThemeFull).ControllerState, State::Playing);
  EXPECT_FLOAT_EQ(Only(ThemeFull).PlaylistVolume(), 0.25f);
  // The fade changed only the controller of Theme. Had it changed the sequencer's own volume, Calm
  // would start at 0.25.
  Sequencer().PlaySongImmediatly("Calm", "Loop");
  EXPECT_FLOAT_EQ(Only(CalmLoop).PlaylistVolume(), 1) << "the next song starts at the sequencer's volume";
}

TEST_F(MusicPlayback, PlayRequestForAMissingSongOrVariationLeavesNothingPending) {
  struct Case {
    const char* song;
    const char* variation;
    const char* warning;
  };
  const Case cases[] = {
      {"Nope", "Loop", "No song named 'Nope' is currrently loaded."},
      {"Theme", "Finale", "No varitaion named 'Finale' found in song 'Theme'."},
  };
  for (const auto& c : cases) {
    Sequencer().PlaySongImmediatly("Theme", "Full");
    Host::Log::ClearCaptured();
    Sequencer().PlaySong(c.song, c.variation, TransitionType::FadeOutFadeIn, 1, 1);
    EXPECT_TRUE(Host::Log::Contains(c.warning)) << "expected the warning '" << c.warning << "'";
    EXPECT_FALSE(Sequencer().NextSong()) << c.warning;
    EXPECT_FALSE(Sequencer().ActiveSongTransition()) << c.warning;
    // Longer than the 1 s time out, so a fade-out begun by mistake would have silenced and stopped
    // the current song by now.
    Seconds(1.5f);
    EXPECT_EQ(Sequencer().CurrentSong(), ThemeFull) << c.warning << ": the current song plays on";
    EXPECT_EQ(Only(ThemeFull).ControllerState, State::Playing) << c.warning;
    EXPECT_FLOAT_EQ(Only(ThemeFull).PlaylistVolume(), 1) << c.warning << ": it was not faded out";
    Host::Log::ClearCaptured();
    // Used as a probe: this call is refused while a transition is under way, so the absence of
    // that message shows that the failed request left none behind.
    Sequencer().FadeCurrentSongToVolume(0.5f, 0);
    EXPECT_FALSE(Host::Log::Contains("Not Fading because there is currently a song transition happening."));
    Sequencer().StopCurrentSongImmediately();
  }
}

TEST_F(MusicPlayback, MissingSongDoesNotHoldUpTheQueue) {
  Sequencer().PlaySongImmediatly("Calm", "Loop");  // 2 s
  Sequencer().PlaySong("Nope", "Loop", TransitionType::FadeOutFadeIn, 1, 1);
  Sequencer().AddSongToQueue("Theme", "Quiet");
  Sequencer().StartLinearSequencer(false, false);
  // Just past the end of Calm's 2 s clip. A transition left open by the failed request would keep
  // the queue waiting here.
  Seconds(2.2f);
  EXPECT_EQ(Sequencer().CurrentSong(), ThemeQuiet) << "the queue takes over when the current song ends";
}

TEST_F(MusicPlayback, StopWhileAFadeOutFadeInPlayWaits) {
  struct Case {
    TransitionType stopType;
    bool pendingStarts;
  };
  // Both stops cut the running fade-out short. The FadeOutFadeIn stop lets the waiting song start,
  // while the CrossFade stop drops the transition without starting it.
  for (const Case c : {Case{TransitionType::FadeOutFadeIn, true}, Case{TransitionType::CrossFade, false}}) {
    Sequencer().PlaySongImmediatly("Theme", "Full");
    Sequencer().PlaySong("Calm", "Loop", TransitionType::FadeOutFadeIn, 2, 1);
    // Only 0.5 s of the 2 s fade-out has passed, so the old song still sounds when the stop
    // arrives.
    Seconds(0.5f);
    Host::Log::ClearCaptured();
    Sequencer().StopSong("Theme", "Full", c.stopType, 1);
    EXPECT_TRUE(Controllers(ThemeFull).empty()) << ToText(c.stopType) << ": the cut fade-out stops the old song";
    EXPECT_EQ(Started(CalmLoop), c.pendingStarts ? 1 : 0) << ToText(c.stopType);
    if (!c.pendingStarts) {
      EXPECT_EQ(Sequencer().NextSong(), CalmLoop) << "the pending song stays named";
      EXPECT_FALSE(Sequencer().ActiveSongTransition());
    }
    Sequencer().StopSongImmediately("Calm", "Loop");
  }
}

TEST_F(MusicPlayback, FadeOutFadeInAfterTheCurrentSongEndedFadesInAtOnce) {
  Sequencer().PlaySongImmediatly("Calm", "Loop");
  Seconds(2.5f);
  ASSERT_TRUE(Controllers(CalmLoop).empty());
  EXPECT_EQ(Sequencer().CurrentSong(), CalmLoop);
  // The ended song is still named as current but holds no controller. With nothing left to fade
  // out, the new song's fade-in begins within this call.
  Sequencer().PlaySong("Theme", "Full", TransitionType::FadeOutFadeIn, 1, 1);
  EXPECT_EQ(Only(ThemeFull).ControllerState, State::FadingIn);
  Seconds(1.1f);
  EXPECT_EQ(Sequencer().CurrentSong(), ThemeFull);
}

TEST_F(MusicPlayback, VolumeReachesTheCurrentSongAndLaterSongsAndMuteOnlyLaterOnes) {
  Sequencer().PlaySongImmediatly("Theme", "Full");
  Sequencer().PlaySong("Calm", "Loop", TransitionType::CrossFade, 1, 1);
  // Calm's fade-in was requested at volume 1, so neither this change nor the mute reaches it.
  Sequencer().SetVolume(0.5f);
  Sequencer().SetMuted(true);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(Only(CalmLoop).PlaylistVolume(), 1) << "a song fading in keeps its target";
  EXPECT_FALSE(Only(CalmLoop).isMuted());
  // A newly started song takes over both the sequencer's volume and its mute.
  Sequencer().PlaySongImmediatly("Theme", "Quiet");
  EXPECT_FLOAT_EQ(Only(ThemeQuiet).PlaylistVolume(), 0.5f);
  EXPECT_TRUE(Only(ThemeQuiet).isMuted());
  // Quiet is the current song and is not fading, so the change reaches its controller at once.
  Sequencer().SetVolume(0.8f);
  EXPECT_FLOAT_EQ(Only(ThemeQuiet).PlaylistVolume(), 0.8f);
}

// No frame is stepped between the calls, so no clip ends and no controller comes back by itself.
TEST_F(MusicPlayback, PoolGrowsWhenEveryControllerIsLent) {
  // With no current song each play fades in; a later play cuts that fade-in short and the cut song
  // plays on beside the new one, so controllers pile up: 2 + 1 + 1 + 1.
  for (const auto& sv : {ThemeIntro, ThemeFull, ThemeQuiet, CalmLoop})
    Sequencer().PlaySong(sv, SongTransition(TransitionType::CrossFade, 0, 1));
  EXPECT_EQ(Sequencer().ControllerPool().ReleasePoolCount(), 5);
  EXPECT_EQ(Sequencer().ControllerPool().Available(), 0);
  // Intro has two playlists and no controller is free, so the pool makes two more: 5 + 2 = 7.
  Sequencer().PlaySong(ThemeIntro, SongTransition(TransitionType::CrossFade, 0, 1));
  EXPECT_EQ(Sequencer().ControllerPool().Count(), 7);
}

TEST_F(MusicPlayback, SongsLoadByResourceAndUnloadByName) {
  // Held as a reference, so the checks after the unload see the shortened list.
  auto& loaded = Sequencer().LoadedSongs();
  auto* theme = world->FindWithTag(MusicResourceManager::SongTag);
  ASSERT_NE(theme, nullptr) << "the song's object carries the song tag";
  EXPECT_EQ(theme->name, "Theme");
  EXPECT_TRUE(Host::AudioCatalogue::HasPlaylist("Theme Full"));
  Sequencer().UnloadSong(&songs[0]);
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].songName, "Calm");
  EXPECT_FALSE(Host::AudioCatalogue::HasPlaylist("Theme Full")) << "the song's playlists left with its object";
}

TEST_F(MusicPlayback, LoadingTwiceBeforeTheFirstCompletesLoadsTwice) {
  Song again = *Host::Resources::Load<Song>("Songs/Theme");
  // A separately loaded record still removes the song, so matching does not depend on the address.
  // Emptying first makes the count below start from zero.
  Sequencer().UnloadSong(&again);
  Sequencer().LoadSong(&again);
  // The first request has not completed, as no frame has passed, so the second one is not turned
  // away as a duplicate.
  Sequencer().LoadSong(&again);
  Frames(3);
  EXPECT_EQ(std::count(Sequencer().LoadedSongs().begin(), Sequencer().LoadedSongs().end(), again), 2);
}

TEST_F(MusicPlayback, MissingSongResourceEndsTheBatch) {
  // The missing song stands first and a valid one follows, so an empty result shows that the batch
  // ended at the failure instead of skipping it.
  std::vector<Song> batch = {*Host::Resources::Load<Song>("Songs/Missing"), songs[1]};
  Sequencer().UnloadSong(&songs);
  ASSERT_TRUE(Sequencer().LoadedSongs().empty());
  Sequencer().LoadSongs(&batch);
  Frames(5);
  EXPECT_TRUE(Sequencer().LoadedSongs().empty()) << "the songs after a missing one are not loaded";
}

TEST_F(MusicPlayback, CancellingFadesVisitsEveryControllerEvenAsTheyLeave) {
  Sequencer().PlaySongImmediatly("Theme", "Intro");
  Sequencer().PlaySong("Theme", "Full", TransitionType::FadeOutFadeIn, 1, 1);
  ASSERT_EQ(MusicSequencerExtensions::ActiveControllersInState(Sequencer().ControllerPool(), State::FadingOut).size(), 2u);
  // Each cancelled controller returns to the pool during the walk. A loop over the live list could
  // miss the second one once the first has left it.
  Sequencer().StopAllTransitions();
  EXPECT_EQ(Sequencer().ControllerPool().ReleasePoolCount(), 0) << "both fading-out controllers went back to the pool";
  EXPECT_FALSE(Sequencer().ActiveSongTransition());
}

TEST_F(MusicPlayback, QueueStartedDuringAFadeInWaitsForThatSongToEnd) {
  Sequencer().PlaySong("Calm", "Loop", TransitionType::FadeOutFadeIn, 1, 1);  // no current song: fades in
  Sequencer().AddSongToQueue("Theme", "Quiet");
  // Calm's clip already runs during its fade-in, so it ends 2 s after the request: it is current
  // at 1.1 s and replaced by Quiet at 2.1 s.
  Sequencer().StartLinearSequencer(false, false);
  EXPECT_EQ(Started(ThemeQuiet), 0) << "nothing starts while the transition is under way";
  Seconds(1.1f);
  EXPECT_EQ(Sequencer().CurrentSong(), CalmLoop);
  Seconds(1.0f);  // Calm's 2 s clip ends
  EXPECT_EQ(Sequencer().CurrentSong(), ThemeQuiet);
}

TEST_F(MusicPlayback, PauseHoldsEveryPlaylistOfTheVariationAndKeepsItsMarks) {
  Sequencer().PlaySongImmediatly("Theme", "Intro");
  Sequencer().PauseSong("Theme", "Intro");
  // Longer than both playlists, 2 s and 3 s, so either would have ended had it not been held.
  Seconds(4);
  ASSERT_EQ(Controllers(ThemeIntro).size(), 2u) << "paused playlists do not end";
  for (auto* c : Controllers(ThemeIntro)) {
    EXPECT_TRUE(c->IsPaused());
    // Pausing is kept apart from the state, which stays Playing.
    EXPECT_EQ(c->ControllerState, State::Playing);
  }
  Sequencer().UnpauseSong("Theme", "Intro");
  // The pause came before any frame was stepped, so the full 3 s of the longer playlist were still
  // to play.
  Seconds(3.1f);
  EXPECT_TRUE(Controllers(ThemeIntro).empty());
}

TEST_F(MusicPlayback, VariationNamingAnUnknownPlaylistHoldsNoController) {
  Sequencer().PlaySongImmediatly("Theme", "Broken");
  EXPECT_TRUE(Host::Log::Contains(
      "Playlist 'Not In Any Catalogue' is not in the audio catalogue; controller 'MusicPlaylistController0' keeps its "
      "playlist."));
  // The warning names a controller, so one had been picked for the playlist; it must not stay lent
  // after the failure.
  EXPECT_EQ(Sequencer().ControllerPool().ReleasePoolCount(), 0);
  EXPECT_FALSE(Sequencer().NextSong());
}

// Uses the bare fixture because the scene has to load its songs itself, which the set-up of
// MusicPlayback would already have done.
class MusicSequencerScene : public Testing::WorldFixture {};

TEST_F(MusicSequencerScene, DeveloperComponentPlaysTheIntroThenTheQueue) {
  world->LoadSceneAsync("MusicSequencerTest", Host::LoadSceneMode::Single);
  ASSERT_TRUE(world->StepUntil([] { return Host::Log::Contains("'Theme - Intro' has been started"); }, 60 * 5));
  EXPECT_TRUE(Host::Log::Contains("Playing intro variation"));
  // Intro's longer playlist lasts 3 s, so a limit of five seconds at 60 steps a second covers its
  // end and the start of Quiet.
  ASSERT_TRUE(world->StepUntil([] { return Host::Log::Contains("'Theme - Quiet' has been started"); }, 60 * 5))
      << "the queued variation follows the intro";
}

}  // namespace
