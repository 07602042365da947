// The tutorial stopped and continued from the main menu, on the bundled game: each part comes back
// where it was left, staged as its conversation had staged it (puppets, shelf, hint button, mounds),
// and nothing that happens on the way out (a quit, the engines stopping) moves the story or loses a
// mark, a mistake or play time.
#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardKeys.h"
#include "dialogue/DialoguePuppetManager.h"
#include "dialogue/DialogueSlot.h"
#include "framework/GrandCentralDispatch.h"
#include "hintmode/HintModeController.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/loop/Time.h"
#include "host/sprites/Sprite.h"
#include "host/ui/AnimatedElement.h"
#include "support/BundledGame.h"
#include "transition/MainMenuEngineSpecs.h"
#include "persistence/AntIconFlag.h"
#include "tutorial/AntIconSet.h"
#include "tutorial/TutorialAntIcon.h"
#include "tutorial/TutorialController.h"

namespace {

using namespace Velmora;
using Bus = GrandCentralDispatch;
using Velmora::AntIconFlag;
using Tutorial::TutorialAntIcon;

class TutorialResume : public Testing::BundledGame {
 protected:
  TutorialResume() { Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPuzzleSolved>({this, &TutorialResume::OnSolved}); }
  ~TutorialResume() override {
    Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPuzzleSolved>({this, &TutorialResume::OnSolved});
  }

  void NewGameToPartOne() {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(PressMenuButton("New Game"));
    ASSERT_TRUE(StepUntil([] { return In("Tutorial 1.1") && Waiting("Tutorial Part 1"); }, 60)) << Dump();
  }
  void NewGameToPartTwo() {
    ASSERT_NO_FATAL_FAILURE(NewGameToPartOne());
    Engine()->AutoSolve();
    ASSERT_TRUE(StepUntil([] { return In("Tutorial 1.2") && Waiting("Tutorial Part 2"); }, 60)) << Dump();
  }
  void ContinueTo(const std::string& puzzle, const std::string& conversation) {
    ASSERT_NO_FATAL_FAILURE(PressMenuButton("Continue"));
    ASSERT_TRUE(StepUntil([&] { return In(puzzle) && Waiting(conversation); }, 60)) << Dump();
  }
  std::vector<TutorialAntIcon*> Mounds() const {
    auto* tutorial = world->FindObjectOfType<Tutorial::TutorialController>();
    Tutorial::AntIconSet* set = tutorial ? tutorial->ActiveAntIconSet() : nullptr;
    return set ? set->AntIcons() : std::vector<TutorialAntIcon*>{};
  }
  // The slot the conversation's first line gives the actor.
  static std::optional<Dialogue::DialogueSlot> SlotOf(const std::string& actor) {
    auto* stage = Bus::IsRequestRegistered<Dialogue::DialoguePuppetManager, Dialogue::DialoguePuppetManager*>()
                      ? Bus::Request<Dialogue::DialoguePuppetManager, Dialogue::DialoguePuppetManager*>()
                      : nullptr;
    const Host::DialogueActor* found = Host::DialogueManager::Current()->masterDatabase().FindActor(actor);
    if (!stage || !found) return std::nullopt;
    return stage->GetSlotID(*found);
  }
  bool HintButtonShown() const {
    auto* mode = world->FindObjectOfType<Puzzle::Hints::HintModeController>();
    return mode && mode->hintModeButtonElement && mode->hintModeButtonElement->IsVisible();
  }

  int solved = 0;

