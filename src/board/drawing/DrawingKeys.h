// Bus markers of the board's drawing: the grid overlay's cell services.
#pragma once

namespace Velmora::Logic::Iso {

// Broadcast<IHighlightOverlayTiles, CellCoord, int> and <..., std::vector<CellCoord>, int>: outline cells
// with a palette colour.
struct IHighlightOverlayTiles {};
// Broadcast<IUnhighlightOverlayTiles, CellCoord> and <..., std::vector<CellCoord>>.
struct IUnhighlightOverlayTiles {};
// Command<ISetCellHighlightColor, CellCoord, Host::Color>: a free fill colour for one cell.
struct ISetCellHighlightColor {};
// Command<IOverrideOverlaySorting, CellCoord, int, int> (layer id, order) / <IRestoreOverlaySorting, CellCoord>.
struct IOverrideOverlaySorting {};
struct IRestoreOverlaySorting {};
// Request<ICellOverlayTile, CellCoord, OverlayTile*>: the overlay tile of a cell, or null.
struct ICellOverlayTile {};

}  // namespace Velmora::Logic::Iso
