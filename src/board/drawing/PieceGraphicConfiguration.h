// The cell sprites of a piece for one stacking and facing, one entry per cell in the piece's cell order.
#pragma once

#include <vector>

#include "board/drawing/CellGraphicInfo.h"
#include "framework/Direction.h"

namespace Velmora::Logic::Iso {

struct PieceGraphicConfiguration {
  bool stacked = false;
  Direction direction = Direction::UP;
  std::vector<CellGraphicInfo> graphicSet;
};

}  // namespace Velmora::Logic::Iso
