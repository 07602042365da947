// The bundled extras screen: the lock table of facts and replays, the 4:3 layout, the tabs, the way
// in from the main menu and the way back, and the replay that is refused.
#include "ExtrasFixture.h"

#include <algorithm>
#include <cmath>

#include "extras/FactItem.h"
#include "extras/FactsController.h"
#include "extras/StoryElementReplayController.h"
#include "extras/StoryElementReplayMenuItem.h"
#include "extras/UnlocksController.h"
#include "host/core/Log.h"
#include "host/input/Screen.h"
#include "transition/MainMenuEngineSpecs.h"
#include "host/objects/Transform.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "menus/MainMenuController.h"
#include "persistence/PersistentStateManager.h"

namespace {

using namespace Velmora;
using namespace Velmora::UI;

// The save or the screen size is set first and the screen opened afterwards, so the checks read a
// screen that came up under those values. Items are looked up through their controllers, which
// lets a test check the replays while the facts tab is the one selected.
class ExtrasScreen : public Testing::ExtrasFixture {
 protected:
  // Asks the controller of the screen now open on each call, so the lock table gets the new items
  // after every OpenExtras instead of holding pointers from the previous screen.
  std::vector<FactItem*> Facts() const {
    std::vector<FactItem*> out;
    for (const auto& item : Find<FactsController>()->factItems) out.push_back(item.Get());
    return out;
  }
  // Index 0 is the replay of chapter 1 and index 1 that of chapter 2; the lock table and the
  // layout test rely on this order.
  std::vector<StoryElementReplayMenuItem*> Replays() const {
    std::vector<StoryElementReplayMenuItem*> out;
    for (const auto& item : Find<StoryElementReplayController>()->Buttons()) out.push_back(item.Get());
    return out;
  }
};

// Facts and replays unlock by separate rules. A fact needs its nameID in unlockedBonusItemIDs,
// whatever the story progress; a replay follows the furthest element and the number of
// playthroughs.
TEST_F(ExtrasScreen, LockTableFollowsTheSave) {
  struct Case {
    const char* what;
    std::string furthest;  // furthest element reached, in Chapter 1 or 2
    int playthroughs;
    std::vector<std::string> unlockedFacts;
    // Reaching Puzzle 2.1 opens chapter 1 but not chapter 2, which is only begun. One playthrough
    // opens both, even with the furthest element back at Tutorial 1.1.
    bool chapter1, chapter2;  // replays unlocked
  };
  const Case cases[] = {
      {"fresh save", "", 0, {}, false, false},
      {"at the start of chapter 2", "Puzzle 2.1", 0, {"Awareness.SeaTurtle"}, true, false},
      {"after a playthrough", "Tutorial 1.1", 1, {"Awareness.Pangolin", "Awareness.GreyParrot"}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The chapter is derived from the element so the two fields agree: "" gives "", "Puzzle 2.1"
    // gives "Chapter 2", and the remaining case, "Tutorial 1.1", gives "Chapter 1".
    Save()->crossStoryState->furthestChapter = c.furthest.empty() ? "" : (c.furthest == "Puzzle 2.1" ? "Chapter 2" : "Chapter 1");
    Save()->crossStoryState->furthestStoryElement = c.furthest;
    Save()->crossStoryState->numPlaythroughs = c.playthroughs;
    Save()->unlocksState->unlockedBonusItemIDs = c.unlockedFacts;
    // From the second case on an UnlocksEngine is already current. WaitForEngine accepts only an
    // engine other than the one current when it is called, so the previous case's screen cannot
    // pass for the new one.
    OpenExtras(UnlockType::Story);
    Find<UnlocksController>()->SelectTab(UnlockType::Facts);
    for (FactItem* fact : Facts()) {
      const bool unlocked = std::find(c.unlockedFacts.begin(), c.unlockedFacts.end(), fact->AwarenessItem().nameID) != c.unlockedFacts.end();
      SCOPED_TRACE(fact->AwarenessItem().nameID);
      EXPECT_EQ(fact->IsLocked(), !unlocked);
      // A locked fact keeps its title readable at half alpha; only the marble is hidden and the
      // button disabled.
      EXPECT_FLOAT_EQ(fact->titleLabel->color.a, unlocked ? 1.0f : 0.5f);
      EXPECT_EQ(fact->marble->gameObject()->activeSelf(), unlocked);
      EXPECT_EQ(fact->button->IsInteractable(), unlocked);
      EXPECT_EQ(fact->titleLabel->text, fact->AwarenessItem().displayName);
    }
    const auto replays = Replays();
    ASSERT_EQ(replays.size(), 2u);
    EXPECT_EQ(!replays[0]->IsLocked(), c.chapter1);
    EXPECT_EQ(!replays[1]->IsLocked(), c.chapter2);
    // The thumbnail itself tells the state: a locked replay shows the "locked" sprite in place of
    // its chapter picture.
    EXPECT_EQ(replays[1]->thumbnailImage->sprite, c.chapter2 ? "chapter_2" : "locked");
    EXPECT_EQ(replays[1]->button->interactable, c.chapter2);
  }
}

TEST_F(ExtrasScreen, FourByThreeScreensUseTheSmallerFactsAndTheSecondReplayLayout) {
  struct Case {
    float aspect;
    float scale;
    const char* layout;
  };
  // The first aspect lies just above 4:3 to show that the match has a tolerance: 720 * 1.3423 is
  // 966.48, rounded to 966 pixels, and 966 / 720 is about 1.3417. The second gives 1080 by 720 and
  // the default layout.
  for (const Case& c : {Case{4.0f / 3.0f + 0.009f, 0.8f, "4x3 Layout"}, Case{1.5f, 1.0f, "Default Layout"}}) {
    SCOPED_TRACE(c.aspect);
    Host::Screen::SetSize(static_cast<int>(std::lround(720 * c.aspect)), 720);
    OpenExtras(UnlockType::Story);
    auto* facts = Find<FactsController>();
    EXPECT_EQ(facts->factItemsContainer->transform().localScale, (Host::Vector3{c.scale, c.scale, 1}));
    auto* story = Find<StoryElementReplayController>();
    ASSERT_EQ(story->Buttons().size(), 2u);
    // Both layouts carry replay buttons, so the parent's name tells which set the controller
    // handed out; the next check makes sure that set is the one shown.
    EXPECT_EQ(story->Buttons()[0]->transform().parent()->gameObject()->name, c.layout);
    EXPECT_TRUE(story->Buttons()[0]->gameObject()->activeInHierarchy());
  }
}

TEST_F(ExtrasScreen, TabsShowOnePageAndTheBackKeyLeavesForTheMainMenu) {
  OpenExtras(UnlockType::EndTrafficking);
  auto* screen = Find<UnlocksController>();
  EXPECT_EQ(screen->SelectedTab(), screen->endTraffickingTab.Get());
  EXPECT_TRUE(screen->endTraffickingContent->activeSelf());
  EXPECT_FALSE(screen->factsContent->activeSelf());
  Press(screen->storyTab->gameObject());
  EXPECT_TRUE(screen->storyContent->activeSelf());
  EXPECT_FALSE(screen->endTraffickingContent->activeSelf());
  BackKey();
  // WaitForEngine needs an engine that was not current at the call, so the menu must arrive after
  // the 61 frames that BackKey steps, not within them.
  EXPECT_TRUE(WaitForEngine<MainMenuEngine>());
}

TEST_F(ExtrasScreen, ExtrasButtonOfTheMenuOpensTheFactsTab) {
  Save()->crossStoryState->furthestChapter = "Chapter 1";
  Save()->crossStoryState->furthestStoryElement = "Tutorial 1.2";
  // The fixture booted on a fresh save, so the menu is loaded again to come up with the progress
  // written above.
  ASSERT_TRUE(EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr)));
  ASSERT_TRUE(WaitForEngine<MainMenuEngine>());
  auto* extras = Find<MainMenuController>()->tolvennExtrasButton->gameObject();
  EXPECT_TRUE(extras->activeInHierarchy()) << "shown once a story element has been reached";
  Press(extras);
  ASSERT_TRUE(WaitForEngine<UnlocksEngine>());
  auto* screen = Find<UnlocksController>();
  EXPECT_EQ(screen->SelectedTab(), screen->factsTab.Get());
  EXPECT_TRUE(screen->factsContent->activeSelf());
}

