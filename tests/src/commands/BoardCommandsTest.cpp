// The board and interaction commands: counts, the piece and cell forms of the overlay, the callout
// list, the interaction targets and the one-shot listener of HighlightSelectedBase.
#include <gtest/gtest.h>

#include "board/BoardKeys.h"
#include "board/drawing/DrawingKeys.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IISoGridAction.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/CalloutEventType.h"
#include "board/play/PlayKeys.h"
#include "board/shapes/PolyominoFactory.h"
#include "CommandTest.h"
#include "framework/GameState.h"
#include "hints/HintsKeys.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "ui/tutorial/TutorialKeys.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace {

using namespace Velmora::Logic::Iso;
using namespace Velmora::Logic::Iso::Puzzle;
using Testing::CommandCase;
using Velmora::GrandCentralDispatch;
using Cells = std::vector<CellCoord>;
using Names = std::vector<std::string>;

// Turns the messages that the board commands send into lines of text, so that a test can compare a
// whole command run as strings. A message with two argument forms is recorded once per form under
// the same label, and the arguments in the text tell the forms apart.
class BoardCommandsTest : public Testing::CommandTest {
 protected:
  BoardCommandsTest() {
    RecordBroadcast<IHighlightGamePieces, Names>("IHighlightGamePieces");
    RecordBroadcast<IHighlightIsoTiles, Names>("IHighlightIsoTiles");
    RecordBroadcast<IUnhighlightIsoTiles, Names>("IUnhighlightIsoTiles");
    // The piece form of the overlay commands sends a list of cells and the coordinate form sends a
    // single cell. These are separate signatures, so each needs its own recorder; without the
    // second one, HighlightGridOverlay(3, 4) would leave no line in the sent list.
    RecordBroadcast<IHighlightOverlayTiles, Cells, int>("IHighlightOverlayTiles");
    RecordBroadcast<IHighlightOverlayTiles, CellCoord, int>("IHighlightOverlayTiles");
    RecordBroadcast<IUnhighlightOverlayTiles, Cells>("IUnhighlightOverlayTiles");
    RecordBroadcast<IUnhighlightOverlayTiles, CellCoord>("IUnhighlightOverlayTiles");
    RecordBroadcast<IEnableIsoPolyTouch, bool>("IEnableIsoPolyTouch");
    RecordCommand<IHighlightMovementArrows, Host::Color, int>("IHighlightMovementArrows");
    RecordCommand<IHighlightPuzzlePieceCallout, CalloutEventType, float, int>("IHighlightPuzzlePieceCallout");
    RecordCommand<Velmora::Puzzle::IUpdateAndSavePuzzlePieceStates>("IUpdateAndSavePuzzlePieceStates");
    RecordCommand<Velmora::UI::IEnableShelfInteraction, bool>("IEnableShelfInteraction");
    RecordCommand<Velmora::UI::IEnableCluesInteraction, bool>("IEnableCluesInteraction");
    RecordCommand<IEnablePuzzlePieceCalloutInteraction, std::vector<CalloutEventType>, bool>(
        "IEnablePuzzlePieceCalloutInteraction");
    RecordCommand<IEnablePieceDragging, bool>("IEnablePieceDragging");
    RecordCommand<Velmora::Tutorial::IEnableAntIconCalloutInteraction, bool>("IEnableAntIconCalloutInteraction");
    RecordCommand<Velmora::Puzzle::Hints::IEnableHintModeToggle, bool>("IEnableHintModeToggle");
    RecordCommand<Velmora::UI::IEnableDragFromShelf, bool>("IEnableDragFromShelf");
  }

