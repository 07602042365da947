// Songs, variations, song variations, transitions and audio configurations.
#include <gtest/gtest.h>

#include "audio/AudioConfig.h"
#include "audio/Song.h"
#include "audio/SongTransition.h"
#include "audio/SongVariation.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora::Audio;

// Checks the music records as plain data, with no playback: names compared and hashed, text forms,
// lookup of a variation in a song, and the reading of an AudioConfig. The first tests build their
// records in memory, while the configuration tests load by resource path and so run on the world
// fixture.
TEST(SongVariationRecord, EqualByBothNamesWithTheSameHash) {
  struct Case {
    SongVariation a, b;
    bool equal;
  };
  // Comparison is case-sensitive and goes name by name. The last pair joins to "ABC" on both
  // sides, so comparing the joined text would wrongly make it equal.
  const Case cases[] = {
      {{"Theme", "Intro"}, {std::string("Theme"), std::string("Intro")}, true},
      {{"Theme", "Intro"}, {"Theme", "intro"}, false},
      {{"Theme", "Intro"}, {"Calm", "Intro"}, false},
      {{"AB", "C"}, {"A", "BC"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " vs " << c.b.ToString();
    // Hashes are compared for equal pairs only, because unequal values are allowed to share one.
    if (c.equal) {
      EXPECT_EQ(std::hash<SongVariation>{}(c.a), std::hash<SongVariation>{}(c.b));
    }
  }
  EXPECT_EQ(SongVariation("Theme", "Intro").ToString(), "'Theme - Intro'");
  EXPECT_EQ(SongTransition(TransitionType::CrossFade, 0.5f, 2).ToString(), "CrossFade timeOut: 0.5 timeIn: 2");
}

TEST(SongRecord, FindVariationGivesTheFirstOfANameOrWarns) {
  // Both variations are called "Intro" and differ in their playlist name, which shows below which
  // of the two was returned.
  Song song{"Theme", {{"Intro", {{"first", VoiceSyncGroup::song}}}, {"Intro", {{"second", VoiceSyncGroup::none}}}}};
  const Variation* found = song.FindVariation("Intro");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->variationPlaylists.at(0).variationPlaylistName, "first");
  EXPECT_EQ(song.FindVariation("Finale"), nullptr);
  EXPECT_TRUE(Host::Log::Contains("No varitaion named 'Finale' found in song 'Theme'."));
}

class AudioConfigRecord : public Testing::WorldFixture {};

TEST_F(AudioConfigRecord, ReadsSongsByPathAndVariationsByName) {
  auto config = Host::Resources::Load<AudioConfig>("Config/ForestMode");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->ambientSoundsPlaylist, "Forest Ambience");
  ASSERT_EQ(config->songsToLoad.size(), 2u);
  EXPECT_EQ(config->songsToLoad[1].songName, "Calm");
  // Both are checked before the dereferences that follow, since a configuration may leave either
  // out.
  ASSERT_TRUE(config->initialSong && config->introVariation);
  EXPECT_EQ(config->introVariation->variationPlaylists.size(), 2u);
  EXPECT_EQ(config->introVariation->variationPlaylists[1].voiceController, VoiceSyncGroup::song);
  ASSERT_EQ(config->initialVariationSequence.size(), 2u);
  EXPECT_EQ(config->initialVariationSequence[1].variationName, "Quiet");
  EXPECT_TRUE(config->loop);
  EXPECT_FALSE(config->shuffle);
}

// One name that cannot be resolved drops the whole configuration: Load returns null, not a record
// with a gap, and the log gives the field and the reason.
TEST_F(AudioConfigRecord, UnknownVariationNameFailsTheLoadWithTheReason) {
  EXPECT_FALSE(Host::Resources::Load<AudioConfig>("Config/BadVariation"));
  EXPECT_TRUE(Host::Log::Contains(
      "Resource 'Config/BadVariation' could not be read: introVariation: song 'Theme' has no variation 'Finale'"));
}

}  // namespace
