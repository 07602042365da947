// Grid points, rectangular grids, the linear map and explicit shapes.
#include <gtest/gtest.h>

#include "host/grid/ExplicitShape.h"
#include "host/grid/LinearGridMap.h"
#include "host/grid/RectGrid.h"

namespace Host {
namespace {

// Pins the coordinate conventions of the grid types with small worked cases. They cover the order
// of cells in a grid, the rounding from world positions to cells, and the way rows of bits become
// points.
TEST(RectGrid, ContainsIndexesInRowOrderAndRefusesOutside) {
  RectGrid<int> grid(3, 2);
  EXPECT_EQ(grid.Count(), 6);
  EXPECT_TRUE(grid.Contains({2, 1}));
  for (GridPoint2 p : {GridPoint2{3, 0}, GridPoint2{0, 2}, GridPoint2{-1, 0}}) {
    EXPECT_FALSE(grid.Contains(p)) << p.ToString();
    EXPECT_EQ(grid.TryGet(p), nullptr);
    EXPECT_THROW(grid[p], std::out_of_range);
  }
  grid[{1, 1}] = 7;
  // Cells run along x first: y 1 times width 3 plus x 1 is index 4.
  EXPECT_EQ(grid.Cells()[4], 7);
  EXPECT_EQ(grid.PointAt(4), (GridPoint2{1, 1}));
}

TEST(LinearGridMap, RoundTripsAndRoundsHalvesToEven) {
  const LinearGridMap floor({1, 0.8f, 1}, true);
  EXPECT_EQ(floor.GridToWorld({2, 3}), (Vector3{2, 0.8f, 3}));
  // Halves go to the even neighbour, so 0.5 and -0.5 both give 0 while 1.5 gives 2.
  const struct { Vector3 world; GridPoint2 grid; } cases[] = {
      {{2.4f, 0, 2.6f}, {2, 3}}, {{0.5f, 0, 1.5f}, {0, 2}}, {{-0.5f, 0, -1.6f}, {0, -2}}};
  for (const auto& c : cases) EXPECT_EQ(floor.WorldToGrid(c.world), c.grid) << c.world.ToString();
  // The identity map reads x and y, and the 9 in z has no effect.
  EXPECT_EQ(LinearGridMap::Identity().WorldToGrid({1.2f, 2.7f, 9}), (GridPoint2{1, 3}));
}

TEST(ExplicitShape, BitRowsReadBottomUpInCellOrder) {
  // The first string is row y = 0, so its single 1 is the point (2, 0).
  const auto shape = ExplicitShape::FromRows({"0010", "1111"});
  ASSERT_EQ(shape.Count(), 5);
  EXPECT_EQ(shape.Points().front(), (GridPoint2{2, 0}));
  EXPECT_EQ(shape.Bounds(), (GridRect{{0, 0}, {4, 2}}));
  EXPECT_TRUE(shape.Contains({3, 1}));
  EXPECT_FALSE(shape.Contains({0, 0}));
  EXPECT_EQ(shape.Translated({1, 1}).Bounds().min, (GridPoint2{1, 1}));
  EXPECT_EQ(Neighbours({0, 0})[0], (GridPoint2{0, 1}));
}

}  // namespace
}  // namespace Host
