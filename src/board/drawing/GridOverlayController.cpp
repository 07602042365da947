/*
 * Draws a line sprite and a fill sprite over the tiles of one floor grid and colours them by what
 * a piece could do on each cell. Board start binds the overlay to a grid, directly or through the
 * external callback. From then on, target changes and grid actions lead to UpdateOverlay, which
 * chooses between the colouring without a selection and the one for the tracked piece. Both
 * colourings classify each cell, paint its sprites and set their sorting. Highlight, colour and
 * sorting calls from the bus reach single tiles by cell and share those sprites, so a later
 * repaint can replace a fill colour set that way.
 */
#include "board/drawing/GridOverlayController.h"

#include "board/drawing/BoardOutline.h"
#include "board/drawing/DrawingKeys.h"
#include "board/drawing/PieceGraphicController.h"
#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/grid/BoardSettings.h"
#include "board/grid/BoardSortOrder.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoCell.h"
#include "board/grid/IsoGridCell.h"
#include "board/grid/IsoTile.h"
#include "board/grid/WallGrid.h"
#include "board/play/IIsoPuzzle.h"
#include "board/play/IPersistentTargetManager.h"
#include "board/play/IsoPuzzleSecondaryEngine.h"
#include "framework/GameState.h"
#include "framework/GrandCentralDispatch.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/iso/IsoTransform.h"
#include "host/loop/ProjectSettings.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::GridOverlayController)

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;
using Cells = std::vector<CellCoord>;

namespace {
// The board controller, or none while no board is up.
Puzzle::IIsoPuzzle* CurrentPuzzle() {
  return Bus::IsRequestRegistered<Puzzle::IIsoPuzzle>() ? Bus::Request<Puzzle::IIsoPuzzle>() : nullptr;
}
}  // namespace

void GridOverlayController::Describe(Host::ComponentSchema<GridOverlayController>& s) {
  s.Field("gridLineRefSprite", &GridOverlayController::gridLineRefSprite);
  s.Field("gridHighlightRefSprite", &GridOverlayController::gridHighlightRefSprite);
  s.Field("outlineRoot", &GridOverlayController::outlineRoot);
  s.Field("startDisabled", &GridOverlayController::startDisabled);
  s.Field("targetTypeToTrack", &GridOverlayController::targetTypeToTrack);
  s.Field("colorEachCellBeneathSelection", &GridOverlayController::colorEachCellBeneathSelection);
}

// Registration happens here and not on enabling, so a controller that startDisabled has
// deactivated keeps its registrations. Each one needs its counterpart in OnDestroy, or the bus
// would keep a callback to a destroyed object.
void GridOverlayController::Awake() {
  Bus::RegisterBroadcastListener<Puzzle::IsoPuzzleSecondaryEngine, GameState>({this, &GridOverlayController::OnBoardEngine});
  Bus::RegisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &GridOverlayController::OnActiveObjectChanged});
  Bus::RegisterBroadcastListener<Puzzle::IPersistentTargetManager, IsoPolyomino*>({this, &GridOverlayController::OnPersistentTargetChanged});
  Bus::RegisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &GridOverlayController::OnGridAction});
  Bus::RegisterBroadcastListener<IHighlightOverlayTiles, CellCoord, int>({this, &GridOverlayController::OnHighlightOne});
  Bus::RegisterBroadcastListener<IHighlightOverlayTiles, Cells, int>({this, &GridOverlayController::OnHighlightMany});
  Bus::RegisterBroadcastListener<IUnhighlightOverlayTiles, CellCoord>({this, &GridOverlayController::OnUnhighlightOne});
  Bus::RegisterBroadcastListener<IUnhighlightOverlayTiles, Cells>({this, &GridOverlayController::OnUnhighlightMany});
  Bus::RegisterCommand<ISetCellHighlightColor, CellCoord, Host::Color>({this, &GridOverlayController::SetCellHighlightColor});
  Bus::RegisterCommand<IOverrideOverlaySorting, CellCoord, int, int>({this, &GridOverlayController::OverrideOverlaySorting});
  Bus::RegisterCommand<IRestoreOverlaySorting, CellCoord>({this, &GridOverlayController::RestoreOverlaySorting});
  Bus::RegisterRequest<GridOverlayController>({this, &GridOverlayController::Self});
  Bus::RegisterRequest<ICellOverlayTile, CellCoord, OverlayTile*>({this, &GridOverlayController::CellTile});
}

