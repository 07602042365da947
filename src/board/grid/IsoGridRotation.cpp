// Turning a lifted stack: same-type stacks turn each piece in place; mixed stacks re-seat every upper
// piece on the turned base.
#include <algorithm>

#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"

namespace Velmora::Logic::Iso {

void IsoGrid::RotatePolysWithoutBoundsCheck(const PolyList& polyStack, RotationDirection direction) {
  if (AllPolysAreSameType(polyStack))
    SimpleRotateWithoutBoundsCheck(polyStack, direction);
  else
    ComplexRotateWithoutBoundsCheck(polyStack, direction);
}

bool IsoGrid::AllPolysAreSameType(const PolyList& polyList) {
  if (polyList.empty()) return true;
  return std::all_of(polyList.begin(), polyList.end(),
                     [&](const IsoPolyomino* p) { return p->polyominoType == polyList.front()->polyominoType; });
}

void IsoGrid::SimpleRotateWithoutBoundsCheck(const PolyList& polyList, RotationDirection direction) {
  for (IsoPolyomino* p : polyList)
    if (p->GetPolyomino()) p->GetPolyomino()->Rotate(direction);
}

void IsoGrid::ComplexRotateWithoutBoundsCheck(const PolyList& polyStack, RotationDirection direction) {
  if (polyStack.empty() || !polyStack.front()->GetPolyomino()) return;
  Polyomino& base = *polyStack.front()->GetPolyomino();
  const std::vector<CellCoord> oldCells = base.Points();
  const CellCoord oldCorner = base.Bounds().min;
  base.Rotate(direction);
  const CellCoord newCorner = base.Bounds().min;
  const std::vector<CellCoord>& newCells = base.Points();
  for (std::size_t i = 1; i < polyStack.size(); ++i) {
    auto poly = polyStack[i]->GetPolyomino();
    if (!poly) continue;
    const auto it = std::find(oldCells.begin(), oldCells.end(), poly->GetRoot());
    poly->Rotate(direction);
    if (it != oldCells.end()) {
      const CellCoord target = newCells[static_cast<std::size_t>(it - oldCells.begin())];
      poly->Translate(target - poly->GetRoot());
    } else {
      // Mended: an upper piece whose root is not over a base cell (slid under a larger stack) has no
      // matching base cell; it turns in place and moves with the base instead of reading past its cells.
      poly->Translate(newCorner - oldCorner);
    }
  }
}

void IsoGrid::TranslatePolysWithoutBoundsCheck(const PolyList& polyStack, CellCoord translation) {
  for (IsoPolyomino* p : polyStack)
    if (p->GetPolyomino()) p->GetPolyomino()->Translate(translation);
}

void IsoGrid::TransformPolysWithoutBoundsCheck(const PolyList& polyStack, RotationDirection direction, CellCoord translation) {
  RotatePolysWithoutBoundsCheck(polyStack, direction);
  TranslatePolysWithoutBoundsCheck(polyStack, translation);
}

void IsoGrid::TransformPolysWithoutBoundsCheck(const PolyList& polyStack, CellCoord translation, RotationDirection direction) {
  TranslatePolysWithoutBoundsCheck(polyStack, translation);
  RotatePolysWithoutBoundsCheck(polyStack, direction);
}

}  // namespace Velmora::Logic::Iso
