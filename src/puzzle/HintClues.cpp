// The bought hint clues of a puzzle, clamped once and counted the same way everywhere.
#include "puzzle/HintClues.h"

#include <algorithm>

#include "host/core/Log.h"
#include "persistence/HintsState.h"
#include "puzzle/PuzzleStoryElement.h"

namespace Velmora::Puzzle {

int HintClues::Total(const PuzzleStoryElement* puzzle) { return puzzle ? static_cast<int>(puzzle->hintClues.size()) : 0; }

// Clamps to 0..Total: with 3 hint clues, a stored 5 counts as 3 and -2 as 0; null hints or a null
// puzzle give 0.
int HintClues::Bought(const HintsState* hints, const PuzzleStoryElement* puzzle) {
  return hints ? std::clamp(hints->numCluesPurchased, 0, Total(puzzle)) : 0;
}

int HintClues::Shown(const HintsState* hints, const PuzzleStoryElement* puzzle) {
  return (puzzle ? static_cast<int>(puzzle->clues.size()) : 0) + Bought(hints, puzzle);
}

// A null puzzle is sold out, as 0 >= 0, so TryBuyOne refuses it.
bool HintClues::SoldOut(const HintsState* hints, const PuzzleStoryElement* puzzle) { return Bought(hints, puzzle) >= Total(puzzle); }

// The number of the next clue to buy, held at the total: 1 of 3 bought gives 2, 3 of 3 gives 3.
int HintClues::Offered(const HintsState* hints, const PuzzleStoryElement* puzzle) {
  return std::min(Bought(hints, puzzle) + 1, Total(puzzle));
}

bool HintClues::TryBuyOne(HintsState& hints, const PuzzleStoryElement* puzzle) {
  if (SoldOut(&hints, puzzle)) return false;
  // Counts up from the clamped value, so a stored -2 becomes 1, not -1.
  hints.numCluesPurchased = Bought(&hints, puzzle) + 1;
  return true;
}

void HintClues::Normalize(HintsState& hints, const PuzzleStoryElement* puzzle) {
  const int bought = Bought(&hints, puzzle);
  // A count already in range is left alone and logs nothing.
  if (bought == hints.numCluesPurchased) return;
  Host::Log::ErrorFormat("The save holds {0} bought hint clues for {1}, which has {2}; read as {3}.", hints.numCluesPurchased,
                         puzzle ? puzzle->nameId : std::string("no puzzle"), Total(puzzle), bought);
  hints.numCluesPurchased = bought;
}

}  // namespace Velmora::Puzzle
