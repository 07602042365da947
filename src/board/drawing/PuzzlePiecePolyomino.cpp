/*
 * Keeps a piece's sprites, layers, alpha and drag outline in step with its place in the stack and
 * its selection. Awake gathers the sprites and, for the first piece that has an outline, fills the
 * two outlines all pieces share. Later changes of selection or stack run through
 * UpdateGraphicRepresentation, which moves the sprites, settles the facing, draws, and ends in
 * UpdateColor. Settings are read from the game config at each use, and without one the optional
 * effects stay off.
 */
#include "board/drawing/PuzzlePiecePolyomino.h"

#include "board/BoardKeys.h"
#include "board/drawing/PieceGraphicController.h"
#include "board/drawing/PuzzlePieceMaterialHelper.h"
#include "board/grid/IsoCell.h"
#include "board/grid/IsoGrid.h"
#include "board/play/IIsoPuzzle.h"
#include "board/play/MasterPuzzleData.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Statics.h"
#include "host/iso/IsoTransform.h"
#include "host/loop/Time.h"
#include "host/math/MathJson.h"
#include "host/objects/GameObject.h"
#include "host/render/Renderer.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::PuzzlePiecePolyomino)

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;

namespace {

// One pair of outlines serves all pieces, so the first piece to wake with collider points decides
// them for the rest.
struct SharedPoints {
  std::vector<Host::Vector2> unselected, selected;
};
SharedPoints& Points() {
  static SharedPoints points;
  return points;
}
// Emptying both lists lets the next Awake that has collider points fill them again.
const Host::StaticReset reset([] { Points() = SharedPoints(); });

// Null when no config is registered or the request yields none; callers must check before reading
// a setting.
const CommonSettings* MainSettings() {
  if (!Bus::IsRequestRegistered<IMainGameConfig, GameConfig*>()) return nullptr;
  const GameConfig* config = Bus::Request<IMainGameConfig, GameConfig*>();
  return config ? &config->commonSettings : nullptr;
}

}  // namespace

std::vector<Host::Vector2>& PuzzlePiecePolyomino::unselectedPieceColliderPoints() { return Points().unselected; }
std::vector<Host::Vector2>& PuzzlePiecePolyomino::selectedPieceColliderPoints() { return Points().selected; }

void PuzzlePiecePolyomino::Describe(Host::ComponentSchema<PuzzlePiecePolyomino>& s) {
  DescribePiece(s);
  s.Field("displayName", &PuzzlePiecePolyomino::displayName);
  s.Field("selectedHighlightColor", &PuzzlePiecePolyomino::selectedHighlightColor);
  s.Field("bgInactiveSortingLayer", &PuzzlePiecePolyomino::bgInactiveSortingLayer);
  s.Field("fgInactiveSortingLayer", &PuzzlePiecePolyomino::fgInactiveSortingLayer);
}

PieceGraphicController* PuzzlePiecePolyomino::GraphicController() const { return graphicController_.Get(); }

void PuzzlePiecePolyomino::RefreshGraphicsCache() {
  graphicController_ = Host::Handle<PieceGraphicController>(GetComponent<PieceGraphicController>());
  // The list is rebuilt from nothing, so sprites found earlier aren't entered twice.
  rendererCache_.clear();
  for (Host::Sprite* sprite : gameObject()->GetComponentsInChildren<Host::Sprite>(true)) rendererCache_.emplace_back(sprite);
}

void PuzzlePiecePolyomino::Awake() {
  graphicController_ = Host::Handle<PieceGraphicController>(GetComponent<PieceGraphicController>());
  // Filled once only. With a factor of 1.5 the point (0.5, 0.25) becomes (0.75, 0.375) in the
  // selected list; without settings the factor is 1 and both outlines are equal.
  if (unselectedPieceColliderPoints().empty() && !colliderPoints.empty()) {
    unselectedPieceColliderPoints() = colliderPoints;
    const CommonSettings* settings = MainSettings();
    const float factor = settings ? settings->selectedPieceColliderScaleFactor : 1.f;
    selectedPieceColliderPoints().clear();
    for (auto p : colliderPoints) selectedPieceColliderPoints().push_back(p * factor);
  }
  rendererCache_.clear();
  for (Host::Sprite* sprite : gameObject()->GetComponentsInChildren<Host::Sprite>(true))
    rendererCache_.emplace_back(sprite);
  // Runs after the graphics handle and sprite list are filled, so an override called from the base
  // Awake would find them ready.
  IsoPolyomino::Awake();
  Bus::RegisterBroadcastListener<Puzzle::IToggleNonEssentialPuzzlePieces>({this, &PuzzlePiecePolyomino::OnToggleNonEssentialPuzzlePieces});
}

void PuzzlePiecePolyomino::OnDestroy() {
  // Names the same object and method as the registration in Awake, so the bus no longer holds a
  // callback to a piece that is going away.
  Bus::DeregisterBroadcastListener<Puzzle::IToggleNonEssentialPuzzlePieces>({this, &PuzzlePiecePolyomino::OnToggleNonEssentialPuzzlePieces});
  IsoPolyomino::OnDestroy();
}

// Resolves the handles at each call and drops those that give null, so callers needn't check the
// pointers but shouldn't keep them.
std::vector<Host::Renderer*> PuzzlePiecePolyomino::RendererCache() const {
  std::vector<Host::Renderer*> out;
  for (const auto& r : rendererCache_)
    if (auto* p = r.Get()) out.push_back(p);
  return out;
}

