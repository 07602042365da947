// The sprites of one cell of a piece object: a background, an optional foreground and optional
// further foregrounds. Handles, so a destroyed sprite object reads as absent.
#pragma once

#include <vector>

#include "host/objects/Handle.h"
#include "host/sprites/Sprite.h"

namespace Velmora::Logic::Iso {

struct CellGraphic {
  Host::Handle<Host::Sprite> background;
  Host::Handle<Host::Sprite> foreground;
  std::vector<Host::Handle<Host::Sprite>> additionalForeground;
};

}  // namespace Velmora::Logic::Iso