  // A board piece with a straight domino's cells, placed or still on the shelf.
  IsoPolyomino* MakePiece(const char* name, bool placed) {
    // The piece is an ordinary object in the test world, findable by its name. The placed flag is
    // what the grid overlay commands look at before they highlight or unhighlight anything.
    auto* piece = world->CreateObject(name)->AddComponent<IsoPolyomino>();
    piece->SetPolyomino(PolyominoFactory::MakePolyomino(PolyominoType::Domino, PolyShape::I));
    piece->SetIsPlaced(placed);
    return piece;
  }
  // Expected texts take their cells from the piece itself, so they follow whatever the factory
  // builds for the domino instead of repeating coordinates here.
  static std::string CellsText(IsoPolyomino* piece) { return Testing::ArgText(piece->GetPolyomino()->PointsList()); }
};

// Covers the commands that finish at once: right counts, wrong counts, words that don't convert,
// and pieces that are missing or not placed. One piece of each kind, placed and unplaced, is
// enough to reach the overlay's branches.
TEST_F(BoardCommandsTest, HighlightAndBoardActionCommandsCheckCountsAndSendTheirMessages) {
  IsoPolyomino* placed = MakePiece("PieceA", true);
  MakePiece("PieceB", false);
  // Answers the lookup of a piece by name, which the overlay commands use. The comparison is
  // exact, so pieceA does not match PieceA and the null returned here becomes the "Unable to find"
  // line.
  GrandCentralDispatch::RegisterRequest<IsoPolyomino, std::string, IsoPolyomino*>(
      Host::Delegate<IsoPolyomino*(std::string)>([this](std::string name) -> IsoPolyomino* {
        for (IsoPolyomino* p : world->FindObjectsOfType<IsoPolyomino>())
          if (p->name() == name) return p;
        return nullptr;
      }));
  // Taken once the piece has its shape; the highlight and unhighlight cases for PieceA both expect
  // this same list.
  const std::string cells = CellsText(placed);
  // Each entry holds a command sequence, the log lines it must give and the messages it must send.
  // Logged parameters come out without the spaces typed after commas, so (a, b) is reported as
  // (a,b). One parameter makes the overlay commands look for a piece and two make them parse a
  // cell. A word other than true, such as "on", switches taps off without a log line, while
  // HighlightMovementArrows and HighlightCallout let extra parameters pass.
  const std::vector<CommandCase> cases = {
      {"HighlightPiece(PieceA)", {}, {"IHighlightGamePieces([PieceA])"}},
      {"HighlightPiece()", {"HighlightPiece: Too few parameters. Expected (string pieceName)"}, {}},
      {"HighlightPiece(a, b)", {"HighlightPiece: More parameters than expected (a,b)"}, {}},
      {"HighlightIsoTile(Tile3)", {}, {"IHighlightIsoTiles([Tile3])"}},
      {"HighlightIsoTile()", {"HighlightIsoTile: Too few parameters. Expected (string isoTileName)"}, {}},
      {"HighlightIsoTile(a,b,c)", {"HighlightIsoTile: More parameters than expected (a,b,c)"}, {}},
      {"UnhighlightIsoTile(Tile3)", {}, {"IUnhighlightIsoTiles([Tile3])"}},
      {"UnhighlightIsoTile()", {"UnhighlightIsoTile: Too few parameters. Expected (string isoTileName)"}, {}},
      {"UnhighlightIsoTile(a, b)", {"UnhighlightIsoTile: More parameters than expected (a,b)"}, {}},
      // The overlay, by piece and by cell.
      {"HighlightGridOverlay(PieceA)", {}, {"IHighlightOverlayTiles(" + cells + ", 0)"}},
      {"HighlightGridOverlay(PieceB)",
       {"warning: Attempted to highlight non-placed game piece \"PieceB\" in HighlightGridOverlay"}, {}},
      {"HighlightGridOverlay(pieceA)", {"Unable to find game piece named \"pieceA\" in HighlightGridOverlay"}, {}},
      {"HighlightGridOverlay(3, 4)", {}, {"IHighlightOverlayTiles((3, 4), 0)"}},
      {"HighlightGridOverlay(3, x)", {"Unable to parse grid coordinates in HighlightGridOverlay"}, {}},
      {"HighlightGridOverlay()", {"Too few parameters: HighlightGridOverlay()"}, {}},
      {"HighlightGridOverlay(1, 2, 3)", {"More parameters than expected: HighlightGridOverlay(1,2,3)"}, {}},
      {"UnhighlightGridOverlay(PieceA)", {}, {"IUnhighlightOverlayTiles(" + cells + ")"}},
      {"UnhighlightGridOverlay(PieceB)",
       {"warning: Attempted to unhighlight non-placed game piece \"PieceB\" in UnhighlightGridOverlay"}, {}},
      {"UnhighlightGridOverlay(-1, 0)", {}, {"IUnhighlightOverlayTiles((-1, 0))"}},
      {"UnhighlightGridOverlay(y, 0)", {"Unable to parse grid coordinates in UnhighlightGridOverlay"}, {}},
      {"UnhighlightGridOverlay()", {"Too few parameters: UnhighlightGridOverlay()"}, {}},
      {"UnhighlightGridOverlay(a,b,c)", {"More parameters than expected: UnhighlightGridOverlay(a,b,c)"}, {}},
      // Arrows, callout, taps and saving.
      {"HighlightMovementArrows(ignored)", {}, {"IHighlightMovementArrows(rgba(1, 1, 1, 0), 4)"}},
      {"HighlightCallout(Stack, extra)", {}, {"IHighlightPuzzlePieceCallout(Stack, 1.1, 4)"}},
      {"HighlightCallout(stack)", {"Undefined callout action in HighlightCallout(): stack"}, {}},
      {"HighlightCallout()", {"Missing action name parameter in HighlightCallout()"}, {}},
      {"EnableGamePieceTap(true)", {}, {"IEnableIsoPolyTouch(True)"}},
      {"EnableGamePieceTap(on)", {}, {"IEnableIsoPolyTouch(False)"}},
      {"EnableGamePieceTap()", {"EnableGamePieceTap: Too few parameters. Expected EnableGamePieceTap(bool enable)"}, {}},
      {"EnableGamePieceTap(true, x)",
       {"EnableGamePieceTap: More parameters than expected: EnableGamePieceTap(true,x)"}, {}},
      {"UpdateAndSavePuzzlePieceStates()", {}, {"IUpdateAndSavePuzzlePieceStates()"}},
      {"UpdateAndSavePuzzlePieceStates(now)",
       {Prefixed("UpdateAndSavePuzzlePieceStates", "Does not accept parameters")}, {}},
  };
  // Log and messages are compared together, so a rejected command must also send nothing, and an
  // accepted one must also stay quiet in the log.
  for (const CommandCase& c : cases) EXPECT_EQ(Run(c.sequence), (Outcome{c.log, c.sent})) << c.sequence;
  // The count is read after the whole table, so a command left active by the last sequence would
  // show up here.
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u) << "every one of them stops at once";

  // A single empty name, which only a direct call can give.
  EXPECT_EQ(RunDirect("HighlightPiece", {""}), (Outcome{{"HighlightPiece: Missing first parameter. Expected game piece name (string)"}, {}}));
  // The list holds one empty string, so the count check passes and the command reports a missing
  // name. The table's HighlightIsoTile() has no parameter at all and gets "Too few parameters"
  // instead.
  EXPECT_EQ(RunDirect("HighlightIsoTile", {""}), (Outcome{{"HighlightIsoTile: Missing first parameter. Expected IsoTile name (string)"}, {}}));
  EXPECT_EQ(RunDirect("UnhighlightIsoTile", {""}), (Outcome{{"UnhighlightIsoTile: Missing first parameter. Expected IsoTile name (string)"}, {}}));
  // With one parameter the command takes the piece form, and the empty name is refused before any
  // lookup; the message therefore differs from the one for an unknown piece.
  EXPECT_EQ(RunDirect("HighlightGridOverlay", {""}), (Outcome{{"Empty game piece name sent to HighlightGridOverlay"}, {}}));
  EXPECT_EQ(RunDirect("UnhighlightGridOverlay", {""}), (Outcome{{"Empty game piece name sent to UnhighlightGridOverlay"}, {}}));
}

