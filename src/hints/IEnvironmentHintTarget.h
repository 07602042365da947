// Something in the puzzle world a hint marker can stand over: a name and a point in world space,
// computed afresh on every call.
#pragma once

#include <string>

#include "host/math/Vector.h"

namespace Velmora::Puzzle::Hints {

class IEnvironmentHintTarget {
 public:
  virtual ~IEnvironmentHintTarget() = default;
  virtual std::string Name() const = 0;
  virtual Host::Vector3 CalculateWorldPos() const = 0;
};

}  // namespace Velmora::Puzzle::Hints
