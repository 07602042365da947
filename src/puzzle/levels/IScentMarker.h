// What a scent tag and a scent source of puzzle 3-1 both are: a marker with a scent, a location type,
// a grid position (x, y), a facing (UP, RIGHT, DOWN, LEFT, or NONE), the sprite that shows it and the
// piece that carries it. Tags and sources derive from it virtually, so a piece's marker that could be
// either (PuzzlePieceScent) implements it once.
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

class IScentMarker {
 public:
  virtual ~IScentMarker() = default;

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