void GridOverlayController::OnDestroy() {
  Bus::DeregisterBroadcastListener<Puzzle::IsoPuzzleSecondaryEngine, GameState>({this, &GridOverlayController::OnBoardEngine});
  Bus::DeregisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &GridOverlayController::OnActiveObjectChanged});
  Bus::DeregisterBroadcastListener<Puzzle::IPersistentTargetManager, IsoPolyomino*>({this, &GridOverlayController::OnPersistentTargetChanged});
  Bus::DeregisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &GridOverlayController::OnGridAction});
  Bus::DeregisterBroadcastListener<IHighlightOverlayTiles, CellCoord, int>({this, &GridOverlayController::OnHighlightOne});
  Bus::DeregisterBroadcastListener<IHighlightOverlayTiles, Cells, int>({this, &GridOverlayController::OnHighlightMany});
  Bus::DeregisterBroadcastListener<IUnhighlightOverlayTiles, CellCoord>({this, &GridOverlayController::OnUnhighlightOne});
  Bus::DeregisterBroadcastListener<IUnhighlightOverlayTiles, Cells>({this, &GridOverlayController::OnUnhighlightMany});
  Bus::DeregisterCommand<ISetCellHighlightColor, CellCoord, Host::Color>();
  Bus::DeregisterCommand<IOverrideOverlaySorting, CellCoord, int, int>();
  Bus::DeregisterCommand<IRestoreOverlaySorting, CellCoord>();
  Bus::DeregisterRequest<GridOverlayController>();
  Bus::DeregisterRequest<ICellOverlayTile, CellCoord, OverlayTile*>();
  // With outlineRoot set, the tiles' sprites are created under that object and not under this one,
  // so the tiles are destroyed explicitly.
  for (auto& tile : _overlayTiles) tile->Destroy();
}

void GridOverlayController::OnBoardEngine(GameState state) {
  if (state == GameState::Start) OnBoardStart();
}

// When a callback is set, it takes over the start completely: no grid is chosen here, and
// ExternalInitialize is the way to hand one in.
void GridOverlayController::OnBoardStart() {
  if (_externalInitCallback) _externalInitCallback();
  else InternalInitialize();
}

void GridOverlayController::InternalInitialize() {
  if (_externalInitCallback) {
    Host::Log::Error("Incorrectly performing internal initialization when external initialization callback is set, bailing out!");
    return;
  }
  auto* puzzle = CurrentPuzzle();
  if (!puzzle) return;
  // The settings come before the grid loop because UpdateOverlay inside it already paints with
  // them.
  TakePuzzleOverlaySettings(puzzle);
  for (IsoGrid* grid : puzzle->FloorGrids()) {
    // Initialize fills this handle, so the first floor grid accepted is the one used and later
    // ones only log a warning. A handle to a destroyed grid reads as empty, which lets a later
    // board start bind a new grid.
    if (!_floorGrid) {
      Initialize(grid);
      _initialized = true;
      UpdateOverlay();
    } else {
      Host::Log::WarningFormat("Multiple Grids not implemented yet for Grid Overlay Controller: {0}", grid->Name());
    }
  }
  for (IsoGrid* grid : puzzle->WallGrids())
    Host::Log::WarningFormat("Wall Grids not implemented yet for Grid Overlay Controller: {0}", grid->Name());
  // Deactivation comes last, after the tiles have been built and painted, so the overlay has its
  // content when something activates it.
  if (startDisabled) gameObject()->SetActive(false);
}

// The guard is the reverse of the one in InternalInitialize, so for a given callback state only
// one of the two paths goes through. Unlike that path, this one binds the given floor grid even
// when another is already bound, and it does not apply startDisabled.
void GridOverlayController::ExternalInitialize(IsoGrid* grid) {
  if (!_externalInitCallback) {
    Host::Log::Error("Incorrectly performing external initialization when external initialization callback has not been set, bailing out!");
    return;
  }
  TakePuzzleOverlaySettings(CurrentPuzzle());
  if (dynamic_cast<WallGrid*>(grid)) {
    Host::Log::WarningFormat("Wall Grids not implemented yet for Grid Overlay Controller: {0}", grid->Name());
  } else if (dynamic_cast<class FloorGrid*>(grid)) {
    Initialize(grid);
    _initialized = true;
    UpdateOverlay();
  } else {
    Host::Log::ErrorFormat("Unknown grid type: {0}", grid ? Host::TypeName<IsoGrid>() : std::string("null"));
  }
}

