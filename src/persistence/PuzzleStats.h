// Counters of the puzzle being played.
#pragma once

namespace Velmora {

struct PuzzleStats {
  int numPositionMoves = 0;
  int numRotations = 0;
  int numRemovals = 0;
  float durationInSec = 0;  // time spent working on the puzzle

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("numPositionMoves", self.numPositionMoves);
    visit("numRotations", self.numRotations);
    visit("numRemovals", self.numRemovals);
    visit("durationInSec", self.durationInSec);
  }
};

}  // namespace Velmora
