// Bus markers of the board controller that the shared key list does not carry.
#pragma once

namespace Velmora::Logic::Iso::Puzzle {

// Request<IPuzzlePieces, std::vector<IsoPolyomino*>>: the puzzle pieces (no environment pieces).
struct IPuzzlePieces {};
// Request<ISourceData, IsoPolyomino*, const PuzzlePiece*>: the asset entry a piece was made from, or null.
struct ISourceData {};
// Request<INamedPuzzlePieces, std::vector<std::string>, std::vector<IsoPolyomino*>>: pieces by name, in name order.
struct INamedPuzzlePieces {};
// Request<IPersistentTargetManager>: the manager of the selected piece (the drag controller).
// Request<IIsoPuzzle>, Request<IPlayableIsoPuzzle>: the running board controller.
// Request<IsoPolyomino, std::string, IsoPolyomino*>: the first game piece of that name.
// Request<IsoPolyomino, std::vector<IsoPolyomino*>>: every game piece, environment pieces first.

}  // namespace Velmora::Logic::Iso::Puzzle
