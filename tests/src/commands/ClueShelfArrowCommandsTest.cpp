// The clue panel, shelf and pointer arrow commands: counts, conversions and the messages they send.
#include <gtest/gtest.h>

#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "CommandTest.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace {

using namespace Velmora::UI;
using Testing::CommandCase;
using Velmora::GrandCentralDispatch;
using Velmora::Logic::Iso::IsoPolyomino;
using Pieces = std::vector<IsoPolyomino*>;

std::string PieceText(IsoPolyomino* piece) { return piece ? piece->name() : "null"; }

class ClueShelfArrowCommandsTest : public Testing::CommandTest {
 protected:
  ClueShelfArrowCommandsTest() {
    RecordCommand<IShowClues>("IShowClues");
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
    GrandCentralDispatch::RegisterCommand<IShowPuzzlePieceShelf, Pieces, bool>(
        Host::Delegate<void(Pieces, bool)>([this](Pieces pieces, bool canHide) {
          std::vector<std::string> names;
          for (IsoPolyomino* p : pieces) names.push_back(PieceText(p));
          sent.push_back(Describe("IShowPuzzlePieceShelf", names, canHide));
        }));
  }
};

TEST_F(ClueShelfArrowCommandsTest, ClueAndShelfCommandsCheckCountsAndSendTheirMessages) {
  const auto prefixed = [](std::string_view command, std::string_view message) { return Prefixed(command, message); };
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
  for (const CommandCase& c : cases) EXPECT_EQ(Run(c.sequence), (Outcome{c.log, c.sent})) << c.sequence;
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u) << "every one of them stops at once";
  EXPECT_EQ(RunDirect("HighlightShelfPiece", {""}), (Outcome{{}, {}})) << "an empty name is quietly nothing";
  EXPECT_EQ(RunDirect("UnhighlightShelfPiece", {""}), (Outcome{{}, {}}));
}

TEST_F(ClueShelfArrowCommandsTest, ShowShelfWithNamesSendsTheBoardsPiecesInNameOrder) {
  EXPECT_EQ(Run("ShowShelf(false, PieceA, PieceB)"),
            (Outcome{{"ShowShelf: No board answers for its puzzle pieces; ShowShelf(false,PieceA,PieceB) does nothing."},
                     {}}))
      << "without a board nothing throws";

  std::vector<std::vector<std::string>> asked;
  Pieces board;
  for (const char* name : {"PieceA", "PieceB"}) board.push_back(world->CreateObject(name)->AddComponent<IsoPolyomino>());
  GrandCentralDispatch::RegisterRequest<Velmora::Logic::Iso::Puzzle::INamedPuzzlePieces, std::vector<std::string>, Pieces>(
      Host::Delegate<Pieces(std::vector<std::string>)>([&](std::vector<std::string> names) {
        asked.push_back(names);
        Pieces found;
        for (const std::string& n : names)
          for (IsoPolyomino* p : board)
            if (p->name() == n) found.push_back(p);
        return found;
      }));
  EXPECT_EQ(Run("ShowShelf(false, PieceB, PieceA)"), (Outcome{{}, {"IShowPuzzlePieceShelf([PieceB, PieceA], False)"}}));
  EXPECT_EQ(Run("ShowShelf(true, Nowhere)"), (Outcome{{}, {"IShowPuzzlePieceShelf([], True)"}}));
  EXPECT_EQ(asked, (std::vector<std::vector<std::string>>{{"PieceB", "PieceA"}, {"Nowhere"}}));
}

}  // namespace
