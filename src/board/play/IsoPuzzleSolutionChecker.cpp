// Solution checks.
#include "board/play/IsoPuzzleSolutionChecker.h"

#include <algorithm>

#include "board/grid/BoardMessages.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IIsoPuzzle.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"

namespace Velmora::Logic::Iso::Puzzle {
namespace {

using Bus = GrandCentralDispatch;

// Compares the pieces on the board with the active solve conditions of the loaded puzzle. The
// asset and the pieces are fetched through the request bus at each check, so the caller hands in
// neither. CheckSolution sorts the conditions into met and unmet and holds the asset while its
// results point into it; the two single-piece queries store nothing. Both ways rest on
// CheckCondition for the actual comparison.
std::shared_ptr<const PuzzleAsset> CurrentAsset() {
  if (!Bus::IsRequestRegistered<IPlayableIsoPuzzle>()) return nullptr;
  const IPlayableIsoPuzzle* board = Bus::Request<IPlayableIsoPuzzle>();
  const IMasterPuzzleData* data = board ? board->GetMasterPuzzleData() : nullptr;
  return data ? data->Puzzle() : nullptr;
}

const std::vector<SolveCondition>& ActiveSet(const PuzzleAsset& asset) { return IsoPuzzleSolutionChecker::ActiveConditions(asset); }

}  // namespace

SolutionComparisonResults* IsoPuzzleSolutionChecker::CheckSolution() {
  // Cleared before source_ is replaced, because the old entries point at conditions inside the old
  // asset.
  if (results_)
    results_->Clear(false);
  else
    results_ = std::make_unique<SolutionComparisonResults>();
  source_ = CurrentAsset();
  // Without an asset the caller gets the emptied object, with neither correct nor incorrect items.
  if (!source_) return results_.get();
  std::vector<IsoPolyomino*> pieces;
  if (Bus::IsRequestRegistered<IPuzzlePieces, std::vector<IsoPolyomino*>>())
    pieces = Bus::Request<IPuzzlePieces, std::vector<IsoPolyomino*>>();
  for (const SolveCondition& condition : ActiveSet(*source_)) {
    // The name always selects the candidates, whatever matchName says.
    const bool met = std::any_of(pieces.begin(), pieces.end(), [&](const IsoPolyomino* p) {
      return p && p->Name() == condition.name && CheckCondition(condition, p);
    });
    if (met)
      results_->AddCorrectItem(&condition);
    else
      results_->AddIncorrectItem(&condition);
  }
  return results_.get();
}

const std::vector<SolveCondition>& IsoPuzzleSolutionChecker::ActiveConditions(const PuzzleAsset& asset) {
  return BoardMessages::Settings().enableAlternateSolutions ? asset.altSolveConditions : asset.solveConditions;
}

void IsoPuzzleSolutionChecker::ClearResults() {
  if (!results_) return;
  results_->Clear(true);
  results_.reset();
  source_.reset();
}

bool IsoPuzzleSolutionChecker::CheckCondition(const SolveCondition& c, const IsoPolyomino* piece) {
  // A piece that is not placed fails even when all the match flags are off.
  if (!piece || !piece->IsPlaced()) return false;
  if (c.matchName && piece->Name() != c.name) return false;
  if (c.matchPosition && piece->RootPos() != c.location.ToGridPoint2()) return false;
  // The main direction or any alternate will do: with main A and alternates B and C, a piece
  // facing B passes and one facing D fails.
  if (c.matchRotation && piece->currentDirection != c.direction &&
      std::find(c.alternateDirections.begin(), c.alternateDirections.end(), piece->currentDirection) ==
          c.alternateDirections.end())
    return false;
  return true;
}

bool IsoPuzzleSolutionChecker::PieceIsCorrect(const IsoPolyomino* piece) {
  const auto asset = CurrentAsset();
  if (!asset || !piece) return false;
  // The first condition with this name decides. If a name has two conditions and the piece meets
  // only the second, this returns false while PieceMeetsAnyCondition returns true.
  for (const SolveCondition& c : ActiveSet(*asset))
    if (c.name == piece->Name()) return CheckCondition(c, piece);
  return false;
}

bool IsoPuzzleSolutionChecker::PieceMeetsAnyCondition(const IsoPolyomino* piece) {
  const auto asset = CurrentAsset();
  if (!asset || !piece) return false;
  for (const SolveCondition& c : ActiveSet(*asset))
    if (c.name == piece->Name() && CheckCondition(c, piece)) return true;
  return false;
}

}  // namespace Velmora::Logic::Iso::Puzzle
