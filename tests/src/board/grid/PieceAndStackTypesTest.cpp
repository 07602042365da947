// Facings, stacking rules by name, stack texts and the iso order of tiles.
#include "board/grid/IsoStackDataExtensions.h"
#include "host/core/Log.h"
#include "src/board/BoardFixture.h"

namespace Testing {
namespace {

using Velmora::Direction;

// Checks the small rules that boards rest on: how a piece reaches a facing, which template names
// may stack, how a cell's stack is written out and how tiles are ordered. The first two tests need
// no grid; the last places two pieces on a 2 x 1 one.
class PieceTypesTest : public BoardFixture {};

TEST_F(PieceTypesTest, FacingsAreReachedByClockwiseTurns) {
  auto* l = MakePiece("L", Iso::PolyominoType::Tromino, Iso::PolyShape::L);
  std::vector<Direction> seen;
  // The callback asks the piece, on each turn step, to take its facing from the state machine,
  // which shows that a half-finished turn is not visible. From UP, LEFT takes three clockwise
  // steps, so three UP entries are recorded before the facing changes.
  l->rotation_fsm.onStep = [&] {
    l->SetDirectionToFSMState();
    seen.push_back(l->currentDirection);
  };
  l->SetDirection(Direction::LEFT);
  EXPECT_EQ(l->currentDirection, Direction::LEFT);
  EXPECT_EQ(seen, (std::vector<Direction>{Direction::UP, Direction::UP, Direction::UP})) << "the facing changes once, at the end";
  auto three = Iso::PolyominoFactory::MakePolyomino(Iso::PolyominoType::Tromino, Iso::PolyShape::L);
  for (int i = 0; i < 3; ++i) three->Rotate(Iso::RotationDirection::Clockwise);
  EXPECT_EQ(l->GetPolyomino()->Points(), three->Points());
  l->SetDirectionShallow(Direction::UP);
  EXPECT_EQ(l->currentDirection, Direction::UP);
  l->RotateShallow(Iso::RotationDirection::CounterClockwise);
  EXPECT_EQ(l->currentDirection, Direction::LEFT);
}

TEST_F(PieceTypesTest, StackingRulesMatchTemplateNamesAsSubstrings) {
  auto* lamp = Mono("Lamp 2");
  auto* table = Mono("Table");
  auto* rug = Mono("Rug");
  auto* lower = Mono("lamp");
  const std::vector<Iso::IsoStackData> rules = {{"Lamp", "Rug", {0, 1, 0}, false}, {"Lamp", "Table", {0, 2, 0}, true},
                                                {"", "Table", {}, false}};
  using X = Iso::IsoStackDataExtensions;
  // The piece's name has to contain the rule's first name, as "Lamp 2" contains "Lamp". Two rules
  // pass that, and the second also names Table, so its offset of 2 and its true flag are returned.
  EXPECT_EQ(X::GetIsoPositionOffsetForTarget(rules, lamp, table), (Host::Vector3{0, 2, 0}));
  EXPECT_TRUE(X::GetTakeOnBaseDirectionForTarget(rules, lamp, table));
  EXPECT_TRUE(X::IsTargetStackable(rules, lamp, rug));
  EXPECT_FALSE(X::IsTargetStackable(rules, lower, table)) << "case matters";
  EXPECT_FALSE(X::IsTargetStackable(rules, table, table)) << "an empty key matches nothing";
  EXPECT_FALSE(X::IsTargetStackable(rules, lamp, nullptr));
  EXPECT_EQ(X::GetStackDataForKey(rules, lamp).size(), 2u);
}

TEST_F(PieceTypesTest, StackTextsAndTileOrder) {
  auto* grid = MakeGrid("Floor", 2, 1);
  EXPECT_EQ(Velmora::InstancesTracker<Iso::FloorGrid>::Instances(), (std::vector<Iso::FloorGrid*>{grid}))
      << "registered on waking, though it does not build then";
  grid->PlaceItem(Mono("Table"), {0, 0}, Direction::UP);
  grid->PlaceItem(Mono("Lamp", {"Table"}), {0, 0}, Direction::UP);
  EXPECT_EQ(StackAt(grid, {0, 0}), "{Table, Lamp}");
  EXPECT_EQ(StackAt(grid, {1, 0}), "{}");
  EXPECT_FALSE(grid->GetGridCell({0, 0})->IsOpen());
  auto tiles = grid->GridTiles();
  EXPECT_EQ(tiles[0]->CompareTo(tiles[1]), -1);
  EXPECT_EQ(tiles[1]->CompareTo(tiles[0]), 1);
  EXPECT_EQ(tiles[0]->CompareTo(tiles[0]), 0);
  // A tile compares greater than null, so a null entry would sort first.
  EXPECT_EQ(tiles[0]->CompareTo(nullptr), 1);
  // Asking this of a stable piece is a misuse: it answers false and logs the message.
  EXPECT_FALSE(grid->GetTopPolyAt({0, 0})->IsStackable());
  EXPECT_TRUE(Host::Log::Contains("Do not call IsStackable if the target IsoPolyomino is stable."));
}

}  // namespace
}  // namespace Testing
