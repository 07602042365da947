// The grid overlay over the board's one floor grid: for every floor tile a grid line and a fill,
// coloured by placement legality. With nothing selected it shows which cells are free, which hold a
// piece the player can move and which are blocked; with a piece selected where it may go, stack or
// not go, and the cells beneath the piece in their own colours, sorted just below the bottom piece
// of the stack they belong to, among the resting pieces (BoardSortOrder). It also offers cell outlines, free fill colours and sorting overrides on the bus.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "board/drawing/GridOverlaySettings.h"
#include "board/drawing/OverlayTile.h"
#include "board/grid/IISoGridAction.h"
#include "board/grid/IsoGrid.h"
#include "board/shapes/Polyomino.h"
#include "host/core/Delegate.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class Sprite;
}  // namespace Host

namespace Velmora {
enum class GameState : std::int32_t;
}

namespace Velmora::Logic::Iso::Puzzle {
class IIsoPuzzle;
}

namespace Velmora::Logic::Iso {

class IsoGrid;
class IsoPolyomino;

class GridOverlayController : public Host::Component {
 public:
  // The layer the cells beneath the selection were once lifted to; above every resting piece, it let
  // their glow cover the front of the piece a lifted one stood over. They now sort among the pieces.
  static constexpr const char* LayerOnActive = "SubActive";
  static void Describe(Host::ComponentSchema<GridOverlayController>& s);

  Host::Handle<Host::Sprite> gridLineRefSprite;
  Host::Handle<Host::Sprite> gridHighlightRefSprite;
  Host::Handle<Host::GameObject> outlineRoot;
  bool startDisabled = true;
  OverlayTarget targetTypeToTrack = OverlayTarget::ActiveObject;
  bool colorEachCellBeneathSelection = false;
  // Taken from the board's puzzle asset at each initialization.
  GridOverlaySettings PuzzleOverlaySettings;

  void Awake() override;
  void OnDestroy() override;

  // The board engine's start: the stored external init callback, else the internal initialization.
  void OnBoardStart();
  void OnBoardEngine(GameState state);
  void InternalInitialize();
  void SetInitCallback(Host::Action initCallback) { _externalInitCallback = std::move(initCallback); }
  void ExternalInitialize(IsoGrid* grid);
  void UpdateOverlay();
  void HighlightGridOverlay(CellCoord target, int outlineColor);
  void HighlightGridOverlay(const std::vector<CellCoord>& targets, int outlineColor);
  void UnhighlightGridOverlay(CellCoord target);
  void UnhighlightGridOverlay(const std::vector<CellCoord>& targets);
  void SetCellHighlightColor(CellCoord gridPt, Host::Color highlightColor);
  void OverrideOverlaySorting(CellCoord gridPt, int sortingLayerId, int sortOrder);
  void RestoreOverlaySorting(CellCoord gridPt);
  OverlayTile* GetOverlayTileFromGridpoint(CellCoord targetCoords);
  void FadeAlpha(float endingAlpha, float duration);

  const std::vector<std::unique_ptr<OverlayTile>>& OverlayTiles() const { return _overlayTiles; }
  IsoGrid* FloorGrid() const { return _floorGrid.Get(); }
  bool IsInitialized() const { return _initialized; }

  void OnActiveObjectChanged(IsoPolyomino* piece);
  void OnPersistentTargetChanged(IsoPolyomino* piece);
  void OnGridAction(IsoPolyomino* piece, IISoGridAction action);

 private:
  void Initialize(IsoGrid* grid);
  void TakePuzzleOverlaySettings(Puzzle::IIsoPuzzle* puzzle);
  void ColorForNoSelection();
  void ColorForSelection(IsoPolyomino* target);
  NoSelectionCellType NoSelectionTypeOf(CellCoord cell);
  SelectionCellType SelectionTypeOf(const IsoPolyomino* target, CellCoord cell) const;
  bool CanStackOn(const IsoPolyomino* target, CellCoord cell) const;
  static void Paint(OverlayTile& tile, bool lines, bool fills, Host::Color color, float lineAlpha, float fillAlpha);
  void MoveTileToDefaultLayer(OverlayTile& tile);
  void MoveTileToActiveLayer(OverlayTile& tile, int baseOrder);
  int SortOrderUnderneath(CellCoord cell) const;
  void EnsurePieces();
  GridOverlayController* Self() { return this; }
  OverlayTile* CellTile(CellCoord p) { return GetOverlayTileFromGridpoint(p); }
  void OnHighlightOne(CellCoord p, int c) { HighlightGridOverlay(p, c); }
  void OnHighlightMany(std::vector<CellCoord> p, int c) { HighlightGridOverlay(p, c); }
  void OnUnhighlightOne(CellCoord p) { UnhighlightGridOverlay(p); }
  void OnUnhighlightMany(std::vector<CellCoord> p) { UnhighlightGridOverlay(p); }

  std::vector<std::unique_ptr<OverlayTile>> _overlayTiles;
  Host::Handle<IsoGrid> _floorGrid;
  Host::Handle<IsoPolyomino> _targetPuzzlePiece;
  bool _initialized = false;
  Host::Action _externalInitCallback;
  std::vector<Host::Handle<IsoPolyomino>> _puzzlePieces;
  std::map<const IsoPolyomino*, bool> _pieceToStackable;
  bool _stackableBuilt = false;
};

}  // namespace Velmora::Logic::Iso