void GridOverlayController::TakePuzzleOverlaySettings(Puzzle::IIsoPuzzle* puzzle) {
  // Without a loaded asset the settings stay as they are (the defaults, or what a level script set).
  Puzzle::IMasterPuzzleData* data = puzzle ? puzzle->GetMasterPuzzleData() : nullptr;
  if (data && data->Puzzle()) PuzzleOverlaySettings = data->Puzzle()->overlaySettings;
}

// Binds the overlay to a floor grid and reuses the tiles it already has. Going from 30 grid tiles
// to 24 destroys the last 6 overlay tiles; going back to 30 creates 6 new ones. A grid of another
// type, or null, returns before anything is changed.
void GridOverlayController::Initialize(IsoGrid* grid) {
  if (!dynamic_cast<class FloorGrid*>(grid)) return;
  _floorGrid = Host::Handle<IsoGrid>(grid);
  const auto tiles = grid->GridTiles();
  if (_overlayTiles.size() != tiles.size()) {
    while (_overlayTiles.size() > tiles.size()) {
      _overlayTiles.back()->Destroy();
      _overlayTiles.pop_back();
    }
    Host::World& world = Host::World::Current();
    Host::Transform* root = outlineRoot ? &outlineRoot->transform() : &transform();
    // Clones the reference sprite's object, or creates an empty object when no reference is set.
    // The object is activated so that an inactive reference still yields a visible copy, and a
    // sprite is added if the object has none.
    const auto copy = [&](const Host::Handle<Host::Sprite>& ref, const char* name) -> Host::Sprite* {
      Host::GameObject* object = ref ? world.Instantiate(ref->gameObject(), root) : world.CreateObject(name, root);
      object->SetActive(true);
      auto* sprite = object->GetComponent<Host::Sprite>();
      if (!sprite) sprite = object->AddComponent<Host::Sprite>();
      return sprite;
    };
    while (_overlayTiles.size() < tiles.size()) {
      auto tile = std::make_unique<OverlayTile>();
      tile->SetOutlineSprite(copy(gridLineRefSprite, "Grid Line"));
      tile->SetHighlightSprite(copy(gridHighlightRefSprite, "Grid Highlight"));
      _overlayTiles.push_back(std::move(tile));
    }
  }
  // Kept tiles are initialized again along with new ones, because the tile at index i may now
  // stand for a different cell than on the previous grid.
  for (std::size_t i = 0; i < tiles.size(); ++i) _overlayTiles[i]->Initialize(tiles[i]);
}

// This listener and the next one both write _targetPuzzlePiece, but targetTypeToTrack lets only
// one of them through, so the two sources cannot overwrite each other. A null piece clears the
// target and brings back the colouring without a selection.
void GridOverlayController::OnActiveObjectChanged(IsoPolyomino* piece) {
  if (targetTypeToTrack != OverlayTarget::ActiveObject) return;
  _targetPuzzlePiece = Host::Handle<IsoPolyomino>(piece);
  UpdateOverlay();
}

void GridOverlayController::OnPersistentTargetChanged(IsoPolyomino* piece) {
  if (targetTypeToTrack != OverlayTarget::PersistentTarget) return;
  _targetPuzzlePiece = Host::Handle<IsoPolyomino>(piece);
  UpdateOverlay();
}

void GridOverlayController::OnGridAction(IsoPolyomino*, IISoGridAction action) {
  // A removal does not repaint by itself; the overlay keeps its colours until another grid action
  // or a target change arrives.
  if (action != IISoGridAction::Remove && action != IISoGridAction::RemoveStack) UpdateOverlay();
}

void GridOverlayController::UpdateOverlay() {
  // Broadcasts can arrive from Awake on, before a grid has been bound.
  if (!_initialized) return;
  IsoPolyomino* target = _targetPuzzlePiece.Get();
  // A destroyed target reads as null here. A piece aimed at a wall also counts as no selection,
  // since the overlay covers only floor cells.
  if (!target || target->targetGridType != IsoGridType::Floor) ColorForNoSelection();
  else ColorForSelection(target);
}

// The colour's own alpha is ignored: lines and fill share its red, green and blue but take their
// alphas from the arguments. A colour with alpha 1 and a fillAlpha of 0.3 gives a fill drawn at
// 0.3.
void GridOverlayController::Paint(OverlayTile& tile, bool lines, bool fills, Host::Color c, float lineAlpha, float fillAlpha) {
  tile.EnableOutlineSprite(lines);
  tile.EnableHighlightSprite(fills);
  if (auto* s = tile.OutlineSprite.Get()) s->color = {c.r, c.g, c.b, lineAlpha};
  if (auto* s = tile.HighlightSprite.Get()) s->color = {c.r, c.g, c.b, fillAlpha};
}