// No handler for the name lookup is registered in this test. The unanswered request must end in
// the same log line as an unknown name, with nothing sent and no exception.
TEST_F(BoardCommandsTest, OverlayOfANamedPieceWithoutABoardFindsNoPiece) {
  EXPECT_EQ(Run("HighlightGridOverlay(PieceA)"),
            (Outcome{{"Unable to find game piece named \"PieceA\" in HighlightGridOverlay"}, {}}));
}

TEST_F(BoardCommandsTest, InteractionSwitchesReachTheirTargetsAndCheckCalloutActions) {
  // Both commands list the accepted targets in the same words and order, so a new target has to be
  // added to this text as well.
  const std::string targets = "[Shelf, Clues, Callout, PieceDrag, AntIconCallout, HintModeButton, DragFromShelf]";
  // Callout is the one target that reads further parameters. With none it sends all four actions;
  // otherwise it sends the names it knows, in the order given, duplicates included. An unknown
  // name is logged by its position, counting the target as 0, so Spin in (Callout, Rotate, Spin)
  // is parameter 2 and [Rotate] still goes out. If no name is known, the list is empty and is sent
  // all the same, and the empty last parameter is skipped without a log line.
  const std::vector<CommandCase> cases = {
      {"EnableInteractionWith(Shelf)", {}, {"IEnableShelfInteraction(True)"}},
      {"DisableInteractionWith(Shelf, extra)", {}, {"IEnableShelfInteraction(False)"}},
      {"EnableInteractionWith(Clues)", {}, {"IEnableCluesInteraction(True)"}},
      {"DisableInteractionWith(PieceDrag)", {}, {"IEnablePieceDragging(False)"}},
      {"EnableInteractionWith(AntIconCallout)", {}, {"IEnableAntIconCalloutInteraction(True)"}},
      {"DisableInteractionWith(HintModeButton)", {}, {"IEnableHintModeToggle(False)"}},
      {"EnableInteractionWith(DragFromShelf)", {}, {"IEnableDragFromShelf(True)"}},
      {"EnableInteractionWith(Callout)", {}, {"IEnablePuzzlePieceCalloutInteraction([Remove, Rotate, Stack, Unstack], True)"}},
      {"EnableInteractionWith(Callout, Rotate, Spin)",
       {"EnableInteractionWith(Callout): Undefined callout action in parameter 2: Spin"},
       {"IEnablePuzzlePieceCalloutInteraction([Rotate], True)"}},
      {"DisableInteractionWith(Callout, Spin)",
       {"DisableInteractionWith(Callout): Undefined callout action in parameter 1: Spin"},
       {"IEnablePuzzlePieceCalloutInteraction([], False)"}},
      {"DisableInteractionWith(Callout, Stack, Stack, )", {},
       {"IEnablePuzzlePieceCalloutInteraction([Stack, Stack], False)"}},
      {"EnableInteractionWith(shelf)", {"EnableInteractionWith: Unknown target. 1st parameter must be one of these: " + targets}, {}},
      {"EnableInteractionWith()", {"EnableInteractionWith: Too few parameters. 1st parameter must be one of these: " + targets}, {}},
      {"DisableInteractionWith()", {"DisableInteractionWith: Too few parameters. 1st parameter must be one of these: " + targets}, {}},
  };
  for (const CommandCase& c : cases) EXPECT_EQ(Run(c.sequence), (Outcome{c.log, c.sent})) << c.sequence;
}

