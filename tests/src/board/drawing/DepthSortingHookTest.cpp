/*
 * Runs depth sorts over a world that holds one piece off the grid and one placed on it, and counts
 * how often the pieces are asked to redraw. The pieces count calls in an overridden redraw method
 * instead of drawing. The placed piece is sorted with an empty selection stack, then captured as
 * the selection, then inactive.
 */
#include <gtest/gtest.h>

#include "board/drawing/DravoisticSorting.h"
#include "host/iso/IsoSorting.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "src/board/BoardFixture.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
using Testing::BoardFixture;

class CountingPiece : public Iso::IsoPolyomino {
 public:
  void UpdateGraphicRepresentation() override { ++redraws; }
  int redraws = 0;
};

class DepthSortingHookTest : public BoardFixture {};

TEST_F(DepthSortingHookTest, OnlyPiecesOnAGridWithALiftedSelectionAreRedrawn) {
  auto* grid = MakeGrid("Floor", 3, 3);
  world->CreateObject("Sorting")->AddComponent<Iso::DravoisticSorting>();
  const auto make = [&](const char* name) {
    auto* object = world->CreateObject(name);
    auto* piece = object->AddComponent<CountingPiece>();
    piece->SetPolyomino(Iso::PolyominoFactory::MakePolyomino(Iso::PolyominoType::Monomino, Iso::PolyShape::O));
    piece->SetIsSelectable(true);
    world->CreateObject("Cell 0", &object->transform())->AddComponent<Iso::IsoCell>()->SetIsoPosition({0, 0.8f, 0});
    return piece;
  };
  auto* offGrid = make("off grid");
  auto* lifted = make("lifted");
  grid->PlaceItem(lifted, {1, 1}, Velmora::Direction::UP);
  grid->activeSelectionState.selectedStack.Clear();  // as if set down
  lifted->redraws = 0;
  Host::IsoSorting::Sort(*world);
  EXPECT_EQ(lifted->redraws, 0) << "no lifted selection yet";
  grid->activeSelectionState.CaptureSingle(lifted);
  // Zeroed again because capturing may itself redraw the piece, so the 1 below belongs to the
  // sort.
  lifted->redraws = 0;
  Host::IsoSorting::Sort(*world);
  EXPECT_EQ(lifted->redraws, 1) << "one iso transform (its cell) was sorted";
  EXPECT_EQ(offGrid->redraws, 0);
  lifted->gameObject()->SetActive(false);
  // The counter is not zeroed this time, so staying at 1 means this sort added no redraw.
  Host::IsoSorting::Sort(*world);
  EXPECT_EQ(lifted->redraws, 1) << "an inactive piece is not redrawn";
}

}  // namespace