// The fill goes one order above the tile's resting order and the lines two above, so the lines
// stay visible over the fill. A resting order of 10 gives 11 for the fill and 12 for the lines.
void GridOverlayController::MoveTileToDefaultLayer(OverlayTile& tile) {
  if (auto* s = tile.HighlightSprite.Get()) {
    OverlayTile::SetLayerById(*s, tile.NonActiveLayerId);
    s->sortingOrder = tile.NonActiveSortingOrder + 1;
  }
  if (auto* s = tile.OutlineSprite.Get()) {
    OverlayTile::SetLayerById(*s, tile.NonActiveLayerId);
    s->sortingOrder = tile.NonActiveSortingOrder + 2;
  }
}

// On the resting pieces' layer, just below the stack's bottom piece (order `base`): pieces nearer
// the viewer and the piece the lifted one stands over cover the glow, the lifted piece (on its
// active layers) stands over it.
void GridOverlayController::MoveTileToActiveLayer(OverlayTile& tile, int base) {
  // A base of 10 puts the lines at 9 and the fill at 8: both stay beneath the piece, and the lines
  // are still above the fill.
  if (auto* s = tile.OutlineSprite.Get()) {
    s->SetSortingLayer(BoardSortOrder::RestingLayer);
    s->sortingOrder = base - 1;
  }
  if (auto* s = tile.HighlightSprite.Get()) {
    s->SetSortingLayer(BoardSortOrder::RestingLayer);
    s->sortingOrder = base - 2;
  }
}

// Collects the board's pieces once and records for each whether some piece could be stacked on it.
// While the request is unregistered or returns no pieces, nothing is cached and the next call
// tries again; once the list is filled, the function returns at once. Since every piece is
// compared with the others, the result is kept and not worked out for each cell.
void GridOverlayController::EnsurePieces() {
  if (!_puzzlePieces.empty()) return;
  if (!Bus::IsRequestRegistered<IsoPolyomino, std::vector<IsoPolyomino*>>()) return;
  for (IsoPolyomino* p : Bus::Request<IsoPolyomino, std::vector<IsoPolyomino*>>()) _puzzlePieces.emplace_back(p);
  if (_puzzlePieces.empty()) return;
  _pieceToStackable.clear();
  for (const auto& h : _puzzlePieces) {
    const IsoPolyomino* p = h.Get();
    if (!p) continue;
    bool stackable = false;
    // The question goes to the other piece, with p as its target: can that piece rest on p? A
    // piece that is not selectable stays false without being compared.
    if (p->IsSelectable())
      for (const auto& other : _puzzlePieces)
        if (other && other->GetStackDataForTarget(p)) stackable = true;
    _pieceToStackable[p] = stackable;
  }
  _stackableBuilt = true;
}

// The checks run from strongest to weakest. An empty cell is open, a top piece that cannot be
// selected makes the cell illegal, and one that can move makes it movable. A selectable piece that
// cannot move leaves the cell open only if the cached scan found something that stacks on it; with
// no scan result yet, the cell is illegal.
NoSelectionCellType GridOverlayController::NoSelectionTypeOf(CellCoord cell) {
  const IsoPolyomino* top = _floorGrid ? _floorGrid->GetTopPolyAt(cell) : nullptr;
  if (!top) return NoSelectionCellType::LegalOpen;
  if (!top->IsSelectable()) return NoSelectionCellType::Illegal;
  if (top->CanMove) return NoSelectionCellType::LegalMovable;
  EnsurePieces();
  const auto it = _pieceToStackable.find(top);
  return _stackableBuilt && it != _pieceToStackable.end() && it->second ? NoSelectionCellType::LegalOpen
                                                                        : NoSelectionCellType::Illegal;
}

