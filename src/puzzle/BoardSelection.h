// The player's lifted and selected piece, as the puzzle flow and the level scripts handle them.
#pragma once

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Puzzle::BoardSelection {

// The lifted piece, or none (also when no drag controller runs).
Logic::Iso::IsoPolyomino* LiftedPiece();
// Sets a lifted piece down with its grid (false, and nothing more, when the grid refuses), then
// clears the selection.
bool TryDeselect();
// Clears the selection when a selection manager runs.
void ClearSelection();

}  // namespace Velmora::Puzzle::BoardSelection
