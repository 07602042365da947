// What one sprite of a cell shows in one graphic configuration: a frame name (empty hides the
// sprite's object) and its mirroring.
#pragma once

#include <string>

namespace Velmora::Logic::Iso {

struct SpriteInfo {
  std::string name;
  bool hFlip = false;
  bool vFlip = false;
};

}  // namespace Velmora::Logic::Iso
