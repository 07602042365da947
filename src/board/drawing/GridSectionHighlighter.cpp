/*
 * Turns a row or column index into the list of its cells and broadcasts that list for outlining or
 * clearing. The grid's dimensions are read once, at construction, and fix the length of two
 * buffers. Row and Column refill those buffers on each call, so the reference they return keeps
 * its contents only until the next call of the same method.
 */
#include "board/drawing/GridSectionHighlighter.h"

#include "board/drawing/DrawingKeys.h"
#include "board/grid/IsoGrid.h"
#include "framework/GrandCentralDispatch.h"

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;

GridSectionHighlighter::GridSectionHighlighter(IsoGrid* grid) : _grid(grid) {
  // A null grid counts as 0 by 0: both buffers stay empty and the broadcasts carry empty lists.
  const auto dims = grid ? grid->gridDimensions : Host::Vector2Int{0, 0};
  _rowGridPts.resize(static_cast<std::size_t>(std::max(0, dims.x)));
  _columnGridPts.resize(static_cast<std::size_t>(std::max(0, dims.y)));
}

const std::vector<CellCoord>& GridSectionHighlighter::Row(int r) {
  // The column buffer has one entry per row, so its size is the row count: with 5 rows, -1 becomes
  // 4. Other out-of-range indices are not clamped.
  if (r < 0) r += static_cast<int>(_columnGridPts.size());
  for (std::size_t x = 0; x < _rowGridPts.size(); ++x) _rowGridPts[x] = CellCoord{static_cast<int>(x), r};
  return _rowGridPts;
}

const std::vector<CellCoord>& GridSectionHighlighter::Column(int c) {
  if (c < 0) c += static_cast<int>(_rowGridPts.size());
  for (std::size_t y = 0; y < _columnGridPts.size(); ++y) _columnGridPts[y] = CellCoord{c, static_cast<int>(y)};
  return _columnGridPts;
}

void GridSectionHighlighter::HighlightRow(int r) { Bus::Broadcast<IHighlightOverlayTiles, std::vector<CellCoord>, int>(Row(r), 0); }
void GridSectionHighlighter::HighlightColumn(int c) { Bus::Broadcast<IHighlightOverlayTiles, std::vector<CellCoord>, int>(Column(c), 0); }
void GridSectionHighlighter::UnhighlightRow(int r) { Bus::Broadcast<IUnhighlightOverlayTiles, std::vector<CellCoord>>(Row(r)); }
void GridSectionHighlighter::UnhighlightColumn(int c) { Bus::Broadcast<IUnhighlightOverlayTiles, std::vector<CellCoord>>(Column(c)); }

}  // namespace Velmora::Logic::Iso
