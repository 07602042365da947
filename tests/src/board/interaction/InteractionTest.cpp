// Taps, refused drags, the camera's pan lock, the callout's buttons and the movement arrows, played
// through the default puzzle scene.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/play/ControlCalloutButton.h"
#include "board/play/IsoMovementController.h"
#include "board/play/PuzzlePieceCalloutController.h"
#include "host/device/Handheld.h"
#include "host/ui/UIButton.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
namespace Play = Velmora::Logic::Iso::Puzzle;
using Testing::Bus;
using Velmora::Input::GestureState;

// Plays the default puzzle scene in two ways. Taps and drags are written as strokes into the
// scripted touch source and run frame by frame by PlayTo; where the gesture itself is not the
// point, a test selects a piece straight through the drag controller and reads what the callout
// and the arrows show. StartPuzzle has to run first, since it loads the scene and sets the drag
// pointer. Stroke frames count from the start of the world, so each stroke starts from the current
// frameCount.
class InteractionTest : public Testing::PlayFixture {
 protected:
  Play::PuzzlePieceCalloutController* Callout() { return world->FindObjectOfType<Play::PuzzlePieceCalloutController>(); }
  Iso::IsoMovementController* Arrows() { return world->FindObjectOfType<Iso::IsoMovementController>(); }
  Host::Vector3 CameraAt() { return Host::Camera::main()->transform().position(); }
};

TEST_F(InteractionTest, TappingTheSelectedPieceDeselectsItWithoutARefusal) {
  StartPuzzle("Moving Day");
  // The drag moves the 2 x 2 table one cell in x, from (0..1, 2..3) to (1..2, 2..3), and leaves it
  // selected. Tile (2, 3), tapped below, is therefore under the table, though the finger never
  // dragged there.
  std::int64_t frame = DragThrough(Floor(), {{0, 2}, {1, 2}}, world->time().frameCount + 2);
  PlayTo(frame);
  ASSERT_EQ(drag->PersistentTarget(), Piece("Table"));
  TakePerformed();
  PlayTo(Tap(TilePoint(Floor(), {2, 3}), world->time().frameCount + 2));
  EXPECT_EQ(drag->PersistentTarget(), nullptr);
  EXPECT_EQ(illegal, 0) << "a tap on the selected piece is a deselect, not a refusal";
  EXPECT_TRUE(Piece("Table")->IsStable());
}

// The parameter is the vibration setting; the refusal has to be the same with either value, and
// only the buzz may differ.
class RefusedDragStart : public InteractionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedDragStart, OnAnotherPieceWhileTheLiftedOneCannotLandIsRefusedAndVibratesOnlyWhenEnabled) {
  const bool vibration = GetParam();
  StartPuzzle("Moving Day");
  Bus::Broadcast<Play::IEnableVibrateOnInvalidPlacement, bool>(vibration);
  // The counter belongs to the device and not to this world, so the test compares the difference.
  const int buzzesBefore = Host::Handheld::VibrationCount();
  // The ottoman is dropped onto the table, where it cannot stand: it stays lifted.
  PlayTo(DragThrough(Floor(), {{0, 0}, {0, 1}, {0, 2}}, world->time().frameCount + 2));
  ASSERT_FALSE(Piece("Ottoman")->IsStable());
  // Dropping a piece where it cannot stand is not yet a refusal: the piece just stays lifted and
  // the count stays at 0. Only the next drag, begun on (1, 3) within the table's cells (0..1,
  // 2..3), raises it to 1.
  ASSERT_EQ(illegal, 0);
  // A drag that starts on the table is refused.
  PlayTo(DragThrough(Floor(), {{1, 3}, {2, 3}}, world->time().frameCount + 2));
  EXPECT_EQ(illegal, 1);
  EXPECT_EQ(Piece("Table")->RootPos(), (Host::Vector2Int{0, 2})) << "the table did not move";
  EXPECT_EQ(drag->ActivePiece(), Piece("Ottoman"));
  EXPECT_EQ(Host::Handheld::VibrationCount() - buzzesBefore, vibration ? 1 : 0) << (vibration ? "vibration on" : "vibration off");
}

INSTANTIATE_TEST_SUITE_P(Vibration, RefusedDragStart, ::testing::Bool());

