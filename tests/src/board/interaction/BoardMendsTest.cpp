// Faults of the design that the board's interaction mends, each named after what the player would see,
// and the tap switch of stacked pieces.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/play/ControlCalloutButton.h"
#include "board/play/IsoTouchController.h"
#include "host/ui/UIButton.h"
#include "board/play/PuzzlePieceCalloutController.h"
#include "board/shapes/PolyominoFactory.h"
#include "framework/InstancesTracker.h"
#include "board/grid/FloorGrid.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
namespace Play = Velmora::Logic::Iso::Puzzle;

class BoardMends : public Testing::PlayFixture {
 protected:
  Play::PuzzlePieceCalloutController* Callout() { return world->FindObjectOfType<Play::PuzzlePieceCalloutController>(); }
  std::vector<Iso::IsoPolyomino*> Named(const std::string& name) {
    std::vector<Iso::IsoPolyomino*> out;
    for (auto* p : controller.GamePiecePolys())
      if (p->Name() == name) out.push_back(p);
    return out;
  }
};

TEST_F(BoardMends, second_copy_on_its_own_target_is_shown_as_wrong) {
  StartPuzzle("Twin Ottomans");
  const auto copies = Named("Ottoman");
  ASSERT_EQ(copies.size(), 2u);
  Iso::IsoPolyomino* second = copies[1];
  ASSERT_EQ(second->RootPos(), (Host::Vector2Int{3, 3})) << "the second copy stands on the second condition's cell";
  second->CheckAnswer = true;
  drag->SetPersistentTarget(second);
  EXPECT_EQ(Callout()->dock->color, (Host::Color{0, 0, 1, 1})) << "blue: correct by the condition that names its cell";
  copies[0]->CheckAnswer = true;
  drag->SetPersistentTarget(copies[0]);
  EXPECT_EQ(Callout()->dock->color, (Host::Color{1, 0.5f, 0, 1})) << "orange: the first copy is on neither target";
}

// A J tetromino's root is its lower right cell (cells (1,0) (1,1) (0,2) (1,2)). The landing puts the
// root on the tile under the finger, so the fit test must measure the cells from the root.
struct LandingCase {
  Host::Vector2Int tile;
  bool fits;
};

class ShelfLanding : public BoardMends, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(ShelfLanding, fit_test_passes_a_landing_that_leaves_the_grid) {
  StartPuzzle("Moving Day");
  auto* object = world->CreateObject("Hook");
  auto* hook = object->AddComponent<Iso::IsoPolyomino>();
  hook->polyominoType = Iso::PolyominoType::Tetromino;
  hook->shape = Iso::PolyShape::J;
  hook->SetPolyomino(Iso::PolyominoFactory::MakePolyomino(hook->polyominoType, hook->shape));
  Iso::IsoTile* tile = nullptr;
  EXPECT_EQ(drag->IsValidPlacement(hook, TilePoint(Floor(), GetParam().tile), tile), GetParam().fits)
      << "root on " << GetParam().tile.ToString();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->gridPoint, (Host::Vector2{static_cast<float>(GetParam().tile.x), static_cast<float>(GetParam().tile.y)}));
}

// Root at x = 0 would put the hook's top-left cell at x = -1; root at x = 3 keeps every cell on the 4 x 4 floor.
INSTANTIATE_TEST_SUITE_P(Roots, ShelfLanding,
                         ::testing::Values(LandingCase{{0, 0}, false}, LandingCase{{3, 0}, true}, LandingCase{{3, 2}, false}));

TEST_F(BoardMends, removing_the_top_piece_of_a_stack_takes_the_pieces_under_it) {
  StartPuzzle("Still Life");
  // The vase slides from (3, 0) onto the table's corner (1, 0) and stands on it.
  PlayTo(DragThrough(Floor(), {{3, 0}, {2, 0}, {1, 0}}, world->time().frameCount + 2));
  Iso::IsoPolyomino* vase = Piece("Vase");
  Iso::IsoPolyomino* table = Piece("Table");
  ASSERT_TRUE(vase->IsStable());
  ASSERT_TRUE(Floor()->IsEffectivelyStackedOnAnother(vase)) << Floor()->GetGridCell({1, 0})->PrintStackContents();
  drag->SetPersistentTarget(vase);
  TakePerformed();
  ASSERT_TRUE(Callout()->RemoveButton->Button()->Press());
  EXPECT_FALSE(vase->IsPlaced());
  EXPECT_TRUE(table->IsPlaced() && table->IsStable()) << "the table stays on the board";
  EXPECT_EQ(Floor()->GetGridCell({1, 0})->PrintStackContents(), "{Table}");
  EXPECT_EQ(TakePerformed(), (std::vector<std::string>{"Remove:Vase"}));
  EXPECT_EQ(drag->PersistentTarget(), nullptr) << "a removed piece is no longer selected";
}

TEST_F(BoardMends, StackedPiecesAnswerTapsOnlyAtTheBottom) {
  StartPuzzle("Still Life");
  PlayTo(DragThrough(Floor(), {{3, 0}, {2, 0}, {1, 0}}, world->time().frameCount + 2));
  auto* vaseTap = Piece("Vase")->gameObject()->GetComponent<Iso::IsoTouchController>();
  auto* tableTap = Piece("Table")->gameObject()->GetComponent<Iso::IsoTouchController>();
  ASSERT_TRUE(vaseTap && tableTap);
  EXPECT_FALSE(vaseTap->IsTapEnabled()) << "the top of a stack is not tapped";
  EXPECT_TRUE(tableTap->IsTapEnabled()) << "the bottom is";
}

}  // namespace
