// The piece shelf of the HUD template over a stand-in puzzle: building, subsets, arrows, sounds,
// taps, opacity, jumps and the mended faults.
#include <gtest/gtest.h>

#include "board/drawing/BoardArt.h"
#include "board/grid/GridKeys.h"
#include "board/shapes/PolyominoFactory.h"
#include "hints/HintIndicator.h"
#include "hints/HintsKeys.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Image.h"
#include "host/ui/ListScroller.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "hud/PieceFootprint.h"
#include "hud/PuzzlePieceShelf.h"
#include "hud/PuzzlePieceShelfCellView.h"
#include "src/hud/HudFixture.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace {

using namespace Velmora::UI;
using Velmora::GameState;
using PieceList = std::vector<Velmora::Logic::Iso::IsoPolyomino*>;

class Shelf : public Testing::HudFixture {
 protected:
  void SetUp() override {
    MakePieces({"Ottoman", "Table", "Lamp", "Vase", "Rug", "Chair", "Plant"});
    LoadHud();
    shelf = Find<PuzzlePieceShelf>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use shelf
    // without checking it.
    ASSERT_NE(shelf, nullptr);
  }
  Host::ListScroller* List() const { return shelf->scroller.Get(); }
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    // A cell without a piece is listed as "?", so it shows up in a failed comparison instead of
    // crashing the test.
    for (PuzzlePieceShelfCellView* cell : shelf->ShownCells()) names.push_back(cell->Piece() ? cell->Piece()->Name() : "?");
    return names;
  }
  // True only when both arrows are active, so a false result does not tell whether one or both are
  // hidden.
  bool ArrowsActive() const {
    return shelf->upArrowButton.Get()->gameObject()->activeSelf() && shelf->downArrowButton.Get()->gameObject()->activeSelf();
  }
  void Show(PieceList subset, bool canHide = true) { Bus::Command<IShowPuzzlePieceShelf, PieceList, bool>(std::move(subset), canHide); }

  PuzzlePieceShelf* shelf = nullptr;
};

TEST_F(Shelf, InitListsEveryPieceInAssetOrderAndShowPlaysOnlyAfterInit) {
  // An empty subset asks for the whole list. Sent before Init, it must stay silent.
  Show({});
  EXPECT_EQ(Played("Wood Slide Forward"), 0u) << "no sound before the engine's Init";
  Engine(GameState::Init);
  EXPECT_EQ(shelf->NumberOfEntries(), 7);
  EXPECT_EQ(ShownNames().front(), "Ottoman");
  Show({});
  EXPECT_EQ(Played("Wood Slide Forward"), 1u);
  Bus::Command<IHidePuzzlePieceShelf, bool>(true);
  EXPECT_EQ(Played("Wood Slide Back"), 1u);
  // Visibility belongs to the animated panel above the shelf, not to the shelf's own object.
  EXPECT_FALSE(shelf->GetComponentInParent<Host::AnimatedElement>()->IsVisible());
}

TEST_F(Shelf, SubsetOfTwoWithOneRemovedShowsOneCellAndBothArrows) {
  // Piece(1) has key 2, since the fixture numbers its pieces from 1.
  record.hintsState->removedPieceIds = {Piece(1)->UniqueKey};
  Engine(GameState::Init);
  // Two pieces are asked for and one is removed: a single cell is left, yet the arrows go by the
  // count of two.
  Show({Piece(0), Piece(1)});
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Ottoman"}));
  EXPECT_TRUE(ArrowsActive()) << "the arrows count the subset before removed pieces leave it";
  Show({Piece(2)});
  EXPECT_FALSE(ArrowsActive());
}

TEST_F(Shelf, SubsetsByNameSkipUnknownNamesAndKeepTheirOrder) {
  Engine(GameState::Init);
  // "Vase" comes after "Table" in the asset order, so the result shows that the caller's order is
  // kept while the unknown name drops out.
  Bus::Command<IShowPuzzlePieceShelf, std::vector<std::string>, bool>({"Vase", "Nowhere", "Table"}, false);
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Vase", "Table"}));
  // Passing false for canHide takes away the button that would let the player hide the shelf.
  EXPECT_FALSE(shelf->showHideButton.Get()->activeSelf());
  Bus::Command<IShowPuzzlePieceShelf, std::vector<std::string>, bool>({"Nowhere"}, true);
  EXPECT_EQ(shelf->NumberOfEntries(), 7) << "no match shows every piece";
  EXPECT_EQ(shelf->GetCellViewByName("Nowhere"), nullptr);
}

