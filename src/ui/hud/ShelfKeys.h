// Bus markers of the piece shelf. Empty types, used only as message keys. Pieces travel as
// IsoPolyomino*; the hide command is in HudKeys.h.
#pragma once

namespace Velmora::UI {

// Command<IShowPuzzlePieceShelf, std::optional<std::vector<IsoPolyomino*>> pieces, bool canHideShelf>:
// show the shelf with those pieces, in that order, or with every piece of the puzzle when absent.
struct IShowPuzzlePieceShelf {};

// Command<IHighlightShelf, float scale, float loopDuration>: pulse the whole shelf.
struct IHighlightShelf {};

// Command<IUnhighlightShelf>: end the shelf's pulse.
struct IUnhighlightShelf {};

// Command<IHighlightPieceInShelf, std::string pieceName, float scale>: pulse one piece's cell.
struct IHighlightPieceInShelf {};

// Command<IUnhighlightPieceInShelf, std::string pieceName>: end that cell's pulse.
struct IUnhighlightPieceInShelf {};

// Command<IEnableShelfInteraction, bool>: switch the shelf's cell buttons.
struct IEnableShelfInteraction {};

// Command<IEnableDragFromShelf, bool>: switch the dragging of pieces from the shelf onto the board.
struct IEnableDragFromShelf {};

}  // namespace Velmora::UI
