// The player actions of the playable board controller and the solution check that follows a placement.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "board/BoardKeys.h"
#include "board/grid/BoardMessages.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/WallGrid.h"
#include "board/play/IPersistentTargetManager.h"
#include "board/play/PlayableIsoPuzzleController.h"
#include "board/shapes/PolyominoFactory.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"

namespace Velmora::Logic::Iso::Puzzle {
namespace {

using Bus = GrandCentralDispatch;

// Carries out player actions on a given or lifted piece and reports successes over the bus.
// PerformPlayerAction is the centre: it checks the piece and its grid, hands the work to the grid
// or a helper, then broadcasts and, after some placements, checks the solution. Two selections
// exist side by side: the lifted piece from BoardMessages, and the persistent target held by a
// manager looked up on the bus. Without that manager the target helpers do nothing. Selecting
// while a piece is lifted first goes through AutomaticSetDown, and stops if that fails.
IPersistentTargetManager* TargetManager() {
  return Bus::IsRequestRegistered<IPersistentTargetManager>() ? Bus::Request<IPersistentTargetManager>() : nullptr;
}
IsoPolyomino* PersistentTarget() {
  auto* manager = TargetManager();
  return manager ? manager->PersistentTarget() : nullptr;
}
void SetPersistentTarget(IsoPolyomino* piece) {
  if (auto* manager = TargetManager()) manager->SetPersistentTarget(piece);
}
void ClearPersistentTarget() {
  if (auto* manager = TargetManager()) manager->ClearPersistentTarget();
}
void Performed(PlayerAction action, IsoPolyomino* piece) {
  Bus::Broadcast<IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(action, piece);
}

// The free spot nearest the grid's middle for a piece put on the board from the shelf: a root where
// the piece, turned to its spawn facing, has every cell on a valid tile with nothing standing on it.
// Nearest by straight distance; ties go to the lower x, then the lower y, so the choice never varies.
std::optional<CellCoord> FreeRootNearMiddle(const IsoGrid& grid, const IsoPolyomino& piece) {
  // A probe shape is turned and moved about in place of the real piece, which stays untouched
  // until a root is found.
  auto poly = PolyominoFactory::MakePolyomino(piece.polyominoType, piece.shape);
  if (!poly) return std::nullopt;
  // One clockwise turn for each step the spawn facing lies past UP, so two steps past give two
  // turns. A difference below 0 or above 3 turns nothing.
  const int turns = static_cast<int>(piece.spawnDirection) - static_cast<int>(Direction::UP);
  for (int i = 0; i < turns && turns < 4; ++i) poly->Rotate(RotationDirection::Clockwise);
  // Whole-number division: a 5 by 4 grid has its middle at (2, 2).
  const CellCoord middle{grid.gridDimensions.x / 2, grid.gridDimensions.y / 2};
  std::vector<CellCoord> roots;
  for (int x = 0; x < grid.gridDimensions.x; ++x)
    for (int y = 0; y < grid.gridDimensions.y; ++y) roots.push_back({x, y});
  // Squared distance sorts the same as true distance, so no root is taken.
  const auto distance = [&](CellCoord c) { return (c.x - middle.x) * (c.x - middle.x) + (c.y - middle.y) * (c.y - middle.y); };
  // The sort must be stable: the roots were listed by x, then y, and that order settles ties.
  // Around (2, 2), the cells (1, 2) and (2, 1) are both at distance 1, and (1, 2) is tried first.
  std::stable_sort(roots.begin(), roots.end(), [&](CellCoord a, CellCoord b) { return distance(a) < distance(b); });
  for (CellCoord root : roots) {
    poly->SetRoot(root);
    const bool free = std::all_of(poly->Points().begin(), poly->Points().end(), [&](CellCoord p) {
      const IsoGridCell* cell = grid.GetGridCell(p);
      // A null cell counts as not free, so a root that leaves part of the piece without a cell is
      // passed over.
      return cell && cell->IsValid() && cell->IsOpen();
    });
    if (free) return root;
  }
  return std::nullopt;
}

// Lists the actions that need the piece to be on a grid already. The PlaceAnd... actions are left
// out because PutOnBoard finds them a grid. An action whose case uses the grid pointer directly
// must be listed here, or it could run with null.
bool NeedsGrid(PlayerAction action) {
  switch (action) {
    case PlayerAction::Place:
    case PlayerAction::Remove:
    case PlayerAction::Rotate:
    case PlayerAction::Stack:
    case PlayerAction::Unstack:
    case PlayerAction::Select:
    case PlayerAction::HardSelect: return true;
    default: return false;
  }
}

}  // namespace

bool PlayableIsoPuzzleController::PerformPlayerActionOnSelection(PlayerAction action) {
  IsoPolyomino* active = BoardMessages::ActiveObject();
  if (!active) {
    Host::Log::ErrorFormat(
        "Attempted to perform player action {0} on the selected puzzle piece, but there isn't one. You probably meant to "
        "trigger the variant of the command allowing a puzzle piece to be passed in.",
        action);
    return false;
  }
  return PerformPlayerAction(action, active);
}

// Returns true only when the action was carried out and broadcast. A null piece, a missing grid, a
// refusal by the grid and a tap that merely deselects all give false.
bool PlayableIsoPuzzleController::PerformPlayerAction(PlayerAction action, IsoPolyomino* piece) {
  if (!piece) return false;
  IsoGrid* grid = piece->TargetGrid();
  if (NeedsGrid(action) && !grid) {
    Host::Log::ErrorFormat("Player action {0} on piece {1}, which is on no grid, was ignored.", action, piece->Name());
    return false;
  }
  bool result = false;
  switch (action) {
    case PlayerAction::Place:
      // With several items in the active selection the whole stack is set down, otherwise just the
      // piece.
      result = grid->activeSelectionState.HasMultiItemStack() ? grid->TrySetStackStable(piece) : grid->TrySetItemStable(piece);
      break;
    case PlayerAction::Remove:
      // Mended: the grid's own answer, so a refused removal is not reported as done.
      result = grid->RemoveItem(piece, true);
      break;
    case PlayerAction::Rotate:
      result = grid->Rotate(piece, RotationDirection::Clockwise);
      break;
    case PlayerAction::Stack:
      result = grid->TrySetStackStable(piece);
      if (!result) Host::Log::Error("Attempted to stack a puzzle piece while the placement of the active selection is invalid.");
      break;
    case PlayerAction::Unstack:
      result = grid->TryUnstackPolyFromStack(grid->activeSelectionState.GetStackTop(), piece);
      if (!result) Host::Log::Error("Attempted to unstack a puzzle piece while the placement of the active selection is invalid.");
      break;
    case PlayerAction::Select:
      // Select runs as HardSelect, and the nested call does the reporting under that name.
      // Answering false here keeps the same act from being broadcast twice.
      PerformPlayerAction(PlayerAction::HardSelect, piece);
      return false;
    case PlayerAction::SoftSelect: result = SoftSelect(piece); break;
    case PlayerAction::HardSelect: result = HardSelect(piece); break;
    case PlayerAction::PlaceAndSoftSelect: result = PlaceAndSelect(piece, true); break;
    case PlayerAction::PlaceAndHardSelect: result = PlaceAndSelect(piece, false); break;
    default: return false;
  }
  if (!result) return false;
  Performed(action, piece);
  if (action == PlayerAction::Place || action == PlayerAction::PlaceAndSoftSelect) CheckSolution();
  return true;
}

// Sets down whatever is lifted so that another piece can be selected. Nothing lifted counts as
// success; a lifted piece without a grid, or one the grid refuses, gives false. It broadcasts
// Stack or Place itself, because the caller reports only its own action.
bool PlayableIsoPuzzleController::AutomaticSetDown() {
  IsoPolyomino* lifted = BoardMessages::ActiveObject();
  if (!lifted) return true;
  IsoGrid* grid = lifted->TargetGrid();
  if (!grid) return false;
  // Read once before the set-down, so the same answer picks both the grid call and the action
  // reported.
  const bool stack = grid->activeSelectionState.currentPlacementTest.IsStackable();
  const bool done = stack ? grid->TrySetStackStable(lifted) : grid->TrySetItemStable(lifted);
  if (done) Performed(stack ? PlayerAction::Stack : PlayerAction::Place, lifted);
  return done;
}

// Works as a toggle. With nothing lifted, a first tap on a piece makes it the target and returns
// true; a second tap clears it and returns false, so no action is broadcast. If another piece is
// lifted, that one is set down first and the tapped one becomes the target.
bool PlayableIsoPuzzleController::SoftSelect(IsoPolyomino* piece) {
  if (IsoPolyomino* lifted = BoardMessages::ActiveObject()) {
    if (!AutomaticSetDown()) return false;
    // Compares with the pointer taken before the set-down, as the active object may have changed
    // since.
    if (lifted == piece) {
      ClearPersistentTarget();
      return false;
    }
  } else if (PersistentTarget() == piece) {
    ClearPersistentTarget();
    return false;
  }
  SetPersistentTarget(piece);
  return true;
}

bool PlayableIsoPuzzleController::HardSelect(IsoPolyomino* piece) {
  if (IsoPolyomino* lifted = BoardMessages::ActiveObject()) {
    if (!AutomaticSetDown()) return false;
    if (lifted == piece) {
      ClearPersistentTarget();
      return false;
    }
  }
  IsoGrid* grid = piece->TargetGrid();
  // Needed although PerformPlayerAction checks the grid too: PlaceAndSelect calls this method
  // directly.
  if (!grid) return false;
  // Lifting starts from the effective bottom of the stack the piece stands in; without one, the
  // piece itself is lifted.
  IsoPolyomino* bottom = grid->GetEffectiveStackBottom(piece);
  return grid->TrySetItemUnstable(bottom ? bottom : piece);
}

bool PlayableIsoPuzzleController::PlaceAndSelect(IsoPolyomino* piece, bool soft) {
  if (BoardMessages::ActiveObject() && !AutomaticSetDown()) {
    Bus::Broadcast<IIndicateIllegalPlacement>();
    return false;
  }
  if (!PutOnBoard(piece)) return false;
  if (soft)
    SoftSelect(piece);
  else
    HardSelect(piece);
  // The piece is on the board by now, so the action counts as done whatever the selection
  // answered.
  return true;
}

// Takes the first enabled grid of the piece's kind, and only that one: if it has no free spot,
// later grids are not tried.
bool PlayableIsoPuzzleController::PutOnBoard(IsoPolyomino* piece) {
  IsoGrid* grid = nullptr;
  if (piece->targetGridType != IsoGridType::Floor) {
    for (WallGrid* g : WallGrids())
      if (g->enabled()) { grid = g; break; }
  } else {
    for (FloorGrid* g : FloorGrids())
      if (g->enabled()) { grid = g; break; }
  }
  if (!grid) {
    Host::Log::ErrorFormat("No enabled grid takes piece {0}; it stays off the board.", piece->Name());
    return false;
  }
  // Mended: the piece always went to the middle cell, over a piece standing there (refused, glowing
  // red). It goes to the free spot nearest the middle; on a full board it stays on the shelf.
  const std::optional<CellCoord> root = FreeRootNearMiddle(*grid, *piece);
  if (!root) {
    Host::Log::InfoFormat("No free cell on grid {0} takes piece {1}; it stays on the shelf.", grid->Name(), piece->Name());
    Bus::Broadcast<IIndicateIllegalPlacement>();
    return false;
  }
  grid->PlaceItem(piece, *root, piece->spawnDirection);
  // Activated only after a spot was found, so the early returns leave the object's active state as
  // it was.
  piece->gameObject()->SetActive(true);
  return true;
}

// Does nothing until the checker exists, which is created just before the pieces are first placed,
// and nothing after Unload has dropped it.
void PlayableIsoPuzzleController::CheckSolution() {
  if (!checker_) return;
  const SolutionComparisonResults* results = checker_->CheckSolution();
  if (!results) return;
  // Approximately 1 within a relative tolerance: with whole counts, every condition met and at least one.
  if (std::fabs(results->PercentComplete() - 1.0f) <= 0.000001f) {
    Host::Log::Info("YOU WIN!!");
    Bus::Broadcast<IPuzzleSolved>();
  }
}

}  // namespace Velmora::Logic::Iso::Puzzle
