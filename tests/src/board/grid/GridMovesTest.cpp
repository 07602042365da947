// Lifting, moving, turning, setting down, unstacking and removing on a grid, with the broadcasts.
#include <climits>

#include "board/grid/WallGrid.h"
#include "host/physics/PolygonCollider2D.h"
#include "host/core/Log.h"
#include "src/board/BoardFixture.h"

namespace Testing {
namespace {

using Iso::PolyominoType;
using Iso::PolyShape;
using Velmora::Direction;
using Log = std::vector<std::string>;

// Drives a 4 x 4 FloorGrid through its piece operations: pieces are placed stable, lifted into
// activeSelectionState, moved or turned there, then set down or removed. The steps are checked
// against the cell stacks, the fixture's `lifted` pointer and the broadcast log, which TakeGridLog
// returns and empties. Move takes an offset from the current root, not a target cell. Some tests
// add a second grid, and one builds a WallGrid.
class GridMovesTest : public BoardFixture {
 protected:
  Iso::FloorGrid* grid = MakeGrid("Floor", 4, 4);
  Iso::IsoPolyomino* Domino(const std::string& name, std::vector<std::string> on = {}) {
    return MakePiece(name, PolyominoType::Domino, PolyShape::I, std::move(on));
  }
};

TEST_F(GridMovesTest, LiftingAStackAndSettingItOnAnotherBroadcastsInOrder) {
  auto* b = Domino("B", {"P"});
  auto* t = Domino("T", {"B"});
  auto* p = Domino("P");
  grid->PlaceItem(b, {0, 0}, Direction::UP);
  grid->PlaceItem(t, {0, 0}, Direction::UP);
  grid->PlaceItem(p, {2, 0}, Direction::UP);
  EXPECT_EQ(TakeGridLog(), (Log{"B:Stable", "B:Place", "T:Stable", "T:Place", "P:Stable", "P:Place"}));
  EXPECT_EQ(StackAt(grid, {0, 1}), "{B, T}");

  ASSERT_TRUE(grid->TrySetItemUnstable(b));
  EXPECT_EQ(grid->activeSelectionState.selectedStack.Items(), (Iso::PolyList{b, t}));
  EXPECT_EQ(StackAt(grid, {0, 0}), "{}");
  EXPECT_FALSE(b->IsStable() || t->IsStable());
  EXPECT_TRUE(grid->activeSelectionState.currentPlacementTest.IsLegal());
  EXPECT_EQ(lifted, b);

  ASSERT_TRUE(grid->Move(b, {2, 0}));
  EXPECT_EQ(Cells(t), "(2, 0)(2, 1)");
  const auto& test = grid->activeSelectionState.currentPlacementTest;
  // Positions count from 1 in the placement test: P is 1, B is 2 and T is 3. stackSize is 2 here,
  // though three pieces end up in the cell.
  EXPECT_EQ(test.stackPosition, 2);
  EXPECT_EQ(test.stackSize, 2);
  EXPECT_EQ(grid->GetEffectiveStackPosition(t), 3);
  // GetStableStackPosition counts from 0 and GetSavableStackPosition from 1, so the same bottom
  // piece P gives 0 and 1.
  EXPECT_EQ(grid->GetStableStackPosition(p), 0);
  EXPECT_EQ(grid->GetSavableStackPosition(p), 1);
  ASSERT_TRUE(grid->TrySetStackStable(b));
  // The landing announces P as stable again, since the whole stack is reported from its bottom
  // piece up. The lift adds no entry to this log.
  EXPECT_EQ(TakeGridLog(), (Log{"B:MoveStack", "P:Stable", "B:Stable", "T:Stable"}));
  EXPECT_EQ(StackAt(grid, {2, 1}), "{P, B, T}");
  EXPECT_EQ(lifted, nullptr);
  // `test` refers into the grid's own state, so it shows the set-down without being fetched again.
  EXPECT_FALSE(test.IsActive);
}

TEST_F(GridMovesTest, PlacementAtAnExtremeCellIsRefusedNotOverflowed) {
  // The domino's second cell lies one step in y from its root, so a root at INT_MAX in y has no
  // neighbour an int can hold. 70000 is an ordinary number that is simply far outside the grid.
  const Iso::CellCoord extremes[] = {{INT_MAX, 0}, {0, INT_MAX}, {INT_MIN, 0}, {0, INT_MIN}, {70000, 1}};
  for (const auto cell : extremes) {
    Host::Log::ClearCaptured();
    auto* piece = Domino("D" + std::to_string(cell.x) + "_" + std::to_string(cell.y));
    grid->PlaceItem(piece, cell, Direction::UP);
    EXPECT_FALSE(piece->IsPlaced()) << cell.x << ", " << cell.y;
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u) << cell.x << ", " << cell.y;
  }
  // A root just off the grid is still shifted back onto it.
  auto* near = Domino("Near");
  // Facing UP from (3, 3) the domino would need (3, 4), one past the edge, so it is shifted down
  // by 1 to (3, 2) and (3, 3).
  grid->PlaceItem(near, {3, 3}, Direction::UP);
  EXPECT_TRUE(near->IsPlaced());
  EXPECT_EQ(Cells(near), "(3, 2)(3, 3)");
  EXPECT_FALSE(grid->Move(near, {INT_MIN, 0}));
  EXPECT_FALSE(grid->Move(near, {0, INT_MAX}));
  EXPECT_EQ(Cells(near), "(3, 2)(3, 3)");
}

// P may rest on M but M not on P, so M can join P's cell only from below. Both set-down calls must
// then insert the lone piece under a stable one.
TEST_F(GridMovesTest, SmartStackingSetsALonePieceDownUnderTheStack) {
  settings.enableSmartStacking = true;
  for (bool single : {true, false}) {
    auto* g = MakeGrid(single ? "Single" : "Stack", 4, 4);
    lifted = nullptr;
    auto* p = Mono("P", {"M"});
    auto* m = Mono("M");
    g->PlaceItem(p, {2, 2}, Direction::UP);
    g->PlaceItem(m, {0, 0}, Direction::UP);
    ASSERT_TRUE(g->TrySetItemUnstable(m));
    ASSERT_TRUE(g->Move(m, {2, 2}));
    ASSERT_TRUE(g->activeSelectionState.currentPlacementTest.IsStackableUnder());
    ASSERT_TRUE(single ? g->TrySetItemStable(m) : g->TrySetStackStable(m));
    EXPECT_EQ(StackAt(g, {2, 2}), "{M, P}") << (single ? "single set-down" : "stack set-down");
  }
}

TEST_F(GridMovesTest, LiftingAnotherPieceSetsTheLiftedOneDownFirstOrRefuses) {
  auto* a = Mono("A");
  auto* c = Mono("C");
  auto* wall = Mono("W");
  grid->PlaceItem(a, {0, 0}, Direction::UP);
  grid->PlaceItem(c, {1, 0}, Direction::UP);
  grid->PlaceItem(wall, {3, 3}, Direction::UP);
  ASSERT_TRUE(grid->TrySetItemUnstable(c));
  EXPECT_TRUE(grid->TrySetItemUnstable(c)) << "lifting the lifted piece again changes nothing";
  ASSERT_TRUE(grid->Move(c, {2, 3}));  // onto W: illegal
  EXPECT_FALSE(grid->TrySetItemUnstable(a));
  EXPECT_EQ(lifted, c);
  // The offset leads from (3, 3) to (3, 2), where C can stand. Lifting A now sets C down there
  // first; over W that was impossible, so the lift was refused.
  ASSERT_TRUE(grid->Move(c, {0, -1}));  // open ground
  EXPECT_TRUE(grid->TrySetItemUnstable(a));
  EXPECT_EQ(lifted, a);
  EXPECT_EQ(StackAt(grid, {3, 2}), "{C}");
}

TEST_F(GridMovesTest, RemovalNeedsTheTopOrTheLiftedBase) {
  auto* b = Domino("B");
  auto* t = Domino("T", {"B"});
  grid->PlaceItem(b, {0, 0}, Direction::UP);
  grid->PlaceItem(t, {0, 0}, Direction::UP);
  TakeGridLog();
  EXPECT_FALSE(grid->RemoveItem(b, true));
  EXPECT_TRUE(Host::Log::Contains("Attempted to remove stable poly B from grid Floor when it is not the top item."));
  EXPECT_TRUE(grid->RemoveItem(t, true));
  EXPECT_EQ(TakeGridLog(), (Log{"T:Remove"}));
  EXPECT_FALSE(t->gameObject()->activeSelf() || t->IsPlaced());
  EXPECT_EQ(StackAt(grid, {0, 0}), "{B}");

  auto* m = Mono("M", {"B"});
  grid->PlaceItem(m, {0, 0}, Direction::UP);
  ASSERT_TRUE(grid->TrySetItemUnstable(b));
  // M was lifted along with B, and a lifted stack is removed as a whole through its base.
  EXPECT_FALSE(grid->RemoveItem(m, true));
  EXPECT_TRUE(Host::Log::Contains(
      "Attempted to remove unstable poly M from grid Floor which is not in the active selection somehow and is not the base poly."));
  grid->ClearItemsFromGrid();
  EXPECT_TRUE(Host::Log::Contains("Attempted to clear all items from the grid while a selection is active."));
  EXPECT_TRUE(grid->RemoveItem(b, true));
  EXPECT_FALSE(b->IsPlaced() || m->IsPlaced());
  EXPECT_EQ(lifted, nullptr);
}

TEST_F(GridMovesTest, EdgeTurnShiftsBackAndMovesOffTheEdgeAreRefused) {
  auto* i = MakePiece("I", PolyominoType::Tromino, PolyShape::I);
  grid->PlaceItem(i, {3, 1}, Direction::UP);
  ASSERT_TRUE(grid->TrySetItemUnstable(i));
  TakeGridLog();
  // The tromino stands in column 3, so one step right would leave the grid. Unlike a placement or
  // a turn, a move is refused rather than shifted back.
  EXPECT_FALSE(grid->Move(i, {1, 0}));
  EXPECT_TRUE(TakeGridLog().empty());
  ASSERT_TRUE(grid->Rotate(i, Iso::RotationDirection::Clockwise));
  // Turned about (3, 1) the piece would cover x = 3, 4 and 5, so it is shifted left by 2 to x = 1,
  // 2 and 3.
  EXPECT_EQ(Cells(i), "(1, 1)(2, 1)(3, 1)");
  EXPECT_EQ(i->currentDirection, Direction::RIGHT);
  EXPECT_EQ(TakeGridLog(), (Log{"I:Rotate"}));
  // The cell objects follow the cells, 0.8 above their tiles.
  EXPECT_EQ(i->IsoCells()[0]->IsoPosition(), (Host::Vector3{1, 0.8f, 1}));
}

TEST_F(GridMovesTest, PlacementsReachingPastTheEdgeShiftBackAndTurnsThatCannotFitAreRefused) {
  auto* saved = MakePiece("S", PolyominoType::Tromino, PolyShape::I);
  grid->PlaceItemFromSaveFile(saved, {3, 1}, Direction::RIGHT);
  EXPECT_EQ(Cells(saved), "(1, 1)(2, 1)(3, 1)");
  auto* shelf = MakePiece("Shelf", PolyominoType::Tromino, PolyShape::I);
  grid->PlaceItem(shelf, {3, 3}, Direction::RIGHT);
  EXPECT_EQ(Cells(shelf), "(1, 3)(2, 3)(3, 3)");

  auto* narrow = MakeGrid("Narrow", 3, 4);
  lifted = nullptr;
  auto* tall = MakePiece("Tall", PolyominoType::Tetromino, PolyShape::I);
  narrow->PlaceItem(tall, {1, 0}, Direction::UP);
  ASSERT_TRUE(narrow->TrySetItemUnstable(tall));
  TakeGridLog();
  // Four cells in a row cannot fit a grid 3 wide at any shift, so the turn is refused and leaves
  // cells, facing and log untouched.
  EXPECT_FALSE(narrow->Rotate(tall, Iso::RotationDirection::Clockwise));
  EXPECT_EQ(Cells(tall), "(1, 0)(1, 1)(1, 2)(1, 3)");
  EXPECT_EQ(tall->currentDirection, Direction::UP);
  EXPECT_TRUE(TakeGridLog().empty());
}

TEST_F(GridMovesTest, UnstackingSetsTheStackDownThenLiftsTheTopNextFrame) {
  auto* b = Domino("B");
  auto* t = Domino("T", {"B"});
  grid->PlaceItem(b, {0, 0}, Direction::UP);
  grid->PlaceItem(t, {0, 0}, Direction::UP);
  ASSERT_TRUE(grid->TrySetItemUnstable(b));
  ASSERT_TRUE(grid->Move(b, {1, 0}));
  // The whole stack is set down now, so nothing is lifted, and T is lifted in the next frame. Code
  // that needs the new selection must wait for that frame.
  ASSERT_TRUE(grid->TryUnstackPolyFromStack(t, b));
  EXPECT_EQ(StackAt(grid, {1, 0}), "{B, T}");
  EXPECT_EQ(lifted, nullptr);
  Frame();
  EXPECT_EQ(lifted, t);
  EXPECT_EQ(StackAt(grid, {1, 0}), "{B}");
  EXPECT_EQ(grid->activeSelectionState.selectedStack.Items(), (Iso::PolyList{t}));
  EXPECT_EQ(grid->GetEffectiveStackPosition(t), 2);
}

TEST_F(GridMovesTest, MixedStackTurnReseatsUpperPiecesOnTheBase) {
  auto* base = MakePiece("Base", PolyominoType::Tromino, PolyShape::I);
  auto* onThird = Mono("OnThird");
  auto* beside = Mono("Beside");
  base->GetPolyomino()->SetRoot({0, 0});
  onThird->GetPolyomino()->SetRoot({0, 2});
  beside->GetPolyomino()->SetRoot({1, 1});  // not over a base cell
  // The base turns about its root, and a piece over one of its cells goes where that cell goes:
  // the third cell moves from (0, 2) to (2, 0), and OnThird with it. Beside has no base cell
  // beneath it and keeps its place. The call is static and needs no placed pieces.
  Iso::IsoGrid::RotatePolysWithoutBoundsCheck({base, onThird, beside}, Iso::RotationDirection::Clockwise);
  EXPECT_EQ(Cells(base), "(0, 0)(1, 0)(2, 0)");
  EXPECT_EQ(Cells(onThird), "(2, 0)");
  EXPECT_EQ(Cells(beside), "(1, 1)");
}

TEST_F(GridMovesTest, PieceCarriedOntoAnotherGridBecomesItsSelection) {
  auto* other = MakeGrid("Other", 4, 4);
  auto* stale = Mono("Stale");
  other->PlaceItem(stale, {0, 0}, Direction::UP);
  auto* m = MakePiece("M", PolyominoType::Tromino, PolyShape::L);
  grid->PlaceItem(m, {0, 0}, Direction::RIGHT);
  ASSERT_TRUE(grid->TrySetItemUnstable(m));
  ASSERT_TRUE(grid->RemoveItem(m, false));
  // Placing on a tile, unlike placing on a cell with a direction, makes the piece the grid's
  // selection and turns it from RIGHT back to UP.
  other->PlaceItem(m, other->GridTiles()[5]);  // tile (1, 1)
  EXPECT_EQ(other->activeSelectionState.selectedStack.Items(), (Iso::PolyList{m}));
  EXPECT_EQ(m->currentDirection, Direction::UP);
  EXPECT_EQ(m->RootPos(), (Host::Vector2Int{1, 1}));
  ASSERT_TRUE(other->Move(m, {1, 0}));
  EXPECT_EQ(m->RootPos(), (Host::Vector2Int{2, 1}));
  EXPECT_EQ(stale->RootPos(), (Host::Vector2Int{0, 0}));
  EXPECT_TRUE(other->TrySetItemStable(m));
  EXPECT_EQ(StackAt(other, {2, 2}), "{M}");
}

TEST_F(GridMovesTest, WallPiecesMirrorAndTakeTheWallsOutline) {
  auto* object = world->CreateObject("West");
  auto* wall = object->AddComponent<Iso::WallGrid>();
  wall->wallDirection = Iso::CompassDirection::West;
  auto* tiles = world->CreateObject("Tiles", &object->transform());
  for (int i = 0; i < 4; ++i)
    world->CreateObject("t", &tiles->transform())->AddComponent<Iso::PuzzleTile>()->SetIsoPosition({float(i % 2), float(i / 2), 5});
  wall->tiles = Host::Handle<Host::GameObject>(tiles);
  wall->gridDimensions = {2, 2};
  wall->gridOffset = {};
  ASSERT_TRUE(wall->BuildGrid());
  // The offset was cleared just before, so this value is set by BuildGrid.
  EXPECT_EQ(wall->gridOffset, (Host::Vector3{0, 0, -1}));
  auto* piece = Domino("Frame");
  auto* touch = piece->gameObject()->AddComponent<Host::PolygonCollider2D>();
  wall->PlaceItem(piece, {0, 0}, Direction::UP);
  EXPECT_EQ(touch->points().size(), 4u);
  EXPECT_TRUE(piece->IsoCells()[0]->backgroundFlipX);
  EXPECT_EQ(piece->colliderPoints.size(), 4u);
  EXPECT_EQ(piece->colliderPoints[0], (Host::Vector2{-0.7f, 0.345f}));
  // On a wall, grid y becomes iso y: cell (0, 1) has its tile at (0, 1, 5), and the offset brings
  // the cell object to z = 4.
  EXPECT_EQ(piece->IsoCells()[1]->IsoPosition(), (Host::Vector3{0, 1, 4}));
}

}  // namespace
}  // namespace Testing

