// The final cutscene's end credits and slideshow: exact scroll time, the cutscene playing on where it
// stands one frame later, slides with their fades and icons, and a Next during a swap.
#include <gtest/gtest.h>

#include "cutscene/EndGameCreditsController.h"
#include "cutscene/EndGameImagesController.h"
#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/timeline/CutscenePlayer.h"
#include "host/ui/ScrollRect.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora::Cutscene;

// Loads the final scene, plays its cutscene to the 2 s mark and pauses it there, so that each test
// begins where the end-game parts take over. One test drives the credits and the other the
// slideshow. Both components share that paused cutscene and let it play on once they are done, and
// this is the result the tests watch for. The tests step the frames themselves, so durations are
// checked as frame counts or as differences of the host clock.
class EndGame : public Testing::WorldFixture {
 protected:
  EndGame() {
    world->LoadSceneAsync("EndGameFinal", Host::LoadSceneMode::Additive);
    Frame();
    final = world->Find("Final")->GetComponent<Host::CutscenePlayer>();
    credits = world->Find("Canvas/End Credits")->GetComponent<EndGameCreditsController>();
    slideshow = world->Find("Canvas/Slideshow")->GetComponent<EndGameImagesController>();
    scroll = world->Find("Canvas/Credits")->GetComponent<Host::ScrollRect>();
    // The final cutscene stops for the end-game parts at 2 s.
    final->Play();
    while (final->CurrentTime() < 2) Frame();
    final->Pause();
  }
  // Inactive objects too: looked up below the canvas.
  Host::GameObject* Part(const char* name) const { return world->Find("Canvas")->transform().Find(name)->gameObject(); }
  bool Active(const char* name) const { return Part(name)->activeSelf(); }

  Host::CutscenePlayer* final = nullptr;
  EndGameCreditsController* credits = nullptr;
  EndGameImagesController* slideshow = nullptr;
  Host::ScrollRect* scroll = nullptr;
};

TEST_F(EndGame, CreditsReachTheBottomAfterExactlyTheirDurationAndTheCutsceneGoesOnWhereItStood) {
  const float pausedAt = final->CurrentTime();
  // The scroll takes 1 s from either position: starting at 0.4 covers less distance, but must not
  // finish sooner.
  for (const float start : {1.0f, 0.4f}) {
    scroll->SetVerticalNormalizedPosition(start);
    // The first pass ends with the cutscene running, so it has to be paused again before the
    // second one.
    final->Pause();
    const float began = Host::Time::time();
    credits->ScrollCredits();
    // Stays -1 when the bottom is not reached before the 3 s limit, which then fails the duration
    // check below.
    float reachedAt = -1;
    while (final->IsPaused() && Host::Time::time() - began < 3) {
      Frame();
      if (reachedAt < 0 && scroll->verticalNormalizedPosition() <= 0) reachedAt = Host::Time::time() - began;
    }
    EXPECT_NEAR(reachedAt, 1.0f, Testing::FrameStep * 1.01f) << "from " << start;
    const float resumedAt = Host::Time::time() - began;
    EXPECT_NEAR(resumedAt - reachedAt, Testing::FrameStep, 1e-4f) << "one frame later";
    // Mended: "play" restarted the cutscene from 0; it resumes where it stood.
    EXPECT_NEAR(final->CurrentTime(), pausedAt, 1e-4f);
  }
}

TEST_F(EndGame, SlidesFadeInOneByOneAndTheCallAfterTheLastPlaysTheCutsceneOn) {
  slideshow->Next();
  EXPECT_FALSE(Active("Next Button"));
  Frame();
  EXPECT_EQ(Part("Caption")->GetComponent<Host::Text>()->text, "The camp at dawn.") << "after one frame";
  EXPECT_TRUE(Active("Gradient"));
  EXPECT_TRUE(Active("Continue Icon"));
  EXPECT_FALSE(Active("Close Icon"));
  slideshow->Next();
  EXPECT_EQ(slideshow->index, 0) << "a Next during the swap is ignored";
  Frames(60);
  // One frame plus these 60 make 61 of the fade's 120, an alpha of about 0.508, hence the
  // tolerance.
  EXPECT_NEAR(Part("Slide")->GetComponent<Host::Image>()->color.a, 0.5f, 0.02f) << "half way into the 2 s fade-in";
  EXPECT_FALSE(Active("Next Button"));
  // Now 123 frames since the first Next, just past the 120 of the fade-in, so the button is back.
  Frames(62);
  EXPECT_TRUE(Active("Next Button"));

  Part("Next Button")->GetComponent<Host::UIButton>()->Press();
  Frames(121);
  EXPECT_EQ(Part("Caption")->GetComponent<Host::Text>()->text, "The road north.") << "after the 2 s fade-out";
  EXPECT_FALSE(Active("Continue Icon"));
  EXPECT_TRUE(Active("Close Icon")) << "the last slide shows the close icon";
  Frames(122);
  // With no slide left, this call only fades out, and the cutscene resumes after that fade's 2 s.
  slideshow->Next();
  Frames(122);
  EXPECT_FALSE(final->IsPaused());
  EXPECT_GT(final->CurrentTime(), 2.0f) << "played on from where it stood";
  EXPECT_FALSE(Active("Gradient"));
  EXPECT_FALSE(Active("Next Button"));
}

}  // namespace
