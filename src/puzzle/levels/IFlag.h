// One flaggable board cell as the solution statistics and the hint display see it: a packed cell id,
// the cell, the object's iso position and whether the player's mark on it is right.
#pragma once

#include "host/grid/GridPoint2.h"
#include "host/math/Vector.h"

namespace Velmora::Puzzle {

class IFlag {
 public:
  virtual ~IFlag() = default;

  // The cell packed as x << 16 | y: (3, 5) is 196613. Cells are small and non-negative on every board.
  static int PackCell(Host::GridPoint2 cell) { return (cell.x << 16) | cell.y; }

  virtual int CellPosAsId() const = 0;
  virtual Host::GridPoint2 GridCellPos() const = 0;
  virtual Host::Vector3 IsoPosition() const = 0;
  // Whether the interface may show if the mark is right (a guard-number hint turns it on).
  virtual bool DisplayCorrectness() const = 0;
  virtual void SetDisplayCorrectness(bool display) = 0;
  virtual bool CorrectlyFlagged() const = 0;
};

}  // namespace Velmora::Puzzle
