// A fixed scenery piece of a puzzle: its template and where it stands.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "persistence/PlacementData.h"

namespace Velmora::Logic::Iso::Puzzle {

struct EnvironmentPiece {
  std::string prefab;  // template path
  std::string refName;
  PlacementData placement;
};

void from_json(const nlohmann::json& j, EnvironmentPiece& p);

}  // namespace Velmora::Logic::Iso::Puzzle
