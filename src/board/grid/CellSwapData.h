// A piece to put back after two grids swapped their contents.
#pragma once

#include "board/shapes/Polyomino.h"
#include "framework/Direction.h"
#include "host/objects/Handle.h"

namespace Velmora::Logic::Iso {

class IsoPolyomino;

struct CellSwapData {
  Host::Handle<IsoPolyomino> imo;
  CellCoord gridPoint;
  Direction direction = Direction::UP;
};

}  // namespace Velmora::Logic::Iso
