// What one cell shows in one piece graphic configuration.
#pragma once

#include <vector>

#include "board/drawing/SpriteInfo.h"

namespace Velmora::Logic::Iso {

struct CellGraphicInfo {
  SpriteInfo backgroundInfo;
  SpriteInfo foregroundInfo;
  std::vector<SpriteInfo> additionalForegroundInfo;
};

}  // namespace Velmora::Logic::Iso
