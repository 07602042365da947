// One entry of the piece shelf: the piece, and the shelf's cell height.
#pragma once

#include "board/grid/IsoPolyomino.h"
#include "host/objects/Handle.h"
#include "ui/lists/ScrollableData.h"

namespace Velmora::UI {

class PuzzlePieceShelfData : public ScrollableData {
 public:
  PuzzlePieceShelfData(Logic::Iso::IsoPolyomino* piece, float cellHeight) : ScrollableData(cellHeight), piece(piece) {}

  // Reads empty once the piece is gone (a soft transition unloads pieces).
  Host::Handle<Logic::Iso::IsoPolyomino> piece;
};

}  // namespace Velmora::UI
