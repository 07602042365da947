// The extras road headless, as a player takes it: the menu's Extras, a fact and its conversation to
// the end, back on the item's tab; then a replay of chapter 2 on the throw-away save, back on the story
// tab, with the player's save file untouched byte for byte.
#include "ExtrasFixture.h"

#include "board/BoardKeys.h"
#include "extras/FactItem.h"
#include "extras/FactsController.h"
#include "extras/StoryElementReplayController.h"
#include "extras/StoryElementReplayMenuItem.h"
#include "extras/TolvennFactEngine.h"
#include "extras/UnlocksController.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/ui/AnimatedButton.h"
#include "menus/MainMenuController.h"
#include "persistence/PersistentStateManager.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/winscreen/WinScreenController.h"
#include "support/TempFolder.h"
#include "transition/MainMenuEngineSpecs.h"

namespace {

using namespace Velmora;
using namespace Velmora::UI;

class ExtrasRoad : public Testing::ExtrasFixture {
 protected:
  // Continues every line shown and closes the win screen once it can be closed, until `done` holds
  // (at most `seconds`).
  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      if (frame % 20 == 0) {
        if (auto* runtime = Host::DialogueManager::Current(); runtime && runtime->IsConversationActive()) {
          if (runtime->IsShowingResponses())
            runtime->ChooseResponse(0);
          else
            runtime->RequestContinue();
        }
        if (auto* win = world->FindObjectOfType<Puzzle::WinScreenController>())
          if (auto* close = win->closeButton.Get(); close && close->gameObject()->activeInHierarchy() && close->IsInteractable())
            close->GetComponent<Host::UIButton>()->Press();
      }
      Frame();
    }
    return done();
  }
};

TEST_F(ExtrasRoad, FactThenChapterTwoReplayLeaveTheSaveFileAsItWas) {
  // A player who has reached chapter 2 and won the pangolin's marble.
  Save()->crossStoryState->furthestChapter = "Chapter 2";
  Save()->crossStoryState->furthestStoryElement = "Puzzle 2.1";
  Save()->crossStoryState->numPlaythroughs = 1;
  Save()->unlocksState->unlockedBonusItemIDs = {"Awareness.Pangolin"};
  Save()->storyState->currentChapter = "Chapter 2";
  Save()->storyState->currentStoryElement = "Puzzle 2.1";
  ASSERT_EQ(PersistentStateManager::Instance()->SaveActiveSlotGameSave(), GSError::None);
  ASSERT_TRUE(EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr)));
  ASSERT_TRUE(WaitForEngine<MainMenuEngine>());

  Press(Find<MainMenuController>()->tolvennExtrasButton->gameObject());
  ASSERT_TRUE(WaitForEngine<UnlocksEngine>());
  const auto saveFile = data.path() + "/saves/0.txt";
  const std::string before = Testing::TempFolder::ReadFile(saveFile);
  ASSERT_FALSE(before.empty());

  auto* facts = Find<FactsController>();
  Press(facts->factItems[0]->gameObject());
  Press(facts->confirmWindow->transform().Find("View")->gameObject());
  ASSERT_TRUE(WaitForEngine<TolvennFactEngine>());
  EXPECT_EQ(TolvennFactEngine::Current()->AwarenessItem().conversationName, "Fact - Pangolin");
  ASSERT_TRUE(PlayUntil([] { return EngineSwitcher::GetCurrentEngine<UnlocksEngine>() && UnlocksEngine::Current()->IsAvailable(); }, 30));
  auto* tabs = Find<UnlocksController>();
  EXPECT_EQ(tabs->SelectedTab(), tabs->factsTab.Get());

  Press(tabs->storyTab->gameObject());
  auto* story = Find<StoryElementReplayController>();
  ASSERT_EQ(story->Buttons().size(), 2u);
  Press(story->Buttons()[1]->gameObject());
  Press(story->confirmationWindow->transform().Find("Replay")->gameObject());
  ASSERT_TRUE(WaitForEngine<Puzzle::PuzzleEngine>());
  EXPECT_EQ(EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>()->CurrentPuzzle()->nameId, "Puzzle 2.1");
  EXPECT_TRUE(PersistentStateManager::Instance()->IsReplayActive()) << "the replay plays on the in-memory save";
  EXPECT_EQ(Save()->crossStoryState->numPlaythroughs, 0) << "a fresh record";
  // The board's last piece in place, as the board announces it, once the board is being worked on (a
  // solve in the introduction is stray and moves nothing).
  ASSERT_TRUE(PlayUntil(
      [] {
        auto engine = EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>();
        return engine && engine->CurrentFlowState() == FlowState::PuzzleWorking;
      },
      60));
  PlayUntil([] { return false; }, 2);
  GrandCentralDispatch::Broadcast<Logic::Iso::Puzzle::IPuzzleSolved>();
  ASSERT_TRUE(PlayUntil([] { return EngineSwitcher::GetCurrentEngine<UnlocksEngine>() && UnlocksEngine::Current()->IsAvailable(); }, 60));
  tabs = Find<UnlocksController>();
  EXPECT_EQ(tabs->SelectedTab(), tabs->storyTab.Get()) << "the replay configuration ends on the story tab";
  EXPECT_FALSE(PersistentStateManager::Instance()->IsReplayActive());
  EXPECT_EQ(Save()->crossStoryState->numPlaythroughs, 1) << "the player's own record is back";
  EXPECT_EQ(Testing::TempFolder::ReadFile(saveFile), before) << "the save file is byte-identical";
}

}  // namespace
