// A named camera shake: how far, how long and how often the view trembles.
#pragma once

#include <optional>
#include <string_view>

#include "host/math/Vector.h"

namespace Host {

struct CameraShakePreset {
  Vector2 strength;      // world units at the start, fading to nothing
  float duration = 0;    // seconds of game time
  float frequency = 0;   // trembles per second

  // "Small", "Medium", "Large" and "Refuse" (a short sideways shake for a refused action).
  static std::optional<CameraShakePreset> Named(std::string_view name);
};

}  // namespace Host
