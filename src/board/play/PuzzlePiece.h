// An authored piece of a puzzle: its template (a resource path) and how the board treats it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "persistence/PlacementData.h"

namespace Velmora::Logic::Iso::Puzzle {

struct PuzzlePiece {
  int id = -1;
  std::string prefab;  // template path; the instance keeps the template object's name
  std::string refName;
  int shelfSortOrder = -1;
  bool prePlaced = false;
  bool seeThrough = false;
  bool isRotatable = false;
  bool isRemovable = false;
  bool isMovable = false;
  PlacementData placement;
  bool includeInRemoveExtras = false;
  std::vector<std::string> textHints;
};

void from_json(const nlohmann::json& j, PuzzlePiece& p);

}  // namespace Velmora::Logic::Iso::Puzzle
