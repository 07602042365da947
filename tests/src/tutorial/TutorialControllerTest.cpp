// The tutorial controller: where each part starts or resumes, when a part is over, the hints-used
// rule, auto-solve and the controller's lifetime.
#include <gtest/gtest.h>

#include "board/BoardKeys.h"
#include "dialogue/DialogueKeys.h"
#include "hints/ColumnHintTarget.h"
#include "host/core/Log.h"
#include "persistence/HintsState.h"
#include "sequencer/CustomSequenceActionRegistrar.h"
#include "src/tutorial/TutorialFixture.h"
#include "support/LogMentions.h"
#include "tutorial/AntIconSet.h"
#include "tutorial/TutorialAntIcon.h"
#include "ui/hud/HudKeys.h"

namespace {

using namespace Testing;
using Velmora::AntIconFlag;
using Velmora::Direction;
namespace Play = Velmora::Logic::Iso::Puzzle;

// Runs the controller through set-up and start as the game does, with two broadcasts that carry
// the load mode and flow state, and checks what follows. The saved record, the solution and the
// mound sets are written before the step that reads them. Results show up as the conversation
// entry, the messages posted to the sequencer, the solved broadcast counted here, and the record.
// Endings come about a second late, so tests step 70 frames (60 to a second) before they judge
// that one came or did not.
class TutorialParts : public TutorialFixture {
 protected:
  TutorialParts() {
    // Each entry is a piece name, its root cell and the directions that count as right; an empty
    // list takes any. Home must face UP at (2, 3), while Grassland only has to stand at (4, 4).
    tutorial->puzzle1_1PrimarySolution.pieceSolveCriteria = {
        {"Home", {2, 3}, {Direction::UP}}, {"Grassland", {4, 4}, {}}, {"Tower", {0, 4}, {}}, {"Wall", {4, 0}, {Direction::LEFT}}};
    Bus::RegisterBroadcastListener<Play::IPuzzleSolved>(Host::Delegate<void()>([this] { ++solvedByTutorial; }));
  }
  // Entry the conversation shows now; -1 when none runs.
  int ShownEntry() const {
    const auto* state = dialogue.CurrentConversationState();
    return state && state->subtitle.dialogueEntry ? state->subtitle.dialogueEntry->id : -1;
  }
  // A set of mounds, each an icon on the cell with the given truth.
  Tut::AntIconSet* MakeSet(int id, std::vector<std::pair<Host::Vector2Int, bool>> mounds) {
    auto* setObject = world->CreateObject("Set " + std::to_string(id));
    for (const auto& [cell, tasty] : mounds) {
      auto* mound = world->CreateObject("Mound", &setObject->transform());
      // The icon takes one off each axis to find its cell, so cell (1, 0) needs the iso position
      // (2, 0, 1).
      mound->AddComponent<Host::IsoTransform>()->SetPosition({cell.x + 1.0f, 0, cell.y + 1.0f});
      auto* icon = mound->AddComponent<Tut::TutorialAntIcon>();
      icon->isTasty = tasty;
    }
    // Added after its mounds, so the children are already there when the set wakes.
    auto* set = setObject->AddComponent<Tut::AntIconSet>();
    set->id = id;
    return set;
  }
  int solvedByTutorial = 0;
};

// The resume table of the two parts: the load, the flow state saved, the entry saved, and where the
// part's conversation starts (none: no conversation).
TEST_F(TutorialParts, EachPartStartsOrResumesWhereItsSaveSays) {
  struct Case {
    int part;
    PuzzleLoadMode mode;
    FlowState state;
    int savedEntry;
    std::string conversation;  // empty: none starts
    int entry;
  };
  // 57 stands in rows that must ignore it as well as in the one that uses it: only a resume in
  // PuzzleWorking goes to the saved entry. With -1 saved, that resume starts at entry 0.
  const std::vector<Case> cases = {
      {1, PuzzleLoadMode::Normal, FlowState::Initial, 57, "Tutorial Part 1", 0},
      {1, PuzzleLoadMode::FromSave, FlowState::PrePuzzleDialogue, 57, "Tutorial Part 1", 0},
      {1, PuzzleLoadMode::FromSave, FlowState::PuzzleWorking, 57, "Tutorial Part 1", 57},
      {1, PuzzleLoadMode::FromSave, FlowState::PuzzleWorking, -1, "Tutorial Part 1", 0},
      {1, PuzzleLoadMode::FromSave, FlowState::PuzzleWon, 57, "", -1},
      {2, PuzzleLoadMode::Normal, FlowState::Initial, 57, "Tutorial Part 2", 0},
      {2, PuzzleLoadMode::FromSave, FlowState::PostPuzzleDialogue, 57, "", -1},
      // A saved entry the conversation does not hold: the tutorial used to stand still without a line.
      {1, PuzzleLoadMode::FromSave, FlowState::PuzzleWorking, 2147483647, "Tutorial Part 1", 0},
      {2, PuzzleLoadMode::FromSave, FlowState::PuzzleWorking, 2147483647, "Tutorial Part 2", 0},
  };
  // The board is loaded once; each case then only changes the story element, the record and the
  // two broadcasts.
  SetUpPart(1);
  for (const Case& c : cases) {
    // A conversation left running by the case before would make IsConversationActive true for the
    // rows that start none.
    dialogue.StopConversation();
    auto element = Host::Resources::Load<Velmora::Puzzle::PuzzleStoryElement>(c.part == 1 ? Part1Path : Part2Path);
    Velmora::Story::StorylineManager::Instance()->SetCurrentStoryElement(element.get());
    TutorialRecord().dialogueEntryId = c.savedEntry;
    Bus::Broadcast<Velmora::Puzzle::IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>(c.mode, c.state);
    // Cleared after the set-up and for each case, so the count below covers this start alone.
    Host::Log::ClearCaptured();
    StartPart(c.mode, c.state);
    const std::string where = "part " + std::to_string(c.part) + " " + Velmora::ToText(c.state);
    // True for the last two rows only; the others must not log the restart.
    const bool unknownEntry = c.savedEntry == 2147483647 && c.state == FlowState::PuzzleWorking;
    EXPECT_EQ(CountLogMentions("at entry 2147483647, which it does not have; the conversation starts again"),
              unknownEntry ? 1u : 0u)
        << where;
    EXPECT_EQ(dialogue.IsConversationActive(), !c.conversation.empty()) << where;
    // LastConversationStarted would still name an earlier case's conversation here, so there is
    // nothing more to compare.
    if (c.conversation.empty()) continue;
    EXPECT_EQ(dialogue.LastConversationStarted(), c.conversation) << where;
    EXPECT_EQ(ShownEntry(), c.entry) << where;
  }
}

TEST_F(TutorialParts, PartOneEndsOnceWhenEveryPieceIsRightAndTheConversationSolvesIt) {
  SetUpPart(1);
  PlaceAt("Home", {2, 3});
  PlaceAt("Grassland", {4, 4});
  PlaceAt("Tower", {0, 4});
  // Three turns bring the wall from UP to LEFT, the one direction its entry allows.
  PlaceAt("Wall", {4, 0}, 3);
  // Lifted to the cell it already stands on, so no move is made and the set-down below completes
  // the same right board again.
  Lift("Grassland", {4, 4});  // a second pass over an all-correct board while the first one runs
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::Place, Piece("Grassland")));
  Frames(70);
  EXPECT_EQ(Count("PuzzleWon"), 1) << "mended: one ending per pass, not one per set-down";
  EXPECT_EQ(solved, 0) << "the conversation says when part 1 is over";
  auto* registrar = Velmora::Custom::DialogueSystem::CustomSequenceActionRegistrar::Instance();
  auto* action = registrar->GetActionInstance("complete-end-of-puzzle1.1");
  ASSERT_NE(action, nullptr);
  // Performed by hand, as the conversation's sequence would do it. Until then the won board alone
  // has solved nothing.
  action->Perform();
  EXPECT_EQ(solvedByTutorial, 1);
}

