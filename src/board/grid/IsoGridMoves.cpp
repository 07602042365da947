// The grid operations that change the board: placing, moving, turning, lifting, setting down,
// unstacking, removing and swapping. Every change is announced on the bus.
#include <algorithm>

#include "board/grid/BoardMessages.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/IsoTile.h"
#include "board/shapes/PolyominoFactory.h"
#include "host/core/Log.h"

namespace Velmora::Logic::Iso {
namespace {
bool Contains(const PolyList& list, const IsoPolyomino* p) { return std::find(list.begin(), list.end(), p) != list.end(); }
}  // namespace

// --- Putting pieces on a grid.

bool IsoGrid::PrepareItem(IsoPolyomino* item, CellCoord gridPoint, Direction direction) {
  // Mended: a root at an extreme cell overflowed the shape's cells and the shift back onto the grid.
  if (!IsWithinCellReach(gridPoint)) {
    // The range check comes before any cell is built, so a refusal at this point leaves the item's
    // old shape and facing as they were.
    Host::Log::ErrorFormat("Piece {0} cannot be placed at ({1}, {2}) on grid {3}: no board reaches that cell.",
                           item->Name(), gridPoint.x, gridPoint.y, Name());
    return false;
  }
  auto poly = PolyominoFactory::MakePolyomino(item->polyominoType, item->shape);
  if (!poly) {
    Host::Log::ErrorFormat("Piece {0} names a shape the table does not list: {1} {2}", item->Name(), item->polyominoType,
                           item->shape);
    return false;
  }
  // The item takes its new cells here, and the root and any shift are then applied through poly. A
  // refusal further down leaves the item with the new shape and facing, but the callers stop
  // before parenting, testing or announcing it.
  item->SetPolyomino(poly);
  // Fresh cells face UP, so the recorded facing is first set to match them. SetDirection then
  // starts from a facing that agrees with the cells.
  item->SetDirectionShallow(Direction::UP);
  item->SetDirection(direction);
  // The root is set after the turn, so the fit check and the shift back onto the grid both work on
  // the cells in their final facing.
  poly->SetRoot(gridPoint);
  if (!FitsGrid(*poly)) {
    Host::Log::ErrorFormat("Piece {0} does not fit grid {1} facing {2}.", item->Name(), Name(), item->currentDirection);
    return false;
  }
  // Mended: a placement reaching beyond the grid is shifted back onto it, so no query ever reads
  // a cell outside the grid.
  if (!IsPolyominoEntirelyOnGrid(poly.get())) poly->Translate(CalcTranslationBackOnGrid(*poly));
  return true;
}

void IsoGrid::PlaceItem(IsoPolyomino* item, CellCoord gridPoint, Direction direction) {
  BasePlaceItem(item, gridPoint, direction);
}

// The piece must be captured before the placement test: the test reads the captured selection to
// choose a stacking position, and the set-down reads it again. If the set-down is refused, the
// piece stays on the grid as the lifted, active one. Place is announced in both cases, after the
// Stable message when the set-down succeeds.
void IsoGrid::BasePlaceItem(IsoPolyomino* item, CellCoord gridPoint, Direction direction) {
  if (!item) return;
  activeSelectionState.CaptureSingle(item);
  if (!PrepareItem(item, gridPoint, direction)) return;
  item->SetParent(&transform());
  UpdateIsoCellPositions(item);
  PerformGridPlacementTest(item);
  item->SetIsPlaced(true);
  if (!TrySetItemStable(item)) {
    item->SetUnstable();
    UpdatePolyGraphicsBasedOnPlacementTest();
    BoardMessages::ActiveObjectChanged(item);
  }
  BoardMessages::IsoGridChanged(item, IISoGridAction::Place);
}

// Unlike BasePlaceItem, this sends a stackable result straight to the stack set-down and marks the
// piece placed only after the attempt. The order of calls shapes the stack: a piece loaded onto
// empty cells becomes the bottom there, and later ones are tested against it.
void IsoGrid::PlaceItemFromSaveFile(IsoPolyomino* item, CellCoord gridPoint, Direction direction) {
  if (!item) return;
  activeSelectionState.CaptureSingle(item);
  if (!PrepareItem(item, gridPoint, direction)) return;
  item->SetParent(&transform());
  UpdateIsoCellPositions(item);
  PerformGridPlacementTest(item);
  if (activeSelectionState.currentPlacementTest.IsStackable()) {
    TrySetStackStable(item);
  } else if (!TrySetItemStable(item)) {
    item->SetUnstable();
    BoardMessages::ActiveObjectChanged(item);
  }
  item->SetIsPlaced(true);
  BoardMessages::IsoGridChanged(item, IISoGridAction::Place);
  activeSelectionState.currentPlacementTest.Reset();
}

void IsoGrid::PlaceItem(IsoPolyomino* item, IsoTile* tile) { BasePlaceItem(item, tile); }

// Puts the piece on this grid still lifted: no set-down is tried, it enters no cell stack, and the
// change is announced as Move, not Place. The placement test still runs, so a later set-down has a
// live result to act on.
void IsoGrid::BasePlaceItem(IsoPolyomino* item, IsoTile* tile) {
  if (!item || !tile) return;
  // Mended: the piece carried onto this grid becomes its single lifted selection, facing the way
  // its fresh cells do, so the drag's following moves act on it and not on a stale selection.
  activeSelectionState.CaptureSingle(item);
  if (!PrepareItem(item, GetPointOnGrid(tile), Direction::UP)) return;
  item->SetParent(&transform());
  item->SetIsPlaced(true);
  item->SetUnstable();
  UpdateIsoCellPositions(item);
  PerformGridPlacementTest(item);
  BoardMessages::IsoGridChanged(item, IISoGridAction::Move);
}

// --- Moving and turning the lifted selection.

bool IsoGrid::Move(IsoPolyomino* isoPoly, CellCoord translationVector) {
  // A move farther than any board reaches would overflow the cells before the on-grid check.
  if (!isoPoly || !isoPoly->GetPolyomino() || !IsWithinCellReach(translationVector)) return false;
  // The move is tried on a clone, so a refusal leaves the real cells untouched. Only the footprint
  // of isoPoly decides; the rest of the selection follows it.
  auto moved = isoPoly->GetPolyomino()->TranslateClone(translationVector);
  if (!IsPolyominoEntirelyOnGrid(moved.get())) return false;
  const PolyList selection = Selection();
  TranslatePolysWithoutBoundsCheck(selection, translationVector);
  // A piece outside the selection has not been moved by the line above and is shifted here. The
  // check keeps a selected piece from moving twice.
  if (!Contains(selection, isoPoly)) isoPoly->GetPolyomino()->Translate(translationVector);
  UpdateIsoCellPositions(selection);
  // The previous test result belongs to the old cells. It has to be renewed before the graphics
  // update, which reads the stacking target from it.
  PerformGridPlacementTest(isoPoly);
  UpdatePolyGraphicsBasedOnPlacementTest();
  BoardMessages::RefreshMovementController(isoPoly);
  BoardMessages::IsoGridChanged(isoPoly, selection.size() > 1 ? IISoGridAction::MoveStack : IISoGridAction::Move);
  return true;
}

// Turns a pair of tiles into a translation: from the tile at (2, 3) to the one at (4, 3) gives (2,
// 0). Only the difference counts, so the piece need not have its root on currentTile.
bool IsoGrid::Move(IsoPolyomino* imo, const IsoTile* currentTile, const IsoTile* targetTile) {
  return Move(imo, GetPointOnGrid(targetTile) - GetPointOnGrid(currentTile));
}

bool IsoGrid::Rotate(IsoPolyomino* isoPoly, RotationDirection direction) {
  if (!isoPoly || !isoPoly->GetPolyomino()) return false;
  auto turned = isoPoly->GetPolyomino()->RotateClone(direction);
  // Mended: a shape longer than the grid in the turned facing cannot be shifted back onto it; the
  // turn is refused instead of leaving cells outside the grid.
  if (!FitsGrid(*turned)) return false;
  // The shift is measured on the turned clone. If the turn would put a cell at x = -1 on an
  // otherwise fitting shape, the shift is (1, 0), and the whole selection receives it.
  const CellCoord shift = IsPolyominoEntirelyOnGrid(turned.get()) ? CellCoord{} : CalcTranslationBackOnGrid(*turned);
  PolyList selection = Selection();
  if (!Contains(selection, isoPoly)) selection = {isoPoly};
  // The argument order selects the overload: direction before shift means turn first, then
  // translate, which is the order the shift was computed for.
  TransformPolysWithoutBoundsCheck(selection, direction, shift);
  UpdateIsoCellPositions(selection);
  // The cells are already turned, so only the recorded facing of each piece has to catch up.
  for (IsoPolyomino* p : selection) p->RotateShallow(direction);
  PerformGridPlacementTest(isoPoly);
  UpdatePolyGraphicsBasedOnPlacementTest();
  BoardMessages::RefreshMovementController(isoPoly);
  BoardMessages::IsoGridChanged(isoPoly, selection.size() > 1 ? IISoGridAction::RotateStack : IISoGridAction::Rotate);
  return true;
}

// Replaces the piece's cells with a turned clone and updates its facing. Nothing is checked
// against the grid, no test is run and no message is sent, so a caller that needs those must see
// to them itself.
void IsoGrid::ShallowRotate(IsoPolyomino* item, RotationDirection direction) {
  if (!item || !item->GetPolyomino()) return;
  item->SetPolyomino(item->GetPolyomino()->RotateClone(direction));
  item->RotateShallow(direction);
}

// --- Lifting and setting down.

bool IsoGrid::TrySetItemUnstable(IsoPolyomino* basePoly) {
  if (!basePoly || !basePoly->IsSelectable() || !basePoly->GetPolyomino()) return false;
  IsoPolyomino* lifted = BoardMessages::ActiveObject();
  // Lifting the piece that is already lifted counts as success and leaves the selection and its
  // test alone.
  if (lifted == basePoly) return true;
  if (lifted) {
    // Only one selection may be lifted at a time, so the earlier one is set down first, on the
    // grid it is hovering over, which may be another than this one. If that fails, the new lift is
    // refused and the old selection stays lifted.
    IsoGrid* liftedGrid = lifted->TargetGrid() ? lifted->TargetGrid() : this;
    if (liftedGrid->activeSelectionState.currentPlacementTest.IsStackable()) {
      // Two neighbours in the stack about to form cannot trade places this way. If Lamp hovers
      // over Table, Table is the target of Lamp, so a request to lift Table is refused; the line
      // above covers the reverse case, where the lifted piece would go underneath.
      if (GetEffectiveStackTargetFor(basePoly) == lifted) return false;
      if (liftedGrid->GetEffectiveStackTargetFor(lifted) == basePoly) return false;
      if (!liftedGrid->TrySetStackStable(lifted)) return false;
    } else if (!liftedGrid->TrySetItemStable(lifted)) {
      return false;
    }
  }
  // The capture reads the stack out of the cells, so it has to come before the cells are cleared;
  // afterwards there would be nothing left to find.
  activeSelectionState.CaptureFullStackAt(basePoly, *this);
  for (auto p : basePoly->GetPolyomino()->Points()) ClearCellStackAt(p);
  // A lifted piece is in no cell stack, also where an upper piece reaches past the base's cells.
  for (IsoPolyomino* piece : Selection())
    if (piece && piece->GetPolyomino())
      for (auto p : piece->GetPolyomino()->Points()) RemoveFromCellStackAt(p, piece);
  for (IsoPolyomino* piece : Selection()) piece->SetUnstable();
  // The test runs once the lifted pieces have left the cells. Otherwise they would be found as the
  // stack to stand on.
  PerformGridPlacementTest(basePoly);
  UpdateActivePolyStackGraphics();
  BoardMessages::ActiveObjectChanged(basePoly);
  return true;
}

// Sets down a single lifted piece and returns true only if it now rests on the grid. A selection
// of several pieces, or a place underneath a stack, is handed to TrySetStackStable. An illegal
// place is announced and leaves the piece lifted with its test still live.
bool IsoGrid::TrySetItemStable(IsoPolyomino* poly) {
  if (!poly) return false;
  if (activeSelectionState.HasMultiItemStack()) {
    Host::Log::Warning("TODO: TrySetItemStable should not be called with a stack.");
    return TrySetStackStable(poly);
  }
  auto& test = activeSelectionState.currentPlacementTest;
  // Mended: with no live test nothing is lifted, and a stale test must not set a resting piece down again.
  if (!test.IsActive) return false;
  if (!test.IsLegal()) {
    BoardMessages::SetStableFailed(poly);
    return false;
  }
  // Mended: a piece whose test found a place under a stack goes under it, as the stack set-down
  // does, instead of on top of a piece that may not carry it.
  if (test.IsStackable() && test.IsStackableUnder()) return TrySetStackStable(poly);
  poly->SetParent(&transform());
  SetPolyStable(poly);
  // The piece is in the cells by now, so the test ends before the redraw; stack queries then read
  // the cells instead of counting the piece a second time as lifted.
  test.EndTest();
  UpdateGraphicsForStablePoly(poly);
  BoardMessages::ActiveObjectChanged(nullptr);
  BoardMessages::IsoGridChanged(poly, IISoGridAction::Stable);
  return true;
}

bool IsoGrid::TrySetStackStable(IsoPolyomino* basePoly) {
  auto& test = activeSelectionState.currentPlacementTest;
  if (!basePoly || !test.IsActive) return false;
  if (!test.IsLegal()) {
    BoardMessages::SetStableFailed(basePoly);
    return false;
  }
  PolyList selection = Selection();
  // A selection that does not start with basePoly is not the stack the caller means, so basePoly
  // is set down alone.
  if (selection.empty() || selection.front() != basePoly) selection = {basePoly};
  for (IsoPolyomino* p : selection) p->SetParent(&transform());
  // Going underneath is the exception: it needs a stackable result that is not an over result, and
  // cells that are not both valid and empty. On empty cells the pieces are simply pushed, bottom
  // first.
  const bool over = test.IsStackableOver() || (test.gridIsValid && test.gridIsEmpty) || !test.IsStackable();
  IsoPolyomino* bottom = over ? PlaceStackOnCellStacks(selection) : PlaceStackUnderCellStacks(selection);
  for (IsoPolyomino* p : selection) p->SetStable();
  test.EndTest();
  UpdateGraphicsForStablePoly(bottom);
  BoardMessages::ActiveObjectChanged(nullptr);
  // The message goes out for the whole resulting stack, not just the pieces set down, because
  // pieces that were already resting may now have a new position in it.
  for (IsoPolyomino* p : GetStablePolyStackAt(bottom)) BoardMessages::IsoGridChanged(p, IISoGridAction::Stable);
  return true;
}

// The whole stack is set down first, and unstackPoly is lifted out of it one frame later. True
// therefore means that the lift has been started, not that it has happened.
bool IsoGrid::TryUnstackPolyFromStack(IsoPolyomino* unstackPoly, IsoPolyomino* basePoly) {
  if (!TrySetStackStable(basePoly)) {
    Host::Log::Info("Failed to set the stack stable.");
    return false;
  }
  BoardMessages::StartCoroutine(UnstackPoly(unstackPoly));
  return true;
}

Host::Routine IsoGrid::UnstackPoly(IsoPolyomino* poly) {
  // Handles, not the raw pointers, survive the frame wait: either object may be gone by then.
  Host::Handle<IsoGrid> self(this);
  Host::Handle<IsoPolyomino> piece(poly);
  co_yield nullptr;
  if (!self || !piece || !piece->GetPolyomino()) co_return;
  self->activeSelectionState.CaptureSingle(piece.Get());
  piece->SetUnstable();
  // The piece leaves its cells before the test. While still in them it could be the top of the
  // very stack it is tested against.
  for (auto p : piece->GetPolyomino()->Points()) self->RemoveFromCellStackAt(p, piece.Get());
  self->PerformGridPlacementTest(piece.Get());
  self->UpdateActivePolyStackGraphics();
  BoardMessages::ActiveObjectChanged(piece.Get());
}

// --- Removing.

bool IsoGrid::RemoveItem(IsoPolyomino* poly, bool removeFromBoard) {
  if (!poly) return false;
  // A resting piece can go only if nothing stands on it, while a lifted selection goes as a whole
  // and must be named by its bottom piece.
  if (poly->IsStable()) {
    if (!IsOnlyPolyInStableStack(poly)) {
      Host::Log::ErrorFormat("Attempted to remove stable poly {0} from grid {1} when it is not the top item.", poly->Name(), Name());
      return false;
    }
    RemoveSingleItem(poly, removeFromBoard);
    if (removeFromBoard) BoardMessages::ActiveObjectChanged(nullptr);
    return true;
  }
  if (activeSelectionState.GetStackBottom() != poly) {
    Host::Log::ErrorFormat(
        "Attempted to remove unstable poly {0} from grid {1} which is not in the active selection somehow and is not the base poly.",
        poly->Name(), Name());
    return false;
  }
  const PolyList selection = Selection();
  // Pieces leave from the top down: for {Table, Lamp}, Lamp goes first and then Table.
  for (auto it = selection.rbegin(); it != selection.rend(); ++it) RemoveSingleItem(*it, removeFromBoard);
  activeSelectionState.currentPlacementTest.EndTest();
  if (removeFromBoard) BoardMessages::ActiveObjectChanged(nullptr);
  return true;
}

// With removeFromBoard false the piece is only taken out of its cells and its parent; it stays
// active and placed, and no Remove is announced. SwapGridCells relies on this to carry pieces
// across.
void IsoGrid::RemoveSingleItem(IsoPolyomino* isoPoly, bool removeFromBoard) {
  if (!isoPoly) return;
  if (isoPoly->GetPolyomino())
    for (auto p : isoPoly->GetPolyomino()->Points()) RemoveFromCellStackAt(p, isoPoly);
  isoPoly->SetParent(nullptr);
  if (!removeFromBoard) return;
  isoPoly->gameObject()->SetActive(false);
  isoPoly->SetIsPlaced(false);
  BoardMessages::IsoGridChanged(isoPoly, IISoGridAction::Remove);
}

// Empties the cell stacks only. The pieces themselves keep their parent, placed flag and active
// state. It is refused during a live test, whose stacking target may be standing in one of these
// cells.
void IsoGrid::ClearItemsFromGrid() {
  if (activeSelectionState.currentPlacementTest.IsActive) {
    Host::Log::Error("Attempted to clear all items from the grid while a selection is active.");
    return;
  }
  for (IsoGridCell& cell : grid.Cells()) cell.polyStack.Clear();
}

void IsoGrid::SwapGridCells(IsoGrid& target) {
  // The same points are used on both grids, so equal width and height are required before anything
  // is touched.
  if (target.grid.width() != grid.width() || target.grid.height() != grid.height()) {
    Host::Log::ErrorFormat("Grids {0} and {1} differ in size and cannot swap their pieces.", Name(), target.Name());
    return;
  }
  std::vector<std::pair<Host::Handle<IsoPolyomino>, CellCoord>> mine, theirs;
  for (int i = 0; i < grid.Count(); ++i) {
    const CellCoord point = grid.PointAt(i);
    if (IsoPolyomino* p = GetBottomPolyAt(point); p && RemoveItem(p, false)) mine.emplace_back(p, point);
    if (IsoPolyomino* p = target.GetBottomPolyAt(point); p && target.RemoveItem(p, false)) theirs.emplace_back(p, point);
  }
  // Placing starts only after the collecting loop has visited both grids, so pieces collected from
  // one side are out of the cells before the others arrive.
  for (auto& [piece, point] : mine)
    if (piece) target.PlaceItem(piece.Get(), point, Direction::UP);
  for (auto& [piece, point] : theirs)
    if (piece) PlaceItem(piece.Get(), point, Direction::UP);
}

// --- Stack building blocks.

void IsoGrid::SetPolyStable(IsoPolyomino* poly) {
  if (!poly || !poly->GetPolyomino()) return;
  // The piece is entered in each cell it covers, on top of what is there. No legality check is
  // made here; the caller has done that.
  for (auto p : poly->GetPolyomino()->Points()) PushOnCellStackAt(p, poly);
  poly->SetStable();
}

void IsoGrid::PushOnCellStackAt(CellCoord pt, IsoPolyomino* poly) {
  // A piece appears at most once in a cell's stack, so pushing it again changes nothing. A point
  // off the grid is skipped.
  if (IsoGridCell* cell = GetGridCell(pt); cell && !cell->polyStack.Contains(poly)) cell->polyStack.Push(poly);
}

void IsoGrid::RemoveFromCellStackAt(CellCoord pt, IsoPolyomino* poly) {
  if (IsoGridCell* cell = GetGridCell(pt)) cell->polyStack.Remove(poly);
}

void IsoGrid::ClearCellStackAt(CellCoord pt) {
  if (IsoGridCell* cell = GetGridCell(pt)) cell->polyStack.Clear();
}

void IsoGrid::InsertIntoCellStackAt(CellCoord pt, int stackPosition, IsoPolyomino* poly) {
  if (IsoGridCell* cell = GetGridCell(pt); cell && !cell->polyStack.Contains(poly)) cell->polyStack.Insert(stackPosition, poly);
}

IsoPolyomino* IsoGrid::PlaceStackOnCellStacks(const PolyList& src) {
  for (IsoPolyomino* piece : src)
    if (piece && piece->GetPolyomino())
      for (auto p : piece->GetPolyomino()->Points()) PushOnCellStackAt(p, piece);
  // The bottom is looked up after the push. It may be a piece that was already resting there: Lamp
  // put onto {Table} returns Table.
  return src.empty() ? nullptr : GetBottomPolyAt(src.front()->RootPos());
}

IsoPolyomino* IsoGrid::PlaceStackUnderCellStacks(const PolyList& src) {
  // Each insertion at 0 pushes the earlier ones up, so the pieces are taken top first to keep
  // their order. Putting {A, B} under {C} gives {B, C} and then {A, B, C}.
  for (auto it = src.rbegin(); it != src.rend(); ++it)
    if (*it && (*it)->GetPolyomino())
      for (auto p : (*it)->GetPolyomino()->Points()) InsertIntoCellStackAt(p, 0, *it);
  return src.empty() ? nullptr : src.front();
}

PolyList IsoGrid::GetStablePolyStackAt(const IsoPolyomino* basePoly) const {
  PolyList out;
  if (!basePoly || !basePoly->GetPolyomino()) return out;
  // Collects cell by cell, each stack bottom first, and lists a piece once even if it covers
  // several cells. The result can hold pieces that share only some of the cells of basePoly.
  for (auto p : basePoly->GetPolyomino()->Points())
    for (IsoPolyomino* piece : GetCellStackAt(p).Items())
      if (piece && !Contains(out, piece)) out.push_back(piece);
  return out;
}

// Being on top is enough, despite the name: in every covered cell the stack must hold a single
// piece or have poly as its top. For {Table, Lamp} this is true for Lamp and false for Table.
bool IsoGrid::IsOnlyPolyInStableStack(const IsoPolyomino* poly) const {
  if (!poly || !poly->GetPolyomino()) return false;
  for (auto p : poly->GetPolyomino()->Points()) {
    const auto& stack = GetCellStackAt(p);
    if (!(stack.Count() == 1 || stack.Peek() == poly)) return false;
  }
  return true;
}

}  // namespace Velmora::Logic::Iso