void GridOverlayController::ColorForNoSelection() {
  const auto& s = PuzzleOverlaySettings.noSelection;
  // An alpha of 0 counts as hidden, so the sprites are switched off and not drawn fully
  // transparent.
  const bool lines = s.showGridLines && s.gridLineAlpha > 0, fills = s.showTileHighlights && s.tileHighlightAlpha > 0;
  for (auto& tile : _overlayTiles) {
    Host::Color c;
    switch (NoSelectionTypeOf(tile->GridCoord)) {
      case NoSelectionCellType::LegalOpen: c = s.legalOpenColor; break;
      case NoSelectionCellType::LegalMovable: c = s.legalMovableColor; break;
      case NoSelectionCellType::Illegal: c = s.illegalColor; break;
    }
    Paint(*tile, lines, fills, c, s.gridLineAlpha, s.tileHighlightAlpha);
    // A tile that was beneath the last selection may still be on the resting pieces' layer, so
    // each repaint without a selection puts every tile back.
    MoveTileToDefaultLayer(*tile);
  }
}

bool GridOverlayController::CanStackOn(const IsoPolyomino* target, CellCoord cell) const {
  const IsoGridCell* c = _floorGrid ? _floorGrid->GetGridCell(cell) : nullptr;
  if (!c || c->IsOpen()) return false;
  const int index = c->polyStack.IndexOf(target);
  // Finds the piece the target would rest on. In a stack of A, B, target, the index is 2 and the
  // answer is B. At index 0 the target is the bottom piece and there is nothing below it. A
  // negative index means the target is not in this stack, so the current top piece is used.
  const IsoPolyomino* below = index > 0 ? c->polyStack[index - 1] : index == 0 ? nullptr : c->polyStack.Peek();
  bool result = below && target->GetStackDataForTarget(below);
  // Smart stacking also accepts the reverse: the cell's bottom piece could rest on the top of the
  // lifted stack. It can only turn a refusal into an acceptance, never the other way round.
  if (Bus::IsRequestRegistered<IBoardSettings, BoardSettings*>())
    if (const BoardSettings* settings = Bus::Request<IBoardSettings, BoardSettings*>(); settings && settings->enableSmartStacking)
      if (const IsoPolyomino* root = c->polyStack.Root())
        if (const IsoPolyomino* top = _floorGrid->activeSelectionState.GetStackTop())
          result = result || root->GetStackDataForTarget(top);
  return result;
}

// For a target that cannot move, only the cells it already covers are open. For a movable one, a
// cell is open when it is empty or has the target itself on top; a cell topped by another piece
// depends on CanStackOn.
SelectionCellType GridOverlayController::SelectionTypeOf(const IsoPolyomino* target, CellCoord cell) const {
  if (!target->CanMove)
    return target->GetPolyomino()->Contains(cell) ? SelectionCellType::LegalOpen : SelectionCellType::Illegal;
  const IsoPolyomino* top = _floorGrid->GetTopPolyAt(cell);
  if (!top || top == target) return SelectionCellType::LegalOpen;
  return CanStackOn(target, cell) ? SelectionCellType::LegalStackable : SelectionCellType::Illegal;
}

// Returns the sorting order of the background sprite that the first piece of the effective stack
// draws on this cell. The piece's points and cellGraphics are matched by index, so point i uses
// graphic i. With no stack, no graphics or no background for the cell the result is 0, which puts
// the tile's lines at -1 and its fill at -2.
int GridOverlayController::SortOrderUnderneath(CellCoord cell) const {
  const auto stack = _floorGrid->GetEffectiveStackForActiveSelection();
  if (stack.empty() || !stack.front()) return 0;
  const IsoPolyomino* first = stack.front();
  const auto& points = first->GetPolyomino()->Points();
  const auto* view = dynamic_cast<const PuzzlePiecePolyomino*>(first);
  // A puzzle piece hands out its own graphic controller; for another kind of piece the component
  // is looked up on its object.
  const PieceGraphicController* graphics = view ? view->GraphicController() : first->GetComponent<PieceGraphicController>();
  for (std::size_t i = 0; i < points.size(); ++i)
    if (points[i] == cell && graphics && i < graphics->cellGraphics.size())
      if (const Host::Sprite* bg = graphics->cellGraphics[i].background.Get()) return bg->sortingOrder;
  return 0;
}

