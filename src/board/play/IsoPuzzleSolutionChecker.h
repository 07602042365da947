// Decides how much of the puzzle is solved: each condition of the active set (the alternative one
// when the configuration says so) is met when any puzzle piece of its name passes CheckCondition.
#pragma once

#include <memory>
#include <vector>

#include "board/play/SolutionComparisonResults.h"
#include "board/play/SolveCondition.h"

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Logic::Iso::Puzzle {

struct PuzzleAsset;

class IPuzzleSolutionChecker {
 public:
  virtual ~IPuzzleSolutionChecker() = default;
  virtual SolutionComparisonResults* CheckSolution() = 0;
  virtual void ClearResults() = 0;
};

class IsoPuzzleSolutionChecker : public IPuzzleSolutionChecker {
 public:
  // The same results object on every call until ClearResults; null when no board controller answers.
  SolutionComparisonResults* CheckSolution() override;
  void ClearResults() override;
  const SolutionComparisonResults* Results() const { return results_.get(); }

  static bool CheckCondition(const SolveCondition& condition, const IsoPolyomino* puzzlePiece);
  static bool PieceIsCorrect(const IsoPolyomino* puzzlePiece);
  // The set the board checks: the alternate conditions while alternate solutions are on.
  static const std::vector<SolveCondition>& ActiveConditions(const PuzzleAsset& asset);
  // True when any condition of the set in use that names the piece is met by it (not only the first).
  static bool PieceMeetsAnyCondition(const IsoPolyomino* puzzlePiece);

 private:
  std::unique_ptr<SolutionComparisonResults> results_;
  // Keeps the conditions the results point at alive.
  std::shared_ptr<const PuzzleAsset> source_;
};

}  // namespace Velmora::Logic::Iso::Puzzle
