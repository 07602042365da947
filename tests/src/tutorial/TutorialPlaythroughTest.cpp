// Chapter 1 as the tutorial teaches it, headless on the bundled game and an empty data folder: New
// Game, part 1's conversation tapped through to its wait, the auto-solver, the soft transition into
// part 2 in the same scene, its conversation, the auto-solver on the mounds (each mark saved, with
// part 1 played cleanly: no hints, no mistake), and on through the campfire cutscene to chapter 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "framework/EngineSwitcher.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "game/GameBoot.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "host/ui/UIButton.h"
#include "board/grid/IsoPolyomino.h"
#include "tutorial/TutorialController.h"
#include "menus/MainMenuController.h"
#include "persistence/AchievementState.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/StoryPuzzleState.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "persistence/TutorialState.h"
#include "puzzle/PuzzleEngine.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "tutorial/Util.h"
#include "ui/config/PrequelGameConfig.h"

namespace {

using namespace Velmora;

class TutorialPlaythrough : public Testing::WorldFixture {
 protected:
  TutorialPlaythrough() {
    ::setenv("VELMORA_DATA_DIR", data.path().c_str(), 1);
    Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
    Tutorial::Util::MessagePosted().AddListener({this, &TutorialPlaythrough::OnMessage});
  }
  ~TutorialPlaythrough() override {
    Tutorial::Util::MessagePosted().RemoveListener({this, &TutorialPlaythrough::OnMessage});
    Host::Analytics::Install(nullptr);
    ::unsetenv("VELMORA_DATA_DIR");
  }

  // Steps frames until `done`, moving a puzzle's conversation on as a player's taps would.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    return world->StepUntil(
        [&] {
          if (EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>())
            if (auto* dialogue = Host::DialogueManager::Current(); dialogue && dialogue->IsConversationActive())
              dialogue->ContinueConversation();
          return done();
        },
        static_cast<int>(seconds * 60), Testing::FrameStep);
  }
  static std::shared_ptr<Puzzle::PuzzleEngine> Engine() { return EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>(); }
  static bool Playing(const std::string& puzzle) {
    auto engine = Engine();
    return engine && engine->CurrentPuzzle() && engine->CurrentPuzzle()->nameId == puzzle &&
           engine->CurrentFlowState() == FlowState::PuzzleWorking;
  }
  // The conversation holds a line that waits for the tutorial's message (taps are ignored there).
  static bool Waiting(const std::string& conversation) {
    auto* dialogue = Host::DialogueManager::Current();
    return dialogue && dialogue->IsConversationActive() && dialogue->LastConversationStarted() == conversation &&
           dialogue->sequencer().IsWaitingForMessage();
  }
  static TutorialState* TutorialRecord() {
    auto save = PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>();
    return save->storyState->puzzleState->tutorialPuzzleState.get();
  }
  // The main menu's New Game, on to the tutorial's first conversation waiting for the board.
  void NewGameUntilPartOneWaits() {
    ASSERT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
    auto* menu = world->FindObjectOfType<UI::MainMenuController>();
    ASSERT_NE(menu, nullptr);
    auto* newGame = menu->transform().root()->Find("Left Column/New Game")->gameObject()->GetComponent<Host::UIButton>();
    ASSERT_TRUE(StepUntil([&] { return newGame->Press(); }, 10));
    ASSERT_TRUE(StepUntil([] { return Playing("Tutorial 1.1") && Waiting("Tutorial Part 1"); }, 60)) << Dump();
  }
  static std::string Dump() {
    std::string all;
    for (const auto& line : Host::Log::Captured()) all += "[" + std::to_string(line.frame) + "] " + line.text + "\n";
    return all;
  }
  int Count(const std::string& message) const {
    int n = 0;
    for (const auto& m : messages) n += m == message;
    return n;
  }

  Testing::TempFolder data;
  std::vector<std::string> messages;

 private:
  void OnMessage(const std::string& message) { messages.push_back(message); }
};

TEST_F(TutorialPlaythrough, NewGameTeachesBothPartsThroughTheSoftTransitionAndGoesOnToChapterTwo) {
  Host::Log::SetCapture(true);
  ASSERT_NO_FATAL_FAILURE(NewGameUntilPartOneWaits());
  const auto engine = Engine();
  engine->AutoSolve();
  ASSERT_TRUE(StepUntil([] { return Playing("Tutorial 1.2"); }, 60)) << Dump();
  EXPECT_EQ(Engine(), engine) << "the soft transition keeps the engine and the scene";
  EXPECT_EQ(Count("PuzzleWon"), 1);
  ASSERT_TRUE(StepUntil([] { return Waiting("Tutorial Part 2"); }, 30)) << Dump();
  ASSERT_NE(TutorialRecord(), nullptr);
  EXPECT_FALSE(TutorialRecord()->hintsUsedInPart1);
  EXPECT_FALSE(TutorialRecord()->madeMistakeInPart1);
  EXPECT_EQ(TutorialRecord()->antIconStates.size(), 5u) << "the primary layout's mounds";
  engine->AutoSolve();
  EXPECT_EQ(Count("AllAntIconsCorrect"), 1);
  // The marks went into the active save's record, beside part 1 as it was played (cleanly).
  for (const AntIconState& mound : TutorialRecord()->antIconStates) EXPECT_NE(mound.flagState, AntIconFlag::Neutral);
  EXPECT_FALSE(TutorialRecord()->hintsUsedInPart1);
  EXPECT_FALSE(TutorialRecord()->madeMistakeInPart1);

  ASSERT_TRUE(StepUntil([] {
    auto next = Engine();
    return next && next->CurrentPuzzle() && next->CurrentPuzzle()->nameId == "Puzzle 2.1" && next->IsAvailable();
  }, 120)) << Dump();
  auto save = PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>();
  EXPECT_EQ(save->storyState->currentChapter, "Chapter 2");
  // Up to chapter 2's engine (whose own conversations are not written yet), nothing went wrong.
  std::int64_t chapter2 = 0;
  for (const auto& line : Host::Log::Captured())
    if (line.text.find("Starting primary engine: PuzzleEngine") != std::string::npos) chapter2 = line.frame;
  for (const auto& line : Host::Log::Captured())
    if (line.frame < chapter2) {
      EXPECT_NE(line.level, Host::LogLevel::Error) << "[" << line.frame << "] " << line.text;
    }
}

