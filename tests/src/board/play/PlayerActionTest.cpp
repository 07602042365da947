// The player actions: one scripted play of the Room puzzle, step by step, and the win announcement.
#include <functional>

#include "host/core/Log.h"
#include "src/board/PuzzleFixture.h"

namespace Testing {
namespace {

using Log = std::vector<std::string>;

// Calls the controller's player actions directly, without touches, and compares the answer with
// what the fixture recorded: the actions announced, the lifted piece, the selected piece and the
// counts of refusals and wins. The lifted and the selected piece are separate and may differ.
// Start has to come before any action, as it brings in the puzzle.
class PlayerActionTest : public PuzzleFixture {};

// One action and everything expected after it. The result is the action's own answer, not a sign
// that nothing happened: Select on the chair lifts it and still returns false. The performed list
// is exact and in order, and may hold an action that was not asked for, such as the Place before a
// SoftSelect.
struct Step {
  const char* what;
  std::function<void(PlayerActionTest&)> before;  // grid moves the drag would make; may be empty
  PlayerAction action;
  const char* piece;
  bool result;
  Log performed;
  const char* lifted;  // "" for none
  const char* target;  // "" for none
};

TEST_F(PlayerActionTest, ScriptedPlay) {
  Start("Puzzles/Room");
  // The offset is copied into the returned function, but the lifted piece is read only when the
  // step runs, since nothing is lifted yet while the table is built.
  auto move = [](Host::Vector2Int by) {
    return [by](PlayerActionTest& t) { ASSERT_TRUE(t.Floor()->Move(t.lifted, by)); };
  };
  // The steps share one board, so each starts from what the one before left, and moving or adding
  // one changes those after it. The lifted chair, for example, goes by (1, 0) onto the plant,
  // where two steps are refused, then by (-1, -1) to open ground, where a tap on the rug first
  // sets it down.
  const Step steps[] = {
      {"tap selects", {}, PlayerAction::SoftSelect, "Rug", true, {"SoftSelect:Rug"}, "", "Rug"},
      {"second tap deselects", {}, PlayerAction::SoftSelect, "Rug", false, {}, "", ""},
      {"hard select on a stack top lifts from the bottom", {}, PlayerAction::HardSelect, "Lamp", true, {"HardSelect:Lamp"}, "Rug", ""},
      {"hard select on the lifted piece sets it down", {}, PlayerAction::HardSelect, "Rug", false, {"Place:Rug"}, "", ""},
      {"place from the shelf and select", {}, PlayerAction::PlaceAndSoftSelect, "Chair", true, {"PlaceAndSoftSelect:Chair"}, "", "Chair"},
      {"lift the chair", {}, PlayerAction::HardSelect, "Chair", true, {"HardSelect:Chair"}, "Chair", "Chair"},
      {"a tap while the lift stands on the plant is refused", move({1, 0}), PlayerAction::SoftSelect, "Rug", false, {}, "Chair", "Chair"},
      {"nothing comes off the shelf either", {}, PlayerAction::PlaceAndHardSelect, "Crate", false, {}, "Chair", "Chair"},
      {"on open ground the tap sets it down first", move({-1, -1}), PlayerAction::SoftSelect, "Rug", true,
       {"Place:Chair", "SoftSelect:Rug"}, "", "Rug"},
      {"select lifts but answers false", {}, PlayerAction::Select, "Chair", false, {"HardSelect:Chair"}, "Chair", "Rug"},
      {"rotate", {}, PlayerAction::Rotate, "Chair", true, {"Rotate:Chair"}, "Chair", "Rug"},
      {"place", {}, PlayerAction::Place, "Chair", true, {"Place:Chair"}, "", "Rug"},
      {"a piece under another cannot be removed", {}, PlayerAction::Remove, "Rug", false, {}, "", "Rug"},
      {"the top can", {}, PlayerAction::Remove, "Lamp", true, {"Remove:Lamp"}, "", "Rug"},
      {"stacking with nothing legal is refused", {}, PlayerAction::Stack, "Rug", false, {}, "", "Rug"},
      {"hard select onto a stack", {}, PlayerAction::PlaceAndHardSelect, "Crate", true, {"PlaceAndHardSelect:Crate"}, "Crate", "Rug"},
      {"unstack is refused over an illegal place", move({1, 1}), PlayerAction::Unstack, "Crate", false, {}, "Crate", "Rug"},
  };
  for (const auto& s : steps) {
    if (s.before) s.before(*this);
    // Drops whatever the grid move above may have recorded, leaving only the action's own entries
    // to compare.
    TakePerformed();
    const bool result = controller.PerformPlayerAction(s.action, Piece(s.piece));
    EXPECT_EQ(result, s.result) << s.what;
    EXPECT_EQ(TakePerformed(), s.performed) << s.what;
    EXPECT_EQ(lifted ? lifted->Name() : std::string(), s.lifted) << s.what;
    EXPECT_EQ(target ? target->Name() : std::string(), s.target) << s.what;
  }
  // Several steps are refused, yet the count ends at one: an action that answers false does not by
  // itself count as an illegal placement.
  EXPECT_EQ(illegal, 1);
  EXPECT_FALSE(Piece("Crate") == controller.PuzzlePiecePolys()[4] && controller.PuzzlePiecePolys()[4]->IsPlaced());
  EXPECT_TRUE(Host::Log::Contains("Attempted to stack a puzzle piece while the placement of the active selection is invalid."));
  EXPECT_TRUE(Host::Log::Contains("Attempted to unstack a puzzle piece while the placement of the active selection is invalid."));
  EXPECT_TRUE(Host::Log::Contains("Attempted to remove stable poly Rug from grid Floor when it is not the top item."));
}

// The request without a piece works on the lifted one; with none lifted it answers false and logs
// why. A touch names its piece, so it needs no lift and selects the rug.
TEST_F(PlayerActionTest, ActionOnTheSelectionNeedsALiftedPiece) {
  Start("Puzzles/Room");
  const bool placed = Bus::Request<Play::IPerformPlayerAction, PlayerAction, bool>(PlayerAction::Place);
  EXPECT_FALSE(placed);
  EXPECT_TRUE(Host::Log::Contains(
      "Attempted to perform player action Place on the selected puzzle piece, but there isn't one. You probably meant to "
      "trigger the variant of the command allowing a puzzle piece to be passed in."));
  const bool tapped = Bus::Request<Play::IHandleIsoPolyTouch, Iso::IsoPolyomino*, bool>(Piece("Rug"));
  EXPECT_TRUE(tapped);
  EXPECT_EQ(target, Piece("Rug"));
}

TEST_F(PlayerActionTest, WinIsAnnouncedAfterPlaceButNotAfterPlaceAndHardSelect) {
  Start("Puzzles/Room");
  auto* chair = Piece("Chair");
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::PlaceAndHardSelect, chair));
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::Rotate, chair));
  // The chair goes from (2, 2) to (2, 1). It now has the winning cell and facing, but it is still
  // lifted, so no win is announced until Place.
  ASSERT_TRUE(Floor()->Move(chair, {0, -1}));
  EXPECT_EQ(chair->RootPos(), (Host::Vector2Int{2, 1}));
  EXPECT_FALSE(Host::Log::Contains("YOU WIN!!"));
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::Place, chair));
  EXPECT_TRUE(Host::Log::Contains("YOU WIN!!"));
  EXPECT_EQ(solved, 1);
}

TEST_F(PlayerActionTest, CompletingWithPlaceAndHardSelectAnnouncesNothingUntilTheNextPlace) {
  settings.enableAlternateSolutions = true;  // the chair standing where it spawns, facing up
  Start("Puzzles/Room");
  auto* chair = Piece("Chair");
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::PlaceAndHardSelect, chair));
  // The chair already stands on an accepted cell here, but PlaceAndHardSelect leaves it lifted;
  // the win waits for the Place below.
  EXPECT_EQ(solved, 0);
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::Place, chair));
  EXPECT_EQ(solved, 1);
}

// With no conditions there is none left unmet, which must not be taken for a solution, even after
// a proper Place.
TEST_F(PlayerActionTest, PuzzleWithoutConditionsIsNeverSolved) {
  Start("Puzzles/NoConditions");
  auto* chair = Piece("Chair");
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::PlaceAndSoftSelect, chair));
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::HardSelect, chair));
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::Place, chair));
  EXPECT_EQ(solved, 0);
  EXPECT_FALSE(Host::Log::Contains("YOU WIN!!"));
}

}  // namespace
}  // namespace Testing
