// Bus markers of the piece shelf. Empty types, used only as message keys. Pieces travel as
// IsoPolyomino*, name lists as std::vector<std::string>; the hide command is in HudKeys.h.
#pragma once

namespace Velmora::UI {

// Command<IShowPuzzlePieceShelf, std::optional<std::vector<IsoPolyomino*>> pieces, bool canHideShelf>:
// show the shelf with those pieces, in that order, or with every piece of the puzzle when absent or
// empty. Command<IShowPuzzlePieceShelf, std::vector<std::string>, bool>: the same by piece names.
struct IShowPuzzlePieceShelf {};

// Command<IHighlightShelf, float scale, float loopDuration>: pulse the whole shelf without end;
// Command<IHighlightShelf, float, float, int numLoops>: that many times.
struct IHighlightShelf {};

// Command<IUnhighlightShelf>: end the shelf's pulse.
struct IUnhighlightShelf {};

// Command<IHighlightPieceInShelf, std::string pieceName, float scale>: scroll to one piece's cell and
// pulse it without end; Command<IHighlightPieceInShelf, std::string, float, int numLoops>: that many times.
struct IHighlightPieceInShelf {};

// Command<IUnhighlightPieceInShelf, std::string pieceName>: end that cell's pulse.
struct IUnhighlightPieceInShelf {};

// Command<IEnableShelfInteraction, bool>: switch the shelf's cell buttons.
struct IEnableShelfInteraction {};
// Broadcast<IShelfInteractionEnabled, bool>: after every IEnableShelfInteraction, with its value.
struct IShelfInteractionEnabled {};

// Command<ICenterPieceInShelf, std::string>: scroll the piece's cell into view.
struct ICenterPieceInShelf {};

// Command<IRegisterDragFromShelfCollider, Host::Collider2D*>: a shelf cell's drag area (the drag from
// the shelf listens); Command<IDeregisterDragFromShelfCollider, Host::Collider2D*>: forget one.
struct IRegisterDragFromShelfCollider {};
struct IDeregisterDragFromShelfCollider {};

// Command<IEnableDragFromShelf, bool>: switch the dragging of pieces from the shelf onto the board.
struct IEnableDragFromShelf {};

}  // namespace Velmora::UI