TEST_F(Shelf, ScrollUpOneOnTheFirstEntriesJumpsToTheFirst) {
  Engine(GameState::Init);
  Show({});
  ASSERT_EQ(List()->StartDataIndex(), 0);
  // At least three entries have to be in view for the step up to start from a list that is already
  // at its first entry.
  ASSERT_GE(List()->EndDataIndex(), 2);
  shelf->ScrollUpOne();
  EXPECT_EQ(List()->StartDataIndex(), 0);
  // From the end the down arrow stays on the last entry.
  List()->JumpToDataIndex(6, 0, 0, true);
  // With seven pieces the last index is 6. The check makes sure the list really is at its end
  // before the arrow is tried.
  ASSERT_EQ(List()->EndDataIndex(), 6);
  shelf->ScrollDownOne();
  EXPECT_EQ(List()->EndDataIndex(), 6);
}

TEST_F(Shelf, TapPlacesAnUnplacedPieceAndSelectsAPlacedOne) {
  Engine(GameState::Init);
  Show({});
  PuzzlePieceShelfCellView* cell = shelf->ShownCells().front();
  cell->Selected();
  // Fatal, because the next line indexes the list.
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].first, Velmora::PlayerAction::PlaceAndSoftSelect);
  Piece(0)->SetIsPlaced(true);
  // The bool form of the player action now answers false, which is what makes the cell broadcast
  // the refusal that the fixture counts in illegal.
  selectSucceeds = false;
  cell->Selected();
  EXPECT_EQ(actions.back().first, Velmora::PlayerAction::SoftSelect);
  EXPECT_EQ(illegal, 1) << "a placed piece that cannot be selected flashes the refusal";
}

TEST_F(Shelf, PlacedPiecesShowAtHalfOpacityAfterABoardChange) {
  Engine(GameState::Init);
  Show({});
  PuzzlePieceShelfCellView* cell = shelf->ShownCells().front();
  EXPECT_FLOAT_EQ(cell->image.Get()->color.a, 1);
  Piece(0)->SetIsPlaced(true);
  // There is no board here to announce the placement, so the test sends the grid's broadcast
  // itself.
  Bus::Broadcast<Velmora::Logic::Iso::IIsoGrid, IsoPolyomino*, Velmora::Logic::Iso::IISoGridAction>(
      Piece(0), Velmora::Logic::Iso::IISoGridAction::Place);
  // The cell pointer was taken before the change, so this also shows that the existing cell is
  // updated in place.
  EXPECT_FLOAT_EQ(cell->image.Get()->color.a, 0.5f);
  EXPECT_FLOAT_EQ(cell->text.Get()->color.a, 0.5f);
}

