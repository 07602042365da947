// The saved placement of a puzzle's pieces. No piece states means nothing was saved: the board then
// starts from the asset's own pre-placements.
#pragma once

#include <vector>

#include "persistence/PieceState.h"

namespace Velmora::Logic::Iso::Puzzle {

struct PuzzleState {
  std::vector<PieceState> pieceStates;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("pieceStates", self.pieceStates);
  }
};

}  // namespace Velmora::Logic::Iso::Puzzle
