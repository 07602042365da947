// A custom hint target over a guard number of the deduction puzzle: the centre of its cell, which
// lies 0.4 below the number's own iso position.
#pragma once

#include "hints/CustomEnvironmentHintTarget.h"

namespace Velmora::Puzzle::Hints {

class GuardNumberHintTarget : public CustomEnvironmentHintTarget {
 public:
  static constexpr Host::Vector3 IsoCellCenterOffset{0, -0.4f, 0};

  Host::Vector3 CalculateWorldPos() const override;

  static void Describe(Host::ComponentSchema<GuardNumberHintTarget>& s);
};

}  // namespace Velmora::Puzzle::Hints