TEST_F(TutorialParts, TheEndOfPartOneIsNotJudgedInPartTwo) {
  SetUpPart(2);
  // Home alone is now the whole solution, so the next placement makes every listed piece right.
  // Only the part can keep the win from being posted.
  tutorial->puzzle1_1PrimarySolution.pieceSolveCriteria = {{"Home", {2, 2}, {}}};
  PlaceAt("Home", {2, 2});
  Frames(70);
  EXPECT_EQ(Count("PuzzleWon"), 0);
}

TEST_F(TutorialParts, OnlyPartTwoListsTheSceneColumnsAsHintTargets) {
  auto* column = world->CreateObject("Column 1")->AddComponent<Velmora::Puzzle::Hints::ColumnHintTarget>();
  SetUpPart(1);
  EXPECT_TRUE(tutorial->GetCustomEnvironmentHintTargets().empty());
  SetUpPart(2);
  const auto targets = tutorial->GetCustomEnvironmentHintTargets();
  // Looks for this one column in the list rather than comparing the list's size.
  EXPECT_NE(std::find(targets.begin(), targets.end(), column), targets.end());
}

TEST_F(TutorialParts, PartTwoEndsOnlyWithItsOwnConversation) {
  SetUpPart(2);
  Take();
  Bus::Broadcast<Velmora::Dialogue::IDialogueEnded, std::string>("Puzzle 1.2 Intro");
  Bus::Broadcast<Velmora::Dialogue::IDialogueEnded, std::string>("Hint");
  // Longer than the one-second delay, so a solve wrongly started by either of the other
  // conversations would have shown by now.
  Frames(70);
  EXPECT_EQ(solvedByTutorial, 0) << "mended: another conversation's end does not solve part 2";
  Bus::Broadcast<Velmora::Dialogue::IDialogueEnded, std::string>("Tutorial Part 2");
  // 50 frames are less than a second, and the 20 after them make 70, just past it. The pair pins
  // the delay from both sides.
  Frames(50);
  EXPECT_EQ(solvedByTutorial, 0) << "a second after the end";
  Frames(20);
  EXPECT_EQ(solvedByTutorial, 1);
}

