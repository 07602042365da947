// The clue panel, shelf and pointer arrow commands: counts, conversions and the messages they send.
#include <gtest/gtest.h>

#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "CommandTest.h"
#include "effects/OverlayController.h"
#include "framework/GameState.h"
#include "host/objects/GameObject.h"
#include "host/scenes/SceneLoader.h"
#include "hud/IndicatorArrow.h"
#include "hud/PuzzlePieceShelf.h"
#include "hud/PuzzlePieceShelfCellView.h"
#include "puzzle/PuzzleEngine.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace {

using namespace Velmora::UI;
using Testing::CommandCase;
using Velmora::GrandCentralDispatch;
using Velmora::Logic::Iso::IsoPolyomino;
using Pieces = std::vector<IsoPolyomino*>;

// Gives pieces a readable form for the recorded texts; a null piece becomes the word null instead
// of being dereferenced.
std::string PieceText(IsoPolyomino* piece) { return piece ? piece->name() : "null"; }

// Records the clue and shelf messages as text, in the same way for the tests here and for the
// fixture derived from it further down.
class ClueShelfArrowCommandsTest : public Testing::CommandTest {
 protected:
  ClueShelfArrowCommandsTest() {
    RecordCommand<IShowClues>("IShowClues");
    // ShowClues sends either no arguments or a clue ID with a flag. Both signatures share a label,
    // so the expected text shows which was used: IShowClues() or IShowClues(2, True).
    RecordCommand<IShowClues, int, bool>("IShowClues");
    RecordCommand<IShowAlternateClueText, int, std::string>("IShowAlternateClueText");
    RecordCommand<IHideClues, bool>("IHideClues");
    RecordCommand<IHighlightClues, float>("IHighlightClues");
    RecordCommand<IUnhighlightClues>("IUnhighlightClues");
    RecordCommand<IHidePuzzlePieceShelf, bool>("IHidePuzzlePieceShelf");
    RecordCommand<IHighlightShelf, float, float>("IHighlightShelf");
    RecordCommand<IUnhighlightShelf>("IUnhighlightShelf");
    RecordCommand<IHighlightPieceInShelf, std::string, float>("IHighlightPieceInShelf");
    RecordCommand<IUnhighlightPieceInShelf, std::string>("IUnhighlightPieceInShelf");
    // Registered by hand because this message carries piece pointers, whose values mean nothing in
    // an expected text. The handler replaces each pointer by its piece's name and keeps the list's
    // order, so a test can check which pieces were sent and in what sequence.
    GrandCentralDispatch::RegisterCommand<IShowPuzzlePieceShelf, Pieces, bool>(
        Host::Delegate<void(Pieces, bool)>([this](Pieces pieces, bool canHide) {
          std::vector<std::string> names;
          for (IsoPolyomino* p : pieces) names.push_back(PieceText(p));
          sent.push_back(Describe("IShowPuzzlePieceShelf", names, canHide));
        }));
  }
};

