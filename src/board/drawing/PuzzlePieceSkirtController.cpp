/*
 * Surrounds the tracked piece with pooled sprites and keeps their place and colour up to date. A
 * new target or a rotation rebuilds the ring from cached masks, while a move only shifts the
 * sprites already lent; both then recolour. Each lent sprite carries its region, cell and cell
 * index, and the later passes work from these alone. That index ties together the mask list, the
 * piece's cells and its point list, so all three must share one order. A refused placement starts
 * a fade on the same sprites, which is undone before a rebuild.
 */
#include "board/drawing/PuzzlePieceSkirtController.h"

#include "board/BoardKeys.h"
#include "board/drawing/PlacementUtil.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoCell.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IPersistentTargetManager.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::PuzzlePieceSkirtController)

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;

const std::map<SkirtRegion, SkirtRegionInfo>& PuzzlePieceSkirtController::RegionToInfo() {
  // Offsets are added to the cell's position: x goes from -1 at the left to 0 at the right, z from
  // -1 at the down side to 0 at the up side, and edges sit halfway along. A cell at (3, 0, 2) has
  // its L edge at (2, 0, 1.5). The four edges share one sprite and differ by their flips. Every
  // region drawn needs an entry, because the look-ups use at(), which throws on a missing key.
  static const std::map<SkirtRegion, SkirtRegionInfo> table = {
      {SkirtRegion::U, {{-0.5f, 0, 0}, true, false, EdgeSpriteName}},
      {SkirtRegion::UR, {{0, 0, 0}, false, false, VerticalCornerSpriteName}},
      {SkirtRegion::R, {{0, 0, -0.5f}, false, false, EdgeSpriteName}},
      {SkirtRegion::DR, {{0, 0, -1}, false, false, HorizontalCornerSpriteName}},
      {SkirtRegion::D, {{-0.5f, 0, -1}, false, true, EdgeSpriteName}},
      {SkirtRegion::DL, {{-1, 0, -1}, false, true, VerticalCornerSpriteName}},
      {SkirtRegion::L, {{-1, 0, -0.5f}, true, true, EdgeSpriteName}},
      {SkirtRegion::UL, {{-1, 0, 0}, true, false, HorizontalCornerSpriteName}},
  };
  return table;
}

void PuzzlePieceSkirtController::Describe(Host::ComponentSchema<PuzzlePieceSkirtController>& s) {
  s.Field("spritePoolParent", &PuzzlePieceSkirtController::spritePoolParent);
  s.Field("skirtSpritePoolSize", &PuzzlePieceSkirtController::skirtSpritePoolSize);
  s.Field("targetTypeToTrack", &PuzzlePieceSkirtController::targetTypeToTrack);
  s.Field("validateEachCell", &PuzzlePieceSkirtController::validateEachCell);
}

void PuzzlePieceSkirtController::Awake() {
  // The pool is made before the listeners are registered, so the first broadcast already finds
  // sprites to lend.
  _skirtSpritePool = ChildComponentPool<PuzzlePieceSkirtSprite>::Create(spritePoolParent.Get(), skirtSpritePoolSize);
  Bus::RegisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &PuzzlePieceSkirtController::OnActiveObjectChanged});
  Bus::RegisterBroadcastListener<Puzzle::IPersistentTargetManager, IsoPolyomino*>(
      {this, &PuzzlePieceSkirtController::OnPersistentTargetChanged});
  Bus::RegisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &PuzzlePieceSkirtController::OnGridAction});
  Bus::RegisterBroadcastListener<Puzzle::IIndicateIllegalPlacement>({this, &PuzzlePieceSkirtController::HighlightForInvalidPlacement});
}

void PuzzlePieceSkirtController::OnDestroy() {
  // These four must mirror the registrations in Awake, with the same keys, argument types and
  // methods.
  Bus::DeregisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &PuzzlePieceSkirtController::OnActiveObjectChanged});
  Bus::DeregisterBroadcastListener<Puzzle::IPersistentTargetManager, IsoPolyomino*>(
      {this, &PuzzlePieceSkirtController::OnPersistentTargetChanged});
  Bus::DeregisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &PuzzlePieceSkirtController::OnGridAction});
  Bus::DeregisterBroadcastListener<Puzzle::IIndicateIllegalPlacement>({this, &PuzzlePieceSkirtController::HighlightForInvalidPlacement});
}

// Gives an empty list when there is no pool and leaves out handles that no longer resolve, so the
// loops over it need no null check on the sprite component.
std::vector<PuzzlePieceSkirtSprite*> PuzzlePieceSkirtController::LiveSprites() const {
  std::vector<PuzzlePieceSkirtSprite*> out;
  if (_skirtSpritePool)
    for (const auto& h : _skirtSpritePool->LiveObjects())
      if (auto* s = h.Get()) out.push_back(s);
  return out;
}

