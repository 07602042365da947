// One cell of a grid: the scene tile under it and the pieces standing on it, bottom first.
#pragma once

#include <string>

#include "board/grid/IsoStack.h"
#include "board/grid/IsoTile.h"
#include "host/objects/Handle.h"

namespace Velmora::Logic::Iso {

class IsoPolyomino;

struct IsoGridCell {
  Host::Handle<IsoTile> tile;
  IsoStack<IsoPolyomino> polyStack{2};

  // Nothing stands on the cell.
  bool IsOpen() const;
  // A cell without a tile (never the case once built) counts as invalid.
  bool IsValid() const { return tile && tile->isValid; }
  // "{Table, Lamp}": the piece names, bottom first.
  std::string PrintStackContents() const;
};

}  // namespace Velmora::Logic::Iso
