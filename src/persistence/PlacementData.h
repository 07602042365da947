// Where a piece sits on the board: grid, root cell, facing and 1-based place in the cell's stack.
#pragma once

#include <string>

#include "framework/Direction.h"
#include "persistence/CellLocation.h"

namespace Velmora::Logic::Iso::Puzzle {

struct PlacementData {
  std::string gridName;  // object name of the target grid, compared exactly
  CellLocation location;  // root cell: the leftmost cell of the piece's lowest row
  Direction direction = Direction::DOWN;
  int stackPosition = 1;  // 1 = bottom of the stack, 0 = not in a stack

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("gridName", self.gridName);
    visit("location", self.location);
    visit("direction", self.direction);
    visit("stackPosition", self.stackPosition);
  }
};

}  // namespace Velmora::Logic::Iso::Puzzle
