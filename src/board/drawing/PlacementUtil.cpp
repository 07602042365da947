/*
 * Decides whether a piece may lie on a cell openly, by stacking, or not at all.
 * GetCellPlacementValidity asks the other methods in turn, and they reach the cell through the
 * piece's own target grid. A missing piece, grid or cell therefore ends as Illegal. The answers
 * are worked out afresh on each call and change nothing on the board.
 */
#include "board/drawing/PlacementUtil.h"

#include "board/grid/BoardSettings.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoGridCell.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/IsoTile.h"
#include "framework/GrandCentralDispatch.h"

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;

namespace {

bool SmartStacking() {
  // The registration is checked before the request; with no settings on the bus, smart stacking
  // counts as off.
  if (!Bus::IsRequestRegistered<IBoardSettings, BoardSettings*>()) return false;
  const BoardSettings* settings = Bus::Request<IBoardSettings, BoardSettings*>();
  return settings && settings->enableSmartStacking;
}

}  // namespace

CellPlacementValidity PlacementUtil::GetCellPlacementValidity(const IsoPolyomino* piece, CellCoord cell) {
  if (!piece) return CellPlacementValidity::Illegal;
  // A piece that cannot move is legal just where it already lies, whatever else is on those cells.
  if (!piece->CanMove)
    return PuzzlePieceOverlapsGridCoord(piece, cell) ? CellPlacementValidity::LegalOpen : CellPlacementValidity::Illegal;
  // Open placement is tested first, so stacking rules matter only for cells that are invalid or
  // occupied.
  if (CellIsValid(piece, cell) && CellIsOpen(piece, cell)) return CellPlacementValidity::LegalOpen;
  if (CanStackAtTargetCoord(piece, cell)) return CellPlacementValidity::LegalStackable;
  return CellPlacementValidity::Illegal;
}

bool PlacementUtil::PuzzlePieceOverlapsGridCoord(const IsoPolyomino* piece, CellCoord cell) {
  return piece && piece->GetPolyomino() && piece->GetPolyomino()->Contains(cell);
}

IsoGridCell* PlacementUtil::GetGridCell(const IsoPolyomino* piece, CellCoord cell) {
  IsoGrid* grid = piece ? piece->TargetGrid() : nullptr;
  return grid ? grid->GetGridCell(cell) : nullptr;
}

bool PlacementUtil::CellIsValid(const IsoPolyomino* piece, CellCoord cell) {
  const IsoGridCell* c = GetGridCell(piece, cell);
  return c && c->IsValid();
}

bool PlacementUtil::CellIsOpen(const IsoPolyomino* piece, CellCoord cell) {
  const IsoGridCell* c = GetGridCell(piece, cell);
  return c && c->polyStack.Peek() == nullptr;
}

bool PlacementUtil::CanStackAtTargetCoord(const IsoPolyomino* piece, CellCoord cell) {
  const IsoGridCell* c = GetGridCell(piece, cell);
  return c && CanStackAtTargetCell(piece, c);
}

IsoPolyomino* PlacementUtil::GetStackTarget(const IsoPolyomino* piece, const IsoGridCell* cell) {
  if (!cell || cell->polyStack.IsEmpty()) return nullptr;
  // A piece already in the stack is judged against the one directly below it: at index 2 the
  // target is index 1. A negative result, as for index 0, falls back to the top of the stack.
  int i = cell->polyStack.IndexOf(piece) - 1;
  if (i < 0) i = cell->polyStack.Count() - 1;
  return cell->polyStack[i];
}

bool PlacementUtil::CanStackAtTargetCell(const IsoPolyomino* piece, const IsoGridCell* cell) {
  // From here on the piece is dereferenced, so callers must pass a real one; CanStackAtTargetCoord
  // ensures this, as a null piece yields no cell.
  if (!cell || cell->polyStack.Peek() == nullptr) return false;
  const IsoPolyomino* target = GetStackTarget(piece, cell);
  bool result = target && piece->CanStackOntoItem(target);
  // Smart stacking can only add permission. It asks the reverse question, whether the stack's
  // bottom piece could go onto the top of the lifted stack, and either yes is enough.
  if (SmartStacking())
    if (const IsoPolyomino* bottom = cell->polyStack.Root())
      if (IsoGrid* grid = piece->TargetGrid())
        if (const IsoPolyomino* liftedTop = grid->activeSelectionState.GetStackTop())
          result = result || bottom->CanStackOntoItem(liftedTop);
  return result;
}

}  // namespace Velmora::Logic::Iso
