// Building grids from authored boards.
#include "host/core/Log.h"
#include "host/scenes/SceneLoader.h"
#include "src/board/BoardFixture.h"

namespace Testing {
namespace {

// Loads authored board templates and checks how a FloorGrid turns its tiles into cells, once with
// enough tiles in shuffled order and once with too few. The grid builds while the template is
// instantiated, so the tests read the finished state and the captured log without calling a build
// themselves.
class GridBuildTest : public BoardFixture {};

TEST_F(GridBuildTest, ShuffledTilesGoToCellsByIsoOrder) {
  auto* board = Host::InstantiateTemplate("Templates/Board/Shuffled3x2");
  ASSERT_NE(board, nullptr);
  auto* grid = board->GetComponentInChildren<Iso::FloorGrid>();
  ASSERT_TRUE(grid && grid->IsBuilt());
  std::vector<std::string> names;
  for (auto* tile : grid->GridTiles()) names.push_back(tile->gameObject()->name);
  // Tiles are sorted with x running fastest, so on this 3 x 2 board tile (x, y) sits at index x +
  // 3 * y; T21 is at 2 + 3 = 5.
  EXPECT_EQ(names, (std::vector<std::string>{"T00", "T10", "T20", "T01", "T11", "T21"}));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const auto* cell = grid->GetGridCell({x, y});
      ASSERT_TRUE(cell && cell->tile);
      EXPECT_EQ(cell->tile->IsoPosition(), (Host::Vector3{float(x), 0, float(y)})) << x << "," << y;
      EXPECT_EQ(cell->tile->gridPoint, (Host::Vector2{float(x), float(y)}));
    }
  // An invalid tile inside the grid still has a cell, while a point past the last column gives
  // null.
  EXPECT_FALSE(grid->GetGridCell({2, 0})->IsValid());
  EXPECT_EQ(grid->GetGridCell({3, 0}), nullptr);
  EXPECT_EQ(grid->gridOffset, (Host::Vector3{0, 0.8f, 0}));
  EXPECT_EQ(Velmora::InstancesTracker<Iso::FloorGrid>::Instances().size(), 1u);
}

TEST_F(GridBuildTest, BoardWithTooFewTilesIsRefusedNotIndexed) {
  auto* object = Host::InstantiateTemplate("Templates/Board/TooFewTiles");
  ASSERT_NE(object, nullptr);
  auto* grid = object->GetComponent<Iso::FloorGrid>();
  EXPECT_FALSE(grid->IsBuilt());
  EXPECT_TRUE(Host::Log::Contains("Grid Floor has 3 tiles for its 2 x 2 cells and cannot be built."));
  auto* piece = Mono("M");
  grid->PlaceItem(piece, {0, 0}, Velmora::Direction::UP);  // refused, never indexed
  EXPECT_EQ(grid->GetGridCell({0, 0}), nullptr);
  EXPECT_FALSE(piece->IsPlaced());
}

}  // namespace
}  // namespace Testing
