// A placement with the piece object it is for, as the controller sorts them before placing.
#pragma once

#include "board/grid/IsoPolyomino.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "persistence/PlacementData.h"

namespace Velmora::Logic::Iso::Puzzle {

struct PlacementGamePieceTuple {
  PlacementData Placement;
  Host::Handle<Host::GameObject> GamePieceInst;
  // Looked up on every call; null once the object is gone.
  IsoPolyomino* GamePiecePoly() const { return GamePieceInst ? GamePieceInst->GetComponent<IsoPolyomino>() : nullptr; }
};

// Lower stack positions first: 1 when lhs is larger, -1 when smaller, 0 when equal.
inline int ComparePlacementPieceByStackPosition(const PlacementGamePieceTuple& lhs, const PlacementGamePieceTuple& rhs) {
  return lhs.Placement.stackPosition > rhs.Placement.stackPosition ? 1 : lhs.Placement.stackPosition < rhs.Placement.stackPosition ? -1 : 0;
}

}  // namespace Velmora::Logic::Iso::Puzzle