void GridOverlayController::ColorForSelection(IsoPolyomino* target) {
  const auto& out = PuzzleOverlaySettings.notBeneathActiveSelection;
  const auto& in = PuzzleOverlaySettings.beneathActiveSelection;
  const bool lines = out.showGridLines && out.gridLineAlpha > 0, fills = out.showTileHighlights && out.tileHighlightAlpha > 0;
  const bool activeLines = in.showGridLines && in.gridLineAlpha > 0, activeFills = in.showTileHighlights && in.tileHighlightAlpha > 0;
  // One verdict for the whole placement, used for all cells under the piece unless
  // colorEachCellBeneathSelection is set. If one cell of a three-cell piece makes the placement
  // illegal, all three get the illegal colour; with the flag set, each cell is judged separately
  // and may also get the stackable colour.
  const bool legal = _floorGrid && _floorGrid->activeSelectionState.currentPlacementTest.IsLegal();
  const Host::Color common = legal ? in.legalOpenColor : in.illegalColor;
  const auto colorOf = [](const SelectionOverlaySettings& s, SelectionCellType t) {
    return t == SelectionCellType::LegalOpen ? s.legalOpenColor : t == SelectionCellType::LegalStackable ? s.legalStackableColor : s.illegalColor;
  };
  for (auto& tile : _overlayTiles) {
    const CellCoord cell = tile->GridCoord;
    // The target's cells use the settings for beneath the selection and move to the resting
    // pieces' layer; the others use the second set and go back to their default layer, which also
    // restores cells the piece has just left.
    if (target->GetPolyomino() && target->GetPolyomino()->Contains(cell)) {
      MoveTileToActiveLayer(*tile, SortOrderUnderneath(cell));
      const Host::Color c = colorEachCellBeneathSelection ? colorOf(in, SelectionTypeOf(target, cell)) : common;
      Paint(*tile, activeLines, activeFills, c, in.gridLineAlpha, in.tileHighlightAlpha);
    } else {
      Paint(*tile, lines, fills, colorOf(out, SelectionTypeOf(target, cell)), out.gridLineAlpha, out.tileHighlightAlpha);
      MoveTileToDefaultLayer(*tile);
    }
  }
}

// A linear search that gives null for a cell without a tile. The pointer belongs to _overlayTiles
// and must not be kept, because Initialize can destroy tiles when the grid's size changes.
OverlayTile* GridOverlayController::GetOverlayTileFromGridpoint(CellCoord p) {
  for (auto& tile : _overlayTiles)
    if (tile->GridCoord == p) return tile.get();
  return nullptr;
}

void GridOverlayController::HighlightGridOverlay(CellCoord target, int outlineColor) {
  // A running pulse is left alone so that highlighting a list of cells, which comes through here
  // once per cell, does not set it back to its start each time.
  BoardOutline::StartPulseUnlessRunning(Host::Camera::main());
  if (OverlayTile* tile = GetOverlayTileFromGridpoint(target)) tile->Highlight(outlineColor);
  else Host::Log::ErrorFormat("Target highlight position out of bounds: {0}", target.ToString());
}

void GridOverlayController::HighlightGridOverlay(const std::vector<CellCoord>& targets, int outlineColor) {
  for (CellCoord p : targets) HighlightGridOverlay(p, outlineColor);
}

// A cell without a tile is passed over silently, whereas highlighting such a cell logs an error.
void GridOverlayController::UnhighlightGridOverlay(CellCoord target) {
  if (OverlayTile* tile = GetOverlayTileFromGridpoint(target)) tile->Unhighlight();
}

void GridOverlayController::UnhighlightGridOverlay(const std::vector<CellCoord>& targets) {
  for (CellCoord p : targets) UnhighlightGridOverlay(p);
}

// Here the colour's alpha does count, unlike in Paint: 0 switches the fill off, and a higher value
// is written to the sprite as given. The colour lasts until the next repaint by UpdateOverlay.
void GridOverlayController::SetCellHighlightColor(CellCoord gridPt, Host::Color color) {
  OverlayTile* tile = GetOverlayTileFromGridpoint(gridPt);
  if (!tile) return;
  tile->EnableHighlightSprite(color.a > 0);
  if (auto* s = tile->HighlightSprite.Get()) s->color = color;
}

void GridOverlayController::OverrideOverlaySorting(CellCoord gridPt, int layerId, int order) {
  if (OverlayTile* tile = GetOverlayTileFromGridpoint(gridPt)) tile->OverrideHighlightSorting(layerId, order);
}

void GridOverlayController::RestoreOverlaySorting(CellCoord gridPt) {
  if (OverlayTile* tile = GetOverlayTileFromGridpoint(gridPt)) tile->RestoreHighlightSorting();
}

// The fade is handed to the tiles and leaves PuzzleOverlaySettings as it is, so the next repaint
// uses the alphas from the settings again.
void GridOverlayController::FadeAlpha(float endingAlpha, float duration) {
  for (auto& tile : _overlayTiles) tile->FadeAlpha(endingAlpha, duration);
}

}  // namespace Velmora::Logic::Iso
