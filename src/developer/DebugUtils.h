// Developer shortcuts. The auto-solver moves every piece of the running puzzle to the cell and facing
// its solve condition asks for, through the board's player actions, so selection, statistics, saving
// and the win check run as in play. Synchronous: everything happens inside the call.
#pragma once

#include <vector>

#include "board/play/SolveCondition.h"

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Debugging {

class DebugUtils {
 public:
  using Conditions = std::vector<Logic::Iso::Puzzle::SolveCondition>;

  // Outside a puzzle (no current puzzle or no piece list on the bus) it warns and changes nothing.
  static void CorrectlyPlacePuzzlePieces();
  // A piece without a condition counts as correct; otherwise it must be placed and meet it.
  static bool PieceIsCorrect(const Logic::Iso::IsoPolyomino* piece, const Conditions& solveConditions);
  // Mended: the walk is bounded so it always ends: at most four turns, at most grid width plus height
  // steps, and a piece that its select action leaves on no grid is skipped with a warning. A piece
  // that may not rotate is not turned; each goal not reached is logged as a warning.
  static void PlacePieceCorrectly(Logic::Iso::IsoPolyomino* piece, const Conditions& solveConditions);

 private:
  static const Logic::Iso::Puzzle::SolveCondition* ConditionOf(const Logic::Iso::IsoPolyomino* piece,
                                                                const Conditions& solveConditions);
};

}  // namespace Velmora::Debugging
