// How one skirt region is drawn: iso offset from the piece cell's iso position, mirroring and frame.
#pragma once

#include <string>

#include "host/math/Vector.h"

namespace Velmora::Logic::Iso {

class SkirtRegionInfo {
 public:
  SkirtRegionInfo(Host::Vector3 isoOffset_, bool hFlip_, bool vFlip_, std::string spriteName_)
      : isoOffset(isoOffset_), hFlip(hFlip_), vFlip(vFlip_), spriteName(std::move(spriteName_)) {}
  const Host::Vector3 isoOffset;
  const bool hFlip;
  const bool vFlip;
  const std::string spriteName;
};

}  // namespace Velmora::Logic::Iso
