/*
 * Picks the sprites for a piece's cells and puts them in drawing order. UpdateGraphic looks up the
 * configuration for the stacking and facing, applies it cell by cell, and then always passes on to
 * UpdateSortOrders, which works from each background's iso position. UpdateDepths applies the same
 * stacking ladder to z and is called separately. The colour, alpha and tween methods go through
 * Sprites, which leaves out sprites that are gone.
 */
#include "board/drawing/PieceGraphicController.h"

#include "board/grid/BoardSortOrder.h"
#include "host/core/Log.h"
#include "host/iso/IsoTransform.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::PieceGraphicController)

namespace Velmora::Logic::Iso {

namespace {

Host::Vector3 IsoPositionOf(const Host::Sprite& sprite) {
  // A sprite without an iso transform counts as standing at the origin, so it sorts from the base
  // order of (0, 0, 0).
  if (const auto* iso = sprite.gameObject()->GetComponent<Host::IsoTransform>()) return iso->position;
  return {};
}

}  // namespace

int PieceGraphicController::CalculateBaseSortOrder(Host::Vector3 isoPosition) {
  return BoardSortOrder::Base(isoPosition);
}

void PieceGraphicController::ApplySpriteInfo(Host::Sprite* sprite, const SpriteInfo& info) {
  if (!sprite) return;
  // An empty name means that this configuration shows nothing here. The object is switched off,
  // which is why the normal path below must switch it on again.
  if (info.name.empty()) {
    sprite->gameObject()->SetActive(false);
    return;
  }
  sprite->SetSprite(info.name);
  sprite->SetFlipX(info.hFlip);
  sprite->SetFlipY(info.vFlip);
  sprite->gameObject()->SetActive(true);
}

void PieceGraphicController::UpdateGraphic(bool stacked, int stackSize, int stackDepth, Direction direction) {
  const PieceGraphicConfiguration* chosen = nullptr;
  // The loop does not stop at a match, so when two configurations share stacking and facing the
  // last one wins.
  for (const auto& config : graphicConfigs)
    if (config.stacked == stacked && config.direction == direction) chosen = &config;
  if (chosen) {
    // Sprites are paired with cells by index, so with unequal counts none is applied and the piece
    // keeps its present ones.
    if (chosen->graphicSet.size() == cellGraphics.size()) {
      for (std::size_t i = 0; i < cellGraphics.size(); ++i) {
        const CellGraphic& cell = cellGraphics[i];
        const CellGraphicInfo& info = chosen->graphicSet[i];
        ApplySpriteInfo(cell.background.Get(), info.backgroundInfo);
        if (cell.foreground) ApplySpriteInfo(cell.foreground.Get(), info.foregroundInfo);
        // Extra sprites beyond those the configuration lists get an empty SpriteInfo and are
        // hidden, so none lingers from the previous facing.
        for (std::size_t j = 0; j < cell.additionalForeground.size(); ++j)
          ApplySpriteInfo(cell.additionalForeground[j].Get(),
                          j < info.additionalForegroundInfo.size() ? info.additionalForegroundInfo[j] : SpriteInfo{});
      }
    } else {
      Host::Log::WarningFormat("Graphic config cell count mismatch: Cell Count ({0}), Config Cell Count ({1})",
                               cellGraphics.size(), chosen->graphicSet.size());
    }
  } else if (!graphicConfigs.empty()) {
    Host::Log::WarningFormat("Could not find matching graphic config: {0} [{1}] [{2}]", gameObject()->name,
                             stacked ? "Stacked" : "Unstacked", ToText(direction));
  }
  // Runs even when no configuration matched, because the place in the stack may have changed while
  // the sprites did not.
  UpdateSortOrders(stackSize, stackDepth);
}

void PieceGraphicController::UpdateSortOrders(int s, int d) {
  for (std::size_t i = 0; i < cellGraphics.size(); ++i) {
    const CellGraphic& cell = cellGraphics[i];
    Host::Sprite* background = cell.background.Get();
    // The base comes from the background's position, so without a background the cell's
    // foregrounds keep their old orders too.
    if (!background) continue;
    const int base = CalculateBaseSortOrder(IsoPositionOf(*background));
    background->sortingOrder = base + d;
    // With s = 3, the backgrounds for d = 0, 1, 2 get base + 0, 1, 2 and the foregrounds base + 5,
    // 4, 3. A stack of five uses base + 0 to base + 9, which just fills the interval of 10 between
    // neighbouring bases.
    if (Host::Sprite* fg = cell.foreground.Get()) fg->sortingOrder = base + 2 * s - d - 1;
    for (std::size_t j = 0; j < cell.additionalForeground.size(); ++j)
      if (Host::Sprite* extra = cell.additionalForeground[j].Get())
        extra->sortingOrder = base + 2 * s - d + static_cast<int>(j);
    // The one object with this name has its first cell's background lowered by one: at depth 0 it
    // lies at base - 1.
    if (i == 0 && gameObject()->name == "Card Table") background->sortingOrder -= 1;
  }
}

std::vector<Host::Sprite*> PieceGraphicController::Sprites() const {
  std::vector<Host::Sprite*> out;
  for (const auto& cell : cellGraphics) {
    if (auto* s = cell.background.Get()) out.push_back(s);
    if (auto* s = cell.foreground.Get()) out.push_back(s);
    for (const auto& extra : cell.additionalForeground)
      if (auto* s = extra.Get()) out.push_back(s);
  }
  return out;
}

void PieceGraphicController::SetSortingLayers(const std::string& bg, const std::string& fg) {
  for (const auto& cell : cellGraphics) {
    if (auto* s = cell.background.Get()) s->SetSortingLayer(bg);
    if (auto* s = cell.foreground.Get()) s->SetSortingLayer(fg);
    for (const auto& extra : cell.additionalForeground)
      if (auto* s = extra.Get()) s->SetSortingLayer(fg);
  }
}

void PieceGraphicController::SetAlpha(float alpha) {
  for (auto* s : Sprites()) s->color.a = alpha;
}

void PieceGraphicController::FadeAlpha(float endingAlpha, float duration) {
  for (auto* s : Sprites()) Host::Tweens::Fade(*s, endingAlpha, duration).SetEase(Host::Ease::InOutQuad);
}

void PieceGraphicController::SetColor(Host::Color color) {
  // The whole colour is written, alpha included. Sprites at alpha 0 are passed over, since the new
  // alpha would make them visible.
  for (auto* s : Sprites())
    if (s->color.a > 0) s->color = color;
}

void PieceGraphicController::RewindTweens() {
  for (auto* s : Sprites()) Host::Tweens::Rewind(s);
}

void PieceGraphicController::KillTweeners(bool complete) {
  for (auto* s : Sprites()) Host::Tweens::Kill(s, complete);
}

void PieceGraphicController::UpdateDepths(int s, int d, float baseZDepth) {
  for (const auto& cell : cellGraphics) {
    Host::Sprite* background = cell.background.Get();
    if (!background) continue;
    Host::Transform& bt = background->gameObject()->transform();
    Host::Vector3 p = bt.position();
    p.z = baseZDepth + DepthOffset * static_cast<float>(d);
    bt.SetPosition(p);
    // The foreground takes the background's x and y as well. Its z comes to baseZDepth +
    // DepthOffset * (2s - d - 1), the same steps as the sort order: for s = 3, d = 1 the
    // background is at -0.001 and the foreground at -0.004 from the base.
    if (Host::Sprite* fg = cell.foreground.Get())
      fg->gameObject()->transform().SetPosition(p + Host::Vector3{0, 0, DepthOffset * static_cast<float>(2 * s - 2 * d - 1)});
  }
}

}  // namespace Velmora::Logic::Iso
