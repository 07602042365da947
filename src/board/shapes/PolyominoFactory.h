// The one way the game creates shapes: a (size, name) pair to a polyomino, or nothing for an unlisted pair.
#pragma once

#include <memory>

#include "board/shapes/Polyomino.h"

namespace Velmora::Logic::Iso {

class PolyominoFactory {
 public:
  // Monomino and Domino ignore the name; Septomino, values out of range and unlisted pairs give null.
  static std::shared_ptr<Polyomino> MakePolyomino(PolyominoType t, PolyShape s);
  // The object when it really is the size class its type names, else null.
  static std::shared_ptr<Polyomino> CastIPolyomino(const std::shared_ptr<Polyomino>& poly);
};

}  // namespace Velmora::Logic::Iso
