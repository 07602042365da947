// Bus markers of the puzzle board: player actions, board changes, highlights, the piece callout.
// Empty types, used only as message keys. Pieces travel as IsoPolyomino*, name lists as
// std::vector<std::string>.
#pragma once

namespace Velmora::Logic::Iso::Puzzle {

// --- Player actions (the board controller carries them out).

// Command<IPerformPlayerAction, PlayerAction[, IsoPolyomino*]>: perform an action on the selected or
// given piece. Request<IPerformPlayerAction, PlayerAction[, IsoPolyomino*], bool>: the same, answering
// whether it succeeded.
struct IPerformPlayerAction {};

// Broadcast<IPerformedPlayerAction, PlayerAction, IsoPolyomino*>: an action succeeded on that piece.
struct IPerformedPlayerAction {};

// Request<IHandleIsoPolyTouch, IsoPolyomino*, bool>: a piece was tapped; the board controller
// soft-selects it and answers whether that succeeded.
struct IHandleIsoPolyTouch {};

// Broadcast<IIndicateIllegalPlacement>: an action was refused in a way the player should see.
struct IIndicateIllegalPlacement {};

// Broadcast<IPuzzleSolved>: every solve condition is met.
struct IPuzzleSolved {};

// --- Pieces and grids.

// Broadcast<IGamePieceMadeEnvironmentPiece, IsoPolyomino*>: a soft transition turned the piece into
// scenery; holders of references to it let go.
struct IGamePieceMadeEnvironmentPiece {};

// Broadcast<IGamePieceUnloaded, IsoPolyomino*>: a soft transition unloaded the piece; holders of
// references to it let go.
struct IGamePieceUnloaded {};

// Broadcast<ISetStableFailed, IsoPolyomino*>: setting a lifted selection down failed its placement test.
struct ISetStableFailed {};

// Broadcast<IToggleNonEssentialPuzzlePieces>: every piece that cannot be selected switches visibility.
struct IToggleNonEssentialPuzzlePieces {};

// Broadcast<IEnableVibrateOnInvalidPlacement, bool>: switch the vibration on refused placements.
struct IEnableVibrateOnInvalidPlacement {};

// --- Highlights by name.

// Broadcast<IHighlightGamePieces, std::vector<std::string>[, int]>: highlight the named pieces.
struct IHighlightGamePieces {};

// Broadcast<IUnhighlightGamePieces, std::vector<std::string>>: end the highlight of the named pieces.
struct IUnhighlightGamePieces {};

// Broadcast<IHighlightIsoTiles, std::vector<std::string>>: highlight the named floor and wall tiles.
struct IHighlightIsoTiles {};

// Broadcast<IUnhighlightIsoTiles, std::vector<std::string>>: end the highlight of the named tiles.
struct IUnhighlightIsoTiles {};

// --- The piece callout next to the selected piece.

// Command<IEnablePuzzlePieceCalloutInteraction, std::vector<CalloutEventType>, bool>: enable or
// disable the listed callout buttons.
struct IEnablePuzzlePieceCalloutInteraction {};

// Command<IHighlightPuzzlePieceCallout, [CalloutEventType,] float, int>: pulse one button (or the
// dock) by the scale factor, the given number of loops.
struct IHighlightPuzzlePieceCallout {};

// Command<IUnhighlightPuzzlePieceCallout[, CalloutEventType]>: stop the pulse of one button (or of
// the dock).
struct IUnhighlightPuzzlePieceCallout {};

// Broadcast<IRemovedPuzzlePiece, std::string>: the callout removed the named piece (for analytics).
struct IRemovedPuzzlePiece {};

// Broadcast<IRotatedPuzzlePiece, std::string>: the callout turned the named piece (for analytics).
struct IRotatedPuzzlePiece {};

// Broadcast<IMovedPuzzlePiece, std::string>: the board drag moved the named piece (for analytics).
struct IMovedPuzzlePiece {};

}  // namespace Velmora::Logic::Iso::Puzzle
