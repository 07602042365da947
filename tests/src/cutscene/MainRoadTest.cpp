// The main road, headless on the bundled game and an empty data folder: the menu's New Game, the
// first chapter's two tutorial puzzles (solved by the auto-solver once their conversation waits for
// the board), the campfire cutscene with its conversation
// and achievement, and the next chapter's puzzle, which the save then names as current and furthest.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cutscene/CutsceneEngine.h"
#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "game/GameBoot.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "host/ui/UIButton.h"
#include "menus/MainMenuController.h"
#include "persistence/AchievementStatus.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleEngine.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;

// The frame of the first captured line holding `text` at or after `from`; -1 when none.
std::int64_t FrameOf(const std::string& text, std::int64_t from = 0) {
  for (const auto& line : Host::Log::Captured())
    if (line.frame >= from && line.text.find(text) != std::string::npos) return line.frame;
  return -1;
}

class MainRoad : public Testing::WorldFixture {
 protected:
  // An empty data folder of its own: no save from an earlier run.
  MainRoad() { ::setenv("VELMORA_DATA_DIR", data.path().c_str(), 1); }
  ~MainRoad() override { ::unsetenv("VELMORA_DATA_DIR"); }

  // Steps frames until `done`; a puzzle's conversation is moved on as a player's taps would.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    return world->StepUntil(
        [&] {
          if (tapThroughPuzzleDialogue && EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>())
            if (auto* dialogue = Host::DialogueManager::Current(); dialogue && dialogue->IsConversationActive())
              dialogue->ContinueConversation();
          return done();
        },
        static_cast<int>(seconds * 60), Testing::FrameStep);
  }
  // Solves the puzzle engine's board once its working phase has begun and the tutorial's conversation
  // waits for the board (it hears the solution only while it waits).
  bool SolveCurrentPuzzle(const std::string& name) {
    if (!StepUntil([&] {
          auto engine = EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>();
          auto* dialogue = Host::DialogueManager::Current();
          return engine && engine->CurrentPuzzle() && engine->CurrentPuzzle()->nameId == name &&
                 engine->CurrentFlowState() == FlowState::PuzzleWorking && dialogue && dialogue->IsConversationActive() &&
                 dialogue->sequencer().IsWaitingForMessage();
        }, 60))
      return false;
    EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>()->AutoSolve();
    return true;
  }

  Testing::TempFolder data;
  bool tapThroughPuzzleDialogue = true;
};

TEST_F(MainRoad, FromTheMenuThroughTheCampfireCutsceneToTheNextChaptersPuzzle) {
  ASSERT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
  auto* menu = world->FindObjectOfType<UI::MainMenuController>();
  ASSERT_NE(menu, nullptr);
  auto* newGame = menu->transform().root()->Find("Left Column/New Game")->gameObject()->GetComponent<Host::UIButton>();
  ASSERT_TRUE(StepUntil([&] { return newGame->Press(); }, 10)) << "New Game, once the menu has shown";

  ASSERT_TRUE(SolveCurrentPuzzle("Tutorial 1.1"));
  ASSERT_TRUE(SolveCurrentPuzzle("Tutorial 1.2")) << "after the soft transition";
  ASSERT_TRUE(StepUntil([] { return EngineSwitcher::GetCurrentEngine<Cutscene::CutsceneEngine>() != nullptr; }, 60));
  const std::int64_t cutsceneAt = FrameOf("Starting primary engine: CutsceneEngine");
  ASSERT_GE(cutsceneAt, 0);
  ASSERT_TRUE(StepUntil([] { return Host::DialogueManager::Current() && Host::DialogueManager::Current()->IsConversationActive(); }, 30));
  EXPECT_EQ(Host::DialogueManager::Current()->LastConversationStarted(), "Cutscene 1.1 Campfire");

  ASSERT_TRUE(StepUntil([] { return EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>() != nullptr; }, 60));
  ASSERT_TRUE(StepUntil([] {
    auto engine = EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>();
    return engine && engine->IsAvailable();
  }, 30));
  const std::int64_t endedAt = FrameOf("Conversation ended", cutsceneAt);
  const std::int64_t nextAt = FrameOf("Starting primary engine: PuzzleEngine", cutsceneAt);
  EXPECT_GT(endedAt, cutsceneAt);
  EXPECT_GT(nextAt, endedAt);
  std::size_t endedInCutscene = 0;
  for (const auto& line : Host::Log::Captured())
    if (line.frame >= cutsceneAt && line.frame < nextAt && line.text.find("Conversation ended") != std::string::npos)
      ++endedInCutscene;
  EXPECT_EQ(endedInCutscene, 1u) << "the campfire conversation ends once";
  EXPECT_FALSE(Host::Log::Contains("No dialogue statistics to report"));
  auto save = PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>();
  EXPECT_EQ(save->storyState->currentChapter, "Chapter 2");
  EXPECT_EQ(save->storyState->currentStoryElement, "Puzzle 2.1");
  EXPECT_EQ(save->crossStoryState->furthestStoryElement, "Puzzle 2.1");
  bool campfireUnlocked = false;
  for (const auto& state : save->achievementsState->achievementStates)
    if (state.achievementId == "velmora.campfire" && state.status == AchievementStatus::Unlocked) campfireUnlocked = true;
  EXPECT_TRUE(campfireUnlocked) << "the cutscene's achievement";
}

}  // namespace
