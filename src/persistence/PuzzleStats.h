// Statistics of the puzzle being played, kept in the save record.
#pragma once

namespace Velmora {

class PuzzleStats {
 public:
  int numPositionMoves = 0;   // moves that changed a piece's position
  int numRotations = 0;
  int numRemovals = 0;        // removals from the board
  float durationInSec = 0.0f; // time spent working on the puzzle
};

}  // namespace Velmora
