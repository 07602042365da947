// The promotion screen from the settings panel and back, the demo menu's item count, and the two
// level-cleared windows chosen by the configuration.
#include "ExtrasFixture.h"

#include "board/BoardKeys.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/input/Device.h"
#include "host/rain/RainEffect2D.h"
#include "host/scenes/SceneLoader.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "persistence/PersistentStateManager.h"
#include "hud/LevelClearedUIController.h"
#include "hud/PuzzleOnlyLevelClearedUIController.h"
#include "menus/CrossPromoController.h"
#include "menus/CrossSellingEngine.h"
#include "menus/MainMenuDemoController.h"
#include "menus/SettingsMenuController.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleEngineSpecs.h"
#include "story/StorylineManager.h"
#include "ui/config/PrequelGameConfig.h"

namespace {

using namespace Velmora;
using namespace Velmora::UI;
using Bus = GrandCentralDispatch;

// These tests steer the screens through the active configuration, the platform or the story
// position, set before the screen or window under test is created, because that is when it makes
// its choices.
class Screens : public Testing::ExtrasFixture {
 protected:
  // Returns the live configuration, not a copy: the demo and level-cleared tests edit it in place
  // and the controllers they create afterwards see the edits.
  PrequelGameConfig* Active() const { return Bus::Request<GameConfig>()->As<PrequelGameConfig>(); }
};

TEST_F(Screens, PromotionFromTheMenuShowsNoStoreButtonOnTheDesktopAndClosesToTheMenu) {
  Host::Log::ClearCaptured();
  Find<SettingsMenuController>()->OpenCrossSellingScreen();
  ASSERT_TRUE(WaitForEngine<CrossSellingEngine>());
  auto* page = Find<CrossPromoController>();
  // A platform without a store is reported by name in the log, and both store buttons stay hidden.
  EXPECT_TRUE(Host::Log::Contains(std::string(Host::ToText(Host::Device::platform())) + " not accounted for"));
  EXPECT_FALSE(page->buttonIOS->gameObject()->activeSelf());
  EXPECT_FALSE(page->buttonAndroid->gameObject()->activeSelf());
  EXPECT_EQ(page->gameDescription->text, Active()->crossSellingConfig.crossSellingSceneConfigs[0].gameDescription);
  EXPECT_EQ(page->closeButtonIcon->sprite, "close_icon");
  // The promotion was opened from the menu, so leaving it leads back there; the puzzle test below
  // covers the other origin.
  BackKey();
  EXPECT_TRUE(WaitForEngine<MainMenuEngine>());
}

TEST_F(Screens, PromotionShowsThePlatformsStoreButton) {
  // Set before the page opens, since the page picks its store button and sprite for the platform
  // it finds then.
  Host::Device::SetPlatform(Host::RuntimePlatform::Android);
  Find<SettingsMenuController>()->OpenCrossSellingScreen();
  ASSERT_TRUE(WaitForEngine<CrossSellingEngine>());
  auto* page = Find<CrossPromoController>();
  EXPECT_TRUE(page->buttonAndroid->gameObject()->activeSelf());
  EXPECT_FALSE(page->buttonIOS->gameObject()->activeSelf());
  EXPECT_EQ(page->buttonAndroid->GetComponent<Host::Image>()->sprite, "store_android");
}

// Leaving the promotion returns to where it was opened. From a puzzle that means a new
// PuzzleEngine at the same story element, loaded from the save, and not the main menu.
TEST_F(Screens, PromotionFromAPuzzleContinuesTheStoryFromTheSave) {
  auto* story = Story::StorylineManager::Instance();
  story->SetCurrentStoryElement(Story::StorylineManager::FindStoryElement("Puzzle 2.1"));
  story->ContinueAtCurrentStoryElement(Story::StoryContinueMode::Normal);
  ASSERT_TRUE(WaitForEngine<Puzzle::PuzzleEngine>());
  Find<SettingsMenuController>()->OpenCrossSellingScreen();
  ASSERT_TRUE(WaitForEngine<CrossSellingEngine>());
  Find<CrossPromoController>()->CloseCrossSellingScreen();
  // The engine current at this call is the promotion's, so any PuzzleEngine accepted here was
  // started by closing the page.
  ASSERT_TRUE(WaitForEngine<Puzzle::PuzzleEngine>());
  const auto puzzle = EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>();
  EXPECT_EQ(puzzle->CurrentPuzzle()->nameId, "Puzzle 2.1");
  EXPECT_EQ(puzzle->Specs()->LoadMode, Puzzle::PuzzleLoadMode::FromSave);
}

TEST_F(Screens, DemoMenuWithOtherThanThreeItemsSaysSoAndItsButtonsStayInside) {
  auto* main = Active();
  // Shortened before the component is added, because the count is checked while it is being added:
  // the message is expected straight after AddComponent.
  main->mainMenuItems.resize(2);
  Host::Log::ClearCaptured();
  auto* go = world->CreateObject("Demo Menu");
  auto* demo = go->AddComponent<MainMenuDemoController>();
  EXPECT_TRUE(Host::Log::Contains("Main Game Config expected to contain exactly 3 main menu items, but encountered 2 instead."));
  const auto before = EngineSwitcher::CurrentEngine();
  // With two items the valid indexes are 0 and 1. The office puzzle is item 2, just past the end,
  // so the button reports it and does nothing.
  demo->ContinueToOfficePuzzle();
  EXPECT_TRUE(Host::Log::Contains("The demo menu has no main menu item 2; the button does nothing."));
  // With the list empty the other two buttons have no item either; they must leave the engine and
  // the save as they are.
  main->mainMenuItems.clear();
  demo->ContinueToStory();
  demo->ContinueToTutorial();
  // Two seconds of frames, so that a switch started by one of the three buttons would be seen.
  Frames(120);
  EXPECT_EQ(EngineSwitcher::CurrentEngine(), before);
  EXPECT_FALSE(PersistentStateManager::Instance()->IsReplayActive());
}

// Each window decides from the configuration whether to listen for the solved puzzle. Replay and
// MainMenu use the puzzle-only window, Continue the story window unless it is suppressed, and
// Unlocks neither.
TEST_F(Screens, LevelClearedWindowsFollowTheProgression) {
  struct Case {
    PuzzleProgression progression;
    bool suppressWinScreen;
    bool storyWindow, puzzleOnlyWindow;
  };
  const Case cases[] = {{PuzzleProgression::Replay, false, false, true},
                        {PuzzleProgression::MainMenu, false, false, true},
                        {PuzzleProgression::Continue, false, true, false},
                        {PuzzleProgression::Continue, true, false, false},
                        {PuzzleProgression::Unlocks, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToText(c.progression) + std::string(c.suppressWinScreen ? " suppressed" : ""));
    // The configuration must be in place before the template is instantiated, as IsListening is
    // checked right after it, before any frame runs.
    Active()->puzzleConfigs.puzzleProgression = c.progression;
    Active()->puzzleConfigs.suppressWinScreen = c.suppressWinScreen;
    auto* rainObject = world->CreateObject("Rain");
    auto* rain = rainObject->AddComponent<Host::RainEffect2D>();
    // Any value above zero would do: it lets the check below tell rain that was stopped from rain
    // left alone.
    rain->rainIntensity = 0.8f;
    Host::GameObject* windows = Host::InstantiateTemplate("Templates/HUD/Level Cleared Windows");
    ASSERT_NE(windows, nullptr);
    auto* story = world->FindObjectOfType<LevelClearedUIController>();
    auto* puzzleOnly = world->FindObjectOfType<PuzzleOnlyLevelClearedUIController>();
    EXPECT_EQ(story->IsListening(), c.storyWindow);
    EXPECT_EQ(puzzleOnly->IsListening(), c.puzzleOnlyWindow);
    // One broadcast reaches both windows, but only a listening one reacts. The puzzle-only window
    // opens at once and stops rain and wind; the story window first shows its message.
    Bus::Broadcast<Logic::Iso::Puzzle::IPuzzleSolved>();
    Frame();
    EXPECT_EQ(puzzleOnly->GetComponent<Host::AnimatedElement>()->IsVisible(), c.puzzleOnlyWindow) << "at once";
    EXPECT_FLOAT_EQ(rain->rainIntensity, c.puzzleOnlyWindow ? 0.0f : 0.8f);
    // The test does not set wind itself, so the cases without the puzzle-only window also rely on
    // a new RainEffect2D having it on.
    EXPECT_EQ(rain->wind, !c.puzzleOnlyWindow);
    EXPECT_EQ(story->levelClearMessage->IsVisible(), c.storyWindow);
    // 100 frames are about 1.67 seconds. By then the message has given way to the story window
    // itself.
    Frames(100);  // past the message's 1.5 s
    EXPECT_EQ(story->GetComponent<Host::AnimatedElement>()->IsVisible(), c.storyWindow);
    if (c.storyWindow) {
      EXPECT_FALSE(story->levelClearMessage->IsVisible());
      EXPECT_FALSE(story->unlockedAnimalCell->activeSelf());
      EXPECT_TRUE(Host::Log::Contains("[TODO] determine and display elapsed time"));
      story->OnContinue();
      EXPECT_FALSE(story->GetComponent<Host::AnimatedElement>()->IsVisible());
    }
    // The next case creates its own windows and rain. Left in place, these would answer the
    // broadcast too and could be what FindObjectOfType returns; the frame lets their removal take
    // effect first.
    world->Destroy(windows);
    world->Destroy(rainObject);
    Frame();
  }
}

}  // namespace
