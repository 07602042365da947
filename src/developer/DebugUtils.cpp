/*
 * Solves the running puzzle by driving its pieces through the board's own actions. It gets the
 * puzzle and its pieces by request over the bus, lifts the placed pieces off their grids, then
 * checks each piece against the condition with its name. A piece that fails is selected, turned,
 * moved and put down, in that order. Pieces are held by handle and tested again after each action.
 */
#include "developer/DebugUtils.h"

#include "board/BoardKeys.h"
#include "board/grid/BoardMessages.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IsoPuzzleSolutionChecker.h"
#include "board/play/PlayKeys.h"
#include "board/play/PlayerAction.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"

namespace Velmora::Debugging {

namespace {

// The story puzzle engine's developer auto-solve falls back to this one, from the moment the library loads.
const bool boundToPuzzleEngine = [] {
  // The constant exists for its initialiser: the lambda runs during static initialisation and
  // stores the solver in the engine's bindings.
  Velmora::Puzzle::PuzzleEngine::Bindings().autoSolveBoard = &DebugUtils::CorrectlyPlacePuzzlePieces;
  return true;
}();

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoGrid;
using Logic::Iso::IsoPolyomino;
using Logic::Iso::Puzzle::SolveCondition;
using Pieces = std::vector<IsoPolyomino*>;

void Act(PlayerAction action, IsoPolyomino* piece) {
  Bus::Command<Logic::Iso::Puzzle::IPerformPlayerAction, PlayerAction, IsoPolyomino*>(action, piece);
}
}  // namespace

// Matches by name and returns the first hit, so a second condition of the same name is never used.
// The pointer leads into the caller's vector and is valid only while that vector stays unchanged.
const SolveCondition* DebugUtils::ConditionOf(const IsoPolyomino* piece, const Conditions& solveConditions) {
  for (const SolveCondition& condition : solveConditions)
    if (condition.name == piece->Name()) return &condition;
  return nullptr;
}

void DebugUtils::CorrectlyPlacePuzzlePieces() {
  if (!Bus::IsRequestRegistered<Puzzle::ICurrentPuzzle, Puzzle::PuzzleStoryElement*>()) {
    Host::Log::Warning("No request registered for the current puzzle. This is likely being called outside of a puzzle.");
    return;
  }
  if (!Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, Pieces>()) {
    Host::Log::Warning(
        "No request registered for the list of puzzle pieces. This is likely being called outside of a puzzle.");
    return;
  }
  const Puzzle::PuzzleStoryElement* puzzle = Bus::Request<Puzzle::ICurrentPuzzle, Puzzle::PuzzleStoryElement*>();
  if (!puzzle || !puzzle->puzzleData) {
    Host::Log::Warning("The current puzzle has no puzzle data; there is nothing to solve.");
    return;
  }
  // The switch the board's own solution check reads, so both judge by the same conditions.
  const Conditions& conditions = Logic::Iso::BoardMessages::Settings().enableAlternateSolutions
                                     ? puzzle->puzzleData->altSolveConditions
                                     : puzzle->puzzleData->solveConditions;

  // Handles: a player action may end a piece's life (a soft transition), and the walk must notice.
  std::vector<Host::Handle<IsoPolyomino>> pieces;
  for (IsoPolyomino* piece : Bus::Request<Logic::Iso::Puzzle::IPuzzlePieces, Pieces>())
    if (piece) pieces.emplace_back(piece);

  // Lifts all placed pieces before any is put back, so none has to be moved around another still
  // lying at its old place.
  for (const auto& piece : pieces) {
    if (!piece || !piece->IsPlaced()) continue;
    IsoGrid* grid = piece->TargetGrid();
    if (!grid) continue;
    grid->TrySetItemUnstable(piece.Get());
    grid->RemoveItem(piece.Get(), true);
  }
  for (const auto& piece : pieces) {
    if (piece && !PieceIsCorrect(piece.Get(), conditions)) PlacePieceCorrectly(piece.Get(), conditions);
  }
}

bool DebugUtils::PieceIsCorrect(const IsoPolyomino* piece, const Conditions& solveConditions) {
  if (!piece) return true;
  const SolveCondition* condition = ConditionOf(piece, solveConditions);
  if (!condition) return true;
  // The placed test comes first, so the condition is not checked for a piece that is off the grid.
  return piece->IsPlaced() && Logic::Iso::Puzzle::IsoPuzzleSolutionChecker::CheckCondition(*condition, piece);
}

void DebugUtils::PlacePieceCorrectly(IsoPolyomino* rawPiece, const Conditions& solveConditions) {
  if (!rawPiece) return;
  const SolveCondition* condition = ConditionOf(rawPiece, solveConditions);
  if (!condition) return;
  const Host::Handle<IsoPolyomino> piece(rawPiece);
  // Copied now because the warnings below may need the name after the piece is gone.
  const std::string name = piece->Name();

  // Whichever action applies, the piece must come out of it alive and with a target grid; the
  // turns and steps below depend on both.
  Act(piece->IsPlaced() ? PlayerAction::HardSelect : PlayerAction::PlaceAndHardSelect, piece.Get());
  if (!piece || !piece->TargetGrid()) {
    Host::Log::WarningFormat("Auto-solve skipped {0}: it could not be put on a grid.", name);
    return;
  }

  // Turning comes before moving, so any shift of the root caused by a turn is still corrected by
  // the walk.
  if (condition->matchRotation) {
    // A piece the player may not turn is not turned for them either.
    for (int turn = 0; turn < 4 && piece && piece->IsRotatable() && piece->currentDirection != condition->direction; ++turn)
      Act(PlayerAction::Rotate, piece.Get());
    if (piece && piece->currentDirection != condition->direction)
      Host::Log::WarningFormat("Auto-solve could not turn {0} to face {1}.", name, ToText(condition->direction));
  }

  if (condition->matchPosition && piece) {
    IsoGrid* grid = piece->TargetGrid();
    // One budget shared by all four directions: an 8 by 6 grid allows 14 steps in total, and a
    // refused step counts too. Without a grid it is 0 and no step is tried.
    int steps = grid ? grid->gridDimensions.x + grid->gridDimensions.y : 0;
    // One cell per step while the root is off in that axis; a refused step ends that direction.
    auto walk = [&](Direction direction, auto offTarget) {
      while (steps > 0 && piece && piece->TargetGrid() && offTarget(piece->RootPos())) {
        --steps;
        if (!piece->TargetGrid()->TryMoveItemInDirection(piece.Get(), direction)) return;
      }
    };
    const auto& target = condition->location;
    // Y grows upwards here: from root (2, 5) to target (4, 3) the piece takes two steps right and
    // two down, and the left and up walks end at once.
    walk(Direction::RIGHT, [&](auto root) { return root.x < target.x; });
    walk(Direction::LEFT, [&](auto root) { return root.x > target.x; });
    walk(Direction::DOWN, [&](auto root) { return root.y > target.y; });
    walk(Direction::UP, [&](auto root) { return root.y < target.y; });
    if (piece && (piece->RootPos().x != target.x || piece->RootPos().y != target.y))
      Host::Log::WarningFormat("Auto-solve could not move {0} to ({1}, {2}).", name, target.x, target.y);
  }

  // Runs even when a goal was missed, so the piece is put down where it got to.
  if (piece) Act(PlayerAction::Place, piece.Get());
}

}  // namespace Velmora::Debugging
