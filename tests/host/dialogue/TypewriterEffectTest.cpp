// The typewriter: writes by characters (never splitting one), Stop shows the rest.
#include <gtest/gtest.h>

#include "host/dialogue/TypewriterEffect.h"

namespace {

// Drives one typewriter through three lines by hand-fed update times, checking its visible text,
// its playing state and a running count of finished events.
TEST(TypewriterEffectTest, WritesWholeCharactersAndStopShowsTheRest) {
  Host::TypewriterEffect typewriter;
  int finished = 0;
  typewriter.finished.AddListener(Host::Delegate<void()>([&] { ++finished; }));
  typewriter.charactersPerSecond = 10;
  typewriter.StartTyping("Ünë");  // two-byte characters
  EXPECT_TRUE(typewriter.IsPlaying());
  // At 10 characters a second, 0.1 s shows one character, here two bytes.
  typewriter.Update(0.1f);
  EXPECT_EQ(typewriter.VisibleText(), "Ü");
  typewriter.Stop();
  EXPECT_FALSE(typewriter.IsPlaying());
  EXPECT_EQ(typewriter.VisibleText(), "Ünë");
  // Already stopped, so finished is not raised again.
  typewriter.Stop();
  EXPECT_EQ(finished, 1);

  typewriter.StartTyping("ab");
  // Enough time for 50 characters; the text simply ends at two.
  typewriter.Update(5);
  EXPECT_FALSE(typewriter.IsPlaying());
  EXPECT_EQ(typewriter.VisibleText(), "ab");
  EXPECT_EQ(finished, 2);
  typewriter.StartTyping("");
  EXPECT_FALSE(typewriter.IsPlaying()) << "an empty line has nothing to write";
}

}  // namespace
