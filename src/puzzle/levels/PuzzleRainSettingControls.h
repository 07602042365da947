// One weather preset of the chapter-4 storm. In scene JSON: {"sunGradientAlpha": 0.6,
// "blackRectAlpha": 0.2, "rainAmount": 0.3, "thunderDelay": 1.5, "lightningScale": 0.8}.
#pragma once

#include <nlohmann/json.hpp>

namespace Velmora::Puzzle {

struct PuzzleRainSettingControls {
  float sunGradientAlpha = 0;
  float blackRectAlpha = 0;
  float rainAmount = 0;
  float thunderDelay = 0;  // seconds from a flash to its thunder
  // Size factor of a lightning sprite, peak alpha of its flash, square root of the thunder's volume.
  float lightningScale = 1;
};

// Every field may be left out; one of the wrong kind throws, which the scene loader reports with
// the file and the field.
inline void from_json(const nlohmann::json& j, PuzzleRainSettingControls& c) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a rain preset is an object", &j);
  auto read = [&](const char* key, float& out) {
    if (j.contains(key)) out = j.at(key).get<float>();
  };
  read("sunGradientAlpha", c.sunGradientAlpha);
  read("blackRectAlpha", c.blackRectAlpha);
  read("rainAmount", c.rainAmount);
  read("thunderDelay", c.thunderDelay);
  read("lightningScale", c.lightningScale);
}

}  // namespace Velmora::Puzzle