void PuzzlePiecePolyomino::OnToggleNonEssentialPuzzlePieces() {
  // Flips the state instead of setting it, so a second broadcast brings the piece back. Selectable
  // pieces are left as they are.
  if (!IsSelectable()) gameObject()->SetActive(!gameObject()->activeSelf());
}

void PuzzlePiecePolyomino::SetActiveObject(bool isActiveObject) {
  const CommonSettings* settings = MainSettings();
  if (!settings || !settings->enableLargerPieceCollidersOnSelect) return;
  const auto& points = isActiveObject ? selectedPieceColliderPoints() : unselectedPieceColliderPoints();
  // An empty shared list means no outline was ever given, and the piece then keeps the collider it
  // has.
  if (!points.empty()) UpdateColliderPoints(points);
}

void PuzzlePiecePolyomino::SetAsPersistentTarget(bool selected) {
  // The pulse start is written only on the change from unselected to selected, so selecting the
  // same piece again doesn't restart its pulse. It must come before the refresh below, which hands
  // the block to the renderers.
  if (!_isPersistentTarget && selected)
    PuzzlePieceMaterialHelper::SetSelectedProperties(Host::Time::time(), selectedHighlightColor);
  _isPersistentTarget = selected;
  // A piece that isn't placed only records the flag here; its look follows at its next refresh.
  if (IsPlaced()) UpdateGraphicRepresentation();
}

void PuzzlePiecePolyomino::UpdateColor() {
  const CommonSettings* settings = MainSettings();
  if (!settings || !settings->enableSelectedPieceEffect) return;
  const auto& block = _isPersistentTarget ? PuzzlePieceMaterialHelper::SelectedMatPropBlock()
                                          : PuzzlePieceMaterialHelper::UnselectedMatPropBlock();
  // The block goes to every live cached renderer, so sprites added later are missed until
  // RefreshGraphicsCache has run.
  for (Host::Renderer* r : RendererCache()) r->SetPropertyBlock(block);
}

void PuzzlePiecePolyomino::UpdateGraphicRepresentation() {
  IsoGrid* grid = TargetGrid();
  PieceGraphicController* graphics = GraphicController();
  // With no grid, no target or no stack data the offset stays zero and the sprites stand exactly
  // on their cells.
  IsoPolyomino* target = grid ? grid->GetEffectiveStackTargetFor(this) : nullptr;
  const IsoStackData* data = target ? GetStackDataForTarget(target) : nullptr;
  const Host::Vector3 offset = data ? data->isoPositionOffset : Host::Vector3{};
  // The sprites of each cell stand where the cell stands, shifted by the stack offset.
  const auto cells = IsoCells();
  // Cells and graphics are paired by index and the shorter list ends the loop, so both must keep
  // the same order.
  if (graphics)
    for (std::size_t i = 0; i < cells.size() && i < graphics->cellGraphics.size(); ++i) {
      const Host::Vector3 position = cells[i]->IsoPosition() + offset;
      const CellGraphic& cell = graphics->cellGraphics[i];
      std::vector<Host::Sprite*> sprites = {cell.background.Get(), cell.foreground.Get()};
      for (const auto& extra : cell.additionalForeground) sprites.push_back(extra.Get());
      // A sprite that sits on the cell's own object is skipped, since moving it would move the
      // cell whose position is being read.
      for (Host::Sprite* sprite : sprites)
        if (sprite && sprite->gameObject() != cells[i]->gameObject())
          if (auto* iso = sprite->gameObject()->GetComponent<Host::IsoTransform>()) iso->SetPosition(position);
    }
  // Must come before UpdateGraphic, which draws by currentDirection. Stack data exists only when a
  // target does, so target needs no check of its own.
  if (data && data->takeOnBaseDirection) SetDirectionShallow(target->currentDirection);
  if (graphics) {
    const bool stacked = grid && grid->IsEffectivelyInStack(this);
    const int s = grid ? grid->GetEffectiveStackSizeFor(this) : 1;
    // Turns the position, counted from 1, into an offset from 0: the second piece in a stack of
    // three passes s = 3 and d = 1. Without a grid the piece counts as a stack of one at offset 0.
    const int d = grid ? grid->GetEffectiveStackPosition(this) - 1 : 0;
    graphics->UpdateGraphic(stacked, s, d, currentDirection);
    if (_isPersistentTarget) graphics->SetSortingLayers(BGActiveSortingLayer, FGActiveSortingLayer);
    else graphics->SetSortingLayers(bgInactiveSortingLayer, fgInactiveSortingLayer);
    // Each link from the puzzle to its asset can be absent, and then the alpha is left as it was.
    if (SeeThrough && Bus::IsRequestRegistered<Puzzle::IIsoPuzzle>())
      if (auto* puzzle = Bus::Request<Puzzle::IIsoPuzzle>(); puzzle && puzzle->GetMasterPuzzleData())
        if (const auto& asset = puzzle->GetMasterPuzzleData()->Puzzle())
          graphics->SetAlpha(IsEnvironment ? asset->gamePieceSettings.environmentSeeThroughAlpha
                                           : asset->gamePieceSettings.puzzlePieceSeeThroughAlpha);
  }
  UpdateColor();
}

void PuzzlePiecePolyomino::FadeAlpha(float endingAlpha, float duration) {
  if (auto* graphics = GraphicController()) graphics->FadeAlpha(endingAlpha, duration);
}

}  // namespace Velmora::Logic::Iso
