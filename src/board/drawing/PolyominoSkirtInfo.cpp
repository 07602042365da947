/*
 * Picks the mask list for one facing and returns a pointer into this object, so the result must
 * not outlive it; other facings give null.
 */
#include "board/drawing/PolyominoSkirtInfo.h"

#include "host/core/Log.h"

namespace Velmora::Logic::Iso {

const std::vector<SkirtRegion>* PolyominoSkirtInfo::GetInfoForDirection(Direction direction) const {
  switch (direction) {
    case Direction::UP: return &up;
    case Direction::RIGHT: return &right;
    case Direction::DOWN: return &down;
    case Direction::LEFT: return &left;
    default:
      Host::Log::ErrorFormat("Unhandled direction in polyomino skirt info: {0}", ToText(direction));
      return nullptr;
  }
}

}  // namespace Velmora::Logic::Iso
