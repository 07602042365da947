// A scent tag of puzzle 3-1: a marker on a piece that wants a source of its scent in the cell it
// faces, facing back. The same members as a source, and its opacities while unmatched and matched.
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

class IScentTag {
 public:
  virtual ~IScentTag() = default;

  virtual ScentType Type() const = 0;
  virtual ScentLocationType LocationType() const = 0;
  virtual Host::Vector2 Position() const = 0;
  virtual Direction GetDirection() const = 0;
  virtual Host::Sprite* Sprite() const = 0;
  virtual Logic::Iso::PuzzlePiecePolyomino* PuzzlePiece() const = 0;
  virtual void ResetSprites() = 0;
  virtual float UnmatchedAlpha() const = 0;
  virtual float MatchedAlpha() const = 0;
};

}  // namespace Velmora::Puzzle
