// A scent source of puzzle 3-1, fixed in the scene or carried by a piece. Position is in grid
// coordinates (x, y); the source faces Direction (UP, RIGHT, DOWN, LEFT, or NONE).
#pragma once

#include "framework/Direction.h"
#include "host/math/Vector.h"
#include "puzzle/levels/ScentType.h"

namespace Host {
class Sprite;
}

namespace Velmora::Logic::Iso {
class PuzzlePiecePolyomino;
}

namespace Velmora::Puzzle {

class IScentSource {
 public:
  virtual ~IScentSource() = default;

  virtual ScentType Type() const = 0;
  virtual ScentLocationType LocationType() const = 0;
  virtual Host::Vector2 Position() const = 0;
  virtual Direction GetDirection() const = 0;
  // Null when nothing shows it.
  virtual Host::Sprite* Sprite() const = 0;
  // The piece that carries it; null for a fixed source.
  virtual Logic::Iso::PuzzlePiecePolyomino* PuzzlePiece() const = 0;
  // Makes its sprites fully opaque, keeping their red, green and blue.
  virtual void ResetSprites() = 0;
};

}  // namespace Velmora::Puzzle
