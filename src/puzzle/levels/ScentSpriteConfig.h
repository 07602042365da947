// Which image a scent source shows, per scent and location type: the far images for sources facing
// UP or LEFT, the near ones for any other facing; each as unmatched (default) and matched sprite
// names of the source sprite's collection.
// In scene JSON: {"type": "Fish", "locationType": "Lean", "nearConfig": {"defaultSprite": ..., "matchedSprite": ...}, "farConfig": {...}}.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "puzzle/levels/ScentType.h"

namespace Velmora::Puzzle {

struct ScentSpriteDirectionConfig {
  std::string defaultSprite;
  std::string matchedSprite;
};

struct ScentSpriteConfig {
  ScentType type = ScentType::Corlin;
  ScentLocationType locationType = ScentLocationType::Stand;
  ScentSpriteDirectionConfig nearConfig;
  ScentSpriteDirectionConfig farConfig;
};

void from_json(const nlohmann::json& j, ScentSpriteDirectionConfig& c);
void from_json(const nlohmann::json& j, ScentSpriteConfig& c);

}  // namespace Velmora::Puzzle
