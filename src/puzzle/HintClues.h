// The hint clues a player has bought in a puzzle, read in one place: the count a save holds (any int
// a damaged or hand-edited file carries) taken into [0, the puzzle's hint clues], and the clue
// arithmetic of the clue panel, the hint window and the engine built on it.
#pragma once

namespace Velmora {
struct HintsState;
}

namespace Velmora::Puzzle {

class PuzzleStoryElement;

struct HintClues {
  // The puzzle's hint clues; 0 without a puzzle.
  static int Total(const PuzzleStoryElement* puzzle);
  // The bought ones the puzzle can show: the saved count clamped to [0, Total].
  static int Bought(const HintsState* hints, const PuzzleStoryElement* puzzle);
  // Every clue the clue panel pages through: the standard ones and the bought ones.
  static int Shown(const HintsState* hints, const PuzzleStoryElement* puzzle);
  static bool SoldOut(const HintsState* hints, const PuzzleStoryElement* puzzle);
  // The 1-based number of the clue the hint window offers next, at most Total.
  static int Offered(const HintsState* hints, const PuzzleStoryElement* puzzle);
  // One more bought, never past Total; false (nothing changed) when sold out.
  static bool TryBuyOne(HintsState& hints, const PuzzleStoryElement* puzzle);
  // Writes the clamped count back into the record, with an error line when the save held another.
  static void Normalize(HintsState& hints, const PuzzleStoryElement* puzzle);
};

}  // namespace Velmora::Puzzle
