// A piece's place on the board: the grid by object name, the root cell, the facing and the 1-based
// position in the cell stack (1 = bottom).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "board/play/CellLocation.h"
#include "board/shapes/Direction.h"

namespace Velmora::Logic::Iso::Puzzle {

struct PlacementData {
  std::string gridName;
  CellLocation location;
  Direction direction = Direction::DOWN;
  int stackPosition = 1;
};

void from_json(const nlohmann::json& j, PlacementData& p);
void to_json(nlohmann::json& j, const PlacementData& p);

}  // namespace Velmora::Logic::Iso::Puzzle
