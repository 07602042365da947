// Bus markers of the piece shelf. Empty types, used only as message keys. Pieces travel as
// Logic::Iso::IsoPolyomino*, name lists as std::vector<std::string>.
#pragma once

namespace Velmora::UI {

// Command<IShowPuzzlePieceShelf, std::vector<IsoPolyomino*>, bool canHideShelf>: show the shelf with
// that subset (empty: every piece). Command<IShowPuzzlePieceShelf, std::vector<std::string>, bool>:
// the same by piece names.
struct IShowPuzzlePieceShelf {};

// Command<IHighlightShelf, float scaleFactor, float loopDuration, int numLoops>: pulse the shelf;
// Command<IHighlightShelf, float, float>: the same without end.
struct IHighlightShelf {};
// Command<IUnhighlightShelf>: stop the shelf pulse.
struct IUnhighlightShelf {};

// Command<IHighlightPieceInShelf, std::string, float scaleFactor, int numLoops>: scroll a piece into
// view and pulse its cell; Command<IHighlightPieceInShelf, std::string, float>: without end.
struct IHighlightPieceInShelf {};
// Command<IUnhighlightPieceInShelf, std::string>: stop the pulse of the piece's cells.
struct IUnhighlightPieceInShelf {};

// Command<IEnableShelfInteraction, bool>: enable or disable every button of the shelf.
struct IEnableShelfInteraction {};
// Broadcast<IShelfInteractionEnabled, bool>: after every IEnableShelfInteraction, with its value.
struct IShelfInteractionEnabled {};

// Command<ICenterPieceInShelf, std::string>: scroll the piece's cell into view.
struct ICenterPieceInShelf {};

// Command<IRegisterDragFromShelfCollider, Host::Collider2D*>: a shelf cell's drag area (the drag from
// the shelf listens); Command<IDeregisterDragFromShelfCollider, Host::Collider2D*>: forget one.
struct IRegisterDragFromShelfCollider {};
struct IDeregisterDragFromShelfCollider {};

// Command<IEnableDragFromShelf, bool>: switch dragging pieces out of the shelf on or off.
struct IEnableDragFromShelf {};

}  // namespace Velmora::UI