// Covers counts and conversions for the panel and the shelf without any HUD in the world; the
// recorders stand at the receiving end.
TEST_F(ClueShelfArrowCommandsTest, ClueAndShelfCommandsCheckCountsAndSendTheirMessages) {
  const auto prefixed = [](std::string_view command, std::string_view message) { return Prefixed(command, message); };
  // The commands differ in how they treat a bad value. ShowClues(x, true) logs the unknown ID and
  // still sends -1, whereas AltClueText(three, Short) logs and sends nothing, and HideClues(yes)
  // reads the word as false without a log line. Extra parameters are refused by most of them, but
  // HighlightClueInterface and HideShelf let them pass. ShowShelf(true) names no piece and sends
  // an empty list.
  const std::vector<CommandCase> cases = {
      // The clue panel.
      {"ShowClues()", {}, {"IShowClues()"}},
      {"ShowClues(2, true)", {}, {"IShowClues(2, True)"}},
      {"ShowClues(x, true)", {prefixed("ShowClues", "Unknown clue ID in parameter 0: x")}, {"IShowClues(-1, True)"}},
      {"ShowClues(2)",
       {prefixed("ShowClues", "Unknown method overload. Expected ShowClue() or ShowClues(int clueId, bool "
                              "showAllClues). Recieved parameters: 2")},
       {}},
      {"ShowClues(1, true, x)",
       {prefixed("ShowClues", "Unknown method overload. Expected ShowClue() or ShowClues(int clueId, bool "
                              "showAllClues). Recieved parameters: 1,true,x")},
       {}},
      {"AltClueText(3, Short)", {}, {"IShowAlternateClueText(3, Short)"}},
      {"AltClueText(three, Short)", {"AltClueText: Missing first parameter. Expected clue ID (integer)."}, {}},
      {"AltClueText(3)", {"AltClueText: Too few parameters. Expected (int clueId, string altTextName)"}, {}},
      {"AltClueText(3, a, b)", {"AltClueText: More parameters than expected (3,a,b)"}, {}},
      {"HideClues(true)", {}, {"IHideClues(True)"}},
      {"HideClues(yes)", {}, {"IHideClues(False)"}},
      {"HideClues()", {prefixed("HideClues", "Too few parameters. Expected (bool hideEntireUI)")}, {}},
      {"HideClues(true, a)", {prefixed("HideClues", "More parameters than expected (true,a)")}, {}},
      {"HighlightClueInterface(ignored, too)", {}, {"IHighlightClues(1.1)"}},
      {"UnhighlightClueInterface()", {}, {"IUnhighlightClues()"}},
      {"UnhighlightClueInterface(a, b)", {"UnhighlightClueInterface: More parameters than expected (a,b)"}, {}},
      // The shelf.
      {"HideShelf(true, extra)", {}, {"IHidePuzzlePieceShelf(True)"}},
      {"HideShelf()", {"HideShelf: Too few parameters. Expected (bool canShowShelf)"}, {}},
      {"ShowShelf(true)", {}, {"IShowPuzzlePieceShelf([], True)"}},
      {"ShowShelf()", {"ShowShelf: Too few parameters. Expected (bool canHideShelf {, string pieceName1, ...})"}, {}},
      {"HighlightShelf()", {}, {"IHighlightShelf(1.1, 0.75)"}},
      {"HighlightShelf(a)", {"HighlightShelf: More parameters than expected (a)"}, {}},
      {"UnhighlightShelf()", {}, {"IUnhighlightShelf()"}},
      {"UnhighlightShelf(a, b)", {"UnhighlightShelf: More parameters than expected (a,b)"}, {}},
      {"HighlightShelfPiece(PieceA)", {}, {"IHighlightPieceInShelf(PieceA, 1.1)"}},
      {"HighlightShelfPiece()", {"HighlightShelfPiece: Too few parameters. Expected (string pieceName)"}, {}},
      {"HighlightShelfPiece(a, b)", {"HighlightShelfPiece: More parameters than expected (a,b)"}, {}},
      {"UnhighlightShelfPiece(PieceA)", {}, {"IUnhighlightPieceInShelf(PieceA)"}},
      {"UnhighlightShelfPiece()", {"UnhighlightShelfPiece: Too few parameters. Expected (string pieceName)"}, {}},
      {"UnhighlightShelfPiece(a, b)", {"UnhighlightShelfPiece: More parameters than expected (a,b)"}, {}},
  };
  // The sequence is printed on a mismatch, since all the cases share this one assertion.
  for (const CommandCase& c : cases) EXPECT_EQ(Run(c.sequence), (Outcome{c.log, c.sent})) << c.sequence;
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u) << "every one of them stops at once";
  // The empty name gets past the count check, so neither a log line nor a message may appear; with
  // no parameter at all the same command logs "Too few parameters".
  EXPECT_EQ(RunDirect("HighlightShelfPiece", {""}), (Outcome{{}, {}})) << "an empty name is quietly nothing";
  EXPECT_EQ(RunDirect("UnhighlightShelfPiece", {""}), (Outcome{{}, {}}));
}

