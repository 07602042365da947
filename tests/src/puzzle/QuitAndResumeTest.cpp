// Story puzzles left and continued from the main menu, on the bundled game: the board comes back as
// the player left it however the game was left (the menu, the window's close button, a kill), a
// board saved solved is judged as it resumes, and a scene resumed at its second puzzle looks as the
// soft transition leaves it.
#include <gtest/gtest.h>

#include <functional>

#include "board/BoardKeys.h"
#include "board/drawing/GridOverlayController.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IsoPuzzleSecondaryEngine.h"
#include "board/play/PlayKeys.h"
#include "board/play/PlayableIsoPuzzleController.h"
#include "framework/GrandCentralDispatch.h"
#include "host/iso/IsoTransform.h"
#include "puzzle/levels/Puzzle4MasterController.h"
#include "puzzle/levels/Puzzle4_2Controller.h"
#include "story/StoryLauncher.h"
#include "support/BundledGame.h"
#include "support/LogMentions.h"
#include "transition/MainMenuEngineSpecs.h"

namespace {

using namespace Velmora;
using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;

class QuitAndResume : public Testing::BundledGame {
 protected:
  void StartPuzzle(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(Story::StoryLauncher::StartStory(name));
    ASSERT_TRUE(StepUntil([&] { return In(name); }, 90)) << Dump();
  }
  void ContinueTo(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(PressMenuButton("Continue"));
    ASSERT_TRUE(StepUntil([&] { return In(name); }, 90)) << Dump();
    Seconds(2);
  }
  static IsoPolyomino* Piece(const std::string& name) { return Bus::Request<IsoPolyomino, std::string, IsoPolyomino*>(name); }
  static bool Act(PlayerAction action, IsoPolyomino* piece) {
    return Engine()->BoardEngine()->PuzzleController()->PerformPlayerAction(action, piece);
  }
};

// The crate dropped from the shelf and left selected, then the game left three ways.
TEST_F(QuitAndResume, a_piece_dropped_from_the_shelf_and_still_selected_is_back_on_its_cell) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"main menu", [this] {
         ASSERT_TRUE(EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr)));
         ASSERT_TRUE(StepUntil([] { return MenuReady(); }, 30));
       }},
      {"window closed", [this] { CloseAndRestart(); }},
      {"killed", [this] { KillAndRestart(); }},
  };
  ASSERT_NO_FATAL_FAILURE(StartPuzzle("Puzzle 2.1"));
  for (const auto& [way, leave] : ways) {
    SCOPED_TRACE(way);
    IsoPolyomino* crate = Piece("Contraband Crate");
    ASSERT_NE(crate, nullptr);
    if (crate->IsPlaced()) {
      ASSERT_TRUE(Act(PlayerAction::Remove, crate));
    }
    ASSERT_TRUE(Act(PlayerAction::PlaceAndHardSelect, crate));
    const Host::GridPoint2 cell = crate->RootPos();
    ASSERT_NO_FATAL_FAILURE(leave());
    ASSERT_NO_FATAL_FAILURE(ContinueTo("Puzzle 2.1"));
    IsoPolyomino* resumed = Piece("Contraband Crate");
    ASSERT_NE(resumed, nullptr);
    EXPECT_TRUE(resumed->IsPlaced()) << "mended: the drop was saved nowhere";
    EXPECT_EQ(resumed->RootPos(), cell);
  }
}

// Killed after the winning move was saved and before the win was: the resumed board is judged at once.
TEST_F(QuitAndResume, a_board_saved_solved_is_won_as_it_resumes) {
  ASSERT_NO_FATAL_FAILURE(StartPuzzle("Puzzle 2.1"));
  std::optional<std::string> winningMoveSaved;
  Host::Delegate<void(PlayerAction, IsoPolyomino*)> capture(
      [&](PlayerAction action, IsoPolyomino*) {
        if (action == PlayerAction::Place && Record().flowState == FlowState::PuzzleWorking) winningMoveSaved = ReadSave();
      },
      this);
  // Heard after the engine, which saves the counted move first.
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(capture);
  Engine()->AutoSolve();
  ASSERT_TRUE(StepUntil([] { return Engine() && Engine()->CurrentFlowState() != FlowState::PuzzleWorking; }, 5)) << Dump();
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(capture);
  ASSERT_TRUE(winningMoveSaved.has_value());
  ASSERT_NE(winningMoveSaved->find("\"flowState\":2"), std::string::npos) << "the file holds the working phase";

  ASSERT_NO_FATAL_FAILURE(KillAndRestartWith(winningMoveSaved));
  Host::Log::ClearCaptured();
  ASSERT_NO_FATAL_FAILURE(PressMenuButton("Continue"));
  ASSERT_TRUE(StepUntil([] { return Engine() && Engine()->CurrentFlowState() == FlowState::PuzzleWon; }, 90))
      << "mended: nothing judged the solved board until a piece moved\n" << Dump();
  EXPECT_TRUE(Host::Log::Contains("Entering Puzzle Working From Save"));
  EXPECT_TRUE(Host::Log::Contains("YOU WIN!!"));
}

// Chapter 4 resumed in its second puzzle: the grid overlay follows 4-2's board (it set itself up on
// 4-1's, the scene's first), so its first lines highlight no cell off that board. The scenery's own
// look on such a wake is the chapter-4 stage test's.
TEST_F(QuitAndResume, chapter_four_resumed_in_its_second_puzzle_highlights_on_its_own_board) {
  drawsBoards = true;
  ASSERT_NO_FATAL_FAILURE(StartPuzzle("Puzzle 4.2"));
  EXPECT_FALSE(Testing::LogMentions("Target highlight position out of bounds")) << "entered at 4-2\n" << Dump();
  ASSERT_NO_FATAL_FAILURE(KillAndRestart());
  Host::Log::ClearCaptured();
  ASSERT_NO_FATAL_FAILURE(ContinueTo("Puzzle 4.2"));
  auto* master = world->FindObjectOfType<Puzzle::Puzzle4MasterController>();
  ASSERT_NE(master, nullptr);
  ASSERT_EQ(master->CurrSubController(), master->controller4_2.Get());
  EXPECT_FALSE(Testing::LogMentions("Target highlight position out of bounds")) << Dump();
  EXPECT_FALSE(Testing::LogMentions("Multiple Grids not implemented yet")) << Dump();
  EXPECT_FALSE(master->controller4_1->targetGrid->enabled()) << "4-1's board is off";
  auto* overlay = world->FindObjectOfType<Logic::Iso::GridOverlayController>(true);
  ASSERT_NE(overlay, nullptr) << "the board art makes the overlay";
  EXPECT_EQ(overlay->FloorGrid(), master->controller4_2->targetGrid.Get()) << "mended: it stood on 4-1's board";
}

}  // namespace