// The tutorial's scene unlocks its own achievements: the first puzzle solved at the end of part 1, and
// at the end of part 2 (when the record holds part 1's hints and mistakes) the two about playing it
// cleanly; they used to be judged at chapter 2, on a record that no longer knew the tutorial.
TEST_F(TutorialPlaythrough, the_tutorial_unlocks_first_steps_and_its_clean_play_achievements_in_its_scene) {
  ASSERT_NO_FATAL_FAILURE(NewGameUntilPartOneWaits());
  const auto unlocked = [](const std::string& id) {
    auto save = PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>();
    for (const AchievementState& state : save->achievementsState->achievementStates)
      if (state.achievementId == id) return state.status == AchievementStatus::Unlocked;
    return false;
  };
  Engine()->AutoSolve();
  ASSERT_TRUE(StepUntil([] { return Playing("Tutorial 1.2"); }, 60)) << Dump();
  EXPECT_TRUE(unlocked("velmora.first_steps"));
  EXPECT_FALSE(unlocked("velmora.quick_learner"));
  ASSERT_TRUE(StepUntil([] { return Waiting("Tutorial Part 2"); }, 30)) << Dump();
  Engine()->AutoSolve();
  ASSERT_TRUE(StepUntil([&] { return unlocked("velmora.careful_student"); }, 60)) << Dump();
  EXPECT_TRUE(unlocked("velmora.quick_learner"));
}

// Part 1 played with a mistake (as the scene's data may mark one) and two pieces verified in hint
// mode: both are in part 2's record after the hand-over, and stay through part 2.
TEST_F(TutorialPlaythrough, AMistakeAndTwoVerifiedPiecesInPartOneStayInTheSaveThroughPartTwo) {
  ASSERT_NO_FATAL_FAILURE(NewGameUntilPartOneWaits());
  const auto engine = Engine();
  auto* tutorial = world->FindObjectOfType<Tutorial::TutorialController>();
  ASSERT_NE(tutorial, nullptr);
  tutorial->MarkPlayerMadeMistake();
  auto& hints = *PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>()->storyState->puzzleState->hintsState;
  for (const char* name : {"Home", "Grassland"}) {
    hints.verifiedIds.push_back(GrandCentralDispatch::Request<Logic::Iso::IsoPolyomino, std::string, Logic::Iso::IsoPolyomino*>(name)->UniqueKey);
    engine->SaveHintPurchase(1);
  }
  EXPECT_TRUE(TutorialRecord()->hintsUsedInPart1) << "two verified pieces are hints used";
  engine->AutoSolve();
  ASSERT_TRUE(StepUntil([] { return Playing("Tutorial 1.2") && Waiting("Tutorial Part 2"); }, 60)) << Dump();
  EXPECT_TRUE(TutorialRecord()->hintsUsedInPart1) << "carried over the hand-over";
  EXPECT_TRUE(TutorialRecord()->madeMistakeInPart1) << "carried over the hand-over";
  engine->AutoSolve();
  EXPECT_EQ(Count("AllAntIconsCorrect"), 1);
  EXPECT_TRUE(TutorialRecord()->hintsUsedInPart1);
  EXPECT_TRUE(TutorialRecord()->madeMistakeInPart1);
}

}  // namespace

namespace {

// The tutorial locked for good: the board was solved while line 3 showed (the shelf is out there, and
// the debug auto-solve works at any line), so line 4's wait for the win began after the win's message
// had gone by and no tap moved the story on.
TEST_F(TutorialPlaythrough, BoardSolvedWhileLineThreeShowsStillMovesTheStoryOn) {
  ASSERT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
  auto* menu = world->FindObjectOfType<UI::MainMenuController>();
  ASSERT_NE(menu, nullptr);
  auto* newGame = menu->transform().root()->Find("Left Column/New Game")->gameObject()->GetComponent<Host::UIButton>();
  ASSERT_TRUE(StepUntil([&] { return newGame->Press(); }, 10));
  const auto line = [] {
    auto* dialogue = Host::DialogueManager::Current();
    const auto* state = dialogue && dialogue->IsConversationActive() ? dialogue->CurrentConversationState() : nullptr;
    return state && state->subtitle.dialogueEntry && dialogue->LastConversationStarted() == "Tutorial Part 1"
               ? state->subtitle.dialogueEntry->id
               : -1;
  };
  // Tapped on only up to line 3.
  ASSERT_TRUE(world->StepUntil(
      [&] {
        if (line() >= 0 && line() < 3) Host::DialogueManager::Current()->ContinueConversation();
        return line() == 3;
      },
      60 * 60, Testing::FrameStep))
      << Dump();
  Engine()->AutoSolve();
  Frames(120);  // the win's message is posted a second after the last piece
  EXPECT_EQ(Count("PuzzleWon"), 1);
  EXPECT_EQ(line(), 3) << "the line the player reads stays until tapped";
  // The player's taps from here: line 4 no longer waits for a win that has already happened.
  ASSERT_TRUE(StepUntil([] { return Playing("Tutorial 1.2"); }, 60)) << Dump();
}

}  // namespace