// Names given to ShowShelf are turned into pieces by a request to the board. The test first runs
// the command with nobody answering, then registers an answer, so this order of steps matters.
TEST_F(ClueShelfArrowCommandsTest, ShowShelfWithNamesSendsTheBoardsPiecesInNameOrder) {
  // The names can't be resolved yet, so one log line is expected and no shelf message, not even
  // one with an empty list.
  EXPECT_EQ(Run("ShowShelf(false, PieceA, PieceB)"),
            (Outcome{{"ShowShelf: No board answers for its puzzle pieces; ShowShelf(false,PieceA,PieceB) does nothing."},
                     {}}))
      << "without a board nothing throws";

  // Keeps each list of names the command asks for, to show that one request carries all of them.
  std::vector<std::vector<std::string>> asked;
  Pieces board;
  // The board holds PieceA before PieceB, the reverse of the order requested below, so a result in
  // board order would fail the test.
  for (const char* name : {"PieceA", "PieceB"}) board.push_back(world->CreateObject(name)->AddComponent<IsoPolyomino>());
  GrandCentralDispatch::RegisterRequest<Velmora::Logic::Iso::Puzzle::INamedPuzzlePieces, std::vector<std::string>, Pieces>(
      Host::Delegate<Pieces(std::vector<std::string>)>([&](std::vector<std::string> names) {
        asked.push_back(names);
        Pieces found;
        // The outer loop runs over the names, which gives the pieces in the order asked for; a
        // name without a piece adds nothing, so the result may be shorter than the request or
        // empty.
        for (const std::string& n : names)
          for (IsoPolyomino* p : board)
            if (p->name() == n) found.push_back(p);
        return found;
      }));
  EXPECT_EQ(Run("ShowShelf(false, PieceB, PieceA)"), (Outcome{{}, {"IShowPuzzlePieceShelf([PieceB, PieceA], False)"}}));
  // An unknown name is not an error here: the board answers with an empty list and the shelf
  // message is sent with it, flag included.
  EXPECT_EQ(Run("ShowShelf(true, Nowhere)"), (Outcome{{}, {"IShowPuzzlePieceShelf([], True)"}}));
  // Two commands ran with an answer in place, so two requests are expected, each with its names in
  // typed order, without the leading false or true.
  EXPECT_EQ(asked, (std::vector<std::vector<std::string>>{{"PieceB", "PieceA"}, {"Nowhere"}}));
}

// This fixture builds no HUD, so the commands find neither arrow nor shelf. They must say so in
// one log line and carry on without an exception.
TEST_F(ClueShelfArrowCommandsTest, ArrowCommandsWithoutArrowOrShelfLogOneLineAndDoNothing) {
  const auto prefixed = [](std::string_view command, std::string_view message) { return Prefixed(command, message); };
  // Four parameters name an object and five give a position, so three are too few and six too
  // many. The target is looked up before the arrow: with Nowhere no object is found and the
  // command ends without a log line, even though the arrow is missing as well.
  const std::vector<CommandCase> cases = {
      {"HideIndicatorArrow()",
       {prefixed("HideIndicatorArrow", "No pointer arrow in the scene; HideIndicatorArrow() hides nothing.")}, {}},
      {"HideIndicatorArrow(now)", {prefixed("HideIndicatorArrow", "Command does not accept parameters.")}, {}},
      {"ShowIndicatorArrow(1.5, 2, UP, true, Red)",
       {prefixed("ShowIndicatorArrow", "No pointer arrow in the scene; ShowIndicatorArrow(1.5,2,UP,true,Red) shows nothing.")},
       {}},
      {"ShowIndicatorArrow(Nowhere, UP, true, Red)", {}, {}},
      {"ShowIndicatorArrow(Hint, UP, true)",
       {prefixed("ShowIndicatorArrow", "Too few parameters. Expected (string objectToIndicate, string direction, bool "
                                       "targetIsUI, ArrowType arrowType) or (float xPos, float yPos, string direction, "
                                       "bool targetIsUI, ArrowType arrowType)")},
       {}},
      {"ShowIndicatorArrow(1, 2, UP, true, Red, extra)",
       {prefixed("ShowIndicatorArrow", "More parameters than expected (1,2,UP,true,Red,extra)")}, {}},
  };
  for (const CommandCase& c : cases) EXPECT_EQ(Run(c.sequence), (Outcome{c.log, c.sent})) << c.sequence;
  // The arrow commands end at once even when they fail, unlike the shelf piece variant checked
  // next.
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u);

  // Kept apart from the table above because these sequences leave a command running, and so need a
  // different count after each run.
  const std::vector<CommandCase> shelfCases = {
      {"ShowIndicatorArrowForShelfPiece(PieceA, UP)",
       {prefixed("ShowIndicatorArrowForShelfPiece",
                 "No piece shelf in the scene; ShowIndicatorArrowForShelfPiece(PieceA,UP) shows nothing.")},
       {}},
      {"ShowIndicatorArrowForShelfPiece(PieceA)",
       {prefixed("ShowIndicatorArrowForShelfPiece", "Too few parameters. Expected (string pieceToIndicate, string directionOfArrow")},
       {}},
      {"ShowIndicatorArrowForShelfPiece(PieceA, UP, x)",
       {prefixed("ShowIndicatorArrowForShelfPiece", "Too many parameters. Expected (string pieceToIndicate, string directionOfArrow")},
       {}},
  };
  for (const CommandCase& c : shelfCases) {
    EXPECT_EQ(Run(c.sequence), (Outcome{c.log, c.sent})) << c.sequence;
    // Checked inside the loop, after every sequence. The count stays at 1 over all three, so a new
    // run doesn't pile up on the command left by the one before.
    EXPECT_EQ(manager.sequencer().RunningCount(), 1u) << c.sequence << " stays active after failures too";
  }
}

