// An integer interval with both ends included.
#pragma once

#include <cstdint>
#include <limits>

#include "host/core/Random.h"

namespace Velmora {

struct IntRange {
  std::int32_t min = 0;
  std::int32_t max = 0;

  IntRange() = default;
  IntRange(std::int32_t min_, std::int32_t max_) : min(min_), max(max_) {}

  bool IsValueInRange(std::int32_t intValue) const { return min <= intValue && intValue <= max; }
  // Uniform over min..max, both ends included; drawn from the game's seedable random source.
  std::int32_t RandomValue() const {
    return max < std::numeric_limits<std::int32_t>::max() ? Host::Random::Range(min, max + 1) : Host::Random::Range(min, max);
  }
};

}  // namespace Velmora
