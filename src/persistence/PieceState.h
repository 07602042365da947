// The saved placement of one puzzle piece.
#pragma once

#include <string>

#include "persistence/PlacementData.h"

namespace Velmora::Logic::Iso::Puzzle {

struct PieceState {
  int id = 0;  // the asset's piece id, which is also the board piece's unique key
  std::string debugName;  // the piece object's name, for logs
  bool placed = false;
  PlacementData placement;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("id", self.id);
    visit("debugName", self.debugName);
    visit("placed", self.placed);
    visit("placement", self.placement);
  }
};

}  // namespace Velmora::Logic::Iso::Puzzle
