// A grid's lifted selection (the picked-up piece first, then what stands on it) and its placement test.
#pragma once

#include <vector>

#include "board/grid/GridPlacementTest.h"
#include "board/grid/IsoStack.h"
#include "board/shapes/Polyomino.h"

namespace Velmora::Logic::Iso {

class IsoGrid;
class IsoPolyomino;

class ActiveSelectionState {
 public:
  void CaptureSingle(IsoPolyomino* isoPoly);
  void CaptureStack(const std::vector<IsoPolyomino*>& list);
  // Every piece in the stacks under the base's cells, each once, in the order met (cells in cell
  // order, each stack bottom to top).
  void CaptureFullStackAt(IsoPolyomino* stackBase, IsoGrid& grid);

  bool HasMultiItemStack() const { return selectedStack.Count() > 1; }
  IsoPolyomino* GetStackBottom() const;
  IsoPolyomino* GetStackTop() const;
  // From the top down, the first selected piece that covers the point.
  IsoPolyomino* GetStackTopAt(CellCoord gridPt) const;
  bool HasSingleStackTopAt(IsoPolyomino* poly) const;

  IsoStack<IsoPolyomino> selectedStack{4};
  GridPlacementTest currentPlacementTest;
};

}  // namespace Velmora::Logic::Iso
