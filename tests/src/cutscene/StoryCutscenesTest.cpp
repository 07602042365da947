// The story's own cutscenes, headless on the bundled game: the night market after the scent trail
// closes its cut-out and leads on to chapter 4, and the final cutscene's slideshow, tapped through as
// a player would, hands over to the end credits, whose end finishes the story at the main menu.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cutscene/CutsceneEngine.h"
#include "cutscene/EndGameImagesController.h"
#include "framework/EngineSwitcher.h"
#include "game/GameBoot.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/render/Material.h"
#include "host/ui/ScrollRect.h"
#include "menus/MainMenuEngine.h"
#include "persistence/AchievementStatus.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleEngine.h"
#include "story/StoryLauncher.h"
#include "support/LogMentions.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;

// Runs whole story cutscenes on the booted game and checks what they leave behind in the save.
// Each test calls StartAt, which boots the game, starts the story at a named element and waits for
// the cutscene engine. From there StepUntil moves the world on until the next expected state or a
// time limit. The save is read back only after the engine has changed, when the cutscene's
// progress and achievements have been recorded.
class StoryCutscenes : public Testing::WorldFixture {
 protected:
  // Members are constructed before this body runs, so the folder's path exists here. The variable
  // has to be set before StartAt boots the game, or progress from another run could count in the
  // checks.
  StoryCutscenes() { ::setenv("VELMORA_DATA_DIR", data.path().c_str(), 1); }
  // The body runs before the members are destroyed, so the variable is gone before its folder
  // object is.
  ~StoryCutscenes() override { ::unsetenv("VELMORA_DATA_DIR"); }

  bool StepUntil(const std::function<bool()>& done, float seconds) {
    // The limit is given in seconds of game time and turned into steps at 60 per second: 10 s
    // allow 600 steps.
    return world->StepUntil(done, static_cast<int>(seconds * 60), Testing::FrameStep);
  }
  bool StartAt(const std::string& element) {
    // The order matters: the story can start only after the boot has brought up a first engine,
    // and a failure in one stage skips the later ones.
    return GameBoot::RunUntilFirstEngineStarted(*world, 30.0f) && Story::StoryLauncher::StartStory(element) &&
           StepUntil([] { return EngineSwitcher::GetCurrentEngine<Cutscene::CutsceneEngine>() != nullptr; }, 10);
  }
  std::shared_ptr<TolvennsPuzzleGameSave> Save() const {
    return PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>();
  }
  // An id with no entry in the save gives false, just as a locked achievement does.
  bool Unlocked(const std::string& id) const {
    for (const auto& state : Save()->achievementsState->achievementStates)
      if (state.achievementId == id && state.status == AchievementStatus::Unlocked) return true;
    return false;
  }

  Testing::TempFolder data;
};

TEST_F(StoryCutscenes, TheNightMarketClosesItsCutoutAfterTheTalkAndTheStoryGoesOnToChapterFour) {
  ASSERT_TRUE(StartAt("Cutscene 3.2"));
  ASSERT_TRUE(StepUntil([] { return Host::DialogueManager::Current() && Host::DialogueManager::Current()->IsConversationActive(); }, 30));
  EXPECT_EQ(Host::DialogueManager::Current()->LastConversationStarted(), "Cutscene 3.2 Night Market");
  // The same material object is read again after the cutscene, so the radius going from 8 to 0
  // shows that the cutscene changed it.
  const auto cutout = Host::Material::Load("Material/Cutscene 3.2 Market Cutout");
  ASSERT_NE(cutout, nullptr);
  EXPECT_FLOAT_EQ(cutout->GetFloat("_CutoutEffectRadius"), 8) << "open while they talk";

  ASSERT_TRUE(StepUntil([] { return EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>() != nullptr; }, 60));
  EXPECT_FLOAT_EQ(cutout->GetFloat("_CutoutEffectRadius"), 0) << "closed before the cutscene ended";
  EXPECT_FALSE(Testing::LogMentions("Couldn't find material override for sprite"));
  EXPECT_EQ(Save()->storyState->currentStoryElement, "Puzzle 4.1");
  EXPECT_TRUE(Unlocked("velmora.night_market"));
}

TEST_F(StoryCutscenes, TheSlideshowTappedThroughRollsTheCreditsAndTheStoryEndsAtTheMainMenu) {
  ASSERT_TRUE(StartAt("Cutscene 5.1"));
  Cutscene::EndGameImagesController* slideshow = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (slideshow = world->FindObjectOfType<Cutscene::EndGameImagesController>()) != nullptr; }, 10));
  const int slides = static_cast<int>(slideshow->endGameImages.size());
  // Guards the loop below: with no slides its end condition could hold before a single tap.
  ASSERT_GE(slides, 3);
  // Each slide, once its fade-in is over, is tapped on; the last tap lets the cutscene play on.
  int taps = 0;
  ASSERT_TRUE(StepUntil([&] {
    auto* button = slideshow->button.Get();
    // A tap counts only if the button is visible, no swap is running and Press accepts it. Tapping
    // during a swap would be ignored by the slideshow and spoil the count.
    if (button && button->gameObject()->activeInHierarchy() && !slideshow->IsSwapping() && button->Press()) ++taps;
    return slideshow->index >= slides;
  }, 90)) << "taps: " << taps;
  // The first slide appears without a tap and the last needs one to leave it. With 3 slides, taps
  // at index 0, 1 and 2 bring the index to 3.
  EXPECT_EQ(taps, slides);

  Host::ScrollRect* credits = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    // Cleared on every step, so the result comes from the current search alone.
    credits = nullptr;
    for (auto* scroll : world->FindObjectsOfType<Host::ScrollRect>(false))
      if (scroll->gameObject()->name == "Credits") credits = scroll;
    return credits != nullptr;
  }, 10)) << "the credits show after the slideshow";
  ASSERT_TRUE(StepUntil([&] { return credits->verticalNormalizedPosition() <= 0; }, 30)) << "the credits reach the bottom";

  ASSERT_TRUE(StepUntil([] { return EngineSwitcher::GetCurrentEngine<UI::MainMenuEngine>() != nullptr; }, 30));
  // Exactly 1 because the data folder started empty.
  EXPECT_EQ(Save()->crossStoryState->numPlaythroughs, 1);
  EXPECT_EQ(Save()->storyState->currentChapter, "") << "the end of the story has been passed";
  // Passing the end clears the current chapter, but the furthest element stays at the last one
  // played.
  EXPECT_EQ(Save()->crossStoryState->furthestStoryElement, "Cutscene 5.1");
  EXPECT_TRUE(Unlocked("velmora.story_complete"));
  EXPECT_TRUE(Unlocked("velmora.tracker_3"));
  EXPECT_FALSE(Testing::LogMentions("Attempted to continue at the current story element"));
}

}  // namespace