// Follows the command through a highlight and the listener it leaves behind, which unhighlights
// the cells when the board next changes. The steps build on each other: the number of earlier
// highlights decides how many lines the board change gives.
TEST_F(BoardCommandsTest, HighlightSelectedBaseUnhighlightsTheStoredCellsAtTheNextBoardChangeOnly) {
  // These three runs come before any selected piece exists. They must add no listener, or the
  // count after the board change below would be higher than two.
  EXPECT_EQ(Run("HighlightSelectedBase(true)"), (Outcome{{"warning: HighlightSelectedBase: There is no selected game piece."}, {}}));
  EXPECT_EQ(Run("HighlightSelectedBase()"), (Outcome{{"HighlightSelectedBase: Too few parameters. Expected (bool highlight)"}, {}}));
  EXPECT_EQ(Run("HighlightSelectedBase(true, x)"),
            (Outcome{{"HighlightSelectedBase: More parameters than expected: HighlightSelectedBase(true,x)"}, {}}));

  // The piece is deliberately not placed: unlike HighlightGridOverlay, this command accepts a
  // piece that is still off the board.
  IsoPolyomino* lifted = MakePiece("PieceA", false);
  // From here on the request for the active object yields the lifted piece, which is how the
  // command finds out what is selected.
  GrandCentralDispatch::RegisterRequest<IActiveObjectManager, IActiveObject*>(
      Host::Delegate<IActiveObject*()>([&]() -> IActiveObject* { return lifted; }));
  const std::string cells = CellsText(lifted);
  EXPECT_EQ(Run("HighlightSelectedBase(true)"), (Outcome{{}, {"IHighlightOverlayTiles(" + cells + ", 0)"}}));
  // The letter case of the flag doesn't matter. This second highlight also adds a second listener,
  // although the first one is still waiting.
  EXPECT_EQ(Run("HighlightSelectedBase(TRUE)"), (Outcome{{}, {"IHighlightOverlayTiles(" + cells + ", 0)"}}));
  EXPECT_EQ(Run("HighlightSelectedBase(false)"), (Outcome{{}, {"IUnhighlightOverlayTiles(" + cells + ")"}}))
      << "false unhighlights the cells covered now and leaves the listeners";

  // Emptied so that the comparison sees only what the board change itself sets off.
  sent.clear();
  // A plain Move is enough to fire the listeners; the piece needn't be placed for that. Each of
  // the two sends the full cell list, so the same line is expected twice.
  GrandCentralDispatch::Broadcast<IIsoGrid, IsoPolyomino*, IISoGridAction>(lifted, IISoGridAction::Move);
  EXPECT_EQ(sent, (std::vector<std::string>{"IUnhighlightOverlayTiles(" + cells + ")", "IUnhighlightOverlayTiles(" + cells + ")"}))
      << "two highlights before the change: two listeners, each once";
  sent.clear();
  // A different action is used for the second change, and it must find no listener left from
  // either highlight.
  GrandCentralDispatch::Broadcast<IIsoGrid, IsoPolyomino*, IISoGridAction>(lifted, IISoGridAction::Place);
  EXPECT_TRUE(sent.empty()) << "one-shot";
}

// One highlight leaves one listener, and stopping the puzzle must remove it before the next board
// change. Otherwise the Place below would send one unhighlight line.
TEST_F(BoardCommandsTest, HighlightSelectedBaseListenerDoesNotUnhighlightTheNextPuzzlesCells) {
  IsoPolyomino* lifted = MakePiece("PieceA", false);
  GrandCentralDispatch::RegisterRequest<IActiveObjectManager, IActiveObject*>(
      Host::Delegate<IActiveObject*()>([&]() -> IActiveObject* { return lifted; }));
  Run("HighlightSelectedBase(true)");
  // Stop is broadcast while the listener is still waiting, so it has not been used up by an
  // earlier board change.
  GrandCentralDispatch::Broadcast<Velmora::Puzzle::PuzzleEngine, Velmora::GameState>(Velmora::GameState::Stop);
  // Cleared after Stop rather than before it, so the check covers only the board change that
  // follows.
  sent.clear();
  GrandCentralDispatch::Broadcast<IIsoGrid, IsoPolyomino*, IISoGridAction>(lifted, IISoGridAction::Place);
  EXPECT_TRUE(sent.empty()) << "the listener went with the puzzle engine";
}

}  // namespace
