// A group of flaggable cells (one solution layout of a flag puzzle).
#pragma once

#include <vector>

#include "puzzle/levels/IFlag.h"

namespace Velmora::Puzzle {

class IFlagSet {
 public:
  virtual ~IFlagSet() = default;
  virtual std::vector<IFlag*> Flags() const = 0;
};

}  // namespace Velmora::Puzzle
