// Where one part-1 piece of the tutorial belongs: its root cell (lowest row, leftmost cell) on the
// floor grid and the facings accepted (none listed: any). The first facing is the one auto-solve
// turns the piece to. A PuzzleSolveCriteria is the list for one solution.
//
// JSON: {"pieceSolveCriteria": [{"nameId": "Home", "location": {"x": 2, "y": 3}, "directions": ["UP"]}]}
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "framework/Direction.h"
#include "persistence/CellLocation.h"

namespace Velmora::Tutorial {

struct PieceSolveCriteria {
  std::string nameId;
  Logic::Iso::Puzzle::CellLocation location;
  std::vector<Direction> directions;
};

struct PuzzleSolveCriteria {
  std::vector<PieceSolveCriteria> pieceSolveCriteria;

  // The first entry judging that piece name, or none.
  const PieceSolveCriteria* Find(const std::string& nameId) const;
};

// A field of the wrong kind throws nlohmann's error, which the scene loader reports with file and field.
void from_json(const nlohmann::json& j, PieceSolveCriteria& criteria);
void from_json(const nlohmann::json& j, PuzzleSolveCriteria& criteria);

}  // namespace Velmora::Tutorial