// The game's puzzle HUD, with its arrow and shelf, over seven stand-in pieces.
class ArrowCommandsTest : public ClueShelfArrowCommandsTest {
 protected:
  // The order matters: the pieces and the request that hands them out come before the HUD is
  // created, and the HUD gets a frame to run before it is told that the puzzle is in its Init
  // state. Only then are the arrow and the shelf looked up.
  void SetUp() override {
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
    // Seven pieces are more than the shelf shows at a time, which leaves Plant, the last one,
    // outside the visible cells for the jump tested below.
    for (const char* name : {"Ottoman", "Table", "Lamp", "Vase", "Rug", "Chair", "Plant"})
      pieces.push_back(world->CreateObject(name)->AddComponent<IsoPolyomino>());
    // The handler reads the member at the time of the request and returns the list by value, so
    // the receiver gets its own copy of the pointers.
    GrandCentralDispatch::RegisterRequest<Velmora::Logic::Iso::Puzzle::IPuzzlePieces, Pieces>(
        Host::Delegate<Pieces()>([this] { return pieces; }));
    Host::InstantiateTemplate("Templates/HUD/Puzzle HUD");
    Frame();
    GrandCentralDispatch::Broadcast<Velmora::Puzzle::PuzzleEngine, Velmora::GameState>(Velmora::GameState::Init);
    arrow = world->FindObjectOfType<IndicatorArrow>(true);
    shelf = world->FindObjectOfType<PuzzlePieceShelf>(true);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
    // pointers without checking them again.
    ASSERT_TRUE(arrow && shelf);
  }

  // What the arrow shows: "parked", or ShowArrow(target, direction, targetIsUI, arrow) with the target
  // a scene object's name, a shelf cell's piece or the position pointed at.
  std::string ArrowState() const {
    // Parked takes three things together: no target object, an enabled overlay and the hide
    // position as its target. If one of them is missing, the state is described in full, so an
    // arrow that is only partly hidden doesn't pass as parked.
    const auto* overlay = arrow->GetComponent<Velmora::OverlayController>();
    Host::GameObject* target = arrow->Target();
    if (!target && overlay->enabled() && overlay->targetPos == IndicatorArrow::HidePosition) return "parked";
    // Without a target object the place depends on the mode: a UI arrow is read from its own
    // transform, any other from the position its overlay follows. Thus (1.5, 2, 0) is expected in
    // both modes, though it comes from different fields.
    std::string where;
    if (target) {
      // Shelf cells are told from other targets by their view component and reported by the piece
      // they show, since the test cares about which piece is pointed at, not what the cell object
      // is called.
      const auto* cell = target->GetComponent<PuzzlePieceShelfCellView>();
      where = cell ? "cell of " + PieceText(cell->Piece()) : target->name;
    } else {
      where = Testing::ArgText(arrow->IsUI() ? arrow->transform().position() : overlay->targetPos);
    }
    // Only the red arrow's active flag is read; when it is off, the look is reported as White.
    const char* look = arrow->redArrow.Get()->activeSelf() ? "Red" : "White";
    return Describe("ShowArrow", where, arrow->CurrentDirection(), arrow->IsUI(), std::string(look));
  }

