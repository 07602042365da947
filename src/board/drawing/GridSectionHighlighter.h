// Outlines whole rows or columns of the grid overlay over one grid; a negative index counts from
// the end (-1 is the last row or column).
#pragma once

#include <vector>

#include "board/shapes/Polyomino.h"
#include "host/objects/Handle.h"

namespace Velmora::Logic::Iso {

class IsoGrid;

class GridSectionHighlighter {
 public:
  explicit GridSectionHighlighter(IsoGrid* grid);
  void HighlightRow(int rowIndex);
  void HighlightColumn(int colIndex);
  void UnhighlightRow(int rowIndex);
  void UnhighlightColumn(int colIndex);

 private:
  const std::vector<CellCoord>& Row(int r);
  const std::vector<CellCoord>& Column(int c);
  Host::Handle<IsoGrid> _grid;
  std::vector<CellCoord> _rowGridPts, _columnGridPts;
};

}  // namespace Velmora::Logic::Iso
