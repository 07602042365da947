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


// --- Dragging and tapping on the board (the drag and tap controllers).

// Request<IIsPieceBeingDragged, bool>: a board drag is under way.
struct IIsPieceBeingDragged {};
// Command<IEnablePieceDragging, bool>: accept board drags or not.
struct IEnablePieceDragging {};
// Broadcast<IPieceDraggingEnabled, bool>: after every IEnablePieceDragging, with the new switch.
struct IPieceDraggingEnabled {};
// Broadcast<IPieceDragged, IsoPolyomino*>: a drag step moved the piece to a new tile.
struct IPieceDragged {};
// Broadcast<IPieceDragEnded, IsoPolyomino*>: a drag that held a lifted piece ended.
struct IPieceDragEnded {};
// Broadcast<IEnableIsoPolyTouch, bool>: switch the tapping of every piece on or off.
struct IEnableIsoPolyTouch {};
// Command<IHighlightMovementArrows, Host::Color, int>: flash the arrows of the selected piece.
struct IHighlightMovementArrows {};

}  // namespace Velmora::Logic::Iso::Puzzle