  // The objects behind these pointers belong to the test world; the fixture only refers to them
  // and never deletes them.
  Pieces pieces;
  IndicatorArrow* arrow = nullptr;
  PuzzlePieceShelf* shelf = nullptr;
};

// Runs the arrow commands against the real HUD and judges them by the arrow's final state instead
// of by messages.
TEST_F(ArrowCommandsTest, ArrowCommandsPointAtObjectsPositionsAndShelfCells) {
  // Takes the place of CommandCase here, with the expected arrow state where that one has the sent
  // messages.
  struct Case {
    const char* sequence;
    std::vector<std::string> log;
    std::string arrow;
  };
  const auto prefixed = [](std::string_view command, std::string_view message) { return Prefixed(command, message); };
  // Bad values fall back without a log line: in (x, y, DOWN_RIGHT, yes, Red) both coordinates
  // become 0 and yes becomes False, while the valid direction is kept. A semicolon joins two
  // commands in one sequence, so a refused HideIndicatorArrow(now) must leave the arrow from the
  // first command in place.
  const std::vector<Case> cases = {
      {"ShowIndicatorArrow(Hint, DOWN, true, White)", {}, "ShowArrow(Hint, DOWN, True, White)"},
      {"ShowIndicatorArrow(Lamp, UP, false, Red)", {}, "ShowArrow(Lamp, UP, False, Red)"},
      // Undeclared names (letter case counts) take ANY and Red.
      {"ShowIndicatorArrow(Lamp, up, false, white)", {}, "ShowArrow(Lamp, ANY, False, Red)"},
      {"ShowIndicatorArrow(Nowhere, UP, true, White)", {}, "parked"},
      {"ShowIndicatorArrow(1.5, 2, left, true, Red)", {}, "ShowArrow((1.5, 2, 0), ANY, True, Red)"},
      {"ShowIndicatorArrow(1.5, 2, LEFT, false, White)", {}, "ShowArrow((1.5, 2, 0), LEFT, False, White)"},
      {"ShowIndicatorArrow(x, y, DOWN_RIGHT, yes, Red)", {}, "ShowArrow((0, 0, 0), DOWN_RIGHT, False, Red)"},
      {"ShowIndicatorArrow(Lamp, UP, false, Red); HideIndicatorArrow()", {}, "parked"},
      {"ShowIndicatorArrow(Lamp, UP, false, Red); HideIndicatorArrow(now)",
       {prefixed("HideIndicatorArrow", "Command does not accept parameters.")},
       "ShowArrow(Lamp, UP, False, Red)"},
      // Plant is below the shown cells: the shelf jumps to it first.
      {"ShowIndicatorArrowForShelfPiece(Plant, UP)", {}, "ShowArrow(cell of Plant, UP, True, Red)"},
      {"ShowIndicatorArrowForShelfPiece(Ottoman, up)", {}, "ShowArrow(cell of Ottoman, ANY, True, Red)"},
      {"ShowIndicatorArrowForShelfPiece(Nowhere, UP)", {}, "parked"},
  };
  for (const Case& c : cases) {
    // Each case starts from a parked arrow. The Nowhere cases depend on it, because they expect
    // the command to leave the arrow as it was.
    arrow->HideArrow();
    // The empty second list requires that no recorded clue or shelf message goes out on the way.
    EXPECT_EQ(Run(c.sequence), (Outcome{c.log, {}})) << c.sequence;
    EXPECT_EQ(ArrowState(), c.arrow) << c.sequence;
    // The test uses the full command name, since ShowIndicatorArrow is a prefix of it and would
    // match the plain form too. The piece needn't exist: with Nowhere the arrow stays parked, but
    // the command still counts as running.
    const bool staysActive = std::string_view(c.sequence).starts_with("ShowIndicatorArrowForShelfPiece");
    EXPECT_EQ(manager.sequencer().RunningCount(), staysActive ? 1u : 0u) << c.sequence;
  }
}

}  // namespace
