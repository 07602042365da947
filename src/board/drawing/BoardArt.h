// Drawing for boards authored without art: the "Board" sprite collection's shaded tiles on every
// floor tile, a raised block per piece cell in the piece's own colour, and the overlay and skirt
// with their gradient and grid sprites. Used by stand-alone boards and tests; authored boards bring
// their own sprites and are left as they are.
#pragma once

#include "host/math/Color.h"

namespace Host {
class GameObject;
class World;
}

namespace Velmora::Logic::Iso {

class GridOverlayController;
class IsoGrid;
class IsoPolyomino;
class PuzzlePieceSkirtController;

class BoardArt {
 public:
  static constexpr const char* Collection = "Board";
  // Tiles that have no sprite get one, on the "Board" layer ordered like piece cells.
  static void DressTiles(IsoGrid& grid);
  // A piece without graphics gets one block sprite per cell; a puzzle piece redraws itself.
  static void DressPiece(IsoPolyomino& piece, Host::Color color);
  // A pleasant colour per piece index, distinct for neighbours.
  static Host::Color PieceColor(int index);
  static PuzzlePieceSkirtController* MakeSkirt(Host::GameObject* parent);
  // Every frame before drawing: floor grids and pieces without art are dressed as they appear, and
  // a board without an overlay or skirt gets its own (the window front end's boards without art).
  static void InstallFor(Host::World& world);
  static void DressAll();
  static GridOverlayController* MakeOverlay(Host::GameObject* parent);
};

}  // namespace Velmora::Logic::Iso
