// The piece shelf: a vertical virtualised list of the current puzzle's pieces, one cell per piece
// that is still in play. A tap on a cell puts the piece on the board or selects it there; cells of
// placed pieces show at half opacity. Slides in and out inside its animated panel; level scripts, the
// tutorial, hints and sequencer commands restrict it to a subset, show, hide, pulse and scroll it
// through the commands of ui/hud/ShelfKeys.h (registered while enabled). Reached as
// Request<PuzzlePieceShelf>.
//
// Scroll jumps put the leading edge of the target cell at 0.3 of the visible length from the top.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/grid/IISoGridAction.h"
#include "framework/GameState.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/ui/IListScrollerDataSource.h"
#include "input/GestureState.h"
#include "ui/hud/IHideableElement.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedButton;
class AnimatedElement;
class GameObject;
class Image;
class ListScroller;
}  // namespace Host

namespace Velmora::Puzzle::Hints {
class HintIndicator;
}

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::UI {

class PuzzlePieceShelfCellView;
class PuzzlePieceShelfData;

class PuzzlePieceShelf : public Host::Component, public Host::IListScrollerDataSource, public IHideableElement {
 public:
  using IsoPolyomino = Logic::Iso::IsoPolyomino;

  static constexpr const char* HideText = "Hide";
  static constexpr const char* ShowText = "Show";
  static constexpr float JumpToItemCellOffset = 0.3f;

  // Authored.
  Host::Handle<Host::Image> backGround;
  Host::Handle<Host::ListScroller> scroller;
  Host::Handle<PuzzlePieceShelfCellView> cellView;
  int cellHeight = 100;
  Host::Handle<Host::GameObject> showHideButton;
  Host::Handle<Host::AnimatedButton> upArrowButton;
  Host::Handle<Host::AnimatedButton> downArrowButton;
  Host::Handle<Velmora::Puzzle::Hints::HintIndicator> hintIndicator;
  bool loop = false;
  bool moveButtonOnShowOrHide = false;
  float toPosXOnHide = 0;
  float toPosXOnShow = 0;
  float duration = 0.3f;

  PuzzlePieceShelf();
  ~PuzzlePieceShelf() override;
  static void Describe(Host::ComponentSchema<PuzzlePieceShelf>& s);

  // Queries.
  bool InteractionEnabled() const { return _interactionEnabled; }
  bool IsLooping() const { return looping_; }
  int NumberOfEntries() const { return static_cast<int>(scrollData.size()); }
  IsoPolyomino* EntryPiece(int index) const;
  // Removed from play: its key is among the removed ids, or its hint check marked it and no solve
  // condition needs it.
  static bool PieceRemovedFromPlay(IsoPolyomino* piece);
  int GetIndexOfPiece(IsoPolyomino* piece) const;
  int GetIndexOfPiece(const std::string& pieceName) const;
  IsoPolyomino* GetPieceFromName(const std::string& pieceName) const;
  // Scrolls the piece into view when it is not, then its first shown cell; none for an unknown name.
  PuzzlePieceShelfCellView* GetCellViewByName(const std::string& pieceName);
  std::vector<PuzzlePieceShelfCellView*> ShownCells() const;

  // List data source.
  int GetNumberOfCells(Host::ListScroller& list) override;
  float GetCellViewSize(Host::ListScroller& list, int dataIndex) override;
  Host::ListScrollerCellView* GetCellView(Host::ListScroller& list, int dataIndex) override;

  // Hide and restore, for hint mode (and the engine's pause with the shelf itself as trigger).
  void StoreStateAndHide(IHideableElement* trigger) override;
  void RestoreStateAndShow(IHideableElement* trigger) override;

  // Commands and actions.
  void ShowShelf(std::vector<IsoPolyomino*> pieceSubset, bool canHideShelf);
  void ShowShelfByPieceNames(std::vector<std::string> pieceSubsetNames, bool canHideShelf);
  void HideShelf(bool canShowShelf);
  void ShowHide();
  void ScrollUpOne();
  void ScrollDownOne();
  void CenterPiece(std::string pieceName);
  void CenterAndHighlightPiece(std::string pieceName, float scaleFactor, int numLoops);
  void CenterAndHighlightPieceIndefinitely(std::string pieceName, float scaleFactor);
  void UnhighlightPiece(std::string pieceName);
  void HighlightShelf(float scaleFactor, float loopDuration, int numLoops);
  void HighlightShelfIndefinitely(float scaleFactor, float loopDuration);
  void UnhighlightShelf();
  void EnableShelfInteraction(bool enable);
  void CellSelected(PuzzlePieceShelfCellView* cell);
  void Refresh();
  void RemoveExtraneousPuzzlePieces();
  Host::Routine HighlightPiece(std::string pieceName, float scaleFactor, int numLoops);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void InitializeScroller();
  void UpdateHintUI();
  void FillEntries(const std::vector<IsoPolyomino*>& pieces);
  void JumpTo(int dataIndex);
  void InnerHide();
  void InnerRestore();
  void SetLabel(const char* text);
  void SlideButton(float toX);
  void SetArrowsActive(bool active);
  Host::AnimatedElement* Panel() const;

  // Bus entry points.
  PuzzlePieceShelf* Self() { return this; }
  void OnPuzzleEngineState(GameState state);
  void OnGridChanged(IsoPolyomino* piece, Logic::Iso::IISoGridAction action);
  void OnSoftTransition();
  void OnHintModeEnabled(bool enabled);
  void OnIsoDragStateChanged(Input::GestureState state);

  std::vector<std::shared_ptr<PuzzlePieceShelfData>> scrollData;
  std::vector<Host::Handle<IsoPolyomino>> puzzlePieces;
  bool _showShelfOnRestore = false;
  bool _canShowHideShelfOnRestore = false;
  IHideableElement* _elementHiddenBy = nullptr;
  bool _hintModeEnabled = false;
  bool _initialized = false;
  bool _interactionEnabled = false;
  bool looping_ = false;
  bool registered_ = false;
};

}  // namespace Velmora::UI