// Every cell once showed the same brown square: each picture is the piece's own footprint, laid out as
// the board shows it, in the colour the board draws that piece in, dimmed with the cell, and a recycled
// cell shows only its new piece.
TEST_F(Shelf, ThumbnailsDrawEachPiecesOwnFootprintInItsOwnColour) {
  using Velmora::Logic::Iso::PolyominoType;
  using Velmora::Logic::Iso::PolyShape;
  struct Case {
    int piece;
    PolyominoType type;
    PolyShape shape;
  };
  // The cases give footprints of 1, 4, 2 and 6 cells, so a picture shared between pieces would
  // fail the tile counts.
  const Case cases[] = {{0, PolyominoType::Monomino, PolyShape::O},
                        {1, PolyominoType::Tetromino, PolyShape::T},
                        {2, PolyominoType::Domino, PolyShape::I},
                        {3, PolyominoType::Hexomino, PolyShape::I}};
  for (const Case& c : cases) {
    Piece(c.piece)->polyominoType = c.type;
    Piece(c.piece)->shape = c.shape;
    // As an authored piece has it from its wake on.
    Piece(c.piece)->SetPolyomino(Velmora::Logic::Iso::PolyominoFactory::MakePolyomino(c.type, c.shape));
  }
  Engine(GameState::Init);
  Show({});
  // Searches only the cells now shown and returns nullptr for a piece that is out of view.
  const auto cellOf = [&](int piece) -> PuzzlePieceShelfCellView* {
    for (PuzzlePieceShelfCellView* cell : shelf->ShownCells())
      if (cell->Piece() == Piece(piece)) return cell;
    return nullptr;
  };
  std::vector<Host::Color> colours;
  for (const Case& c : cases) {
    SCOPED_TRACE(Piece(c.piece)->Name());
    PuzzlePieceShelfCellView* cell = cellOf(c.piece);
    ASSERT_NE(cell, nullptr);
    const auto tiles = PieceFootprint::Tiles(*cell->image.Get());
    const auto cells = PieceFootprint::Cells(Piece(c.piece));
    // Fatal, since the loop below pairs tile i with cell i and would read past the shorter list.
    ASSERT_EQ(tiles.size(), cells.size());
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(Piece(c.piece)->GetPolyomino()->Count()));
    // Corner 0 is the bottom left and corner 2 the top right, so the four comparisons below keep
    // each tile inside the cell's image.
    const auto frame = cell->image.Get()->rectTransform()->GetWorldCorners();
    // Steps are measured from the first tile, so the check does not depend on where the footprint
    // is centred.
    const Host::Vector2 origin = tiles[0]->rectTransform()->anchoredPosition();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      EXPECT_EQ(tiles[i]->color, Velmora::Logic::Iso::BoardArt::ColorOf(*Piece(c.piece)));
      EXPECT_FALSE(tiles[i]->raycastTarget) << "a tap on the picture still reaches the cell's button";
      const auto corners = tiles[i]->rectTransform()->GetWorldCorners();
      EXPECT_GE(corners[0].x, frame[0].x);
      EXPECT_LE(corners[2].x, frame[2].x);
      EXPECT_GE(corners[0].y, frame[0].y);
      EXPECT_LE(corners[2].y, frame[2].y);
      // As on the board: a step east (grid x) goes right and up, a step north (grid y) left and up, as far.
      const Host::Vector2 step = tiles[i]->rectTransform()->anchoredPosition() - origin;
      const int east = cells[i].x - cells[0].x, north = cells[i].y - cells[0].y;
      // On the board a step is x = 0.7k(east - north) and y = 0.345k(east + north) for some scale
      // k. Multiplying crosswise removes k and avoids dividing by zero. One cell east gives x =
      // 0.7k and y = 0.345k, and both sides come to 0.2415k. For east 1 and north 1 the right side
      // is 0, so x must be about 0 too.
      EXPECT_NEAR(step.x * 0.345f * static_cast<float>(east + north), step.y * 0.7f * static_cast<float>(east - north), 0.01f)
          << "tile " << i;
      // The product above would also hold for a picture turned by 180 degrees, so the signs are
      // checked separately. With east equal to north there is no sideways step and so no sign to
      // compare.
      if (east - north != 0) {
        EXPECT_EQ(step.x > 0, east - north > 0) << "tile " << i;
      }
      if (east + north != 0) {
        EXPECT_EQ(step.y > 0, east + north > 0) << "tile " << i;
      }
    }
    colours.push_back(tiles.front()->color);
  }
  // Only the pairs 0 and 1, and 1 and 2, are compared; pieces further apart may share a colour.
  EXPECT_NE(colours[0], colours[1]) << "neighbouring pieces differ in colour";
  EXPECT_NE(colours[1], colours[2]);

  Piece(1)->SetIsPlaced(true);
  Bus::Broadcast<Velmora::Logic::Iso::IIsoGrid, IsoPolyomino*, Velmora::Logic::Iso::IISoGridAction>(
      Piece(1), Velmora::Logic::Iso::IISoGridAction::Place);
  // Each tile has its own colour, so dimming the cell's image alone would leave the picture at
  // full strength.
  for (Host::Image* tile : PieceFootprint::Tiles(*cellOf(1)->image.Get())) EXPECT_FLOAT_EQ(tile->color.a, 0.5f);

  Show({Piece(0)});
  ASSERT_EQ(shelf->ShownCells().size(), 1u);
  // Piece 0 is a single cell. If the recycled cell had kept tiles of an earlier piece, such as the
  // hexomino's six, the count would be above 1.
  EXPECT_EQ(PieceFootprint::Tiles(*shelf->ShownCells().front()->image.Get()).size(), 1u);
}