 private:
  void OnSolved() { ++solved; }
};

TEST_F(TutorialResume, part_two_killed_after_a_mark_continues_in_part_two_with_the_mark_staged_and_waiting) {
  ASSERT_NO_FATAL_FAILURE(NewGameToPartTwo());
  ASSERT_FALSE(Mounds().empty());
  TutorialAntIcon* first = Mounds().front();
  const Host::Vector2Int cell = first->GridCellPos();
  first->SetFlagState(AntIconFlag::Nasty);
  ASSERT_NO_FATAL_FAILURE(KillAndRestart());
  ASSERT_NO_FATAL_FAILURE(ContinueTo("Tutorial 1.2", "Tutorial Part 2"));

  EXPECT_EQ(Engine()->CurrentPuzzle()->puzzleData->puzzleName, "Tutorial Mounds") << "part 2's board, not part 1's";
  TutorialAntIcon* resumed = nullptr;
  for (TutorialAntIcon* icon : Mounds())
    if (icon->GridCellPos() == cell) resumed = icon;
  ASSERT_NE(resumed, nullptr);
  EXPECT_EQ(resumed->FlagState(), AntIconFlag::Nasty) << "the mark made before the kill";
  EXPECT_EQ(SlotOf("Nalweh"), Dialogue::DialogueSlot::LeftPrimary) << "the puppets are staged again";
  EXPECT_EQ(SlotOf("Torvesa"), Dialogue::DialogueSlot::RightPrimary);
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(resumed->CachedSprite()->color.a, 1) << "the mounds faded in as the skipped lines do";
  // The rest of the part plays on: every mound marked right ends it.
  Engine()->AutoSolve();
  ASSERT_TRUE(StepUntil([] { return Save().storyState->currentStoryElement == "Cutscene 1.1"; }, 60)) << Dump();
}

TEST_F(TutorialResume, part_one_closed_and_continued_stages_its_puppets_shelf_and_hint_button_again) {
  ASSERT_NO_FATAL_FAILURE(NewGameToPartOne());
  ASSERT_TRUE(HintButtonShown());
  ASSERT_NO_FATAL_FAILURE(CloseAndRestart());
  ASSERT_NO_FATAL_FAILURE(ContinueTo("Tutorial 1.1", "Tutorial Part 1"));
  Seconds(1);
  EXPECT_TRUE(HintButtonShown()) << "mended: the resumed line followed the one that shows it";
  EXPECT_EQ(SlotOf("Nalweh"), Dialogue::DialogueSlot::LeftPrimary);
  EXPECT_EQ(SlotOf("Torvesa"), Dialogue::DialogueSlot::RightPrimary) << "Torvesa's name tag stands on the right";
  // The part still ends when the board is right.
  Engine()->AutoSolve();
  ASSERT_TRUE(StepUntil([] { return In("Tutorial 1.2"); }, 60)) << Dump();
}

// Each part left at its waiting line, by the window's close button or a kill, comes back on its own
// board staged as it was left: the puppets in their slots (Torvesa's name tag on the right), the hint
// button as it stood. A kill in part 2 once reopened part 1's board; a close lost the puppets and the
// hint button.
struct LeftPart {
  const char* puzzle;
  const char* conversation;
  const char* board;
  bool killed;
};
const LeftPart LeftParts[] = {{"Tutorial 1.1", "Tutorial Part 1", "Tutorial Landmarks", false},
                              {"Tutorial 1.1", "Tutorial Part 1", "Tutorial Landmarks", true},
                              {"Tutorial 1.2", "Tutorial Part 2", "Tutorial Mounds", false},
                              {"Tutorial 1.2", "Tutorial Part 2", "Tutorial Mounds", true}};

class TutorialLeftAndContinued : public TutorialResume, public ::testing::WithParamInterface<LeftPart> {};

TEST_P(TutorialLeftAndContinued, comes_back_on_its_board_staged_as_it_was) {
  const LeftPart& c = GetParam();
  if (std::string(c.puzzle) == "Tutorial 1.1") {
    ASSERT_NO_FATAL_FAILURE(NewGameToPartOne());
  } else {
    ASSERT_NO_FATAL_FAILURE(NewGameToPartTwo());
  }
  ASSERT_EQ(Engine()->CurrentPuzzle()->puzzleData->puzzleName, c.board);
  Seconds(1);
  const bool hintButton = HintButtonShown();
  const auto nalweh = SlotOf("Nalweh");
  const auto torvesa = SlotOf("Torvesa");
  ASSERT_EQ(torvesa, Dialogue::DialogueSlot::RightPrimary);
  if (c.killed) {
    ASSERT_NO_FATAL_FAILURE(KillAndRestart());
  } else {
    ASSERT_NO_FATAL_FAILURE(CloseAndRestart());
  }
  ASSERT_NO_FATAL_FAILURE(ContinueTo(c.puzzle, c.conversation));
  Seconds(1);
  EXPECT_EQ(Engine()->CurrentPuzzle()->puzzleData->puzzleName, c.board) << "the part's own board";
  EXPECT_EQ(HintButtonShown(), hintButton) << "the hint button as it was left";
  EXPECT_EQ(SlotOf("Nalweh"), nalweh) << "the puppets are staged again";
  EXPECT_EQ(SlotOf("Torvesa"), torvesa) << "Torvesa's name tag stands where it stood";
}

INSTANTIATE_TEST_SUITE_P(EitherPartEitherWay, TutorialLeftAndContinued, ::testing::ValuesIn(LeftParts),
                         [](const ::testing::TestParamInfo<LeftPart>& info) {
                           return std::string(std::string(info.param.puzzle) == "Tutorial 1.1" ? "part_one" : "part_two") +
                                  (info.param.killed ? "_killed" : "_closed");
                         });

TEST_F(TutorialResume, quitting_to_the_menu_in_part_two_does_not_solve_it) {
  ASSERT_NO_FATAL_FAILURE(NewGameToPartTwo());
  Host::Log::ClearCaptured();
  ASSERT_TRUE(EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr)));
  ASSERT_TRUE(StepUntil([] { return MenuReady(); }, 30)) << Dump();
  Seconds(2);
  EXPECT_EQ(solved, 0) << "mended: the stopped conversation is not the part's end";
  EXPECT_FALSE(Host::Log::Contains("Entering Puzzle Won"));
  EXPECT_EQ(Save().storyState->currentStoryElement, "Tutorial 1.2");
}

TEST_F(TutorialResume, a_mistake_marked_in_part_one_survives_a_kill) {
  ASSERT_NO_FATAL_FAILURE(NewGameToPartOne());
  world->FindObjectOfType<Tutorial::TutorialController>()->MarkPlayerMadeMistake();
  ASSERT_NO_FATAL_FAILURE(KillAndRestart());
  ASSERT_NO_FATAL_FAILURE(ContinueTo("Tutorial 1.1", "Tutorial Part 1"));
  EXPECT_TRUE(Record().tutorialPuzzleState->madeMistakeInPart1) << "mended: the mistake is saved when it is made";
}

// Part 2 worked on for ten seconds, a mound marked, then a clue bought: the record's play time is the
// working time once, whoever writes the save.
TEST_F(TutorialResume, a_clue_bought_after_a_mark_does_not_count_the_working_time_twice) {
  ASSERT_NO_FATAL_FAILURE(NewGameToPartTwo());
  Seconds(10);
  Mounds().front()->SetFlagState(AntIconFlag::Tasty);
  const float afterMark = Record().stats->durationInSec;
  EXPECT_GT(afterMark, 9.0f);
  EXPECT_LT(afterMark, 30.0f);
  Engine()->SaveHintPurchase(1);
  EXPECT_NEAR(Record().stats->durationInSec, afterMark, 0.1f) << "mended: the engine alone keeps the play time";
}

}  // namespace
