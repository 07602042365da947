// One clause of a solution: a piece (by object name) on a cell, facing one of the given directions.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "framework/Direction.h"
#include "persistence/CellLocation.h"

namespace Velmora::Logic::Iso::Puzzle {

struct SolveCondition {
  std::string puzzlePiece;  // the template it was authored for; the check goes by name
  std::string name;
  CellLocation location;
  Direction direction = Direction::NONE;
  int stackPosition = 0;  // authored, not compared
  bool matchName = true;
  bool matchPosition = true;
  bool matchRotation = true;
  std::vector<Direction> alternateDirections;
};

void from_json(const nlohmann::json& j, SolveCondition& c);

}  // namespace Velmora::Logic::Iso::Puzzle
