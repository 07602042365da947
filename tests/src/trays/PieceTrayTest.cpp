// The piece tray and the placed-piece list on an authored board: the last entry's round trip, the
// removals that must not list a piece twice, a wall piece on a board without walls, the cell
// templates by piece size.
#include <gtest/gtest.h>

#include "board/grid/GridKeys.h"
#include "board/grid/IISoGridAction.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/ListScroller.h"
#include "src/board/PuzzleFixture.h"
#include "trays/InteractablePiecesScroller.h"
#include "trays/PuzzlePieceCellView.h"
#include "trays/PuzzlePieceScrollData.h"
#include "trays/PuzzlePieceSelectionScroller.h"

namespace {

using namespace Velmora::QuibShared;
using Testing::Bus;
using Testing::Iso::IISoGridAction;

// Puts a tray, its button and one cell view on a real loaded board and drives them from both
// sides. Tests pick an entry as a tap would, through the cell's DataIndex and CellViewSelected,
// and report removals over the bus as the grid would. What counts is then read from the tray's
// scrollData, the button's active state and the piece itself. Log captures are cleared just before
// the steps whose errors are counted.
class PieceTray : public Testing::PuzzleFixture {
 protected:
  // The button starts inactive, so a later true from ButtonShown can only mean that the tray
  // switched it on. The cell is a child of the tray's object.
  PieceTray() {
    auto* object = world->CreateObject("Tray");
    object->AddComponent<Host::AnimatedElement>();
    tray = object->AddComponent<PuzzlePieceSelectionScroller>();
    auto* button = world->CreateObject("Items Button");
    tray->itemsButton = Host::Handle<Host::AnimatedButton>(button->AddComponent<Host::AnimatedButton>());
    button->SetActive(false);
    cell = world->CreateObject("Cell", &object->transform())->AddComponent<PuzzlePieceCellView>();
    Start("Puzzles/Room");
  }
  // Only the announcement is made here; the piece is not taken off a grid by this call. That lets
  // a test announce the same removal twice.
  void Removed(Testing::Iso::IsoPolyomino* piece) {
    Bus::Broadcast<Testing::Iso::IIsoGrid, Testing::Iso::IsoPolyomino*, IISoGridAction>(piece, IISoGridAction::Remove);
  }
  bool ButtonShown() const { return tray->itemsButton->gameObject()->activeSelf(); }

  PuzzlePieceSelectionScroller* tray = nullptr;
  PuzzlePieceCellView* cell = nullptr;
};

TEST_F(PieceTray, TheLastEntryGoesOnTheBoardAndComesBackWhenRemoved) {
  auto* chair = Piece("Chair");
  ASSERT_NE(chair, nullptr);
  tray->AddItemToList(chair->gameObject());
  EXPECT_TRUE(ButtonShown());
  // The index is set by hand, since no list lays the cell out; 0 is the only entry.
  cell->DataIndex = 0;
  cell->CellViewSelected();
  EXPECT_TRUE(tray->scrollData.empty());
  EXPECT_FALSE(ButtonShown()) << "an empty tray hides its button";
  EXPECT_TRUE(chair->IsPlaced()) << "on the first floor grid";
  EXPECT_TRUE(chair->gameObject()->activeSelf());

  // Turned away from UP first, so the direction check after the removal can't pass on an untouched
  // piece.
  chair->SetDirection(Velmora::Direction::LEFT);
  Removed(chair);
  ASSERT_EQ(tray->scrollData.size(), 1u);
  EXPECT_EQ(tray->scrollData[0]->PuzzlePiece.Get(), chair->gameObject());
  EXPECT_EQ(chair->currentDirection, Velmora::Direction::UP) << "back facing up";
  EXPECT_TRUE(ButtonShown());
}

TEST_F(PieceTray, RemovalsNeverListAPieceTwiceNorOneThatNeverCameFromTheTray) {
  auto* chair = Piece("Chair");
  tray->AddItemToList(chair->gameObject());
  Removed(chair);
  Removed(chair);
  EXPECT_EQ(tray->scrollData.size(), 1u) << "already listed";
  Removed(Piece("Rug"));
  EXPECT_EQ(tray->scrollData.size(), 1u) << "the rug was never in the tray";
}

TEST_F(PieceTray, AWallPieceOnABoardWithoutWallsStaysInTheTray) {
  auto* chair = Piece("Chair");
  // The target is changed before the piece is listed and picked, so the placement looks for a wall
  // grid that this board does not have.
  chair->targetGridType = Testing::Iso::IsoGridType::Wall;
  tray->AddItemToList(chair->gameObject());
  // Cleared here so that the exact count of one below covers the failed placement alone.
  Host::Log::ClearCaptured();
  cell->DataIndex = 0;
  cell->CellViewSelected();
  EXPECT_EQ(tray->scrollData.size(), 1u);
  EXPECT_FALSE(chair->IsPlaced());
  ASSERT_EQ(Host::Log::Captured().size(), 1u);
  EXPECT_EQ(Host::Log::Captured()[0].level, Host::LogLevel::Error);
}

TEST_F(PieceTray, CellTemplatesFollowThePieceSize) {
  auto* chair = Piece("Chair");
  tray->AddItemToList(chair->gameObject());
  chair->polyominoType = Velmora::Logic::Iso::PolyominoType::Pentomino;
  auto* scrollerObject = world->CreateObject("Scroller");
  auto* list = scrollerObject->AddComponent<Host::ListScroller>();
  Host::Log::ClearCaptured();
  EXPECT_EQ(tray->GetCellView(*list, 0), nullptr);
  ASSERT_FALSE(Host::Log::Captured().empty());
  // The number in the text is the piece's type as an integer, here the Pentomino set above.
  EXPECT_EQ(Host::Log::Captured().back().text, "Unknown polyType in GetCellView: 4");
}

TEST_F(PieceTray, OnlySelectablePiecesEnterThePlacedPieceListOnce) {
  auto* list = world->CreateObject("Placed")->AddComponent<InteractablePiecesScroller>();
  auto* chair = Piece("Chair");
  list->AddItem(chair);
  list->AddItem(chair);
  // Two adds of one selectable piece leave one entry. The 1u expected further down also relies on
  // the chair being selectable at this point.
  EXPECT_EQ(list->scrollData.size(), chair->IsSelectable() ? 1u : 0u);
  chair->SetIsSelectable(false);
  list->RemoveItem(chair);
  EXPECT_EQ(list->scrollData.size(), 1u) << "removal also only for selectable pieces";
  chair->SetIsSelectable(true);
  list->RemoveItem(chair);
  // The second removal finds the list already empty and must leave it so.
  list->RemoveItem(chair);
  EXPECT_TRUE(list->scrollData.empty());
}

}  // namespace
