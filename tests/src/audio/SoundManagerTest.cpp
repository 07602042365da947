// Ambience switching and named sound effects.
#include <gtest/gtest.h>

#include "audio/PlaySoundOnEvent.h"
#include "audio/SoundManager.h"
#include "host/audio/AudioLog.h"
#include "host/audio/SoundGroups.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"

namespace {

using Velmora::Audio::SoundManager;

// The tests work on the manager's singleton and step time in frames. They check its state at
// chosen moments of a fade, and the audio log where the order of calls matters.
class SoundManagerTest : public Testing::WorldFixture {
 protected:
  SoundManager& Manager() { return *SoundManager::Instance(); }
  Host::PlaylistController& Ambience() { return *Manager().ambientPlaylistController; }
  // Matches on the start of the controller's object name, and the expected lines are built from
  // the full name read at run time.
  std::vector<std::string> AmbienceCalls() { return Host::AudioLog::Matching("Controller '(singleton)"); }
  // Rounds to the nearest frame with none added: 0.5 s is 30 frames, 2.2 s is 132.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(SoundManagerTest, SwitchingAmbienceFadesOutWaitsSwitchesAndFadesIn) {
  Manager().SetAmbientPlaylistVolume(0.6f, 0);
  Manager().SetAmbientPlaylist("Forest Ambience");
  // Long enough for the 1 s wait, the 1 s fade in and a small margin, so the test proper starts
  // from a settled ambience.
  Seconds(2.2f);
  ASSERT_EQ(Ambience().CurrentPlaylistName(), "Forest Ambience");
  EXPECT_NEAR(Ambience().PlaylistVolume(), 0.6f, 1e-5f);

