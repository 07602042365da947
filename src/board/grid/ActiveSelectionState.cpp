// Capturing and reading the lifted selection.
#include "board/grid/ActiveSelectionState.h"

#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"

namespace Velmora::Logic::Iso {

void ActiveSelectionState::CaptureSingle(IsoPolyomino* isoPoly) { selectedStack.Assign({isoPoly}); }
void ActiveSelectionState::CaptureStack(const std::vector<IsoPolyomino*>& list) { selectedStack.Assign(list); }
IsoPolyomino* ActiveSelectionState::GetStackBottom() const { return selectedStack.Root(); }
IsoPolyomino* ActiveSelectionState::GetStackTop() const { return selectedStack.Peek(); }

// The old selection is dropped before the base is checked, so a null base or one without a shape
// leaves the selection empty. The Contains test is needed because a piece stands in the stack of
// each cell it covers: stacks [A, B] and [A, C] give A, B, C.
void ActiveSelectionState::CaptureFullStackAt(IsoPolyomino* stackBase, IsoGrid& grid) {
  selectedStack.Clear();
  if (!stackBase || !stackBase->GetPolyomino()) return;
  for (auto p : stackBase->GetPolyomino()->Points())
    for (IsoPolyomino* piece : grid.GetCellStackAt(p).Items())
      if (piece && !selectedStack.Contains(piece)) selectedStack.Push(piece);
}

IsoPolyomino* ActiveSelectionState::GetStackTopAt(CellCoord gridPt) const {
  // The last index is the top of the stack; an empty selection starts at -1 and falls through to
  // null.
  for (int i = selectedStack.Count() - 1; i >= 0; --i) {
    IsoPolyomino* piece = selectedStack[i];
    if (piece && piece->GetPolyomino() && piece->GetPolyomino()->Contains(gridPt)) return piece;
  }
  return nullptr;
}

// Every cell is compared with the piece found at the root position. Null matches null, so a shape
// that no selected piece covers also gives true.
bool ActiveSelectionState::HasSingleStackTopAt(IsoPolyomino* poly) const {
  if (!poly || !poly->GetPolyomino()) return false;
  IsoPolyomino* atRoot = GetStackTopAt(poly->RootPos());
  for (auto p : poly->GetPolyomino()->Points())
    if (GetStackTopAt(p) != atRoot) return false;
  return true;
}

}  // namespace Velmora::Logic::Iso