TEST_F(Shelf, CellButtonsFollowTheInteractionSwitch) {
  std::vector<bool> heard;
  Bus::RegisterBroadcastListener<IShelfInteractionEnabled, bool>(Host::Delegate<void(bool)>([&](bool on) { heard.push_back(on); }));
  Engine(GameState::Init);
  Show({});
  const auto buttonOf = [](PuzzlePieceShelfCellView* c) { return c->gameObject()->GetComponent<Host::UIButton>(); };
  // Neither Init nor Show may switch the buttons on; only the command below does.
  EXPECT_FALSE(buttonOf(shelf->ShownCells().front())->interactable) << "off until the first switch";
  Bus::Command<IEnableShelfInteraction, bool>(true);
  EXPECT_TRUE(buttonOf(shelf->ShownCells().front())->interactable);
  EXPECT_TRUE(shelf->InteractionEnabled());
  // Exactly one entry: the switch is announced once, and nothing was announced during Init and
  // Show.
  EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(Shelf, HideAndRestoreAnswersOnlyTheTriggerThatHid) {
  Engine(GameState::Init);
  Show({});
  // The overrides are empty because the shelf is given this object only as the identity of whoever
  // hid it.
  struct Trigger : IHideableElement {
    void StoreStateAndHide(IHideableElement*) override {}
    void RestoreStateAndShow(IHideableElement*) override {}
  } hints;
  shelf->StoreStateAndHide(&hints);
  // The shelf is already hidden for hints when the pause arrives, so the pause must not take over
  // as the trigger that hid it.
  Engine(GameState::Pause);
  Engine(GameState::Resume);
  auto* panel = shelf->GetComponentInParent<Host::AnimatedElement>();
  EXPECT_FALSE(panel->IsVisible()) << "the pause did not own the hide, so its resume shows nothing";
  // The same object that hid the shelf now asks for it back, and only this brings the panel in.
  shelf->RestoreStateAndShow(&hints);
  EXPECT_TRUE(panel->IsVisible());
}

// Mended faults of the shelf.

TEST_F(Shelf, HintMarkerWithoutAPuzzleEngineOrConfigurationDoesNotThrow) {
  // No puzzle engine and no configuration on the bus: the marker update used to ask them regardless.
  EXPECT_NO_THROW(Engine(GameState::Init));
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_NO_THROW((Bus::Broadcast<Velmora::Puzzle::Hints::IHintModeEnabled, bool>(true)));
  EXPECT_NO_THROW(shelf->RemoveExtraneousPuzzlePieces());
  EXPECT_FALSE(shelf->hintIndicator.Get()->gameObject()->activeSelf());
}

TEST_F(Shelf, EveryShownCellOfAPieceIsRefreshed) {
  Engine(GameState::Init);
  // A subset may name a piece twice, and each mention gets its own cell.
  Show({Piece(0), Piece(1), Piece(0)});
  ASSERT_EQ(ShownNames(), (std::vector<std::string>{"Ottoman", "Table", "Ottoman"}));
  Piece(0)->SetIsPlaced(true);
  Bus::Broadcast<Velmora::Logic::Iso::IIsoGrid, IsoPolyomino*, Velmora::Logic::Iso::IISoGridAction>(
      Piece(0), Velmora::Logic::Iso::IISoGridAction::Place);
  // Both "Ottoman" cells must be dimmed; a refresh that stopped at the first matching cell would
  // leave the third one at full opacity.
  for (PuzzlePieceShelfCellView* cell : shelf->ShownCells())
    if (cell->Piece() == Piece(0)) {
      EXPECT_FLOAT_EQ(cell->image.Get()->color.a, 0.5f);
    }
}

TEST_F(Shelf, EqualSortOrdersKeepTheAssetOrder) {
  // Every stand-in piece has no authored entry (sort order -1 each): a stable sort keeps the order.
  puzzle.shelfConfig.useShelfSortOrder = true;
  // The sort setting is made before this, as Init is what builds the list.
  Engine(GameState::Init);
  EXPECT_EQ(shelf->EntryPiece(0), Piece(0));
  EXPECT_EQ(shelf->EntryPiece(6), Piece(6));
  // An unstable sort may reorder equal keys, so each position is compared and not just the two
  // ends.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(shelf->EntryPiece(i), Piece(i)) << i;
}

}  // namespace
