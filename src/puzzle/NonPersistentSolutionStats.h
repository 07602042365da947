// Counts of correctly and incorrectly placed items of the running puzzle; never saved.
#pragma once

namespace Velmora::Puzzle {

struct NonPersistentSolutionStats {
  int numPuzzleItemsCorrect = 0;
  int numPuzzleItemsIncorrect = 0;

  int TotalNumPuzzleItems() const { return numPuzzleItemsCorrect + numPuzzleItemsIncorrect; }
  // With no items at all this is 0 rather than 0/0.
  float PercentageComplete() const {
    const int total = TotalNumPuzzleItems();
    return total == 0 ? 0.0f : static_cast<float>(numPuzzleItemsCorrect) / static_cast<float>(total);
  }
};

}  // namespace Velmora::Puzzle
