// Loading a puzzle: pre-placements, restored saves with their validation, unknown grids.
#include "host/core/Log.h"
#include "src/board/PuzzleFixture.h"

namespace Testing {
namespace {

using Velmora::Direction;

// Adds nothing to the fixture; it gives these tests their own suite name. Each test calls Start or
// loads an asset itself, since the saved state differs from one to the next.
class PuzzleLoadTest : public PuzzleFixture {};

// Builds one entry of a save, with the grid fixed to Floor. The placement is filled in even when
// placed is false, so a state can carry a location for a piece that must stay off the board. Stack
// positions count from 1: the rug below uses 1 and the lamp on it 2.
Play::PieceState State(int id, const char* name, bool placed, int x = 0, int y = 0, Direction d = Direction::UP, int stack = 1) {
  Play::PieceState s;
  s.id = id;
  s.debugName = name;
  s.placed = placed;
  s.placement = {"Floor", {x, y}, d, stack};
  return s;
}

TEST_F(PuzzleLoadTest, PrePlacedPiecesBuildTheirStacksFromTheBottom) {
  Play::PuzzleState empty;
  // A state object that holds no piece entries is not a board without pieces: the asset's own
  // pre-placements still apply, as the stacks below show.
  Start("Puzzles/Room", &empty);
  EXPECT_TRUE(Host::Log::Contains("Finished Loading the master puzzle data for: Room"));
  EXPECT_TRUE(Host::Log::Contains("Finished Loading the puzzle data and state for: Room"));
  ASSERT_NE(Floor(), nullptr);
  // Six pieces in total: the environment piece comes first, at index 0, and the other five are the
  // puzzle pieces counted below.
  EXPECT_EQ(controller.GamePiecePolys().size(), 6u);
  EXPECT_TRUE(controller.GamePiecePolys()[0]->IsEnvironment);
  EXPECT_EQ(controller.PuzzlePiecePolys().size(), 5u);
  EXPECT_EQ(StackAt(Floor(), {0, 0}), "{Rug, Lamp}");
  EXPECT_EQ(StackAt(Floor(), {1, 1}), "{Rug}");
  EXPECT_EQ(StackAt(Floor(), {3, 3}), "{Plant}");
  // The same number serves as the id of the lamp's entry in a save.
  EXPECT_EQ(Piece("Lamp")->UniqueKey, 2);
  EXPECT_FALSE(Piece("Chair")->IsPlaced());
  // An unplaced piece still exists and can be looked up, but its object is inactive.
  EXPECT_FALSE(Piece("Chair")->gameObject()->activeSelf());
  EXPECT_EQ(lifted, nullptr);
}

TEST_F(PuzzleLoadTest, SavedPlacementsAreRestoredAndMismatchesReported) {
  Play::PuzzleState saved;
  // Lamp first in the list: the stack positions, not the list order, build the stack.
  saved.pieceStates = {State(2, "Lamp", true, 1, 1, Direction::UP, 2), State(1, "Rug", true, 1, 1),
                       State(3, "Chair", true, 3, 0, Direction::RIGHT), State(4, "Crate", false), State(9, "Ghost", true)};
  // Ids 1 to 4 find their pieces, id 9 has no piece and is skipped with a message, and piece 5 has
  // no entry. Neither mismatch stops the load.
  Start("Puzzles/Room", &saved);
  EXPECT_TRUE(Host::Log::Contains(
      "Initial Puzzle State contains puzzle piece state without a corresponding puzzle piece. State will be ignored. ID (9), "
      "Name (Ghost)"));
  EXPECT_TRUE(Host::Log::Contains("Initial Puzzle Piece State missing for puzzle piece. ID (5), Name (Crate)"));
  EXPECT_EQ(StackAt(Floor(), {1, 1}), "{Rug, Lamp}");
  EXPECT_EQ(StackAt(Floor(), {2, 2}), "{Rug}");
  // The two-cell chair was saved with its root in the last column, x 3, so it comes back one
  // column further in.
  EXPECT_EQ(Cells(Piece("Chair")), "(2, 0)(3, 0)") << "a saved root past the edge is shifted back";
  EXPECT_EQ(Piece("Chair")->currentDirection, Direction::RIGHT);
  // Taken by index because two pieces answer to the name Crate, ids 4 and 5, at indices 3 and 4.
  const auto pieces = controller.PuzzlePiecePolys();
  EXPECT_FALSE(pieces[3]->IsPlaced());  // saved as not placed
  EXPECT_FALSE(pieces[4]->IsPlaced());  // no state, not pre-placed
  EXPECT_FALSE(Floor()->activeSelectionState.currentPlacementTest.IsActive);
}

// A wrong grid name costs the one piece its place, not the whole load: the crate is created but
// stays unplaced and inactive.
TEST_F(PuzzleLoadTest, UnknownGridNameIsReportedAndCountsAsNotPlaced) {
  Start("Puzzles/UnknownGrid");
  EXPECT_TRUE(Host::Log::Contains("Piece Crate is placed on grid Attic, which this board does not have; it stays off the board."));
  EXPECT_FALSE(Piece("Crate")->IsPlaced());
  EXPECT_FALSE(Piece("Crate")->gameObject()->activeSelf());
}

TEST_F(PuzzleLoadTest, BrokenAssetsFailToLoadWithAReason) {
  EXPECT_EQ(Host::Resources::Load<Play::PuzzleAsset>("Puzzles/Missing"), nullptr);
  EXPECT_GE(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u);
}

TEST_F(PuzzleLoadTest, PuzzleWithAFarCellOrBadValueIsRefusedNamingTheField) {
  struct Case {
    const char* path;
    const char* error;
  };
  // 2147483647 is the largest 32-bit int, so adding even one cell to it would overflow; the
  // location has to be refused while reading, before any board arithmetic. Each message starts
  // with the path of the field at fault.
  const Case cases[] = {
      {"Puzzles/FarCell", "puzzlePieces.placement.location: (2147483647, 1) is beyond any board"},
      {"Puzzles/DirectionNumber", "puzzlePieces.placement.direction: no direction has the number 77"},
      {"Puzzles/WrongTypedStack", "puzzlePieces.placement.stackPosition: type must be number, but is string"},
  };
  for (const auto& c : cases) {
    // Without this, lines from the previous case would still be counted and the exact count of one
    // below would fail from the second case on.
    Host::Log::ClearCaptured();
    EXPECT_EQ(Host::Resources::Load<Play::PuzzleAsset>(c.path), nullptr) << c.path;
    // The library's own tag ("[json.exception.other_error.501]") is left out of the line.
    const std::string expected = std::string("Resource '") + c.path + "' could not be read: " + c.error;
    // The path must follow "could not be read: " directly, so a tag left between them would fail
    // the match.
    EXPECT_TRUE(Host::Log::Contains(expected)) << "expected: " << expected;
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u) << "one error line for " << c.path;
  }
}

}  // namespace
}  // namespace Testing
