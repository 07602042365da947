// The auto-solver on a running board: every piece walked to its condition through the player actions,
// the win announced by the board, and walks that cannot reach their goal still ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "developer/DebugUtils.h"
#include "host/core/Log.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "src/board/PuzzleFixture.h"

namespace {

using Velmora::Direction;
using Velmora::Debugging::DebugUtils;
using Velmora::Puzzle::ICurrentPuzzle;
using Velmora::Puzzle::PuzzleStoryElement;
namespace Play = Velmora::Logic::Iso::Puzzle;
using Testing::Bus;

// Sets up the Room puzzle on a real board, lets the auto-solver play it and checks where the
// pieces end and what was logged. Run does the setup: it copies the puzzle, applies a test's
// change to the copy, registers it as the current story puzzle and starts the controller. The
// solver is then called without arguments, since it finds the puzzle and its pieces through
// requests on the bus. At turns a piece's final state into text, which the tests compare with the
// expected cell and direction. Changes look up a condition by name, which must be one the puzzle
// has.
Play::SolveCondition& ConditionOf(Play::PuzzleAsset& a, const std::string& name) {
  return *std::find_if(a.solveConditions.begin(), a.solveConditions.end(), [&](auto& c) { return c.name == name; });
}

class AutoSolverTest : public Testing::PuzzleFixture {
 protected:
  // Runs the board on the Room puzzle, changed first by the test, as the current story puzzle.
  void Run(const std::function<void(Play::PuzzleAsset&)>& change = {}) {
    auto room = Host::Resources::Load<Play::PuzzleAsset>("Puzzles/Room");
    ASSERT_NE(room, nullptr);
    // Changes go to this copy, so a case that breaks a condition does not alter the loaded puzzle.
    auto copy = std::make_shared<Play::PuzzleAsset>(*room);
    if (change) change(*copy);
    asset = copy;
    story.puzzleData = copy;
    // The solver asks for the current puzzle through this request, and without it would stop with
    // a logged message.
    Bus::RegisterRequest<ICurrentPuzzle, PuzzleStoryElement*>({this, &AutoSolverTest::Current});
    controller.Init();
    controller.LoadPuzzleData(asset, nullptr);
    controller.HandleGameStateInit();
    Frame();
    // Drops the actions recorded during startup, so that a later TakePerformed shows the solver's
    // own.
    TakePerformed();
  }
  // Gives "off" for a piece that is not on the board, otherwise its root cell and direction, such
  // as "(2, 1) RIGHT".
  std::string At(const std::string& name) {
    auto* piece = Piece(name);
    if (!piece->IsPlaced()) return "off";
    return Host::Format("({0}, {1}) {2}", piece->RootPos().x, piece->RootPos().y, Velmora::ToText(piece->currentDirection));
  }

  PuzzleStoryElement story;

