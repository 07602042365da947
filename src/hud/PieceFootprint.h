// A piece's picture on the shelf: its footprint seen from above (grid x to the right, north up), one
// square per cell in the colour the board draws the piece in, centred in a frame image's rectangle.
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
  // Canvas units: the widest a square is drawn (a single cell is not a block filling the frame), the
  // frame's free border and the gap between two squares.
  static constexpr float MaxCellSize = 16;
  static constexpr float Margin = 5;
  static constexpr float Gap = 2;

  // The piece's cells in its present facing, the tight bounding box's corner at (0, 0); empty for none.
  static std::vector<Logic::Iso::CellCoord> Cells(const Logic::Iso::IsoPolyomino* piece);
  // Shows the piece's footprint inside `frame` (its squares are children of the frame's object, reused
  // from one piece to the next); none shows nothing. The frame's own colour is left alone.
  static void Draw(Host::Image& frame, const Logic::Iso::IsoPolyomino* piece);
  // The alpha of every square, as the cell dims the picture of a piece that lies on the board.
  static void SetAlpha(Host::Image& frame, float alpha);
  // The squares now shown in `frame`.
  static std::vector<Host::Image*> Squares(const Host::Image& frame);
};

}  // namespace Velmora::UI
