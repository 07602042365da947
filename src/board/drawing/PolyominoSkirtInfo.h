// The exposed-side masks of one shape in each facing, one per cell in that facing's point order.
#pragma once

#include <vector>

#include "board/drawing/SkirtRegion.h"
#include "framework/Direction.h"

namespace Velmora::Logic::Iso {

class PolyominoSkirtInfo {
 public:
  std::vector<SkirtRegion> up, right, down, left;
  // Null (logged) for a facing other than UP, RIGHT, DOWN, LEFT.
  const std::vector<SkirtRegion>* GetInfoForDirection(Direction direction) const;
};

}  // namespace Velmora::Logic::Iso
