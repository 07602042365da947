// The cell sprites of a piece for one stacking and facing, one entry per cell in the piece's cell order.
#pragma once

#include <vector>

#include "board/Direction.h"
#include "board/drawing/CellGraphicInfo.h"

namespace Velmora::Logic::Iso {

struct PieceGraphicConfiguration {
  bool stacked = false;
  Direction direction = Direction::UP;
  std::vector<CellGraphicInfo> graphicSet;
};

}  // namespace Velmora::Logic::Iso