void PuzzlePieceSkirtController::OnActiveObjectChanged(IsoPolyomino* piece) {
  // Both target broadcasts are always heard; this setting decides which one may change the target,
  // so one controller follows the lifted piece or the selected one, not both.
  if (targetTypeToTrack == SkirtTarget::ActiveObject) SetTarget(piece);
}

void PuzzlePieceSkirtController::OnPersistentTargetChanged(IsoPolyomino* piece) {
  if (targetTypeToTrack == SkirtTarget::PersistentTarget) SetTarget(piece);
}

void PuzzlePieceSkirtController::SetTarget(IsoPolyomino* piece) {
  _targetPuzzlePiece = Host::Handle<IsoPolyomino>(piece);
  // Building comes first because colouring works on the lent sprites and their cell indexes. A
  // null piece ends with the sprites returned and nothing coloured.
  ConstructSkirt();
  UpdateSkirtColors();
}

// The piece argument is ignored, so an action by another piece also refreshes the skirt; that can
// matter because its move may change which cells are open to the target. A move keeps the outline
// and needs new positions only, while a rotation picks another mask list and needs a rebuild.
void PuzzlePieceSkirtController::OnGridAction(IsoPolyomino*, IISoGridAction action) {
  switch (action) {
    case IISoGridAction::Move:
    case IISoGridAction::MoveStack:
      UpdateSkirtPositions();
      UpdateSkirtColors();
      break;
    case IISoGridAction::Rotate:
    case IISoGridAction::RotateStack:
      ConstructSkirt();
      UpdateSkirtColors();
      break;
    default:
      break;
  }
}

void PuzzlePieceSkirtController::ConstructSkirt() {
  // With a target set, this stops running fades while their sprites are still lent; it walks the
  // live list, so it has to come before the return to the pool.
  UnhighlightForInvalidPlacement();
  if (!_skirtSpritePool) return;
  _skirtSpritePool->ReturnAllReleasedObjects();
  IsoPolyomino* target = Target();
  if (!target) return;
  // The masks depend on type and shape alone, so pieces that are alike share one entry and the
  // facing is chosen afterwards.
  if (!_skirtInfoCache.Contains(*target)) _skirtInfoCache.Cache(*target);
  const PolyominoSkirtInfo* info = _skirtInfoCache.Retrieve(*target);
  const std::vector<SkirtRegion>* masks = info ? info->GetInfoForDirection(target->currentDirection) : nullptr;
  if (!masks) return;
  const auto cells = target->IsoCells();
  // Mask i belongs to cell i, and the shorter list ends the loop. A shape the factory couldn't
  // make has empty lists and so gets no skirt.
  for (std::size_t i = 0; i < cells.size() && i < masks->size(); ++i) {
    const SkirtRegion m = (*masks)[i];
    const int index = static_cast<int>(i);
    for (SkirtRegion region : {SkirtRegion::U, SkirtRegion::UR, SkirtRegion::R, SkirtRegion::DR, SkirtRegion::D,
                               SkirtRegion::DL, SkirtRegion::L, SkirtRegion::UL})
      if (Has(m, region)) CreateSkirtSprite(region, cells[i], index);
  }
}

void PuzzlePieceSkirtController::CreateSkirtSprite(SkirtRegion region, IsoCell* cell, int cellIndex) {
  // When the pool gives no sprite, this region is left out and the rest of the ring is still
  // built.
  PuzzlePieceSkirtSprite* skirt = _skirtSpritePool->GetPooledObject().Get();
  if (!skirt) return;
  // Written on every loan, because a pooled sprite may still carry the values of its last use.
  skirt->Region = region;
  skirt->TargetCell = Host::Handle<IsoCell>(cell);
  skirt->CellIndex = cellIndex;
  const SkirtRegionInfo& info = RegionToInfo().at(region);
  if (auto* iso = skirt->IsoTransform()) iso->SetPosition(cell->IsoPosition() + info.isoOffset);
  if (auto* sprite = skirt->Sprite()) {
    sprite->SetSprite(info.spriteName);
    sprite->SetFlipX(info.hFlip);
    sprite->SetFlipY(info.vFlip);
  }
}

// Places each sprite from its stored cell and region, by the same sum as when it was created. A
// sprite whose cell is gone stays where it is.
void PuzzlePieceSkirtController::UpdateSkirtPositions() {
  for (PuzzlePieceSkirtSprite* skirt : LiveSprites())
    if (IsoCell* cell = skirt->TargetCell.Get())
      if (auto* iso = skirt->IsoTransform()) iso->SetPosition(cell->IsoPosition() + RegionToInfo().at(skirt->Region).isoOffset);
}

