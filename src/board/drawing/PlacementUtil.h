// Where a piece may go, one grid cell at a time: open, stackable or illegal. Cells are grid points
// of the piece's own grid (its TargetGrid); a piece without a grid finds every cell illegal.
#pragma once

#include "board/drawing/CellPlacementValidity.h"
#include "board/shapes/Polyomino.h"

namespace Velmora::Logic::Iso {

class IsoPolyomino;
struct IsoGridCell;

class PlacementUtil {
 public:
  static CellPlacementValidity GetCellPlacementValidity(const IsoPolyomino* puzzlePiece, CellCoord gridCellPos);
  static bool PuzzlePieceOverlapsGridCoord(const IsoPolyomino* puzzlePiece, CellCoord gridCellPos);
  static bool CellIsValid(const IsoPolyomino* puzzlePiece, CellCoord gridCellPos);
  static bool CellIsOpen(const IsoPolyomino* puzzlePiece, CellCoord gridCellPos);
  static IsoGridCell* GetGridCell(const IsoPolyomino* puzzlePiece, CellCoord gridCellPos);
  static bool CanStackAtTargetCoord(const IsoPolyomino* puzzlePiece, CellCoord gridCellPos);
  static bool CanStackAtTargetCell(const IsoPolyomino* puzzlePiece, const IsoGridCell* targetCell);
  static IsoPolyomino* GetStackTarget(const IsoPolyomino* puzzlePiece, const IsoGridCell* targetCell);
};

}  // namespace Velmora::Logic::Iso