TEST_F(InteractionTest, TheCameraDoesNotPanDuringAPieceDragAndThePanAfterItStartsFresh) {
  StartPuzzle("Moving Day");
  const Host::Vector3 start = CameraAt();
  std::vector<Host::Vector3> during;
  // The camera is sampled at each state the drag gesture reports, so a pan that was undone before
  // the end would still be seen at those moments.
  Bus::RegisterBroadcastListener<Iso::IsoDragController, GestureState>(
      Host::Delegate<void(GestureState)>([&](GestureState) { during.push_back(CameraAt()); }));
  PlayTo(DragThrough(Floor(), {{0, 0}, {1, 0}, {2, 0}}, world->time().frameCount + 2));
  for (const auto& at : during) EXPECT_EQ(at, start) << "the view moved while a piece was dragged";
  EXPECT_EQ(CameraAt(), start);
  // A one-finger pan over empty ground moves the view by exactly the finger's travel.
  auto& pan = script->AddStroke(9);
  const std::int64_t f = world->time().frameCount + 2;
  // The finger rests for 3 frames, travels from x = 100 to x = 200 in 10 frames and rests again.
  // The height stays at 650, which is why y must not change below.
  pan.At(f, {100, 650}).At(f + 3, {100, 650}).At(f + 13, {200, 650}).At(f + 16, {200, 650});
  PlayTo(f + 16);
  // World units per screen pixel as the camera maps them (the board is framed in the space the HUD
  // leaves free on this square screen).
  const auto mapping = Host::Camera::main()->Mapping();
  // Half the view's height in world units over the same half in pixels. With a halfHeight of 5 and
  // 500 half pixels, for example, a pixel would be 0.01 units and the 100 pixel pan 1 unit.
  const float unitsPerPixel = mapping.halfHeight / mapping.halfPixels.y;
  // The ground follows the finger, so a finger going right moves the camera left and the travel is
  // subtracted.
  EXPECT_NEAR(CameraAt().x, start.x - 100 * unitsPerPixel, 1e-3f);
  EXPECT_NEAR(CameraAt().y, start.y, 1e-3f);
}

// The first three values are written to the table before it is selected; the last two are the
// button states expected from them.
struct FlagCase {
  bool canMove, canRotate, canRemove;
  bool rotateEnabled, removeEnabled;
};

class CalloutButtons : public InteractionTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(CalloutButtons, FollowThePiecesFlags) {
  StartPuzzle("Moving Day");
  Iso::IsoPolyomino* table = Piece("Table");
  table->CanMove = GetParam().canMove;
  table->CanRotate = GetParam().canRotate;
  table->CanRemove = GetParam().canRemove;
  drag->SetPersistentTarget(table);
  Play::PuzzlePieceCalloutController* callout = Callout();
  ASSERT_TRUE(callout->IsCalloutShown());
  EXPECT_EQ(callout->RotateButton->IsInteractable(), GetParam().rotateEnabled);
  EXPECT_EQ(callout->RemoveButton->IsInteractable(), GetParam().removeEnabled);
  EXPECT_FALSE(callout->StackButton->IsShown()) << "nothing is lifted over a stack partner";
  EXPECT_FALSE(callout->UnstackButton->IsShown());
}

// Rotate needs both canRotate and canMove: the second case may rotate but not move, and its button
// is off. Remove follows canRemove alone, so it stays on in that same case.
INSTANTIATE_TEST_SUITE_P(Flags, CalloutButtons,
                         ::testing::Values(FlagCase{true, true, true, true, true}, FlagCase{false, true, true, false, true},
                                           FlagCase{true, false, false, false, false}, FlagCase{true, true, false, true, false}));

TEST_F(InteractionTest, PressingRotateTurnsTheSelectedPieceSetsItDownAndReportsIt) {
  StartPuzzle("Moving Day");
  std::vector<std::string> rotated;
  Bus::RegisterBroadcastListener<Play::IRotatedPuzzlePiece, std::string>(
      Host::Delegate<void(std::string)>([&](std::string name) { rotated.push_back(name); }));
  Iso::IsoPolyomino* ottoman = Piece("Ottoman");
  drag->SetPersistentTarget(ottoman);
  // Empties the record, so that the list compared below starts with the button press.
  TakePerformed();
  ASSERT_TRUE(Callout()->RotateButton->Button()->Press());
  EXPECT_EQ(rotated, (std::vector<std::string>{"Ottoman"}));
  // The piece was resting, so one press runs three actions: it is lifted, turned and, because it
  // fits, put down again.
  EXPECT_EQ(TakePerformed(), (std::vector<std::string>{"HardSelect:Ottoman", "Rotate:Ottoman", "Place:Ottoman"}));
  EXPECT_EQ(ottoman->currentDirection, Velmora::Direction::RIGHT);
  EXPECT_TRUE(ottoman->IsStable()) << "a turned piece that fits is set straight down";
}