void PuzzlePieceSkirtController::UpdateSkirtColors() {
  IsoPolyomino* target = Target();
  if (!target) return;
  // Without a config both colours keep alpha 0, so the skirt can't be seen.
  Host::Color valid{0, 0, 0, 0}, invalid{0, 0, 0, 0};
  if (Bus::IsRequestRegistered<IMainGameConfig, GameConfig*>())
    if (const GameConfig* config = Bus::Request<IMainGameConfig, GameConfig*>()) {
      valid = config->commonSettings.validPieceColor;
      invalid = config->commonSettings.invalidPieceColor;
    }
  // In this mode one verdict colours the whole ring. It is read from the placement test stored on
  // the grid and not worked out here, so that test must be current before the broadcast arrives; a
  // piece without a grid shows as invalid.
  if (!validateEachCell) {
    const IsoGrid* grid = target->TargetGrid();
    const bool legal = grid && grid->activeSelectionState.currentPlacementTest.IsLegal();
    for (PuzzlePieceSkirtSprite* skirt : LiveSprites())
      if (auto* sprite = skirt->Sprite()) sprite->color = legal ? valid : invalid;
    return;
  }
  // One verdict per point, in point order, so CellIndex can be used directly as the index.
  std::vector<CellPlacementValidity> validity;
  if (target->GetPolyomino())
    for (CellCoord p : target->GetPolyomino()->PointsList()) validity.push_back(PlacementUtil::GetCellPlacementValidity(target, p));
  for (PuzzlePieceSkirtSprite* skirt : LiveSprites()) {
    const auto i = static_cast<std::size_t>(skirt->CellIndex);
    // An index beyond the list counts as illegal, so a piece without a polyomino turns wholly
    // invalid. If only the second of three cells is illegal, just the sprites with CellIndex 1
    // take the invalid colour.
    const bool illegal = i >= validity.size() || validity[i] == CellPlacementValidity::Illegal;
    if (auto* sprite = skirt->Sprite()) sprite->color = illegal ? invalid : valid;
  }
}

void PuzzlePieceSkirtController::HighlightForInvalidPlacement() {
  if (!Target()) return;
  // Rewinds a flash still under way, so that repeated refusals start from the resting alpha and
  // not from a half-faded one.
  UnhighlightForInvalidPlacement();
  // Two yoyo loops of 0.5 seconds take the alpha up to 1 and back again in one second.
  for (PuzzlePieceSkirtSprite* skirt : LiveSprites())
    if (auto* sprite = skirt->Sprite())
      Host::Tweens::Fade(*sprite, InvalidHighlightAlpha, InvalidHighlightDuration)
          .SetEase(Host::Ease::InQuad)
          .SetLoops(InvalidHighlightLoops, Host::LoopType::Yoyo);
}

void PuzzlePieceSkirtController::UnhighlightForInvalidPlacement() {
  if (!Target()) return;
  for (PuzzlePieceSkirtSprite* skirt : LiveSprites())
    if (auto* sprite = skirt->Sprite()) {
      // Rewind has to come before Kill: once killed, the tween could no longer bring back the
      // starting alpha.
      Host::Tweens::Rewind(sprite);
      Host::Tweens::Kill(sprite);
    }
}

void PuzzlePieceSkirtController::PrintResult(const std::vector<SkirtRegion>& regionsToDisplayPerCell) const {
  IsoPolyomino* target = Target();
  if (!target || !target->GetPolyomino()) return;
  std::string text = Host::Format("~~~ {0} ~~~\n", target->gameObject()->name);
  int total = 0;
  const auto points = target->GetPolyomino()->PointsList();
  // Expects the masks in the target's point order and stops at the shorter list. The total counts
  // regions, not cells: two cells showing three regions each give 6.
  for (std::size_t i = 0; i < points.size() && i < regionsToDisplayPerCell.size(); ++i) {
    text += Host::Format("  Cell [{0}]:", i);
    for (SkirtRegion r : {SkirtRegion::U, SkirtRegion::R, SkirtRegion::D, SkirtRegion::L, SkirtRegion::UR,
                          SkirtRegion::DR, SkirtRegion::DL, SkirtRegion::UL})
      if (Has(regionsToDisplayPerCell[i], r)) {
        text += std::string(" ") + ToText(r);
        ++total;
      }
    text += "\n";
  }
  text += Host::Format("    Total: {0}", total);
  Host::Log::Warning(text);
}

}  // namespace Velmora::Logic::Iso