TEST_F(TutorialParts, OneVerificationHintIsNotUsingHintsButASecondIs) {
  SetUpPart(1);
  record.hintsState->verifiedIds = {1};
  // The controller looks at the verified ids when the points change, so the list is edited first
  // and then announced.
  Bus::Broadcast<Velmora::UI::IButterflyPointsChanged, int>(5);
  EXPECT_FALSE(TutorialRecord().hintsUsedInPart1);
  record.hintsState->verifiedIds = {1, 2};
  Bus::Broadcast<Velmora::UI::IButterflyPointsChanged, int>(4);
  EXPECT_TRUE(TutorialRecord().hintsUsedInPart1);
  record.hintsState->verifiedIds.clear();
  Bus::Broadcast<Velmora::UI::IButterflyPointsChanged, int>(4);
  EXPECT_TRUE(TutorialRecord().hintsUsedInPart1) << "it never goes back";
  // One message for each of the three broadcasts, also for the last, which repeats the value 4.
  EXPECT_EQ(Count("ButterflyPointsSpent"), 3);
}

TEST_F(TutorialParts, AutoSolveEndsEvenWhenAPieceCannotReachItsCell) {
  // Grassland's cell lies far outside the grid, so its walk can never arrive. The other pieces
  // show that the solver still goes on to finish them.
  tutorial->puzzle1_1PrimarySolution.pieceSolveCriteria = {
      {"Home", {2, 3}, {Direction::LEFT}}, {"Grassland", {40, 40}, {}}, {"Tower", {0, 4}, {}}, {"Wall", {4, 0}, {}}};
  SetUpPart(1);
  bool handled = false;
  tutorial->AutoSolve(handled);  // mended: the walk to (40, 40) stops at the grid's edge
  EXPECT_TRUE(handled);
  EXPECT_TRUE(tutorial->PieceIsCorrect("Home"));
  EXPECT_TRUE(tutorial->PieceIsCorrect("Tower"));
  EXPECT_EQ(Piece("Home")->currentDirection, Direction::LEFT);
  // The failed piece keeps the last x it reached. It is also set down there, as the stable check
  // below asks, and not left in the player's hand.
  EXPECT_EQ(Piece("Grassland")->RootPos().x, 4) << "it walked right until the grid refused, and stopped there";
  EXPECT_TRUE(Piece("Grassland")->IsStable());
  EXPECT_FALSE(tutorial->PieceIsCorrect("Grassland"));
}

TEST_F(TutorialParts, ADirectionOutsideTheListIsWrongAndAnEmptyListTakesAny) {
  SetUpPart(1);
  // One turn from UP is not in Home's list, so the right cell alone is not enough. Tower's list is
  // empty, so its two turns do not matter.
  PlaceAt("Home", {2, 3}, 1);
  PlaceAt("Tower", {0, 4}, 2);
  EXPECT_FALSE(tutorial->PieceIsCorrect("Home"));
  EXPECT_TRUE(tutorial->PieceIsCorrect("Tower"));
  // An unknown name counts as wrong and is logged; it does not stop the caller.
  EXPECT_FALSE(tutorial->PieceIsCorrect("Nobody"));
  EXPECT_TRUE(LogMentions("Puzzle piece with ID (Nobody) could not be found in solve criteria."));
}

TEST_F(TutorialParts, ASavedMarkOutsideTheThreeIsReadAsNeutral) {
  Tut::AntIconSet* set = MakeSet(7, {{{0, 0}, true}, {{1, 0}, false}});
  tutorial->puzzle1_2PrimaryAntIconPuzzleSetId = 7;
  // Written before the set-up, which puts the saved marks back on the mounds by cell. The 7 is
  // cast in because the enum has no such value.
  TutorialRecord().antIconStates = {{{0, 0}, AntIconFlag::Tasty}, {{1, 0}, static_cast<AntIconFlag>(7)}};
  SetUpPart(2, PuzzleLoadMode::FromSave, FlowState::PuzzleWorking);
  EXPECT_EQ(set->AntIcons()[0]->FlagState(), AntIconFlag::Tasty);
  EXPECT_EQ(set->AntIcons()[1]->FlagState(), AntIconFlag::Neutral) << "mended";
  EXPECT_TRUE(LogMentions("Saved ant icon at (1, 0) has an unknown flag state 7; read as Neutral"));
}

