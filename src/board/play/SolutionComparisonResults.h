// The result of one solution check: the met and the unmet conditions.
#pragma once

#include <vector>

#include "board/play/SolveCondition.h"

namespace Velmora::Logic::Iso::Puzzle {

class SolutionComparisonResults {
 public:
  // Conditions are the asset's own records, compared by identity.
  void AddCorrectItem(const SolveCondition* condition) { Move(incorrectItems, correctItems, condition); }
  void AddIncorrectItem(const SolveCondition* condition) { Move(correctItems, incorrectItems, condition); }
  void Clear(bool nullify) {
    correctItems.clear();
    incorrectItems.clear();
    if (nullify) cleared_ = true;
  }
  int NumberOfCorrectItems() const { return static_cast<int>(correctItems.size()); }
  int NumberOfIncorrectItems() const { return static_cast<int>(incorrectItems.size()); }
  // 0 when both lists are empty, so a puzzle without conditions is never complete.
  float PercentComplete() const {
    const int total = NumberOfCorrectItems() + NumberOfIncorrectItems();
    return total == 0 ? 0.0f : static_cast<float>(NumberOfCorrectItems()) / static_cast<float>(total);
  }

  std::vector<const SolveCondition*> correctItems;
  std::vector<const SolveCondition*> incorrectItems;

 private:
  static void Move(std::vector<const SolveCondition*>& from, std::vector<const SolveCondition*>& to, const SolveCondition* c) {
    for (auto it = from.begin(); it != from.end(); ++it)
      if (*it == c) {
        from.erase(it);
        break;
      }
    to.push_back(c);
  }
  bool cleared_ = false;
};

}  // namespace Velmora::Logic::Iso::Puzzle
