// Drawing for boards authored without art: the "Board" sprite collection's shaded tiles on every
// floor tile and a wall face on every wall tile, one solid per piece cell in the piece's own colour
// (the cells of a piece join into one solid of its footprint, standing on its tiles or on the piece
// below it, or hanging on its wall), and the overlay and skirt with their gradient and grid sprites.
// Used by stand-alone boards and tests; authored boards bring their own sprites and are left as
// they are.
//
// A plain piece (one without the piece view) is staged by the art itself: each cell's solid sits on
// a child object of the cell ("Art"), lifted by one cell height per piece beneath it in its stack
// (or by the authored stack offset when there is one), sorted like piece graphics, and on the
// "Active" layers while it is lifted or selected, as the piece view does for the selected piece.
#pragma once

#include "host/math/Color.h"

namespace Host {
class GameObject;
class Sprite;
class World;
}  // namespace Host

namespace Velmora::Logic::Iso {

class GridOverlayController;
class IsoGrid;
class IsoPolyomino;
class PuzzlePieceSkirtController;

class BoardArt {
 public:
  static constexpr const char* Collection = "Board";
  // How tall a piece cell stands over its tile (the floor grid's cell height).
  static constexpr float CellHeight = 0.8f;

  // Tiles that have no sprite get one: floor tiles on the "Board" layer ordered like piece cells,
  // wall tiles (and the wall below the lowest row, down to the floor) on the "Background" layer.
  static void DressTiles(IsoGrid& grid);
  // A piece without graphics gets one solid per cell; a puzzle piece redraws itself.
  static void DressPiece(IsoPolyomino& piece, Host::Color color);
  // Puts a dressed plain piece's solids where its cells, its stack and its grid say; a piece with
  // the piece view or authored art is left to it.
  static void StagePiece(IsoPolyomino& piece);
  // The solid drawn for a piece's i-th cell; null when the piece has none.
  static Host::Sprite* CellArt(const IsoPolyomino& piece, int cell);
  // A pleasant colour per piece index, distinct for neighbours.
  static Host::Color PieceColor(int index);
  // The colour a piece is (or will be) drawn in: its index among the loaded pieces, as the dressing
  // counts them, so the shelf's picture of a piece matches the piece on the board.
  static Host::Color ColorOf(const IsoPolyomino& piece);
  static PuzzlePieceSkirtController* MakeSkirt(Host::GameObject* parent);
  // Sorts the skirt's sprites among the resting pieces, each under the cell it rims.
  static void SortSkirt(const PuzzlePieceSkirtController& skirt);
  static GridOverlayController* MakeOverlay(Host::GameObject* parent);

  // The window front end's boards without art: before drawing, whenever the board changed (a grid
  // appeared or was built, a piece moved, was lifted or selected), the grids and pieces are dressed
  // and staged and a board without an overlay or skirt gets its own. Frames without a change cost
  // two counter reads.
  static void InstallFor(Host::World& world);
  static void DressAll();
  // The next render pass dresses and stages again.
  static void MarkChanged();
};

}  // namespace Velmora::Logic::Iso
