// One entry of the piece tray: the piece's scene object.
#pragma once

#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "ui/lists/ScrollableData.h"

namespace Velmora::QuibShared {

class PuzzlePieceScrollData : public UI::ScrollableData {
 public:
  explicit PuzzlePieceScrollData(float cellHeight) : ScrollableData(cellHeight) {}
  PuzzlePieceScrollData(float cellHeight, Host::GameObject* piece) : ScrollableData(cellHeight), PuzzlePiece(piece) {}

  Host::Handle<Host::GameObject> PuzzlePiece;
};

}  // namespace Velmora::QuibShared