TEST_F(TutorialParts, AResumeWithEveryMoundRightTellsTheConversationAtOnce) {
  MakeSet(3, {{{0, 0}, true}, {{1, 1}, false}});
  tutorial->puzzle1_2PrimaryAntIconPuzzleSetId = 3;
  // Tasty on the true mound and Nasty on the false one, so the board is already solved when the
  // part resumes and no mark will change to set off the check.
  TutorialRecord().antIconStates = {{{0, 0}, AntIconFlag::Tasty}, {{1, 1}, AntIconFlag::Nasty}};
  SetUpPart(2, PuzzleLoadMode::FromSave, FlowState::PuzzleWorking);
  StartPart(PuzzleLoadMode::FromSave, FlowState::PuzzleWorking);
  EXPECT_EQ(dialogue.LastConversationStarted(), "Tutorial Part 2");
  EXPECT_EQ(Count("AllAntIconsCorrect"), 1);
}

// The game was closed between the last piece's save and the win's: every piece stands right.
TEST_F(TutorialParts, AResumeWithEveryPieceRightWaitedForAWinThatNeverCame) {
  // Laid before the part is known, as the saved placement is.
  Start("Puzzles/Tutorial");
  PlaceAt("Home", {2, 3});
  PlaceAt("Grassland", {4, 4});
  PlaceAt("Tower", {0, 4});
  PlaceAt("Wall", {4, 0}, 3);
  // SetUpPart would load the board again and undo the placements above.
  SetUpOnLoadedBoard(1, PuzzleLoadMode::FromSave, FlowState::PuzzleWorking);
  // Drops what the placements posted, so the one PuzzleWon below must come from the resume.
  Take();
  StartPart(PuzzleLoadMode::FromSave, FlowState::PuzzleWorking);
  Frames(70);
  EXPECT_EQ(dialogue.LastConversationStarted(), "Tutorial Part 1");
  EXPECT_EQ(Count("PuzzleWon"), 1);
}

TEST_F(TutorialParts, AMarkChangeIsCountedAndSavedButTheSameMarkOnlyChecks) {
  Tut::AntIconSet* set = MakeSet(3, {{{0, 0}, true}});
  tutorial->puzzle1_2PrimaryAntIconPuzzleSetId = 3;
  SetUpPart(2);
  Tut::TutorialAntIcon* icon = set->AntIcons()[0];
  icon->SetFlagState(AntIconFlag::Tasty);
  // A mark counts as a position move in the puzzle's statistics.
  EXPECT_EQ(record.stats->numPositionMoves, 1);
  EXPECT_EQ(TutorialRecord().antIconStates.at(0).flagState, AntIconFlag::Tasty);
  icon->SetFlagState(AntIconFlag::Tasty);
  EXPECT_EQ(record.stats->numPositionMoves, 1);
  // Both calls ran the check and found the only mound right, though the second neither counted as
  // a move nor changed the mark.
  EXPECT_EQ(Count("AllAntIconsCorrect"), 2);
}

TEST_F(TutorialParts, PieceIsCorrectLeavesLuaWithTheController) {
  tutorial->puzzle1_1PrimarySolution.pieceSolveCriteria = {{"Home", {2, 2}, {}}};
  SetUpPart(1);
  PlaceAt("Home", {2, 2});
  EXPECT_TRUE(dialogue.Lua().Evaluate("PieceIsCorrect(\"Home\")", "test").AsBool());
  world->Destroy(tutorial->gameObject());
  // The frame lets the destruction run its course before the lookup.
  Frame();
  EXPECT_FALSE(dialogue.Lua().IsFunctionRegistered("PieceIsCorrect")) << "mended: removed with its controller";
}

TEST_F(TutorialParts, CustomActionsArePublishedEvenWhenTheRegistryComesLater) {
  // The fixture's controller woke before anything made the registry.
  auto* registrar = Velmora::Custom::DialogueSystem::CustomSequenceActionRegistrar::Instance();
  for (const char* name : {"highlight-ant-icon-tiles", "start-actor-help-timer", "complete-end-of-puzzle1.1", "reset-camera"})
    EXPECT_TRUE(registrar->IsRegistered(name)) << name;
  world->Destroy(tutorial->gameObject());
  Frame();
  EXPECT_FALSE(registrar->IsRegistered("reveal-compass"));
}

}  // namespace