struct ArrowCase {
  std::string piece;
  std::vector<bool> shown;  // north, south, east, west
};

class MovementArrows : public InteractionTest, public ::testing::WithParamInterface<ArrowCase> {};

// North is +y and east is +x. From (0, 0) the ottoman can go to (0, 1) or (1, 0), while south and
// west would lead to -1. The table already fills the last row, y = 3, and the first column, x = 0,
// which leaves it south and east.
TEST_P(MovementArrows, NeverPointOffTheGrid) {
  StartPuzzle("Moving Day");
  drag->SetPersistentTarget(Piece(GetParam().piece));
  const Iso::ArrowSet& set = Arrows()->groundArrows;
  const std::vector<bool> shown = {set.north->gameObject()->activeSelf(), set.south->gameObject()->activeSelf(),
                                   set.east->gameObject()->activeSelf(), set.west->gameObject()->activeSelf()};
  EXPECT_EQ(shown, GetParam().shown) << GetParam().piece << ": north, south, east, west";
  drag->ClearPersistentTarget();
  EXPECT_FALSE(set.north->gameObject()->activeSelf() || set.east->gameObject()->activeSelf());
  EXPECT_FALSE(Callout()->IsCalloutShown()) << "deselecting hides arrows and callout";
}

// The ottoman stands in the south-west corner (0, 0); the 2 x 2 table covers (0..1, 2..3) against the
// north-west corner of the 4 x 4 floor.
INSTANTIATE_TEST_SUITE_P(Corners, MovementArrows,
                         ::testing::Values(ArrowCase{"Ottoman", {true, false, true, false}},
                                           ArrowCase{"Table", {false, true, true, false}}));

TEST_F(InteractionTest, ATapBehindTheBoardDeselectsUnlessTheLiftedPieceCannotLand) {
  StartPuzzle("Moving Day");
  // A point 60 pixels from two edges of the 1000 x 1000 screen, clear of the board and its pieces.
  const Host::Vector2 background{60, 940};
  drag->SetPersistentTarget(Piece("Table"));
  PlayTo(Tap(background, world->time().frameCount + 2));
  EXPECT_EQ(drag->PersistentTarget(), nullptr);
  EXPECT_EQ(illegal, 0);
  // The ottoman left lifted over the table cannot land: the tap is refused and the selection stays.
  PlayTo(DragThrough(Floor(), {{0, 0}, {0, 1}, {0, 2}}, world->time().frameCount + 2));
  ASSERT_EQ(drag->ActivePiece(), Piece("Ottoman"));
  PlayTo(Tap(background, world->time().frameCount + 2));
  // The first tap added nothing to the count, so this 1 comes from the second tap alone.
  EXPECT_EQ(illegal, 1);
  EXPECT_EQ(drag->PersistentTarget(), Piece("Ottoman"));
}

// A piece on a wall is moved with the wall's own arrow set, and the ground set has to stay hidden
// meanwhile. The callout is shown as it is for a piece on the floor.
TEST_F(InteractionTest, APieceOnAnEastWallGetsTheWallArrowsThatStayOnTheWall) {
  StartPuzzle("Gallery");
  Iso::IsoPolyomino* painting = Piece("Painting");
  ASSERT_TRUE(painting->IsPlaced());
  drag->SetPersistentTarget(painting);
  const Iso::ArrowSet& wall = Arrows()->wallArrows;
  // At the wall's cell (0, 0): up is on the wall, down and the east arrow's left are off it.
  const std::vector<bool> shown = {wall.north->gameObject()->activeSelf(), wall.south->gameObject()->activeSelf(),
                                   wall.east->gameObject()->activeSelf(), wall.west->gameObject()->activeSelf()};
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true})) << "north, south, east, west";
  EXPECT_FALSE(Arrows()->groundArrows.north->gameObject()->activeSelf());
  EXPECT_EQ(wall.south->transform().localScale.x, -1) << "the east wall's south arrow is mirrored";
  EXPECT_TRUE(Callout()->IsCalloutShown());
}

}  // namespace