#include "board/grid/IsoExtensions.h"

namespace Testing {
namespace {

TEST_F(GridMovesTest, CellExtremesFollowThePlacedCells) {
  auto* l = MakePiece("L", Iso::PolyominoType::Tromino, Iso::PolyShape::L);
  grid->PlaceItem(l, {1, 1}, Velmora::Direction::UP);  // cells (1,1), (1,2), (2,2)
  EXPECT_EQ(Iso::IsoExtensions::Max(l->IsoCells()), (Host::Vector3{2, 0.8f, 2}));
  EXPECT_EQ(Iso::IsoExtensions::Min(l->IsoCells()), (Host::Vector3{1, 0.8f, 1}));
  EXPECT_EQ(Iso::IsoExtensions::MaxX(l->IsoCells()), 2);
  // An empty list gives 0, which a caller cannot tell from a real minimum of 0.
  EXPECT_EQ(Iso::IsoExtensions::MinZ({}), 0);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(GridMovesTest, PointQueriesTruncateAndStayOnTheGrid) {
  // Coordinates are cut toward zero: -0.5 becomes 0 and is on the grid, 3.9 becomes 3. The moves
  // look at the destination, not the start: from (0, -1.2), cut to (0, -1), north leads to (0, 0)
  // and is allowed, while east leads to (1, -1), still off.
  const struct { float x, y; bool on, north, east; } cases[] = {
      {-0.5f, 0.2f, true, true, true}, {3.9f, 3.0f, true, false, false}, {4.0f, 0.0f, false, false, false}, {0, -1.2f, false, true, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(grid->IsPointOnGrid(c.x, c.y), c.on) << c.x << "," << c.y;
    EXPECT_EQ(grid->CanMoveNorth(c.x, c.y), c.north) << c.x << "," << c.y;
    EXPECT_EQ(grid->CanMoveEast(c.x, c.y), c.east) << c.x << "," << c.y;
  }
  EXPECT_EQ(grid->GetValidNeighbors({0, 0}).size(), 2u);
  auto* d = MakePiece("D", Iso::PolyominoType::Domino, Iso::PolyShape::I);
  grid->PlaceItem(d, {3, 0}, Velmora::Direction::UP);
  EXPECT_FALSE(grid->CanItemMoveInDirection(d, Velmora::Direction::RIGHT));
  // The domino covers (3, 0) and (3, 1). The step up puts its lower cell on (3, 1), which it holds
  // itself, and that does not block it.
  EXPECT_TRUE(grid->CanItemMoveInDirection(d, Velmora::Direction::UP));
  EXPECT_EQ(grid->GetUnstackableList(d).size(), 0u);
  // x and y come from two separate random draws; on a full rectangle a valid x with a valid y is
  // still a grid point.
  EXPECT_TRUE(grid->IsPointOnGrid(float(grid->SelectRandomGridPoint().x), float(grid->SelectRandomGridPoint().y)));
}

// Each piece keeps its root cell on the other grid, but the facing is not carried over: Mine was
// placed RIGHT and arrives UP.
TEST_F(GridMovesTest, SwappingGridsExchangesTheirPiecesFacingUp) {
  auto* other = MakeGrid("Other", 4, 4);
  auto* mine = MakePiece("Mine", Iso::PolyominoType::Tromino, Iso::PolyShape::L);
  auto* theirs = Mono("Theirs");
  grid->PlaceItem(mine, {1, 1}, Velmora::Direction::RIGHT);
  other->PlaceItem(theirs, {2, 3}, Velmora::Direction::UP);
  grid->SwapGridCells(*other);
  EXPECT_EQ(mine->TargetGrid(), other);
  EXPECT_EQ(theirs->TargetGrid(), grid);
  EXPECT_EQ(mine->currentDirection, Velmora::Direction::UP);
  EXPECT_EQ(StackAt(other, {1, 1}), "{Mine}");
  EXPECT_EQ(StackAt(grid, {2, 3}), "{Theirs}");
  EXPECT_EQ(StackAt(grid, {1, 1}), "{}");
}

}  // namespace
}  // namespace Testing
