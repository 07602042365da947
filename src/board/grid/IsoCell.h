// One cell object of a piece; a piece has one per polyomino cell, in child order, and the grid puts
// the i-th of them over the tile of the polyomino's i-th cell.
#pragma once

#include "board/grid/IsoObject.h"

namespace Velmora::Logic::Iso {

class IsoCell : public IsoObject {
 public:
  // The cell's background sprite is mirrored horizontally (wall pieces on every wall but the east one).
  bool backgroundFlipX = false;
};

}  // namespace Velmora::Logic::Iso