  Host::AudioLog::Clear();
  Manager().SetAmbientPlaylist("Cave Ambience");
  Seconds(0.5f);
  EXPECT_EQ(Ambience().CurrentPlaylistName(), "Forest Ambience") << "the old ambience fades out first";
  // Half of a 1 s fade from 0.6 leaves 0.3. The volume falls by 0.01 per frame, so the tolerance
  // allows about two frames of drift.
  EXPECT_NEAR(Ambience().PlaylistVolume(), 0.3f, 0.02f);
  Seconds(0.6f);
  EXPECT_EQ(Ambience().CurrentPlaylistName(), "Cave Ambience") << "after the 1 s wait the playlist switches";
  Seconds(1.1f);
  EXPECT_NEAR(Ambience().PlaylistVolume(), 0.6f, 1e-5f);
  EXPECT_TRUE(Ambience().IsPlaying());
  const std::string name = Ambience().gameObject()->name;
  // The whole sequence is compared, order included: the fade to 0 must complete before the
  // playlist changes, and the fade in comes after the new one plays. An extra controller call also
  // fails the test.
  const std::vector<std::string> expected = {
      "Controller '" + name + "': FadeToVolume 0 over 1",
      "Controller '" + name + "': Fade completed at 0",
      "Controller '" + name + "': ChangePlaylist 'Cave Ambience'",
      "Controller '" + name + "': ChangePlaylist 'Cave Ambience' and play",
      "Controller '" + name + "': FadeToVolume 0.6 over 1",
      "Controller '" + name + "': Fade completed at 0.6",
  };
  EXPECT_EQ(AmbienceCalls(), expected);
}

TEST_F(SoundManagerTest, SameAmbienceTwiceOnlyFadesToTheAmbientVolume) {
  Manager().SetAmbientPlaylistVolume(0.5f, 0);
  Manager().SetAmbientPlaylist("Forest Ambience");
  Seconds(2.2f);
  // Sets the controller's volume behind the manager's back. The manager still holds 0.5 as the
  // ambient volume, and that is the target the repeated request must return to.
  Ambience().SetPlaylistVolume(0.2f);
  Host::AudioLog::Clear();
  Manager().SetAmbientPlaylist("Forest Ambience");
  const std::string name = Ambience().gameObject()->name;
  // Read before any frame passes, so the fade is ordered within the call. A ChangePlaylist line
  // here would mean the running ambience was restarted.
  EXPECT_EQ(AmbienceCalls(), std::vector<std::string>{"Controller '" + name + "': FadeToVolume 0.5 over 1"});
  Seconds(1.1f);
  EXPECT_NEAR(Ambience().PlaylistVolume(), 0.5f, 1e-5f);
}

TEST_F(SoundManagerTest, EmptyAmbienceNameFadesOutAndThenStops) {
  Manager().SetAmbientPlaylistVolume(1, 0);
  Manager().SetAmbientPlaylist("Forest Ambience");
  Seconds(2.2f);
  Manager().SetAmbientPlaylist("");
  // At 0.5 s the fade out is still under way and the playlist must keep running. At 1.1 s the wait
  // is over and it must have stopped.
  Seconds(0.5f);
  EXPECT_TRUE(Ambience().IsPlaying());
  Seconds(0.6f);
  EXPECT_FALSE(Ambience().IsPlaying());
  EXPECT_FLOAT_EQ(Ambience().PlaylistVolume(), 0);
}

TEST_F(SoundManagerTest, LaterAmbienceRequestWinsOverAnUnfinishedSwitch) {
  Manager().SetAmbientPlaylistVolume(1, 0);
  Manager().SetAmbientPlaylist("Forest Ambience");
  // The first request is still in its 1 s wait here, so its playlist change is pending when the
  // second arrives.
  Seconds(0.5f);
  Manager().SetAmbientPlaylist("");
  Seconds(2.5f);
  EXPECT_FALSE(Ambience().IsPlaying()) << "the unfinished switch must not start its playlist afterwards";
  // Checks the change itself as well: a late switch that set the playlist without playing it would
  // pass the line above.
  EXPECT_NE(Ambience().CurrentPlaylistName(), "Forest Ambience");
}

TEST_F(SoundManagerTest, LoopingSoundReplacedByNameStopsTheFirst) {
  Manager().PlaySoundEffect("Drip Loop", 1, true);
  // The entry is copied out of the map, because the second call under the same name replaces it
  // there.
  auto first = Manager().loopingSounds.at("Drip Loop");
  Manager().PlaySoundEffectAtPoint("Drip Loop", Host::Vector3(2, 0, 0), 0.5f, true);
  auto second = Manager().loopingSounds.at("Drip Loop");
  Frame();
  EXPECT_FALSE(first) << "the first looping source is stopped";
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_EQ(Host::SoundGroups::PlayingCount("Drip Loop"), 1);
  // Looping sounds are kept by name, one per name, whichever of the two play methods started them.
  // Stopping by name therefore reaches the second source.
  EXPECT_EQ(Manager().loopingSounds.size(), 1u);
  Manager().StopSoundEffect("Drip Loop");
  Frame();
  EXPECT_FALSE(second);
  EXPECT_TRUE(Manager().loopingSounds.empty());
}

TEST_F(SoundManagerTest, OneShotsAreNotTrackedAndUnknownNamesAreHarmless) {
  Manager().PlaySoundEffect("Bell", 1, false);
  // Asks for a loop, which would normally be tracked, so it is the unknown name that keeps it out
  // of the map.
  Manager().PlaySoundEffect("Thunder", 1, true);
  Manager().StopSoundEffect("Bell");
  Manager().StopSoundEffect("Never Played");
  EXPECT_TRUE(Manager().loopingSounds.empty());
  EXPECT_EQ(Host::SoundGroups::PlayingCount("Bell"), 1) << "a one-shot cannot be stopped by name";
}

TEST_F(SoundManagerTest, SceneEventHookPlaysOnceAtFullVolume) {
  auto* hook = world->CreateObject("Door")->AddComponent<Velmora::Audio::PlaySoundOnEvent>();
  // The hook receives just a name. The volume of 1 and the single play are what it adds, and both
  // are read from the log line.
  hook->PlaySound("Rustle");
  ASSERT_EQ(Host::SoundGroups::PlayingCount("Rustle"), 1);
  const auto played = Host::AudioLog::Matching("SoundGroups: Play 'Rustle'");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_NE(played[0].find(" at 1"), std::string::npos) << played[0];
  // 70 frames, a little over a second, outlast the clip.
  Frames(70);
  EXPECT_EQ(Host::SoundGroups::PlayingCount("Rustle"), 0) << "a one-shot ends with its clip";
}

}  // namespace
