// The game's random source: seedable and injectable, so headless runs repeat exactly.
#pragma once

#include <cstdint>
#include <functional>

namespace Host {

class Random {
 public:
  // A uniform float in [0, 1).
  static float value();
  // [min, max) for integers (max exclusive), [min, max] for floats.
  static int Range(int min, int max);
  static float Range(float min, float max);

  static void InitState(std::uint64_t seed);
  // Replaces the generator (tests inject fixed sequences); an empty function restores the default.
  // The function returns a uniform value in [0, 1).
  static void SetGenerator(std::function<double()> generator);
};

}  // namespace Host
