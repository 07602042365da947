// A piece's picture on the shelf: its footprint as the board shows it (one flat iso tile per cell, grid
// x going up to the right and north up to the left), in the colour the board draws the piece in,
// centred in a frame image's rectangle.
#pragma once

#include <vector>

#include "board/shapes/Polyomino.h"

namespace Host {
class Image;
}  // namespace Host

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::UI {

class PieceFootprint {
 public:
  static constexpr const char* CellName = "Footprint Cell";
  static constexpr const char* TileCollection = "Interface";
  static constexpr const char* TileSprite = "footprintTile";
  // Canvas units: the widest a tile is drawn (a single cell is not a block filling the frame) and
  // the frame's free border. Each tile is drawn a little smaller than its place, so cells read apart.
  static constexpr float MaxTileWidth = 40;
  static constexpr float Margin = 5;
  static constexpr float TileFill = 0.86f;

  // The piece's cells in its present facing, the tight bounding box's corner at (0, 0); empty for none.
  static std::vector<Logic::Iso::CellCoord> Cells(const Logic::Iso::IsoPolyomino* piece);
  // Shows the piece's footprint inside `frame` (its tiles are children of the frame's object, reused
  // from one piece to the next); none shows nothing. The frame's own colour is left alone.
  static void Draw(Host::Image& frame, const Logic::Iso::IsoPolyomino* piece);
  // The alpha of every tile, as the cell dims the picture of a piece that lies on the board.
  static void SetAlpha(Host::Image& frame, float alpha);
  // The tiles now shown in `frame`, in the order of Cells.
  static std::vector<Host::Image*> Tiles(const Host::Image& frame);
};

}  // namespace Velmora::UI
