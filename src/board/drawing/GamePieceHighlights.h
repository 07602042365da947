// Outlines pieces by name (a piece matches when its object name without any "(Clone)" equals a
// given name; only active pieces count), marks the overlay cell under each outlined piece's root,
// and moves those marks along when an outlined piece moves.
#pragma once

#include <string>
#include <vector>

#include "board/shapes/Polyomino.h"
#include "host/objects/Handle.h"

namespace Host {
class Camera;
class GameObject;
}  // namespace Host

namespace Velmora::Logic::Iso {

class IsoPolyomino;

class GamePieceHighlights {
 public:
  static void Highlight(const std::vector<std::string>& gamePieceNames, const std::vector<IsoPolyomino*>& gamePieceInsts,
                        Host::Camera* main, int outlineColor);
  static void Unhighlight(const std::vector<std::string>& gamePieceNames, const std::vector<IsoPolyomino*>& gamePieceInsts);
  static void MoveGamePiece(const std::vector<CellCoord>& oldPos);
  static std::vector<IsoPolyomino*> highlightedPieces();
  static bool Matches(const std::string& objectName, const std::vector<std::string>& names);
};

}  // namespace Velmora::Logic::Iso
