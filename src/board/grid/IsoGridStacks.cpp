// Cell and stack queries, the effective view of the lifted selection and the placement test.
#include <algorithm>

#include "board/grid/BoardMessages.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "host/core/Log.h"

namespace Velmora::Logic::Iso {
namespace {
// One shared empty stack lets GetCellStackAt return a reference for points off the grid, where no
// cell exists to refer to.
const IsoStack<IsoPolyomino>& EmptyStack() {
  static const IsoStack<IsoPolyomino> empty{0};
  return empty;
}
// A missing piece or one without cells yields an empty list, so loops over it do nothing. Queries
// for which that must mean no, such as AllCellsValidForPolyomino, test for the empty list
// themselves.
const std::vector<CellCoord>& CellsOf(const IsoPolyomino* poly) {
  static const std::vector<CellCoord> none;
  return poly && poly->GetPolyomino() ? poly->GetPolyomino()->Points() : none;
}
bool Contains(const PolyList& list, const IsoPolyomino* p) { return std::find(list.begin(), list.end(), p) != list.end(); }
int IndexIn(const PolyList& list, const IsoPolyomino* p) {
  auto it = std::find(list.begin(), list.end(), p);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}
}  // namespace

IsoGridCell* IsoGrid::GetGridCell(CellCoord p) { return grid.TryGet(p); }
const IsoGridCell* IsoGrid::GetGridCell(CellCoord p) const { return grid.TryGet(p); }

const IsoStack<IsoPolyomino>& IsoGrid::GetCellStackAt(CellCoord pt) const {
  const IsoGridCell* cell = GetGridCell(pt);
  return cell ? cell->polyStack : EmptyStack();
}

// The stack under the root cell stands for the whole piece in the queries below. Null means there
// is no such cell, which differs from a cell with an empty stack.
const IsoStack<IsoPolyomino>* IsoGrid::RootStackOf(const IsoPolyomino* piece) const {
  if (!piece || !piece->GetPolyomino()) return nullptr;
  const IsoGridCell* cell = GetGridCell(piece->RootPos());
  return cell ? &cell->polyStack : nullptr;
}

bool IsoGrid::AllCellsValidForPolyomino(const IsoPolyomino* poly) const {
  const auto& cells = CellsOf(poly);
  if (cells.empty()) return false;
  for (auto p : cells) {
    const IsoGridCell* cell = GetGridCell(p);
    if (!cell || !cell->IsValid()) return false;
  }
  return true;
}

// The piece itself does not count as an obstacle when it is alone in a cell. Points off the grid
// read as empty, so this result means little without the validity check beside it.
bool IsoGrid::AllCellsEmptyForPolyomino(const IsoPolyomino* poly) const {
  for (auto p : CellsOf(poly)) {
    const auto& stack = GetCellStackAt(p);
    if (!(stack.Count() == 0 || (stack.Count() == 1 && stack[0] == poly))) return false;
  }
  return true;
}

// Stacks match only if they hold the same piece objects in the same order; two different pieces of
// one type do not match.
bool IsoGrid::StacksMatch(const IsoStack<IsoPolyomino>& a, const IsoStack<IsoPolyomino>& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 0; i < a.Count(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Stacking needs one common stack under the whole piece. With {Table} under one cell and nothing
// under the other, the stacks differ and the answer is false.
bool IsoGrid::StacksMatchForPolyCells(const IsoPolyomino* poly) const {
  if (!poly || !poly->GetPolyomino()) return false;
  const auto& root = GetCellStackAt(poly->RootPos());
  for (auto p : CellsOf(poly))
    if (!StacksMatch(GetCellStackAt(p), root)) return false;
  return true;
}

// Returns the position, counted from 1, at which src would join dst, or -1 for none. Lamp over
// {Table} gives 1 + 1 = 2, and a piece that can go under Table gives 1. Going on top is tried
// first, so it wins when both would be possible.
int IsoGrid::DetermineStackInsertionIndex(const IsoStack<IsoPolyomino>& dst, const IsoStack<IsoPolyomino>& src) {
  if (dst.Count() == 0 || src.Count() == 0) return -1;
  IsoPolyomino* srcBottom = src.Root();
  IsoPolyomino* srcTop = src.Peek();
  if (srcBottom && srcBottom->CanStackOntoItem(dst.Peek())) return dst.Count() + 1;
  if (!BoardMessages::Settings().enableSmartStacking) return -1;
  IsoPolyomino* dstBottom = dst.Root();
  if (dstBottom && dstBottom->CanStackOntoItem(srcTop)) {
    // Only a single piece may slide underneath, which is the case when its top and bottom are the
    // same object.
    if (srcTop == srcBottom) return 1;
    Host::Log::Warning(
        "Stack insertion test determined that a stack with more than one polyomino could be stacked underneath another "
        "polyomino. This use-case has not been implemented.");
  }
  return -1;
}

bool IsoGrid::IsStackTopUniqueForPolyCells(const IsoPolyomino* poly) const {
  if (!poly || !poly->GetPolyomino()) return false;
  IsoPolyomino* top = GetTopPolyAt(poly->RootPos());
  for (auto p : CellsOf(poly))
    if (GetTopPolyAt(p) != top) return false;
  return true;
}

int IsoGrid::GetStackHeight(const IsoPolyomino* poly) const {
  const auto* stack = RootStackOf(poly);
  return stack ? stack->Count() : 0;
}

// This position counts from 0, with -1 for a piece not found. The effective, stable and savable
// positions count from 1, with 0 for not found.
int IsoGrid::GetStackPosition(const IsoPolyomino* poly) const {
  const auto* stack = RootStackOf(poly);
  return stack ? stack->IndexOf(poly) : -1;
}

PolyList IsoGrid::GetUnstackableList(const IsoPolyomino* poly) const {
  PolyList out;
  for (auto p : CellsOf(poly)) {
    const auto& stack = GetCellStackAt(p);
    // Only the top piece of a stack of two or more can be taken off. It is listed once, however
    // many cells it covers.
    if (stack.Count() > 1 && !Contains(out, stack.Peek())) out.push_back(stack.Peek());
  }
  return out;  // empty stands for none
}

// Looser than AllCellsEmptyForPolyomino on stacks but stricter at the edge: the piece may be the
// top of a taller stack, while a point off the grid fails. For Lamp in {Table, Lamp} this is true
// and the other is false.
bool IsoGrid::GridIsEmptyForItem(const IsoPolyomino* imo) const {
  for (auto p : CellsOf(imo)) {
    if (!grid.Contains(p)) return false;
    const auto& stack = GetCellStackAt(p);
    if (stack.Count() != 0 && stack.Peek() != imo) return false;
  }
  return true;
}

bool IsoGrid::CanPlaceItemOnGrid(const IsoPolyomino* imo) const {
  return AllCellsValidForPolyomino(imo) && GridIsEmptyForItem(imo);
}

bool IsoGrid::IsPointOnGrid(float x, float y) const {
  return grid.Contains({static_cast<int>(x), static_cast<int>(y)});
}

std::vector<CellCoord> IsoGrid::GetValidNeighbors(CellCoord point) const {
  std::vector<CellCoord> out;
  for (auto n : Host::Neighbours(point))
    if (grid.Contains(n)) out.push_back(n);
  return out;
}

// Looks at the grid's bounds only; tiles and pieces in the way are left to the placement test.
bool IsoGrid::CanItemMoveInDirection(const IsoPolyomino* item, Direction direction) const {
  const auto& cells = CellsOf(item);
  if (cells.empty()) return false;
  const CellCoord step = GetGridPointTranslation(direction);
  for (auto p : cells)
    if (!grid.Contains(p + step)) return false;
  return true;
}

PolyList IsoGrid::GetEffectiveStackForActiveSelection() const {
  PolyList list = Selection();
  const auto& test = activeSelectionState.currentPlacementTest;
  if (!test.IsStackable() || list.empty()) return list;
  const auto* below = RootStackOf(list.front());
  if (!below) return list;
  const PolyList stack = below->Items();
  // Joins the lifted pieces with the resting stack as if they had been set down, still bottom
  // first. Lamp hovering over {Table} gives {Table, Lamp}; a lifted Table that would go under
  // {Lamp} gives {Table, Lamp} too. The cells themselves are not changed.
  if (test.IsStackableOver())
    list.insert(list.begin(), stack.begin(), stack.end());
  else
    list.insert(list.end(), stack.begin(), stack.end());
  return list;
}

// True means the piece belongs to the stack the live test would form, and effective is then never
// empty, so callers may take its front. On false they must ignore effective and read the cells
// instead.
bool IsoGrid::InEffectiveStack(const IsoPolyomino* piece, PolyList& effective) const {
  if (!activeSelectionState.currentPlacementTest.IsActive || !piece) return false;
  effective = GetEffectiveStackForActiveSelection();
  return Contains(effective, piece);
}

bool IsoGrid::IsAffectedByActivePlacement(const IsoPolyomino* isoPoly) const {
  PolyList effective;
  return InEffectiveStack(isoPoly, effective);
}

bool IsoGrid::IsEffectivelyInStack(const IsoPolyomino* piece) const { return GetEffectiveStackSizeFor(piece) > 1; }

bool IsoGrid::IsEffectivelyStackedOnAnother(const IsoPolyomino* piece) const {
  PolyList effective;
  if (InEffectiveStack(piece, effective)) return effective.front() != piece;
  const auto* stack = RootStackOf(piece);
  return stack && stack->Count() > 0 && stack->Root() != piece;
}

int IsoGrid::GetEffectiveStackSizeFor(const IsoPolyomino* piece) const {
  PolyList effective;
  if (InEffectiveStack(piece, effective)) return static_cast<int>(effective.size());
  const auto* stack = RootStackOf(piece);
  return stack ? stack->Count() : 0;
}

IsoPolyomino* IsoGrid::GetEffectiveStackBottom(const IsoPolyomino* piece) const {
  PolyList effective;
  if (InEffectiveStack(piece, effective)) return effective.front();
  const auto* stack = RootStackOf(piece);
  return stack ? stack->Root() : nullptr;
}

int IsoGrid::GetEffectiveStackPosition(const IsoPolyomino* piece) const {
  PolyList effective;
  // Within the effective stack {Table, Lamp}, Table has index 0 and position 1, and Lamp has
  // position 2.
  if (InEffectiveStack(piece, effective)) return IndexIn(effective, piece) + 1;
  const auto* stack = RootStackOf(piece);
  return stack ? stack->IndexOf(piece) + 1 : 0;
}

// Gives the piece directly below, or null for the bottom one. A piece found neither in the
// effective stack nor in its root cell is logged as an error, so null alone does not tell the two
// cases apart.
IsoPolyomino* IsoGrid::GetEffectiveStackTargetFor(const IsoPolyomino* isoPoly) const {
  PolyList effective;
  if (InEffectiveStack(isoPoly, effective)) {
    const int index = IndexIn(effective, isoPoly);
    return index > 0 ? effective[index - 1] : nullptr;
  }
  const auto* stack = RootStackOf(isoPoly);
  const int index = stack ? stack->IndexOf(isoPoly) : -1;
  if (index < 0) {
    Host::Log::ErrorFormat("Unable to find IsoPolyomino ({0}) expected to be in polyStack in grid cell {1}.",
                           isoPoly ? isoPoly->Name() : std::string(), isoPoly ? isoPoly->RootPos() : CellCoord{});
    return nullptr;
  }
  return index > 0 ? (*stack)[index - 1] : nullptr;
}

IsoPolyomino* IsoGrid::GetEffectiveStackTargeterFor(const IsoPolyomino* isoPoly) const {
  PolyList effective;
  if (InEffectiveStack(isoPoly, effective)) {
    const int index = IndexIn(effective, isoPoly);
    // The mirror of GetEffectiveStackTargetFor: the piece directly above, or null for the top one.
    return index + 1 < static_cast<int>(effective.size()) ? effective[index + 1] : nullptr;
  }
  const auto* stack = RootStackOf(isoPoly);
  const int index = stack ? stack->IndexOf(isoPoly) : -1;
  if (index < 0) {
    Host::Log::ErrorFormat("Unable to find IsoPolyomino ({0}) expected to be in polyStack in grid cell {1}.",
                           isoPoly ? isoPoly->Name() : std::string(), isoPoly ? isoPoly->RootPos() : CellCoord{});
    return nullptr;
  }
  return index + 1 < stack->Count() ? (*stack)[index + 1] : nullptr;
}

// A resting piece under a hovering selection is not a stable top either, since its stack is about
// to change. The stable queries below share this rule.
bool IsoGrid::IsStableStackTop(const IsoPolyomino* piece) const {
  if (IsAffectedByActivePlacement(piece)) return false;
  const auto* stack = RootStackOf(piece);
  return stack && stack->Count() > 0 && stack->Peek() == piece;
}

bool IsoGrid::IsStableStackBottom(const IsoPolyomino* piece) const {
  if (IsAffectedByActivePlacement(piece)) return false;
  const auto* stack = RootStackOf(piece);
  return stack && stack->Count() > 0 && stack->Root() == piece;
}

IsoPolyomino* IsoGrid::GetStableStackBottom(const IsoPolyomino* piece) const {
  if (IsAffectedByActivePlacement(piece)) return nullptr;
  const auto* stack = RootStackOf(piece);
  return stack ? stack->Root() : nullptr;
}

int IsoGrid::GetStableStackPosition(const IsoPolyomino* isoPoly) const {
  if (IsAffectedByActivePlacement(isoPoly)) return 0;
  return GetSavableStackPosition(isoPoly);
}

// Reads the cells alone and ignores a live test. A resting Table with Lamp hovering over it has
// position 1 here but 0 from GetStableStackPosition, while the lifted Lamp, which is in no cell
// stack, gets 0 from both.
int IsoGrid::GetSavableStackPosition(const IsoPolyomino* isoPoly) const {
  const auto* stack = RootStackOf(isoPoly);
  return stack ? stack->IndexOf(isoPoly) + 1 : 0;
}

void IsoGrid::UpdatePolyGraphicsInStack(const PolyList& list) {
  for (IsoPolyomino* p : list)
    if (p) p->UpdateGraphicRepresentation();
}

void IsoGrid::UpdateAllPolyGraphics() {
  PolyList seen;
  for (const IsoGridCell& cell : grid.Cells()) {
    IsoPolyomino* bottom = cell.polyStack.Root();
    // A bottom piece covering several cells is met once per cell; remembering it keeps its stack
    // from being refreshed again each time.
    if (!bottom || Contains(seen, bottom)) continue;
    seen.push_back(bottom);
    UpdatePolyGraphicsInStack(cell.polyStack.Items());
  }
  if (BoardMessages::ActiveObject()) UpdatePolyGraphicsInStack(GetEffectiveStackForActiveSelection());
}

void IsoGrid::UpdateActivePolyStackGraphics() { UpdatePolyGraphicsInStack(GetEffectiveStackForActiveSelection()); }

void IsoGrid::UpdateGraphicsForStablePoly(IsoPolyomino* stablePoly) {
  if (const auto* stack = RootStackOf(stablePoly)) UpdatePolyGraphicsInStack(stack->Items());
}

void IsoGrid::UpdatePolyGraphicsBasedOnPlacementTest() {
  UpdateActivePolyStackGraphics();
  const auto& test = activeSelectionState.currentPlacementTest;
  // When the selection moves off a stack, that stack is no longer part of the effective one. It
  // has to be redrawn separately or it would keep the look it had as a target.
  if (test.StackableChanged() && test.prevStackable) UpdateGraphicsForStablePoly(test.prevStackable.Get());
}

// Expects the selection to be captured and out of the cells. Lamp over {Table} finds valid but
// occupied cells, a matching stack and index 2, and so records Table as the target, position 2 and
// size 2. Each early return leaves the test active without setting a stacking target.
void IsoGrid::PerformGridPlacementTest(IsoPolyomino* bottomActivePoly) {
  auto& test = activeSelectionState.currentPlacementTest;
  test.BeginTest();
  test.gridIsValid = AllCellsValidForPolyomino(bottomActivePoly);
  test.gridIsEmpty = AllCellsEmptyForPolyomino(bottomActivePoly);
  if (test.gridIsValid && test.gridIsEmpty) return;
  if (!IsPolyominoEntirelyOnGrid(bottomActivePoly) || !StacksMatchForPolyCells(bottomActivePoly)) return;
  const auto& destination = GetCellStackAt(bottomActivePoly->RootPos());
  if (destination.Count() == 0) return;
  // The position is chosen from the captured stack, not from bottomActivePoly, so both its bottom
  // and its top piece can be tried against the destination.
  const int index = DetermineStackInsertionIndex(destination, activeSelectionState.selectedStack);
  if (index <= 0) return;
  // The target is the top of the resting stack even when the selection would go underneath;
  // stackPosition is what records the place.
  test.stackable = Host::Handle<IsoPolyomino>(destination.Peek());
  test.stackPosition = index;
  test.stackSize = destination.Count() + 1;
}

}  // namespace Velmora::Logic::Iso
