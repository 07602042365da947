// The placement test of a lifted selection: open ground, invalid tiles, stacking over and under.
#include <functional>

#include "src/board/BoardFixture.h"
#include "host/core/Log.h"

namespace Testing {
namespace {

using Iso::PolyominoType;
using Iso::PolyShape;

// Runs the grid's test of where a lifted selection may be set down, mostly from a table of cases.
// Each row builds its board, lifts a piece and moves it; the move leaves its verdict in
// activeSelectionState.currentPlacementTest, which the loop compares with the row. A last test
// checks what the verdict remembers when the selection leaves a piece it could stack on. This text
// is logged when a lifted stack could go underneath another piece.
constexpr const char* UnderWarning =
    "Stack insertion test determined that a stack with more than one polyomino could be stacked underneath another "
    "polyomino. This use-case has not been implemented.";

class PlacementTest : public BoardFixture {};

struct Case {
  const char* name;
  bool smart;
  // Builds the board on a 4 x 4 grid and returns the lifted base, already moved to where it is tested.
  std::function<Iso::IsoPolyomino*(PlacementTest&, Iso::FloorGrid*)> setup;
  // `valid` concerns the tiles and `empty` the pieces already standing there. Over a valid but
  // occupied cell, `legal` depends on whether a stack partner is found.
  bool legal, valid, empty;
  const char* stackable;  // name of the expected stack partner, "" for none
  // For the lone pieces here, on top of P is position 2 of 2, under P is 1 of 2, and without a
  // partner it is 1 of 1.
  int position, size;
  bool warned;
};

// Places a stable piece, then lifts `moving` from (0, 0) and slides it to `to`.
Iso::IsoPolyomino* LiftTo(Iso::FloorGrid* grid, Iso::IsoPolyomino* moving, Host::Vector2Int to) {
  grid->PlaceItem(moving, {0, 0}, Velmora::Direction::UP);
  EXPECT_TRUE(grid->TrySetItemUnstable(moving));
  // Move takes an offset, so the current root is subtracted. It returns true even where the piece
  // may not be set down; legality is left to the placement test.
  EXPECT_TRUE(grid->Move(moving, to - moving->RootPos()));
  return moving;
}

TEST_F(PlacementTest, CasesOfOneTest) {
  const Case cases[] = {
      {"domino over open ground", false,
       [](PlacementTest& t, Iso::FloorGrid* g) { return LiftTo(g, t.MakePiece("D", PolyominoType::Domino, PolyShape::I), {2, 1}); },
       true, true, true, "", 1, 1, false},
      {"domino half on an invalid tile", false,
       [](PlacementTest& t, Iso::FloorGrid* g) { return LiftTo(g, t.MakePiece("D", PolyominoType::Domino, PolyShape::I), {3, 2}); },
       false, false, true, "", 1, 1, false},
      {"monomino over a piece that carries it", false,
       [](PlacementTest& t, Iso::FloorGrid* g) {
         g->PlaceItem(t.Mono("P"), {2, 2}, Velmora::Direction::UP);
         return LiftTo(g, t.Mono("M", {"P"}), {2, 2});
       },
       true, true, false, "P", 2, 2, false},
      {"domino straddling a piece and an empty cell", false,
       [](PlacementTest& t, Iso::FloorGrid* g) {
         g->PlaceItem(t.Mono("P"), {2, 2}, Velmora::Direction::UP);
         // The domino covers (2, 1) and (2, 2). P could carry it but lies under just one of the
         // two cells, so there is no partner.
         return LiftTo(g, t.MakePiece("D", PolyominoType::Domino, PolyShape::I, {"P"}), {2, 1});
       },
       false, true, false, "", 1, 1, false},
      {"smart stacking puts a lone piece under", true,
       [](PlacementTest& t, Iso::FloorGrid* g) {
         // P's list names M, the reverse of the carrying case above, so the pair fits just with M
         // below.
         g->PlaceItem(t.Mono("P", {"M"}), {2, 2}, Velmora::Direction::UP);
         return LiftTo(g, t.Mono("M"), {2, 2});
       },
       true, true, false, "P", 1, 2, false},
      {"without smart stacking the same is illegal", false,
       [](PlacementTest& t, Iso::FloorGrid* g) {
         g->PlaceItem(t.Mono("P", {"M"}), {2, 2}, Velmora::Direction::UP);
         return LiftTo(g, t.Mono("M"), {2, 2});
       },
       false, true, false, "", 1, 1, false},
      {"a lifted stack cannot go under", true,
       [](PlacementTest& t, Iso::FloorGrid* g) {
         g->PlaceItem(t.Mono("P", {"T"}), {2, 2}, Velmora::Direction::UP);
         auto* m = t.Mono("M");
         g->PlaceItem(m, {0, 0}, Velmora::Direction::UP);
         // T stands on M, so lifting M takes both. P may rest on T, but going under is refused
         // because two pieces are lifted.
         g->PlaceItem(t.Mono("T", {"M"}), {0, 0}, Velmora::Direction::UP);
         EXPECT_TRUE(g->TrySetItemUnstable(m));
         EXPECT_TRUE(g->Move(m, {2, 2}));
         return m;
       },
       false, true, false, "", 1, 1, true},
  };
  for (const auto& c : cases) {
    // Each case gets its own grid and pieces; nothing is lifted at its start.
    lifted = nullptr;
    // The setting has to be in place before setup runs, since the move inside it makes the test.
    settings.enableSmartStacking = c.smart;
    Host::Log::ClearCaptured();
    auto* grid = MakeGrid(c.name, 4, 4, {{3, 3}});
    auto* base = c.setup(*this, grid);
    const auto& test = grid->activeSelectionState.currentPlacementTest;
    EXPECT_TRUE(test.IsActive) << c.name;
    EXPECT_EQ(test.IsLegal(), c.legal) << c.name;
    EXPECT_EQ(test.gridIsValid, c.valid) << c.name;
    EXPECT_EQ(test.gridIsEmpty, c.empty) << c.name;
    EXPECT_EQ(test.stackable ? test.stackable->Name() : std::string(), c.stackable) << c.name;
    EXPECT_EQ(test.stackPosition, c.position) << c.name;
    EXPECT_EQ(test.stackSize, c.size) << c.name;
    EXPECT_EQ(Host::Log::Contains(UnderWarning), c.warned) << c.name;
    EXPECT_EQ(lifted, base) << c.name;
  }
}

TEST_F(PlacementTest, ChangingTheTargetRedrawsThePreviousStack) {
  auto* grid = MakeGrid("Floor", 4, 4);
  grid->PlaceItem(Mono("P"), {2, 2}, Velmora::Direction::UP);
  auto* m = LiftTo(grid, Mono("M", {"P"}), {2, 2});
  ASSERT_TRUE(grid->activeSelectionState.currentPlacementTest.IsStackable());
  ASSERT_TRUE(grid->Move(m, {1, 0}));
  const auto& test = grid->activeSelectionState.currentPlacementTest;
  // The partner was P at (2, 2), and at (3, 2) there is none. The old partner stays readable in
  // prevStackable after the change.
  EXPECT_TRUE(test.StackableChanged());
  EXPECT_EQ(test.prevStackable->Name(), "P");
  EXPECT_TRUE(test.IsLegal());
}

}  // namespace
}  // namespace Testing
