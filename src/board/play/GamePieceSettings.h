// How a puzzle draws its pieces see-through.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Velmora::Logic::Iso::Puzzle {

struct GamePieceSettings {
  bool seeThroughEnvironmentPieces = false;
  float environmentSeeThroughAlpha = 0.5f;
  float puzzlePieceSeeThroughAlpha = 0.8f;
};

void from_json(const nlohmann::json& j, GamePieceSettings& s);

}  // namespace Velmora::Logic::Iso::Puzzle
