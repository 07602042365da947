/*
 * Checks how the grid overlay colours, layers and outlines the tiles that lie over a floor grid.
 * The fixture answers the overlay's request for the board with a fake that lists its grids, and
 * OnBoardStart then builds the tiles. From there the tests change the board, broadcast the active
 * piece or call the highlighters, and read the result back from the tile at a cell. The
 * highlighters act on those same tiles, so the overlay must be started before they are used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/drawing/DrawingKeys.h"
#include "board/drawing/GridOverlayController.h"
#include "board/grid/BoardSortOrder.h"
#include "board/drawing/GridSectionHighlighter.h"
#include "board/drawing/GamePieceHighlights.h"
#include "board/play/IIsoPuzzle.h"
#include "board/grid/WallGrid.h"
#include "host/core/Log.h"
#include "host/render/Outline.h"
#include "host/objects/GameObject.h"
#include "src/board/BoardFixture.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
using Testing::BoardFixture;
using Bus = Velmora::GrandCentralDispatch;

// The board controller as the overlay sees it: its grids.
class FakePuzzle : public Iso::Puzzle::IIsoPuzzle {
 public:
  Iso::Puzzle::IMasterPuzzleData* GetMasterPuzzleData() const override { return nullptr; }
  void LoadPuzzleData(std::shared_ptr<const Iso::Puzzle::PuzzleAsset>) override {}
  const std::vector<Iso::FloorGrid*>& FloorGrids() const override { return floors; }
  const std::vector<Iso::WallGrid*>& WallGrids() const override { return walls; }
  Iso::Puzzle::IIsoPuzzle* Self() { return this; }
  std::vector<Iso::FloorGrid*> floors;
  std::vector<Iso::WallGrid*> walls;
};

class GridOverlayTest : public BoardFixture {
 protected:
  GridOverlayTest() {
    // The request must be answerable, and the grid listed, before OnBoardStart, because the
    // overlay is not handed a grid directly.
    Bus::RegisterRequest<Iso::Puzzle::IIsoPuzzle>({&puzzle, &FakePuzzle::Self});
    grid = MakeGrid("Floor", 3, 2);
    puzzle.floors.push_back(grid);
    auto* object = world->CreateObject("Overlay");
    overlay = object->AddComponent<Iso::GridOverlayController>();
    overlay->startDisabled = false;
  }
  Host::Color Fill(Iso::CellCoord p) { return overlay->GetOverlayTileFromGridpoint(p)->HighlightSprite->color; }
  Host::Color Line(Iso::CellCoord p) { return overlay->GetOverlayTileFromGridpoint(p)->OutlineSprite->color; }
  // Colour parts are bytes and are scaled to 0-1, so 149 becomes about 0.584; alpha is passed
  // through as it is.
  static Host::Color Rgba(int r, int g, int b, float a) { return {r / 255.f, g / 255.f, b / 255.f, a}; }

  FakePuzzle puzzle;
  Iso::FloorGrid* grid = nullptr;
  Iso::GridOverlayController* overlay = nullptr;
};

TEST_F(GridOverlayTest, ColoursWithoutSelectionAndForALegalOrIllegalLiftedPiece) {
  auto* blocker = Mono("blocker");
  blocker->CanMove = true;
  grid->PlaceItem(blocker, {2, 0}, Velmora::Direction::UP);
  grid->TrySetItemStable(blocker);
  overlay->OnBoardStart();
  ASSERT_EQ(overlay->OverlayTiles().size(), 6u);
  EXPECT_EQ(Fill({0, 0}), Rgba(149, 149, 149, 0.5f));
  EXPECT_EQ(Line({0, 0}), Rgba(149, 149, 149, 1));
  EXPECT_EQ(Fill({2, 0}), Rgba(0, 255, 255, 0.5f)) << "a movable piece";

  auto* piece = Mono("lifted");
  piece->CanMove = true;
  // Cell (1, 1) is free, so the tile beneath turns green; (2, 0) holds the blocker, so it turns
  // red.
  const struct {
    Iso::CellCoord at;
    Host::Color beneath;
  } cases[] = {{{1, 1}, Rgba(0, 255, 0, 1)}, {{2, 0}, Rgba(255, 0, 0, 1)}};
  for (const auto& c : cases) {
    grid->PlaceItem(piece, c.at, Velmora::Direction::UP);
    // The placement test has to precede the broadcast, so that its result is up to date when the
    // overlay reacts to the active piece.
    grid->PerformGridPlacementTest(piece);
    Bus::Broadcast<Iso::IActiveObjectManager, Iso::IsoPolyomino*>(piece);
    auto* tile = overlay->GetOverlayTileFromGridpoint(c.at);
    EXPECT_EQ(tile->HighlightSprite->color, c.beneath) << c.at.ToString();
    // Among the resting pieces, just below the bottom piece of the stack on the cell.
    EXPECT_EQ(tile->HighlightSprite->sortingLayerName, Iso::BoardSortOrder::RestingLayer);
    EXPECT_EQ(tile->OutlineSprite->sortingLayerName, Iso::BoardSortOrder::RestingLayer);
    EXPECT_EQ(Fill({0, 0}), Rgba(255, 255, 255, 0.5f)) << "open, not beneath";
    EXPECT_NE(overlay->GetOverlayTileFromGridpoint({0, 0})->HighlightSprite->sortingLayerName, Iso::BoardSortOrder::RestingLayer);
    Bus::Broadcast<Iso::IActiveObjectManager, Iso::IsoPolyomino*>(nullptr);
    EXPECT_EQ(tile->HighlightSprite->sortingLayerName, "Default") << "back on the tile's own layer";
    // The same piece is placed again in the next round, so it has to leave the grid first.
    grid->RemoveItem(piece, true);
  }
}

TEST_F(GridOverlayTest, CoversOneFloorGridAndWarnsAboutTheRest) {
  auto* second = MakeGrid("Second Floor", 2, 2);
  puzzle.floors.push_back(second);
  overlay->OnBoardStart();
  EXPECT_EQ(overlay->FloorGrid(), grid);
  EXPECT_TRUE(Host::Log::Contains("Multiple Grids not implemented yet for Grid Overlay Controller: Second Floor"));
  overlay->InternalInitialize();
  EXPECT_EQ(overlay->FloorGrid(), grid);
  // The text ends in ": Floor", which the warning about Second Floor does not contain, so the
  // single hit comes from initializing again with the first grid already held.
  EXPECT_EQ(Host::Log::Count("Multiple Grids not implemented yet for Grid Overlay Controller: Floor"), 1);
  overlay->ExternalInitialize(grid);
  EXPECT_TRUE(Host::Log::Contains(
      "Incorrectly performing external initialization when external initialization callback has not been set, bailing out!"));
  overlay->HighlightGridOverlay(Iso::CellCoord{7, 7}, 1);
  EXPECT_TRUE(Host::Log::Contains("Target highlight position out of bounds: (7, 7)"));
}

TEST_F(GridOverlayTest, RowsAndColumnsCountFromTheEndWhenNegative) {
  overlay->OnBoardStart();
  Iso::GridSectionHighlighter highlighter(grid);
  // With two rows, -1 means row 1, the last one; with three columns it means column 2.
  highlighter.HighlightRow(-1);
  for (int x = 0; x < 3; ++x) {
    auto* outline = overlay->GetOverlayTileFromGridpoint({x, 1})->HighlightSprite->gameObject()->GetComponent<Host::Outline>();
    ASSERT_NE(outline, nullptr) << x;
    EXPECT_TRUE(outline->enabled());
    // Row 0 has no Outline component at all, which shows that outlines are added on first
    // highlight.
    EXPECT_EQ(overlay->GetOverlayTileFromGridpoint({x, 0})->HighlightSprite->gameObject()->GetComponent<Host::Outline>(), nullptr);
  }
  highlighter.UnhighlightRow(1);
  // Unhighlighting by the positive index reaches the same row, and disables the outline but leaves
  // the component in place.
  EXPECT_FALSE(overlay->GetOverlayTileFromGridpoint({0, 1})->HighlightSprite->gameObject()->GetComponent<Host::Outline>()->enabled());
  highlighter.HighlightColumn(-1);
  // The row highlight left (2, 0) untouched, so an outline here can come only from the column.
  EXPECT_NE(overlay->GetOverlayTileFromGridpoint({2, 0})->HighlightSprite->gameObject()->GetComponent<Host::Outline>(), nullptr);
}

TEST_F(GridOverlayTest, OutlinedPiecesAreListedOnceAndTheirCellMarkFollowsThem) {
  overlay->OnBoardStart();
  // The object name has a "(Clone)" suffix that the name list lacks, and the piece must still
  // match.
  auto* piece = Mono("Lamp(Clone)");
  grid->PlaceItem(piece, {0, 0}, Velmora::Direction::UP);
  const std::vector<std::string> names = {"Lamp"};
  Iso::GamePieceHighlights::Highlight(names, {piece}, nullptr, 2);
  Iso::GamePieceHighlights::Highlight(names, {piece}, nullptr, 2);
  EXPECT_EQ(Iso::GamePieceHighlights::highlightedPieces().size(), 1u);
  const auto mark = [&](Iso::CellCoord p) {
    auto* outline = overlay->GetOverlayTileFromGridpoint(p)->HighlightSprite->gameObject()->GetComponent<Host::Outline>();
    return outline && outline->enabled();
  };
  EXPECT_TRUE(mark({0, 0}));
  ASSERT_TRUE(grid->Move(piece, {1, 0}));
  // Called after the move with the cell that was left: the mark there goes off and the piece's
  // present cell gets one.
  Iso::GamePieceHighlights::MoveGamePiece({{0, 0}});
  EXPECT_FALSE(mark({0, 0}));
  EXPECT_TRUE(mark({1, 0}));
  piece->gameObject()->SetActive(false);
  Iso::GamePieceHighlights::Unhighlight(names, {piece});
  EXPECT_EQ(Iso::GamePieceHighlights::highlightedPieces().size(), 1u) << "an inactive piece is left alone";
}

}  // namespace