 private:
  PuzzleStoryElement* Current() { return &story; }
};

TEST_F(AutoSolverTest, OutsideAPuzzleNothingChanges) {
  DebugUtils::CorrectlyPlacePuzzlePieces();
  EXPECT_TRUE(Host::Log::Contains(
      "No request registered for the current puzzle. This is likely being called outside of a puzzle."));
  // Only the current puzzle is answered now, so the solver gets one step further and stops at the
  // missing list of pieces.
  Bus::RegisterRequest<ICurrentPuzzle, PuzzleStoryElement*>([this]() { return &story; });
  DebugUtils::CorrectlyPlacePuzzlePieces();
  EXPECT_TRUE(Host::Log::Contains(
      "No request registered for the list of puzzle pieces. This is likely being called outside of a puzzle."));
}

TEST_F(AutoSolverTest, SolvesTheRoomToAWin) {
  Run();
  DebugUtils::CorrectlyPlacePuzzlePieces();
  EXPECT_TRUE(Host::Log::Contains("YOU WIN!!"));
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(At("Rug"), "(0, 0) UP");
  EXPECT_EQ(At("Chair"), "(2, 1) RIGHT");
  EXPECT_EQ(At("Crate"), "off") << "a piece without a condition ends off the board";
  const auto performed = TakePerformed();
  // The rug's final cell alone would not show that it was moved, so the recorded action is checked
  // too.
  EXPECT_NE(std::find(performed.begin(), performed.end(), "PlaceAndHardSelect:Rug"), performed.end())
      << "a correctly placed piece is still lifted off and put back";
  EXPECT_EQ(lifted, nullptr);
}

TEST_F(AutoSolverTest, AlternateSolutionsMoveToTheAlternateCells) {
  // Set before Run, so the board starts with alternate solutions on. The chair's goal then changes
  // from (2, 1) RIGHT to (2, 2) UP.
  settings.enableAlternateSolutions = true;
  Run();
  DebugUtils::CorrectlyPlacePuzzlePieces();
  EXPECT_EQ(At("Chair"), "(2, 2) UP");
  EXPECT_EQ(At("Rug"), "off") << "no alternate condition: counted as correct, so never put back";
  EXPECT_EQ(solved, 1);
}

struct UnreachableCase {
  const char* label;
  std::function<void(Play::PuzzleAsset&)> change;
  // The expected end state in the form At returns.
  const char* chair;
  const char* warning;  // nullptr: none expected
};

// GoogleTest finds this overload through the type's namespace and prints the label instead of the
// raw bytes of the parameter.
void PrintTo(const UnreachableCase& c, std::ostream* os) { *os << c.label; }

// A separate suite, so the cases below run only the walk test and do not repeat the tests of the
// base fixture.
class AutoSolverWalkTest : public AutoSolverTest, public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(AutoSolverWalkTest, EndsWhereItCanAndSaysWhatItMissed) {
  const UnreachableCase& c = GetParam();
  Run(c.change);
  // Clears messages from starting the board, so the checks below see only what the solver logs.
  Host::Log::ClearCaptured();
  DebugUtils::CorrectlyPlacePuzzlePieces();
  EXPECT_EQ(At("Chair"), c.chair) << c.label;
  // The cases without a warning just loosen a condition, so for them nothing is claimed about a
  // win.
  if (c.warning) {
    EXPECT_TRUE(Host::Log::Contains(c.warning)) << c.label << ": expected " << c.warning;
    EXPECT_FALSE(Host::Log::Contains("YOU WIN!!")) << c.label;
  }
}

// Turning and moving fail independently. A chair that cannot face RIGHT still reaches (2, 1), and
// one sent to (40, -7) still turns RIGHT and gets from its starting cell (2, 2) as far as (2, 0).
// For UP_LEFT, four quarter turns bring it round to UP again, and the solver gives up there.
INSTANTIATE_TEST_SUITE_P(
    Unreachable, AutoSolverWalkTest,
    ::testing::Values(
        UnreachableCase{"a piece that may not turn, asked for another direction",
                        [](auto& a) { a.puzzlePieces[2].isRotatable = false; }, "(2, 1) UP",
                        "Auto-solve could not turn Chair to face RIGHT."},
        UnreachableCase{"a direction four quarter turns never reach",
                        [](auto& a) { ConditionOf(a, "Chair").direction = Direction::UP_LEFT; }, "(2, 1) UP",
                        "Auto-solve could not turn Chair to face UP_LEFT."},
        UnreachableCase{"a cell beyond the grid", [](auto& a) { ConditionOf(a, "Chair").location = {40, -7}; },
                        "(2, 0) RIGHT", "Auto-solve could not move Chair to (40, -7)."},
        UnreachableCase{"position not matched: stays on the starting cell",
                        [](auto& a) { ConditionOf(a, "Chair").matchPosition = false; }, "(2, 2) RIGHT", nullptr},
        UnreachableCase{"rotation not matched: keeps its spawn direction",
                        [](auto& a) { ConditionOf(a, "Chair").matchRotation = false; }, "(2, 1) UP", nullptr}));

}  // namespace
