// The piece class of the tutorial's pieces: the board's own, under the tutorial's name.
#pragma once

#include "board/drawing/PuzzlePiecePolyomino.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Tutorial {

class TutorialPuzzlePiecePolyomino : public Logic::Iso::PuzzlePiecePolyomino {
 public:
  static void Describe(Host::ComponentSchema<TutorialPuzzlePiecePolyomino>& s);
};

}  // namespace Velmora::Tutorial