TEST_F(ExtrasScreen, ReplayOfAnElementOutsideTheStorylineIsRefusedOnTheRealSave) {
  // One playthrough unlocks both replays, as the lock table shows, so a lock cannot be what
  // refuses this one.
  Save()->crossStoryState->numPlaythroughs = 1;
  Save()->storyState->currentChapter = "Chapter 1";
  Save()->storyState->currentStoryElement = "Tutorial 1.2";
  OpenExtras(UnlockType::Story);
  auto* saves = PersistentStateManager::Instance();
  const auto realSave = Save();
  // Cleared after the screen has opened, so the log checks below see only what the refused replay
  // writes.
  Host::Log::ClearCaptured();
  EXPECT_FALSE(UnlocksEngine::Current()->ReplayStoryElement("Puzzle 9.9"));
  // Two seconds of frames, so that an engine switch wrongly started by the call would have time to
  // show up.
  Frames(120);
  EXPECT_TRUE(Host::Log::Contains("The replay's story element 'Puzzle 9.9' is not in the storyline; the replay is refused."));
  EXPECT_FALSE(Host::Log::Contains("Starting primary engine: PuzzleEngine")) << "the player's current element is not played";
  EXPECT_TRUE(EngineSwitcher::GetCurrentEngine<UnlocksEngine>());
  EXPECT_FALSE(saves->IsReplayActive());
  // Compares the shared pointers, not the contents: the active save must be the same object, with
  // no replay save put in its place.
  EXPECT_EQ(Save(), realSave);
  EXPECT_EQ(Save()->storyState->currentStoryElement, "Tutorial 1.2");
}

}  // namespace
