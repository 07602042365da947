// A story puzzle with a clue bought as a player would: the game boots into Puzzle 2.1 (the first
// puzzle after the tutorial), the touch script taps through the conversation, taps the hint button, buys the extra clue in the hint
// window and confirms, then wins the board from the shelf. The bought clue is saved and revealed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/GrandCentralDispatch.h"
#include "game/GameBoot.h"
#include "hintmode/HintModeController.h"
#include "hintmode/HintPurchaseController.h"
#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/resources/Resources.h"
#include "hud/ClueUIController.h"
#include "persistence/HintsState.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/StoryPuzzleState.h"
#include "persistence/StoryState.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleKeys.h"
#include "story/StoryLauncher.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;

class HintPlaythrough : public Testing::WorldFixture {
 protected:
  HintPlaythrough() {
    setenv("VELMORA_DATA_DIR", data.path().c_str(), 1);
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
    // The HUD fixtures of this executable switch the capture off when they end.
    Host::Log::SetCapture(true);
  }
  static bool Logged(const std::string& text) {
    for (const auto& line : Host::Log::Captured())
      if (line.text == text) return true;
    return false;
  }
  static HintsState* SavedHints() {
    auto save = PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>();
    return save ? save->storyState->puzzleState->hintsState.get() : nullptr;
  }

  Testing::TempFolder data;
};

TEST_F(HintPlaythrough, BuyingAClueInAStoryPuzzleSavesItAndTheCluePanelRevealsIt) {
  GameBoot::LoadFirstScene(*world);
  ASSERT_TRUE(world->StepUntil([] { return GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
  ASSERT_TRUE(Story::StoryLauncher::StartStory("Puzzle 2.1"));
  ASSERT_TRUE(world->StepUntil([] { return Story::StoryLauncher::StoryRunning(); }, 60 * 30, Testing::FrameStep));
  auto script = Host::ScriptedTouchSource::Load("Input/SmugglersHoldBuyingAClue");
  ASSERT_NE(script, nullptr);
  script->SetStartFrame(world->time().frameCount);
  Host::Input::SetSource(script);
  auto* mode = world->FindObjectOfType<Puzzle::Hints::HintModeController>();
  auto* clues = world->FindObjectOfType<UI::ClueUIController>();
  ASSERT_NE(mode, nullptr);
  ASSERT_NE(clues, nullptr);

  ASSERT_TRUE(world->StepUntil([&] { return mode->IsHintModeEnabled(); }, 60 * 17, Testing::FrameStep))
      << "the tap on the hint button switched hint mode on";
  EXPECT_TRUE(Puzzle::Hints::HintPurchaseController::First()->IsShown());
  // Every save of the puzzle engine announces itself first.
  int writes = 0;
  const Host::Delegate<void(FlowState)> counter([&writes](FlowState) { ++writes; });
  GrandCentralDispatch::RegisterBroadcastListener<Puzzle::ISaveCustomPuzzleData, FlowState>(counter);
  ASSERT_TRUE(world->StepUntil([&] { return SavedHints() && SavedHints()->numCluesPurchased == 1; }, 60 * 3, Testing::FrameStep))
      << "the purchase was confirmed";
  EXPECT_EQ(writes, 1) << "the purchase was saved";
  GrandCentralDispatch::DeregisterBroadcastListener<Puzzle::ISaveCustomPuzzleData, FlowState>(counter);
  EXPECT_FALSE(mode->IsHintModeEnabled()) << "buying left hint mode";
  EXPECT_TRUE(world->StepUntil([] { return Logged("Revealing bought clue: The crate goes in the very middle; the cage two cells to its left."); },
                               60 * 3, Testing::FrameStep));
  EXPECT_EQ(clues->CurrentClues().NumEffectiveClues, 3);
  EXPECT_TRUE(world->StepUntil([] { return Logged("YOU WIN!!"); }, static_cast<int>(script->LastFrame()) + 60, Testing::FrameStep));
  Host::Input::SetSource(nullptr);
}

}  // namespace
